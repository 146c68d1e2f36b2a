#pragma once
#include <string>

namespace korvane {

// Modal error box; returns when the player dismisses it. Without a display
// it does nothing (the text has already gone to stderr).
void showErrorBox(const std::string& title, const std::string& text);

} // namespace korvane
