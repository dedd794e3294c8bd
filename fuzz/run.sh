#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the BMP fuzzer with clang and runs it: fuzz/run.sh SECONDS [WORKERS]
set -euo pipefail

seconds=${1:?usage: fuzz/run.sh SECONDS [WORKERS]}
workers=${2:-4}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"

. "$root/scripts/packages.sh"
require_packages --build-deps=nocheck "${packages_fuzz[@]}"
require_packages "$(packages_fuzz_runtime)"
run_as_sudo_user "$root/fuzz/run.sh" "$@"

cd "$root"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$workers"
# The game's own cards and their details, drawn by a plain build, are the
# seeds of the partner inputs.
cards="$root/build-fuzz-cards"
cmake --preset fuzz-cards >/dev/null
cmake --build --preset fuzz-cards -j "$workers"

mkdir -p "$build/corpus" "$build/artifacts"
"$build/bin/make_bmp_seeds" "$build/seeds" "$cards/bin"

# New inputs go to the first folder; the others are only read.
folders=("$build/corpus" "$build/seeds")
suite="$root/../shared/bmpsuite"
if [ -d "$suite" ]; then
  for sub in g q b x; do
    if [ -d "$suite/$sub" ]; then folders+=("$suite/$sub"); fi
  done
else
  echo "note: $suite is absent; fuzzing from the generated seeds only"
fi

cd "$build"
# AddressSanitizer keeps 256 MiB of freed memory by default to catch its use:
# beside the pictures of up to 64 MiB that the decoder may rightly allocate,
# that took jobs past the memory limit, which is there to catch the decoder.
export ASAN_OPTIONS=quarantine_size_mb=64${ASAN_OPTIONS:+:$ASAN_OPTIONS}
exec "$build/bin/bmp_fuzzer" -fork="$workers" -max_total_time="$seconds" \
  -rss_limit_mb=512 -malloc_limit_mb=128 -dict="$root/fuzz/bmp.dict" \
  -artifact_prefix="$build/artifacts/" -print_final_stats=1 "${folders[@]}"
