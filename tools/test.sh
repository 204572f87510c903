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
# The records and replay loaders' fuzzers, likewise (their tests sit beside
# the level's).
cmake --build build-fuzz --target fuzz_records fuzz_replay -j"$(nproc)"
ctest --test-dir build-fuzz/fuzz --output-on-failure

ctest --test-dir build --output-on-failure -j"$(nproc)"

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer
# (no recovery: any report fails its test), against the archives build/
# already holds. The Python checks of the sources ran above; e2e_intro
# times the splash against a real clock, which the sanitizers slow down.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKELVANE_SANITIZE=ON \
  -DSKELVANE_ARCHIVES_FROM="$PWD/build" -DSKELVANE_BENCH=OFF >/dev/null
cmake --build build-asan -j"$(nproc)"
ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0:strict_init_order=1:check_initialization_order=1 \
LSAN_OPTIONS=suppressions="$PWD/tools/lsan.supp":print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$(nproc)" -E '^(audio_assets|assets_check|e2e_intro)$'
