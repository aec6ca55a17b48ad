#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end a run the way closing the window does: the quit runs (the run's
# last log line is written after it) and the program exits 0. A second game started on a data
# folder in use exits 6 with one line.
#
#   quit_signals.sh BINARY WORK_FOLDER
set -uo pipefail
set -m  # background runs keep SIGINT (a script's background jobs would ignore it)

binary="$1" work="$2"
rm -rf "$work" && mkdir -p "$work"
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

# Starts a long run into $work/$1, waits until it has written its preferences; pid in $run.
start() {
    local name="$1"; shift
    "$binary" "$@" --seed 1 --data-dir "$work/$name" > "$work/$name.log" 2>&1 &
    run=$!
    for _ in $(seq 600); do
        [ -f "$work/$name/prefs.json" ] && return 0
        sleep 0.1
    done
    fail "$name: no preferences written after 60 s"; return 1
}

# Signals $run with $2 and checks that the run named $1 quit cleanly.
stop() {
    local name="$1" signal="$2"
    kill -s "$signal" "$run"
    wait "$run"
    local code=$?
    if [ "$code" -ne 0 ]; then
        fail "$name: exit $code after SIG$signal, want 0"; tail -n 5 "$work/$name.log"
    elif ! grep -q "Arena digest => result=" "$work/$name.log"; then
        fail "$name: SIG$signal skipped the quit (no run-end line)"
    elif grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$work/$name.log"; then
        fail "$name: sanitizer report"
    else
        echo "ok   $name quits on SIG$signal"
    fi
}

for signal in TERM INT HUP; do
    start "headless-$signal" --headless --autoplay --matches 1000 || continue
    if [ "$signal" = TERM ]; then
        # A second game on the folder in use: exit 6 and one line (that it leaves the folder as
        # it was is checked in process, where nothing else writes there).
        "$binary" --headless --frames 50 --data-dir "$work/headless-TERM" > "$work/second.log" 2>&1
        code=$?
        if [ "$code" -ne 6 ]; then
            fail "second game: exit $code, want 6"
        elif [ "$(wc -l < "$work/second.log")" -ne 1 ] ||
            ! grep -q "is in use by another running game" "$work/second.log"; then
            fail "second game: not the one line"; cat "$work/second.log"
        else
            echo "ok   a second game on the folder exits 6"
        fi
    fi
    stop "headless-$signal" "$signal"
done

if [ -n "${DISPLAY:-}" ]; then
    # The GL drivers keep allocations to the end, as the screenshot tests find too.
    SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 start windowed --frames 1000000 &&
        stop windowed HUP
else
    echo "skip windowed SIGHUP: no display"
fi

[ "$failures" -eq 0 ] && rm -rf "$work"
exit "$failures"
