# Every outside library, found once; targets below link the imported targets.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
# The packed data archive (an app package is one zip archive).
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
find_package(Bullet REQUIRED)
find_package(pugixml REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(spdlog REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)

# The arm64 build brings its own static Bullet, built from Debian's source without fused
# multiply-adds (Debian's arm64 binaries use them): physics then computes on a phone's processor
# exactly what it computes here. RINGSIDE_BULLET_PREFIX holds include/ and lib/.
set(RINGSIDE_BULLET_PREFIX "" CACHE PATH "Own Bullet build (include/, lib/); empty: the system's")
add_library(ringside_bullet INTERFACE)
if(RINGSIDE_BULLET_PREFIX)
  target_include_directories(ringside_bullet SYSTEM INTERFACE ${RINGSIDE_BULLET_PREFIX}/include)
  target_link_libraries(ringside_bullet INTERFACE ${RINGSIDE_BULLET_PREFIX}/lib/libBulletDynamics.a
                        ${RINGSIDE_BULLET_PREFIX}/lib/libBulletCollision.a ${RINGSIDE_BULLET_PREFIX}/lib/libLinearMath.a)
else()
  target_include_directories(ringside_bullet SYSTEM INTERFACE /usr/include/bullet)
  target_link_libraries(ringside_bullet INTERFACE BulletDynamics BulletCollision LinearMath)
endif()

if(RINGSIDE_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(RINGSIDE_BENCH)
  find_package(benchmark REQUIRED)
endif()
