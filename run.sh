#!/usr/bin/env bash
# Installs what is missing, builds, starts the local web services on a free
# port, points the program at them and starts Vantorix on the user's display.
# The services stop when the program ends.
set -euo pipefail
cd "$(dirname "$0")"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run.sh: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
    echo "run.sh: start it from a desktop session, or over 'ssh -X'." >&2
    exit 1
fi

# A Wayland-only session: Qt would try X11 and abort; use its Wayland plugin
# (qtwayland5, installed by deps.sh).
if [ -z "${DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    export QT_QPA_PLATFORM=wayland
fi

./scripts/deps.sh
# Makefiles, not Ninja: with Ninja, Qt's moc step misses source files added
# since the last configure.
if [ -f build/CMakeCache.txt ] && grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja' build/CMakeCache.txt; then
    rm -rf build/CMakeCache.txt build/CMakeFiles
fi
cmake -S . -B build -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
./scripts/autogen_refresh.sh build
cmake --build build --parallel "$(nproc)" --target Vantorix vantorix-services

work="$(mktemp -d "${TMPDIR:-/tmp}/vantorix-run.XXXXXX")"
# Accounts made in the local service outlive one run.
accounts="${XDG_DATA_HOME:-$HOME/.local/share}/vantorix-services/accounts.db"
mkdir -p "$(dirname "$accounts")"
services_pid=""
stop_services() {
    if [ -n "$services_pid" ] && kill -0 "$services_pid" 2>/dev/null; then
        kill "$services_pid" 2>/dev/null || true
        wait "$services_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap stop_services EXIT

build/bin/vantorix-services --port 0 --log "$work/requests.log" --accounts "$accounts" >"$work/services.out" 2>"$work/services.err" &
services_pid=$!

# The first line of its output is the port it listens on.
port=""
for _ in $(seq 1 100); do
    port="$(head -n 1 "$work/services.out" 2>/dev/null | tr -dc '0-9')"
    [ -n "$port" ] && break
    if ! kill -0 "$services_pid" 2>/dev/null; then
        break
    fi
    sleep 0.1
done
if [ -z "$port" ]; then
    echo "run.sh: the local services did not start:" >&2
    cat "$work/services.err" >&2 || true
    exit 1
fi

# Every service the program knows, at the local server.
for var in $(grep -o 'VANTORIX_[A-Z0-9_]*_URL' libs/tesk_core/service_endpoints.cpp | sort -u); do
    export "$var=http://127.0.0.1:$port"
done
echo "run.sh: local services on 127.0.0.1:$port (sample downloader page: http://127.0.0.1:$port/www.tiktok.com/@demo/video/1)"

status=0
# Error output is shown and kept through a pipe, so the copy is complete when
# the program ends (pipefail gives the program's own exit status).
exec 3>&1
build/bin/Vantorix "$@" 2>&1 1>&3 3>&- | tee "$work/program.err" >&2 || status=$?
exec 3>&-
if [ "$status" -ge 128 ] && grep -qiE 'could not connect to display|platform plugin' "$work/program.err"; then
    echo "run.sh: Vantorix could not open a window on this display" \
        "(DISPLAY='${DISPLAY:-}', WAYLAND_DISPLAY='${WAYLAND_DISPLAY:-}')." >&2
    echo "run.sh: start it from a desktop session, or over 'ssh -X'." >&2
elif [ "$status" -ge 128 ]; then
    echo "run.sh: Vantorix ended by signal $((status - 128)); crash reports are kept in" \
        "${XDG_DATA_HOME:-$HOME/.local/share}/Vantorix/dmp" >&2
fi
exit "$status"
