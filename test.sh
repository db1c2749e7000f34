#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
# Makefiles, not Ninja: with Ninja, Qt's moc step misses source files added
# since the last configure, which breaks incremental builds.
if [ -f build/CMakeCache.txt ] && grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja' build/CMakeCache.txt; then
    rm -rf build/CMakeCache.txt build/CMakeFiles
fi
cmake -S . -B build -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# Qt's moc/uic steps skip files added since their last run; a missing
# timestamp makes them look again (cheap: unchanged output is not rewritten).
find build -path '*_autogen/timestamp' -delete 2>/dev/null || true
cmake --build build --parallel "$(nproc)"
cd build
ctest --output-on-failure --parallel "$(nproc)" --timeout 300
