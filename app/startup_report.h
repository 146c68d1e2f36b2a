#pragma once
// Last-resort reporting of an error that ends start-up or a mode.
#include <functional>
#include <ostream>
#include <string>

namespace korvane {

using ErrorBox = std::function<void(const std::string& title, const std::string& text)>;

// Tool or smoke runs: "FAIL: " + text on err, no box. Otherwise the text on
// err, then the box titled "Korvane Native". The caller exits with code 1.
void reportStartupError(const std::string& text, bool toolFlag, std::ostream& err, const ErrorBox& showBox);

} // namespace korvane
