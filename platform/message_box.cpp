#include "platform/message_box.h"

#include <SDL.h>
#include <cstdlib>

namespace korvane {

void showErrorBox(const std::string& title, const std::string& text)
{
    // SDL would otherwise try a display that is not there and print noise.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

} // namespace korvane
