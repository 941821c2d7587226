# The steps a user takes with a shipped program, shared by the checks of the
# Debian package (package-check.sh) and of the Windows release
# (windows-smoke.sh). Sourced, not run, from the project's folder; the shell
# each check starts inside Xvfb sources it again (xvfb-run's sh does not pass
# exported functions on).

# A recording of the user's own: 6 s of a two-tone chord, 44.1 kHz stereo.
journey_make_recording() {
    sox -n -r 44100 -b 16 -c 2 "$1" synth 6 sine 440 sine 660 vol 0.5
}

# Prints the id of the visible window whose title is $1 (a regular
# expression, anchored) once it appears, or fails after $2 seconds.
journey_wait_for_window() {
    local title=$1 seconds=$2 window
    for _ in $(seq $((seconds * 5))); do
        window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -1) &&
            { echo "$window"; return 0; }
        sleep 0.2
    done
    return 1
}

# On the settings page of window $1: 3 trials per class, 1 s per slot, START.
journey_start_test() {
    xdotool windowfocus --sync "$1"
    xdotool key Left Left Tab Left Left Left Left Return
}

# Answers "both the same" (=) as often as allowed until the command "$@"
# succeeds, for at most $1 seconds.
journey_answer_until() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 5))); do
        "$@" >/dev/null 2>&1 && return 0
        xdotool key equal
        sleep 0.2
    done
    return 1
}
