#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "console/backend/script/script.h"
#include "console/backend/sdl/sdlmouse.h"
#include "console/backend/scriptwords.h"

namespace {
// The type-ahead in script words, emptied.
std::string words(std::deque<Key>& typeAhead) {
    std::string w;
    for (const Key& k : typeAhead) w += (w.empty() ? "" : " ") + scriptWord(k);
    typeAhead.clear();
    return w;
}
constexpr TurnByHand none = TurnByHand::none, running = TurnByHand::running, paused = TurnByHand::paused;
}  // namespace

TEST(DragKeys, ADragPausesThenTurnsADegreeForTwoScreenPixels) {
    DragKeys d;
    std::deque<Key> t;
    d.press(320, 240, running);
    ASSERT_TRUE(d.dragging());
    d.move(1.5, 0, running);  // not yet a degree
    d.feed(t, 15, running);
    EXPECT_EQ(words(t), "");
    d.move(5, 0, running);  // 6.5 pixels: three degrees, the pause first
    d.feed(t, 15, running);
    EXPECT_EQ(words(t), "space");
    d.move(20, 0, running);  // the degrees wait for the pause
    d.feed(t, 15, running);
    EXPECT_EQ(words(t), "");
    d.feed(t, 15, paused);
    EXPECT_EQ(words(t), "+ + + + + + + + + + + + +");
    // Back again: one "-" a degree; the half pixel left over counts on.
    d.move(-4.5, 0, paused);
    d.release(342, 240, paused);  // where the moves took it
    d.move(-100, 0, paused);  // after the release nothing
    d.feed(t, 15, paused);
    EXPECT_EQ(words(t), "- -");
}

TEST(DragKeys, ALongDragWaitsForRoomAndBackAndForthCancels) {
    DragKeys d;
    std::deque<Key> t;
    d.press(10, 10, paused);
    d.move(60, 0, paused);  // thirty degrees, no Space: already paused
    d.feed(t, 15, paused);
    EXPECT_EQ(t.size(), 15u);
    t.erase(t.begin(), t.begin() + 10);
    d.feed(t, 15, paused);
    EXPECT_EQ(t.size(), 15u);
    t.clear();
    d.move(-16, 0, paused);  // eight back against the five still owed
    d.feed(t, 15, paused);
    EXPECT_EQ(words(t), "- - -");
}

TEST(DragKeys, NothingInMenusOnTheBarsOrAfterTheSeries) {
    DragKeys d;
    std::deque<Key> t;
    d.press(320, 240, none);  // a menu
    EXPECT_FALSE(d.dragging());
    d.move(50, 0, none);
    d.wheel(3, none);
    d.feed(t, 15, none);
    EXPECT_EQ(words(t), "");
    for (auto [x, y] : {std::pair{-1.0, 240.0}, {640.0, 240.0}, {320.0, -0.5}, {320.0, 480.0}}) {
        d.press(x, y, paused);  // the black bars around the picture
        EXPECT_FALSE(d.dragging());
    }
    d.press(320, 240, running);
    d.move(40, 0, running);
    d.feed(t, 15, none);  // the series ended before it paused: what was owed goes
    d.feed(t, 15, paused);
    EXPECT_EQ(words(t), "");
}

TEST(DragKeys, TheWheelStepsAnImageANotchWhilePaused) {
    DragKeys d;
    std::deque<Key> t;
    d.wheel(2, running);  // Right and Left do nothing in a running series
    d.wheel(2, paused);
    d.wheel(-3, paused);
    d.feed(t, 15, paused);
    EXPECT_EQ(words(t), "left");
    d.wheel(2, paused);
    d.feed(t, 15, paused);
    EXPECT_EQ(words(t), "right right");
}

// Up and Down for the degrees up and down, which the pause turns in the
// complementary plane; a diagonal drag owes both.
TEST(DragKeys, UpAndDownForTheDegreesUpAndDown) {
    DragKeys d;
    std::deque<Key> t;
    d.press(320, 240, running);
    d.move(0, -2.5, running);  // a degree up pauses too
    d.feed(t, 15, running);
    EXPECT_EQ(words(t), "space");
    d.move(8, 5, paused);
    d.feed(t, 15, paused);
    EXPECT_EQ(words(t), "+ + + + down");  // the degree up and two down: one down
}

// Motion counts from the press, however it is reported: a press, a move and
// the release in one batch whose motion events were never seen are the drag.
TEST(DragKeys, MotionCountsFromThePress) {
    DragKeys d;
    std::deque<Key> t;
    d.press(100, 200, paused);
    d.release(120, 196, paused);
    d.feed(t, 15, paused);
    EXPECT_EQ(words(t), "+ + + + + + + + + + up up");
    d.press(100, 200, paused);
    d.moveTo(110, 200, paused);
    d.moveTo(104, 200, paused);
    d.release(104, 200, paused);
    d.moveTo(300, 200, paused);  // after the release nothing
    d.feed(t, 15, paused);
    EXPECT_EQ(words(t), "+ +");
}
