# Runs check_layers.cmake on small trees of its own: a tree that follows its
# layers passes; a wrong-way include, a window header or Qt in the core fails,
# naming the file and the include.
#   cmake -DWORK_DIR=<scratch folder> -P check_layers_selftest.cmake
cmake_minimum_required(VERSION 3.25)
set(check ${CMAKE_CURRENT_LIST_DIR}/check_layers.cmake)
set(tree ${WORK_DIR}/layers_selftest)

function(make_tree)
  file(REMOVE_RECURSE ${tree})
  file(WRITE ${tree}/Layers.cmake [=[
set(TAVELIUM_LAYERS low middle high)
set(TAVELIUM_LAYER_low_FOLDERS low)
set(TAVELIUM_LAYER_middle_FOLDERS middle)
set(TAVELIUM_LAYER_middle_USES low)
set(TAVELIUM_LAYER_high_FOLDERS high/one high/two)
set(TAVELIUM_LAYER_high_USES middle)
]=])
  file(WRITE ${tree}/low/Low.h "#pragma once\n#include <vector>\n")
  file(WRITE ${tree}/middle/Middle.h "#pragma once\n#include \"low/Low.h\"\n")
  file(WRITE ${tree}/high/one/High.cpp "#include \"middle/Middle.h\"\n#include \"low/Low.h\"\n#include \"high/two/Two.h\"\n")
  file(WRITE ${tree}/high/two/Two.h "#pragma once\n")
  file(WRITE ${tree}/high/ui/Window.h "#pragma once\n#include <QWidget>\n#include \"high/one/High.cpp\"\n")
  file(WRITE ${tree}/main.cpp "#include \"high/ui/Window.h\"\n")
endfunction()

function(run_check expect_pass needle)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${check}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(text "${out}${err}")
  if(expect_pass AND NOT result EQUAL 0)
    message(FATAL_ERROR "a tree that follows its layers failed:\n${text}")
  endif()
  if(NOT expect_pass AND result EQUAL 0)
    message(FATAL_ERROR "the check passed a tree with ${needle}:\n${text}")
  endif()
  if(needle)
    string(FIND "${text}" "${needle}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the check did not say \"${needle}\":\n${text}")
    endif()
  endif()
endfunction()

make_tree()
run_check(TRUE "")

make_tree()
file(APPEND ${tree}/low/Low.h "#include \"middle/Middle.h\"\n")
run_check(FALSE "low/Low.h: includes \"middle/Middle.h\": library low does not link middle")

make_tree()
file(WRITE ${tree}/middle/Middle.cpp "#include \"high/two/Two.h\"\n")
run_check(FALSE "middle/Middle.cpp: includes \"high/two/Two.h\"")

make_tree()
file(WRITE ${tree}/middle/Bad.cpp "#include \"high/ui/Window.h\"\n")
run_check(FALSE "middle/Bad.cpp: includes \"high/ui/Window.h\": the core never includes a window")

make_tree()
file(WRITE ${tree}/low/Qt.cpp "#include <QString>\n")
run_check(FALSE "low/Qt.cpp: includes <QString>")

make_tree()
file(WRITE ${tree}/stray/Loose.cpp "\n")
run_check(FALSE "stray/Loose.cpp: lies in no library")

file(REMOVE_RECURSE ${tree})
message("the include check passes a sound tree and names every wrong include")
