// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fits the evaluation's cell values to who won: a logistic fit over the quiet positions of
// recorded games, each position's terms counted as the evaluation counts them. Prints how
// well the present values and the fitted ones predict the results of held-out games, and the
// fitted values in the form the engine's source keeps them.
#include "game/GameRecord.h"
#include "opponent/master/Board.h"
#include "opponent/master/Evaluation.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace quintora::master;

// Terms of one role: how many lines of each shape its empty cells have, and how many cells
// make each combination.
constexpr std::size_t RoleTerms = ShapeCount + CombinationCount;
constexpr std::size_t BonusTerm = 2 * RoleTerms;
constexpr std::size_t TempoTerm = BonusTerm + 1;
constexpr std::size_t TermCount = TempoTerm + 1;
using Terms = std::array<double, TermCount>;

// Every fifth game is kept out of the fit and judges it.
constexpr int HeldOutEvery = 5;
constexpr int Iterations = 4000;
constexpr double Step = 0.3;

struct Sample {
    Terms terms{};
    double won = 0; // 1 when the side to move won the game
    bool heldOut = false;
};

// The waiting side's terms count against the side to move, as in the evaluation.
void addTerms(const Board& board, int side, Role role, Terms& terms)
{
    const double sign = role == ToMove ? 1 : -1;
    const std::size_t base = role == ToMove ? 0 : RoleTerms;
    for (int y = 1; y <= board.size(); ++y)
        for (int x = 1; x <= board.size(); ++x) {
            const int cell = Board::cellAt(x, y);
            if (!board.isEmpty(cell))
                continue;
            std::array<Shape, 4> shapes{};
            for (std::size_t d = 0; d < 4; ++d) {
                shapes[d] = board.shape(side, cell, static_cast<int>(d));
                terms[base + static_cast<std::size_t>(shapes[d])] += sign;
            }
            terms[base + ShapeCount + static_cast<std::size_t>(CombinationOf(shapes))] += sign;
        }
}

Terms presentWeights()
{
    Terms weights{};
    for (const Role role : {ToMove, Waiting}) {
        const CellWeights& cell = cellWeights(role);
        const auto base = static_cast<std::ptrdiff_t>(role == ToMove ? 0 : RoleTerms);
        std::copy(cell.shapes.begin(), cell.shapes.end(), weights.begin() + base);
        std::copy(cell.combinations.begin(), cell.combinations.end(), weights.begin() + base + ShapeCount);
    }
    weights[BonusTerm] = DoubleThreeBonus;
    weights[TempoTerm] = Tempo;
    return weights;
}

// The positions the evaluation judges: no five to make or to stop, and no win in two moves
// (a flex four, or a four-three the other side has no four against).
bool isQuiet(const Board& board)
{
    const int side = board.sideToMove();
    const int other = 1 - side;
    return board.count(side, MakesFive) == 0 && board.count(other, MakesFive) == 0
           && board.count(side, MakesOpenFour) == 0
           && !(board.count(side, MakesFourThree) > 0 && board.count(other, MakesFour) == 0);
}

// Adds the quiet positions of one game won by a five; other games are passed over.
bool addGame(const quintora::GameRecord& record, bool heldOut, std::vector<Sample>& samples)
{
    const std::size_t played = record.moves.size();
    if (played < 2)
        return false;
    // The stones are played in order on one board; the position before each is judged. The
    // last stone's side is the winner, if that stone made five.
    const int winner = static_cast<int>((played - 1) % 2);
    const std::size_t first = samples.size();
    Board board;
    board.reset(record.boardSize, Rule::FiveOrMore);
    for (std::size_t stones = 0; stones + 1 < played; ++stones) {
        if (stones > 0 && isQuiet(board)) {
            const int side = board.sideToMove();
            Sample sample;
            sample.won = side == winner ? 1 : 0;
            sample.heldOut = heldOut;
            addTerms(board, side, ToMove, sample.terms);
            addTerms(board, 1 - side, Waiting, sample.terms);
            sample.terms[BonusTerm] = hasDoubleThreeEdge(board) ? 1 : 0;
            sample.terms[TempoTerm] = 1;
            samples.push_back(sample);
        }
        board.makeMove(Board::cellAt(record.moves[stones]));
    }
    if (!(board.flags(winner, Board::cellAt(record.moves.back())) & MakesFive)) {
        samples.resize(first);
        return false;
    }
    return true;
}

double score(const Terms& weights, const Sample& sample)
{
    double sum = 0;
    for (std::size_t i = 0; i < TermCount; ++i)
        sum += weights[i] * sample.terms[i];
    return sum;
}

double probability(double scale, double value)
{
    return 1 / (1 + std::exp(-scale * value));
}

// Mean log loss over the held-out or the fitted games.
double loss(const std::vector<Sample>& samples, const Terms& weights, double scale, bool heldOut)
{
    double sum = 0;
    int count = 0;
    for (const Sample& sample : samples) {
        if (sample.heldOut != heldOut)
            continue;
        const double p = std::clamp(probability(scale, score(weights, sample)), 1e-9, 1 - 1e-9);
        sum -= sample.won * std::log(p) + (1 - sample.won) * std::log(1 - p);
        ++count;
    }
    return count == 0 ? 0 : sum / count;
}

// The scale that turns the present evaluation into a probability of winning; the fitted
// values keep it, so that they stay in the evaluation's units.
double fitScale(const std::vector<Sample>& samples, const Terms& weights)
{
    double best = 0;
    double bestLoss = INFINITY;
    for (double scale = 1e-4; scale < 0.1; scale *= 1.02)
        if (const double l = loss(samples, weights, scale, false); l < bestLoss) {
            bestLoss = l;
            best = scale;
        }
    return best;
}

Terms fit(const std::vector<Sample>& samples, Terms weights, double scale)
{
    // Each term's step is scaled by its spread, so that rare and common terms settle alike.
    Terms spread{};
    for (const Sample& sample : samples)
        for (std::size_t i = 0; i < TermCount; ++i)
            spread[i] += sample.terms[i] * sample.terms[i];
    for (double& s : spread)
        s = s / static_cast<double>(samples.size()) + 1e-9;
    for (int iteration = 0; iteration < Iterations; ++iteration) {
        Terms gradient{};
        int count = 0;
        for (const Sample& sample : samples) {
            if (sample.heldOut)
                continue;
            const double error = probability(scale, score(weights, sample)) - sample.won;
            for (std::size_t i = 0; i < TermCount; ++i)
                gradient[i] += error * sample.terms[i];
            ++count;
        }
        for (std::size_t i = 0; i < TermCount; ++i)
            weights[i] -= Step * gradient[i] / count / (scale * spread[i]);
    }
    return weights;
}

void printRole(const Terms& weights, std::size_t base)
{
    std::printf("    {{");
    for (std::size_t i = 0; i < ShapeCount; ++i)
        std::printf("%s%ld", i == 0 ? "" : ", ", std::lround(weights[base + i]));
    std::printf("}, {");
    for (std::size_t i = 0; i < CombinationCount; ++i)
        std::printf("%s%ld", i == 0 ? "" : ", ", std::lround(weights[base + ShapeCount + i]));
    std::printf("}},\n");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: evalfit RECORD...   (game records of five-or-more games, as bench/arena writes them)\n");
        return 2;
    }
    std::vector<Sample> samples;
    int games = 0;
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i]);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const quintora::RecordReading reading = quintora::readGameRecord(text);
        if (!reading.record) {
            std::fprintf(stderr, "evalfit: %s: not a game record (line %d)\n", argv[i], reading.line);
            continue;
        }
        if (addGame(*reading.record, games % HeldOutEvery == HeldOutEvery - 1, samples))
            ++games;
    }
    if (samples.empty()) {
        std::fprintf(stderr, "evalfit: no game won by a five among the records\n");
        return 1;
    }
    const Terms present = presentWeights();
    const double scale = fitScale(samples, present);
    const Terms fitted = fit(samples, present, scale);
    std::printf("%d games won by a five, %zu quiet positions; every %dth game held out\n", games, samples.size(),
                HeldOutEvery);
    std::printf("log loss on the held-out games: even odds %.4f, present values %.4f, fitted %.4f\n", std::log(2.0),
                loss(samples, present, scale, true), loss(samples, fitted, scale, true));
    std::printf("fitted cell values (side to move, then waiting side), as in Board.cpp:\n");
    printRole(fitted, 0);
    printRole(fitted, RoleTerms);
    std::printf("Tempo = %ld, DoubleThreeBonus = %ld\n", std::lround(fitted[TempoTerm]),
                std::lround(fitted[BonusTerm]));
    return 0;
}
