// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Lets a test see every fsync of this test program as it happens, before the system does it.
#include <functional>

namespace quintora::test {

// Called with the descriptor of each fsync while set; one test at a time sets it.
class SyncWatch {
public:
    explicit SyncWatch(std::function<void(int)> onSync);
    ~SyncWatch();
    SyncWatch(const SyncWatch&) = delete;
    SyncWatch& operator=(const SyncWatch&) = delete;
};

} // namespace quintora::test
