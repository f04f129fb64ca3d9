# Lays out assets/ beside the executables. Data and sound are linked, so an edit needs no rebuild. Each SVG
# is rendered at several scales, and the engine picks the one that suits the picture's size on screen.

set(asset_sources ${PROJECT_SOURCE_DIR}/assets)
set(built_assets ${PROJECT_BINARY_DIR}/assets)
set(installed_assets ${CMAKE_INSTALL_DATADIR}/gritwheel/assets)
file(MAKE_DIRECTORY ${built_assets}/fonts)

file(GLOB data CONFIGURE_DEPENDS RELATIVE ${asset_sources} ${asset_sources}/*)
list(REMOVE_ITEM data art)
foreach(entry IN LISTS data)
    file(CREATE_LINK ${asset_sources}/${entry} ${built_assets}/${entry} SYMBOLIC)
endforeach()
install(DIRECTORY ${asset_sources}/ DESTINATION ${installed_assets} PATTERN art EXCLUDE)

find_file(MAIN_FONT Roboto-BlackItalic.ttf REQUIRED
          PATH_SUFFIXES share/fonts/truetype/roboto/unhinted/RobotoTTF)
find_file(FALLBACK_FONT wqy-microhei.ttc REQUIRED PATH_SUFFIXES share/fonts/truetype/wqy)
file(CREATE_LINK ${MAIN_FONT} ${built_assets}/fonts/main.ttf SYMBOLIC)
file(CREATE_LINK ${FALLBACK_FONT} ${built_assets}/fonts/fallback.ttc SYMBOLIC)
install(FILES ${MAIN_FONT} DESTINATION ${installed_assets}/fonts RENAME main.ttf)
install(FILES ${FALLBACK_FONT} DESTINATION ${installed_assets}/fonts RENAME fallback.ttc)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(libpng REQUIRED IMPORTED_TARGET libpng)
add_executable(gritwheel-pack-picture ${PROJECT_SOURCE_DIR}/tools/pack_picture/main.cpp)
target_link_libraries(gritwheel-pack-picture PRIVATE PkgConfig::libpng)
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${asset_sources} ${asset_sources}/art/*.svg)
set(scales 50,80,100,150,200)  # Percent, as in Picture::scales.
set(pictures)
foreach(drawing IN LISTS drawings)
    string(REGEX REPLACE "\\.svg$" "" stem ${built_assets}/${drawing})
    string(REGEX REPLACE "([0-9]+),?" "${stem}@\\1.png;" outputs ${scales})
    add_custom_command(OUTPUT ${outputs} DEPENDS ${asset_sources}/${drawing} gritwheel-pack-picture
                       COMMENT "Rendering ${drawing}"
                       COMMAND ${CMAKE_COMMAND} -DRSVG_CONVERT=${RSVG_CONVERT} -DSTEM=${stem} -DSCALES=${scales}
                               -DPACK=$<TARGET_FILE:gritwheel-pack-picture>
                               -DDRAWING=${asset_sources}/${drawing} -P ${CMAKE_CURRENT_LIST_DIR}/render_drawing.cmake
                       VERBATIM)
    list(APPEND pictures ${outputs})
endforeach()
add_custom_target(art ALL DEPENDS ${pictures})
install(DIRECTORY ${built_assets}/art DESTINATION ${installed_assets})
