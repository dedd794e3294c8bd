#!/usr/bin/env bash
# Sets up, builds and then plays or tests Kartello on Debian 12.
#   ./build.sh run    build, then start the game beside its card pictures
#   ./build.sh test   build, then run every test, also under the sanitizers
set -euo pipefail
cd "$(dirname "$0")"

usage() { echo "usage: $0 run|test" >&2; exit 2; }
[ $# -eq 1 ] || usage
mode=$1
case "$mode" in run|test) ;; *) usage ;; esac

# Everything the build and the tests use. The sanitizer runtimes come with g++.
. scripts/require-packages.sh
require_packages cmake make g++ qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev libstb-dev fonts-dejavu-core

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
ctest --test-dir build --output-on-failure --parallel "$jobs"

# The same suite again under AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer. The suppressions name only leaks that are the toolkit's own.
build build-sanitize -DCMAKE_BUILD_TYPE=Debug -DKARTELLO_SANITIZE=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs"
