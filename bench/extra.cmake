# libmcrypt is only the reference Rijndael-256 the cipher benchmark compares against.
if(TARGET bench_cipher)
  find_library(MCRYPT_LIB mcrypt REQUIRED)
  target_link_libraries(bench_cipher PRIVATE ${MCRYPT_LIB})
endif()
# The GIF decoder comparison links the two other decoders it is measured against.
if(TARGET bench_gif_decode)
  pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
  target_link_libraries(bench_gif_decode PRIVATE PkgConfig::STB PkgConfig::SDL2 ${GIF_LIBRARY})
  target_compile_definitions(bench_gif_decode PRIVATE RINGSIDE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
