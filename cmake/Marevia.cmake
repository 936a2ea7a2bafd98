# A library from every .cpp of a folder; a folder without sources yet is an interface library.
function(marevia_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_compile_options(${name} PRIVATE ${MAREVIA_WARNINGS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# A test program from every .cpp of a tests/ folder, run by ctest with the offscreen
# Qt platform, a private HOME and the built game folder beside it.
function(marevia_test name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_options(${name} PRIVATE ${MAREVIA_WARNINGS})
  target_compile_definitions(${name} PRIVATE
    MAREVIA_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    MAREVIA_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures"
    MAREVIA_GAME_DIR="${MAREVIA_GAME_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HOME=${CMAKE_BINARY_DIR}/test-home;SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0"
    TIMEOUT 600)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-home)
  if(TARGET game)
    add_dependencies(${name} game)
  endif()
endfunction()

# Generated parts of the game folder register here: custom targets, or files made by an
# add_custom_command of the calling folder. A make-based build knows a custom command's
# output only in its own folder, so files are wrapped in a target of that folder, and
# `game` depends on the targets.
function(marevia_game_output)
  set(files)
  foreach(item ${ARGN})
    if(TARGET ${item})
      set_property(GLOBAL APPEND PROPERTY MAREVIA_GAME_OUTPUTS ${item})
    else()
      list(APPEND files ${item})
    endif()
  endforeach()
  if(files)
    get_property(n GLOBAL PROPERTY MAREVIA_GAME_OUTPUT_COUNT)
    if(NOT n)
      set(n 0)
    endif()
    math(EXPR n "${n} + 1")
    set_property(GLOBAL PROPERTY MAREVIA_GAME_OUTPUT_COUNT ${n})
    add_custom_target(game_output_${n} DEPENDS ${files})
    set_property(GLOBAL APPEND PROPERTY MAREVIA_GAME_OUTPUTS game_output_${n})
  endif()
endfunction()

# Copies data/ into the game folder and makes every generated file part of `game`.
function(marevia_game_folder)
  file(GLOB_RECURSE data_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
  set(stamp ${CMAKE_BINARY_DIR}/game-data.stamp)
  set(copy_data)
  if(EXISTS ${CMAKE_SOURCE_DIR}/data)
    set(copy_data COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/data ${MAREVIA_GAME_DIR})
  endif()
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${MAREVIA_GAME_DIR}/SAVE ${MAREVIA_GAME_DIR}/help
    ${copy_data}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${data_files}
    COMMENT "Assembling the game folder")
  get_property(outputs GLOBAL PROPERTY MAREVIA_GAME_OUTPUTS)
  add_custom_target(game ALL DEPENDS ${stamp})
  add_dependencies(game marevia ${outputs})
endfunction()
