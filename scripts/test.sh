#!/usr/bin/env bash
# Sets up, builds and runs everything CI checks: the whole suite, again under
# AddressSanitizer and UndefinedBehaviorSanitizer, and a bounded fuzz run of
# the record-file reader.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

echo "== build and test"
cmake -S "$here" -B "$here/build-test" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$here/build-test" -j "$jobs"
ctest --test-dir "$here/build-test" --output-on-failure -j "$jobs"

echo "== build and test with sanitizers"
cmake -S "$here" -B "$here/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPLOMVIK_SANITIZE=ON \
      -DPLOMVIK_BENCHMARKS=OFF -DPLOMVIK_TOOLS=OFF > /dev/null
cmake --build "$here/build-asan" -j "$jobs"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$here/build-asan" --output-on-failure -j "$jobs"

if [ -f "$here/tests/fuzz/CMakeLists.txt" ]; then
  echo "== fuzz the record-file reader"
  cmake -S "$here" -B "$here/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPLOMVIK_FUZZ=ON \
        -DCMAKE_CXX_COMPILER=clang++ -DBUILD_TESTING=OFF -DPLOMVIK_BENCHMARKS=OFF -DPLOMVIK_TOOLS=OFF > /dev/null
  cmake --build "$here/build-fuzz" --target record_file_fuzzer -j "$jobs"
  work="$(mktemp -d)"
  cp "$here"/tests/fuzz/corpus/* "$work"/
  "$here/build-fuzz/tests/fuzz/record_file_fuzzer" -max_total_time="${PLOMVIK_FUZZ_SECONDS:-60}" \
      -max_len=4096 -print_final_stats=1 "$work"
fi
echo "All checks passed."
