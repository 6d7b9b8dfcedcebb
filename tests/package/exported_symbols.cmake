# The library's exported dynamic symbols, demangled, one a line, sorted.
#   -DMODE=check  compares them with LIST and shows a diff when they differ
#   -DMODE=update writes them to LIST
#   cmake -DLIBRARY= -DLIST= -DMODE= -DACTUAL= -P exported_symbols.cmake
cmake_minimum_required(VERSION 3.19)
find_program(NM nm REQUIRED)
execute_process(COMMAND ${NM} -D --defined-only -C ${LIBRARY}
  RESULT_VARIABLE result OUTPUT_VARIABLE table ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "nm ${LIBRARY}: ${error}")
endif()

# "address type name": the name only, as the type letter differs between compilers.
string(REGEX REPLACE "(^|\n)[0-9a-fA-F]+ [A-Za-z] " "\\1" names "${table}")
string(REPLACE ";" "\\;" names "${names}")
string(REPLACE "\n" ";" names "${names}")
list(FILTER names EXCLUDE REGEX "^$")
list(REMOVE_DUPLICATES names)
list(SORT names)
list(JOIN names "\n" text)
string(REPLACE "\\;" ";" text "${text}")

if(MODE STREQUAL "update")
  file(WRITE ${LIST} "${text}\n")
  list(LENGTH names count)
  message("${LIST}: ${count} symbols")
  return()
endif()

file(WRITE ${ACTUAL} "${text}\n")
execute_process(COMMAND diff -u ${LIST} ${ACTUAL} RESULT_VARIABLE differs OUTPUT_VARIABLE diff)
if(differs)
  message(FATAL_ERROR "The exported symbols changed (- listed, + exported now):\n${diff}\n"
    "If the change is meant, regenerate the list and commit it:\n"
    "  cmake --build <build dir> --target update_exported_symbols")
endif()
