// The page's language: `taal=CODE` among the address's parameters, else
// the browser's first language where there is a table for it (one for each
// po/LANG.po, in fourviewTalen), else English. Dutch is the program's own
// and needs no table. The page's texts are written in Dutch and looked up
// by that text, as the program's are: in the page's language, then in the
// browser's later languages that have a table, as gettext follows
// LANGUAGE, then the Dutch text itself.
var fourviewTaal = (function () {
    'use strict';
    const tables = (typeof fourviewTalen === 'object' && fourviewTalen) || {};
    const plurals = (typeof fourviewMeervouden === 'object' && fourviewMeervouden) || {};
    const known = (code) => code === 'nl' || Object.prototype.hasOwnProperty.call(tables, code);
    const has = (object, key) => Object.prototype.hasOwnProperty.call(object, key);

    const browser = ((navigator.languages && navigator.languages.length) ? navigator.languages : [navigator.language || ''])
        .map((l) => String(l).toLowerCase().split(/[-_]/)[0]);

    function choose() {
        let asked = '';
        try {
            asked = decodeURIComponent(fourviewParameters().get('taal') || '').toLowerCase();
        } catch (e) {
            // not properly URL-encoded: no language asked for
        }
        if (known(asked)) return asked;
        const first = browser[0] || '';
        if (first === 'nl' || first === 'vls') return 'nl';  // Dutch and Flemish
        return known(first) ? first : 'en';
    }
    const language = choose();
    document.documentElement.lang = language;
    // The languages a text is looked for in; Dutch ends the search.
    const chain = [language];
    for (const l of browser) {
        if (chain.includes('nl')) break;
        if (known(l) && !chain.includes(l)) chain.push(l);
    }
    const searched = chain.slice(0, chain.includes('nl') ? chain.indexOf('nl') : chain.length);

    // The text in the page's language; the Dutch text where there is none.
    function vertaal(nl) {
        for (const l of searched) if (tables[l] && has(tables[l], nl)) return tables[l][nl];
        return nl;
    }

    // A text with a number in the form its PO file's Plural-Forms gives it;
    // Dutch says one for 1 and many for any other. "%d" is left in place.
    function meervoud(one, many, n) {
        for (const l of searched) {
            const p = plurals[l];
            if (p && has(p.teksten, one)) {
                const forms = p.teksten[one];
                return forms[Math.min(Math.max(p.vorm(n), 0), forms.length - 1)];
            }
        }
        return n === 1 ? one : many;
    }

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

    // The languages into the program's memory, "fr:en" as LANGUAGE says
    // them: its length.
    function into(out, room) {
        const text = searched.length ? searched.join(':') : 'nl';
        const n = Math.min(text.length, room);
        for (let i = 0; i < n; ++i) HEAPU8[out + i] = text.charCodeAt(i) & 0x7f;
        return n;
    }

    return { language, vertaal, meervoud, translate, into };
})();
