// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the move sound as a wave file.
#include "GeneratedFile.h"
#include "StoneClick.h"

int main(int argc, char** argv)
{
    return quintora::tools::writeGeneratedFile(
        argc, argv, "output.wav", [] { return quintora::sound::waveFileBytes(quintora::sound::stoneClick()); });
}
