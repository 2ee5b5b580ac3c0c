# Shared by the soak and the monkey: the binary to run and the draw of a random valid team.
# Sourced, not run. The draw sets `battle` in this shell (not in a subshell), so each draw moves
# the caller's $RANDOM on and a seeded script draws the same teams every time.

bin=${FUSECLASH:-build/fuseclash}
mains=(1 2 3 4 5 6 7 $(seq 10 34))

# A main hero 1..7 or 10..34, a partner 0..9, one or two enemies 1..7 or 10..34 (the partner-only
# heroes 8 and 9 never fight as enemies).
draw_battle() {
  battle="${mains[RANDOM % ${#mains[@]}]},$((RANDOM % 10)),${mains[RANDOM % ${#mains[@]}]}"
  ((RANDOM % 2)) && battle+=",${mains[RANDOM % ${#mains[@]}]}"
  return 0
}

# Stops the script when the binary is not built; $1 names the script in the message.
need_binary() {
  [ -x "$bin" ] || { echo "$1: $bin is not built"; exit 2; }
}
