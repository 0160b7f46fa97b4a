# Common compile settings and the helper that declares one library per folder.

add_library(tavrek_options INTERFACE)
target_compile_options(tavrek_options INTERFACE -Wall -Wextra)
target_include_directories(tavrek_options INTERFACE ${PROJECT_SOURCE_DIR})
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 at -O3 reports overlapping and oversized copies inside std::string's own inlined code
  # (its bug 105329); none of them is in ours.
  target_compile_options(tavrek_options INTERFACE -Wno-restrict -Wno-stringop-overflow)
endif()
if(TAVREK_SANITIZE)
  target_compile_options(tavrek_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(tavrek_options INTERFACE -fsanitize=address,undefined)
  target_compile_definitions(tavrek_options INTERFACE TAVREK_SANITIZED)
endif()
if(TAVREK_FUZZ)
  # The fuzz build (clang): every library instrumented for libFuzzer's coverage once; only the
  # fuzz targets link the fuzzer itself.
  target_compile_options(tavrek_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(tavrek_options INTERFACE -fsanitize=address,undefined)
  target_compile_definitions(tavrek_options INTERFACE TAVREK_SANITIZED)
endif()

# Most sources include the main window's header, which brings in every campaign table and much
# of the standard library; parsing it is most of a file's compile time under clang. The subsystem
# libraries share one precompiled copy of it, made by a target of its own so that no library
# waits for another to build it. GCC's precompiled header of it is some 130 MB, and loading it
# costs more than parsing the header, so a GCC build does without.
set(tavrek_window_header ${PROJECT_SOURCE_DIR}/app/main_form.h)
set(TAVREK_WINDOW_PCH OFF)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(TAVREK_WINDOW_PCH ON)
  file(WRITE ${CMAKE_BINARY_DIR}/window_header_pch.cpp "")
  add_library(tavrek_window_pch OBJECT ${CMAKE_BINARY_DIR}/window_header_pch.cpp)
  target_link_libraries(tavrek_window_pch PRIVATE tavrek_options)
  target_precompile_headers(tavrek_window_pch PRIVATE ${tavrek_window_header})
endif()

# tavrek_use_window_pch(<target>): under clang, <target> includes the main window's header first
# in every file, from the shared precompiled copy.
function(tavrek_use_window_pch target)
  if(TAVREK_WINDOW_PCH)
    target_precompile_headers(${target} REUSE_FROM tavrek_window_pch)
  endif()
endfunction()

# Unity builds: a library's files are compiled together, a batch of them in one translation
# unit, so that the headers they share (above all the main window's, with every campaign table
# and much of the standard library) are parsed and their inline code compiled once per batch
# rather than once per file. Names local to a file (its anonymous namespace) are therefore kept
# distinct within a library. TAVREK_UNITY_BUILD=OFF compiles file by file, which suits a
# developer rebuilding after a change to one file.
option(TAVREK_UNITY_BUILD "Compile each library's files in batches (unity build)" ON)
set(TAVREK_UNITY_BATCH_SIZE 16 CACHE STRING "Files per translation unit of a unity build")

# tavrek_unity_build(<target>): <target> is built in batches when unity builds are on.
function(tavrek_unity_build target)
  if(TAVREK_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES
      UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${TAVREK_UNITY_BATCH_SIZE})
  endif()
endfunction()

# tavrek_folder_library(<name> [WINDOW_PCH] [DEPENDS libs...])
# Every .cpp file of the calling folder goes into the static library <name>; with WINDOW_PCH
# they are compiled with the main window's precompiled header.
function(tavrek_folder_library name)
  cmake_parse_arguments(ARG "WINDOW_PCH" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    # A folder whose code is headers only so far.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE tavrek_options ${ARG_DEPENDS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC tavrek_options ${ARG_DEPENDS})
  tavrek_unity_build(${name})
  if(ARG_WINDOW_PCH)
    tavrek_use_window_pch(${name})
  endif()
endfunction()
