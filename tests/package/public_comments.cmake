# Every public function in the public headers has a comment line right above
# its declaration. Private and protected sections and macro uses (the
# constants' declarations) are skipped.
#   cmake -DHEADERS=include/qrvproxysdk -P public_comments.cmake
cmake_minimum_required(VERSION 3.19)

set(bare "")
file(GLOB headers ${HEADERS}/*.h)
foreach(header ${headers})
  file(STRINGS ${header} lines)
  get_filename_component(name ${header} NAME)
  set(previous "")
  set(hidden FALSE)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    string(STRIP "${line}" text)
    if(text MATCHES "^(private|protected):")
      set(hidden TRUE)
    elseif(text MATCHES "^public:" OR text MATCHES "^};")
      set(hidden FALSE)
    elseif(NOT hidden
           AND text MATCHES "^(static |virtual |inline |explicit )*[A-Za-z_~][A-Za-z0-9_:<>,*& ]*\\("
           AND NOT text MATCHES "^(return|if|for|while|using|typedef|enum|class|struct|template|namespace)[ (]"
           AND NOT text MATCHES "^[A-Z][A-Z0-9_]*\\("
           AND NOT previous MATCHES "[,(]$"
           AND NOT previous MATCHES "^//")
      string(APPEND bare "  ${name}:${number}: ${text}\n")
    endif()
    if(NOT text STREQUAL "")
      set(previous "${text}")
    endif()
  endforeach()
endforeach()

if(bare)
  message(FATAL_ERROR "Public functions without a comment line above them:\n${bare}")
endif()
