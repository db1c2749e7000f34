# vantorix_add_test(<name> SOURCES <files...> [LIBS <targets...>]
#                   [XVFB] [SERIAL] [TIMEOUT <seconds>] [ENV <VAR=value...>])
#
# Builds a QtTest program into the program folder and registers it with CTest.
# Tests run offscreen; XVFB runs them on a virtual X server instead (for tests
# that need an OpenGL context). SERIAL keeps a test from running alongside
# other SERIAL tests (fixed ports, engine singletons).
# Tests use the precompiled Qt headers of vantorix_test_pch(_app).

# What every test program shares, the holder of their precompiled header too.
function(vantorix_test_common target)
    target_link_libraries(${target} PRIVATE Qt5::Test Qt5::Widgets Qt5::Network)
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_compile_definitions(${target} PRIVATE
        VANTORIX_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        VANTORIX_BIN_DIR="${VANTORIX_BIN_DIR}")
endfunction()

# In the sanitized builds, a program on the virtual X server keeps Mesa's GL
# driver loaded until it ends (see tests/sanitizer/keep_gl_driver.cpp).
function(vantorix_keep_gl_driver target)
    set(source ${CMAKE_SOURCE_DIR}/tests/sanitizer/keep_gl_driver.cpp)
    target_sources(${target} PRIVATE ${source})
    set_source_files_properties(${source} PROPERTIES
        SKIP_PRECOMPILE_HEADERS ON
        COMPILE_DEFINITIONS VANTORIX_GL_DRIVER_DIR="/usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri")
    target_link_libraries(${target} PRIVATE ${CMAKE_DL_LIBS})
endfunction()

function(vantorix_add_test name)
    cmake_parse_arguments(T "XVFB;SERIAL" "TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    vantorix_test_common(${name})
    # Tests take the program's code from its shared build (see app/).
    list(TRANSFORM T_LIBS REPLACE "^vantorix_app$" vantorix_app_tests)
    target_link_libraries(${name} PRIVATE ${T_LIBS})
    if(vantorix_app_tests IN_LIST T_LIBS)
        target_precompile_headers(${name} REUSE_FROM vantorix_test_pch_app)
    else()
        target_precompile_headers(${name} REUSE_FROM vantorix_test_pch)
    endif()
    # A test's moc file list is empty or holds a helper header or two; loading
    # the precompiled header there costs more than it saves (seconds for an
    # empty file).
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    if(T_XVFB)
        add_test(NAME ${name} COMMAND xvfb-run -a -s "-screen 0 1920x1080x24" $<TARGET_FILE:${name}>)
        set(platform "QT_QPA_PLATFORM=xcb")
        if(VANTORIX_SANITIZE OR CMAKE_CXX_FLAGS MATCHES "-fsanitize=thread")
            vantorix_keep_gl_driver(${name})
        endif()
    else()
        add_test(NAME ${name} COMMAND ${name})
        set(platform "QT_QPA_PLATFORM=offscreen")
    endif()
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 600)
    endif()
    set(sanitizer_env "")
    if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=thread")
        # ThreadSanitizer slows a program down most of all.
        math(EXPR T_TIMEOUT "${T_TIMEOUT} * 8")
    elseif(VANTORIX_SANITIZE)
        # Sanitized debug programs run several times slower.
        math(EXPR T_TIMEOUT "${T_TIMEOUT} * 3")
    endif()
    if(VANTORIX_SANITIZE OR CMAKE_CXX_FLAGS MATCHES "-fsanitize=thread")
        # intercept_tls_get_addr=0: LeakSanitizer's scan of the dynamic TLS it
        # recorded reads a bogus range (a block at 0x1540) when a GL program
        # ends and its tracer dies; without it the check only loses roots.
        set(sanitizer_env "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/sanitizer/lsan.supp:print_suppressions=0:intercept_tls_get_addr=0")
    endif()
    # A temporary folder of its own: the program clears the user's leftover
    # "Vantorix-XXXXXX" folders at start, and the tests' own folders are named
    # so too; a program started beside the suite must not take them away.
    set(test_tmp ${CMAKE_BINARY_DIR}/tmp/${name})
    file(MAKE_DIRECTORY ${test_tmp})
    # VANTORIX_TEST_TIMEOUT: the bound, for a program that plans its own time
    # within it (the random walk).
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "${platform};QT_LOGGING_RULES=qt.qpa.*=false;TMPDIR=${test_tmp};VANTORIX_TEST_TIMEOUT=${T_TIMEOUT};${sanitizer_env};${T_ENV}")
    if(T_SERIAL)
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK vantorix_serial)
    endif()
endfunction()

# vantorix_add_e2e_test(<name> SOURCES <files...> [TIMEOUT <seconds>])
#
# A test that runs the whole program through the shared end-to-end harness
# (tests/support/e2e_harness.h) on a virtual X server.
function(vantorix_add_e2e_test name)
    cmake_parse_arguments(T "" "TIMEOUT" "SOURCES" ${ARGN})
    if(NOT TARGET vantorix_e2e_harness)
        return()
    endif()
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 600)
    endif()
    vantorix_add_test(${name} SOURCES ${T_SOURCES}
        LIBS vantorix_app vantorix_e2e_harness XVFB TIMEOUT ${T_TIMEOUT}
        ENV DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/vantorix-test-bus)
    # The program makes its single-instance block; System V keys come from
    # file inodes, which another test's block may be reusing at that moment.
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK single_instance_block)
endfunction()
