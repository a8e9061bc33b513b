# libmcrypt is only the reference Rijndael-256 the cipher benchmark compares against.
if(TARGET bench_cipher)
  find_library(MCRYPT_LIB mcrypt REQUIRED)
  target_link_libraries(bench_cipher PRIVATE ${MCRYPT_LIB})
endif()
