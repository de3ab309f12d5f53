# Shared compile settings and helpers for the project's targets.
add_library(vimo_options INTERFACE)
target_compile_options(vimo_options INTERFACE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
target_include_directories(vimo_options INTERFACE ${PROJECT_SOURCE_DIR})
if(VIMO_SANITIZE)
  target_compile_options(vimo_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(vimo_options INTERFACE -fsanitize=address,undefined)
endif()
if(VIMO_TSAN)
  target_compile_options(vimo_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(vimo_options INTERFACE -fsanitize=thread)
endif()

# vimo_library(<name> SOURCES ... [DEPS ...]) : one static library per folder.
function(vimo_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC vimo_options ${ARG_DEPS})
endfunction()

# vimo_test(<name> SOURCES ... [DEPS ...] [LABELS ...]) : a GoogleTest binary registered with CTest.
function(vimo_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE vimo_options ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${ARG_LABELS}"
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()
