#pragma once
// Room state/: the run state under curves/, render/ and figures/; it uses console/ only.
// The program's tunes, gated by the tune preference and the build: the
// variant build is silent and starts none.

// The one-note signal that closes a series and answers Escape: sounds
// whatever the tune preference says.
void signaaltoon();
// A melody of a menu or page: sounds only when kenmelodie is PLAY.
void melodie(const char* tune);
