# Starts the installed program and passes when it is still running after a
# while: its libraries and platform plugin load and the window comes up.
# Defines: PROGRAM.
execute_process(COMMAND "${PROGRAM}" TIMEOUT 3 RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result STREQUAL "Process terminated due to timeout")
    message(FATAL_ERROR "${PROGRAM} ended by itself (${result}):\n${errors}")
endif()
