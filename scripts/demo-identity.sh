#!/usr/bin/env bash
# The demo set is the same bytes on every install, so a study of it needs
# no files handed out: the demo made by the Linux maker must equal the one
# the Windows release carries, file for file (set.ini, which says when the
# set was made, aside).
# Usage: scripts/demo-identity.sh LINUX_TONARIK_ZESTAW WINDOWS_DEMO_FOLDER
set -euo pipefail
maker=$1
windows=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$maker" --demo --folder "$work/Sample" >/dev/null 2>"$work/maker.log" ||
    { cat "$work/maker.log" >&2; exit 1; }
hashes() { (cd "$1" && sha256sum -- * | grep -v ' set\.ini$' | sort -k2); }
if ! diff <(hashes "$work/Sample/Demo") <(hashes "$windows"); then
    echo "the Windows demo set differs from the Linux one (above: Linux <, Windows >)" >&2
    exit 1
fi
echo "demo set: $(hashes "$windows" | wc -l) files, the same bytes on Linux and Windows"
