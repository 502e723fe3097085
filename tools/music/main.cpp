// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the game's background music as a standard MIDI file.
#include "CalmPiece.h"
#include "GeneratedFile.h"

int main(int argc, char** argv)
{
    return quintora::tools::writeGeneratedFile(
        argc, argv, "output.mid", [] { return quintora::music::midiFileBytes(quintora::music::calmPiece()); });
}
