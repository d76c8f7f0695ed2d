# quellmoor_layer(<folder> <module> [<layer below>])
#
# Makes src/<folder> the static library quellmoor_<folder>, whose QML_ELEMENT classes form the QML
# module Quellmoor.<module>. It links only the layer below it.
function(quellmoor_layer folder module)
  set(target quellmoor_${folder})
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${folder}/*.h)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  qt_add_library(${target} STATIC ${headers} ${sources})
  qt_add_qml_module(${target} URI Quellmoor.${module} VERSION 1.0
                    OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/Quellmoor/${module}
                    NO_PLUGIN NO_GENERATE_QMLDIR NO_CACHEGEN NO_LINT NO_IMPORT_SCAN)

  # Under Ninja, moc runs again only when a file it read last time changes; AUTOGEN_TARGET_DEPENDS
  # merely orders it. A header or source that the glob finds anew would go unread, leaving its
  # class without moc code and its QML type unregistered. So when the set of files changes, remove
  # moc's stamp, which makes the next build run it.
  set(file_list ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen_files.txt)
  string(JOIN "\n" files ${headers} ${sources})
  set(files_before "")
  if(EXISTS ${file_list})
    file(READ ${file_list} files_before)
  endif()
  if(NOT files STREQUAL files_before)
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    file(WRITE ${file_list} "${files}")
  endif()

  # The generated type registration includes each header by its bare name.
  list(TRANSFORM headers REPLACE "/[^/]+$" "" OUTPUT_VARIABLE header_folders)
  list(REMOVE_DUPLICATES header_folders)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
                              PROPERTIES INCLUDE_DIRECTORIES "${header_folders}")

  if(ARGN)
    target_link_libraries(${target} PUBLIC quellmoor_${ARGN})
    quellmoor_reuse_precompiled_headers(${target})
  endif()
  set_property(GLOBAL APPEND PROPERTY QUELLMOOR_LAYERS ${target})
endfunction()

function(quellmoor_reuse_precompiled_headers target)
  target_precompile_headers(${target} REUSE_FROM quellmoor_platform)
endfunction()

# quellmoor_program(<name> <sources>...)
#
# An executable that holds the whole client. Components are named only by templates, so the linker
# must not drop the ones that no code refers to.
function(quellmoor_program name)
  add_executable(${name} ${ARGN})
  get_property(layers GLOBAL PROPERTY QUELLMOOR_LAYERS)
  target_link_libraries(${name} PRIVATE quellmoor_app)
  foreach(layer IN LISTS layers)
    set_property(TARGET ${name} PROPERTY LINK_LIBRARY_OVERRIDE_${layer} WHOLE_ARCHIVE)
  endforeach()
  # The precompiled headers are position-independent code of the library kind.
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  target_compile_options(${name} PRIVATE -fPIC)
  quellmoor_reuse_precompiled_headers(${name})
  add_dependencies(${name} quellmoor_resources)
endfunction()
