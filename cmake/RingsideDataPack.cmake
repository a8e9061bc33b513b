# `data-pack`: the build's read-only data folder as one zip archive (build/ringside-data.zip), the
# way an app package carries it; `ringside --data-dir build/ringside-data.zip` reads from inside it.
# The plain copies of the enciphered documents (config-plain) stay out. The archive is written
# under a temporary name and renamed, so a broken run never leaves half an archive in its place.
if(CMAKE_SCRIPT_MODE_FILE)
  get_filename_component(DATA "${DATA}" ABSOLUTE)
  get_filename_component(OUT "${OUT}" ABSOLUTE)
  file(GLOB entries RELATIVE "${DATA}" "${DATA}/*")
  list(REMOVE_ITEM entries config-plain)
  if(NOT entries)
    message(FATAL_ERROR "data-pack: ${DATA} holds no data")
  endif()
  list(SORT entries)
  file(REMOVE "${OUT}.partial")
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf "${OUT}.partial" --format=zip ${entries}
                  WORKING_DIRECTORY "${DATA}" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    file(REMOVE "${OUT}.partial")
    message(FATAL_ERROR "data-pack: could not write ${OUT}")
  endif()
  file(RENAME "${OUT}.partial" "${OUT}")
  message(STATUS "data-pack: ${OUT}")
  return()
endif()

set(RINGSIDE_DATA_PACK "${CMAKE_BINARY_DIR}/ringside-data.zip")
add_custom_target(data-pack
  COMMAND ${CMAKE_COMMAND} -DDATA=${CMAKE_BINARY_DIR}/assets -DOUT=${RINGSIDE_DATA_PACK}
          -P ${CMAKE_CURRENT_LIST_FILE}
  COMMENT "Packing the data folder"
  VERBATIM)
add_dependencies(data-pack ringside_assets)
