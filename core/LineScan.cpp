#include "core/LineScan.h"

namespace quintora {

namespace {

struct WindowScan {
    const GameState& state;
    uint8_t player;
    int32_t stones;
    CandidateList& list;
    int32_t count = 0;
    bool five = false;

    void window(int x0, int y0, int dx, int dy)
    {
        int32_t own = 0;
        for (int i = 0; i < 5; ++i) {
            const uint8_t code = state.cell(x0 + i * dx, y0 + i * dy);
            if (code == player)
                ++own;
            else if (code != CellEmpty)
                return;
        }
        if (own != stones)
            return;
        if (own == 5) {
            five = true;
            return;
        }
        for (int i = 0; i < 5; ++i) {
            const int x = x0 + i * dx;
            const int y = y0 + i * dy;
            // The capacity covers every position of the largest board; the test only
            // guards against a board size that was never validated.
            if (state.cell(x, y) == CellEmpty && count < CandidateCapacity)
                list[static_cast<std::size_t>(++count)] = {static_cast<uint16_t>(x), static_cast<uint16_t>(y)};
        }
    }
};

} // namespace

int32_t ScanWindows(const GameState& state, uint8_t player, int32_t stones, CandidateList& list)
{
    WindowScan scan{state, player, stones, list};
    const int n = state.BoardSize;
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n - 4; ++x)
            scan.window(x, y, 1, 0);
    for (int x = 1; x <= n; ++x)
        for (int y = 1; y <= n - 4; ++y)
            scan.window(x, y, 0, 1);
    for (int x = 1; x <= n - 4; ++x)
        for (int y = 1; y <= n - 4; ++y)
            scan.window(x, y, 1, 1);
    for (int x = 1; x <= n - 4; ++x)
        for (int y = 5; y <= n; ++y)
            scan.window(x, y, 1, -1);
    if (stones == 5)
        return scan.five ? 1 : 0;
    return scan.count;
}

} // namespace quintora
