// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Stored enums print as the numbers files and settings hold, in test messages and failures.
#include "core/Position.h"
#include "game/Settings.h"

#include <cstdint>
#include <ostream>

// Beside the enums, not in the tests' namespace: GoogleTest finds a printer by its argument's namespace.
namespace quintora {

inline std::ostream& operator<<(std::ostream& out, GameResult result)
{
    return out << static_cast<int32_t>(result);
}

inline std::ostream& operator<<(std::ostream& out, FrameStyle style)
{
    return out << static_cast<int32_t>(style);
}

} // namespace quintora
