// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "opponent/master/MasterEngine.h"
#include "opponent/master/AlphaBeta.h"
#include "opponent/master/Board.h"
#include "opponent/master/Deadline.h"
#include "opponent/master/ThreatSearch.h"
#include <algorithm>

namespace quintora::master {

namespace {

using Clock = Deadline::Clock;

// Root moves scoring within this much of the best are equally good; one is drawn at random.
constexpr int Margin = 50;

// Shares of the budget for the threat searches, counted from the start of the move.
constexpr double OwnFoursShare = 0.05;
constexpr double OwnThreesShare = 0.15;
constexpr double RefutationShare = 0.30;
// Of the time left for the alpha-beta search: no iteration starts after this share (one the
// end cuts short still counts for the root moves it finished).
constexpr double LastIterationShare = 0.65;

constexpr int RefutationDepth = 20;
constexpr uint64_t RefutationNodeLimit = 5000;

Clock::time_point share(Clock::time_point start, Clock::time_point end, double share)
{
    return start + std::chrono::duration_cast<Clock::duration>((end - start) * share);
}

} // namespace

class MasterEngine::Search {
public:
    Search(std::size_t tableBytes, Random seeded, Rule winRule) : alphaBeta(tableBytes), random(seeded), rule(winRule)
    {
    }

    SearchResult choose(const BoardSetup& position, std::chrono::milliseconds budget, const std::atomic<bool>& cancel,
                        int maxDepth, uint64_t nodeBudget);

    Board board;
    AlphaBeta alphaBeta;
    ThreatSearch threats;
    Random random;
    Rule rule;

private:
    int opening();
    int firstEmptyCell() const;
    int withoutRefutedMoves(Deadline& deadline, int* cells, int count);
    // Runs a threat search on a deadline of its own that ends at `end`; adds its nodes.
    int threatWin(Threats kind, int depth, Clock::time_point end, const std::atomic<bool>& cancel, uint64_t nodeLimit);

    // Nodes left for a step that may use `share` of the move's node budget in all.
    uint64_t nodesUpTo(double share) const;

    std::array<int, AlphaBeta::MaxRootMoves> rootCells_{};
    uint64_t nodes_ = 0;
    uint64_t nodeBudget_ = NoNodeLimit;
    Clock::duration longestGap_{};
    // Adds a finished deadline's nodes and pauses to the move's.
    void account(const Deadline& deadline);
};

int MasterEngine::Search::opening()
{
    // At or next to the centre: the strongest start, and the games still differ.
    const int centre = (board.size() + 1) / 2;
    std::array<int, 9> cells{};
    int count = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int cell = Board::cellAt(centre + dx, centre + dy);
            if (board.isEmpty(cell))
                cells[static_cast<std::size_t>(count++)] = cell;
        }
    return count == 0 ? -1 : cells[static_cast<std::size_t>(random(count))];
}

int MasterEngine::Search::firstEmptyCell() const
{
    for (int y = 1; y <= board.size(); ++y)
        for (int x = 1; x <= board.size(); ++x)
            if (board.isEmpty(Board::cellAt(x, y)))
                return Board::cellAt(x, y);
    return -1;
}

uint64_t MasterEngine::Search::nodesUpTo(double share) const
{
    if (nodeBudget_ == NoNodeLimit)
        return NoNodeLimit;
    const auto allowed = static_cast<uint64_t>(static_cast<double>(nodeBudget_) * share);
    return allowed > nodes_ ? allowed - nodes_ : 0;
}

void MasterEngine::Search::account(const Deadline& deadline)
{
    nodes_ += deadline.nodes();
    longestGap_ = std::max(longestGap_, deadline.longestGap());
}

int MasterEngine::Search::threatWin(Threats kind, int depth, Clock::time_point end, const std::atomic<bool>& cancel,
                                    uint64_t nodeLimit)
{
    Deadline deadline(end, cancel, longestGap_);
    const int move = threats.findWin(board, kind, depth, deadline, std::min(nodeLimit, nodesUpTo(1.0)));
    account(deadline);
    return move;
}

// Drops the moves after which the opponent wins by fours, or by threes and fours, unless
// every move does. The best moves come first; those not reached in time stay.
int MasterEngine::Search::withoutRefutedMoves(Deadline& deadline, int* cells, int count)
{
    int kept = 0;
    int checked = 0;
    for (; checked < count && !deadline.check() && nodesUpTo(RefutationShare) > 0; ++checked) {
        const int cell = cells[checked];
        board.makeMove(cell);
        const bool refuted =
            threatWin(Threats::Fours, RefutationDepth, deadline.end(), deadline.cancelFlag(), RefutationNodeLimit) >= 0
            || threatWin(Threats::FoursAndThrees, ThreesDepth, deadline.end(), deadline.cancelFlag(),
                         RefutationNodeLimit)
                   >= 0;
        board.undoMove();
        if (!refuted)
            cells[kept++] = cell;
    }
    if (kept == 0)
        return count;
    for (int i = checked; i < count; ++i)
        cells[kept++] = cells[i];
    return kept;
}

SearchResult MasterEngine::Search::choose(const BoardSetup& position, std::chrono::milliseconds budget,
                                          const std::atomic<bool>& cancel, int maxDepth, uint64_t nodeBudget)
{
    const Clock::time_point start = Clock::now();
    // A little of the budget stays with the caller, for answering and for the clock's grain.
    const auto safety = std::clamp(budget / 10, std::chrono::milliseconds(1), std::chrono::milliseconds(30));
    const Clock::time_point end = start + std::max(budget - safety, std::chrono::milliseconds(0));
    nodes_ = 0;
    nodeBudget_ = nodeBudget;
    longestGap_ = {};
    board.reset(position.size(), rule);
    board.load(position);

    SearchResult result;
    const auto finish = [&](int cell, bool forcedWin) {
        if (cell >= 0)
            result.move = Board::gameCell(cell);
        result.forcedWin = forcedWin;
        result.nodes = nodes_;
        return result;
    };
    if (firstEmptyCell() < 0)
        return finish(-1, false);
    const int side = board.sideToMove();
    const int other = 1 - side;
    if (board.stoneCount() == 0)
        if (const int cell = opening(); cell >= 0)
            return finish(cell, false);
    if (board.count(side, MakesFive) > 0)
        return finish(board.findFlagged(side, MakesFive), true);
    if (board.count(other, MakesFive) > 0)
        return finish(board.findFlagged(other, MakesFive), false);
    if (board.count(side, MakesOpenFour) > 0)
        return finish(board.findFlagged(side, MakesOpenFour), true);
    if (const int cell = threatWin(Threats::Fours, FoursDepth, share(start, end, OwnFoursShare), cancel,
                                   std::min(FoursNodeLimit, nodesUpTo(OwnFoursShare)));
        cell >= 0)
        return finish(cell, true);
    if (const int cell = threatWin(Threats::FoursAndThrees, ThreesDepth, share(start, end, OwnThreesShare), cancel,
                                   std::min(ThreesNodeLimit, nodesUpTo(OwnThreesShare)));
        cell >= 0)
        return finish(cell, true);

    int count = alphaBeta.candidates(board, 0, AlphaBeta::MaxRootMoves, -1, rootCells_.data());
    if (count == 0)
        return finish(firstEmptyCell(), false);
    // Its looks at the clock come between whole threat searches: their gaps are work, not pauses.
    Deadline refutations(share(start, end, RefutationShare), cancel, longestGap_);
    count = withoutRefutedMoves(refutations, rootCells_.data(), count);

    Deadline deadline(end, cancel, longestGap_, nodesUpTo(1.0));
    result.depth = alphaBeta.run(board, deadline, LastIterationShare, maxDepth, Margin, rootCells_.data(), count);
    account(deadline);
    const RootMove* moves = alphaBeta.rootMoves();
    const int best = moves[0].score;
    if (result.depth == 0 || std::abs(best) > WinThreshold)
        return finish(moves[0].cell, best > WinThreshold);
    int close = 1;
    while (close < alphaBeta.rootCount() && moves[close].exact && moves[close].score >= best - Margin)
        ++close;
    return finish(moves[random(close)].cell, false);
}

MasterEngine::MasterEngine(std::size_t tableBytes, Random random, Rule rule)
    : search_(std::make_unique<Search>(tableBytes, random, rule))
{
    // The tables every search reads are built now, not in the first move's time.
    ShapeTable(Rule::FiveOrMore);
    ShapeTable(Rule::ExactlyFive);
    ZobristKey(0, 0);
}

MasterEngine::~MasterEngine() = default;

void MasterEngine::setRule(Rule rule)
{
    search_->rule = rule;
}

void MasterEngine::reseed(uint32_t seed)
{
    search_->random.seed(seed);
}

void MasterEngine::clearTable()
{
    search_->alphaBeta.clearTable();
}

std::size_t MasterEngine::tableBytes() const
{
    return search_->alphaBeta.tableBytes();
}

SearchResult MasterEngine::chooseMove(const BoardSetup& position, std::chrono::milliseconds budget,
                                      const std::atomic<bool>& cancel, int maxDepth, uint64_t nodeBudget)
{
    return search_->choose(position, budget, cancel, maxDepth, nodeBudget);
}

} // namespace quintora::master
