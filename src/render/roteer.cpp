#include "render/roteer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "console/console.h"
#include "console/getal.h"
#include "render/assenbeelden.h"
#include "render/beeld.h"
#include "render/handdraai.h"
#include "render/venster.h"
#include "state/projectie.h"
#include "state/reeks.h"
#include "state/toestand.h"

namespace {
// The frame at the angle reeks.rothoek.
void tekenbeeld() {
    // Radians rounded to single precision before the cosine and sine.
    const float a = reeks.rothoek * toestand.pi / 180;
    zetbeelden(projectie, handgedraaid(draaibeelden(toestand.rotatienr, a, projectie), reeks.hand));
    if (toestand.figuurnr != 0) {
        projecteer();
        beeld();
    } else {
        nulbeeld();
    }
}

// The angle after `hoek`: the running sum of the step, rounded at every
// step; false when the step does not move it (zero or NaN), which would
// never end.
bool volgendehoek(float& hoek) {
    const float volgende = voorkeur.stap + hoek;
    if (!(volgende > hoek)) return false;
    hoek = volgende;
    return true;
}

// What the keys of a pause do, and the drawing of each step: drawn by hand,
// each frame is the one the series draws at its angle, turned by the turns
// made by hand.
class Pauze {
public:
    Pauze() {
        // The series' angles: 0, then the rounded running sum of the step
        // while it stays within the turn, as the series takes them.
        float h = 0;
        hoeken_.push_back(h);
        while (volgendehoek(h) && !(h > 360)) hoeken_.push_back(h);
        // Whether the last of them is the full turn, the picture of 0: the
        // sum may end a little below 360 (7 images), or a step early (13).
        const float stap = voorkeur.stap;
        rond360_ = hoeken_.size() > 1 && 360 - hoeken_.back() < stap / 2;
    }

    // The plane the hand turns, Tab round the seven or a digit 0 to 6;
    // false for any other key.
    static bool kiesvlak(const Key& k) {
        int16_t& v = reeks.handvlak;
        if (k == keyTab) v = int16_t((v + 1) % 7);
        else if (k.size() == 1 && k[0] >= '0' && k[0] <= '6') v = int16_t(k[0] - '0');
        else return false;
        return true;
    }

    // Turns by one key of the pause; false for a key that does not turn.
    bool draai(const Key& k) {
        float& h = reeks.rothoek;
        const int vlak = reeks.handvlak;
        if (k == keyHome) {
            reeks.hand = Handdraai{};
            h = 0;
        } else if (k == keyEnd) {
            h = hoeken_.back();
        } else if (vlak == 0) {
            if (k == keyRight) h = beeld(h, +1);
            else if (k == keyLeft) h = beeld(h, -1);
            else if (k == "+") h = rond(h + 1);
            else if (k == "-") h = rond(h - 1);
            else return false;
        } else {
            // In the chosen plane a degree or the series' step; Up and Down
            // (a vertical drag) a degree in its complement.
            const float stap = voorkeur.stap;
            if (k == keyRight) handdraai(reeks.hand, vlak, stap);
            else if (k == keyLeft) handdraai(reeks.hand, vlak, -stap);
            else if (k == "+") handdraai(reeks.hand, vlak, 1);
            else if (k == "-") handdraai(reeks.hand, vlak, -1);
            else if (k == keyUp) handdraai(reeks.hand, complement(vlak), 1);
            else if (k == keyDown) handdraai(reeks.hand, complement(vlak), -1);
            else return false;
        }
        return true;
    }

    // The frame at the angle shown, its image number where the turn stands:
    // the series' own for its angles, the nearest image for others.
    void teken() const {
        const float stap = voorkeur.stap;
        const int laatste = int(hoeken_.size()) - 1;
        const int k = stap > 0 ? std::clamp(rondaf(reeks.rothoek / stap), 0, laatste) : 0;
        reeks.beeldnr = float(k);  // the frame counts itself
        reeks.gepauzeerd = true;
        tekenbeeld();
        reeks.gepauzeerd = false;
    }

private:
    std::vector<float> hoeken_;
    bool rond360_ = false;

    // An angle outside the circle, back into it.
    static float rond(float h) {
        if (h > 360) return h - 360;
        if (h < 0) return h + 360;
        return h;
    }

    // One image on or back: always to one of the series' angles exactly as
    // the series has them, from the image the angle stands at or just past
    // (degrees turned on and back by + and - leave a rounding behind, which
    // does not count). Past the last image forward the turn goes on from 0
    // (from the second angle where the last is the full turn, the same
    // picture as 0), and back from 0 to the last angle before the full turn.
    float beeld(float h, int richting) const {
        const float marge = voorkeur.stap / 1000;
        const int laatste = int(hoeken_.size()) - 1;
        // The image at or just below h.
        int k = 0;
        while (k < laatste && !(hoeken_[size_t(k + 1)] > h + marge)) ++k;
        const bool op = std::fabs(hoeken_[size_t(k)] - h) <= marge;
        if (richting > 0) {
            ++k;
        } else if (op) {
            --k;
        }
        if (k > laatste) k = rond360_ ? 1 : 0;
        if (k < 0) k = rond360_ ? laatste - 1 : laatste;
        return hoeken_[size_t(std::clamp(k, 0, laatste))];
    }
};

// While paused: the steps by hand, until Space or Enter (true: the series
// goes on) or Escape (false: it ends). Steps that come faster than frames
// are drawn are taken together, one frame for all of them; a figure's frame
// does not depend on the one before it, so its last picture is the same
// either way (the null figure's trail of tips has a dot for each frame
// drawn). Other keys are dropped, as in a running series.
bool pauzeer() {
    Pauze pauze;
    setTurnByHand(TurnByHand::paused);
    pauzewoord(true);
    Key volgende;  // a key that ended the taking together, still to act on
    for (;;) {
        Key k = volgende.empty() ? readKey() : volgende;
        volgende.clear();
        if (k == keyEscape) return false;
        if (k == " " || k == keyEnter) {
            pauzewoord(false);
            setTurnByHand(TurnByHand::running);
            return true;
        }
        if (Pauze::kiesvlak(k)) {
            pauzewoord(true);
            continue;
        }
        if (!pauze.draai(k)) continue;
        for (Key n = pollKey(); !n.empty(); n = pollKey()) {
            if (pauze.draai(n) || Pauze::kiesvlak(n)) continue;
            if (n == keyEscape || n == " " || n == keyEnter) {
                volgende = n;
                break;
            }
        }
        pauze.teken();
        pauzewoord(true);
        frameEnd();
    }
}

// Nothing for the mouse once the series is over, however it ends.
struct Handenaan {
    Handenaan() { setTurnByHand(TurnByHand::running); }
    ~Handenaan() { setTurnByHand(TurnByHand::none); }
};
}  // namespace

void roteer() {
    Reeks& r = reeks;
    const Handenaan handen;
    r.rothoek = 0;
    r.pauzeren = false;
    r.gepauzeerd = false;
    // Every series starts from the rest images, whatever the last was turned by hand.
    r.handvlak = 0;
    r.hand = Handdraai{};
    r.handgetoond = false;
    while (!(r.rothoek > 360)) {
        tekenbeeld();
        frameEnd();
        // Space pauses once the frame is complete.
        if (r.pauzeren) {
            r.pauzeren = false;
            if (!pauzeer()) break;
        }
        // The running sum is rounded at every step, so for some image counts
        // it passes 360 one step early and the 360-degree frame is not drawn.
        if (!volgendehoek(r.rothoek)) break;
    }
}
