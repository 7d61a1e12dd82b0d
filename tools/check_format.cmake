# Checks that every C++ source under src/, tests/, bench/ and tools/ is laid out
# as .clang-format says. Only clang-format 14 is accepted: other versions lay
# some lines out differently, so their verdict would not be the one the files
# were formatted by.
# Usage: cmake -DSOURCE_DIR=<repository> -P check_format.cmake

find_program(CLANG_FORMAT NAMES clang-format-14 clang-format)
if(NOT CLANG_FORMAT)
  message(FATAL_ERROR "clang-format 14 is not installed (Debian package clang-format-14)")
endif()
execute_process(COMMAND ${CLANG_FORMAT} --version OUTPUT_VARIABLE version)
if(NOT version MATCHES "version 14\\.")
  message(FATAL_ERROR "${CLANG_FORMAT} is not clang-format 14: ${version}")
endif()

set(sources)
foreach(folder src tests bench tools)
  file(GLOB_RECURSE found ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
  list(APPEND sources ${found})
endforeach()
list(SORT sources)

execute_process(COMMAND ${CLANG_FORMAT} --style=file --dry-run --Werror ${sources}
                WORKING_DIRECTORY ${SOURCE_DIR}
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  string(LENGTH "${errors}" length)
  if(length GREATER 6000)
    string(SUBSTRING "${errors}" 0 6000 errors)
  endif()
  message(FATAL_ERROR "Files not laid out as .clang-format says (format them with "
                      "clang-format-14 -i <file>):\n${errors}")
endif()
