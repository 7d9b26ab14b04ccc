# zov_resource_library(TARGET OUTPUT_NAME SOURCE_DIR): builds a resource library, a binary Qt resource
# file holding every file below SOURCE_DIR under its relative path, as bin/OUTPUT_NAME. Payloads are
# zlib-compressed, the only compression that ResourceLibrary accepts.
function(zov_resource_library target output_name source_dir)
  get_filename_component(source_dir ${source_dir} ABSOLUTE)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${source_dir} ${source_dir}/*)
  list(SORT files)
  set(content "<RCC>\n  <qresource prefix=\"/\">\n")
  set(inputs)
  foreach(file ${files})
    string(APPEND content "    <file alias=\"${file}\">${source_dir}/${file}</file>\n")
    list(APPEND inputs ${source_dir}/${file})
  endforeach()
  string(APPEND content "  </qresource>\n</RCC>\n")
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${target}.qrc)
  file(GENERATE OUTPUT ${qrc} CONTENT "${content}")

  set(output ${CMAKE_BINARY_DIR}/bin/${output_name})
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/bin
    COMMAND Qt6::rcc --binary --compress-algo zlib --output ${output} ${qrc}
    DEPENDS ${qrc} ${inputs} Qt6::rcc
    COMMENT "Resource library ${output_name}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${output})
endfunction()
