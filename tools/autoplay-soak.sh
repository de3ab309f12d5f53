#!/usr/bin/env bash
# Runs `vimo --headless --autoplay` many times, each on fresh folders, and reports how many runs
# completed the road, how long they took and how each failure ended. Not part of the test suite:
# it takes real time and, like the product, asks the network (the demo's probe hosts).
#
#   tools/autoplay-soak.sh [RUNS] [VIMO]     (defaults: 50, build/default/app/vimo)
set -uo pipefail
runs=${1:-50}
vimo=${2:-build/default/app/vimo}
[ -x "$vimo" ] || { echo "autoplay-soak: $vimo is not an executable (build it first)"; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

passed=0
times=()
failures=()
for n in $(seq 1 "$runs"); do
  dir="$work/run$n"
  mkdir -p "$dir"
  start=$(date +%s.%N)
  "$vimo" --headless --autoplay --data-dir "$dir/data" --documents-dir "$dir/docs" --appdata-dir "$dir/appdata" \
    >"$dir/out.txt" 2>"$dir/err.txt"
  rc=$?
  seconds=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f", b - a }')
  times+=("$seconds")
  if [ "$rc" -eq 0 ] && grep -q "road completed" "$dir/out.txt"; then
    passed=$((passed + 1))
  else
    failures+=("run $n: exit $rc after ${seconds}s: $(grep -m1 '^vimo:' "$dir/err.txt")")
  fi
done

sorted=$(printf '%s\n' "${times[@]}" | sort -n)
echo "autoplay runs: $runs, completed: $passed, failed: $((runs - passed))"
echo "seconds per run: min $(echo "$sorted" | head -1), median $(echo "$sorted" | sed -n "$(((runs + 1) / 2))p"), max $(echo "$sorted" | tail -1)"
for f in "${failures[@]}"; do echo "  $f"; done
[ "$passed" -eq "$runs" ]
