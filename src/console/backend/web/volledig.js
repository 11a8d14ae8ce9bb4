// Full screen: Alt+Enter, F11 and the key bar's key. In full screen the
// browser takes the first Escape to leave it, so that Escape could not cut a
// series short there. Where the browser offers Keyboard Lock (Chromium),
// Escape is the page's while in full screen and holding it leaves full
// screen, as the browser then says; elsewhere (`escapeLeaves`) the line under
// the screen says that Escape leaves full screen first, and the key bar,
// shown in full screen, has the Esc that cuts a series short.
function fourviewVolledig() {
    'use strict';
    const root = document.documentElement;
    const available = !!root.requestFullscreen && document.fullscreenEnabled !== false;
    const lockable = !!(navigator.keyboard && navigator.keyboard.lock);
    let lockFailed = false;
    const watchers = [];
    const tell = () => { for (const w of watchers) w(); };

    function toggle() {
        if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
        else if (available) root.requestFullscreen().catch(() => {});
    }

    document.addEventListener('fullscreenchange', () => {
        if (document.fullscreenElement && lockable) {
            lockFailed = false;
            navigator.keyboard.lock(['Escape']).catch(() => {
                lockFailed = true;
                tell();
            });
        } else if (lockable && navigator.keyboard.unlock) {
            navigator.keyboard.unlock();
        }
        tell();
    });

    return {
        toggle, available, lockable,
        get on() { return !!document.fullscreenElement; },
        get escapeLeaves() { return !!document.fullscreenElement && (!lockable || lockFailed); },
        watch: (f) => watchers.push(f),
    };
}
