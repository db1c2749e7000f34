#ifndef TESKMOBILEUTIL_TMULOG_H
#define TESKMOBILEUTIL_TMULOG_H

// One line on standard error per event worth knowing, prefixed so it can be
// told apart from the host program's own output.
void tmuLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

#endif // TESKMOBILEUTIL_TMULOG_H
