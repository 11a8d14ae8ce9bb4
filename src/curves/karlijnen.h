#pragma once
// The characteristic curves of the current figure, lit up over the frame.
void karlijnen();
