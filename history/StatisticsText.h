#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace quintora {

// The count of Stats[index] in decimal.
std::string CountText(const std::array<int32_t, 4>& stats, int index);

// The share of the games counted in Stats[row] (row 1..3) among all finished games, cut to a
// whole percent, such as "66%"; a single space while no game has finished.
std::string ShareText(const std::array<int32_t, 4>& stats, int row);

} // namespace quintora
