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

file(MAKE_DIRECTORY ${ASSETS_BUILT}/Texts)
file(CREATE_LINK ${ASSETS_SOURCE}/Texts/Languages ${ASSETS_BUILT}/Texts/Languages SYMBOLIC)

set(settings ${PROJECT_SOURCE_DIR}/config/release.json)
file(GLOB_RECURSE tables CONFIGURE_DEPENDS RELATIVE ${ASSETS_SOURCE} ${ASSETS_SOURCE}/Texts/*.tsv)
set(enciphered_tables "")
foreach(table IN LISTS tables)
    string(REGEX REPLACE "\\.tsv$" ".txt" enciphered ${ASSETS_BUILT}/${table})
    add_custom_command(OUTPUT ${enciphered}
        COMMAND encipher_table ${settings} ${ASSETS_SOURCE}/${table} ${enciphered}
        DEPENDS encipher_table ${settings} ${ASSETS_SOURCE}/${table}
        COMMENT "Enciphering ${table}")
    list(APPEND enciphered_tables ${enciphered})
endforeach()

add_custom_target(assets ALL DEPENDS ${enciphered_tables})
