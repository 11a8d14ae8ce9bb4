// The page's language: `taal=nl|en` among the address's parameters, else
// the browser's first language where there is a table for it (one for each
// po/LANG.po, in fourviewTalen), else English. Dutch is the program's own
// and needs no table. The page's texts are written in Dutch and looked up
// by that text, as the program's are.
var fourviewTaal = (function () {
    'use strict';
    const tables = (typeof fourviewTalen === 'object' && fourviewTalen) || {};
    const known = (code) => code === 'nl' || Object.prototype.hasOwnProperty.call(tables, code);

    function choose() {
        let asked = '';
        try {
            asked = decodeURIComponent(fourviewParameters().get('taal') || '').toLowerCase();
        } catch (e) {
            // not properly URL-encoded: no language asked for
        }
        if (known(asked)) return asked;
        const first = ((navigator.languages && navigator.languages[0]) || navigator.language || '')
            .toLowerCase().split(/[-_]/)[0];
        if (first === 'nl' || first === 'vls') return 'nl';  // Dutch and Flemish
        return known(first) ? first : 'en';
    }
    const language = choose();
    document.documentElement.lang = language;

    // The text in the page's language; the Dutch text where there is none.
    const vertaal = (nl) => (tables[language] && Object.prototype.hasOwnProperty.call(tables[language], nl)
                             ? tables[language][nl] : nl);

    // The page's own texts under node, and their titles and labels.
    function translate(node) {
        if (node.nodeType === Node.TEXT_NODE) {
            const t = node.nodeValue.trim();
            if (t && vertaal(t) !== t) node.nodeValue = node.nodeValue.replace(t, vertaal(t));
            return;
        }
        if (node.nodeType !== Node.ELEMENT_NODE || node.tagName === 'SCRIPT') return;
        for (const a of ['title', 'aria-label']) {
            if (node.hasAttribute(a)) node.setAttribute(a, vertaal(node.getAttribute(a)));
        }
        for (const child of node.childNodes) translate(child);
    }

    // The language's code into the program's memory: its length.
    function into(out, room) {
        const n = Math.min(language.length, room);
        for (let i = 0; i < n; ++i) HEAPU8[out + i] = language.charCodeAt(i) & 0x7f;
        return n;
    }

    return { language, vertaal, translate, into };
})();
