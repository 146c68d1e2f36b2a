// Start-up errors on a desktop where the system's message box cannot be
// shown: the game's own window carries the French text and an OK button.
#include "platform/message_box.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace korvane;

namespace {

void pushClick(Uint32 window, int x, int y)
{
    for (const Uint32 type : {Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP)}) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = window;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
}

bool near(Color a, Color b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

} // namespace

TEST(ErrorWindow, TheOwnWindowShowsTheTextWhenTheMessageBoxCannot)
{
    // The order: the message box first, the own window only when it fails.
    std::vector<std::string> tried;
    const auto display = [&tried](const char* name, bool works) {
        return [&tried, name, works](const std::string&, const std::string&) {
            tried.push_back(name);
            return works;
        };
    };
    EXPECT_EQ(showErrorVisibly("t", "x", display("box", true), display("window", true)), ErrorShown::MessageBox);
    EXPECT_EQ(showErrorVisibly("t", "x", display("box", false), display("window", false)), ErrorShown::NotShown);
    EXPECT_EQ(tried, (std::vector<std::string>{"box", "box", "window"}));

    // The real window, on the test's X server, after a message box that failed.
    const std::string text = "Ressources manquantes. Extrayez entièrement le ZIP, puis lancez KorvaneNative. Dossier : "
                             "/un/chemin/très/long/sans/espace/qui/doit/passer/à/la/ligne/pour/tenir/dans/la/fenêtre";
    int frames = 0;
    bool checked = false;
    const auto ownWindow = [&](const std::string& title, const std::string& message) {
        return showErrorWindow(title, message, errorWindowFonts(), [&](const ErrorWindowFrame& f) {
            if (++frames > 1) return;  // the click below ends it
            SDL_Window* window = SDL_GetWindowFromID(f.windowId);
            ASSERT_NE(window, nullptr);
            EXPECT_STREQ(SDL_GetWindowTitle(window), "Korvane Native");
            // Light text on the dark ground, in every one of its lines, and
            // nothing beyond the right margin; the OK button in the accent.
            const Image& p = f.pixels;
            if (const char* folder = std::getenv("KORVANE_SHOT_DIR"))
                exportImagePng(p, std::string(folder) + "/error-window.png");
            int lit = 0, outside = 0;
            for (int y = 60; y < f.okY - 10; ++y)
                for (int x = 0; x < p.width; ++x) {
                    const bool light = p.pixel(x, y).r > 150 && p.pixel(x, y).b > 150;
                    lit += light;
                    outside += light && x >= p.width - 20;
                }
            EXPECT_GT(lit, 2000);
            EXPECT_EQ(outside, 0);
            int accent = 0;
            for (int y = f.okY; y < f.okY + f.okHeight; ++y)
                for (int x = f.okX; x < f.okX + f.okWidth; ++x) accent += near(p.pixel(x, y), Color{75, 230, 190, 255}, 8);
            EXPECT_GT(accent, f.okWidth * f.okHeight * 3 / 4);
            checked = true;
            pushClick(f.windowId, f.okX + f.okWidth / 2, f.okY + f.okHeight / 2);
        });
    };
    EXPECT_EQ(showErrorVisibly("Korvane Native", text, display("box", false), ownWindow), ErrorShown::OwnWindow);
    EXPECT_TRUE(checked);
    EXPECT_EQ(frames, 1);
}
