#pragma once
// Room console/backend/: seen by the console only through backend.h; knows only its types.
// A drag across the drawing and the mouse wheel, as the keys they stand for:
// in a rotation series Space (the pause) at the first degree of a drag; while
// paused "+" or "-" for each degree of the drag across, Up or Down for each
// degree up or down (the program turns the complementary plane with them)
// and Right or Left for each notch of the wheel. Pure: no window needed.
#include <cstddef>
#include <deque>

#include "console/keys.h"
#include "console/screen.h"

class DragKeys {
public:
    // Horizontal motion in pixels of the 640x480 screen that makes a degree.
    static constexpr double pixelsPerDegree = 2;

    // The left button went down over the screen's pixel (x, y): a drag
    // begins where the program turns by hand and the point is on the drawing.
    void press(double x, double y, TurnByHand t);
    // The button went up with the pointer at (x, y): the motion up to there
    // still counts, however few motion events came between.
    void release(double x, double y, TurnByHand t);
    bool dragging() const { return dragging_; }
    // The pointer is at (x, y): the motion counts from the press on.
    void moveTo(double x, double y, TurnByHand t);
    // The pointer moved dx screen pixels across (to the right: forward) and
    // dy down (up: forward in the complementary plane).
    void move(double dx, double dy, TurnByHand t);
    // Wheel notches: away from the user (up) forward, towards the user back.
    void wheel(int notches, TurnByHand t);

    // The keys owed, into the type-ahead while it has fewer than `most`
    // keys: the degrees and steps only while paused, so that no frame of a
    // running series drops them; nothing once the series is over. A degree
    // back and one forth that have not been fed yet cancel out.
    void feed(std::deque<Key>& typeAhead, size_t most, TurnByHand t);

private:
    bool dragging_ = false;
    bool pauseAsked_ = false;  // this drag has asked for the pause
    bool spaceOwed_ = false;
    double x_ = 0, y_ = 0;  // where the pointer was last
    double pixels_ = 0, pixelsUp_ = 0;  // motion not yet a whole degree
    long degrees_ = 0, degreesUp_ = 0;  // owed, forward positive
    long images_ = 0;    // owed wheel steps, forward positive
};

// In the projection-axes editor, a drag of the oblique axis's tip, as the
// editor's own keys: "+" and "-" (a twentieth in length), Up and Down (ten
// degrees), Right and Left (one degree). One key at a time, at a wait for a
// key with nothing typed ahead, worked out from where the editor says the
// tip stands then, until the tip is where the pointer is (or was let go),
// within half a step. Pure: no window needed.
class TipDragKeys {
public:
    // Screen pixels around the tip that a press takes it from.
    static constexpr double reach = 24;

    void press(double x, double y, const Screen& s);
    void moveTo(double x, double y);
    void release(double x, double y);
    bool dragging() const { return held_; }
    // The key owed, or none; a wait for a key asks it.
    Key next(const Screen& s);

private:
    bool owed_ = false, held_ = false;
    double u_ = 0, v_ = 0;  // the pointer in the logical window
    double wx1_ = 0, wy1_ = 0, wx2_ = 0, wy2_ = 0;
};
