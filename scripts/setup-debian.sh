#!/usr/bin/env bash
# Installs whatever the build and the tests need that this Debian machine lacks.
# Runs apt-get only when a package is missing, through sudo when not root.
set -euo pipefail

packages=(
  g++ cmake make ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-gothic fonts-noto-cjk fonts-dejavu-core
  xvfb xauth
  dpkg-dev file lintian man-db appstream
  clang-14 libclang-rt-14-dev
  emscripten python3
  # minifies the page's own scripts and style sheets at build time
  esbuild
  # rsvg-convert draws the page's PNG icons from the program's SVG icon
  librsvg2-bin
  # the web page's test engines; webkit2gtk-driver brings WebKitGTK's MiniBrowser, drawn on Xvfb
  chromium firefox-esr webkit2gtk-driver
  # runs the Nu HTML checker (npm's vnu-jar) on the page
  default-jre-headless
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng at-spi2-core dbus-daemon dbus-bin xdotool
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# The page's tests run under node with packages from npm; a machine may have
# its node from elsewhere than Debian, so the commands are what counts.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
