// One shape row per body, chosen from each car's name: its body style, era
// and proportions. The wheels come from the wheel table; everything else of
// the side view is built from these numbers (see art_body.cpp).
#include "render/art_body_internal.h"

#include "vehicle/wheel_geometry.h"

#include <algorithm>

namespace korvane::art::body {

namespace {

using S = Shape;
using E = Era;

// Columns: shape, era, roof, belt, hood, nose, deck, sill, length, cowl,
// screen, roofLen, bootLen, bootRise, features.
// Rows are canvas rows (0 top, wheel centre 58); cowl is measured back from
// the front wheel centre; length runs from the rear bumper to the front one.
constexpr std::array<ModelRow, 191> kRows{{
    {S::Hatch, E::Nineties, 5, 33, 36, 40, 37, 62, 160, 22, 13, 56, 4, 7, 0},  // 0 1992 Honda Civic
    {S::Fastback, E::Nineties, 13, 35, 39, 44, 33, 62, 158, 30, 18, 18, 12, 1, kPopups | kDucktail},  // 1 1995 Mazda RX-7
    {S::Saloon, E::Noughties, 8, 32, 35, 39, 32, 61, 158, 26, 15, 42, 24, 1, kFourDoor | kHoodScoop | kBodyWing},  // 2 Impreza WRX STi
    {S::Fastback, E::Noughties, 11, 34, 37, 41, 33, 62, 160, 30, 18, 20, 10, 1, 0},  // 3 Nissan 350Z
    {S::Coupe, E::Nineties, 12, 34, 38, 42, 33, 62, 158, 30, 18, 22, 14, 1, kBodyWing},  // 4 1998 Supra Turbo
    {S::Coupe, E::Nineties, 9, 32, 35, 39, 31, 62, 158, 28, 16, 28, 20, 1, kBodyWing | kFenderVent},  // 5 Skyline GT-R R34
    {S::Roadster, E::Nineties, 17, 34, 38, 42, 34, 62, 152, 28, 12, 26, 16, 1, kPopups | kSoftTop},  // 6 1990 MX-5 Miata
    {S::Saloon, E::Noughties, 8, 32, 35, 39, 32, 61, 158, 26, 15, 42, 24, 1, kFourDoor | kBodyWing | kFenderVent},  // 7 Evo VII
    {S::Coupe, E::Nineties, 9, 33, 36, 40, 33, 62, 160, 26, 16, 30, 16, 1, kRoofSpoiler},  // 8 Integra Type R
    {S::Hatch, E::Noughties, 5, 33, 36, 40, 36, 61, 160, 24, 15, 56, 5, 6, kFourDoor},  // 9 2006 Golf GTI
    {S::Hatch, E::Noughties, 11, 35, 38, 43, 35, 62, 160, 26, 16, 26, 8, 4, kRoofSpoiler | kCreaseLow},  // 10 Celica GT-S
    {S::Hatch, E::Eighties, 8, 33, 36, 38, 36, 62, 158, 26, 16, 40, 6, 5, kPopups | kRubber},  // 11 AE86 GT-S
    {S::Coupe, E::Eighties, 10, 33, 37, 41, 33, 62, 158, 28, 17, 30, 18, 1, kPopups},  // 12 1989 240SX
    {S::Hatch, E::Modern, 6, 33, 35, 39, 36, 61, 160, 26, 16, 50, 5, 6, kFourDoor | kRoofSpoiler},  // 13 Focus ST
    {S::Coupe, E::Noughties, 9, 33, 36, 40, 32, 61, 160, 30, 18, 26, 16, 1, kBodyWing | kFenderVent},  // 14 2009 GT-R
    {S::Coupe, E::Seventies, 10, 31, 33, 36, 31, 62, 164, 44, 15, 30, 26, 1, kChrome | kHoodScoop | kRoundLights},  // 15 Chevelle SS 454
    {S::Fastback, E::Sixties, 11, 32, 34, 37, 32, 62, 160, 40, 14, 20, 10, 1, kChrome | kHoodScoop | kRoundLights},  // 16 Mustang Boss 429
    {S::Roadster, E::Nineties, 18, 35, 38, 42, 34, 62, 156, 32, 12, 24, 18, 1, kSoftTop | kHoops},  // 17 S2000
    {S::Estate, E::Noughties, 6, 31, 35, 38, 34, 61, 162, 28, 16, 66, 3, 4, kFourDoor},  // 18 Volvo V70 R
    {S::Saloon, E::Nineties, 8, 32, 36, 39, 32, 62, 160, 26, 16, 44, 24, 1, kFourDoor},  // 19 BMW 325i
    {S::Coupe, E::Modern, 9, 31, 33, 36, 31, 61, 164, 42, 16, 30, 24, 1, kHoodScoop | kDucktail},  // 20 Challenger Hellcat
    {S::Saloon, E::Noughties, 8, 32, 35, 39, 32, 61, 160, 28, 16, 44, 24, 1, kFourDoor | kFlares},  // 21 Audi RS4
    {S::Saloon, E::Nineties, 9, 32, 35, 38, 32, 62, 164, 28, 16, 42, 28, 1, kFourDoor},  // 22 Chaser Tourer V
    {S::Saloon, E::Eighties, 9, 32, 36, 38, 32, 62, 156, 24, 16, 36, 24, 2, kFlares | kBodyWing | kRubber},  // 23 1986 BMW M3
    {S::Hatch, E::Modern, 7, 34, 36, 40, 35, 61, 162, 26, 17, 48, 8, 5, kFourDoor | kBodyWing | kSplitter | kFenderVent},  // 24 Civic Type R FK8
    {S::Fastback, E::Seventies, 12, 34, 38, 44, 38, 62, 150, 28, 14, 16, 20, 7, kDucktail | kChrome | kRoundLights},  // 25 911 Carrera RS
    {S::Saloon, E::Noughties, 8, 32, 35, 39, 32, 61, 160, 28, 16, 42, 24, 1, kFourDoor | kBodyWing | kHoodScoop},  // 26 Evo X
    {S::Fastback, E::Sixties, 11, 32, 34, 37, 32, 62, 160, 40, 14, 20, 10, 1, kChrome | kHoodScoop | kDucktail | kRoundLights},  // 27 Shelby GT500
    {S::Coupe, E::Modern, 11, 34, 37, 42, 33, 62, 158, 30, 18, 24, 14, 1, kFenderVent},  // 28 Toyota 86
    {S::Hatch, E::Eighties, 6, 33, 36, 38, 36, 62, 156, 24, 15, 52, 5, 4, kRubber},  // 29 Golf GTI 16V
    {S::Pickup, E::Nineties, 6, 31, 33, 36, 34, 58, 166, 30, 14, 26, 0, 0, kSideSteps},  // 30 F-150 Lightning
    {S::Saloon, E::Noughties, 8, 32, 36, 39, 32, 61, 164, 28, 18, 40, 26, 1, kFourDoor},  // 31 E55 AMG
    {S::Hatch, E::Noughties, 4, 33, 37, 41, 37, 61, 160, 18, 20, 54, 4, 6, kCreaseLow},  // 32 2002 Civic
    {S::Saloon, E::Noughties, 12, 29, 33, 36, 31, 61, 166, 30, 16, 42, 26, 1, kFourDoor},  // 33 300C SRT8
    {S::Mid, E::Nineties, 15, 36, 40, 44, 34, 62, 160, 6, 22, 22, 18, 1, kPopups | kSideIntake},  // 34 1991 NSX
    {S::Hatch, E::Modern, 6, 33, 35, 39, 36, 61, 160, 26, 16, 50, 5, 6, kFourDoor | kRoofSpoiler | kSplitter},  // 35 Focus RS
    {S::Hatch, E::Eighties, 6, 33, 37, 39, 36, 62, 154, 22, 13, 52, 4, 3, kRubber},  // 36 Rabbit GTI
    {S::Saloon, E::Noughties, 8, 32, 35, 39, 32, 61, 160, 28, 17, 42, 24, 1, kFourDoor | kHoodScoop},  // 37 2008 BMW M3
    {S::Coupe, E::Seventies, 12, 32, 34, 37, 32, 62, 160, 40, 14, 28, 24, 1, kChrome | kHoodScoop | kRoundLights},  // 38 Hemi Cuda
    {S::Mid, E::Noughties, 14, 36, 40, 45, 33, 62, 160, 8, 22, 22, 14, 1, kSideIntake},  // 39 Audi R8 V10
    {S::Fastback, E::Nineties, 10, 34, 37, 40, 35, 62, 156, 26, 16, 26, 8, 3, 0},  // 40 Corrado VR6
    {S::Coupe, E::Modern, 11, 34, 37, 42, 33, 62, 158, 30, 18, 24, 14, 1, kDucktail},  // 41 Subaru BRZ
    {S::Hatch, E::Nineties, 7, 33, 36, 39, 35, 61, 154, 24, 15, 48, 6, 4, kBodyWing | kFlares},  // 42 Escort RS Cosworth
    {S::Saloon, E::Nineties, 8, 32, 35, 38, 32, 62, 164, 28, 17, 44, 26, 1, kFourDoor},  // 43 BMW M5
    {S::Coupe, E::Sixties, 11, 31, 33, 36, 32, 62, 166, 44, 14, 26, 28, 1, kChrome | kVinylRoof | kRoundLights},  // 44 Charger R/T
    {S::Coupe, E::Noughties, 10, 34, 37, 42, 33, 62, 158, 30, 18, 26, 16, 1, kFourDoor},  // 45 Mazda RX-8
    {S::Saloon, E::Nineties, 7, 32, 36, 38, 33, 62, 162, 26, 16, 46, 24, 2, kFourDoor},  // 46 Mercedes 500E
    {S::Fastback, E::Modern, 12, 35, 38, 43, 34, 62, 154, 32, 18, 16, 12, 2, kDucktail | kFenderVent},  // 47 GR Supra
    {S::Mid, E::Nineties, 14, 35, 39, 43, 33, 62, 156, 10, 20, 22, 16, 1, kPopups | kSideIntake},  // 48 MR2 Turbo
    {S::Fastback, E::Eighties, 12, 34, 38, 43, 34, 62, 156, 30, 18, 18, 12, 1, kPopups | kFlares},  // 49 944 Turbo
    {S::Estate, E::Noughties, 6, 32, 35, 39, 34, 61, 158, 26, 15, 56, 3, 4, kFourDoor | kHoodScoop | kRoofSpoiler},  // 50 WRX Wagon
    {S::Fastback, E::Nineties, 12, 35, 38, 43, 33, 62, 160, 32, 18, 18, 12, 1, kBodyWing},  // 51 3000GT VR-4
    {S::Saloon, E::Fifties, 9, 33, 35, 37, 31, 62, 168, 34, 14, 36, 28, 1, kChrome | kFins | kRoundLights},  // 52 Bel Air
    {S::Fastback, E::Noughties, 10, 32, 34, 37, 32, 62, 160, 40, 16, 22, 12, 1, kDucktail | kSplitter},  // 53 Boss 302
    {S::Coupe, E::Nineties, 10, 33, 36, 40, 33, 62, 158, 28, 17, 30, 18, 1, 0},  // 54 Prelude Type SH
    {S::Coupe, E::Noughties, 9, 32, 35, 38, 32, 62, 160, 32, 16, 30, 22, 1, kHoodScoop},  // 55 Pontiac GTO
    {S::Roadster, E::Noughties, 20, 37, 40, 46, 35, 62, 150, 22, 12, 20, 14, 1, kHoops | kSideIntake},  // 56 Lotus Elise
    {S::Roadster, E::Nineties, 17, 34, 35, 40, 34, 62, 160, 46, 12, 22, 16, 1, kHoops | kFenderVent},  // 57 Viper RT/10
    {S::Fastback, E::Modern, 9, 33, 36, 39, 33, 61, 164, 30, 18, 34, 10, 2, kFourDoor | kFenderVent},  // 58 Kia Stinger GT
    {S::Estate, E::Nineties, 6, 32, 36, 38, 34, 62, 164, 26, 16, 68, 3, 4, kFourDoor},  // 59 E320 Estate
    {S::Fastback, E::Noughties, 10, 32, 34, 37, 32, 62, 160, 40, 16, 22, 12, 1, kHoodScoop | kDucktail},  // 60 Shelby GT500
    {S::Mid, E::Eighties, 11, 34, 38, 43, 34, 62, 152, 14, 16, 26, 14, 2, kPopups | kWedge | kRubber | kSideIntake},  // 61 MR2 AW11
    {S::Coupe, E::Modern, 12, 31, 33, 36, 31, 61, 160, 38, 16, 24, 22, 1, kHoodScoop | kDucktail},  // 62 Camaro ZL1
    {S::Fastback, E::Modern, 12, 34, 38, 44, 38, 62, 152, 26, 18, 16, 22, 8, kFenderVent},  // 63 Porsche 911 Vornick
    {S::Hatch, E::Eighties, 8, 33, 36, 39, 33, 62, 160, 26, 16, 40, 10, 2, kBodyWing | kRubber},  // 64 Sierra RS500
    {S::Saloon, E::Noughties, 8, 32, 35, 39, 32, 61, 160, 28, 17, 42, 24, 1, kFourDoor | kHoodScoop},  // 65 C63 AMG
    {S::Saloon, E::Seventies, 9, 32, 35, 37, 32, 62, 158, 26, 16, 32, 24, 1, kChrome | kFlares | kRoundLights},  // 66 Skyline 2000 GT-R
    {S::Hatch, E::Modern, 6, 33, 35, 39, 36, 61, 160, 24, 16, 54, 5, 6, kFourDoor | kRoofSpoiler},  // 67 Golf R
    {S::Saloon, E::Nineties, 8, 32, 35, 38, 32, 62, 166, 28, 17, 44, 26, 1, kFourDoor},  // 68 Aristo V300
    {S::Hatch, E::Modern, 6, 33, 35, 39, 36, 61, 160, 24, 16, 54, 5, 6, kFourDoor | kRoofSpoiler | kSplitter},  // 69 Golf GTI TCR
    {S::Fastback, E::Nineties, 13, 35, 38, 44, 33, 62, 164, 36, 18, 16, 12, 1, kPopups | kFenderVent},  // 70 Corvette Z06 C5
    {S::Hatch, E::Nineties, 10, 32, 35, 38, 33, 62, 160, 36, 16, 22, 10, 2, kBodyWing},  // 71 Mustang SVT Cobra
    {S::Mid, E::Noughties, 16, 37, 41, 46, 34, 62, 162, 6, 22, 18, 18, 1, kSideIntake | kTarga},  // 72 Carrera GT
    {S::Pickup, E::Nineties, 3, 30, 32, 35, 33, 58, 168, 32, 12, 28, 0, 0, kChrome | kSquareArch},  // 73 F-150 XLT
    {S::Saloon, E::Modern, 9, 32, 35, 39, 32, 61, 164, 28, 18, 40, 18, 1, kFourDoor},  // 74 Honda Accord
    {S::Mid, E::Modern, 17, 38, 42, 47, 34, 62, 166, 4, 26, 14, 14, 2, kSideIntake | kSplitter | kBodyWing},  // 75 Hypercar Vornick
    {S::Hatch, E::Eighties, 10, 33, 36, 39, 35, 62, 160, 32, 15, 28, 10, 3, kRubber | kFlares},  // 76 Celica Supra
    {S::Saloon, E::Noughties, 11, 30, 33, 36, 31, 61, 166, 32, 16, 40, 24, 1, kFourDoor},  // 77 Charger SRT8
    {S::Hatch, E::Modern, 6, 33, 35, 39, 36, 61, 160, 24, 16, 52, 5, 6, kFourDoor},  // 78 Peugeot 308 GTi
    {S::Saloon, E::Nineties, 8, 32, 35, 38, 32, 62, 160, 26, 16, 42, 24, 1, kFourDoor | kHoodScoop},  // 79 Legacy GT
    {S::Fastback, E::Seventies, 13, 34, 37, 41, 34, 62, 156, 40, 14, 18, 8, 2, kChrome | kRoundLights},  // 80 Datsun 240Z
    {S::Saloon, E::Noughties, 8, 33, 36, 40, 32, 61, 156, 26, 16, 40, 22, 1, kFourDoor | kBodyWing},  // 81 Sentra SE-R
    {S::Coupe, E::Modern, 12, 31, 33, 36, 31, 61, 160, 38, 16, 24, 22, 1, kDucktail},  // 82 Camaro SS
    {S::Hatch, E::Nineties, 6, 33, 36, 39, 36, 62, 154, 22, 14, 52, 4, 5, 0},  // 83 306 GTI-6
    {S::Saloon, E::Nineties, 8, 32, 35, 38, 32, 62, 164, 28, 17, 44, 26, 1, kFourDoor | kCreaseLow},  // 84 Laurel Club S
    {S::Mid, E::Modern, 17, 38, 42, 47, 34, 62, 160, 4, 24, 14, 16, 1, kSideIntake | kWedge},  // 85 Huracán
    {S::Hatch, E::Noughties, 6, 33, 35, 39, 36, 61, 158, 26, 16, 52, 5, 6, kFourDoor | kHoodScoop | kRoofSpoiler},  // 86 Mazdaspeed3
    {S::Coupe, E::Seventies, 11, 31, 33, 36, 31, 62, 164, 42, 14, 28, 24, 1, kChrome | kHoodScoop | kRoundLights},  // 87 Challenger R/T
    {S::Fastback, E::Nineties, 13, 35, 38, 43, 34, 62, 160, 30, 18, 18, 12, 1, 0},  // 88 300ZX
    {S::Coupe, E::Noughties, 9, 31, 33, 36, 31, 61, 164, 42, 16, 30, 24, 1, kHoodScoop | kDucktail | kCreaseLow},  // 89 Challenger SRT8
    {S::Suv, E::Sixties, 6, 34, 36, 38, 34, 56, 148, 22, 5, 60, 3, 2, kChrome | kSquareArch | kRoundLights | kSpareWheel},  // 90 Bronco
    {S::Hatch, E::Noughties, 9, 34, 36, 40, 35, 62, 158, 26, 17, 32, 8, 4, kRoofSpoiler},  // 91 RSX Type-S
    {S::Coupe, E::Noughties, 9, 33, 35, 39, 32, 61, 156, 30, 16, 28, 16, 1, kFlares},  // 92 1M Coupe
    {S::Estate, E::Noughties, 1, 31, 38, 42, 38, 60, 150, 6, 16, 100, 3, 6, 0},  // 93 Smart ForTwo
    {S::Roadster, E::Noughties, 18, 35, 37, 41, 33, 62, 156, 34, 12, 22, 20, 1, kSoftTop},  // 94 Solstice GXP
    {S::Mid, E::Noughties, 16, 37, 41, 46, 34, 62, 162, 4, 24, 16, 14, 1, kSideIntake},  // 95 Ferrari 458
    {S::Estate, E::Eighties, 5, 31, 35, 37, 33, 62, 166, 26, 14, 72, 2, 2, kFourDoor | kRubber},  // 96 Volvo 740 Estate
    {S::Hatch, E::Noughties, 6, 33, 36, 39, 36, 61, 158, 24, 15, 54, 5, 6, kRoofSpoiler},  // 97 Golf R32
    {S::Coupe, E::Modern, 9, 31, 33, 36, 31, 61, 164, 42, 16, 30, 24, 1, kHoodScoop | kFlares},  // 98 Challenger Demon
    {S::Fastback, E::Sixties, 13, 34, 36, 42, 39, 62, 162, 46, 12, 18, 12, 5, kChrome | kRoundLights},  // 99 Jaguar E-Type
    {S::Saloon, E::Eighties, 8, 32, 36, 39, 33, 62, 160, 26, 16, 40, 22, 2, kFourDoor | kRubber},  // 100 Modèle 101
    {S::Coupe, E::Noughties, 10, 33, 36, 40, 33, 62, 158, 30, 18, 26, 14, 1, kDucktail},  // 101 Genesis Coupe
    {S::Hatch, E::Nineties, 12, 33, 37, 42, 34, 62, 150, 38, 20, 18, 10, 2, kBodyWing},  // 102 Camaro Z28
    {S::Hatch, E::Noughties, 5, 32, 36, 39, 36, 61, 150, 18, 12, 56, 3, 3, kHoodScoop},  // 103 Mini Cooper S
    {S::Saloon, E::Eighties, 8, 32, 36, 38, 32, 62, 164, 26, 15, 46, 26, 1, kFourDoor},  // 104 Cressida
    {S::Pickup, E::Noughties, 4, 30, 32, 35, 33, 58, 168, 30, 14, 28, 0, 0, kHoodScoop},  // 105 Silverado SS
    {S::Mid, E::Noughties, 15, 37, 40, 46, 33, 62, 158, 6, 24, 18, 14, 1, kSideIntake | kRoofScoop},  // 106 Veyron
    {S::Hatch, E::Modern, 4, 33, 37, 40, 37, 61, 150, 14, 16, 58, 3, 4, kFourDoor},  // 107 Twingo GT
    {S::Saloon, E::Nineties, 8, 32, 36, 39, 32, 62, 158, 26, 16, 42, 24, 1, kFourDoor},  // 108 C36 AMG
    {S::Saloon, E::Noughties, 9, 32, 34, 38, 32, 61, 164, 30, 17, 42, 24, 1, kFourDoor | kHoodScoop},  // 109 G8 GXP
    {S::Fastback, E::Sixties, 15, 35, 38, 44, 35, 62, 160, 44, 12, 16, 10, 2, kChrome | kRoundLights},  // 110 Toyota 2000GT
    {S::Hatch, E::Nineties, 11, 34, 37, 41, 35, 62, 158, 28, 16, 28, 8, 4, kFlares},  // 111 Celica GT-Four
    {S::Coupe, E::Seventies, 12, 32, 34, 37, 32, 62, 164, 44, 14, 26, 16, 1, kHoodScoop | kDucktail},  // 112 Firebird Trans Am
    {S::Fastback, E::Modern, 14, 35, 38, 44, 33, 62, 162, 36, 18, 16, 10, 1, kFenderVent | kDucktail},  // 113 Corvette C7
    {S::Hatch, E::Eighties, 10, 34, 37, 39, 35, 62, 156, 26, 16, 30, 8, 3, kRubber},  // 114 Scirocco 16V
    {S::Saloon, E::Noughties, 8, 32, 35, 39, 32, 61, 160, 28, 16, 42, 22, 1, kFourDoor | kHoodScoop},  // 115 Mazdaspeed6
    {S::Hatch, E::Nineties, 6, 32, 35, 38, 36, 61, 150, 22, 12, 54, 4, 4, kFourDoor | kFlares | kRoofSpoiler},  // 116 Delta Integrale
    {S::Hatch, E::Modern, 6, 33, 35, 39, 36, 61, 160, 30, 17, 50, 5, 6, kFourDoor},  // 117 M140i
    {S::Saloon, E::Seventies, 8, 32, 35, 37, 33, 62, 152, 24, 14, 38, 22, 1, kRubber},  // 118 Escort RS2000
    {S::Pickup, E::Modern, 2, 29, 31, 34, 32, 56, 170, 32, 14, 30, 0, 0, kFlares | kSquareArch | kFourDoor},  // 119 F-150 Raptor
    {S::Saloon, E::Noughties, 8, 31, 34, 37, 31, 61, 166, 30, 16, 44, 28, 1, kFourDoor},  // 120 Crown Victoria
    {S::Mid, E::Modern, 18, 39, 43, 48, 33, 62, 164, 2, 26, 14, 16, 1, kSideIntake | kWedge | kRoofScoop},  // 121 Hypercar Vornick
    {S::Estate, E::Nineties, 7, 32, 35, 38, 34, 61, 156, 26, 15, 58, 3, 4, kFourDoor},  // 122 S4 Avant
    {S::Mid, E::Noughties, 14, 36, 39, 44, 34, 62, 150, 12, 20, 18, 14, 2, kSideIntake | kDucktail},  // 123 Cayman R
    {S::Mid, E::Modern, 16, 37, 41, 46, 34, 62, 160, 6, 24, 16, 14, 1, kSideIntake | kSplitter},  // 124 2016 NSX
    {S::Hatch, E::Eighties, 6, 33, 36, 38, 36, 62, 146, 22, 12, 52, 4, 3, kRubber},  // 125 Starlet KP61
    {S::Coupe, E::Nineties, 10, 33, 36, 40, 33, 62, 162, 30, 18, 28, 20, 1, 0},  // 126 Soarer
    {S::Hatch, E::Noughties, 6, 33, 36, 40, 36, 61, 150, 18, 14, 52, 4, 4, kSideIntake | kFlares},  // 127 Clio V6
    {S::Hatch, E::Eighties, 9, 34, 37, 40, 35, 62, 148, 22, 15, 30, 3, 5, 0},  // 128 CRX Si
    {S::Fastback, E::Modern, 10, 32, 34, 37, 32, 61, 158, 40, 16, 22, 12, 1, kHoodScoop | kSplitter | kDucktail},  // 129 Shelby GT350
    {S::Fastback, E::Seventies, 12, 32, 34, 37, 32, 62, 164, 44, 14, 18, 8, 1, kChrome | kHoodScoop | kLouvres | kRoundLights},  // 130 Mach 1
    {S::Van, E::Sixties, 2, 28, 32, 38, 30, 60, 140, 0, 4, 0, 0, 0, kChrome | kRoundLights},  // 131 VW Transporter
    {S::Estate, E::Noughties, 7, 32, 35, 39, 34, 61, 160, 26, 15, 58, 3, 4, kFourDoor | kRoofSpoiler | kFenderVent},  // 132 Evo IX Wagon
    {S::Hatch, E::Nineties, 6, 33, 36, 40, 36, 62, 156, 22, 14, 54, 4, 6, kRoofSpoiler},  // 133 Civic Type R EK9
    {S::Hatch, E::Sixties, 8, 33, 37, 41, 38, 61, 140, 20, 12, 42, 6, 10, kChrome | kRoundLights},  // 134 Subaru R-2
    {S::Saloon, E::Eighties, 8, 32, 36, 38, 32, 62, 156, 26, 16, 40, 24, 1, kFourDoor | kDucktail},  // 135 190E 2.3-16
    {S::Saloon, E::Noughties, 8, 32, 35, 39, 32, 61, 156, 26, 16, 40, 22, 1, kFourDoor},  // 136 Altezza RS200
    {S::Saloon, E::Modern, 9, 32, 35, 38, 32, 61, 164, 30, 17, 42, 24, 1, kFourDoor},  // 137 Chevrolet SS
    {S::Fastback, E::Noughties, 14, 35, 38, 44, 33, 62, 160, 24, 20, 16, 12, 1, kBodyWing},  // 138 Lexus LFA
    {S::Hatch, E::Eighties, 8, 33, 36, 39, 35, 62, 144, 24, 12, 34, 8, 3, kFlares | kRubber},  // 139 Sport Quattro
    {S::Saloon, E::Nineties, 9, 32, 35, 37, 32, 62, 168, 32, 16, 42, 28, 1, kFourDoor},  // 140 Impala SS
    {S::Mid, E::Modern, 17, 37, 41, 46, 34, 62, 160, 6, 24, 16, 16, 1, kSideIntake | kRoofScoop},  // 141 Pagani Huayra
    {S::Saloon, E::Seventies, 7, 32, 36, 38, 33, 62, 148, 22, 12, 42, 22, 1, kChrome | kRoundLights},  // 142 BMW 2002 tii
    {S::Saloon, E::Noughties, 8, 32, 35, 38, 32, 61, 160, 28, 16, 40, 24, 1, kFourDoor | kCreaseLow},  // 143 CTS-V
    {S::Estate, E::Noughties, 8, 32, 35, 38, 33, 61, 160, 28, 16, 58, 3, 2, kFourDoor | kCreaseLow},  // 144 CTS-V Wagon
    {S::Hatch, E::Eighties, 11, 34, 37, 40, 35, 62, 162, 30, 16, 30, 10, 3, kPopups | kRubber},  // 145 Supra A70
    {S::Fastback, E::Sixties, 14, 34, 36, 40, 34, 62, 160, 40, 14, 14, 12, 2, kChrome | kPopups | kLouvres},  // 146 Corvette Sting Ray
    {S::Mid, E::Modern, 18, 38, 42, 47, 33, 62, 156, 4, 24, 14, 14, 1, kSideIntake | kBodyWing},  // 147 Agera RS
    {S::Hatch, E::Noughties, 6, 33, 35, 39, 36, 61, 156, 30, 16, 50, 5, 6, kFourDoor},  // 148 BMW 130i
    {S::Fastback, E::Eighties, 12, 34, 37, 42, 35, 62, 162, 32, 18, 18, 14, 3, kPopups},  // 149 Porsche 928 GT
    {S::Saloon, E::Noughties, 8, 32, 35, 39, 32, 61, 158, 28, 16, 40, 22, 1, kFourDoor | kFenderVent},  // 150 Lexus IS F
    {S::Coupe, E::Nineties, 10, 33, 36, 40, 33, 62, 158, 28, 17, 28, 18, 1, kDucktail},  // 151 Silvia S15
    {S::Estate, E::Eighties, 4, 31, 35, 37, 33, 62, 168, 24, 12, 76, 2, 1, kFourDoor | kRubber},  // 152 Volvo 240 Estate
    {S::Fastback, E::Modern, 14, 35, 38, 44, 34, 62, 158, 36, 18, 14, 10, 1, kFenderVent | kBodyWing | kSplitter},  // 153 AMG GT R
    {S::Hatch, E::Seventies, 9, 33, 36, 38, 35, 62, 152, 32, 14, 30, 8, 3, kChrome | kRoundLights},  // 154 Vega GT
    {S::Saloon, E::Nineties, 8, 32, 35, 38, 31, 62, 164, 28, 16, 44, 26, 1, kFourDoor | kBodyWing},  // 155 Lotus Omega
    {S::Coupe, E::Sixties, 12, 32, 34, 37, 32, 62, 158, 40, 14, 26, 20, 1, kChrome | kDucktail | kRoundLights},  // 156 Camaro Z/28
    {S::Coupe, E::Nineties, 9, 32, 35, 39, 31, 62, 158, 28, 16, 28, 20, 1, kBodyWing | kFlares | kSplitter},  // 157 NISMO 400R
    {S::Coupe, E::Seventies, 11, 33, 35, 38, 32, 62, 156, 34, 14, 26, 20, 1, kChrome | kRoundLights},  // 158 Modèle 159
    {S::Saloon, E::Noughties, 8, 32, 35, 39, 32, 61, 158, 26, 16, 40, 24, 1, kFourDoor},  // 159 Acura TSX
    {S::Saloon, E::Modern, 8, 32, 35, 38, 32, 61, 164, 30, 17, 42, 24, 1, kFourDoor | kDucktail},  // 160 Commodore SS-V
    {S::Saloon, E::Modern, 8, 32, 35, 39, 32, 61, 160, 30, 17, 40, 22, 1, kFourDoor | kFenderVent | kDucktail},  // 161 Giulia QV
    {S::Saloon, E::Nineties, 7, 32, 36, 38, 32, 62, 166, 28, 16, 46, 26, 1, kFourDoor},  // 162 Lexus LS400
    {S::Pickup, E::Eighties, 5, 31, 33, 35, 34, 56, 160, 28, 12, 24, 0, 0, kSquareArch | kChrome},  // 163 Hilux 4x4
    {S::Mid, E::Modern, 13, 35, 38, 43, 35, 62, 150, 14, 20, 22, 14, 2, 0},  // 164 Alpine A110
    {S::Roadster, E::Nineties, 17, 35, 38, 44, 35, 62, 154, 18, 14, 22, 16, 2, kSoftTop | kHoops | kSideIntake},  // 165 Boxster
    {S::Hatch, E::Nineties, 6, 33, 36, 39, 36, 62, 156, 24, 15, 54, 5, 6, 0},  // 166 Golf VR6
    {S::Fastback, E::Noughties, 14, 35, 38, 44, 33, 62, 162, 36, 18, 16, 10, 1, kFenderVent | kDucktail | kCreaseLow},  // 167 Corvette Z06 C6
    {S::Roadster, E::Modern, 17, 35, 38, 43, 34, 62, 156, 34, 14, 24, 14, 1, kSoftTop | kDucktail},  // 168 F-Type V8 S
    {S::Hatch, E::Eighties, 7, 33, 36, 38, 36, 61, 142, 20, 12, 46, 4, 4, kWideBody | kSideIntake | kRubber},  // 169 R5 Turbo
    {S::Saloon, E::Seventies, 8, 32, 35, 37, 33, 62, 150, 24, 14, 38, 22, 1, kChrome | kRoundLights | kFlares},  // 170 Escort Mexico
    {S::Hatch, E::Nineties, 7, 33, 36, 39, 36, 62, 156, 24, 14, 50, 5, 5, kFourDoor},  // 171 Modèle 172
    {S::Coupe, E::Nineties, 14, 35, 38, 42, 35, 62, 144, 32, 12, 18, 12, 1, kTarga},  // 172 Cappuccino
    {S::Coupe, E::Noughties, 10, 33, 36, 40, 33, 62, 162, 32, 18, 26, 16, 1, 0},  // 173 G35 Coupe
    {S::Coupe, E::Nineties, 10, 33, 36, 40, 33, 62, 158, 28, 17, 28, 18, 1, kDucktail | kCreaseLow},  // 174 Silvia S14
    {S::Fastback, E::Modern, 11, 34, 37, 42, 33, 62, 156, 30, 18, 20, 10, 1, kBodyWing | kSplitter},  // 175 370Z Nismo
    {S::Fastback, E::Noughties, 12, 34, 37, 41, 34, 62, 156, 32, 18, 16, 10, 2, kBodyWing},  // 176 Crossfire SRT-6
    {S::Coupe, E::Noughties, 9, 33, 36, 40, 33, 61, 158, 26, 17, 30, 18, 1, kBodyWing},  // 177 Cobalt SS
    {S::Roadster, E::Sixties, 20, 34, 36, 41, 35, 62, 150, 40, 8, 20, 12, 2, kChrome | kRoundLights | kFlares | kHoops},  // 178 Cobra 427
    {S::Estate, E::Sixties, 6, 32, 37, 40, 38, 61, 140, 16, 6, 56, 3, 3, kChrome | kRoundLights},  // 179 Mini Cooper
    {S::Hatch, E::Noughties, 7, 34, 36, 40, 36, 61, 158, 26, 16, 46, 6, 6, kRoofSpoiler},  // 180 Mégane RS 250
    {S::Mid, E::Eighties, 16, 37, 40, 45, 32, 62, 158, 6, 22, 18, 16, 1, kPopups | kSideIntake | kBodyWing | kLouvres},  // 181 Ferrari F40
    {S::Pod, E::Modern, 16, 34, 38, 44, 38, 54, 150, 20, 20, 30, 10, 2, 0},  // 182 Modèle 183 (no wheels)
    {S::Fastback, E::Noughties, 12, 34, 38, 44, 38, 62, 150, 26, 18, 16, 22, 8, kBodyWing | kFlares},  // 183 911 GT3 RS
    {S::Coupe, E::Nineties, 9, 32, 35, 39, 31, 62, 156, 28, 16, 28, 20, 1, kBodyWing},  // 184 Skyline GT-R R32
    {S::Roadster, E::Modern, 18, 35, 38, 43, 34, 62, 150, 28, 12, 22, 14, 1, kSoftTop},  // 185 MX-5 ND
    {S::Mid, E::Modern, 16, 38, 42, 47, 35, 62, 168, 2, 26, 16, 14, 1, kSideIntake | kBodyWing | kRoofScoop},  // 186 Hypercar Vornick
    {S::Mid, E::Noughties, 16, 37, 41, 46, 34, 62, 160, 4, 24, 16, 16, 1, kSideIntake | kWedge},  // 187 Gallardo
    {S::Mid, E::Nineties, 15, 36, 40, 45, 33, 62, 160, 10, 22, 18, 14, 1, kPopups | kWedge | kBodyWing},  // 188 Esprit V8
    {S::Saloon, E::Seventies, 7, 32, 35, 37, 33, 62, 152, 24, 14, 42, 22, 1, kChrome | kRoundLights | kFourDoor},  // 189 Datsun 510
    {S::Hatch, E::Modern, 8, 34, 36, 40, 35, 61, 156, 26, 18, 40, 6, 5, kRoofSpoiler},  // 190 Veloster N
}};

// Models whose ORIGINAL and KELDORAVINE copies are another car altogether.
struct OtherBody {
    int model;
    ModelRow row;
};
constexpr std::array<OtherBody, 6> kOtherBodies{{
    {63, {S::Hatch, E::Seventies, 6, 33, 37, 39, 37, 62, 150, 22, 12, 50, 4, 3, kChrome | kRoundLights}},  // 1974 VW Golf
    {75, {S::Fastback, E::Noughties, 10, 32, 34, 37, 32, 62, 162, 42, 16, 22, 12, 1, kCreaseLow}},  // 2010 Ford Mustang
    {85, {S::Mid, E::Nineties, 17, 38, 41, 46, 33, 62, 162, 2, 24, 16, 16, 1, kPopups | kSideIntake | kWedge | kBodyWing}},  // Diablo VT
    {121, {S::Mid, E::Noughties, 15, 37, 40, 45, 33, 62, 162, 4, 24, 18, 14, 1, kSideIntake | kLouvres}},  // 2005 Ford GT
    {186, {S::Mid, E::Noughties, 17, 38, 42, 47, 34, 62, 164, 2, 24, 16, 14, 1, kSideIntake | kWedge}},  // Ferrari Enzo
    {187, {S::Mid, E::Eighties, 17, 38, 41, 46, 32, 62, 160, 0, 24, 16, 16, 1,
           kPopups | kSideIntake | kWedge | kBodyWing | kFlares}},  // Countach 5000 QV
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

ModelRow applyChange(ModelRow r, Change c) {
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
        r.roof = add(r.roof, 1);
        r.features |= kSplitter | kFlares | kBodyWing;
        r.features &= ~(kChrome | kRubber | kVinylRoof);
        break;
    case Change::Widebody:
        r.sill = add(r.sill, 1);
        r.features |= kWideBody | kSplitter;
        break;
    case Change::Cabrio:
        r.shape = Shape::Roadster;
        r.roof = add(r.roof, 7);
        r.features |= kSoftTop;
        r.features &= ~(kVinylRoof | kRoofSpoiler | kTarga | kLouvres);
        break;
    case Change::Roadster:
        r.shape = Shape::Roadster;
        r.roof = add(r.roof, 6);
        r.features |= kHoops;
        r.features &= ~(kRoofSpoiler | kTarga | kLouvres);
        break;
    case Change::HardTop:
        r.shape = Shape::Coupe;
        r.roof = add(r.roof, -3);
        r.roofLen = static_cast<std::int8_t>(r.roofLen * 2 / 3);
        r.features |= kHardTop;
        r.features &= ~(kSoftTop | kHoops);
        break;
    case Change::Targa:
        r.features |= kTarga;
        break;
    case Change::Estate:
        r.shape = Shape::Estate;
        r.roofLen = static_cast<std::int8_t>(r.roofLen + r.bootLen - 2);
        r.bootLen = 3;
        r.bootRise = 4;
        r.deck = add(r.deck, 2);
        r.features |= kFourDoor;
        break;
    case Change::Fastback:
        r.shape = Shape::Fastback;
        r.roofLen = add(r.roofLen, -6);
        r.bootLen = 8;
        break;
    case Change::Pickup:
        r.shape = Shape::Pickup;
        r.deck = add(r.belt, 1);
        r.roofLen = 26;
        r.bootLen = 0;
        r.bootRise = 0;
        if (r.cowl < 10) {  // a van becomes a cab-forward pickup
            r.roof = add(r.roof, 1);
        }
        r.features &= ~(kSpareWheel | kFourDoor);
        break;
    case Change::CrewCab:
        r.roofLen = add(r.roofLen, 16);
        r.features |= kFourDoor;
        break;
    case Change::Coupe:
        r.shape = Shape::Coupe;
        r.roof = add(r.roof, 1);
        r.roofLen = add(r.roofLen, -10);
        r.bootLen = add(r.bootLen, -2);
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
    if (cs != 0) {
        if (const OtherBody* o = otherBody(model)) {
            d.row = o->row;
        } else if (const Variant* v = cs == 1 ? variantOf(kOriginalVariants, model)
                                              : variantOf(kKeldoravineVariants, model)) {
            d.row = applyChange(d.row, v->change);
        }
    }
    const WheelGeometry& w = wheelGeometry(cs, model);
    d.rearX = w.rear_wheel_x;
    d.frontX = w.front_wheel_x;
    d.wheelY = w.wheel_centre_y;
    d.wheelR = w.wheel_radius;
    d.rearOverhang = w.rear_overhang;
    const bool round = (d.row.features & kRoundLights) != 0;
    const bool pod = d.row.shape == Shape::Pod;
    d.headlights = !round && !pod;
    d.taillights = !pod && (!round || listed(kRoundLightsWithTailLayer, model));
    d.kits = !listed(kNoKits, model);
    d.wings = !listed(kNoWings, model);
    d.cage = !listed(kNoCage, model);
    return d;
}

} // namespace korvane::art::body
