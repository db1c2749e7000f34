# vantorix_add_translations(<target> PREFIX <qrc prefix> TS_FILES <files...>)
#
# Compiles the .ts files with lrelease and embeds the .qm files in <target>
# under the given resource prefix (":/ts/" or ":/translations/").
function(vantorix_add_translations target)
    cmake_parse_arguments(T "" "PREFIX" "TS_FILES" ${ARGN})
    set_source_files_properties(${T_TS_FILES} PROPERTIES OUTPUT_LOCATION ${CMAKE_CURRENT_BINARY_DIR}/qm_${target})
    qt5_add_translation(qm_files ${T_TS_FILES})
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
