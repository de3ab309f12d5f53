# Shared compile settings and helpers for the project's targets.
# The warnings every program of the tree is built with, the build-time tools included.
add_library(vimo_warnings INTERFACE)
target_compile_options(vimo_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(VIMO_WERROR)
  target_compile_options(vimo_warnings INTERFACE -Werror)
endif()
# GCC 12 reports -Wrestrict inside libstdc++'s own std::string code (the char_traits copy behind
# operator+ and insert) once -O3 inlines it, for code that has no overlapping copies at all: a known
# false positive of that release. The code has no restrict pointers of its own, so nothing is lost.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(vimo_warnings INTERFACE -Wno-restrict)
endif()

# The warnings, the sanitizers and the include root of the project's libraries and tests.
add_library(vimo_options INTERFACE)
target_link_libraries(vimo_options INTERFACE vimo_warnings)
target_include_directories(vimo_options INTERFACE ${PROJECT_SOURCE_DIR})
if(VIMO_SANITIZE)
  target_compile_options(vimo_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(vimo_options INTERFACE -fsanitize=address,undefined)
endif()
if(VIMO_TSAN)
  target_compile_options(vimo_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(vimo_options INTERFACE -fsanitize=thread)
endif()
if(VIMO_FUZZ)
  # Every library carries the fuzzer's coverage; only the fuzz targets link its main. clang 14 cannot emit
  # the function-type check inside coroutines, so that one check is left out.
  target_compile_options(vimo_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-omit-frame-pointer
                                                -fno-sanitize-recover=undefined)
  target_link_options(vimo_options INTERFACE -fsanitize=address,undefined)
endif()

# Precompiled headers: the standard headers nearly every file includes and the test framework in tests, parsed
# once per target instead of once per file (the JSON library measured slower so). Off unless asked for: a file
# that leans on what they bring in instead of including it itself would build only where they are on, and
# they defeat a compiler cache. With GCC 12 an optimised build also reports false array-bounds errors inside
# the standard string with them. The test command turns them on for its unoptimised sanitizer builds; its
# default build compiles every file on its own includes.
option(VIMO_PRECOMPILED_HEADERS "Precompile the most used headers (and the test framework in tests)" OFF)
set(VIMO_PRECOMPILED_STD_HEADERS <algorithm> <chrono> <functional> <map> <memory> <optional> <string>
    <string_view> <unordered_map> <utility> <vector>)
# vimo_precompile_headers(<target> [HEADER...]): for a target of a few files or more, where they pay.
function(vimo_precompile_headers name)
  if(NOT VIMO_PRECOMPILED_HEADERS)
    return()
  endif()
  get_target_property(sources ${name} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources count)
  if(count LESS 4)
    return()
  endif()
  target_precompile_headers(${name} PRIVATE ${VIMO_PRECOMPILED_STD_HEADERS} ${ARGN})
endfunction()

# vimo_library(<name> [STATIC] SOURCES ... [DEPS ...]) : one library per folder; static unless
# BUILD_SHARED_LIBS (the sanitizer preset shares them, so ~40 test binaries do not each carry a whole
# instrumented copy). STATIC keeps one static where it is built into a loadable module.
function(vimo_library name)
  cmake_parse_arguments(ARG "STATIC" "" "SOURCES;DEPS" ${ARGN})
  set(type "")
  if(ARG_STATIC)
    set(type STATIC)
  endif()
  add_library(${name} ${type} ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC vimo_options ${ARG_DEPS})
  vimo_precompile_headers(${name})
endfunction()

# vimo_test(<name> SOURCES ... [DEPS ...] [LABELS label]): a GoogleTest binary registered with CTest;
# the label "threaded" also runs it under ThreadSanitizer.
function(vimo_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE vimo_options ${ARG_DEPS} vimo_test_main)
  vimo_precompile_headers(${name} <gtest/gtest.h>)
  include(GoogleTest)
  # Discovery splits list values, so a test binary carries one label; the test main sets the
  # environment (dummy SDL drivers) instead of a test property.
  list(GET ARG_LABELS 0 label)
  set_property(GLOBAL APPEND PROPERTY VIMO_TEST_BINARIES $<TARGET_FILE:${name}>)
  if(label STREQUAL "threaded")
    set_property(GLOBAL APPEND PROPERTY VIMO_THREADED_TESTS ${name})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${label}")
endfunction()
