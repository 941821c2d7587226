#!/usr/bin/env bash
# What set-up installs on a fresh machine for the given purposes (see
# scripts/install-deps.sh): the packages of their dependency closure, as apt
# installs them without recommends, that the fresh machine lacks, and their
# installed size.
#
#   bench/install_size.sh FRESH PURPOSE...
#
# FRESH: the fresh machine's packages, one name a line
# (dpkg-query -W -f='${Package}\n' there). PACKAGES="..." instead of purposes
# measures a list of one's own.
set -euo pipefail
fresh=$1
shift
packages=${PACKAGES:-$(scripts/install-deps.sh --list "$@")}
# shellcheck disable=SC2086
apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
        --no-replaces --no-enhances $packages 2>/dev/null |
    grep -v '^[ <]' | sed 's/:.*//' | sort -u |
    comm -23 - <(sort -u "$fresh") |
    xargs apt-cache show --no-all-versions 2>/dev/null |
    awk '/^Installed-Size:/ { size += $2; count++ }
         END { printf "%d packages, %.0f MB installed\n", count, size / 1024 }'
