#include "console/console.h"

// PLACEHOLDER: stands in until number entry is built; reads one key and gives 0.
float readNumber(std::string_view prompt, float, float) {
    print(prompt);
    readKey();
    printLine();
    return 0;
}
