# Helpers that keep each folder's CMakeLists.txt to a line or two.

# Every target compiles its sources in batches, several files to one compiler run, so shared
# headers are parsed once per batch instead of once per file. The one rule this sets for code:
# names at file scope (in an unnamed namespace or static) must not repeat within a library or
# test program, since its files share translation units, nor repeat a name that a header declares
# in their namespace (another file of the batch may include it, and the file's own name then
# hides it without a word from the compiler). Batches of 16 files instead of CMake's
# 8 compile both trees in about an eighth less processor time (tests/README.md gives the
# figures): each batch parses its headers, instantiates their templates and compiles their
# inline functions once. Test programs, compiled without optimisation, spend more of a batch on
# what its files share and take batches of 32: a tenth less processor time for the sanitizer
# build's test programs than with 16. The largest batch, of the effect catalogue's tests, then
# takes about 1.3 GB of memory.
set(CMAKE_UNITY_BUILD ON)
set(CMAKE_UNITY_BUILD_BATCH_SIZE 16 CACHE STRING "Source files compiled together in one unity batch")
set(ORVANE_TEST_UNITY_BATCH_SIZE 32 CACHE STRING "Source files of a test program compiled together in one unity batch")
# The standard headers most sources include cost a batch about a second to parse, often more than
# its own code: they are compiled once per build into a precompiled header that every library and
# tool reuses (orvane_library), and the test programs' header holds them too (tests/support). A
# source still includes what it uses; the header only saves the parsing.
set(ORVANE_STANDARD_HEADERS <cstdint> <cstring> <cmath> <limits> <utility> <algorithm> <array>
    <vector> <map> <set> <span> <string> <string_view> <optional> <memory> <functional>)
# SDL's flags define _REENTRANT for the libraries that use it; defining it for every source keeps
# one precompiled header valid for all of them.
add_compile_definitions(_REENTRANT)
add_library(standard_headers OBJECT ${CMAKE_CURRENT_LIST_DIR}/standard_headers.cpp)
target_precompile_headers(standard_headers PRIVATE ${ORVANE_STANDARD_HEADERS})

# GCC takes the sources a batch includes for headers and warns when a class there uses a type of
# an unnamed namespace (a test fixture, say); inside one translation unit that is no fault.
add_compile_options($<$<COMPILE_LANG_AND_ID:CXX,GNU>:-Wno-subobject-linkage>)

# Adds every folder below ROOT that has a CMakeLists.txt of its own.
function(orvane_add_folders root)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS
       RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/${root}
       ${CMAKE_CURRENT_SOURCE_DIR}/${root}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(list_file IN LISTS lists)
    get_filename_component(folder ${list_file} DIRECTORY)
    add_subdirectory(${root}/${folder})
  endforeach()
endfunction()

# orvane_sources(VAR SUBFOLDERS patterns...): the current folder's files matching the patterns,
# with SUBFOLDERS TRUE those of the folders below it too. Sorted by file name, not by path, so
# that moving a file between sub-folders leaves the unity batches as they were.
function(orvane_sources var subfolders)
  set(globs)
  foreach(pattern IN LISTS ARGN)
    list(APPEND globs ${CMAKE_CURRENT_SOURCE_DIR}/${pattern})
  endforeach()
  if(NOT subfolders)
    file(GLOB found CONFIGURE_DEPENDS ${globs})
    set(${var} ${found} PARENT_SCOPE)
    return()
  endif()
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${globs})
  set(keyed)
  foreach(path IN LISTS found)
    get_filename_component(file_name ${path} NAME)
    list(APPEND keyed "${file_name}|${path}")
  endforeach()
  list(SORT keyed)
  list(TRANSFORM keyed REPLACE "^[^|]*\\|" "")
  set(${var} ${keyed} PARENT_SCOPE)
endfunction()

# orvane_library(NAME [SUBFOLDERS] [DEPS targets...] [PACKAGES pkg-config modules...])
# A static library from every source file in the current folder (with SUBFOLDERS, in the folders
# below it too). Headers are included from src/ as "folder/file.h".
function(orvane_library name)
  cmake_parse_arguments(ARG "SUBFOLDERS" "" "DEPS;PACKAGES" ${ARGN})
  orvane_sources(sources ${ARG_SUBFOLDERS} *.cpp *.c)
  add_library(${name} STATIC ${sources})
  target_precompile_headers(${name} REUSE_FROM standard_headers)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(ARG_PACKAGES)
    find_package(PkgConfig REQUIRED)
    foreach(pkg IN LISTS ARG_PACKAGES)
      string(MAKE_C_IDENTIFIER "PKG_${pkg}" var)
      pkg_check_modules(${var} REQUIRED IMPORTED_TARGET ${pkg})
      target_link_libraries(${name} PUBLIC PkgConfig::${var})
    endforeach()
  endif()
endfunction()

# orvane_test(NAME LABEL unit|gl|e2e [SUBFOLDERS] [SHARDS count] [DEPS targets...])
# One GoogleTest program from every test source in the current folder (with SUBFOLDERS, in the
# folders below it too). With SHARDS the program's cases are dealt out over that many CTest
# entries, NAME_shard_1 and on, which CTest can run side by side.
function(orvane_test name)
  cmake_parse_arguments(ARG "SUBFOLDERS" "LABEL;SHARDS" "DEPS" ${ARGN})
  find_package(GTest REQUIRED)
  orvane_sources(sources ${ARG_SUBFOLDERS} *.cpp)
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES UNITY_BUILD_BATCH_SIZE ${ORVANE_TEST_UNITY_BATCH_SIZE})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_support GTest::gtest GTest::gmock)
  set_property(GLOBAL APPEND PROPERTY ORVANE_TEST_PROGRAMS ${name})
  # A tree builds and lists only the tests it runs: the sanitizer build the headless ones, and a
  # tree configured without them (the test run's normal build) the GL and end-to-end ones. The
  # target stays defined, so a folder can still add to it, and can be built by name.
  if(ARG_LABEL STREQUAL "unit")
    set(runs_here ${ORVANE_UNIT_TESTS})
  elseif(ORVANE_SANITIZE)
    set(runs_here OFF)
  else()
    set(runs_here ON)
  endif()
  if(NOT runs_here)
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
    return()
  endif()
  # One CTest entry per program (or per shard): starting a process per test case costs more than
  # the tests themselves under the sanitizers.
  if(ARG_SHARDS)
    orvane_add_test_shards(${name} ${name} ${ARG_SHARDS} ${ARG_LABEL})
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS ${ARG_LABEL})
  endif()
endfunction()

# orvane_add_test_shards(NAME PROGRAM COUNT LABEL [program arguments...])
# COUNT CTest entries NAME_shard_1 to NAME_shard_COUNT, each running its share of PROGRAM's cases
# through GoogleTest's sharding variables. They are marked costly so that CTest starts them before
# the short programs and the short ones fill the cores beside them.
function(orvane_add_test_shards name program count label)
  foreach(index RANGE 1 ${count})
    math(EXPR shard_index "${index} - 1")
    add_test(NAME ${name}_shard_${index} COMMAND ${program} ${ARGN})
    set_tests_properties(${name}_shard_${index} PROPERTIES LABELS ${label} COST 1000
                         ENVIRONMENT "GTEST_TOTAL_SHARDS=${count};GTEST_SHARD_INDEX=${shard_index}")
  endforeach()
endfunction()

# Every test program reuses the precompiled header of tests/support; set once every folder is
# in, since that folder comes later in the walk than most tests.
function(orvane_reuse_test_header)
  get_property(programs GLOBAL PROPERTY ORVANE_TEST_PROGRAMS)
  foreach(program IN LISTS programs)
    target_precompile_headers(${program} REUSE_FROM test_support)
  endforeach()
endfunction()
cmake_language(DEFER CALL orvane_reuse_test_header)

# orvane_fuzz(NAME SOURCE file DEPS targets... )
# A fuzz target. Built as a plain program that replays its seed corpus (fuzz/corpus/NAME)
# and a fixed number of seeded mutations, so every build exercises it; with clang and
# -DORVANE_LIBFUZZER=ON it is linked with libFuzzer instead.
function(orvane_fuzz name)
  cmake_parse_arguments(ARG "" "SOURCE" "DEPS" ${ARGN})
  add_executable(fuzz_${name} ${ARG_SOURCE})
  target_link_libraries(fuzz_${name} PRIVATE ${ARG_DEPS})
  if(ORVANE_LIBFUZZER)
    target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    # One target builds them all, to check that clang still compiles every one.
    if(NOT TARGET fuzz_targets)
      add_custom_target(fuzz_targets)
    endif()
    add_dependencies(fuzz_targets fuzz_${name})
  else()
    target_link_libraries(fuzz_${name} PRIVATE fuzz_replay)
    add_test(NAME fuzz_${name}
             COMMAND fuzz_${name} ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name})
    set_tests_properties(fuzz_${name} PROPERTIES LABELS unit)
  endif()
endfunction()
