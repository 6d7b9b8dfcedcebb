# The AAR check refuses broken packages: each case changes one thing in a
# good AAR and expects the check to fail naming it.
#   cmake -DGOOD_AAR= -DWORK_DIR= -DHEADERS= -DRULES= -DVERSION= -P aar_faults.cmake
cmake_minimum_required(VERSION 3.19)

set(module prefab/modules/qrvproxysdk)
set(abi_json ${module}/libs/android.x86_64/abi.json)
# case name | action | file | text to replace (or new name) | replacement | expected failure
set(cases
  "static runtime|EDIT|${abi_json}|c++_shared|c++_static|needs c++_shared"
  "no static member|EDIT|${abi_json}|\"static\": false|\"shared\": true|unknown member"
  "api as text|EDIT|${abi_json}|\"api\": 21|\"api\": \"21\"|api and ndk (numbers)"
  "unknown ABI|EDIT|${abi_json}|\"x86_64\"|\"mips\"|unknown abi"
  "old schema|EDIT|prefab/prefab.json|\"schema_version\": 2|\"schema_version\": 1|not 2"
  "version with a suffix|EDIT|prefab/prefab.json|\"${VERSION}\"|\"${VERSION}-beta\"|is not major"
  "dependencies not names|EDIT|prefab/prefab.json|\"dependencies\": []|\"dependencies\": [1]|list of package names"
  "library name without its file|EDIT|${module}/module.json|\"libqrvproxysdk\"|\"libother\"|no libother.so"
  "directory without platform|RENAME|${module}/libs/android.x86_64|${module}/libs/x86_64||not an android.<id>"
  "no library for the APK|REMOVE|jni/x86_64/libqrvproxysdk.so|||for the APK"
  "missing header|REMOVE|${module}/include/qrvproxysdk/QRVProxyUtil.h|||headers differ"
  "rules that are not the module's|EDIT|proguard.txt|native <methods>|<fields>|not the module's consumer rules"
  "manifest without package|EDIT|AndroidManifest.xml|package=|label=|no package"
  "no classes|REMOVE|classes.jar|||missing classes.jar")

set(wrong "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 action)
  list(GET fields 2 path)
  list(GET fields 3 from)
  list(GET fields 4 to)
  list(GET fields 5 expected)

  set(tree ${WORK_DIR}/tree)
  file(REMOVE_RECURSE ${WORK_DIR})
  file(ARCHIVE_EXTRACT INPUT ${GOOD_AAR} DESTINATION ${tree})
  if(action STREQUAL "EDIT")
    file(READ ${tree}/${path} text)
    string(FIND "${text}" "${from}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${name}: ${path} holds no \"${from}\"; the case is out of date")
    endif()
    string(REPLACE "${from}" "${to}" text "${text}")
    file(WRITE ${tree}/${path} "${text}")
  elseif(action STREQUAL "RENAME")
    file(RENAME ${tree}/${path} ${tree}/${from})
  else()
    file(REMOVE ${tree}/${path})
  endif()
  file(GLOB entries RELATIVE ${tree} ${tree}/*)
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${WORK_DIR}/bad.aar --format=zip ${entries}
    WORKING_DIRECTORY ${tree})

  execute_process(COMMAND ${CMAKE_COMMAND} -DAAR=${WORK_DIR}/bad.aar -DWORK_DIR=${WORK_DIR}/check
      -DHEADERS=${HEADERS} -DRULES=${RULES} -DVERSION=${VERSION} -P ${CMAKE_CURRENT_LIST_DIR}/validate_aar.cmake
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(FIND "${out}" "${expected}" found)
  if(result EQUAL 0)
    string(APPEND wrong "${name}: accepted\n")
  elseif(found EQUAL -1)
    string(APPEND wrong "${name}: refused, but not for \"${expected}\":\n${out}\n")
  endif()
endforeach()

if(wrong)
  message(FATAL_ERROR "${wrong}")
endif()
list(LENGTH cases count)
message("${count} broken AARs refused")
