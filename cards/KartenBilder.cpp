// Writes the 26 card pictures the game loads, Pik_2.bmp ... Kreuz_Ass.bmp.
#include "BmpWriter.h"
#include "CardPainter.h"

#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>

#include <array>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

const std::array<const char*, 2> kSuitPrefixes = {"Pik_", "Kreuz_"};
const std::array<const char*, 13> kRankParts = {"2", "3", "4", "5", "6", "7", "8", "9", "10",
                                                "Bube", "Dame", "Koenig", "Ass"};

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: KartenBilder <output directory>\n";
        return 2;
    }
    // Drawing needs fonts but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // Without this face the fallback font would silently change every index.
    const QString family = QString::fromLatin1(cardart::kIndexFontFamily);
    if (QFontInfo(QFont(family)).family() != family) {
        std::cerr << "KartenBilder: font \"" << cardart::kIndexFontFamily
                  << "\" not found (Debian package fonts-dejavu-core)\n";
        return 1;
    }

    try {
        const std::filesystem::path directory(argv[1]);
        std::filesystem::create_directories(directory);
        for (int farbe = 0; farbe < 2; ++farbe)
            for (int rang = 0; rang < 13; ++rang) {
                const std::string name = std::string(kSuitPrefixes.at(farbe)) + kRankParts.at(rang) + ".bmp";
                cardart::writeBmp24(cardart::paintCard(rang, farbe), (directory / name).string());
            }
    } catch (const std::exception& error) {
        std::cerr << "KartenBilder: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
