#!/usr/bin/env bash
# Builds the trainer and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build/release --target ppt-trainer
exec build/release/src/ppt-trainer "$@"
