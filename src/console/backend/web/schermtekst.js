// The screen's text for a screen reader: the program's 80 x 30 text cells,
// handed over each time it waits for a key (a row a line, as the replay tool
// writes them). The whole screen's rows stand in a document region that can
// be read at any time; the rows that changed since the last wait go into a
// polite live region, which the reader announces. Both are visually hidden,
// after the canvas, which is named as the screen they tell of. Rows of only
// decoration (a title's row of stars, lines) are not read. While a series is
// paused and turned by hand (a drag waits for a key at every step), the live
// region is written once the turn settles, with what changed since it was
// written last.

function fourviewSchermtekst(canvas) {
    'use strict';
    const whole = document.getElementById('schermtekst');
    const news = document.getElementById('nieuw');
    canvas.setAttribute('aria-label', fourviewTaal.vertaal('het scherm van %s; de tekst erop staat eronder')
        .replace('%s', document.title));
    // Spaces, stars, dashes, equals signs, underscores, box drawing and blocks.
    const decoration = /^[\s*=_\-~\u2500-\u259f]*$/;
    const lines = (rows) => rows.filter((r) => !decoration.test(r)).map((r) => {
        const d = document.createElement('div');
        d.textContent = r;
        return d;
    });
    const settle = 400;  // ms without a new step before a turn by hand is announced
    let last = [];  // the rows as last announced
    let paused = false, timer = null, pending = null;
    function announce() {
        timer = null;
        if (!pending) return;
        const rows = pending;
        pending = null;
        const changed = rows.filter((r, i) => r !== last[i]);
        last = rows;
        news.replaceChildren(...lines(changed));
    }
    function screenText(text) {
        const rows = text.split('\n').slice(0, 30);
        whole.replaceChildren(...lines(rows));
        pending = rows;
        if (timer !== null) clearTimeout(timer);
        timer = null;
        if (paused) timer = setTimeout(announce, settle);
        else announce();
    }
    // What the program turns by hand: 2 while a series is paused.
    function turn(t) {
        paused = t === 2;
        if (!paused && timer !== null) {
            clearTimeout(timer);
            announce();
        }
    }
    return { screenText, turn };
}
