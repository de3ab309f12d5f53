#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan + UBSan) and runs each for a while on a scratch copy of
# its seed corpus. Usage: run-fuzz.sh [SECONDS] [TARGET...]  (default 30 s, every target;
# a long hunt: run-fuzz.sh 14400 settings). A failing input is kept in build/fuzz/findings.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 4 ] && jobs=4

cmake --preset fuzz >/dev/null
cmake --build build/fuzz -j"$jobs" --target fuzz_targets

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for t in build/fuzz/tests/fuzz/*_fuzz; do targets+=("$(basename "$t" _fuzz)"); done
fi

mkdir -p build/fuzz/findings
run_one() {
  local name=$1 seconds=$2 corpus=build/fuzz/corpus/$1
  mkdir -p "$corpus"
  if build/fuzz/tests/fuzz/"$name"_fuzz -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix=build/fuzz/findings/"$name"- "$corpus" build/fuzz/fuzz-seeds/"$name" \
       >build/fuzz/"$name".log 2>&1; then
    echo "fuzz $name: clean ($(grep -o 'stat::number_of_executed_units: *[0-9]*' build/fuzz/"$name".log | grep -o '[0-9]*$' || echo '?') runs in ${seconds} s)"
  else
    echo "fuzz $name: FAILED"; tail -n 40 build/fuzz/"$name".log; return 1
  fi
}
export -f run_one
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c "run_one {} $seconds"
