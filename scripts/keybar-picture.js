// The picture of the key bar in the README: fourview.html on a phone held
// sideways, in headless Chromium, opened with a link to a circle drawing.
//   NODE_PATH=build/tests/web/npm/node_modules node scripts/keybar-picture.js \
//       build-web/web/fourview.html docs/toetsenbalk.png
'use strict';
const puppeteer = require('puppeteer-core');
const { pathToFileURL } = require('url');
const [pageFile, out] = process.argv.slice(2);
const words = 'a esc 7 tab down enter down enter enter enter enter enter enter';
(async () => {
    const args = ['--disable-gpu', '--no-first-run'];
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    const browser = await puppeteer.launch({ executablePath: process.env.FOURVIEW_CHROMIUM || '/usr/bin/chromium',
                                             headless: true, args });
    try {
        const page = await browser.newPage();
        await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
        await page.goto(pathToFileURL(pageFile).href + '#keys=' + encodeURIComponent(words));
        await page.waitForFunction(() => document.body.dataset.state === 'waiting', { timeout: 30000 });
        await page.screenshot({ path: out });
    } finally {
        await browser.close();
    }
})();
