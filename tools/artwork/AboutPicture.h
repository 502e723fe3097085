// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace artwork {

// 200 x 200: the title at the top on dark blue, with the band from y = 88 to y = 190 left
// plain, since the about box writes the version and its addresses there at run time.
QImage drawAboutPicture();

} // namespace artwork
