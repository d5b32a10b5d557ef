# Pictures: content/Foo/bar.svg becomes baked/Foo/bar.png. Fonts: the installed faces are copied to baked/Fonts/.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(baked_pictures)
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/content ${CMAKE_SOURCE_DIR}/content/*.svg)
foreach(drawing IN LISTS drawings)
    string(REGEX REPLACE "\\.svg$" ".png" picture "${CMAKE_BINARY_DIR}/baked/${drawing}")
    add_custom_command(
        OUTPUT "${picture}"
        COMMAND ${RSVG_CONVERT} --output "${picture}" "${CMAKE_SOURCE_DIR}/content/${drawing}"
        DEPENDS "${CMAKE_SOURCE_DIR}/content/${drawing}"
        COMMENT "Baking ${drawing}"
        VERBATIM)
    list(APPEND baked_pictures "${picture}")
endforeach()

function(bake_font name face)
    find_file(FONT_${name} ${face} PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES opentype/mplus OTF REQUIRED)
    set(font ${CMAKE_BINARY_DIR}/baked/Fonts/${name}.otf)
    add_custom_command(
        OUTPUT ${font}
        COMMAND ${CMAKE_COMMAND} -E copy ${FONT_${name}} ${font}
        DEPENDS ${FONT_${name}}
        COMMENT "Baking Fonts/${name}"
        VERBATIM)
    set(baked_pictures ${baked_pictures} ${font} PARENT_SCOPE)
endfunction()

bake_font(Regular Mplus2-Medium.otf)
bake_font(Bold Mplus2-ExtraBold.otf)

add_custom_target(bake-pictures DEPENDS ${baked_pictures})
add_dependencies(bake bake-pictures)
