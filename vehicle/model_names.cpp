/*
 * Gives each body model a name: a fixed table indexed by model number, plus a short list of
 * replacement names that only content source 0 reads. modelName first brings the model number into
 * the table's range, then for source 0 looks for a replacement before falling back to the table.
 * Both accessors return views of constexpr static data built from string literals, so the
 * references, spans and string_views they hand out stay valid for the whole run and need no setup
 * call first.
 */
#include "vehicle/model_names.h"

#include <algorithm>

namespace korvane {

namespace {

// By model number: the name of the ORIGINAL body where a model has one, else
// the name of its main-group row.
constexpr std::array<std::string_view, kModelCount> kModelNames{
    "1992 Honda Civic",  // 0
    "1995 Mazda RX-7",  // 1
    "2004 Subaru Impreza WRX STi",  // 2
    "Nissan 350Z",  // 3
    "1998 Toyota Supra Turbo",  // 4
    "1999 Nissan Skyline GT-R V-Spec",  // 5
    "1990 Mazda MX-5 Miata",  // 6
    "2002 Mitsubishi Lancer Evolution VII",  // 7
    "1997 Acura Integra Type R",  // 8
    "2006 Volkswagen Golf GTI",  // 9
    "2001 Toyota Celica GT-S",  // 10
    "1986 Toyota Corolla GT-S AE86",  // 11
    "1989 Nissan 240SX",  // 12
    "2015 Ford Focus ST",  // 13
    "2009 Nissan GT-R",  // 14
    "1970 Chevrolet Chevelle SS 454",  // 15
    "1969 Ford Mustang Boss 429",  // 16
    "2000 Honda S2000",  // 17
    "2005 Volvo V70 R",  // 18
    "1994 BMW 325i",  // 19
    "2015 Dodge Challenger SRT Hellcat",  // 20
    "2007 Audi RS4",  // 21
    "1996 Toyota Chaser Tourer V",  // 22
    "1986 BMW M3",  // 23
    "2016 Honda Civic Type R",  // 24
    "1973 Porsche 911 Carrera RS",  // 25
    "2008 Mitsubishi Lancer Evolution X",  // 26
    "1967 Shelby GT500",  // 27
    "2012 Toyota 86",  // 28
    "1988 Volkswagen Golf GTI 16V",  // 29
    "1999 Ford F-150 SVT Lightning",  // 30
    "2003 Mercedes-Benz E55 AMG",  // 31
    "2002 Honda Civic",  // 32
    "2005 Chrysler 300C SRT8",  // 33
    "1991 Acura NSX",  // 34
    "2017 Ford Focus RS",  // 35
    "1983 Volkswagen Rabbit GTI",  // 36
    "2008 BMW M3",  // 37
    "1970 Plymouth Hemi Cuda",  // 38
    "2010 Audi R8 V10",  // 39
    "1995 Volkswagen Corrado VR6",  // 40
    "2013 Subaru BRZ",  // 41
    "1994 Ford Escort RS Cosworth",  // 42
    "2001 BMW M5",  // 43
    "1969 Dodge Charger R/T",  // 44
    "2005 Mazda RX-8",  // 45
    "1993 Mercedes-Benz 500E",  // 46
    "2020 Toyota GR Supra",  // 47
    "1994 Toyota MR2 Turbo",  // 48
    "1987 Porsche 944 Turbo",  // 49
    "2002 Subaru Impreza WRX Wagon",  // 50
    "1997 Mitsubishi 3000GT VR-4",  // 51
    "1957 Chevrolet Bel Air",  // 52
    "2013 Ford Mustang Boss 302",  // 53
    "1999 Honda Prelude Type SH",  // 54
    "2004 Pontiac GTO",  // 55
    "2006 Lotus Elise",  // 56
    "1995 Dodge Viper RT/10",  // 57
    "2018 Kia Stinger GT",  // 58
    "1995 Mercedes-Benz E320 Estate",  // 59
    "2007 Ford Shelby GT500",  // 60
    "1985 Toyota MR2",  // 61
    "2012 Chevrolet Camaro ZL1",  // 62
    "1974 Volkswagen Golf",  // 63
    "1988 Ford Sierra RS500 Cosworth",  // 64
    "2010 Mercedes-Benz C63 AMG",  // 65
    "1971 Nissan Skyline 2000 GT-R",  // 66
    "2014 Volkswagen Golf R",  // 67
    "1994 Toyota Aristo V300",  // 68
    "2019 Volkswagen Golf GTI TCR",  // 69
    "2001 Chevrolet Corvette Z06",  // 70
    "1993 Ford Mustang SVT Cobra",  // 71
    "2004 Porsche Carrera GT",  // 72
    "1992 Ford F-150 XLT",  // 73
    "2018 Honda Accord",  // 74
    "2010 Ford Mustang",  // 75
    "1982 Toyota Celica Supra",  // 76
    "2006 Dodge Charger SRT8",  // 77
    "2016 Peugeot 308 GTi",  // 78
    "1996 Subaru Legacy GT",  // 79
    "1972 Datsun 240Z",  // 80
    "2003 Nissan Sentra SE-R Spec V",  // 81
    "2016 Chevrolet Camaro SS",  // 82
    "1998 Peugeot 306 GTI-6",  // 83
    "1998 Nissan Laurel Club S",  // 84
    "1999 Lamborghini Diablo VT",  // 85
    "2009 Mazdaspeed3",  // 86
    "1970 Dodge Challenger R/T",  // 87
    "1994 Nissan 300ZX Twin Turbo",  // 88
    "2008 Dodge Challenger SRT8",  // 89
    "1966 Ford Bronco",  // 90
    "2002 Acura RSX Type-S",  // 91
    "2011 BMW 1 Series M Coupe",  // 92
    "2008 Smart ForTwo",  // 93
    "2007 Pontiac Solstice GXP",  // 94
    "2010 Ferrari 458 Italia",  // 95
    "1988 Volvo 740 Turbo Estate",  // 96
    "2004 Volkswagen Golf R32",  // 97
    "2018 Dodge Challenger SRT Demon",  // 98
    "1961 Jaguar E-Type",  // 99
    "Modèle 101 à identifier",  // 100
    "2010 Hyundai Genesis Coupe",  // 101
    "1998 Chevrolet Camaro Z28",  // 102
    "2003 Mini Cooper S",  // 103
    "1990 Toyota Cressida",  // 104
    "2003 Chevrolet Silverado SS",  // 105
    "2006 Bugatti Veyron 16.4",  // 106
    "2016 Renault Twingo GT",  // 107
    "1996 Mercedes-Benz C36 AMG",  // 108
    "2009 Pontiac G8 GXP",  // 109
    "1967 Toyota 2000GT",  // 110
    "1993 Toyota Celica GT-Four",  // 111
    "1977 Pontiac Firebird Trans Am",  // 112
    "2014 Chevrolet Corvette Stingray",  // 113
    "1986 Volkswagen Scirocco 16V",  // 114
    "2007 Mazdaspeed6",  // 115
    "1992 Lancia Delta HF Integrale Evoluzione",  // 116
    "2019 BMW M140i",  // 117
    "1977 Ford Escort RS2000",  // 118
    "2012 Ford F-150 SVT Raptor",  // 119
    "2007 Ford Crown Victoria Police Interceptor",  // 120
    "2005 Ford GT",  // 121
    "2001 Audi S4 Avant",  // 122
    "2012 Porsche Cayman R",  // 123
    "2016 Honda NSX",  // 124
    "1981 Toyota Starlet KP61",  // 125
    "1995 Toyota Soarer 2.5GT-T",  // 126
    "2001 Renault Clio V6",  // 127
    "1990 Honda CRX Si",  // 128
    "2016 Ford Mustang Shelby GT350",  // 129
    "1971 Ford Mustang Mach 1",  // 130
    "1965 Volkswagen Transporter",  // 131
    "2006 Mitsubishi Lancer Evolution IX Wagon",  // 132
    "1998 Honda Civic Type R",  // 133
    "1969 Subaru R-2",  // 134
    "1986 Mercedes-Benz 190E 2.3-16",  // 135
    "2000 Toyota Altezza RS200",  // 136
    "2014 Chevrolet SS",  // 137
    "2012 Lexus LFA",  // 138
    "1985 Audi Sport Quattro",  // 139
    "1996 Chevrolet Impala SS",  // 140
    "2012 Pagani Huayra",  // 141
    "1972 BMW 2002 tii",  // 142
    "2004 Cadillac CTS-V",  // 143
    "2011 Cadillac CTS-V Wagon",  // 144
    "1988 Toyota Supra Turbo",  // 145
    "1963 Chevrolet Corvette Sting Ray",  // 146
    "2017 Koenigsegg Agera RS",  // 147
    "2005 BMW 130i",  // 148
    "1989 Porsche 928 GT",  // 149
    "2008 Lexus IS F",  // 150
    "2000 Nissan Silvia S15 Spec-R",  // 151
    "1989 Volvo 240 GL Estate",  // 152
    "2018 Mercedes-AMG GT R",  // 153
    "1974 Chevrolet Vega GT",  // 154
    "1992 Lotus Omega",  // 155
    "1969 Chevrolet Camaro Z/28",  // 156
    "2000 Nissan Skyline GT-R NISMO 400R",  // 157
    "Modèle 159 à identifier",  // 158
    "2005 Acura TSX",  // 159
    "2014 Holden Commodore SS-V",  // 160
    "2017 Alfa Romeo Giulia Quadrifoglio",  // 161
    "1991 Lexus LS400",  // 162
    "1985 Toyota Hilux 4x4",  // 163
    "2019 Alpine A110",  // 164
    "1999 Porsche Boxster",  // 165
    "1993 Volkswagen Golf VR6",  // 166
    "2008 Chevrolet Corvette Z06",  // 167
    "2014 Jaguar F-Type V8 S",  // 168
    "1980 Renault 5 Turbo",  // 169
    "1973 Ford Escort Mexico",  // 170
    "Modèle 172 à identifier",  // 171
    "1991 Suzuki Cappuccino",  // 172
    "2003 Infiniti G35 Coupe",  // 173
    "1998 Nissan Silvia S14 Kouki",  // 174
    "2015 Nissan 370Z Nismo",  // 175
    "2004 Chrysler Crossfire SRT-6",  // 176
    "2007 Chevrolet Cobalt SS",  // 177
    "1965 Shelby Cobra 427",  // 178
    "1962 Austin Mini Cooper",  // 179
    "2010 Renault Mégane RS 250",  // 180
    "1989 Ferrari F40",  // 181
    "Modèle 183 à identifier",  // 182
    "2011 Porsche 911 GT3 RS",  // 183
    "1989 Nissan Skyline GT-R",  // 184
    "2016 Mazda MX-5",  // 185
    "2002 Ferrari Enzo",  // 186
    "1988 Lamborghini Countach 5000 QV",  // 187
    "1999 Lotus Esprit V8",  // 188
    "1971 Datsun 510",  // 189
    "2018 Hyundai Veloster N",  // 190
};

// Models whose VORNICK body is another car than the named one.
constexpr std::array<ModelNameException, 6> kVornickModelNames{{
    {63, "Porsche 911 Vornick (variante)"},
    {75, "Hypercar Vornick à identifier"},
    {85, "Lamborghini Huracán"},
    {121, "Hypercar Vornick à identifier"},
    {186, "Hypercar Vornick à identifier"},
    {187, "Lamborghini Gallardo"},
}};

} // namespace

// The table alone ignores the VORNICK replacements: entry 85 here is the Diablo even though source
// 0 shows another car, so a caller that wants the name a build actually displays should go through
// modelName instead.
const std::array<std::string_view, kModelCount>& modelNames() { return kModelNames; }

// The span covers all six replacements in table order; each model number appears in it once, so a
// caller can treat it as a lookup from model to name.
std::span<const ModelNameException> vornickModelNames() { return kVornickModelNames; }

std::string_view modelName(int model, int contentSource) {
    // The model is pulled into range before the replacement scan, so an out-of-range number can
    // never hit a replacement; modelName(-1, 0) and modelName(191, 0) both give model 0's table
    // name, since model 0 has no VORNICK entry.
    if (model < 0 || model >= kModelCount) model = 0;
    // Only source 0 is special: any other value, including negative or unknown sources, reads the
    // main table. Model 85 gives "Lamborghini Huracán" for source 0 but "1999 Lamborghini Diablo
    // VT" for source 1.
    if (contentSource == 0) {
        // A linear scan is enough for six entries; because no model repeats, the first match is
        // the only match and the order of the list does not change the result.
        for (const ModelNameException& e : kVornickModelNames) {
            if (e.model == model) return e.name;
        }
    }
    // After the range check the model is between 0 and kModelCount - 1, so the cast to size_t and
    // the index stay within the array.
    return kModelNames[static_cast<std::size_t>(model)];
}

} // namespace korvane
