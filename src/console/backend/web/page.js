// The page's side of the web backend: the canvas, the keys, the clock and
// Web Audio. The program calls these through its waits; between them the
// page runs nothing (no timers, no animation loop) unless the window is
// resized or a key comes.
var fourviewPage = (function () {
    'use strict';
    const width = 640, height = 480;
    const canvas = document.getElementById('scherm');
    const line = document.getElementById('regel');
    const context = canvas.getContext('2d', { alpha: false });

    // --- the screen: the largest whole enlargement in device pixels ---
    function fit() {
        const ratio = window.devicePixelRatio || 1;
        const room = line.offsetHeight + 8;
        const k = Math.max(1, Math.floor(Math.min(window.innerWidth * ratio / width,
                                                  (window.innerHeight - room) * ratio / height)));
        canvas.style.width = (width * k / ratio) + 'px';
        canvas.style.height = (height * k / ratio) + 'px';
    }
    window.addEventListener('resize', fit);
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
    let keysTaken = 0;
    let keysHeld = 0;  // where the program keeps the number of keys typed ahead
    function keysAt(pointer) {
        keysHeld = pointer;
        tellKeys();
    }
    const tellKeys = () => { if (keysHeld) HEAP32[keysHeld >> 2] = typeAhead.length; };
    let wake = null;  // ends a wait for a key

    const scan = (c) => [0, c.charCodeAt(0)];
    // Named keys, by position (code) and, for the keypad with NumLock off,
    // by what the key says it is.
    const extended = {
        Enter: [13], NumpadEnter: [13], Escape: [27], Backspace: [8], Tab: [9],
        ArrowUp: scan('H'), ArrowDown: scan('P'), ArrowLeft: scan('K'), ArrowRight: scan('M'),
        Home: scan('G'), End: scan('O'), PageUp: scan('I'), PageDown: scan('Q'),
        Insert: scan('R'), Delete: scan('S'),
    };
    for (let n = 1; n <= 10; ++n) extended['F' + n] = [0, 58 + n];

    function keyOf(e) {
        // Browser shortcuts stay the browser's (AltGr may come as Ctrl+Alt).
        if (e.metaKey || (e.ctrlKey && !e.getModifierState('AltGraph'))) return null;
        const enter = e.code === 'Enter' || e.code === 'NumpadEnter';
        if ((enter && e.altKey) || e.code === 'F11') return 'fullscreen';
        if (e.key.length === 1) {
            const c = e.key.charCodeAt(0);
            return c >= 0x20 && c < 0x7f ? [c] : null;
        }
        return extended[e.code] || extended[e.key] || null;
    }

    function toggleFullscreen() {
        if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
        else if (document.documentElement.requestFullscreen)
            document.documentElement.requestFullscreen().catch(() => {});
    }

    window.addEventListener('keydown', (e) => {
        startSound();
        const k = keyOf(e);
        if (k === null) return;
        e.preventDefault();
        e.stopPropagation();
        if (k === 'fullscreen') {
            if (!e.repeat) toggleFullscreen();
            return;
        }
        if (typeAhead.length < typeAheadKeys) typeAhead.push(k);
        if (wake) {
            const w = wake;
            wake = null;
            w();
        }
    }, true);
    window.focus();

    function takeKey(out) {
        const k = typeAhead.shift();
        tellKeys();
        if (!k) return 0;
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
        if (typeAhead.length) return;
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

    function clock() {
        const d = new Date();
        return d.getHours() * 3600 + d.getMinutes() * 60 + d.getSeconds() + d.getMilliseconds() / 1000;
    }

    // --- sound: one square wave per tune, whose phase runs on through its
    // notes and silences; each sounding part fades in and out over 2 ms ---
    const AudioContextClass = window.AudioContext || window.webkitAudioContext;
    let audio = null;
    let audioEnd = 0;  // audio time when the last scheduled tune ends
    let resuming = false;  // the user's key asked a suspended context to start
    const level = 6000 / 32767, ramp = 0.002, lead = 0.01;
    // Where the browser says whether the user has acted (Escape, for one,
    // does not count), it is asked; elsewhere any key counts.
    const activated = () => !navigator.userActivation || navigator.userActivation.isActive ||
                            navigator.userActivation.hasBeenActive;
    function startSound() {
        if (!AudioContextClass) return;
        try {
            if (!audio) audio = new AudioContextClass();
            if (audio.state === 'suspended' && activated()) {
                resuming = true;
                audio.resume().catch(() => { resuming = false; });
            }
        } catch (err) {
            audio = null;
        }
    }
    // Sound is allowed only after the user's first key, unless the browser
    // allows it from the start; until then the tunes keep their time in silence.
    startSound();

    function play(notesPointer, count) {
        // A context that is starting plays what it is given as soon as it
        // runs; one that may not start is given nothing, so that no tunes
        // pile up to sound at once later.
        if (!audio || !(audio.state === 'running' || (audio.state === 'suspended' && resuming)) || count === 0) return;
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
        if (!notes.some(sounds)) return;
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
    }

    // --- the end, and the benchmark's figures ---
    function ended() {
        document.body.dataset.state = 'ended';
        line.textContent = document.title + ' is beëindigd; laad de pagina opnieuw om het opnieuw te starten.';
    }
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
    // The program resumes: the keys typed meanwhile are told to it first.
    const resumes = (r) => () => {
        running = performance.now();
        tellKeys();
        r();
    };

    return {
        present, keysAt, takeKey, waitKey, sleep, nextFrame, yieldTask, clock, play, ended, frameDone,
        frameWork, framePage, get firstWait() { return firstWait; }, get firstShown() { return firstShown; },
    };
})();
