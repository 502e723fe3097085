// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Makes file permissions bind the test process even when it runs as root, as CI does, so
// that tests of unwritable files and folders run everywhere instead of being skipped.
#include <cstdint>

#ifdef __linux__
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace quintora::test {

// While alive, the capabilities that let root past permissions (overriding them, reading
// any folder, acting as any file's owner) are off in the effective set; they are turned
// back on at the end. A process without them is not changed.
class PermissionsHold {
public:
    PermissionsHold()
    {
#ifdef __linux__
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        header_.pid = 0;
        if (syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~OverrideBits;
        held_ = syscall(SYS_capset, &header_, lowered) == 0;
#endif
    }
    ~PermissionsHold()
    {
#ifdef __linux__
        if (held_)
            syscall(SYS_capset, &header_, saved_);
#endif
    }
    PermissionsHold(const PermissionsHold&) = delete;
    PermissionsHold& operator=(const PermissionsHold&) = delete;

    // Whether permissions now bind this process.
    bool holds() const
    {
        return held_ || geteuid() != 0;
    }

private:
#ifdef __linux__
    static constexpr uint32_t OverrideBits =
        (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
#endif
    bool held_ = false;
};

} // namespace quintora::test
