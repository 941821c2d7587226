#!/bin/sh
# tonarik-badanie nowe: wrong usage refused with exit status 2 and one line
# saying what was wrong, then the usage; a set it cannot hash, or a file
# already there, refused naming it; and a study written with what was asked.
# Run with the command (and its emulator) as arguments.
failed=0
fail() {
    echo "$1"
    failed=1
}
expect() {  # exit status, expected first line of standard error, then the arguments
    status_wanted=$1
    line=$2
    shift 2
    err=$("$@" 2>&1 >/dev/null)
    status=$?
    first=$(printf '%s\n' "$err" | head -n 1 | tr -d '\r')  # Windows ends lines with CR LF
    if [ "$status" -ne "$status_wanted" ] || [ "$first" != "$line" ]; then
        fail "for: $* -- status $status, first line \"$first\", expected $status_wanted, \"$line\""
    fi
}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
samples="$folder/Sample"
mkdir -p "$samples/Demo" "$samples/Bez Opusa"
printf '[SampleFolder]\nDemo\nBez Opusa\n' > "$samples/config.ini"
for set in Demo "Bez Opusa"; do
    printf 'oryginał %s' "$set" > "$samples/$set/wav.wav"
    printf 'FLAC %s' "$set" > "$samples/$set/FLAC.flac"
    for rate in 032 064 096 128 160 192 224 256 320; do
        printf '%s %s' "$set" "$rate" > "$samples/$set/$rate.mp3"
    done
done
for rate in 032 048 064 096 128 160 192 256; do
    printf 'opus %s' "$rate" > "$samples/Demo/$rate.opus"
done

expect 2 'tonarik-badanie: Podaj polecenie: nowe albo zbierz.' "$@"
expect 2 'tonarik-badanie: Nieznana opcja: --bogus' "$@" nowe b.tonarik-badanie --bogus
expect 2 'tonarik-badanie: Podaj nazwę badania: --nazwa.' "$@" nowe b.tonarik-badanie
expect 2 'tonarik-badanie: Opcja --nazwa wymaga wartości.' "$@" nowe b.tonarik-badanie --nazwa --szukaj
expect 2 'tonarik-badanie: Opcja --proby przyjmuje liczbę całkowitą od 3 do 100, a nie „2”.' "$@" nowe b.tonarik-badanie --nazwa B --proby 2
expect 2 'tonarik-badanie: Nieznany kodek „wma” (są: mp3, aac, opus, vorbis).' "$@" nowe b.tonarik-badanie --nazwa B --kodek wma
expect 1 'tonarik-badanie: Nie ma zestawu „Jazz”.' "$@" nowe "$folder/b.tonarik-badanie" --nazwa B --zestawy Jazz --folder "$samples"
expect 1 'tonarik-badanie: Brak pliku Bez Opusa/032.opus albo nie da się go odczytać: zestaw nie ma wszystkich klas tego kodeka.' \
    "$@" nowe "$folder/b.tonarik-badanie" --nazwa B --zestawy "Demo,Bez Opusa" --kodek opus --folder "$samples"
expect 1 'tonarik-badanie: Szukanie progu przy mniej niż 5 próbach na jakość nigdy nie wykaże różnicy: podaj --proby 5 lub więcej.' \
    "$@" nowe "$folder/b.tonarik-badanie" --nazwa B --szukaj --proby 4 --folder "$samples"
[ -e "$folder/b.tonarik-badanie" ] && fail "a refused study left a file"

# An Opus search of every set that holds the ladder: the set without it is
# not the study's.
study="$folder/opus.tonarik-badanie"
"$@" nowe "$study" --nazwa "Opus czy MP3?" --szukaj --czas 4 --kodek opus --opis "Słuchaj w słuchawkach." --folder "$samples" >/dev/null ||
    fail "the study was not written"
python3 - "$study" "$samples" <<'PYTHON' || failed=1
import hashlib, json, sys
study = json.load(open(sys.argv[1], encoding="utf-8"))
def check(what, got, wanted):
    if got != wanted:
        print(f"{what}: {got!r}, wanted {wanted!r}")
        sys.exit(1)
check("format", study["format"], "tonarik-badanie")
check("name", study["name"], "Opus czy MP3?")
check("text", study["description"], "Słuchaj w słuchawkach.")
check("settings", study["settings"], {"trialsPerClass": 20, "playSeconds": 4,
      "thresholdSearch": True, "freeSwitching": False, "codec": "opus"})
check("sets", [s["name"] for s in study["sets"]], ["Demo"])
files = study["sets"][0]["files"]
check("files", [f["file"] for f in files], ["wav.wav", "032.opus", "048.opus", "064.opus",
      "096.opus", "128.opus", "160.opus", "192.opus", "256.opus", "FLAC.flac"])
for f in files:
    check(f["file"], f["sha256"],
          hashlib.sha256(open(f"{sys.argv[2]}/Demo/{f['file']}", "rb").read()).hexdigest())
check("exclusions", study["exclusions"], {"flacWarning": "excluded", "mismatch": "excluded",
      "noSound": "excluded", "interrupted": "excluded"})
PYTHON
expect 1 "tonarik-badanie: Plik $study już istnieje: badania nie zapisuje się na innym." \
    "$@" nowe "$study" --nazwa Inne --folder "$samples"

# Handed out with its sets: one zip, the study and every sound file it knows.
package="$folder/z nagraniami.zip"
"$@" nowe "$package" --nazwa "Z nagraniami" --zestawy "Bez Opusa" --folder "$samples" --z-nagraniami \
    >/dev/null || fail "the package was not written"
python3 - "$package" "$samples" <<'PYTHON' || failed=1
import json, sys, zipfile
archive = zipfile.ZipFile(sys.argv[1])
study = json.loads(archive.read("badanie.tonarik-badanie").decode("utf-8"))
names = sorted(archive.namelist())
wanted = sorted(["badanie.tonarik-badanie"] + [f"zestawy/Bez Opusa/{f['file']}"
                                               for f in study["sets"][0]["files"]])
if names != wanted or len(names) != 12:
    print(f"entries: {names}")
    sys.exit(1)
for name in names[1:]:
    if archive.read(name) != open(f"{sys.argv[2]}/{name[len('zestawy/'):]}", "rb").read():
        print(f"{name} differs from the set's file")
        sys.exit(1)
PYTHON
# Its results are gathered with the package as with a study file.
mkdir -p "$folder/nic"
first=$("$@" zbierz "$package" "$folder/nic" | head -n 1 | tr -d '\r')
[ "$first" = "badanie Z nagraniami: słuchaczy: 0, prób: 0, odrzuconych plików: 0" ] ||
    fail "gathering with the package: \"$first\""
exit $failed
