// The pages in a browser engine, headless, against the replay tools:
//   node page_test.js CHECK ENGINE PAGES_DIR REPLAY REPLAY2 E2E_COMPARE WORK_DIR
// CHECK is one of: pictures, idle, sound, escape, screen, restart, language,
// drag, reader, fullscreen, tekst, bewaar; ENGINE one
// of chromium, firefox, webkit (engines.js). Each key is typed once the page
// waits for one, as a patient user would, like the window test does.
'use strict';
const fs = require('fs');
const path = require('path');
const http = require('http');
const zlib = require('zlib');
const { pathToFileURL } = require('url');
const { execFileSync, spawnSync } = require('child_process');
const { launch, Missing, treeTimes, cpuBetween, sleep, ratioWindow } = require('./engines');

const [check, engine, pagesDir, replay, replay2, compare, workDir] = process.argv.slice(2);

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
// The pages in Dutch, as the replay tool's pictures are, whatever the browser's language.
const pageUrl = (name, fragment = '#taal=nl') => pathToFileURL(pageFile(name)).href + fragment;

// Until the page waits for a key with `taken` keys taken.
async function waiting(page, taken, timeout = 30000) {
    try {
        await page.waitFor((n) => document.body.dataset.state === 'waiting' &&
                                  document.body.dataset.keys === String(n), taken, timeout);
    } catch (e) {
        const s = await page.evaluate(() => [document.body.dataset.state, document.body.dataset.keys]);
        fail(`the page did not come to wait after ${taken} keys (state ${s[0]}, keys ${s[1]})`);
    }
}

async function typeKeys(page, keys) {
    for (let i = 0; i < keys.length; ++i) {
        await waiting(page, i);
        await page.press(keys[i]);
    }
    await waiting(page, keys.length);
}

function replayPicture(program, tokens, name, options = []) {
    const out = path.join(workDir, name);
    fs.rmSync(out, { recursive: true, force: true });
    execFileSync(program, [...options, '-', out], { input: tokens });
    return path.join(out, 'final.png');
}

// What the page drew: the canvas's own 640x480 pixels. (How the canvas is
// shown on the screen is the screen check's.)
async function canvasPicture(page, file) {
    const url = await page.evaluate(() => document.getElementById('scherm').toDataURL('image/png'));
    fs.writeFileSync(file, Buffer.from(url.slice(url.indexOf(',') + 1), 'base64'));
}

async function sameAsReplay(page, program, tokens, name, options = []) {
    const shot = path.join(workDir, name + '-page.png');
    await canvasPicture(page, shot);
    const want = replayPicture(program, tokens, name, options);
    const r = spawnSync(compare, [shot, want], { encoding: 'utf8' });
    if (r.status !== 0) fail(`${name}: the page differs from the replay's picture: ${r.stdout}${r.stderr}`);
    return r.stdout.trim();
}

// The same keys twice: as the browser's key names and as replay tokens.
const welcome = { keys: ['a', 'Escape', '7', 'Tab'], tokens: 'a esc 7 tab' };
const toEnd = { keys: [...welcome.keys, 'ArrowUp', 'Enter', 'Enter'], tokens: welcome.tokens + ' up enter enter' };
const scripts = {
    fourview: [
        { name: 'first-screen', keys: [], tokens: '' },
        { name: 'main-menu', keys: welcome.keys, tokens: welcome.tokens },
        { name: 'preference', keys: [...welcome.keys, 'ArrowUp', 'ArrowUp', 'ArrowUp', 'Enter', 'ArrowDown', 'ArrowRight'],
          tokens: welcome.tokens + ' up up up enter down right' },
        { name: 'sinusoid', keys: [...welcome.keys, 'ArrowDown', 'Enter', ...Array(8).fill('ArrowDown'), 'Enter',
                                   'Enter', 'Enter', 'Enter', 'Enter'],
          tokens: welcome.tokens + ' down enter' + ' down'.repeat(8) + ' enter enter enter enter enter', frames: true },
        { name: 'typed-function', keys: [...welcome.keys, 'ArrowDown', 'Enter', 'ArrowUp', 'Enter',
                                         ...'Z^3 - 2i/z'.split(''), ...Array(10).fill('Enter')],
          tokens: welcome.tokens + ' down enter up enter "Z^3 - 2i/z"' + ' enter'.repeat(10) },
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

// The README's figures for the pages, "`fourview.html` is 445 kB (154 kB
// compressed with gzip), `fourview2.html` 439 kB (150 kB)", by page.
function readmeSizes() {
    const readme = fs.readFileSync(path.join(__dirname, '..', '..', 'README.md'), 'utf8').replace(/\s+/g, ' ');
    const sizes = {};
    for (const m of readme.matchAll(/`(fourview2?)\.html`(?: is)? (\d+) kB \((\d+) kB/g))
        sizes[m[1]] = { size: Number(m[2]), compressed: Number(m[3]) };
    return sizes;
}

async function pictures(browser) {
    const stated = readmeSizes();
    for (const [program, tool] of [['fourview', replay], ['fourview2', replay2]]) {
        const file = pageFile(program);
        const size = fs.statSync(file).size;
        const compressed = zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length;
        console.log(`${program}.html: ${size} bytes, ${compressed} compressed with gzip -9`);
        if (size >= 1024 * 1024) fail(`${program}.html is ${size} bytes, not under 1 MB`);
        // A kilobyte either way: the README rounds, and a small change to the
        // page need not touch it.
        const near = (kB, bytes) => Math.abs(kB - bytes / 1000) <= 1.5;
        const s = stated[program];
        if (!s || !near(s.size, size) || !near(s.compressed, compressed))
            fail(`the README gives ${program}.html as ${s ? `${s.size} kB (${s.compressed} kB compressed)` : 'nothing'}; ` +
                 `the build's is ${(size / 1000).toFixed(0)} kB (${(compressed / 1000).toFixed(0)} kB)`);
        for (const s of scripts[program]) {
            const page = await browser.open(pageUrl(program));
            const title = await page.evaluate(() => document.title);
            if (title !== program) fail(`the title of ${program}.html is "${title}"`);
            await typeKeys(page, s.keys);
            const result = await sameAsReplay(page, tool, s.tokens, `${program}-${s.name}`);
            console.log(`${program} ${s.name}: ${result}`);
            if (s.name === 'first-screen') {
                const [shown, waits] = await page.evaluate(() => [fourviewPage.firstShown, fourviewPage.firstWait]);
                console.log(`${program}: the first screen shown ${shown.toFixed(0)} ms after the page began, ` +
                            `its wait for a key (after its tune) at ${waits.toFixed(0)} ms`);
                // The first tune lasts 2/3 s, sounding or not: the program waits it out.
                if (program === 'fourview' && !(waits - shown >= 600)) fail(`${program} did not wait for its first tune`);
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
    // It asks the server for nothing else, not even /favicon.ico: its icon
    // is in it.
    const file = pageFile('fourview');
    const asked = [];
    const server = http.createServer((req, res) => {
        asked.push(req.url);
        if (req.url !== '/fourview.html') {
            res.writeHead(404);
            res.end();
            return;
        }
        res.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
        res.end(fs.readFileSync(file));
    });
    await new Promise((r) => server.listen(0, '127.0.0.1', r));
    try {
        const page = await browser.open(`http://127.0.0.1:${server.address().port}/fourview.html#taal=nl`);
        await typeKeys(page, welcome.keys);
        console.log('fourview from a web server: ' + await sameAsReplay(page, replay, welcome.tokens, 'served-main-menu'));
        const icon = await page.evaluate(() => document.querySelector('link[rel=icon]').href.slice(0, 26));
        await sleep(1000);
        await page.close();
        if (asked.length !== 1 || icon !== 'data:image/svg+xml,<svg xm')
            fail(`the page asked the server for ${asked.join(', ')}; its icon is ${icon}...`);
        console.log(`the server was asked for ${asked.join(', ')} only; the icon is a data: URL`);
    } finally {
        server.close();
    }
}

// The cost of a page at rest as a laptop feels it: the CPU time of the whole
// browser, every process and thread, while the page waits at the main menu,
// beside an empty page with a canvas measured the same way in the same run.
// A page that works while it waits (a running audio context, a timer, an
// animation loop) costs several per cent of a core more in every sample;
// the smallest of a few samples each keeps out what the loaded machine adds.
const idleLimit = { chromium: 0.005, firefox: 0.01, webkit: 0.01 };  // of a core, over the empty page
const idleSeconds = 5;

async function idle(browser) {
    const empty = path.join(workDir, 'empty.html');
    fs.writeFileSync(empty, '<!DOCTYPE html><html><head><meta charset="utf-8"><title>empty</title>' +
        '<style>html, body { margin: 0; height: 100%; background: #000; }</style></head>' +
        '<body><canvas width="640" height="480"></canvas>' +
        '<script>document.querySelector("canvas").getContext("2d", { alpha: false }).fillRect(0, 0, 640, 480);</script>' +
        '</body></html>');
    const atRest = {
        async empty(page) {},
        async fourview(page) {
            await typeKeys(page, welcome.keys);
            // The main menu's tune has ended and a second has passed: the
            // audio context rests.
            try {
                await page.waitFor(() => fourviewPage.sound !== 'running', null, 15000);
            } catch (e) {
                fail('the audio context still runs long after the main menu\'s tune');
            }
        },
        async fourview2(page) {
            await typeKeys(page, welcome.keys);
            const sound = await page.evaluate(() => fourviewPage.sound);
            if (sound !== 'none') fail(`fourview2, which never sounds, made an audio context (${sound})`);
        },
    };
    const urls = { empty: pathToFileURL(empty).href, fourview: pageUrl('fourview'), fourview2: pageUrl('fourview2') };
    const samples = { empty: [], fourview: [], fourview2: [] };
    const cost = (name) => Math.min(...samples[name]) - Math.min(...samples.empty);
    const limit = idleLimit[browser.engine];
    const names = Object.keys(samples);
    await sleep(3000);  // the browser's own start-up work
    for (let round = 1; round <= 4; ++round) {
        // Each page in turn comes first, after the browser's start or the
        // last page's close.
        const first = (round - 1) % names.length;
        for (const name of [...names.slice(first), ...names.slice(0, first)]) {
            const page = await browser.open(urls[name]);
            await atRest[name](page);
            await sleep(2000);  // what loading and the keys set going has settled
            const before = treeTimes(browser.rootPid);
            const t0 = process.hrtime.bigint();
            await sleep(idleSeconds * 1000);
            const after = treeTimes(browser.rootPid);
            const seconds = Number(process.hrtime.bigint() - t0) / 1e9;
            samples[name].push(cpuBetween(before, after) / seconds);
            await page.close();
        }
        console.log(`round ${round}: ` + Object.entries(samples).map(([n, v]) =>
            `${n} ${(v[v.length - 1] * 100).toFixed(2)} %`).join(', ') + ' of a core');
        if (round >= 2 && cost('fourview') <= limit && cost('fourview2') <= limit) break;
    }
    for (const name of ['fourview', 'fourview2']) {
        console.log(`${browser.engine}: ${name} at the main menu costs ${(cost(name) * 100).toFixed(2)} % of a core ` +
                    `more than the empty page (${(Math.min(...samples.empty) * 100).toFixed(2)} %); at most ${limit * 100} %`);
        if (!(cost(name) <= limit)) fail(`${name} works while it waits for a key: ${(cost(name) * 100).toFixed(2)} % of a core over the empty page`);
    }
}

// Records what the page hands to Web Audio: the frequency and gain changes
// of every oscillator, and when each one starts and stops, with whether the
// browser held the user to have acted by then.
function recordAudio() {
    window.recordedAudio = [];
    const record = (what, value, time) => window.recordedAudio.push({
        what, value, time, acted: !navigator.userActivation || navigator.userActivation.hasBeenActive });
    const Context = window.AudioContext || window.webkitAudioContext;
    const createOscillator = Context.prototype.createOscillator;
    Context.prototype.createOscillator = function () {
        const o = createOscillator.call(this);
        o.frequency.label = 'frequency';
        const start = o.start, stop = o.stop;
        o.start = function (t) { record('start', 0, t); return start.call(this, t); };
        o.stop = function (t) { record('stop', 0, t); return stop.call(this, t); };
        return o;
    };
    for (const method of ['suspend', 'close']) {
        const original = Context.prototype[method];
        Context.prototype[method] = function () {
            record(method, 0, this.currentTime);
            return original.call(this);
        };
    }
    const createGain = Context.prototype.createGain;
    Context.prototype.createGain = function () {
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

const near = (a, b) => Math.abs(a - b) < 1e-6;
const noteFrequency = (octave, semitone) => 65.4 * Math.pow(2, octave + semitone / 12);

// A tune exactly as scheduled: notes [octave, semitone, start] (starts and
// length in units of the tune's note length), each sounding 7/8 of its
// length, then the oscillator's stop.
function tuneAsScheduled(events, what, unit, notes, stopAt) {
    const wanted = notes.map(([octave, semitone, at]) => ({
        frequency: noteFrequency(octave, semitone), start: unit * at, end: unit * at + unit * 7 / 8,
    }));
    const start = events.find((e) => e.what === 'start');
    if (!start) fail(`${what} was not handed to Web Audio: ` + JSON.stringify(events));
    const t0 = start.time;
    const freqs = events.filter((e) => e.what === 'frequency');
    const ends = events.filter((e) => e.what === 'gain ramp' && e.value === 0);
    const got = freqs.map((f, i) => ({ frequency: f.value, start: f.time - t0, end: ends[i] && ends[i].time - t0 }));
    console.log(`${what} as scheduled: ` + got.map((n) =>
        `${n.frequency.toFixed(1)} Hz ${n.start.toFixed(4)}..${n.end.toFixed(4)} s`).join(', '));
    if (got.length !== wanted.length) fail(`${what}: ${got.length} notes scheduled, not ${wanted.length}`);
    wanted.forEach((w, i) => {
        const g = got[i];
        if (!near(g.frequency, w.frequency) || !near(g.start, w.start) || !near(g.end, w.end))
            fail(`${what}, note ${i + 1}: ${JSON.stringify(g)}, wanted ${JSON.stringify(w)}`);
    });
    const stop = events.find((e) => e.what === 'stop');
    if (!stop || !near(stop.time - t0, unit * stopAt)) fail(`${what} does not stop after its last note`);
}

// The first welcome tune, "p18l18o3cdfa>c": a pause of 1/18, then five notes
// of 1/18 (at 120 quarter notes a minute, 1/9 s).
const firstTuneAsScheduled = (events) => tuneAsScheduled(events, 'the first welcome tune', 2 / 18,
    [[3, 0, 1], [3, 2, 2], [3, 5, 3], [3, 9, 4], [4, 0, 5]], 6);
// The main menu's tune, "l21o3cp21gp21>c": notes of 1/21 (2/21 s) with
// pauses as long between them.
const menuTuneAsScheduled = (events) => tuneAsScheduled(events, 'the main menu\'s tune', 2 / 21,
    [[3, 0, 0], [3, 7, 2], [4, 0, 4]], 5);

// After a key the next welcome page's tune, "l18o3g", is handed to Web
// Audio; a second after it has ended the context is closed (a suspended one
// keeps Chromium's audio thread busy for seconds), and the next key's tune
// has a new one.
async function tuneAfterKeyThenRest(page) {
    await page.evaluate(() => { window.recordedAudio.length = 0; });
    await page.press('a');
    await waiting(page, 1);
    const f = (await page.evaluate(() => window.recordedAudio)).filter((e) => e.what === 'frequency');
    if (f.length !== 1 || !near(f[0].value, noteFrequency(3, 7)))
        fail('after the first key the next tune did not sound: ' + JSON.stringify(f));
    try {
        await page.waitFor(() => fourviewPage.sound === 'none' &&
                                 window.recordedAudio.some((e) => e.what === 'close'), null, 15000);
    } catch (e) {
        fail(`the audio context is not closed after the tune (${await page.evaluate(() => fourviewPage.sound)})`);
    }
    // Not before the tune has ended and a second has passed (where the
    // context ran at all: a browser without a sound device may never start it).
    const events = await page.evaluate(() => window.recordedAudio);
    if (events.some((e) => e.what === 'suspend')) fail('the audio context was suspended, not closed');
    const stop = events.find((e) => e.what === 'stop'), rest = events.find((e) => e.what === 'close');
    if (rest.time > 0 && !(rest.time >= stop.time + 0.95))
        fail(`the context rested at ${rest.time.toFixed(3)} s, its tune ending at ${stop.time.toFixed(3)} s`);
    console.log(rest.time > 0 ? `the tune ended at ${stop.time.toFixed(3)} s of audio time, the context was closed at ${rest.time.toFixed(3)} s`
                              : 'the context never ran (this browser starts none here); it was closed after the tune');
    await page.press('Escape');
    await waiting(page, 2);
    const g = (await page.evaluate(() => window.recordedAudio)).filter((e) => e.what === 'frequency');
    // The third welcome page's tune, "l18o3e".
    if (g.length !== 2 || !near(g[1].value, noteFrequency(3, 4)))
        fail('after the context was closed the next tune did not sound: ' + JSON.stringify(g));
    const state = await page.evaluate(() => fourviewPage.sound);
    if (state === 'suspended') console.log('a new context was made (it starts when the browser lets it)');
    console.log('tunes after keys as scheduled, and the context closed in between');
    // The last welcome keys, and the main menu's tune note for note.
    await page.press('7');
    await waiting(page, 3);
    await page.evaluate(() => { window.recordedAudio.length = 0; });
    await page.press('Tab');
    await waiting(page, 4);
    menuTuneAsScheduled(await page.evaluate(() => window.recordedAudio));
}

async function sound() {
    if (engine === 'chromium') {
        // A browser that lets pages sound from the start.
        const browser = await launch('chromium', { autoplay: true });
        try {
            const page = await browser.open(pageUrl('fourview'), { preload: recordAudio });
            await waiting(page, 0);
            firstTuneAsScheduled(await page.evaluate(() => window.recordedAudio));
        } finally {
            await browser.close();
        }
    }
    const browser = await launch(engine);
    try {
        if (engine === 'webkit') {
            // WebDriver runs no script before the page's own: the recorder
            // comes after the first tune.
            const page = await browser.open(pageUrl('fourview'));
            await waiting(page, 0);
            await page.evaluate(recordAudio);
            await tuneAfterKeyThenRest(page);
        } else {
            // A browser as it comes: silence until the user has acted, sound
            // from the first key on. (The test's own calls into the page may
            // count as the user's acts, as the browser sees it.)
            const page = await browser.open(pageUrl('fourview'), { preload: recordAudio });
            await waiting(page, 0);
            if ((await page.evaluate(() => window.recordedAudio)).some((e) => e.what === 'start' && !e.acted))
                fail('a tune was scheduled before the user acted');
            await tuneAfterKeyThenRest(page);
        }
    } finally {
        await browser.close();
    }
}

// Escape during the variant's null-figure series of 180 frames (3 s at 60
// frames a second): the series stops, and the picture is the replay's for
// Escape at the same frame.
async function escape(browser) {
    const page = await browser.open(pageUrl('fourview2'));
    await typeKeys(page, welcome.keys);
    await page.press('Enter');
    await page.waitFor(() => document.body.dataset.keys === '5', null, 30000);
    const started = Date.now();
    await sleep(500);
    await page.press('Escape');
    await waiting(page, 6);
    const seconds = (Date.now() - started) / 1000;
    const frames = (await page.evaluate(() => fourviewPage.frameWork.length));
    console.log(`Escape after 0.5 s: the series stopped after ${frames} of 180 frames, ${seconds.toFixed(2)} s`);
    if (!(frames > 1 && frames < 150)) fail(`the series was not cut short: ${frames} frames`);
    const shot = path.join(workDir, 'escape-page.png');
    await canvasPicture(page, shot);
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

// A rotation series turned by hand: a mouse drag across the screen pauses
// the circle/hyperbola's series and turns it, a one-finger drag turns it
// back, a notch of the wheel steps it, the key bar's pause key goes on with
// the series, and with a plane chosen a diagonal drag turns it in the plane
// and its complement. Each time the link under the screen holds the keys the
// drags stood for (Space, a "+" or "-" for every two screen pixels across,
// an Up or Down for every two up or down), and the replay tool draws the
// page's picture from them.
async function drag(browser) {
    const page = await browser.open(pageUrl('fourview', '#toetsen&taal=nl'));
    const circle = [...welcome.keys, 'ArrowDown', 'Enter', 'ArrowDown', 'Enter', 'Enter', 'Enter', 'Enter', 'Enter'];
    await typeKeys(page, circle);
    const [left, top, width] = await page.evaluate(() => {
        const b = document.getElementById('scherm').getBoundingClientRect();
        return [b.left, b.top, b.width];
    });
    const pixel = width / 640;  // CSS pixels a screen pixel
    const words = () => page.evaluate(() => document.getElementById('link').dataset.keys);
    // A key's count in the link's words: typed characters that follow one
    // another may stand together in one text word ("++").
    const count = (w, key) => w.split(/\s+/).reduce((n, t) => {
        const word = t.replace(/@[0-9.]*$/, '');
        if (word.length > 2 && word.startsWith('"') && word.endsWith('"'))
            return n + [...word.slice(1, -1).replace(/\\(.)/g, '$1')].filter((c) => c === key).length;
        return n + (word === key ? 1 : 0);
    }, 0);
    let taken = circle.length;
    async function turned(keys, name, check) {
        taken += keys;
        await waiting(page, taken);
        const w = await words();
        check(w);
        console.log(`${name}: ${await sameAsReplay(page, replay, w, 'drag-' + name)}; the link ends "${w.slice(-60)}"`);
    }

    await page.press('Enter');  // " -> AFBEELDEN": the series runs
    await page.waitFor(() => fourviewPage.frameWork.length >= 1, null, 30000);
    // Forty-one screen pixels to the right in four moves: Space, then 20
    // degrees. Each drag goes half a degree past its whole degrees, so that a
    // browser that rounds its pointer to whole CSS pixels on a screen scaled
    // by a fraction still gives them.
    await page.drag(left + width / 2, top + 240 * pixel, Array(4).fill([10.25 * pixel, 0]), 'mouse');
    await turned(1 + 1 + 20, 'mouse', (w) => {
        if (count(w, 'space') !== 1 || count(w, '+') !== 20) fail(`a mouse drag gave the link "${w}"`);
    });
    // Thirteen screen pixels back with a finger: six degrees.
    await page.drag(left + width / 2, top + 300 * pixel, Array(3).fill([-13 / 3 * pixel, 0]), 'touch');
    await turned(6, 'touch', (w) => {
        if (count(w, 'space') !== 1 || count(w, '-') !== 6) fail(`a touch drag gave the link "${w}"`);
    });
    // A notch of the wheel up: one image on, Right.
    await page.wheel(left + width / 2, top + 240 * pixel, -100);
    await turned(1, 'wheel', (w) => {
        if (count(w, 'right') !== 1) fail(`a notch of the wheel gave the link "${w}"`);
    });
    // The plane x1-y1 (key 3), then a diagonal mouse drag: ten degrees
    // across in it, six up in its complement x2-y2, Up for each. The live
    // region tells of the turn once, when it has settled.
    await page.press('3');
    await page.evaluate(() => {
        window.announced = 0;
        new MutationObserver((records) => { window.announced += records.length; })
            .observe(document.getElementById('nieuw'), { childList: true });
    });
    await page.drag(left + width / 2, top + 240 * pixel, Array(2).fill([10.25 * pixel, -6.25 * pixel]), 'mouse');
    await turned(1 + 10 + 6, 'plane', (w) => {
        if (count(w, '3') !== 1 || count(w, '+') !== 30 || count(w, 'up') !== 6) fail(`a drag in a plane gave the link "${w}"`);
    });
    await sleep(800);
    const announced = await page.evaluate(() => window.announced);
    if (announced !== 1) fail(`the turn by hand was announced ${announced} times`);
    // The pause key: the series goes on from 40 degrees to its end.
    const key = await page.evaluate(() => {
        const k = document.querySelector('#toetsen [data-key="space"]');
        const b = k.getBoundingClientRect();
        return [b.left + b.width / 2, b.top + b.height / 2, k.getAttribute('aria-label'), k.title, !!k.querySelector('svg')];
    });
    if (key[2] !== 'pauze' || key[3] !== 'pauze' || !key[4])
        fail(`the key bar's pause key is "${key[2]}", titled "${key[3]}"${key[4] ? '' : ', with no sign drawn'}`);
    await page.drag(key[0], key[1], [], 'mouse');
    await turned(1, 'pause-key', (w) => {
        if (count(w, 'space') !== 2) fail(`the pause key gave the link "${w}"`);
    });
    await page.close();
    await editorDrag(browser);
}

// In the projection-axes editor the mouse, and a finger, drag the tips of
// the x2 and y2 axes: the link holds the editor's keys they stood for (one
// a wait), and the replay draws the page's picture from them.
async function editorDrag(browser) {
    const page = await browser.open(pageUrl('fourview', '#toetsen&taal=nl'));
    await typeKeys(page, [...welcome.keys, 'ArrowDown', 'ArrowDown', 'ArrowDown', 'Enter']);
    const [left, top, width] = await page.evaluate(() => {
        const b = document.getElementById('scherm').getBoundingClientRect();
        return [b.left, b.top, b.width];
    });
    const pixel = width / 640;
    // A point (u, v) of the editor's window, -2.6..2.6 by -2..2, in CSS pixels.
    const at = (len, degrees) => {
        const r = degrees * Math.PI / 180;
        return [left + (len * Math.cos(r) + 2.6) / 5.2 * 639 * pixel, top + (2 - len * Math.sin(r)) / 4 * 479 * pixel];
    };
    // Until the keys the drag owes have all been taken.
    async function settled() {
        let keys = -1;
        for (;;) {
            await sleep(300);
            const now = await page.evaluate(() => document.body.dataset.state === 'waiting' ? document.body.dataset.keys : 'busy');
            if (now === keys) return Number(now);
            keys = now;
        }
    }
    const words = () => page.evaluate(() => document.getElementById('link').dataset.keys);
    const drags = [
        { name: 'x2', from: at(0.8, 55), to: at(1.2, 100), type: 'mouse', keys: ['up', '+'] },    // longer, turned up
        { name: 'y2', from: at(0.7, -40), to: at(0.4, -150), type: 'touch', keys: ['down', '-'] },  // shorter, turned down
    ];
    let from = 0;
    for (const d of drags) {
        const moves = Array(4).fill([(d.to[0] - d.from[0]) / 4, (d.to[1] - d.from[1]) / 4]);
        await page.drag(d.from[0] + pixel, d.from[1] - pixel, moves, d.type);
        const taken = await settled();
        const w = await words();
        const own = w.split(/\s+/).slice(from);
        for (const k of d.keys)
            if (!own.some((t) => t.replace(/@[0-9.]*$/, '') === k || (t.startsWith('"') && t.includes(k))))
                fail(`the editor's drag of ${d.name} gave the link "${own.join(' ')}", without ${k}`);
        console.log(`axes editor, ${d.type} drag of ${d.name}: ${await sameAsReplay(page, replay, w, 'drag-editor-' + d.name)}; ` +
                    `its keys "${own.join(' ')}"`);
        await page.press('Enter');
        await waiting(page, taken + 1);
        from = (await words()).split(/\s+/).length;
    }
    await page.close();
}

// At the typed function's prompt, one input event of the key bar's text
// field with 60 characters (a paste, a phone keyboard's word) gives them
// all, in order, the signs of mathematics among them. Then a long
// computation: the page answers during it, and Escape goes back to the main
// menu at once.
async function tekst(browser) {
    const toPrompt = [...welcome.keys, 'ArrowDown', 'Enter', 'ArrowUp', 'Enter'];
    const input = (page, t) => page.evaluate((t) => {
        const field = document.getElementById('invoer');
        field.value = t;
        field.dispatchEvent(new Event('input'));
    }, t);
    let page = await browser.open(pageUrl('fourview'));
    await typeKeys(page, toPrompt);
    const text = 'z\u00b2+1+z\u00b3+\u221az+\u03c0\u00b7z+z^4+z^5+6sin(z)+cos(z)/(z-1)+exp(z/2)-3\u00d7z+1,5';
    const characters = [...text].length;
    if (characters !== 60) fail(`the test's text has ${characters} characters`);
    await input(page, text);
    await page.press('Enter');
    await waiting(page, toPrompt.length + characters + 1);
    console.log(`one input event of ${characters} characters: ` +
                await sameAsReplay(page, replay, welcome.tokens + ` down enter up enter "${text}" enter`, 'tekst'));
    await page.close();

    // Text an input method commits (a phone's soft keyboard types this
    // way), and a composition committed: in Chromium, through its protocol.
    if (browser.engine === 'chromium') {
        page = await browser.open(pageUrl('fourview'));
        await typeKeys(page, toPrompt);
        const session = await page.page.createCDPSession();
        await session.send('Input.insertText', { text: 'z\u00b2+\u03c0' });
        await session.send('Input.imeSetComposition', { text: '\u00b7', selectionStart: 1, selectionEnd: 1 });
        await session.send('Input.insertText', { text: '\u00b7' });
        await session.send('Input.insertText', { text: 'z' });
        await session.detach();
        await waiting(page, toPrompt.length + 6);
        await page.press('Enter');
        await waiting(page, toPrompt.length + 7);
        console.log('text committed by an input method: ' +
                    await sameAsReplay(page, replay, welcome.tokens + ' down enter up enter "z\u00b2+\u03c0\u00b7z" enter', 'ime'));
        await page.close();
    }

    // The same as a paste, where the engine lets a page make one.
    page = await browser.open(pageUrl('fourview'));
    await typeKeys(page, toPrompt);
    const pasted = await page.evaluate((t) => {
        try {
            const data = new DataTransfer();
            data.setData('text/plain', t + '\n');
            const event = new ClipboardEvent('paste', { clipboardData: data, bubbles: true });
            if (!event.clipboardData) return false;
            document.dispatchEvent(event);
            return event.defaultPrevented;  // taken (an engine may give a page's own event no text)
        } catch (e) {
            return false;
        }
    }, text);
    if (pasted) {
        await page.press('Enter');
        await waiting(page, toPrompt.length + characters + 1);
        console.log('a paste: ' + await sameAsReplay(page, replay, welcome.tokens + ` down enter up enter "${text}" enter`,
                                                     'geplakt'));
    } else {
        console.log('a paste: this engine gives a paste event a page makes no text');
    }
    await page.close();

    // X^X^...^X, 40 X's, on 1200 by 1200 lines: seconds of work on one thread,
    // long enough that it is still going when Escape comes on a loaded machine.
    page = await browser.open(pageUrl('fourview'));
    await typeKeys(page, toPrompt);
    const x = Array(40).fill('X').join('^');
    await input(page, x);
    let taken = toPrompt.length + x.length;
    await page.press('Enter');
    const dialog = ['Enter', 'Enter', 'Enter', 'Enter', 'Enter', '1', '2', '0', '0', 'Enter', '1', '2', '0', '0', 'Enter'];
    for (const k of dialog) {
        await waiting(page, ++taken, 120000);
        await page.press(k);
    }
    await waiting(page, ++taken, 120000);  // fac's prompt, its default from every point
    await page.press('Enter');
    await waiting(page, ++taken);  // the main menu
    await page.press('Enter');     // " -> AFBEELDEN"
    await sleep(700);
    // The page answers while it computes: no frame of the series is drawn
    // yet when the answer comes. (How fast it answers is measured, not
    // judged: a loaded machine takes longer.)
    const asked = Date.now();
    const [state, framesThen] = await page.evaluate(() => [document.body.dataset.state, fourviewPage.frameWork.length]);
    const answered = (Date.now() - asked) / 1000;
    if (state !== 'running' || framesThen !== 0)
        fail(`the page answered only after the computation (state ${state}, ${framesThen} frames drawn)`);
    const started = Date.now();
    await page.press('Escape');
    // Taken by the computation, which stops; the main menu is drawn at once
    // and plays its tune before it waits.
    await page.waitFor((n) => document.body.dataset.keys === String(n), taken + 2, 30000);
    const seconds = (Date.now() - started) / 1000;
    await waiting(page, taken + 2);
    console.log(`during the computation the page answered in ${answered.toFixed(3)} s; ` +
                `Escape taken after ${seconds.toFixed(3)} s`);
    const frames = await page.evaluate(() => fourviewPage.frameWork.length);
    if (frames !== 0) fail(`${frames} frames were drawn after Escape`);
    await page.close();
}

// A screenshot's pixels: width, height and RGB bytes (ImageMagick decodes).
function readShot(file) {
    const png = fs.readFileSync(file);
    const width = png.readUInt32BE(16), height = png.readUInt32BE(20);
    const rgb = execFileSync('convert', [file, '-depth', '8', 'rgb:-'], { maxBuffer: 1 << 28 });
    if (rgb.length !== width * height * 3) fail(`${file}: ${rgb.length} bytes of pixels for ${width}x${height}`);
    return { width, height, rgb };
}

// A one-pixel checkerboard of white and blue, drawn into the canvas while
// the program waits for a key (it then draws nothing).
function drawCheckerboard() {
    const canvas = document.getElementById('scherm');
    const context = canvas.getContext('2d');
    const image = context.createImageData(640, 480);
    for (let y = 0; y < 480; ++y) {
        for (let x = 0; x < 640; ++x) {
            const i = 4 * (640 * y + x), white = (x + y) % 2 === 0;
            image.data[i] = image.data[i + 1] = white ? 255 : 0;
            image.data[i + 2] = white ? 255 : 0xaa;
            image.data[i + 3] = 255;
        }
    }
    context.putImageData(image, 0, 0);
}

// The screen on the page, from a screenshot in device pixels: every screen
// pixel k x k device pixels of its own colour (scale k whole), or, where the
// screen fills the room evenly (even), k or k + 1 device pixels across and
// down, so that a line is at most one device pixel uneven; from a whole
// device pixel on, and nothing outside the page's black in the room above
// the line.
function crisp(shot, scale, even, roomBottom, what) {
    const picture = readShot(shot);
    const { width, rgb } = picture, height = Math.min(picture.height, roomBottom);
    let x0 = width, y0 = height, x1 = -1, y1 = -1;
    for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
            const i = 3 * (width * y + x);
            if (rgb[i] || rgb[i + 1] || rgb[i + 2]) {
                x0 = Math.min(x0, x); x1 = Math.max(x1, x);
                y0 = Math.min(y0, y); y1 = Math.max(y1, y);
            }
        }
    }
    const w = x1 - x0 + 1, h = y1 - y0 + 1;
    const wantW = Math.round(640 * scale), wantH = Math.round(480 * scale), slack = even ? 1 : 0;
    if (Math.abs(w - wantW) > slack || Math.abs(h - wantH) > slack)
        fail(`${what}: the screen covers ${w}x${h} device pixels at (${x0}, ${y0}), not ${wantW}x${wantH}`);
    const white = (x, y) => { const i = 3 * (width * y + x); return rgb[i] === 255 && rgb[i + 1] === 255 && rgb[i + 2] === 255; };
    // Where each screen column and row begins, from the first row and column.
    const starts = (n, at) => {
        const s = [0];
        for (let i = 1; i < n; ++i) if (at(i) !== at(i - 1)) s.push(i);
        return s;
    };
    const columns = starts(w, (i) => white(x0 + i, y0)), rows = starts(h, (j) => white(x0, y0 + j));
    const lengths = (s, n) => s.map((v, i) => (i + 1 < s.length ? s[i + 1] : n) - v);
    const allowed = even ? [Math.floor(scale), Math.ceil(scale)] : [scale];
    for (const [name, s, n, count] of [['columns', columns, w, 640], ['rows', rows, h, 480]]) {
        const l = lengths(s, n);
        if (s.length !== count || !l.every((v) => allowed.includes(v)))
            fail(`${what}: ${s.length} screen ${name}, of ${[...new Set(l)].sort((a, b) => a - b).join(', ')} device pixels, ` +
                 `not ${count} of ${allowed.join(' or ')}`);
    }
    const column = new Int32Array(w), row = new Int32Array(h);
    columns.forEach((v, i) => column.fill(i, v));
    rows.forEach((v, i) => row.fill(i, v));
    const bad = [];
    for (let y = y0; y <= y1; ++y) {
        for (let x = x0; x <= x1; ++x) {
            const i = 3 * (width * y + x);
            const want = (column[x - x0] + row[y - y0]) % 2 === 0 ? [255, 255, 255] : [0, 0, 0xaa];
            if (rgb[i] !== want[0] || rgb[i + 1] !== want[1] || rgb[i + 2] !== want[2]) {
                if (bad.length < 5) bad.push(`(${x}, ${y}) ${rgb[i]},${rgb[i + 1]},${rgb[i + 2]}`);
                else if (bad.length === 5) bad.push('...');
            }
        }
    }
    if (bad.length) fail(`${what}: screen pixels not whole device pixels of their colour: ${bad.join(' ')}`);
    return `${w}x${h} device pixels at (${x0}, ${y0})` + (even ? `, evenly ${allowed.join(' or ')} a screen pixel` : '');
}

// Keys that the page takes from the browser, and keys it leaves alone: a
// synthetic key goes past the page's handler like a typed one.
const keyTable = [
    { key: 'a', code: 'KeyA', taken: true },
    { key: 'Escape', code: 'Escape', taken: true },
    { key: 'ArrowDown', code: 'ArrowDown', taken: true },
    { key: 'Enter', code: 'Enter', alt: true, taken: true },  // full screen
    { key: 'F11', code: 'F11', taken: true },  // full screen
    // F6 goes between the screen and the line under it, as browsers go
    // between a page's parts with it.
    ...Array.from({ length: 10 }, (_, n) => ({ key: 'F' + (n + 1), code: 'F' + (n + 1), taken: n + 1 === 6 })),
    { key: 'F12', code: 'F12', taken: false },
    { key: 'r', code: 'KeyR', ctrl: true, taken: false },
];

// The checkerboard on the page at the page's ratio, once the page has fitted
// the screen at that ratio.
async function crispAt(page, ratio) {
    // Fitted at this ratio, to the largest whole enlargement that fits the
    // room, or evenly to the room where that leaves the screen under 75 % of
    // its width or height (reckoned here on its own).
    const fitted = () => {
        const r = document.getElementById('ruimte').getBoundingClientRect(), dpr = window.devicePixelRatio;
        const fits = Math.min(Math.floor(r.width * dpr) / 640, Math.floor(r.height * dpr) / 480);
        const even = fits >= 1 && Math.floor(fits) / fits < 0.75;
        return [dpr, fourviewPage.fittedRatio, fourviewPage.scale, even ? fits : Math.floor(fits), even];
    };
    const done = ([dpr, at, scale, k]) => Math.abs(dpr - ratio) < 1e-6 && at === dpr && Math.abs(scale - k) < 0.005;
    const end = Date.now() + 10000;
    let state;
    while (!done(state = await page.evaluate(fitted))) {
        if (Date.now() > end) {
            fail(`at ratio ${ratio} the screen was not re-fitted: ratio ${state[0]}, fitted at ${state[1]}, ` +
                 `${state[2]} device pixels a screen pixel where ${state[3]} fit`);
        }
        await sleep(20);
    }
    const [k, even] = [state[2], state[4]];
    const roomBottom = await page.evaluate(() =>
        Math.floor(document.getElementById('ruimte').getBoundingClientRect().bottom * window.devicePixelRatio));
    const shot = path.join(workDir, `ratio-${ratio}.png`);
    await page.screenshot(shot);
    console.log(`ratio ${ratio}: ${k.toFixed(3)} device pixels a screen pixel, ${crisp(shot, k, even, roomBottom, 'ratio ' + ratio)}`);
    return { k, even };
}

// The centre of an element, clicked.
async function clickOn(page, selector) {
    const [x, y] = await page.evaluate((sel) => {
        const r = document.querySelector(sel).getBoundingClientRect();
        return [r.left + r.width / 2, r.top + r.height / 2];
    }, selector);
    await page.click(x, y);
}

// The screen shrunk into a small window's room: inside it, filling its width
// or height, never under the line below it, the hint shown or left out as
// the window's size asks.
async function smallWindow(page, what) {
    try {
        await page.waitFor(() => {
            const r = document.getElementById('ruimte').getBoundingClientRect();
            return Math.abs(fourviewPage.scale - Math.min(r.width / 640, r.height / 480) * devicePixelRatio) < 0.01;
        }, null, 10000);
    } catch (e) {
        fail(`${what}: the screen was not fitted to its room`);
    }
    const r = await page.evaluate(() => {
        const rect = (e) => { const b = e.getBoundingClientRect(); return [b.left, b.top, b.right, b.bottom]; };
        const line = document.getElementById('regel'), help = document.getElementById('hulp');
        return { c: rect(document.getElementById('scherm')), room: rect(document.getElementById('ruimte')),
                 line: rect(line), lineHeight: line.getBoundingClientRect().height,
                 overflow: line.scrollWidth > line.clientWidth, helpShown: help.offsetParent !== null,
                 link: rect(document.getElementById('link')), w: innerWidth, h: innerHeight,
                 smooth: getComputedStyle(document.getElementById('scherm')).imageRendering };
    });
    const [cl, ct, cr, cb] = r.c;
    const within = cl >= r.room[0] - 0.5 && ct >= r.room[1] - 0.5 && cr <= r.room[2] + 0.5 && cb <= r.room[3] + 0.5;
    const fills = Math.abs(cr - cl - (r.room[2] - r.room[0])) < 1 || Math.abs(cb - ct - (r.room[3] - r.room[1])) < 1;
    const aspect = Math.abs((cr - cl) * 3 - (cb - ct) * 4) < 4;
    const small = r.w <= 320 || r.h <= 320;
    console.log(`${what} (${r.w}x${r.h}): the screen ${(cr - cl).toFixed(1)}x${(cb - ct).toFixed(1)} at (${cl.toFixed(1)}, ${ct.toFixed(1)}), ` +
                `the line ${r.lineHeight.toFixed(0)} px high from ${r.line[1].toFixed(0)} to ${r.line[3].toFixed(0)}, ` +
                `its hint ${r.helpShown ? 'shown' : 'left out'}, image-rendering ${r.smooth}`);
    if (!within || !fills || !aspect) fail(`${what}: the screen does not fit its room: ${JSON.stringify(r)}`);
    if (cb > r.line[1] + 0.5 || r.line[3] > r.h + 0.5) fail(`${what}: the screen and the line under it overlap: ${JSON.stringify(r)}`);
    // The link in sight (a small window's line, its hint shown, scrolls).
    if ((!small || !r.helpShown) && (r.link[1] < r.line[1] - 0.5 || r.link[3] > r.line[3] + 0.5))
        fail(`${what}: the link is cut from the line: ${JSON.stringify(r)}`);
    if (r.overflow || (!small && r.lineHeight < 30)) fail(`${what}: the line under the screen does not wrap: ${JSON.stringify(r)}`);
    if (!small && !r.helpShown) fail(`${what}: the hint is left out of a window that has room for it`);
    if (r.smooth === 'pixelated' || r.smooth === 'crisp-edges') fail(`${what}: the shrunk screen is not smoothed (${r.smooth})`);
    return r;
}

async function screen(browser) {
    const ratios = [1, 1.1, 1.25, 1.5, 1.75, 2, 3];
    const page = await browser.open(pageUrl('fourview'));
    await waiting(page, 0);
    await page.evaluate(drawCheckerboard);
    if (engine === 'firefox') {
        // One window, its ratio changed under the page (a zoom, another screen).
        for (const ratio of ratios) {
            await page.setViewport(ratioWindow.width, ratioWindow.height, ratio);
            await crispAt(page, ratio);
        }
    } else {
        // Chromium's emulated ratio is the page drawn at ratio 1 and scaled
        // as a picture (blended edges whatever the page does), and WebKitGTK
        // scales by whole factors only, set at its start: so each ratio is a
        // browser of its own on a screen of that ratio. WebKit's canvas is
        // its accelerated one here, as it draws by default; the phone's
        // windows below take the one painted on the CPU.
        for (const ratio of engine === 'webkit' ? ratios.filter(Number.isInteger) : ratios) {
            const b = await launch(engine, { ratio, acceleratedCanvas: true });
            try {
                const p = await b.open(pageUrl('fourview'));
                await waiting(p, 0);
                await p.evaluate(drawCheckerboard);
                await crispAt(p, ratio);
            } finally {
                await b.close();
            }
        }
    }
    // A phone's window at ratio 3, landscape and portrait: the whole 2 fit
    // covers 1280 device pixels, not 1278 or 1281, in WebKit with the canvas
    // painted on the CPU too (it stretched a box of 426.67 CSS pixels to
    // whole CSS pixels).
    for (const [w, h] of [[844, 390], [447, 844]]) {
        const b = await launch(engine, engine === 'firefox' ? {} : { ratio: 3 });
        try {
            const p = await b.open(pageUrl('fourview'));
            await waiting(p, 0);
            await p.setInnerSize(w, h, 3);
            try {
                await p.waitFor(([w, h]) => innerWidth === w && innerHeight === h, [w, h], 10000);
            } catch (e) {
                fail(`the window was not made ${w}x${h}: ${await p.evaluate(() => [innerWidth, innerHeight])}`);
            }
            await p.evaluate(drawCheckerboard);
            const { k, even } = await crispAt(p, 3);
            if (k !== 2 || even) fail(`window ${w}x${h} at ratio 3: fitted ${k}${even ? ' evenly' : ''}, not whole 2`);
        } finally {
            await b.close();
        }
    }
    // A room smaller than the screen: it shrinks to fit, smoothly, beside
    // the line under it, never under it. The line wraps and stays whole; in a
    // window of at most 320 pixels across or down its hint is left out, and
    // its key "?" shows it, the screen fitting again above it.
    for (const [w, h] of [[500, 420], [200, 160]]) {
        await page.setViewport(w, h, 1);
        await smallWindow(page, `window ${w}x${h}`);
        const small = await page.evaluate(() => innerWidth <= 320 || innerHeight <= 320);
        if (!small) continue;
        await clickOn(page, '#meer');
        await page.waitFor(() => document.getElementById('hulp').offsetParent !== null, null, 10000);
        await smallWindow(page, `window ${w}x${h} with its hint shown`);
        await clickOn(page, '#meer');
    }
    // The keys the page takes, and those it leaves to the browser.
    const taken = await page.evaluate((table) => table.map((t) => {
        const e = new KeyboardEvent('keydown', { key: t.key, code: t.code, altKey: !!t.alt, ctrlKey: !!t.ctrl,
                                                 bubbles: true, cancelable: true });
        window.dispatchEvent(e);
        return e.defaultPrevented;
    }), keyTable);
    const wrong = keyTable.filter((t, i) => taken[i] !== t.taken);
    if (wrong.length) fail('keys taken from the browser or left to it wrongly: ' +
                           wrong.map((t) => `${t.ctrl ? 'Ctrl+' : ''}${t.alt ? 'Alt+' : ''}${t.key} ${t.taken ? 'left' : 'taken'}`).join(', '));
    console.log('F1..F5, F7..F10, F12 and Ctrl+R stay the browser\'s; letters, Escape, arrows, Alt+Enter, F6 and F11 are the page\'s');
    await page.close();
}

// After the end confirmation the page says so; a key starts the program
// again from its first screen, with its link from no keys, and after the
// next end a tap does.
async function restart(browser) {
    const page = await browser.open(pageUrl('fourview'));
    // The keys to the end, from where the page stands with `from` keys taken.
    async function end(keys, from, name) {
        for (let i = 0; i < keys.length; ++i) {
            await waiting(page, from + i);
            await page.press(keys[i]);
        }
        try {
            await page.waitFor(() => document.body.dataset.state === 'ended', null, 30000);
        } catch (e) {
            fail('the page did not end after the end confirmation');
        }
        const line = await page.evaluate(() => document.getElementById('regel').textContent);
        if (!line.includes('beëindigd')) fail(`after the end the line under the screen says "${line}"`);
        console.log(`after the end: "${line}"; ` + await sameAsReplay(page, replay, toEnd.tokens, name));
    }

    await end(toEnd.keys, 0, 'end-key');
    // The repeat of a key held down does not start it.
    const held = await page.evaluate(() => {
        window.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', code: 'Enter', repeat: true, bubbles: true, cancelable: true }));
        return document.body.dataset.state;
    });
    if (held !== 'ended') fail(`a held key's repeat started the program again (${held})`);
    await lineAfterEnd(page);
    await page.press('x');
    await waiting(page, 0);
    console.log('started again by a key: ' + await sameAsReplay(page, replay, '', 'again-key'));
    // The link under the screen holds this run's keys only: the replay of
    // its words gives the page's picture.
    await typeKeys(page, welcome.keys);
    const words = await page.evaluate(() => document.getElementById('link').dataset.keys);
    console.log(`its link "${words}": ` + await sameAsReplay(page, replay, words, 'again-link'));

    await end(toEnd.keys.slice(welcome.keys.length), welcome.keys.length, 'end-tap');
    // A press on the link after the end opens it: the page plays its keys
    // to the end again, the replay's picture.
    const href = await page.evaluate(() => document.getElementById('link').href);
    await clickOn(page, '#link');
    const opened = Date.now() + 30000;
    for (;;) {
        try {
            if (await page.evaluate((h) => window.location.href === h && document.body.dataset.caughtUp !== undefined &&
                                           document.body.dataset.state === 'ended', href)) break;
        } catch (e) {
            // the page is being loaded again
        }
        if (Date.now() > opened) fail(`a press on the link after the end did not open it (${href})`);
        await sleep(50);
    }
    console.log('the link pressed after the end: ' + await sameAsReplay(page, replay, toEnd.tokens, 'end-link'));
    await page.tap();
    await waiting(page, 0);
    console.log('started again by a tap: ' + await sameAsReplay(page, replay, '', 'again-tap'));
    await page.close();
}

// After the end, presses on the line under the screen do their own job and
// start nothing: "kopieer" copies the link, whose keys stay. From the
// keyboard F6 brings the focus to the link, Tab to "kopieer", Enter there
// copies, and Escape gives the keys back to the program.
async function lineAfterEnd(page) {
    const state = () => page.evaluate(() => ({
        state: document.body.dataset.state, href: document.getElementById('link').href,
        copy: document.getElementById('kopieer').textContent, focus: document.activeElement.id || document.activeElement.tagName,
    }));
    const before = await state();
    await clickOn(page, '#kopieer');
    await sleep(300);
    let now = await state();
    if (now.state !== 'ended' || now.href !== before.href) fail(`a press on "kopieer" after the end: ${JSON.stringify(now)}`);
    console.log(`"kopieer" pressed after the end: the page stays ended, the button says "${now.copy}", the link holds its keys`);
    if (engine === 'chromium' && now.copy !== 'gekopieerd') fail(`"kopieer" did not copy: it says "${now.copy}"`);
    await sleep(1600);  // "gekopieerd" becomes "kopieer" again
    // The press left the focus on the button, where the browser gives it one.
    const route = [];
    const steps = now.focus === 'kopieer' ? [['Escape', 'scherm']] : [];
    for (const [key, focus] of [...steps, ['F6', 'link'], ['Tab', 'kopieer'], ['Tab', 'link'], ['Tab', 'kopieer'],
                                ['Enter', 'kopieer'], ['Escape', 'scherm'], ['F6', 'link'], ['F6', 'scherm']]) {
        await page.press(key);
        await sleep(100);
        now = await state();
        route.push(`${key} ${now.focus}`);
        if (now.focus !== focus || now.state !== 'ended' || now.href !== before.href)
            fail(`the keyboard's route to the link: after ${route.join(', ')}: ${JSON.stringify(now)}, not on ${focus}`);
    }
    if (engine === 'chromium' && now.copy !== 'gekopieerd') fail(`Enter on "kopieer" did not copy: it says "${now.copy}"`);
    // Shift+Tab as WebKit gives it on the link, an unidentified key with the
    // code Tab: back round the line, not a Tab for the program.
    await page.press('F6');
    await sleep(100);
    const back = await page.evaluate(() => {
        const from = document.activeElement.id;
        document.activeElement.dispatchEvent(new KeyboardEvent('keydown', { key: 'Unidentified', code: 'Tab', shiftKey: true, bubbles: true, cancelable: true }));
        return [from, document.activeElement.id, document.getElementById('regel').contains(document.activeElement)];
    });
    await sleep(100);
    now = await state();
    if (back[0] !== 'link' || back[1] === 'link' || !back[2] || now.state !== 'ended')
        fail(`an unidentified Shift+Tab on the link: the focus went from ${back[0]} to ${back[1]}, the page ${now.state}`);
    route.push(`Shift+Tab (unidentified) ${back[1]}`);
    console.log(`the keyboard's route: ${route.join(', ')}; the program took none of these keys`);
}

// The language: the browser's first language (Dutch or Flemish gives Dutch,
// any other English), unless the address says taal=nl or taal=en among its
// parameters. The picture is the replay's in that language, the page's own
// texts are in it, and its link carries it. The browser's languages are set
// before the page where the engine can run a script there (not in WebKit).
const withLanguages = (l) => `Object.defineProperty(navigator, 'languages', { get: () => ${JSON.stringify(l)} });
    Object.defineProperty(navigator, 'language', { get: () => ${JSON.stringify(l[0])} });`;

async function language(browser) {
    const preloads = browser.engine !== 'webkit';
    const open = (url, languages) => browser.open(url, languages && preloads ? { preload: withLanguages(languages) } : {});
    const cases = [
        { program: 'fourview', languages: ['en-US', 'en'], hash: '', taal: 'en' },
        { program: 'fourview', languages: ['de-DE', 'nl'], hash: '', taal: 'en' },
        { program: 'fourview', languages: ['nl-BE', 'en'], hash: '', taal: 'nl' },
        { program: 'fourview', languages: ['en-GB'], hash: '#taal=nl', taal: 'nl' },
        { program: 'fourview', languages: ['nl-NL'], hash: '#toetsen&taal=en', taal: 'en' },
        { program: 'fourview', languages: ['nl-NL'], hash: '#taal=xx', taal: 'nl' },
        { program: 'fourview2', languages: ['nl-NL'], hash: '#taal=en', taal: 'en' },
        { program: 'fourview', languages: ['fr-BE', 'nl'], hash: '', taal: 'fr' },
        { program: 'fourview', languages: ['fr-CA'], hash: '', taal: 'fr' },
        { program: 'fourview2', languages: ['nl-NL'], hash: '#taal=fr', taal: 'fr' },
    ];
    // Every language of a PO file by its address, whatever the browser says.
    const probe = await browser.open(pageUrl('fourview'));
    const codes = await probe.evaluate(() => Object.keys(fourviewTalen));
    await probe.close();
    for (const code of codes) {
        if (!cases.some((c) => c.hash === '#taal=' + code)) cases.push({ program: 'fourview', languages: ['nl-NL'], hash: '#taal=' + code, taal: code });
    }
    for (const c of cases) {
        if (!preloads && (!/taal=/.test(c.hash) || /taal=xx/.test(c.hash))) continue;
        const what = `${c.program} with ${c.languages.join(',')} ${c.hash}`;
        const page = await open(pageUrl(c.program, c.hash), c.languages);
        await typeKeys(page, welcome.keys);
        const tool = c.program === 'fourview' ? replay : replay2;
        await sameAsReplay(page, tool, welcome.tokens, `language-${c.program}-${c.taal}`, ['--taal', c.taal]);
        // The line under the screen: a Dutch text of the table, or its English,
        // and the link to the picture, which carries the language.
        const [lang, line, pause, table, link, href] = await page.evaluate((lang) =>
            [document.documentElement.lang, document.getElementById('hulp').firstChild.nodeValue,
             (document.querySelector('#hulp .pauze') || { textContent: '' }).textContent.replace(/^, /, ''),
             fourviewTalen[lang === 'nl' ? 'en' : lang] || {},
             document.getElementById('link').textContent, document.getElementById('link').href], c.taal);
        const texts = c.taal === 'nl' ? Object.keys(table) : Object.values(table).filter((t) => !(t in table));
        if (lang !== c.taal || !texts.includes(line) || !texts.includes(pause)) fail(`${what}: the page is in "${lang}": ${line}, ${pause}`);
        const wanted = { nl: 'link naar dit beeld (4 toetsen)', en: 'link to this picture (4 keys)',
                         fr: 'lien vers cette image (4 touches)' }[c.taal];
        if ((wanted !== undefined && link !== wanted) || !/[#&]taal=[a-z]+&keys=/.test(href)) fail(`${what}: the link reads "${link}": ${href}`);
        await page.close();
        const linked = await open(href, ['de-DE']);
        await waiting(linked, welcome.keys.length);
        if (await linked.evaluate(() => document.documentElement.lang) !== c.taal)
            fail(`${what}: its link opens in another language`);
        await linked.close();
        console.log(`${what}: ${c.taal}`);
    }

    // A link with another language, followed from the page: it starts again in it.
    let page = await open(pageUrl('fourview', '#taal=nl'), ['nl']);
    await typeKeys(page, welcome.keys);
    await page.evaluate(() => { window.location.hash = 'taal=en'; });
    const end = Date.now() + 30000;
    for (;;) {
        try {
            if (await page.evaluate(() => document.documentElement.lang === 'en' &&
                                          document.body.dataset.state === 'waiting')) break;
        } catch (e) {
            // the page is being loaded again
        }
        if (Date.now() > end) fail('the page did not start again in English after #taal=en');
        await new Promise((r) => setTimeout(r, 50));
    }
    await typeKeys(page, welcome.keys);
    await sameAsReplay(page, replay, welcome.tokens, 'language-followed-link', ['--taal', 'en']);
    console.log('#taal=en typed over the Dutch page: en');
    await page.close();

    // A link that cannot be played says so in the page's language.
    page = await open(pageUrl('fourview', '#keys=%zz&taal=en'), ['nl']);
    await waiting(page, 0);
    const message = await page.evaluate(() => document.getElementById('melding').textContent);
    if (!message.startsWith('The link was not played: the keys are not properly URL-encoded'))
        fail('a bad link in English says: ' + message);
    console.log('a bad link, in English: ' + message);
    await page.close();

    // The line once the program has ended (" -> END", Enter), and after a key
    // that starts it again.
    page = await open(pageUrl('fourview', '#taal=en'), ['nl']);
    await typeKeys(page, toEnd.keys.slice(0, -1));
    await page.press('Enter');
    await page.waitFor(() => document.body.dataset.state === 'ended', null, 30000);
    const ended = await page.evaluate(() => document.getElementById('hulp').textContent);
    if (ended !== 'fourview has ended; a key or a tap starts it again.') fail('the ended page says: ' + ended);
    console.log('ended, in English: ' + ended);
    await page.press('a');
    await waiting(page, 0);
    const again = await page.evaluate(() => document.getElementById('hulp').textContent);
    if (!again.startsWith('Arrows and Enter choose')) fail('started again, the line says: ' + again);
    await page.close();
}

// The screen's text as a screen reader has it, in Dutch and in English: the
// rows of the document region are the replay tool's screen text for the same
// keys, the live region holds the rows that changed at the last wait (the
// line each case is about among them), and the canvas and the key bar's keys
// have names in the page's language. In Chromium the accessibility tree
// holds them as well: the text, the polite live region, the named canvas.
const sinusoid = scripts.fourview.find((c) => c.name === 'sinusoid');
const readerCases = [
    { name: 'main-menu', keys: welcome.keys, tokens: welcome.tokens,
      says: { nl: '-> voorkeurinstellingen', en: '-> preferences' } },
    { name: 'dialog', keys: [...welcome.keys, 'ArrowDown', 'Enter', 'ArrowDown', 'Enter'],
      tokens: welcome.tokens + ' down enter down enter', says: { nl: '-> mmax? (default=18) :', en: '-> mmax? (default=18):' } },
    { name: 'error-line', keys: [...welcome.keys, 'ArrowDown', 'Enter', 'ArrowUp', 'Enter', ...'sinn(X)'.split(''), 'Enter'],
      tokens: welcome.tokens + ' down enter up enter "sinn(X)" enter',
      says: { nl: "onbekende naam 'sinn' op positie 1", en: "unknown name 'sinn' at position 1" } },
    { name: 'drawing', keys: sinusoid.keys, tokens: sinusoid.tokens,
      says: { nl: 'SINUOID Ry=SIN(2pi Rx)           -> Druk een toets...', en: 'SINUSOID Ry=SIN(2pi Rx)          -> Press a key...' } },
];
const readerNames = {
    nl: { canvas: 'het scherm van fourview; de tekst erop staat eronder', up: 'pijl omhoog', bksp: 'terugwissen', full: 'volledig scherm' },
    en: { canvas: 'the screen of fourview; its text follows below', up: 'up arrow', bksp: 'backspace', full: 'full screen' },
};

async function reader(browser) {
    for (const taal of ['nl', 'en']) {
        for (const c of readerCases) {
            const what = `${c.name} in ${taal}`;
            const page = await browser.open(pageUrl('fourview', '#toetsen&taal=' + taal));
            await typeKeys(page, c.keys);
            const got = await page.evaluate(() => {
                const lines = (id) => [...document.getElementById(id).children].map((d) => d.textContent);
                const canvas = document.getElementById('scherm'), live = document.getElementById('nieuw');
                const name = (key) => document.querySelector(`#toetsen [data-key="${key}"], #${key}`).getAttribute('aria-label');
                return { screen: lines('schermtekst'), news: lines('nieuw'), live: live.getAttribute('aria-live'),
                         role: document.getElementById('schermtekst').getAttribute('role'),
                         canvas: [canvas.getAttribute('role'), canvas.getAttribute('aria-label')],
                         up: name('up'), bksp: name('bksp'), full: name('volledig') };
            });
            replayPicture(replay, c.tokens, `reader-${c.name}-${taal}`, ['--taal', taal]);
            const rows = fs.readFileSync(path.join(workDir, `reader-${c.name}-${taal}`, 'final.txt'), 'utf8')
                .split('\n').map((l) => l.trimEnd());
            // A row of only decoration (the title's stars) is not read.
            const want = rows.filter((l) => !/^[\s*=_\-~\u2500-\u259f]*$/.test(l));
            if (c.name === 'main-menu' && !rows.some((l) => /^\s*\*{5,}\s*$/.test(l)))
                fail(`${what}: the replay's menu has no row of stars (the test's fault)`);
            if (JSON.stringify(got.screen) !== JSON.stringify(want))
                fail(`${what}: the screen's text is\n${got.screen.join('\n')}\nnot the replay's\n${want.join('\n')}`);
            const line = want.find((l) => l.includes(c.says[taal]));
            if (!line) fail(`${what}: the replay's screen does not say "${c.says[taal]}" (the test's fault)`);
            if (!got.news.includes(line) || !got.news.every((l) => want.includes(l)))
                fail(`${what}: the live region announces ${JSON.stringify(got.news)}, not "${line}" among the screen's rows`);
            const names = readerNames[taal];
            if (got.live !== 'polite' || got.role !== 'document' || got.canvas[0] !== 'img' || got.canvas[1] !== names.canvas ||
                got.up !== names.up || got.bksp !== names.bksp || got.full !== names.full)
                fail(`${what}: the regions and names are ${JSON.stringify(got)}`);
            if (browser.engine === 'chromium') {
                const nodes = (await page.axTree()).filter((n) => !n.ignored);
                const named = (text) => nodes.some((n) => n.name && String(n.name.value).includes(text));
                const polite = nodes.some((n) => (n.properties || []).some((p) => p.name === 'live' && p.value.value === 'polite'));
                const img = nodes.some((n) => n.role && n.role.value === 'image' && n.name && n.name.value === names.canvas);
                if (!named(c.says[taal]) || !polite || !img)
                    fail(`${what}: the accessibility tree lacks ${!named(c.says[taal]) ? `"${c.says[taal]}"` : !polite ? 'the live region' : 'the named canvas'}`);
            }
            console.log(`${what}: ${got.screen.length} rows as the replay's, "${line.trim()}" announced among ${got.news.length} changed rows` +
                        (browser.engine === 'chromium' ? '; in the accessibility tree too' : ''));
            await page.close();
        }
    }
}

// Full screen. Where the browser has Keyboard Lock (Chromium), the page
// locks Escape while in full screen, so that Escape cuts a series short
// there as it does in a window; elsewhere the line under the screen says
// that Escape leaves full screen first, and the key bar is there for its
// Esc. Leaving full screen unlocks Escape, and takes away a bar that came
// for it.
function recordLock() {
    window.lockCalls = [];
    if (!navigator.keyboard || !navigator.keyboard.lock) return;
    const lock = navigator.keyboard.lock.bind(navigator.keyboard), unlock = navigator.keyboard.unlock.bind(navigator.keyboard);
    navigator.keyboard.lock = (keys) => {
        window.lockCalls.push(['lock', ...keys]);
        return lock(keys);
    };
    navigator.keyboard.unlock = () => {
        window.lockCalls.push(['unlock']);
        return unlock();
    };
}

async function fullscreen(browser) {
    const page = await browser.open(pageUrl('fourview2'), browser.engine === 'webkit' ? {} : { preload: recordLock });
    if (browser.engine === 'webkit') await page.evaluate(recordLock);
    await typeKeys(page, welcome.keys);
    const before = await page.evaluate(() => document.getElementById('scherm').getBoundingClientRect().width);
    const lockable = await page.evaluate(() => !!(navigator.keyboard && navigator.keyboard.lock));
    if (browser.engine === 'chromium' && !lockable) fail('Chromium has no Keyboard Lock here');
    await page.pressWith('Alt', 'Enter');
    try {
        await page.waitFor(() => !!document.fullscreenElement, null, 10000);
    } catch (e) {
        fail('Alt+Enter did not bring the page to full screen');
    }
    await sleep(300);
    const state = () => page.evaluate(() => ({
        calls: window.lockCalls, hint: document.getElementById('hulp').textContent, bar: !document.getElementById('toetsen').hidden,
        on: !!document.fullscreenElement, padding: getComputedStyle(document.body).paddingRight + ' ' + getComputedStyle(document.body).paddingBottom,
        screen: document.getElementById('scherm').getBoundingClientRect().width,
    }));
    let s = await state();
    const warns = s.hint.startsWith('Esc verlaat eerst het volledige scherm');
    if (lockable) {
        if (JSON.stringify(s.calls) !== '[["lock","Escape"]]' || warns || s.bar)
            fail(`in full screen with Keyboard Lock: ${JSON.stringify(s)}`);
        // Escape reaches the program: it cuts the variant's series short.
        await page.press('Enter');
        await page.waitFor(() => document.body.dataset.keys === '5', null, 30000);
        await sleep(500);
        await page.press('Escape');
        await waiting(page, 6);
        const frames = await page.evaluate(() => fourviewPage.frameWork.length);
        if (!(frames > 1 && frames < 150)) fail(`Escape in full screen did not cut the series short: ${frames} frames`);
        console.log(`full screen: Escape locked to the page (${JSON.stringify(s.calls)}); it cut the series after ${frames} frames`);
    } else {
        if (!warns || !s.bar) fail(`in full screen without Keyboard Lock: ${JSON.stringify(s)}`);
        console.log(`full screen without Keyboard Lock: the line says "${s.hint}", and the key bar is shown`);
    }
    await page.pressWith('Alt', 'Enter');
    try {
        await page.waitFor(() => !document.fullscreenElement, null, 10000);
    } catch (e) {
        fail('Alt+Enter did not leave full screen');
    }
    await sleep(300);
    s = await state();
    // The key bar's room goes with the bar: the screen as large as before.
    if (s.bar || s.hint.startsWith('Esc verlaat') || (lockable && JSON.stringify(s.calls.at(-1)) !== '["unlock"]') ||
        s.padding !== '0px 0px' || Math.abs(s.screen - before) > 0.5)
        fail(`after full screen: ${JSON.stringify(s)}, the screen ${before} px across before`);
    console.log('out of full screen: ' + (lockable ? 'Escape unlocked, ' : '') + 'no key bar, the line as before');
    await page.close();
}

// The key bar's save key: its SVG is the replay tool's --svg drawing for the
// same keys, byte for byte, and its PNG the replay's picture; both named as
// the window names its files. The program never sees the key.
function catchDownloads() {
    window.downloads = [];
    const click = HTMLAnchorElement.prototype.click;
    HTMLAnchorElement.prototype.click = function () {
        if (!this.download) return click.call(this);
        const name = this.download;
        const done = fetch(this.href).then((r) => r.arrayBuffer()).then((b) => ({ name, bytes: Array.from(new Uint8Array(b)) }));
        window.downloads.push(done);
    };
}

async function bewaar(browser) {
    const circle = { keys: [...welcome.keys, 'ArrowDown', 'Enter', 'ArrowDown', 'Enter', 'Enter', 'Enter', 'Enter', 'Enter', 'Enter'],
                     tokens: welcome.tokens + ' down enter down enter enter enter enter enter enter' };
    for (const c of [{ name: 'main-menu', keys: welcome.keys, tokens: welcome.tokens }, { name: 'circle', ...circle }]) {
        const page = await browser.open(pageUrl('fourview', '#toetsen&taal=nl'));
        await page.evaluate(catchDownloads);
        await typeKeys(page, c.keys);
        const saved = [];
        for (const kind of ['svg', 'png']) {
            await clickOn(page, '#bewaar');
            await page.waitFor(() => !document.getElementById('bewaarkeuze').hidden, null, 5000);
            await clickOn(page, `#bewaarkeuze [data-bewaar="${kind}"]`);
            await page.waitFor((n) => window.downloads.length === n, saved.length + 1, 10000);
            saved.push(await page.evaluate((n) => window.downloads[n], saved.length));
        }
        const state = await page.evaluate(() => [document.body.dataset.state, document.body.dataset.keys,
                                                 document.getElementById('bewaarkeuze').hidden]);
        if (state[0] !== 'waiting' || state[1] !== String(c.keys.length) || !state[2])
            fail(`${c.name}: after saving the page is ${JSON.stringify(state)}: the program saw a key, or the offer stayed`);
        const out = path.join(workDir, 'bewaar-' + c.name);
        fs.rmSync(out, { recursive: true, force: true });
        execFileSync(replay, ['--svg', '-', out], { input: c.tokens });
        for (const [i, ext] of [[0, 'svg'], [1, 'png']]) {
            if (!/^fourview-\d{8}-\d{6}\.(svg|png)$/.test(saved[i].name) || !saved[i].name.endsWith('.' + ext))
                fail(`${c.name}: the ${ext} is named ${saved[i].name}`);
            fs.writeFileSync(path.join(out, 'page.' + ext), Buffer.from(saved[i].bytes));
        }
        if (!fs.readFileSync(path.join(out, 'page.svg')).equals(fs.readFileSync(path.join(out, 'final.svg'))))
            fail(`${c.name}: the page's SVG differs from fourview-replay --svg's (${out})`);
        const r = spawnSync(compare, [path.join(out, 'page.png'), path.join(out, 'final.png')], { encoding: 'utf8' });
        if (r.status !== 0) fail(`${c.name}: the page's PNG differs from the replay's picture: ${r.stdout}${r.stderr}`);
        console.log(`${c.name}: ${saved[0].name} (${saved[0].bytes.length} bytes) as the replay's final.svg, ` +
                    `${saved[1].name} as its final.png`);
        await page.close();
    }
}

(async () => {
    fs.mkdirSync(workDir, { recursive: true });
    const checks = { pictures, idle, escape, screen, restart, language, drag, reader, fullscreen, tekst, bewaar };
    if (check === 'sound') {
        await sound();
    } else if (checks[check]) {
        const browser = await launch(engine);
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
    if (e instanceof Missing) console.error('FAIL: ' + e.message);
    else if (!process.exitCode) console.error('FAIL: ' + (e && e.stack || e));
    process.exitCode = 1;
});
