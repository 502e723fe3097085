// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the soak test and the window measurement read of the process's memory.
#include <fstream>
#include <string>

namespace quintora::test {

// The process's resident set in kilobytes, from /proc; 0 where there is no such file.
inline long residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

} // namespace quintora::test
