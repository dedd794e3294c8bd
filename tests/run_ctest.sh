#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs ctest on a build folder, then says why each skipped test was skipped,
# which ctest's summary does not: from ctest's JUnit report, which holds the
# output of each skipped test. Ends with ctest's status.
#   tests/run_ctest.sh BUILD_FOLDER [ctest options...]
set -euo pipefail
dir=$(cd "$1" && pwd)
shift
report=$dir/Testing/junit.xml
# A report an earlier run left would give that run's reasons.
rm -f "$report"
status=0
ctest --test-dir "$dir" --output-junit "$report" "$@" || status=$?
if [ -f "$report" ]; then
    cmake -DJUNIT="$report" -P "$(dirname "$0")/SkipReasons.cmake"
fi
exit "$status"
