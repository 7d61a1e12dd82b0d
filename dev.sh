#!/usr/bin/env bash
# ./dev.sh run   installs what is missing, builds, starts Tavelium
# ./dev.sh test  installs what is missing, builds, runs every test
# Both are safe to repeat; with nothing changed they only check and start.
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-charts-dev libgl-dev
          libsqlite3-dev libcurl4-openssl-dev libjpeg62-turbo-dev libgtest-dev xvfb)

install_missing() {
    local missing=() p
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    ((${#missing[@]})) || return 0
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
}

build() {
    BUILD_DIR=${TAVELIUM_BUILD_DIR:-build}
    [ -f "$BUILD_DIR/build.ninja" ] ||
        cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$BUILD_DIR"
}

case "${1:-}" in
    run)
        install_missing
        build
        exec "$BUILD_DIR/program/tavelium"
        ;;
    test)
        install_missing
        build
        QT_QPA_PLATFORM=offscreen ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)"
        ;;
    *)
        echo "usage: $0 run|test" >&2
        exit 2
        ;;
esac
