# Compiles java_member_calls.cpp once for each case: case 0 must compile, and
# each other case must fail with the message of the check that refuses it.
#   cmake -DCOMPILER= -DSOURCE= -DINCLUDES="a;b" -P java_member_calls.cmake
set(fits "the arguments do not fit the member's declared C++ type")
set(cases
  "1|${fits}"
  "2|${fits}"
  "3|${fits}"
  "4|${fits}"
  "5|an instance member is called on an object")
include(${CMAKE_CURRENT_LIST_DIR}/../support/CompileCases.cmake)
