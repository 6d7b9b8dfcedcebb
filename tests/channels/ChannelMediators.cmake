# The channel tests' fixture mediators, written at build time from
# channels.txt. Included by java/CMakeLists.txt, whose fixture jar compiles them.
set(QRV_CHANNELS_DIR ${CMAKE_CURRENT_LIST_DIR})

# qrv_generate_channel_mediators(<out-var>): sets <out-var> to the generated sources.
function(qrv_generate_channel_mediators out_var)
  set(table ${QRV_CHANNELS_DIR}/channels.txt)
  set(generator ${QRV_CHANNELS_DIR}/GenerateMediators.java)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/channel_mediators)
  # The list of classes is read here, so a new member needs a new configure.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  file(STRINGS ${table} members REGEX "^member ")
  set(sources)
  foreach(line IN LISTS members)
    string(REGEX REPLACE "^member +[^ ]+ +[AB] +([^ ]+).*$" "\\1" path "${line}")
    list(APPEND sources ${out}/${path}.java)
  endforeach()
  add_custom_command(OUTPUT ${sources}
    COMMAND ${Java_JAVA_EXECUTABLE} ${generator} ${table} ${out}
    DEPENDS ${generator} ${table}
    COMMENT "Generating the channel fixture mediators"
    VERBATIM)
  set(${out_var} ${sources} PARENT_SCOPE)
endfunction()
