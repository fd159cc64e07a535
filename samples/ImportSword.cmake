# cmake -DIMPORTER=... -DMODULES=... -DWORK=... -P ImportSword.cmake
#
# Converts every SWORD Bible that lectaria-import --list names into
# MODULES/<abbreviation>, and the commentaries named below into
# MODULES/Commentaries/<name>, where the scan files them as commentaries,
# unless that module is there already. A module is written into WORK first
# and moved into place whole, so an interrupted build never leaves half a
# module for the reader to find. Each is written in the code page of its
# language; one whose letters that code page cannot hold is written in the
# code page the importer names instead (UTF-8 for the KJV's Hebrew
# letters). The importer's summary of each conversion is shown.
set(sample_commentaries MHCC)

execute_process(COMMAND ${IMPORTER} --list
  OUTPUT_VARIABLE listing
  RESULT_VARIABLE status
  ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(WARNING "lectaria-import --list failed: ${errors}")
  return()
endif()

# Lines of NAME TAB ABBREVIATION TAB DESCRIPTION [TAB commentary]; a ";"
# would split the list.
string(REPLACE ";" "," listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^([^\t]+)\t([^\t]*)\t([^\t]*)(\tcommentary)?$")
    continue()
  endif()
  set(name ${CMAKE_MATCH_1})
  set(folder ${CMAKE_MATCH_2})
  set(description ${CMAKE_MATCH_3})
  set(kind ${CMAKE_MATCH_4})
  if("${folder}" STREQUAL "")
    set(folder ${name})
  endif()
  string(REGEX REPLACE "[^A-Za-z0-9_.-]" "_" folder "${folder}")
  if(kind)
    list(FIND sample_commentaries ${name} wanted)
    if(wanted EQUAL -1)
      continue()
    endif()
    set(folder Commentaries/${folder})
  endif()
  if(EXISTS ${MODULES}/${folder}/lectcat.ini)
    continue()
  endif()
  file(REMOVE_RECURSE ${WORK}/${folder} ${MODULES}/${folder})
  file(MAKE_DIRECTORY ${WORK})
  execute_process(COMMAND ${IMPORTER} ${name} ${WORK}/${folder}
    RESULT_VARIABLE status
    OUTPUT_QUIET
    ERROR_VARIABLE report)
  if(NOT status EQUAL 0 AND report MATCHES "--codepage ([0-9]+)[^;]* holds them all")
    execute_process(COMMAND ${IMPORTER} --force --codepage ${CMAKE_MATCH_1} ${name} ${WORK}/${folder}
      RESULT_VARIABLE status
      OUTPUT_QUIET
      ERROR_VARIABLE report)
  endif()
  if(status EQUAL 0)
    get_filename_component(parent ${MODULES}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(RENAME ${WORK}/${folder} ${MODULES}/${folder})
    message(STATUS "Sample module ${folder}: ${description}")
    # The importer's summary: what it wrote and which characters the code
    # page could not hold, replaced by their nearest equivalents.
    string(REPLACE ";" "," report "${report}")
    string(REPLACE "\n" ";" report "${report}")
    foreach(line IN LISTS report)
      if(NOT line STREQUAL "")
        message(STATUS "  ${line}")
      endif()
    endforeach()
  else()
    file(REMOVE_RECURSE ${WORK}/${folder})
    message(WARNING "lectaria-import ${name} failed: ${report}")
  endif()
endforeach()
