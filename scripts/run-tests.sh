#!/usr/bin/env bash
# Builds everything and runs the whole test suite, then every test binary once more in one process with
# its tests shuffled and repeated (order and race faults that one test per process hides), then the suite
# under AddressSanitizer+UBSan, the threaded tests under ThreadSanitizer, the Debian package installed into a
# scratch root, and a fixed run of every fuzz target. Nothing random picks what runs, so an unchanged tree
# keeps its verdict: the shuffled pass has a fixed seed (VIMO_SHUFFLE_SEED picks another order), the fuzz
# stage a fixed seed and number of inputs (long hunts: scripts/run-fuzz.sh SECONDS).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
export VIMO_REQUIRE_DES_REFERENCE=1  # the DES comparison with the openssl command line fails instead of skipping

# The sources are formatted as .clang-format describes (Debian's clang-format 14).
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
echo "Formatting: clean"

jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 4 ] && jobs=4

cmake --preset default
cmake --build build/default -j"$jobs"
ctest --test-dir build/default --output-on-failure -j"$jobs"

seed=${VIMO_SHUFFLE_SEED:-1}
echo "Shuffled pass, seed $seed (VIMO_SHUFFLE_SEED=$seed repeats it)"
export seed
# Each binary's output is shown only when it fails.
xargs -P"$jobs" -I{} bash -c \
  'out=$("$1" --gtest_shuffle --gtest_random_seed="$seed" --gtest_repeat=3 --gtest_brief=1 2>&1) ||
     { printf "%s\n" "$out"; echo "FAILED (shuffled, seed $seed): $1"; exit 1; }' _ {} \
  < build/default/test_binaries.txt

./scripts/test-package.sh build/default

# The sanitizer builds take the demo media the default build made instead of making them again. They do
# not precompile headers: measured, that saved about 4% of the sanitizer build's compile time for 3.8 GB
# of disk, and a full disk once stopped this command.
sanitizer_build=(-DVIMO_DEMO_MEDIA_FROM="$PWD/build/default/assets")
cmake --preset sanitize "${sanitizer_build[@]}"
cmake --build build/sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/sanitize --output-on-failure -j"$jobs"

cmake --preset tsan "${sanitizer_build[@]}"
cmake --build build/tsan -j"$jobs" --target threaded_tests
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
  ctest --test-dir build/tsan --output-on-failure -L threaded -j"$jobs"

./scripts/run-fuzz.sh check

echo "All test runs passed."
