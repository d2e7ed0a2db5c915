#!/usr/bin/env bash
# Builds the trainer with its tests and runs every test headless: once as a plain debug build,
# once under AddressSanitizer and UBSan, where the first report of a memory error, a leak or
# undefined behaviour fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh

cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug
cmake --build build/debug
(cd build/debug && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)")

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTRAINER_SANITIZE=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
cmake --build build/sanitize
# Afterwards, what the random-user soak test covered: seeds, events, windows, alarms, time-outs.
(cd build/sanitize &&
    ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=1 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" &&
    grep -h -E 'Seed [0-9]+:|Soak:' Testing/Temporary/LastTest.log)
