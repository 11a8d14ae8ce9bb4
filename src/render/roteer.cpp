#include "render/roteer.h"

#include <algorithm>
#include <vector>

#include "console/console.h"
#include "console/getal.h"
#include "render/assenbeelden.h"
#include "render/beeld.h"
#include "render/venster.h"
#include "state/projectie.h"
#include "state/reeks.h"
#include "state/toestand.h"

namespace {
// The frame at the angle reeks.rothoek.
void tekenbeeld() {
    // Radians rounded to single precision before the cosine and sine.
    const float a = reeks.rothoek * toestand.pi / 180;
    zetbeelden(projectie, draaibeelden(toestand.rotatienr, a, projectie));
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
// each frame is the one the series draws at its angle.
class Pauze {
public:
    Pauze() {
        // The series' angles: 0, then the rounded running sum of the step
        // while it stays within the turn, as the series takes them.
        float h = 0;
        hoeken_.push_back(h);
        while (volgendehoek(h) && !(h > 360)) hoeken_.push_back(h);
    }

    // Turns by one key of the pause; false for a key that does not turn.
    bool draai(const Key& k) {
        float& h = reeks.rothoek;
        if (k == keyRight) h = beeld(h, +1);
        else if (k == keyLeft) h = beeld(h, -1);
        else if (k == "+") h = rond(h + 1);
        else if (k == "-") h = rond(h - 1);
        else if (k == keyHome) h = 0;
        else if (k == keyEnd) h = hoeken_.back();
        else return false;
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

    // An angle outside the circle, back into it.
    static float rond(float h) {
        if (h > 360) return h - 360;
        if (h < 0) return h + 360;
        return h;
    }

    // One image on or back. From one of the series' angles it is the
    // series' next or previous angle exactly as the series has it; past
    // the last one forward the turn goes on from 0 (from the second angle
    // where the last is 360 itself, the same picture as 0), and back from 0
    // to the last angle before 360. From any other angle it is one step.
    float beeld(float h, int richting) const {
        const auto plek = std::find(hoeken_.begin(), hoeken_.end(), h);
        if (plek == hoeken_.end()) return rond(richting > 0 ? h + voorkeur.stap : h - voorkeur.stap);
        const int laatste = int(hoeken_.size()) - 1;
        const bool rond360 = hoeken_.back() == 360;
        int k = int(plek - hoeken_.begin()) + richting;
        if (k > laatste) k = rond360 ? 1 : 0;
        if (k < 0) k = rond360 ? laatste - 1 : laatste;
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
        if (!pauze.draai(k)) continue;
        for (Key n = pollKey(); !n.empty(); n = pollKey()) {
            if (pauze.draai(n)) continue;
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
