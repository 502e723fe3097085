// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Opening the files the game reads so that a FIFO, a device or a folder in place of one can
// neither hold up the window thread nor be taken for a file.
#include <cstdio>
#include <filesystem>
#include <memory>

namespace quintora {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// A file open for reading, or why it is not: the system's error number, or that the path
// names something other than a regular file.
struct OpenedFile {
    FileHandle file;
    int error = 0;
    bool notRegularFile = false;
};

// Opens a regular file for reading, links followed. The open itself never waits (a FIFO
// without a writer), and a FIFO, device, socket or folder is refused.
OpenedFile openRegularFile(const std::filesystem::path& path);

// Whether the path, links followed, names something that exists and is not a regular file,
// which a save must neither write into nor replace.
bool namesOtherThanRegularFile(const std::filesystem::path& path);

} // namespace quintora
