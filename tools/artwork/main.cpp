// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws all the game's pictures into the folder named on the command line.

#include "AboutPicture.h"
#include "AppIcon.h"
#include "Backgrounds.h"
#include "CaptionButtons.h"
#include "Colours.h"
#include "DigitStrip.h"
#include "SkinStrip.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>

namespace {

// Renders the game's pictures and writes them into the folder given as the only argument. main
// creates the folder, then passes each drawing straight to save, which picks the writer and
// reports a failed path on stderr. The exit code is 2 for wrong usage, 1 if a folder or picture
// could not be written, and 0 otherwise.
bool save(const QImage& image, const QDir& folder, const QString& name, bool opaque = true)
{
    const QString path = folder.filePath(name);
    const bool ok = opaque ? artwork::saveOpaque(image, path) : image.save(path, "PNG");
    if (!ok)
        std::fprintf(stderr, "quintora-artwork: cannot write %s\n", qPrintable(path));
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: quintora-artwork <output folder>\n");
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    // mkpath creates missing parents too, so this one call also makes the output folder itself.
    if (!folder.mkpath(QStringLiteral("icons"))) {
        std::fprintf(stderr, "quintora-artwork: cannot create %s\n", qPrintable(folder.filePath("icons")));
        return 1;
    }

    bool ok = save(artwork::drawSkinStrip(), folder, "skin.png");
    // The call stands to the left of && so that it runs even after an earlier failure; swapped,
    // one bad file would skip the rest.
    ok = save(artwork::drawPinkWaves(), folder, "ti1.png") && ok;
    ok = save(artwork::drawBlueMarble(), folder, "ti2.png") && ok;
    ok = save(artwork::drawBrickWall(), folder, "ti3.png") && ok;
    ok = save(artwork::drawDigitStrip(), folder, "cif.png") && ok;
    ok = save(artwork::drawCloseButton(), folder, "exc1.png") && ok;
    ok = save(artwork::drawMinimiseButton(), folder, "minim.png") && ok;
    ok = save(artwork::drawAboutPicture(), folder, "about.png") && ok;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        ok = save(artwork::drawAppIcon(size), folder, QStringLiteral("icons/quintora-%1.png").arg(size), false) && ok;
    ok = save(artwork::drawAppIcon(256), folder, "icon.png", false) && ok;
    return ok ? 0 : 1;
}
