# Assembles an AAR with the desktop library standing in for the x86_64 ABI,
# then validates it.
#   cmake -DSOURCE_DIR= -DJAR= -DLIBRARY= -DSTRIP= -DWORK_DIR= -DVERSION= -P run_aar.cmake
cmake_minimum_required(VERSION 3.19)
set(AAR ${WORK_DIR}/qrvproxysdk-${VERSION}.aar)
# Without its debug information, as a release carries it.
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${STRIP} --strip-debug -o ${WORK_DIR}/libqrvproxysdk.so ${LIBRARY} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND bash ${SOURCE_DIR}/scripts/assemble-aar.sh --jar ${JAR} --ndk 27
    --abi x86_64=${WORK_DIR}/libqrvproxysdk.so --out ${AAR}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "assemble-aar.sh failed (${result})")
endif()
set(HEADERS ${SOURCE_DIR}/include/qrvproxysdk)
set(RULES ${SOURCE_DIR}/java/consumer-rules.pro)
set(WORK_DIR ${WORK_DIR}/extracted)
include(${CMAKE_CURRENT_LIST_DIR}/validate_aar.cmake)
