// The three browser engines behind one small face for the page benchmark:
//   const engine = await engines.chromium.start();
//   const page = await engine.open(url);
//   await page.press('Enter'); await page.evaluate('expression'); await page.close();
//   await engine.stop();
// Chromium and Firefox through puppeteer-core (found on NODE_PATH; Firefox
// needs a version that speaks WebDriver BiDi), WebKit through WebKitGTK's
// own WebDriver, with its MiniBrowser on a virtual X display of its own.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const http = require('http');
const { spawn } = require('child_process');

const env = (name, fallback) => process.env[name] || fallback;

function need(file, how) {
    if (!fs.existsSync(file)) throw new Error(`no ${file}: ${how}`);
}

function puppeteerEngine(options) {
    return {
        async start() {
            const puppeteer = require('puppeteer-core');
            const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'fourview-bench-'));
            const browser = await puppeteer.launch({ ...options(profile), headless: true, userDataDir: profile });
            return {
                version: await browser.version(),
                async open(url) {
                    const page = await browser.newPage();
                    await page.setViewport({ width: 1300, height: 1010, deviceScaleFactor: 1 });
                    page.on('pageerror', (e) => console.error('page error: ' + e.message));
                    await page.goto(url, { waitUntil: 'load' });
                    return {
                        evaluate: (expression) => page.evaluate(expression),
                        press: (key) => page.keyboard.press(key),
                        close: () => page.close(),
                    };
                },
                async stop() {
                    await browser.close();
                    fs.rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
                },
            };
        },
    };
}

const chromium = puppeteerEngine(() => {
    const executablePath = env('FOURVIEW_CHROMIUM', '/usr/bin/chromium');
    need(executablePath, 'apt-get install chromium');
    const args = ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
                  '--disable-sync', '--no-first-run', '--no-default-browser-check'];
    if (process.getuid?.() === 0) args.push('--no-sandbox');  // Chromium's sandbox refuses root
    return { executablePath, args };
});

const firefox = puppeteerEngine(() => {
    const executablePath = env('FOURVIEW_FIREFOX', '/usr/bin/firefox-esr');
    need(executablePath, 'apt-get install firefox-esr');
    return { browser: 'firefox', protocol: 'webDriverBiDi', executablePath };
});

// W3C WebDriver key values of the named keys the benchmark types.
const webDriverKeys = {
    Enter: '\uE007', Escape: '\uE00C', Tab: '\uE004', Backspace: '\uE003',
    ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015',
};

function request(port, method, url, body) {
    return new Promise((resolve, reject) => {
        const data = body === undefined ? undefined : JSON.stringify(body);
        const req = http.request({ host: '127.0.0.1', port, method, path: url,
                                   headers: data ? { 'Content-Type': 'application/json' } : {} }, (res) => {
            let text = '';
            res.setEncoding('utf8');
            res.on('data', (c) => { text += c; });
            res.on('end', () => {
                let answer;
                try {
                    answer = JSON.parse(text);
                } catch (e) {
                    reject(new Error(`${method} ${url}: ${text}`));
                    return;
                }
                if (res.statusCode >= 400) reject(new Error(`${method} ${url}: ${JSON.stringify(answer.value)}`));
                else resolve(answer.value);
            });
        });
        req.on('error', reject);
        if (data) req.write(data);
        req.end();
    });
}

// Starts a program and resolves with what it wrote on the given file
// descriptor's first line (Xvfb's display, with -displayfd).
function startReporting(program, args, fd) {
    return new Promise((resolve, reject) => {
        const stdio = ['ignore', 'ignore', 'ignore'];
        stdio[fd] = 'pipe';
        const child = spawn(program, args, { stdio });
        let text = '';
        child.stdio[fd].on('data', (c) => {
            text += c;
            if (text.includes('\n')) resolve({ child, line: text.trim() });
        });
        child.on('error', reject);
        child.on('exit', (code) => reject(new Error(`${program} ended (${code}) before it said where it is`)));
    });
}

function freePort() {
    return new Promise((resolve) => {
        const s = require('net').createServer();
        s.listen(0, '127.0.0.1', () => {
            const port = s.address().port;
            s.close(() => resolve(port));
        });
    });
}

const webkit = {
    async start() {
        const driver = env('FOURVIEW_WEBKITWEBDRIVER', '/usr/bin/WebKitWebDriver');
        const browserBinary = env('FOURVIEW_MINIBROWSER', '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser');
        need(driver, 'apt-get install webkit2gtk-driver');
        need(browserBinary, 'apt-get install webkit2gtk-driver');
        need('/usr/bin/Xvfb', 'apt-get install xvfb');
        const xvfb = await startReporting('/usr/bin/Xvfb', ['-displayfd', '3', '-nolisten', 'tcp', '-screen', '0', '1400x1100x24'], 3);
        const port = await freePort();
        const child = spawn(driver, [`--port=${port}`], { stdio: 'ignore', env: { ...process.env, DISPLAY: ':' + xvfb.line } });
        const stopAll = () => { child.kill(); xvfb.child.kill(); };
        let session;
        try {
            for (let i = 0; ; ++i) {
                try {
                    await request(port, 'GET', '/status');
                    break;
                } catch (e) {
                    if (i > 100) throw e;
                    await new Promise((r) => setTimeout(r, 100));
                }
            }
            session = await request(port, 'POST', '/session', {
                capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: browserBinary, args: ['--automation'] } } },
            });
        } catch (e) {
            stopAll();
            throw e;
        }
        const base = `/session/${session.sessionId}`;
        return {
            version: `WebKitGTK ${session.capabilities.browserVersion}`,
            async open(url) {
                await request(port, 'POST', base + '/window/rect', { width: 1300, height: 1010 }).catch(() => {});
                await request(port, 'POST', base + '/url', { url });
                return {
                    evaluate: (expression) => request(port, 'POST', base + '/execute/sync', { script: `return (${expression});`, args: [] }),
                    press: (key) => {
                        const value = webDriverKeys[key] || key;
                        return request(port, 'POST', base + '/actions', {
                            actions: [{ type: 'key', id: 'keyboard', actions: [{ type: 'keyDown', value }, { type: 'keyUp', value }] }],
                        });
                    },
                    close: () => request(port, 'POST', base + '/url', { url: 'about:blank' }),
                };
            },
            async stop() {
                await request(port, 'DELETE', base).catch(() => {});
                stopAll();
            },
        };
    },
};

module.exports = { chromium, firefox, webkit };
