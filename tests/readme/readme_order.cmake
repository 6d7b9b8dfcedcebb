# The README's "## " sections must include these, in this order; others may
# sit between them. Every numbered step of the integration is numbered once.
set(path
  "Two commands"
  "The sandbox"
  "An app developer's path"
  "Integrating the library in an app"
  "Android"
  "Threads"
  "Layout"
  "Development notes")
file(STRINGS ${README} headings REGEX "^## ")
set(next 0)
list(LENGTH path count)
foreach(heading ${headings})
  string(REGEX REPLACE "^## " "" heading "${heading}")
  if(next LESS count)
    list(GET path ${next} wanted)
    if(heading STREQUAL wanted)
      math(EXPR next "${next} + 1")
    endif()
  endif()
endforeach()
if(NOT next EQUAL count)
  list(GET path ${next} missing)
  message(FATAL_ERROR "README: the section \"${missing}\" is missing or out of order; found: ${headings}")
endif()

file(READ ${README} text)
string(FIND "${text}" "## Integrating the library in an app" start)
string(FIND "${text}" "## Android" end)
math(EXPR length "${end} - ${start}")
string(SUBSTRING "${text}" ${start} ${length} steps)
string(REGEX MATCHALL "\n[0-9]+\\. " numbers "${steps}")
set(expected 1)
foreach(number ${numbers})
  string(REGEX REPLACE "[^0-9]" "" number "${number}")
  if(NOT number EQUAL expected)
    message(FATAL_ERROR "README: integration step ${number} where step ${expected} should be")
  endif()
  math(EXPR expected "${expected} + 1")
endforeach()
