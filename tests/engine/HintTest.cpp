/*
 * Checks that asking for a hint marks a cell for the human and leaves board, history and result
 * alone. The fixture's hint() copies the state, runs hintClick, compares the two games and returns
 * the recorded draw calls, so a test reads a hint as a short list of texts. HintX and HintY carry
 * the mark from one hint to the next, which needs them to wipe the old one.
 */
#include "EngineFixtures.h"
#include "opponent/CellChoice.h"
#include "opponent/Hint.h"
#include <gtest/gtest.h>

namespace quintora::test {
namespace {

struct Hint : GameFixture {
    // Asks for a hint and checks that the game itself is exactly as it was.
    Calls hint(Random& random)
    {
        const GameState before = *state;
        // Without this the list would still hold the calls of an earlier hint.
        view.calls.clear();
        hintClick(*state, settings, random, view);
        EXPECT_TRUE(SameGame(*state, before)) << "the hint changed the game";
        return view.calls;
    }
};

TEST_F(Hint, SuggestsTheHumansFiveBeforeTheBlockAtEveryLevel)
{
    const std::pair<int32_t, bool> levels[] = {{1, false}, {1, true}, {2, false}, {2, true}, {3, false}};
    for (const auto& [level, weakened] : levels) {
        state = NewBoard(10);
        // Both (1, 2) and (6, 2) complete the human's five; beside the edge, (1, 2) has four free
        // neighbours against seven.
        Put(*state, CellHuman, {{2, 2}, {3, 2}, {4, 2}, {5, 2}, {9, 9}});
        Put(*state, CellComputer, {{2, 7}, {3, 7}, {4, 7}, {5, 7}, {9, 5}});
        settings.SkillLevel = level;
        Random random = RandomWithFirstDraw(SkillFor(level).Chance, weakened ? 1 : 0);

        EXPECT_EQ(hint(random), Calls{"hint 1,2"}) << "level " << level;
        EXPECT_EQ(state->HintX, 1);
        EXPECT_EQ(state->HintY, 2);
        EXPECT_EQ(state->MoveX, 1) << "the suggested cell stays the move";
        EXPECT_EQ(state->MoveY, 2);
    }
}

TEST_F(Hint, BlocksTheComputersFour)
{
    Put(*state, CellHuman, {{9, 9}, {8, 2}});
    // (3, 5) and (3, 10) both block; the last row leaves (3, 10) fewer free neighbours.
    Put(*state, CellComputer, {{3, 6}, {3, 7}, {3, 8}, {3, 9}});
    Random random(1);

    EXPECT_EQ(hint(random), Calls{"hint 3,10"});
}

TEST_F(Hint, SecondHintWipesTheFirstMark)
{
    Put(*state, CellHuman, {{5, 5}});
    Put(*state, CellComputer, {{4, 4}});
    Random random(1);

    const Calls first = hint(random);
    ASSERT_EQ(first.size(), 1u);
    const std::string cell = first[0].substr(5);
    // The position has not changed, so the same cell is suggested again. It is first redrawn as
    // free, code 0, and then marked anew.
    EXPECT_EQ(hint(random), (Calls{"tile " + cell + " 0", "hint " + cell}));
}

TEST_F(Hint, NeverEndsTheGame)
{
    struct Case {
        const char* name;
        int32_t size;
    };
    // The suggestion completes the human's five, or takes the last free cell.
    for (const Case& c : {Case{"five", 10}, Case{"last cell", 5}}) {
        state = NewBoard(c.size);
        if (c.size == 5) {
            FillWithoutFive(*state);
            Clear(*state, {{2, 4}});
        } else {
            Put(*state, CellHuman, {{4, 4}, {4, 5}, {4, 6}, {4, 7}});
            // The stone on (4, 3) closes the upper end, so only (4, 8) completes the five.
            Put(*state, CellComputer, {{4, 3}, {1, 1}, {9, 9}, {9, 1}});
        }
        Random random(1);

        const Calls calls = hint(random);

        EXPECT_EQ(state->GameResult, ResultInPlay) << c.name;
        EXPECT_EQ(calls, Calls{c.size == 5 ? "hint 2,4" : "hint 4,8"}) << c.name;
    }
}

TEST_F(Hint, DoesNothingOnAFinishedGame)
{
    for (const int32_t result : {ResultHumanFive, ResultComputerFive, ResultFullBoard}) {
        state->GameResult = result;
        // An old mark must survive: had the hint gone as far as wiping it, a tile call would be
        // recorded.
        state->HintX = 3;
        state->HintY = 3;
        Random random(1);

        EXPECT_TRUE(hint(random).empty()) << result;
        EXPECT_EQ(state->HintX, 3);
    }
}

TEST_F(Hint, NoMarkWithoutAFreeCell)
{
    // A loaded full board can still be in play.
    state = NewBoard(5);
    FillWithoutFive(*state);
    // (2 + 2 * 2) % 4 is 2, so (2, 2) holds a computer stone and the wipe redraws it as tile 2.
    state->HintX = 2;
    state->HintY = 2;
    Random random(1);

    EXPECT_EQ(hint(random), Calls{"tile 2,2 2"});
    EXPECT_EQ(state->HintX, 0);
    EXPECT_EQ(state->HintY, 0);
}

TEST_F(Hint, EmptyFieldGetsARandomFreeCell)
{
    Random random(3);
    const Calls calls = hint(random);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(state->isPlayCell(state->HintX, state->HintY));
    EXPECT_EQ(calls[0], "hint " + std::to_string(state->HintX) + "," + std::to_string(state->HintY));
}

} // namespace
} // namespace quintora::test
