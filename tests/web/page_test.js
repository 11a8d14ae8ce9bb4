// The pages in a browser engine, headless, against the replay tools:
//   node page_test.js CHECK ENGINE PAGES_DIR REPLAY REPLAY2 E2E_COMPARE WORK_DIR
// CHECK is one of: pictures, idle, sound, escape, screen, restart, language; ENGINE one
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
    const file = pageFile('fourview');
    const server = http.createServer((req, res) => {
        res.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
        res.end(fs.readFileSync(file));
    });
    await new Promise((r) => server.listen(0, '127.0.0.1', r));
    try {
        const page = await browser.open(`http://127.0.0.1:${server.address().port}/fourview.html#taal=nl`);
        await typeKeys(page, welcome.keys);
        console.log('fourview from a web server: ' + await sameAsReplay(page, replay, welcome.tokens, 'served-main-menu'));
        await page.close();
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
    const suspend = Context.prototype.suspend;
    Context.prototype.suspend = function () {
        record('suspend', 0, this.currentTime);
        return suspend.call(this);
    };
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
// Audio; a second after it has ended the context rests, and the next key's
// tune wakes it again.
async function tuneAfterKeyThenRest(page) {
    await page.evaluate(() => { window.recordedAudio.length = 0; });
    await page.press('a');
    await waiting(page, 1);
    const f = (await page.evaluate(() => window.recordedAudio)).filter((e) => e.what === 'frequency');
    if (f.length !== 1 || !near(f[0].value, noteFrequency(3, 7)))
        fail('after the first key the next tune did not sound: ' + JSON.stringify(f));
    try {
        await page.waitFor(() => fourviewPage.sound === 'suspended' &&
                                 window.recordedAudio.some((e) => e.what === 'suspend'), null, 15000);
    } catch (e) {
        fail(`the audio context does not rest after the tune (${await page.evaluate(() => fourviewPage.sound)})`);
    }
    // Not before the tune has ended and a second has passed (where the
    // context ran at all: a browser without a sound device may never start it).
    const events = await page.evaluate(() => window.recordedAudio);
    const stop = events.find((e) => e.what === 'stop'), rest = events.find((e) => e.what === 'suspend');
    if (rest.time > 0 && !(rest.time >= stop.time + 0.95))
        fail(`the context rested at ${rest.time.toFixed(3)} s, its tune ending at ${stop.time.toFixed(3)} s`);
    console.log(rest.time > 0 ? `the tune ended at ${stop.time.toFixed(3)} s of audio time, the context rested at ${rest.time.toFixed(3)} s`
                              : 'the context never ran (this browser starts none here); it was told to rest after the tune');
    await page.press('Escape');
    await waiting(page, 2);
    const g = (await page.evaluate(() => window.recordedAudio)).filter((e) => e.what === 'frequency');
    // The third welcome page's tune, "l18o3e".
    if (g.length !== 2 || !near(g[1].value, noteFrequency(3, 4)))
        fail('after the context rested the next tune did not sound: ' + JSON.stringify(g));
    const state = await page.evaluate(() => fourviewPage.sound);
    if (state === 'suspended') console.log('the context was woken (it starts when the browser lets it)');
    console.log('tunes after keys as scheduled, and the context rested in between');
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

    // X^X^...^X, 40 X's, on 600 by 600 lines: seconds of work on one thread.
    page = await browser.open(pageUrl('fourview'));
    await typeKeys(page, toPrompt);
    const x = Array(40).fill('X').join('^');
    await input(page, x);
    let taken = toPrompt.length + x.length;
    await page.press('Enter');
    const dialog = ['Enter', 'Enter', 'Enter', 'Enter', 'Enter', '6', '0', '0', 'Enter', '6', '0', '0', 'Enter'];
    for (const k of dialog) {
        await waiting(page, ++taken, 120000);
        await page.press(k);
    }
    await waiting(page, ++taken, 120000);  // fac's prompt, its default from every point
    await page.press('Enter');
    await waiting(page, ++taken);  // the main menu
    await page.press('Enter');     // " -> AFBEELDEN"
    await sleep(700);
    const asked = Date.now();
    const state = await page.evaluate(() => document.body.dataset.state);
    const answered = (Date.now() - asked) / 1000;
    if (state !== 'running') fail(`the computation was over before Escape (state ${state})`);
    const started = Date.now();
    await page.press('Escape');
    // Taken by the computation, which stops; the main menu is drawn at once
    // and plays its tune before it waits.
    await page.waitFor((n) => document.body.dataset.keys === String(n), taken + 2, 30000);
    const seconds = (Date.now() - started) / 1000;
    await waiting(page, taken + 2);
    console.log(`during the computation the page answered in ${answered.toFixed(3)} s; ` +
                `Escape taken after ${seconds.toFixed(3)} s`);
    if (answered > 0.5) fail(`the page froze during the computation: ${answered} s for an answer`);
    if (seconds > 0.5) fail(`Escape was taken only after ${seconds} s`);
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
// pixel k x k device pixels of its own colour, from a whole device pixel on,
// and nothing outside the page's black in the room above the line.
function crisp(shot, k, roomBottom, what) {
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
    if (w !== 640 * k || h !== 480 * k) fail(`${what}: the screen covers ${w}x${h} device pixels at (${x0}, ${y0}), not ${640 * k}x${480 * k}`);
    const bad = [];
    for (let y = y0; y <= y1; ++y) {
        for (let x = x0; x <= x1; ++x) {
            const i = 3 * (width * y + x);
            const white = (Math.floor((x - x0) / k) + Math.floor((y - y0) / k)) % 2 === 0;
            const want = white ? [255, 255, 255] : [0, 0, 0xaa];
            if (rgb[i] !== want[0] || rgb[i + 1] !== want[1] || rgb[i + 2] !== want[2]) {
                if (bad.length < 5) bad.push(`(${x}, ${y}) ${rgb[i]},${rgb[i + 1]},${rgb[i + 2]}`);
                else if (bad.length === 5) bad.push('...');
            }
        }
    }
    if (bad.length) fail(`${what}: screen pixels not ${k}x${k} device pixels of their colour: ${bad.join(' ')}`);
    return `${640 * k}x${480 * k} device pixels at (${x0}, ${y0})`;
}

// Keys that the page takes from the browser, and keys it leaves alone: a
// synthetic key goes past the page's handler like a typed one.
const keyTable = [
    { key: 'a', code: 'KeyA', taken: true },
    { key: 'Escape', code: 'Escape', taken: true },
    { key: 'ArrowDown', code: 'ArrowDown', taken: true },
    { key: 'Enter', code: 'Enter', alt: true, taken: true },  // full screen
    { key: 'F11', code: 'F11', taken: true },  // full screen
    ...Array.from({ length: 10 }, (_, n) => ({ key: 'F' + (n + 1), code: 'F' + (n + 1), taken: false })),
    { key: 'F12', code: 'F12', taken: false },
    { key: 'r', code: 'KeyR', ctrl: true, taken: false },
];

// The checkerboard on the page at the page's ratio, once the page has fitted
// the screen at that ratio.
async function crispAt(page, ratio) {
    // Fitted at this ratio, to the largest whole enlargement that fits the
    // room (reckoned here on its own).
    const fitted = () => {
        const r = document.getElementById('ruimte').getBoundingClientRect(), dpr = window.devicePixelRatio;
        const k = Math.floor(Math.min(Math.floor(r.width * dpr) / 640, Math.floor(r.height * dpr) / 480));
        return [dpr, fourviewPage.fittedRatio, fourviewPage.scale, k];
    };
    const done = ([dpr, at, scale, k]) => Math.abs(dpr - ratio) < 1e-6 && at === dpr && scale === k;
    const end = Date.now() + 10000;
    let state;
    while (!done(state = await page.evaluate(fitted))) {
        if (Date.now() > end) {
            fail(`at ratio ${ratio} the screen was not re-fitted: ratio ${state[0]}, fitted at ${state[1]}, ` +
                 `${state[2]} device pixels a screen pixel where ${state[3]} fit`);
        }
        await sleep(20);
    }
    const k = state[2];
    const roomBottom = await page.evaluate(() =>
        Math.floor(document.getElementById('ruimte').getBoundingClientRect().bottom * window.devicePixelRatio));
    const shot = path.join(workDir, `ratio-${ratio}.png`);
    await page.screenshot(shot);
    console.log(`ratio ${ratio}: ${k} device pixels a screen pixel, ${crisp(shot, k, roomBottom, 'ratio ' + ratio)}`);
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
        // its accelerated one here, as it draws by default: the unaccelerated
        // one is stretched to whole CSS pixels (at ratio 3 the screen of
        // 853.33 CSS pixels came out 2562 device pixels wide, not 2560).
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
    // A room smaller than the screen: it shrinks to fit, smoothly, and the
    // line under it wraps and stays whole.
    for (const [w, h] of [[500, 420], [320, 300]]) {
        await page.setViewport(w, h, 1);
        try {
            await page.waitFor(() => {
                const r = document.getElementById('ruimte').getBoundingClientRect();
                return Math.abs(fourviewPage.scale - Math.min(r.width / 640, r.height / 480)) < 0.01;
            }, null, 10000);
        } catch (e) {
            fail(`window ${w}x${h}: the screen was not fitted to its room`);
        }
        const r = await page.evaluate(() => {
            const c = document.getElementById('scherm').getBoundingClientRect();
            const room = document.getElementById('ruimte').getBoundingClientRect();
            const line = document.getElementById('regel');
            const l = line.getBoundingClientRect();
            return { c: [c.left, c.top, c.right, c.bottom], room: [room.left, room.top, room.right, room.bottom],
                     line: [l.top, l.bottom], lineHeight: l.height, overflow: line.scrollWidth > line.clientWidth,
                     w: innerWidth, h: innerHeight, smooth: getComputedStyle(document.getElementById('scherm')).imageRendering };
        });
        const [cl, ct, cr, cb] = r.c;
        const within = cl >= r.room[0] - 0.5 && ct >= r.room[1] - 0.5 && cr <= r.room[2] + 0.5 && cb <= r.room[3] + 0.5;
        const fills = Math.abs(cr - cl - (r.room[2] - r.room[0])) < 1 || Math.abs(cb - ct - (r.room[3] - r.room[1])) < 1;
        const aspect = Math.abs((cr - cl) * 3 - (cb - ct) * 4) < 4;
        console.log(`window ${w}x${h}: the screen ${(cr - cl).toFixed(1)}x${(cb - ct).toFixed(1)} at (${cl.toFixed(1)}, ${ct.toFixed(1)}), ` +
                    `the line ${r.lineHeight.toFixed(0)} px high, ending at ${r.line[1].toFixed(0)}, image-rendering ${r.smooth}`);
        if (!within || !fills || !aspect) fail(`window ${w}x${h}: the screen does not fit its room: ${JSON.stringify(r)}`);
        if (r.overflow || r.line[1] > r.h + 0.5 || r.lineHeight < 30) fail(`window ${w}x${h}: the line under the screen does not wrap: ${JSON.stringify(r)}`);
        if (r.smooth === 'pixelated' || r.smooth === 'crisp-edges') fail(`window ${w}x${h}: the shrunk screen is not smoothed (${r.smooth})`);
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
    console.log('F1..F10, F12 and Ctrl+R stay the browser\'s; letters, Escape, arrows, Alt+Enter and F11 are the page\'s');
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
    await page.press('x');
    await waiting(page, 0);
    console.log('started again by a key: ' + await sameAsReplay(page, replay, '', 'again-key'));
    // The link under the screen holds this run's keys only: the replay of
    // its words gives the page's picture.
    await typeKeys(page, welcome.keys);
    const words = await page.evaluate(() => document.getElementById('link').dataset.keys);
    console.log(`its link "${words}": ` + await sameAsReplay(page, replay, words, 'again-link'));

    await end(toEnd.keys.slice(welcome.keys.length), welcome.keys.length, 'end-tap');
    await page.tap();
    await waiting(page, 0);
    console.log('started again by a tap: ' + await sameAsReplay(page, replay, '', 'again-tap'));
    await page.close();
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
    ];
    for (const c of cases) {
        if (!preloads && !/taal=(nl|en)/.test(c.hash)) continue;
        const what = `${c.program} with ${c.languages.join(',')} ${c.hash}`;
        const page = await open(pageUrl(c.program, c.hash), c.languages);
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

(async () => {
    fs.mkdirSync(workDir, { recursive: true });
    const checks = { pictures, idle, escape, screen, restart, language, tekst };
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
