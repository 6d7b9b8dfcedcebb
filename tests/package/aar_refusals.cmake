# assemble-aar.sh refuses what Android cannot load, one line per reason, and
# writes no AAR then: the desktop build's library and stand-ins that each
# break one rule.
#   cmake -DSOURCE_DIR= -DJAR= -DCC= -DDESKTOP_LIBRARY= -DWORK_DIR= -P aar_refusals.cmake
cmake_minimum_required(VERSION 3.19)
include(${CMAKE_CURRENT_LIST_DIR}/standin/AndroidStandIn.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(lib ${WORK_DIR}/lib)
android_stand_in(${lib}-4k.so ${WORK_DIR} -Wl,-z,max-page-size=4096)
android_stand_in(${lib}-runpath.so ${WORK_DIR} -Wl,-rpath,/usr/lib/x86_64-linux-gnu -Wl,--enable-new-dtags)
execute_process(COMMAND ${CC} -shared -nostdlib -fPIC -Wl,-soname,libfoo.so.1 -o ${WORK_DIR}/stubs/libfoo.so
    ${CMAKE_CURRENT_LIST_DIR}/standin/standin.c COMMAND_ERROR_IS_FATAL ANY)
android_stand_in(${lib}-versioned.so ${WORK_DIR} -lfoo)
execute_process(COMMAND ${CC} -shared -nostdlib -fPIC -o ${lib}-no-libcxx.so ${CMAKE_CURRENT_LIST_DIR}/standin/standin.c
    -Wl,-z,max-page-size=16384 COMMAND_ERROR_IS_FATAL ANY)
android_stand_in(${lib}-good.so ${WORK_DIR})
file(WRITE ${lib}-text.so "not a library\n")

# case | ABI=library | each line expected | ...
set(cases
  "desktop library|x86_64=${DESKTOP_LIBRARY}|needs libstdc++.so.6, GCC's C++ runtime|needs libc.so.6, glibc's|has the RUNPATH|needs libluajit-5.1.so.2: Android's loader finds no versioned soname|does not need libc++_shared.so"
  "another ABI's library|arm64-v8a=${lib}-good.so|is built for Advanced Micro Devices X86-64, not AArch64"
  "4 KB pages|x86_64=${lib}-4k.so|aligned below 16 KB"
  "a RUNPATH|x86_64=${lib}-runpath.so|has the RUNPATH \"/usr/lib/x86_64-linux-gnu\""
  "a versioned soname|x86_64=${lib}-versioned.so|needs libfoo.so.1: Android's loader finds no versioned soname"
  "no C++ runtime|x86_64=${lib}-no-libcxx.so|does not need libc++_shared.so"
  "not ELF|x86_64=${lib}-text.so|is not an ELF shared library")

set(wrong "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 abi)
  list(SUBLIST fields 2 -1 expected)
  set(out ${WORK_DIR}/refused.aar)
  file(REMOVE ${out})
  execute_process(COMMAND bash ${SOURCE_DIR}/scripts/assemble-aar.sh --jar ${JAR} --ndk 27 --abi ${abi} --out ${out}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(result EQUAL 0 OR EXISTS ${out})
    string(APPEND wrong "${name}: accepted\n")
    continue()
  endif()
  foreach(line IN LISTS expected)
    string(FIND "${output}" "${line}" at)
    if(at EQUAL -1)
      string(APPEND wrong "${name}: no \"${line}\" in\n${output}\n")
    endif()
  endforeach()
endforeach()
# The good stand-in passes, so the refusals above are the rules' own.
execute_process(COMMAND bash ${SOURCE_DIR}/scripts/assemble-aar.sh --jar ${JAR} --ndk 27 --abi x86_64=${lib}-good.so
    --out ${WORK_DIR}/good.aar RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  string(APPEND wrong "the good stand-in: refused\n${output}\n")
endif()
if(wrong)
  message(FATAL_ERROR "assemble-aar.sh:\n${wrong}")
endif()
list(LENGTH cases count)
message("assemble-aar.sh refused ${count} libraries Android cannot load, each with its reasons")
