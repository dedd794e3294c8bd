#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs ctest with one of CMakePresets.json's test presets, then says why each
# skipped test was skipped, which ctest's summary does not: from ctest's
# JUnit report, which holds the output of each skipped test. Ends with
# ctest's status. Run it in the source folder, where ctest finds the presets.
#   tests/run_ctest.sh PRESET [ctest options...]
set -euo pipefail
preset=$1
shift
# A report of its own for each run: one an earlier run left would give that
# run's reasons.
work=$(mktemp -d "${TMPDIR:-/tmp}/kartello-ctest.XXXXXX")
trap 'rm -rf "$work"' EXIT
report=$work/junit.xml
status=0
ctest --preset "$preset" --output-junit "$report" "$@" || status=$?
if [ -f "$report" ]; then
    cmake -DJUNIT="$report" -P "$(dirname "$0")/SkipReasons.cmake"
fi
exit "$status"
