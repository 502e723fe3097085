// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "MidiFile.h"

#include <string_view>

namespace quintora::music {

// The game's background music: a quiet piece in C major for flute, piano, strings and
// cello that ends on the chord it starts from, so it can be played over and over.
Song calmPiece();

// The piece's length in seconds, up to the release of its last note.
double lengthInSeconds(const Song& song);

// "C4" is 60, "F#5" 78, "Bb3" 58.
int keyNumber(std::string_view name);

} // namespace quintora::music
