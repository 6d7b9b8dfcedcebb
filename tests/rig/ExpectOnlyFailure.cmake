# Runs a test program and passes only when it fails with exactly the one
# named test failed: -DPROGRAM=... -DFAILING=Suite.Name
execute_process(COMMAND ${PROGRAM} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} passed; ${FAILING} should have failed\n${output}")
endif()
string(REGEX MATCHALL "\\[  FAILED  \\] [A-Za-z0-9_.]+ \\(" failed "${output}")
if(NOT failed STREQUAL "[  FAILED  ] ${FAILING} (")
  message(FATAL_ERROR "expected ${FAILING} alone to fail, got: ${failed}\n${output}")
endif()
if(NOT output MATCHES "local references left by the test")
  message(FATAL_ERROR "${FAILING} failed for another reason\n${output}")
endif()
