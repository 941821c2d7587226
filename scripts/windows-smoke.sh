#!/usr/bin/env bash
# Uses the Windows release under Wine as a user would (after make windows):
#   - the zip, unpacked into a folder with Polish letters in its name: the
#     program starts in Xvfb under a Polish Windows, shows its Polish window,
#     plays a trial to SDL's disk driver (the capture must hold the set's
#     reference sample for sample), records itself in the registry, and ends
#     from "Zamknij";
#   - the same zip under an English Windows: the window and tonarik-zestaw's
#     usage are English;
#   - the installer, run silently: the installed program starts and keeps the
#     user's sets outside its folder; the uninstaller removes every file.
# Screenshots land in build/windows/smoke/.
set -euo pipefail
cd "$(dirname "$0")/.."
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/program/CMakeCache.txt)
zip=$(realpath "build/windows/Tonarik-$version-win64.zip")
setup=$(realpath "build/windows/Tonarik-$version-setup.exe")
shots=$(realpath -m build/windows/smoke)
scratch=$(mktemp -d)
# Whatever Wine still runs in its scratch Windows (a program that showed no
# window) ends with it.
trap '/usr/lib/wine/wineserver64 -k 2>/dev/null || true; rm -rf "$scratch"' EXIT
mkdir -p "$shots"
fail() { echo "windows-smoke: $*" >&2; exit 1; }
source scripts/user_journey.sh

# A Windows of its own, made afresh: no record from an earlier run.
export WINEPREFIX="$scratch/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
"$wine" wineboot -i >/dev/null 2>&1
/usr/lib/wine/wineserver64 -w

echo "== the zip, unpacked into a folder with Polish letters"
folder="$scratch/Próby Pawła"
mkdir -p "$folder"
(cd "$folder" && cmake -E tar xf "$zip")
program="$folder/Tonarik-$version-win64/tonarik.exe"
[[ -f "$program" ]] || fail "no tonarik.exe in the zip"

# Starts the program ($1) in Xvfb with sound captured to $2, leaves a test
# interrupted before for later (Escape on the question at start), presses the
# keys that start a test (3 trials a class, 1 s a slot), answers "=" to the
# trials for about 25 s of sound (a trial may hold no reference: two class
# files; eight in a row all without is a chance of 1 in 65,536), takes
# screenshots named after $3, and ends the program from "Zamknij" (by its
# place in the fixed button bar), answering "Przerwij" to its question.
play_one_trial() {
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$2" xvfb-run -a -s "-screen 0 800x600x24" bash -c '
        set -euo pipefail
        source scripts/user_journey.sh
        cd "$(dirname "$1")"
        LC_ALL=pl_PL.UTF-8 LANG=pl_PL.UTF-8 /usr/lib/wine/wine64 "$1" & program=$!
        if ! window=$(journey_wait_for_window "Tonarik - Test słuchu" 60); then
            import -window root "$3-no-window.png"
            echo "no window (see $3-no-window.png)"
            kill "$program"
            exit 1
        fi
        sleep 2
        import -window root "$3-start.png"
        # Xvfb has no window manager: a question gets the keyboard when given it.
        if offer=$(xdotool search --onlyvisible --name "^Przerwany test$" 2>/dev/null | head -1); then
            xdotool windowfocus --sync "$offer" key Escape
            sleep 1
        fi
        journey_start_test "$window"
        # 32-bit float stereo at 44,100 Hz: 352,800 bytes a second.
        heard_25_seconds() { [ "$(stat -c %s "$1" 2>/dev/null || echo 0)" -gt 8820000 ]; }
        journey_answer_until 120 heard_25_seconds "$2" || true
        import -window root "$3-trial.png"
        eval "$(xdotool getwindowgeometry --shell "$window")"
        # "Zamknij" is off while a sound plays: click until the trial waits.
        # It keeps to the right-hand edge of the bar, its middle 115 px from it.
        for _ in $(seq 20); do
            xdotool mousemove --window "$window" $((WIDTH - 115)) $((HEIGHT - 41 + 20)) click 1 2>/dev/null || true
            sleep 0.5
            if question=$(xdotool search --onlyvisible --name "^Przerwać test\?$" 2>/dev/null | head -1); then
                import -window root "$3-interrupt.png"
                # From the default "Wróć do testu" to "Przerwij", and press it.
                xdotool windowfocus --sync "$question" key shift+Tab space
            fi
            for _ in $(seq 5); do
                kill -0 "$program" 2>/dev/null || break 2
                sleep 0.2
            done
        done
        if kill -0 "$program" 2>/dev/null; then
            echo "still running after Zamknij"
            kill "$program"
            exit 1
        fi
        wait "$program"
    ' _ "$1" "$2" "$3"
}

play_one_trial "$program" "$scratch/heard-zip.raw" "$shots/zip" ||
    fail "the zip's program did not play a trial and end cleanly"
python3 scripts/heard_check.py "$scratch/heard-zip.raw" \
    "$folder/Tonarik-$version-win64/Sample/Demo/wav.wav" 0.5 || fail "the trial was not heard right"
user=${USER:-$(id -un)}
ls "$WINEPREFIX/drive_c/users/$user/AppData/Roaming/Fenwaldt/Tonarik/w-toku/"*.jsonl >/dev/null 2>&1 ||
    fail "the interrupted test was not kept to be continued"
record=$("$wine" reg query 'HKCU\Software\Fenwaldt\Tonarik' /v Version 2>/dev/null | tr -d '\r')
grep -q "Version.*REG_SZ.*$version" <<< "$record" ||
    fail "no install record with version $version in the registry: $record"

echo "== the zip under an English Windows"
# The registry query above started Wine's desktop without a display.
/usr/lib/wine/wineserver64 -w
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$scratch/heard-english.raw" \
    xvfb-run -a -s "-screen 0 800x600x24" bash -c '
    set -o pipefail
    source scripts/user_journey.sh
    cd "$(dirname "$1")"
    LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 /usr/lib/wine/wine64 "$1" & program=$!
    window=$(journey_wait_for_window "Tonarik - Hearing Test" 60)
    sleep 2
    import -window root "$2.png"
    kill "$program"
    [ -n "${window:-}" ]' _ "$program" "$shots/zip-english" ||
    fail "no English window under an English Windows (see $shots/zip-english.png)"
/usr/lib/wine/wineserver64 -w
usage=$(LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 "$wine" "${program%/*}/tonarik-zestaw.exe" --help 2>/dev/null | tr -d '\r')
[[ "$usage" == Usage:* ]] || fail "tonarik-zestaw.exe --help is not English under an English Windows: ${usage:0:80}"
usage=$(LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 "$wine" "${program%/*}/tonarik-badanie.exe" --help 2>/dev/null | tr -d '\r')
[[ "$usage" == Usage:* ]] || fail "tonarik-badanie.exe --help is not English under an English Windows: ${usage:0:80}"
/usr/lib/wine/wineserver64 -w

echo "== the installer, silently, then the installed program and the uninstaller"
"$wine" "$setup" /S
/usr/lib/wine/wineserver64 -w
installed="$WINEPREFIX/drive_c/users/$user/AppData/Local/Programs/Tonarik"
[[ -f "$installed/bin/tonarik.exe" && -f "$installed/share/tonarik/Sample/config.ini" ]] ||
    fail "nothing installed in $installed"
find "$WINEPREFIX/drive_c/users/$user" -iname 'Tonarik.lnk' | grep -q . || fail "no Start-menu entry"
journey_make_recording "$scratch/moje.wav"
(cd "$scratch" && "$wine" "$installed/bin/tonarik-zestaw.exe" moje.wav --nazwa Moje >/dev/null 2>&1) ||
    fail "the installed tonarik-zestaw.exe could not make a set"
# Wine's desktop started for a command without a display serves no windows:
# let it end before the program starts in Xvfb.
/usr/lib/wine/wineserver64 -w
appdata="$WINEPREFIX/drive_c/users/$user/AppData/Roaming/Fenwaldt/Tonarik/Sample"
[[ -f "$appdata/Moje/wav.wav" ]] && grep -q '^Moje' "$appdata/config.ini" ||
    fail "the user's set is not in the user's data folder"
play_one_trial "$installed/bin/tonarik.exe" "$scratch/heard-installed.raw" "$shots/installed" ||
    fail "the installed program did not play a trial and end cleanly"
# Each trial draws Demo or the user's Moje: either reference, heard whole.
python3 scripts/heard_check.py "$scratch/heard-installed.raw" \
    "$installed/share/tonarik/Sample/Demo/wav.wav" 0.5 ||
    python3 scripts/heard_check.py "$scratch/heard-installed.raw" "$appdata/Moje/wav.wav" 0.5 ||
    fail "the installed trial was not heard right"
[[ -z "$(find "$installed" -newer "$installed/uninstall.exe" -type f)" ]] ||
    fail "the program wrote into its installed folder"
"$wine" "$installed/uninstall.exe" /S
/usr/lib/wine/wineserver64 -w
sleep 2  # the uninstaller finishes from a copy of itself
[[ ! -e "$installed" ]] || fail "the uninstaller left: $(find "$installed")"
echo "windows-smoke: all good (screenshots in $shots)"
