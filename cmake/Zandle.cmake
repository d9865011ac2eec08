# Helpers shared by every folder's CMakeLists.txt.
#
# Each folder that builds something has its own CMakeLists.txt; zandle_add_tree() finds them all, so
# adding a folder needs no change elsewhere. A CMakeLists.txt never adds its sub-folders itself.

function(zandle_add_tree root)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/*/CMakeLists.txt)
  if(EXISTS ${CMAKE_SOURCE_DIR}/${root}/CMakeLists.txt)
    list(PREPEND lists ${CMAKE_SOURCE_DIR}/${root}/CMakeLists.txt)
  endif()
  list(SORT lists)
  foreach(list IN LISTS lists)
    get_filename_component(dir ${list} DIRECTORY)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${dir})
    string(REPLACE "/" "_" bin ${rel})
    add_subdirectory(${dir} ${CMAKE_BINARY_DIR}/tree/${bin})
  endforeach()
endfunction()

# zandle_add_library(<name> DIRS <dir>... [DEPS <target>...])
# A library of every .cpp in the given folders (relative to this CMakeLists.txt, "." for itself).
# Everything includes from src/, as "core/modules/BaseModule.h".
function(zandle_add_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# zandle_add_test(<name> SOURCES <file>... DEPS <target>... [TIMEOUT <seconds>])
# One test program; each of its test cases is its own CTest test. Tests run headless. TIMEOUT is
# for programs whose cases play the game through whole levels.
function(zandle_add_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} zandle_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # The baked assets root reaches the tests as a definition: discovered tests take one environment
  # entry only, and the Makefile sets the SDL drivers for the whole run.
  target_compile_definitions(${name} PRIVATE ZANDLE_TEST_ASSETS_DIR="${ZANDLE_ASSETS_DIR}")
  set(properties ENVIRONMENT "SDL_VIDEODRIVER=dummy")
  if(ARG_TIMEOUT)
    list(APPEND properties TIMEOUT ${ARG_TIMEOUT})
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    PROPERTIES ${properties})
endfunction()

# zandle_add_bench(<name> SOURCES <file>... DEPS <target>...)
function(zandle_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/bench)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  set_property(GLOBAL APPEND PROPERTY ZANDLE_BENCHES ${name})
endfunction()
