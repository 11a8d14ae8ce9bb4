#include "console/console.h"

// PLACEHOLDER: stands in until the formatter is built; prints the format as it is.
std::string formatUsing(std::string_view format, std::initializer_list<double>) { return std::string(format); }
