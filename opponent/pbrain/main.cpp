// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "opponent/pbrain/PbrainSession.h"
#include <chrono>
#include <iostream>

// Turns the arguments into options and feeds standard input to one session until END or the end of
// input. Bad arguments give exit code 2, with the reason on the error stream.
int main(int argc, char** argv)
{
    std::string error;
    const auto options = quintora::pbrain::parseOptions(argc, argv, error);
    if (!options) {
        std::cerr << "pbrain-quintora: " << error << "\nusage: pbrain-quintora [--level 1|2|3|4] [--seed N]\n";
        return 2;
    }
    const auto clock = std::chrono::system_clock::now().time_since_epoch().count();
    // Without --seed, the low 32 bits of the clock count serve.
    quintora::pbrain::Session session(options->skillLevel, options->seed.value_or(static_cast<uint32_t>(clock)));
    std::ios::sync_with_stdio(false);
    quintora::pbrain::run(std::cin, std::cout, session);
    return 0;
}
