# Fails the build when the logic program pulls in a screen, sound or X library.
execute_process(COMMAND ldd ${BINARY} OUTPUT_VARIABLE libs RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ldd failed on ${BINARY}")
endif()
if(libs MATCHES "(libQt|libSDL|libX11|libXrandr|libxcb)")
  message(FATAL_ERROR "the game logic links a screen library:\n${libs}")
endif()
