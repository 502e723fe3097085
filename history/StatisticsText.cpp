#include "history/StatisticsText.h"

namespace quintora {

std::string CountText(const std::array<int32_t, 4>& stats, int index)
{
    return std::to_string(stats.at(static_cast<std::size_t>(index)));
}

std::string ShareText(const std::array<int32_t, 4>& stats, int row)
{
    if (stats[0] <= 0)
        return " ";
    // Counters near the 32-bit limit would overflow when multiplied by 100 in 32 bits.
    const int64_t share = int64_t{stats.at(static_cast<std::size_t>(row))} * 100 / stats[0];
    return std::to_string(share) + "%";
}

} // namespace quintora
