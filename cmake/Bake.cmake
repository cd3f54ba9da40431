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

# A target that generates the level files, their tutorials and the champion table from levels/.
function(add_baked_levels name output)
  set(generator ${CMAKE_SOURCE_DIR}/tools/levels)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/levels.stamp)
  file(GLOB inputs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/levels/* ${generator}/*.py)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${PYTHON} -B ${generator}/bake_levels.py ${output}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${inputs}
    COMMENT "Baking levels")
  add_custom_target(${name} ALL DEPENDS ${stamp})
endfunction()
