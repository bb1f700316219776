# Development switch for a tree where several people add modules at once: targets whose
# source files do not exist yet are skipped with a message instead of failing to configure.
option(BF_SKIP_INCOMPLETE "Skip targets with missing source files (development only)" OFF)
# The sanitizer run builds only the unit tests and what they link: libraries are then left
# out of "all" and pulled in by the tests that need them.
option(BF_UNIT_TESTS_ONLY "Build only the tests labelled unit (and the libraries they use)" OFF)
option(BF_TEST_PCH "Compile the tests with one shared precompiled header" ON)
option(BF_UNITY_TESTS "Compile each test program in batches of four of its files (unity build)" ON)
option(BF_UNITY_LIBRARIES "Compile each library in batches of its source files (unity build; much faster from clean)" ON)

function(bf_sources_complete out)
  set(complete TRUE)
  foreach(src ${ARGN})
    if(NOT IS_ABSOLUTE ${src})
      set(src ${CMAKE_CURRENT_SOURCE_DIR}/${src})
    endif()
    if(NOT EXISTS ${src})
      set(complete FALSE)
    endif()
  endforeach()
  set(${out} ${complete} PARENT_SCOPE)
endfunction()

# bf_library(NAME SOURCES a.cpp ... DEPS target ...)
#   A static library of one module or subsystem; `src/` is its include root,
#   so headers are included as "platform/scene/game_object.h".
function(bf_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  bf_sources_complete(complete ${ARG_SOURCES})
  if(BF_SKIP_INCOMPLETE AND NOT complete)
    message(STATUS "skipping ${name}: source files missing")
    return()
  endif()
  if(BF_UNIT_TESTS_ONLY)
    add_library(${name} STATIC EXCLUDE_FROM_ALL ${ARG_SOURCES})
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  if(BF_UNITY_LIBRARIES)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
endfunction()

# The include roots, framework and definitions every test executable compiles with.
function(bf_test_settings name)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock glm::glm)
  target_compile_definitions(${name} PRIVATE BF_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()

# One precompiled header for every test of a build: the test framework, glm and the
# standard headers most tests use (parsing these is most of a test file's front-end time).
# A test whose flags differ simply parses them itself (gcc ignores a PCH it cannot use).
function(bf_test_precompiled_headers)
  if(TARGET bf_test_pch)
    return()
  endif()
  set(anchor ${PROJECT_BINARY_DIR}/bf_test_pch.cpp)
  file(WRITE ${anchor} "// Compiles the tests' shared precompiled header.\n")
  add_library(bf_test_pch STATIC EXCLUDE_FROM_ALL ${anchor})
  bf_test_settings(bf_test_pch)
  target_precompile_headers(bf_test_pch PRIVATE
    <gtest/gtest.h> <gmock/gmock.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
    <algorithm> <chrono> <cmath> <cstdint> <functional> <map> <memory> <optional> <set>
    <sstream> <string> <string_view> <unordered_map> <utility> <vector>)
endfunction()

# bf_test(NAME SOURCES a_test.cpp ... DEPS target ... [LABELS unit|scene|e2e] [TIMEOUT seconds])
#   One GoogleTest executable; every test case is registered with ctest.
#   Tests labelled "unit" also run in the sanitizer build.
function(bf_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;DEPS;LABELS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  bf_sources_complete(complete ${ARG_SOURCES})
  if(BF_SKIP_INCOMPLETE AND NOT complete)
    message(STATUS "skipping ${name}: source files missing")
    return()
  endif()
  if(NOT ARG_LABELS)
    set(ARG_LABELS unit)
  endif()
  if(BF_UNIT_TESTS_ONLY AND NOT "${ARG_LABELS}" STREQUAL "unit")
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  bf_test_settings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest_main)
  if(BF_UNITY_TESTS)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 4)
  endif()
  if(BF_TEST_PCH)
    bf_test_precompiled_headers()
    target_precompile_headers(${name} REUSE_FROM bf_test_pch)
  endif()
  gtest_discover_tests(${name} PROPERTIES LABELS "${ARG_LABELS}" TIMEOUT ${ARG_TIMEOUT} DISCOVERY_TIMEOUT 60)
endfunction()

# bf_bench(NAME SOURCES a_bench.cpp ... DEPS target ...)
function(bf_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  bf_sources_complete(complete ${ARG_SOURCES})
  if(BF_SKIP_INCOMPLETE AND NOT complete)
    message(STATUS "skipping ${name}: source files missing")
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  # tests/ for the header-only scene stand-ins in tests/support.
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/bench
                                             ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE BF_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()
