#include "render/beeld.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "console/console.h"
#include "console/getal.h"
#include "console/parallel.h"
#include "console/taal.h"
#include "curves/karlijnen.h"
#include "curves/netlijnen.h"
#include "curves/scanlijnen.h"
#include "render/handdraai.h"
#include "render/venster.h"
#include "state/melodie.h"
#include "state/netkleuren.h"
#include "state/pauzes.h"
#include "state/projectie.h"
#include "state/reeks.h"
#include "state/toestand.h"
#include "state/variant.h"

namespace {
// The text position just after the title in row 1, taken once per figure
// frame: the legend follows the title even after a message at column 60.
int titelrij = 1, titelkolom = 1;

bool aan(Optie o) { return voorkeur.optiekleur[o] == 11; }

int schermkleurwaarde() {
    const int k = rondaf(voorkeur.schermkleur);
    return (k >= 1 && k <= 4) ? int(kleurwaarde[k]) : 0;
}

// The colour of the status line, the title and the legend. The variant sets
// the background with it, which in the 16-colour mode changes what colour 0
// shows on the whole screen.
void tekstkleur(int c) {
    setColor(c);
    if constexpr (variant) setBackground(schermkleurwaarde());
}

void statusregel() {
    locate(1, 1);
    tekstkleur(7);
    printLine(formatUsing("###/### :####\xF8 rot. ##",
                          {reeks.beeldnr - 1, voorkeur.aantalbeelden, reeks.rothoek, double(toestand.rotatienr)}));
    // Under it, while turns by hand are in force, that they are; in colour 0
    // the null figure's frame, which does not clear the screen, takes it away.
    const std::string hand = handtekst(reeks.hand, 25);
    if (hand.empty() && !reeks.handgetoond) return;
    std::string regel = hand.empty() ? std::string(25, ' ') : hand;
    regel.resize(25, ' ');
    locate(2, 1);
    tekstkleur(hand.empty() ? 0 : 7);
    print(regel);
    reeks.handgetoond = !hand.empty();
}

// The title from column 27, and the legend after it when the frame shows
// one, both before the messages at column 60. A figure's title fits beside
// the legend with two columns before the messages, so that the two read
// apart; a typed function's title is cut where the legend still ends before
// them.
constexpr int titelbegin = 27, meldingkolom = 60;
constexpr int legendebreedte = 8;  // "   X   Y"
constexpr int titelbreedte = meldingkolom - 2 - legendebreedte - titelbegin;

void titel() {
    locate(1, titelbegin);
    tekstkleur(7);
    const bool legende = aan(optieEenheidsvlakken) || aan(optieAssen) || toestand.figuurnr == 0;
    noteerbreedte(toestand.figuurtitel, titelbreedte);
    print(figuurtitelin(legende ? titelbreedte + 2 : meldingkolom - 1 - titelbegin));
}

void legendetekst() {
    tekstkleur(11);
    print("   X   ");
    tekstkleur(13);
    printLine("Y");
}

void melding(const char* tekst) {
    locate(1, meldingkolom);
    setColor(3);
    printLine(vertaalveld(tekst));
}

// The parallelogram origin -> a -> a + b -> b -> origin.
void parallellogram(float ua, float va, float ub, float vb, int c) {
    drawLine(0, 0, ua, va, c);
    lineTo(ua + ub, va + vb, c);
    lineTo(ub, vb, c);
    lineTo(0, 0, c);
}

// Ends the frame early when Escape was seen: the series stops after it,
// without the pause that Space may have asked for.
bool onderbroken() {
    if (reeks.onderbreken != 1) return false;
    reeks.onderbreken = 0;
    reeks.rothoek = 360;
    reeks.pauzeren = false;
    return true;
}

void kleurlegende(int lijnkleur);
}  // namespace

void beeld() {
    // A frame drawn by hand while paused is the series' frame at its angle
    // without what only paces the film: no pauses or clock waits, no keys
    // read, no wait after it, and the window of the series' first frame kept.
    const bool gepauzeerd = reeks.gepauzeerd;
    reeks.beeldnr = reeks.beeldnr + 1;
    reeks.onderbreken = 0;
    if (reeks.beeldnr == 1 && !gepauzeerd) venster();
    clearScreen();
    if (voorkeur.schermkleur > 1) {
        paint(0, 0, schermkleurwaarde());
        if constexpr (variant) {
            if (!gepauzeerd) klokwacht(0.1f);
        }
    }
    // A black band under the two text rows.
    locate(1, 1);
    printLine(std::string(80, ' '));
    printLine(std::string(80, ' '));
    statusregel();
    titel();
    titelrij = cursorRow();
    titelkolom = cursorColumn();
    // The lines coloured by their values: the colouring named under the
    // messages, its wheel drawn over the lines beside the name.
    const bool lijnen = voorkeur.optiekleur[optieBeeldOpbouwen] == 7;
    const int lijnkleur = rondaf(voorkeur.lijnkleur);
    const bool gekleurd = lijnen && lijnkleur > lijnkleurFamilies && lijnkleur <= lijnkleurFaseModulus;
    if (gekleurd) {
        locate(2, 60);
        tekstkleur(7);
        print(vertaalveld(lijnkleurnaam[lijnkleur]));
        locate(titelrij, titelkolom);
    }

    if (lijnen) parameterlijnen();
    if (gekleurd) kleurlegende(lijnkleur);
    if (aan(optieEenheidsvlakken)) {
        reeks.legende = 1;
        eenheidsvlakken();
    }
    if (aan(optieAssen)) eenheidsassen();
    if constexpr (!variant) {
        if (!gepauzeerd) pause(beeldpauze);
    }
    reeks.legende = 0;
    if (onderbroken()) return;

    // Drawn by hand the scan runs too, without its pauses or keys: the frame
    // is the series' as it stands once the series has drawn it completely.
    if (aan(optieScannen)) scanlijnen();
    if (onderbroken()) return;

    const bool karakteristiek = aan(optieKarakteristiek);
    if (karakteristiek) karlijnen();
    if (gepauzeerd) return;
    if constexpr (variant) {
        // The wait follows the curves that were drawn: the sinusoid and the
        // quadsin have none, and so no wait.
        if (karakteristiek && heeftkarlijnen()) klokwacht(0.05f);
    } else {
        pause(beeldpauze);
    }

    if (aan(optieWachten)) {
        melding("-> Druk een toets...");
        melodie("l21o3c");
        // A drag here does nothing: its Space would answer the wait and its
        // degrees turn a later frame.
        setTurnByHand(TurnByHand::none);
        const Key k = readKey();
        setTurnByHand(TurnByHand::running);
        signaaltoon();
        // Escape switches the waiting off for good, not just for this series.
        if (k == keyEscape) voorkeur.optiekleur[optieWachten] = 7;
        melding(">>> Even geduld...  ");
    }
}

namespace {
// Escape seen while drawing: the message, and the cursor back after the title.
void onderbreking() {
    reeks.onderbreken = 1;
    melding(">>> Even geduld...  ");
    locate(titelrij, titelkolom);
    signaaltoon();
}

// Straight pieces of a segment onto the screen, or into a layer.
void opscherm(float u1, float v1, float u2, float v2, int c) { drawLine(u1, v1, u2, v2, c); }
auto inlaag(LineLayer& laag) {
    return [&laag](float u1, float v1, float u2, float v2, int c) { laag.line(u1, v1, u2, v2, c); };
}

// The parameter lines of rows 0 .. rijen-1 as one sequence of lines: row m
// gives for every n the line to (m, n + 1) in lm and the line to (m + 1, n)
// in ln, then, after the check for Escape, its last line from (m, nm) to
// (m + 1, nm) in ln. With the network coloured by its values, each line
// takes its own colour instead.
struct Lijnenreeks {
    const Raster &u, &v;
    long long binnen;  // lines of a row before the check
    int nm, lm, ln;

    long long perrij() const { return binnen + 1; }

    // Lines begin .. end-1 of the sequence, in order, onto the screen.
    void teken(long long begin, long long end) const {
        int m = int(begin / perrij());
        long long j = begin % perrij();
        for (long long i = begin; i < end; ++i) {
            if (j < binnen) {
                const int n = int(j / 2);
                if (j % 2 == 0) netlijn(true, m, n, lm, true, opscherm);
                else netlijn(false, m, n, ln, true, opscherm);
                ++j;
            } else {
                netlijn(false, m, nm, ln, true, opscherm);
                j = 0;
                ++m;
            }
        }
    }

    // The same into a layer. The network's refined segments and its colours
    // are looked at once a drawing, so that a network of straight segments
    // in the families' colours costs only its lines.
    void teken(LineLayer& laag, long long begin, long long end) const {
        // A refined network asks for its colours as it goes: one path for both.
        if (!netwerk.fijn.leeg()) teken<true, false>(laag, begin, end);
        else if (netkleuren.actief()) teken<false, true>(laag, begin, end);
        else teken<false, false>(laag, begin, end);
    }

    // Each point of the grid taken to pixels once a row rather than once
    // for every line that meets it.
    template <bool Fijn, bool Kleuren>
    void teken(LineLayer& laag, long long begin, long long end) const {
        std::vector<PixelPoint> deze(size_t(nm) + 1), volgende(size_t(nm) + 1);
        const auto pixels = [&](int r, std::vector<PixelPoint>& p) {
            for (int n = 0; n <= nm; ++n) p[size_t(n)] = toPixels(u(r, n), v(r, n));
        };
        const Netkleuren& k = netkleuren;
        const bool gekleurd = Fijn ? k.actief() : Kleuren;
        int m = int(begin / perrij());
        pixels(m, deze);
        for (long long i = begin; i < end; ++m) {
            pixels(m + 1, volgende);
            const long long rij = m * perrij(), tot = std::min(end - rij, perrij());
            for (long long j = i - rij; j < tot; ++j) {
                // A straight segment from the points taken to pixels; a
                // refined one through the one routine that draws segments.
                if (j < binnen) {
                    const size_t n = size_t(j / 2);
                    if (j % 2 == 0) {
                        if (Fijn && verfijnd(true, m, int(n))) netlijn(true, m, int(n), lm, true, inlaag(laag));
                        else laag.line(deze[n], deze[n + 1], gekleurd ? k.segment(true, m, int(n)) : lm);
                    } else {
                        if (Fijn && verfijnd(false, m, int(n))) netlijn(false, m, int(n), ln, true, inlaag(laag));
                        else laag.line(deze[n], volgende[n], gekleurd ? k.segment(false, m, int(n)) : ln);
                    }
                } else if (Fijn && verfijnd(false, m, nm)) {
                    netlijn(false, m, nm, ln, true, inlaag(laag));
                } else {
                    laag.line(deze[size_t(nm)], volgende[size_t(nm)], gekleurd ? k.segment(false, m, nm) : ln);
                }
            }
            i = rij + tot;
            std::swap(deze, volgende);
        }
    }
};

// One layer for each thread, kept from frame to frame.
std::vector<LineLayer>& lagen(int aantal) {
    static std::vector<LineLayer> l;
    if (int(l.size()) < aantal) l.resize(size_t(aantal));
    return l;
}

// Lines begin .. end-1 drawn by as many threads as they are worth, each its
// consecutive share into its own layer, the layers then onto the screen.
void tekenverdeeld(const Lijnenreeks& r, long long begin, long long end) {
    const long long aantal = end - begin;
    if (aantal <= 0) return;
    const int delen = piecesFor(aantal);
    if (delen <= 1) {
        r.teken(begin, end);
        return;
    }
    std::vector<LineLayer>& l = lagen(delen);
    runPieces(delen, [&](int d) {
        r.teken(l[size_t(d)], begin + aantal * d / delen, begin + aantal * (d + 1) / delen);
    });
    layOnScreen(l);
}

// The rows in parallel. The checks for Escape of a group of rows come before
// its lines: whether and after which row the message appears is what the
// checks made one by one between the rows would give, as they take the same
// keys in the same order, and the lines after it are drawn over it.
void parameterlijnenverdeeld(const Lijnenreeks& r, int rijen) {
    // A group is some twenty pieces a thread (a million lines by default):
    // the keys are looked at and the screen shown every few hundredths of a
    // second on any machine, and the densest network is one group on many
    // cores.
    const long long groep = std::max<long long>(1, 20 * pieceMinimum() * threadCount() / r.perrij());
    for (int m = 0; m < rijen;) {
        const int eind = int(std::min<long long>(rijen, m + groep));
        int escape = -1;
        for (int k = m; k < eind && reeks.onderbreken == 0; ++k) {
            if (reekstoets() == keyEscape) {
                reeks.onderbreken = 1;
                escape = k;
            }
        }
        if (escape < 0) {
            tekenverdeeld(r, m * r.perrij(), eind * r.perrij());
        } else {
            const long long na = escape * r.perrij() + r.binnen;  // just before row escape's last line
            tekenverdeeld(r, m * r.perrij(), na);
            onderbreking();
            tekenverdeeld(r, na, eind * r.perrij());
        }
        m = eind;
    }
    // The last line drawn leaves the last point at its end.
    moveTo(r.u(rijen, r.nm), r.v(rijen, r.nm));
}

// One segment onto the screen: through the one routine that draws segments
// when the network has refined ones, else straight from the grid, in the
// family's colour or its own.
template <bool Fijn, bool Gekleurd>
inline void segmentopscherm(bool familiem, int m, int n, int c) {
    if constexpr (Fijn) {
        netlijn(familiem, m, n, c, true, opscherm);
    } else {
        const Raster &u = projectie.u, &v = projectie.v;
        const int m2 = familiem ? m : m + 1, n2 = familiem ? n + 1 : n;
        drawLine(u(m, n), v(m, n), u(m2, n2), v(m2, n2), Gekleurd ? netkleuren.segment(familiem, m, n) : c);
    }
}

// The figures whose last m line closes onto the first (circle, double
// hyperbola, parabola) leave it out; the others draw it last.
template <bool Fijn, bool Gekleurd>
void laatstelijnm(int mm, int lm) {
    const float f = toestand.figuurnr;
    if (!(f > 2 && f != 5 && mm >= 0)) return;
    for (float nr = 0; nr <= netwerk.nmax - 1; nr += 1) segmentopscherm<Fijn, Gekleurd>(true, mm, int(nr), lm);
}

void laatstelijnm(int mm, int lm) {
    if (!netwerk.fijn.leeg()) laatstelijnm<true, false>(mm, lm);
    else if (netkleuren.actief()) laatstelijnm<false, true>(mm, lm);
    else laatstelijnm<false, false>(mm, lm);
}

// The rows one after the other on one thread, straight onto the screen.
template <bool Fijn, bool Gekleurd>
void lijnenopscherm(int mm, int nm, int lm, int ln) {
    const Netwerk& w = netwerk;
    for (float mr = 0; mr <= w.mmax - 1; mr += 1) {
        const int m = int(mr);
        for (float nr = 0; nr <= w.nmax - 1; nr += 1) {
            const int n = int(nr);
            segmentopscherm<Fijn, Gekleurd>(true, m, n, lm);
            segmentopscherm<Fijn, Gekleurd>(false, m, n, ln);
        }
        if (reeks.onderbreken == 0 && reekstoets() == keyEscape) onderbreking();
        segmentopscherm<Fijn, Gekleurd>(false, m, nm, ln);
    }
    laatstelijnm<Fijn, Gekleurd>(mm, lm);
}

// A line between two points of the screen's pixels, in the window.
void pixellijn(double x1, double y1, double x2, double y2, int c) {
    const PixelPoint o = toPixels(0, 0), ex = toPixels(1, 0), ey = toPixels(0, 1);
    const double sx = ex.x - o.x, sy = ey.y - o.y;
    drawLine((x1 - o.x) / sx, (y1 - o.y) / sy, (x2 - o.x) / sx, (y2 - o.y) / sy, c);
}

// The colouring's legend in the right-hand corner of the second text row,
// where no text comes, cleared: the wheel of the phase's twelve sectors round a disc
// of 7 pixels, counter-clockwise from the positive real axis, which a line
// marks; with the modulus, the odd bands' colours inside the even bands'.
// The modulus alone: its two band colours, odd inside even.
void kleurlegende(int lijnkleur) {
    const Kleurwiel w = kleurwiel(rondaf(voorkeur.schermkleur));
    const double cx = 616, cy = 23, straal = 7;
    const double pi = 3.14159265358979323846;
    // Its corner of the band is kept clear of the lines that cross it, in
    // the screen colour the lines are drawn on, so that every colour of the
    // wheel shows as it shows on the lines.
    const int achtergrond = schermkleurwaarde();
    for (int y = 16; y < 32; ++y) pixellijn(cx - 12, y, cx + 12, y, achtergrond);
    for (int i = 0; i < 144; ++i) {
        const double t = (2.5 * i + 1.25) * pi / 180;
        const int s = i / 12;  // 12 rays a sector of 30 degrees
        const double c = std::cos(t), z = -std::sin(t);  // the screen's rows grow downward
        const auto straalstuk = [&](double r1, double r2, int k) {
            pixellijn(cx + r1 * c, cy + r1 * z, cx + r2 * c, cy + r2 * z, k);
        };
        switch (lijnkleur) {
        case lijnkleurFase: straalstuk(0, straal, w.fase[s]); break;
        case lijnkleurModulus: straalstuk(4, straal, w.band[0]), straalstuk(0, 3, w.band[1]); break;
        default: straalstuk(4, straal, w.licht[s]), straalstuk(0, 3, w.donker[s]); break;
        }
    }
    if (lijnkleur == lijnkleurModulus) return;
    // The positive real axis, in a colour that shows on that background.
    pixellijn(cx, cy, cx + straal + 4, cy, voorkeur.schermkleur >= 3 ? 0 : 15);
}
}  // namespace

void parameterlijnen() {
    const Netwerk& w = netwerk;
    const Raster &u = projectie.u, &v = projectie.v;
    const int mm = rondaf(w.mmax), nm = rondaf(w.nmax);
    // Never outside the projected grids, whatever counts they were sized for.
    if (mm > u.hoogstem() || nm > u.hoogsten() || mm > v.hoogstem() || nm > v.hoogsten()) return;
    const int lm = int(kleuren.lijnkleurm), ln = int(kleuren.lijnkleurn);
    werknetkleurenbij();  // the first frame of a drawing; the others find them done

    // The loop counters are reals compared with the counts, so a count typed
    // with a fraction stops at the largest index not above it, while the
    // count itself, as an index, is rounded.
    int rijen = 0, kolommen = 0;
    for (float mr = 0; mr <= w.mmax - 1; mr += 1) ++rijen;
    for (float nr = 0; nr <= w.nmax - 1; nr += 1) ++kolommen;
    const Lijnenreeks reeksvanlijnen{u, v, 2LL * kolommen, nm, lm, ln};
    if (rijen > 0 && nm >= 0 && piecesFor((long long)rijen * reeksvanlijnen.perrij()) > 1) {
        parameterlijnenverdeeld(reeksvanlijnen, rijen);
        laatstelijnm(mm, lm);
        return;
    }
    // The refined segments' path colours each piece as netlijn finds it.
    if (!w.fijn.leeg()) lijnenopscherm<true, false>(mm, nm, lm, ln);
    else if (netkleuren.actief()) lijnenopscherm<false, true>(mm, nm, lm, ln);
    else lijnenopscherm<false, false>(mm, nm, lm, ln);
}

void eenheidsvlakken() {
    const Projectie& p = projectie;
    legendetekst();
    parallellogram(p.ux1, p.vx1, p.ux2, p.vx2, 11);
    parallellogram(p.uy1, p.vy1, p.uy2, p.vy2, 13);
}

void eenheidsassen() {
    const Projectie& p = projectie;
    if (reeks.legende == 0) legendetekst();
    // 1.02/1.1 of the frame's largest projected coordinate, whatever fac is.
    const float l = p.schaal / (1.1f * toestand.fac);
    drawLine(0, 0, l * p.ux1, l * p.vx1, 11);
    drawLine(0, 0, l * p.ux2, l * p.vx2, 3);
    drawLine(0, 0, l * p.uy1, l * p.vy1, 13);
    drawLine(0, 0, l * p.uy2, l * p.vy2, 5);
}

void nulbeeld() {
    Projectie& p = projectie;
    Reeks& r = reeks;
    r.beeldnr = r.beeldnr + 1;
    if (r.beeldnr == 1 && !r.gepauzeerd) {
        venster();
        clearScreen();
    }
    statusregel();
    titel();
    legendetekst();

    if (!aan(optieEenheidsvlakken)) {
        drawLine(0, 0, r.oux1, r.ovx1, 0);
        drawLine(0, 0, r.oux2, r.ovx2, 0);
        drawLine(0, 0, r.ouy1, r.ovy1, 0);
        drawLine(0, 0, r.ouy2, r.ovy2, 0);
        setPoint(r.oux2, r.ovx2, 7);
        setPoint(r.ouy2, r.ovy2, 7);
        setPoint(r.oux1, r.ovx1, 7);
        setPoint(r.ouy1, r.ovy1, 7);
        drawLine(0, 0, p.ux1, p.vx1, 11);
        drawLine(0, 0, p.ux2, p.vx2, 11);
        drawLine(0, 0, p.uy1, p.vy1, 13);
        drawLine(0, 0, p.uy2, p.vy2, 13);
    } else {
        parallellogram(r.oux1, r.ovx1, r.oux2, r.ovx2, 0);
        parallellogram(r.ouy1, r.ovy1, r.ouy2, r.ovy2, 0);
        setPoint(r.oux2, r.ovx2, 7);
        setPoint(r.ouy2, r.ovy2, 7);
        parallellogram(p.ux1, p.vx1, p.ux2, p.vx2, 11);
        parallellogram(p.uy1, p.vy1, p.uy2, p.vy2, 13);
    }
    r.oux1 = p.ux1;
    r.ovx1 = p.vx1;
    r.oux2 = p.ux2;
    r.ovx2 = p.vx2;
    r.ouy1 = p.uy1;
    r.ovy1 = p.vy1;
    r.ouy2 = p.uy2;
    r.ovy2 = p.vy2;

    if (reekstoets() == keyEscape) {
        r.rothoek = 360;
        r.pauzeren = false;
    }
}

void pauzewoord(bool tonen) {
    // In the messages' place at column 60, over the message before it; taken
    // away in colour 0, as the scan's label is.
    // Beside the word, the plane the hand turns, or how to go on.
    std::string woord;
    if (tonen) {
        const std::string vlak = vlaknaam(reeks.handvlak);
        woord = vertaal("PAUZE") + " " + (vlak.empty() ? vertaal("Spatie: verder") : vlak);
    }
    woord.resize(20, ' ');
    locate(1, 60);
    setColor(tonen ? 3 : 0);
    printLine(woord);
}
