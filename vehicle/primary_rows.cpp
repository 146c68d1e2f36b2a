#include "vehicle/primary_rows.h"

#include <algorithm>
#include <array>

namespace korvane {

namespace {

// Duplicate row -> primary row, sorted by row. A VORNICK-only model that is the
// same car as its ORIGINAL variant points at the ORIGINAL row; a KELDORAVINE
// row that repeats its car unchanged points at that car's primary row.
constexpr std::array<PrimaryRowPair, 160> kPrimaryRowPairs{{
    {3, 191},  // Nissan 350Z
    {7, 192},  // 2002 Mitsubishi Lancer Evolution VII
    {10, 193},  // 2001 Toyota Celica GT-S
    {14, 194},  // 2009 Nissan GT-R
    {22, 195},  // 1996 Toyota Chaser Tourer V
    {37, 196},  // 2008 BMW M3
    {48, 197},  // 1994 Toyota MR2 Turbo
    {51, 198},  // 1997 Mitsubishi 3000GT VR-4
    {56, 199},  // 2006 Lotus Elise
    {60, 200},  // 2007 Ford Shelby GT500
    {66, 202},  // 1971 Nissan Skyline 2000 GT-R
    {69, 203},  // 2019 Volkswagen Golf GTI TCR
    {72, 204},  // 2004 Porsche Carrera GT
    {78, 206},  // 2016 Peugeot 308 GTi
    {82, 207},  // 2016 Chevrolet Camaro SS
    {89, 209},  // 2008 Dodge Challenger SRT8
    {92, 210},  // 2011 BMW 1 Series M Coupe
    {95, 211},  // 2010 Ferrari 458 Italia
    {98, 212},  // 2018 Dodge Challenger SRT Demon
    {103, 213},  // 2003 Mini Cooper S
    {106, 214},  // 2006 Bugatti Veyron 16.4
    {110, 215},  // 1967 Toyota 2000GT
    {113, 216},  // 2014 Chevrolet Corvette Stingray
    {117, 217},  // 2019 BMW M140i
    {124, 219},  // 2016 Honda NSX
    {127, 220},  // 2001 Renault Clio V6
    {130, 221},  // 1971 Ford Mustang Mach 1
    {134, 222},  // 1969 Subaru R-2
    {137, 223},  // 2014 Chevrolet SS
    {141, 224},  // 2012 Pagani Huayra
    {144, 225},  // 2011 Cadillac CTS-V Wagon
    {147, 226},  // 2017 Koenigsegg Agera RS
    {150, 227},  // 2008 Lexus IS F
    {153, 228},  // 2018 Mercedes-AMG GT R
    {157, 229},  // 2000 Nissan Skyline GT-R NISMO 400R
    {161, 230},  // 2017 Alfa Romeo Giulia Quadrifoglio
    {164, 231},  // 2019 Alpine A110
    {168, 232},  // 2014 Jaguar F-Type V8 S
    {171, 233},  // Modèle 172 à identifier
    {175, 234},  // 2015 Nissan 370Z Nismo
    {178, 235},  // 1965 Shelby Cobra 427
    {183, 236},  // 2011 Porsche 911 GT3 RS
    {239, 0},  // 1992 Honda Civic
    {244, 5},  // 1999 Nissan Skyline GT-R V-Spec
    {246, 192},  // 2002 Mitsubishi Lancer Evolution VII
    {247, 8},  // 1997 Acura Integra Type R
    {248, 9},  // 2006 Volkswagen Golf GTI
    {249, 193},  // 2001 Toyota Celica GT-S
    {253, 194},  // 2009 Nissan GT-R
    {257, 18},  // 2005 Volvo V70 R
    {258, 19},  // 1994 BMW 325i
    {260, 21},  // 2007 Audi RS4
    {263, 24},  // 2016 Honda Civic Type R
    {264, 25},  // 1973 Porsche 911 Carrera RS
    {268, 29},  // 1988 Volkswagen Golf GTI 16V
    {269, 30},  // 1999 Ford F-150 SVT Lightning
    {271, 32},  // 2002 Honda Civic
    {273, 34},  // 1991 Acura NSX
    {275, 36},  // 1983 Volkswagen Rabbit GTI
    {279, 40},  // 1995 Volkswagen Corrado VR6
    {280, 41},  // 2013 Subaru BRZ
    {281, 42},  // 1994 Ford Escort RS Cosworth
    {285, 46},  // 1993 Mercedes-Benz 500E
    {287, 197},  // 1994 Toyota MR2 Turbo
    {289, 50},  // 2002 Subaru Impreza WRX Wagon
    {290, 198},  // 1997 Mitsubishi 3000GT VR-4
    {293, 54},  // 1999 Honda Prelude Type SH
    {295, 199},  // 2006 Lotus Elise
    {297, 58},  // 2018 Kia Stinger GT
    {298, 59},  // 1995 Mercedes-Benz E320 Estate
    {299, 200},  // 2007 Ford Shelby GT500
    {300, 61},  // 1985 Toyota MR2
    {302, 201},  // 1974 Volkswagen Golf
    {303, 64},  // 1988 Ford Sierra RS500 Cosworth
    {305, 202},  // 1971 Nissan Skyline 2000 GT-R
    {307, 68},  // 1994 Toyota Aristo V300
    {308, 203},  // 2019 Volkswagen Golf GTI TCR
    {311, 204},  // 2004 Porsche Carrera GT
    {313, 74},  // 2018 Honda Accord
    {314, 205},  // 2010 Ford Mustang
    {316, 77},  // 2006 Dodge Charger SRT8
    {317, 206},  // 2016 Peugeot 308 GTi
    {318, 79},  // 1996 Subaru Legacy GT
    {320, 81},  // 2003 Nissan Sentra SE-R Spec V
    {322, 83},  // 1998 Peugeot 306 GTI-6
    {323, 84},  // 1998 Nissan Laurel Club S
    {324, 208},  // 1999 Lamborghini Diablo VT
    {325, 86},  // 2009 Mazdaspeed3
    {328, 209},  // 2008 Dodge Challenger SRT8
    {330, 91},  // 2002 Acura RSX Type-S
    {331, 210},  // 2011 BMW 1 Series M Coupe
    {332, 93},  // 2008 Smart ForTwo
    {334, 211},  // 2010 Ferrari 458 Italia
    {335, 96},  // 1988 Volvo 740 Turbo Estate
    {336, 97},  // 2004 Volkswagen Golf R32
    {337, 212},  // 2018 Dodge Challenger SRT Demon
    {339, 100},  // Modèle 101 à identifier
    {342, 213},  // 2003 Mini Cooper S
    {343, 104},  // 1990 Toyota Cressida
    {344, 105},  // 2003 Chevrolet Silverado SS
    {345, 214},  // 2006 Bugatti Veyron 16.4
    {346, 107},  // 2016 Renault Twingo GT
    {347, 108},  // 1996 Mercedes-Benz C36 AMG
    {349, 215},  // 1967 Toyota 2000GT
    {350, 111},  // 1993 Toyota Celica GT-Four
    {353, 114},  // 1986 Volkswagen Scirocco 16V
    {354, 115},  // 2007 Mazdaspeed6
    {355, 116},  // 1992 Lancia Delta HF Integrale Evoluzione
    {356, 217},  // 2019 BMW M140i
    {357, 118},  // 1977 Ford Escort RS2000
    {359, 120},  // 2007 Ford Crown Victoria Police Interceptor
    {360, 218},  // 2005 Ford GT
    {361, 122},  // 2001 Audi S4 Avant
    {363, 219},  // 2016 Honda NSX
    {364, 125},  // 1981 Toyota Starlet KP61
    {366, 220},  // 2001 Renault Clio V6
    {367, 128},  // 1990 Honda CRX Si
    {369, 221},  // 1971 Ford Mustang Mach 1
    {371, 132},  // 2006 Mitsubishi Lancer Evolution IX Wagon
    {372, 133},  // 1998 Honda Civic Type R
    {373, 222},  // 1969 Subaru R-2
    {375, 136},  // 2000 Toyota Altezza RS200
    {376, 223},  // 2014 Chevrolet SS
    {377, 138},  // 2012 Lexus LFA
    {380, 224},  // 2012 Pagani Huayra
    {381, 142},  // 1972 BMW 2002 tii
    {383, 225},  // 2011 Cadillac CTS-V Wagon
    {384, 145},  // 1988 Toyota Supra Turbo
    {386, 226},  // 2017 Koenigsegg Agera RS
    {387, 148},  // 2005 BMW 130i
    {389, 227},  // 2008 Lexus IS F
    {391, 152},  // 1989 Volvo 240 GL Estate
    {392, 228},  // 2018 Mercedes-AMG GT R
    {393, 154},  // 1974 Chevrolet Vega GT
    {394, 155},  // 1992 Lotus Omega
    {396, 229},  // 2000 Nissan Skyline GT-R NISMO 400R
    {397, 158},  // Modèle 159 à identifier
    {398, 159},  // 2005 Acura TSX
    {400, 230},  // 2017 Alfa Romeo Giulia Quadrifoglio
    {401, 162},  // 1991 Lexus LS400
    {402, 163},  // 1985 Toyota Hilux 4x4
    {403, 231},  // 2019 Alpine A110
    {405, 166},  // 1993 Volkswagen Golf VR6
    {407, 232},  // 2014 Jaguar F-Type V8 S
    {409, 170},  // 1973 Ford Escort Mexico
    {410, 233},  // Modèle 172 à identifier
    {411, 172},  // 1991 Suzuki Cappuccino
    {412, 173},  // 2003 Infiniti G35 Coupe
    {415, 176},  // 2004 Chrysler Crossfire SRT-6
    {416, 177},  // 2007 Chevrolet Cobalt SS
    {417, 235},  // 1965 Shelby Cobra 427
    {418, 179},  // 1962 Austin Mini Cooper
    {419, 180},  // 2010 Renault Mégane RS 250
    {421, 182},  // Modèle 183 à identifier
    {422, 236},  // 2011 Porsche 911 GT3 RS
    {424, 185},  // 2016 Mazda MX-5
    {425, 237},  // 2002 Ferrari Enzo
    {426, 238},  // 1988 Lamborghini Countach 5000 QV
    {428, 189},  // 1971 Datsun 510
    {429, 190},  // 2018 Hyundai Veloster N
}};

constexpr bool pairsAreSorted() {
    for (std::size_t i = 1; i < kPrimaryRowPairs.size(); ++i) {
        if (kPrimaryRowPairs[i - 1].row >= kPrimaryRowPairs[i].row) return false;
    }
    return true;
}
static_assert(pairsAreSorted(), "primary-row pairs must stay sorted by row for the lookup");

} // namespace

std::span<const PrimaryRowPair> primaryRowPairs() { return kPrimaryRowPairs; }

int primaryRowOf(int index) {
    const auto it = std::lower_bound(kPrimaryRowPairs.begin(), kPrimaryRowPairs.end(), index,
                                     [](const PrimaryRowPair& p, int row) { return p.row < row; });
    if (it != kPrimaryRowPairs.end() && it->row == index) return it->primary;
    return index;
}

bool isPrimaryRow(int index) { return primaryRowOf(index) == index; }

} // namespace korvane
