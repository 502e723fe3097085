// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/DurableWrite.h"

#include <cerrno>

#ifdef _WIN32
#include <fstream>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace quintora {

#ifdef _WIN32

// The system keeps no folder entries to flush, and the stream's flush is all it offers here.
WriteOutcome writeDurably(const std::filesystem::path& path, std::span<const uint8_t> bytes)
{
    errno = 0;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out.is_open())
        return {false, errno != 0 ? errno : EIO};
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (out.fail())
        return {true, errno != 0 ? errno : EIO};
    return {true, 0};
}

void flushFolder(const std::filesystem::path&)
{
}

#else

namespace {

// Writes every byte and flushes them; the error number of the first failed step, or 0.
int writeAllAndSync(int fd, std::span<const uint8_t> bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

} // namespace

WriteOutcome writeDurably(const std::filesystem::path& path, std::span<const uint8_t> bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return {false, errno};
    const int error = writeAllAndSync(fd, bytes);
    if (::close(fd) != 0 && error == 0)
        return {true, errno};
    return {true, error};
}

void flushFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

#endif

} // namespace quintora
