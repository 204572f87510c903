# skelvane-tool run --records plays room 1's proof tape twice against one
# records file: the first win is a new record, the second is not, and
# skelvane-tool records then shows the time the tape left behind.
set(FILE ${WORK}/tool_records/levels.dat)
file(REMOVE_RECURSE ${WORK}/tool_records)
file(MAKE_DIRECTORY ${WORK}/tool_records)
foreach(i 1 2)
  execute_process(
    COMMAND ${TOOL} run --episode 1 --data ${WORK} --tape ${SOURCE}/levels/solutions/L1.tape --records ${FILE}
    OUTPUT_VARIABLE out${i} RESULT_VARIABLE rc${i})
  if(NOT rc${i} EQUAL 0)
    message(FATAL_ERROR "skelvane-tool run --records failed: ${rc${i}}")
  endif()
endforeach()
string(FIND "${out1}" "\"stored\":true,\"new_record\":true" first)
string(FIND "${out2}" "\"stored\":true,\"new_record\":false" second)
if(first EQUAL -1 OR second EQUAL -1)
  message(FATAL_ERROR "expected a new record, then none:\n${out1}\n${out2}")
endif()
execute_process(COMMAND ${TOOL} records ${FILE} OUTPUT_VARIABLE shown RESULT_VARIABLE rc)
string(FIND "${shown}" "{\"episode\":1,\"finished\":true,\"time\":959,\"paradoxes\":0,\"rank\":959" at)
string(FIND "${shown}" "\"integrity\":\"valid\"" valid)
if(NOT rc EQUAL 0 OR at EQUAL -1 OR valid EQUAL -1)
  message(FATAL_ERROR "skelvane-tool records does not show the tape's record:\n${shown}")
endif()
