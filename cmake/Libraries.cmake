# The system libraries. Each pkg-config module becomes the target PkgConfig::<name>.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)

pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2)
# The game loads these two when it first needs them, after its window is open; only the tests link them.
pkg_check_modules(sdl_late REQUIRED IMPORTED_TARGET SDL2_image SDL2_mixer)
pkg_check_modules(pango REQUIRED IMPORTED_TARGET pangocairo pangofc fontconfig)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(json REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(zlib REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(jpeg REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(xml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(sndfile REQUIRED IMPORTED_TARGET sndfile)

# SDL passes on feature macros of libraries that only it uses, and they would void the precompiled header.
set_property(TARGET PkgConfig::sdl PkgConfig::sdl_late PROPERTY INTERFACE_COMPILE_OPTIONS "")
