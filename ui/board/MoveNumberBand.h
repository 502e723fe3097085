// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The strip above the board that shows the move number in drawn digits.
#include <QImage>
#include <QLabel>
#include <QRect>

#include <cstdint>

namespace quintora {

class MoveNumberBand : public QLabel {
    Q_OBJECT
public:
    explicit MoveNumberBand(QWidget* parent);

    // Shows the number (nothing for 0) over the part of the background at place. The band is
    // composed again only when the number, the background or the place has changed.
    void showNumber(int32_t moveNumber, const QImage& background, const QRect& place);

    QImage picture() const;

private:
    struct Content {
        int32_t moveNumber = -1;
        qint64 background = 0;
        QRect place;
        bool operator==(const Content&) const = default;
    };
    Content shown_;
};

} // namespace quintora
