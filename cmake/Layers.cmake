# lectaria_layer(FOLDER DEPENDS layer... [EXCLUDE subfolder...]) builds one
# layer: the static library lectaria_<FOLDER with "/" as "_"> of every .cpp
# below FOLDER (less the EXCLUDE subfolders, which hold programs of their
# own), linked to the layers it depends on.
#
# A layer sees the headers of itself and of the layers below it, and no
# others: its include path is a tree of links made at configure time,
# build/layers/<name>, that holds just those folders, so that
# #include "library/..." keeps working and an include of a higher layer's
# header does not compile. scripts/check-includes.sh checks the same rule on
# the sources, without a build, from these calls.
function(lectaria_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "DEPENDS;EXCLUDE")
  string(REPLACE "/" "_" name "${folder}")
  set(source_dir ${PROJECT_SOURCE_DIR}/${folder})

  set(folders ${folder})
  set(below)
  foreach(dependency ${layer_DEPENDS})
    string(REPLACE "/" "_" dependency_name "${dependency}")
    if(NOT TARGET lectaria_${dependency_name})
      message(STATUS "lectaria_${name} not built: lectaria_${dependency_name} is missing")
      return()
    endif()
    get_property(dependency_folders GLOBAL PROPERTY LECTARIA_LAYER_FOLDERS_${dependency_name})
    list(APPEND folders ${dependency_folders})
    list(APPEND below lectaria_${dependency_name})
  endforeach()
  list(REMOVE_DUPLICATES folders)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source_dir}/*.cpp)
  foreach(excluded ${layer_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${source_dir}/${excluded}/")
  endforeach()
  if(NOT sources)
    return()
  endif()
  set_property(GLOBAL PROPERTY LECTARIA_LAYER_FOLDERS_${name} ${folders})

  set(tree ${PROJECT_BINARY_DIR}/layers/${name})
  file(REMOVE_RECURSE ${tree})
  foreach(visible ${folders})
    get_filename_component(parent ${tree}/${visible} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${visible} ${tree}/${visible} SYMBOLIC)
  endforeach()

  add_library(lectaria_${name} STATIC ${sources})
  target_include_directories(lectaria_${name} PUBLIC ${tree})
  target_link_libraries(lectaria_${name} PUBLIC ${below})
endfunction()
