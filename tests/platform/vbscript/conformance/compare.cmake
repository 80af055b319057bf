# Runs one conformance script with the vbs runner (the suite's named objects
# added first) and compares what it printed (standard output, then any error
# line and the exit code) with the expected-output file next to it.
execute_process(COMMAND ${VBS} --named-objects ${NAMED_OBJECTS} ${SCRIPT}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
set(actual "${out}${err}exit ${rc}\n")
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  file(WRITE ${ACTUAL} "${actual}")
  message(FATAL_ERROR "Output of ${SCRIPT} differs from ${EXPECTED}; it was written to ${ACTUAL}")
endif()
