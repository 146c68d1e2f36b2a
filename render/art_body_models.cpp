// One shape row per body, chosen from each car's name: its body style, era
// and the stations of its side view. Its size (bumpers, wheels, roof
// height) comes from the real dimensions; everything else of the side view
// is built from these numbers (see art_body.cpp).
#include "render/art_body_internal.h"

#include "vehicle/model_dimensions.h"
#include "vehicle/wheel_geometry.h"

#include <algorithm>
#include <cmath>

namespace korvane::art::body {

namespace {

using S = Shape;
using E = Era;

// Columns: shape, era, then the rows belt, hood, nose, deck, sill, then the
// stations deckF, roofR, roofF, cowl (percent of the length from the rear
// bumper), bootRise, crown, noseSet, tailSet, chinLift, tailLift, rake, features. Read each against a side view of the
// car: where its rear window starts, where its roof ends and begins, where
// its windscreen meets the bonnet.
constexpr std::array<ModelRow, 191> kRows{{
    {S::Hatch, E::Nineties, 33, 36, 40, 37, 62, 3, 24, 59, 67, 7, 0, 0, 0, 0, 0, 0, 0},  // 0 1992 Honda Civic
    {S::Fastback, E::Nineties, 35, 38, 44, 36, 62, 12, 33, 47, 55, 1, 3, 0, 0, 0, 0, -1, kPopups | kDucktail},  // 1 1995 Mazda RX-7
    {S::Saloon, E::Noughties, 30, 33, 37, 29, 61, 18, 28, 56, 63, 1, 0, 0, 0, 0, 2, 1, kFourDoor | kHoodScoop | kBodyWing},  // 2 Impreza WRX STi
    {S::Fastback, E::Noughties, 32, 33, 39, 33, 61, 3, 35, 47, 60, 1, 4, 0, 0, 3, 3, 2, 0},  // 3 Nissan 350Z
    {S::Coupe, E::Nineties, 33, 36, 42, 32, 60, 12, 34, 52, 60, 1, 2, 0, 0, 0, 2, 1, kBodyWing},  // 4 1998 Supra Turbo
    {S::Coupe, E::Nineties, 31, 34, 39, 29, 63, 10, 39, 53, 60, 1, 3, 3, 5, 0, 4, 2, kBodyWing | kFenderVent},  // 5 Skyline GT-R R34
    {S::Roadster, E::Nineties, 32, 39, 43, 33, 61, 15, 37, 45, 54, 1, 0, 0, 0, 0, 0, 0, kPopups | kSoftTop},  // 6 1990 MX-5 Miata
    {S::Saloon, E::Noughties, 30, 33, 39, 28, 62, 11, 27, 60, 68, 1, 0, 0, 4, 0, 4, -1, kFourDoor | kBodyWing | kFenderVent},  // 7 Evo VII
    {S::Fastback, E::Nineties, 32, 35, 41, 34, 60, 9, 32, 56, 69, 2, 1, 6, 0, 2, 0, 1, kRoofSpoiler},  // 8 Integra Type R
    {S::Hatch, E::Noughties, 31, 34, 40, 35, 62, 3, 11, 55, 62, 6, 0, 0, 1, 0, 4, 1, 0},  // 9 2006 Golf GTI
    {S::Fastback, E::Noughties, 33, 36, 42, 34, 60, 4, 29, 51, 65, 4, 3, 2, 5, 0, 3, -1, kRoofSpoiler | kCreaseLow},  // 10 Celica GT-S
    {S::Hatch, E::Eighties, 33, 35, 37, 34, 61, 7, 28, 57, 64, 3, 0, 0, 0, 1, 0, 1, kPopups | kRubber},  // 11 AE86 GT-S
    {S::Fastback, E::Eighties, 33, 36, 41, 33, 60, 7, 32, 58, 65, 1, 0, 1, 0, 0, 2, 2, kPopups},  // 12 1989 240SX
    {S::Hatch, E::Modern, 30, 32, 36, 36, 61, 7, 20, 49, 62, 6, 2, 1, 1, 1, 4, 0, kFourDoor | kRoofSpoiler},  // 13 Focus ST
    {S::Coupe, E::Noughties, 31, 34, 39, 29, 59, 12, 34, 56, 66, 1, 2, 0, 4, 0, 4, 1, kBodyWing | kFenderVent},  // 14 2009 GT-R
    {S::Coupe, E::Seventies, 31, 32, 35, 31, 64, 28, 37, 56, 65, 1, 1, 1, 0, 2, 0, -1, kChrome | kHoodScoop | kRoundLights},  // 15 Chevelle SS 454
    {S::Fastback, E::Sixties, 32, 34, 36, 34, 60, 8, 46, 51, 59, 1, 3, 2, 1, 3, 0, 2, kChrome | kHoodScoop | kRoundLights},  // 16 Mustang Boss 429
    {S::Roadster, E::Nineties, 33, 38, 42, 34, 62, 14, 34, 46, 55, 1, 0, 0, 0, 0, 0, 0, kSoftTop | kHoops},  // 17 S2000
    {S::Estate, E::Noughties, 29, 31, 35, 34, 60, 1, 2, 57, 64, 4, 3, 0, 1, 0, 1, 2, kFourDoor},  // 18 Volvo V70 R
    {S::Saloon, E::Nineties, 31, 34, 40, 30, 62, 13, 37, 58, 65, 1, 0, 6, 0, 3, 4, 0, kFourDoor},  // 19 BMW 325i
    {S::Coupe, E::Modern, 28, 30, 33, 27, 61, 21, 31, 50, 60, 1, 0, 0, 0, 0, 0, 0, kHoodScoop | kDucktail},  // 20 Challenger Hellcat
    {S::Saloon, E::Noughties, 30, 31, 36, 28, 61, 18, 37, 59, 67, 1, 4, 0, 0, 0, 4, 2, kFourDoor | kFlares},  // 21 Audi RS4
    {S::Saloon, E::Nineties, 31, 34, 40, 34, 60, 20, 29, 53, 60, 1, 0, 3, 1, 0, 4, 2, kFourDoor},  // 22 Chaser Tourer V
    {S::Saloon, E::Eighties, 32, 35, 38, 31, 62, 23, 34, 58, 66, 2, 0, 0, 0, 3, 1, -1, kFlares | kBodyWing | kRubber},  // 23 1986 BMW M3
    {S::Hatch, E::Modern, 31, 34, 40, 33, 61, 1, 25, 51, 70, 5, 4, 1, 0, 0, 4, 2, kFourDoor | kBodyWing | kSplitter | kFenderVent},  // 24 Civic Type R FK8
    {S::Fastback, E::Seventies, 34, 37, 43, 36, 62, 1, 33, 54, 61, 7, 3, 2, 0, 0, 0, 0, kDucktail | kChrome | kRoundLights},  // 25 911 Carrera RS
    {S::Saloon, E::Noughties, 30, 32, 36, 29, 60, 14, 32, 66, 73, 1, 0, 0, 5, 3, 2, 1, kFourDoor | kBodyWing | kHoodScoop},  // 26 Evo X
    {S::Fastback, E::Sixties, 32, 35, 40, 35, 60, 6, 42, 49, 58, 1, 0, 2, 0, 2, 2, 0, kChrome | kHoodScoop | kDucktail | kRoundLights},  // 27 Shelby GT500
    {S::Coupe, E::Modern, 31, 34, 40, 30, 61, 12, 39, 51, 59, 1, 3, 4, 0, 0, 0, 0, kFenderVent},  // 28 Toyota 86
    {S::Hatch, E::Eighties, 33, 35, 38, 38, 61, 8, 19, 56, 66, 4, 1, 1, 1, 3, 0, 2, kRubber},  // 29 Golf GTI 16V
    {S::Pickup, E::Nineties, 31, 33, 36, 34, 58, 0, 43, 55, 64, 0, 0, 0, 0, 0, 0, 0, kSideSteps},  // 30 F-150 Lightning
    {S::Saloon, E::Noughties, 30, 33, 39, 30, 61, 26, 42, 64, 73, 1, 3, 0, 2, 0, 0, 0, kFourDoor},  // 31 E55 AMG
    {S::Hatch, E::Noughties, 31, 34, 40, 37, 61, 2, 16, 64, 72, 6, 0, 1, 1, 0, 0, 1, kCreaseLow},  // 32 2002 Civic
    {S::Saloon, E::Noughties, 27, 30, 33, 26, 63, 16, 28, 56, 64, 1, 0, 0, 4, 0, 4, -1, kFourDoor},  // 33 300C SRT8
    {S::Mid, E::Nineties, 33, 35, 43, 35, 62, 18, 39, 52, 61, 1, 2, 0, 0, 0, 0, 0, kPopups | kSideIntake},  // 34 1991 NSX
    {S::Hatch, E::Modern, 30, 32, 37, 36, 61, 7, 20, 48, 60, 6, 0, 1, 1, 0, 1, 2, kFourDoor | kRoofSpoiler | kSplitter},  // 35 Focus RS
    {S::Hatch, E::Eighties, 33, 36, 41, 38, 63, 5, 19, 60, 67, 3, 1, 3, 1, 3, 1, -1, kRubber},  // 36 Rabbit GTI
    {S::Saloon, E::Noughties, 30, 31, 35, 28, 58, 21, 29, 54, 69, 1, 4, 5, 2, 1, 4, 2, kFourDoor | kHoodScoop},  // 37 2008 BMW M3
    {S::Coupe, E::Seventies, 32, 35, 39, 33, 61, 25, 39, 53, 62, 1, 2, 2, 2, 1, 2, 1, kChrome | kHoodScoop | kRoundLights},  // 38 Hemi Cuda
    {S::Mid, E::Noughties, 33, 36, 45, 35, 60, 6, 35, 52, 61, 1, 1, 4, 2, 0, 0, 1, kSideIntake},  // 39 Audi R8 V10
    {S::Fastback, E::Nineties, 33, 35, 41, 34, 63, 11, 31, 58, 67, 3, 1, 1, 3, 0, 1, 0, 0},  // 40 Corrado VR6
    {S::Coupe, E::Modern, 31, 34, 40, 30, 61, 16, 39, 52, 59, 1, 4, 4, 0, 2, 0, -1, kDucktail},  // 41 Subaru BRZ
    {S::Hatch, E::Nineties, 32, 35, 40, 33, 60, 1, 23, 56, 63, 4, 1, 4, 0, 3, 1, 2, kBodyWing | kFlares},  // 42 Escort RS Cosworth
    {S::Saloon, E::Nineties, 31, 32, 34, 33, 62, 22, 31, 55, 71, 1, 4, 0, 1, 3, 1, -1, kFourDoor},  // 43 BMW M5
    {S::Coupe, E::Sixties, 31, 33, 36, 32, 62, 20, 38, 52, 62, 1, 0, 0, 1, 0, 0, 1, kChrome | kVinylRoof | kRoundLights},  // 44 Charger R/T
    {S::Coupe, E::Noughties, 32, 35, 41, 32, 64, 12, 38, 53, 60, 1, 2, 3, 1, 0, 0, -1, kFourDoor},  // 45 Mazda RX-8
    {S::Saloon, E::Nineties, 31, 34, 40, 32, 62, 17, 31, 65, 74, 2, 2, 6, 5, 3, 4, 1, kFourDoor},  // 46 Mercedes 500E
    {S::Fastback, E::Modern, 32, 35, 41, 32, 60, 9, 36, 47, 55, 2, 4, 0, 1, 0, 1, 0, kDucktail | kFenderVent},  // 47 GR Supra
    {S::Mid, E::Nineties, 32, 34, 42, 34, 62, 11, 42, 55, 65, 1, 2, 0, 0, 0, 0, 0, kPopups | kSideIntake},  // 48 MR2 Turbo
    {S::Fastback, E::Eighties, 34, 37, 43, 35, 61, 8, 39, 51, 61, 1, 2, 1, 1, 1, 0, 1, kPopups | kFlares},  // 49 944 Turbo
    {S::Estate, E::Noughties, 30, 33, 39, 33, 60, 0, 5, 54, 65, 4, 3, 3, 0, 0, 0, 2, kFourDoor | kHoodScoop | kRoofSpoiler},  // 50 WRX Wagon
    {S::Fastback, E::Nineties, 34, 37, 43, 35, 61, 12, 32, 52, 59, 1, 1, 0, 0, 0, 1, 1, kBodyWing},  // 51 3000GT VR-4
    {S::Saloon, E::Fifties, 33, 35, 38, 34, 61, 23, 39, 56, 65, 1, 2, 2, 0, 3, 0, 1, kChrome | kFins | kRoundLights},  // 52 Bel Air
    {S::Fastback, E::Noughties, 30, 32, 34, 31, 63, 9, 35, 50, 60, 1, 1, 0, 0, 0, 3, -1, kDucktail | kSplitter},  // 53 Boss 302
    {S::Coupe, E::Nineties, 32, 35, 41, 33, 61, 20, 35, 54, 63, 1, 0, 4, 4, 0, 1, 0, 0},  // 54 Prelude Type SH
    {S::Coupe, E::Noughties, 30, 33, 39, 30, 62, 29, 37, 53, 60, 1, 3, 4, 5, 0, 0, -1, kHoodScoop},  // 55 Pontiac GTO
    {S::Roadster, E::Noughties, 35, 40, 46, 35, 62, 14, 38, 53, 62, 1, 0, 0, 0, 0, 0, 0, kHoops | kSideIntake},  // 56 Lotus Elise
    {S::Roadster, E::Nineties, 32, 35, 40, 34, 62, 12, 30, 42, 51, 1, 0, 0, 0, 0, 0, 0, kHoops | kFenderVent},  // 57 Viper RT/10
    {S::Fastback, E::Modern, 30, 33, 39, 30, 59, 4, 30, 56, 63, 2, 3, 2, 0, 1, 3, 2, kFourDoor | kFenderVent},  // 58 Kia Stinger GT
    {S::Estate, E::Nineties, 31, 34, 40, 36, 63, 6, 8, 65, 73, 4, 0, 6, 1, 0, 0, -1, kFourDoor},  // 59 E320 Estate
    {S::Fastback, E::Noughties, 30, 31, 33, 32, 61, 9, 38, 56, 65, 1, 0, 0, 4, 1, 4, -1, kHoodScoop | kDucktail},  // 60 Shelby GT500
    {S::Mid, E::Eighties, 31, 33, 42, 34, 62, 13, 35, 55, 64, 2, 0, 2, 0, 0, 0, 1, kPopups | kWedge | kRubber | kSideIntake},  // 61 MR2 AW11
    {S::Coupe, E::Modern, 28, 30, 33, 27, 59, 26, 43, 60, 67, 1, 2, 0, 0, 0, 4, 2, kHoodScoop | kDucktail},  // 62 Camaro ZL1
    {S::Fastback, E::Modern, 31, 34, 39, 32, 61, 5, 32, 53, 60, 8, 4, 0, 1, 1, 0, 0, kFenderVent},  // 63 Porsche 911 Vornick
    {S::Hatch, E::Eighties, 33, 36, 42, 30, 61, 6, 23, 57, 64, 2, 0, 3, 0, 3, 0, -1, kBodyWing | kRubber},  // 64 Sierra RS500
    {S::Saloon, E::Noughties, 30, 32, 38, 31, 59, 27, 40, 63, 71, 1, 2, 1, 5, 3, 4, 2, kFourDoor | kHoodScoop},  // 65 C63 AMG
    {S::Saloon, E::Seventies, 32, 35, 37, 33, 61, 26, 37, 57, 68, 1, 0, 0, 0, 1, 2, 2, kChrome | kFlares | kRoundLights},  // 66 Skyline 2000 GT-R
    {S::Hatch, E::Modern, 30, 32, 36, 36, 60, 6, 10, 60, 68, 6, 0, 0, 1, 0, 4, 2, kFourDoor | kRoofSpoiler},  // 67 Golf R
    {S::Saloon, E::Nineties, 31, 34, 36, 31, 64, 15, 29, 64, 71, 1, 0, 1, 1, 2, 0, -1, kFourDoor},  // 68 Aristo V300
    {S::Hatch, E::Modern, 30, 33, 37, 34, 62, 1, 10, 61, 71, 6, 0, 0, 1, 0, 4, -1, kFourDoor | kRoofSpoiler | kSplitter},  // 69 Golf GTI TCR
    {S::Fastback, E::Nineties, 34, 37, 43, 36, 60, 2, 28, 46, 57, 1, 1, 2, 0, 1, 0, 1, kPopups | kFenderVent},  // 70 Corvette Z06 C5
    {S::Hatch, E::Nineties, 31, 34, 36, 35, 62, 12, 30, 52, 62, 2, 2, 0, 1, 2, 3, 2, kBodyWing},  // 71 Mustang SVT Cobra
    {S::Mid, E::Noughties, 34, 37, 44, 33, 61, 6, 39, 53, 64, 1, 1, 0, 0, 0, 2, 2, kSideIntake | kTarga},  // 72 Carrera GT
    {S::Pickup, E::Nineties, 30, 32, 35, 33, 58, 0, 42, 55, 64, 0, 0, 0, 0, 0, 0, 0, kChrome | kSquareArch},  // 73 F-150 XLT
    {S::Saloon, E::Modern, 29, 32, 38, 28, 61, 9, 24, 64, 71, 1, 2, 3, 5, 0, 0, 1, kFourDoor},  // 74 Honda Accord
    {S::Mid, E::Modern, 35, 37, 46, 34, 62, 5, 42, 55, 67, 2, 3, 0, 0, 0, 0, 0, kSideIntake | kSplitter | kBodyWing},  // 75 Hypercar Vornick
    {S::Hatch, E::Eighties, 33, 35, 38, 33, 61, 6, 28, 54, 63, 3, 0, 0, 0, 0, 0, 2, kRubber | kFlares},  // 76 Celica Supra
    {S::Saloon, E::Noughties, 28, 30, 33, 27, 60, 25, 39, 62, 69, 1, 1, 0, 3, 0, 1, 0, kFourDoor},  // 77 Charger SRT8
    {S::Hatch, E::Modern, 30, 33, 39, 39, 59, 10, 18, 50, 62, 6, 4, 3, 1, 2, 0, 2, kFourDoor},  // 78 Peugeot 308 GTi
    {S::Saloon, E::Nineties, 31, 34, 36, 31, 64, 20, 34, 54, 65, 1, 1, 0, 4, 3, 0, -1, kFourDoor | kHoodScoop},  // 79 Legacy GT
    {S::Fastback, E::Seventies, 34, 37, 41, 36, 62, 6, 36, 50, 58, 2, 2, 0, 0, 0, 0, 0, kChrome | kRoundLights},  // 80 Datsun 240Z
    {S::Saloon, E::Noughties, 31, 34, 39, 29, 59, 18, 31, 61, 72, 1, 4, 3, 0, 2, 1, 2, kFourDoor | kBodyWing},  // 81 Sentra SE-R
    {S::Coupe, E::Modern, 28, 30, 33, 27, 59, 19, 36, 53, 60, 1, 4, 0, 2, 2, 1, 2, kDucktail},  // 82 Camaro SS
    {S::Hatch, E::Nineties, 32, 35, 37, 38, 61, 7, 20, 62, 70, 5, 0, 0, 1, 3, 3, 2, 0},  // 83 306 GTI-6
    {S::Saloon, E::Nineties, 31, 34, 40, 31, 63, 13, 26, 57, 65, 1, 0, 0, 0, 0, 0, -1, kFourDoor | kCreaseLow},  // 84 Laurel Club S
    {S::Mid, E::Modern, 35, 38, 46, 35, 61, 14, 45, 57, 66, 1, 3, 2, 0, 1, 0, 1, kSideIntake | kWedge},  // 85 Huracán
    {S::Hatch, E::Noughties, 31, 32, 35, 35, 59, 1, 18, 54, 65, 6, 4, 0, 0, 0, 0, 0, kFourDoor | kHoodScoop | kRoofSpoiler},  // 86 Mazdaspeed3
    {S::Coupe, E::Seventies, 31, 32, 34, 32, 62, 24, 41, 53, 62, 1, 0, 0, 0, 1, 0, 1, kChrome | kHoodScoop | kRoundLights},  // 87 Challenger R/T
    {S::Fastback, E::Nineties, 34, 37, 43, 35, 64, 10, 35, 51, 60, 1, 1, 1, 1, 0, 0, -1, 0},  // 88 300ZX
    {S::Coupe, E::Noughties, 29, 32, 38, 28, 60, 22, 32, 50, 60, 1, 2, 0, 0, 0, 1, 2, kHoodScoop | kDucktail | kCreaseLow},  // 89 Challenger SRT8
    {S::Suv, E::Sixties, 27, 29, 31, 29, 54, 2, 4, 66, 71, 2, 0, 0, 0, 1, 1, 0, kChrome | kSquareArch | kRoundLights | kSpareWheel},  // 90 Bronco
    {S::Hatch, E::Noughties, 32, 34, 39, 37, 64, 3, 28, 53, 65, 4, 3, 0, 1, 0, 4, 0, kRoofSpoiler},  // 91 RSX Type-S
    {S::Coupe, E::Noughties, 31, 34, 40, 29, 59, 15, 41, 57, 64, 1, 4, 6, 2, 3, 4, 1, kFlares},  // 92 1M Coupe
    {S::Estate, E::Noughties, 30, 33, 39, 38, 60, 3, 8, 62, 76, 4, 2, 0, 0, 0, 0, 0, 0},  // 93 Smart ForTwo
    {S::Roadster, E::Noughties, 33, 37, 41, 33, 62, 18, 38, 48, 57, 1, 0, 0, 0, 0, 0, 0, kSoftTop},  // 94 Solstice GXP
    {S::Mid, E::Noughties, 34, 35, 44, 33, 61, 5, 41, 59, 69, 1, 1, 2, 0, 0, 0, -1, kSideIntake},  // 95 Ferrari 458
    {S::Estate, E::Eighties, 31, 33, 36, 32, 63, 0, 2, 61, 70, 2, 1, 0, 0, 3, 0, 0, kFourDoor | kRubber},  // 96 Volvo 740 Estate
    {S::Hatch, E::Noughties, 31, 33, 35, 32, 60, 0, 14, 55, 69, 6, 2, 1, 1, 3, 0, -1, kRoofSpoiler},  // 97 Golf R32
    {S::Coupe, E::Modern, 28, 30, 34, 27, 62, 21, 32, 50, 60, 1, 1, 0, 0, 3, 1, 0, kHoodScoop | kFlares},  // 98 Challenger Demon
    {S::Fastback, E::Sixties, 34, 37, 42, 39, 62, 2, 33, 45, 52, 2, 3, 2, 5, 2, 2, 0, kChrome | kRoundLights},  // 99 Jaguar E-Type
    {S::Saloon, E::Eighties, 32, 35, 41, 33, 64, 19, 28, 61, 68, 2, 0, 3, 5, 0, 0, 0, kFourDoor | kRubber},  // 100 Modèle 101
    {S::Coupe, E::Noughties, 31, 34, 40, 31, 60, 18, 38, 55, 65, 1, 4, 0, 5, 0, 4, 0, kDucktail},  // 101 Genesis Coupe
    {S::Fastback, E::Nineties, 32, 35, 41, 33, 62, 12, 31, 49, 57, 2, 1, 0, 0, 0, 0, -1, kBodyWing},  // 102 Camaro Z28
    {S::Hatch, E::Noughties, 30, 33, 39, 35, 60, 4, 10, 60, 71, 3, 2, 4, 0, 3, 2, 2, kHoodScoop},  // 103 Mini Cooper S
    {S::Saloon, E::Eighties, 32, 35, 40, 34, 61, 18, 29, 56, 71, 1, 1, 0, 0, 3, 0, 0, kFourDoor},  // 104 Cressida
    {S::Pickup, E::Noughties, 30, 32, 35, 33, 58, 0, 40, 58, 66, 0, 0, 0, 0, 0, 0, 0, kHoodScoop},  // 105 Silverado SS
    {S::Mid, E::Noughties, 34, 36, 43, 34, 61, 7, 43, 58, 68, 1, 4, 0, 2, 2, 2, 1, kSideIntake | kRoofScoop},  // 106 Veyron
    {S::Hatch, E::Modern, 30, 33, 39, 38, 62, 4, 11, 65, 76, 4, 2, 0, 0, 0, 0, 0, kFourDoor},  // 107 Twingo GT
    {S::Saloon, E::Nineties, 31, 34, 40, 32, 62, 26, 40, 63, 70, 1, 3, 0, 5, 0, 4, -1, kFourDoor},  // 108 C36 AMG
    {S::Saloon, E::Noughties, 30, 31, 36, 30, 59, 19, 34, 61, 71, 1, 0, 0, 2, 0, 0, 1, kFourDoor | kHoodScoop},  // 109 G8 GXP
    {S::Fastback, E::Sixties, 35, 38, 44, 37, 62, 6, 34, 47, 54, 2, 3, 0, 0, 0, 0, 0, kChrome | kRoundLights},  // 110 Toyota 2000GT
    {S::Hatch, E::Nineties, 33, 36, 42, 36, 64, 9, 31, 57, 64, 4, 2, 2, 1, 1, 0, -1, kFlares},  // 111 Celica GT-Four
    {S::Coupe, E::Seventies, 32, 34, 36, 33, 63, 12, 35, 49, 57, 1, 0, 0, 2, 0, 0, -1, kHoodScoop | kDucktail},  // 112 Firebird Trans Am
    {S::Fastback, E::Modern, 32, 35, 40, 33, 63, 11, 37, 51, 58, 1, 3, 0, 3, 0, 1, -1, kFenderVent | kDucktail},  // 113 Corvette C7
    {S::Hatch, E::Eighties, 34, 37, 39, 35, 62, 8, 28, 57, 68, 3, 0, 0, 0, 2, 0, 0, kRubber},  // 114 Scirocco 16V
    {S::Saloon, E::Noughties, 30, 32, 37, 28, 59, 13, 27, 59, 70, 1, 0, 0, 0, 3, 0, 2, kFourDoor | kHoodScoop},  // 115 Mazdaspeed6
    {S::Hatch, E::Nineties, 31, 34, 36, 34, 60, 1, 10, 62, 72, 4, 0, 5, 1, 2, 2, 2, kFourDoor | kFlares | kRoofSpoiler},  // 116 Delta Integrale
    {S::Hatch, E::Modern, 30, 33, 39, 35, 62, 1, 14, 53, 65, 6, 3, 0, 0, 0, 0, -1, kFourDoor},  // 117 M140i
    {S::Saloon, E::Seventies, 32, 33, 36, 33, 61, 20, 34, 63, 71, 1, 0, 0, 0, 0, 1, 1, kRubber},  // 118 Escort RS2000
    {S::Pickup, E::Modern, 29, 31, 34, 32, 56, 0, 35, 56, 64, 0, 0, 0, 0, 0, 0, 0, kFlares | kSquareArch | kFourDoor},  // 119 F-150 Raptor
    {S::Saloon, E::Noughties, 29, 32, 36, 28, 61, 15, 29, 54, 67, 1, 1, 0, 0, 2, 0, 0, kFourDoor},  // 120 Crown Victoria
    {S::Mid, E::Modern, 36, 38, 47, 32, 61, 6, 46, 52, 65, 1, 4, 0, 0, 0, 3, 0, kSideIntake | kWedge | kRoofScoop},  // 121 Hypercar Vornick
    {S::Estate, E::Nineties, 31, 34, 40, 35, 60, 4, 8, 61, 68, 4, 2, 5, 0, 2, 1, 0, kFourDoor},  // 122 S4 Avant
    {S::Mid, E::Noughties, 33, 35, 44, 33, 61, 5, 35, 54, 64, 2, 3, 1, 0, 0, 0, 0, kSideIntake | kDucktail},  // 123 Cayman R
    {S::Mid, E::Modern, 34, 37, 46, 35, 63, 6, 40, 55, 64, 1, 1, 4, 2, 0, 0, 0, kSideIntake | kSplitter},  // 124 2016 NSX
    {S::Hatch, E::Eighties, 33, 36, 39, 36, 62, 2, 15, 59, 69, 3, 0, 0, 0, 0, 0, 0, kRubber},  // 125 Starlet KP61
    {S::Coupe, E::Nineties, 32, 35, 41, 32, 62, 21, 38, 55, 66, 1, 2, 2, 0, 0, 0, -1, 0},  // 126 Soarer
    {S::Hatch, E::Noughties, 31, 34, 40, 37, 61, 6, 21, 62, 73, 4, 3, 3, 1, 1, 0, -1, kSideIntake | kFlares},  // 127 Clio V6
    {S::Hatch, E::Eighties, 34, 37, 40, 35, 62, 2, 30, 56, 65, 5, 0, 0, 0, 0, 0, 0, 0},  // 128 CRX Si
    {S::Fastback, E::Modern, 29, 32, 37, 29, 61, 15, 46, 55, 62, 1, 4, 0, 0, 0, 4, 2, kHoodScoop | kSplitter | kDucktail},  // 129 Shelby GT350
    {S::Fastback, E::Seventies, 32, 35, 37, 35, 63, 5, 45, 55, 62, 1, 2, 0, 5, 1, 1, 0, kChrome | kHoodScoop | kLouvres | kRoundLights},  // 130 Mach 1
    {S::Van, E::Sixties, 28, 32, 38, 30, 58, 0, 1, 96, 99, 0, 2, 0, 0, 0, 0, 0, kChrome | kRoundLights},  // 131 VW Transporter
    {S::Estate, E::Noughties, 30, 33, 39, 34, 62, 0, 5, 58, 65, 4, 0, 0, 1, 0, 1, -1, kFourDoor | kRoofSpoiler | kFenderVent},  // 132 Evo IX Wagon
    {S::Hatch, E::Nineties, 32, 35, 40, 36, 64, 3, 18, 62, 69, 6, 3, 1, 1, 0, 0, -1, kRoofSpoiler},  // 133 Civic Type R EK9
    {S::Hatch, E::Sixties, 33, 36, 41, 38, 61, 6, 24, 60, 70, 6, 3, 0, 0, 0, 0, 0, kChrome | kRoundLights},  // 134 Subaru R-2
    {S::Saloon, E::Eighties, 32, 35, 40, 32, 63, 26, 35, 59, 66, 1, 2, 3, 0, 3, 0, -1, kFourDoor | kDucktail},  // 135 190E 2.3-16
    {S::Saloon, E::Noughties, 30, 32, 37, 29, 62, 25, 33, 58, 74, 1, 0, 0, 5, 2, 4, 0, kFourDoor},  // 136 Altezza RS200
    {S::Saloon, E::Modern, 29, 32, 36, 28, 62, 22, 36, 61, 69, 1, 0, 0, 0, 0, 2, -1, kFourDoor},  // 137 Chevrolet SS
    {S::Fastback, E::Noughties, 33, 36, 42, 34, 62, 6, 39, 49, 58, 1, 3, 2, 0, 0, 0, 0, kBodyWing},  // 138 Lexus LFA
    {S::Hatch, E::Eighties, 33, 36, 39, 35, 62, 8, 26, 60, 68, 3, 0, 0, 0, 0, 0, 0, kFlares | kRubber},  // 139 Sport Quattro
    {S::Saloon, E::Nineties, 31, 34, 37, 31, 63, 19, 33, 57, 66, 1, 2, 0, 0, 0, 0, 0, kFourDoor},  // 140 Impala SS
    {S::Mid, E::Modern, 34, 36, 45, 35, 61, 13, 45, 57, 66, 1, 4, 0, 0, 0, 0, -1, kSideIntake | kRoofScoop},  // 141 Pagani Huayra
    {S::Saloon, E::Seventies, 33, 36, 39, 34, 61, 19, 34, 63, 70, 1, 0, 1, 0, 1, 0, 1, kChrome | kRoundLights},  // 142 BMW 2002 tii
    {S::Saloon, E::Noughties, 30, 32, 36, 31, 60, 16, 29, 54, 63, 1, 0, 0, 5, 1, 0, 0, kFourDoor | kCreaseLow},  // 143 CTS-V
    {S::Estate, E::Noughties, 30, 33, 38, 33, 61, 5, 10, 58, 67, 2, 0, 0, 0, 2, 2, 0, kFourDoor | kCreaseLow},  // 144 CTS-V Wagon
    {S::Hatch, E::Eighties, 34, 37, 43, 35, 62, 7, 31, 55, 63, 3, 0, 1, 1, 0, 2, -1, kPopups | kRubber},  // 145 Supra A70
    {S::Fastback, E::Sixties, 34, 35, 39, 36, 62, 7, 37, 49, 57, 2, 2, 0, 0, 0, 0, 0, kChrome | kPopups | kLouvres},  // 146 Corvette Sting Ray
    {S::Mid, E::Modern, 35, 37, 46, 33, 62, 11, 43, 53, 65, 1, 3, 2, 0, 0, 1, 0, kSideIntake | kBodyWing},  // 147 Agera RS
    {S::Hatch, E::Noughties, 31, 33, 39, 37, 61, 1, 17, 62, 71, 6, 4, 5, 0, 3, 0, 0, kFourDoor},  // 148 BMW 130i
    {S::Fastback, E::Eighties, 34, 37, 42, 35, 63, 6, 34, 51, 60, 3, 3, 1, 1, 0, 0, 0, kPopups},  // 149 Porsche 928 GT
    {S::Saloon, E::Noughties, 30, 33, 38, 30, 59, 24, 36, 58, 65, 1, 3, 6, 0, 3, 0, 2, kFourDoor | kFenderVent},  // 150 Lexus IS F
    {S::Coupe, E::Nineties, 32, 35, 39, 32, 61, 20, 39, 54, 66, 1, 2, 0, 0, 3, 1, 2, kDucktail},  // 151 Silvia S15
    {S::Estate, E::Eighties, 31, 34, 38, 33, 61, 0, 1, 58, 67, 1, 0, 2, 0, 2, 0, 0, kFourDoor | kRubber},  // 152 Volvo 240 Estate
    {S::Fastback, E::Modern, 32, 35, 41, 33, 62, 6, 30, 45, 53, 1, 3, 0, 0, 0, 0, 0, kFenderVent | kBodyWing | kSplitter},  // 153 AMG GT R
    {S::Hatch, E::Seventies, 33, 35, 37, 35, 62, 8, 28, 55, 62, 3, 0, 0, 0, 0, 0, 0, kChrome | kRoundLights},  // 154 Vega GT
    {S::Saloon, E::Nineties, 31, 34, 40, 31, 63, 24, 37, 63, 70, 1, 0, 5, 0, 3, 4, -1, kFourDoor | kBodyWing},  // 155 Lotus Omega
    {S::Coupe, E::Sixties, 32, 35, 37, 34, 64, 23, 36, 52, 61, 1, 2, 2, 0, 4, 2, -1, kChrome | kDucktail | kRoundLights},  // 156 Camaro Z/28
    {S::Coupe, E::Nineties, 31, 33, 37, 31, 63, 20, 41, 58, 66, 1, 3, 0, 5, 0, 4, -1, kBodyWing | kFlares | kSplitter},  // 157 NISMO 400R
    {S::Coupe, E::Seventies, 33, 34, 37, 34, 63, 23, 36, 53, 64, 1, 0, 2, 1, 4, 1, -1, kChrome | kRoundLights},  // 158 Modèle 159
    {S::Saloon, E::Noughties, 30, 33, 39, 29, 60, 22, 30, 60, 67, 1, 0, 5, 1, 1, 4, 0, kFourDoor},  // 159 Acura TSX
    {S::Saloon, E::Modern, 29, 32, 35, 29, 62, 23, 37, 59, 66, 1, 0, 2, 0, 0, 0, -1, kFourDoor | kDucktail},  // 160 Commodore SS-V
    {S::Saloon, E::Modern, 29, 32, 38, 28, 62, 25, 40, 60, 67, 1, 4, 6, 0, 2, 1, 1, kFourDoor | kFenderVent | kDucktail},  // 161 Giulia QV
    {S::Saloon, E::Nineties, 31, 34, 38, 31, 61, 23, 35, 59, 71, 1, 1, 0, 0, 0, 0, 2, kFourDoor},  // 162 Lexus LS400
    {S::Pickup, E::Eighties, 31, 33, 35, 34, 56, 0, 40, 54, 63, 0, 0, 0, 0, 0, 0, 0, kSquareArch | kChrome},  // 163 Hilux 4x4
    {S::Mid, E::Modern, 32, 34, 43, 36, 63, 10, 36, 55, 64, 2, 4, 2, 0, 0, 0, 0, 0},  // 164 Alpine A110
    {S::Roadster, E::Nineties, 33, 38, 44, 35, 62, 16, 38, 51, 60, 2, 0, 0, 0, 0, 0, 0, kSoftTop | kHoops | kSideIntake},  // 165 Boxster
    {S::Hatch, E::Nineties, 32, 35, 41, 34, 63, 0, 12, 53, 63, 5, 0, 6, 0, 3, 2, 1, 0},  // 166 Golf VR6
    {S::Fastback, E::Noughties, 33, 36, 42, 34, 62, 5, 33, 48, 58, 1, 2, 0, 0, 0, 0, 0, kFenderVent | kDucktail | kCreaseLow},  // 167 Corvette Z06 C6
    {S::Roadster, E::Modern, 33, 38, 43, 34, 62, 16, 36, 49, 58, 1, 0, 0, 0, 0, 0, 0, kSoftTop | kDucktail},  // 168 F-Type V8 S
    {S::Hatch, E::Eighties, 33, 35, 37, 35, 60, 1, 13, 61, 73, 4, 1, 0, 0, 1, 0, 0, kWideBody | kSideIntake | kRubber},  // 169 R5 Turbo
    {S::Saloon, E::Seventies, 32, 35, 38, 33, 61, 21, 36, 60, 69, 1, 2, 1, 1, 1, 1, 0, kChrome | kRoundLights | kFlares},  // 170 Escort Mexico
    {S::Hatch, E::Nineties, 32, 33, 36, 34, 63, 0, 13, 53, 64, 5, 3, 0, 0, 0, 0, -1, kFourDoor},  // 171 Modèle 172
    {S::Roadster, E::Nineties, 33, 38, 42, 35, 62, 16, 36, 48, 57, 1, 0, 0, 0, 0, 0, 0, kHoops},  // 172 Cappuccino
    {S::Coupe, E::Noughties, 31, 34, 40, 29, 64, 14, 32, 55, 64, 1, 2, 1, 0, 0, 3, 0, 0},  // 173 G35 Coupe
    {S::Coupe, E::Nineties, 32, 35, 40, 33, 62, 17, 33, 56, 64, 1, 2, 1, 0, 0, 0, 0, kDucktail | kCreaseLow},  // 174 Silvia S14
    {S::Fastback, E::Modern, 31, 34, 40, 33, 62, 8, 35, 50, 63, 1, 3, 1, 4, 0, 0, 0, kBodyWing | kSplitter},  // 175 370Z Nismo
    {S::Fastback, E::Noughties, 32, 35, 41, 33, 62, 3, 34, 52, 60, 2, 3, 1, 0, 0, 0, -1, kBodyWing},  // 176 Crossfire SRT-6
    {S::Coupe, E::Noughties, 31, 34, 40, 30, 60, 20, 36, 53, 65, 1, 1, 5, 0, 1, 0, 1, kBodyWing},  // 177 Cobalt SS
    {S::Roadster, E::Sixties, 32, 36, 41, 35, 62, 14, 34, 45, 54, 2, 0, 0, 0, 0, 0, 0, kChrome | kRoundLights | kFlares | kHoops},  // 178 Cobra 427
    {S::Saloon, E::Sixties, 33, 36, 40, 34, 61, 6, 14, 71, 78, 3, 3, 0, 0, 0, 0, 0, kChrome | kRoundLights},  // 179 Mini Cooper
    {S::Hatch, E::Noughties, 32, 35, 38, 35, 60, 0, 25, 55, 62, 6, 4, 0, 0, 3, 4, 1, kRoofSpoiler},  // 180 Mégane RS 250
    {S::Mid, E::Eighties, 34, 36, 44, 31, 61, 6, 42, 51, 63, 1, 2, 0, 0, 1, 1, 1, kPopups | kSideIntake | kBodyWing | kLouvres},  // 181 Ferrari F40
    {S::Pod, E::Modern, 34, 38, 44, 38, 54, 6, 30, 56, 68, 2, 0, 0, 0, 0, 0, 0, 0},  // 182 Modèle 183 (no wheels)
    {S::Fastback, E::Noughties, 32, 35, 41, 33, 62, 3, 34, 52, 60, 8, 3, 1, 0, 0, 0, 0, kBodyWing | kFlares},  // 183 911 GT3 RS
    {S::Coupe, E::Nineties, 31, 34, 36, 31, 62, 20, 39, 55, 68, 1, 4, 2, 0, 2, 4, 0, kBodyWing},  // 184 Skyline GT-R R32
    {S::Roadster, E::Modern, 33, 38, 43, 34, 62, 16, 36, 48, 57, 1, 0, 0, 0, 0, 0, 0, kSoftTop},  // 185 MX-5 ND
    {S::Mid, E::Modern, 35, 37, 46, 36, 63, 6, 42, 52, 64, 1, 3, 1, 0, 0, 0, -1, kSideIntake | kBodyWing | kRoofScoop},  // 186 Hypercar Vornick
    {S::Mid, E::Noughties, 34, 36, 45, 34, 63, 9, 43, 58, 68, 1, 2, 0, 0, 0, 0, 0, kSideIntake | kWedge},  // 187 Gallardo
    {S::Mid, E::Nineties, 33, 35, 44, 33, 62, 8, 40, 54, 65, 1, 0, 0, 0, 0, 0, 0, kPopups | kWedge | kBodyWing},  // 188 Esprit V8
    {S::Saloon, E::Seventies, 32, 35, 37, 33, 63, 19, 34, 61, 69, 1, 1, 1, 1, 0, 0, -1, kChrome | kRoundLights},  // 189 Datsun 510
    {S::Hatch, E::Modern, 31, 34, 40, 36, 62, 7, 24, 54, 65, 5, 4, 4, 1, 0, 1, 0, kRoofSpoiler},  // 190 Veloster N
}};

// Models whose ORIGINAL and KELDORAVINE copies are another car altogether.
struct OtherBody {
    int model;
    ModelRow row;
};
constexpr std::array<OtherBody, 6> kOtherBodies{{
    {63, {S::Hatch, E::Seventies, 33, 36, 39, 36, 62, 3, 16, 60, 70, 3, 0, 1, 0, 0, 0, 0, kChrome | kRoundLights}},  // 1974 VW Golf
    {75, {S::Fastback, E::Noughties, 30, 33, 38, 32, 62, 16, 37, 50, 60, 1, 0, 0, 1, 3, 0, 2, kCreaseLow}},  // 2010 Ford Mustang
    {85, {S::Mid, E::Nineties, 35, 37, 46, 34, 62, 11, 50, 59, 73, 1, 1, 1, 1, 0, 0, 0, kPopups | kSideIntake | kWedge | kBodyWing}},  // Diablo VT
    {121, {S::Mid, E::Noughties, 34, 35, 44, 31, 63, 4, 39, 52, 69, 1, 2, 0, 0, 0, 2, 0, kSideIntake | kLouvres}},  // 2005 Ford GT
    {186, {S::Mid, E::Noughties, 35, 37, 46, 34, 62, 9, 44, 55, 68, 1, 2, 1, 0, 1, 0, 0, kSideIntake | kWedge}},  // Ferrari Enzo
    {187, {S::Mid, E::Eighties, 35, 37, 46, 32, 62, 10, 46, 60, 74, 1, 0, 0, 0, 0, 0, 0, kPopups | kSideIntake | kWedge | kBodyWing | kFlares}},  // Countach 5000 QV
}};

// How a variant's body differs from the main one.
enum class Change : std::uint8_t {
    Facelift,  // other bumpers and lights
    Drift,     // lowered, flares, lip, ducktail
    Rally,     // raised, mud flaps, roof vent
    Race,      // lowered, splitter, flares, bumpers off
    Widebody,  // bolted-on wide arches
    Cabrio,    // roof folded away
    Roadster,  // open, roll hoops
    HardTop,   // roadster with a fixed roof
    Targa,
    Estate,
    Fastback,
    Pickup,
    CrewCab,
    Coupe,     // two doors, shorter cabin
    Evolution, // homologation special: flares, splitter, big wing
};

struct Variant {
    int model;
    Change change;
};

// ORIGINAL copies with their own art: the six other bodies above plus four
// regional versions (facelifted 350Z and Mini, the E92 coupé M3, another
// unidentified body for model 171).
constexpr std::array<Variant, 4> kOriginalVariants{{
    {3, Change::Facelift},
    {37, Change::Coupe},
    {103, Change::Facelift},
    {171, Change::Estate},
}};

// KELDORAVINE copies with their own art: the six other bodies and 65 of the
// 73 rows named as Keldoravine variants. The eight left on the main art
// (models 16, 43, 55, 76, 126, 140, 143, 188) carry no body note in their
// names, so their Keldoravine edition only changes the figures.
constexpr std::array<Variant, 65> kKeldoravineVariants{{
    {1, Change::Drift},      {2, Change::Rally},     {3, Change::Cabrio},    {4, Change::Targa},
    {6, Change::HardTop},    {11, Change::Drift},    {12, Change::Fastback}, {13, Change::Estate},
    {15, Change::Cabrio},    {17, Change::HardTop},  {20, Change::Widebody}, {22, Change::Drift},
    {23, Change::Cabrio},    {26, Change::Facelift}, {27, Change::Cabrio},   {28, Change::Widebody},
    {31, Change::Estate},    {33, Change::Estate},   {35, Change::Facelift}, {37, Change::Cabrio},
    {38, Change::Cabrio},    {39, Change::Cabrio},   {44, Change::Race},     {45, Change::Facelift},
    {47, Change::Widebody},  {49, Change::Cabrio},   {52, Change::Cabrio},   {53, Change::Race},
    {57, Change::HardTop},   {62, Change::Cabrio},   {65, Change::Estate},   {67, Change::Estate},
    {70, Change::Facelift},  {71, Change::Cabrio},   {73, Change::CrewCab},  {80, Change::Race},
    {82, Change::Cabrio},    {87, Change::Cabrio},   {88, Change::Targa},    {90, Change::Pickup},
    {94, Change::HardTop},   {99, Change::Roadster}, {101, Change::Facelift}, {102, Change::Cabrio},
    {109, Change::Pickup},   {112, Change::Facelift}, {113, Change::Cabrio}, {119, Change::Facelift},
    {123, Change::Facelift}, {129, Change::Race},    {131, Change::Pickup},  {135, Change::Evolution},
    {139, Change::Rally},    {146, Change::Cabrio},  {149, Change::Facelift}, {151, Change::Drift},
    {156, Change::Race},     {160, Change::Pickup},  {165, Change::HardTop}, {167, Change::Facelift},
    {169, Change::Rally},    {174, Change::Drift},   {175, Change::Roadster}, {181, Change::Roadster},
    {184, Change::Facelift},
}};

// Models that lack a piece, for every copy. The wheel-less model 182 lacks
// everything; the van, the microcars and the pickups lack what does not fit them.
constexpr std::array<int, 4> kNoKits{93, 131, 134, 182};
constexpr std::array<int, 10> kNoWings{30, 73, 90, 93, 105, 119, 131, 134, 163, 182};
constexpr std::array<int, 8> kNoCage{30, 73, 93, 105, 119, 131, 163, 182};
// Seventies cars whose separate taillight layer exists although the head
// lamps are drawn into the body.
constexpr std::array<int, 5> kRoundLightsWithTailLayer{25, 80, 130, 142, 170};

// Signature lines by model (every copy drawn from the model's own row).
struct SignatureRow {
    int model;
    std::uint8_t sig;
    Intake intake;
};
constexpr std::array<SignatureRow, 61> kSignatures{{
    // The 911's wings stand above its bonnet, lamps on top.
    {25, kSigFrogEye, Intake::Wedge}, {63, kSigFrogEye, Intake::Wedge}, {183, kSigFrogEye, Intake::Wedge},
    // Volkswagen's broad rear pillar.
    {9, kSigThickC, Intake::Wedge},   {29, kSigThickC, Intake::Wedge},  {36, kSigThickC, Intake::Wedge},
    {67, kSigThickC, Intake::Wedge},  {69, kSigThickC, Intake::Wedge},  {97, kSigThickC, Intake::Wedge},
    {166, kSigThickC, Intake::Wedge}, {83, kSigThickC, Intake::Wedge},
    // Small rounded classics.
    {134, kSigRound, Intake::Wedge},  {179, kSigRound, Intake::Wedge},  {52, kSigRound, Intake::Wedge},
    {93, kSigRound, Intake::Wedge},
    // BMW's kinked rear pillar.
    {19, kSigKink, Intake::Wedge},   {23, kSigKink, Intake::Wedge},   {37, kSigKink, Intake::Wedge},
    {43, kSigKink, Intake::Wedge},   {92, kSigKink, Intake::Wedge},   {117, kSigKink, Intake::Wedge},
    {142, kSigKink, Intake::Wedge},  {148, kSigKink, Intake::Wedge},
    // Long bonnets over a short wheelbase on the canvas; bulges where the car has one.
    {99, kSigLongHood | kSigBulge, Intake::Wedge},   {102, kSigLongHood | kSigBulge, Intake::Wedge},
    {146, kSigLongHood | kSigBulge, Intake::Wedge},  {57, kSigLongHood | kSigBulge, Intake::Wedge},
    {178, kSigBulge, Intake::Wedge},                 {62, kSigBulge, Intake::Wedge},
    {110, kSigLongHood, Intake::Wedge},              {80, kSigLongHood, Intake::Wedge},
    {20, kSigLongHood | kSigBulge, Intake::Wedge},               {89, kSigLongHood, Intake::Wedge},
    {98, kSigLongHood | kSigBulge, Intake::Wedge},   {70, kSigLongHood, Intake::Wedge},
    {113, kSigLongHood, Intake::Wedge},              {167, kSigLongHood, Intake::Wedge},
    {44, kSigLongHood | kSigBulge, Intake::Wedge},   {87, kSigLongHood, Intake::Wedge},
    {15, kSigLongHood, Intake::Wedge},               {130, kSigLongHood, Intake::Wedge},
    // Mid-engined flanks, each after its car.
    {34, 0, Intake::Scoop},    {39, 0, Intake::Blade},    {48, 0, Intake::Scoop},    {61, 0, Intake::Strakes},
    {72, 0, Intake::Big},      {75, 0, Intake::Big},      {85, 0, Intake::Big},      {95, 0, Intake::Scoop},
    {106, 0, Intake::Blade},   {121, 0, Intake::Strakes}, {124, 0, Intake::Blade},   {127, 0, Intake::Big},
    {141, 0, Intake::Scoop},   {169, 0, Intake::Big},     {181, 0, Intake::Naca},    {186, 0, Intake::Strakes},
    {187, 0, Intake::Big},     {56, 0, Intake::Scoop},    {123, 0, Intake::Wedge},   {147, 0, Intake::Naca},
}};
// The other bodies of kOtherBodies carry their own signatures.
constexpr std::array<SignatureRow, 6> kOtherSignatures{{
    {63, 0, Intake::Wedge},  {75, kSigLongHood, Intake::Wedge}, {85, 0, Intake::Naca},
    {121, 0, Intake::Scoop}, {186, 0, Intake::Strakes},        {187, 0, Intake::Naca},
}};

// Lamp shapes by model; any model not listed takes its era's (sealed beams
// in the eighties, swept lamps in the nineties and noughties, slim lamps
// after, upright lamps on trucks; block tail lamps, slim ones after 2010).
struct LampRow {
    int model;
    HeadLamp head;
    TailLamp tail;
};
using H = HeadLamp;
using T = TailLamp;
constexpr std::array<LampRow, 61> kLamps{{
    {5, H::Swept, T::Round},    {14, H::Swept, T::Round},   {157, H::Swept, T::Round},  {184, H::Sealed, T::Round},
    {19, H::Twin, T::Block},    {23, H::Twin, T::Block},    {37, H::Twin, T::Block},    {43, H::Twin, T::Block},
    {92, H::Twin, T::Block},    {148, H::Twin, T::Block},   {31, H::Twin, T::Slim},     {29, H::Twin, T::Block},
    {114, H::Twin, T::Band},    {112, H::Twin, T::Band},    {118, H::Twin, T::Block},   {46, H::Sealed, T::Band},
    {135, H::Sealed, T::Band},  {36, H::Sealed, T::Block},  {125, H::Sealed, T::Tall},  {128, H::Sealed, T::Band},
    {71, H::Sealed, T::Block},  {103, H::Round, T::Tall},   {63, H::Round, T::Band},    {183, H::Round, T::Band},
    {107, H::Round, T::Tall},   {93, H::Swept, T::Round},   {20, H::Twin, T::Band},     {89, H::Twin, T::Band},
    {98, H::Twin, T::Band},     {33, H::Sealed, T::Block},  {77, H::Slim, T::Band},     {16, H::Sealed, T::Tall},
    {27, H::Sealed, T::Tall},   {53, H::Swept, T::Tall},    {60, H::Swept, T::Tall},    {129, H::Slim, T::Tall},
    {18, H::Swept, T::Tall},    {59, H::Sealed, T::Tall},   {96, H::Sealed, T::Tall},   {152, H::Sealed, T::Tall},
    {143, H::Slim, T::Tall},    {144, H::Slim, T::Tall},    {70, H::Swept, T::Round},   {113, H::Slim, T::Slim},
    {167, H::Swept, T::Round},  {181, H::Swept, T::Round},  {95, H::Swept, T::Round},   {141, H::Slim, T::Round},
    {72, H::Swept, T::Slim},    {102, H::Slim, T::Band},    {120, H::Sealed, T::Block}, {140, H::Sealed, T::Band},
    {162, H::Sealed, T::Band},  {68, H::Swept, T::Band},    {24, H::Slim, T::Slim},     {58, H::Slim, T::Band},
    {82, H::Slim, T::Slim},     {62, H::Slim, T::Block},    {164, H::Round, T::Slim},   {47, H::Slim, T::Slim},
    {176, H::Swept, T::Band},
}};

// The roof row the shape rows were first drawn against (ground at row 70.5,
// the Civic's 1350 mm at row 5, taller cars sharing the last rows).
double rowsRoofRow(double heightMm) {
    struct Knot {
        double mm, row;
    };
    static constexpr std::array<Knot, 4> knots{{{1000.0, 22.0}, {1350.0, 5.0}, {1500.0, 2.5}, {2000.0, 0.0}}};
    std::size_t i = 1;
    while (i + 1 < knots.size() && heightMm > knots[i].mm) ++i;
    const Knot& a = knots[i - 1];
    const Knot& b = knots[i];
    return std::clamp(a.row + (heightMm - a.mm) * (b.row - a.row) / (b.mm - a.mm), 0.0, 30.0);
}

HeadLamp eraHead(const ModelRow& r) {
    if (r.shape == Shape::Pickup || r.shape == Shape::Suv || r.shape == Shape::Van) return HeadLamp::Tall;
    if (r.era <= Era::Eighties) return HeadLamp::Sealed;
    if (r.era == Era::Modern) return HeadLamp::Slim;
    return HeadLamp::Swept;
}

TailLamp eraTail(const ModelRow& r) {
    if (r.shape == Shape::Pickup || r.shape == Shape::Suv || r.shape == Shape::Van) return TailLamp::Tall;
    return r.era == Era::Modern ? TailLamp::Slim : TailLamp::Block;
}

template <std::size_t N>
const SignatureRow* signatureOf(const std::array<SignatureRow, N>& list, int model) {
    for (const SignatureRow& s : list)
        if (s.model == model) return &s;
    return nullptr;
}

template <std::size_t N>
bool listed(const std::array<int, N>& list, int model) {
    return std::find(list.begin(), list.end(), model) != list.end();
}

const OtherBody* otherBody(int model) {
    for (const OtherBody& o : kOtherBodies)
        if (o.model == model) return &o;
    return nullptr;
}

template <std::size_t N>
const Variant* variantOf(const std::array<Variant, N>& list, int model) {
    for (const Variant& v : list)
        if (v.model == model) return &v;
    return nullptr;
}

std::int8_t add(std::int8_t v, int d) { return static_cast<std::int8_t>(v + d); }
std::uint8_t station(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 100)); }

// A variant's row, and how far its roof line drops below the car's own.
ModelRow applyChange(ModelRow r, Change c, int& roofDrop) {
    switch (c) {
    case Change::Facelift:
        r.nose = add(r.nose, 1);
        r.features ^= kSplitter | kCreaseLow | kDucktail;
        r.features |= kFacelift;
        break;
    case Change::Drift:
        r.sill = add(r.sill, 1);
        r.features |= kFlares | kSplitter | kDucktail;
        break;
    case Change::Rally:
        r.sill = add(r.sill, -2);
        r.features |= kMudFlaps | kRoofScoop;
        r.features &= ~kSplitter;
        break;
    case Change::Race:
        r.sill = add(r.sill, 1);
        roofDrop += 1;
        r.features |= kSplitter | kFlares | kBodyWing;
        r.features &= ~(kChrome | kRubber | kVinylRoof);
        break;
    case Change::Widebody:
        r.sill = add(r.sill, 1);
        r.features |= kWideBody | kSplitter;
        break;
    case Change::Cabrio:
        // The windscreen top of the open car stands well below the roof.
        r.shape = Shape::Roadster;
        roofDrop += 5;
        r.crown = 0;
        r.features |= kSoftTop;
        r.features &= ~(kVinylRoof | kRoofSpoiler | kTarga | kLouvres);
        break;
    case Change::Roadster:
        r.shape = Shape::Roadster;
        roofDrop += 4;
        r.crown = 0;
        r.features |= kHoops;
        r.features &= ~(kRoofSpoiler | kTarga | kLouvres);
        break;
    case Change::HardTop:
        // A fixed roof a little higher than the open car's screen, over a
        // shorter cabin.
        r.shape = Shape::Coupe;
        roofDrop -= 1;
        r.roofR = station(r.roofF - (r.roofF - r.roofR) * 2 / 3);
        r.features |= kHardTop;
        r.features &= ~(kSoftTop | kHoops);
        break;
    case Change::Targa:
        r.features |= kTarga;
        break;
    case Change::Estate:
        r.shape = Shape::Estate;
        r.deckF = 2;
        r.roofR = 6;
        r.bootRise = 4;
        r.deck = add(r.deck, 2);
        r.features |= kFourDoor;
        break;
    case Change::Fastback:
        r.shape = Shape::Fastback;
        r.roofR = station(r.roofR + 4);
        r.deckF = 5;
        break;
    case Change::Pickup:
        r.shape = Shape::Pickup;
        r.deck = add(r.belt, 1);
        r.bootRise = 0;
        r.deckF = 0;
        // A van keeps its cab at the front; a car's cab stays over its doors.
        r.roofR = station(r.roofF - (r.cowl > 90 ? 30 : 15));
        if (r.cowl > 90) roofDrop += 1;
        r.features &= ~(kSpareWheel | kFourDoor);
        break;
    case Change::CrewCab:
        r.roofR = station(r.roofR - 8);
        r.features |= kFourDoor;
        break;
    case Change::Coupe:
        r.shape = Shape::Coupe;
        roofDrop += 1;
        r.roofR = station(r.roofR + 5);
        r.deckF = station(r.deckF - 1);
        r.features &= ~kFourDoor;
        break;
    case Change::Evolution:
        r.features |= kFlares | kSplitter | kBodyWing;
        r.sill = add(r.sill, 1);
        break;
    }
    return r;
}

} // namespace

bool hasOwnArt(int model, int contentSource) {
    if (contentSource != 1 && contentSource != 2) return false;
    if (otherBody(model)) return true;
    if (contentSource == 1) return variantOf(kOriginalVariants, model) != nullptr;
    return variantOf(kKeldoravineVariants, model) != nullptr;
}

BodyDef bodyDef(int model, int contentSource) {
    model = std::clamp(model, 0, 190);
    const int cs = (contentSource == 1 || contentSource == 2) ? contentSource : 0;
    BodyDef d{};
    d.row = kRows[static_cast<std::size_t>(model)];
    const bool other = cs != 0 && otherBody(model) != nullptr;
    if (const SignatureRow* s = other ? signatureOf(kOtherSignatures, model) : signatureOf(kSignatures, model)) {
        d.sig = s->sig;
        d.intake = s->intake;
    }
    int roofDrop = 0;
    if (cs != 0) {
        if (const OtherBody* o = otherBody(model)) {
            d.row = o->row;
        } else if (const Variant* v = cs == 1 ? variantOf(kOriginalVariants, model)
                                              : variantOf(kKeldoravineVariants, model)) {
            d.row = applyChange(d.row, v->change, roofDrop);
        }
    }
    const WheelGeometry& w = wheelGeometry(cs, model);
    d.rearX = w.rear_wheel_x;
    d.frontX = w.front_wheel_x;
    d.wheelY = w.wheel_centre_y;
    d.wheelR = w.wheel_radius;
    const BodyExtent e = bodyExtent(cs, model);
    d.xR = e.rear_bumper_x;
    d.xF = e.front_bumper_x;
    // The rows were drawn against a taller scale; carry each line to the
    // height it stands at on the real car, at the body's one scale.
    const ModelDimensions& dims = modelDimensions(cs, model);
    const BodyScale scale = bodyScale(cs, model);
    const double oldRoof = rowsRoofRow(dims.heightMm());
    auto toScale = [&](double oldRow) {
        return rowAtHeight(scale, (70.5 - oldRow) / (70.5 - oldRoof) * dims.heightMm());
    };
    const float k = (toScale(30.0) - toScale(40.0)) / 10.0f;  // new pixels per old one
    auto row = [&](std::int8_t v) { return static_cast<std::int8_t>(std::lround(toScale(v))); };
    auto size = [&](std::int8_t v) { return static_cast<std::int8_t>(std::lround(v * k)); };
    ModelRow& r = d.row;
    r.belt = row(r.belt);
    r.hood = row(r.hood);
    r.nose = row(r.nose);
    r.deck = row(r.deck);
    r.sill = row(r.sill);
    r.bootRise = size(r.bootRise);
    r.crown = size(r.crown);
    r.rake = size(r.rake);
    // An open car's line is its windscreen, a little below the hood-up height.
    d.roofY = e.roof_y + (float(roofDrop) + (d.row.shape == Shape::Roadster ? 2.0f : 0.0f)) * k;
    d.head = eraHead(d.row);
    d.tail = eraTail(d.row);
    // Another car keeps its era's lamps; a variant keeps its model's.
    if (!(cs != 0 && otherBody(model)))
        for (const LampRow& l : kLamps)
            if (l.model == model) {
                d.head = l.head;
                d.tail = l.tail;
            }
    const bool round = (d.row.features & kRoundLights) != 0;
    const bool pod = d.row.shape == Shape::Pod;
    d.headlights = !round && !pod;
    d.taillights = !pod && (!round || listed(kRoundLightsWithTailLayer, model));
    d.kits = !listed(kNoKits, model);
    d.wings = !listed(kNoWings, model);
    d.cage = !listed(kNoCage, model);
    d.profile = parsedProfile(model, cs);
    return d;
}

} // namespace korvane::art::body
