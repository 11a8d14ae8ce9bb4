// The page's address and the link under the screen. The address's fragment
// holds parameters joined by '&', each a name or name=value with the value
// URL-encoded: `keys=` the keys to play at the start, in the replay tool's
// script words; `toetsen` the key bar; others are read where they are used
// (fourviewPage.parameters) and kept in the link as they came.
// The parameters of the address: name -> value, still URL-encoded.
function fourviewParameters() {
    'use strict';
    const parameters = new Map();
    for (const part of window.location.hash.replace(/^#/, '').split('&')) {
        if (!part) continue;
        const eq = part.indexOf('=');
        if (eq < 0) parameters.set(part, '');
        else parameters.set(part.slice(0, eq), part.slice(eq + 1));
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

    function problem(text) {
        message.textContent = vertaal('De link is niet afgespeeld: %s').replace('%s', text);
        message.hidden = false;
        window.dispatchEvent(new Event('resize'));  // the screen fits in the room that is left
    }

    // The words of `keys=`, or null where there are none or they are not
    // properly URL-encoded.
    let words = null;
    if (parameters.has('keys')) {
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
        const kept = [...parameters].filter(([name]) => name !== 'keys')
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
