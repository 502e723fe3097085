// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <string>

namespace quintora {

// The General MIDI soundfont the music is synthesised with: the small TimGM6mb font
// when it is installed, else the system's default General MIDI font; empty when there
// is none. On Windows the system's own MIDI synthesiser plays and this stays empty.
std::string defaultSoundFont();

} // namespace quintora
