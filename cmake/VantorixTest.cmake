# vantorix_add_test(<name> SOURCES <files...> [LIBS <targets...>]
#                   [XVFB] [SERIAL] [TIMEOUT <seconds>] [ENV <VAR=value...>])
#
# Builds a QtTest program into the program folder and registers it with CTest.
# Tests run offscreen; XVFB runs them on a virtual X server instead (for tests
# that need an OpenGL context). SERIAL keeps a test from running alongside
# other SERIAL tests (fixed ports, engine singletons).
function(vantorix_add_test name)
    cmake_parse_arguments(T "XVFB;SERIAL" "TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test ${T_LIBS})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_compile_definitions(${name} PRIVATE
        VANTORIX_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        VANTORIX_BIN_DIR="${VANTORIX_BIN_DIR}")
    if(T_XVFB)
        add_test(NAME ${name} COMMAND xvfb-run -a -s "-screen 0 1920x1080x24" $<TARGET_FILE:${name}>)
        set(platform "QT_QPA_PLATFORM=xcb")
    else()
        add_test(NAME ${name} COMMAND ${name})
        set(platform "QT_QPA_PLATFORM=offscreen")
    endif()
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 180)
    endif()
    set(sanitizer_env "")
    if(VANTORIX_SANITIZE)
        set(sanitizer_env "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/sanitizer/lsan.supp:print_suppressions=0")
    endif()
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "${platform};QT_LOGGING_RULES=qt.qpa.*=false;${sanitizer_env};${T_ENV}")
    if(T_SERIAL)
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK vantorix_serial)
    endif()
endfunction()
