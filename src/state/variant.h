#pragma once
// Room state/: the run state under curves/, render/ and figures/; it uses console/ only.
// Which of the two builds this is. The variant build is silent, starts with
// 180 rotation images and paces its drawing by the clock. Chosen when the
// program is built, never at run time.
#ifndef FOURVIEW_VARIANT
#define FOURVIEW_VARIANT 0
#endif

constexpr bool variant = FOURVIEW_VARIANT != 0;
