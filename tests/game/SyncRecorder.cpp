// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SyncRecorder.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <utility>

namespace quintora::test {
namespace {

std::function<void(int)>& Watcher()
{
    static std::function<void(int)> watcher;
    return watcher;
}

} // namespace

SyncWatch::SyncWatch(std::function<void(int)> onSync)
{
    Watcher() = std::move(onSync);
}

SyncWatch::~SyncWatch()
{
    Watcher() = nullptr;
}

} // namespace quintora::test

// This program's own fsync comes before the C library's, so the saved-game code reaches it
// unchanged; the system call itself is made here.
extern "C" int fsync(int fd)
{
    if (const auto& watcher = quintora::test::Watcher())
        watcher(fd);
    return static_cast<int>(syscall(SYS_fsync, fd));
}
