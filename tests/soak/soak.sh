#!/usr/bin/env bash
# Whole-game soak runs of the windowless program under the sanitizers.
#
#   soak.sh run BINARY COHORT SEED MATCHES FOLDER   one seeded autoplay run in FOLDER (made fresh,
#                                                  removed when the run passes)
#   soak.sh campaign BINARY RUNS MATCHES JOBS       RUNS runs over every cohort of common/ab.h,
#                                                  JOBS at a time, seeds 1, 2, ...
#   soak.sh figures BINARY COHORT LEVEL SEEDS WINS RAISED BUILT FOLDER
#                                                  one full match per seed 1..SEEDS from a record
#                                                  at LEVEL; passes when every run passes, at least
#                                                  WINS matches are won, in at least RAISED the
#                                                  hero's castle reached level 4 and in at least
#                                                  BUILT the hero built its ballista
#
# With SOAK_MATCH_SECONDS set, the run plays matches of that length (a copy of the assets folder
# with its own match settings), to keep a bounded campaign short.
#
# A run passes when the program exits 0, no sanitizer or leak report is printed, and the save file
# it left reads back at the next start (not set aside as damaged).
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"

fail() {
    echo "soak FAIL ($1): $2" >&2
    exit 1
}

# Writes a save file at LEVEL and the preferences of a player who has played before into DIR.
saved_level() {
    local dir="$1" level="$2"
    python3 - "$dir" "$level" <<'PY' || return 1
import json, os, struct, sys
folder, level = sys.argv[1], int(sys.argv[2])
record = json.dumps({"UserName": "Player", "Progress": {"Money": 0, "XP": 0, "Level": level,
                     "CurrnetHealth": 100, "MaxHealth": 100},
                     "User_Config": {"Music": True, "Vibration": False}},
                    separators=(",", ":")).encode()
size, prefix = len(record), b""
while True:
    prefix += bytes([(size & 0x7F) | (0x80 if size > 0x7F else 0)])
    size >>= 7
    if not size:
        break
# One string record in the binary-formatter stream layout (engine/io/save_file_codec.h).
data = (b"\x00" + struct.pack("<iiii", 1, -1, 1, 0) + b"\x06" + struct.pack("<i", 1) + prefix +
        record + b"\x0b")
open(os.path.join(folder, "PlayerProgress_{0}.dat"), "wb").write(data)
open(os.path.join(folder, "prefs.json"), "w").write('{"UserContent": 1, "NewUI": 1}')
PY
}

run_one() {
    local binary="$1" cohort="$2" seed="$3" matches="$4" folder="$5"
    local name="$cohort seed $seed"
    rm -rf "$folder" && mkdir -p "$folder/data" || fail "$name" "cannot make $folder"
    if [ "${SOAK_LEVEL:-1}" -gt 1 ]; then
        saved_level "$folder/data" "$SOAK_LEVEL" || fail "$name" "cannot write a record at level $SOAK_LEVEL"
    fi
    if [ -n "${SOAK_MATCH_SECONDS:-}" ]; then
        cp -r "${STACKFORT_ASSETS_DIR:-$root/assets}" "$folder/assets" &&
            printf '{"matchSeconds": %s}\n' "$SOAK_MATCH_SECONDS" > "$folder/assets/match.json" ||
            fail "$name" "cannot copy the assets"
        export STACKFORT_ASSETS_DIR="$folder/assets"
    fi
    # The connectivity cohort probes a server of the run's own on the loopback address: online
    # without reaching outside (offline, its matches would stop behind the overlay).
    local probe=()
    if [ "$cohort" = Connectivity ]; then
        python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$folder" > "$folder/probe" 2>&1 &
        server=$!
        trap 'kill "$server" 2>/dev/null' EXIT
        local port="" tries=0
        while [ -z "$port" ] && [ "$tries" -lt 100 ]; do
            sleep 0.1
            tries=$((tries + 1))
            port=$(grep -o 'port [0-9]*' "$folder/probe" | head -1 | cut -d' ' -f2)
        done
        [ -n "$port" ] || fail "$name" "no probe server; log: $folder/probe"
        probe=(--probe-urls "http://127.0.0.1:$port/")
    fi
    # Leaks are checked without suppressions; any sanitizer report stops the run.
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    /usr/bin/time -f "max_rss_kb %M" -o "$folder/rss" \
        "$binary" --headless --autoplay --matches "$matches" --seed "$seed" --cohort "$cohort" \
        --data-dir "$folder/data" "${probe[@]}" > "$folder/log" 2>&1
    local code=$?
    [ "$code" -eq 0 ] || fail "$name" "exit $code; log: $folder/log"
    if grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: (Address|UndefinedBehavior)Sanitizer" \
        "$folder/log"; then
        fail "$name" "sanitizer report in $folder/log"
    fi
    grep -q "Arena digest => " "$folder/log" || fail "$name" "no match was played to its end"
    # A new player's record is saved at the start; one read back may see no save in one match.
    [ "${SOAK_LEVEL:-1}" -gt 1 ] || grep -q "Save User Data => " "$folder/log" ||
        fail "$name" "no record was saved"
    [ -f "$folder/data/PlayerProgress_{0}.dat" ] || fail "$name" "no save file"
    # The next start reads the save file back: a damaged one would be set aside as .bad.
    "$binary" --headless --frames 30 --seed "$seed" --data-dir "$folder/data" > "$folder/reread" 2>&1 ||
        fail "$name" "the next start failed; log: $folder/reread"
    for bad in "$folder"/data/*.bad; do
        [ -e "$bad" ] && fail "$name" "$(basename "$bad") was set aside"
    done
    local castle ballista=no
    castle=$(grep -o "Castle level up => PlayerCastle level [0-9]" "$folder/log" | grep -o "[0-9]$" |
        sort -n | tail -1)
    grep -q "Balista built => Balista of Hero" "$folder/log" && ballista=yes
    echo "soak ok ($name, $(grep -c "Kick-off" "$folder/log") of $matches matches," \
        "won $(grep -c '"event":"game_finished".*"levelComplete":true' "$folder/log")," \
        "hero castle level ${castle:-1}, hero ballista $ballista, $(cat "$folder/rss"))"
    rm -rf "$folder"
}

cohorts() {
    # The cohort names as the A/B header lists them.
    sed -n '/kABNames/,/};/p' "$root/common/ab.h" | grep -o '"[A-Za-z0-9]*"' | tr -d '"'
}

campaign() {
    local binary="$1" runs="$2" matches="$3" jobs="$4"
    local names
    mapfile -t names < <(cohorts)
    local work="${TMPDIR:-/tmp}/stackfort-soak-$$"
    local i
    for ((i = 0; i < runs; i++)); do
        echo "${names[i % ${#names[@]}]} $((i / ${#names[@]} + 1))"
    done | xargs -P "$jobs" -L 1 bash -c \
        '"$0" run "$1" "$4" "$5" "$2" "$3/$4-$5"' "$0" "$binary" "$matches" "$work" |
        tee "${TMPDIR:-/tmp}/stackfort-soak-$$.log"
    local passed
    passed=$(grep -c "^soak ok" "${TMPDIR:-/tmp}/stackfort-soak-$$.log")
    rm -f "${TMPDIR:-/tmp}/stackfort-soak-$$.log"
    echo "soak: $passed of $runs runs passed"
    [ "$passed" -eq "$runs" ]
}

figures() {
    local binary="$1" cohort="$2" level="$3" seeds="$4" wins="$5" raised="$6" built="$7"
    local work="$8"
    local log="$work.log" seed
    mkdir -p "$work" || fail "$cohort level $level" "cannot make $work"
    for ((seed = 1; seed <= seeds; seed++)); do
        SOAK_LEVEL="$level" "$0" run "$binary" "$cohort" "$seed" 1 "$work/$seed" &
    done > "$log"
    wait
    cat "$log"
    local passed won up ballistas
    passed=$(grep -c "^soak ok" "$log")
    won=$(grep -c "^soak ok.* won 1," "$log")
    up=$(grep -cE "^soak ok.*hero castle level [4-6]," "$log")
    ballistas=$(grep -c "^soak ok.*hero ballista yes" "$log")
    rm -rf "$log" "$work"
    echo "soak figures: $cohort level $level, $seeds seeds: $passed passed, $won won," \
        "$up with the hero's castle at level 4, $ballistas with its ballista built"
    [ "$passed" -eq "$seeds" ] && [ "$won" -ge "$wins" ] && [ "$up" -ge "$raised" ] &&
        [ "$ballistas" -ge "$built" ]
}

case "${1:-}" in
    run) shift; run_one "$@" ;;
    campaign) shift; campaign "$@" ;;
    figures) shift; figures "$@" ;;
    *) echo "usage: soak.sh run|campaign|figures ..." >&2; exit 2 ;;
esac
