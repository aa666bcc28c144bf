# Writes the update module's interface version: a hash of the headers whose
# types cross between werdana and its module, and of what built them. Run at
# build time whenever one of them changes, so the number is never kept by hand.
#   cmake -DOUTPUT=header -DBUILD_TEXT=text -DFILES=a;b;c -P UpdateModuleBuildId.cmake
set(text "${BUILD_TEXT}")
foreach(file IN LISTS FILES)
  file(SHA256 "${file}" hash)
  string(APPEND text " ${hash}")
endforeach()
string(SHA256 id "${text}")
set(content "#pragma once\n// Generated at build time by UpdateModuleBuildId.cmake.\n#define WERDANA_UPDATE_MODULE_BUILD \"${id}\"\n")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL content)
  file(WRITE "${OUTPUT}" "${content}")
endif()
