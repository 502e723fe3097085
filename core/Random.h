// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's one source of chance, injected so that tests replay games exactly.
#include <cstdint>
#include <random>

namespace quintora {

// The program's one source of chance. Tests seed it to replay a game exactly.
class Random {
public:
    explicit Random(uint32_t seed = 1) : engine_(seed) {}
    void seed(uint32_t value) { engine_.seed(value); }

    // Uniform in 0..n-1; 0 when n is 0 or less. The plain modulo keeps sequences equal on
    // every standard library (its bias is below n / 2^32).
    int32_t operator()(int32_t n)
    {
        if (n <= 0)
            return 0;
        return static_cast<int32_t>(engine_() % static_cast<uint32_t>(n));
    }

private:
    std::mt19937 engine_;
};

} // namespace quintora
