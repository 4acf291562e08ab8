#!/usr/bin/env bash
# Build, run and test RyCAD.
#   ./rycad.sh run [drawing]   optimised build in build/, then start the program
#                              (on a virtual screen when there is no display)
#   ./rycad.sh test            sanitized build in build-test/, then every test
# Both install the Debian packages the build needs when they are missing.
set -euo pipefail
# A drawing named relative to where the command was given stays found after
# the change into the repository.
CALLER_DIR=$PWD
cd "$(dirname "$0")"

PACKAGES=(
  cmake ninja-build g++ ccache pkg-config
  qt6-base-dev qt6-svg-dev qt6-image-formats-plugins qt6-translations-l10n libgl-dev
  libglu1-mesa-dev
  libjpeg62-turbo-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-gothic fonts-ipafont-mincho locales-all
  python3 python3-ezdxf poppler-utils
)

# RYCAD_JOBS caps the parallel jobs on a machine shared by several builds.
jobs() { echo "${RYCAD_JOBS:-$(nproc 2>/dev/null || echo 2)}"; }

ensure_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# ccache and precompiled headers only agree with these allowances. Paths
# below the repository count relative to it (and the build folder is not
# hashed), so a build in another clone of the project hits the same cache.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=true

configure_and_build() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j "$(jobs)"
}

case "${1:-}" in
  run)
    shift
    # Without a display (and no platform chosen) the window has nowhere to
    # go: the program starts on a virtual screen, whose packages come with
    # the others.
    virtual_screen=""
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
      virtual_screen=1
      PACKAGES+=(xvfb xauth)
    fi
    ensure_packages
    configure_and_build build -DCMAKE_BUILD_TYPE=Release -DRYCAD_SANITIZE=OFF -DRYCAD_TESTS=OFF
    args=()
    for a in "$@"; do
      if [[ "$a" != /* && -e "$CALLER_DIR/$a" ]]; then a="$CALLER_DIR/$a"; fi
      args+=("$a")
    done
    if [ -n "$virtual_screen" ]; then
      echo "No display (DISPLAY and WAYLAND_DISPLAY are unset): starting on a virtual screen" \
           "(xvfb-run, 1280x1024)." >&2
      exec xvfb-run -a -s "-screen 0 1280x1024x24" ./build/app/rycad "${args[@]}"
    fi
    exec ./build/app/rycad "${args[@]}"
    ;;
  test)
    ensure_packages
    # Debug with the sanitizers, stopping at any warning. The benchmarks are
    # compiled and linked here too (measured optimised by `run`'s build), so
    # a change cannot break them unseen; they are not run.
    configure_and_build build-test -DCMAKE_BUILD_TYPE=Debug -DRYCAD_SANITIZE=ON -DRYCAD_TESTS=ON \
      -DRYCAD_BENCH=ON -DRYCAD_WERROR=ON
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    cd build-test
    ctest --output-on-failure --no-tests=error -j "$(jobs)"
    ;;
  *)
    echo "usage: $0 run [drawing] | test" >&2
    exit 2
    ;;
esac
