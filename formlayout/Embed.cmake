# A file's bytes as a C++ source, so that a program carries the file in
# itself on every platform: formlayout_embed(TARGET FILE FUNCTION) adds to
# TARGET a source that defines std::string_view FUNCTION() with FILE's text,
# made again whenever FILE changes. As a script (cmake -P) it writes that
# source: -DINPUT=file -DOUTPUT=source -DFUNCTION=name.
if(CMAKE_SCRIPT_MODE_FILE)
  file(READ ${INPUT} bytes HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")
  string(REGEX REPLACE "(('[^']*',){16})" "\\1\n    " bytes "${bytes}")
  file(WRITE ${OUTPUT}.new
       "// Made by the build from ${FUNCTION}'s file; not to be edited.\n"
       "#include <string_view>\n\n"
       "namespace {\nconst char kBytes[] = {\n    ${bytes}};\n}  // namespace\n\n"
       "std::string_view ${FUNCTION}() {\n  return {kBytes, sizeof kBytes};\n}\n")
  file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
  file(REMOVE ${OUTPUT}.new)
  return()
endif()

function(formlayout_embed target file function)
  get_filename_component(input ${file} ABSOLUTE)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${function}.cpp)
  add_custom_command(OUTPUT ${output}
                     COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${output}
                             -DFUNCTION=${function} -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
                     DEPENDS ${input} ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
                     COMMENT "Embedding ${file}" VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()
