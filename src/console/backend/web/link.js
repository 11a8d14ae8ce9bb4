// The page's address and the link under the screen. The address's fragment
// holds parameters joined by '&', each a name or name=value with the value
// URL-encoded: `keys=` the keys to play at the start, in the replay tool's
// script words; `toetsen` the key bar; `taal` the language. The page's link
// holds these; others it does not know are left out of it.
// The parameters of the address: name -> value, still URL-encoded; the
// names that come more than once in `repeated` (the last value counts).
function fourviewParameters() {
    'use strict';
    const parameters = new Map();
    parameters.repeated = new Set();
    for (const part of window.location.hash.replace(/^#/, '').split('&')) {
        if (!part) continue;
        const eq = part.indexOf('=');
        const name = eq < 0 ? part : part.slice(0, eq);
        if (parameters.has(name)) parameters.repeated.add(name);
        parameters.set(name, eq < 0 ? '' : part.slice(eq + 1));
    }
    return parameters;
}

function fourviewLink() {
    'use strict';
    const anchor = document.getElementById('link');
    const copy = document.getElementById('kopieer');
    const message = document.getElementById('melding');
    const vertaal = fourviewTaal.vertaal;

    const parameters = fourviewParameters();

    let words = null;  // the words of `keys=`, once read
    // The replay tool's messages show the bytes of a character beyond ASCII
    // as \xNN, for a terminal; the page shows the characters, where those
    // bytes are the UTF-8 of characters that the link holds.
    function characters(text) {
        return text.replace(/(?:\\x[89a-f][0-9a-f])+/g, (run) => {
            const bytes = run.split('\\x').slice(1).map((h) => parseInt(h, 16));
            try {
                const shown = new TextDecoder('utf-8', { fatal: true }).decode(new Uint8Array(bytes));
                return words !== null && words.includes(shown) ? shown : run;
            } catch (e) {
                return run;  // a character cut short
            }
        });
    }

    function problem(text) {
        message.textContent = vertaal('De link is niet afgespeeld: %s').replace('%s', characters(text));
        message.hidden = false;
        window.dispatchEvent(new Event('resize'));  // the screen fits in the room that is left
    }

    // The words of `keys=`, or null where there are none, more than one
    // `keys=` or they are not properly URL-encoded.
    if (parameters.repeated.has('keys')) {
        problem(vertaal('de link heeft meer dan één keys='));
    } else if (parameters.has('keys')) {
        try {
            words = decodeURIComponent(parameters.get('keys'));
        } catch (e) {
            problem(vertaal('de toetsen zijn niet goed URL-gecodeerd (een % zonder twee hexadecimale cijfers, of geen UTF-8).'));
        }
    }

    // The page's own address with the keys taken so far; '@' of a timed key
    // stays readable. The link carries the page's language.
    const base = window.location.href.replace(/#.*$/, '');
    function address(keys) {
        const kept = [...parameters].filter(([name]) => name === 'taal' || name === 'toetsen')
                                    .map(([name, value]) => (name === 'taal' ? [name, fourviewTaal.language] : [name, value]))
                                    .map(([name, value]) => (value === '' ? name : name + '=' + value));
        if (!parameters.has('taal')) kept.push('taal=' + fourviewTaal.language);
        return base + '#' + [...kept, 'keys=' + encodeURIComponent(keys).replace(/%40/g, '@')].join('&');
    }

    function link(keys, count, full) {
        if (full) {
            anchor.removeAttribute('href');
            anchor.textContent = vertaal('geen link: meer toetsen dan een link kan houden');
            copy.disabled = true;
            return;
        }
        anchor.href = address(keys);
        anchor.textContent = fourviewTaal.meervoud('link naar dit beeld (%d toets)', 'link naar dit beeld (%d toetsen)', count)
            .replace('%d', count);
        anchor.dataset.keys = keys;
    }

    copy.addEventListener('click', () => {
        const text = anchor.href;
        const done = () => {
            copy.textContent = vertaal('gekopieerd');
            setTimeout(() => { copy.textContent = vertaal('kopieer'); }, 1500);
        };
        // Where the browser gives no clipboard to the page, the text is
        // selected and copied as a user would.
        const byHand = () => {
            const field = document.createElement('textarea');
            field.value = text;
            document.body.appendChild(field);
            field.select();
            try {
                if (document.execCommand('copy')) done();
            } catch (e) {
            }
            field.remove();
        };
        if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(text).then(done, byHand);
        else byHand();
    });

    // Another address typed over this one plays its own keys.
    window.addEventListener('hashchange', () => window.location.reload());

    function caughtUp(ms) {
        document.body.dataset.caughtUp = ms.toFixed(1);
    }

    return { parameters, words: () => words, problem, link, caughtUp };
}
