// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <string_view>

namespace quintora {

// True when the bytes have the chunk structure of a standard MIDI file: a header of
// format 0, 1 or 2 and at least as many whole track chunks as it announces. The MIDI
// synthesiser accepts any bytes when it loads and only stumbles when it plays, so a
// damaged file is caught here instead.
bool isStandardMidiFile(std::string_view bytes);

} // namespace quintora
