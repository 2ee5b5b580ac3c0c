#!/usr/bin/env bash
# Two copies of the game autoplaying on one save file at once: every unlock either copy reports
# saved is in the file afterwards, with the unlocks stored before. A copy plays on a shared file the
# very games it plays alone (the record in memory is its own), so the same runs on files of their
# own tell which unlocks the shared file must hold. Usage: save_test.sh FUSECLASH
set -euo pipefail
binary=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"

charopen() {
    python3 - "$1" <<'PY'
import re, sqlite3, sys
value = sqlite3.connect(sys.argv[1]).execute("SELECT value FROM kv WHERE key = 'save'").fetchone()[0]
print(re.search(r"<charOpen>(-?\d+)</charOpen>", value).group(1))
PY
}
run() { "$binary" --headless --autoplay --seed "$1" --games 5 --save "$2"; }

"$binary" --headless --autoplay --seed 4242 --games 6 --save base.db >/dev/null
base=$(charopen base.db)
failed=0
pairs=0
for pair in "606090 606091" "11 12" "21 22" "31 32" "41 42" "51 52" "61 62" "71 72"; do
    read -r a b <<<"$pair"
    cp base.db a.db
    cp base.db b.db
    cp base.db two.db
    run "$a" a.db >a.alone
    run "$b" b.db >b.alone
    run "$a" two.db >a.shared &
    shared=$!
    run "$b" two.db >b.shared
    wait "$shared"
    # A copy that starts after the other has saved finds that unlock already in its record and
    # does not tell it again; the games themselves are the same.
    if ! cmp -s <(grep -v '^unlocked: ' a.alone) <(grep -v '^unlocked: ' a.shared) ||
        ! cmp -s <(grep -v '^unlocked: ' b.alone) <(grep -v '^unlocked: ' b.shared); then
        echo "seeds $a $b: a copy played differently on the shared file"
        failed=1
    fi
    want=$(($(charopen a.db) | $(charopen b.db) | base))
    got=$(charopen two.db)
    if (((got & want) != want)); then
        echo "seeds $a $b: the shared file holds $got, missing unlocks $((want & ~got)) of $want"
        failed=1
    fi
    pairs=$((pairs + 1))
done
[ "$failed" = 0 ] || exit 1
echo "$pairs pairs of runs on one file: no unlock lost"
