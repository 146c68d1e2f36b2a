#include "vehicle/model_dimensions.h"

#include <algorithm>
#include <cmath>

namespace korvane {

namespace {

constexpr DimensionUnit Mm = DimensionUnit::Millimetre;
constexpr DimensionUnit In = DimensionUnit::Inch;

// Columns: unit, wheelbase, length, height, front overhang, body.
// Wheelbase, length and height are the makers' figures for the body named,
// in the unit they were published in (inches for the American cars); the
// front overhang is measured off side-view drawings of that body, and the
// rear overhang is what remains of the length. The models listed as "à
// identifier" have no real car: their figures are assumed for the class of
// body they are drawn as, and the three hypercars share the wheelbase of the
// car their ORIGINAL copy draws so the copies keep one wheel table.
constexpr std::array<ModelDimensions, kModelCount> kVornick{{
    {Mm, 2570, 4070, 1350, 765, "EG 3-door hatchback"},                      // 0 1992 Honda Civic
    {Mm, 2425, 4295, 1230, 960, "FD3S"},                                     // 1 1995 Mazda RX-7
    {Mm, 2525, 4465, 1425, 940, "GDB saloon"},                               // 2 2004 Subaru Impreza WRX STi
    {Mm, 2650, 4310, 1315, 880, "Z33 coupé"},                                // 3 Nissan 350Z
    {Mm, 2550, 4520, 1275, 1000, "JZA80"},                                   // 4 1998 Toyota Supra Turbo
    {Mm, 2665, 4600, 1360, 950, "BNR34"},                                    // 5 1999 Nissan Skyline GT-R V-Spec
    {Mm, 2265, 3970, 1235, 850, "NA roadster"},                              // 6 1990 Mazda MX-5 Miata
    {Mm, 2625, 4455, 1450, 925, "CT9A saloon"},                              // 7 2002 Mitsubishi Lancer Evolution VII
    {Mm, 2570, 4380, 1335, 900, "DC2 3-door, US bumpers"},                   // 8 1997 Acura Integra Type R
    {Mm, 2578, 4216, 1466, 870, "Mk5 3-door"},                               // 9 2006 Volkswagen Golf GTI
    {Mm, 2600, 4335, 1305, 920, "ZZT231 liftback"},                          // 10 2001 Toyota Celica GT-S
    {Mm, 2400, 4205, 1335, 850, "AE86 liftback, US bumpers"},                // 11 1986 Toyota Corolla GT-S AE86
    {Mm, 2475, 4520, 1290, 930, "S13 fastback"},                             // 12 1989 Nissan 240SX
    {Mm, 2648, 4362, 1484, 900, "Mk3 5-door"},                               // 13 2015 Ford Focus ST
    {Mm, 2780, 4655, 1370, 1000, "R35"},                                     // 14 2009 Nissan GT-R
    {In, 112.0, 197.2, 52.7, 37.4, "A-body sport coupé"},                    // 15 1970 Chevrolet Chevelle SS 454
    {In, 108.0, 187.4, 50.3, 36.2, "SportsRoof"},                            // 16 1969 Ford Mustang Boss 429
    {Mm, 2400, 4135, 1285, 880, "AP1"},                                      // 17 2000 Honda S2000
    {Mm, 2755, 4710, 1470, 900, "P2 estate"},                                // 18 2005 Volvo V70 R
    {Mm, 2700, 4433, 1393, 780, "E36 saloon"},                               // 19 1994 BMW 325i
    {In, 116.2, 197.9, 57.0, 37.4, "LC coupé"},                              // 20 2015 Dodge Challenger SRT Hellcat
    {Mm, 2648, 4589, 1415, 1000, "B7 saloon"},                               // 21 2007 Audi RS4
    {Mm, 2730, 4715, 1400, 920, "JZX100"},                                   // 22 1996 Toyota Chaser Tourer V
    {Mm, 2562, 4345, 1370, 780, "E30 coupé"},                                // 23 1986 BMW M3
    {Mm, 2700, 4557, 1434, 970, "FK8 5-door"},                               // 24 2016 Honda Civic Type R
    {Mm, 2271, 4147, 1320, 840, "911 2.7 RS"},                               // 25 1973 Porsche 911 Carrera RS
    {Mm, 2650, 4495, 1480, 920, "CZ4A saloon"},                              // 26 2008 Mitsubishi Lancer Evolution X
    {In, 108.0, 186.6, 51.6, 36.6, "fastback"},                              // 27 1967 Shelby GT500
    {Mm, 2570, 4240, 1285, 840, "ZN6"},                                      // 28 2012 Toyota 86
    {Mm, 2475, 3985, 1405, 780, "Mk2 3-door"},                               // 29 1988 Volkswagen Golf GTI 16V
    {In, 119.8, 202.2, 70.0, 36.0, "regular cab, short flareside bed"},     // 30 1999 Ford F-150 SVT Lightning
    {Mm, 2854, 4818, 1450, 930, "W211 saloon"},                              // 31 2003 Mercedes-Benz E55 AMG
    {Mm, 2570, 4140, 1445, 900, "EP3 3-door"},                               // 32 2002 Honda Civic
    {In, 120.0, 196.8, 58.0, 36.0, "LX saloon"},                             // 33 2005 Chrysler 300C SRT8
    {Mm, 2530, 4405, 1170, 990, "NA1"},                                      // 34 1991 Acura NSX
    {Mm, 2647, 4390, 1472, 920, "Mk3 5-door"},                               // 35 2017 Ford Focus RS
    {Mm, 2400, 3890, 1390, 720, "Mk1 3-door, US bumpers"},                   // 36 1983 Volkswagen Rabbit GTI
    {Mm, 2761, 4580, 1435, 820, "E90 saloon"},                               // 37 2008 BMW M3
    {In, 108.0, 186.7, 50.9, 36.4, "E-body coupé"},                          // 38 1970 Plymouth Hemi Cuda
    {Mm, 2650, 4435, 1252, 985, "Typ 42"},                                   // 39 2010 Audi R8 V10
    {Mm, 2470, 4049, 1320, 850, "Corrado"},                                  // 40 1995 Volkswagen Corrado VR6
    {Mm, 2570, 4235, 1300, 840, "ZC6"},                                      // 41 2013 Subaru BRZ
    {Mm, 2551, 4211, 1425, 850, "Escort RS Cosworth"},                       // 42 1994 Ford Escort RS Cosworth
    {Mm, 2830, 4784, 1412, 830, "E39 saloon"},                               // 43 2001 BMW M5
    {In, 117.0, 208.0, 53.0, 38.0, "B-body hardtop"},                        // 44 1969 Dodge Charger R/T
    {Mm, 2700, 4430, 1340, 870, "SE3P"},                                     // 45 2005 Mazda RX-8
    {Mm, 2800, 4750, 1410, 900, "W124 saloon"},                              // 46 1993 Mercedes-Benz 500E
    {Mm, 2470, 4380, 1290, 1000, "DB coupé"},                                // 47 2020 Toyota GR Supra
    {Mm, 2400, 4170, 1235, 980, "SW20"},                                     // 48 1994 Toyota MR2 Turbo
    {Mm, 2400, 4230, 1275, 880, "951"},                                      // 49 1987 Porsche 944 Turbo
    {Mm, 2525, 4415, 1485, 930, "GGA wagon"},                                // 50 2002 Subaru Impreza WRX Wagon
    {Mm, 2470, 4580, 1285, 1040, "Z16A"},                                    // 51 1997 Mitsubishi 3000GT VR-4
    {In, 115.0, 200.0, 58.6, 34.3, "two-door hardtop"},                      // 52 1957 Chevrolet Bel Air
    {In, 107.1, 188.5, 54.1, 38.2, "S197 coupé"},                            // 53 2013 Ford Mustang Boss 302
    {Mm, 2585, 4520, 1315, 960, "BB6"},                                      // 54 1999 Honda Prelude Type SH
    {In, 109.8, 189.8, 54.9, 37.4, "V2 coupé"},                              // 55 2004 Pontiac GTO
    {Mm, 2300, 3785, 1117, 760, "S2 roadster"},                              // 56 2006 Lotus Elise
    {In, 96.2, 175.1, 44.0, 40.9, "SR I roadster"},                          // 57 1995 Dodge Viper RT/10
    {Mm, 2905, 4830, 1400, 900, "CK fastback"},                              // 58 2018 Kia Stinger GT
    {Mm, 2800, 4765, 1490, 900, "S124 estate"},                              // 59 1995 Mercedes-Benz E320 Estate
    {In, 107.1, 187.6, 54.5, 39.0, "S197 coupé"},                            // 60 2007 Ford Shelby GT500
    {Mm, 2320, 3950, 1250, 820, "AW11"},                                     // 61 1985 Toyota MR2
    {In, 112.3, 192.3, 54.2, 37.8, "fifth generation coupé"},                // 62 2012 Chevrolet Camaro ZL1
    {Mm, 2450, 4491, 1303, 880, "assumed: 991 Carrera coupé"},               // 63 Porsche 911 Vornick (variante)
    {Mm, 2609, 4459, 1377, 880, "Sierra 3-door"},                            // 64 1988 Ford Sierra RS500 Cosworth
    {Mm, 2765, 4726, 1435, 910, "W204 saloon"},                              // 65 2010 Mercedes-Benz C63 AMG
    {Mm, 2570, 4330, 1370, 800, "KPGC10 hardtop"},                           // 66 1971 Nissan Skyline 2000 GT-R
    {Mm, 2630, 4276, 1436, 880, "Mk7 5-door"},                               // 67 2014 Volkswagen Golf R
    {Mm, 2780, 4865, 1420, 950, "JZS147"},                                   // 68 1994 Toyota Aristo V300
    {Mm, 2631, 4275, 1440, 880, "Mk7.5 5-door"},                             // 69 2019 Volkswagen Golf GTI TCR
    {In, 104.5, 179.7, 47.7, 39.0, "C5 fixed-roof coupé"},                   // 70 2001 Chevrolet Corvette Z06
    {In, 100.5, 179.6, 52.1, 36.6, "Fox hatchback"},                         // 71 1993 Ford Mustang SVT Cobra
    {Mm, 2730, 4613, 1166, 990, "980"},                                      // 72 2004 Porsche Carrera GT
    {In, 116.8, 197.1, 70.8, 33.0, "regular cab, short bed"},               // 73 1992 Ford F-150 XLT
    {Mm, 2830, 4882, 1450, 960, "tenth generation saloon"},                  // 74 2018 Honda Accord
    {Mm, 2720, 4680, 1130, 880, "assumed: mid-engined hypercar"},           // 75 Hypercar Vornick à identifier
    {Mm, 2615, 4660, 1320, 900, "A60 liftback"},                             // 76 1982 Toyota Celica Supra
    {In, 120.0, 200.1, 58.2, 38.2, "LX saloon"},                             // 77 2006 Dodge Charger SRT8
    {Mm, 2617, 4253, 1446, 880, "T9 5-door"},                                // 78 2016 Peugeot 308 GTi
    {Mm, 2630, 4605, 1405, 900, "BD saloon"},                                // 79 1996 Subaru Legacy GT
    {Mm, 2305, 4115, 1285, 860, "S30"},                                      // 80 1972 Datsun 240Z
    {Mm, 2535, 4510, 1410, 940, "B15 saloon"},                               // 81 2003 Nissan Sentra SE-R Spec V
    {In, 110.7, 188.3, 53.1, 36.2, "sixth generation coupé"},                // 82 2016 Chevrolet Camaro SS
    {Mm, 2580, 4030, 1380, 770, "306 3-door"},                               // 83 1998 Peugeot 306 GTI-6
    {Mm, 2720, 4765, 1415, 900, "C35 saloon"},                               // 84 1998 Nissan Laurel Club S
    {Mm, 2620, 4459, 1165, 1000, "LP610-4"},                                 // 85 Lamborghini Huracán
    {Mm, 2640, 4505, 1470, 920, "BL 5-door"},                                // 86 2009 Mazdaspeed3
    {In, 110.0, 191.3, 50.9, 37.4, "E-body coupé"},                          // 87 1970 Dodge Challenger R/T
    {Mm, 2450, 4310, 1255, 920, "Z32 two-seater"},                           // 88 1994 Nissan 300ZX Twin Turbo
    {In, 116.0, 197.7, 57.0, 37.4, "LC coupé"},                              // 89 2008 Dodge Challenger SRT8
    {In, 92.0, 152.1, 71.6, 25.0, "wagon"},                                  // 90 1966 Ford Bronco
    {Mm, 2570, 4375, 1400, 930, "DC5"},                                      // 91 2002 Acura RSX Type-S
    {Mm, 2660, 4380, 1420, 800, "E82"},                                      // 92 2011 BMW 1 Series M Coupe
    {Mm, 1867, 2695, 1542, 500, "451 coupé"},                                // 93 2008 Smart ForTwo
    {In, 95.1, 157.2, 50.3, 32.3, "roadster"},                               // 94 2007 Pontiac Solstice GXP
    {Mm, 2650, 4527, 1213, 1030, "F142"},                                    // 95 2010 Ferrari 458 Italia
    {Mm, 2770, 4785, 1435, 870, "740 estate"},                               // 96 1988 Volvo 740 Turbo Estate
    {Mm, 2511, 4149, 1446, 820, "Mk4 3-door"},                               // 97 2004 Volkswagen Golf R32
    {In, 116.2, 197.9, 57.5, 37.6, "LC coupé"},                              // 98 2018 Dodge Challenger SRT Demon
    {In, 96.0, 175.3, 48.1, 40.2, "Series 1 fixed-head coupé"},              // 99 1961 Jaguar E-Type
    {Mm, 2625, 4480, 1390, 870, "assumed: eighties saloon"},                 // 100 Modèle 101 à identifier
    {Mm, 2820, 4630, 1385, 920, "BK coupé"},                                 // 101 2010 Hyundai Genesis Coupe
    {In, 101.1, 193.5, 51.2, 43.3, "fourth generation coupé"},               // 102 1998 Chevrolet Camaro Z28
    {Mm, 2467, 3655, 1416, 640, "R53"},                                      // 103 2003 Mini Cooper S
    {Mm, 2680, 4820, 1370, 920, "X80 saloon"},                               // 104 1990 Toyota Cressida
    {In, 143.5, 227.6, 72.8, 35.0, "extended cab, short box"},               // 105 2003 Chevrolet Silverado SS
    {Mm, 2710, 4462, 1206, 990, "16.4"},                                     // 106 2006 Bugatti Veyron 16.4
    {Mm, 2492, 3610, 1541, 600, "Twingo III"},                               // 107 2016 Renault Twingo GT
    {Mm, 2690, 4487, 1410, 880, "W202 saloon"},                              // 108 1996 Mercedes-Benz C36 AMG
    {In, 114.8, 196.1, 57.7, 37.0, "saloon"},                                // 109 2009 Pontiac G8 GXP
    {Mm, 2330, 4175, 1160, 950, "MF10"},                                     // 110 1967 Toyota 2000GT
    {Mm, 2525, 4420, 1305, 950, "ST185 liftback"},                           // 111 1993 Toyota Celica GT-Four
    {In, 108.1, 196.8, 49.1, 42.9, "second generation coupé"},               // 112 1977 Pontiac Firebird Trans Am
    {In, 106.7, 176.9, 48.6, 38.6, "C7 coupé"},                              // 113 2014 Chevrolet Corvette Stingray
    {Mm, 2400, 4050, 1300, 830, "Mk2 Scirocco"},                             // 114 1986 Volkswagen Scirocco 16V
    {Mm, 2675, 4755, 1435, 950, "GG saloon"},                                // 115 2007 Mazdaspeed6
    {Mm, 2480, 3900, 1365, 720, "Evoluzione"},                               // 116 1992 Lancia Delta HF Integrale Evoluzione
    {Mm, 2690, 4341, 1411, 790, "F20 5-door"},                               // 117 2019 BMW M140i
    {Mm, 2400, 4145, 1380, 850, "Mk2 2-door"},                               // 118 1977 Ford Escort RS2000
    {In, 144.5, 220.9, 78.4, 36.0, "SuperCrew"},                             // 119 2012 Ford F-150 SVT Raptor
    {In, 114.7, 212.0, 58.3, 40.0, "P71 saloon"},                            // 120 2007 Ford Crown Victoria Police Interceptor
    {Mm, 2710, 4750, 1120, 1108, "assumed: mid-engined hypercar"},          // 121 Hypercar Vornick à identifier
    {Mm, 2607, 4518, 1416, 970, "B5 Avant"},                                 // 122 2001 Audi S4 Avant
    {Mm, 2415, 4347, 1295, 980, "987 coupé"},                                // 123 2012 Porsche Cayman R
    {Mm, 2630, 4487, 1204, 1010, "NC1"},                                     // 124 2016 Honda NSX
    {Mm, 2300, 3710, 1380, 640, "KP61 3-door"},                              // 125 1981 Toyota Starlet KP61
    {Mm, 2690, 4900, 1345, 960, "JZZ30"},                                    // 126 1995 Toyota Soarer 2.5GT-T
    {Mm, 2510, 3810, 1365, 640, "Phase 1"},                                  // 127 2001 Renault Clio V6
    {Mm, 2300, 3755, 1270, 800, "EF8"},                                      // 128 1990 Honda CRX Si
    {In, 107.1, 189.7, 53.6, 39.4, "S550 fastback"},                         // 129 2016 Ford Mustang Shelby GT350
    {In, 109.0, 189.5, 50.1, 39.4, "SportsRoof"},                            // 130 1971 Ford Mustang Mach 1
    {Mm, 2400, 4280, 1940, 900, "T1 bus"},                                   // 131 1965 Volkswagen Transporter
    {Mm, 2625, 4530, 1490, 925, "CT9W wagon"},                               // 132 2006 Mitsubishi Lancer Evolution IX Wagon
    {Mm, 2620, 4180, 1360, 860, "EK9"},                                      // 133 1998 Honda Civic Type R
    {Mm, 1920, 2995, 1345, 465, "R-2"},                                      // 134 1969 Subaru R-2
    {Mm, 2665, 4430, 1361, 820, "W201 saloon"},                              // 135 1986 Mercedes-Benz 190E 2.3-16
    {Mm, 2670, 4400, 1410, 820, "XE10 saloon"},                              // 136 2000 Toyota Altezza RS200
    {In, 114.8, 195.5, 57.5, 37.4, "VF saloon"},                             // 137 2014 Chevrolet SS
    {Mm, 2605, 4505, 1220, 930, "LFA"},                                      // 138 2012 Lexus LFA
    {Mm, 2224, 4160, 1345, 1000, "short-wheelbase Sport quattro"},           // 139 1985 Audi Sport Quattro
    {In, 115.9, 214.1, 54.7, 40.6, "B-body saloon"},                         // 140 1996 Chevrolet Impala SS
    {Mm, 2795, 4605, 1169, 950, "Huayra coupé"},                             // 141 2012 Pagani Huayra
    {Mm, 2500, 4230, 1410, 700, "E10 2-door"},                               // 142 1972 BMW 2002 tii
    {In, 113.4, 190.1, 56.7, 33.5, "first generation saloon"},               // 143 2004 Cadillac CTS-V
    {In, 113.4, 191.3, 59.1, 35.4, "second generation wagon"},               // 144 2011 Cadillac CTS-V Wagon
    {Mm, 2595, 4620, 1310, 960, "MA70 liftback"},                            // 145 1988 Toyota Supra Turbo
    {In, 98.0, 175.3, 49.8, 39.4, "C2 split-window coupé"},                  // 146 1963 Chevrolet Corvette Sting Ray
    {Mm, 2662, 4293, 1120, 920, "Agera RS"},                                 // 147 2017 Koenigsegg Agera RS
    {Mm, 2660, 4227, 1430, 780, "E87 5-door"},                               // 148 2005 BMW 130i
    {Mm, 2500, 4520, 1282, 940, "928 GT"},                                   // 149 1989 Porsche 928 GT
    {Mm, 2730, 4660, 1415, 880, "USE20 saloon"},                             // 150 2008 Lexus IS F
    {Mm, 2525, 4445, 1285, 880, "S15"},                                      // 151 2000 Nissan Silvia S15 Spec-R
    {Mm, 2640, 4785, 1435, 910, "245 estate"},                               // 152 1989 Volvo 240 GL Estate
    {Mm, 2630, 4551, 1284, 980, "C190 coupé"},                               // 153 2018 Mercedes-AMG GT R
    {In, 97.0, 176.4, 50.0, 35.0, "hatchback coupé"},                        // 154 1974 Chevrolet Vega GT
    {Mm, 2730, 4768, 1437, 930, "Omega A saloon"},                           // 155 1992 Lotus Omega
    {In, 108.0, 186.0, 51.6, 35.4, "first generation coupé"},                // 156 1969 Chevrolet Camaro Z/28
    {Mm, 2720, 4675, 1360, 950, "BCNR33"},                                   // 157 2000 Nissan Skyline GT-R NISMO 400R
    {Mm, 2560, 4450, 1320, 900, "assumed: seventies coupé"},                 // 158 Modèle 159 à identifier
    {Mm, 2670, 4657, 1456, 920, "CL9 saloon"},                               // 159 2005 Acura TSX
    {Mm, 2915, 4964, 1471, 950, "VF saloon"},                                // 160 2014 Holden Commodore SS-V
    {Mm, 2820, 4639, 1426, 800, "952 saloon"},                               // 161 2017 Alfa Romeo Giulia Quadrifoglio
    {Mm, 2815, 4995, 1400, 960, "UCF10"},                                    // 162 1991 Lexus LS400
    {Mm, 2620, 4435, 1680, 790, "N60 regular cab"},                          // 163 1985 Toyota Hilux 4x4
    {Mm, 2419, 4180, 1252, 860, "A110 (2017)"},                              // 164 2019 Alpine A110
    {Mm, 2415, 4315, 1290, 900, "986"},                                      // 165 1999 Porsche Boxster
    {Mm, 2475, 4074, 1422, 830, "Mk3 3-door"},                               // 166 1993 Volkswagen Golf VR6
    {In, 105.7, 175.6, 49.0, 37.8, "C6 Z06"},                                // 167 2008 Chevrolet Corvette Z06
    {Mm, 2622, 4470, 1308, 900, "X152 convertible"},                         // 168 2014 Jaguar F-Type V8 S
    {Mm, 2430, 3664, 1323, 540, "5 Turbo"},                                  // 169 1980 Renault 5 Turbo
    {Mm, 2400, 3978, 1346, 740, "Mk1 2-door"},                               // 170 1973 Ford Escort Mexico
    {Mm, 2540, 4050, 1400, 800, "assumed: nineties 5-door hatchback"},      // 171 Modèle 172 à identifier
    {Mm, 2060, 3295, 1185, 600, "EA11R"},                                    // 172 1991 Suzuki Cappuccino
    {Mm, 2850, 4628, 1392, 880, "V35 coupé"},                                // 173 2003 Infiniti G35 Coupe
    {Mm, 2525, 4520, 1295, 910, "S14 coupé"},                                // 174 1998 Nissan Silvia S14 Kouki
    {Mm, 2550, 4330, 1315, 950, "Z34 Nismo"},                                // 175 2015 Nissan 370Z Nismo
    {Mm, 2400, 4059, 1307, 830, "ZH coupé"},                                 // 176 2004 Chrysler Crossfire SRT-6
    {In, 103.3, 180.5, 55.7, 35.8, "coupé"},                                 // 177 2007 Chevrolet Cobalt SS
    {In, 90.0, 156.0, 49.0, 32.3, "427 roadster"},                           // 178 1965 Shelby Cobra 427
    {Mm, 2036, 3054, 1346, 500, "Mk1 saloon"},                               // 179 1962 Austin Mini Cooper
    {Mm, 2640, 4299, 1435, 920, "Mégane III coupé"},                         // 180 2010 Renault Mégane RS 250
    {Mm, 2450, 4358, 1124, 1030, "F40"},                                     // 181 1989 Ferrari F40
    {Mm, 0, 3900, 1300, 0, "assumed: wheelless pod"},                        // 182 Modèle 183 à identifier
    {Mm, 2355, 4460, 1260, 880, "997.2 GT3 RS"},                             // 183 2011 Porsche 911 GT3 RS
    {Mm, 2615, 4545, 1340, 900, "BNR32"},                                    // 184 1989 Nissan Skyline GT-R
    {Mm, 2310, 3915, 1235, 760, "ND roadster"},                              // 185 2016 Mazda MX-5
    {Mm, 2650, 4800, 1130, 1158, "assumed: mid-engined hypercar"},          // 186 Hypercar Vornick à identifier
    {Mm, 2560, 4300, 1165, 990, "LP560-4"},                                  // 187 Lamborghini Gallardo
    {Mm, 2438, 4414, 1150, 1030, "Esprit V8"},                               // 188 1999 Lotus Esprit V8
    {Mm, 2420, 4120, 1405, 760, "510 2-door, US bumpers"},                   // 189 1971 Datsun 510
    {Mm, 2650, 4250, 1399, 910, "JS"},                                       // 190 2018 Hyundai Veloster N
}};

// The ORIGINAL and KELDORAVINE copies of these models are other cars.
constexpr std::array<OtherBodyDimensions, 6> kOther{{
    {63, {Mm, 2400, 3705, 1410, 650, "Mk1 3-door"}},                  // 1974 Volkswagen Golf
    {75, {In, 107.1, 188.1, 55.6, 37.8, "S197 coupé"}},               // 2010 Ford Mustang
    {85, {Mm, 2650, 4470, 1115, 1000, "Diablo VT"}},                   // 1999 Lamborghini Diablo VT
    {121, {In, 106.7, 182.8, 44.3, 39.4, "GT (2005)"}},                // 2005 Ford GT
    {186, {Mm, 2650, 4702, 1147, 1060, "Enzo"}},                       // 2002 Ferrari Enzo
    {187, {Mm, 2500, 4140, 1070, 1000, "Countach 5000 QV"}},           // 1988 Lamborghini Countach 5000 QV
}};

// The tyre each body left the factory on (front axle where the axles
// differ), as written on its sidewall: metric "width/aspectRrim" (rim in
// inches, 13.4 for the 340 mm TRX rim), or the older bias-ply "section-rim"
// in inches. Its radius puts the body on its axle: the wheel centre stands
// that high above the road.
constexpr std::array<std::string_view, kModelCount> kTyres{{
    "185/60R14",     // 0 1992 Honda Civic
    "225/50R16",     // 1 1995 Mazda RX-7
    "225/45R17",     // 2 2004 Subaru Impreza WRX STi
    "225/45R18",     // 3 Nissan 350Z
    "235/45R17",     // 4 1998 Toyota Supra Turbo
    "245/40R18",     // 5 1999 Nissan Skyline GT-R V-Spec
    "185/60R14",     // 6 1990 Mazda MX-5 Miata
    "235/45R17",     // 7 2002 Mitsubishi Lancer Evolution VII
    "195/55R15",     // 8 1997 Acura Integra Type R
    "225/45R17",     // 9 2006 Volkswagen Golf GTI
    "205/50R16",     // 10 2001 Toyota Celica GT-S
    "185/60R14",     // 11 1986 Toyota Corolla GT-S AE86
    "195/60R15",     // 12 1989 Nissan 240SX
    "235/40R18",     // 13 2015 Ford Focus ST
    "255/40R20",     // 14 2009 Nissan GT-R
    "235/70R15",     // 15 1970 Chevrolet Chevelle SS 454
    "245/60R15",     // 16 1969 Ford Mustang Boss 429
    "205/55R16",     // 17 2000 Honda S2000
    "235/40R18",     // 18 2005 Volvo V70 R
    "205/60R15",     // 19 1994 BMW 325i
    "275/40R20",     // 20 2015 Dodge Challenger SRT Hellcat
    "255/40R18",     // 21 2007 Audi RS4
    "225/50R16",     // 22 1996 Toyota Chaser Tourer V
    "205/55R15",     // 23 1986 BMW M3
    "245/30R20",     // 24 2016 Honda Civic Type R
    "185/70R15",     // 25 1973 Porsche 911 Carrera RS
    "245/40R18",     // 26 2008 Mitsubishi Lancer Evolution X
    "215/70R15",     // 27 1967 Shelby GT500
    "215/45R17",     // 28 2012 Toyota 86
    "185/60R14",     // 29 1988 Volkswagen Golf GTI 16V
    "295/45R18",     // 30 1999 Ford F-150 SVT Lightning
    "245/40R18",     // 31 2003 Mercedes-Benz E55 AMG
    "205/55R16",     // 32 2002 Honda Civic
    "245/45R20",     // 33 2005 Chrysler 300C SRT8
    "205/50R15",     // 34 1991 Acura NSX
    "235/35R19",     // 35 2017 Ford Focus RS
    "185/60R14",     // 36 1983 Volkswagen Rabbit GTI
    "245/40R18",     // 37 2008 BMW M3
    "245/60R15",     // 38 1970 Plymouth Hemi Cuda
    "235/35R19",     // 39 2010 Audi R8 V10
    "205/50R15",     // 40 1995 Volkswagen Corrado VR6
    "215/45R17",     // 41 2013 Subaru BRZ
    "225/45R16",     // 42 1994 Ford Escort RS Cosworth
    "245/40R18",     // 43 2001 BMW M5
    "225/70R14",     // 44 1969 Dodge Charger R/T
    "225/45R18",     // 45 2005 Mazda RX-8
    "225/55R16",     // 46 1993 Mercedes-Benz 500E
    "255/35R19",     // 47 2020 Toyota GR Supra
    "205/55R15",     // 48 1994 Toyota MR2 Turbo
    "225/50R16",     // 49 1987 Porsche 944 Turbo
    "205/55R16",     // 50 2002 Subaru Impreza WRX Wagon
    "245/40R18",     // 51 1997 Mitsubishi 3000GT VR-4
    "7.50-14",       // 52 1957 Chevrolet Bel Air
    "255/40R19",     // 53 2013 Ford Mustang Boss 302
    "205/50R16",     // 54 1999 Honda Prelude Type SH
    "245/45R17",     // 55 2004 Pontiac GTO
    "175/55R16",     // 56 2006 Lotus Elise
    "275/40R17",     // 57 1995 Dodge Viper RT/10
    "225/40R19",     // 58 2018 Kia Stinger GT
    "195/65R15",     // 59 1995 Mercedes-Benz E320 Estate
    "255/45R18",     // 60 2007 Ford Shelby GT500
    "185/60R14",     // 61 1985 Toyota MR2
    "285/35R20",     // 62 2012 Chevrolet Camaro ZL1
    "235/40R19",     // 63 Porsche 911 Vornick (variante)
    "205/50R15",     // 64 1988 Ford Sierra RS500 Cosworth
    "235/40R18",     // 65 2010 Mercedes-Benz C63 AMG
    "175/80R14",     // 66 1971 Nissan Skyline 2000 GT-R
    "225/40R18",     // 67 2014 Volkswagen Golf R
    "225/55R16",     // 68 1994 Toyota Aristo V300
    "235/35R19",     // 69 2019 Volkswagen Golf GTI TCR
    "265/40R17",     // 70 2001 Chevrolet Corvette Z06
    "245/45R17",     // 71 1993 Ford Mustang SVT Cobra
    "265/35R19",     // 72 2004 Porsche Carrera GT
    "235/75R15",     // 73 1992 Ford F-150 XLT
    "225/50R17",     // 74 2018 Honda Accord
    "265/35R20",     // 75 Hypercar Vornick à identifier
    "215/60R14",     // 76 1982 Toyota Celica Supra
    "245/45R20",     // 77 2006 Dodge Charger SRT8
    "235/35R19",     // 78 2016 Peugeot 308 GTi
    "205/55R16",     // 79 1996 Subaru Legacy GT
    "175/80R14",     // 80 1972 Datsun 240Z
    "215/45R17",     // 81 2003 Nissan Sentra SE-R Spec V
    "245/40R20",     // 82 2016 Chevrolet Camaro SS
    "205/50R16",     // 83 1998 Peugeot 306 GTI-6
    "205/55R16",     // 84 1998 Nissan Laurel Club S
    "245/35R20",     // 85 Lamborghini Huracán
    "225/40R18",     // 86 2009 Mazdaspeed3
    "225/70R14",     // 87 1970 Dodge Challenger R/T
    "225/50R16",     // 88 1994 Nissan 300ZX Twin Turbo
    "245/45R20",     // 89 2008 Dodge Challenger SRT8
    "7.35-15",       // 90 1966 Ford Bronco
    "205/55R16",     // 91 2002 Acura RSX Type-S
    "245/35R19",     // 92 2011 BMW 1 Series M Coupe
    "155/60R15",     // 93 2008 Smart ForTwo
    "245/45R18",     // 94 2007 Pontiac Solstice GXP
    "235/35R20",     // 95 2010 Ferrari 458 Italia
    "185/70R14",     // 96 1988 Volvo 740 Turbo Estate
    "225/40R18",     // 97 2004 Volkswagen Golf R32
    "315/40R18",     // 98 2018 Dodge Challenger SRT Demon
    "6.40-15",       // 99 1961 Jaguar E-Type
    "195/60R14",     // 100 Modèle 101 à identifier
    "225/45R18",     // 101 2010 Hyundai Genesis Coupe
    "245/50R16",     // 102 1998 Chevrolet Camaro Z28
    "195/55R16",     // 103 2003 Mini Cooper S
    "195/70R14",     // 104 1990 Toyota Cressida
    "275/55R20",     // 105 2003 Chevrolet Silverado SS
    "265/35R20",     // 106 2006 Bugatti Veyron 16.4
    "185/50R16",     // 107 2016 Renault Twingo GT
    "225/45R17",     // 108 1996 Mercedes-Benz C36 AMG
    "245/40R19",     // 109 2009 Pontiac G8 GXP
    "165/80R15",     // 110 1967 Toyota 2000GT
    "215/50R15",     // 111 1993 Toyota Celica GT-Four
    "225/70R15",     // 112 1977 Pontiac Firebird Trans Am
    "245/40R18",     // 113 2014 Chevrolet Corvette Stingray
    "185/60R14",     // 114 1986 Volkswagen Scirocco 16V
    "215/45R18",     // 115 2007 Mazdaspeed6
    "205/45R16",     // 116 1992 Lancia Delta HF Integrale Evoluzione
    "225/40R18",     // 117 2019 BMW M140i
    "175/70R13",     // 118 1977 Ford Escort RS2000
    "315/70R17",     // 119 2012 Ford F-150 SVT Raptor
    "225/60R16",     // 120 2007 Ford Crown Victoria Police Interceptor
    "265/35R20",     // 121 Hypercar Vornick à identifier
    "225/45R17",     // 122 2001 Audi S4 Avant
    "235/35R19",     // 123 2012 Porsche Cayman R
    "245/35R19",     // 124 2016 Honda NSX
    "145/80R13",     // 125 1981 Toyota Starlet KP61
    "215/60R15",     // 126 1995 Toyota Soarer 2.5GT-T
    "205/50R17",     // 127 2001 Renault Clio V6
    "185/60R14",     // 128 1990 Honda CRX Si
    "295/35R19",     // 129 2016 Ford Mustang Shelby GT350
    "215/70R14",     // 130 1971 Ford Mustang Mach 1
    "7.00-14",       // 131 1965 Volkswagen Transporter
    "235/45R17",     // 132 2006 Mitsubishi Lancer Evolution IX Wagon
    "195/55R15",     // 133 1998 Honda Civic Type R
    "4.80-10",       // 134 1969 Subaru R-2
    "205/55R15",     // 135 1986 Mercedes-Benz 190E 2.3-16
    "215/45R17",     // 136 2000 Toyota Altezza RS200
    "245/40R19",     // 137 2014 Chevrolet SS
    "265/35R20",     // 138 2012 Lexus LFA
    "225/50R15",     // 139 1985 Audi Sport Quattro
    "255/50R17",     // 140 1996 Chevrolet Impala SS
    "255/35R19",     // 141 2012 Pagani Huayra
    "165/80R13",     // 142 1972 BMW 2002 tii
    "245/45R18",     // 143 2004 Cadillac CTS-V
    "255/40R19",     // 144 2011 Cadillac CTS-V Wagon
    "225/50R16",     // 145 1988 Toyota Supra Turbo
    "6.70-15",       // 146 1963 Chevrolet Corvette Sting Ray
    "265/35R19",     // 147 2017 Koenigsegg Agera RS
    "225/45R17",     // 148 2005 BMW 130i
    "225/50R16",     // 149 1989 Porsche 928 GT
    "225/40R19",     // 150 2008 Lexus IS F
    "215/45R17",     // 151 2000 Nissan Silvia S15 Spec-R
    "185/70R14",     // 152 1989 Volvo 240 GL Estate
    "275/35R19",     // 153 2018 Mercedes-AMG GT R
    "185/70R13",     // 154 1974 Chevrolet Vega GT
    "235/45R17",     // 155 1992 Lotus Omega
    "215/70R15",     // 156 1969 Chevrolet Camaro Z/28
    "275/35R18",     // 157 2000 Nissan Skyline GT-R NISMO 400R
    "205/70R14",     // 158 Modèle 159 à identifier
    "215/50R17",     // 159 2005 Acura TSX
    "245/40R19",     // 160 2014 Holden Commodore SS-V
    "245/35R19",     // 161 2017 Alfa Romeo Giulia Quadrifoglio
    "205/65R15",     // 162 1991 Lexus LS400
    "265/75R15",     // 163 1985 Toyota Hilux 4x4
    "205/40R18",     // 164 2019 Alpine A110
    "205/55R16",     // 165 1999 Porsche Boxster
    "205/50R15",     // 166 1993 Volkswagen Golf VR6
    "275/35R18",     // 167 2008 Chevrolet Corvette Z06
    "255/35R20",     // 168 2014 Jaguar F-Type V8 S
    "190/55R13.4",   // 169 1980 Renault 5 Turbo
    "165/80R13",     // 170 1973 Ford Escort Mexico
    "185/60R14",     // 171 Modèle 172 à identifier
    "165/65R14",     // 172 1991 Suzuki Cappuccino
    "225/45R18",     // 173 2003 Infiniti G35 Coupe
    "205/55R16",     // 174 1998 Nissan Silvia S14 Kouki
    "245/40R19",     // 175 2015 Nissan 370Z Nismo
    "225/40R18",     // 176 2004 Chrysler Crossfire SRT-6
    "225/40R18",     // 177 2007 Chevrolet Cobalt SS
    "8.15-15",       // 178 1965 Shelby Cobra 427
    "5.20-10",       // 179 1962 Austin Mini Cooper
    "225/40R18",     // 180 2010 Renault Mégane RS 250
    "245/40R17",     // 181 1989 Ferrari F40
    "-",             // 182 Modèle 183 à identifier
    "245/35R19",     // 183 2011 Porsche 911 GT3 RS
    "225/50R16",     // 184 1989 Nissan Skyline GT-R
    "195/50R16",     // 185 2016 Mazda MX-5
    "255/35R20",     // 186 Hypercar Vornick à identifier
    "235/35R19",     // 187 Lamborghini Gallardo
    "235/40R17",     // 188 1999 Lotus Esprit V8
    "165/80R13",     // 189 1971 Datsun 510
    "225/40R18",     // 190 2018 Hyundai Veloster N
}};

constexpr std::array<std::string_view, 6> kOtherTyres{{
    "175/70R13",  // 63 1974 Volkswagen Golf
    "235/55R17",  // 75 2010 Ford Mustang
    "235/40R17",  // 85 1999 Lamborghini Diablo VT
    "235/45R18",  // 121 2005 Ford GT
    "245/35R19",  // 186 2002 Ferrari Enzo
    "225/50R15",  // 187 1988 Lamborghini Countach 5000 QV
}};

// Piecewise-linear scales through (figure in mm, pixels) knots.
struct Knot {
    double mm;
    double px;
};

template <std::size_t N>
double throughKnots(const std::array<Knot, N>& knots, double mm) {
    if (mm <= knots.front().mm) {
        const Knot& a = knots[0];
        const Knot& b = knots[1];
        return a.px + (mm - a.mm) * (b.px - a.px) / (b.mm - a.mm);
    }
    for (std::size_t i = 1; i < N; ++i) {
        if (mm <= knots[i].mm || i + 1 == N) {
            const Knot& a = knots[i - 1];
            const Knot& b = knots[i];
            return a.px + (mm - a.mm) * (b.px - a.px) / (b.mm - a.mm);
        }
    }
    return knots.back().px;
}

// Shortest and longest wheelbase of every body of every copy: they take the
// ends of the front-wheel range.
double wheelbaseBound(bool longest) {
    double bound = longest ? 0.0 : 1e9;
    auto consider = [&](const ModelDimensions& d) {
        if (d.wheelbase <= 0) return;
        bound = longest ? std::max(bound, d.wheelbaseMm()) : std::min(bound, d.wheelbaseMm());
    };
    for (const ModelDimensions& d : kVornick) consider(d);
    for (const OtherBodyDimensions& o : kOther) consider(o.dims);
    return bound;
}

float halfPixel(double v) { return float(std::round(v * 2.0) / 2.0); }

} // namespace

const std::array<ModelDimensions, kModelCount>& vornickDimensions() { return kVornick; }

const std::array<OtherBodyDimensions, 6>& otherBodyDimensions() { return kOther; }

const ModelDimensions& modelDimensions(int contentSource, int model) {
    model = std::clamp(model, 0, kModelCount - 1);
    if (contentSource == 1 || contentSource == 2)
        for (const OtherBodyDimensions& o : kOther)
            if (o.model == model) return o.dims;
    return kVornick[std::size_t(model)];
}

float frontWheelXForWheelbase(double wheelbaseMm) {
    // 39 px a metre around the Civic (2570 mm at x 161); the microcars
    // below 2060 mm are stretched down to 125, the long wheelbases of the
    // full-size saloons and trucks pressed into the last pixels up to 173.5.
    static const std::array<Knot, 6> knots{{{wheelbaseBound(false), 125.0},
                                            {2060.0, 141.0},
                                            {2570.0, 161.0},
                                            {2750.0, 168.0},
                                            {3100.0, 173.0},
                                            {wheelbaseBound(true), 173.5}}};
    return halfPixel(std::clamp(throughKnots(knots, wheelbaseMm), 125.0, 173.5));
}

float lengthPixelsFor(double lengthMm) {
    // The Civic's 4070 mm is 160 px; beyond 4.5 m the scale eases so the
    // longest truck still fits the canvas.
    static constexpr std::array<Knot, 3> knots{{{4070.0, 160.0}, {4500.0, 176.9}, {5800.0, 205.0}}};
    return float(throughKnots(knots, lengthMm));
}

double tyreRadiusMm(std::string_view size) {
    auto number = [](std::string_view s, double& v) {
        if (s.empty()) return false;
        double whole = 0, frac = 0, scale = 1;
        bool dot = false, digit = false;
        for (char c : s) {
            if (c == '.' && !dot) {
                dot = true;
            } else if (c >= '0' && c <= '9') {
                digit = true;
                if (dot) frac += (c - '0') * (scale /= 10.0);
                else whole = whole * 10 + (c - '0');
            } else {
                return false;
            }
        }
        v = whole + frac;
        return digit;
    };
    const std::size_t slash = size.find('/');
    const std::size_t r = size.find('R');
    if (slash != std::string_view::npos && r != std::string_view::npos && r > slash) {
        double width = 0, aspect = 0, rim = 0;
        if (!number(size.substr(0, slash), width) || !number(size.substr(slash + 1, r - slash - 1), aspect) ||
            !number(size.substr(r + 1), rim))
            return 0.0;
        if (width < 100 || width > 400 || aspect < 25 || aspect > 90 || rim < 10 || rim > 22) return 0.0;
        return rim * 12.7 + width * aspect / 100.0;
    }
    const std::size_t dash = size.find('-');
    if (dash == std::string_view::npos) return 0.0;
    double section = 0, rim = 0;
    if (!number(size.substr(0, dash), section) || !number(size.substr(dash + 1), rim)) return 0.0;
    if (section < 4 || section > 10 || rim < 10 || rim > 16) return 0.0;
    // Bias-ply tyres of the period stand about 92 % as tall as they are wide.
    return rim * 12.7 + section * 25.4 * 0.92;
}

std::string_view modelTyreSize(int contentSource, int model) {
    model = std::clamp(model, 0, kModelCount - 1);
    if (contentSource == 1 || contentSource == 2)
        for (std::size_t i = 0; i < kOther.size(); ++i)
            if (kOther[i].model == model) return kOtherTyres[i];
    return kTyres[std::size_t(model)];
}

BodyScale bodyScale(int contentSource, int model) {
    const ModelDimensions& d = modelDimensions(contentSource, model);
    BodyScale s{};
    const float length = lengthPixelsFor(d.lengthMm());
    s.px_per_m = float(length / (d.lengthMm() / 1000.0));
    // The wheel-less body floats where a tyre of the common size would put it.
    const double radius = tyreRadiusMm(modelTyreSize(contentSource, model));
    s.axle_mm = float(radius > 0 ? radius : 300.0);
    const double above = (d.heightMm() - s.axle_mm) / 1000.0 * s.px_per_m;
    s.squeeze = above > kRowsAboveAxle ? float(kRowsAboveAxle / above) : 1.0f;
    return s;
}

float rowAtHeight(const BodyScale& s, double zMm) {
    const double up = (zMm - s.axle_mm) / 1000.0 * s.px_per_m;
    return float(58.0 - (up > 0 ? up * s.squeeze : up));
}

BodyExtent bodyExtent(int contentSource, int model) {
    const ModelDimensions& d = modelDimensions(contentSource, model);
    const float length = lengthPixelsFor(d.lengthMm());
    BodyExtent e{};
    e.roof_y = rowAtHeight(bodyScale(contentSource, model), d.heightMm());
    if (d.wheelbase <= 0) {
        // Drawn without wheels: centred over where the wheels would be.
        e.front_wheel_x = 62.0f;
        e.rear_bumper_x = int(std::lround(112.0f - length / 2));
        e.front_bumper_x = e.rear_bumper_x + int(std::lround(length));
        return e;
    }
    e.front_wheel_x = frontWheelXForWheelbase(d.wheelbaseMm());
    // The overhangs share what the wheelbase leaves of the length in their
    // real proportion.
    const double overhangs = std::max(8.0, double(length) - (e.front_wheel_x - 62.0));
    const double rearShare = d.rearOverhangMm() / std::max(1.0, d.frontOverhangMm() + d.rearOverhangMm());
    const double rear = overhangs * rearShare;
    e.rear_bumper_x = int(std::lround(62.0 - rear));
    e.front_bumper_x = int(std::lround(e.front_wheel_x + overhangs - rear));
    // The front bumper stays where front accessories still fit the car
    // canvas; a longer body gives the rest to its tail.
    constexpr int kFrontLimit = 212;
    if (e.front_bumper_x > kFrontLimit) {
        e.rear_bumper_x -= e.front_bumper_x - kFrontLimit;
        e.front_bumper_x = kFrontLimit;
    }
    e.rear_bumper_x = std::max(e.rear_bumper_x, 4);
    return e;
}

} // namespace korvane
