/*
 * Loads the built-in pictures from the Qt resources as RGB32 on first use and shares one constant
 * set.
 */
#include "ui/Artwork.h"

namespace quintora {

namespace {

QImage load(const char* name)
{
    return QImage(QString(":/") + name).convertToFormat(QImage::Format_RGB32);
}

} // namespace

const Artwork& Artwork::instance()
{
    // The list must follow the field order of Artwork.
    static const Artwork artwork{load("skin.png"), load("ti1.png"), load("ti2.png"), load("ti3.png"),
                                 load("cif.png"), load("exc1.png"), load("minim.png")};
    return artwork;
}

} // namespace quintora
