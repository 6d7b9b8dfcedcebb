# The conformance check given what a new user gives it by mistake: every
# case must end in its exit status and its one line, never in a silent pass.
# MODE=check runs qrvproxy-contract and qrvproxy-check by hand, as the README
# shows; MODE=sandbox gives the same classes to the sandbox's --classpath.
#
# Needs TOOL, JAVA, JAVAC, JAR, CHECK_JAR, EXAMPLE_JAR, COUNTERPART_JAR, DIR
# and, for MODE=sandbox, SANDBOX.
cmake_policy(SET CMP0007 NEW)
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR}/empty-folder ${DIR}/manifest-only)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "preparing the inputs failed: ${ARGN}\n${out}${err}")
  endif()
endfunction()

# Mediators for zol_android_37 and PT_3816: the skeletons, and the simulated
# ones the sandbox can play, once as they are and once with an IsLogin that
# answers int.
run(${TOOL} --java --out ${DIR}/skeleton-src zol_android_37 PT_3816)
run(${TOOL} --simulate --out ${DIR}/simulated-src zol_android_37)
set(sy37 sdk/proxy/android_37/QRVProxySy37SdkLibMediator)
file(READ ${DIR}/skeleton-src/${sy37}.java source)
string(REPLACE "package sdk.proxy.android_37;" "package sdk.proxy.android_73;" source "${source}")
file(WRITE ${DIR}/wrong-package-src/QRVProxySy37SdkLibMediator.java "${source}")
file(READ ${DIR}/simulated-src/${sy37}.java source)
string(REGEX REPLACE "public static boolean IsLogin\\(\\) {\n        return ([^;]*);"
       "public static int IsLogin() {\n        return \\1 ? 1 : 0;" source "${source}")
file(WRITE ${DIR}/int-login-src/${sy37}.java "${source}")
file(GLOB_RECURSE skeletons ${DIR}/skeleton-src/*.java)
set(classpath ${EXAMPLE_JAR}:${COUNTERPART_JAR})
foreach(set skeleton wrong-package simulated int-login)
  file(GLOB_RECURSE sources ${DIR}/${set}-src/*.java)
  run(${JAVAC} --release 8 -nowarn -cp ${classpath} -d ${DIR}/${set}-classes ${sources})
endforeach()
run(${JAR} cf ${DIR}/sy37.jar -C ${DIR}/simulated-classes sdk)
run(${JAR} cf ${DIR}/int-login.jar -C ${DIR}/int-login-classes sdk)
run(${JAR} cf ${DIR}/wrong-package.jar -C ${DIR}/wrong-package-classes sdk)
run(${JAR} cf ${DIR}/no-product-info.jar -C ${DIR}/skeleton-classes com/tavixsdk/pt3816/QRV3816SdkLibMediator.class
    -C ${DIR}/skeleton-classes com/tavixsdk/pt3816/GameInfo.class)
run(${JAR} cf ${DIR}/empty.jar -C ${DIR}/manifest-only .)
file(WRITE ${DIR}/zero.jar "")
file(WRITE ${DIR}/corrupt.jar "PK this is no zip archive at all\n")

# Contract lists with faults of their own (check mode only).
run(${TOOL} --check-list zol_android_37 OUTPUT_FILE ${DIR}/sy37.tsv)
file(WRITE ${DIR}/empty.tsv "")
file(WRITE ${DIR}/blank.tsv "\n  \n\t\n")
file(READ ${DIR}/sy37.tsv rows)
string(REPLACE "\tstatic\t" "\tstatik\t" statik "${rows}")
file(WRITE ${DIR}/statik.tsv "${statik}")
file(WRITE ${DIR}/short-line.tsv "${rows}zol_android_37\tsdk/proxy/android_37/QRVProxySy37SdkLibMediator\n")
file(WRITE ${DIR}/no-need.tsv "zol_android_37\tsdk/X\tm\t()V\tstatic\toptional\t\n")
file(COPY ${DIR}/skeleton-classes/com/tavixsdk/pt3816/GameInfo.class DESTINATION ${DIR})

# name | ids (check mode) or channel | contract list ("" = made by the tool) | class path | status | line
set(class_cases
  "good|zol_android_37||${DIR}/sy37.jar|0|ok zol_android_37: every class and member is there as the library calls it"
  "no such path|zol_android_37||${DIR}/nowhere.jar|2|${DIR}/nowhere.jar does not exist"
  "empty jar|zol_android_37||${DIR}/empty.jar|2|${DIR}/empty.jar holds no class file"
  "zero-byte jar|zol_android_37||${DIR}/zero.jar|2|${DIR}/zero.jar is not a readable jar ("
  "corrupt jar|zol_android_37||${DIR}/corrupt.jar|2|${DIR}/corrupt.jar is not a readable jar ("
  "empty class folder|zol_android_37||${DIR}/empty-folder|2|${DIR}/empty-folder holds no class file"
  "wrong package|zol_android_37||${DIR}/wrong-package.jar|1|zol_android_37: missing class sdk.proxy.android_37.QRVProxySy37SdkLibMediator (${DIR}/wrong-package.jar has sdk.proxy.android_73.QRVProxySy37SdkLibMediator: the library loads the class by its full name)"
  "class missing|PT_3816||${DIR}/no-product-info.jar|1|PT_3816: missing class com.tavixsdk.pt3816.ProductInfo"
  "IsLogin answers int|zol_android_37||${DIR}/int-login.jar|0|warn zol_android_37: method sdk.proxy.android_37.QRVProxySy37SdkLibMediator.IsLogin has signature ()I (static), the library calls ()Z (static) (the library checks for it, but without it \"login.do\" is never sent: every \"event_login\" starts the vendor SDK's login again)")
set(list_cases
  "unknown id|zol_android_ucc|${DIR}/unknown.tsv|${DIR}/sy37.jar|2|the contract list ${DIR}/unknown.tsv is empty: nothing to check (did qrvproxy-contract --check-list fail?)"
  "empty list|zol_android_37|${DIR}/empty.tsv|${DIR}/sy37.jar|2|the contract list ${DIR}/empty.tsv is empty: nothing to check (did qrvproxy-contract --check-list fail?)"
  "blank list|zol_android_37|${DIR}/blank.tsv|${DIR}/sy37.jar|2|the contract list ${DIR}/blank.tsv is empty: nothing to check (did qrvproxy-contract --check-list fail?)"
  "no such list|zol_android_37|${DIR}/nowhere.tsv|${DIR}/sy37.jar|2|the contract list ${DIR}/nowhere.tsv does not exist"
  "list is a folder|zol_android_37|${DIR}/empty-folder|${DIR}/sy37.jar|2|the contract list ${DIR}/empty-folder cannot be read ("
  "list is no text|zol_android_37|${DIR}/GameInfo.class|${DIR}/sy37.jar|2|the contract list ${DIR}/GameInfo.class is not UTF-8 text"
  "unknown kind|zol_android_37|${DIR}/statik.tsv|${DIR}/sy37.jar|2|${DIR}/statik.tsv line 2: unknown kind \"statik\" (static, instance, constructor or field)"
  "short line|zol_android_37|${DIR}/short-line.tsv|${DIR}/sy37.jar|2|${DIR}/short-line.tsv line 8: 2 tab-separated field(s), a check-list line has 7 (id, class, member, signature, kind, need, effect when missing)"
  "unknown need|zol_android_37|${DIR}/no-need.tsv|${DIR}/sy37.jar|2|${DIR}/no-need.tsv line 1: unknown need \"optional\" (needed or tolerated)"
  "empty class path|zol_android_37||:|2|the class path is empty")

macro(read_case row)
  string(REPLACE "|" ";" parts "${row}")
  list(GET parts 0 name)
  list(GET parts 1 ids)
  list(GET parts 2 list)
  list(GET parts 3 classes)
  list(GET parts 4 want_status)
  list(GET parts 5 want_line)
endmacro()

set(failures "")
if(MODE STREQUAL "check")
  foreach(case ${class_cases} ${list_cases})
    read_case("${case}")
    if(list STREQUAL "")
      set(list ${DIR}/case.tsv)
      separate_arguments(id_args UNIX_COMMAND "${ids}")
      execute_process(COMMAND ${TOOL} --check-list ${id_args} OUTPUT_FILE ${list})
    elseif(name STREQUAL "unknown id")
      execute_process(COMMAND ${TOOL} --check-list ${ids} OUTPUT_FILE ${list})
    endif()
    execute_process(COMMAND ${JAVA} -jar ${CHECK_JAR} ${list} ${classes}
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(STRIP "${out}${err}" said)
    if(want_status EQUAL 2)
      # An error is one line on its own, with the tool's name.
      set(want_line "qrvproxy-check: ${want_line}")
      string(FIND "${said}" "\n" newline)
      string(FIND "${said}" "${want_line}" at)
      set(ok FALSE)
      if(newline EQUAL -1 AND at EQUAL 0 AND out STREQUAL "")
        set(ok TRUE)
      endif()
    else()
      string(FIND "${said}" "${want_line}" at)
      set(ok FALSE)
      if(NOT at EQUAL -1)
        set(ok TRUE)
      endif()
    endif()
    message("${name}: status ${status}\n  ${said}")
    if(NOT status EQUAL want_status OR NOT ok)
      list(APPEND failures "${name}: wanted status ${want_status} and the line \"${want_line}\"")
    endif()
  endforeach()
  # A mistyped id fails at once and names the id meant.
  execute_process(COMMAND ${TOOL} --check-list zol_android_ucc RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT status EQUAL 2 OR NOT out STREQUAL "" OR NOT err STREQUAL
     "qrvproxy-contract: \"zol_android_ucc\" is unknown to the library; did you mean \"zol_android_uc\"? (docs/channels.md lists every channel id)\n")
    list(APPEND failures "mistyped id: status ${status}, ${err}")
  endif()
else()
  # In the sandbox the contract list is its own: only the class faults apply.
  foreach(case ${class_cases})
    read_case("${case}")
    set(channel ${ids})
    if(name STREQUAL "empty class path")
      continue()
    endif()
    execute_process(COMMAND ${SANDBOX} --channel ${channel} --classpath ${classes} --store ${DIR}/store.txt
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(want_status EQUAL 2)
      set(want_line "the classes for ${channel} cannot be checked: ${want_line}")
    elseif(name STREQUAL "good")
      set(want_line "check  | the mediators for ${channel} match the contract")
    elseif(name STREQUAL "IsLogin answers int")
      # The check warns, and the session shows what it said: no server login.
      set(want_status 1)
    endif()
    string(FIND "${out}${err}" "${want_line}" at)
    message("${name}: status ${status}\n${out}${err}")
    if(NOT status EQUAL want_status OR at EQUAL -1)
      list(APPEND failures "${name}: wanted status ${want_status} and the line \"${want_line}\"")
    endif()
    if(EXISTS ${DIR}/store.txt.contract.tsv)
      list(APPEND failures "${name}: the sandbox left a contract list next to its store")
    endif()
  endforeach()
  execute_process(COMMAND ${SANDBOX} --channel zol_android_ucc --store ${DIR}/store.txt RESULT_VARIABLE status
                  ERROR_VARIABLE err OUTPUT_QUIET)
  string(FIND "${err}" "sandbox: \"zol_android_ucc\" is unknown to the library; did you mean \"zol_android_uc\"?" at)
  if(NOT status EQUAL 2 OR NOT at EQUAL 0)
    list(APPEND failures "mistyped id: status ${status}, ${err}")
  endif()
  if(EXISTS ${DIR}/store.txt.contract.tsv)
    list(APPEND failures "mistyped id: the sandbox left a contract list next to its store")
  endif()
  # The app's classes come first; the samples only fill in.
  execute_process(COMMAND ${SANDBOX} --channel zol_android_37 --classpath ${DIR}/sy37.jar --store ${DIR}/store.txt
                  OUTPUT_VARIABLE out)
  string(FIND "${out}" "check  | from ${DIR}/sy37.jar: sdk.proxy.android_37.QRVProxySy37SdkLibMediator\n" at)
  if(at EQUAL -1)
    list(APPEND failures "good: the report does not say the mediator came from the app's jar")
  endif()
endif()

if(failures)
  string(REPLACE ";" "\n  " failures "${failures}")
  message(FATAL_ERROR "broken inputs handled wrongly:\n  ${failures}")
endif()
