#!/usr/bin/env bash
# fetch_photos.sh DEST: puts public-domain sample photos into DEST, taken from
# Debian's python3-skimage package with apt-get download and dpkg -x.
# Nothing is installed. Exits 1 when the package cannot be had.
set -euo pipefail
dest=$1
photos=(coffee.png astronaut.png rocket.jpg grass.png brick.png chelsea.png)
have_all() { for p in "${photos[@]}"; do [ -s "$dest/$p" ] || return 1; done; }
have_all && exit 0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
if ! apt-get download python3-skimage >/dev/null 2>&1; then
    echo "fetch_photos: python3-skimage cannot be downloaded" >&2
    exit 1
fi
dpkg -x python3-skimage_*.deb unpacked
mkdir -p "$dest"
for p in "${photos[@]}"; do
    src=$(find unpacked -path "*skimage/data/$p" | head -n 1)
    [ -n "$src" ] && cp "$src" "$dest/$p"
done
have_all
