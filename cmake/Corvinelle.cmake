# Shared build settings: warnings, sanitizers and the helpers every folder uses.

set(CORVINELLE_ROOT ${CMAKE_CURRENT_SOURCE_DIR})

add_library(corvinelle_options INTERFACE)
target_compile_options(corvinelle_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wconversion -Wsign-conversion -Wdouble-promotion
  -Wformat=2 -Wimplicit-fallthrough
  # g++ 12 reports "literal" + std::string as overlapping copies at -O2 (a compiler bug).
  -Wno-restrict)
target_include_directories(corvinelle_options INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/src)
target_compile_definitions(corvinelle_options INTERFACE
  CORVINELLE_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
  CORVINELLE_VERSION="${PROJECT_VERSION}")

if(CORVINELLE_SANITIZE)
  target_compile_options(corvinelle_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(corvinelle_options INTERFACE -fsanitize=address,undefined)
endif()

# corvinelle_library(NAME SOURCES... [DEPS libs...])
function(corvinelle_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC corvinelle_options ${ARG_DEPS})
endfunction()

# Where tests write the pictures that docs/images shows; scripts/refresh-doc-images.sh copies them
# there. Tests never write into the source tree.
set(CORVINELLE_DOC_IMAGES_DIR ${CMAKE_BINARY_DIR}/doc-images)

# corvinelle_test(NAME SOURCES... [DEPS libs...]): one GoogleTest executable registered with CTest.
function(corvinelle_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  find_package(GTest REQUIRED)
  include(GoogleTest)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE corvinelle_options ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE CORVINELLE_DOC_IMAGES_DIR="${CORVINELLE_DOC_IMAGES_DIR}")
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CORVINELLE_ROOT} DISCOVERY_TIMEOUT 60)
endfunction()

# corvinelle_bench(NAME SOURCES... [DEPS libs...]): one Google Benchmark executable.
function(corvinelle_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE corvinelle_options ${ARG_DEPS} benchmark::benchmark_main)
endfunction()

# Adds every listed sub folder that has a CMakeLists.txt (tests/ and bench/ use it per area).
function(corvinelle_add_present_subdirs)
  foreach(dir IN LISTS ARGN)
    file(RELATIVE_PATH rel ${CORVINELLE_ROOT} ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
    if(CORVINELLE_ONLY AND NOT rel MATCHES "${CORVINELLE_ONLY}")
      continue()
    endif()
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
