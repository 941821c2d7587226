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
exit $failed
