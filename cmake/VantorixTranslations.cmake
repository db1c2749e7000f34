# vantorix_add_translations(<target> PREFIX <qrc prefix> TS_FILES <files...>)
#
# Compiles the .ts files with lrelease and embeds the .qm files in <target>
# under the given resource prefix (":/ts/" or ":/translations/").
#
# Files with the same name in different folders are one language split by
# area (translations/lanague_de.ts, translations/board/lanague_de.ts, ...):
# they are released together into one .qm of that name, so each area keeps
# its own texts without everyone editing one file.
function(vantorix_add_translations target)
    cmake_parse_arguments(T "" "PREFIX" "TS_FILES" ${ARGN})
    set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/qm_${target})
    file(MAKE_DIRECTORY ${out_dir})
    set(names "")
    foreach(ts ${T_TS_FILES})
        get_filename_component(name ${ts} NAME_WE)
        list(APPEND names ${name})
        list(APPEND ts_of_${name} ${ts})
    endforeach()
    list(REMOVE_DUPLICATES names)
    list(SORT names)
    set(qm_files "")
    foreach(name ${names})
        set(qm ${out_dir}/${name}.qm)
        add_custom_command(OUTPUT ${qm}
            COMMAND Qt5::lrelease -silent ${ts_of_${name}} -qm ${qm}
            DEPENDS ${ts_of_${name}}
            VERBATIM)
        list(APPEND qm_files ${qm})
    endforeach()
    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${target}_translations.qrc)
    set(content "<RCC><qresource prefix=\"${T_PREFIX}\">\n")
    foreach(qm ${qm_files})
        get_filename_component(qm_name ${qm} NAME)
        string(APPEND content "  <file alias=\"${qm_name}\">${qm}</file>\n")
    endforeach()
    string(APPEND content "</qresource></RCC>\n")
    file(GENERATE OUTPUT ${qrc} CONTENT "${content}")
    set(rcc_cpp ${CMAKE_CURRENT_BINARY_DIR}/qrc_${target}_translations.cpp)
    add_custom_command(OUTPUT ${rcc_cpp}
        COMMAND Qt5::rcc --no-compress --name ${target}_translations --output ${rcc_cpp} ${qrc}
        DEPENDS ${qm_files} ${qrc}
        VERBATIM)
    set_source_files_properties(${rcc_cpp} PROPERTIES SKIP_AUTOMOC ON SKIP_AUTOUIC ON)
    target_sources(${target} PRIVATE ${rcc_cpp})
endfunction()
