#pragma once
// The command-line programs' standard output.

// The status after --help or --version: what was printed must reach
// standard output whole; where it cannot (a full disk, /dev/full) that is
// one line on stderr, under the program's name, and status 1.
int uitvoerstatus(const char* programma);
