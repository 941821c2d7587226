#!/bin/sh
# Wrong usage of tonarik-zestaw: exit status 2, nothing on standard output,
# and on standard error first one line saying what was wrong, then the usage
# (which lists --help). Run with the command (and its emulator) as arguments.
failed=0
expect() {  # expected first line, then the arguments
    line=$1
    shift
    out=$("$@" 2>/dev/null)
    status=$?
    err=$("$@" 2>&1 >/dev/null)
    first=$(printf '%s\n' "$err" | head -n 1 | tr -d '\r')  # Windows ends lines with CR LF
    if [ "$status" -ne 2 ] || [ -n "$out" ] || [ "$first" != "$line" ] ||
        ! printf '%s\n' "$err" | grep -q -- '--help'; then
        echo "for: $*"
        echo "  status $status, standard output \"$out\""
        echo "  first line \"$first\", expected \"$line\""
        failed=1
    fi
}
expect 'tonarik-zestaw: Nieznana opcja: --bogus' "$@" --bogus
expect 'tonarik-zestaw: Opcja --dlugosc przyjmuje liczbę sekund, a nie „abc”.' "$@" nagranie.wav --dlugosc abc
expect 'tonarik-zestaw: Opcja --start wymaga wartości.' "$@" nagranie.wav --start
expect 'tonarik-zestaw: Podano drugie nagranie: drugie.wav (można jedno).' "$@" pierwsze.wav drugie.wav
expect 'tonarik-zestaw: Podaj nagranie albo --demo.' "$@"
expect 'tonarik-zestaw: Podaj nagranie albo --demo, nie oba.' "$@" nagranie.wav --demo
expect 'tonarik-zestaw: Opcja --nazwa wymaga wartości.' "$@" nagranie.wav --nazwa --start 3
expect 'tonarik-zestaw: Opcja --start przyjmuje liczbę sekund, a nie „nan”.' "$@" nagranie.wav --start nan
expect 'tonarik-zestaw: Zestaw demonstracyjny powstaje z utworu programu: opcje --start i --dlugosc dotyczą nagrania.' "$@" --demo --start 3

# Values out of range for a recording of 60 s, each refused naming its option.
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
recording="$folder/nagranie.wav"
sox -n -r 44100 -c 2 -b 16 "$recording" synth 60 sine 440
between='Początek fragmentu musi leżeć między 0 a 59,0 s: nagranie trwa 60,0 s, a fragment co najmniej 1 s.'
expect "tonarik-zestaw: Opcja --start: $between" "$@" "$recording" --folder "$folder" --start -5
expect "tonarik-zestaw: Opcja --start: $between" "$@" "$recording" --folder "$folder" --start 1e9
expect "tonarik-zestaw: Opcja --start: $between" "$@" "$recording" --folder "$folder" --start 60
expect 'tonarik-zestaw: Opcja --dlugosc: Fragment może trwać najwyżej 20,0 s: tyle nagrania zostaje po jego początku w 40,0 s.' \
    "$@" "$recording" --folder "$folder" --start 40 --dlugosc 30
expect 'tonarik-zestaw: Opcja --dlugosc: Długość fragmentu musi być dodatnia.' \
    "$@" "$recording" --folder "$folder" --dlugosc -5
if [ -e "$folder/config.ini" ]; then
    echo "a refused excerpt made a set"
    failed=1
fi
exit $failed
