# Fails, naming the file and the line, when a window's source (a ui/ folder, or
# the start-up in the root folder) connects a signal to the program's own code
# other than with ConnectGuarded, or hands Qt a queued or timed call of the
# program's code that Guarded does not wrap: a failure of the program's code
# must be shown before it reaches Qt's (see src/platform/ui/Application.h).
# Qt's own wiring may use connect, singleShot and invokeMethod as they are: a
# signal to a Qt class's slot or signal, a call of a Qt class's member.
#   cmake -DSOURCE_DIR=<src folder> -P check_handlers.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<src folder> -P check_handlers.cmake")
endif()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

set(qt_member "&Q[A-Za-z0-9_]*::[A-Za-z0-9_]+")

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
list(SORT files)
set(problems 0)
set(calls 0)
foreach(file IN LISTS files)
  if(NOT file MATCHES "(^|/)ui/" AND file MATCHES "/")
    continue()
  endif()
  file(READ ${SOURCE_DIR}/${file} text)
  set(line 1)
  while(TRUE)
    string(REGEX MATCH "(^|[^A-Za-z0-9_])(connect|singleShot|invokeMethod)\\(" found "${text}")
    if(NOT found)
      break()
    endif()
    string(FIND "${text}" "${found}" at)
    string(REGEX MATCH "[A-Za-z]+\\($" name "${found}")
    string(LENGTH "${found}" length)
    string(LENGTH "${name}" name_length)
    math(EXPR start "${at} + ${length} - ${name_length}")
    string(SUBSTRING "${text}" 0 ${start} before)
    string(REGEX MATCHALL "\n" newlines "${before}")
    list(LENGTH newlines count)
    math(EXPR line "${line} + ${count}")
    string(SUBSTRING "${text}" ${start} -1 text)
    # The call up to its statement's end or a lambda's body, on one line.
    string(REGEX MATCH "^[^{;]*" call "${text}")
    string(REGEX REPLACE "[ \t\r\n]+" " " call "${call}")
    string(REGEX REPLACE "\\(.*" "" name "${name}")
    # A mention in a comment is no call.
    string(REGEX REPLACE ".*\n" "" line_before "${before}")
    if(NOT line_before MATCHES "//")
      math(EXPR calls "${calls} + 1")
      if(call MATCHES "Guarded\\(")
      elseif(name STREQUAL "invokeMethod" AND call MATCHES "^invokeMethod\\([^,]*, *${qt_member} *[,)]")
      elseif(NOT name STREQUAL "invokeMethod" AND call MATCHES ", *${qt_member} *\\) *$")
      elseif(name STREQUAL "connect")
        message("${file}:${line}: connects a signal to the program's code without ConnectGuarded")
        math(EXPR problems "${problems} + 1")
      else()
        message("${file}:${line}: hands Qt a call of the program's code (${name}) without Guarded")
        math(EXPR problems "${problems} + 1")
      endif()
    endif()
    string(LENGTH "${name}" name_length)
    string(SUBSTRING "${text}" ${name_length} -1 text)
  endwhile()
endforeach()

if(problems GREATER 0)
  message(FATAL_ERROR "${problems} call(s) let a failure of the program's code reach Qt's")
endif()
message("${calls} connections and calls through Qt are guarded or Qt's own wiring")
