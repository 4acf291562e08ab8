# Runs the leak check's program (PROGRAM) and passes when its case passed,
# LeakSanitizer reported the object it leaked, and the exit status is not 0.
execute_process(COMMAND "${PROGRAM}" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(all "${out}${err}")
if(NOT all MATCHES "\\[  PASSED  \\] 1 test")
  message(FATAL_ERROR "The leak check's case did not pass:\n${all}")
endif()
if(NOT all MATCHES "LeakSanitizer: detected memory leaks" OR NOT all MATCHES "Direct leak of 64 byte"
   OR NOT all MATCHES "leak_check\\.cpp:")
  message(FATAL_ERROR "The leak of the check's own object was not reported:\n${all}")
endif()
if(status EQUAL 0)
  message(FATAL_ERROR "The leak was reported but the program exited 0:\n${all}")
endif()
