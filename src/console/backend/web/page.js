// The page's side of the web backend: the canvas, the keys, the clock and
// Web Audio. The program calls these through its waits; between them the
// page runs nothing (no timers, no animation loop) unless the window is
// resized or a key comes.
var fourviewPage = (function () {
    'use strict';
    const width = 640, height = 480;
    const canvas = document.getElementById('scherm');
    const context = canvas.getContext('2d', { alpha: false });

    // --- the screen: the largest whole enlargement in device pixels that
    // fits the room (#ruimte: what the lines under it and the key bar leave),
    // at a whole device pixel, so that every screen pixel is k x k device
    // pixels of its own colour. Where that would leave the screen under
    // `fillShare` of the room's width or height (a phone), it fills the room
    // instead, scaled evenly with nearest-neighbour sampling: every screen
    // pixel k or k + 1 device pixels. In a room smaller than the screen it
    // shrinks to fit, smoothly ---
    // About four fifths: a tablet held upright (78 %) and a desktop window at
    // ratio 1.25 (79 %) keep their whole pixels, a phone held upright (55 %)
    // fills its width.
    const fillShare = 0.75;
    const room = document.getElementById('ruimte');
    let bar = { taken: () => [0, 0] };  // until the key bar is made
    let scale = 1;  // device pixels a screen pixel, as last fitted
    let fittedRatio = 0;  // the device-pixel ratio it was fitted at
    function fit() {
        bar.taken();  // the bar keeps its side of the window from the room
        const ratio = window.devicePixelRatio || 1;
        const box = room.getBoundingClientRect();
        // The room in whole device pixels (a hair of rounding tolerated).
        const left = Math.ceil(box.left * ratio - 0.01), top = Math.ceil(box.top * ratio - 0.01);
        const across = Math.floor(box.right * ratio + 0.01) - left;
        const down = Math.floor(box.bottom * ratio + 0.01) - top;
        const fits = Math.min(across / width, down / height);
        if (!(fits > 0)) return;  // no room at all (a hidden page): keep the last fit
        const whole = Math.floor(fits);
        const even = fits >= 1 && whole / fits < fillShare;
        scale = fits >= 1 && !even ? whole : fits;
        fittedRatio = ratio;
        // The screen in whole device pixels, the room's full width or height.
        const w = Math.min(across, Math.round(width * scale)), h = Math.min(down, Math.round(height * scale));
        const x = left + Math.floor((across - w) / 2);
        const y = top + Math.floor((down - h) / 2);
        canvas.className = fits < 1 ? '' : even ? 'gelijk' : 'heel';
        canvas.style.left = (x / ratio - box.left) + 'px';
        canvas.style.top = (y / ratio - box.top) + 'px';
        // The box stays the canvas's own whole 640 x 480 and is scaled to
        // its device pixels: a box of fractional CSS pixels (1280 device
        // pixels are 426.67 at ratio 3) is drawn stretched to whole CSS
        // pixels where the canvas is painted on the CPU (WebKit), a column
        // too few or too many.
        canvas.style.transform = 'scale(' + (w / ratio / width) + ', ' + (h / ratio / height) + ')';
    }
    // A new ratio (a zoom, another screen) re-fits as a new size does.
    let ratioQuery = null;
    function watchRatio() {
        if (ratioQuery) ratioQuery.removeEventListener('change', onRatio);
        ratioQuery = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
        ratioQuery.addEventListener('change', onRatio);
    }
    function onRatio() {
        watchRatio();
        fit();
    }
    window.addEventListener('resize', fit);
    // The room's size in device pixels changes with either; where the
    // browser reports that, it re-fits even where the ratio's query stays
    // silent.
    if (window.ResizeObserver) {
        const watcher = new ResizeObserver(fit);
        try {
            watcher.observe(room, { box: 'device-pixel-content-box' });
        } catch (err) {
            watcher.observe(room);
        }
    }
    watchRatio();
    fit();

    let firstShown = null;  // page time (ms since the page began) of the first screen shown
    // The program hands over the screen in the canvas's colours, in its own
    // memory, with the rows top .. bottom-1 that changed since the last
    // present; the canvas takes those straight from there.
    let image = null;
    function present(rgba, top, bottom) {
        if (firstShown === null) firstShown = performance.now();
        if (!image || image.data.buffer !== HEAPU8.buffer || image.data.byteOffset !== rgba)
            image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width, height);
        context.putImageData(image, 0, 0, 0, top, width, bottom - top);
    }

    // --- keys: PC key texts, one character or 0 and a scan character ---
    const typeAheadKeys = 15;  // a PC's keyboard buffer; more are dropped
    const typeAhead = [];
    // Keys at the front of the type-ahead that the program's polls may take:
    // those that came before its last wait. One that comes while it draws
    // waits for its next pause, frame end or tune, where the replay tool's
    // clock moves too, so that a link gives the key at the same moment.
    let released = 0;
    let keysTaken = 0;
    let keysHeld = 0;  // where the program keeps the number of keys released to it
    function keysAt(pointer) {
        keysHeld = pointer;
        tellKeys();
    }
    const tellKeys = () => { if (keysHeld) HEAP32[keysHeld >> 2] = released; };
    let wake = null;  // ends a wait for a key

    // While the program takes a text as text, a paste or fast typing arrives
    // whole: each character a key of its own (its UTF-8 bytes), past the
    // type-ahead's limit of keys.
    const textKeys = 4096;
    let asText = false;
    // Text an input method or a soft keyboard commits reaches only an element
    // that takes text: while the program takes a text, the field has the
    // focus (unless the line under the screen has it), so that it comes as
    // the field's input, as the key bar's keyboard key brings it.
    let fieldForText = false;
    function textEntry(on) {
        asText = on;
        const field = document.getElementById('invoer');
        if (on && document.activeElement !== field && !document.getElementById('regel').contains(document.activeElement)) {
            field.focus({ preventScroll: true });
            fieldForText = document.activeElement === field;
        } else if (!on && fieldForText) {
            fieldForText = false;
            if (document.activeElement === field) field.blur();
        }
    }
    const utf8 = new TextEncoder();
    function characterKey(c) {
        const code = c.codePointAt(0);
        if (code >= 0x20 && code < 0x7f) return [code];
        if (!asText || code < 0xa0 || code === 0xfffd) return null;
        return Array.from(utf8.encode(c));
    }

    function pushKey(k) {
        if (restart) {
            startAgain();
            return;
        }
        if (typeAhead.length < (asText ? textKeys : typeAheadKeys)) typeAhead.push(k);
        if (wake) {
            const w = wake;
            wake = null;
            w();
        }
    }
    // Ends a wait for a key without one: the save key asks for a drawing.
    function wakeProgram() {
        if (!wake) return;
        const w = wake;
        wake = null;
        w();
    }
    function releaseKeys() {
        released = typeAhead.length;
        tellKeys();
    }

    const scan = (c) => [0, c.charCodeAt(0)];
    // Named keys, by position (code) and, for the keypad with NumLock off,
    // by what the key says it is.
    const extended = {
        Enter: [13], NumpadEnter: [13], Escape: [27], Backspace: [8], Tab: [9],
        ArrowUp: scan('H'), ArrowDown: scan('P'), ArrowLeft: scan('K'), ArrowRight: scan('M'),
        Home: scan('G'), End: scan('O'), PageUp: scan('I'), PageDown: scan('Q'),
        Insert: scan('R'), Delete: scan('S'),
    };
    // No function key: the program reads none, so F1..F10 stay the
    // browser's (F5 reloads the page).

    function keyOf(e) {
        // Browser shortcuts stay the browser's (AltGr may come as Ctrl+Alt).
        if (e.metaKey || (e.ctrlKey && !e.getModifierState('AltGraph'))) return null;
        const enter = e.code === 'Enter' || e.code === 'NumpadEnter';
        if ((enter && e.altKey) || e.code === 'F11') return 'fullscreen';
        if ([...e.key].length === 1) return characterKey(e.key);
        return extended[e.code] || extended[e.key] || null;
    }

    let line = { takes: () => false, giveBack() {} };  // the line under the screen, once it is made
    window.addEventListener('keydown', (e) => {
        startSound();
        if (line.takes(e)) return;
        const k = keyOf(e);
        if (k === null) return;
        e.preventDefault();
        e.stopPropagation();
        if (k === 'fullscreen') {
            if (!e.repeat) fullscreen.toggle();
            return;
        }
        // Not the repeat of the key held down that ended the program.
        if (restart && e.repeat) return;
        pushKey(k);
    }, true);
    window.focus();

    // A paste (Ctrl+V) while a text is typed: its characters in order, a tab
    // or line end inside it a space.
    window.addEventListener('paste', (e) => {
        if (!asText || !e.clipboardData) return;
        const text = e.clipboardData.getData('text').replace(/[\t\r\n]+$/, '').replace(/[\t\r\n]/g, ' ');
        if (!text) return;
        e.preventDefault();
        for (const c of text) {
            const k = characterKey(c);
            if (k) pushKey(k);
        }
    }, true);

    // The device's own keyboard (the key bar's field): what one input event
    // brings, a word or a paste, is its characters in order. Keys that come
    // as key presses are the page's already.
    // A composition (an input method's) is taken when it is committed.
    const field = document.getElementById('invoer');
    function fieldText() {
        for (const c of field.value) {
            const k = characterKey(c);
            if (k) pushKey(k);
        }
        field.value = '';
    }
    field.addEventListener('input', (e) => { if (!e.isComposing) fieldText(); });
    field.addEventListener('compositionend', fieldText);

    function takeKey(out, polling) {
        if (!polling) releaseKeys();
        if (polling && released === 0) return 0;
        const k = typeAhead.shift();
        if (!k) return 0;
        --released;
        drag.feed();  // what a drag owes, now that there is room
        tellKeys();
        for (let i = 0; i < k.length; ++i) HEAPU8[out + i] = k[i];
        document.body.dataset.keys = String(++keysTaken);
        return k.length;
    }

    // --- waits: each resolves in a task of its own, after the browser has
    // had its turn (input, and a paint where one is due) ---
    const channel = new MessageChannel();
    const afterTask = [];
    channel.port1.onmessage = () => afterTask.shift()();
    const yieldTask = () => new Promise((r) => { stopped(false); afterTask.push(resumes(r)); channel.port2.postMessage(0); });

    let firstWait = null;  // page time (ms since the page began) of the first wait for a key
    async function waitKey() {
        if (!typeAhead.length && !bewaar.svgAsked) {
            const k = drag.tipKey();
            if (k) pushKey(k);
        }
        if (typeAhead.length || bewaar.svgAsked) return;
        if (firstWait === null) firstWait = performance.now();
        document.body.dataset.state = 'waiting';
        stopped(false);
        await new Promise((r) => { wake = resumes(r); });
        document.body.dataset.state = 'running';
    }
    const sleep = (ms) => new Promise((r) => { stopped(false); setTimeout(resumes(r), ms); });
    // A frame stays up for one refresh: the program goes on after the paint.
    const nextFrame = () => new Promise((r) => {
        stopped(true);
        requestAnimationFrame(() => { afterTask.push(resumes(r)); channel.port2.postMessage(0); });
    });

    // --- sound: one square wave per tune, whose phase runs on through its
    // notes and silences; each sounding part fades in and out over 2 ms.
    // The audio context exists only from the first tune on (the variant,
    // which is silent, never makes one) and lives only while tunes sound:
    // it is closed a second after the last tune and made anew for the next,
    // for a running context keeps the browser's audio thread busy even in
    // silence, and a suspended one, in Chromium, for seconds after ---
    const AudioContextClass = window.AudioContext || window.webkitAudioContext;
    let audio = null;
    let audioEnd = 0;  // audio time when the last scheduled tune ends
    let starting = false;  // the context was asked to run, with the browser's leave
    let refused = false;  // a tune could not sound: the user's next key tries again
    let rest = 0;  // the timer that closes the context after the last tune
    const level = 6000 / 32767, ramp = 0.002, lead = 0.01;
    const restAfter = 1;  // seconds of silence after the last tune before the context is closed
    // Where the browser says whether the user has acted (Escape, for one,
    // does not count), it is asked; elsewhere any key counts.
    const activated = () => !navigator.userActivation || navigator.userActivation.isActive ||
                            navigator.userActivation.hasBeenActive;
    // Whether the context runs, or will as soon as the browser starts it.
    // Sound is allowed only after the user's first key, unless the browser
    // allows it from the start; until then the tunes keep their time in silence.
    function wakeSound() {
        if (!AudioContextClass) return false;
        try {
            if (!audio) {
                audio = new AudioContextClass();
                audioEnd = 0;
                starting = false;
            }
        } catch (err) {
            return false;
        }
        if (audio.state === 'running') return true;
        if (!starting && activated()) {
            const a = audio;
            starting = true;
            a.resume().then(() => { if (a === audio) starting = false; }, () => { if (a === audio) starting = false; });
        }
        refused = !starting;
        if (starting) restLater();
        return starting;
    }
    // The user has acted: a tune that could not sound may now.
    function startSound() {
        if (refused) wakeSound();
    }
    // A second after the last tune has ended the context is closed, unless
    // another tune has come since.
    function restLater() {
        clearTimeout(rest);
        const a = audio;
        const ahead = Math.max(0, audioEnd - a.currentTime) + restAfter;
        rest = setTimeout(() => {
            if (a !== audio) return;
            if (a.state === 'running' && a.currentTime < audioEnd + restAfter - 0.05) {
                restLater();  // the tune began late, with the context
                return;
            }
            audio = null;
            starting = false;
            a.close().catch(() => {});
        }, ahead * 1000);
    }

    function play(notesPointer, count) {
        // A context that is starting plays what it is given as soon as it
        // runs; one that may not start is given nothing, so that no tunes
        // pile up to sound at once later.
        if (count === 0) return;
        const notes = [];
        for (let i = 0; i < count; ++i) {
            const f = HEAPF64[(notesPointer >> 3) + 3 * i];
            const s = HEAPF64[(notesPointer >> 3) + 3 * i + 1];
            const q = HEAPF64[(notesPointer >> 3) + 3 * i + 2];
            notes.push({
                frequency: f,
                sound: Number.isFinite(s) && s > 0 ? s : 0,
                silent: Number.isFinite(q) && q > 0 ? q : 0,
            });
        }
        const sounds = (n) => n.frequency > 0 && Number.isFinite(n.frequency) && n.sound > 0;
        if (!notes.some(sounds) || !wakeSound()) return;
        const start = Math.max(audio.currentTime + lead, audioEnd);
        const osc = audio.createOscillator();
        const gain = audio.createGain();
        osc.type = 'square';
        gain.gain.setValueAtTime(0, start);
        osc.connect(gain).connect(audio.destination);
        let t = start, joined = false;
        for (let k = 0; k < notes.length; ++k) {
            const n = notes[k];
            if (!sounds(n)) {
                t += n.sound + n.silent;
                joined = false;
                continue;
            }
            // Two notes that touch meet at full strength, the wave running on.
            const joinsNext = n.silent === 0 && k + 1 < notes.length && sounds(notes[k + 1]);
            const edge = Math.min(ramp, n.sound / 2);
            osc.frequency.setValueAtTime(n.frequency, t);
            if (!joined) {
                gain.gain.setValueAtTime(0, t);
                gain.gain.linearRampToValueAtTime(level, t + edge);
            }
            if (!joinsNext) {
                gain.gain.setValueAtTime(level, t + n.sound - edge);
                gain.gain.linearRampToValueAtTime(0, t + n.sound);
            }
            t += n.sound + n.silent;
            joined = joinsNext;
        }
        osc.start(start);
        osc.stop(t);
        osc.onended = () => { osc.disconnect(); gain.disconnect(); };
        audioEnd = t;
        restLater();
    }

    // --- the end: the page says so, and a key or a tap on the screen starts
    // the program again from its first screen ---
    let restart = null;  // ends the wait after the end
    function ended() {
        document.body.dataset.state = 'ended';
        line.ended(true);
    }
    function waitRestart() {
        typeAhead.length = 0;
        return new Promise((r) => { stopped(false); restart = resumes(r); });
    }
    function startAgain() {
        const r = restart;
        restart = null;
        typeAhead.length = 0;
        released = 0;
        tellKeys();
        keysTaken = 0;
        document.body.dataset.keys = '0';
        document.body.dataset.state = 'running';
        line.ended(false);
        r();
    }
    // A press on the screen's room gives the keys back to the program, and
    // after the end starts it again; one on the line under it does its own job.
    room.addEventListener('pointerdown', () => {
        line.giveBack();
        if (restart) startAgain();
    });

    // --- the benchmark's figures ---
    const frameWork = [];  // ms of the program's own work in each of the last frames
    function frameDone(ms, presentMs, count) {
        if (frameWork.length >= 1000) frameWork.shift();
        frameWork.push(ms);
        presentWork = presentMs;
        presents = count;
    }
    // The page's whole work in each of the last frames, in ms: every stretch
    // of the program from the end of one wait to the start of the next, with
    // the presents and the unwinding into the wait (done by the time a
    // microtask queued at the wait's start runs); beside it the presents'
    // time and number, as the program counts them.
    const framePage = [];
    let running = performance.now(), pageWork = 0, presentWork = 0, presents = 0;
    function stopped(frameEnds) {
        const since = running;
        queueMicrotask(() => {
            pageWork += performance.now() - since;
            if (!frameEnds) return;
            if (framePage.length >= 1000) framePage.shift();
            framePage.push({ work: pageWork, present: presentWork, presents });
            pageWork = 0;
        });
    }
    // The program resumes at the end of a wait.
    const resumes = (r) => () => {
        running = performance.now();
        r();
    };

    const link = fourviewLink();
    const fullscreen = fourviewVolledig();
    bar = fourviewKeyBar(pushKey, startSound, link.parameters.has('toetsen'), fullscreen);
    const bewaar = fourviewBewaar(canvas, document.title || 'fourview', wakeProgram);
    document.getElementById('toetsen').appendChild(bewaar.key);
    document.body.appendChild(bewaar.offer);
    // A dragged tip's key goes in only while the program waits with nothing
    // typed ahead, where the editor takes it.
    const offerTip = () => {
        if (wake === null || typeAhead.length) return;
        const k = drag.tipKey();
        if (k) pushKey(k);
    };
    const drag = fourviewDrag(canvas, pushKey, () => typeAhead.length < typeAheadKeys, offerTip);
    line = fourviewRegel(canvas, fullscreen);
    const reader = fourviewSchermtekst(canvas);
    fourviewTaal.translate(document.body);
    fit();

    return {
        present, screenText: reader.screenText, keysAt, takeKey, turn: (t) => { drag.turn(t); reader.turn(t); }, axisTip: (t) => drag.tip(t), releaseKeys, textEntry, characterKey, waitKey, sleep, nextFrame, yieldTask, play, ended, waitRestart, frameDone,
        language: fourviewTaal.language, languageInto: fourviewTaal.into,
        frameWork, framePage, get firstWait() { return firstWait; }, get firstShown() { return firstShown; },
        // For the tests: the audio context's state ('none' before the first
        // tune); the device pixels a screen pixel takes, at which ratio.
        get sound() { return audio ? audio.state : 'none'; },
        get scale() { return scale; }, get fittedRatio() { return fittedRatio; },
        parameters: link.parameters, linkWords: link.words, linkProblem: link.problem,
        svgAsked: () => bewaar.svgAsked, drawing: bewaar.drawing,
        link: link.link, caughtUp: (keys, ms) => {
            keysTaken = keys;
            document.body.dataset.keys = String(keys);
            link.caughtUp(ms);
        },
    };
})();
