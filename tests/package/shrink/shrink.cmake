# The consumer keep rules proven by a shrinker: ProGuard (it reads R8's rule
# syntax) shrinks and obfuscates a jar of the mediators of every channel, the
# Java counterpart and app classes, keeping only what java/consumer-rules.pro
# and the app's own rule keep. The conformance check must pass for every
# channel id on the result, and fail on a control run without the rules.
#   cmake -DPROGUARD= -DJAVAC= -DTOOL= -DJAVA= -DCHECK_JAR= -DINPUT_JARS=a.jar:b.jar -DRULES= -DWORK_DIR= -P shrink.cmake
cmake_minimum_required(VERSION 3.19)
if(NOT EXISTS "${PROGUARD}")
  message(FATAL_ERROR "ProGuard is not installed (scripts/deps.sh installs proguard-cli)")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/app)
file(GLOB app_sources ${CMAKE_CURRENT_LIST_DIR}/app/*.java)
execute_process(COMMAND ${JAVAC} --release 8 -d ${WORK_DIR}/app ${app_sources} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${TOOL} --check-list OUTPUT_FILE ${WORK_DIR}/contract.tsv COMMAND_ERROR_IS_FATAL ANY)

# ProGuard 6.2 cannot read the class library of a JDK newer than 13, so the
# JDK's classes stay unknown to it; the app's code holds no override of them.
string(REPLACE ":" ";" input_jars "${INPUT_JARS}")
set(common "")
foreach(jar ${input_jars})
  string(APPEND common "-injars ${jar}(!META-INF/**)\n")
endforeach()
string(APPEND common "-injars ${WORK_DIR}/app\n-dontwarn java.**\n-dontnote\n-dontoptimize\n-dontpreverify\n"
  "-keep class app.GameActivity { *; }\n")

# run(<name> <extra rules>): shrinks into <name>.jar and runs the check on it.
function(run name extra)
  file(WRITE ${WORK_DIR}/${name}.pro "${common}-outjars ${WORK_DIR}/${name}.jar\n"
    "-printmapping ${WORK_DIR}/${name}.map\n${extra}")
  execute_process(COMMAND ${PROGUARD} @${WORK_DIR}/${name}.pro RESULT_VARIABLE result
    OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "ProGuard (${name}) failed:\n${log}")
  endif()
  string(REGEX MATCH "ProGuard, version [^\n]*" version "${log}")
  set(version "${version}" PARENT_SCOPE)
  execute_process(COMMAND ${JAVA} -jar ${CHECK_JAR} ${WORK_DIR}/contract.tsv ${WORK_DIR}/${name}.jar
    RESULT_VARIABLE result OUTPUT_VARIABLE report)
  set(check_result ${result} PARENT_SCOPE)
  set(check_report "${report}" PARENT_SCOPE)
endfunction()

run(kept "-include ${RULES}\n")
if(NOT check_result EQUAL 0)
  message(FATAL_ERROR "after ProGuard with the consumer rules the check fails:\n${check_report}")
endif()
file(ARCHIVE_EXTRACT INPUT ${WORK_DIR}/kept.jar DESTINATION ${WORK_DIR}/kept)
if(EXISTS ${WORK_DIR}/kept/app/LeftoverScreen.class OR NOT EXISTS ${WORK_DIR}/kept/app/GameActivity.class)
  message(FATAL_ERROR "ProGuard did not shrink: the app's unreached class is still there, or its kept one is gone")
endif()
file(STRINGS ${WORK_DIR}/kept.map renamed REGEX "^[^ ].* -> [a-z]+(\\.[a-z]+)*:$")
list(LENGTH renamed renamed_count)
if(renamed_count EQUAL 0)
  message(FATAL_ERROR "ProGuard renamed no class: nothing was obfuscated")
endif()
string(REGEX MATCHALL "\nok " passed "\n${check_report}")
list(LENGTH passed passed_count)

run(control "")
if(NOT check_result EQUAL 1)
  message(FATAL_ERROR "without the consumer rules the check should fail with 1, it gave ${check_result}")
endif()
message("${version} ran: ${renamed_count} classes renamed, the unreached app class dropped; the check passes "
  "for all ${passed_count} channel ids, and fails without the consumer rules")
