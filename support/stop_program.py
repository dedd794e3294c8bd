# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Ending a program one started, for the tests, the benchmark and the scripts alike."""

import subprocess


def stop(process):
    """Ends the program, if it still runs, and waits for it: asked first,
    by force after 10 s."""
    if process is not None and process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
