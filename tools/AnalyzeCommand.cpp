#include "KTCommandLine.h"

#include <iostream>

int KTRunAnalyzeCommand(const std::vector<std::string>&) {
    std::cerr << "fretly: this mode is not available yet.\n";
    return 1;
}
