// The three browser engines behind one small interface, for the page tests:
//   chromium  Debian's chromium, headless, over the DevTools protocol (puppeteer-core)
//   firefox   Debian's firefox-esr, headless, over WebDriver BiDi (puppeteer-core)
//   webkit    Debian's WebKitGTK MiniBrowser under an Xvfb of its own, over
//             W3C WebDriver (WebKitWebDriver), spoken here over plain HTTP;
//             it paints on the CPU
// launch(name) gives a browser: version, open(url, { preload }) -> page,
// rootPid (the process whose tree is the whole browser), close(). A page: evaluate(fn,
// ...args), waitFor(fn, arg, timeout), press(key name as puppeteer's), tap(),
// drag(x, y, moves, pointer type 'mouse' or 'touch'): down at (x, y) in CSS
// pixels, then each move of [dx, dy] in turn, then up, wheel(x, y, deltaY):
// one turn of the mouse wheel over (x, y),
// click(x, y) at a point in CSS pixels, pressWith(modifier, key), axTree()
// (Chromium: the accessibility tree's nodes, as Accessibility.getFullAXTree
// gives them), screenshot(file) of the viewport in device pixels, setViewport(width,
// height, ratio) (WebKit: its ratio only), setInnerSize(width, height, ratio):
// the page's innerWidth and innerHeight, close().
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const net = require('net');
const { spawn, execFileSync } = require('child_process');

// WebKitGTK's MiniBrowser, in the library folder of the machine's architecture.
function miniBrowser() {
    for (const dir of fs.existsSync('/usr/lib') ? fs.readdirSync('/usr/lib') : []) {
        const file = path.join('/usr/lib', dir, 'webkit2gtk-4.1', 'MiniBrowser');
        if (fs.existsSync(file)) return file;
    }
    return '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
}

const binaries = {
    chromium: process.env.FOURVIEW_CHROMIUM || '/usr/bin/chromium',
    firefox: process.env.FOURVIEW_FIREFOX || '/usr/bin/firefox-esr',
    webkitDriver: process.env.FOURVIEW_WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver',
    miniBrowser: process.env.FOURVIEW_MINIBROWSER || miniBrowser(),
    xvfb: '/usr/bin/Xvfb',
};
const install = {
    chromium: 'apt-get install chromium (scripts/install-deps.sh test does)',
    firefox: 'apt-get install firefox-esr (scripts/install-deps.sh test does)',
    webkit: 'apt-get install webkit2gtk-driver xvfb (scripts/install-deps.sh test does)',
};

class Missing extends Error {}

function need(file, engine) {
    if (!fs.existsSync(file)) throw new Missing(`${engine}: no ${file}; install it with: ${install[engine]}`);
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Polls in the test, the same way in every engine.
async function poll(page, fn, arg, timeout) {
    const end = Date.now() + timeout;
    for (;;) {
        if (await page.evaluate(fn, arg)) return;
        if (Date.now() > end) throw new Error('timed out');
        await sleep(20);
    }
}

const viewport = { width: 1300, height: 1010 };
const ratioWindow = { width: 1000, height: 760 };

// --- chromium and firefox, through puppeteer-core ---
class PuppeteerPage {
    constructor(page, engine) {
        this.page = page;
        this.engine = engine;
    }
    evaluate(fn, ...args) { return this.page.evaluate(fn, ...args); }
    waitFor(fn, arg, timeout = 30000) { return poll(this, fn, arg, timeout); }
    press(key) { return this.page.keyboard.press(key); }
    tap() { return this.page.mouse.click(20, 20); }
    async drag(x, y, moves, type) {
        if (type === 'touch' && this.engine === 'firefox') return this.pointerEvents(x, y, moves, type);
        if (type === 'touch') {
            await this.page.touchscreen.touchStart(x, y);
            for (const [dx, dy] of moves) await this.page.touchscreen.touchMove(x += dx, y += dy);
            await this.page.touchscreen.touchEnd();
            return;
        }
        await this.page.mouse.move(x, y);
        await this.page.mouse.down();
        for (const [dx, dy] of moves) await this.page.mouse.move(x += dx, y += dy);
        await this.page.mouse.up();
    }
    async wheel(x, y, deltaY) {
        await this.page.mouse.move(x, y);
        await this.page.mouse.wheel({ deltaY });
    }
    // Headless Firefox synthesizes no touch on a desktop (its WebDriver
    // refuses, touch events enabled or not): there a drag is the pointer
    // events a touch gives, dispatched on the element under the point.
    pointerEvents(x, y, moves, type) {
        return this.page.evaluate((x, y, moves, type) => {
            const target = document.elementFromPoint(x, y);
            const send = (name, x, y) => target.dispatchEvent(new PointerEvent(name, {
                pointerId: 7, pointerType: type, isPrimary: true, button: name === 'pointermove' ? -1 : 0,
                buttons: name === 'pointerup' ? 0 : 1, clientX: x, clientY: y, bubbles: true, cancelable: true }));
            send('pointerdown', x, y);
            for (const [dx, dy] of moves) send('pointermove', x += dx, y += dy);
            send('pointerup', x, y);
        }, x, y, moves, type);
    }
    click(x, y) { return this.page.mouse.click(x, y); }
    async pressWith(modifier, key) {
        await this.page.keyboard.down(modifier);
        await this.page.keyboard.press(key);
        await this.page.keyboard.up(modifier);
    }
    async axTree() {
        const session = await this.page.createCDPSession();
        try {
            return (await session.send('Accessibility.getFullAXTree')).nodes;
        } finally {
            await session.detach();
        }
    }
    screenshot(file) { return this.page.screenshot({ path: file }); }
    setViewport(width, height, ratio) { return this.page.setViewport({ width, height, deviceScaleFactor: ratio }); }
    // Chromium: the window of a screen's ratio, made as much larger as its
    // own parts take.
    async setInnerSize(width, height, ratio) {
        if (this.engine !== 'chromium') return this.setViewport(width, height, ratio);
        const session = await this.page.createCDPSession();
        try {
            const { windowId, bounds } = await session.send('Browser.getWindowForTarget');
            const [w, h] = await this.evaluate(() => [innerWidth, innerHeight]);
            await session.send('Browser.setWindowBounds', { windowId, bounds: {
                width: bounds.width + width - w, height: bounds.height + height - h } });
        } finally {
            await session.detach();
        }
    }
    close() { return this.page.close(); }
}

async function puppeteerBrowser(engine, options) {
    const puppeteer = require('puppeteer-core');
    const browser = await puppeteer.launch({
        headless: true, defaultViewport: { ...viewport, deviceScaleFactor: 1 }, ...options,
    });
    return {
        engine,
        version: await browser.version(),
        rootPid: browser.process().pid,
        async open(url, { preload } = {}) {
            const page = await browser.newPage();
            page.on('pageerror', (e) => console.error('page error: ' + e.message));
            page.on('console', (m) => { if (m.type() === 'error') console.error('page console: ' + m.text()); });
            if (preload) await page.evaluateOnNewDocument(preload);
            await page.goto(url, { waitUntil: 'load' });
            return new PuppeteerPage(page, engine);
        },
        close: () => browser.close(),
    };
}

// ratio: a browser whose screen has that device-pixel ratio, in a window of
// the screen check's size or of window's (its emulated ratio is a scaled picture, not a
// screen of that ratio).
async function chromium({ autoplay = false, ratio = 0, window = ratioWindow } = {}) {
    need(binaries.chromium, 'chromium');
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'fourview-chromium-'));
    const args = ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
                  '--disable-sync', '--no-first-run', '--no-default-browser-check'];
    if (autoplay) args.push('--autoplay-policy=no-user-gesture-required');
    if (process.getuid?.() === 0) args.push('--no-sandbox');  // Chromium's sandbox refuses root
    const options = { executablePath: binaries.chromium, userDataDir: profile, args };
    if (ratio) {
        args.push('--force-device-scale-factor=' + ratio, `--window-size=${window.width},${window.height}`);
        options.defaultViewport = null;
    }
    const b = await puppeteerBrowser('chromium', options);
    const close = b.close;
    b.close = async () => {
        await close();
        fs.rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
    };
    return b;
}

async function firefox() {
    need(binaries.firefox, 'firefox');
    return puppeteerBrowser('firefox', {
        browser: 'firefox', executablePath: binaries.firefox, protocol: 'webDriverBiDi',
        // Its own updates and reports stay off, so that an idle browser is idle.
        extraPrefsFirefox: { 'app.update.auto': false, 'datareporting.policy.dataSubmissionEnabled': false,
                             'toolkit.telemetry.enabled': false, 'browser.startup.page': 0 },
    });
}

// --- webkit, over W3C WebDriver ---
const webdriverKeys = {
    Escape: '\uE00C', Enter: '\uE007', Tab: '\uE004', Backspace: '\uE003',
    ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015',
    Home: '\uE011', End: '\uE010', PageUp: '\uE00E', PageDown: '\uE00F',
    F6: '\uE036', Alt: '\uE00A', Shift: '\uE008',
};

function freePort() {
    return new Promise((resolve, reject) => {
        const s = net.createServer();
        s.on('error', reject);
        s.listen(0, '127.0.0.1', () => { const p = s.address().port; s.close(() => resolve(p)); });
    });
}

// An Xvfb on a display it picks itself (-displayfd), so that runs side by
// side never meet.
function startXvfb() {
    need(binaries.xvfb, 'webkit');
    return new Promise((resolve, reject) => {
        // A screen that holds the largest window, the screen check's at ratio 3.
        const x = spawn(binaries.xvfb, ['-displayfd', '3', '-screen', '0', '3200x2400x24', '-nolisten', 'tcp'],
                        { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
        let out = '', err = '';
        x.stderr.on('data', (d) => { err += d; });
        x.stdio[3].on('data', (d) => {
            out += d;
            if (out.includes('\n')) resolve({ process: x, display: ':' + out.trim() });
        });
        x.on('exit', (code) => reject(new Error(`Xvfb ended (${code}): ${err}`)));
    });
}

class WebDriverPage {
    constructor(call) { this.call = call; }
    evaluate(fn, ...args) {
        const script = typeof fn === 'function' ? `return (${fn}).apply(null, arguments);` : `return (${fn});`;
        return this.call('POST', '/execute/async', {
            script: `const done = arguments[arguments.length - 1];
                     Promise.resolve((function () { ${script} }).apply(null, Array.from(arguments).slice(0, -1)))
                         .then(done, (e) => done({ __error: String(e && e.stack || e) }));`,
            args,
        }).then((v) => {
            if (v && v.__error) throw new Error(v.__error);
            return v;
        });
    }
    waitFor(fn, arg, timeout = 30000) { return poll(this, fn, arg, timeout); }
    press(key) {
        const value = key.length === 1 ? key : webdriverKeys[key];
        if (!value) throw new Error('no WebDriver key for ' + key);
        return this.call('POST', '/actions', {
            actions: [{ type: 'key', id: 'keys', actions: [{ type: 'keyDown', value }, { type: 'keyUp', value }] }],
        });
    }
    tap() { return this.click(20, 20); }
    click(x, y) {
        return this.call('POST', '/actions', {
            actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: [
                { type: 'pointerMove', x: Math.round(x), y: Math.round(y) }, { type: 'pointerDown', button: 0 },
                { type: 'pointerUp', button: 0 }] }],
        });
    }
    drag(x, y, moves, type) {
        const to = [];
        for (const [dx, dy] of moves) to.push({ type: 'pointerMove', x: Math.round(x += dx), y: Math.round(y += dy), duration: 20 });
        return this.call('POST', '/actions', {
            actions: [{ type: 'pointer', id: type, parameters: { pointerType: type }, actions: [
                { type: 'pointerMove', x: Math.round(x - moves.reduce((a, m) => a + m[0], 0)),
                  y: Math.round(y - moves.reduce((a, m) => a + m[1], 0)) },
                { type: 'pointerDown', button: 0 }, ...to, { type: 'pointerUp', button: 0 }] }],
        });
    }
    wheel(x, y, deltaY) {
        return this.call('POST', '/actions', {
            actions: [{ type: 'wheel', id: 'wheel', actions: [
                { type: 'scroll', x: Math.round(x), y: Math.round(y), deltaX: 0, deltaY, origin: 'viewport' }] }],
        });
    }
    pressWith(modifier, key) {
        const m = webdriverKeys[modifier], value = key.length === 1 ? key : webdriverKeys[key];
        return this.call('POST', '/actions', {
            actions: [{ type: 'key', id: 'keys', actions: [{ type: 'keyDown', value: m }, { type: 'keyDown', value },
                                                           { type: 'keyUp', value }, { type: 'keyUp', value: m }] }],
        });
    }
    axTree() { throw new Error('WebKit: no accessibility tree over WebDriver'); }
    // WebKit's screenshot is of what it last painted, which may lag behind
    // the layout the page reports: first a frame painted after the next.
    async screenshot(file) {
        await this.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
        fs.writeFileSync(file, Buffer.from(await this.call('GET', '/screenshot'), 'base64'));
    }
    // The window's size; the ratio is the screen's (GDK_SCALE), fixed at launch.
    async setViewport(width, height, ratio) {
        if (ratio !== await this.evaluate(() => window.devicePixelRatio)) throw new Error('WebKit: the ratio is fixed at launch');
        await this.call('POST', '/window/rect', { width, height });
    }
    // The page's own width and height (innerWidth, innerHeight): the window
    // as much larger as MiniBrowser's bar takes.
    async setInnerSize(width, height, ratio) {
        const rect = await this.call('GET', '/window/rect');
        const [w, h] = await this.evaluate(() => [innerWidth, innerHeight]);
        await this.setViewport(rect.width + width - w, rect.height + height - h, ratio);
    }
    async close() { await this.call('POST', '/url', { url: 'about:blank' }); }
}

// ratio: a whole device-pixel ratio for the screen (GTK scales only by
// whole factors), in a window of the screen check's size or of window's
// (the window's outer size: MiniBrowser's own bar takes some). acceleratedCanvas:
// the canvas drawn by Skia's GPU side, as WebKit does by default.
async function webkit({ ratio = 0, acceleratedCanvas = false, window = ratioWindow } = {}) {
    need(binaries.webkitDriver, 'webkit');
    need(binaries.miniBrowser, 'webkit');
    const xvfb = await startXvfb();
    let driver = null;
    const stop = () => {
        if (driver) driver.kill();
        xvfb.process.kill();
    };
    process.on('exit', stop);  // a test that fails midway leaves no server behind
    try {
        const port = await freePort();
        // Skia paints on the CPU (and, unless asked, draws the canvas there
        // too). There is no GPU under Xvfb: Skia's GPU side runs on Mesa's
        // software GL, its resource cache entered from the main thread, the
        // GPU painting threads and the compositor's; on a loaded machine that
        // cache failed its own checks and took the web process down (an
        // invalid-opcode trap in libwebkit2gtk, "page crash or hang" to the
        // driver). With both on the CPU the web process never enters that
        // cache.
        driver = spawn(binaries.webkitDriver, ['--port=' + port], {
            env: { ...process.env, DISPLAY: xvfb.display, WEBKIT_SKIA_ENABLE_CPU_RENDERING: '1',
                   ...(ratio ? { GDK_SCALE: String(ratio) } : {}) },
            stdio: ['ignore', 'ignore', 'pipe'],
        });
        // Its and MiniBrowser's notices (D-Bus, GTK, a web process that
        // ended): the last of them go with a failed call.
        let notices = '';
        driver.stderr.on('data', (d) => { notices = (notices + d).slice(-4000); });
        const base = `http://127.0.0.1:${port}`;
        const request = async (method, where, body) => {
            const r = await fetch(base + where, {
                method, headers: { 'Content-Type': 'application/json' }, body: body && JSON.stringify(body),
            });
            const j = await r.json();
            if (!r.ok) {
                throw new Error(`WebDriver ${method} ${where}: ${JSON.stringify(j.value || j)}` +
                                (notices.trim() ? `\nWebKitWebDriver and MiniBrowser said:\n${notices.trim()}` : ''));
            }
            return j.value;
        };
        let session = null;
        for (let tries = 0; !session; ++tries) {
            try {
                session = await request('POST', '/session', { capabilities: { alwaysMatch: {
                    'webkitgtk:browserOptions': { binary: binaries.miniBrowser,
                                                  args: ['--automation', '--enable-2d-canvas-acceleration=' + acceleratedCanvas] } } } });
            } catch (e) {
                if (tries > 300) throw e;
                await sleep(100);  // the driver is still starting
            }
        }
        const call = (method, where, body) => request(method, `/session/${session.sessionId}${where}`, body);
        await call('POST', '/timeouts', { script: 60000 });
        await call('POST', '/window/rect', ratio ? window : viewport);
        return {
            engine: 'webkit',
            version: `WebKitGTK ${session.capabilities.browserVersion}`,
            rootPid: driver.pid,
            async open(url, { preload } = {}) {
                if (preload) throw new Error('WebKit: WebDriver runs no script before a page');
                await call('POST', '/url', { url });
                return new WebDriverPage(call);
            },
            async close() {
                try {
                    await call('DELETE', '');
                } finally {
                    stop();
                }
            },
        };
    } catch (e) {
        stop();
        throw e;
    }
}

async function launch(engine, options) {
    const engines = { chromium, firefox, webkit };
    if (!engines[engine]) throw new Error('unknown engine ' + engine);
    return engines[engine](options);
}

const clockTicks = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' })) || 100;

// The CPU time of every process in the tree under rootPid, and of each of
// its threads: a snapshot to subtract from a later one.
function treeTimes(rootPid) {
    const parent = new Map(), ticks = new Map();
    for (const name of fs.readdirSync('/proc')) {
        if (!/^\d+$/.test(name)) continue;
        try {
            const stat = fs.readFileSync(`/proc/${name}/stat`, 'utf8');
            const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
            parent.set(Number(name), Number(fields[1]));
            ticks.set(Number(name), Number(fields[11]) + Number(fields[12]));  // utime, stime
        } catch (e) { /* ended meanwhile */ }
    }
    const inTree = (pid) => {
        for (let p = pid, n = 0; p > 1 && n < 64; p = parent.get(p), ++n) if (p === rootPid) return true;
        return false;
    };
    const times = new Map();
    for (const pid of parent.keys()) {
        if (!inTree(pid)) continue;
        const threads = new Map();
        try {
            for (const task of fs.readdirSync(`/proc/${pid}/task`)) {
                try {
                    threads.set(task, Number(fs.readFileSync(`/proc/${pid}/task/${task}/schedstat`, 'utf8').split(' ')[0]) / 1e9);
                } catch (e) { /* a thread that ended */ }
            }
        } catch (e) { continue; }
        times.set(pid, { seconds: ticks.get(pid) / clockTicks, threads });
    }
    return times;
}

// Seconds of CPU between two snapshots: to the nanosecond from the threads
// that lived through it, unless threads that ended meanwhile took more
// than that, which only the process's coarser total (whole clock ticks,
// the ended threads included) shows.
function cpuBetween(before, after) {
    let seconds = 0;
    for (const [pid, a] of after) {
        const b = before.get(pid) || { seconds: 0, threads: new Map() };
        let fine = 0;
        for (const [tid, t] of a.threads) fine += t - (b.threads.get(tid) || 0);
        const coarse = a.seconds - b.seconds;
        seconds += coarse > fine + 2 / clockTicks ? coarse : fine;
    }
    return seconds;
}

module.exports = { launch, Missing, treeTimes, cpuBetween, sleep, ratioWindow };
