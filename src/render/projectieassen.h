#pragma once
// The projection-axes editor: length and angle of the x2 and y2 images.
void kiesprojectieassen();
