/*
 * Shows a start-up error through SDL's message box or, failing that, through a window drawn here
 * with a software renderer. showErrorBox hands both to showErrorVisibly, which tries them in
 * order. showErrorWindow loads the first usable font of a list into an atlas, wraps the text to
 * the window width and sizes the window from the line count. It then redraws and handles events
 * until dismissed, and leaves SDL's video subsystem as it found it.
 */
#include "platform/message_box.h"

#include "platform/os_font_atlas.h"
#include "platform/os_paths.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace korvane {

namespace {

// Layout in window pixels; the width is fixed and the height follows the wrapped text.
constexpr int kWidth = 620;
constexpr int kMargin = 26;
constexpr float kTitleSize = 21;
constexpr float kTextSize = 17;
constexpr int kButtonWidth = 132;
constexpr int kButtonHeight = 38;
constexpr SDL_Color kInk{10, 15, 23, 255};
constexpr SDL_Color kAccent{75, 230, 190, 255};
constexpr SDL_Color kAccentHovered{121, 247, 213, 255};
constexpr SDL_Color kText{235, 238, 242, 255};

// A display exists when either an X11 or a Wayland display variable is set.
bool haveDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

// Latin-1 and the punctuation French text uses beyond it.
std::vector<int> windowCodePoints()
{
    // 95 printable ASCII code points, 96 from the upper Latin-1 half and nine more: 200 in all.
    std::vector<int> cps;
    for (int c = 32; c <= 126; ++c) cps.push_back(c);
    for (int c = 160; c <= 255; ++c) cps.push_back(c);
    for (int c : {0x152, 0x153, 0x2013, 0x2014, 0x2019, 0x201C, 0x201D, 0x2026, 0x2022}) cps.push_back(c);
    return cps;
}

std::optional<FontAtlas> loadFirstFont(const std::vector<std::string>& fonts)
{
    const std::vector<int> cps = windowCodePoints();
    // Paths are tried in order, skipping unreadable files and those buildFontAtlas rejects; the
    // first atlas built ends the search.
    for (const std::string& path : fonts) {
        const auto bytes = readBinaryFile(path);
        if (!bytes) continue;
        if (auto atlas = buildFontAtlas(*bytes, 32, cps)) return atlas;
    }
    return std::nullopt;
}

// Lines no wider than width at size: words kept whole where they fit, a word
// wider than a line (a long path) cut between characters.
std::vector<std::string> wrap(const FontAtlas& font, const std::string& text, float size, float width)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The <= gives an empty text one empty line and a trailing newline an empty last line: "a"
    // followed by a newline yields "a" and "".
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string paragraph = text.substr(start, end - start);
        std::string line;
        std::size_t i = 0;
        while (i < paragraph.size()) {
            std::size_t next = paragraph.find(' ', i);
            if (next == std::string::npos) next = paragraph.size();
            std::string word = paragraph.substr(i, next - i);
            // i steps over the space, so two spaces in a row give an empty word.
            i = next + 1;
            const std::string candidate = line.empty() ? word : line + " " + word;
            if (font.measure(candidate, size, 0) <= width) {
                line = candidate;
                continue;
            }
            // The word did not fit beside the current line, so that line is finished and the word
            // starts afresh, cut first if it is wider than a whole line.
            if (!line.empty()) lines.push_back(line);
            line.clear();
            // Cut a word too wide for a line of its own.
            while (font.measure(word, size, 0) > width) {
                std::size_t cut = 0, k = 0;
                // Grows the prefix one UTF-8 code point at a time, so a cut never splits a
                // multi-byte character; cut ends at the longest prefix that fits.
                while (k < word.size()) {
                    std::size_t after = k;
                    nextCodePoint(word, after);
                    if (font.measure(word.substr(0, after), size, 0) > width) break;
                    cut = k = after;
                }
                // When even the first character is too wide, one code point is taken anyway, so
                // the loop always shrinks the word.
                if (cut == 0) nextCodePoint(word, cut);  // at least one character per line
                lines.push_back(word.substr(0, cut));
                word.erase(0, cut);
            }
            // The remainder, which now fits, opens the next line.
            line = word;
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// Draws atlas text with SDL's 2D renderer. The atlas image goes up once as a static RGBA texture,
// and each draw tints it through the colour mod. font_ is a reference, so the atlas must outlive
// the painter.
class GlyphPainter {
public:
    GlyphPainter(SDL_Renderer* renderer, const FontAtlas& font) : renderer_(renderer), font_(font)
    {
        const Image& image = font.image;
        texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width,
                                     image.height);
        // On failure texture_ stays null, valid() returns false, and showErrorWindow then draws
        // nothing.
        if (!texture_) return;
        SDL_UpdateTexture(texture_, nullptr, image.pixels.data(), image.width * 4);
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    }
    ~GlyphPainter()
    {
        if (texture_) SDL_DestroyTexture(texture_);
    }
    bool valid() const { return texture_ != nullptr; }

    void draw(const std::string& text, float x, float y, float size, SDL_Color colour)
    {
        // Glyph metrics are in the atlas's base size; scaling by size/baseSize draws at any size,
        // e.g. size 17 on a base size of 34 gives 0.5.
        const float scale = size / font_.baseSize;
        SDL_SetTextureColorMod(texture_, colour.r, colour.g, colour.b);
        float pen = x;
        for (std::size_t i = 0; i < text.size();) {
            const GlyphInfo& g = font_.glyphFor(nextCodePoint(text, i));
            // Glyphs without pixels only advance the pen.
            if (g.source.width > 0 && g.source.height > 0) {
                const SDL_Rect source{int(g.source.x), int(g.source.y), int(g.source.width), int(g.source.height)};
                const SDL_FRect dest{pen + g.offsetX * scale, y + g.offsetY * scale, g.source.width * scale,
                                     g.source.height * scale};
                SDL_RenderCopyF(renderer_, texture_, &source, &dest);
            }
            pen += g.advance * scale;
        }
    }

private:
    SDL_Renderer* renderer_;
    const FontAtlas& font_;
    SDL_Texture* texture_ = nullptr;
};

void fill(SDL_Renderer* r, SDL_Rect rect, SDL_Color c)
{
    // The draw colour is renderer state, so it is set before every fill.
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(r, &rect);
}

// Half-open: the right and bottom edges lie outside, so two adjacent rects never both contain a
// point.
bool inside(const SDL_Rect& r, int x, int y) { return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h; }

} // namespace

ErrorShown showErrorVisibly(const std::string& title, const std::string& text, const ErrorDisplay& messageBox,
                            const ErrorDisplay& ownWindow)
{
    // An empty function counts as unable to show; the own window is tried only when the message
    // box failed.
    if (messageBox && messageBox(title, text)) return ErrorShown::MessageBox;
    if (ownWindow && ownWindow(title, text)) return ErrorShown::OwnWindow;
    return ErrorShown::NotShown;
}

bool showSystemMessageBox(const std::string& title, const std::string& text)
{
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

ErrorShown showErrorBox(const std::string& title, const std::string& text)
{
    // SDL would otherwise try a display that is not there and print noise.
    if (!haveDisplay()) return ErrorShown::NotShown;
    // The own window is bound to the default font list.
    return showErrorVisibly(title, text, showSystemMessageBox, [](const std::string& t, const std::string& m) {
        return showErrorWindow(t, m, errorWindowFonts());
    });
}

std::vector<std::string> errorWindowFonts()
{
    std::vector<std::string> fonts;
    std::error_code ec;
    const fs::path folder = fs::path(executablePath()).parent_path();
    // With no executable folder, the game's own fonts are skipped and only system paths are tried.
    if (!folder.empty()) {
        fonts.push_back((folder / "assets" / "ui.ttf").string());
        fonts.push_back((folder / ".." / "share" / "korvane-native" / "assets" / "ui.ttf").lexically_normal().string());
    }
    for (const char* path : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                             "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
                             "/usr/share/fonts/truetype/freefont/FreeSans.ttf",
                             "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
                             "/usr/share/fonts/opentype/cantarell/Cantarell-Regular.otf"})
        fonts.emplace_back(path);
    return fonts;
}

bool showErrorWindow(const std::string& title, const std::string& text, const std::vector<std::string>& fonts,
                     const ErrorWindowObserver& observer)
{
    // The font comes before any SDL work, so a missing font returns without touching the video
    // subsystem.
    const std::optional<FontAtlas> font = loadFirstFont(fonts);
    if (!font) return false;
    // Video is started and quit here only when it was not already up, leaving a caller's SDL state
    // as it was.
    const bool videoWasUp = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (!videoWasUp && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;

    // Worked layout: text is 620 - 2*26 = 568 px wide. With a font whose line height is 1.2 times
    // its base size, a text line is ceil(20.4) = 21 px and the title ceil(25.2) = 26 px. textTop
    // is then 26+26+14 = 66, three lines give a height of 66+63+24+38+26 = 217, and OK sits at
    // (462, 153).
    const float textWidth = float(kWidth - 2 * kMargin);
    const std::vector<std::string> lines = wrap(*font, text, kTextSize, textWidth);
    const float lineHeight = std::ceil(font->lineHeight * kTextSize / font->baseSize);
    // Text beyond 24 lines is not drawn, and the window height stops growing there.
    const int shownLines = std::min<int>(int(lines.size()), 24);
    const int textTop = kMargin + int(std::ceil(font->lineHeight * kTitleSize / font->baseSize)) + 14;
    const int height = textTop + int(lineHeight) * shownLines + 24 + kButtonHeight + kMargin;
    const SDL_Rect ok{kWidth - kMargin - kButtonWidth, height - kMargin - kButtonHeight, kButtonWidth, kButtonHeight};

    bool shown = false;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, height,
                                          SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (renderer) {
        GlyphPainter painter(renderer, *font);
        if (painter.valid()) {
            // Shown counts from the first frame, so dismissing the window returns true.
            shown = true;
            const Uint32 id = SDL_GetWindowID(window);
            bool hovered = false, pressedOnOk = false, done = false;
            while (!done) {
                fill(renderer, SDL_Rect{0, 0, kWidth, height}, kInk);
                fill(renderer, SDL_Rect{0, 0, 6, height}, kAccent);
                painter.draw(title, float(kMargin), float(kMargin), kTitleSize, kAccent);
                for (int i = 0; i < shownLines; ++i)
                    painter.draw(lines[std::size_t(i)], float(kMargin), float(textTop) + lineHeight * float(i),
                                 kTextSize, kText);
                fill(renderer, ok, hovered ? kAccentHovered : kAccent);
                const float labelWidth = font->measure("OK", kTextSize, 0);
                painter.draw("OK", float(ok.x) + (float(ok.w) - labelWidth) / 2,
                             float(ok.y) + (float(ok.h) - lineHeight) / 2, kTextSize, kInk);
                if (observer) {
                    ErrorWindowFrame frame{id, ok.x, ok.y, ok.w, ok.h, Image{}};
                    frame.pixels.width = kWidth;
                    frame.pixels.height = height;
                    frame.pixels.pixels.resize(std::size_t(kWidth) * height * 4);
                    // Pixels are read before the present, while the frame is still in the back
                    // buffer.
                    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame.pixels.pixels.data(),
                                         kWidth * 4);
                    SDL_RenderPresent(renderer);
                    observer(frame);
                } else {
                    SDL_RenderPresent(renderer);
                }
                SDL_Event e;
                // Waits up to 250 ms; on timeout the frame is drawn again, otherwise the do loop
                // drains every queued event before the next draw.
                if (!SDL_WaitEventTimeout(&e, 250)) continue;
                do {
                    switch (e.type) {
                    case SDL_QUIT: done = true; break;
                    case SDL_WINDOWEVENT:
                        if (e.window.windowID == id && e.window.event == SDL_WINDOWEVENT_CLOSE) done = true;
                        break;
                    case SDL_KEYDOWN:
                        if (e.key.keysym.scancode == SDL_SCANCODE_RETURN || e.key.keysym.scancode == SDL_SCANCODE_KP_ENTER ||
                            e.key.keysym.scancode == SDL_SCANCODE_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_SPACE)
                            done = true;
                        break;
                    case SDL_MOUSEMOTION: hovered = inside(ok, e.motion.x, e.motion.y); break;
                    case SDL_MOUSEBUTTONDOWN:
                        // A click counts when pressed and let go on the button.
                        if (e.button.button == SDL_BUTTON_LEFT) pressedOnOk = inside(ok, e.button.x, e.button.y);
                        break;
                    case SDL_MOUSEBUTTONUP:
                        if (e.button.button == SDL_BUTTON_LEFT && pressedOnOk && inside(ok, e.button.x, e.button.y))
                            done = true;
                        // Any button's release clears the pending press, so only a left press on
                        // OK followed by a release on OK closes the window.
                        pressedOnOk = false;
                        break;
                    default: break;
                    }
                } while (!done && SDL_PollEvent(&e));
            }
        }
        // The painter, scoped above, has already destroyed its texture before its renderer goes.
        SDL_DestroyRenderer(renderer);
    }
    if (window) SDL_DestroyWindow(window);
    if (!videoWasUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shown;
}

} // namespace korvane
