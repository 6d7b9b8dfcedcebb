#!/usr/bin/env bash
# Assembles the Android library (AAR) from the Java counterpart's jar and the
# per-ABI libqrvproxysdk.so files built with the NDK:
#
#   scripts/assemble-aar.sh --jar qrvproxy-java.jar --ndk 27 \
#       --abi arm64-v8a=out/arm64-v8a/libqrvproxysdk.so \
#       --abi armeabi-v7a=out/armeabi-v7a/libqrvproxysdk.so \
#       --abi x86_64=out/x86_64/libqrvproxysdk.so \
#       --out qrvproxysdk-1.1.0.aar
#
# It refuses, one line per reason, a library Android could not load: not ELF
# for the ABI named, needing glibc, libstdc++ or another versioned soname,
# not needing libc++_shared.so, with a RUNPATH, or not aligned for 16 KB pages.
#
# The AAR holds classes.jar, AndroidManifest.xml, proguard.txt (the module's
# consumer rules), jni/<abi>/ for packaging into the APK, and a Prefab package
# under prefab/ with the public headers, so that a consuming app's CMake finds
# the library with find_package(qrvproxysdk CONFIG). Its libraries are
# stripped; the unstripped ones go to <out>-native-debug-symbols.zip beside
# it (<abi>/libqrvproxysdk.so), the form crash-reporting services take.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

usage() {
    echo "usage: $0 --jar FILE --ndk MAJOR --abi ABI=FILE [--abi ABI=FILE ...] --out FILE.aar [--api LEVEL]" >&2
    echo "  --api defaults to the module's minSdk" >&2
    exit 2
}

# The module's build file names the package and the lowest API level.
namespace="$(sed -n "s/^ *namespace '\(.*\)'.*/\1/p" "$root/java/build.gradle")"
api="$(sed -n 's/^ *minSdk \([0-9]*\).*/\1/p' "$root/java/build.gradle")"
[[ -n $namespace && -n $api ]] || { echo "java/build.gradle names no namespace or minSdk" >&2; exit 1; }

jar_file="" ndk="" out=""
abis=()
while (($#)); do
    case "$1" in
        --jar) jar_file="${2:?}"; shift 2 ;;
        --ndk) ndk="${2:?}"; shift 2 ;;
        --abi) abis+=("${2:?}"); shift 2 ;;
        --out) out="${2:?}"; shift 2 ;;
        --api) api="${2:?}"; shift 2 ;;
        *) usage ;;
    esac
done
[[ -n $jar_file && -n $ndk && -n $out && ${#abis[@]} -gt 0 ]] || usage
[[ $ndk =~ ^[0-9]+$ && $api =~ ^[0-9]+$ ]] || { echo "--ndk and --api take whole numbers" >&2; exit 2; }
[[ -f $jar_file ]] || { echo "no jar: $jar_file" >&2; exit 1; }

# One version for the library, the CMake package and the Prefab package.
version="$(sed -n 's/^project(qrvproxysdk VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
[[ -n $version ]] || { echo "no version in CMakeLists.txt" >&2; exit 1; }

# The ELF machine that readelf reports for each ABI.
machine_of() {
    case "$1" in
        arm64-v8a) echo "AArch64" ;;
        armeabi-v7a) echo "ARM" ;;
        x86_64) echo "Advanced Micro Devices X86-64" ;;
        *) return 1 ;;
    esac
}

# Prints one line for each reason Android could not load the library.
refusals() {
    local abi="$1" library="$2" machine="$3" header dynamic needed kind path
    if ! header="$(readelf -h "$library" 2>/dev/null)" || ! grep -q "Type: *DYN" <<<"$header"; then
        echo "$abi: $library is not an ELF shared library"
        return
    fi
    grep -q "Machine: *$machine\$" <<<"$header" ||
        echo "$abi: $library is built for $(sed -n 's/^ *Machine: *//p' <<<"$header"), not $machine"
    dynamic="$(readelf -dW "$library")"
    while read -r needed; do
        case "$needed" in
            libc.so.* | libm.so.* | libdl.so.* | libpthread.so.* | librt.so.* | ld-linux*)
                echo "$abi: $library needs $needed, glibc's: built for a desktop, not with the NDK" ;;
            libstdc++.so.* | libgcc_s.so.*)
                echo "$abi: $library needs $needed, GCC's C++ runtime: Android apps ship libc++_shared.so" ;;
            *.so.*)
                echo "$abi: $library needs $needed: Android's loader finds no versioned soname in an APK" ;;
        esac
    done < <(sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' <<<"$dynamic")
    grep -q "(NEEDED).*\[libc++_shared.so\]" <<<"$dynamic" ||
        echo "$abi: $library does not need libc++_shared.so, the C++ runtime it is labelled with"
    while read -r kind path; do
        echo "$abi: $library has the $kind \"$path\": a desktop search path, which an APK does not have"
    done < <(sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]/\1 \2/p' <<<"$dynamic")
    cmake -DLIBRARY="$library" -P "$root/cmake/CheckPageAlignment.cmake" >/dev/null 2>&1 ||
        echo "$abi: $library has a LOAD segment aligned below 16 KB, which 16 KB page devices cannot load"
}

# llvm-strip (the NDK has one) strips every ABI's ELF; binutils' strip only
# its own architecture's, so without llvm-strip the ABI's cross binutils serve.
strip_tool_for() {
    local triplet
    case "$1" in
        arm64-v8a) triplet=aarch64-linux-gnu ;;
        armeabi-v7a) triplet=arm-linux-gnueabihf ;;
        x86_64) triplet=x86_64-linux-gnu ;;
    esac
    command -v llvm-strip || command -v "$triplet-strip" ||
        { [[ $1 == x86_64 && $(uname -m) == x86_64 ]] && command -v strip; }
}

stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
module="$stage/prefab/modules/qrvproxysdk"
symbols="$stage/symbols"
mkdir -p "$module/include" "$module/libs" "$symbols"

refused=0
for entry in "${abis[@]}"; do
    abi="${entry%%=*}" library="${entry#*=}"
    machine="$(machine_of "$abi")" || { echo "unsupported ABI $abi (arm64-v8a, armeabi-v7a, x86_64)" >&2; exit 1; }
    [[ -f $library ]] || { echo "$abi: no library at $library" >&2; exit 1; }
    reasons="$(refusals "$abi" "$library" "$machine")"
    if [[ -n $reasons ]]; then
        echo "$reasons" >&2
        refused=1
        continue
    fi

    strip_tool="$(strip_tool_for "$abi")" ||
        { echo "$abi: no llvm-strip (the NDK's) and no strip for $abi is installed" >&2; exit 1; }
    # The APK gets the stripped library; the symbols archive keeps it whole.
    mkdir -p "$stage/jni/$abi" "$module/libs/android.$abi" "$symbols/$abi"
    cp "$library" "$symbols/$abi/libqrvproxysdk.so"
    "$strip_tool" --strip-unneeded -o "$stage/jni/$abi/libqrvproxysdk.so" "$library"
    cp "$stage/jni/$abi/libqrvproxysdk.so" "$module/libs/android.$abi/libqrvproxysdk.so"
    cat >"$module/libs/android.$abi/abi.json" <<EOF
{
  "abi": "$abi",
  "api": $api,
  "ndk": $ndk,
  "stl": "c++_shared",
  "static": false
}
EOF
done
((refused == 0)) || { echo "refused: no AAR written" >&2; exit 1; }

cp -R "$root/include/qrvproxysdk" "$module/include/"
cat >"$stage/prefab/prefab.json" <<EOF
{
  "schema_version": 2,
  "name": "qrvproxysdk",
  "version": "$version",
  "dependencies": []
}
EOF
cat >"$module/module.json" <<EOF
{
  "export_libraries": [],
  "library_name": "libqrvproxysdk"
}
EOF

cp "$jar_file" "$stage/classes.jar"
cp "$root/java/consumer-rules.pro" "$stage/proguard.txt"
# An AAR's manifest names its package, which the module's build sets as its namespace.
cat >"$stage/AndroidManifest.xml" <<EOF
<?xml version="1.0" encoding="utf-8"?>
<manifest xmlns:android="http://schemas.android.com/apk/res/android"
    package="$namespace">
    <uses-sdk android:minSdkVersion="$api" />
</manifest>
EOF

mkdir -p "$(dirname "$out")"
out="$(cd "$(dirname "$out")" && pwd)/$(basename "$out")"
symbols_out="${out%.aar}-native-debug-symbols.zip"
rm -f "$out" "$symbols_out"
(cd "$symbols" && jar --create --no-manifest --file "$symbols_out" .)
rm -rf "$symbols"
(cd "$stage" && jar --create --no-manifest --file "$out" .)
echo "$out: qrvproxysdk $version for ${abis[*]%%=*}"
echo "$symbols_out: the unstripped libraries, per ABI, for crash reports"
