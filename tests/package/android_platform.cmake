# Configures the Android side of cmake/Platform.cmake against stand-in
# dependency trees: complete settings pass and link tolua++ and JsonCpp
# statically; each missing or wrong setting fails with an error naming it.
#   cmake -DSOURCE_DIR= -DWORK_DIR= -P android_platform.cmake
cmake_minimum_required(VERSION 3.19)

file(REMOVE_RECURSE ${WORK_DIR})
foreach(file engine/include/lua.h engine/lib/libluajit.so engine/lib/libluajit.a
             tolua/include/tolua++.h tolua/lib/libtolua++.a
             jsoncpp/include/json/json.h jsoncpp/lib/libjsoncpp.a
             jsoncpp_shared/include/json/json.h jsoncpp_shared/lib/libjsoncpp.so)
  file(WRITE ${WORK_DIR}/trees/${file} "")
endforeach()
set(trees ${WORK_DIR}/trees)

set(complete
  ANDROID_ABI=arm64-v8a ANDROID_PLATFORM=android-21 ANDROID_PLATFORM_LEVEL=21 ANDROID_STL=c++_shared
  LUAJIT_INCLUDE_DIR=${trees}/engine/include LUAJIT_LIBRARY=${trees}/engine/lib/libluajit.so
  TOLUA_ROOT=${trees}/tolua JSONCPP_ROOT=${trees}/jsoncpp QRV_LOG_LIBRARY=log)

# case name | settings changed (VAR=value, VAR= drops it), comma-separated | expected in the output
set(cases
  "complete||QRV_TOLUA_LIBRARY=${trees}/tolua/lib/libtolua++.a"
  "complete, JsonCpp static||QRV_JSONCPP_LIBRARY=${trees}/jsoncpp/lib/libjsoncpp.a"
  "no dependencies|LUAJIT_INCLUDE_DIR=,LUAJIT_LIBRARY=,TOLUA_ROOT=,JSONCPP_ROOT=|set LUAJIT_INCLUDE_DIR, LUAJIT_LIBRARY, TOLUA_ROOT, JSONCPP_ROOT"
  "no tolua++|TOLUA_ROOT=|set TOLUA_ROOT"
  "static STL|ANDROID_STL=c++_static|ANDROID_STL is \"c++_static\""
  "NDK default STL|ANDROID_STL=|ANDROID_STL is \"\""
  "old platform|ANDROID_PLATFORM=android-19,ANDROID_PLATFORM_LEVEL=19|ANDROID_PLATFORM is \"android-19\""
  "32-bit x86|ANDROID_ABI=x86|ANDROID_ABI is \"x86\""
  "static LuaJIT|LUAJIT_LIBRARY=${trees}/engine/lib/libluajit.a|LUAJIT_LIBRARY must be the game engine's shared library"
  "LuaJIT headers elsewhere|LUAJIT_INCLUDE_DIR=${trees}/tolua/include|LUAJIT_INCLUDE_DIR"
  "shared JsonCpp only|JSONCPP_ROOT=${trees}/jsoncpp_shared|JSONCPP_ROOT (${trees}/jsoncpp_shared) lacks")

set(wrong "")
set(n 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 changes)
  list(GET fields 2 expected)
  set(settings ${complete})
  string(REPLACE "," ";" changes "${changes}")
  foreach(change IN LISTS changes)
    string(REGEX MATCH "^[A-Z_]+" variable "${change}")
    list(FILTER settings EXCLUDE REGEX "^${variable}=")
    if(NOT change MATCHES "=$")
      list(APPEND settings ${change})
    endif()
  endforeach()
  list(TRANSFORM settings PREPEND "-D")

  math(EXPR n "${n} + 1")
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/android_platform -B ${WORK_DIR}/build${n}
      -DQRV_SOURCE_DIR=${SOURCE_DIR} ${settings}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(REGEX REPLACE "\n *" " " flat "${out}")
  string(FIND "${flat}" "${expected}" found)
  if(name MATCHES "^complete" AND NOT result EQUAL 0)
    string(APPEND wrong "${name}: refused:\n${out}\n")
  elseif(NOT name MATCHES "^complete" AND result EQUAL 0)
    string(APPEND wrong "${name}: accepted\n")
  elseif(found EQUAL -1)
    string(APPEND wrong "${name}: no \"${expected}\" in:\n${out}\n")
  endif()
endforeach()

if(wrong)
  message(FATAL_ERROR "${wrong}")
endif()
message("${n} Android configurations checked")
