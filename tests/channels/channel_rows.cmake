# Compiles channel_rows.cpp once for each case: the fitting row must compile,
# and a row whose values do not fit its declared type must not.
#   cmake -DCOMPILER= -DSOURCE= -DINCLUDES="a;b" -P channel_rows.cmake
set(fits "a value does not fit the Java type of its parameter")
set(fields "the plugin's fields")
set(cases
  "1|${fits}"
  "2|${fits}"
  "3|${fits}"
  "4|fewer values than its declared type has parameters"
  "5|more values than its declared type has parameters"
  "6|${fields} come last"
  "7|${fields} are texts"
  "8|a channel call's parameters are int, float or std::string"
  "9|a channel's init and pay calls return void"
  "10|${fits}")
include(${CMAKE_CURRENT_LIST_DIR}/../support/CompileCases.cmake)
