#!/usr/bin/env bash
# Builds the trainer with its tests and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug
cmake --build build/debug
cd build/debug
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
