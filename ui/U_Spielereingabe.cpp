// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player-entry dialog "Spielereingabe" and the seat entry it supplies.
#include "U_Spielereingabe.h"

#include "DesignedBounds.h"
#include "platform/qt/FormLook.h"

#include <QRadioButton>

#include <limits>

TF_Spielereingabe* F_Spielereingabe = nullptr;

namespace {

// A text with its translators' comment, as QT_TRANSLATE_NOOP3 gives it.
struct Marked {
    const char* source;
    const char* comment;
};

struct SeatDesign {
    int left;
    int top;
    // The name a fresh dialog starts with; none for the seat's caption.
    Marked name;
    SeatKind kind;
};

// Seat k's group box, its place, and the entries a fresh dialog starts with.
constexpr SeatDesign kSeats[4] = {
    {8, 8, QT_TRANSLATE_NOOP3("TF_Spielereingabe", "Spieler", "the name a human seat starts with"), SeatKind::human},
    {208, 8, QT_TRANSLATE_NOOP3("TF_Spielereingabe", "Computer", "the name the computer's seat starts with"),
     SeatKind::computer},
    {8, 152, {nullptr, nullptr}, SeatKind::absent},
    {208, 152, {nullptr, nullptr}, SeatKind::absent},
};

struct SeatControls {
    QGroupBox* box;
    QLabel* label;
    QLineEdit* edit;
    platform::RadioGroup* group;
};

SeatControls buildSeat(QWidget* controls, int seat) {
    const SeatDesign& design = kSeats[seat - 1];
    const QString number = QString::number(seat);
    SeatControls made;
    const QString caption = TF_Spielereingabe::tr("Spieler %1").arg(seat);
    made.box = new QGroupBox(caption, controls);
    made.box->setObjectName(QStringLiteral("GroupBox") + number);
    made.box->setGeometry(design.left, design.top, 177, 137);

    made.label = new QLabel(TF_Spielereingabe::tr("Name:"), made.box);
    made.label->setObjectName(QStringLiteral("Label") + number);
    platform::placeLabel(*made.label, QRect(16, 24, 31, 13));

    made.edit = new QLineEdit(
        design.name.source ? TF_Spielereingabe::tr(design.name.source, design.name.comment) : caption, made.box);
    made.edit->setObjectName(QStringLiteral("E_") + number);
    made.edit->setGeometry(56, 24, 89, 21);
    made.edit->setMaxLength(std::numeric_limits<int>::max());
    // Names the edit for screen readers; "Name:" has no access key, so the
    // buddy adds no shortcut.
    made.label->setBuddy(made.edit);

    // The items in the order of their kinds' values.
    made.group = new platform::RadioGroup(TF_Spielereingabe::tr("Typ"),
                                          {TF_Spielereingabe::tr("Spieler", "the kind of a seat a human plays"),
                                           TF_Spielereingabe::tr("Computer", "the kind of a seat the computer plays"),
                                           TF_Spielereingabe::tr("nicht anwesend", "the kind of an empty seat")},
                                          made.box);
    made.group->setObjectName(QStringLiteral("RG_") + number);
    made.group->setGeometry(24, 56, 137, 65);
    made.group->setItemIndex(static_cast<int>(design.kind));
    return made;
}

}  // namespace

TF_Spielereingabe::TF_Spielereingabe()
    : ModalForm(QStringLiteral("F_Spielereingabe"), tr("Spielereingabe")) {
    QWidget* const controls = this->controls();

    const SeatControls seat1 = buildSeat(controls, 1);
    const SeatControls seat2 = buildSeat(controls, 2);
    const SeatControls seat3 = buildSeat(controls, 3);
    const SeatControls seat4 = buildSeat(controls, 4);
    GroupBox1 = seat1.box;
    Label1 = seat1.label;
    E_1 = seat1.edit;
    RG_1 = seat1.group;
    GroupBox2 = seat2.box;
    Label2 = seat2.label;
    E_2 = seat2.edit;
    RG_2 = seat2.group;
    GroupBox3 = seat3.box;
    Label3 = seat3.label;
    E_3 = seat3.edit;
    RG_3 = seat3.group;
    GroupBox4 = seat4.box;
    Label4 = seat4.label;
    E_4 = seat4.edit;
    RG_4 = seat4.group;

    BitBtn1 = new platform::BitButton(platform::BitButtonKind::ok, tr("OK"), controls);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(160, 296, 75, 25);
    addButton(BitBtn1);
    connect(BitBtn1, &QAbstractButton::clicked, this, &TF_Spielereingabe::BitBtn1Click);
    setDefaultButton(BitBtn1);

    // Tab order: the group boxes 1 to 4, then OK; in each box the edit, then
    // the radio group.
    QWidget* previous = nullptr;
    for (const SeatControls& seat : {seat1, seat2, seat3, seat4}) {
        QList<QWidget*> stops{seat.edit};
        for (int i = 0; i < seat.group->count(); ++i) stops.append(seat.group->item(i));
        for (QWidget* stop : stops) {
            if (previous) setTabOrder(previous, stop);
            previous = stop;
        }
    }
    setTabOrder(previous, BitBtn1);

    fitControls();
    platform::keepOuterBounds(*this, designed::kPlayerEntry);
}

TF_Spielereingabe::~TF_Spielereingabe() {
    if (F_Spielereingabe == this) F_Spielereingabe = nullptr;
}

void TF_Spielereingabe::BitBtn1Click() {
    // The designed handler closes the form, which the OK result has already
    // hidden; the seat entry does not look at the result either way.
    close();
}

std::array<SeatEntry, 4> TF_Spielereingabe::enterSeats() {
    showModal();
    std::array<SeatEntry, 4> seats;
    const QLineEdit* edits[4] = {E_1, E_2, E_3, E_4};
    const platform::RadioGroup* groups[4] = {RG_1, RG_2, RG_3, RG_4};
    for (std::size_t k = 0; k < seats.size(); ++k) {
        // The model's texts are 8-bit; characters outside Latin-1 become '?'.
        seats[k].name = edits[k]->text().toLatin1().toStdString();
        seats[k].kind = static_cast<SeatKind>(groups[k]->itemIndex());
    }
    return seats;
}

std::array<QString, 4> TF_Spielereingabe::typedNames() const {
    return {E_1->text(), E_2->text(), E_3->text(), E_4->text()};
}
