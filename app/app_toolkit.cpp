// The immediate-mode toolkit every screen is built from: buttons, sliders,
// the pixel font, atlas sprites, scenery strips and the backdrop of a frame.
#include "app/app.h"

#include "render/ui_small_font.h"
#include "render/ui_tables.h"
#include "screens/toolkit.h"
#include "vehicle/vehicle_catalogue.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace korvane {

namespace {

// Button palette: the primary fill under the pointer or focus, the secondary fills for idle,
// hovered and disabled states, and the shadow, outline and idle top highlight.
constexpr Color kAccentHovered{121, 247, 213, 255};
constexpr Color kButtonFill{31, 45, 61, 255};
constexpr Color kButtonFillHovered{48, 66, 84, 255};
constexpr Color kButtonFillDisabled{31, 38, 46, 255};
constexpr Color kShadow{4, 4, 7, 245};
constexpr Color kButtonOutline{8, 8, 12, 255};
constexpr Color kIdleHighlight{108, 109, 119, 255};
// The tint and veil given to the window-level backdrop copy in the letterbox bars, stored by
// drawBackdrop.
constexpr Color kBackdropTint{145, 154, 172, 255};
constexpr float kBackdropVeil = 0.74f;
// Below this many pixels the UI font's strokes thin to grey: the pixel font
// takes over at half size.
constexpr float kMinTrueTypePixels = 9.0f;

// Half-open test: the left and top edges are inside and the right and bottom edges are not, so a
// rect at x 10 with width 20 takes x from 10 up to, but not including, 30.
bool inside(Rect r, Vec2 p) { return p.x >= r.x && p.y >= r.y && p.x < r.x + r.width && p.y < r.y + r.height; }

// Next code point of a UTF-8 string; a byte that does not start a valid
// sequence reads as '?' and advances one byte.
int nextCodePoint(const std::string& s, std::size_t& i, std::size_t& length)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    int need = 0;
    int cp = 0;
    // An ASCII byte is its own code point.
    if (b0 < 0x80) {
        length = 1;
        return b0;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        cp = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        cp = b0 & 0x07;
    } else {
        length = 1;
        return '?';
    }
    // The last continuation byte sits at i + need and must lie inside the string: a lone "\xC3" at
    // i 0 with size 1 gives 0 + 1 >= 1, so it reads as '?'.
    if (i + need >= s.size()) {  // cut short by the end of the string
        length = 1;
        return '?';
    }
    for (int k = 1; k <= need; ++k) {
        const unsigned char b = byte(i + k);
        // Each continuation byte must have the form 10xxxxxx; on a mismatch only the lead byte is
        // consumed, so the next call decodes the offending byte on its own.
        if ((b & 0xC0) != 0x80) {
            length = 1;
            return '?';
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    const bool overlong = (need == 2 && cp < 0x800) || (need == 3 && cp < 0x10000);
    if (overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
        length = 1;
        return '?';
    }
    // length tells the caller how far to advance i for the next character.
    length = std::size_t(need) + 1;
    return cp;
}

} // namespace

void App::playSound(int id, double volume)
{
    // This plays nothing when the mixer is not ready or sound is switched off in the settings.
    if (audio_.ready() && settings_.sound) audio_.play(id, volume);
}

float App::buttonLabelSize(const std::string& text, float width, float largest) const
{
    for (int candidate = int(largest); candidate >= 11; --candidate)
        if (pixelTextWidth(text, float(candidate)) <= width - 14) return float(candidate);
    return 10;
}

float App::rowLabelSize(std::initializer_list<std::pair<float, std::string_view>> row) const
{
    // Buttons in a row share one size: the smallest size any of them needs, at most 20. Each
    // search starts from the running minimum.
    float size = 20;
    for (const auto& [width, text] : row) size = std::min(size, buttonLabelSize(std::string(text), width, size));
    return size;
}

// Returns true on the frame the button is clicked or activated through focus. Without a renderer
// it still logs, audits and takes input, so windowless runs can press it.
bool App::button(Rect rect, const std::string& text, bool primary, bool enabled, float largestLabel)
{
    const float size = buttonLabelSize(text, rect.width, largestLabel);
    if (drawLog_) drawLog_->buttons.push_back(DrawnButton{rect, text, size, primary, enabled});
    // A disabled button, or any button while scene input is off, ignores both the pointer and the
    // focus.
    const bool pointed = enabled && sceneInputEnabled_ && inside(rect, layoutMouse_);
    const bool focused = enabled && sceneInputEnabled_ && focusButton(rect, primary);
    const bool hovered = pointed || focused;
    Color fill = kButtonFillDisabled;
    if (enabled) {
        if (primary) fill = hovered ? kAccentHovered : kAccent;
        else fill = hovered ? kButtonFillHovered : kButtonFill;
    }
    if (renderer_) {
        Renderer& r = *renderer_;
        // The shadow, offset 2 right and 3 down, is drawn first so the fill covers all of it but
        // the bottom-right edge.
        r.fillRect(Rect{rect.x + 2, rect.y + 3, rect.width, rect.height}, kShadow);
        r.fillRect(rect, fill);
        r.outlineRect(rect, 2, kButtonOutline);
        // The keyboard or pad focus: a ring just outside the button.
        if (focused) r.outlineRect(Rect{rect.x - 4, rect.y - 4, rect.width + 8, rect.height + 8}, 2, kAccent);
        // A one-unit highlight runs along the top, just inside the outline: white when hovered,
        // grey otherwise.
        r.drawLine(Vec2{std::trunc(rect.x + 2), std::trunc(rect.y + 2)},
                   Vec2{std::trunc(rect.x + rect.width - 2), std::trunc(rect.y + 2)}, 1, hovered ? kWhite : kIdleHighlight);

        // The label at the row's size; a label too wide even at 10 is cut
        // with an ellipsis, never run past the frame.
        const float room = rect.width - 14;
        std::string label = text;
        float width = pixelTextWidth(text, size);
        if (width > room) {
            // Characters are removed one at a time, stepping back over UTF-8 continuation bytes so
            // no character is split, until the text plus the ellipsis fits. At the extreme, only
            // the ellipsis remains.
            while (!label.empty() && pixelTextWidth(label + "\u2026", size) > room) {
                std::size_t end = label.size() - 1;
                while (end > 0 && (static_cast<unsigned char>(label[end]) & 0xC0) == 0x80) --end;
                label.erase(end);
            }
            while (!label.empty() && label.back() == ' ') label.pop_back();
            label += "\u2026";
            width = pixelTextWidth(label, size);
        }
        const Color ink = !enabled ? kSecondaryText : primary ? kDarkInk : kWhite;
        if (textAudit_) auditBox(text, rect);
        // With the button pushed as the current container, pixelText's own check measures the
        // label against the button instead of the screen.
        textContainers_.push_back(rect);
        // The label is centred both ways; 0.85 × size stands for the height of the drawn glyphs.
        pixelText(label, rect.x + (rect.width - width) / 2, rect.y + (rect.height - 0.85f * size) / 2, size, ink);
        textContainers_.pop_back();
    } else if (textAudit_) {
        auditBox(text, rect);
    }
    // The press counts where it went down: pressing beside the button and
    // moving onto it within the frame is no click.
    const bool clicked = (enabled && takePress(rect)) || (focused && focus_.activate);
    // Every click, by pointer or by focus, plays sound 37 at volume 0.4.
    if (clicked) playSound(37, 0.4);
    return clicked;
}

// Returns true when the value moved by more than 1e-8, whether through a drag or through clamping.
bool App::slider(Rect rect, double& value, double min, double max)
{
    // With reversed bounds, hi collapses to min: range is 0, so no drag is taken and the value is
    // pinned to min.
    const double hi = std::max(min, max);
    const double range = hi - min;
    const double old = value;
    double candidate = value;
    // The band 8 units above and below the track takes the press. Once
    // taken, the drag follows the held button sideways (a drag past either
    // end saturates) while it stays level with the band; a press that began
    // anywhere else, or on another screen, never moves it.
    const Rect grab{rect.x, rect.y - 8, rect.width, rect.height + 16};
    Vec2 at;
    if (range > 1e-8 && dragFrom(grab, at) && at.y >= grab.y && at.y < grab.y + grab.height) {
        // Example: track x 100 and width 200, pointer at 150 gives t 0.25; with min 0 and max 2,
        // the value becomes 0.5.
        const double t = std::clamp(double(at.x - rect.x) / std::max(double(rect.width), 1e-9), 0.0, 1.0);
        // The value snaps to two decimal places.
        candidate = std::round((min + t * range) * 100.0) / 100.0;  // std::round: halves away from zero
    }
    // Clamping also pulls a value that arrived out of range back inside without any drag, and that
    // counts as a change.
    value = std::clamp(candidate, min, hi);

    if (renderer_) {
        Renderer& r = *renderer_;
        r.fillRect(rect, kSliderTrack);
        // With no range, the fill stops halfway along the track.
        const double f = range > 1e-8 ? (value - min) / range : 0.5;
        const float fw = float(f * rect.width);
        r.fillRect(Rect{std::trunc(rect.x), std::trunc(rect.y), std::trunc(fw), std::trunc(rect.height)}, kAccent);
        // The knob is 8 units wide, centred on the end of the fill, and reaches 4 units above and
        // below the track.
        r.fillRect(Rect{std::trunc(rect.x + fw - 4), std::trunc(rect.y - 4), 8, std::trunc(rect.height + 8)}, kWhite);
    }
    return std::abs(value - old) > 1e-8;
}

float App::pixelTextWidth(const std::string& text, float size) const
{
    // Metrics are at size 12 and scale by k. A space advances 5 × k, a glyph its width plus
    // x_offset plus 2 spacing, and a missing glyph 0.7 × size, the same advance drawPixelLine
    // uses. Example: at size 24 (k 2), a glyph 5 wide with offset 1 takes 16.
    const float k = size / 12.0f;
    float width = 0;
    for (std::size_t i = 0, n = 0; i < text.size(); i += n) {
        const int cp = nextCodePoint(text, i, n);
        if (cp == ' ') width += 5 * k;
        else if (const GlyphMetrics* g = glyphFor(cp)) width += float(g->width + g->x_offset + 2) * k;
        else width += 0.7f * size;
    }
    return width;
}

void App::pixelText(const std::string& text, float x, float y, float size, Color colour)
{
    // Logging and auditing happen even when there is no renderer.
    if (drawLog_) drawLog_->texts.push_back(DrawnText{text, x, y, size, colour});
    if (textAudit_ && !text.empty()) auditText(text, Rect{x, y, pixelTextWidth(text, size), size});
    drawPixelLine(text, x, y, size, colour);
}

void App::drawPixelLine(const std::string& text, float x, float y, float size, Color colour)
{
    if (!renderer_) return;
    const float k = size / 12.0f;
    float pen = x;
    for (std::size_t i = 0, n = 0; i < text.size(); i += n) {
        const int cp = nextCodePoint(text, i, n);
        if (cp == ' ') {
            pen += 5 * k;
        } else if (const GlyphMetrics* g = glyphFor(cp)) {
            // Glyphs are placed 3 × k above y so the pixel font's top lines up with the given y.
            drawGlyph(*g, pen, y - 3 * k, k, colour);
            pen += float(g->width + g->x_offset + 2) * k;
        } else {
            // No pixel glyph: the interface font draws it, with a fixed advance.
            font_.draw(*renderer_, text.substr(i, n), Vec2{pen, y}, size, 0, colour);
            pen += 0.7f * size;
        }
    }
}

void App::drawGlyph(const GlyphMetrics& g, float x, float y, float k, Color colour)
{
    // A negative page means the glyph has no texture, so nothing is drawn.
    if (g.page < 0 || !renderer_) return;
    renderer_->drawTexture(textures_.at(g.page), Rect{float(g.x), float(g.y), float(g.width), float(g.height)},
                           Rect{x + g.x_offset * k, y + g.y_offset * k, g.width * k, g.height * k}, Vec2{}, 0, colour);
}

// Returns the part of the sprite that fills dest at dest's aspect ratio, scaled to cover and
// centred. Example: a 400×200 sprite into 100×100 gives m = max(0.25, 0.5) = 0.5, so the crop is
// 200×200 starting 100 in from the left.
Rect coverCrop(const SpriteRecord& sprite, Rect dest)
{
    double ox = sprite.x, oy = sprite.y;
    double nw = sprite.w, nh = sprite.h;
    // A registered source window replaces the sprite's natural size and moves its origin.
    if (const SourceWindow* w = findSourceWindow(sprite.page, sprite.x, sprite.y)) {
        ox += w->offset_x;
        oy += w->offset_y;
        nw = w->window_w;
        nh = w->window_h;
    }
    // Sizes are floored at 1 so the divisions below never divide by zero.
    nw = std::max(nw, 1.0);
    nh = std::max(nh, 1.0);
    const double dw = std::max(double(dest.width), 1.0);
    const double dh = std::max(double(dest.height), 1.0);
    const double m = std::max(dw / nw, dh / nh);
    const double cw = dw / m, ch = dh / m;
    return Rect{float(ox + (nw - cw) / 2), float(oy + (nh - ch) / 2), float(cw), float(ch)};
}

void App::drawSprite(const SpriteRecord& sprite, Rect rect, Color tint, float veil)
{
    if (!renderer_ || sprite.page < 0) return;
    renderer_->drawTexture(textures_.at(sprite.page), coverCrop(sprite, rect), rect, Vec2{}, 0, tint);
    // The veil is dark ink at alpha veil, laid over the sprite once it is drawn.
    if (veil > 0) renderer_->fillRect(rect, withAlpha(kDarkInk, veil));
}

void App::drawFrameBackdrop(const SpriteRecord& sprite, Color tint, float veil)
{
    // Records the sprite, tint and veil for the window-level copy, then draws the sprite over the
    // whole window area in layout units.
    backdropInWindow_ = true;
    backdropSprite_ = sprite;
    backdropTint_ = tint;
    backdropVeil_ = veil;
    drawSprite(sprite, windowInLayout_, tint, veil);
}

void App::drawStrip(const SpriteRecord& sprite, float y, float height, double scroll, Color tint)
{
    if (!renderer_ || sprite.page < 0 || sprite.w <= 0 || sprite.h <= 0 || height <= 0) return;
    const Texture& page = textures_.at(sprite.page);
    // The tile width keeps the sprite's aspect at the given height: a 256×64 sprite at height 32
    // tiles every 128.
    const double tw = double(sprite.w) * height / sprite.h;
    const double phase = std::fmod(scroll, tw);
    const Rect source{float(sprite.x), float(sprite.y), float(sprite.w), float(sprite.h)};
    // Tiles start one tile before the scroll phase and repeat until past the layout's right edge,
    // so every scroll offset leaves no gap at either end.
    for (double x = -phase - tw; x < kLayoutWidth; x += tw)
        renderer_->drawTexture(page, source, Rect{float(x), y, float(tw), height}, Vec2{}, 0, tint);
}

void App::drawBackdrop(bool roadScene)
{
    if (!renderer_) return;
    Renderer& r = *renderer_;
    r.clear(kDarkInk);
    // Only the menu backdrop is mirrored at window level; the road scene is not.
    backdropInWindow_ = !roadScene;
    if (!roadScene) {
        // The frame shows the backdrop plainly; the window-level copy in the
        // letterbox bars is the tinted, veiled one.
        backdropSprite_ = menuBackdropSprite(activeBuild_.content_source);
        backdropTint_ = kBackdropTint;
        backdropVeil_ = kBackdropVeil;
        // The customization and tuning screens cover the whole frame with a
        // backdrop of their own, laid straight onto the cleared frame.
        if (screen_ == Screen::Customization || screen_ == Screen::CustomizationDirect ||
            screen_ == Screen::Transmission || screen_ == Screen::Suspension)
            return;
        drawSprite(backdropSprite_, windowInLayout_, kWhite, 0);
        return;
    }
    // The free-drive road scene (screens/road_scene.cpp).
    drawRoadScene();
}

void App::fillRect(Rect rect, Color colour)
{
    if (renderer_) renderer_->fillRect(rect, colour);
}

void App::outlineRect(Rect rect, float thickness, Color colour)
{
    if (renderer_) renderer_->outlineRect(rect, thickness, colour);
}

void App::drawLine(Vec2 from, Vec2 to, float thickness, Color colour)
{
    if (renderer_) renderer_->drawLine(from, to, thickness, colour);
}

void App::fillTriangle(Vec2 a, Vec2 b, Vec2 c, Color colour)
{
    if (renderer_) renderer_->fillTriangle(a, b, c, colour);
}

float App::layoutZoom() const
{
    // Without a valid render target, the zoom is taken as 1.
    if (!renderTarget_.valid()) return 1;
    return canvasTransform(1, 1, float(renderTarget_.width()), float(renderTarget_.height())).layoutZoom;
}

bool App::smallText(float size) const
{
    // The pixel font stands in only when both fonts and the renderer are available and the
    // on-screen size is under 9 pixels: size 12 at zoom 0.7 gives 8.4, so the pixel font is used.
    return font_.valid() && renderer_ && smallFontTexture_.valid() && size * layoutZoom() < kMinTrueTypePixels;
}

// Below the legible minimum the pixel font stands in at half size, texel
// for pixel (render/ui_small_font.h), its capitals on the UI font's baseline.
float App::smallTextWidth(const std::string& text, float size) const
{
    int texels = 0;
    float other = 0;
    for (std::size_t i = 0, n = 0; i < text.size(); i += n) {
        const int cp = nextCodePoint(text, i, n);
        const int row = glyphRow(cp);
        if (cp == ' ') texels += kSmallGlyphSpaceAdvance;
        else if (row >= 0 && smallFont_.glyphs[std::size_t(row)].present) texels += smallFont_.glyphs[std::size_t(row)].advance;
        else other += font_.measure(text.substr(i, n), size);
    }
    // Texels count at half size, rounded up ((13 + 1) / 2 gives 7 pixels), and are converted to
    // layout units by the zoom. Fallback widths from font_.measure are added as they come.
    return float((texels + 1) / 2) / layoutZoom() + other;
}

void App::drawSmallText(const std::string& text, float x, float y, float size, Color colour, const Rect* clip)
{
    if (!renderer_ || !smallFontTexture_.valid()) return;
    Renderer& r = *renderer_;
    const float scale = r.pixelScale();
    // The line hangs from the UI font's ascent so capitals share its baseline, and the position is
    // rounded to whole pixels.
    const Vec2 base = r.toPixels(Vec2{x, y + font_.ascent(size)});
    const float left = std::round(base.x);
    const float lineTop = std::round(base.y) - float(kSmallGlyphBaselineRow);
    int texels = 0;
    float other = 0;  // pixels taken by glyphs the pixel font lacks
    for (std::size_t i = 0, n = 0; i < text.size(); i += n) {
        const int cp = nextCodePoint(text, i, n);
        // Each pen position is recomputed from the running texel total halved plus the fallback
        // pixels, keeping every glyph on a whole pixel.
        const float pen = left + float((texels + 1) / 2) + std::round(other);
        const int row = glyphRow(cp);
        if (cp == ' ') {
            texels += kSmallGlyphSpaceAdvance;
            continue;
        }
        if (row >= 0 && smallFont_.glyphs[std::size_t(row)].present) {
            const SmallGlyph& g = smallFont_.glyphs[std::size_t(row)];
            const Vec2 at = r.fromPixels(Vec2{pen + float(g.left), lineTop + float(g.top)});
            const Rect dest{at.x, at.y, g.source.width / scale, g.source.height / scale};
            // The clip is horizontal only: a glyph is drawn only if it lies entirely within the
            // clip's x range, and a skipped glyph still advances the pen.
            if (!clip || (dest.x >= clip->x && dest.x + dest.width <= clip->x + clip->width))
                r.drawTexture(smallFontTexture_, g.source, dest, Vec2{}, 0, colour);
            texels += g.advance;
            continue;
        }
        const std::string glyph = text.substr(i, n);
        const float at = r.fromPixels(Vec2{pen, 0}).x;
        const float w = font_.measure(glyph, size);
        if (!clip || (at >= clip->x && at + w <= clip->x + clip->width))
            font_.draw(r, glyph, Vec2{at, y}, size, 0, colour);
        // The fallback width is turned into pixels by the renderer's scale.
        other += w * scale;
    }
}

void App::uiText(const std::string& text, float x, float y, float size, Color colour)
{
    if (drawLog_) drawLog_->texts.push_back(DrawnText{text, x, y, size, colour});
    // The checked width uses the same font choice as the drawing below.
    if (textAudit_ && !text.empty()) auditText(text, Rect{x, y, uiTextWidth(text, size), size});
    if (!renderer_) return;
    if (smallText(size)) drawSmallText(text, x, y, size, colour, nullptr);
    else font_.draw(*renderer_, text, Vec2{x, y}, size, 0, colour);
}

float App::uiTextWidth(const std::string& text, float size) const
{
    return smallText(size) ? smallTextWidth(text, size) : font_.measure(text, size);
}

void App::drawTextClipped(const std::string& text, float x, float y, float size, Color colour, Rect clip)
{
    if (!renderer_) return;
    if (smallText(size)) drawSmallText(text, x, y, size, colour, &clip);
    else font_.draw(*renderer_, text, Vec2{x, y}, size, 0, colour, &clip);
}

namespace {

constexpr const char* kEllipsis = "\u2026";

// Step between the tops of two lines of a box.
float lineStep(float size) { return std::round(size * 1.3f); }

std::string trimRight(std::string s)
{
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

} // namespace

// Tries the whole text on one line, from style.size down in steps of 1 to the smallest size. Then,
// if allowed, it tries two lines. The last resort is one line cut with an ellipsis at the smallest
// size; the returned flag is true only for the cut results.
FittedText App::fitText(const std::string& text, float width, float height, const TextBoxStyle& style) const
{
    const float largest = style.size;
    // A min_size above size is ignored: only the single size is tried.
    const float smallest = std::min(style.min_size, style.size);
    const auto measure = [&](const std::string& t, float size) {
        return style.pixel ? pixelTextWidth(t, size) : uiTextWidth(t, size);
    };
    // The 0.01 slack keeps a width that matches the box exactly from failing through rounding.
    const auto fits = [&](const std::string& t, float size) { return measure(t, size) <= width + 0.01f; };
    for (float size = largest; size >= smallest - 0.001f; size -= 1)
        if (fits(text, size)) return FittedText{{text}, size, false};

    // The longest start of t that fits with the ellipsis after it.
    const auto cutToFit = [&](std::string t, float size) {
        // The trailing spaces are trimmed before each test, so the ellipsis is measured right
        // after the last visible character.
        while (!t.empty() && !fits(trimRight(t) + kEllipsis, size)) {
            std::size_t end = t.size() - 1;
            while (end > 0 && (static_cast<unsigned char>(t[end]) & 0xC0) == 0x80) --end;
            t.erase(end);
        }
        return trimRight(t) + kEllipsis;
    };
    // Two lines: as many words as fit on the first, the rest on the second.
    const auto wrap = [&](float size) {
        std::pair<std::string, std::string> lines;
        std::size_t at = 0;
        std::size_t best = std::string::npos;
        // Breaks can fall only at spaces; best ends up at the last space whose prefix fits, and
        // the scan stops at the first prefix that does not fit.
        while ((at = text.find(' ', at)) != std::string::npos) {
            if (!fits(text.substr(0, at), size)) break;
            best = at;
            ++at;
        }
        // When the first word alone does not fit, or there is no space at all, an empty pair is
        // returned and the caller skips this size.
        if (best == std::string::npos) return lines;
        lines.first = trimRight(text.substr(0, best));
        std::size_t rest = best;
        while (rest < text.size() && text[rest] == ' ') ++rest;
        lines.second = text.substr(rest);
        return lines;
    };
    if (style.max_lines >= 2) {
        float roomy = 0;  // the largest size whose two lines the box holds
        for (float size = largest; size >= smallest - 0.001f; size -= 1) {
            // Two lines need lineStep + size of height: at size 14, that is 18 + 14 = 32.
            if (lineStep(size) + size > height + 0.01f) continue;
            if (roomy == 0) roomy = size;
            const auto [first, second] = wrap(size);
            if (!first.empty() && fits(second, size)) return FittedText{{first, second}, size, false};
        }
        // When the box is tall enough for two lines at some size, the smallest size is wrapped and
        // only the second line is cut.
        if (roomy > 0) {
            const auto [first, second] = wrap(smallest);
            if (!first.empty()) return FittedText{{first, cutToFit(second, smallest)}, smallest, true};
        }
    }
    return FittedText{{cutToFit(text, smallest)}, smallest, true};
}

float App::boxText(const std::string& text, Rect box, const TextBoxStyle& style)
{
    const FittedText fitted = fitText(text, box.width, box.height, style);
    if (textAudit_) auditBox(text, box);
    // Lines start at the box's top, each one lineStep below the last, and are aligned by their own
    // measured width.
    for (std::size_t i = 0; i < fitted.lines.size(); ++i) {
        const std::string& line = fitted.lines[i];
        const float w = style.pixel ? pixelTextWidth(line, fitted.size) : uiTextWidth(line, fitted.size);
        float x = box.x;
        if (style.align == TextAlign::Centre) x = box.x + (box.width - w) / 2;
        else if (style.align == TextAlign::Right) x = box.x + box.width - w;
        const float y = box.y + float(i) * lineStep(fitted.size);
        if (drawLog_) drawLog_->texts.push_back(DrawnText{line, x, y, fitted.size, style.colour});
        if (textAudit_) {
            // The lines must stay in the box itself.
            textContainers_.push_back(Rect{box.x, box.y, box.width, std::max(box.height, fitted.size)});
            auditText(line, Rect{x, y, w, fitted.size});
            textContainers_.pop_back();
        }
        if (!renderer_) continue;
        if (style.pixel) drawPixelLine(line, x, y, fitted.size, style.colour);
        else if (smallText(fitted.size)) drawSmallText(line, x, y, fitted.size, style.colour, nullptr);
        else font_.draw(*renderer_, line, Vec2{x, y}, fitted.size, 0, style.colour);
    }
    return fitted.size;
}

float App::fitLine(const std::string& text, float x, float y, float maxWidth, float size, float minSize, Color colour,
                   TextAlign align)
{
    // The box is exactly one line tall and max_lines is 1, so the text shrinks to minSize and is
    // then cut; it never wraps.
    return boxText(text, Rect{x, y, maxWidth, size}, TextBoxStyle{size, minSize, colour, align, 1});
}

void App::textField(Rect field, const std::string& text, const std::string& placeholder, Vec2 textAt, float size,
                    bool focused, Color fill, Color ink, Color highlight)
{
    if (textAudit_) auditBox(text.empty() ? placeholder : text, field);
    fillRect(field, fill);
    if (focused) outlineRect(field, 2, kAccent);
    else outlineRect(field, 1, kSecondaryText);
    // The text runs from textAt to 6 units before the right edge; longer,
    // it scrolls so its end (and the caret) stay in view.
    const float left = field.x + 3;
    const float right = field.x + field.width - 6;
    const Rect clip{left, field.y + 2, right - left, field.height - 4};
    const bool empty = text.empty();
    const std::string& shown = empty ? placeholder : text;
    const float width = uiTextWidth(shown, size);
    constexpr float kCaretW = 2;
    float x = textAt.x;
    // Example: right edge 200, text 180 wide starting at 30: 30 + 180 + 3 passes 200, so x moves
    // to 17 and the clip hides the start.
    if (!empty && x + width + kCaretW + 1 > right) x = right - width - kCaretW - 1;
    if (!empty && highlight.a > 0) {
        const float x0 = std::max(x - 3, clip.x);
        const float x1 = std::min(x + width + 3, clip.x + clip.width);
        // The highlight band extends 3 units past the text on each side, trimmed to the clip.
        if (x1 > x0) fillRect(Rect{x0, textAt.y - 3, x1 - x0, size + 5}, highlight);
    }
    const Color textInk = empty ? kSecondaryText : highlight.a > 0 ? kDarkInk : ink;
    // An empty field keeps its placeholder while focused, the caret before it.
    if (drawLog_) drawLog_->texts.push_back(DrawnText{shown, x, textAt.y, size, textInk});
    drawTextClipped(shown, x, textAt.y, size, textInk, clip);
    if (focused) {
        // In an empty field the caret sits before the placeholder's start rather than after it.
        const float caretX = empty ? textAt.x - kCaretW - 2 : std::min(x + width + 1, right - kCaretW);
        fillRect(Rect{caretX, textAt.y - 1, kCaretW, size + 2}, highlight.a > 0 && !empty ? kDarkInk : ink);
    }
}

void App::setTextAudit(bool on)
{
    // Switching the check on or off starts afresh: earlier overflows and any open containers are
    // dropped.
    textAudit_ = on;
    textOverflows_.clear();
    textContainers_.clear();
}

Rect App::currentTextContainer() const
{
    // With no container open, text is checked against the full layout area.
    return textContainers_.empty() ? Rect{0, 0, kLayoutWidth, kLayoutHeight} : textContainers_.back();
}

namespace {

bool contains(Rect outer, Rect inner)
{
    constexpr float kSlack = 0.5f;  // rounding of measured widths
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

} // namespace

void App::auditText(const std::string& text, Rect extent)
{
    // The extent counts as contained within half a unit of slack on each side, allowing for
    // rounded widths.
    const Rect container = currentTextContainer();
    if (!contains(container, extent)) textOverflows_.push_back(TextOverflow{text, extent, container});
}

void App::auditBox(const std::string& text, Rect box)
{
    const Rect container = currentTextContainer();
    if (!contains(container, box)) textOverflows_.push_back(TextOverflow{text, box, container});
}

// Pushes area as the current container for its lifetime; nested containers must end in reverse
// order.
App::TextContainer::TextContainer(App& app, Rect area) : app_(app) { app_.textContainers_.push_back(area); }

App::TextContainer::~TextContainer()
{
    // The stack can already be empty when setTextAudit cleared it while the container was open.
    if (!app_.textContainers_.empty()) app_.textContainers_.pop_back();
}

void App::drawPanel(Rect rect, Color fill)
{
    if (!renderer_) return;
    renderer_->fillRect(rect, fill);
    renderer_->outlineRect(rect, 2, kPanelOutline);
    renderer_->drawLine(Vec2{rect.x + 2, rect.y + 2}, Vec2{rect.x + rect.width - 2, rect.y + 2}, 1, kPanelHighlight);
}

Rect App::tooltipRect() const
{
    // The width is the text at size 15 plus 22 of padding, capped at 850. The box sits 12 right of
    // and 40 above the pointer, kept within x 8 to 1270 − w and y 55 to 670, and is 31 tall. With
    // the pointer at (1250, 30), y clamps to 55.
    const float w = std::min(uiTextWidth(tooltip_, 15) + 22, 850.0f);
    const float mx = std::trunc(layoutMouse_.x);
    const float my = std::trunc(layoutMouse_.y);
    const float x = mx + 12 < 8 ? 8 : std::min(1270 - w, mx + 12);
    const float y = my - 40 < 55 ? 55 : std::min(670.0f, my - 40);
    return Rect{x, y, w, 31};
}

} // namespace korvane
