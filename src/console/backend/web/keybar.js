// The key bar: every key the program takes, for a device without a keyboard.
// A tap is that key, given to the program as a typed key is (the same
// type-ahead); a held arrow repeats as a held key does. The bar sits under
// the screen in portrait and beside it in landscape, never over it. Each key
// has a name for a screen reader (in Dutch here, in the page's language as
// the page is translated). In full screen where Escape leaves it, the bar is
// there for its Esc, and it has a key for full screen itself.
function fourviewKeyBar(pushKey, startSound, asked, fullscreen) {
    'use strict';
    const bar = document.getElementById('toetsen');
    const field = document.getElementById('invoer');
    const scan = (c) => [0, c.charCodeAt(0)];
    const char = (c) => [c.charCodeAt(0)];
    // Marks a text that the page translates where it shows it (a label, a
    // title), so that the PO files' check finds it.
    const N_ = (text) => text;
    // [replay word, label, key, grid area, name]
    const keys = [
        ['esc', N_('Esc'), [27], 'esc', N_('Escape')], ['bksp', '\u232b', [8], 'bksp', N_('terugwissen')],
        ['enter', N_('Enter'), [13], 'enter', N_('Enter')],
        ['up', '\u2191', scan('H'), 'up', N_('pijl omhoog')], ['down', '\u2193', scan('P'), 'down', N_('pijl omlaag')],
        ['left', '\u2190', scan('K'), 'left', N_('pijl naar links')], ['right', '\u2192', scan('M'), 'right', N_('pijl naar rechts')],
        ['.', '.', char('.'), 'dot', N_('punt')], ['e', 'e', char('e'), 'e', 'e'], ['+', '+', char('+'), 'plus', 'plus'],
        ['-', '\u2212', char('-'), 'minus', N_('min')],
        // Space: pauses a rotation series and goes on with it.
        ['space', '\u23ef', char(' '), 'pause', N_('pauze')],
    ];
    for (let d = 0; d <= 9; ++d) keys.push([String(d), String(d), char(String(d)), 'd' + d, String(d)]);
    const arrows = new Set(['up', 'down', 'left', 'right']);

    for (let i = 0; i < keys.length; ++i) {
        const word = keys[i][0], label = keys[i][1], key = keys[i][2], area = keys[i][3];
        const b = document.createElement('button');
        b.type = 'button';
        b.dataset.key = word;
        if (word === 'space') {
            // The pause key's sign ⏯ is drawn: outside a phone's emoji few
            // fonts have it.
            b.innerHTML = '<svg viewBox="0 0 22 16" width="1.4em" height="1em" aria-hidden="true">' +
                          '<path fill="currentColor" d="M1 1.5v13l9-6.5zM13 1.5h3v13h-3zM18 1.5h3v13h-3z"/></svg>';
            b.title = N_('pauze');
        } else {
            b.textContent = label;
            if (label.length > 1) b.className = 'woord';
        }
        b.setAttribute('aria-label', keys[i][4]);
        b.style.gridArea = area;
        b.fourviewKey = key;
        bar.appendChild(b);
    }
    const typing = document.createElement('button');
    typing.type = 'button';
    typing.id = 'typen';
    typing.textContent = '\u2328';
    typing.title = N_('toetsenbord');
    typing.setAttribute('aria-label', N_('toetsenbord'));
    typing.style.gridArea = 'kbd';
    bar.appendChild(typing);
    // Full screen, where the browser lets a page ask for it (not an iPhone's).
    const whole = document.createElement('button');
    whole.type = 'button';
    whole.id = 'volledig';
    // Four corners, drawn: no font on every device has a full-screen sign.
    whole.innerHTML = '<svg viewBox="0 0 20 20" width="20" height="20" aria-hidden="true" fill="none" ' +
        'stroke="currentColor" stroke-width="2"><path d="M2 7V2h5M13 2h5v5M18 13v5h-5M7 18H2v-5"/></svg>';
    whole.setAttribute('aria-label', N_('volledig scherm'));
    whole.style.gridArea = 'fs';
    if (fullscreen.available) bar.appendChild(whole);
    // The browser grants full screen to a press once it is let go.
    bar.addEventListener('pointerup', (e) => { if (e.target.closest('button') === whole) fullscreen.toggle(); });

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
        if (b === whole) return;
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

    let forFullscreen = false;  // shown for full screen only, where Escape leaves it
    function show(shown = true) {
        if (bar.hidden !== shown) return;
        bar.hidden = !shown;
        window.dispatchEvent(new Event('resize'));
    }
    fullscreen.watch(() => {
        if (fullscreen.escapeLeaves && bar.hidden) {
            forFullscreen = true;
            show();
        } else if (!fullscreen.on && forFullscreen) {
            forFullscreen = false;
            show(false);
        }
    });
    const coarse = window.matchMedia('(pointer: coarse)');
    if (asked || coarse.matches) show();
    coarse.addEventListener('change', () => { if (coarse.matches) show(); });
    // A touch screen beside a mouse: the first touch brings the bar.
    window.addEventListener('pointerdown', (e) => {
        if (e.pointerType !== 'touch') return;
        forFullscreen = false;
        show();
    }, true);

    // The room the bar takes from the window, in CSS pixels: under the screen
    // in portrait, beside it in landscape; none once it is hidden again.
    function taken() {
        const body = document.body.style;
        if (bar.hidden) {
            body.paddingRight = body.paddingBottom = '0px';
            return [0, 0];
        }
        const beside = window.innerWidth > window.innerHeight;
        bar.className = beside ? 'naast' : 'onder';
        const room = beside ? [bar.offsetWidth, 0] : [0, bar.offsetHeight];
        body.paddingRight = room[0] + 'px';
        body.paddingBottom = room[1] + 'px';
        return room;
    }
    return { taken };
}
