// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "opponent/pbrain/PbrainSession.h"
#include "BuildConfig.h"
#include "opponent/MoveChoice.h"
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <chrono>
#include <ctime>
#include <istream>
#include <ostream>
#include <vector>

namespace quintora::pbrain {

namespace {

// The manager's view of a cell.
constexpr int OwnStone = 1;
constexpr int OpponentStone = 2;
constexpr int BlockedStone = 3;

// Returns a view into the caller's text, so the result lives only as long as that text does.
std::string_view trim(std::string_view text)
{
    // The cast matters: std::isspace is undefined for negative values, which a plain char above
    // 0x7f can have.
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<int64_t> parseInteger(std::string_view text)
{
    text = trim(text);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12a" stops at the "a" and is refused. A value beyond
    // 64 bits comes back as an error, and so does a leading plus sign, which std::from_chars does
    // not take.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// "a,b" or "a,b,c": exactly that many integers separated by commas.
std::optional<std::vector<int64_t>> parseNumbers(std::string_view text, std::size_t count)
{
    std::vector<int64_t> numbers;
    // Each round reads up to the next comma, or to the end when none is left. "7, 8" gives 7, then
    // 8 with its blank trimmed. A comma at the end, as in "7,", leaves an empty piece, and
    // parseInteger refuses it.
    while (true) {
        const std::size_t comma = text.find(',');
        const auto number = parseInteger(text.substr(0, comma));
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    if (numbers.size() != count)
        return std::nullopt;
    return numbers;
}

std::string upper(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return result;
}

// Input echoed in an answer, kept to one printable line.
std::string printable(std::string_view text)
{
    std::string result(text.substr(0, 40));
    for (char& c : result)
        if (c < 0x20 || c > 0x7e)
            c = '?';
    return result;
}

// Digits, commas and signs only: a cell of a position block.
bool isPositionLine(std::string_view line)
{
    return std::all_of(line.begin(), line.end(), [](unsigned char c) {
        return std::isdigit(c) || c == ',' || c == '-' || c == '+' || std::isspace(c);
    });
}

void say(std::ostream& out, const std::string& line)
{
    // The flush sends each answer off at once; left in the buffer, it could keep a manager waiting
    // that sends nothing more until it has read it.
    out << line << '\n' << std::flush;
}

} // namespace

std::optional<Options> parseOptions(int argc, const char* const* argv, std::string& error)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (name != "--level" && name != "--seed") {
            error = "unknown argument " + std::string(name);
            return std::nullopt;
        }
        if (i + 1 >= argc) {
            error = std::string(name) + " needs a value";
            return std::nullopt;
        }
        // Steps over the value as well, so the loop goes on with the next option name. When an
        // option is repeated, the last value counts.
        const auto value = parseInteger(argv[++i]);
        if (name == "--level") {
            if (!value || *value < 1 || *value > MasterLevel) {
                error = "--level takes 1, 2, 3 or 4";
                return std::nullopt;
            }
            options.skillLevel = static_cast<int32_t>(*value);
        } else {
            // The upper bound keeps the cast below from losing bits.
            if (!value || *value < 0 || *value > UINT32_MAX) {
                error = "--seed takes a number from 0 to 4294967295";
                return std::nullopt;
            }
            options.seed = static_cast<uint32_t>(*value);
        }
    }
    return options;
}

Session::Session(int32_t skillLevel, uint32_t seed)
    : state_(std::make_unique<Position>()), random_(seed), skillLevel_(skillLevel), master_(seed)
{
}

bool Session::handle(std::string_view line, std::ostream& out)
{
    if (ended_)
        return false;
    // Also takes off the carriage return that std::getline leaves on lines ending in CR LF.
    line = trim(line);
    if (line.empty())
        return true;
    if (skippingBoard_) {
        // Position lines are passed over; anything else ends the block as if DONE had come.
        skippingBoard_ = upper(line) != "DONE" && isPositionLine(line);
        // A line that is neither DONE nor a position line goes on below and is carried out, so a
        // forgotten DONE does not swallow the next command.
        if (skippingBoard_ || upper(line) == "DONE")
            return true;
    }
    if (readingBoard_)
        boardLine(line, out);
    else
        command(line, out);
    return !ended_;
}

// Empties the board for START, RECTSTART, RESTART and BOARD. What INFO has told so far stays in
// force.
void Session::newBoard(int32_t size)
{
    // A memory limit that changes after this makes choose() build the engine again, and that time
    // then counts as part of the move.
    if (skillLevel_ == MasterLevel)
        master_.prepare(info_.tableBytes());
    // The fill covers the whole array, border included, so the border has to be written after it
    // and after the size is set.
    state_->board.fill(CellEmpty);
    state_->boardSize = size;
    writeBorder(*state_);
    started_ = true;
}

// Gives the error answer itself, as refuseRule does, so callers just return without a word of
// their own.
bool Session::requireBoard(std::ostream& out) const
{
    if (!started_)
        say(out, "ERROR no board yet, START comes first");
    return started_;
}

// A rule the level cannot play is refused when play starts, not when it is announced.
bool Session::refuseRule(std::ostream& out) const
{
    const auto rule = info_.unsupportedRule(skillLevel_);
    if (rule)
        say(out, "ERROR rule " + std::to_string(*rule) + " is not supported");
    return rule.has_value();
}

void Session::command(std::string_view line, std::ostream& out)
{
    // "turn 7,7" splits into the name TURN and the rest "7,7". Without a blank the whole line is
    // the name and the rest is empty.
    const std::size_t space = line.find_first_of(" \t");
    const std::string name = upper(line.substr(0, space));
    const std::string_view rest = space == std::string_view::npos ? std::string_view{} : trim(line.substr(space));

    if (name == "START") {
        const auto size = parseInteger(rest);
        // A refused size returns before newBoard, so a game already on the board is left as it
        // was.
        if (!size || *size < MinBoardSize || *size > MaxBoardSize) {
            say(out, "ERROR unsupported board size, 5 to 35 cells per side");
            return;
        }
        newBoard(static_cast<int32_t>(*size));
        say(out, "OK");
    } else if (name == "RECTSTART") {
        const auto sides = parseNumbers(rest, 2);
        // The sides are compared first, so checking the range of one covers both.
        if (!sides || (*sides)[0] != (*sides)[1] || (*sides)[0] < MinBoardSize || (*sides)[0] > MaxBoardSize) {
            say(out, "ERROR only square boards of 5 to 35 cells per side");
            return;
        }
        newBoard(static_cast<int32_t>((*sides)[0]));
        say(out, "OK");
    } else if (name == "RESTART") {
        if (requireBoard(out)) {
            newBoard(state_->boardSize);
            say(out, "OK");
        }
    } else if (name == "BEGIN") {
        if (requireBoard(out) && !refuseRule(out))
            answerMove(out);
    } else if (name == "TURN" || name == "TAKEBACK") {
        // TAKEBACK passes even under a rule the level cannot play, because it asks for no move.
        if (!requireBoard(out) || (name == "TURN" && refuseRule(out)))
            return;
        const auto numbers = parseNumbers(rest, 2);
        const int64_t n = state_->boardSize;
        // The range is checked on the 64-bit values, before the casts to int, so a huge number
        // cannot wrap round to a cell on the board.
        if (!numbers || (*numbers)[0] < 0 || (*numbers)[1] < 0 || (*numbers)[0] >= n || (*numbers)[1] >= n) {
            say(out, "ERROR " + name + " needs a cell x,y from 0 to " + std::to_string(n - 1));
            return;
        }
        // The protocol counts cells from 0, the board from 1: "7,7" is cell (8, 8). The reference
        // lets the assignments below write straight to the board.
        uint8_t& cell = state_->cell(static_cast<int>((*numbers)[0]) + 1, static_cast<int>((*numbers)[1]) + 1);
        if (name == "TURN") {
            // Blocked cells are refused here too, since they hold the border's code.
            if (cell != CellEmpty) {
                say(out, "ERROR that cell is taken");
                return;
            }
            cell = CellHuman;
            answerMove(out);
        } else {
            if (cell == CellEmpty) {
                say(out, "ERROR no stone to take back there");
                return;
            }
            cell = CellEmpty;
            say(out, "OK");
        }
    } else if (name == "BOARD") {
        if (!requireBoard(out))
            return;
        // refuseRule has already given the one answer for this block; its lines are still to come
        // and must not each draw another.
        if (refuseRule(out)) {
            skippingBoard_ = true;
            return;
        }
        // The block describes the whole position, so the old stones go first. Nothing is answered
        // until DONE asks for the move.
        newBoard(state_->boardSize);
        readingBoard_ = true;
    } else if (name == "SWAP2BOARD") {
        // The opening rule swap2 is not played: one answer for the whole block.
        say(out, "ERROR swap2 openings are not supported");
        skippingBoard_ = true;
    } else if (name == "INFO") {
        info_.apply(rest);
    } else if (name == "END") {
        // handle() returns false for this line and for every later one, which makes run() stop.
        ended_ = true;
    } else if (name == "ABOUT") {
        say(out, std::string("name=\"Quintora\", version=\"") + build::Version
                     + "\", author=\"Quintora developers\", country=\"Worldwide\"");
    } else {
        say(out, "UNKNOWN command " + printable(name));
    }
}

void Session::boardLine(std::string_view line, std::ostream& out)
{
    if (upper(line) == "DONE") {
        readingBoard_ = false;
        answerMove(out);
        return;
    }
    const auto numbers = parseNumbers(line, 3);
    // Too few or too many numbers count as the end of the block too: "7,7" has two where three are
    // needed.
    if (!numbers) {
        // A manager that forgot DONE: the position so far stands, the line is a command.
        readingBoard_ = false;
        say(out, "ERROR BOARD ended without DONE");
        // The flag is cleared before this call because the line may itself be BOARD, which sets it
        // again.
        command(line, out);
        return;
    }
    const int64_t n = state_->boardSize;
    const int64_t x = (*numbers)[0];
    const int64_t y = (*numbers)[1];
    const int64_t who = (*numbers)[2];
    // Only this line is dropped; the block stays open and the next position line is read as usual.
    if (x < 0 || y < 0 || x >= n || y >= n || who < OwnStone || who > BlockedStone) {
        say(out, "ERROR BOARD line needs x,y from 0 to " + std::to_string(n - 1) + " and 1, 2 or 3");
        return;
    }
    // A blocked cell takes the border's code: no line runs through it and no move goes there.
    state_->cell(static_cast<int>(x) + 1, static_cast<int>(y) + 1) = who == OwnStone        ? CellComputer
                                                                     : who == OpponentStone ? CellHuman
                                                                                            : CellBorder;
}

// Finds the computer's move for the position as it stands, puts it on the board and answers with
// it. The Master level searches within the manager's limits; the other levels use
// playComputerMove, which knows nothing of them.
void Session::answerMove(std::ostream& out)
{
    Position& state = *state_;
    if (skillLevel_ == MasterLevel) {
        // Both clocks start before the budget is worked out, so that engine building inside
        // choose() is counted as well.
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t processorStart = std::clock();
        const auto budget = info_.moveBudget();
        const MasterAnswer answer =
            master_.choose(state, info_.exactlyFive(), budget, info_.nodeBudget(), info_.tableBytes());
        // Multiplying first keeps the milliseconds: with 1000000 ticks a second, 250000 ticks give
        // 250, while dividing first would give 0.
        const auto processor = std::chrono::milliseconds((std::clock() - processorStart) * 1000 / CLOCKS_PER_SEC);
        // Runs before the outcome is looked at, so time spent without finding a move counts too.
        info_.spend(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start),
                    budget, processor);
        if (answer.outcome == ReplyOutcome::OpponentWon) {
            say(out, "ERROR the opponent already has five in a row");
        } else if (answer.outcome == ReplyOutcome::BoardFull) {
            say(out, "ERROR the board is full");
        } else {
            state.cell(answer.x, answer.y) = CellComputer;
            say(out, std::to_string(answer.x - 1) + "," + std::to_string(answer.y - 1));
        }
        return;
    }
    // The commands write cells directly and keep neither the result nor the stone count, so both
    // are set afresh before each move.
    state.gameResult = GameResult::InPlay;
    state.stoneCount = countStones(state);
    playComputerMove(state, skillLevel_, random_);
    // The result is only needed for this answer. The state goes back to InPlay, as a manager may
    // take stones back and play on.
    const GameResult result = state.gameResult;
    state.gameResult = GameResult::InPlay;
    if (result == GameResult::HumanFive) {
        say(out, "ERROR the opponent already has five in a row");
        return;
    }
    // With no win reported, a move outside the playing field means that no cell was found.
    if (!state.isPlayCell(state.moveX, state.moveY)) {
        say(out, "ERROR the board is full");
        return;
    }
    state.cell(state.moveX, state.moveY) = CellComputer;
    say(out, std::to_string(state.moveX - 1) + "," + std::to_string(state.moveY - 1));
}

void run(std::istream& in, std::ostream& out, Session& session)
{
    std::string line;
    while (std::getline(in, line))
        if (!session.handle(line, out))
            return;
}

} // namespace quintora::pbrain
