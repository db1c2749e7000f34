#!/usr/bin/env bash
# Builds the program, its libraries and the tests with AddressSanitizer (its
# leak check on) and UndefinedBehaviorSanitizer in build-sanitize/ (a Debug
# build of its own) and runs the tests there, stopping each program at its first report. Ends with
# the failing programs, each with the first report it printed. With -t the
# same with ThreadSanitizer, in build-tsan/.
#
#   scripts/sanitize.sh [-j N] [-R regex] [-t]
#
#   -j N      build and test jobs (default: $JOBS, else every core)
#   -R regex  only the tests whose name matches (as ctest -R), and only the
#             programs they need are built (default: $TESTS, else all)
#   -t        ThreadSanitizer (-fsanitize=thread) instead of ASan and UBSan
#
# The random walk (tst_e2e_walk) walks longer here than in the suite;
# VANTORIX_WALK_SEEDS and VANTORIX_WALK_SECONDS set another budget (one its
# CTest bound cannot hold fails at once: run that one as its header says).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${JOBS:-$(nproc)}"
filter="${TESTS:-}"
thread=0
usage() { sed -n '8,13s/^# \{0,1\}//p' "$0"; }
while getopts "j:R:th" opt; do
    case "$opt" in
    j) jobs="$OPTARG" ;;
    R) filter="$OPTARG" ;;
    t) thread=1 ;;
    h) usage; exit 0 ;;
    *) usage >&2; exit 2 ;;
    esac
done
case "$jobs" in ''|*[!0-9]*|0) echo "sanitize: -j wants a positive number, got '$jobs'" >&2; exit 2 ;; esac

cd "$here"
./scripts/deps.sh
# GCC's sanitizers are the ones the suite is kept clean under.
if [ "$thread" -eq 1 ]; then
    build="$here/build-tsan"
    tsan="-fsanitize=thread -fno-omit-frame-pointer"
    CC="${CC:-gcc}" CXX="${CXX:-g++}" \
        cmake -S . -B "$build" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Debug -DVANTORIX_SANITIZE=OFF \
        -DCMAKE_C_FLAGS="$tsan" -DCMAKE_CXX_FLAGS="$tsan" -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread \
        -DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=thread -DCMAKE_MODULE_LINKER_FLAGS=-fsanitize=thread >/dev/null
else
    build="$here/build-sanitize"
    CC="${CC:-gcc}" CXX="${CXX:-g++}" \
        cmake -S . -B "$build" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Debug -DVANTORIX_SANITIZE=ON >/dev/null
fi
./scripts/autogen_refresh.sh "$build"

ctest_filter=()
[ -n "$filter" ] && ctest_filter=(-R "$filter")
if [ -n "$filter" ]; then
    # A test is named after its program (a script test has none); the
    # programs a test runs are its program's dependencies.
    mapfile -t tests < <(cd "$build" && ctest -N "${ctest_filter[@]}" | sed -n 's/^ *Test *#[0-9]*: *//p')
    if [ "${#tests[@]}" -eq 0 ]; then
        echo "sanitize: no test matches '$filter'" >&2
        exit 2
    fi
    known="$(cmake --build "$build" --target help | sed -n 's/^\.\.\. \([^ ]*\).*/\1/p')"
    targets=()
    for test in "${tests[@]}"; do
        grep -qxF "$test" <<<"$known" && targets+=("$test")
    done
    [ "${#targets[@]}" -gt 0 ] && cmake --build "$build" --parallel "$jobs" --target "${targets[@]}"
else
    cmake --build "$build" --parallel "$jobs"
fi

# LeakSanitizer checks every program at its exit; what Qt and the system
# libraries keep until then on purpose is in tests/sanitizer/lsan.supp. Its
# scan of the dynamic TLS it records is off: on a GL program's end it reads a
# bogus range and its tracer dies (the tests' own registration says the same).
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$here/tests/sanitizer/lsan.supp:print_suppressions=0:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Qt's own libraries are not instrumented: what happens inside them (its
# event queue, its mutexes' slow path) is taken on trust.
# The longest history keeps the earlier access's stack of a report, so a
# race inside an outside library is seen (and suppressed) as one.
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:history_size=7:suppressions=$here/tests/sanitizer/tsan.supp"
if [ "$thread" -eq 1 ]; then
    # ImageMagick's pixel loops run on OpenMP's threads and are joined inside
    # libgomp, which ThreadSanitizer cannot see: every pixel would read as a
    # race. One thread here (OpenCV's loops, joined inside TBB, run on the
    # calling thread in a ThreadSanitizer build of the picture steps).
    export MAGICK_THREAD_LIMIT=1
fi
# QtTest's own bound of one test function (5 minutes) allows for neither
# build's slowdown: ASan's debug build runs about three times slower, and
# ThreadSanitizer several times more (the tests' own waits scale alike, see
# tests/support/sanitizer_slowdown.h).
if [ "$thread" -eq 1 ]; then
    export QTEST_FUNCTION_TIMEOUT=1800000
else
    export QTEST_FUNCTION_TIMEOUT=900000
fi
ctest_extra=()
[ "$thread" -eq 1 ] && ctest_extra=(--timeout 900)
start=$SECONDS
status=0
(cd "$build" && ctest "${ctest_filter[@]}" "${ctest_extra[@]}" --parallel "$jobs") || status=$?
echo "sanitize: tests ran in $((SECONDS - start)) s"
[ "$status" -eq 0 ] && exit 0

# The first report of each failing program, taken from ctest's log: the
# sanitizer's report, else the first failed check, else the output's end.
log="$build/Testing/Temporary/LastTest.log"
failed="$build/Testing/Temporary/LastTestsFailed.log"
echo
echo "sanitize: failing programs and their first report"
while IFS=: read -r _ name; do
    echo "=== $name"
    awk -v name="$name" '
        $0 ~ "^[0-9]+/[0-9]+ Test: " name "$" { inside = 1; next }
        !inside { next }
        /^<end of output>$/ { exit }
        { lines[n++] = $0 }
        END {
            first = -1; count = 30
            for (i = 0; i < n && first < 0; i++)
                if (lines[i] ~ /runtime error:|ERROR: [A-Za-z]+Sanitizer|WARNING: ThreadSanitizer|Sanitizer:DEADLYSIGNAL/) first = i
            for (i = 0; i < n && first < 0; i++)
                if (lines[i] ~ /^FAIL! /) { first = i; count = 3 }
            if (first < 0) { first = n > 10 ? n - 10 : 0; count = 10 }
            for (i = first; i < n && i < first + count; i++) print "    " lines[i]
        }' "$log"
done < "$failed"
exit "$status"
