# Turns the text sources under assets/ into the PNG and WAV files that the game loads.
set(ASSET_TOOLS ${PROJECT_SOURCE_DIR}/tools/assets)
set(built_assets)

macro(convert_assets folder patterns extension tool)
    list(TRANSFORM ${patterns} PREPEND ${PROJECT_SOURCE_DIR}/assets/${folder}/)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${${patterns}})
    foreach(source IN LISTS sources)
        cmake_path(REPLACE_EXTENSION source LAST_ONLY ${extension} OUTPUT_VARIABLE output)
        add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${output}
            COMMAND ${tool} ${PROJECT_SOURCE_DIR}/${source} ${PROJECT_BINARY_DIR}/${output}
            DEPENDS ${PROJECT_SOURCE_DIR}/${source} ${tool} ${ARGN}
            COMMENT "Making ${output}" VERBATIM)
        list(APPEND built_assets ${PROJECT_BINARY_DIR}/${output})
    endforeach()
endmacro()

set(drawings *.svg *.pix)
set(recipes *.sox)
convert_assets(sprites drawings .png ${ASSET_TOOLS}/draw.sh ${ASSET_TOOLS}/pix_to_svg.awk
    ${PROJECT_SOURCE_DIR}/assets/palette.txt)
convert_assets(sounds recipes .wav ${ASSET_TOOLS}/sound.sh ${ASSET_TOOLS}/sound_to_steps.awk)

# The fonts come from the system, and are put beside the other assets so that the game looks in one place.
function(copy_font file name package)
    find_file(FONT_${name} ${file} PATHS /usr/share/fonts /usr/local/share/fonts NO_DEFAULT_PATH REQUIRED
        PATH_SUFFIXES opentype/${package} truetype/${package} ${package})
    configure_file(${FONT_${name}} ${PROJECT_BINARY_DIR}/assets/fonts/${name} COPYONLY)
endfunction()
copy_font(Inter-Regular.otf regular.otf inter)
copy_font(Inter-Bold.otf bold.otf inter)
copy_font(materialdesignicons-webfont.ttf icons.ttf materialdesignicons-webfont)

add_custom_target(assets ALL DEPENDS ${built_assets})
