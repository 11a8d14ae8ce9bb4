#pragma once
// One rotation series in the mode rotatienr.
void roteer();
