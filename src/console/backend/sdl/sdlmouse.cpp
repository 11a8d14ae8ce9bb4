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

namespace {
constexpr double pi = 3.14159265358979323846;
}  // namespace

void TipDragKeys::press(double x, double y, const Screen& s) {
    held_ = owed_ = false;
    if (!s.axisTip.on || !s.windowSet || s.wx2 == s.wx1 || s.wy2 == s.wy1) return;
    wx1_ = s.wx1, wy1_ = s.wy1, wx2_ = s.wx2, wy2_ = s.wy2;
    // The tip in screen pixels, as the raster maps the window.
    const double r = s.axisTip.arg * pi / 180;
    const double tu = s.axisTip.len * std::cos(r), tv = s.axisTip.len * std::sin(r);
    const double tx = (tu - wx1_) / (wx2_ - wx1_) * (screenWidth - 1);
    const double ty = (wy2_ - tv) / (wy2_ - wy1_) * (screenHeight - 1);
    if (std::hypot(x - tx, y - ty) > reach) return;
    held_ = owed_ = true;
    moveTo(x, y);
}

void TipDragKeys::moveTo(double x, double y) {
    if (!held_ || !std::isfinite(x) || !std::isfinite(y)) return;
    u_ = wx1_ + x / (screenWidth - 1) * (wx2_ - wx1_);
    v_ = wy2_ - y / (screenHeight - 1) * (wy2_ - wy1_);
}

void TipDragKeys::release(double x, double y) {
    moveTo(x, y);
    held_ = false;
}

Key TipDragKeys::next(const Screen& s) {
    if (!owed_) return {};
    if (!s.axisTip.on) {  // the editor is done with this axis
        owed_ = held_ = false;
        return {};
    }
    const double len = std::hypot(u_, v_);
    // The angle where the pointer is far enough from the origin to have one:
    // tens while more than five degrees off, then single degrees. A step is
    // made only from a hair past half of it, so that rounding never sends
    // the tip back and forth.
    if (len >= 0.05) {
        const double d = std::remainder(std::atan2(v_, u_) * 180 / pi - s.axisTip.arg, 360.0);
        if (d > 5.01) return keyUp;
        if (d < -5.01) return keyDown;
        if (d > 0.501) return keyRight;
        if (d < -0.501) return keyLeft;
    }
    const double dl = len - s.axisTip.len;
    if (dl > 0.0251) return "+";
    if (dl < -0.0251 && s.axisTip.len > 0) return "-";
    if (!held_) owed_ = false;  // there, and let go
    return {};
}
