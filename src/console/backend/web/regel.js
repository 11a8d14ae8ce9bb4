// The line under the screen: the hint, the link to what the page shows and
// its copy button. It is used from the keyboard without the program taking
// the keys: F6 (as browsers use it to go between a page's parts) or a click
// brings the focus to it, Tab goes round the link and the button, Enter
// and Space act on them; Escape, F6 or a press on the screen gives the keys
// back to the program, and so does any other key, which then goes to the
// program. The hint follows the device (no Alt+Enter where there is no
// keyboard) and full screen; in a small window it is left out, with a key
// "?" that shows it.
function fourviewRegel(screen, fullscreen) {
    'use strict';
    const line = document.getElementById('regel');
    const help = document.getElementById('hulp');
    const more = document.getElementById('meer');
    const link = document.getElementById('link');
    const copy = document.getElementById('kopieer');
    const field = document.getElementById('invoer');
    const vertaal = fourviewTaal.vertaal;

    // A coarse pointer first: a phone or a tablet, which has no keyboard
    // until a key says otherwise.
    let keyboard = !window.matchMedia('(pointer: coarse)').matches;
    let over = false;  // the program has ended
    function say() {
        // Each text looked up where it stands, so that the PO files' check finds it.
        const text = over ? vertaal('%s is beëindigd; een toets of een tik start het opnieuw.')
            : fullscreen.escapeLeaves ? vertaal('Esc verlaat eerst het volledige scherm; de Esc van de toetsenbalk breekt een reeks af')
            : keyboard ? vertaal('Pijltjes en Enter kiezen, Esc breekt een reeks af, getallen met cijfers . e + - en Backspace, Alt+Enter: volledig scherm')
            : vertaal('Pijltjes en Enter kiezen, Esc breekt een reeks af, getallen met cijfers . e + - en Backspace');
        const t = text.replace('%s', document.title);
        // How to pause and turn a series, wherever there is a series to pause.
        const pauze = over ? '' : vertaal('Spatie of ⏯ pauzeert een reeks en slepen draait haar');
        if (help.firstChild && help.firstChild.nodeValue === t && (help.lastChild.textContent === ', ' + pauze) === !!pauze) return;
        help.textContent = t;
        if (pauze) {
            const part = document.createElement('span');
            part.className = 'pauze';
            part.textContent = ', ' + pauze;
            help.appendChild(part);
        }
        window.dispatchEvent(new Event('resize'));  // the line may take another height
    }
    fullscreen.watch(say);
    say();

    more.addEventListener('click', () => {
        const open = document.body.classList.toggle('uitleg');
        more.setAttribute('aria-expanded', String(open));
        window.dispatchEvent(new Event('resize'));
    });

    const focused = () => line.contains(document.activeElement);
    function giveBack() {
        if (focused()) screen.focus({ preventScroll: true });
    }
    // The line's parts that take the focus, in order.
    const parts = () => [more, link, copy].filter((e) => e.offsetParent !== null &&
                                                         (e === link ? e.hasAttribute('href') : !e.disabled));
    function enter() {
        const p = parts();
        const first = p.includes(link) ? link : p[0];
        if (first) first.focus();
    }
    // Tab goes round the line's parts; it does not leave the line.
    function next(back) {
        const p = parts();
        if (!p.length) return;
        const i = p.indexOf(document.activeElement);
        p[(i + (back ? p.length - 1 : 1)) % p.length].focus();
    }
    const modifiers = new Set(['Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'CapsLock', 'NumLock']);
    // Whether the key is the line's (the browser's default for it included),
    // not the program's.
    function takes(e) {
        if (!keyboard && e.target !== field && e.key !== 'Unidentified') {
            keyboard = true;
            say();
        }
        if (e.code === 'F6' && !e.ctrlKey && !e.altKey && !e.metaKey) {
            e.preventDefault();
            if (focused()) giveBack();
            else enter();
            return true;
        }
        if (!focused()) return false;
        if (e.key === 'Escape') {
            e.preventDefault();
            giveBack();
            return true;
        }
        // WebKit gives Shift+Tab as an unidentified key with the code Tab.
        if (e.key === 'Tab' || (e.key === 'Unidentified' && e.code === 'Tab')) {
            e.preventDefault();
            next(e.shiftKey);
            return true;
        }
        // Space follows the link, as Enter does (on the button both are the browser's).
        if (e.key === ' ' && document.activeElement === link) {
            e.preventDefault();
            link.click();
            return true;
        }
        if (e.key === 'Enter' || e.key === ' ' || modifiers.has(e.key)) return true;
        giveBack();
        return false;
    }

    return {
        takes, giveBack,
        ended(flag) {
            over = flag;
            say();
        },
    };
}
