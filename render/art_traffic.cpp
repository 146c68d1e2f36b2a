#include "render/art_traffic.h"

#include "render/cosmetic_catalogue.h"
#include "vehicle/model_dimensions.h"

#include <algorithm>

#include <array>
#include <cstdint>

namespace korvane {

namespace {

// White 5, Pearl White 29, Black 4, Jet Black 31, Silver 6, Titanium 39,
// Gunmetal Grey 7, Nardo Grey 34, Red 2, Cherry Red 90, Burgundy 21, Navy
// Blue 20, Sky Blue 19, Teal 17, British Racing Green 53, Forest Green 54,
// Beige 14, Champagne 79, Brown 13, Cream 83, Yellow 8, Orange 9, Green 10.
constexpr std::array<int, 32> kFactoryPaints{5, 5, 29, 4, 4, 31, 6, 6, 39, 7, 7, 34, 2, 2, 90, 21,
                                             20, 20, 19, 17, 53, 54, 14, 79, 13, 83, 8, 9, 10, 6, 5, 4};

// Each model's own factory colour, a paint kind of the catalogue chosen from
// the colours the car was sold in, in its period (the model number and the
// paint's name beside each).
constexpr std::array<int, kModelCount> kFactoryPaint{{
    2,   // 0 1992 Honda Civic: Red
    90,  // 1 1995 Mazda RX-7: Cherry Red
    47,  // 2 2004 Subaru Impreza WRX STi: Cobalt Blue
    66,  // 3 Nissan 350Z: Sunset Orange
    22,  // 4 1998 Toyota Supra Turbo: Candy Apple Red
    40,  // 5 1999 Nissan Skyline GT-R V-Spec: Bayside Blue
    2,   // 6 1990 Mazda MX-5 Miata: Red
    61,  // 7 2002 Mitsubishi Lancer Evolution VII: Sunflower Yellow
    27,  // 8 1997 Acura Integra Type R: Championship White
    92,  // 9 2006 Volkswagen Golf GTI: Fire Red
    8,   // 10 2001 Toyota Celica GT-S: Yellow
    5,   // 11 1986 Toyota Corolla GT-S AE86: White
    6,   // 12 1989 Nissan 240SX: Silver
    67,  // 13 2015 Ford Focus ST: Tangerine
    37,  // 14 2009 Nissan GT-R: Liquid Silver
    91,  // 15 1970 Chevrolet Chevelle SS 454: Crimson
    22,  // 16 1969 Ford Mustang Boss 429: Candy Apple Red
    23,  // 17 2000 Honda S2000: Rosso Corsa
    15,  // 18 2005 Volvo V70 R: Gold
    44,  // 19 1994 BMW 325i: Estoril Blue
    25,  // 20 2015 Dodge Challenger SRT Hellcat: Torch Red
    36,  // 21 2007 Audi RS4: Battleship Grey
    29,  // 22 1996 Toyota Chaser Tourer V: Pearl White
    30,  // 23 1986 BMW M3: Arctic White
    27,  // 24 2016 Honda Civic Type R: Championship White
    28,  // 25 1973 Porsche 911 Carrera RS: Grand Prix White
    26,  // 26 2008 Mitsubishi Lancer Evolution X: Vermilion
    20,  // 27 1967 Shelby GT500: Navy Blue
    70,  // 28 2012 Toyota 86: Hot Lava
    4,   // 29 1988 Volkswagen Golf GTI 16V: Black
    92,  // 30 1999 Ford F-150 SVT Lightning: Fire Red
    6,   // 31 2003 Mercedes-Benz E55 AMG: Silver
    48,  // 32 2002 Honda Civic: Electric Blue
    106, // 33 2005 Chrysler 300C SRT8: Graphite
    92,  // 34 1991 Acura NSX: Fire Red
    43,  // 35 2017 Ford Focus RS: Laguna Blue
    2,   // 36 1983 Volkswagen Rabbit GTI: Red
    89,  // 37 2008 BMW M3: Wine Red
    18,  // 38 1970 Plymouth Hemi Cuda: Lime Green
    29,  // 39 2010 Audi R8 V10: Pearl White
    54,  // 40 1995 Volkswagen Corrado VR6: Forest Green
    45,  // 41 2013 Subaru BRZ: Le Mans Blue
    39,  // 42 1994 Ford Escort RS Cosworth: Titanium
    33,  // 43 2001 BMW M5: Obsidian Black
    9,   // 44 1969 Dodge Charger R/T: Orange
    91,  // 45 2005 Mazda RX-8: Crimson
    108, // 46 1993 Mercedes-Benz 500E: Phantom Black
    23,  // 47 2020 Toyota GR Supra: Rosso Corsa
    90,  // 48 1994 Toyota MR2 Turbo: Cherry Red
    24,  // 49 1987 Porsche 944 Turbo: Guards Red
    46,  // 50 2002 Subaru Impreza WRX Wagon: Petrol Blue
    22,  // 51 1997 Mitsubishi 3000GT VR-4: Candy Apple Red
    51,  // 52 1957 Chevrolet Bel Air: Turquoise
    61,  // 53 2013 Ford Mustang Boss 302: Sunflower Yellow
    20,  // 54 1999 Honda Prelude Type SH: Navy Blue
    43,  // 55 2004 Pontiac GTO: Laguna Blue
    8,   // 56 2006 Lotus Elise: Yellow
    25,  // 57 1995 Dodge Viper RT/10: Torch Red
    107, // 58 2018 Kia Stinger GT: Anthracite
    38,  // 59 1995 Mercedes-Benz E320 Estate: Quicksilver
    30,  // 60 2007 Ford Shelby GT500: Arctic White
    2,   // 61 1985 Toyota MR2: Red
    68,  // 62 2012 Chevrolet Camaro ZL1: Burnt Orange
    63,  // 63 Porsche 911 Vornick (variante): Speed Yellow
    4,   // 64 1988 Ford Sierra RS500 Cosworth: Black
    39,  // 65 2010 Mercedes-Benz C63 AMG: Titanium
    6,   // 66 1971 Nissan Skyline 2000 GT-R: Silver
    47,  // 67 2014 Volkswagen Golf R: Cobalt Blue
    31,  // 68 1994 Toyota Aristo V300: Jet Black
    35,  // 69 2019 Volkswagen Golf GTI TCR: Chalk Grey
    64,  // 70 2001 Chevrolet Corvette Z06: Lemon Yellow
    17,  // 71 1993 Ford Mustang SVT Cobra: Teal
    6,   // 72 2004 Porsche Carrera GT: Silver
    21,  // 73 1992 Ford F-150 XLT: Burgundy
    20,  // 74 2018 Honda Accord: Navy Blue
    33,  // 75 Hypercar Vornick à identifier: Obsidian Black
    81,  // 76 1982 Toyota Celica Supra: Desert Tan
    31,  // 77 2006 Dodge Charger SRT8: Jet Black
    92,  // 78 2016 Peugeot 308 GTi: Fire Red
    53,  // 79 1996 Subaru Legacy GT: British Racing Green
    15,  // 80 1972 Datsun 240Z: Gold
    8,   // 81 2003 Nissan Sentra SE-R Spec V: Yellow
    2,   // 82 2016 Chevrolet Camaro SS: Red
    90,  // 83 1998 Peugeot 306 GTI-6: Cherry Red
    29,  // 84 1998 Nissan Laurel Club S: Pearl White
    58,  // 85 Lamborghini Huracán: Verde Mantis
    19,  // 86 2009 Mazdaspeed3: Sky Blue
    71,  // 87 1970 Dodge Challenger R/T: Plum Crazy
    2,   // 88 1994 Nissan 300ZX Twin Turbo: Red
    9,   // 89 2008 Dodge Challenger SRT8: Orange
    50,  // 90 1966 Ford Bronco: Baby Blue
    66,  // 91 2002 Acura RSX Type-S: Sunset Orange
    67,  // 92 2011 BMW 1 Series M Coupe: Tangerine
    8,   // 93 2008 Smart ForTwo: Yellow
    6,   // 94 2007 Pontiac Solstice GXP: Silver
    23,  // 95 2010 Ferrari 458 Italia: Rosso Corsa
    20,  // 96 1988 Volvo 740 Turbo Estate: Navy Blue
    20,  // 97 2004 Volkswagen Golf R32: Navy Blue
    4,   // 98 2018 Dodge Challenger SRT Demon: Black
    53,  // 99 1961 Jaguar E-Type: British Racing Green
    14,  // 100 Modèle 101 à identifier: Beige
    7,   // 101 2010 Hyundai Genesis Coupe: Gunmetal Grey
    25,  // 102 1998 Chevrolet Camaro Z28: Torch Red
    22,  // 103 2003 Mini Cooper S: Candy Apple Red
    79,  // 104 1990 Toyota Cressida: Champagne
    48,  // 105 2003 Chevrolet Silverado SS: Electric Blue
    88,  // 106 2006 Bugatti Veyron 16.4: Oxblood
    9,   // 107 2016 Renault Twingo GT: Orange
    37,  // 108 1996 Mercedes-Benz C36 AMG: Liquid Silver
    22,  // 109 2009 Pontiac G8 GXP: Candy Apple Red
    5,   // 110 1967 Toyota 2000GT: White
    5,   // 111 1993 Toyota Celica GT-Four: White
    4,   // 112 1977 Pontiac Firebird Trans Am: Black
    62,  // 113 2014 Chevrolet Corvette Stingray: Giallo Modena
    21,  // 114 1986 Volkswagen Scirocco 16V: Burgundy
    39,  // 115 2007 Mazdaspeed6: Titanium
    23,  // 116 1992 Lancia Delta HF Integrale Evoluzione: Rosso Corsa
    44,  // 117 2019 BMW M140i: Estoril Blue
    5,   // 118 1977 Ford Escort RS2000: White
    68,  // 119 2012 Ford F-150 SVT Raptor: Burnt Orange
    4,   // 120 2007 Ford Crown Victoria Police Interceptor: Black
    73,  // 121 Hypercar Vornick à identifier: Violet
    48,  // 122 2001 Audi S4 Avant: Electric Blue
    18,  // 123 2012 Porsche Cayman R: Lime Green
    91,  // 124 2016 Honda NSX: Crimson
    5,   // 125 1981 Toyota Starlet KP61: White
    29,  // 126 1995 Toyota Soarer 2.5GT-T: Pearl White
    61,  // 127 2001 Renault Clio V6: Sunflower Yellow
    2,   // 128 1990 Honda CRX Si: Red
    47,  // 129 2016 Ford Mustang Shelby GT350: Cobalt Blue
    18,  // 130 1971 Ford Mustang Mach 1: Lime Green
    52,  // 131 1965 Volkswagen Transporter: Mint Green
    6,   // 132 2006 Mitsubishi Lancer Evolution IX Wagon: Silver
    27,  // 133 1998 Honda Civic Type R: Championship White
    83,  // 134 1969 Subaru R-2: Cream
    36,  // 135 1986 Mercedes-Benz 190E 2.3-16: Battleship Grey
    38,  // 136 2000 Toyota Altezza RS200: Quicksilver
    91,  // 137 2014 Chevrolet SS: Crimson
    30,  // 138 2012 Lexus LFA: Arctic White
    2,   // 139 1985 Audi Sport Quattro: Red
    89,  // 140 1996 Chevrolet Impala SS: Wine Red
    46,  // 141 2012 Pagani Huayra: Petrol Blue
    68,  // 142 1972 BMW 2002 tii: Burnt Orange
    7,   // 143 2004 Cadillac CTS-V: Gunmetal Grey
    13,  // 144 2011 Cadillac CTS-V Wagon: Brown
    90,  // 145 1988 Toyota Supra Turbo: Cherry Red
    22,  // 146 1963 Chevrolet Corvette Sting Ray: Candy Apple Red
    30,  // 147 2017 Koenigsegg Agera RS: Arctic White
    7,   // 148 2005 BMW 130i: Gunmetal Grey
    38,  // 149 1989 Porsche 928 GT: Quicksilver
    43,  // 150 2008 Lexus IS F: Laguna Blue
    19,  // 151 2000 Nissan Silvia S15 Spec-R: Sky Blue
    14,  // 152 1989 Volvo 240 GL Estate: Beige
    57,  // 153 2018 Mercedes-AMG GT R: Sage Green
    65,  // 154 1974 Chevrolet Vega GT: Mustard
    54,  // 155 1992 Lotus Omega: Forest Green
    9,   // 156 1969 Chevrolet Camaro Z/28: Orange
    38,  // 157 2000 Nissan Skyline GT-R NISMO 400R: Quicksilver
    16,  // 158 Modèle 159 à identifier: Bronze
    37,  // 159 2005 Acura TSX: Liquid Silver
    92,  // 160 2014 Holden Commodore SS-V: Fire Red
    23,  // 161 2017 Alfa Romeo Giulia Quadrifoglio: Rosso Corsa
    29,  // 162 1991 Lexus LS400: Pearl White
    2,   // 163 1985 Toyota Hilux 4x4: Red
    45,  // 164 2019 Alpine A110: Le Mans Blue
    38,  // 165 1999 Porsche Boxster: Quicksilver
    20,  // 166 1993 Volkswagen Golf VR6: Navy Blue
    25,  // 167 2008 Chevrolet Corvette Z06: Torch Red
    69,  // 168 2014 Jaguar F-Type V8 S: Copper
    48,  // 169 1980 Renault 5 Turbo: Electric Blue
    61,  // 170 1973 Ford Escort Mexico: Sunflower Yellow
    7,   // 171 Modèle 172 à identifier: Gunmetal Grey
    90,  // 172 1991 Suzuki Cappuccino: Cherry Red
    20,  // 173 2003 Infiniti G35 Coupe: Navy Blue
    36,  // 174 1998 Nissan Silvia S14 Kouki: Battleship Grey
    28,  // 175 2015 Nissan 370Z Nismo: Grand Prix White
    7,   // 176 2004 Chrysler Crossfire SRT-6: Gunmetal Grey
    9,   // 177 2007 Chevrolet Cobalt SS: Orange
    45,  // 178 1965 Shelby Cobra 427: Le Mans Blue
    90,  // 179 1962 Austin Mini Cooper: Cherry Red
    62,  // 180 2010 Renault Mégane RS 250: Giallo Modena
    23,  // 181 1989 Ferrari F40: Rosso Corsa
    49,  // 182 Modèle 183 à identifier: Ice Blue
    59,  // 183 2011 Porsche 911 GT3 RS: Acid Green
    7,   // 184 1989 Nissan Skyline GT-R: Gunmetal Grey
    91,  // 185 2016 Mazda MX-5: Crimson
    74,  // 186 Hypercar Vornick à identifier: Amethyst
    62,  // 187 Lamborghini Gallardo: Giallo Modena
    24,  // 188 1999 Lotus Esprit V8: Guards Red
    28,  // 189 1971 Datsun 510: Grand Prix White
    43,  // 190 2018 Hyundai Veloster N: Laguna Blue
}};

// The other cars that copies 1 and 2 draw for six models.
struct OtherPaint {
    int model;
    int paint;
};
constexpr std::array<OtherPaint, 6> kOtherFactoryPaint{{
    {63, 65},   // 1974 Volkswagen Golf: Mustard
    {75, 9},    // 2010 Ford Mustang: Orange (Grabber Orange)
    {85, 73},   // 1999 Lamborghini Diablo VT: Violet
    {121, 50},  // 2005 Ford GT: Baby Blue (Heritage livery blue)
    {186, 23},  // 2002 Ferrari Enzo: Rosso Corsa
    {187, 5},   // 1988 Lamborghini Countach 5000 QV: White (Bianco)
}};

} // namespace

int factoryPaintKind(int model, int contentSource) {
    model = std::clamp(model, 0, kModelCount - 1);
    if (contentSource == 1 || contentSource == 2)
        if (&modelDimensions(contentSource, model) != &modelDimensions(0, model))
            for (const OtherPaint& o : kOtherFactoryPaint)
                if (o.model == model) return o.paint;
    return kFactoryPaint[std::size_t(model)];
}

VehicleBuild inFactoryColour(VehicleBuild build) {
    int& paint = build.cosmetic[static_cast<std::size_t>(CosmeticSlot::Paint)];
    if (paint == 0) paint = 100000 + factoryPaintKind(build.car, build.content_source);
    return build;
}

std::span<const int> trafficPaintKinds() { return kFactoryPaints; }

int trafficPaintKind(int model, int slot) {
    // A small integer hash of model and slot: the same car in the same slot
    // always wears the same paint, neighbours rarely share one.
    std::uint32_t h = std::uint32_t(model) * 2654435761u ^ (std::uint32_t(slot) + 1u) * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    // Half the road wears the model's own factory colour, the rest the
    // common colours of traffic.
    if ((h >> 20) & 1u) return factoryPaintKind(model, 0);
    return kFactoryPaints[h % kFactoryPaints.size()];
}

VehicleBuild trafficBuild(int model, int slot, int contentSource) {
    VehicleBuild build;
    build.car = model;
    build.content_source = contentSource;
    build.audio_source = contentSource;
    build.rim = trafficRimId(model);
    build.cosmetic.fill(0);
    // Paint item ids are 100000 + kind (the cosmetic catalogue's paint rows).
    // Most cars on the road wear their own factory colour; the others the
    // common colours of traffic.
    build.cosmetic[static_cast<std::size_t>(CosmeticSlot::Paint)] = 100000 + trafficPaintKind(model, slot);
    return build;
}

} // namespace korvane
