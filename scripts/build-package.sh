#!/usr/bin/env bash
# Builds the Debian package in a build folder of its own: a release build
# without tests, compiled and linked with Debian's hardening flags as
# dpkg-buildflags gives them (fortified functions, stack protector, relro with
# bind-now, position-independent executables), then packed by CPack.
# Usage: scripts/build-package.sh [BUILD_DIR]     (default build-package; JOBS=n)
set -euo pipefail

cd "$(dirname "$0")/.."
build=${1:-build-package}

# hardening=+all adds bind-now to what Debian builds by default.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flags() { dpkg-buildflags --get "$1"; }
cxxflags="$(flags CPPFLAGS) $(flags CXXFLAGS)"
ldflags=$(flags LDFLAGS)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRK_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}"
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/stompfield-rivetkeeper_*.deb
