#ifndef TESTS_SUPPORT_SANITIZER_SLOWDOWN_H
#define TESTS_SUPPORT_SANITIZER_SLOWDOWN_H

// How many times longer a wait on the local picture steps may take in
// ThreadSanitizer's build, where every step of ours is instrumented.
#if defined(__SANITIZE_THREAD__)
constexpr int kSanitizerSlowdown = 6;
#else
constexpr int kSanitizerSlowdown = 1;
#endif

// The usual bound of a wait on a cut-out, a request or a dialog.
constexpr int kStepWaitMs = 60000 * kSanitizerSlowdown;

#endif // TESTS_SUPPORT_SANITIZER_SLOWDOWN_H
