#include "console/backend/sdl/sdlmouse.h"

#include <cmath>

void DragKeys::press(double x, double y, TurnByHand t) {
    dragging_ = t != TurnByHand::none && x >= 0 && x < screenWidth && y >= 0 && y < screenHeight;
    pauseAsked_ = false;
    pixels_ = pixelsUp_ = 0;
    x_ = x;
    y_ = y;
}

void DragKeys::release(double x, double y, TurnByHand t) {
    moveTo(x, y, t);
    dragging_ = false;
}

void DragKeys::moveTo(double x, double y, TurnByHand t) {
    if (!dragging_ || !std::isfinite(x) || !std::isfinite(y)) return;
    move(x - x_, y - y_, t);
    x_ = x;
    y_ = y;
}

namespace {
// Whole degrees out of the pixels gathered, the rest kept.
long degreesOf(double& pixels) {
    const double whole = std::trunc(pixels / DragKeys::pixelsPerDegree);
    pixels -= whole * DragKeys::pixelsPerDegree;
    return long(whole);
}
}  // namespace

void DragKeys::move(double dx, double dy, TurnByHand t) {
    if (!dragging_ || t == TurnByHand::none || !std::isfinite(dx) || !std::isfinite(dy)) return;
    x_ += dx;
    y_ += dy;
    pixels_ += dx;
    pixelsUp_ -= dy;
    const long across = degreesOf(pixels_), up = degreesOf(pixelsUp_);
    if (across == 0 && up == 0) return;
    degrees_ += across;
    degreesUp_ += up;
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
        degrees_ = degreesUp_ = images_ = 0;
        return;
    }
    if (spaceOwed_ && typeAhead.size() < most) {
        spaceOwed_ = false;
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
    while (degreesUp_ != 0 && typeAhead.size() < most) {
        typeAhead.push_back(degreesUp_ > 0 ? keyUp : keyDown);
        degreesUp_ += degreesUp_ > 0 ? -1 : 1;
    }
}
