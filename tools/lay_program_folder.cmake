# Lays the shipped files of STAGE_DIR into the program folder PROGRAM_DIR without
# ever replacing a file the program folder already has: those are the user's
# (tickets, databases with their filter conditions, drawings, ini files, wheels).
# A missing file is copied; a database the folder has gains the tables that the
# shipped one has and it lacks, with their rows, and keeps its own.
# Usage: cmake -DSTAGE_DIR=... -DPROGRAM_DIR=... -DMAKE_DATABASE=... -P lay_program_folder.cmake

file(GLOB_RECURSE shipped RELATIVE ${STAGE_DIR} ${STAGE_DIR}/*)
foreach(rel IN LISTS shipped)
  set(source ${STAGE_DIR}/${rel})
  set(target ${PROGRAM_DIR}/${rel})
  if(NOT EXISTS ${target})
    get_filename_component(folder ${target} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(COPY_FILE ${source} ${target})
  elseif(rel MATCHES "\\.mdb$")
    execute_process(COMMAND ${MAKE_DATABASE} --add-tables ${target} ${source} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "Could not add the shipped tables of ${source} to ${target}")
    endif()
  endif()
endforeach()
