# Fails unless every LOAD segment of a shared library is aligned to at least
# 16 KB, the page size of Android 15 devices that Google Play requires.
#   cmake -DLIBRARY=libqrvproxysdk.so -P cmake/CheckPageAlignment.cmake
# readelf reads the program headers of any architecture's ELF file.
cmake_minimum_required(VERSION 3.19)
find_program(READELF NAMES readelf llvm-readelf REQUIRED)
execute_process(COMMAND ${READELF} -lW ${LIBRARY} RESULT_VARIABLE result OUTPUT_VARIABLE headers ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${LIBRARY}: readelf failed: ${error}")
endif()

string(REGEX MATCHALL "\n *LOAD [^\n]*" segments "${headers}")
if(NOT segments)
  message(FATAL_ERROR "${LIBRARY}: no LOAD segment")
endif()
foreach(segment ${segments})
  # The alignment is the last column; the flags before it may hold spaces.
  string(REGEX MATCH "0x[0-9a-fA-F]+ *$" align "${segment}")
  math(EXPR value "${align}")
  if(value LESS 16384)
    string(STRIP "${segment}" segment)
    message(FATAL_ERROR "${LIBRARY}: LOAD segment aligned to ${align}, below 16 KB:\n  ${segment}")
  endif()
endforeach()
list(LENGTH segments count)
message("${LIBRARY}: ${count} LOAD segments, each aligned to 16 KB or more")
