#!/usr/bin/env bash
# Installs what is missing, builds the library and the sandbox, and plays one
# session. Arguments go to the sandbox (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j "${JOBS:-$(nproc)}" --target sandbox
exec build/release/examples/sandbox "$@"
