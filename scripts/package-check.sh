#!/usr/bin/env bash
# Builds the Debian package in a scratch folder and uses it as a user would:
# checks its files and metadata, unpacks it into a temporary root (no root
# needed), makes a set of the user's own with the installed tonarik-zestaw,
# takes a whole test in the installed program under Xvfb from the keyboard,
# and checks that both the shipped demo set and the user's set were played
# and that nothing installed changed. Leaves a screenshot in
# build/package-check/installed.png.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m build/package-check)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$out"
fail() { echo "package-check: $*" >&2; exit 1; }
source scripts/user_journey.sh

echo "== building the package in $scratch"
make --no-print-directory package PACKAGE_BUILD_DIR="$scratch/build" >"$scratch/build.log" 2>&1 ||
    { tail -30 "$scratch/build.log"; fail "the package did not build"; }
deb=$(ls "$scratch"/build/tonarik_*_amd64.deb)
echo "   $(basename "$deb"): $(du -k "$deb" | cut -f1) KiB"

echo "== files and metadata"
dpkg-deb -c "$deb" | awk '{print $6}' >"$scratch/files"
grep -qv '^\./usr/' "$scratch/files" && fail "files outside /usr: $(grep -v '^\./usr/' "$scratch/files")"
id=example.fenwaldt.tonarik
for file in usr/bin/tonarik usr/bin/tonarik-zestaw usr/bin/tonarik-badanie \
    usr/share/tonarik/Sample/config.ini \
    usr/share/tonarik/Sample/Demo/wav.wav usr/share/tonarik/Sample/Demo/FLAC.flac \
    usr/share/tonarik/help/tonarik.html usr/share/tonarik/help/tonarik_en.html \
    usr/share/applications/$id.desktop \
    usr/share/metainfo/$id.metainfo.xml usr/share/icons/hicolor/scalable/apps/$id.svg \
    usr/share/icons/hicolor/16x16/apps/$id.png usr/share/icons/hicolor/256x256/apps/$id.png \
    usr/share/man/man1/tonarik.1.gz usr/share/man/man1/tonarik-zestaw.1.gz \
    usr/share/man/en/man1/tonarik.1.gz usr/share/man/en/man1/tonarik-zestaw.1.gz \
    usr/share/man/man1/tonarik-badanie.1.gz usr/share/man/en/man1/tonarik-badanie.1.gz \
    usr/share/doc/tonarik/copyright; do
    grep -qx "\./$file" "$scratch/files" || fail "missing: /$file"
done
mkdir "$scratch/control"
dpkg-deb -e "$deb" "$scratch/control"
[ "$(ls "$scratch/control" | sort | tr '\n' ' ')" = "control md5sums " ] ||
    fail "unexpected control files: $(ls "$scratch/control")"
grep -q '^Depends:.*libqt6widgets6' "$scratch/control/control" || fail "no Qt in Depends"
grep -q '^Depends:.*libsdl2' "$scratch/control/control" || fail "no SDL in Depends"
grep -qi 'build-essential\|-dev[ ,(]' "$scratch/control/control" && fail "build dependencies in Depends"

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >/dev/null
lintian --fail-on error "$deb" 2>/dev/null || fail "lintian reports errors"
# One version everywhere: the package, the commands, the AppStream file and
# the manual pages.
version=$(dpkg-deb -f "$deb" Version)
[ "$(env -u DISPLAY "$root/usr/bin/tonarik" --version)" = "tonarik $version" ] ||
    fail "tonarik --version does not say $version"
[ "$("$root/usr/bin/tonarik-zestaw" --version)" = "tonarik-zestaw $version" ] ||
    fail "tonarik-zestaw --version does not say $version"
[ "$("$root/usr/bin/tonarik-badanie" --version)" = "tonarik-badanie $version" ] ||
    fail "tonarik-badanie --version does not say $version"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the AppStream file does not name release $version"
for page in man1/tonarik.1.gz man1/tonarik-zestaw.1.gz man1/tonarik-badanie.1.gz \
    en/man1/tonarik.1.gz; do
    zcat "$root/usr/share/man/$page" | head -1 | grep -q "\"Tonarik $version\"" ||
        fail "$page does not name version $version"
done
(cd "$root" && find . -type f -exec sha256sum {} + | sort) >"$scratch/before"

echo "== a set of the user's own, made with the installed tonarik-zestaw"
home="$scratch/home"
mkdir -p "$home"
export HOME="$home"
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME
data="$home/.local/share/Fenwaldt/Tonarik"
journey_make_recording "$scratch/moje.wav"
"$root/usr/bin/tonarik-zestaw" "$scratch/moje.wav" --nazwa Moje 2>"$scratch/maker.log" ||
    { cat "$scratch/maker.log"; fail "tonarik-zestaw failed"; }
[ -f "$data/Sample/Moje/wav.wav" ] && grep -q '^Moje' "$data/Sample/config.ini" ||
    fail "the user's set is not in $data/Sample"

echo "== a study of the installed demo set, made and gathered with the installed tonarik-badanie"
LC_ALL=en_US.UTF-8 "$root/usr/bin/tonarik-badanie" nowe "$scratch/demo.tonarik-badanie" --nazwa Demo \
    --zestawy Demo --folder "$root/usr/share/tonarik/Sample" >/dev/null ||
    fail "tonarik-badanie could not make a study of the demo set"
mkdir -p "$scratch/none"
first=$(LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 LANGUAGE=en "$root/usr/bin/tonarik-badanie" zbierz \
    "$scratch/demo.tonarik-badanie" "$scratch/none" | head -1)
[ "$first" = "study Demo: 0 listeners, 0 trials, 0 files rejected" ] ||
    fail "tonarik-badanie zbierz said: $first"

echo "== a whole test in the installed program, from the keyboard"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$scratch/heard.raw"
xvfb-run -a -s "-screen 0 800x600x24" bash -c '
    set -euo pipefail
    source scripts/user_journey.sh
    "$1" & program=$!
    window=$(journey_wait_for_window "Tonarik - Test słuchu" 10) || { echo "no window"; exit 1; }
    sleep 1
    journey_start_test "$window"
    # Up to five minutes: 30 trials of about 3 s each, answered as soon as allowed.
    journey_answer_until 300 compgen -G "$2/wyniki/tonarik-*.json" || true
    sleep 1
    import -window root "$3"
    kill "$program"
    wait "$program" || true
' _ "$root/usr/bin/tonarik" "$data" "$out/installed.png"
kept=$(ls "$data"/wyniki/tonarik-*.json 2>/dev/null | head -1)
[ -n "$kept" ] || fail "no test was finished and kept"
for set in Demo Moje; do
    grep -q "\"set\": \"$set\"" "$kept" || fail "the set $set was never played"
done
[ -s "$scratch/heard.raw" ] || fail "nothing was heard"

(cd "$root" && find . -type f -exec sha256sum {} + | sort) >"$scratch/after"
cmp -s "$scratch/before" "$scratch/after" || fail "installed files changed"
echo "package-check: all good ($(grep -c '"set": "Demo"' "$kept") Demo and" \
     "$(grep -c '"set": "Moje"' "$kept") Moje trials; screenshot $out/installed.png)"
