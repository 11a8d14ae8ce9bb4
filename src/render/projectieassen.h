#pragma once
// Room render/: projecting and drawing frames and series; it uses curves/, state/ and console/.
// The projection-axes editor: length and angle of the x2 and y2 images.
void kiesprojectieassen();
