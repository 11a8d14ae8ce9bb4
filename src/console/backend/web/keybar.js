// The key bar: every key the program takes, for a device without a keyboard.
// A tap is that key, given to the program as a typed key is (the same
// type-ahead); a held arrow repeats as a held key does. The bar sits under
// the screen in portrait and beside it in landscape, never over it.
function fourviewKeyBar(pushKey, startSound, asked) {
    'use strict';
    const bar = document.getElementById('toetsen');
    const field = document.getElementById('invoer');
    const scan = (c) => [0, c.charCodeAt(0)];
    const char = (c) => [c.charCodeAt(0)];
    // [replay word, label, key, grid area]
    const keys = [
        ['esc', 'Esc', [27], 'esc'], ['bksp', '\u232b', [8], 'bksp'], ['enter', 'Enter', [13], 'enter'],
        ['up', '\u2191', scan('H'), 'up'], ['down', '\u2193', scan('P'), 'down'],
        ['left', '\u2190', scan('K'), 'left'], ['right', '\u2192', scan('M'), 'right'],
        ['.', '.', char('.'), 'dot'], ['e', 'e', char('e'), 'e'], ['+', '+', char('+'), 'plus'],
        ['-', '\u2212', char('-'), 'minus'],
    ];
    for (let d = 0; d <= 9; ++d) keys.push([String(d), String(d), char(String(d)), 'd' + d]);
    const arrows = new Set(['up', 'down', 'left', 'right']);

    for (let i = 0; i < keys.length; ++i) {
        const word = keys[i][0], label = keys[i][1], key = keys[i][2], area = keys[i][3];
        const b = document.createElement('button');
        b.type = 'button';
        b.dataset.key = word;
        b.textContent = label;
        b.style.gridArea = area;
        b.fourviewKey = key;
        bar.appendChild(b);
    }
    const typing = document.createElement('button');
    typing.type = 'button';
    typing.id = 'typen';
    typing.textContent = '\u2328';
    typing.title = 'toetsenbord';
    typing.style.gridArea = 'kbd';
    bar.appendChild(typing);

    // A held arrow: the first repeat after half a second, then thirty a
    // second, as a PC keyboard repeats.
    let held = null;
    function release() {
        if (!held) return;
        clearTimeout(held.timer);
        held = null;
    }
    bar.addEventListener('pointerdown', (e) => {
        const b = e.target.closest('button');
        if (!b) return;
        e.preventDefault();
        startSound();
        if (b === typing) {
            field.focus();
            return;
        }
        release();
        pushKey(b.fourviewKey);
        if (!arrows.has(b.dataset.key)) return;
        try { b.setPointerCapture(e.pointerId); } catch (err) { }
        held = { pointer: e.pointerId, timer: 0 };
        const repeat = (ms) => {
            held.timer = setTimeout(() => {
                pushKey(b.fourviewKey);
                repeat(1000 / 30);
            }, ms);
        };
        repeat(500);
    });
    for (const type of ['pointerup', 'pointercancel', 'lostpointercapture'])
        bar.addEventListener(type, (e) => { if (held && held.pointer === e.pointerId) release(); });
    // Neither the page's zoom nor a click follows a touch on the bar.
    bar.addEventListener('touchstart', (e) => e.preventDefault(), { passive: false });
    bar.addEventListener('contextmenu', (e) => e.preventDefault());

    // The device's own keyboard types into the field (page.js takes its input).

    function show() {
        if (!bar.hidden) return;
        bar.hidden = false;
        window.dispatchEvent(new Event('resize'));
    }
    const coarse = window.matchMedia('(pointer: coarse)');
    if (asked || coarse.matches) show();
    coarse.addEventListener('change', () => { if (coarse.matches) show(); });
    // A touch screen beside a mouse: the first touch brings the bar.
    window.addEventListener('pointerdown', (e) => { if (e.pointerType === 'touch') show(); }, true);

    // The room the bar takes from the window, in CSS pixels: under the screen
    // in portrait, beside it in landscape.
    function taken() {
        const body = document.body.style;
        if (bar.hidden) return [0, 0];
        const beside = window.innerWidth > window.innerHeight;
        bar.className = beside ? 'naast' : 'onder';
        const room = beside ? [bar.offsetWidth, 0] : [0, bar.offsetHeight];
        body.paddingRight = room[0] + 'px';
        body.paddingBottom = room[1] + 'px';
        return room;
    }
    return { taken };
}
