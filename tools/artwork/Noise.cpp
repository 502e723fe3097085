// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Noise.h"

#include <cmath>
#include <initializer_list>

namespace artwork {

// Turns integer lattice points into repeatable pseudo-random values and blends them into noise
// that tiles. fractalNoise sums layers of periodicNoise, which interpolates between the four
// lattice values around a point, and lattice wraps its coordinates before hashing them, so the
// right edge meets the left. No state is kept, so equal arguments give equal results.
std::uint32_t hash(std::uint32_t a, std::uint32_t b, std::uint32_t seed)
{
    std::uint32_t h = seed ^ 0x9e3779b9u;
    for (std::uint32_t v : {a, b}) {
        h ^= v + 0x7f4a7c15u + (h << 6) + (h >> 2);
        h ^= h >> 16;
        h *= 0x7feb352du;
        h ^= h >> 15;
        h *= 0x846ca68bu;
        h ^= h >> 16;
    }
    return h;
}

namespace {

double lattice(int ix, int iy, int cells, std::uint32_t seed)
{
    // The second modulo brings negative indices into range as well: with 4 cells, -1 becomes 3 and
    // 4 becomes 0.
    const auto wrap = [cells](int i) { return static_cast<std::uint32_t>(((i % cells) + cells) % cells); };
    return hash(wrap(ix), wrap(iy), seed) / 4294967295.0;
}

double smooth(double t)
{
    return t * t * t * (t * (t * 6 - 15) + 10);
}

} // namespace

double periodicNoise(double x, double y, double period, int cells, std::uint32_t seed)
{
    const double u = x * cells / period;
    const double v = y * cells / period;
    const double fu = std::floor(u);
    const double fv = std::floor(v);
    const int ix = static_cast<int>(fu);
    const int iy = static_cast<int>(fv);
    const double tx = smooth(u - fu);
    const double ty = smooth(v - fv);
    const double top = lattice(ix, iy, cells, seed) * (1 - tx) + lattice(ix + 1, iy, cells, seed) * tx;
    const double bottom = lattice(ix, iy + 1, cells, seed) * (1 - tx) + lattice(ix + 1, iy + 1, cells, seed) * tx;
    return top * (1 - ty) + bottom * ty;
}

double fractalNoise(double x, double y, double period, int cells, int octaves, std::uint32_t seed)
{
    double sum = 0;
    double weight = 1;
    double total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        // The period stays fixed while the cells double, so each layer still repeats at the same
        // distance. Shifting the seed keeps the layers from sharing values at common lattice
        // points.
        sum += weight * periodicNoise(x, y, period, cells << octave, seed + static_cast<std::uint32_t>(octave) * 101u);
        total += weight;
        weight *= 0.5;
    }
    return sum / total;
}

} // namespace artwork
