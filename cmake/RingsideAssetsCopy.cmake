# Copies the source tree's assets/ to the build's assets folder, where the app's data path and the
# tests' RINGSIDE_ASSETS point. assets/config is left out: its documents are enciphered by their
# own build step. Runs on every build; unchanged files are skipped (file(COPY) compares times).
if(CMAKE_SCRIPT_MODE_FILE)
  file(MAKE_DIRECTORY "${DST}")
  file(GLOB entries RELATIVE "${SRC}" "${SRC}/*")
  foreach(entry ${entries})
    if(NOT entry STREQUAL "config")
      file(COPY "${SRC}/${entry}" DESTINATION "${DST}")
    endif()
  endforeach()
  # The certificate authorities https trusts, packed with the data as a phone needs them
  # (Debian's ca-certificates bundle); copied only when it changed.
  set(bundle /etc/ssl/certs/ca-certificates.crt)
  if(EXISTS "${bundle}")
    file(COPY_FILE "${bundle}" "${DST}/cacert.pem" ONLY_IF_DIFFERENT)
  endif()
  return()
endif()

add_custom_target(ringside_assets ALL
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/assets -DDST=${CMAKE_BINARY_DIR}/assets
          -P ${CMAKE_CURRENT_LIST_FILE}
  COMMENT "Copying assets"
  VERBATIM)
# Everything links the engine, so every program and test finds the assets in place.
add_dependencies(engine ringside_assets)
