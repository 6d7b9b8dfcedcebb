# Compiles java_member_calls.cpp once for each case: case 0 must compile, and
# each other case must fail with the message of the check that refuses it.
#   cmake -DCOMPILER= -DSOURCE= -DINCLUDES="a;b" -P java_member_calls.cmake
set(flags -std=c++17 -fsyntax-only)
foreach(dir ${INCLUDES})
  list(APPEND flags -I${dir})
endforeach()
set(fits "the arguments do not fit the member's declared C++ type")
set(cases
  "1|${fits}"
  "2|${fits}"
  "3|${fits}"
  "4|${fits}"
  "5|an instance member is called on an object")
execute_process(COMMAND ${COMPILER} ${flags} -DCASE=0 ${SOURCE} RESULT_VARIABLE result ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the fitting calls do not compile:\n${output}")
endif()
foreach(entry ${cases})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 case)
  list(GET parts 1 expected)
  execute_process(COMMAND ${COMPILER} ${flags} -DCASE=${case} ${SOURCE} RESULT_VARIABLE result ERROR_VARIABLE output)
  if(result EQUAL 0)
    message(FATAL_ERROR "case ${case} compiled; it should not")
  endif()
  string(FIND "${output}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "case ${case} failed for another reason:\n${output}")
  endif()
endforeach()
