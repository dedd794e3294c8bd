// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the windows got the face a run was started in.
#pragma once

#include <QFont>
#include <QString>
#include <QTest>

namespace uitest {

// A run in a face the suite chose, or on a system's own platform, names the
// family the windows must get there (KARTELLO_PLATFORM_FACE), so that a
// missing font is not passed over in a fallback. Where the suite could not
// provide the face itself (KARTELLO_FACE_MAY_BE_MISSING), the machine may
// lack it, and the run is skipped.
struct RunFace {
    explicit RunFace(const QFont& font);
    bool matches = true;
    bool mayBeMissing = false;
    QString message;  // the family wanted and the one given
};

}  // namespace uitest

// In initTestCase, with the font the windows are given.
#define KARTELLO_CHECK_RUN_FACE(font)                                          \
    do {                                                                       \
        const uitest::RunFace runFace(font);                                   \
        if (!runFace.matches && runFace.mayBeMissing)                          \
            QSKIP(qPrintable(runFace.message));                                \
        QVERIFY2(runFace.matches, qPrintable(runFace.message));                \
    } while (false)
