#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs ctest with one of CMakePresets.json's test presets, or on a build
# folder, then says why each skipped test was skipped, which ctest's summary
# does not: from ctest's JUnit report (Testing/junit.xml in the build
# folder), which holds the output of each skipped test. Ends with ctest's
# status. A preset is read from the source folder, where this is run.
#   tests/run_ctest.sh PRESET|BUILD_FOLDER [ctest options...]
set -euo pipefail
if [ -f "$1/CTestTestfile.cmake" ]; then
    tests=(--test-dir "$(cd "$1" && pwd)")
else
    tests=(--preset "$1")
fi
shift
# ctest names the build folder as it lists the tests.
dir=$(ctest "${tests[@]}" -N | sed -n 's/^Test project //p')
: "${dir:?ctest named no build folder}"
report=$dir/Testing/junit.xml
# A report an earlier run left would give that run's reasons.
rm -f "$report"
status=0
ctest "${tests[@]}" --output-junit "$report" "$@" || status=$?
if [ -f "$report" ]; then
    cmake -DJUNIT="$report" -P "$(dirname "$0")/SkipReasons.cmake"
fi
exit "$status"
