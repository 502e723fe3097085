#pragma once
#include <QImage>

namespace quintora {

// The pictures built into the program, loaded once.
struct Artwork {
    QImage Skin;  // 3 cell codes x 8 skins of 20 x 20 tiles
    QImage Ti1;   // background patterns for skill levels 1, 2, 3
    QImage Ti2;
    QImage Ti3;
    QImage cif;   // digits 0..9, 22 pixels wide each, on white
    QImage exc1;  // close button
    QImage minim; // minimise button

    static const Artwork& instance();
};

} // namespace quintora
