// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The kind of file is asked before opening, so that no device is opened at all, and asked
// again of what was opened, since the name may have changed hands in between.
#include "game/RegularFile.h"

#include <cerrno>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quintora {

bool namesOtherThanRegularFile(const std::filesystem::path& path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    return !error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

#ifdef _WIN32

OpenedFile openRegularFile(const std::filesystem::path& path)
{
    OpenedFile opened;
    if (namesOtherThanRegularFile(path)) {
        opened.notRegularFile = true;
        return opened;
    }
    errno = 0;
    opened.file.reset(_wfopen(path.c_str(), L"rb"));
    if (!opened.file)
        opened.error = errno != 0 ? errno : ENOENT;
    return opened;
}

#else

OpenedFile openRegularFile(const std::filesystem::path& path)
{
    OpenedFile opened;
    if (namesOtherThanRegularFile(path)) {
        opened.notRegularFile = true;
        return opened;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        opened.error = errno;
        return opened;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        opened.error = errno;
    else if (!S_ISREG(info.st_mode))
        opened.notRegularFile = true;
    if (opened.error != 0 || opened.notRegularFile) {
        ::close(fd);
        return opened;
    }
    // Reading a regular file never waits; the flag was needed only for the open.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    opened.file.reset(::fdopen(fd, "rb"));
    if (!opened.file) {
        opened.error = errno;
        ::close(fd);
    }
    return opened;
}

#endif

} // namespace quintora
