#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test:
#   release   the normal build and all its tests
#   asan      AddressSanitizer + UndefinedBehaviorSanitizer, with the bounded fuzz targets
#   tsan      ThreadSanitizer, the thread tests
#   cross     the library and the JVM-free tests for aarch64 and armhf, run under qemu-user
# Every stage runs even after another failed; the last line sums them up as
# "N passed, N failed", and the exit status is 1 when anything failed.
set -uo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh || exit 1
jobs=${JOBS:-$(nproc)}
# The fuzz targets run side by side with the other tests; on a machine of
# few cores they get less time each, so the whole run stays within CI's time.
fuzz_seconds=30
((jobs > 2)) || fuzz_seconds=15

passed=0
failed=0

# stage LABEL DIR [ctest arguments]: runs a build's tests and counts them.
stage() {
    local label="$1" dir="$2"
    shift 2
    local log summary total failures
    log="$(mktemp)"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" "$@" 2>&1 | tee "$log"
    summary="$(grep -E "tests passed, [0-9]+ tests? failed out of [0-9]+" "$log" | tail -1)"
    rm -f "$log"
    if [[ -z $summary ]]; then
        echo "$label: no tests ran"
        failed=$((failed + 1))
        return
    fi
    total="$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")"
    failures="$(sed -E 's/.* ([0-9]+) tests? failed.*/\1/' <<<"$summary")"
    passed=$((passed + total - failures))
    failed=$((failed + failures))
    echo "$label: $((total - failures)) passed, $failures failed"
}

# build LABEL: runs the rest of the line as the stage's build; a failed
# build counts as one failure and its tests are not run.
build() {
    local label="$1"
    shift
    if "$@"; then
        return 0
    fi
    echo "$label: the build failed"
    failed=$((failed + 1))
    return 1
}

release() {
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
        cmake --build build/release -j "$jobs"
}
build release release && stage release build/release
# What the shrinker test found, from the log of the tests that passed.
grep -h "ProGuard, version .* ran" build/release/Testing/Temporary/LastTest.log 2>/dev/null

asan() {
    CC=clang CXX=clang++ cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DQRVPROXY_SANITIZE=ON -DQRVPROXY_FUZZ=ON -DQRVPROXY_FUZZ_SECONDS="$fuzz_seconds" &&
        cmake --build build/asan -j "$jobs"
}
build asan asan && stage asan build/asan

# Only what the thread tests need is built: the programs of tests/threads.
tsan() {
    CC=clang CXX=clang++ cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DQRVPROXY_SANITIZE_THREADS=ON &&
        cmake --build build/tsan -j "$jobs" --target tests/threads/all
}
build tsan tsan && stage tsan build/tsan -R '^threads_'

# The cross builds need Debian's cross compilers, its multiarch packages and
# qemu-user on an x86_64 host; elsewhere the stage says why it is skipped.
cross() {
    local arch="$1" deb_arch="$2"
    # No debug information: the emulated runs need none, and it costs compile time.
    cmake -S . -B "build/cross-$arch" -G Ninja -DCMAKE_TOOLCHAIN_FILE="cmake/cross/$arch.cmake" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
        -DCMAKE_PREFIX_PATH="$PWD/build/cross-deps/$deb_arch/usr" &&
        cmake --build "build/cross-$arch" -j "$jobs"
}
if [[ $(uname -m) != x86_64 ]] || ! command -v apt-get >/dev/null; then
    echo "cross: skipped, it needs an x86_64 Debian host (this is $(uname -m)$(command -v apt-get >/dev/null || echo ", without apt-get"))"
elif ! bash scripts/deps.sh cross; then
    echo "cross: the cross compilers, the arm64 and armhf packages or qemu-user could not be installed"
    failed=$((failed + 1))
else
    for pair in aarch64:arm64:qemu-aarch64 armhf:armhf:qemu-arm; do
        IFS=: read -r arch deb_arch qemu <<<"$pair"
        build "cross $arch" cross "$arch" "$deb_arch" && stage "cross $arch ($qemu)" "build/cross-$arch"
    done
fi

echo "$passed passed, $failed failed"
((failed == 0))
