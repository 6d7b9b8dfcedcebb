# The platform seam: where JNI headers and the Android log come from.
# Everything above this file is plain C++ and builds the same on both sides.
#
# Android: configure with the NDK's toolchain file
#   cmake -DCMAKE_TOOLCHAIN_FILE=$NDK/build/cmake/android.toolchain.cmake \
#         -DANDROID_ABI=arm64-v8a -DANDROID_PLATFORM=android-21 \
#         -DLUAJIT_ROOT=<LuaJIT built for that ABI> -DTOLUA_ROOT=<tolua++ built for it> ..
#   The NDK sysroot provides <jni.h> and liblog; LuaJIT and tolua++ are cross-built
#   for the ABI and given by their roots (include/ and lib/ below each).
# Desktop Linux: the JDK's JNI headers and the host build of the Android log.

if(ANDROID)
  find_library(QRV_LOG_LIBRARY log REQUIRED)
  set(QRV_JNI_INCLUDE_DIRS "")
  find_path(QRV_LUAJIT_INCLUDE_DIR lua.h PATHS ${LUAJIT_ROOT}/include PATH_SUFFIXES luajit-2.1 REQUIRED NO_CMAKE_FIND_ROOT_PATH)
  find_library(QRV_LUAJIT_LIBRARY luajit-5.1 PATHS ${LUAJIT_ROOT}/lib REQUIRED NO_CMAKE_FIND_ROOT_PATH)
  find_path(QRV_TOLUA_INCLUDE_DIR tolua++.h PATHS ${TOLUA_ROOT}/include REQUIRED NO_CMAKE_FIND_ROOT_PATH)
  find_library(QRV_TOLUA_LIBRARY NAMES tolua++ tolua++5.1 PATHS ${TOLUA_ROOT}/lib REQUIRED NO_CMAKE_FIND_ROOT_PATH)
  find_path(QRV_JSONCPP_INCLUDE_DIR json/json.h PATHS ${JSONCPP_ROOT}/include REQUIRED NO_CMAKE_FIND_ROOT_PATH)
  find_library(QRV_JSONCPP_LIBRARY jsoncpp PATHS ${JSONCPP_ROOT}/lib REQUIRED NO_CMAKE_FIND_ROOT_PATH)
  set(QRV_LOG_INCLUDE_DIR "")
else()
  set(JAVA_HOME_GUESS /usr/lib/jvm/java-17-openjdk-amd64)
  if(NOT DEFINED ENV{JAVA_HOME} AND EXISTS ${JAVA_HOME_GUESS})
    set(ENV{JAVA_HOME} ${JAVA_HOME_GUESS})
  endif()
  find_package(JNI 17 REQUIRED COMPONENTS JVM)
  set(QRV_JNI_INCLUDE_DIRS ${JNI_INCLUDE_DIRS})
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
