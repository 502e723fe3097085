// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// Value noise that repeats exactly every `period` pixels in both directions, so
// textures made from it tile without a seam.
namespace artwork {

// A well-mixed 32-bit hash; the same input always gives the same output.
std::uint32_t hash(std::uint32_t a, std::uint32_t b, std::uint32_t seed);

// Smooth noise in 0..1 on a lattice of `cells` x `cells` squares spread over `period` pixels.
double periodicNoise(double x, double y, double period, int cells, std::uint32_t seed);

// Sum of `octaves` layers, each with twice the cells and half the weight of the one before;
// scaled back to 0..1.
double fractalNoise(double x, double y, double period, int cells, int octaves, std::uint32_t seed);

} // namespace artwork
