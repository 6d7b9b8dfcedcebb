# The stripped library's size against the recorded one: more than 10% growth
# fails. A meant growth is recorded by writing the new figure to LIST.
#   cmake -DLIBRARY= -DSTRIP= -DLIST= -DWORK_DIR= -P library_size.cmake
cmake_minimum_required(VERSION 3.19)
file(MAKE_DIRECTORY ${WORK_DIR})
set(stripped ${WORK_DIR}/libqrvproxysdk.stripped.so)
execute_process(COMMAND ${STRIP} -o ${stripped} ${LIBRARY} RESULT_VARIABLE result ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "strip ${LIBRARY}: ${error}")
endif()
file(SIZE ${stripped} size)
file(STRINGS ${LIST} recorded REGEX "^[0-9]+$" LIMIT_COUNT 1)
math(EXPR limit "${recorded} + ${recorded} / 10")
message("stripped library: ${size} bytes (recorded ${recorded}, limit ${limit})")
if(size GREATER limit)
  message(FATAL_ERROR "the stripped library grew by more than 10%: ${size} bytes against ${recorded}")
endif()
