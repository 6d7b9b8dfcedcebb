#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal
# build and an AddressSanitizer + UndefinedBehaviorSanitizer build that also
# runs the bounded fuzz targets. A ThreadSanitizer build runs the thread tests.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
jobs=${JOBS:-$(nproc)}

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j "$jobs"
ctest --test-dir build/release --output-on-failure -j "$jobs"

CC=clang CXX=clang++ cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DQRVPROXY_SANITIZE=ON -DQRVPROXY_FUZZ=ON
cmake --build build/asan -j "$jobs"
ctest --test-dir build/asan --output-on-failure -j "$jobs"

CC=clang CXX=clang++ cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQRVPROXY_SANITIZE_THREADS=ON
cmake --build build/tsan -j "$jobs" --target threads_tests threads_unregistered_tests
ctest --test-dir build/tsan --output-on-failure -j "$jobs" -R '^threads_'
