// PLACEHOLDER: stands in until the window backend is built.
#include <cstdio>

int main() {
    std::fprintf(stderr, "fourview: the window is not built yet; use fourview-replay\n");
    return 1;
}
