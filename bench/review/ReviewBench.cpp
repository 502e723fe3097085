// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How long Master takes to review a game of 40 moves, both sides looked at (levels 1-3),
// with the window's budget per position.
#include "opponent/GameReview.h"
#include "opponent/MoveChoice.h"
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace quintora {
namespace {

using namespace std::chrono_literals;

// The first seed's game of a level-2 human against the level-3 computer that lasts 40 moves
// without a five: the weaker side leaves mistakes for the review to find.
std::vector<PlayedMove> fortyMoves(int32_t size)
{
    for (uint32_t seed = 1; seed < 1000; ++seed) {
        Random random(seed);
        Position position;
        position.boardSize = size;
        writeBorder(position);
        std::vector<PlayedMove> moves;
        while (moves.size() < 40 && !position.isOver()) {
            // Each side plays as the computer does, on a board where it is the computer.
            const bool human = moves.size() % 2 == 0;
            const auto swapSides = [&position] {
                for (int x = 1; x <= position.boardSize; ++x)
                    for (int y = 1; y <= position.boardSize; ++y)
                        if (uint8_t& code = position.cell(x, y); code == CellHuman || code == CellComputer)
                            code = code == CellHuman ? CellComputer : CellHuman;
            };
            if (human)
                swapSides();
            position.stoneCount = countStones(position);
            playComputerMove(position, human ? 2 : 3, random);
            if (human)
                swapSides();
            if (!position.isPlayCell(position.moveX, position.moveY))
                break;
            moves.push_back({{static_cast<uint16_t>(position.moveX), static_cast<uint16_t>(position.moveY)},
                             human ? CellHuman : CellComputer});
        }
        if (moves.size() == 40 && !position.isOver())
            return moves;
    }
    throw std::runtime_error("no game of 40 moves");
}

void reviewFortyMoves(benchmark::State& state)
{
    const int32_t size = static_cast<int32_t>(state.range(0));
    const ReviewRequest request{size, {}, fortyMoves(size), true, 200ms};
    const std::atomic<bool> cancel{false};
    std::size_t mistakes = 0;
    for (auto _ : state)
        mistakes = reviewGame(request, cancel)->size();
    state.counters["mistakes"] = static_cast<double>(mistakes);
}
BENCHMARK(reviewFortyMoves)->Arg(15)->Arg(35)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace
} // namespace quintora

BENCHMARK_MAIN();
