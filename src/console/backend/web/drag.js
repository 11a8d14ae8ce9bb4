// A drag across the screen (a mouse with its left button, or one finger)
// and the mouse wheel, as the keys they stand for, in the same type-ahead as
// typed keys: in a rotation series Space (the pause) at the first degree of
// a drag; while paused "+" or "-" for each degree, a degree for every two
// pixels of the 640x480 screen across, and Right or Left for each notch of
// the wheel. The keys a drag owes go in as the type-ahead has room, the
// degrees and steps only while paused, so that a long drag floods nothing
// and the program takes together what comes faster than it draws; the link
// holds the keys as they were taken. The program says what a drag stands
// for (turn): 0 nothing (menus, dialogs), 1 a series runs, 2 it is paused.
function fourviewDrag(canvas, pushKey, hasRoom) {
    'use strict';
    const pixelsPerDegree = 2;
    let turn = 0;
    let pointer = null;  // the pointer that drags, one at a time
    let lastX = 0, pixels = 0, pauseAsked = false;
    let spaceOwed = false, degrees = 0, images = 0;

    function feed() {
        if (turn === 0) {
            spaceOwed = false;
            degrees = images = 0;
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
    }

    // One finger drags; a second touch, a pinch, is the browser's.
    try {
        canvas.style.touchAction = 'pan-y pinch-zoom';
        if (!canvas.style.touchAction) canvas.style.touchAction = 'pan-y';
    } catch (err) {
    }
    canvas.addEventListener('pointerdown', (e) => {
        if (turn === 0 || pointer !== null || e.button !== 0) return;
        pointer = e.pointerId;
        lastX = e.clientX;
        pixels = 0;
        pauseAsked = false;
        e.preventDefault();
        try { canvas.setPointerCapture(e.pointerId); } catch (err) { }
    });
    canvas.addEventListener('pointermove', (e) => {
        if (e.pointerId !== pointer) return;
        const width = canvas.getBoundingClientRect().width;
        const dx = e.clientX - lastX;
        lastX = e.clientX;
        if (!(width > 0) || turn === 0) return;
        pixels += dx * 640 / width;
        const whole = Math.trunc(pixels / pixelsPerDegree);
        if (whole === 0) return;
        pixels -= whole * pixelsPerDegree;
        degrees += whole;
        if (turn === 1 && !pauseAsked) {
            pauseAsked = true;
            spaceOwed = true;
        }
        feed();
    });
    for (const type of ['pointerup', 'pointercancel', 'lostpointercapture'])
        canvas.addEventListener(type, (e) => { if (e.pointerId === pointer) pointer = null; });
    canvas.addEventListener('wheel', (e) => {
        if (turn !== 2 || e.deltaY === 0) return;
        e.preventDefault();
        images += e.deltaY < 0 ? 1 : -1;  // away from the user: forward
        feed();
    }, { passive: false });

    return {
        feed,
        turn(t) {
            turn = t;
            feed();
        },
    };
}
