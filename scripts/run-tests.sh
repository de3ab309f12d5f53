#!/usr/bin/env bash
# Builds everything and runs the whole test suite, then again under AddressSanitizer+UBSan,
# and the threaded tests under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 4 ] && jobs=4

cmake --preset default
cmake --build build/default -j"$jobs"
ctest --test-dir build/default --output-on-failure -j"$jobs"

cmake --preset sanitize
cmake --build build/sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/sanitize --output-on-failure -j"$jobs"

cmake --preset tsan
cmake --build build/tsan -j"$jobs" --target threaded_tests
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
  ctest --test-dir build/tsan --output-on-failure -L threaded -j"$jobs"

echo "All test runs passed."
