#include "BoardFixtures.h"
#include "BuildConfig.h"
#include "opponent/MoveChoice.h"
#include "opponent/pbrain/PbrainSession.h"
#include <gtest/gtest.h>
#include <sstream>

namespace quintora::test {
namespace {

using Lines = std::vector<std::string>;

// Runs a whole session over CR LF lines and returns what the engine said, line by line.
Lines talk(const Lines& input, int32_t level = 3, uint32_t seed = 1)
{
    std::string text;
    for (const std::string& line : input)
        text += line + "\r\n";
    std::istringstream in(text);
    std::ostringstream out;
    pbrain::Session session(level, seed);
    pbrain::run(in, out, session);
    Lines answers;
    std::istringstream said(out.str());
    for (std::string line; std::getline(said, line);)
        answers.push_back(line);
    return answers;
}

TEST(Pbrain, BoardAnswersTheCellTheMoveChoiceTakes)
{
    // Own stones are the computer's, the opponent's the human's; coordinates from 0.
    for (const int32_t level : {1, 2, 3})
        for (const uint32_t seed : {1u, 2u, 3u, 4u}) {
            auto state = newBoard(10);
            put(*state, CellHuman, {{5, 5}, {6, 6}, {7, 5}});
            put(*state, CellComputer, {{4, 4}, {6, 5}});
            Random random(seed);
            playComputerMove(*state, level, random);
            const std::string expected = std::to_string(state->moveX - 1) + "," + std::to_string(state->moveY - 1);

            const Lines said = talk({"START 10", "BOARD", "4,4,2", "5,5,2", "6,4,2", "3,3,1", "5,4,1", "DONE", "END"},
                                    level, seed);

            EXPECT_EQ(said, (Lines{"OK", expected})) << "level " << level << ", seed " << seed;
        }
}

TEST(Pbrain, AnswersFollowTheGame)
{
    const Lines said = talk({"start 10", "TURN 4,4", "TAKEBACK 3,3", "TAKEBACK 4,4", "TURN 0,0", "RESTART", "TURN 2,2",
                             "ABOUT", "END", "TURN 9,9"});
    EXPECT_EQ(said, (Lines{"OK", "3,3", "OK", "OK", "1,0", "OK", "3,2",
                           std::string("name=\"Quintora\", version=\"") + build::Version
                               + "\", author=\"Quintora developers\", country=\"Worldwide\""}));
}

TEST(Pbrain, OwnFourIsCompletedAndTheOpponentsIsBlocked)
{
    EXPECT_EQ(talk({"START 15", "BOARD", "1,7,1", "2,7,1", "3,7,1", "4,7,1", "9,9,2", "9,10,2", "DONE"}),
              (Lines{"OK", "0,7"}));
    EXPECT_EQ(talk({"START 15", "BOARD", "1,7,2", "2,7,2", "3,7,2", "4,7,2", "9,9,1", "9,10,1", "DONE"}),
              (Lines{"OK", "0,7"}));
}

TEST(Pbrain, FirstMoveIsALegalCellFromTheSeed)
{
    for (const uint32_t seed : {1u, 77u}) {
        auto state = newBoard(20);
        Random random(seed);
        playComputerMove(*state, 3, random);
        const std::string expected = std::to_string(state->moveX - 1) + "," + std::to_string(state->moveY - 1);
        EXPECT_EQ(talk({"START 20", "BEGIN"}, 3, seed), (Lines{"OK", expected}));
    }
}

TEST(Pbrain, RulesItCannotHonourAreReportedAndPlayGoesOn)
{
    EXPECT_EQ(talk({"START 10", "INFO rule 1", "INFO rule 4", "INFO rule 0", "INFO timeout_turn 5000",
                    "INFO max_memory 83886080", "INFO folder /tmp", "TURN 4,4"}),
              (Lines{"OK", "MESSAGE rule 1 is not supported; playing five or more in a row",
                     "MESSAGE rule 4 is not supported; playing five or more in a row", "3,3"}));
}

TEST(Pbrain, BadLinesGetAnErrorAndTheSessionGoesOn)
{
    struct Case {
        Lines before;
        std::string line;
        std::string answerStart;
    };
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
        {{"START 10"}, "INFO", "ERROR"},
        {{"START 10"}, "INFO rule five", "ERROR"},
        {{"START 10", "BOARD"}, "1,1,3", "ERROR"},
        {{"START 10", "BOARD"}, "12,1,1", "ERROR"},
        {{"START 10", "BOARD"}, "1,1", "ERROR"},
    };
    for (const Case& c : cases) {
        Lines input = c.before;
        input.push_back(c.line);
        input.push_back("ABOUT");
        const Lines said = talk(input);
        // Everything before the bad line answers one line each except BOARD.
        std::size_t answered = 0;
        for (const std::string& line : c.before)
            answered += line == "BOARD" ? 0 : 1;
        ASSERT_GE(said.size(), answered + 2) << c.line;
        EXPECT_EQ(said[answered].rfind(c.answerStart, 0), 0u) << c.line << " answered " << said[answered];
        EXPECT_EQ(said.back().rfind("name=", 0), 0u) << "no ABOUT after " << c.line;
    }
}

TEST(Pbrain, BoardWithoutDoneTakesTheNextCommand)
{
    // The stone of the unfinished position stays: with both human stones on one diagonal
    // the reply goes between them.
    EXPECT_EQ(talk({"START 10", "BOARD", "4,4,2", "TURN 0,0"}),
              (Lines{"OK", "ERROR BOARD ended without DONE", "1,1"}));
}

TEST(Pbrain, NoMoveOnAFinishedBoard)
{
    // The full board comes from the same filling the other engine tests use.
    auto full = newBoard(5);
    fillWithoutFive(*full);
    Lines input{"START 5", "BOARD"};
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 5; ++y)
            input.push_back(std::to_string(x - 1) + "," + std::to_string(y - 1) + ","
                            + (full->cell(x, y) == CellComputer ? "1" : "2"));
    input.push_back("DONE");
    EXPECT_EQ(talk(input), (Lines{"OK", "ERROR the board is full"}));

    EXPECT_EQ(talk({"START 10", "BOARD", "0,0,2", "1,0,2", "2,0,2", "3,0,2", "4,0,2", "DONE"}),
              (Lines{"OK", "ERROR the opponent already has five in a row"}));
}

TEST(Pbrain, SurvivesRandomBytes)
{
    Random dice(2024);
    std::string text = "START 12\r\n";
    for (int line = 0; line < 3000; ++line) {
        const int length = dice(40);
        for (int i = 0; i < length; ++i)
            text += static_cast<char>(dice(256));
        // Now and then a real command, so that play and garbage mix.
        const char* const commands[] = {"\r\n", "\r\nTURN 5,5\r\n", "\r\nBOARD\r\n", "\r\nDONE\r\n", "\r\nBEGIN\r\n"};
        text += commands[dice(5)];
    }
    text += "\r\nEND\r\nABOUT\r\n";
    std::istringstream in(text);
    std::ostringstream out;
    pbrain::Session session(2, 9);

    pbrain::run(in, out, session);

    std::istringstream said(out.str());
    for (std::string line; std::getline(said, line);) {
        const bool known = line == "OK" || line.rfind("ERROR ", 0) == 0 || line.rfind("UNKNOWN ", 0) == 0
                           || line.rfind("MESSAGE ", 0) == 0 || (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0])));
        ASSERT_TRUE(known) << line;
        EXPECT_EQ(line.find('\r'), std::string::npos);
    }
    EXPECT_EQ(out.str().find("name="), std::string::npos) << "END stops the session";
}

TEST(PbrainOptions, LevelAndSeed)
{
    struct Case {
        std::vector<const char*> args;
        bool ok;
        int32_t level;
        std::optional<uint32_t> seed;
    };
    const Case cases[] = {
        {{"pbrain-quintora"}, true, 3, std::nullopt},
        {{"pbrain-quintora", "--level", "1", "--seed", "42"}, true, 1, 42u},
        {{"pbrain-quintora", "--seed", "4294967295"}, true, 3, 4294967295u},
        {{"pbrain-quintora", "--level", "4"}, false, 0, std::nullopt},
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
            EXPECT_FALSE(error.empty());
        }
    }
}

} // namespace
} // namespace quintora::test
