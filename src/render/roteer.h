#pragma once
// Room render/: projecting and drawing frames and series; it uses curves/, state/ and console/.
// One rotation series in the mode rotatienr.
void roteer();
