# The libraries that we call. scripts/setup installs them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(IMAGE_CODECS REQUIRED IMPORTED_TARGET libpng libjpeg libtiff-4 libwebp)
pkg_check_modules(ARCHIVES REQUIRED IMPORTED_TARGET zlib minizip)
pkg_check_modules(TINYXML REQUIRED IMPORTED_TARGET tinyxml)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)

find_package(Java REQUIRED COMPONENTS Development)
file(REAL_PATH "${Java_JAVAC_EXECUTABLE}" javac)
cmake_path(GET javac PARENT_PATH jdk_bin)
cmake_path(GET jdk_bin PARENT_PATH jdk)
add_library(jni_headers INTERFACE)
target_include_directories(jni_headers SYSTEM INTERFACE "${jdk}/include" "${jdk}/include/linux")

# Only for the desktop host, the samples and the tests.
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_mixer)
pkg_check_modules(CRYPTO REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(SECRET REQUIRED IMPORTED_TARGET libsecret-1)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
# SDL's flags only select features of the C library, and would rule out the precompiled header.
set_property(TARGET PkgConfig::SDL PkgConfig::SECRET PROPERTY INTERFACE_COMPILE_OPTIONS "")
