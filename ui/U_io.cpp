// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: four strips, their labels, the menu, and the current game.
#include "U_io.h"

#include "DesignedBounds.h"
#include "Language.h"
#include "U_KarteZiehen.h"
#include "U_Spielereingabe.h"

#include "platform/qt/ErrorGuard.h"
#include "platform/qt/FormLook.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScopedValueRollback>

#include <array>

TForm1* Form1 = nullptr;

TForm1::TForm1() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Kartello"));
    platform::applyFormLook(*this);

    // No shortcut keys anywhere: the items are reached by their access keys.
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MI_Datei = MainMenu1->addMenu(tr("&Datei"));
    MI_Datei->setObjectName(QStringLiteral("MI_Datei"));
    MI_Beenden = MI_Datei->addAction(tr("&Beenden"));
    MI_Beenden->setObjectName(QStringLiteral("MI_Beenden"));
    MI_NeueRunde = MI_Datei->addAction(tr("&Neue Spielrunde"));
    MI_NeueRunde->setObjectName(QStringLiteral("MI_NeueRunde"));
    MI_Spiel = MainMenu1->addMenu(tr("&Spiel"));
    MI_Spiel->setObjectName(QStringLiteral("MI_Spiel"));
    MI_neuesSpiel = MI_Spiel->addAction(tr("&Neues Spiel"));
    MI_neuesSpiel->setObjectName(QStringLiteral("MI_neuesSpiel"));
    MI_neuesSpiel->setEnabled(false);
    for (QAction* item : {MI_Beenden, MI_NeueRunde, MI_neuesSpiel})
        item->setMenuRole(QAction::NoRole);
    connect(MI_Beenden, &QAction::triggered, this, &TForm1::MI_BeendenClick);
    connect(MI_NeueRunde, &QAction::triggered, this, &TForm1::MI_NeueRundeClick);
    connect(MI_neuesSpiel, &QAction::triggered, this, &TForm1::MI_neuesSpielClick);

    client_ = new platform::FormClient(this);
    setCentralWidget(client_);
    QWidget* controls = client_->controls();

    platform::PaintBox** strips[4] = {&PB_Blatt1, &PB_Blatt2, &PB_Blatt3, &PB_Blatt4};
    QLabel** labels[4] = {&Label1, &Label2, &Label3, &Label4};
    // Label1 stands 16 px below its strip's top, the others 8 px.
    const int labelTops[4] = {24, 136, 256, 376};
    for (int k = 0; k < 4; ++k) {
        const QString number = QString::number(k + 1);
        auto* strip = new platform::PaintBox(controls);
        strip->setObjectName(QStringLiteral("PB_Blatt") + number);
        strip->setGeometry(64, 8 + 120 * k, 513, 105);
        *strips[k] = strip;
        auto* label = new QLabel(tr("Spieler %1:").arg(k + 1), controls);
        label->setObjectName(QStringLiteral("Label") + number);
        platform::placeLabel(*label, QRect(8, labelTops[k], 44, 13));
        // Names the strip for screen readers. The caption has no access key,
        // so the buddy adds no shortcut.
        label->setBuddy(strip);
        *labels[k] = label;
        //: What a screen reader hears of a strip with nothing on it.
        strip->setBlankWords(tr("leer"));
        turnNotices_[static_cast<std::size_t>(k)] = new platform::Notice(controls);
    }
    roundNotice_ = new platform::Notice(controls);

    client_->fitControls();
    platform::keepOuterBounds(*this, designed::kMainWindow);
}

TForm1::~TForm1() {
    // The game goes before the strips it draws on.
    Spiel.reset();
    if (Form1 == this) Form1 = nullptr;
}

namespace {

// Ends the modal windows that are showing, each as its close button would:
// the draw-card question answers no, the player entry keeps what was typed,
// an error box goes away.
void closeModalWindows() {
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (!modal->close() || modal == QApplication::activeModalWidget()) return;
    }
}

}  // namespace

void TForm1::setPictureFolder(const QString& folder) {
    // UTF-8: what Windows's file names are converted from, and what Qt takes
    // the local file names for elsewhere.
    pictureFolder_ = folder.toStdString();
}

UserInterface TForm1::dialogs() {
    UserInterface ui;
    ui.pictureFolder = pictureFolder_;
    // Once a close waits, the remaining questions answer no unseen, so that
    // the round ends without another dialog and the close follows at once.
    ui.drawCard = [this](const SeatHand& asked, bool takingAllowed) {
        return !closePending_ && F_KarteZiehen->askDrawCard(takingAllowed, spokenHand(asked, typedNames_));
    };
    ui.seatEntry = [this] {
        const std::array<SeatEntry, 4> seats = F_Spielereingabe->enterSeats();
        typedNames_ = F_Spielereingabe->typedNames();
        return seats;
    };
    // Asked at each new game: a screen plugged in at a higher ratio during
    // a game gets its sharp cards from the next one on, and until then the
    // cards drawn smoothly from their pictures, as before.
    ui.denseScreen = platform::someScreenIsDense;
    ui.computerTurnEnded = [this](const SeatHand& played) {
        turnNotices_.at(static_cast<std::size_t>(played.seat - 1))->say(spokenHand(played, typedNames_) + u'.');
    };
    ui.roundEnded = [this](const std::vector<SeatHand>& seats) {
        roundNotice_->say(spokenRoundEnd(seats, typedNames_));
    };
    ui.words = gameWords();
    return ui;
}

void TForm1::runMenuHandler(const std::function<void()>& handler) {
    // The modal windows keep the user's mouse and keyboard from the menu,
    // but not an item triggered some other way; such an item does nothing.
    if (busy_) return;
    {
        const QScopedValueRollback<bool> running(busy_, true);
        platform::runGuarded(this, handler);
    }
    if (closePending_) {
        closePending_ = false;
        close();
    }
}

void TForm1::MI_BeendenClick() {
    // Closes now unless a handler runs; the close itself releases the game.
    if (!busy_) platform::runGuarded(this, [this] { close(); });
}

void TForm1::MI_NeueRundeClick() {
    runMenuHandler([this] {
        // Released first, so that the old game's pictures are gone before
        // the new deck loads its own; a failed build leaves no game at all.
        Spiel.reset();
        Spiel = std::make_unique<TSpiel>(
            std::array<platform::Strip*, 4>{PB_Blatt1, PB_Blatt2, PB_Blatt3, PB_Blatt4}, dialogs());
        MI_neuesSpiel->setEnabled(true);
    });
}

void TForm1::MI_neuesSpielClick() {
    runMenuHandler([this] {
        // Without a game (a rebuild failed after an earlier success) there is
        // nothing to play, and nothing to say about it.
        if (Spiel) Spiel->Runde();
    });
}

void TForm1::FormClose() {
    Spiel.reset();
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (busy_) {
        // The running handler still uses the game: end its dialog, let it
        // return, and close then.
        closePending_ = true;
        closeModalWindows();
        event->ignore();
        return;
    }
    platform::runGuarded(this, [this] { FormClose(); });
    event->accept();
}
