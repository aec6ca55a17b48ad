# Helpers shared by every folder's CMakeLists.

set(STACKFORT_WARNINGS -Wall -Wextra -Wpedantic -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # -Wrestrict is off: GCC 12 reports std::string internals at -O3 (GCC bug 105329).
  list(APPEND STACKFORT_WARNINGS -Wno-restrict)
endif()

# A library made of every source file below DIR, or of SOURCES (paths below DIR) when given;
# header-only folders give an INTERFACE target. SYSTEM_INCLUDES are third-party include folders
# (their warnings are not ours).
function(stackfort_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;SYSTEM_INCLUDES;SOURCES" ${ARGN})
  if(ARG_SOURCES)
    list(TRANSFORM ARG_SOURCES PREPEND ${dir}/ OUTPUT_VARIABLE sources)
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  endif()
  if(sources)
    add_library(${name} STATIC ${sources})
    set(scope PUBLIC)
    target_compile_options(${name} PRIVATE ${STACKFORT_WARNINGS})
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${PROJECT_SOURCE_DIR})
  if(ARG_SYSTEM_INCLUDES)
    target_include_directories(${name} SYSTEM ${scope} ${ARG_SYSTEM_INCLUDES})
  endif()
  target_link_libraries(${name} ${scope} ${ARG_DEPS})
endfunction()

# One GoogleTest executable from every *_test.cpp below DIR, but those below EXCLUDE (a folder
# below DIR that another executable takes). Tests given the same LOCK never run at the same time
# (the window tests share one display).
function(stackfort_test name dir)
  cmake_parse_arguments(ARG "" "LOCK;EXCLUDE" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*_test.cpp)
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "/${dir}/${ARG_EXCLUDE}/")
  endif()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${STACKFORT_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_support GTest::gmock GTest::gtest_main)
  set(lock)
  if(ARG_LOCK)
    set(lock RESOURCE_LOCK ${ARG_LOCK})
  endif()
  gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_TIMEOUT 120
                       PROPERTIES TIMEOUT 300 ${lock})
endfunction()
