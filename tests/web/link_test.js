// The pages on a touch screen and their links, in the system's Chromium,
// headless, against the replay tools:
//   node link_test.js CHECK PAGES_DIR REPLAY REPLAY2 E2E_COMPARE WORK_DIR
// CHECK is one of:
//   sizes     a table of windows and devices (phones upright and sideways at
//             ratios 3 and 2.625, a tablet, 200 x 160, a desktop at 1 and
//             1.25): the screen's size, whole or even, and nothing over
//             anything else
//   touch     a phone in portrait and in landscape: the key bar beside or under
//             the screen, never over it, the screen filling its room; taps
//             (and the field that takes the device's own keyboard) give the
//             replay's pictures for the same words; a held arrow repeats
//   links     pages opened with #keys= links give the replay's pictures for
//             their words; a long link's catch-up time is printed
//   recorded  the link after some keys, Escape in a series among them, is the
//             words that give the same picture in the replay tool and in a page
//   bad       links that cannot be played: the page starts from its first
//             screen and says in one line what was wrong
// The canvases are compared as drawn (toDataURL), whatever the enlargement.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { pathToFileURL } = require('url');
const { execFileSync, spawnSync } = require('child_process');
const puppeteer = require('puppeteer-core');

const [check, pagesDir, replay, replay2, compare, workDir] = process.argv.slice(2);
const chromium = process.env.FOURVIEW_CHROMIUM || '/usr/bin/chromium';
const tools = { fourview: replay, fourview2: replay2 };

function fail(message) {
    console.error('FAIL: ' + message);
    process.exitCode = 1;
    throw new Error(message);
}

function pageUrl(program, fragment = '') {
    const file = path.resolve(pagesDir, program + '.html');
    if (!fs.existsSync(file)) fail(`${file} is missing: \`make web\` builds it (\`make test\` does so first)`);
    return pathToFileURL(file).href + fragment;
}

const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const desk = { width: 1300, height: 1010, deviceScaleFactor: 1 };

async function launch() {
    if (!fs.existsSync(chromium)) fail(`no browser at ${chromium} (scripts/install-deps.sh installs chromium)`);
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'fourview-chromium-'));
    const args = ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
                  '--disable-sync', '--no-first-run', '--no-default-browser-check'];
    if (process.getuid?.() === 0) args.push('--no-sandbox');  // Chromium's sandbox refuses root
    const browser = await puppeteer.launch({ executablePath: chromium, headless: true, userDataDir: profile, args,
                                             defaultViewport: desk });
    const close = browser.close.bind(browser);
    browser.close = async () => {
        await close();
        fs.rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
    };
    return browser;
}

async function open(browser, url, viewport = desk) {
    const page = await browser.newPage();
    page.errors = [];
    page.on('pageerror', (e) => { page.errors.push(e.message); console.error('page error: ' + e.message); });
    await page.setViewport(viewport);
    // A Dutch browser: the pages follow the browser's language.
    await page.evaluateOnNewDocument(() => {
        Object.defineProperty(navigator, 'languages', { get: () => ['nl-NL', 'nl'] });
        Object.defineProperty(navigator, 'language', { get: () => 'nl-NL' });
    });
    await page.goto(url, { waitUntil: 'load' });
    return page;
}

// Until the page waits for a key with `taken` keys taken.
async function waiting(page, taken, timeout = 30000) {
    try {
        await page.waitForFunction((n) => document.body.dataset.state === 'waiting' &&
                                           document.body.dataset.keys === String(n), { timeout, polling: 20 }, taken);
    } catch (e) {
        const s = await page.evaluate(() => [document.body.dataset.state, document.body.dataset.keys]);
        fail(`the page did not come to wait after ${taken} keys (state ${s[0]}, keys ${s[1]})`);
    }
}

async function canvasPicture(page, name) {
    const file = path.join(workDir, name + '-page.png');
    const data = await page.evaluate(() => document.getElementById('scherm').toDataURL('image/png'));
    fs.writeFileSync(file, Buffer.from(data.replace(/^data:image\/png;base64,/, ''), 'base64'));
    return file;
}

function replayPicture(program, words, name, taal = 'nl') {
    const out = path.join(workDir, name);
    fs.rmSync(out, { recursive: true, force: true });
    execFileSync(tools[program], ['--taal', taal, '-', out], { input: words });
    return path.join(out, 'final.png');
}

function same(a, b) { return spawnSync(compare, [a, b]).status === 0; }

async function sameAsReplay(page, program, words, name) {
    const shot = await canvasPicture(page, name);
    if (!same(shot, replayPicture(program, words, name)))
        fail(`${name}: the page differs from the replay's picture for "${words.slice(0, 200)}"`);
    return shot;
}

const linkWords = (page) => page.evaluate(() => document.getElementById('link').dataset.keys);

// --- touch ---

const box = (page, selector) => page.$eval(selector, (e) => {
    const r = e.getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
});
const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

async function geometry(page, viewport, name) {
    const screen = await box(page, '#scherm');
    const bar = await box(page, '#toetsen');
    const [shown, touchAction] = await page.$eval('#toetsen', (e) => [!e.hidden, getComputedStyle(e).touchAction]);
    if (!shown) fail(`${name}: no key bar on a touch screen`);
    const k = screen.width * viewport.deviceScaleFactor / 640;
    console.log(`${name}: screen ${screen.width.toFixed(1)}x${screen.height.toFixed(1)} px at (${screen.left.toFixed(0)}, ` +
                `${screen.top.toFixed(0)}), enlarged ${k.toFixed(3)}; bar ${bar.width}x${bar.height} at (${bar.left}, ${bar.top})`);
    if (overlap(screen, bar)) fail(`${name}: the key bar covers the screen`);
    for (const r of [screen, bar])
        if (r.left < 0 || r.top < 0 || r.right > viewport.width + 0.5 || r.bottom > viewport.height + 0.5)
            fail(`${name}: ${JSON.stringify(r)} is not inside the window`);
    // Layout sizes come in 64ths of a CSS pixel.
    const fit = await fitOf(page);
    if (!fit.right) fail(`${name}: the screen is ${fit.kind} at ${fit.scale}, where ${fit.want}: ${JSON.stringify(fit)}`);
    if (touchAction !== 'none') fail(`${name}: the page may zoom on the key bar (touch-action ${touchAction})`);
    const beside = viewport.width > viewport.height;
    if (beside ? !(bar.left >= screen.right) : !(bar.top >= screen.bottom))
        fail(`${name}: the bar is not ${beside ? 'beside' : 'under'} the screen`);
    return k;
}

// How the screen is fitted into its room, against the rule: a whole
// enlargement k x k where it fills at least 75 % of the room's width or
// height, else evenly scaled to fill the room (the same scale across and
// down, to a device pixel, sampled to the nearest pixel), and in a room
// smaller than the screen shrunk to fill it, smoothly; the room's share it
// takes.
function fitOf(page) {
    return page.evaluate(() => {
        const dpr = devicePixelRatio, c = document.getElementById('scherm'), r = document.getElementById('ruimte').getBoundingClientRect();
        const b = c.getBoundingClientRect();
        const w = b.width * dpr, h = b.height * dpr, across = Math.floor(r.width * dpr + 0.01), down = Math.floor(r.height * dpr + 0.01);
        const fits = Math.min(across / 640, down / 480), whole = Math.floor(fits) / fits >= 0.75;
        const near = (a, x) => Math.abs(a - x) < 0.01;
        const scale = w / 640, sharp = getComputedStyle(c).imageRendering;
        const fills = (Math.abs(w - across) <= 1 || Math.abs(h - down) <= 1) && Math.abs(w / 640 - h / 480) <= 1 / 240;
        const right = fits < 1 ? fills && c.className === '' && sharp !== 'pixelated' && sharp !== 'crisp-edges'
            : whole ? near(scale, Math.floor(fits)) && near(h / 480, scale) && c.className === 'heel'
            : fills && c.className === 'gelijk' && (sharp === 'pixelated' || sharp === 'crisp-edges');
        const kind = { heel: 'whole', gelijk: 'even', '': 'shrunk' }[c.className];
        return { right, kind, want: fits < 1 ? 'shrunk' : whole ? `${Math.floor(fits)} whole` : 'even',
                 scale, share: Math.max(w / across, h / down), css: [b.width, b.height], device: [w, h], sharp };
    });
}

async function tap(page, word) {
    const b = await box(page, `#toetsen [data-key="${word}"]`);
    if (!(b.width > 0)) fail(`no key ${word} on the bar`);
    await page.touchscreen.tap(b.left + b.width / 2, b.top + b.height / 2);
}

// Taps each word's key once the page waits for one, as a patient user would;
// a word in quotes is typed with the device's keyboard into the bar's field.
async function taps(page, words, from = 0) {
    for (let i = 0; i < words.length; ++i) {
        await waiting(page, from + i);
        if (words[i].startsWith('"')) {
            const t = await box(page, '#typen');
            await page.touchscreen.tap(t.left + t.width / 2, t.top + t.height / 2);
            await page.keyboard.sendCharacter(words[i].slice(1, -1));
        } else {
            await tap(page, words[i]);
        }
    }
    await waiting(page, from + words.length);
}

async function touch(browser) {
    const welcome = ['enter', 'enter', 'enter', 'enter'];
    // The main menu, the figure menu, the circle, its four prompts (radii
    // typed), the drawing, and back to the main menu.
    const circle = ['down', 'enter', 'down', 'enter', '"2"', '4', 'bksp', '0', 'enter', 'enter', 'enter',
                    '1', '.', '2', 'e', '0', 'enter', 'enter'];
    const cases = [
        { name: 'portrait', viewport: phone, words: [...welcome, ...circle], back: 'esc' },
        { name: 'landscape', viewport: { ...phone, width: 844, height: 390 }, words: [...welcome, 'up', 'up', 'up', 'enter', 'down', 'right', '+', '-'] },
    ];
    for (const c of cases) {
        const page = await open(browser, pageUrl('fourview'), c.viewport);
        await waiting(page, 0);
        await geometry(page, c.viewport, c.name);
        await taps(page, c.words);
        const words = c.words.join(' ');
        await sameAsReplay(page, 'fourview', words, 'touch-' + c.name);
        console.log(`${c.name}: ${c.words.length} taps give the replay's picture for "${words}"`);
        if (c.back) {
            await taps(page, [c.back], c.words.length);
            await sameAsReplay(page, 'fourview', words + ' ' + c.back, 'touch-' + c.name + '-back');
        }
        // Turned: the screen fits again beside or under the bar.
        const turned = { ...c.viewport, width: c.viewport.height, height: c.viewport.width };
        await page.setViewport(turned);
        await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
        await geometry(page, turned, c.name + ' turned');
        await page.close();
    }

    // With a mouse and a keyboard the bar comes only when it is asked for.
    for (const [fragment, shown] of [['', false], ['#toetsen', true]]) {
        const page = await open(browser, pageUrl('fourview', fragment));
        await waiting(page, 0);
        if (await page.$eval('#toetsen', (e) => !e.hidden) !== shown)
            fail(`a desktop page ${fragment || 'without a fragment'} ${shown ? 'has no' : 'has a'} key bar`);
        if (shown) await geometry(page, desk, 'desktop with #toetsen');
        await page.close();
    }

    // A held arrow repeats in the main menu; the link holds the keys taken.
    const page = await open(browser, pageUrl('fourview'), phone);
    await taps(page, welcome);
    const b = await box(page, '#toetsen [data-key="down"]');
    await page.touchscreen.touchStart(b.left + b.width / 2, b.top + b.height / 2);
    await new Promise((r) => setTimeout(r, 1200));
    await page.touchscreen.touchEnd();
    await new Promise((r) => setTimeout(r, 300));
    const taken = Number(await page.evaluate(() => document.body.dataset.keys)) - welcome.length;
    console.log(`a down arrow held for 1.2 s: ${taken} keys`);
    if (!(taken >= 5)) fail(`a held arrow gave ${taken} keys, not a repeat`);
    await waiting(page, welcome.length + taken);
    await sameAsReplay(page, 'fourview', await linkWords(page), 'touch-held');
    if (page.errors.length) fail('the page threw: ' + page.errors.join('; '));
}

// --- sizes ---

const phoneUp = (width, height, deviceScaleFactor) => ({ width, height, deviceScaleFactor, isMobile: true, hasTouch: true });
const sizesTable = [
    { name: 'phone upright, ratio 3', viewport: phoneUp(390, 844, 3), leastWidth: 370 },
    { name: 'phone upright, ratio 2.625', viewport: phoneUp(412, 915, 2.625), leastWidth: 390 },
    { name: 'phone sideways, ratio 3', viewport: phoneUp(844, 390, 3) },
    { name: 'phone sideways, ratio 2.625', viewport: phoneUp(915, 412, 2.625) },
    { name: 'tablet upright', viewport: phoneUp(820, 1180, 2) },
    { name: 'tablet sideways', viewport: phoneUp(1180, 820, 2) },
    { name: '200 x 160', viewport: { width: 200, height: 160, deviceScaleFactor: 1 } },
    { name: 'desktop', viewport: desk },
    { name: 'desktop at 1.25', viewport: { ...desk, deviceScaleFactor: 1.25 } },
];

async function sizes(browser) {
    for (const c of sizesTable) {
        const page = await open(browser, pageUrl('fourview'), c.viewport);
        await waiting(page, 0);
        await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
        const fit = await fitOf(page);
        const parts = await page.evaluate(() => Object.fromEntries(['scherm', 'regel', 'melding', 'toetsen'].map((id) => {
            const e = document.getElementById(id), r = e.getBoundingClientRect();
            return [id, e.hidden ? null : { left: r.left, top: r.top, right: r.right, bottom: r.bottom }];
        })));
        const keys = await page.$$eval('#toetsen button', (bs) => bs.map((b) => ({
            key: b.dataset.key || b.id, fits: b.scrollWidth <= b.clientWidth && b.scrollHeight <= b.clientHeight })));
        const [hint, fullKey] = await page.evaluate(() => [document.getElementById('hulp').textContent, !!document.getElementById('volledig')]);
        const v = c.viewport;
        console.log(`${c.name.padEnd(28)} ${v.width}x${v.height} at ${v.deviceScaleFactor}: screen ${fit.css.map((x) => x.toFixed(1)).join('x')} px, ` +
                    `${fit.device.map((x) => x.toFixed(0)).join('x')} device px, ${fit.kind} ${fit.scale.toFixed(3)}, ` +
                    `${(fit.share * 100).toFixed(0)} % of its room` + (parts.toetsen ? ', with the key bar' : ''));
        if (!fit.right) fail(`${c.name}: the screen is ${fit.kind} at ${fit.scale}, where ${fit.want}: ${JSON.stringify(fit)}`);
        const shown = Object.entries(parts).filter(([, r]) => r && r.right > r.left && r.bottom > r.top);
        for (const [a, r] of shown) {
            if (r.left < -0.5 || r.top < -0.5 || r.right > v.width + 0.5 || r.bottom > v.height + 0.5)
                fail(`${c.name}: #${a} ${JSON.stringify(r)} is not inside the window`);
            for (const [b, q] of shown) if (a < b && overlap(r, q)) fail(`${c.name}: #${a} and #${b} overlap: ${JSON.stringify([r, q])}`);
        }
        if (c.leastWidth && !(fit.css[0] >= c.leastWidth)) fail(`${c.name}: the screen is ${fit.css[0]} px wide, not ${c.leastWidth}`);
        const cut = keys.filter((k) => !k.fits).map((k) => k.key);
        if (cut.length) fail(`${c.name}: the labels of ${cut.join(', ')} do not fit their keys`);
        if (v.hasTouch && (hint.includes('Alt+Enter') || !fullKey || !parts.toetsen))
            fail(`${c.name}: a device without a keyboard has the hint "${hint}", ${fullKey ? 'a' : 'no'} full-screen key`);
        await page.close();
    }
}

// --- links ---

const welcomeWords = 'a esc 7 tab';
const circleWords = welcomeWords + ' down enter down enter 2 0 enter enter enter enter enter';

async function playsLink(browser, program, words, name, keys) {
    const page = await open(browser, pageUrl(program, '#keys=' + encodeURIComponent(words)));
    await waiting(page, keys);
    const ms = Number(await page.evaluate(() => document.body.dataset.caughtUp));
    await sameAsReplay(page, program, words, name);
    if (page.errors.length) fail(`${name}: the page threw: ${page.errors.join('; ')}`);
    const message = await page.$eval('#melding', (e) => (e.hidden ? '' : e.textContent));
    if (message) fail(`${name}: the page says "${message}"`);
    return [ms, page];
}

async function links(browser) {
    const cases = [
        // The last key starts the drawing: the page goes on drawing in real
        // time and comes to wait after the series.
        { name: 'circle', program: 'fourview', words: circleWords, keys: 15 },
        { name: 'preference', program: 'fourview', words: welcomeWords + ' up up up enter down right', keys: 10 },
        { name: 'escape', program: 'fourview2', words: welcomeWords + ' enter esc@0.3', keys: 6 },
        { name: 'timing', program: 'fourview2', words: 'gap 1 ' + welcomeWords + ' wait 2 enter "e"@0.55 enter', keys: 7 },
        // A typed function: its text travels in the link as typed, one text
        // word, and so do characters beyond ASCII, each of them a key.
        { name: 'typed', program: 'fourview', words: welcomeWords + ' down enter up enter "sin(X)/X" enter' + ' enter'.repeat(9), keys: 26,
          exact: true },
        { name: 'beyond-ASCII', program: 'fourview', words: welcomeWords + ' down enter up enter "é(X)+Ω↑" enter', keys: 16, exact: true },
        // The inverse form, its '=' in the link as typed.
        { name: 'inverse', program: 'fourview', words: welcomeWords + ' down enter up enter "X=Y^2" enter' + ' enter'.repeat(9), keys: 23 },
    ];
    for (const c of cases) {
        const [ms, page] = await playsLink(browser, c.program, c.words, 'link-' + c.name, c.keys);
        console.log(`${c.program} #keys=${c.words}: the replay's picture, caught up in ${ms.toFixed(1)} ms`);
        // The page's own link, the words as it writes them, gives the same.
        const again = await linkWords(page);
        await sameAsReplay(page, c.program, again, 'link-' + c.name + '-again');
        console.log(`  its own link: ${again}`);
        if (c.exact) {
            // Word for word what it was opened with; opened, the same keys
            // and the same picture.
            if (again !== c.words) fail(`${c.name}: the page's own link holds "${again}", not "${c.words}"`);
            const href = await page.$eval('#link', (a) => a.href);
            const reopened = await open(browser, href);
            await waiting(reopened, c.keys);
            await sameAsReplay(reopened, c.program, c.words, 'link-' + c.name + '-reopened');
            if (await linkWords(reopened) !== c.words) fail(`${c.name}: reopened, its link holds "${await linkWords(reopened)}"`);
            await reopened.close();
        }
        await page.close();
    }
    // Long links: a menu walked through for 4,000 keys; ten drawings of the
    // variant, 180 frames each. Their catch-up times, printed for the README.
    const walk = welcomeWords + ' down enter' + ' down'.repeat(3993) + ' enter';
    const ten = welcomeWords + (' enter' + ' enter').repeat(10);
    for (const [program, words, keys, what] of [['fourview', walk, 4000, '4,000 keys through the figure menu'],
                                                ['fourview2', ten, 24, 'ten series of 180 frames']]) {
        const [ms, page] = await playsLink(browser, program, words, 'link-long-' + keys, keys);
        console.log(`${program}, ${what}: caught up in ${ms.toFixed(1)} ms`);
        // One key more than a link holds: the page says so in place of a link.
        if (keys === 4000) {
            await page.keyboard.press('Enter');
            await waiting(page, 4001);
            const [href, text] = await page.$eval('#link', (a) => [a.getAttribute('href'), a.textContent]);
            if (href !== null || !text.includes('meer toetsen dan een link kan houden'))
                fail(`after 4,001 keys the link is ${href} "${text}"`);
        }
        await page.close();
    }
}

// --- recorded ---

async function recorded(browser) {
    // Typed patiently the link holds the plain words.
    // A parameter the page does not know is left out of its link.
    let page = await open(browser, pageUrl('fourview', '#toetsen&onbekend=1&taal=nl'));
    for (const [i, k] of ['a', 'Escape', '7', 'Tab', 'ArrowUp', 'Enter', '+'].entries()) {
        await waiting(page, i);
        await page.keyboard.press(k);
    }
    await waiting(page, 7);
    const words = await linkWords(page);
    if (words !== welcomeWords + ' up enter +') fail(`the link after 7 keys holds "${words}"`);
    const href = await page.$eval('#link', (a) => a.href);
    if (!href.endsWith('#toetsen&taal=nl&keys=a%20esc%207%20tab%20up%20enter%20%2B'))
        fail(`the link keeps the address's parameters that the page knows, and the keys: ${href}`);
    await sameAsReplay(page, 'fourview', words, 'recorded-patient');
    // From the keyboard: F6 to the link, Space follows it.
    await page.keyboard.press('F6');
    await page.keyboard.press(' ');
    await page.waitForFunction((h) => window.location.href === h && document.body.dataset.caughtUp !== undefined,
                               { timeout: 30000, polling: 20 }, href).catch(() => fail('F6 and Space did not follow the link'));
    await waiting(page, 7);
    if (await linkWords(page) !== words) fail(`the link followed by Space holds "${await linkWords(page)}"`);
    await page.close();

    // Escape tapped in the variant's 180-frame series, then the last key:
    // the link holds Escape at its moment of the program, and gives the same
    // picture in a new page and in the replay tool.
    page = await open(browser, pageUrl('fourview2'), phone);
    await taps(page, ['enter', 'enter', 'enter', 'enter']);
    await tap(page, 'enter');
    await page.waitForFunction(() => document.body.dataset.keys === '5', { polling: 10 });
    await new Promise((r) => setTimeout(r, 700));
    await tap(page, 'esc');
    await waiting(page, 6);
    const escaped = await linkWords(page);
    console.log(`Escape after 0.7 s of the series: the link holds "${escaped}"`);
    if (!/^enter enter enter enter enter esc@[0-9.]+$/.test(escaped)) fail(`the link holds "${escaped}"`);
    const shot = await sameAsReplay(page, 'fourview2', escaped, 'recorded-escape');
    const again = await open(browser, await page.$eval('#link', (a) => a.href));
    await waiting(again, 6);
    if (!same(await canvasPicture(again, 'recorded-escape-again'), shot)) fail('the link opens on another picture');
    if (await linkWords(again) !== escaped) fail(`the link's page holds "${await linkWords(again)}"`);

    // A key a day after the start, then two typed: the link says the day in
    // words that read back, and its page plays the same keys.
    page = await open(browser, pageUrl('fourview', '#keys=wait%2086400%20a'));
    await waiting(page, 1);
    for (const [i, k] of ['Escape', 'Escape'].entries()) {
        await page.keyboard.press(k);
        await waiting(page, 2 + i);
    }
    const day = await linkWords(page);
    if (day !== 'wait 86400 a esc esc') fail(`a key a day after the start: the link holds "${day}"`);
    const dayAgain = await open(browser, await page.$eval('#link', (a) => a.href));
    await waiting(dayAgain, 3);
    const said = await dayAgain.$eval('#melding', (e) => (e.hidden ? '' : e.textContent));
    if (said) fail(`the link of a key a day later is refused: ${said}`);
    if (await linkWords(dayAgain) !== day) fail(`the link of a key a day later plays as "${await linkWords(dayAgain)}"`);
}

// --- bad ---

async function bad(browser) {
    const cases = [
        { name: 'not words', fragment: 'keys=hello%20world', says: 'keys:1: onbekende toets hello' },
        { name: 'a bad timed key', fragment: 'keys=a%20esc%0Aesc@soon', says: 'keys:2: ongeldige getimede toets esc@soon' },
        { name: 'an open text', fragment: 'keys=%22abc', says: 'keys:1: een tekst zonder slotaanhalingsteken' },
        { name: '5,000 keys', fragment: 'keys=' + 'up%20'.repeat(5000), says: 'keys:1: meer dan 4000 toetsen' },
        { name: 'broken URL-encoding', fragment: 'keys=enter%E0%A4%A', says: 'niet goed URL-gecodeerd' },
        { name: 'keys= twice', fragment: 'keys=up&taal=nl&keys=down', says: 'de link heeft meer dan één keys=' },
        // A word beyond ASCII, shown as its characters, not their bytes.
        // (One character beyond ASCII is a key of its own, as typed text is.)
        { name: 'two arrows', fragment: 'keys=' + encodeURIComponent('up ↑↓ "é"'), says: 'keys:1: onbekende toets ↑↓' },
        { name: 'a 1 MB fragment', fragment: 'keys=' + 'x'.repeat(1 << 20),
          says: 'keys:1: onbekende toets ' + 'x'.repeat(40) + '...' },
        // What a link could not hold again is no key: a NUL, alone or in a
        // text, and a byte-order mark after the start.
        { name: 'a NUL', fragment: 'keys=%00', says: 'keys:1: NUL op byte 1' },
        { name: 'a mark, in English', fragment: 'taal=en&keys=enter%20%EF%BB%BF', taal: 'en',
          says: 'keys:1: byte-order mark at byte 7: one may' },
        { name: 'a NUL in a text', fragment: 'keys=up%0A%22a%00%22', says: 'keys:2: NUL op byte 3' },
        { name: 'a mark after the start', fragment: 'keys=enter%20%EF%BB%BF', says: 'keys:1: bytevolgordemarkering op byte 7' },
    ];
    const first = { nl: replayPicture('fourview', '', 'bad-first'), en: replayPicture('fourview', '', 'bad-first-en', 'en') };
    for (const c of cases) {
        const page = await open(browser, pageUrl('fourview', '#' + c.fragment));
        await waiting(page, 0);
        // The first wait comes after the first welcome page's tune.
        const seconds = await page.evaluate(() => fourviewPage.firstWait / 1000);
        const message = await page.$eval('#melding', (e) => (e.hidden ? '' : e.textContent));
        console.log(`${c.name}: the first screen waits for a key ${seconds.toFixed(2)} s after the page began, saying "${message}"`);
        if (!message.includes(c.says)) fail(`${c.name}: the page says "${message}", not "${c.says}"`);
        // The message wraps, whole, under the screen.
        const m = await page.$eval('#melding', (e) => ({ wide: e.scrollWidth > e.clientWidth, style: getComputedStyle(e).textOverflow }));
        const screen = await box(page, '#scherm'), under = await box(page, '#melding');
        if (m.wide || m.style === 'ellipsis' || overlap(screen, under)) fail(`${c.name}: the message is cut or over the screen: ${JSON.stringify(m)}`);
        if (!same(await canvasPicture(page, 'bad'), first[c.taal || 'nl'])) fail(`${c.name}: the page does not start from its first screen`);
        if (page.errors.length) fail(`${c.name}: the page threw: ${page.errors.join('; ')}`);
        // It goes on as a page without a link does.
        await page.keyboard.press('a');
        await waiting(page, 1);
        if (await linkWords(page) !== 'a') fail(`${c.name}: the new link holds "${await linkWords(page)}"`);
        await page.close();
    }
}

(async () => {
    fs.mkdirSync(workDir, { recursive: true });
    const checks = { sizes, touch, links, recorded, bad };
    if (!checks[check]) fail('unknown check ' + check);
    const browser = await launch();
    try {
        await checks[check](browser);
    } finally {
        await browser.close();
    }
    if (!process.exitCode) console.log('PASS');
})().catch((e) => {
    if (!process.exitCode) console.error('FAIL: ' + (e && e.stack || e));
    process.exitCode = 1;
});
