# The deployment's cipher pass phrase and the enciphered app documents.
#
# Cipher_Passwords is a cache variable seeded from the settings file (Cipher_Passwords=...). It
# reaches the code through a generated source and the encipher step through a file in the build
# folder readable only by its owner, never through a command line.

ringside_read_setting(Cipher_Passwords _ringside_pass_from_file "")
if(NOT DEFINED Cipher_Passwords OR "${Cipher_Passwords}" STREQUAL "${_RINGSIDE_PASS_SEEN_IN_FILE}")
  # Follows the settings file until someone overrides it with -DCipher_Passwords=...
  set(Cipher_Passwords "${_ringside_pass_from_file}" CACHE STRING
      "Pass phrase of the enciphered configuration documents and local texts" FORCE)
endif()
set(_RINGSIDE_PASS_SEEN_IN_FILE "${_ringside_pass_from_file}" CACHE INTERNAL "")
mark_as_advanced(Cipher_Passwords)
if("${Cipher_Passwords}" STREQUAL "")
  message(FATAL_ERROR "Cipher_Passwords is empty: set it in ${RINGSIDE_SETTINGS_FILE} or with -DCipher_Passwords=...")
endif()
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${RINGSIDE_SETTINGS_FILE}")

# Base address of the folder that holds the account and online documents. Empty: the build's own
# "server" folder as a file address.
ringside_read_setting(Ad_Server_Base _ringside_server_base "")
if("${_ringside_server_base}" STREQUAL "")
  string(REPLACE " " "%20" _ringside_server_path "${CMAKE_BINARY_DIR}/server")
  set(_ringside_server_base "file://${_ringside_server_path}")
endif()
set(RINGSIDE_AD_SERVER_BASE "${_ringside_server_base}" CACHE INTERNAL "")

set(RINGSIDE_PASSPHRASE_FILE "${CMAKE_BINARY_DIR}/private/cipher_passphrase")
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

# Adds the generated BuildSettings.cpp (the pass phrase as a C string) to `target`.
function(ringside_add_build_settings_source target)
  set(escaped "${Cipher_Passwords}")
  string(REPLACE "\\" "\\\\" escaped "${escaped}")
  string(REPLACE "\"" "\\\"" escaped "${escaped}")
  string(REPLACE "\n" "\\n" escaped "${escaped}")
  set(RINGSIDE_CIPHER_PASSWORDS_C "${escaped}")
  set(generated "${CMAKE_BINARY_DIR}/generated/adsdk/BuildSettings.cpp")
  configure_file(${CMAKE_SOURCE_DIR}/adsdk/BuildSettings.cpp.in "${generated}" @ONLY)
  target_sources(${target} PRIVATE "${generated}")
endfunction()

function(_ringside_write_passphrase_file)
  file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/private")
  file(CHMOD "${CMAKE_BINARY_DIR}/private" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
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
  foreach(user ringside test_adsdk test_tools test_content bench_adconfig)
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
