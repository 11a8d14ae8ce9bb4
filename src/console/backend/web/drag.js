// A drag across the screen (a mouse with its left button, or one finger)
// and the mouse wheel, as the keys they stand for, in the same type-ahead as
// typed keys: in a rotation series Space (the pause) at the first degree of
// a drag; while paused "+" or "-" for each degree, a degree for every two
// pixels of the 640x480 screen across, Up or Down for each degree up or down
// (the program turns the complementary plane with them), and Right or Left
// for each notch of the wheel: a hundred pixels of its delta (three lines, or
// a page), gathered, so that a touchpad's many small deltas make a notch. The keys a drag owes go in as the type-ahead has room, the
// degrees and steps only while paused, so that a long drag floods nothing
// and the program takes together what comes faster than it draws; the link
// holds the keys as they were taken. The program says what a drag stands
// for (turn): 0 nothing (menus, dialogs), 1 a series runs, 2 it is paused.
//
// In the projection-axes editor a drag of the oblique axis's tip is the
// editor's own keys: "+" and "-", Up and Down (ten degrees), Right and Left
// (one degree), one key at a time when the program waits for a key with
// nothing typed ahead (offer), worked out from where the program says the
// tip stands (tip), until it is where the pointer is or was let go.
function fourviewDrag(canvas, pushKey, hasRoom, offer) {
    'use strict';
    const pixelsPerDegree = 2;
    let turn = 0;
    let pointer = null;  // the pointer that drags, one at a time
    let lastX = 0, lastY = 0, pixels = 0, pixelsUp = 0, pauseAsked = false;
    let spaceOwed = false, degrees = 0, degreesUp = 0, images = 0;
    let wheelDelta = 0;  // wheel motion not yet a notch, in pixels
    const notchPixels = 100;

    function feed() {
        if (turn === 0) {
            spaceOwed = false;
            degrees = degreesUp = images = 0;
            wheelDelta = 0;
            return;
        }
        if (spaceOwed && hasRoom()) {
            spaceOwed = false;
            if (turn === 1) pushKey([0x20]);
        }
        if (turn !== 2) return;
        while (images !== 0 && hasRoom()) {
            pushKey(images > 0 ? [0, 0x4d] : [0, 0x4b]);  // Right, Left
            images -= Math.sign(images);
        }
        while (degrees !== 0 && hasRoom()) {
            pushKey(degrees > 0 ? [0x2b] : [0x2d]);  // '+', '-'
            degrees -= Math.sign(degrees);
        }
        while (degreesUp !== 0 && hasRoom()) {
            pushKey(degreesUp > 0 ? [0, 0x48] : [0, 0x50]);  // Up, Down
            degreesUp -= Math.sign(degreesUp);
        }
    }

    // The editor's axis: { len, arg, wx1, wy1, wx2, wy2 } while it waits for its keys.
    let tip = null, tipHeld = false, tipOwed = false, tipU = 0, tipV = 0;
    const reach = 24;  // screen pixels around the tip that a press takes it from
    function screenPoint(e) {
        const r = canvas.getBoundingClientRect();
        return [(e.clientX - r.left) * 640 / r.width, (e.clientY - r.top) * 480 / r.height];
    }
    function tipTarget(e) {
        const [x, y] = screenPoint(e);
        tipU = tip.wx1 + x / 639 * (tip.wx2 - tip.wx1);
        tipV = tip.wy2 - y / 479 * (tip.wy2 - tip.wy1);
    }
    // The key that brings the tip nearer, as the window's backend has it.
    function tipKey() {
        if (!tipOwed) return null;
        if (!tip) {
            tipOwed = tipHeld = false;
            return null;
        }
        const len = Math.hypot(tipU, tipV);
        if (len >= 0.05) {
            let d = (Math.atan2(tipV, tipU) * 180 / Math.PI - tip.arg) % 360;
            if (d > 180) d -= 360;
            if (d <= -180) d += 360;
            if (d > 5.01) return [0, 0x48];     // Up
            if (d < -5.01) return [0, 0x50];    // Down
            if (d > 0.501) return [0, 0x4d];    // Right
            if (d < -0.501) return [0, 0x4b];   // Left
        }
        const dl = len - tip.len;
        if (dl > 0.0251) return [0x2b];
        if (dl < -0.0251 && tip.len > 0) return [0x2d];
        if (!tipHeld) tipOwed = false;
        return null;
    }

    // While paused, or in the editor, a finger drags up and down too;
    // otherwise the page scrolls with it.
    function touchAction() {
        try {
            const all = turn === 2 || tip !== null;
            const want = all ? 'pinch-zoom' : 'pan-y pinch-zoom';
            canvas.style.touchAction = want;
            if (canvas.style.touchAction !== want) canvas.style.touchAction = all ? 'none' : 'pan-y';
        } catch (err) {
        }
    }

    // One finger drags; a second touch, a pinch, is the browser's.
    touchAction();
    canvas.addEventListener('pointerdown', (e) => {
        if (pointer !== null || e.button !== 0) return;
        if (tip) {
            const [x, y] = screenPoint(e);
            const r = tip.arg * Math.PI / 180;
            const tx = (tip.len * Math.cos(r) - tip.wx1) / (tip.wx2 - tip.wx1) * 639;
            const ty = (tip.wy2 - tip.len * Math.sin(r)) / (tip.wy2 - tip.wy1) * 479;
            if (Math.hypot(x - tx, y - ty) > reach) return;
            pointer = e.pointerId;
            tipHeld = tipOwed = true;
            tipTarget(e);
            e.preventDefault();
            try { canvas.setPointerCapture(e.pointerId); } catch (err) { }
            offer();
            return;
        }
        if (turn === 0) return;
        pointer = e.pointerId;
        lastX = e.clientX;
        lastY = e.clientY;
        pixels = pixelsUp = 0;
        pauseAsked = false;
        e.preventDefault();
        try { canvas.setPointerCapture(e.pointerId); } catch (err) { }
    });
    canvas.addEventListener('pointermove', (e) => {
        if (e.pointerId !== pointer) return;
        if (tipHeld) {
            if (tip) tipTarget(e);
            offer();
            return;
        }
        const width = canvas.getBoundingClientRect().width;
        const dx = e.clientX - lastX, dy = e.clientY - lastY;
        lastX = e.clientX;
        lastY = e.clientY;
        if (!(width > 0) || turn === 0) return;
        pixels += dx * 640 / width;
        pixelsUp -= dy * 640 / width;
        const whole = Math.trunc(pixels / pixelsPerDegree);
        const wholeUp = Math.trunc(pixelsUp / pixelsPerDegree);
        if (whole === 0 && wholeUp === 0) return;
        pixels -= whole * pixelsPerDegree;
        pixelsUp -= wholeUp * pixelsPerDegree;
        degrees += whole;
        degreesUp += wholeUp;
        if (turn === 1 && !pauseAsked) {
            pauseAsked = true;
            spaceOwed = true;
        }
        feed();
    });
    for (const type of ['pointerup', 'pointercancel', 'lostpointercapture'])
        canvas.addEventListener(type, (e) => {
            if (e.pointerId !== pointer) return;
            pointer = null;
            if (!tipHeld) return;
            if (tip && type === 'pointerup') tipTarget(e);
            tipHeld = false;
            offer();
        });
    canvas.addEventListener('wheel', (e) => {
        if (turn !== 2 || e.deltaY === 0) return;
        e.preventDefault();
        const unit = e.deltaMode === 1 ? notchPixels / 3 : e.deltaMode === 2 ? notchPixels : 1;
        wheelDelta += e.deltaY * unit;
        const notches = Math.trunc(wheelDelta / notchPixels);
        if (notches === 0) return;
        wheelDelta -= notches * notchPixels;
        images -= notches;  // away from the user (deltaY below 0): forward
        feed();
    }, { passive: false });

    return {
        feed,
        tipKey,
        tip(t) {
            tip = t;
            touchAction();
        },
        turn(t) {
            if (t !== turn) wheelDelta = 0;
            turn = t;
            touchAction();
            feed();
        },
    };
}
