// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A small tournament manager: two protocol engines play a series of games on one board
// size, colours alternating, each move within a time limit; prints results, reasons and
// the time per move of each engine.
#include "EngineProcess.h"
#include "opponent/master/Position.h"
#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quintora::arena {
namespace {

using Clock = std::chrono::steady_clock;

struct Settings {
    std::vector<std::string> engines; // two commands
    int games = 10;
    int size = 15;
    int turnMs = 1000;
    int graceMs = 0;
    int rule = 0; // 0 five or more, 1 exactly five
    bool verbose = false;
};

enum class Reason { Five, Illegal, Crash, Time, FullBoard };

const char* NameOf(Reason reason)
{
    switch (reason) {
    case Reason::Five: return "five";
    case Reason::Illegal: return "illegal move";
    case Reason::Crash: return "crash";
    case Reason::Time: return "time";
    case Reason::FullBoard: return "full board";
    }
    return "?";
}

struct Tally {
    int wins = 0;
    int losses = 0;
    int draws = 0;
    std::map<std::string, int> lossReasons;
    std::vector<double> moveMs;
};

struct GameEnd {
    int winner = -1; // engine index, -1 a draw
    Reason reason = Reason::FullBoard;
    std::string detail;
};

bool readCell(const std::string& line, int size, int& x, int& y)
{
    const char* end = line.data() + line.size();
    const auto first = std::from_chars(line.data(), end, x);
    if (first.ec != std::errc{} || first.ptr == end || *first.ptr != ',')
        return false;
    const auto second = std::from_chars(first.ptr + 1, end, y);
    return second.ec == std::errc{} && second.ptr == end && x >= 0 && y >= 0 && x < size && y < size;
}

GameEnd playGame(const Settings& settings, int blackEngine, std::vector<Tally>& tallies, std::string& moves)
{
    std::vector<std::unique_ptr<EngineProcess>> engines;
    for (int i = 0; i < 2; ++i) {
        const int engine = i == 0 ? blackEngine : 1 - blackEngine;
        try {
            engines.push_back(std::make_unique<EngineProcess>(settings.engines[static_cast<std::size_t>(engine)]));
        } catch (const std::exception& error) {
            return {1 - engine, Reason::Crash, error.what()};
        }
    }
    const auto engineOf = [&](int colour) { return colour == 0 ? blackEngine : 1 - blackEngine; };
    // Starting is not timed as a move, but must come within a few seconds.
    for (int colour = 0; colour < 2; ++colour) {
        EngineProcess& engine = *engines[static_cast<std::size_t>(colour)];
        std::string answer;
        const bool sent = engine.send("START " + std::to_string(settings.size));
        if (!sent || engine.readAnswer(Clock::now() + std::chrono::seconds(5), answer) != ReadStatus::Line
            || answer != "OK")
            return {1 - engineOf(colour), Reason::Crash, "no OK to START: " + answer};
        for (const std::string& info :
             {"INFO timeout_turn " + std::to_string(settings.turnMs), std::string("INFO timeout_match 0"),
              std::string("INFO max_memory 83886080"), std::string("INFO game_type 1"),
              "INFO rule " + std::to_string(settings.rule)})
            engine.send(info);
    }

    const int size = settings.size;
    master::Position board(size);
    const master::Rule rule = settings.rule == 1 ? master::Rule::ExactlyFive : master::Rule::FiveOrMore;
    std::string command = "BEGIN";
    for (int move = 0; move < size * size; ++move) {
        const int colour = move % 2;
        const int engine = engineOf(colour);
        EngineProcess& process = *engines[static_cast<std::size_t>(colour)];
        const Clock::time_point sent = Clock::now();
        std::string answer;
        // Wait past the limit, so that a late answer is told from a lost one.
        const auto status = process.send(command)
                                ? process.readAnswer(sent + std::chrono::milliseconds(settings.turnMs * 2 + 1000), answer)
                                : ReadStatus::Closed;
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
        if (status == ReadStatus::Closed)
            return {1 - engine, Reason::Crash, "move " + std::to_string(move + 1)};
        tallies[static_cast<std::size_t>(engine)].moveMs.push_back(ms);
        if (status == ReadStatus::TimedOut || ms > settings.turnMs + settings.graceMs)
            return {1 - engine, Reason::Time, "move " + std::to_string(move + 1) + " took " + std::to_string(ms) + " ms"};
        int x = 0;
        int y = 0;
        if (!readCell(answer, size, x, y) || board.at(x + 1, y + 1) != master::EmptyCode)
            return {1 - engine, Reason::Illegal, "move " + std::to_string(move + 1) + ": " + answer};
        board.set(x + 1, y + 1, colour + 1);
        moves += (moves.empty() ? "" : " ") + answer;
        if (settings.verbose)
            std::cout << "  " << (colour == 0 ? "black " : "white ") << x << "," << y << " (" << ms << " ms)\n";
        if (master::makesWinningLine(board, x + 1, y + 1, rule))
            return {engine, Reason::Five, "move " + std::to_string(move + 1)};
        command = "TURN " + std::to_string(x) + "," + std::to_string(y);
    }
    return {};
}

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5)];
}

int usage()
{
    std::cerr << "usage: arena [--games N] [--size n] [--turn-ms T] [--grace-ms G] [--rule 0|1] [--verbose]\n"
                 "             \"first engine command\" \"second engine command\"\n"
                 "Each command is split at blanks and started without a shell. Colours alternate,\n"
                 "the first engine opening the first game; a move later than T + G ms loses.\n";
    return 2;
}

} // namespace
} // namespace quintora::arena

int main(int argc, char** argv)
{
    using namespace quintora::arena;
    std::signal(SIGPIPE, SIG_IGN);
    Settings settings;
    struct NumberOption {
        const char* name;
        int* value;
        int low;
        int high;
    };
    const NumberOption numberOptions[] = {{"--games", &settings.games, 1, 100000},
                                          {"--size", &settings.size, 5, 35},
                                          {"--turn-ms", &settings.turnMs, 1, 600000},
                                          {"--grace-ms", &settings.graceMs, 0, 60000},
                                          {"--rule", &settings.rule, 0, 1}};
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const auto option = std::find_if(std::begin(numberOptions), std::end(numberOptions),
                                         [&](const NumberOption& o) { return argument == o.name; });
        if (option != std::end(numberOptions)) {
            if (i + 1 >= argc)
                return usage();
            const std::string text = argv[++i];
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *option->value);
            if (error != std::errc{} || end != text.data() + text.size() || *option->value < option->low
                || *option->value > option->high)
                return usage();
        } else if (argument == "--verbose") {
            settings.verbose = true;
        } else if (argument.rfind("--", 0) == 0) {
            return usage();
        } else {
            settings.engines.push_back(argument);
        }
    }
    if (settings.engines.size() != 2)
        return usage();

    std::vector<Tally> tallies(2);
    for (int game = 0; game < settings.games; ++game) {
        const int black = game % 2;
        std::string moves;
        const GameEnd end = playGame(settings, black, tallies, moves);
        std::cout << "game " << game + 1 << ": black " << (black == 0 ? "first" : "second") << ", ";
        if (end.winner < 0) {
            ++tallies[0].draws;
            ++tallies[1].draws;
            std::cout << "draw\n";
        } else {
            ++tallies[static_cast<std::size_t>(end.winner)].wins;
            Tally& loser = tallies[static_cast<std::size_t>(1 - end.winner)];
            ++loser.losses;
            ++loser.lossReasons[NameOf(end.reason)];
            std::cout << (end.winner == 0 ? "first" : "second") << " wins by " << NameOf(end.reason) << " ("
                      << end.detail << ")\n";
        }
        std::cout << "  moves: " << moves << "\n";
        std::cout.flush();
    }
    std::printf("\n%d games on %dx%d, %d ms per move%s\n", settings.games, settings.size, settings.size,
                settings.turnMs, settings.rule == 1 ? ", exactly five" : "");
    for (std::size_t i = 0; i < 2; ++i) {
        const Tally& t = tallies[i];
        std::printf("%s engine: %s\n  won %d, lost %d, drawn %d", i == 0 ? "first" : "second",
                    settings.engines[i].c_str(), t.wins, t.losses, t.draws);
        for (const auto& [reason, count] : t.lossReasons)
            std::printf("; lost by %s %d", reason.c_str(), count);
        std::printf("\n  time per move: median %.1f ms, maximum %.1f ms over %zu moves\n", percentile(t.moveMs, 0.5),
                    t.moveMs.empty() ? 0.0 : *std::max_element(t.moveMs.begin(), t.moveMs.end()), t.moveMs.size());
    }
    return 0;
}
