#pragma once
// Room render/: projecting and drawing frames and series; it uses curves/, state/ and console/.
// Projecting the network onto the paper plane, and the drawing window that
// the projection sizes.
void projecteer();
void venster();
