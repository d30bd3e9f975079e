# Lays out build/PRESET/assets, which the programs find beside their own folder. What is used as it is written is
# linked, so that an edit shows at the next start; texts and sound are built.
set(ASSETS_SOURCE ${PROJECT_SOURCE_DIR}/assets)
set(ASSETS_BUILT ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${ASSETS_BUILT})

file(GLOB folders CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${ASSETS_SOURCE} ${ASSETS_SOURCE}/*)
list(REMOVE_ITEM folders Audio Texts)
foreach(folder IN LISTS folders)
    file(CREATE_LINK ${ASSETS_SOURCE}/${folder} ${ASSETS_BUILT}/${folder} SYMBOLIC)
endforeach()
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/config ${PROJECT_BINARY_DIR}/config SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests/fixtures ${PROJECT_BINARY_DIR}/fixtures SYMBOLIC)

add_custom_target(assets ALL)
