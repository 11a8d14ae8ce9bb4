// The page's side of the web backend: the canvas, the keys, the clock and
// Web Audio. The program calls these through its waits; between them the
// page runs nothing (no timers, no animation loop) unless the window is
// resized or a key comes.
var fourviewPage = (function () {
    'use strict';
    const width = 640, height = 480;
    const canvas = document.getElementById('scherm');
    const context = canvas.getContext('2d', { alpha: false });
    const image = context.createImageData(width, height);
    const rgba = new Uint32Array(image.data.buffer);
    const colours = new Uint32Array(16);

    // --- the screen: the largest whole enlargement in device pixels, in the
    // room that the lines under it and the key bar leave ---
    const under = ['regel', 'melding'].map((id) => document.getElementById(id));
    let bar = { taken: () => [0, 0] };  // until the key bar is made
    function room() {
        const [barWidth, barHeight] = bar.taken();
        let h = window.innerHeight - barHeight;
        for (const e of under) if (!e.hidden) h -= e.offsetHeight + 8;
        return [window.innerWidth - barWidth, h];
    }
    function fit() {
        const ratio = window.devicePixelRatio || 1;
        const [roomWidth, roomHeight] = room();
        const k = Math.max(1, Math.floor(Math.min(roomWidth * ratio / width, roomHeight * ratio / height)));
        canvas.style.width = (width * k / ratio) + 'px';
        canvas.style.height = (height * k / ratio) + 'px';
    }
    window.addEventListener('resize', fit);

    let firstShown = null;  // page time (ms since the page began) of the first screen shown
    function present(pixels, palette) {
        if (firstShown === null) firstShown = performance.now();
        for (let c = 0; c < 16; ++c) {
            const p = palette + 3 * c;
            colours[c] = 0xff000000 | (HEAPU8[p + 2] << 16) | (HEAPU8[p + 1] << 8) | HEAPU8[p];
        }
        const px = HEAPU8.subarray(pixels, pixels + width * height);
        for (let i = 0; i < px.length; ++i) rgba[i] = colours[px[i] & 15];
        context.putImageData(image, 0, 0);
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
    let wake = null;  // ends a wait for a key

    function pushKey(k) {
        if (typeAhead.length < typeAheadKeys) typeAhead.push(k);
        if (wake) {
            const w = wake;
            wake = null;
            w();
        }
    }
    function releaseKeys() { released = typeAhead.length; }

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
        pushKey(k);
    }, true);
    window.focus();

    function takeKey(out, polling) {
        if (!polling) releaseKeys();
        if (polling && released === 0) return 0;
        const k = typeAhead.shift();
        if (!k) return 0;
        --released;
        for (let i = 0; i < k.length; ++i) HEAPU8[out + i] = k[i];
        document.body.dataset.keys = String(++keysTaken);
        return k.length;
    }

    // --- waits: each resolves in a task of its own, after the browser has
    // had its turn (input, and a paint where one is due) ---
    const channel = new MessageChannel();
    const afterTask = [];
    channel.port1.onmessage = () => afterTask.shift()();
    const yieldTask = () => new Promise((r) => { afterTask.push(r); channel.port2.postMessage(0); });

    let firstWait = null;  // page time (ms since the page began) of the first wait for a key
    async function waitKey() {
        if (typeAhead.length) return;
        if (firstWait === null) firstWait = performance.now();
        document.body.dataset.state = 'waiting';
        await new Promise((r) => { wake = r; });
        document.body.dataset.state = 'running';
    }
    const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
    // A frame stays up for one refresh: the program goes on after the paint.
    const nextFrame = () => new Promise((r) => requestAnimationFrame(() => { afterTask.push(r); channel.port2.postMessage(0); }));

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
        document.getElementById('hulp').textContent =
            fourviewTaal.vertaal('%s is beëindigd; laad de pagina opnieuw om het opnieuw te starten.')
                .replace('%s', document.title);
    }
    const frameWork = [];  // ms of the program's own work in each of the last frames
    function frameDone(ms) {
        if (frameWork.length >= 1000) frameWork.shift();
        frameWork.push(ms);
    }

    const link = fourviewLink();
    bar = fourviewKeyBar(pushKey, startSound, link.parameters.has('toetsen'));
    fourviewTaal.translate(document.body);
    fit();

    return {
        present, takeKey, releaseKeys, waitKey, sleep, nextFrame, yieldTask, play, ended, frameDone,
        language: fourviewTaal.language, languageInto: fourviewTaal.into,
        frameWork, get firstWait() { return firstWait; }, get firstShown() { return firstShown; },
        parameters: link.parameters, linkWords: link.words, linkProblem: link.problem,
        link: link.link, caughtUp: (keys, ms) => {
            keysTaken = keys;
            document.body.dataset.keys = String(keys);
            link.caughtUp(ms);
        },
    };
})();
