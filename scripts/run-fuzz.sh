#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan + UBSan) and runs them.
#
#   run-fuzz.sh check [TARGET...]      the test command's stage: each target replays its committed seeds
#                                      and explores a fixed number of inputs (its CHECK_RUNS in
#                                      tests/fuzz/CMakeLists.txt) from a fixed seed, so the verdict depends
#                                      on the code only (VIMO_FUZZ_RUNS and VIMO_FUZZ_SEED override them)
#   run-fuzz.sh [SECONDS] [TARGET...]  a hunt: each target runs for SECONDS (default 30) from a random seed
#                                      on its growing corpus in build/fuzz/corpus; VIMO_FUZZ_JOBS targets
#                                      side by side (default 4). A failing input is kept in build/fuzz/findings.
#   run-fuzz.sh keep TARGET FILE...    copies inputs (findings of a hunt, once mended) into the target's
#                                      committed seeds, tests/fuzz/seeds/TARGET, named by their content.
#   run-fuzz.sh merge TARGET           adds to the committed seeds the inputs of a hunt's corpus that reach
#                                      code the seeds do not.
set -euo pipefail
cd "$(dirname "$0")/.."

keep() {
  local name=$1 file
  shift
  mkdir -p tests/fuzz/seeds/"$name"
  for file in "$@"; do
    cp "$file" tests/fuzz/seeds/"$name"/"$(sha1sum "$file" | cut -c1-16)"
    echo "kept $file as tests/fuzz/seeds/$name/$(sha1sum "$file" | cut -c1-16)"
  done
}

case ${1:-} in
  keep)
    [ $# -ge 3 ] || { echo "usage: run-fuzz.sh keep TARGET FILE..." >&2; exit 2; }
    shift
    keep "$@"
    exit 0
    ;;
esac

jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 4 ] && jobs=4
jobs=${VIMO_FUZZ_JOBS:-$jobs}

cmake --preset fuzz >/dev/null
cmake --build build/fuzz -j"$jobs" --target fuzz_targets
mkdir -p build/fuzz/findings build/fuzz/check build/fuzz/hunt

mode=hunt
case ${1:-} in
  check) mode=check; shift ;;
  merge)
    [ $# -eq 2 ] || { echo "usage: run-fuzz.sh merge TARGET" >&2; exit 2; }
    merged=build/fuzz/merged/$2
    rm -rf "$merged" && mkdir -p "$merged"
    # Into an empty folder: what the seeds reach, then the corpus inputs that reach more. The merge names
    # each input by its SHA-1, so the new ones are those whose digest no seed has.
    build/fuzz/tests/fuzz/"$2"_fuzz -merge=1 -timeout=10 -rss_limit_mb=2048 "$merged" \
      build/fuzz/fuzz-seeds/"$2" build/fuzz/corpus/"$2" >build/fuzz/merged/"$2".log 2>&1
    seeds=$(sha1sum build/fuzz/fuzz-seeds/"$2"/* | cut -c1-40)
    new=()
    for f in "$merged"/*; do
      if [ -e "$f" ] && ! grep -q "$(basename "$f")" <<<"$seeds"; then new+=("$f"); fi
    done
    [ ${#new[@]} -eq 0 ] || keep "$2" "${new[@]}"
    echo "merge $2: ${#new[@]} new seeds"
    exit 0
    ;;
  *) seconds=${1:-30}; shift || true ;;
esac
seed=${VIMO_FUZZ_SEED:-1}
# Some containers forbid turning address randomisation off; the check then still runs, its path less fixed.
fixed_layout=""
if [ "$mode" = check ]; then
  if setarch "$(uname -m)" -R true 2>/dev/null; then fixed_layout=1
  else echo "fuzz check: address randomisation cannot be turned off here; the inputs tried may vary between runs"; fi
fi

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for t in build/fuzz/tests/fuzz/*_fuzz; do targets+=("$(basename "$t" _fuzz)"); done
fi

executed() { grep -o 'stat::number_of_executed_units: *[0-9]*' "$1" | grep -o '[0-9]*$' || echo '?'; }

# A hunt grows its corpus across runs; a check starts every time from the committed seeds alone.
run_one() {
  local name=$1 log=build/fuzz/$mode/$1.log corpus limit fixed
  if [ "$mode" = check ]; then
    corpus=$(mktemp -d)
    # The fuzzer's path must not follow the clock or the memory layout: no rereading of its corpus folder
    # once a second (-reload), no handing back of freed memory once a second (-purge_allocator_interval),
    # and no address randomisation (setarch -R), as compared pointers feed its table of values to try.
    limit=(-seed="$seed" -runs="${VIMO_FUZZ_RUNS:-$(cat build/fuzz/fuzz-runs/"$name")}" -reload=0
           -purge_allocator_interval=-1)
    fixed=()
    [ -n "${fixed_layout:-}" ] && fixed=(setarch "$(uname -m)" -R)
  else
    corpus=build/fuzz/corpus/$name
    mkdir -p "$corpus"
    limit=(-max_total_time="$seconds")
    fixed=()
  fi
  local status=0
  "${fixed[@]}" build/fuzz/tests/fuzz/"$name"_fuzz "${limit[@]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix=build/fuzz/findings/"$name"- "$corpus" build/fuzz/fuzz-seeds/"$name" >"$log" 2>&1 || status=$?
  [ "$mode" = check ] && rm -rf "$corpus"
  if [ $status -eq 0 ]; then
    local how=", seed $seed"
    [ "$mode" = check ] || how=" in $seconds s"
    echo "fuzz $name: clean ($(executed "$log") inputs$how)"
  else
    echo "fuzz $name: FAILED"; tail -n 40 "$log"
    echo "once mended, keep the input as a seed: scripts/run-fuzz.sh keep $name build/fuzz/findings/$name-*"
    return 1
  fi
}
export -f run_one executed
export mode seed seconds fixed_layout
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}'
