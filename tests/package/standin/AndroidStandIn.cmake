# Builds stand-ins for the library as the NDK makes it, with the host's C
# compiler: x86_64 shared libraries without the C library's start files that
# need libc++_shared.so, liblog.so and libc.so (stubs made here, with those
# sonames), carry no RUNPATH and align each LOAD segment to 16 KB.
#   android_stand_in(<output> <work dir> [extra linker arguments...])
function(android_stand_in output work)
  set(stubs ${work}/stubs)
  if(NOT EXISTS ${stubs}/libc.so)
    file(MAKE_DIRECTORY ${stubs})
    foreach(stub c++_shared log c m dl)
      execute_process(COMMAND ${CC} -shared -nostdlib -fPIC -Wl,-soname,lib${stub}.so
          -o ${stubs}/lib${stub}.so ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/standin.c
        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()
  execute_process(COMMAND ${CC} -shared -nostdlib -fPIC -g -o ${output} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/standin.c
      -Wl,-soname,libqrvproxysdk.so -Wl,-z,max-page-size=16384 -L${stubs} -Wl,--no-as-needed
      -lc++_shared -llog -lm -ldl -lc ${ARGN}
    COMMAND_ERROR_IS_FATAL ANY)
endfunction()
