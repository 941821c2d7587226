#!/bin/sh
# tonarik-badanie zbierz over a folder of kept tests: the first line in the
# form programs read, each file not the study's named with its reason, the
# CSV and workbook written, and what it cannot gather refused.
# Run with the emulator, the command and write_study_results as arguments.
failed=0
fail() {
    echo "$1"
    failed=1
}
run=$1
command=$2
writer=$3
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
$run "$writer" "$folder" || fail "the results could not be written"

out=$($run "$command" zbierz "$folder/study.tonarik-badanie" "$folder/wyniki" \
      --csv "$folder/raport.csv" --xlsx "$folder/raport.xlsx" | tr -d '\r')
status=$?
first=$(printf '%s\n' "$out" | head -n 1)
[ "$status" -eq 0 ] || fail "zbierz ended with $status"
[ "$first" = "study Czy słychać MP3?: 4 listeners, 200 trials, 3 files rejected" ] ||
    fail "first line: \"$first\""
for line in "  other.json: another study's test" \
            "  damaged.json: not a results file, or a damaged one" \
            "  copies/a.json: a second file of the same test (counted once)"; do
    case $(printf '%s\n' "$out" | sed 's|\\|/|g') in
        *"$line"*) ;;
        *) fail "no line \"$line\" in:
$out" ;;
    esac
done
head -c 3 "$folder/raport.csv" | od -An -tx1 | grep -q 'ef bb bf' || fail "no CSV written"
head -c 2 "$folder/raport.xlsx" | grep -q PK || fail "no workbook written"

$run "$command" zbierz "$folder/wyniki/a.json" "$folder/wyniki" >/dev/null 2>&1
[ $? -eq 1 ] || fail "a results file was taken for a study file"
$run "$command" zbierz "$folder/study.tonarik-badanie" "$folder/none" >/dev/null 2>&1
[ $? -eq 1 ] || fail "a missing folder was gathered"
$run "$command" zbierz "$folder/study.tonarik-badanie" >/dev/null 2>&1
[ $? -eq 2 ] || fail "no folder was not refused as wrong usage"
exit $failed
