# The platform seam: where JNI headers, the Android log and the libraries the
# library builds on come from. Everything above this file is plain C++ and
# builds the same on both sides.
#
# Android: configure with the NDK's toolchain file, once per ABI:
#   cmake -DCMAKE_TOOLCHAIN_FILE=$NDK/build/cmake/android.toolchain.cmake \
#         -DANDROID_ABI=arm64-v8a -DANDROID_PLATFORM=android-21 -DANDROID_STL=c++_shared \
#         -DLUAJIT_INCLUDE_DIR=... -DLUAJIT_LIBRARY=... -DTOLUA_ROOT=... -DJSONCPP_ROOT=... ..
# The variables it needs:
#   ANDROID_ABI         arm64-v8a, armeabi-v7a or x86_64
#   ANDROID_PLATFORM    android-21 or later: the library's minSdk
#   ANDROID_STL         c++_shared: std::string and the classes a game derives
#                       from cross the library boundary, so game and library
#                       must share one C++ runtime (libc++_shared.so, which the
#                       app packages)
#   LUAJIT_INCLUDE_DIR  the game engine's LuaJIT headers (lua.h)
#   LUAJIT_LIBRARY      the game engine's shared library that exports the Lua C
#                       API (its libluajit.so, or the engine library LuaJIT is
#                       linked into). The library never brings a LuaJIT of its
#                       own: Lua states cross between game and library, and two
#                       copies of the VM must never meet one state.
#   TOLUA_ROOT          tolua++ built for the ABI against those headers:
#                       include/tolua++.h and lib/libtolua++.a
#   JSONCPP_ROOT        JsonCpp built for the ABI: include/json/json.h and
#                       lib/libjsoncpp.a
# tolua++ and JsonCpp are linked in statically, so the APK carries no library
# with a versioned SONAME that the Android loader cannot find.
# The NDK sysroot provides <jni.h> and liblog.
# Desktop Linux: the JDK's JNI headers and the host build of the Android log;
# for ARM cross builds on Debian see cmake/cross/.

if(ANDROID)
  set(QRV_ANDROID_ABIS arm64-v8a armeabi-v7a x86_64)
  set(QRV_ANDROID_MIN_SDK 21)
  set(missing "")
  foreach(variable LUAJIT_INCLUDE_DIR LUAJIT_LIBRARY TOLUA_ROOT JSONCPP_ROOT)
    if(NOT ${variable})
      list(APPEND missing ${variable})
    endif()
  endforeach()
  if(missing)
    string(REPLACE ";" ", " missing "${missing}")
    message(FATAL_ERROR "Android build: set ${missing} (see cmake/Platform.cmake)")
  endif()
  # The NDK's toolchain file sets both spellings; CMake's own Android support the second.
  foreach(pair ABI:ANDROID_ABI:CMAKE_ANDROID_ARCH_ABI API:ANDROID_PLATFORM_LEVEL:CMAKE_SYSTEM_VERSION
               STL:ANDROID_STL:CMAKE_ANDROID_STL_TYPE)
    string(REPLACE ":" ";" pair "${pair}")
    list(GET pair 0 name)
    list(GET pair 1 ndk_name)
    list(GET pair 2 cmake_name)
    set(QRV_ANDROID_${name} ${${ndk_name}})
    if(NOT QRV_ANDROID_${name})
      set(QRV_ANDROID_${name} ${${cmake_name}})
    endif()
  endforeach()
  if(NOT QRV_ANDROID_ABI IN_LIST QRV_ANDROID_ABIS)
    message(FATAL_ERROR "ANDROID_ABI is \"${QRV_ANDROID_ABI}\"; the library is built for ${QRV_ANDROID_ABIS}")
  endif()
  if(NOT QRV_ANDROID_API OR QRV_ANDROID_API LESS QRV_ANDROID_MIN_SDK)
    message(FATAL_ERROR "ANDROID_PLATFORM is \"${ANDROID_PLATFORM}\"; set android-${QRV_ANDROID_MIN_SDK} or later")
  endif()
  # The NDK's default is c++_static.
  if(NOT QRV_ANDROID_STL STREQUAL "c++_shared")
    message(FATAL_ERROR "ANDROID_STL is \"${QRV_ANDROID_STL}\"; set c++_shared: game and library share std::string and classes")
  endif()
  if(NOT LUAJIT_LIBRARY MATCHES "\\.so$")
    message(FATAL_ERROR "LUAJIT_LIBRARY must be the game engine's shared library, not ${LUAJIT_LIBRARY}")
  endif()

  find_library(QRV_LOG_LIBRARY log REQUIRED)
  set(QRV_JNI_INCLUDE_DIRS "")
  set(QRV_LOG_INCLUDE_DIR "")
  find_path(QRV_LUAJIT_INCLUDE_DIR lua.h PATHS ${LUAJIT_INCLUDE_DIR} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  set(QRV_LUAJIT_LIBRARY ${LUAJIT_LIBRARY})
  find_path(QRV_TOLUA_INCLUDE_DIR tolua++.h PATHS ${TOLUA_ROOT}/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  find_library(QRV_TOLUA_LIBRARY NAMES libtolua++.a libtolua++5.1.a PATHS ${TOLUA_ROOT}/lib
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  find_path(QRV_JSONCPP_INCLUDE_DIR json/json.h PATHS ${JSONCPP_ROOT}/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  find_library(QRV_JSONCPP_LIBRARY NAMES libjsoncpp.a libjsoncpp_static.a PATHS ${JSONCPP_ROOT}/lib
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  foreach(found QRV_LUAJIT_INCLUDE_DIR:LUAJIT_INCLUDE_DIR QRV_TOLUA_INCLUDE_DIR:TOLUA_ROOT
                QRV_TOLUA_LIBRARY:TOLUA_ROOT QRV_JSONCPP_INCLUDE_DIR:JSONCPP_ROOT QRV_JSONCPP_LIBRARY:JSONCPP_ROOT)
    string(REPLACE ":" ";" found "${found}")
    list(GET found 0 result)
    list(GET found 1 variable)
    if(NOT ${result})
      message(FATAL_ERROR "${variable} (${${variable}}) lacks what ${result} looks for; see cmake/Platform.cmake")
    endif()
  endforeach()
else()
  set(JAVA_HOME_GUESS /usr/lib/jvm/java-17-openjdk-amd64)
  if(NOT DEFINED ENV{JAVA_HOME} AND EXISTS ${JAVA_HOME_GUESS})
    set(ENV{JAVA_HOME} ${JAVA_HOME_GUESS})
  endif()
  if(CMAKE_CROSSCOMPILING)
    # The JDK is not co-installable across architectures, and a cross build
    # runs no JVM: the host JDK's headers serve, as jni_md.h sizes jlong
    # by the target's _LP64.
    find_path(QRV_JNI_INCLUDE_DIR jni.h PATHS $ENV{JAVA_HOME}/include REQUIRED NO_CMAKE_FIND_ROOT_PATH)
    set(QRV_JNI_INCLUDE_DIRS ${QRV_JNI_INCLUDE_DIR} ${QRV_JNI_INCLUDE_DIR}/linux)
  else()
    find_package(JNI 17 REQUIRED COMPONENTS JVM)
    set(QRV_JNI_INCLUDE_DIRS ${JNI_INCLUDE_DIRS})
  endif()
  # The host liblog keeps its headers under android/ and its library in a subdirectory.
  find_path(QRV_LOG_INCLUDE_DIR android/log.h PATHS /usr/include/android REQUIRED NO_DEFAULT_PATH)
  find_library(QRV_LOG_LIBRARY log PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/android REQUIRED NO_DEFAULT_PATH)
  # Headers of LuaJIT only: tolua++'s package pulls in Lua 5.1 headers, which must not be used.
  find_path(QRV_LUAJIT_INCLUDE_DIR luajit.h PATH_SUFFIXES luajit-2.1 REQUIRED)
  find_library(QRV_LUAJIT_LIBRARY luajit-5.1 REQUIRED)
  find_path(QRV_TOLUA_INCLUDE_DIR tolua++.h REQUIRED)
  find_library(QRV_TOLUA_LIBRARY NAMES libtolua++5.1.a tolua++5.1 REQUIRED)
  find_path(QRV_JSONCPP_INCLUDE_DIR json/json.h PATH_SUFFIXES jsoncpp REQUIRED)
  find_library(QRV_JSONCPP_LIBRARY jsoncpp REQUIRED)
endif()
