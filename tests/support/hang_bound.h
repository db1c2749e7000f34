#ifndef TESTS_SUPPORT_HANG_BOUND_H
#define TESTS_SUPPORT_HANG_BOUND_H

#include "sanitizer_slowdown.h"

#include <QtTest/qtestcase.h>

// QTRY_* returns as soon as its condition holds; its time-out only ends a
// hang. Qt's five seconds are too short on a loaded two-core machine, where
// a picture load or an ffmpeg run can take longer, so the bound is a minute,
// longer in a sanitized build.
#define VANTORIX_HANG_BOUND_MS (60000 * kSanitizerSlowdown)

#undef QTRY_VERIFY
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT((expr), VANTORIX_HANG_BOUND_MS)
#undef QTRY_VERIFY2
#define QTRY_VERIFY2(expr, messageExpression) \
    QTRY_VERIFY2_WITH_TIMEOUT((expr), (messageExpression), VANTORIX_HANG_BOUND_MS)
#undef QTRY_COMPARE
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT((expr), (expected), VANTORIX_HANG_BOUND_MS)

#endif // TESTS_SUPPORT_HANG_BOUND_H
