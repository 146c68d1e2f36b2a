#pragma once
// Start-up errors made visible: the system's message box, and where the
// desktop cannot show one (SDL's box on a stock Debian desktop needs zenity),
// a small window of our own with the text and an OK button. The caller has
// written the text to standard error first, so with neither it is still there.
#include "platform/os_image.h"

#include <functional>
#include <string>
#include <vector>

namespace korvane {

enum class ErrorShown { MessageBox, OwnWindow, NotShown };

using ErrorDisplay = std::function<bool(const std::string& title, const std::string& text)>;

// The message box, else the own window; returns how the player saw it.
ErrorShown showErrorVisibly(const std::string& title, const std::string& text, const ErrorDisplay& messageBox,
                            const ErrorDisplay& ownWindow);

// Both, as the game uses them. Without a display nothing is tried.
ErrorShown showErrorBox(const std::string& title, const std::string& text);

// SDL's message box; false when it could not be shown.
bool showSystemMessageBox(const std::string& title, const std::string& text);

// One drawn frame of the own window, handed to an observer (tests): the
// window's SDL id, the OK button in window pixels and what the frame shows.
struct ErrorWindowFrame {
    unsigned windowId = 0;
    int okX = 0, okY = 0, okWidth = 0, okHeight = 0;
    Image pixels;
};
using ErrorWindowObserver = std::function<void(const ErrorWindowFrame&)>;

// The fonts the own window tries, in order: the game's own beside the
// executable (or installed), then common system fonts.
std::vector<std::string> errorWindowFonts();

// The own window: title, the text wrapped to its width, an OK button. Returns
// when the player presses OK (or Enter, Escape, or closes it); false when no
// window or no font could be had. Software rendering: it works where the
// game's OpenGL window could not be opened.
bool showErrorWindow(const std::string& title, const std::string& text, const std::vector<std::string>& fonts,
                     const ErrorWindowObserver& observer = {});

} // namespace korvane
