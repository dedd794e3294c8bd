// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws what the build ships besides the program:
//   KartenBilder <directory>               the 26 card pictures the game loads,
//                                          Pik_2.bmp ... Kreuz_Ass.bmp
//   KartenBilder --icon <side> <file.png>  the application icon at one size,
//                                          for the desktop's icon theme
#include "BmpWriter.h"
#include "CardPainter.h"

#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <array>
#include <charconv>
#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

const std::array<const char*, 2> kSuitPrefixes = {"Pik_", "Kreuz_"};
const std::array<const char*, 13> kRankParts = {"2", "3", "4", "5", "6", "7", "8", "9", "10",
                                                "Bube", "Dame", "Koenig", "Ass"};

// The icon theme's sizes go up to 512; anything else is a typo in the build.
constexpr int kMaxIconSide = 512;

int usage() {
    std::cerr << "usage: KartenBilder <output directory>\n"
                 "       KartenBilder --icon <side> <png file>\n";
    return 2;
}

void writeCards(const std::filesystem::path& directory) {
    // Without this face the fallback font would silently change every index.
    const QString family = QString::fromLatin1(cardart::kIndexFontFamily);
    if (QFontInfo(QFont(family)).family() != family)
        throw std::runtime_error(std::string("font \"") + cardart::kIndexFontFamily +
                                 "\" not found (Debian package fonts-dejavu-core)");
    std::filesystem::create_directories(directory);
    for (int farbe = 0; farbe < 2; ++farbe)
        for (int rang = 0; rang < 13; ++rang) {
            const std::string name = std::string(kSuitPrefixes.at(farbe)) + kRankParts.at(rang) + ".bmp";
            cardart::writeBmp24(cardart::paintCard(rang, farbe), (directory / name).string());
        }
}

void writeIcon(int side, const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (!cardart::paintIcon(side).save(QString::fromStdString(file.string()), "PNG"))
        throw std::runtime_error("cannot write " + file.string());
}

// The side as a whole number in 1..kMaxIconSide, or 0.
int parseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    if (error != std::errc() || end != text.data() + text.size() || side < 1 || side > kMaxIconSide) return 0;
    return side;
}

}  // namespace

int main(int argc, char* argv[]) {
    const bool icon = argc == 4 && std::string_view(argv[1]) == "--icon";
    if (argc != 2 && !icon) return usage();
    const int side = icon ? parseSide(argv[2]) : 0;
    if (icon && side == 0) return usage();

    // Drawing needs fonts but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    try {
        if (icon)
            writeIcon(side, argv[3]);
        else
            writeCards(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "KartenBilder: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
