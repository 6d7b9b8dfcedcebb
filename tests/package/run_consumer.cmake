# Installs the build into a fresh prefix, then configures, builds and runs
# the consumer project against that prefix alone.
#   cmake -DBUILD_DIR= -DWORK_DIR= -DCONSUMER_DIR= -DREADME= -DGENERATOR= -DCXX= -DJNI_INCLUDE_DIRS= -P run_consumer.cmake
cmake_minimum_required(VERSION 3.19)
function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} failed (${result}):\n${out}")
  endif()
  set(run_output "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/stage)
run("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
# A list does not survive a command line; the consumer reads it from a cache script.
file(WRITE ${WORK_DIR}/consumer-cache.cmake "set(QRV_JNI_INCLUDE_DIRS \"${JNI_INCLUDE_DIRS}\" CACHE STRING \"\")\n")
run("consumer configure" ${CMAKE_COMMAND} -C ${WORK_DIR}/consumer-cache.cmake -S ${CONSUMER_DIR} -B ${WORK_DIR}/build -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
    -DQRV_README=${README})
file(STRINGS ${WORK_DIR}/build/CMakeCache.txt found REGEX "^qrvproxysdk_DIR:")
if(NOT found MATCHES "${prefix}/")
  message(FATAL_ERROR "the consumer found the package elsewhere: ${found}")
endif()
run("consumer build" ${CMAKE_COMMAND} --build ${WORK_DIR}/build)
run("consumer run" ${WORK_DIR}/build/consumer)
message("${run_output}")
