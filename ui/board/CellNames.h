// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Names of board cells that a person can say: a column letter, a row number and what lies there.
#include <QString>

#include <functional>

namespace quintora {

struct Position;

// Columns as spreadsheets name them: A to Z, then AA, AB and on for the boards wider than 26.
QString columnName(int x);
// "E5": the column's name and the row's number from the top, for play cell (x, y).
QString cellLabel(int x, int y);
// "E5, your stone" in the interface language; the texts of the three contents come from text.
QString describedCell(const Position& position, int x, int y, const std::function<QString(const char* key)>& text);

} // namespace quintora
