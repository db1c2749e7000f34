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
./scripts/autogen_refresh.sh build
cmake --build build --parallel "$(nproc)"
cd build
# More tests than cores: many of them spend their time waiting for child
# processes, local services and the display server.
ctest --output-on-failure --parallel "$(( $(nproc) + 2 ))" --timeout 300
