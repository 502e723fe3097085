// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Cost of the window scan and of one computer reply on small, medium and the largest
// boards, in an opening, a crowded middle game and a nearly full board. Every heap
// allocation in the binary is counted, so a reply that allocates shows up at once.
#include "core/LineScan.h"
#include "opponent/CellChoice.h"
#include "opponent/MoveChoice.h"
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <new>

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace quintora {
namespace {

enum Stage { Opening, MiddleGame, NearlyFull };

std::unique_ptr<Position> emptyBoard(int32_t size)
{
    auto state = std::make_unique<Position>();
    state->boardSize = size;
    writeBorder(*state);
    return state;
}

// A position without a five, the human to be answered.
std::unique_ptr<Position> position(int32_t size, Stage stage)
{
    auto state = emptyBoard(size);
    const int cells = size * size;
    Random random(12345);
    if (stage == NearlyFull) {
        // Sides alternate in pairs along rows and diagonals: never three in a row.
        for (int x = 1; x <= size; ++x)
            for (int y = 1; y <= size; ++y)
                state->cell(x, y) = ((x + 2 * y) % 4) < 2 ? CellHuman : CellComputer;
        for (int cleared = 0; cleared < size;) {
            uint8_t& code = state->cell(random(size) + 1, random(size) + 1);
            if (code != CellEmpty) {
                code = CellEmpty;
                ++cleared;
            }
        }
    } else {
        // Random stones of alternating sides, each kept only if it makes no five.
        auto list = std::make_unique<CandidateList>();
        const int target = stage == Opening ? 5 : cells / 2;
        const int spread = stage == Opening ? 3 : size;
        const int corner = (size - spread) / 2 + 1;
        for (int placed = 0, attempts = 0; placed < target && attempts < 100 * cells; ++attempts) {
            const int x = corner + random(spread);
            const int y = corner + random(spread);
            const uint8_t side = placed % 2 == 0 ? CellHuman : CellComputer;
            if (state->cell(x, y) != CellEmpty)
                continue;
            state->cell(x, y) = side;
            if (scanWindows(*state, side, 5, *list) > 0)
                state->cell(x, y) = CellEmpty;
            else
                ++placed;
        }
    }
    state->stoneCount = countStones(*state);
    return state;
}

void scanAllQuestions(benchmark::State& bench)
{
    auto state = position(static_cast<int32_t>(bench.range(0)), static_cast<Stage>(bench.range(1)));
    auto list = std::make_unique<CandidateList>();
    for (auto _ : bench) {
        // The questions of one reply that reaches the single stones: both fives, then
        // each side with four, three, two and one.
        int32_t total = scanWindows(*state, CellHuman, 5, *list) + scanWindows(*state, CellComputer, 5, *list);
        for (int32_t k = 4; k >= 1; --k)
            total += scanWindows(*state, CellComputer, k, *list) + scanWindows(*state, CellHuman, k, *list);
        benchmark::DoNotOptimize(total);
    }
    bench.counters["scans"] = benchmark::Counter(10, benchmark::Counter::kIsIterationInvariantRate);
}

void reply(benchmark::State& bench)
{
    auto state = position(static_cast<int32_t>(bench.range(0)), static_cast<Stage>(bench.range(1)));
    const int32_t level = static_cast<int32_t>(bench.range(2));
    Random random(7);
    playComputerMove(*state, level, random); // warms the scratch of this thread
    state->cell(state->moveX, state->moveY) = CellEmpty;
    state->gameResult = GameResult::InPlay;

    const long before = allocations.load();
    for (auto _ : bench) {
        playComputerMove(*state, level, random);
        // Put the position back: the reply always lands on an empty cell.
        if (state->isPlayCell(state->moveX, state->moveY))
            state->cell(state->moveX, state->moveY) = CellEmpty;
        state->gameResult = GameResult::InPlay;
    }
    const long allocated = allocations.load() - before;
    bench.counters["allocations"] = static_cast<double>(allocated);
    if (allocated != 0)
        bench.SkipWithError("the move choice allocated on the heap");
}

void boards(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"size", "stage"});
    for (int64_t size : {10, 20, 35})
        for (int64_t stage : {Opening, MiddleGame, NearlyFull})
            b->Args({size, stage});
}

void boardsAndLevels(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"size", "stage", "level"});
    for (int64_t size : {10, 20, 35})
        for (int64_t stage : {Opening, MiddleGame, NearlyFull})
            for (int64_t level : {1, 3})
                b->Args({size, stage, level});
}

BENCHMARK(scanAllQuestions)->Apply(boards);
BENCHMARK(reply)->Apply(boardsAndLevels);

} // namespace
} // namespace quintora

BENCHMARK_MAIN();
