// Picker icons drawn from the car art itself, so a card shows the very piece
// the car will wear: liveries, wings and kits on a body, brakes and lug nuts
// on a wheel, the front accessories, and the exhaust tips of the exhaust
// part cards. Paints, bulbs and tints are drawn from their colour tables.
// When a piece of car art is missing the icon falls back to a plain picture
// of the same family, so no card is ever blank.
#include "render/car_art.h"
#include "render/piece_tables.h"
#include "render/ui_art.h"
#include "render/ui_art_paint.h"
#include "render/ui_tables.h"

#include <algorithm>
#include <cmath>

namespace korvane {
using namespace uiart;
namespace {

constexpr Color kOutline{14, 16, 22, 255};
// The model whose body carries liveries, wings and kits on the cards: a
// plain coupé that has art in every kit and wing table.
constexpr int kIconModel = 20;

Color fromRgba32(std::uint32_t v) { return rgba(int(v >> 24), int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255)); }

void outlineIcon(Image& img)
{
    Image src = img;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            if (src.pixel(x, y).a > 0) continue;
            if (src.pixel(x - 1, y).a > 128 || src.pixel(x + 1, y).a > 128 || src.pixel(x, y - 1).a > 128 ||
                src.pixel(x, y + 1).a > 128)
                put(img, x, y, kOutline);
        }
}

// Scales the opaque part of src to fit the canvas (less a margin), by a
// whole factor when one fits so pixel art stays crisp, centred.
void fitArt(Image& canvas, const Image& src, int margin)
{
    const Rect b = alphaBorder(src, 0.0f);
    if (b.width <= 0 || b.height <= 0) return;
    const double room_w = canvas.width - 2 * margin, room_h = canvas.height - 2 * margin;
    double k = std::min(room_w / b.width, room_h / b.height);
    if (k >= 1) k = std::floor(k);
    const float w = float(b.width * k), h = float(b.height * k);
    drawImage(canvas, src, b, Rect{std::floor((canvas.width - w) / 2), std::floor((canvas.height - h) / 2), w, h});
}

// Key colours of the body art replaced by a palette (the compositor's rule).
void repaint(Image& img, const PaintPalette& to)
{
    const PaintPalette& key = keyPalette();
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const Color c = img.pixel(x, y);
            if (c.a == 0) continue;
            const std::uint32_t v = (std::uint32_t(c.r) << 24) | (std::uint32_t(c.g) << 16) | (std::uint32_t(c.b) << 8) | 255u;
            for (int i = 0; i < kPaletteColourCount; ++i)
                if (key[std::size_t(i)] == v) {
                    put(img, x, y, withAlpha(fromRgba32(to[std::size_t(i)]), c.a));
                    break;
                }
        }
}

// A generic coupé when the body art is not there.
void fallbackBody(Image& canvas, Color body)
{
    const double xs[] = {20, 30, 62, 84, 140, 166, 204, 212, 210, 22};
    const double ys[] = {44, 36, 34, 20, 20, 34, 38, 50, 60, 60};
    polygon(canvas, xs, ys, 10, body);
    quad(canvas, 90, 23, 136, 23, 156, 34, 80, 34, rgba(30, 36, 48));
    for (double wx : {62.0, 161.0}) {
        disc(canvas, wx, 58, 12.5, rgba(20, 20, 24));
        disc(canvas, wx, 58, 7, rgba(170, 176, 186));
    }
}

Image bodyCanvas(int contentSource, const PaintPalette* paint)
{
    Image body = blankImage(220, 70, kTransparent);
    if (!art::drawBody(body, kIconModel, contentSource)) fallbackBody(body, rgba(150, 156, 168));
    if (paint) repaint(body, *paint);
    return body;
}

// Nine shades of one colour from dark to light, in the palette layout.
PaintPalette shadesOf(Color base)
{
    PaintPalette p = keyPalette();
    for (int i = 0; i < 9; ++i) {
        const double t = i / 8.0;
        const Color c = t < 0.5 ? mix(shade(base, 0.35), base, t * 2) : mix(base, mix(base, kWhite, 0.7), (t - 0.5) * 2);
        p[std::size_t(i + 2)] = (std::uint32_t(c.r) << 24) | (std::uint32_t(c.g) << 16) | (std::uint32_t(c.b) << 8) | 255u;
    }
    return p;
}

// A light grey paint, so liveries read on the card; added pieces (wings,
// kit parts) in the interface accent so they stand out from the body.
PaintPalette cardPaint() { return shadesOf(rgba(170, 174, 184)); }
PaintPalette pieceHighlight() { return shadesOf(rgba(60, 200, 165)); }

void paintIcon(Image& canvas, int kind)
{
    const PaintPalette& pal = kind >= 1 && kind <= kPaintPaletteCount ? paintPalettes(0)[std::size_t(kind - 1)] : keyPalette();
    // A glossy sphere shaded with the nine paint shades, on a small stand.
    const double cx = 62, cy = 56, r = 44;
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) {
            const double dx = (x + 0.5 - cx) / r, dy = (y + 0.5 - cy) / r;
            const double d2 = dx * dx + dy * dy;
            if (d2 > 1) continue;
            const double nz = std::sqrt(1 - d2);
            const double light = std::clamp(0.15 + 0.85 * (-0.45 * dx - 0.55 * dy + 0.7 * nz), 0.0, 1.0);
            const int shade = std::clamp(int(std::floor(light * 9 + bayer(x, y) - 0.5)), 0, 8);
            put(canvas, x, y, fromRgba32(pal[std::size_t(2 + shade)]));
        }
    ellipse(canvas, cx - 16, cy - 20, 9, 5, rgba(255, 255, 255, 220));
    put(canvas, int(cx + 22), int(cy + 24), rgba(255, 255, 255, 160));
    ellipse(canvas, cx, 112, 30, 5, rgba(40, 44, 52));
    rect(canvas, int(cx - 8), 100, 16, 10, rgba(60, 64, 72));
}

void liveryIcon(Image& canvas, int kind, int contentSource)
{
    const PaintPalette grey = cardPaint();
    Image car = bodyCanvas(contentSource, &grey);
    Image livery = blankImage(220, 70, kTransparent);
    if (art::drawLivery(livery, kind, contentSource)) {
        // The livery shows only where there is body.
        for (int y = 0; y < 70; ++y)
            for (int x = 0; x < 220; ++x)
                if (car.pixel(x, y).a > 128) blend(car, x, y, livery.pixel(x, y));
    } else if (kind > 0) {
        const Color stripe = rgba(40 + (kind * 67) % 200, 40 + (kind * 131) % 200, 40 + (kind * 29) % 200);
        for (int y = 0; y < 70; ++y)
            for (int x = 0; x < 220; ++x)
                if (car.pixel(x, y).a > 128 && ((x + y * (kind % 3)) / (4 + kind % 7)) % 3 == 0) put(car, x, y, stripe);
    }
    fitArt(canvas, car, 2);
}

void wingIcon(Image& canvas, int kind, int contentSource)
{
    const PaintPalette grey = cardPaint();
    Image car = bodyCanvas(contentSource, &grey);
    // Frame the rear deck, closer around the wing when there is one.
    Rect view{0, 8, 96, 56};
    if (kind >= 1 && kind <= kWingKindCount) {
        Image wing = blankImage(220, 70, kTransparent);
        if (art::drawWing(wing, kIconModel, contentSource, kind)) {
            repaint(wing, pieceHighlight());
            drawImage(car, wing, {0, 0, 220, 70}, {0, 0, 220, 70});
            const Rect b = alphaBorder(wing, 0.0f);
            if (b.width > 0) {
                const float x0 = std::max(0.0f, b.x - 10), y0 = std::max(0.0f, b.y - 6);
                const float x1 = std::min(220.0f, b.x + b.width + 24), y1 = std::max(b.y + b.height + 14, 50.0f);
                view = Rect{x0, y0, x1 - x0, std::min(70.0f, y1) - y0};
            }
        } else {
            rect(car, 20, 24 - kind % 5, 40, 4, rgba(40, 44, 52));
            rect(car, 30, 28 - kind % 5, 4, 8, rgba(40, 44, 52));
        }
    }
    Image part = blankImage(int(view.width), int(view.height), kTransparent);
    drawImage(part, car, view, {0, 0, view.width, view.height});
    const double k = std::min((canvas.width - 4) / view.width, (canvas.height - 4) / view.height);
    const double kk = k >= 1 ? std::floor(k) : k;
    const float w = float(view.width * kk), h = float(view.height * kk);
    drawImage(canvas, part, {0, 0, view.width, view.height},
              Rect{std::floor((canvas.width - w) / 2), std::floor((canvas.height - h) / 2), w, h});
}

void kitIcon(Image& canvas, int kind, int contentSource)
{
    const PaintPalette grey = cardPaint();
    Image car = bodyCanvas(contentSource, &grey);
    for (int piece = 0; piece < 3; ++piece) {
        const bool hasPiece = kitPieceTable(kind, piece) >= 0;
        // Bumper pieces and the delete kit take the stock bumper off first.
        if (piece < 2 && (hasPiece || kind == 2)) {
            Image mask = blankImage(220, 70, kTransparent);
            if (art::drawKitMask(mask, kIconModel, contentSource, piece))
                for (int y = 0; y < 70; ++y)
                    for (int x = 0; x < 220; ++x)
                        if (mask.pixel(x, y).a > 128) put(car, x, y, kTransparent);
        }
        if (!hasPiece) continue;
        Image kit = blankImage(220, 70, kTransparent);
        if (art::drawKitPiece(kit, kIconModel, contentSource, kind, piece)) {
            repaint(kit, pieceHighlight());
            drawImage(car, kit, {0, 0, 220, 70}, {0, 0, 220, 70});
        }
    }
    fitArt(canvas, car, 2);
}

void wheelWith(Image& wheel, int contentSource)
{
    if (!art::drawTyre(wheel, 0, contentSource)) {
        disc(wheel, 31, 31, 30, rgba(24, 24, 28));
        disc(wheel, 31, 31, 25, rgba(44, 44, 50));
    }
}

void brakeIcon(Image& canvas, int kind, int contentSource)
{
    Image wheel = blankImage(62, 62, kTransparent);
    wheelWith(wheel, contentSource);
    Image brake = blankImage(62, 62, kTransparent);
    if (art::drawBrake(brake, kind, contentSource)) {
        drawImage(wheel, brake, {0, 0, 62, 62}, {0, 0, 62, 62});
    } else if (kind == 0) {  // stock: a plain dark drum behind the hub
        disc(wheel, 31, 31, 18, rgba(64, 66, 74));
        disc(wheel, 31, 31, 6, rgba(120, 124, 132));
    } else {
        disc(wheel, 31, 31, 20, rgba(150, 154, 162));
        rect(wheel, 14, 18, 10, 18, rgba(200 - kind * 5, 40 + kind * 7, 50));
    }
    drawImage(canvas, wheel, {0, 0, 62, 62}, {0, 0, 124, 124});
}

void frontAccessoryIcon(Image& canvas, int kind, int contentSource)
{
    Image piece = blankImage(24, 24, kTransparent);
    if (!art::drawFrontAccessory(piece, kind, contentSource) || alphaBorder(piece, 0.0f).width <= 0) {
        if (kind == 0) {  // nothing fitted: a crossed-out ring
            ring(canvas, 62, 62, 40, 8, rgba(153, 173, 190));
            line(canvas, 36, 88, 88, 36, rgba(153, 173, 190), 8);
            return;
        }
        rect(piece, 4, 10, 14, 4, rgba(200, 60, 60));
        ring(piece, 18, 12, 4, 2, rgba(200, 60, 60));
    }
    fitArt(canvas, piece, 6);
}

void lugNutIcon(Image& canvas, int kind, int contentSource)
{
    Image wheel = blankImage(62, 62, kTransparent);
    wheelWith(wheel, contentSource);
    if (!art::drawRim(wheel, 0, contentSource)) {
        disc(wheel, 31, 31, 22, rgba(180, 186, 196));
        disc(wheel, 31, 31, 9, rgba(90, 94, 104));
    }
    Image nut = blankImage(2, 2, kTransparent);
    if (!art::drawLugNut(nut, kind, contentSource)) {
        const Color c = kind == 0 ? rgba(200, 204, 212) : rgba(40 + (kind * 53) % 200, 40 + (kind * 97) % 200, 60 + (kind * 31) % 180);
        rect(nut, 0, 0, 2, 2, c);
    }
    Image big = blankImage(124, 124, kTransparent);
    drawImage(big, wheel, {0, 0, 62, 62}, {0, 0, 124, 124});
    // Five nuts around the hub, each drawn 8 x 8 so the colour reads.
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5 - M_PI / 2;
        const float nx = float(62 + std::cos(a) * 14 - 4), ny = float(62 + std::sin(a) * 14 - 4);
        drawImage(big, nut, {0, 0, 2, 2}, {nx, ny, 8, 8});
    }
    drawImage(canvas, big, {0, 0, 124, 124}, {0, 0, 124, 124});
}

void bulbIcon(Image& canvas, int kind)
{
    static constexpr Color glowOf[4] = {{255, 214, 140, 255}, {210, 230, 255, 255}, {150, 190, 255, 255}, {255, 196, 90, 255}};
    const Color g = glowOf[std::clamp(kind, 0, 3)];
    // Light halo as translucent rings, then the glass, filament and base.
    for (int r = 54; r > 34; r -= 5) disc(canvas, 62, 50, r, withAlpha(g, 30));
    disc(canvas, 62, 50, 32, mix(g, kWhite, 0.45));
    disc(canvas, 62, 50, 26, mix(g, kWhite, 0.75));
    line(canvas, 52, 50, 72, 50, rgba(255, 255, 255), 2);
    line(canvas, 56, 54, 56, 80, rgba(120, 110, 90), 2);
    line(canvas, 68, 54, 68, 80, rgba(120, 110, 90), 2);
    rect(canvas, 48, 78, 28, 28, rgba(180, 184, 192));
    for (int y = 82; y < 104; y += 5) rect(canvas, 48, y, 28, 2, rgba(120, 124, 132));
    rect(canvas, 56, 106, 12, 8, rgba(60, 60, 66));
    ellipse(canvas, 52, 38, 6, 4, rgba(255, 255, 255, 230));
}

void tintIcon(Image& canvas, int kind)
{
    // Left: a side window with the window tint; right: a headlight lens with
    // the light tint of the same kind (the three tint slots share the table).
    const TintRgb w = windowTintColour(kind);
    const Color glass = kind >= 1 && kind <= 3 ? rgba(w.r, w.g, w.b, 230) : rgba(190, 220, 240, 110);
    quad(canvas, 8, 100, 14, 30, 46, 18, 58, 100, rgba(50, 54, 62));
    quad(canvas, 13, 96, 18, 34, 46, 23, 54, 96, glass);
    line(canvas, 20, 88, 40, 34, rgba(255, 255, 255, 120), 2);
    Color lens = rgba(250, 250, 240);
    if (const double d = headlightDarkening(kind); d > 0) lens = shade(lens, 1 - d);
    const TintRgb f = headlightColourFilter(kind);
    if (kind >= 4 && kind <= 9) lens = rgba(lens.r * f.r / 255, lens.g * f.g / 255, lens.b * f.b / 255);
    ellipse(canvas, 90, 62, 28, 30, rgba(50, 54, 62));
    ellipse(canvas, 90, 62, 23, 25, lens);
    ellipse(canvas, 90, 62, 12, 13, mix(lens, kWhite, 0.5));
    ellipse(canvas, 82, 52, 5, 4, rgba(255, 255, 255, 200));
}

void exhaustIcon(Image& canvas, int style)
{
    Image tip = blankImage(140, 71, kTransparent);
    if (!art::drawExhaustTip(tip, style, 0)) {
        rect(tip, 30, 30, 60, 12, rgba(170, 176, 186));
        disc(tip, 94, 36, 9 + style % 4, rgba(200, 204, 212));
        disc(tip, 94, 36, 5 + style % 4, rgba(20, 20, 24));
    }
    fitArt(canvas, tip, 4);
}

} // namespace

void paintCarDerivedIcons(std::map<int, Image>& pages)
{
    auto placeIcon = [&pages](const SpriteRecord& r, const Image& art) {
        Image& page = ensurePage(pages, r.page, r.x + r.w + 1, r.y + r.h + 1);
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x) put(page, r.x + x, r.y + y, art.pixel(x, y));
    };
    for (int g = 0; g < kCosmeticIconGroupCount; ++g) {
        const CosmeticIconGroup group = CosmeticIconGroup(g);
        for (int kind = 0; kind < cosmeticIconCount(group); ++kind) {
            const SpriteRecord r = cosmeticIconRecord(group, kind);
            Image canvas = blankImage(r.canvasW, r.canvasH, kTransparent);
            switch (group) {
            case CosmeticIconGroup::Paint: paintIcon(canvas, kind); break;
            case CosmeticIconGroup::Livery: liveryIcon(canvas, kind, 0); break;
            case CosmeticIconGroup::Wing: wingIcon(canvas, kind, 0); break;
            case CosmeticIconGroup::BodyKit: kitIcon(canvas, kind, 0); break;
            case CosmeticIconGroup::Brake: brakeIcon(canvas, kind, 0); break;
            case CosmeticIconGroup::FrontAccessory: frontAccessoryIcon(canvas, kind, 0); break;
            case CosmeticIconGroup::LugNut: lugNutIcon(canvas, kind, 0); break;
            case CosmeticIconGroup::HeadlightBulb: bulbIcon(canvas, kind); break;
            case CosmeticIconGroup::Tint: tintIcon(canvas, kind); break;
            }
            outlineIcon(canvas);
            placeIcon(r, canvas);
        }
    }
    for (int style = 0; style < partIconCount(PartIconGroup::Exhaust); ++style) {
        const SpriteRecord r = partIconRecord(PartIconGroup::Exhaust, style);
        Image canvas = blankImage(r.canvasW, r.canvasH, kTransparent);
        exhaustIcon(canvas, style);
        outlineIcon(canvas);
        placeIcon(r, canvas);
    }
}

} // namespace korvane
