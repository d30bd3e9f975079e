# Renders the scores and effect recipes under assets/Audio to Ogg files. See docs/audio.md.

find_file(ZORVI_SOUND_FONT FluidR3Mono_GM.sf3 PATHS /usr/share/sounds/sf3 REQUIRED DOC "The instrument bank")

set(audio_renderer ${PROJECT_SOURCE_DIR}/buildtools/render_audio.sh)
file(GLOB_RECURSE audio_sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
    ${PROJECT_SOURCE_DIR}/assets/Audio/*.abc ${PROJECT_SOURCE_DIR}/assets/Audio/*.sfx)

set(audio_outputs)
foreach(source IN LISTS audio_sources)
    cmake_path(REPLACE_EXTENSION source .ogg OUTPUT_VARIABLE output)
    add_custom_command(
        OUTPUT ${PROJECT_BINARY_DIR}/${output}
        COMMAND ${audio_renderer} ${ZORVI_SOUND_FONT} ${PROJECT_SOURCE_DIR}/${source} ${PROJECT_BINARY_DIR}/${output}
        DEPENDS ${PROJECT_SOURCE_DIR}/${source} ${audio_renderer}
        COMMENT "Rendering ${source}"
        VERBATIM)
    list(APPEND audio_outputs ${PROJECT_BINARY_DIR}/${output})
endforeach()

add_custom_target(audio ALL DEPENDS ${audio_outputs})
add_dependencies(assets audio)
