#!/usr/bin/env bash
# ./dev.sh run   installs what is missing, builds, starts Tavelium
# ./dev.sh test  installs what is missing, builds, runs every test
# ./dev.sh tsan  builds with ThreadSanitizer in build-tsan and runs the store,
#                wheel and filtering tests there (the window tests left out)
# ./dev.sh asan  builds with AddressSanitizer and UndefinedBehaviorSanitizer in
#                build-asan and runs every test there, the window tests included
# All are safe to repeat; with nothing changed they only check and start.
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-charts-dev libgl-dev
          libsqlite3-dev libcurl4-openssl-dev libjpeg62-turbo-dev libgtest-dev xvfb clang-format-14)

# $1: the build folder that the install precedes, to say whether its first
# build is still to come.
install_missing() {
    local missing=() p
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    ((${#missing[@]})) || return 0
    local sudo="" count
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "dev.sh: missing packages: ${missing[*]}" >&2
            echo "dev.sh: installing them needs root: run ./dev.sh as root, or install sudo and add yourself to the sudo group" >&2
            exit 1
        fi
        sudo=sudo
    fi
    echo "Installing: ${missing[*]}"
    # sudo resets the environment: the setting goes through env, past it.
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
    count=$(apt-get install -s "${missing[@]}" 2>/dev/null | grep -c '^Inst ' || true)
    local what="${count} packages, these and what they need: a few minutes on a fresh system"
    if ((count == 1)); then what="1 package"; fi
    if [ -f "$1/build.ninja" ]; then
        echo "apt installs ${what}"
    else
        echo "apt installs ${what}; the first build after it takes 4 to 10 minutes more"
    fi
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
}

build() {
    BUILD_DIR=${TAVELIUM_BUILD_DIR:-build}
    [ -f "$BUILD_DIR/build.ninja" ] ||
        cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    # Two steps run on every build, the glob check and laying out the program
    # folder; their lines are left out, so a build with nothing to do is quiet.
    cmake --build "$BUILD_DIR" 2>&1 |
        { grep --line-buffered -vE 'Re-checking globbed directories|lay_program_folder\.cmake$|^ninja: no work to do\.$' || true; }
}

# The store, wheel and filtering tests under ThreadSanitizer. The window
# tests are left out: Qt's own threads are not instrumented and would be
# reported falsely.
# The test suites defined under the ui folders of a test folder, as gtest
# filter patterns ("Suite.*:*/Suite.*:...").
window_suites() {
    local suite
    grep -rhoE '^TEST(_F|_P)?\([A-Za-z0-9_]+' --include='*.cpp' "$1" | sed 's/.*(//' | sort -u |
        while read -r suite; do
            if find "$1" -path '*/ui/*' -name '*.cpp' -exec grep -qE "^TEST(_F|_P)?\($suite," {} + ; then
                printf '%s.*:*/%s.*:' "$suite" "$suite"
            fi
        done
}

thread_check() {
    local dir=${TAVELIUM_TSAN_BUILD_DIR:-build-tsan} folder suites
    [ -f "$dir/build.ninja" ] ||
        cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVELIUM_TSAN=ON >/dev/null
    cmake --build "$dir" --target test_tickets test_wheels test_filters
    for folder in tickets wheels filters; do
        suites=$(window_suites "tests/$folder")
        echo "== test_$folder under ThreadSanitizer"
        TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}" QT_QPA_PLATFORM=offscreen \
            "$dir/tests/test_$folder" --gtest_filter="-${suites%:}" 2>&1 | grep -vE '^\[ +(RUN|OK) +\]|^\[-+\]|^$'

    done
}

# Every test under AddressSanitizer and UndefinedBehaviorSanitizer: a memory
# fault, a leak or undefined behaviour fails the test. Leaks that Qt, fontconfig
# and the like leave at exit are suppressed by tools/asan-leaks.supp. The
# settings are exported before the build too: the build runs the test programs
# to list their tests.
memory_check() {
    local dir=${TAVELIUM_ASAN_BUILD_DIR:-build-asan}
    export ASAN_OPTIONS="halt_on_error=1 detect_leaks=1 detect_stack_use_after_return=1 strict_init_order=1 ${ASAN_OPTIONS:-}"
    export UBSAN_OPTIONS="halt_on_error=1 print_stacktrace=1 ${UBSAN_OPTIONS:-}"
    export LSAN_OPTIONS="suppressions=$PWD/tools/asan-leaks.supp print_suppressions=0 ${LSAN_OPTIONS:-}"
    [ -f "$dir/build.ninja" ] ||
        cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVELIUM_ASAN=ON >/dev/null
    cmake --build "$dir"
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$dir" --output-on-failure -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
}

case "${1:-}" in
    run)
        install_missing "${TAVELIUM_BUILD_DIR:-build}"
        build
        # xvfb-run sets DISPLAY; QT_QPA_PLATFORM=offscreen starts without any display.
        if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
            echo "Tavelium needs a desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set); for a headless try: xvfb-run ./dev.sh run" >&2
            exit 1
        fi
        exec "$BUILD_DIR/program/tavelium"
        ;;
    test)
        install_missing "${TAVELIUM_BUILD_DIR:-build}"
        build
        QT_QPA_PLATFORM=offscreen ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)"
        echo "Start the program with ./dev.sh run: it is $BUILD_DIR/program/tavelium, and keeps its files beside it in $BUILD_DIR/program/"
        ;;
    tsan)
        install_missing "${TAVELIUM_TSAN_BUILD_DIR:-build-tsan}"
        thread_check
        ;;
    asan)
        install_missing "${TAVELIUM_ASAN_BUILD_DIR:-build-asan}"
        memory_check
        ;;
    *)
        echo "usage: $0 run|test|tsan|asan" >&2
        exit 2
        ;;
esac
