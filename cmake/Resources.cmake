# Packs resources/ and the synthesised sounds into quellmoor.rcc beside the programs. A changed
# template or picture then needs no compiler and no linker.
function(quellmoor_bundle_resources)
  set(root ${PROJECT_SOURCE_DIR}/resources)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${root} ${root}/*)
  set(entries "")
  foreach(file IN LISTS files)
    string(APPEND entries "<file alias=\"${file}\">${root}/${file}</file>\n")
  endforeach()
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/resources.qrc
       CONTENT "<RCC><qresource>\n${entries}</qresource></RCC>\n")
  list(TRANSFORM files PREPEND ${root}/)

  file(GLOB synthesiser CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/sounds/*.js)
  set(sounds ${PROJECT_BINARY_DIR}/sounds/sounds.qrc)
  add_custom_command(OUTPUT ${sounds}
    COMMAND ${NODE_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/sounds/main.js ${PROJECT_BINARY_DIR}/sounds
    DEPENDS ${synthesiser} COMMENT "Synthesising the sounds" VERBATIM)

  # A running client maps the bundle. It is written beside it and then renamed over it, so that a
  # rebuild never changes the file under a client that is still running: it keeps the old one.
  set(bundle ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/quellmoor.rcc)
  add_custom_command(OUTPUT ${bundle}
    COMMAND Qt6::rcc --binary --no-compress -o ${bundle}.part ${PROJECT_BINARY_DIR}/resources.qrc
            ${sounds}
    COMMAND ${CMAKE_COMMAND} -E rename ${bundle}.part ${bundle}
    DEPENDS ${files} ${sounds} ${PROJECT_BINARY_DIR}/resources.qrc
    COMMENT "Bundling the resources" VERBATIM)
  add_custom_target(quellmoor_resources ALL DEPENDS ${bundle})
endfunction()
