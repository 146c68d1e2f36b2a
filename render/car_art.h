#pragma once
// The car art, drawn from code. The asset generator calls these to fill the
// atlas pages; nothing else draws art. Each function draws one piece onto a
// transparent canvas of the piece's canvas size (given below) and returns
// false when that piece does not exist (the table then holds the empty
// sprite). The generator trims, de-duplicates and packs what is drawn, so a
// piece that is the same for several models or content sources is stored
// once. contentSource is the copy being drawn: 0 VORNICK, 1 ORIGINAL,
// 2 KELDORAVINE.
#include "platform/os_image.h"

namespace korvane::art {

// ---- Body canvas, 220 x 70; rear wheel centre at (62, 58) -----------------
// Body, kit pieces and wings use only the eleven key-palette colours (plus
// glass: alpha 1..254 with every channel below 40, rows 0..48).
bool drawBody(Image& canvas, int model, int contentSource);
// piece: 0 front, 1 rear, 2 side.
bool drawKitPiece(Image& canvas, int model, int contentSource, int kitKind, int piece);
// piece: 0 front, 1 rear. Alpha above 128 marks the stock bumper to erase.
bool drawKitMask(Image& canvas, int model, int contentSource, int piece);
// wingKind 1..27, fitted to the model.
bool drawWing(Image& canvas, int model, int contentSource, int wingKind);
bool drawRollCage(Image& canvas, int model, int contentSource);
// variant: 0 off, 1 on, 2 front kit 7, 3 front kit 11 (always none), 4 front kit 12.
bool drawHeadlights(Image& canvas, int model, int contentSource, int variant);
// variant: 0 default, 1 rear kit 7, 2 rear kit 12.
bool drawTaillights(Image& canvas, int model, int contentSource, int variant);
// kind 0..186, full 220 x 70 pattern laid over the paint.
bool drawLivery(Image& canvas, int kind, int contentSource);

// ---- Generic pieces -------------------------------------------------------
bool drawSeat(Image& canvas, int kind, int contentSource);            // 32 x 32, pivot (16, 16)
bool drawRoofItem(Image& canvas, int kind, int contentSource);        // 120 x 90, pivot (60, 45)
bool drawFrontAccessory(Image& canvas, int kind, int contentSource);  // 24 x 24, pivot (12, 13)
// Wheel canvas 62 x 62, centre (31, 31), drawn for a wheel radius of 25.
bool drawBrake(Image& canvas, int kind, int contentSource);
bool drawTyre(Image& canvas, int style, int contentSource);
bool drawRim(Image& canvas, int rimIndex, int contentSource);  // 0..520
bool drawLegacyRim(Image& canvas, int rimId);                  // 0..42
// copy: 0 VORNICK, 1 every other source.
bool drawRimShine(Image& canvas, int shineIndex, int copy);    // 0..53, wheel canvas
bool drawRimOverlay(Image& canvas, int overlayIndex, int copy);  // 0..3, 50 x 50, centre (25, 25)
bool drawLugNut(Image& canvas, int kind, int contentSource);   // 2 x 2
bool drawExhaustTip(Image& canvas, int style, int contentSource);  // 140 x 71

} // namespace korvane::art
