# vantorix_add_fonts(<target>)
# Embeds the program's fonts under ":/font/" in <target>. They are not kept
# in the tree: Poppins comes from the npm package scripts/deps.sh fetches
# into build/fonts, Open Sans and Inter from Debian's font packages. A font
# that is not there is left out; the program then falls back silently.
function(vantorix_add_fonts target)
    set(entries "")
    set(seen "")

    file(GLOB poppins CONFIGURE_DEPENDS
        ${CMAKE_BINARY_DIR}/fonts/Poppins_*.ttf
        ${CMAKE_SOURCE_DIR}/build/fonts/Poppins_*.ttf)
    foreach(file ${poppins})
        get_filename_component(name ${file} NAME)
        # Poppins_700Bold_Italic.ttf -> Poppins-BoldItalic.ttf,
        # Poppins_400Regular_Italic.ttf -> Poppins-Italic.ttf
        if(NOT name MATCHES "^Poppins_[0-9]+([A-Za-z]+)(_Italic)?\\.ttf$")
            continue()
        endif()
        set(style ${CMAKE_MATCH_1})
        set(italic "")
        if(CMAKE_MATCH_2)
            set(italic "Italic")
        endif()
        if(style STREQUAL "Regular" AND italic)
            set(style "")
        endif()
        set(alias "Poppins-${style}${italic}.ttf")
        if(NOT alias IN_LIST seen)
            list(APPEND seen ${alias})
            string(APPEND entries "        <file compression-algorithm=\"none\" alias=\"${alias}\">${file}</file>\n")
        endif()
    endforeach()

    find_file(VANTORIX_FONT_OPEN_SANS NAMES OpenSans-Regular.ttf
        PATHS /usr/share/fonts/truetype/open-sans /usr/share/fonts/truetype/open-sans-hinted NO_DEFAULT_PATH)
    find_file(VANTORIX_FONT_INTER_BOLD NAMES Inter-Bold.ttf Inter-Bold.otf
        PATHS /usr/share/fonts/truetype/inter /usr/share/fonts/opentype/inter NO_DEFAULT_PATH)
    if(VANTORIX_FONT_OPEN_SANS)
        string(APPEND entries "        <file compression-algorithm=\"none\" alias=\"OpenSans-Regular.ttf\">${VANTORIX_FONT_OPEN_SANS}</file>\n")
    endif()
    if(VANTORIX_FONT_INTER_BOLD)
        string(APPEND entries "        <file compression-algorithm=\"none\" alias=\"Inter-Bold.ttf\">${VANTORIX_FONT_INTER_BOLD}</file>\n")
    endif()

    if(entries STREQUAL "")
        message(STATUS "Fonts: none found; the program uses the system font")
        return()
    endif()
    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${target}_fonts.qrc)
    # Rewritten only when the list changes, so rcc does not run every time.
    file(WRITE ${qrc}.in "<RCC>\n    <qresource prefix=\"/font\">\n${entries}    </qresource>\n</RCC>\n")
    configure_file(${qrc}.in ${qrc} COPYONLY)
    target_sources(${target} PRIVATE ${qrc})
endfunction()
