// The screen's text for a screen reader: the program's 80 x 30 text cells,
// handed over each time it waits for a key (a row a line, as the replay tool
// writes them). The whole screen's rows stand in a document region that can
// be read at any time; the rows that changed since the last wait go into a
// polite live region, which the reader announces. Both are visually hidden,
// after the canvas, which is named as the screen they tell of.
function fourviewSchermtekst(canvas) {
    'use strict';
    const whole = document.getElementById('schermtekst');
    const news = document.getElementById('nieuw');
    canvas.setAttribute('aria-label', fourviewTaal.vertaal('het scherm van %s; de tekst erop staat eronder')
        .replace('%s', document.title));
    const lines = (rows) => rows.filter((r) => r.trim() !== '').map((r) => {
        const d = document.createElement('div');
        d.textContent = r;
        return d;
    });
    let last = [];
    function screenText(text) {
        const rows = text.split('\n').slice(0, 30);
        const changed = rows.filter((r, i) => r !== last[i]);
        last = rows;
        whole.replaceChildren(...lines(rows));
        news.replaceChildren(...lines(changed));
    }
    return { screenText };
}
