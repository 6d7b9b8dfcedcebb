# The changelog's newest entry is the version the build carries.
#   cmake -DCHANGELOG=CHANGELOG.md -DVERSION= -P changelog_version.cmake
cmake_minimum_required(VERSION 3.19)
file(STRINGS ${CHANGELOG} entries REGEX "^## ")
list(GET entries 0 newest)
if(NOT newest STREQUAL "## ${VERSION}")
  message(FATAL_ERROR "${CHANGELOG} begins with \"${newest}\"; the build is ${VERSION}")
endif()
