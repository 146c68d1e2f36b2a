#pragma once
#include <string>
#include <vector>

namespace korvane {

// The whole start-up: tool flag, options, mode, error reporting. Returns the
// process exit code.
int runStartup(const std::vector<std::string>& args);

} // namespace korvane
