// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardFixtures.h"
#include "BuildConfig.h"
#include "opponent/MoveChoice.h"
#include "opponent/pbrain/PbrainSession.h"
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>

namespace quintora::test {
namespace {

using Lines = std::vector<std::string>;

// Runs a whole session over CR LF lines and returns what the engine said, line by line.
Lines talk(const Lines& input, int32_t level = 3, uint32_t seed = 1)
{
    // The lines end in CR LF, so every test that uses this helper also checks that the session
    // strips the CR from its commands.
    std::string text;
    for (const std::string& line : input)
        text += line + "\r\n";
    std::istringstream in(text);
    std::ostringstream out;
    pbrain::Session session(level, seed);
    // The session runs until END or until the input is used up, so a test may leave END out.
    pbrain::run(in, out, session);
    Lines answers;
    std::istringstream said(out.str());
    // Splitting at LF alone keeps a stray CR in the answer, where it would make the exact
    // comparisons fail.
    for (std::string line; std::getline(said, line);)
        answers.push_back(line);
    return answers;
}

TEST(Pbrain, BoardAnswersTheCellTheMoveChoiceTakes)
{
    // Own stones are the computer's, the opponent's the human's; coordinates from 0.
    for (const int32_t level : {1, 2, 3})
        for (const uint32_t seed : {1u, 2u, 3u, 4u}) {
            // The reference move is made directly on a board, with the same level and seed as the
            // session. At levels 1 and 2 this also demands that the session draws from its
            // generator just as often before choosing.
            auto state = newBoard(10);
            put(*state, CellHuman, {{5, 5}, {6, 6}, {7, 5}});
            put(*state, CellComputer, {{4, 4}, {6, 5}});
            Random random(seed);
            playComputerMove(*state, level, random);
            // The board counts cells from 1 and the protocol from 0.
            const std::string expected = std::to_string(state->moveX - 1) + "," + std::to_string(state->moveY - 1);

            // The third field is 1 for the engine's own stones and 2 for the opponent's, so the
            // human's (5, 5) becomes 4,4,2. Neither BOARD nor the stone lines are answered, which
            // leaves START's OK and the move.
            const Lines said =
                talk({"START 10", "BOARD", "4,4,2", "5,5,2", "6,4,2", "3,3,1", "5,4,1", "DONE", "END"}, level, seed);

            EXPECT_EQ(said, (Lines{"OK", expected})) << "level " << level << ", seed " << seed;
        }
}

TEST(Pbrain, AnswersFollowTheGame)
{
    // Each reply is the one given to a lone stone: 4,4 gets 3,3, the corner 0,0 gets 1,0 and 2,2
    // gets 3,2. The later two therefore show that the takebacks and RESTART emptied the board. The
    // lower-case start must work as well, and the TURN after END gets no answer.
    const Lines said = talk({"start 10", "TURN 4,4", "TAKEBACK 3,3", "TAKEBACK 4,4", "TURN 0,0", "RESTART", "TURN 2,2",
                             "ABOUT", "END", "TURN 9,9"});
    EXPECT_EQ(said, (Lines{"OK", "3,3", "OK", "OK", "1,0", "OK", "3,2",
                           std::string("name=\"Quintora\", version=\"") + build::Version
                               + "\", author=\"Quintora developers\", country=\"Worldwide\""}));
}

TEST(Pbrain, OwnFourIsCompletedAndTheOpponentsIsBlocked)
{
    // Both 0,7 and 5,7 are free. The end beside the edge has fewer free neighbours and is
    // preferred, for the win here and for the block below, where only the owners are swapped.
    EXPECT_EQ(talk({"START 15", "BOARD", "1,7,1", "2,7,1", "3,7,1", "4,7,1", "9,9,2", "9,10,2", "DONE"}),
              (Lines{"OK", "0,7"}));
    EXPECT_EQ(talk({"START 15", "BOARD", "1,7,2", "2,7,2", "3,7,2", "4,7,2", "9,9,1", "9,10,1", "DONE"}),
              (Lines{"OK", "0,7"}));
}

TEST(Pbrain, FirstMoveIsALegalCellFromTheSeed)
{
    for (const uint32_t seed : {1u, 77u}) {
        // On an empty board there is no stone to work from, so the cell comes from the generator.
        // Equal seeds must therefore give BEGIN the same cell as a direct call.
        auto state = newBoard(20);
        Random random(seed);
        playComputerMove(*state, 3, random);
        const std::string expected = std::to_string(state->moveX - 1) + "," + std::to_string(state->moveY - 1);
        EXPECT_EQ(talk({"START 20", "BEGIN"}, 3, seed), (Lines{"OK", expected}));
    }
}

TEST(Pbrain, InfoIsNeverAnswered)
{
    // Only START and TURN may produce a line, whatever the INFO key, its case or its value,
    // including missing and malformed ones. The lines are counted rather than compared because
    // Master's reply is not fixed.
    for (const int32_t level : {3, pbrain::MasterLevel})
        EXPECT_EQ(
            talk({"START 10", "INFO", "INFO rule", "INFO rule five", "INFO rule 0", "INFO timeout_turn 100",
                  "INFO timeout_match 0", "INFO time_left -5", "INFO max_memory 83886080", "INFO max_memory lots",
                  "INFO game_type 1", "INFO folder /tmp", "INFO evaluate 4,4", "info TIMEOUT_TURN 100", "TURN 4,4"},
                 level)
                .size(),
            2u)
            << "level " << level;
}

TEST(Pbrain, UnsupportedRuleIsRefusedWhenPlayStarts)
{
    // Renju is played by no level, exactly five only by Master; the refusal comes at the
    // next BEGIN, TURN or BOARD (one line for the whole position), and a supported rule
    // brings play back.
    const Lines refused = talk({"START 10", "INFO rule 4", "BEGIN", "TURN 4,4", "BOARD", "4,4,2", "5,5,1", "DONE",
                                "ABOUT", "INFO rule 0", "TURN 4,4"});
    // The six lines are OK, one refusal each for BEGIN, TURN and the whole BOARD block, the ABOUT
    // text and the final move. Neither INFO line adds one.
    ASSERT_EQ(refused.size(), 6u);
    EXPECT_EQ(refused[0], "OK");
    for (std::size_t i = 1; i <= 3; ++i)
        EXPECT_EQ(refused[i], "ERROR rule 4 is not supported");
    // ABOUT is not a playing command and is still answered while the rule is refused.
    EXPECT_EQ(refused[4].rfind("name=", 0), 0u);
    // The last TURN names 4,4 again, which an occupied cell would turn into an error. So neither
    // the refused TURN nor the refused BOARD left a stone there.
    EXPECT_EQ(refused[5], "3,3");

    EXPECT_EQ(talk({"START 10", "INFO rule 1", "TURN 4,4"}, 3), (Lines{"OK", "ERROR rule 1 is not supported"}));
    EXPECT_EQ(talk({"START 10", "INFO rule 2", "TURN 4,4"}, 3), (Lines{"OK", "3,3"}));
    // Rule 3 is the sum of 1 and 2, and Master must accept the two together. The short turn time
    // keeps the test quick, and the cell itself is left open.
    const Lines master = talk({"START 10", "INFO timeout_turn 50", "INFO rule 3", "TURN 4,4"}, pbrain::MasterLevel);
    ASSERT_EQ(master.size(), 2u);
    EXPECT_EQ(master[1].rfind("ERROR", 0), std::string::npos);
}

TEST(Pbrain, MasterPlaysExactlyFiveWhenTold)
{
    // Own stones 1..4 and 6 of row 2: the gap makes six. O threatens five on row 5.
    const Lines board{"START 10", "INFO timeout_turn 200",
                      "BOARD",    "0,2,2",
                      "1,2,1",    "2,2,1",
                      "3,2,1",    "4,2,1",
                      "6,2,1",    "0,5,1",
                      "1,5,2",    "2,5,2",
                      "3,5,2",    "4,5,2",
                      "DONE"};
    Lines free = board;
    // The rule goes in right after START, because the move is chosen at DONE and the rule has to
    // be known by then.
    free.insert(free.begin() + 1, "INFO rule 0");
    // Filling the gap joins 1 to 6 into a row of six, which wins as long as longer rows count.
    EXPECT_EQ(talk(free, pbrain::MasterLevel).back(), "5,2");
    Lines exact = board;
    exact.insert(exact.begin() + 1, "INFO rule 1");
    // Now six does not win, and the opponent's stone on 0,2 rules out a five on the other side.
    // The engine has to stop the opponent's four, whose other end holds its own stone, so 5,5 is
    // the one block.
    EXPECT_EQ(talk(exact, pbrain::MasterLevel).back(), "5,5");
}

TEST(Pbrain, MasterOpensAtOrNextToTheCentre)
{
    for (const int size : {15, 20})
        for (uint32_t seed = 1; seed <= 6; ++seed) {
            const Lines said = talk({"START " + std::to_string(size), "BEGIN"}, pbrain::MasterLevel, seed);
            ASSERT_EQ(said.size(), 2u);
            int x = -1;
            int y = -1;
            // The count of 2 proves that the answer is a pair of numbers and not an error text.
            ASSERT_EQ(std::sscanf(said[1].c_str(), "%d,%d", &x, &y), 2) << said[1];
            // Counting from 0, size 15 has its centre at 7. Size 20 has no middle cell and the
            // division gives 9, so columns and rows 8 to 10 are accepted.
            const int centre = (size - 1) / 2;
            EXPECT_LE(std::abs(x - centre), 1) << said[1];
            EXPECT_LE(std::abs(y - centre), 1) << said[1];
        }
}

TEST(Pbrain, BlockedCellsOfABoardAreNeverPlayed)
{
    // A 5 x 5 board blocked everywhere but one cell; then a four whose one end is blocked.
    for (const int32_t level : {1, 2, 3, pbrain::MasterLevel}) {
        Lines input{"START 5", "INFO timeout_turn 100", "BOARD"};
        // Field value 3 marks a blocked cell. All 24 cells but 3,1 get it, so a legal answer has
        // just one possibility at every level.
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x)
                if (x != 3 || y != 1)
                    input.push_back(std::to_string(x) + "," + std::to_string(y) + ",3");
        input.push_back("DONE");
        EXPECT_EQ(talk(input, level), (Lines{"OK", "3,1"})) << "level " << level;

        // Without the block, the end at 0,5 would attract the lower levels, as the cell beside the
        // edge does for an open four. With it, 5,5 is the only cell that stops the five.
        EXPECT_EQ(talk({"START 10", "INFO timeout_turn 100", "BOARD", "0,5,3", "1,5,2", "2,5,2", "3,5,2", "4,5,2",
                        "8,8,1", "DONE"},
                       level),
                  (Lines{"OK", "5,5"}))
            << "level " << level;
    }
}

TEST(Pbrain, RectangularBoardsAreRefused)
{
    // A square RECTSTART starts a game just like START, which the reply 6,6 shows. The refused
    // sizes are unequal sides, one below and one above the range, and a missing second number.
    EXPECT_EQ(talk({"RECTSTART 15,15", "TURN 7,7", "RECTSTART 15,20", "RECTSTART 4,4", "RECTSTART 36,36",
                    "RECTSTART 15", "ABOUT"}),
              (Lines{"OK", "6,6", "ERROR only square boards of 5 to 35 cells per side",
                     "ERROR only square boards of 5 to 35 cells per side",
                     "ERROR only square boards of 5 to 35 cells per side",
                     "ERROR only square boards of 5 to 35 cells per side",
                     std::string("name=\"Quintora\", version=\"") + build::Version
                         + "\", author=\"Quintora developers\", country=\"Worldwide\""}));
}

TEST(Pbrain, SwapTwoBoardGetsOneError)
{
    // The cells of the block are swallowed without answers of their own and put no stones on the
    // board, so 7,7 is still free for the TURN that follows.
    EXPECT_EQ(talk({"START 15", "SWAP2BOARD", "7,7", "8,8", "9,7", "DONE", "TURN 7,7"}),
              (Lines{"OK", "ERROR swap2 openings are not supported", "6,6"}));
    // An empty block, and a block the manager ends without DONE.
    EXPECT_EQ(talk({"START 15", "SWAP2BOARD", "DONE", "SWAP2BOARD", "7,7", "TURN 7,7"}),
              (Lines{"OK", "ERROR swap2 openings are not supported", "ERROR swap2 openings are not supported", "6,6"}));
}

TEST(Pbrain, MasterCompletesItsFourAndBlocksTheOpponents)
{
    // The first value is the field of the side that has the four. In the first pass that is the
    // engine, which must complete it; in the second it is the opponent, which must be blocked.
    for (const auto& [own, other] : {std::pair{"1", "2"}, std::pair{"2", "1"}}) {
        // As std::string the value can be appended to the literals below; two plain character
        // pointers could not be added.
        const std::string o = own;
        const std::string t = other;
        const Lines said = talk({"START 15", "INFO timeout_turn 100", "BOARD", "1,7," + o, "2,7," + o, "3,7," + o,
                                 "4,7," + o, "9,9," + t, "9,10," + t, "DONE"},
                                pbrain::MasterLevel);
        ASSERT_EQ(said.size(), 2u);
        // Either end will do. The preference for fewer free neighbours seen at the lower levels is
        // not asked of Master.
        EXPECT_TRUE(said[1] == "0,7" || said[1] == "5,7") << said[1];
    }
}

TEST(Pbrain, BadLinesGetAnErrorAndTheSessionGoesOn)
{
    struct Case {
        Lines before;
        std::string line;
        std::string answerStart;
    };
    // The table runs through playing commands before START, sizes just outside 5 to 35, malformed
    // or overflowing numbers and cells off the board. The TURN on 3,3 hits the engine's own reply
    // to 4,4, and the TAKEBACK names an empty cell. Within BOARD the third field must be 1, 2 or
    // 3.
    const Case cases[] = {
        {{}, "TURN 1,1", "ERROR"},
        {{}, "BEGIN", "ERROR"},
        {{}, "BOARD", "ERROR"},
        {{}, "RESTART", "ERROR"},
        {{}, "START 4", "ERROR"},
        {{}, "START 36", "ERROR"},
        {{}, "START ten", "ERROR"},
        {{}, "START", "ERROR"},
        {{}, "HELLO there", "UNKNOWN"},
        {{"START 10"}, "TURN", "ERROR"},
        {{"START 10"}, "TURN 1", "ERROR"},
        {{"START 10"}, "TURN 1,2,3", "ERROR"},
        {{"START 10"}, "TURN a,b", "ERROR"},
        {{"START 10"}, "TURN 10,0", "ERROR"},
        {{"START 10"}, "TURN -1,0", "ERROR"},
        {{"START 10"}, "TURN 99999999999999999999,1", "ERROR"},
        {{"START 10", "TURN 4,4"}, "TURN 3,3", "ERROR"},
        {{"START 10"}, "TAKEBACK 2,2", "ERROR"},
        {{"START 10", "BOARD"}, "1,1,4", "ERROR"},
        {{"START 10", "BOARD"}, "1,1,0", "ERROR"},
        {{"START 10", "BOARD"}, "12,1,1", "ERROR"},
        {{"START 10", "BOARD"}, "1,1", "ERROR"},
    };
    for (const Case& c : cases) {
        Lines input = c.before;
        input.push_back(c.line);
        // ABOUT works in every state, so its answer at the end proves that the session still
        // listens.
        input.push_back("ABOUT");
        const Lines said = talk(input);
        // Everything before the bad line answers one line each except BOARD.
        std::size_t answered = 0;
        // The sum is also the index of the bad line's answer, since the answers count from 0.
        for (const std::string& line : c.before)
            answered += line == "BOARD" ? 0 : 1;
        // The two further lines are the answer to the bad line and the ABOUT text. There may be
        // one more: ABOUT inside an open BOARD block also draws the error for the missing DONE.
        ASSERT_GE(said.size(), answered + 2) << c.line;
        EXPECT_EQ(said[answered].rfind(c.answerStart, 0), 0u) << c.line << " answered " << said[answered];
        EXPECT_EQ(said.back().rfind("name=", 0), 0u) << "no ABOUT after " << c.line;
    }
}

// The stones stand on (1, 1) and (5, 5) counted from 1, and the window between them is the only
// one holding both. Of its free cells (2, 2) and (4, 4) each touch a stone and so have fewer free
// neighbours than (3, 3); row order then takes (2, 2), which is 1,1 in the protocol.
TEST(Pbrain, BoardWithoutDoneTakesTheNextCommand)
{
    // The stone of the unfinished position stays: with both human stones on one diagonal
    // the reply goes between them.
    EXPECT_EQ(talk({"START 10", "BOARD", "4,4,2", "TURN 0,0"}), (Lines{"OK", "ERROR BOARD ended without DONE", "1,1"}));
}

TEST(Pbrain, NoMoveOnAFinishedBoard)
{
    // The full board comes from the same filling the other engine tests use.
    auto full = newBoard(5);
    fillWithoutFive(*full);
    Lines input{"START 5", "BOARD"};
    // The filled board is sent stone by stone, the computer's as own stones and the rest as the
    // opponent's. With no five and no free cell, DONE can only be answered with an error.
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 5; ++y)
            input.push_back(std::to_string(x - 1) + "," + std::to_string(y - 1) + ","
                            + (full->cell(x, y) == CellComputer ? "1" : "2"));
    input.push_back("DONE");
    EXPECT_EQ(talk(input), (Lines{"OK", "ERROR the board is full"}));

    // Five opponent stones in a row end the game before the engine's turn, so it must report this
    // instead of playing on.
    EXPECT_EQ(talk({"START 10", "BOARD", "0,0,2", "1,0,2", "2,0,2", "3,0,2", "4,0,2", "DONE"}),
              (Lines{"OK", "ERROR the opponent already has five in a row"}));
}

TEST(Pbrain, SurvivesRandomBytes)
{
    // The fixed seed makes the bytes the same on every run, so a failure can be repeated.
    Random dice(2024);
    std::string text = "START 12\r\n";
    for (int line = 0; line < 3000; ++line) {
        // A length of 0 is possible, which gives empty lines. The bytes cover the full range,
        // including zero, CR and LF, so one round may also break into several lines.
        const int length = dice(40);
        for (int i = 0; i < length; ++i)
            text += static_cast<char>(dice(256));
        // Now and then a real command, so that play and garbage mix.
        const char* const commands[] = {"\r\n", "\r\nTURN 5,5\r\n", "\r\nBOARD\r\n", "\r\nDONE\r\n", "\r\nBEGIN\r\n"};
        text += commands[dice(5)];
    }
    // The leading CR LF closes whatever garbage is still open, so that END stands on a line of its
    // own.
    text += "\r\nEND\r\nABOUT\r\n";
    std::istringstream in(text);
    std::ostringstream out;
    pbrain::Session session(2, 9);

    pbrain::run(in, out, session);

    std::istringstream said(out.str());
    for (std::string line; std::getline(said, line);) {
        // A line starting with a digit is a move. The cast is needed because the character test is
        // undefined for negative values, which bytes above 127 have where char is signed.
        const bool known = line == "OK" || line.rfind("ERROR ", 0) == 0 || line.rfind("UNKNOWN ", 0) == 0
                           || line.rfind("MESSAGE ", 0) == 0
                           || (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0])));
        ASSERT_TRUE(known) << line;
        // A CR in an answer would mean that raw input was echoed into it.
        EXPECT_EQ(line.find('\r'), std::string::npos);
    }
    // The input asks for ABOUT after END, so its text would appear here if the session had read
    // on.
    EXPECT_EQ(out.str().find("name="), std::string::npos) << "END stops the session";
}

TEST(PbrainManagerInfo, ThinkingTimeAndTableFollowTheManager)
{
    using std::chrono::milliseconds;
    struct Case {
        std::vector<std::string> info;
        int64_t budgetMs;
        std::size_t tableBytes;
    };
    // The default table is 32 MiB.
    constexpr std::size_t Default = std::size_t{32} << 20;
    // The turn budgets fit the turn time less an eighth and less 15 ms, in whole numbers: 200 - 25
    // - 15 = 160 and 100 - 12 - 15 = 73. The default of 860 matches a turn of 1000 ms. A match
    // allows a fifteenth of the time left, 60000 / 15 = 4000, and the smaller budget counts, but
    // never less than 1 ms. A match time of 0 means no match limit, so time_left is then ignored.
    const Case cases[] = {
        {{}, 860, Default},
        {{"timeout_turn 200"}, 160, Default},
        {{"timeout_turn 100"}, 73, Default},
        {{"timeout_turn 0"}, 1, Default},
        {{"timeout_turn soon", "timeout_turn -3"}, 860, Default},
        {{"timeout_turn 5000", "timeout_match 60000"}, 4000, Default},
        {{"timeout_turn 5000", "timeout_match 60000", "time_left 3000"}, 200, Default},
        {{"timeout_turn 5000", "timeout_match 60000", "time_left 0"}, 1, Default},
        {{"timeout_match 0", "time_left 10"}, 860, Default},
        {{"max_memory 83886080"}, 860, 41943040},
        {{"MAX_MEMORY 1000000000000"}, 860, std::size_t{256} << 20},
        {{"max_memory 0"}, 860, Default},
        // Times past a week count as a week, so no deadline overflows the clock.
        {{"timeout_turn 9223372036854775807"}, 529199985, Default},
        {{"timeout_turn 9223372036854775807", "timeout_match 9223372036854775807"}, 40320000, Default},
        {{"timeout_turn 9223372036854775807", "timeout_match 1", "time_left 9223372036854775807"}, 40320000, Default},
    };
    for (const Case& c : cases) {
        // Each case starts from fresh defaults and applies its lines in order, so a later line can
        // replace an earlier one. The table gets half of max_memory, 80 MiB giving 40, up to 256
        // MiB; 0 restores the default.
        pbrain::ManagerInfo info;
        for (const std::string& line : c.info)
            info.apply(line);
        EXPECT_EQ(info.moveBudget(), milliseconds(c.budgetMs)) << testing::PrintToString(c.info);
        EXPECT_EQ(info.tableBytes(), c.tableBytes) << testing::PrintToString(c.info);
    }

    // A node budget makes a match independent of the machine's load; nonsense gives none.
    const std::pair<std::vector<std::string>, std::optional<uint64_t>> nodeCases[] = {
        {{}, std::nullopt},
        {{"MAX_NODE 10000"}, 10000},
        {{"max_node 500000", "max_node 0"}, std::nullopt},
        {{"max_node 2000", "max_node lots", "max_node -5"}, std::nullopt},
    };
    // An invalid or zero max_node also drops a budget set earlier: 2000 followed by nonsense
    // leaves none.
    for (const auto& [lines, nodes] : nodeCases) {
        pbrain::ManagerInfo info;
        for (const std::string& line : lines)
            info.apply(line);
        EXPECT_EQ(info.nodeBudget(), nodes) << testing::PrintToString(lines);
    }

    // Without time_left the engine counts its own time against the match.
    pbrain::ManagerInfo match;
    match.apply("timeout_match 15000");
    // The three arguments are the time the move took, the budget it had and the processor time it
    // got.
    match.spend(milliseconds(3000), milliseconds(3000), milliseconds(3000));
    // 15000 - 3000 leaves 12000 ms, and a fifteenth of that is 800, below the 860 that the default
    // turn time would allow.
    EXPECT_EQ(match.moveBudget(), milliseconds(800));

    // A move kept 30 ms past its budget by a busy machine takes twice that off the next
    // budgets, less with every move on time after it; a move that got less than half a
    // processor halves the next budget.
    pbrain::ManagerInfo busy;
    // A turn of 200 ms gives a budget of 160, the base for all the numbers below.
    busy.apply("timeout_turn 200");
    busy.spend(milliseconds(190), milliseconds(160), milliseconds(190));
    // The move was 30 ms late, so 160 - 2 * 30 = 100.
    EXPECT_EQ(busy.moveBudget(), milliseconds(100));
    busy.spend(milliseconds(90), milliseconds(100), milliseconds(90));
    // The move was on time, which halves the remembered lateness from 30 to 15: 160 - 2 * 15 =
    // 130.
    EXPECT_EQ(busy.moveBudget(), milliseconds(130));
    busy.spend(milliseconds(90), milliseconds(130), milliseconds(40));
    // The lateness halves again, 15 / 2 = 7 in whole numbers. The move got 40 ms of processor time
    // in 90, less than half, so the result is halved as well: 146 / 2 = 73.
    EXPECT_EQ(busy.moveBudget(), milliseconds((160 - 2 * 7) / 2));
    busy.spend(milliseconds(10), milliseconds(73), milliseconds(1));
    // The lateness still falls, from 7 to 3, but the halving stays in force: 154 / 2 = 77.
    EXPECT_EQ(busy.moveBudget(), milliseconds((160 - 2 * 3) / 2)) << "a short move tells nothing about the machine";
    busy.spend(milliseconds(70), milliseconds(77), milliseconds(70));
    // A longer move with full processor time lifts the halving, and the lateness drops from 3 to
    // 1, which leaves 158.
    EXPECT_EQ(busy.moveBudget(), milliseconds(160 - 2 * 1));
}

TEST(PbrainOptions, LevelAndSeed)
{
    struct Case {
        std::vector<const char*> args;
        bool ok;
        int32_t level;
        std::optional<uint32_t> seed;
    };
    // The first argument is the program's name and is not read as an option. Without options the
    // level is 4 and the seed stays unset, so the caller can tell a missing seed from a given one.
    // 4294967295 is the largest value 32 bits hold, and one more must be refused instead of
    // wrapping to 0.
    const Case cases[] = {
        {{"pbrain-quintora"}, true, 4, std::nullopt},
        {{"pbrain-quintora", "--level", "1", "--seed", "42"}, true, 1, 42u},
        {{"pbrain-quintora", "--seed", "4294967295"}, true, 4, 4294967295u},
        {{"pbrain-quintora", "--level", "4"}, true, 4, std::nullopt},
        {{"pbrain-quintora", "--level", "5"}, false, 0, std::nullopt},
        {{"pbrain-quintora", "--level", "0"}, false, 0, std::nullopt},
        {{"pbrain-quintora", "--level"}, false, 0, std::nullopt},
        {{"pbrain-quintora", "--seed", "-1"}, false, 0, std::nullopt},
        {{"pbrain-quintora", "--seed", "4294967296"}, false, 0, std::nullopt},
        {{"pbrain-quintora", "--fast"}, false, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto options = pbrain::parseOptions(static_cast<int>(c.args.size()), c.args.data(), error);
        ASSERT_EQ(options.has_value(), c.ok) << c.args.back();
        if (c.ok) {
            EXPECT_EQ(options->skillLevel, c.level);
            EXPECT_EQ(options->seed, c.seed);
        } else {
            // A refusal must come with a text, since the empty result alone does not say which
            // argument was wrong.
            EXPECT_FALSE(error.empty());
        }
    }
}

} // namespace
} // namespace quintora::test
