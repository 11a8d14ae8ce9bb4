// The pages in the system's Chromium, headless, against the replay tools:
//   node page_test.js CHECK PAGES_DIR REPLAY REPLAY2 E2E_COMPARE WORK_DIR
// CHECK is one of: pictures, idle, sound, escape, language. Each key is typed once the
// page waits for one, as a patient user would, like the window test does.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const http = require('http');
const { pathToFileURL } = require('url');
const { execFileSync, spawnSync } = require('child_process');
const puppeteer = require('puppeteer-core');

const [check, pagesDir, replay, replay2, compare, workDir] = process.argv.slice(2);
const chromium = process.env.FOURVIEW_CHROMIUM || '/usr/bin/chromium';

function fail(message) {
    console.error('FAIL: ' + message);
    process.exitCode = 1;
    throw new Error(message);
}

function pageFile(name) {
    const file = path.resolve(pagesDir, name + '.html');
    if (!fs.existsSync(file)) fail(`${file} is missing: \`make web\` builds it (\`make test\` does so first)`);
    return file;
}

async function launch(extraArgs = []) {
    if (!fs.existsSync(chromium)) fail(`no browser at ${chromium} (scripts/install-deps.sh installs chromium)`);
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'fourview-chromium-'));
    const args = ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
                  '--disable-sync', '--no-first-run', '--no-default-browser-check', ...extraArgs];
    if (process.getuid?.() === 0) args.push('--no-sandbox');  // Chromium's sandbox refuses root
    const browser = await puppeteer.launch({
        executablePath: chromium, headless: true, userDataDir: profile, args,
        defaultViewport: { width: 1300, height: 1010, deviceScaleFactor: 1 },
    });
    const close = browser.close.bind(browser);
    browser.close = async () => {
        await close();
        fs.rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
    };
    return browser;
}

// A page in a browser whose languages are `languages` (Dutch unless said).
async function open(browser, url, beforeLoad, languages = ['nl-NL', 'nl']) {
    const page = await browser.newPage();
    page.on('pageerror', (e) => console.error('page error: ' + e.message));
    page.on('console', (m) => { if (m.type() === 'error') console.error('page console: ' + m.text()); });
    await page.evaluateOnNewDocument((l) => {
        Object.defineProperty(navigator, 'languages', { get: () => l });
        Object.defineProperty(navigator, 'language', { get: () => l[0] });
    }, languages);
    if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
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

async function typeKeys(page, keys) {
    for (let i = 0; i < keys.length; ++i) {
        await waiting(page, i);
        await page.keyboard.press(keys[i]);
    }
    await waiting(page, keys.length);
}

function replayPicture(program, tokens, name, options = []) {
    const out = path.join(workDir, name);
    fs.rmSync(out, { recursive: true, force: true });
    execFileSync(program, [...options, '-', out], { input: tokens });
    return path.join(out, 'final.png');
}

async function sameAsReplay(page, program, tokens, name, options = []) {
    const shot = path.join(workDir, name + '-page.png');
    await (await page.$('canvas')).screenshot({ path: shot });
    const want = replayPicture(program, tokens, name, options);
    const r = spawnSync(compare, [shot, want], { encoding: 'utf8' });
    if (r.status !== 0) fail(`${name}: the page differs from the replay's picture: ${r.stdout}${r.stderr}`);
    return r.stdout.trim();
}

// The same keys twice: as the browser's key names and as replay tokens.
const welcome = { keys: ['a', 'Escape', '7', 'Tab'], tokens: 'a esc 7 tab' };
const scripts = {
    fourview: [
        { name: 'first-screen', keys: [], tokens: '' },
        { name: 'main-menu', keys: welcome.keys, tokens: welcome.tokens },
        { name: 'preference', keys: [...welcome.keys, 'ArrowUp', 'ArrowUp', 'ArrowUp', 'Enter', 'ArrowDown', 'ArrowRight'],
          tokens: welcome.tokens + ' up up up enter down right' },
        { name: 'sinusoid', keys: [...welcome.keys, 'ArrowDown', 'Enter', ...Array(8).fill('ArrowDown'), 'Enter',
                                   'Enter', 'Enter', 'Enter', 'Enter'],
          tokens: welcome.tokens + ' down enter' + ' down'.repeat(8) + ' enter enter enter enter enter', frames: true },
    ],
    fourview2: [
        { name: 'first-screen', keys: [], tokens: '' },
        { name: 'main-menu', keys: welcome.keys, tokens: welcome.tokens },
        { name: 'preference', keys: [...welcome.keys, 'ArrowUp', 'ArrowUp', 'ArrowUp', 'Enter', 'ArrowDown', 'ArrowRight'],
          tokens: welcome.tokens + ' up up up enter down right' },
    ],
};

function median(values) {
    const v = [...values].sort((a, b) => a - b);
    return v.length ? v[Math.floor(v.length / 2)] : NaN;
}

async function pictures(browser) {
    for (const [program, tool] of [['fourview', replay], ['fourview2', replay2]]) {
        const file = pageFile(program);
        const size = fs.statSync(file).size;
        console.log(`${program}.html: ${size} bytes`);
        if (size >= 1024 * 1024) fail(`${program}.html is ${size} bytes, not under 1 MB`);
        for (const s of scripts[program]) {
            const page = await open(browser, pathToFileURL(file).href);
            if (await page.title() !== program) fail(`the title of ${program}.html is "${await page.title()}"`);
            await typeKeys(page, s.keys);
            const result = await sameAsReplay(page, tool, s.tokens, `${program}-${s.name}`);
            console.log(`${program} ${s.name}: ${result}`);
            if (s.name === 'first-screen') {
                const [shown, waits] = await page.evaluate(() => [fourviewPage.firstShown, fourviewPage.firstWait]);
                console.log(`${program}: the first screen shown ${shown.toFixed(0)} ms after the page began, ` +
                            `its wait for a key (after its tune) at ${waits.toFixed(0)} ms`);
            }
            if (s.frames) {
                const work = await page.evaluate(() => fourviewPage.frameWork);
                console.log(`${program} ${s.name}: ${work.length} frames, program work per frame in the page: ` +
                            `median ${(median(work) * 1000).toFixed(0)} µs, max ${(Math.max(...work) * 1000).toFixed(0)} µs`);
            }
            await page.close();
        }
    }
    // From a web server the page is the same page.
    const file = pageFile('fourview');
    const server = http.createServer((req, res) => {
        res.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
        res.end(fs.readFileSync(file));
    });
    await new Promise((r) => server.listen(0, '127.0.0.1', r));
    try {
        const page = await open(browser, `http://127.0.0.1:${server.address().port}/fourview.html`);
        await typeKeys(page, welcome.keys);
        console.log('fourview from a web server: ' + await sameAsReplay(page, replay, welcome.tokens, 'served-main-menu'));
        await page.close();
    } finally {
        server.close();
    }
}

async function idle(browser) {
    const page = await open(browser, pathToFileURL(pageFile('fourview')).href);
    await typeKeys(page, welcome.keys);
    await new Promise((r) => setTimeout(r, 1000));  // the main menu's tune has ended
    const before = await page.metrics();
    await new Promise((r) => setTimeout(r, 5000));
    const after = await page.metrics();
    const busy = after.TaskDuration - before.TaskDuration;  // seconds of work on the page's main thread
    const share = busy / 5;
    console.log(`waiting at the main menu: ${(busy * 1000).toFixed(1)} ms of tasks in 5 s (${(share * 100).toFixed(2)} % of a core)`);
    if (!(share < 0.02)) fail(`the page works while it waits for a key: ${(share * 100).toFixed(2)} % of a core`);
}

// Records what the page hands to Web Audio: the frequency and gain changes
// of every oscillator, and when each one starts and stops.
function recordAudio() {
    window.recordedAudio = [];
    const record = (what, value, time) => window.recordedAudio.push({ what, value, time });
    const createOscillator = AudioContext.prototype.createOscillator;
    AudioContext.prototype.createOscillator = function () {
        const o = createOscillator.call(this);
        o.frequency.label = 'frequency';
        const start = o.start, stop = o.stop;
        o.start = function (t) { record('start', 0, t); return start.call(this, t); };
        o.stop = function (t) { record('stop', 0, t); return stop.call(this, t); };
        return o;
    };
    const createGain = AudioContext.prototype.createGain;
    AudioContext.prototype.createGain = function () {
        const g = createGain.call(this);
        g.gain.label = 'gain';
        return g;
    };
    for (const method of ['setValueAtTime', 'linearRampToValueAtTime']) {
        const original = AudioParam.prototype[method];
        AudioParam.prototype[method] = function (v, t) {
            if (this.label) record(this.label + (method === 'setValueAtTime' ? '' : ' ramp'), v, t);
            return original.call(this, v, t);
        };
    }
}

async function sound() {
    // The first welcome tune, "p18l18o3cdfa>c": a pause of 1/18, then five
    // notes of 1/18 (at 120 quarter notes a minute, 1/9 s), each sounding
    // 7/8 of it.
    const eighteenth = 2 / 18;
    const wanted = [[3, 0], [3, 2], [3, 5], [3, 9], [4, 0]].map(([octave, semitone], i) => ({
        frequency: 65.4 * Math.pow(2, octave + semitone / 12),
        start: eighteenth * (1 + i),
        end: eighteenth * (1 + i) + eighteenth * 7 / 8,
    }));
    const near = (a, b) => Math.abs(a - b) < 1e-6;

    // A browser that lets pages sound from the start.
    let browser = await launch(['--autoplay-policy=no-user-gesture-required']);
    try {
        const page = await open(browser, pathToFileURL(pageFile('fourview')).href, recordAudio);
        await waiting(page, 0);
        const events = await page.evaluate(() => window.recordedAudio);
        const start = events.find((e) => e.what === 'start');
        if (!start) fail('the first tune was not handed to Web Audio: ' + JSON.stringify(events));
        const t0 = start.time;
        const freqs = events.filter((e) => e.what === 'frequency');
        const ends = events.filter((e) => e.what === 'gain ramp' && e.value === 0);
        const got = freqs.map((f, i) => ({ frequency: f.value, start: f.time - t0, end: ends[i] && ends[i].time - t0 }));
        console.log('first tune as scheduled: ' + got.map((n) =>
            `${n.frequency.toFixed(1)} Hz ${n.start.toFixed(4)}..${n.end.toFixed(4)} s`).join(', '));
        if (got.length !== wanted.length) fail(`${got.length} notes scheduled, not ${wanted.length}`);
        wanted.forEach((w, i) => {
            const g = got[i];
            if (!near(g.frequency, w.frequency) || !near(g.start, w.start) || !near(g.end, w.end))
                fail(`note ${i + 1}: ${JSON.stringify(g)}, wanted ${JSON.stringify(w)}`);
        });
        const stop = events.find((e) => e.what === 'stop');
        if (!stop || !near(stop.time - t0, eighteenth * 6)) fail('the tune does not stop after its last note');
    } finally {
        await browser.close();
    }

    // A browser as it comes: silence until the first key, sound from then on.
    browser = await launch();
    try {
        const page = await open(browser, pathToFileURL(pageFile('fourview')).href, recordAudio);
        await waiting(page, 0);
        if ((await page.evaluate(() => window.recordedAudio)).length)
            fail('a tune was scheduled before any key');
        await page.keyboard.press('a');
        await waiting(page, 1);
        const f = (await page.evaluate(() => window.recordedAudio)).filter((e) => e.what === 'frequency');
        // The second welcome page's tune, "l18o3g".
        if (f.length !== 1 || !near(f[0].value, 65.4 * Math.pow(2, 3 + 7 / 12)))
            fail('after the first key the next tune did not sound: ' + JSON.stringify(f));
    } finally {
        await browser.close();
    }
}

// Escape during the variant's null-figure series of 180 frames (3 s at 60
// frames a second): the series stops, and the picture is the replay's for
// Escape at the same frame.
async function escape(browser) {
    const page = await open(browser, pathToFileURL(pageFile('fourview2')).href);
    await typeKeys(page, welcome.keys);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.body.dataset.keys === '5', { polling: 10 });
    const started = Date.now();
    await new Promise((r) => setTimeout(r, 500));
    await page.keyboard.press('Escape');
    await waiting(page, 6);
    const seconds = (Date.now() - started) / 1000;
    const frames = (await page.evaluate(() => fourviewPage.frameWork.length));
    console.log(`Escape after 0.5 s: the series stopped after ${frames} of 180 frames, ${seconds.toFixed(2)} s`);
    if (!(frames > 1 && frames < 150)) fail(`the series was not cut short: ${frames} frames`);
    const shot = path.join(workDir, 'escape-page.png');
    await (await page.$('canvas')).screenshot({ path: shot });
    // The replay's frames come every 1/60 s; Escape seen after the frame
    // `frames - 1` ended.
    for (let k = Math.max(1, frames - 2); k <= frames + 1; ++k) {
        const want = replayPicture(replay2, welcome.tokens + ` enter esc@${((k - 0.5) / 60).toFixed(4)}`, `escape-${k}`);
        if (spawnSync(compare, [shot, want]).status === 0) {
            console.log(`the page's picture is the replay's with Escape in frame ${k}`);
            return;
        }
    }
    fail(`the page's picture after Escape is none of the replay's near frame ${frames}`);
}

// The language: the browser's first language (Dutch or Flemish gives Dutch,
// any other English), unless the address says #taal=nl or #taal=en, among
// other parameters of the fragment. The picture is the replay's in that
// language, and the page's own line says it too.
async function language(browser) {
    const cases = [
        { program: 'fourview', languages: ['en-US', 'en'], hash: '', taal: 'en' },
        { program: 'fourview', languages: ['de-DE', 'nl'], hash: '', taal: 'en' },
        { program: 'fourview', languages: ['nl-BE', 'en'], hash: '', taal: 'nl' },
        { program: 'fourview', languages: ['en-GB'], hash: '#taal=nl', taal: 'nl' },
        { program: 'fourview', languages: ['nl-NL'], hash: '#toetsen&taal=en', taal: 'en' },
        { program: 'fourview', languages: ['nl-NL'], hash: '#taal=xx', taal: 'nl' },
        { program: 'fourview2', languages: ['nl-NL'], hash: '#taal=en', taal: 'en' },
    ];
    for (const c of cases) {
        const what = `${c.program} with ${c.languages.join(',')} ${c.hash}`;
        const page = await open(browser, pathToFileURL(pageFile(c.program)).href + c.hash, null, c.languages);
        await typeKeys(page, welcome.keys);
        const tool = c.program === 'fourview' ? replay : replay2;
        await sameAsReplay(page, tool, welcome.tokens, `language-${c.program}-${c.taal}`, ['--taal', c.taal]);
        // The line under the screen: a Dutch text of the table, or its English,
        // and the link to the picture, which carries the language.
        const [lang, line, table, link, href] = await page.evaluate(() =>
            [document.documentElement.lang, document.getElementById('hulp').textContent, fourviewTalen.en,
             document.getElementById('link').textContent, document.getElementById('link').href]);
        const texts = c.taal === 'nl' ? Object.keys(table) : Object.values(table).filter((t) => !(t in table));
        if (lang !== c.taal || !texts.includes(line)) fail(`${what}: the page is in "${lang}": ${line}`);
        const wanted = { nl: 'link naar dit beeld (4 toetsen)', en: 'link to this picture (4 keys)' }[c.taal];
        if (link !== wanted || !/[#&]taal=[a-z]+&keys=/.test(href)) fail(`${what}: the link reads "${link}": ${href}`);
        const linked = await open(browser, href, null, ['de-DE']);
        await waiting(linked, welcome.keys.length);
        if (await linked.evaluate(() => document.documentElement.lang) !== c.taal)
            fail(`${what}: its link opens in another language`);
        await linked.close();
        console.log(`${what}: ${c.taal}`);
        await page.close();
    }
    // A link with another language, followed from the page: it starts again in it.
    {
        const page = await open(browser, pathToFileURL(pageFile('fourview')).href + '#taal=nl', null, ['nl']);
        await typeKeys(page, welcome.keys);
        await Promise.all([page.waitForNavigation({ waitUntil: 'load' }),
                           page.evaluate(() => { location.hash = 'keys=&taal=en'; })]);
        await typeKeys(page, welcome.keys);
        await sameAsReplay(page, replay, welcome.tokens, 'language-followed-link', ['--taal', 'en']);
        console.log('a link to #keys=&taal=en followed from the Dutch page: en');
        await page.close();
    }
    // A link that cannot be played says so in the page's language.
    {
        const page = await open(browser, pathToFileURL(pageFile('fourview')).href + '#keys=%zz&taal=en', null, ['nl']);
        await waiting(page, 0);
        const message = await page.evaluate(() => document.getElementById('melding').textContent);
        if (!message.startsWith('The link was not played: the keys are not properly URL-encoded'))
            fail('a bad link in English says: ' + message);
        await page.screenshot({ path: path.join(workDir, 'language-bad-link.png') });
        console.log('a bad link, in English: ' + message);
        await page.close();
    }
    // The line once the program has ended: " -> END", Enter.
    const page = await open(browser, pathToFileURL(pageFile('fourview')).href + '#taal=en', null, ['nl']);
    await typeKeys(page, [...welcome.keys, 'ArrowUp', 'Enter']);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.body.dataset.state === 'ended', { timeout: 30000, polling: 20 });
    const line = await page.evaluate(() => document.getElementById('hulp').textContent);
    if (line !== 'fourview has ended; reload the page to start it again.') fail('the ended page says: ' + line);
    console.log('ended, in English: ' + line);
    await page.close();
}

(async () => {
    fs.mkdirSync(workDir, { recursive: true });
    const checks = { pictures, idle, escape, language };
    if (check === 'sound') {
        await sound();
    } else if (checks[check]) {
        const browser = await launch();
        try {
            await checks[check](browser);
        } finally {
            await browser.close();
        }
    } else {
        fail('unknown check ' + check);
    }
    if (!process.exitCode) console.log('PASS');
})().catch((e) => {
    if (!process.exitCode) console.error('FAIL: ' + (e && e.stack || e));
    process.exitCode = 1;
});
