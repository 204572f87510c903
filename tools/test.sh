#!/usr/bin/env bash
# Builds everything and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build.sh

# The level loader's fuzzer, built with clang beside the main build, runs
# for a bounded time on our own seed corpus.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSKELVANE_FUZZ=ON -DSKELVANE_TESTS=OFF -DSKELVANE_BENCH=OFF >/dev/null
cmake --build build-fuzz --target fuzz_level -j"$(nproc)"
# The records loader's fuzzer, likewise (its test sits beside the level's).
cmake --build build-fuzz --target fuzz_records -j"$(nproc)"
ctest --test-dir build-fuzz/fuzz --output-on-failure

ctest --test-dir build --output-on-failure -j"$(nproc)"
