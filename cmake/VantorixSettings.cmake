# Build-time settings shared by every deliverable, written into one generated
# header (vantorix_settings.h) so no value is spelled out in the sources.

set(VANTORIX_DB_USER "root" CACHE STRING
    "User name given to the SQLite settings databases (the driver ignores it)")
set(VANTORIX_DB_PASSWORD "qmwr7304" CACHE STRING
    "Password given to the SQLite settings databases (the driver ignores it)")

set(VANTORIX_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/vantorix_settings.h.in
               ${VANTORIX_GENERATED_DIR}/vantorix_settings.h @ONLY)
include_directories(${VANTORIX_GENERATED_DIR})
