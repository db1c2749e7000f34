/*
 * Gives marked symbols default visibility while the library itself is built, and expands to
 * nothing elsewhere.
 */
#ifndef TESK_DOWNLOAD_GLOBAL_H
#define TESK_DOWNLOAD_GLOBAL_H

#if defined(TESK_DOWNLOAD_LIBRARY)
#define TESK_DOWNLOAD_EXPORT __attribute__((visibility("default")))
#else
#define TESK_DOWNLOAD_EXPORT
#endif

#endif // TESK_DOWNLOAD_GLOBAL_H
