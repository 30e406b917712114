# Every folder's sources are globbed, so adding a file needs no edit here.
function(fk_glob out)
  set(files "")
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# fk_library(name dir... [EXCLUDE path...]): a static library over the folders' sources, less the
# excluded folders and files.
function(fk_library name)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  fk_glob(files ${ARG_UNPARSED_ARGUMENTS})
  foreach(dir ${ARG_EXCLUDE})
    list(FILTER files EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${dir}(/|$)")
  endforeach()
  if(NOT files)
    set(stub ${CMAKE_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${stub} "")
    set(files ${stub})
  endif()
  add_library(${name} STATIC ${files})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

# fk_include_root(target dir...): the target, and whoever links it, sees only these folders of the
# source tree (each through a link under the build tree), so its files cannot include the folders
# above it.
function(fk_include_root target)
  set(root ${CMAKE_BINARY_DIR}/include-roots/${target})
  foreach(dir ${ARGN})
    get_filename_component(parent ${root}/${dir} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${dir} ${root}/${dir} SYMBOLIC)
  endforeach()
  set_target_properties(${target} PROPERTIES INCLUDE_DIRECTORIES ${root} INTERFACE_INCLUDE_DIRECTORIES ${root})
endfunction()
