# The deployment's cipher pass phrase and the enciphered app documents.
#
# The pass phrase comes from the settings file (Cipher_Passwords=...) or, overriding it, from
# -DCipher_Passwords=... (remembered in the build's private folder; -DCipher_Passwords= with no
# value goes back to the settings file). No file others can read holds it: it is kept out of the
# cache (CMakeCache.txt is world-readable), the generated source and the encipher step's copy lie in
# the private folder (mode 0700, files 0600), and the objects and programs carry it masked. The
# encipher step reads it from its file, never from a command line.

set(RINGSIDE_PRIVATE_DIR "${CMAKE_BINARY_DIR}/private")
file(MAKE_DIRECTORY "${RINGSIDE_PRIVATE_DIR}")
file(CHMOD "${RINGSIDE_PRIVATE_DIR}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(_ringside_pass_override "${RINGSIDE_PRIVATE_DIR}/cipher_passphrase.override")

ringside_read_setting(Cipher_Passwords _ringside_pass "")
if(DEFINED CACHE{Cipher_Passwords})
  # An older build folder kept the settings file's value in its cache: that is no override.
  if(NOT (DEFINED CACHE{_RINGSIDE_PASS_SEEN_IN_FILE} AND
          "$CACHE{Cipher_Passwords}" STREQUAL "$CACHE{_RINGSIDE_PASS_SEEN_IN_FILE}"))
    if("$CACHE{Cipher_Passwords}" STREQUAL "")
      file(REMOVE "${_ringside_pass_override}")
    else()
      file(WRITE "${_ringside_pass_override}" "$CACHE{Cipher_Passwords}")
      file(CHMOD "${_ringside_pass_override}" FILE_PERMISSIONS OWNER_READ OWNER_WRITE)
    endif()
  endif()
  unset(Cipher_Passwords CACHE)
  unset(_RINGSIDE_PASS_SEEN_IN_FILE CACHE)
endif()
if(EXISTS "${_ringside_pass_override}")
  file(READ "${_ringside_pass_override}" _ringside_pass)
endif()
set(Cipher_Passwords "${_ringside_pass}")
if("${Cipher_Passwords}" STREQUAL "")
  message(FATAL_ERROR "Cipher_Passwords is empty: set it in ${RINGSIDE_SETTINGS_FILE} or with -DCipher_Passwords=...")
endif()
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${RINGSIDE_SETTINGS_FILE}")
# Where older builds wrote the generated source, and its object, readable by all.
file(REMOVE "${CMAKE_BINARY_DIR}/generated/adsdk/BuildSettings.cpp"
     "${CMAKE_BINARY_DIR}/adsdk/CMakeFiles/adsdk.dir/__/generated/adsdk/BuildSettings.cpp.o")

# Base address of the folder that holds the account and online documents. Empty: the build's own
# "server" folder as a file address.
ringside_read_setting(Ad_Server_Base _ringside_server_base "")
if("${_ringside_server_base}" STREQUAL "")
  string(REPLACE " " "%20" _ringside_server_path "${CMAKE_BINARY_DIR}/server")
  set(_ringside_server_base "file://${_ringside_server_path}")
endif()
set(RINGSIDE_AD_SERVER_BASE "${_ringside_server_base}" CACHE INTERNAL "")
# What the start-up scene fetches to tell a device with a network from one without. Empty: the
# online document of the server folder above, so a build fetched from its own folder is online.
ringside_read_setting(Connectivity_Probe _ringside_probe "")
if("${_ringside_probe}" STREQUAL "")
  set(_ringside_probe "${RINGSIDE_AD_SERVER_BASE}/online.xml")
endif()
set(RINGSIDE_CONNECTIVITY_PROBE "${_ringside_probe}" CACHE INTERNAL "")

set(RINGSIDE_PASSPHRASE_FILE "${RINGSIDE_PRIVATE_DIR}/cipher_passphrase")
set(RINGSIDE_STREAMING_ASSETS "${CMAKE_BINARY_DIR}/assets/StreamingAssets")
set(RINGSIDE_SERVER_DIR "${CMAKE_BINARY_DIR}/server")

# Rewrites a file only when its content changes, so what depends on it is not rebuilt for nothing.
function(_ringside_write_if_changed path content)
  if(EXISTS "${path}")
    file(READ "${path}" old)
    if(old STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE "${path}" "${content}")
endfunction()

# Adds the generated BuildSettings.cpp to `target`: the pass phrase as bytes XORed with a mask
# drawn from its own hash, so no object or program built from it holds the phrase in plain text.
function(ringside_add_build_settings_source target)
  string(HEX "${Cipher_Passwords}" hex)
  string(LENGTH "${hex}" hex_length)
  string(SHA256 mask_hex "ringside cipher mask:${Cipher_Passwords}")
  string(LENGTH "${mask_hex}" mask_length)
  while(mask_length LESS hex_length)
    string(SHA256 more "${mask_hex}")
    string(APPEND mask_hex "${more}")
    string(LENGTH "${mask_hex}" mask_length)
  endwhile()
  set(masked "")
  set(mask "")
  math(EXPR last "${hex_length} - 2")
  foreach(i RANGE 0 ${last} 2)
    string(SUBSTRING "${hex}" ${i} 2 byte)
    string(SUBSTRING "${mask_hex}" ${i} 2 key)
    math(EXPR value "0x${byte} ^ 0x${key}" OUTPUT_FORMAT HEXADECIMAL)
    list(APPEND masked "${value}")
    list(APPEND mask "0x${key}")
  endforeach()
  string(REPLACE ";" ", " RINGSIDE_CIPHER_MASKED "${masked}")
  string(REPLACE ";" ", " RINGSIDE_CIPHER_MASK "${mask}")
  set(probe "${RINGSIDE_CONNECTIVITY_PROBE}")
  string(REPLACE "\\" "\\\\" probe "${probe}")
  string(REPLACE "\"" "\\\"" probe "${probe}")
  set(RINGSIDE_CONNECTIVITY_PROBE_C "${probe}")
  set(generated "${RINGSIDE_PRIVATE_DIR}/generated/BuildSettings.cpp")
  configure_file(${CMAKE_SOURCE_DIR}/adsdk/BuildSettings.cpp.in "${generated}" @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE)
  target_sources(${target} PRIVATE "${generated}")
endfunction()

function(_ringside_write_passphrase_file)
  _ringside_write_if_changed("${RINGSIDE_PASSPHRASE_FILE}" "${Cipher_Passwords}")
  file(CHMOD "${RINGSIDE_PASSPHRASE_FILE}" FILE_PERMISSIONS OWNER_READ OWNER_WRITE)
endfunction()

# ringside_encipher_documents(TARGET <name> TOOL <adconfig target>
#                             FILES <source>=<output>[=<validate type>] ...)
# A configuration document (given with its type) is configured first (@RINGSIDE_AD_SERVER_BASE@
# becomes the document server's base address) and validated; other texts are taken byte for byte.
# Each is then enciphered into <output>. <name> is a target built by default that holds every output.
function(ringside_encipher_documents)
  cmake_parse_arguments(ARG "" "TARGET;TOOL" "FILES" ${ARGN})
  _ringside_write_passphrase_file()
  set(outputs "")
  foreach(entry ${ARG_FILES})
    string(REPLACE "=" ";" parts "${entry}")
    list(LENGTH parts count)
    list(GET parts 0 source)
    list(GET parts 1 output)
    set(type "")
    if(count GREATER 2)
      list(GET parts 2 type)
    endif()
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}/assets/config" "${source}")
    set(plain "${CMAKE_BINARY_DIR}/assets/config-plain/${rel}")
    set(validate "")
    # A cross build runs the freshly built tool through the target's emulator.
    set(tool ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${ARG_TOOL}>)
    if(type)
      configure_file("${source}" "${plain}" @ONLY)
      set(validate COMMAND ${tool} validate --type ${type} "${plain}")
    else()
      configure_file("${source}" "${plain}" COPYONLY)
    endif()
    get_filename_component(outdir "${output}" DIRECTORY)
    add_custom_command(OUTPUT "${output}"
      ${validate}
      COMMAND ${CMAKE_COMMAND} -E make_directory "${outdir}"
      COMMAND ${tool} encrypt --passphrase-file "${RINGSIDE_PASSPHRASE_FILE}"
              --input "${plain}" --output "${output}"
      DEPENDS "${source}" "${plain}" ${ARG_TOOL} "${RINGSIDE_PASSPHRASE_FILE}"
      COMMENT "Enciphering ${rel}"
      VERBATIM)
    list(APPEND outputs "${output}")
  endforeach()
  add_custom_target(${ARG_TARGET} ALL DEPENDS ${outputs})
  # Tests and the game read the enciphered files; they are made before either. The targets are
  # defined after this folder, so the link is made once the whole project is read.
  set_property(GLOBAL APPEND PROPERTY RINGSIDE_ASSET_TARGETS ${ARG_TARGET})
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _ringside_assets_before_users)
endfunction()

function(_ringside_assets_before_users)
  get_property(assets GLOBAL PROPERTY RINGSIDE_ASSET_TARGETS)
  foreach(user ringside test_adsdk test_tools test_content bench_adconfig data-pack)
    if(TARGET ${user})
      add_dependencies(${user} ${assets})
    endif()
  endforeach()
  # Where the tool tests and the benchmark find the built files.
  if(TARGET test_tools)
    target_compile_definitions(test_tools PRIVATE RINGSIDE_TEST_ASSETS_DIR="${CMAKE_BINARY_DIR}/assets")
  endif()
  if(TARGET bench_adconfig)
    target_compile_definitions(bench_adconfig PRIVATE RINGSIDE_BENCH_SERVER_DIR="${CMAKE_BINARY_DIR}/server")
  endif()
endfunction()
