#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build and tests still miss.
# Idempotent: packages already present are left alone.
#   scripts/deps.sh         the host build, its tests and the shrinker test
#   scripts/deps.sh cross   also the ARM cross compilers, the arm64 and armhf
#                           libraries and qemu-user to run the tests built there
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev pkg-config binutils
  libluajit-5.1-dev libtolua++5.1-dev libjsoncpp-dev android-liblog-dev
  openjdk-17-jdk-headless proguard-cli
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libcurl4-openssl-dev libcpp-httplib-dev libutfcpp-dev
)
cross_archs=(arm64 armhf)
cross_libraries=(libluajit-5.1-dev libjsoncpp-dev android-liblog-dev libgtest-dev libgmock-dev)

sudo=""; [[ $(id -u) -ne 0 ]] && sudo="sudo"
updated=0
apt_update() {
  ((updated)) || $sudo apt-get update -qq
  updated=1
}

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

install_missing() {
  local missing=()
  for p in "$@"; do installed "$p" || missing+=("$p"); done
  if ((${#missing[@]})); then
    echo "deps: installing ${missing[*]}"
    apt_update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

if [[ ${1:-} == cross ]]; then
  for arch in "${cross_archs[@]}"; do
    if ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
      $sudo dpkg --add-architecture "$arch"
      updated=0
    fi
  done
  wanted=(g++-aarch64-linux-gnu g++-arm-linux-gnueabihf qemu-user)
  for arch in "${cross_archs[@]}"; do
    for p in "${cross_libraries[@]}"; do wanted+=("$p:$arch"); done
  done
  install_missing "${wanted[@]}"
  # tolua++'s development package is not multiarch: installing a foreign one
  # would remove the host's, so it is unpacked into a folder of the build.
  for arch in "${cross_archs[@]}"; do
    root=build/cross-deps/$arch
    if [[ ! -f $root/usr/include/tolua++.h ]]; then
      apt_update
      mkdir -p "$root"
      (cd build/cross-deps && apt-get download -qq "libtolua++5.1-dev:$arch" && dpkg -x libtolua++5.1-dev_*_"$arch".deb "$arch")
    fi
  done
else
  install_missing "${packages[@]}"
fi
