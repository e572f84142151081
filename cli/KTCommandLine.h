#pragma once
// The command-line modes of the fretly executable (no display needed).
#include <optional>
#include <string>
#include <vector>

// Runs the mode named by `arguments` (without the program name and after the
// argument domain was taken out). Returns the exit status, or nothing when
// the arguments ask for the graphical tuner.
std::optional<int> KTRunCommandLine(const std::vector<std::string>& arguments);

// Each mode gets the arguments that follow its option.
int KTRunAnalyzeCommand(const std::vector<std::string>& arguments);
int KTRunListTuningsCommand(const std::vector<std::string>& arguments);
int KTRunListDevicesCommand(const std::vector<std::string>& arguments);
int KTRunListenCommand(const std::vector<std::string>& arguments);
