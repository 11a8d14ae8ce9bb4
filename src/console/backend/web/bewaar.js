// The key bar's save key: the screen downloaded as a PNG (the canvas's own
// 640x480 pixels) or as an SVG drawing, which the program writes from its
// record of what was drawn when it next looks for keys. The files are named
// as the window names them: the program, then the local date and time,
// fourview-YYYYMMDD-HHMMSS.png. A tap on the key offers the two; a tap on
// either, or anywhere else, puts the offer away.
function fourviewBewaar(canvas, program, wakeProgram) {
    'use strict';
    const two = (n) => String(n).padStart(2, '0');
    function fileName(extension) {
        const t = new Date();
        return `${program}-${t.getFullYear()}${two(t.getMonth() + 1)}${two(t.getDate())}-` +
               `${two(t.getHours())}${two(t.getMinutes())}${two(t.getSeconds())}.${extension}`;
    }
    function download(blob, name) {
        const a = document.createElement('a');
        a.href = URL.createObjectURL(blob);
        a.download = name;
        a.hidden = true;
        document.body.appendChild(a);
        a.click();
        a.remove();
        setTimeout(() => URL.revokeObjectURL(a.href), 60000);
    }

    let svgAsked = false;
    function save(kind) {
        if (kind === 'png') {
            const name = fileName('png');
            canvas.toBlob((blob) => { if (blob) download(blob, name); }, 'image/png');
        } else {
            svgAsked = true;
            wakeProgram();
        }
    }
    // The program's drawing, its UTF-8 bytes at pointer.
    function drawing(pointer, length) {
        svgAsked = false;
        const bytes = HEAPU8.slice(pointer, pointer + length);
        download(new Blob([bytes], { type: 'image/svg+xml' }), fileName('svg'));
    }

    // The key, with a sign drawn (an arrow down onto a tray), and its offer.
    const key = document.createElement('button');
    key.type = 'button';
    key.id = 'bewaar';
    key.innerHTML = '<svg viewBox="0 0 20 20" width="20" height="20" aria-hidden="true" fill="none" ' +
        'stroke="currentColor" stroke-width="2"><path d="M10 2v11M5 8l5 5 5-5M3 14v4h14v-4"/></svg>';
    key.setAttribute('aria-label', 'scherm bewaren');
    key.title = 'scherm bewaren';
    key.style.gridArea = 'sv';
    key.setAttribute('aria-haspopup', 'true');
    key.setAttribute('aria-expanded', 'false');
    const offer = document.createElement('div');
    offer.id = 'bewaarkeuze';
    offer.hidden = true;
    offer.setAttribute('role', 'menu');
    const kinds = [['png', 'PNG', 'als PNG-beeld'], ['svg', 'SVG', 'als SVG-tekening']];
    for (let i = 0; i < kinds.length; ++i) {
        const kind = kinds[i][0], label = kinds[i][1], name = kinds[i][2];
        const b = document.createElement('button');
        b.type = 'button';
        b.dataset.bewaar = kind;
        b.textContent = label;
        b.setAttribute('role', 'menuitem');
        b.setAttribute('aria-label', name);
        offer.appendChild(b);
    }
    function show(shown) {
        offer.hidden = !shown;
        key.setAttribute('aria-expanded', String(shown));
        if (!shown) return;
        // Beside the key, inside the window.
        const r = key.getBoundingClientRect();
        offer.style.left = Math.max(0, Math.min(r.left, window.innerWidth - offer.offsetWidth)) + 'px';
        offer.style.top = Math.max(0, r.top - offer.offsetHeight - 4) + 'px';
    }
    // Taken before the key bar's own handling: these are no keys of the program.
    key.addEventListener('pointerdown', (e) => {
        e.preventDefault();
        e.stopPropagation();
        show(offer.hidden);
    });
    offer.addEventListener('pointerdown', (e) => {
        e.preventDefault();
        e.stopPropagation();
        const b = e.target.closest('button');
        show(false);
        if (b) save(b.dataset.bewaar);
    });
    window.addEventListener('pointerdown', (e) => {
        if (!offer.hidden && !offer.contains(e.target) && e.target !== key && !key.contains(e.target)) show(false);
    }, true);
    return { key, offer, save, drawing, get svgAsked() { return svgAsked; } };
}
