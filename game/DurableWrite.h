// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writing a whole file so that it outlives a crash of the system, and making a rename in a
// folder outlive one too.
#include <cstdint>
#include <filesystem>
#include <span>

namespace quintora {

struct WriteOutcome {
    bool opened = false; // whether the file could be created or opened for writing at all
    int error = 0;       // the system's error number of the step that failed; 0 when none did
};

// Creates or empties the file, writes every byte and flushes them to the disk before closing.
WriteOutcome writeDurably(const std::filesystem::path& path, std::span<const uint8_t> bytes);

// Flushes the folder's entries to the disk. Failure is not reported: it is asked for only
// after a rename, when the name already holds a whole file either way.
void flushFolder(const std::filesystem::path& folder);

} // namespace quintora
