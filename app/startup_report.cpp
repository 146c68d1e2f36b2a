/*
 * Writes a start-up error to err: a "FAIL: " line for tool runs, otherwise the plain line and then
 * a box.
 */
#include "app/startup_report.h"

namespace korvane {

void reportStartupError(const std::string& text, bool toolFlag, std::ostream& err, const ErrorBox& showBox)
{
    if (toolFlag) {
        err << "FAIL: " << text << '\n' << std::flush;
        return;
    }
    err << text << '\n' << std::flush;
    if (showBox) showBox("Korvane Native", text);
}

} // namespace korvane
