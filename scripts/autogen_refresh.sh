#!/usr/bin/env bash
# Qt's moc/uic steps miss source files added since their last run. When the
# list of source files differs from the one of the last build, their
# timestamps are deleted so they look again; an unchanged tree keeps them,
# so a second build of it starts at once.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
[ -d "$build" ] || exit 0
list="$build/.source-list"
current="$(cd "$here" && find app libs runtime services tests bench \
  \( -name '*.h' -o -name '*.cpp' -o -name '*.ui' -o -name '*.qrc' \) -print 2>/dev/null | LC_ALL=C sort | md5sum)"
if [ ! -f "$list" ] || [ "$(cat "$list")" != "$current" ]; then
  find "$build" -path '*_autogen/timestamp' -delete 2>/dev/null || true
  printf '%s\n' "$current" > "$list"
fi
