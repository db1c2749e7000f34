#ifndef TESTS_SUPPORT_SANITIZER_SLOWDOWN_H
#define TESTS_SUPPORT_SANITIZER_SLOWDOWN_H

// How many times longer a wait on the local picture steps may take in a
// sanitized build, where every step of ours is instrumented: ThreadSanitizer
// slows a program most, AddressSanitizer's debug build about three times
// (as CTest's own bounds of the sanitized builds allow).
#if defined(__SANITIZE_THREAD__)
constexpr int kSanitizerSlowdown = 6;
#elif defined(__SANITIZE_ADDRESS__)
constexpr int kSanitizerSlowdown = 3;
#else
constexpr int kSanitizerSlowdown = 1;
#endif

// The usual bound of a wait on a cut-out, a request or a dialog.
constexpr int kStepWaitMs = 60000 * kSanitizerSlowdown;

#endif // TESTS_SUPPORT_SANITIZER_SLOWDOWN_H
