// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A small tournament manager: two protocol engines play a series of games on one board
// size, colours alternating (from balanced openings when asked, each opening once with
// each colour), each move within a time limit; prints results by colour, the Elo
// difference with its interval, reasons and the time per move of each engine.
#include "EngineProcess.h"
#include "Opening.h"
#include "Rating.h"
#include "game/GameRecord.h"
#include "opponent/master/BoardSetup.h"
#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quintora::arena {
namespace {

using Clock = std::chrono::steady_clock;

// What the command line sets. Index 0 of engines and infos is the first engine named, index 1 the
// second, whichever colour they play. main checks the ranges and that exactly two engines are
// given before any game starts.
struct Settings {
    std::vector<std::string> engines;  // two commands
    std::vector<std::string> infos[2]; // extra INFO lines of each engine
    int games = 10;
    int size = 15;
    int turnMs = 1000;
    // Added only when the arena judges a move; the engine is told turnMs alone. With 1000 and 50,
    // a move of 1040 ms still counts.
    int graceMs = 0;
    int settleMs = 50;
    int rule = 0; // 0 five or more, 1 exactly five
    // With 0 the game starts on an empty board and black's engine gets BEGIN instead of BOARD.
    int openingStones = 0;
    int seed = 1;
    int firstOpening = 0;     // a long series can be played in parts
    std::string recordFolder; // empty: no game records
    bool verbose = false;
};

// Why a game ended. Five is the winner's doing; Illegal, Crash and Time are faults of the loser,
// and FullBoard is a draw.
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

// Results of one engine with one colour.
struct ColourTally {
    int wins = 0;
    int losses = 0;
    int draws = 0;
};

// Results of one engine over the series. The totals are summed from the two colours, so they
// cannot drift apart from them. lossReasons is keyed by the text from NameOf.
struct Tally {
    ColourTally colours[2]; // as black, as white
    std::map<std::string, int> lossReasons;
    std::vector<double> moveMs;

    int wins() const { return colours[0].wins + colours[1].wins; }
    int losses() const { return colours[0].losses + colours[1].losses; }
    int draws() const { return colours[0].draws + colours[1].draws; }
};

// The defaults describe a draw on a full board, so returning an empty GameEnd is enough for one.
// winner is an engine index, not a colour.
struct GameEnd {
    int winner = -1; // engine index, -1 a draw
    Reason reason = Reason::FullBoard;
    std::string detail;
};

// Coordinates count from 0, as in the protocol. Opening stones carry 0 ms because no engine
// thought about them.
struct PlayedMove {
    Stone stone;
    double ms = 0;
};

// Reads "x,y" counted from 0 and demands that the whole line fits. On a board of 15, "7,7" passes,
// while "15,3" is outside, and "7, 7" fails because from_chars does not skip blanks. x and y may
// be changed even when the result is false.
bool readCell(const std::string& line, int size, int& x, int& y)
{
    const char* end = line.data() + line.size();
    const auto first = std::from_chars(line.data(), end, x);
    if (first.ec != std::errc{} || first.ptr == end || *first.ptr != ',')
        return false;
    const auto second = std::from_chars(first.ptr + 1, end, y);
    return second.ec == std::errc{} && second.ptr == end && x >= 0 && y >= 0 && x < size && y < size;
}

// The whole game so far, for an engine that has not seen it yet: its own stones 1, the other's 2.
bool sendBoard(EngineProcess& engine, const std::vector<PlayedMove>& moves, int colour)
{
    // Stones alternate from black, so the parity of i is the colour. For white (colour 1), stones
    // 0, 2, 4 are sent as 2 and stones 1, 3 as 1. After a failed send the rest is skipped.
    bool sent = engine.send("BOARD");
    for (std::size_t i = 0; i < moves.size(); ++i)
        sent = sent
               && engine.send(std::to_string(moves[i].stone.x) + "," + std::to_string(moves[i].stone.y) + ","
                              + (static_cast<int>(i % 2) == colour ? "1" : "2"));
    return sent && engine.send("DONE");
}

// Plays one game with freshly started engines and returns how it ended. The stones go into moves,
// opening included, and the times into tallies; wins and losses are left to the caller. moves must
// come in empty. On every return the engine objects are destroyed, which ends their processes.
GameEnd playGame(const Settings& settings, int blackEngine, const std::vector<Stone>& opening,
                 std::vector<Tally>& tallies, std::vector<PlayedMove>& moves)
{
    std::vector<std::unique_ptr<EngineProcess>> engines;
    // From here on engines is indexed by colour, while settings and tallies are indexed by engine.
    // If engine 1 has black, engineOf(0) is 1 and engineOf(1) is 0.
    const auto engineOf = [&](int colour) { return colour == 0 ? blackEngine : 1 - blackEngine; };
    for (int colour = 0; colour < 2; ++colour) {
        try {
            engines.push_back(
                std::make_unique<EngineProcess>(settings.engines[static_cast<std::size_t>(engineOf(colour))],
                                                std::chrono::milliseconds(settings.settleMs)));
        } catch (const std::exception& error) {
            // Reached for an empty command or a failed pipe or fork. A program that cannot be
            // executed shows up below instead, as no OK to START.
            return {1 - engineOf(colour), Reason::Crash, error.what()};
        }
    }
    // Starting is not timed as a move, but must come within a few seconds.
    for (int colour = 0; colour < 2; ++colour) {
        EngineProcess& engine = *engines[static_cast<std::size_t>(colour)];
        std::string answer;
        const bool sent = engine.send("START " + std::to_string(settings.size));
        if (!sent || engine.readAnswer(Clock::now() + std::chrono::seconds(5), answer) != ReadStatus::Line
            || answer != "OK")
            return {1 - engineOf(colour), Reason::Crash, "no OK to START: " + answer};
        // These sends are not checked: an engine that has died is caught at its first move. The
        // user's own lines follow the standard ones, so an engine that keeps the last value it
        // hears lets --info1 or --info2 override them.
        for (const std::string& info : {"INFO timeout_turn " + std::to_string(settings.turnMs),
                                        std::string("INFO timeout_match 0"), std::string("INFO max_memory 83886080"),
                                        std::string("INFO game_type 1"), "INFO rule " + std::to_string(settings.rule)})
            engine.send(info);
        for (const std::string& info : settings.infos[engineOf(colour)])
            engine.send("INFO " + info);
    }

    const int size = settings.size;
    // This board counts from 1 where the protocol counts from 0, hence the + 1 in each access.
    // Black is stored as 1, white as 2.
    master::BoardSetup board(size);
    const master::Rule rule = settings.rule == 1 ? master::Rule::ExactlyFive : master::Rule::FiveOrMore;
    for (std::size_t i = 0; i < opening.size(); ++i) {
        board.set(opening[i].x + 1, opening[i].y + 1, static_cast<int>(i % 2) + 1);
        moves.push_back({opening[i], 0});
    }
    // After an opening, an engine's first command carries the position.
    bool seen[2] = {false, false};
    // The move number gives the colour, so it continues after the opening. With three opening
    // stones the first move here is number 3, and white plays it.
    for (int move = static_cast<int>(opening.size()); move < size * size; ++move) {
        const int colour = move % 2;
        const int engine = engineOf(colour);
        EngineProcess& process = *engines[static_cast<std::size_t>(colour)];
        // The pause comes before the clock is read, so it is not charged to the engine.
        process.settle();
        const Clock::time_point sent = Clock::now();
        bool delivered;
        // TURN carries just the opponent's last stone, which is enough once an engine knows the
        // rest. After an opening each engine therefore gets BOARD the first time; for the second
        // one to move it already includes the other's reply.
        if (!seen[colour] && !opening.empty())
            delivered = sendBoard(process, moves, colour);
        else if (moves.empty())
            delivered = process.send("BEGIN");
        else
            delivered = process.send("TURN " + std::to_string(moves.back().stone.x) + ","
                                     + std::to_string(moves.back().stone.y));
        seen[colour] = true;
        std::string answer;
        // Wait past the limit, so that a late answer is told from a lost one.
        const auto status =
            delivered ? process.readAnswer(sent + std::chrono::milliseconds(settings.turnMs * 2 + 1000), answer)
                      : ReadStatus::Closed;
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
        if (status == ReadStatus::Closed)
            return {1 - engine, Reason::Crash, "move " + std::to_string(move + 1)};
        // Late and illegal answers are timed too; a closed pipe is not, as there was no answer.
        tallies[static_cast<std::size_t>(engine)].moveMs.push_back(ms);
        // With a limit of 1000 ms the wait above lasts up to 3000 ms. An answer after 1500 ms is
        // read and loses with its real time in the detail.
        if (status == ReadStatus::TimedOut || ms > settings.turnMs + settings.graceMs)
            return {1 - engine, Reason::Time,
                    "move " + std::to_string(move + 1) + " took " + std::to_string(ms) + " ms"};
        int x = 0;
        int y = 0;
        // The cell must be tested before it is set, or a move onto a stone would overwrite it.
        if (!readCell(answer, size, x, y) || board.at(x + 1, y + 1) != master::EmptyCode)
            return {1 - engine, Reason::Illegal, "move " + std::to_string(move + 1) + ": " + answer};
        board.set(x + 1, y + 1, colour + 1);
        moves.push_back({{x, y}, ms});
        if (settings.verbose)
            std::cout << "  " << (colour == 0 ? "black " : "white ") << x << "," << y << " (" << ms << " ms)\n";
        // Earlier stones were tested when they were played, so only a line through the new one can
        // decide the game.
        if (master::makesWinningLine(board, x + 1, y + 1, rule))
            return {engine, Reason::Five, "move " + std::to_string(move + 1)};
    }
    return {};
}

// The game as the managers record it, with the milliseconds each move took and the two
// engines (black first), so that the game and other gomoku tools open it.
void writeRecord(const Settings& settings, int game, int blackEngine, const std::vector<PlayedMove>& moves)
{
    quintora::GameRecord record;
    record.boardSize = settings.size;
    for (const PlayedMove& move : moves) {
        // The record counts cells from 1, and fractions of a millisecond are dropped.
        record.moves.push_back({static_cast<uint16_t>(move.stone.x + 1), static_cast<uint16_t>(move.stone.y + 1)});
        record.milliseconds.push_back(static_cast<int64_t>(move.ms));
    }
    record.closingLines = {settings.engines[static_cast<std::size_t>(blackEngine)],
                           settings.engines[static_cast<std::size_t>(1 - blackEngine)], "-1"};
    char name[32];
    std::snprintf(name, sizeof name, "/game-%04d.psq", game);
    std::ofstream out(settings.recordFolder + name);
    out << quintora::writeGameRecord(record);
    if (!out)
        std::cerr << "arena: could not write " << settings.recordFolder << name << "\n";
}

// Nearest rank in a sorted copy, 0 when there are no values. share must lie between 0 and 1. For
// 0.5, five values give index 2, the middle one; four values give 0.5 * 3 + 0.5 = 2, the upper of
// the two middle ones.
double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5)];
}

int usage()
{
    std::cerr << "usage: arena [--games N] [--size n] [--turn-ms T] [--grace-ms G] [--rule 0|1]\n"
                 "             [--opening-stones K] [--seed S] [--first-opening F] [--settle-ms P]\n"
                 "             [--records FOLDER]\n"
                 "             [--info1 \"KEY VALUE\"]... [--info2 \"KEY VALUE\"]... [--verbose]\n"
                 "             \"first engine command\" \"second engine command\"\n"
                 "Each command is split at blanks and started without a shell. Colours alternate,\n"
                 "the first engine opening the first game; with K opening stones each opening is\n"
                 "played twice, once with each colour. A move later than T + G ms loses.\n";
    return 2;
}

} // namespace
} // namespace quintora::arena

int main(int argc, char** argv)
{
    using namespace quintora::arena;
    // Writing to an engine that has exited would otherwise end the arena by signal. Ignored, the
    // write fails, send returns false and the engine loses that game.
    std::signal(SIGPIPE, SIG_IGN);
    Settings settings;
    struct NumberOption {
        const char* name;
        int* value;
        int low;
        int high;
    };
    // The value pointers lead straight into settings, so a number is stored before its range is
    // checked. That does no harm, because a bad one ends the program through usage.
    const NumberOption numberOptions[] = {{"--games", &settings.games, 1, 100000},
                                          {"--size", &settings.size, 5, 35},
                                          {"--turn-ms", &settings.turnMs, 1, 600000},
                                          {"--grace-ms", &settings.graceMs, 0, 60000},
                                          {"--settle-ms", &settings.settleMs, 0, 10000},
                                          {"--rule", &settings.rule, 0, 1},
                                          {"--opening-stones", &settings.openingStones, 0, 25},
                                          {"--seed", &settings.seed, 0, 1 << 30},
                                          {"--first-opening", &settings.firstOpening, 0, 100000}};
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const auto option = std::find_if(std::begin(numberOptions), std::end(numberOptions),
                                         [&](const NumberOption& o) { return argument == o.name; });
        const bool takesText = argument == "--info1" || argument == "--info2" || argument == "--records";
        // Tested once here, so that the ++i in the branches below cannot run past the last
        // argument.
        if ((option != std::end(numberOptions) || takesText) && i + 1 >= argc)
            return usage();
        if (option != std::end(numberOptions)) {
            const std::string text = argv[++i];
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *option->value);
            // The end test refuses trailing text such as "10x"; a number too large for int gives
            // an error code.
            if (error != std::errc{} || end != text.data() + text.size() || *option->value < option->low
                || *option->value > option->high)
                return usage();
        } else if (argument == "--info1" || argument == "--info2") {
            settings.infos[argument == "--info1" ? 0 : 1].push_back(argv[++i]);
        } else if (argument == "--records") {
            settings.recordFolder = argv[++i];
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
        // Two games in a row share an opening number while black changes: games 0 and 1 use
        // firstOpening, games 2 and 3 the next. With an odd number of games the last opening is
        // played once.
        const std::vector<Stone> opening =
            makeOpening(settings.size, settings.openingStones, static_cast<uint32_t>(settings.seed),
                        settings.firstOpening + game / 2);
        std::vector<PlayedMove> moves;
        const GameEnd end = playGame(settings, black, opening, tallies, moves);
        std::cout << "game " << game + 1 << ": black " << (black == 0 ? "first" : "second") << ", ";
        if (end.winner < 0) {
            // Index 0 is black. In the second game black is 1, so a draw counts for the first
            // engine as white and for the second as black.
            ++tallies[0].colours[black == 0 ? 0 : 1].draws;
            ++tallies[1].colours[black == 1 ? 0 : 1].draws;
            std::cout << "draw\n";
        } else {
            const int winner = end.winner;
            ++tallies[static_cast<std::size_t>(winner)].colours[black == winner ? 0 : 1].wins;
            Tally& loser = tallies[static_cast<std::size_t>(1 - winner)];
            ++loser.colours[black == 1 - winner ? 0 : 1].losses;
            ++loser.lossReasons[NameOf(end.reason)];
            std::cout << (winner == 0 ? "first" : "second") << " wins by " << NameOf(end.reason) << " (" << end.detail
                      << ")\n";
        }
        std::cout << "  moves:";
        for (const PlayedMove& move : moves)
            std::cout << " " << move.stone.x << "," << move.stone.y;
        std::cout << "\n";
        // Without the flush, finished games would sit in the buffer when the output goes to a file
        // or pipe.
        std::cout.flush();
        if (!settings.recordFolder.empty())
            writeRecord(settings, game + 1, black, moves);
    }
    std::printf("\n%d games on %dx%d, %d ms per move%s", settings.games, settings.size, settings.size, settings.turnMs,
                settings.rule == 1 ? ", exactly five" : "");
    if (settings.openingStones > 0)
        std::printf(", openings of %d stones (seed %d, from opening %d)", settings.openingStones, settings.seed,
                    settings.firstOpening);
    std::printf("\n");
    for (std::size_t i = 0; i < 2; ++i) {
        const Tally& t = tallies[i];
        std::printf("%s engine: %s\n  won %d, lost %d, drawn %d", i == 0 ? "first" : "second",
                    settings.engines[i].c_str(), t.wins(), t.losses(), t.draws());
        for (const auto& [reason, count] : t.lossReasons)
            std::printf("; lost by %s %d", reason.c_str(), count);
        for (int colour = 0; colour < 2; ++colour)
            std::printf("\n  as %s: won %d, lost %d, drawn %d", colour == 0 ? "black" : "white", t.colours[colour].wins,
                        t.colours[colour].losses, t.colours[colour].draws);
        std::printf("\n  time per move: median %.1f ms, maximum %.1f ms over %zu moves\n", percentile(t.moveMs, 0.5),
                    t.moveMs.empty() ? 0.0 : *std::max_element(t.moveMs.begin(), t.moveMs.end()), t.moveMs.size());
    }
    // Uses the first engine's results alone, as the second's are their mirror image.
    std::printf("Elo of the first engine over the second: %s (95%% interval)\n",
                describe(estimateElo(tallies[0].wins(), tallies[0].losses(), tallies[0].draws())).c_str());
    return 0;
}
