// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Master engine's speed: nodes per second in a middle game, the time to solve each
// puzzle of the test set, and how close a search comes to its time budget.
#include "Puzzles.h"
#include "opponent/master/MasterEngine.h"
#include <benchmark/benchmark.h>
#include <chrono>

namespace quintora::master {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A middle game from an arena game, centred on a board of the given size. The threat search
// finds no win for the side to move; the alpha-beta search, whose defender tries only its best
// cells, reports one at depth 7 given 2 s, and none in the half second the bench gives it.
BoardSetup middleGame(int size)
{
    constexpr int Moves[][2] = {{8, 8}, {10, 10}, {8, 7}, {8, 6}, {8, 9}, {8, 10}, {9, 10}, {7, 8}, {10, 11}, {11, 12}};
    BoardSetup position(size);
    const int shift = (size - 15) / 2 + 1;
    int side = FirstSideCode;
    for (const auto& move : Moves) {
        position.set(move[0] + shift, move[1] + shift, side);
        side = FirstSideCode + SecondSideCode - side;
    }
    return position;
}

void nodesPerSecond(benchmark::State& state)
{
    const BoardSetup position = middleGame(static_cast<int>(state.range(0)));
    const std::atomic<bool> cancel{false};
    MasterEngine engine(DefaultTableBytes, Random(1));
    uint64_t nodes = 0;
    int depth = 0;
    for (auto _ : state) {
        // Each search starts afresh: what the last one proved would end the next one early.
        engine.clearTable();
        const SearchResult result = engine.chooseMove(position, milliseconds(500), cancel);
        nodes += result.nodes;
        depth = result.depth;
    }
    state.counters["nodes_per_second"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
    state.counters["depth"] = depth;
}
BENCHMARK(nodesPerSecond)->Arg(15)->Arg(35)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4);

void solvePuzzle(benchmark::State& state)
{
    const test::Puzzle puzzle = test::puzzles()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(puzzle.name);
    const std::atomic<bool> cancel{false};
    for (auto _ : state) {
        MasterEngine engine(std::size_t{1} << 20, Random(1));
        benchmark::DoNotOptimize(engine.chooseMove(puzzle.position, milliseconds(2000), cancel));
    }
}
BENCHMARK(solvePuzzle)
    ->DenseRange(0, static_cast<int>(test::puzzles().size()) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The search must end before its budget; the counter is the latest end seen, in ms after it
// (negative: time to spare).
void timeBudget(benchmark::State& state)
{
    const milliseconds budget(state.range(0));
    const std::atomic<bool> cancel{false};
    MasterEngine engine(DefaultTableBytes, Random(1));
    double latest = -1e9;
    int move = 0;
    for (auto _ : state) {
        const BoardSetup position = middleGame(move++ % 2 == 0 ? 15 : 35);
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(engine.chooseMove(position, budget, cancel));
        const double over = std::chrono::duration<double, std::milli>(Clock::now() - start - budget).count();
        latest = std::max(latest, over);
    }
    state.counters["latest_end_ms_after_budget"] = latest;
}
BENCHMARK(timeBudget)->Arg(20)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(6);

} // namespace
} // namespace quintora::master

BENCHMARK_MAIN();
