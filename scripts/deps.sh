#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the program need.
# Idempotent: packages already present are skipped, so a second run takes seconds.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config git curl ca-certificates python3
  clang lld libomp-dev
  qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools libqt5svg5-dev qttranslations5-l10n
  libqt5sql5-sqlite libqt5opengl5-dev qtkeychain-qt5-dev
  libmpv-dev libmagickwand-dev libcurl4-openssl-dev libjsoncpp-dev
  libaria2-0-dev aria2 libssl-dev
  libopencv-core-dev libopencv-imgproc-dev libopencv-imgcodecs-dev libopencv-photo-dev
  libopencv-objdetect-dev libopencv-contrib-dev opencv-data
  libcpp-httplib-dev libsqlite3-dev libfontconfig-dev libdeflate-dev ffmpeg yt-dlp shared-mime-info
  xvfb xauth dbus dbus-x11 gnome-keyring libsecret-tools
  fonts-open-sans fonts-inter fonts-liberation2 fonts-noto-cjk
  qt5-image-formats-plugins qtwayland5 imagemagick
)

# One query for all packages: a second run costs a fraction of a second.
# dpkg-query fails for packages it has never seen (a fresh machine): that is
# not an error here, they are simply missing.
installed=" $( { dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null || true; } \
  | awk '$NF == "installed" { printf "%s ", $1 }')"
missing=()
for p in "${PACKAGES[@]}"; do
  case "$installed" in
    *" $p "*) ;;
    *) missing+=("$p") ;;
  esac
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Poppins comes from the npm registry (TTF files), fetched once into the build tree.
here="$(cd "$(dirname "$0")/.." && pwd)"
fonts="$here/build/fonts"
if [ ! -f "$fonts/.done" ]; then
  mkdir -p "$fonts"
  tmp="$(mktemp -d)"
  if command -v npm >/dev/null && (cd "$tmp" && npm pack --silent @expo-google-fonts/poppins >/dev/null 2>&1); then
    tar -xzf "$tmp"/*.tgz -C "$tmp"
    find "$tmp/package" -name 'Poppins_*.ttf' -exec cp {} "$fonts/" \; || true
    touch "$fonts/.done"
  else
    echo "deps: could not fetch the Poppins font; the program falls back to the system font"
  fi
  rm -rf "$tmp"
fi
