#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and then plays or tests Kartello on Debian 12.
#   ./build.sh run      build, then start the game beside its card pictures
#   ./build.sh test     build, then run every test, also under the sanitizers
#   ./build.sh package  build, then make the Debian package and print its path
set -euo pipefail
cd "$(dirname "$0")"

usage() { echo "usage: $0 run|test|package" >&2; exit 2; }
[ $# -eq 1 ] || usage
mode=$1
case "$mode" in run|test|package) ;; *) usage ;; esac

# Everything the build, the package and the tests use. The sanitizer runtimes
# come with g++; the benchmarks, built with the rest, need Google Benchmark and
# stb_image; dpkg-dev's dpkg-shlibdeps finds the package's dependencies;
# the install test validates with desktop-file-utils and appstream and reads
# the icons' sizes with file.
. scripts/require-packages.sh
require_packages cmake make g++ qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev libstb-dev \
    fonts-dejavu-core dpkg-dev desktop-file-utils appstream file

jobs=$(nproc)

build() {  # build DIR [cmake options...]
    local dir=$1; shift
    cmake -S . -B "$dir" -DKARTELLO_WERROR=ON "$@"
    cmake --build "$dir" --parallel "$jobs"
}

if [ "$mode" = run ]; then
    build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    # The game loads its pictures by relative name from the current directory.
    cd build/bin
    exec ./Kartello
fi

build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ "$mode" = package ]; then
    # A folder of its own, so that the one package in it is this build's.
    rm -rf build/package
    cpack --config build/CPackConfig.cmake -B build/package
    debs=(build/package/kartello_*.deb)
    echo "The Debian package: $PWD/${debs[0]}"
    echo "Install it with:    sudo apt install ./${debs[0]}"
    exit 0
fi
ctest --test-dir build --output-on-failure --parallel "$jobs"

# The same suite again under AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer. The suppressions name only leaks that are the toolkit's own.
build build-sanitize -DCMAKE_BUILD_TYPE=Debug -DKARTELLO_SANITIZE=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs"
