# Tunes (ABC) and effect recipes (SoX) become Ogg files, one build step each.
find_file(SOUND_BANK TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 REQUIRED)

file(GLOB_RECURSE sound_sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/content
     ${CMAKE_SOURCE_DIR}/content/*.abc ${CMAKE_SOURCE_DIR}/content/*.sox)

set(baked_sounds)
foreach(source IN LISTS sound_sources)
    cmake_path(REPLACE_EXTENSION source LAST_ONLY ogg OUTPUT_VARIABLE name)
    set(output ${CMAKE_BINARY_DIR}/baked/${name})
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_CURRENT_LIST_DIR}/bake_sound.sh ${CMAKE_SOURCE_DIR}/content/${source} ${output} ${SOUND_BANK}
        DEPENDS ${CMAKE_SOURCE_DIR}/content/${source} ${CMAKE_CURRENT_LIST_DIR}/bake_sound.sh
        COMMENT "Baking ${source}"
        VERBATIM)
    list(APPEND baked_sounds ${output})
endforeach()

add_custom_target(bake-sound DEPENDS ${baked_sounds})
add_dependencies(bake bake-sound)
