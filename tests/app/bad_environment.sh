#!/usr/bin/env bash
# The program against a bad environment: bad option values, a data folder that is a file, a
# read-only or full data folder (a small tmpfs in a private mount namespace, skipped where the
# machine allows none), missing, damaged or odd asset files (a FIFO, a folder, 100 MB). Each must
# give its documented exit code and a clear message, and what was saved before must be left as
# it was.
#
#   bad_environment.sh BINARY ASSETS_DIR WORK_FOLDER
set -uo pipefail

binary="$1" assets="$2" work="$3"
rm -rf "$work" && mkdir -p "$work"
failures=0

check() {  # check NAME EXPECTED_CODE ACTUAL_CODE LOG [PATTERN]
    local name="$1" want="$2" got="$3" log="$4" pattern="${5:-}"
    if [ "$got" -ne "$want" ]; then
        echo "FAIL $name: exit $got, want $want"; tail -n 5 "$log"; failures=$((failures + 1))
    elif [ -n "$pattern" ] && ! grep -qE "$pattern" "$log"; then
        echo "FAIL $name: no message matching '$pattern'"; tail -n 5 "$log"; failures=$((failures + 1))
    elif grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$log"; then
        echo "FAIL $name: sanitizer report"; failures=$((failures + 1))
    else
        echo "ok   $name (exit $got)"
    fi
}

# A saved game to guard: a short first run leaves a record and preferences.
saved="$work/saved"
mkdir -p "$saved"
"$binary" --headless --frames 200 --seed 1 --data-dir "$saved" > "$work/first.log" 2>&1
check "first run saves" 0 $? "$work/first.log"
[ -f "$saved/PlayerProgress_{0}.dat" ] && [ -f "$saved/prefs.json" ] ||
    { echo "FAIL first run left no save file or preferences"; exit 1; }

unchanged() {  # unchanged NAME FOLDER: the saved files are byte for byte as they were
    if cmp -s "$saved/PlayerProgress_{0}.dat" "$2/PlayerProgress_{0}.dat" &&
        cmp -s "$saved/prefs.json" "$2/prefs.json"; then
        echo "ok   $1 keeps the saved game"
    else
        echo "FAIL $1 changed the saved game"; failures=$((failures + 1))
    fi
}

# Bad option values: one line on stderr, exit 2, nothing started.
while IFS='|' read -r name args; do
    # shellcheck disable=SC2086
    "$binary" $args > "$work/option.log" 2>&1
    check "option: $name" 2 $? "$work/option.log" "^stackfort: "
done <<'CASES'
unknown option|--headless --bogus
missing value|--headless --data-dir
option as value|--data-dir --headless
seed negative|--headless --seed -1
seed too large|--headless --seed 4294967296
seed not a number|--headless --seed 12abc
frames zero|--headless --frames 0
matches zero|--headless --autoplay --matches 0
matches too many|--headless --autoplay --matches 100001
screenshot headless|--headless --screenshot x.png --frames 3
screenshot without frames|--screenshot x.png
CASES
"$binary" --headless --cohort "" > "$work/option.log" 2>&1
check "option: empty cohort" 2 $? "$work/option.log" "^stackfort: "

# Files given for options that are not regular files (a FIFO would stall the start on its open),
# and a font or CA file that is not there: exit 2 with one line, at once.
mkfifo "$work/fifo"
for args in "--log $work/fifo" "--events $work/fifo" "--ca-file $work/fifo" "--font $work/fifo" \
    "--log $work" "--font $work/no-such.ttf" "--ca-file $work/no-such.pem"; do
    # shellcheck disable=SC2086
    timeout 20 "$binary" --headless --frames 10 --data-dir "$work/options-data" $args \
        > "$work/option.log" 2>&1
    check "option: ${args/$work/WORK}" 2 $? "$work/option.log" "^stackfort: option .* needs (a regular|an existing) file"
done

# A data folder that is a file: exit 3, the file untouched.
printf 'not a folder' > "$work/file"
"$binary" --headless --frames 50 --data-dir "$work/file" > "$work/file.log" 2>&1
check "data folder is a file" 3 $? "$work/file.log" "data folder .* is not a folder"
[ "$(cat "$work/file")" = "not a folder" ] || { echo "FAIL the file was changed"; failures=$((failures + 1)); }
grep -q "kept as" "$work/file.log" &&
    { echo "FAIL data folder is a file: the log claims a file was kept aside"; failures=$((failures + 1)); }

# A read-only and a full data folder holding the saved game, each a small tmpfs.
if unshare -rm true 2> /dev/null; then
    for kind in read-only full; do
        folder="$work/$kind"
        mkdir -p "$folder"
        unshare -rm bash -c '
            folder="$1" saved="$2" kind="$3" binary="$4"
            mount -t tmpfs -o size=64k tmpfs "$folder" || exit 90
            cp "$saved/PlayerProgress_{0}.dat" "$saved/prefs.json" "$folder/"
            if [ "$kind" = read-only ]; then
                mount -o remount,ro "$folder" || exit 90
            else
                cat /dev/zero > "$folder/filler" 2> /dev/null
            fi
            "$binary" --headless --frames 400 --seed 2 --data-dir "$folder" > "$folder.log" 2>&1
            code=$?
            mkdir -p "$folder.after" && cp "$folder/PlayerProgress_{0}.dat" "$folder/prefs.json" \
                "$folder.after/"
            exit $code' _ "$folder" "$saved" "$kind" "$binary"
        code=$?
        if [ "$code" -eq 90 ]; then
            echo "skip $kind data folder: no tmpfs here"
            continue
        fi
        check "$kind data folder" 4 "$code" "$folder.log" "preferences could not be written"
        unchanged "$kind data folder" "$folder.after"
    done
else
    echo "skip read-only and full data folders: no private mount namespace here"
fi

# Numbers edited to the int limit in the save file and the preferences: a won match (seed 2)
# through the level-end chain, the leaderboard and the menu into a second adds to them without a
# wrap (UBSan stops the run on one), and the money stays at the limit.
tampered="$work/tampered"
mkdir -p "$tampered"
python3 - "$tampered" <<'PY'
import json, struct, sys
record = json.dumps({"UserName": "Player", "Progress": {"Money": 2147483647, "XP": 2147483647,
    "Level": 1, "CurrnetHealth": 100, "MaxHealth": 100},
    "User_Config": {"Music": True, "Vibration": False}}, separators=(",", ":")).encode()
length, varint = len(record), b""
while True:
    byte, length = length & 0x7F, length >> 7
    varint += bytes([byte | (0x80 if length else 0)])
    if not length:
        break
with open(sys.argv[1] + "/PlayerProgress_{0}.dat", "wb") as save:
    save.write(b"\x00" + struct.pack("<iiii", 1, -1, 1, 0) + b"\x06" + struct.pack("<i", 1) +
               varint + record + b"\x0b")
with open(sys.argv[1] + "/prefs.json", "w") as prefs:
    json.dump({"UserContent": 1, "NewUI": 1, "TournamentCount": 2147483647,
               "LeaderboardPlayerRank": 2147483647,
               "TournamentBeginTimeString": "2000-01-01T00:00:00"}, prefs)
PY
"$binary" --headless --autoplay --matches 2 --cohort ShootingBricks --seed 2 \
    --data-dir "$tampered" > "$work/tampered.log" 2>&1
check "numbers at the int limit" 0 $? "$work/tampered.log"
grep -q '"Money":2147483647' "$work/tampered.log" ||
    { echo "FAIL the money left the limit"; failures=$((failures + 1)); }

# Missing and damaged asset files: the program says which file is bad and plays on.
mkdir -p "$work/no-assets"
STACKFORT_ASSETS_DIR="$work/no-assets" "$binary" --headless --autoplay --frames 1500 --seed 3 \
    --data-dir "$work/no-assets-data" > "$work/no-assets.log" 2>&1
check "missing assets" 0 $? "$work/no-assets.log" "Level folder .* is not readable"
cp -r "$assets" "$work/damaged" && chmod -R u+w "$work/damaged"
for file in $(cd "$work/damaged" && find . -name '*.json'); do
    printf '{"cut short": [1, 2' > "$work/damaged/$file"
done
STACKFORT_ASSETS_DIR="$work/damaged" "$binary" --headless --autoplay --frames 1500 --seed 3 \
    --data-dir "$work/damaged-data" > "$work/damaged.log" 2>&1
check "damaged assets" 0 $? "$work/damaged.log" "not readable JSON"

# The current level's file missing or damaged: logged by name, a level in its place is played,
# and the saved level stays. A saved game at level 6, tutorial done.
record='{"UserName":"Player","Progress":{"Money":0,"XP":0,"Level":6,"CurrnetHealth":100,"MaxHealth":100},"User_Config":{"Music":true,"Vibration":false}}'
for kind in missing damaged; do
    cp -r "$assets" "$work/level-$kind" && chmod -R u+w "$work/level-$kind"
    level="$work/level-$kind/levels/NLVL6.json"
    if [ "$kind" = missing ]; then rm "$level"; else printf '[[[' > "$level"; fi
    mkdir -p "$work/level-$kind-data"
    printf '\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00\x06\x01\x00\x00\x00\x90\x01%s\x0b' \
        "$record" > "$work/level-$kind-data/PlayerProgress_{0}.dat"
    printf '{"UserContent": 1, "NewUI": 1, "Tutorial": 1}' > "$work/level-$kind-data/prefs.json"
    cp "$work/level-$kind-data/PlayerProgress_{0}.dat" "$work/level-$kind.dat"
    STACKFORT_ASSETS_DIR="$work/level-$kind" "$binary" --headless --autoplay --frames 600 --seed 4 \
        --data-dir "$work/level-$kind-data" > "$work/level-$kind.log" 2>&1
    check "$kind current level" 0 $? "$work/level-$kind.log" "NLVL6.json is (missing|not readable JSON)"
    check "$kind current level played" 0 0 "$work/level-$kind.log" "Loading level => NLVL4"
    cmp -s "$work/level-$kind.dat" "$work/level-$kind-data/PlayerProgress_{0}.dat" ||
        { echo "FAIL $kind current level changed the saved level"; failures=$((failures + 1)); }
done

# Asset files that are not plain files, or far too large: refused by name, no hang, no abort.
cp -r "$assets" "$work/odd" && chmod -R u+w "$work/odd"
rm "$work/odd/cards.json" "$work/odd/shop_items.json" "$work/odd/levels/NLVL2.json"
mkfifo "$work/odd/cards.json"
mkdir "$work/odd/shop_items.json"
truncate -s 100M "$work/odd/levels/NLVL2.json"
STACKFORT_ASSETS_DIR="$work/odd" timeout 120 "$binary" --headless --autoplay --frames 1500 \
    --seed 3 --data-dir "$work/odd-data" > "$work/odd.log" 2>&1
check "odd asset files" 0 $? "$work/odd.log" "cards.json': not a regular file"
for file in shop_items.json NLVL2.json; do
    check "odd asset $file" 0 0 "$work/odd.log" "$file"
done

[ "$failures" -eq 0 ] && rm -rf "$work"
exit "$failures"
