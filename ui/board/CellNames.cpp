// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Cell names come from the texts of the moment, so they follow every change of language.
#include "ui/board/CellNames.h"

#include "core/Position.h"
#include "files/TextKeys.h"

namespace quintora {

QString columnName(int x)
{
    QString name;
    for (int n = x; n > 0; n = (n - 1) / 26)
        name.prepend(QChar(u'A' + (n - 1) % 26));
    return name;
}

QString cellLabel(int x, int y)
{
    return columnName(x) + QString::number(y);
}

QString describedCell(const Position& position, int x, int y, const std::function<QString(const char* key)>& text)
{
    if (!position.isPlayCell(x, y))
        return cellLabel(x, y);
    const uint8_t code = position.cell(x, y);
    const char* key = code == CellHuman      ? TextKey::YourStone
                      : code == CellComputer ? TextKey::ComputersStone
                                             : TextKey::EmptyCell;
    return cellLabel(x, y) + QStringLiteral(", ") + text(key);
}

} // namespace quintora
