/*
 * Switches the library's symbols between export, when TESK_CORE_LIBRARY is defined, and import.
 */
#ifndef TESK_CORE_GLOBAL_H
#define TESK_CORE_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(TESK_CORE_LIBRARY)
#define TESK_CORE_EXPORT Q_DECL_EXPORT
#else
#define TESK_CORE_EXPORT Q_DECL_IMPORT
#endif

#endif // TESK_CORE_GLOBAL_H
