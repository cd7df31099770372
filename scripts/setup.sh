#!/usr/bin/env bash
# Installs what the build needs (Debian packages) when it is missing, then configures and builds.
# Safe to run again: nothing is installed twice, and an unchanged tree builds in seconds.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ qt6-base-dev nlohmann-json3-dev libgtest-dev libgmock-dev
          libbenchmark-dev libgl-dev fonts-dejavu-core poppler-utils python3-ezdxf admesh)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ ! -f build/build.ninja ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build build -j"$(nproc)"
