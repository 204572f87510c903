#!/usr/bin/env bash
# Configures and builds everything (game, tool, tests, benchmarks, archives)
# into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
