# Helpers that make one library per folder and one test program per test folder.

set(RINGSIDE_WARNINGS -Wall -Wextra -Wpedantic -Werror)
# GCC 12 at -O3 reports impossible overlaps inside std::string's own copies (GCC bug 105329);
# the warning stays on, it just does not stop an optimised build.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND RINGSIDE_WARNINGS -Wno-error=restrict)
endif()

function(ringside_warnings target)
  target_compile_options(${target} PRIVATE ${RINGSIDE_WARNINGS})
endfunction()

# ringside_folder_library(NAME <target> DIR <folder> [EXCLUDE <subdir>...] DEPS <targets...>)
# Takes every .cpp below the folder, so adding a file needs no edit here.
function(ringside_folder_library)
  cmake_parse_arguments(ARG "" "NAME;DIR" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  foreach(ex ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${ARG_DIR}/${ex}/")
  endforeach()
  if(NOT sources)
    # A folder with headers only (or none yet) is an interface library.
    add_library(${ARG_NAME} INTERFACE)
    target_include_directories(${ARG_NAME} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${ARG_NAME} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${ARG_NAME} STATIC ${sources})
  target_include_directories(${ARG_NAME} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS})
  ringside_warnings(${ARG_NAME})
endfunction()

# ringside_test_folder(NAME <exe> DIR <folder> | SOURCES <files...> [EXCLUDE <regex>...]
#                      [ENV <VAR=value>...] DEPS <targets...>)
function(ringside_test_folder)
  cmake_parse_arguments(ARG "" "NAME;DIR" "DEPS;SOURCES;EXCLUDE;ENV" ${ARGN})
  set(sources ${ARG_SOURCES})
  if(ARG_DIR)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  endif()
  foreach(ex ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "${ex}")
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${ARG_NAME} ${sources})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  ringside_warnings(${ARG_NAME})
  # Tests run (and are listed) through `cmake -E env`: an ENVIRONMENT property given to
  # gtest_discover_tests keeps only its first variable, since the list is split on the way. This
  # property replaces the cross build's emulator, so the emulator comes after the wrapper.
  set(emulated_env)
  if(CMAKE_CROSSCOMPILING)
    # Mesa's llvmpipe JIT crashes under user-mode emulation; its plain software rasteriser does not.
    # That one, emulated, draws a full-size menu frame in seconds: the window tests that read the
    # setting (engine/testing/TestWindowScale.h) open their windows at a quarter of the size.
    set(emulated_env GALLIUM_DRIVER=softpipe RINGSIDE_TEST_WINDOW_SCALE=0.25)
  endif()
  set_property(TARGET ${ARG_NAME} PROPERTY CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen
               SDL_AUDIODRIVER=dummy RINGSIDE_ASSETS=${CMAKE_BINARY_DIR}/assets ${ARG_ENV} ${emulated_env}
               ${CMAKE_CROSSCOMPILING_EMULATOR})
  # Emulated (cross-built) tests run several times slower, the window tests on a plain software
  # rasteriser most of all.
  set(test_timeout 300)
  if(CMAKE_CROSSCOMPILING)
    set(test_timeout 1200)
  endif()
  gtest_discover_tests(${ARG_NAME} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${test_timeout})
endfunction()
