#!/usr/bin/env bash
# Assembles the Android library (AAR) from the Java counterpart's jar and the
# per-ABI libqrvproxysdk.so files built with the NDK:
#
#   scripts/assemble-aar.sh --jar qrvproxy-java.jar --ndk 27 \
#       --abi arm64-v8a=out/arm64-v8a/libqrvproxysdk.so \
#       --abi armeabi-v7a=out/armeabi-v7a/libqrvproxysdk.so \
#       --abi x86_64=out/x86_64/libqrvproxysdk.so \
#       --out qrvproxysdk-1.0.1.aar
#
# The AAR holds classes.jar, AndroidManifest.xml, proguard.txt (the module's
# consumer rules), jni/<abi>/ for packaging into the APK, and a Prefab package
# under prefab/ with the public headers, so that a consuming app's CMake finds
# the library with find_package(qrvproxysdk CONFIG).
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

stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
module="$stage/prefab/modules/qrvproxysdk"
mkdir -p "$module/include" "$module/libs"

for entry in "${abis[@]}"; do
    abi="${entry%%=*}" library="${entry#*=}"
    machine="$(machine_of "$abi")" || { echo "unsupported ABI $abi (arm64-v8a, armeabi-v7a, x86_64)" >&2; exit 1; }
    [[ -f $library ]] || { echo "$abi: no library at $library" >&2; exit 1; }
    header="$(readelf -h "$library")"
    grep -q "Type: *DYN" <<<"$header" || { echo "$abi: $library is not a shared library" >&2; exit 1; }
    grep -q "Machine: *$machine\$" <<<"$header" || { echo "$abi: $library is not built for $machine" >&2; exit 1; }
    cmake -DLIBRARY="$library" -P "$root/cmake/CheckPageAlignment.cmake" >/dev/null

    mkdir -p "$stage/jni/$abi" "$module/libs/android.$abi"
    cp "$library" "$stage/jni/$abi/libqrvproxysdk.so"
    cp "$library" "$module/libs/android.$abi/libqrvproxysdk.so"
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
rm -f "$out"
out="$(cd "$(dirname "$out")" && pwd)/$(basename "$out")"
(cd "$stage" && jar --create --no-manifest --file "$out" .)
echo "$out: qrvproxysdk $version for ${abis[*]%%=*}"
