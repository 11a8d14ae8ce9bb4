#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "console/backend/script/script.h"
#include "console/backend/sdl/sdlmouse.h"
#include "console/backend/scriptwords.h"
#include "render/projectieassen.h"
#include "state/projectie.h"
#include "support/proef.h"

#include <cmath>
#include <vector>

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

namespace {
// The editor's window, -2.6..2.6 by -2..2, in screen pixels.
double pixelx(double u) { return (u + 2.6) / 5.2 * (screenWidth - 1); }
double pixely(double v) { return (2 - v) / 4 * (screenHeight - 1); }

// The script backend with a mouse: at the first wait of each of the editor's
// two phases, the tip is pressed, dragged to a target and let go; the drag's
// keys come one a wait, and the script's once they are done.
class Sleper : public ScriptBackend {
public:
    struct Doel {
        double len, graden;
    };
    Sleper(std::string keys, std::vector<Doel> doelen) : ScriptBackend(std::move(keys)), doelen_(std::move(doelen)) {}
    Key waitKey(const Screen& s) override {
        if (nieuw_ && s.axisTip.on && fase_ < doelen_.size()) {
            // A new phase: its tip, then the drag in three moves.
            const double r = s.axisTip.arg * 3.14159265358979 / 180;
            const double x = pixelx(s.axisTip.len * std::cos(r)) + 3, y = pixely(s.axisTip.len * std::sin(r)) - 2;
            const Doel d = doelen_[fase_++];
            const double dr = d.graden * 3.14159265358979 / 180;
            const double tx = pixelx(d.len * std::cos(dr)), ty = pixely(d.len * std::sin(dr));
            tip.press(x, y, s);
            tip.moveTo((x + tx) / 2, y);
            tip.moveTo(tx + 40, ty);
            tip.release(tx, ty);
            nieuw_ = false;
        }
        Key k = tip.next(s);
        if (k.empty()) k = ScriptBackend::waitKey(s);
        woorden += scriptWord(k) + " ";
        if (k == keyEnter) nieuw_ = true;  // the next phase
        return k;
    }
    TipDragKeys tip;
    std::string woorden;  // the keys taken, in script words

private:
    std::vector<Doel> doelen_;
    size_t fase_ = 0;
    bool nieuw_ = true;
};
}  // namespace

// A drag of each oblique axis's tip in the projection-axes editor brings it
// to the pointer in the editor's own steps, and is the keys it stands for:
// the same keys typed give the same axes and picture.
TEST(TipDragKeys, TheTipFollowsThePointerInTheEditorsSteps) {
    const std::vector<Sleper::Doel> doelen = {{1.23, 97.4}, {0.31, -170.2}};
    Proef p;
    Sleper sleper("enter enter", doelen);
    setBackend(&sleper);
    kiesprojectieassen();
    setBackend(nullptr);
    EXPECT_NEAR(projectie.lenx2, 1.23, 0.0251);
    EXPECT_NEAR(projectie.argx2, 97.4, 0.501);
    EXPECT_NEAR(projectie.leny2, 0.31, 0.0251);
    EXPECT_NEAR(std::remainder(projectie.argy2 - -170.2, 360.0), 0, 0.501);
    EXPECT_NE(sleper.woorden.find("up"), std::string::npos);
    EXPECT_NE(sleper.woorden.find("down"), std::string::npos);
    const Projectie gesleept = projectie;
    const auto beeld = screen.pixels;

    // The keys the editor took, drag and script alike, typed.
    Proef q(sleper.woorden);
    kiesprojectieassen();
    EXPECT_EQ(projectie.lenx2, gesleept.lenx2);
    EXPECT_EQ(projectie.argx2, gesleept.argx2);
    EXPECT_EQ(projectie.leny2, gesleept.leny2);
    EXPECT_EQ(projectie.argy2, gesleept.argy2);
    EXPECT_TRUE(screen.pixels == beeld);
}

// Only a press at the tip takes it, and only while the editor waits for its keys.
TEST(TipDragKeys, OnlyAPressAtTheTipTakesIt) {
    Screen s;
    s.windowSet = true;
    s.wx1 = -2.6, s.wx2 = 2.6, s.wy1 = -2, s.wy2 = 2;
    s.axisTip = {true, 1, 0};  // the tip at (1, 0)
    TipDragKeys t;
    t.press(pixelx(1) + TipDragKeys::reach + 2, pixely(0), s);
    EXPECT_FALSE(t.dragging());
    t.release(pixelx(1.5), pixely(0));
    EXPECT_EQ(t.next(s), "");
    s.axisTip.on = false;
    t.press(pixelx(1), pixely(0), s);
    EXPECT_FALSE(t.dragging());
    s.axisTip.on = true;
    t.press(pixelx(1), pixely(0), s);
    EXPECT_TRUE(t.dragging());
    t.release(pixelx(1.5), pixely(0));
    EXPECT_EQ(scriptWord(t.next(s)), "+");
    s.axisTip.on = false;  // the editor went on: nothing more
    EXPECT_EQ(t.next(s), "");
    s.axisTip.on = true;
    EXPECT_EQ(t.next(s), "");
}
