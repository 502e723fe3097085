// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main() of a generator that writes one file, named on its command line.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <vector>

namespace quintora::tools {

// Writes what `generate` makes to the file named by the only argument. Returns main()'s
// exit code: 2 for a wrong command line (shown with `example` as the file), 1 when the
// file cannot be written.
inline int writeGeneratedFile(int argc, char** argv, const char* example, std::vector<std::uint8_t> (*generate)())
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <" << example << ">\n";
        return 2;
    }
    const std::vector<std::uint8_t> bytes = generate();
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::cerr << "cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}

} // namespace quintora::tools
