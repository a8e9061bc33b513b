# Deployment settings read from a settings file (KEY=VALUE lines). A deployment points
# RINGSIDE_SETTINGS_FILE at its own file; the default file holds the development values.
set(RINGSIDE_SETTINGS_FILE "${CMAKE_SOURCE_DIR}/settings/build.settings" CACHE FILEPATH
    "Deployment settings (pass phrase, identity, server address)")

function(ringside_read_setting key out default)
  set(value "${default}")
  if(EXISTS "${RINGSIDE_SETTINGS_FILE}")
    file(STRINGS "${RINGSIDE_SETTINGS_FILE}" lines REGEX "^${key}=")
    if(lines)
      list(GET lines 0 line)
      string(LENGTH "${key}=" prefix)
      string(SUBSTRING "${line}" ${prefix} -1 value)
    endif()
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()
