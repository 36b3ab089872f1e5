find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(box2d REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET sdl2 epoxy openal freetype2 fontconfig spng libturbojpeg libzip polyclipping)

# What only the engine may include.
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE box2d::box2d nlohmann_json::nlohmann_json PkgConfig::PLATFORM)
