# Which headers a target may include. Headers are named from the project root ("engine/...",
# "hosts/core/..."), but the root itself is nobody's include directory: each source folder is
# linked into a directory of its own under the build tree, and a target gets those of its own
# folders, and through what it links those of the targets below it. An include of a layer above
# (the engine reaching into the game) finds no file and fails to compile; tests/layering checks it.
include(GNUInstallDirs)

set(TUMBLEROO_HEADER_ROOTS ${PROJECT_BINARY_DIR}/header-folders)

# The include directory that holds only `folder` (a path below the project root).
function(tumbleroo_header_root folder out)
  string(REPLACE "/" "_" name ${folder})
  set(root ${TUMBLEROO_HEADER_ROOTS}/${name})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# tumbleroo_headers(target folder...): the target's sources and, for a library, whoever links it
# include the headers of these folders. Installed, the headers keep their paths under
# include/tumbleroo/.
function(tumbleroo_headers target)
  get_target_property(type ${target} TYPE)
  set(scope PUBLIC)
  if(type STREQUAL "EXECUTABLE")
    set(scope PRIVATE)
  endif()
  foreach(folder ${ARGN})
    tumbleroo_header_root(${folder} root)
    target_include_directories(${target} ${scope} $<BUILD_INTERFACE:${root}>)
  endforeach()
  if(NOT type STREQUAL "EXECUTABLE")
    target_include_directories(${target} INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/tumbleroo>)
  endif()
endfunction()
