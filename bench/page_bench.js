// The pages' own work per frame beside the native program's, in one run:
//   node page_bench.js PAGES_DIR NATIVE_BENCH [ENGINE...]
// ENGINE is chromium (the default), firefox or webkit. Each page draws the
// sinusoid (figure 8) with its defaults and with 500 x 500 lines, series
// after series, and hands over what each frame cost: the program's own work
// (its timers: the time between its waits, the presents left out), the
// presents, and the page's whole work (every task of the program, from the
// wait that ends to the next one, the presents and the unwinding and
// rewinding of the waits included). NATIVE_BENCH is fourview_bench, with
// fourview2_bench beside it; the native frames of the same networks on one
// thread are taken in the same run, before and after the pages, in two ways:
//   - with the waits: series drawn as the window program draws them, each
//     frame's stretches of work between real waits as long as the window's
//     (Beeld_wachtend_*), the way a page draws its frames; each build its own.
//     Their counters give the window's presents as well: the program's work
//     and the presents together stand beside the page's whole work;
//   - in a loop: one frame drawn over and over without a pause
//     (Beeld_standaard/8/1, Beeld_sinuoid500/1), the work at its quickest.
// Their means are the native figures; the first is the like for like. The
// loop is also run in each engine (beeldlus.js, beside the pages' folder,
// built by `make bench-web`): the same code, what the engine makes of it.
//
// The pages are served from a loopback server with the headers that make a
// page cross-origin isolated: there the browsers' clocks are fine enough
// (a few microseconds) for a frame of 70 µs; the program is the same.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const { execFileSync } = require('child_process');
const engines = require('../tests/web/engines');  // the page tests' three engines

const [pagesDir, nativeBench, ...wanted] = process.argv.slice(2);
if (!pagesDir || !nativeBench) {
    console.error('usage: node page_bench.js PAGES_DIR NATIVE_BENCH [chromium|firefox|webkit ...]');
    process.exit(2);
}
const chosen = wanted.length ? wanted : ['chromium'];

// The same keys as the page tests use: the welcome pages, then the figure
// menu, the sinusoid and its dialog.
const welcome = ['a', 'Escape', '7', 'Tab'];
const sinusoid = ['ArrowDown', 'Enter', ...Array(8).fill('ArrowDown'), 'Enter'];
const networks = [
    { name: 'sinusoid, defaults (73 x 13 lines)', dialog: ['Enter', 'Enter', 'Enter'], loop: 'Beeld_standaard/8/1',
      waits: 'Beeld_wachtend_standaard/1', frames: 150 },
    { name: 'sinusoid, 500 x 500 lines', dialog: ['5', '0', '0', 'Enter', '5', '0', '0', 'Enter', 'Enter'],
      loop: 'Beeld_sinuoid500/1', waits: 'Beeld_wachtend_sinuoid500/1', frames: 20 },
];
const programs = ['fourview', 'fourview2'];
const benchOf = (program) => program === 'fourview' ? nativeBench : path.join(path.dirname(nativeBench), 'fourview2_bench');

const loopScript = path.join(pagesDir, '..', 'beeldlus.js');
const loopPage = '<!DOCTYPE html><meta charset="utf-8"><title>beeldlus</title><script src="beeldlus.js"></script>';

function serve(dir) {
    const server = http.createServer((req, res) => {
        const name = path.basename(decodeURIComponent(req.url.split('?')[0]));
        const file = path.join(dir, name);
        let body = null, type = 'text/html; charset=utf-8';
        if (/^fourview2?\.html$/.test(name) && fs.existsSync(file)) body = fs.readFileSync(file);
        else if (name === 'beeldlus.html') body = loopPage;
        else if (name === 'beeldlus.js' && fs.existsSync(loopScript)) [body, type] = [fs.readFileSync(loopScript), 'text/javascript'];
        if (body === null) {
            res.writeHead(404);
            res.end();
            return;
        }
        res.writeHead(200, {
            'Content-Type': type,
            'Cross-Origin-Opener-Policy': 'same-origin',
            'Cross-Origin-Embedder-Policy': 'require-corp',
        });
        res.end(body);
    });
    return new Promise((r) => server.listen(0, '127.0.0.1', () => r(server)));
}

const mean = (v) => v.reduce((a, b) => a + b, 0) / v.length;
function median(values) {
    const v = [...values].sort((a, b) => a - b);
    return v[Math.floor(v.length / 2)];
}

// Each benchmark's microseconds (the median of several repetitions where
// there are) and counters, keyed by its name without the thread label's suffixes.
function runBench(binary, names, repetitions) {
    const filter = names.map((n) => n + '/').join('|');
    const out = execFileSync(binary, [`--benchmark_filter=^(${filter})`, `--benchmark_repetitions=${repetitions}`,
                                      '--benchmark_report_aggregates_only=true', '--benchmark_format=json'],
                             { encoding: 'utf8', maxBuffer: 1 << 24 });
    const results = {};
    for (const b of JSON.parse(out).benchmarks) {
        if (repetitions > 1 && b.aggregate_name !== 'median') continue;
        if (b.error_occurred) throw new Error(`${binary}: ${b.run_name}: ${b.error_message}`);
        const scale = { ns: 1e-3, us: 1, ms: 1e3, s: 1e6 }[b.time_unit];
        const name = names.find((n) => b.run_name.startsWith(n + '/'));
        if (name) results[name] = { us: b.real_time * scale, window_us: b.venster_us, presents_us: b.presents_us, label: b.label };
    }
    for (const n of names) if (!(n in results)) throw new Error(`${binary} gave no ${n}`);
    return results;
}

// The native one-thread frames: { loop: {network: result}, waits: {program: {network: result}} }.
function nativeFrames() {
    const loop = runBench(nativeBench, networks.map((n) => n.loop), 5);
    const waits = {};
    for (const p of programs) waits[p] = runBench(benchOf(p), networks.map((n) => n.waits), 1);
    return { loop, waits };
}

async function pageFrames(engine, url, network) {
    const page = await engine.open(url);
    try {
        const waitFor = async (taken) => {
            const deadline = Date.now() + 120000;
            for (;;) {
                const [state, keys] = await page.evaluate('[document.body.dataset.state, document.body.dataset.keys]');
                if (state === 'waiting' && keys === String(taken)) return;
                if (Date.now() > deadline) throw new Error(`the page did not wait after ${taken} keys (${state}, ${keys})`);
                await new Promise((r) => setTimeout(r, 10));
            }
        };
        let taken = 0;
        const type = async (keys) => {
            for (const k of keys) {
                await waitFor(taken);
                await page.press(k);
                ++taken;
            }
            await waitFor(taken);
        };
        await type([...welcome, ...sinusoid, ...network.dialog]);
        if (!(await page.evaluate('self.crossOriginIsolated === true')))
            console.log('  (the page is not cross-origin isolated here: the clock is coarser)');
        const frames = { program: [], page: [], present: [], presents: [] };
        while (frames.program.length < network.frames) {
            await page.evaluate('fourviewPage.frameWork.length = 0, fourviewPage.framePage.length = 0');
            await type(['Enter']);  // " -> AFBEELDEN": the series, up to its wait for a key
            const f = await page.evaluate('[fourviewPage.frameWork.slice(), fourviewPage.framePage.slice()]');
            // The first frame holds the network's computation and the menus since the last series.
            f[0].slice(1).forEach((ms) => frames.program.push(ms * 1000));
            for (const p of f[1].slice(1)) {
                frames.page.push(p.work * 1000);
                frames.present.push(p.present * 1000);
                frames.presents.push(p.presents);
            }
            await type(['Enter']);  // back to the main menu
        }
        return frames;
    } finally {
        await page.close();
    }
}

// The native loop's frames in the engine, in microseconds by network name.
async function loopFrames(engine, base) {
    const page = await engine.open(base + 'beeldlus.html');
    try {
        const deadline = Date.now() + 300000;
        for (;;) {
            const r = await page.evaluate('self.beeldlus ? JSON.stringify(self.beeldlus) : ""');
            if (r) {
                const f = JSON.parse(r);
                return { [networks[0].name]: f.defaults, [networks[1].name]: f.dense };
            }
            if (Date.now() > deadline) throw new Error('beeldlus.html gave no figures');
            await new Promise((res) => setTimeout(res, 200));
        }
    } finally {
        await page.close();
    }
}

// One engine's rows: each page, each network.
async function engineRows(name, engine, base, rows) {
    console.log(`${name}: ${engine.version}`);
    const loop = await loopFrames(engine, base);
    console.log('  the native loop in the engine: ' + networks.map((n) => `${n.name} ${loop[n.name].toFixed(1)} µs`).join(', '));
    for (const program of programs) {
        const size = fs.statSync(path.join(pagesDir, program + '.html')).size;
        for (const network of networks) {
            const f = await pageFrames(engine, base + program + '.html', network);
            const row = {
                engine: name, program, size, network: network.name, frames: f.program.length, engine_loop_us: loop[network.name],
                program_us: mean(f.program), program_median_us: median(f.program),
                page_us: mean(f.page), present_us: mean(f.present), presents: mean(f.presents),
            };
            rows.push(row);
            console.log(`  ${program}.html (${size} bytes), ${network.name}, ${row.frames} frames: ` +
                        `program ${row.program_us.toFixed(1)} µs (median ${row.program_median_us.toFixed(1)}), ` +
                        `page ${row.page_us.toFixed(1)} µs with ${row.presents.toFixed(2)} presents of ` +
                        `${row.present_us.toFixed(1)} µs in all`);
        }
    }
}

(async () => {
    for (const e of chosen) if (!['chromium', 'firefox', 'webkit'].includes(e)) throw new Error(`unknown engine ${e} (chromium, firefox or webkit)`);
    if (!fs.existsSync(loopScript)) throw new Error(`${loopScript} is missing: \`make bench-web\` builds it`);
    const before = nativeFrames();
    const server = await serve(pagesDir);
    const base = `http://127.0.0.1:${server.address().port}/`;
    const rows = [];
    try {
        for (const name of chosen) {
            const engine = await engines.launch(name);
            try {
                await engineRows(name, engine, base, rows);
            } catch (e) {
                // The other engines' figures still count; this one's run says what went wrong.
                console.error(`${name}: ${e.message}`);
                process.exitCode = 1;
            } finally {
                await engine.close().catch(() => {});
            }
        }
    } finally {
        server.close();
    }
    const after = nativeFrames();
    const both = (a, b, key = 'us') => `${a[key].toFixed(1)} and ${b[key].toFixed(1)} µs`;
    for (const n of networks) {
        console.log(`native one thread, before and after the pages, ${n.name}: in a loop ${both(before.loop[n.loop], after.loop[n.loop])}; ` +
                    programs.map((p) => `${p} with the waits ${both(before.waits[p][n.waits], after.waits[p][n.waits])}, ` +
                        `with the window's presents ${both(before.waits[p][n.waits], after.waits[p][n.waits], 'window_us')}`).join('; '));
    }
    console.log(`(the window: ${after.waits.fourview[networks[0].waits].label})`);
    const mid = (a, b, key = 'us') => (a[key] + b[key]) / 2;
    for (const row of rows) {
        const n = networks.find((m) => m.name === row.network);
        const b = before.waits[row.program][n.waits], a = after.waits[row.program][n.waits];
        row.native_waits = mid(b, a);
        row.native_window = mid(b, a, 'window_us');
        row.native_loop = mid(before.loop[n.loop], after.loop[n.loop]);
        console.log(`${row.engine} ${row.program}.html, ${row.network}: ` +
                    `program ${row.program_us.toFixed(1)} µs against native with the waits ${row.native_waits.toFixed(1)} µs: ` +
                    `${(row.program_us / row.native_waits).toFixed(2)} x; ` +
                    `page ${row.page_us.toFixed(1)} µs against the window's ${row.native_window.toFixed(1)} µs: ` +
                    `${(row.page_us / row.native_window).toFixed(2)} x; ` +
                    `program against native in a loop ${row.native_loop.toFixed(1)} µs: ${(row.program_us / row.native_loop).toFixed(2)} x; ` +
                    `the loop in the engine ${row.engine_loop_us.toFixed(1)} µs: ${(row.engine_loop_us / row.native_loop).toFixed(2)} x`);
    }
    if (process.env.FOURVIEW_BENCH_JSON) fs.writeFileSync(process.env.FOURVIEW_BENCH_JSON, JSON.stringify(rows, null, 1));
})().catch((e) => {
    console.error('page_bench: ' + (e && e.stack || e));
    process.exitCode = 1;
});
