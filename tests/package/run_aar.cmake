# Assembles an AAR from a stand-in for the x86_64 library as the NDK builds
# it, then validates it: the packed libraries stripped, the unstripped one in
# the symbols archive beside the AAR.
#   cmake -DSOURCE_DIR= -DJAR= -DCC= -DWORK_DIR= -DVERSION= -P run_aar.cmake
cmake_minimum_required(VERSION 3.19)
include(${CMAKE_CURRENT_LIST_DIR}/standin/AndroidStandIn.cmake)
set(AAR ${WORK_DIR}/qrvproxysdk-${VERSION}.aar)
set(SYMBOLS ${WORK_DIR}/qrvproxysdk-${VERSION}-native-debug-symbols.zip)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
android_stand_in(${WORK_DIR}/libqrvproxysdk.so ${WORK_DIR})
execute_process(COMMAND bash ${SOURCE_DIR}/scripts/assemble-aar.sh --jar ${JAR} --ndk 27
    --abi x86_64=${WORK_DIR}/libqrvproxysdk.so --out ${AAR}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "assemble-aar.sh failed (${result})")
endif()

# A section of the library: readelf's header of it, or nothing.
function(has_section out library section)
  execute_process(COMMAND readelf -SW ${library} OUTPUT_VARIABLE sections COMMAND_ERROR_IS_FATAL ANY)
  string(FIND "${sections}" " ${section} " at)
  if(at EQUAL -1)
    set(${out} FALSE PARENT_SCOPE)
  else()
    set(${out} TRUE PARENT_SCOPE)
  endif()
endfunction()
file(ARCHIVE_EXTRACT INPUT ${SYMBOLS} DESTINATION ${WORK_DIR}/symbols)
file(ARCHIVE_EXTRACT INPUT ${AAR} DESTINATION ${WORK_DIR}/packed)
set(unstripped ${WORK_DIR}/symbols/x86_64/libqrvproxysdk.so)
if(NOT EXISTS ${unstripped})
  message(FATAL_ERROR "${SYMBOLS}: no x86_64/libqrvproxysdk.so")
endif()
has_section(whole_debug ${unstripped} .debug_info)
has_section(packed_debug ${WORK_DIR}/packed/jni/x86_64/libqrvproxysdk.so .debug_info)
has_section(packed_symbols ${WORK_DIR}/packed/jni/x86_64/libqrvproxysdk.so .symtab)
if(NOT whole_debug)
  message(FATAL_ERROR "${SYMBOLS}: the library there has no debug information")
endif()
if(packed_debug OR packed_symbols)
  message(FATAL_ERROR "${AAR}: the packed library is not stripped")
endif()

set(HEADERS ${SOURCE_DIR}/include/qrvproxysdk)
set(RULES ${SOURCE_DIR}/java/consumer-rules.pro)
set(WORK_DIR ${WORK_DIR}/extracted)
include(${CMAKE_CURRENT_LIST_DIR}/validate_aar.cmake)
