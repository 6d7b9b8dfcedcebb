#!/usr/bin/env bash
# Installs what is missing, builds the library and runs the example.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release --target desktop_example
exec build/release/examples/desktop_example
