# A target that bakes a folder of resource sources. The baker itself decides which products are out of date.
function(add_baked_folder name sources output)
  set(baker ${CMAKE_SOURCE_DIR}/tools/bake)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.stamp)
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${sources}/* ${baker}/*.py)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${PYTHON} -B ${baker}/bake.py ${CMAKE_CURRENT_SOURCE_DIR}/${sources} ${output}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${inputs}
    COMMENT "Baking ${sources}")
  add_custom_target(${name} ALL DEPENDS ${stamp})
endfunction()
