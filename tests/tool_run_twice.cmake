# Runs skelvane-tool run twice in separate processes and compares the bytes:
# the same room, tape and fixed clock must give the same output.
foreach(i 1 2)
  execute_process(
    COMMAND ${TOOL} run --level ${SOURCE}/tests/data/flat_room.txt --tape ${SOURCE}/tests/data/takeoff.tape --trace
    OUTPUT_VARIABLE out${i} RESULT_VARIABLE rc${i})
  if(NOT rc${i} EQUAL 0)
    message(FATAL_ERROR "skelvane-tool run failed: ${rc${i}}")
  endif()
endforeach()
if(NOT out1 STREQUAL out2)
  message(FATAL_ERROR "two runs of the same tape differ")
endif()
string(FIND "${out1}" "{\"result\":\"running\",\"tick\":110," at)
if(at EQUAL -1)
  message(FATAL_ERROR "summary line missing")
endif()
