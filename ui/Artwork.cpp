#include "ui/Artwork.h"

namespace quintora {

namespace {

QImage Load(const char* name)
{
    return QImage(QString(":/") + name).convertToFormat(QImage::Format_RGB32);
}

} // namespace

const Artwork& Artwork::instance()
{
    static const Artwork artwork{Load("skin.png"), Load("ti1.png"), Load("ti2.png"), Load("ti3.png"),
                                 Load("cif.png"), Load("exc1.png"), Load("minim.png")};
    return artwork;
}

} // namespace quintora
