// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The draw-card dialog "Karte ziehen?" and the draw-card question it answers.
#include "U_KarteZiehen.h"

#include "DesignedBounds.h"
#include "platform/qt/FormLook.h"

#include <QStringList>

TF_KarteZiehen* F_KarteZiehen = nullptr;

TF_KarteZiehen::TF_KarteZiehen()
    : ModalForm(QStringLiteral("F_KarteZiehen"), tr("Karte ziehen?")) {
    QWidget* const controls = this->controls();

    Label1 = new QLabel(tr("Noch eine Karte ziehen?"), controls);
    Label1->setObjectName(QStringLiteral("Label1"));
    platform::placeLabel(*Label1, QRect(16, 8, 117, 13));

    // Created in tab order: B_Ja 0, B_Nein 1.
    B_Ja = new platform::BitButton(platform::BitButtonKind::yes, tr("&Ja"), controls);
    B_Ja->setObjectName(QStringLiteral("B_Ja"));
    B_Ja->setGeometry(16, 32, 75, 25);
    B_Nein = new platform::BitButton(platform::BitButtonKind::no, tr("&Nein"), controls);
    B_Nein->setObjectName(QStringLiteral("B_Nein"));
    B_Nein->setGeometry(104, 32, 75, 25);
    addButton(B_Ja);
    addButton(B_Nein);
    setTabOrder(B_Ja, B_Nein);
    setDefaultButton(B_Ja);
    setCancelButton(B_Nein);

    fitControls();
    platform::keepOuterBounds(*this, designed::kDrawCard);
}

TF_KarteZiehen::~TF_KarteZiehen() {
    if (F_KarteZiehen == this) F_KarteZiehen = nullptr;
}

bool TF_KarteZiehen::askDrawCard(bool takingAllowed, const QString& seat) {
    B_Ja->setEnabled(takingAllowed);
    // A sighted player reads the hand off the strip beside the dialog and
    // sees "Ja" greyed above 21; a screen reader hears both here. The words
    // go where a screen reader reads them at every showing: the focused
    // button. When the key that answered the last question is released
    // only after this one is shown, a screen reader takes the dialog as
    // already open and says the focused button alone, not the dialog's text
    // or description. Both buttons carry them, since either may have the
    // focus; "Ja" cannot have it while it is greyed.
    QStringList words;
    if (!seat.isEmpty()) words.append(seat + u'.');
    //: Said before the buttons above 21; it names them by their captions.
    if (!takingAllowed) words.append(tr("Die Summe ist über 21, Ja ist gesperrt, nur Nein bleibt."));
    const QString lead = words.join(u' ');
    for (platform::BitButton* button : {B_Ja, B_Nein}) {
        const QString caption = button->text().remove(u'&');
        button->setAccessibleName(lead.isEmpty() ? caption : lead + u' ' + caption);
    }
    return showModal() == platform::ModalResult::yes;
}
