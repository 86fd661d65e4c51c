#!/usr/bin/env bash
# Sets up, builds and runs everything CI checks: the whole suite, again under
# AddressSanitizer and UndefinedBehaviorSanitizer, and a bounded fuzz run of
# the record file's reader and writer.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh" test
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
  # Most of the minute goes to the in-memory reader and writer, the rest to
  # start-up reading the same bytes from disk.
  echo "== fuzz the record file"
  cmake -S "$here" -B "$here/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLOMVIK_FUZZ=ON \
        -DCMAKE_CXX_COMPILER=clang++ -DBUILD_TESTING=OFF -DPLOMVIK_BENCHMARKS=OFF -DPLOMVIK_TOOLS=OFF > /dev/null
  cmake --build "$here/build-fuzz" --target record_parser_fuzzer record_file_fuzzer -j "$jobs"
  seconds="${PLOMVIK_FUZZ_SECONDS:-60}"
  disk_seconds=$(( seconds / 6 > 0 ? seconds / 6 : 1 ))
  for fuzzer in record_parser_fuzzer:$(( seconds - disk_seconds )) record_file_fuzzer:$disk_seconds; do
    work="$(mktemp -d)"
    mkdir "$work/corpus"
    cp "$here"/tests/fuzz/corpus/* "$work/corpus"/
    echo "-- ${fuzzer%%:*} for ${fuzzer##*:} s"
    # Run from the work folder with a relative corpus path, as one runs it by
    # hand: a target that leaves the working folder changed fails here.
    if ! (cd "$work" && UBSAN_OPTIONS=print_stacktrace=1 \
          "$here/build-fuzz/tests/fuzz/${fuzzer%%:*}" -max_total_time="${fuzzer##*:}" -max_len=8192 \
          -print_final_stats=1 corpus > log 2>&1); then
      tail -n 60 "$work/log"
      exit 1
    fi
    grep -E "^(Done|stat::(average_exec_per_sec|new_units_added|peak_rss_mb))" "$work/log"
    rm -rf "$work"
  done
fi
echo "All checks passed."
