/*
 * Counts pointer motion and wheel notches as owed keys, which feed() pays out later as the
 * type-ahead has room. press() must open a drag before move() counts anything; what is already
 * owed survives release().
 */
#include "console/backend/sdl/sdlmouse.h"

#include <cmath>

void DragKeys::press(double x, double y, TurnByHand t) {
    dragging_ = t != TurnByHand::none && x >= 0 && x < screenWidth && y >= 0 && y < screenHeight;
    pauseAsked_ = false;
    pixels_ = 0;
}

void DragKeys::release() { dragging_ = false; }

void DragKeys::move(double dx, TurnByHand t) {
    if (!dragging_ || t == TurnByHand::none || !std::isfinite(dx)) return;
    pixels_ += dx;
    const double whole = std::trunc(pixels_ / pixelsPerDegree);
    if (whole == 0) return;
    // The remainder stays for the next motion: 5 pixels make 2 degrees and leave 1, and -5 make -2
    // and leave -1.
    pixels_ -= whole * pixelsPerDegree;
    degrees_ += long(whole);
    if (t == TurnByHand::running && !pauseAsked_) {
        pauseAsked_ = true;
        spaceOwed_ = true;
    }
}

void DragKeys::wheel(int notches, TurnByHand t) {
    if (t == TurnByHand::paused) images_ += notches;
}

void DragKeys::feed(std::deque<Key>& typeAhead, size_t most, TurnByHand t) {
    if (t == TurnByHand::none) {
        spaceOwed_ = false;
        degrees_ = images_ = 0;
        return;
    }
    if (spaceOwed_ && typeAhead.size() < most) {
        spaceOwed_ = false;
        // If the series was paused in the meantime, the owed Space is dropped.
        if (t == TurnByHand::running) typeAhead.push_back(" ");
    }
    if (t != TurnByHand::paused) return;
    while (images_ != 0 && typeAhead.size() < most) {
        typeAhead.push_back(images_ > 0 ? keyRight : keyLeft);
        images_ += images_ > 0 ? -1 : 1;
    }
    while (degrees_ != 0 && typeAhead.size() < most) {
        typeAhead.push_back(degrees_ > 0 ? "+" : "-");
        degrees_ += degrees_ > 0 ? -1 : 1;
    }
}
