#include "vehicle/engine_tables_rows.h"

namespace korvane {

// Catalogue engines offered per vehicle variant: model, content source,
// engine, default flag. Each of the 430 variants has one default row: the
// stock engine when the car ships with a catalogue engine, else the catalogue
// engine closest to the car's own (same layout, nearest power and
// displacement). Compacts, sports cars, muscle cars and classics of the main
// and ORIGINAL groups also offer a tuning step of the same layout, and muscle
// cars and classics a bigger one. Rows follow the vehicle catalogue order.
const std::array<EngineChoice, kEngineChoiceCount> kEngineChoices{{
    {0, 0, 20027, true},  // 1992 Honda Civic — Vornick L4 1.6L 125 HP
    {0, 0, 20012, false},  // 1992 Honda Civic — Vornick L4 1.8L 190 HP
    {1, 0, 20020, true},  // 1995 Mazda RX-7 — Vornick Wankel 1.3L 255 HP
    {1, 0, 20023, false},  // 1995 Mazda RX-7 — Vornick Wankel 2.0L 300 HP
    {2, 0, 20005, true},  // 2004 Subaru Impreza WRX STi — Vornick F4 2.5L 300 HP
    {3, 0, 20064, true},  // Nissan 350Z — Vornick V6 3.5L 280 HP
    {3, 0, 20072, false},  // Nissan 350Z — Vornick V6 3.4L 409 HP
    {4, 0, 20047, true},  // 1998 Toyota Supra Turbo — Vornick L6 3.0L 320 HP
    {4, 0, 20045, false},  // 1998 Toyota Supra Turbo — Vornick L6 3.0L 503 HP
    {5, 0, 20049, true},  // 1999 Nissan Skyline GT-R V-Spec — Vornick L6 2.6L 276 HP
    {5, 0, 20066, false},  // 1999 Nissan Skyline GT-R V-Spec — Vornick L6 2.8L 400 HP
    {6, 0, 20027, true},  // 1990 Mazda MX-5 Miata — Vornick L4 1.6L 125 HP
    {6, 0, 20012, false},  // 1990 Mazda MX-5 Miata — Vornick L4 1.8L 190 HP
    {7, 0, 20010, true},  // 2002 Mitsubishi Lancer Evolution VII — Vornick L4 2.0L 276 HP
    {7, 0, 20018, false},  // 2002 Mitsubishi Lancer Evolution VII — Vornick L4 2.0L 286 HP
    {8, 0, 20012, true},  // 1997 Acura Integra Type R — Vornick L4 1.8L 190 HP
    {8, 0, 20018, false},  // 1997 Acura Integra Type R — Vornick L4 2.0L 286 HP
    {9, 0, 20017, true},  // 2006 Volkswagen Golf GTI — Vornick L4 2.0L 200 HP
    {9, 0, 20014, false},  // 2006 Volkswagen Golf GTI — Vornick L4 2.0L 306 HP
    {10, 0, 20016, true},  // 2001 Toyota Celica GT-S — Vornick L4 1.8L 180 HP
    {10, 0, 20025, false},  // 2001 Toyota Celica GT-S — Vornick L3 1.6L 268 HP
    {11, 0, 20029, true},  // 1986 Toyota Corolla GT-S AE86 — Vornick L4 1.5L 110 HP
    {11, 0, 20013, false},  // 1986 Toyota Corolla GT-S AE86 — Vornick L4 1.6L 163 HP
    {12, 0, 20027, true},  // 1989 Nissan 240SX — Vornick L4 1.6L 125 HP
    {12, 0, 20012, false},  // 1989 Nissan 240SX — Vornick L4 1.8L 190 HP
    {13, 0, 20011, true},  // 2015 Ford Focus ST — Vornick L4 2.0L 240 HP
    {13, 0, 20014, false},  // 2015 Ford Focus ST — Vornick L4 2.0L 306 HP
    {14, 0, 20030, true},  // 2009 Nissan GT-R — Vornick V6 3.8L 480 HP
    {14, 0, 20033, false},  // 2009 Nissan GT-R — Vornick V6 3.5L 647 HP
    {15, 0, 20109, true},  // 1970 Chevrolet Chevelle SS 454 — Vornick V8 7.0L 425 HP
    {15, 0, 20084, false},  // 1970 Chevrolet Chevelle SS 454 — Vornick V8 6.2L 638 HP
    {15, 0, 20143, false},  // 1970 Chevrolet Chevelle SS 454 — Vornick V8 hybride 4.0L 986 HP
    {16, 0, 20102, true},  // 1969 Ford Mustang Boss 429 — Vornick V8 7.0L 370 HP
    {16, 0, 20104, false},  // 1969 Ford Mustang Boss 429 — Vornick V8 6.2L 556 HP
    {16, 0, 20133, false},  // 1969 Ford Mustang Boss 429 — Vornick V8 hybride 4.6L 887 HP
    {17, 0, 20011, true},  // 2000 Honda S2000 — Vornick L4 2.0L 240 HP
    {17, 0, 20014, false},  // 2000 Honda S2000 — Vornick L4 2.0L 306 HP
    {18, 0, 20014, true},  // 2005 Volvo V70 R — Vornick L4 2.0L 306 HP
    {19, 0, 20046, true},  // 1994 BMW 325i — Vornick L6 2.5L 280 HP
    {20, 0, 20087, true},  // 2015 Dodge Challenger SRT Hellcat — Vornick V8 6.2L 707 HP
    {20, 0, 20143, false},  // 2015 Dodge Challenger SRT Hellcat — Vornick V8 hybride 4.0L 986 HP
    {20, 0, 20140, false},  // 2015 Dodge Challenger SRT Hellcat — Vornick V8 hybride 5.0L 1500 HP
    {21, 0, 20095, true},  // 2007 Audi RS4 — Vornick V8 4.2L 420 HP
    {22, 0, 20046, true},  // 1996 Toyota Chaser Tourer V — Vornick L6 2.5L 280 HP
    {23, 0, 20017, true},  // 1986 BMW M3 — Vornick L4 2.0L 200 HP
    {23, 0, 20014, false},  // 1986 BMW M3 — Vornick L4 2.0L 306 HP
    {24, 0, 20014, true},  // 2016 Honda Civic Type R — Vornick L4 2.0L 306 HP
    {25, 0, 20050, true},  // 1973 Porsche 911 Carrera RS — Vornick F6 3.8L 385 HP
    {25, 0, 20054, false},  // 1973 Porsche 911 Carrera RS — Vornick F6 3.8L 640 HP
    {25, 0, 20052, false},  // 1973 Porsche 911 Carrera RS — Vornick F6 3.0L 443 HP
    {26, 0, 20010, true},  // 2008 Mitsubishi Lancer Evolution X — Vornick L4 2.0L 276 HP
    {26, 0, 20018, false},  // 2008 Mitsubishi Lancer Evolution X — Vornick L4 2.0L 286 HP
    {27, 0, 20102, true},  // 1967 Shelby GT500 — Vornick V8 7.0L 370 HP
    {27, 0, 20104, false},  // 1967 Shelby GT500 — Vornick V8 6.2L 556 HP
    {27, 0, 20133, false},  // 1967 Shelby GT500 — Vornick V8 hybride 4.6L 887 HP
    {28, 0, 20017, true},  // 2012 Toyota 86 — Vornick L4 2.0L 200 HP
    {28, 0, 20014, false},  // 2012 Toyota 86 — Vornick L4 2.0L 306 HP
    {29, 0, 20027, true},  // 1988 Volkswagen Golf GTI 16V — Vornick L4 1.6L 125 HP
    {29, 0, 20012, false},  // 1988 Volkswagen Golf GTI 16V — Vornick L4 1.8L 190 HP
    {30, 0, 20089, true},  // 1999 Ford F-150 SVT Lightning — Vornick V8 5.7L 345 HP
    {31, 0, 20081, true},  // 2003 Mercedes-Benz E55 AMG — Vornick V8 5.4L 500 HP
    {32, 0, 20017, true},  // 2002 Honda Civic — Vornick L4 2.0L 200 HP
    {32, 0, 20014, false},  // 2002 Honda Civic — Vornick L4 2.0L 306 HP
    {33, 0, 20101, true},  // 2005 Chrysler 300C SRT8 — Vornick V8 6.1L 425 HP
    {34, 0, 20060, true},  // 1991 Acura NSX — Vornick V6 3.0L 290 HP
    {35, 0, 20014, true},  // 2017 Ford Focus RS — Vornick L4 2.0L 306 HP
    {36, 0, 20029, true},  // 1983 Volkswagen Rabbit GTI — Vornick L4 1.5L 110 HP
    {36, 0, 20013, false},  // 1983 Volkswagen Rabbit GTI — Vornick L4 1.6L 163 HP
    {37, 0, 20040, true},  // 2008 BMW M3 — Vornick V8 4.0L 414 HP
    {37, 0, 20110, false},  // 2008 BMW M3 — Vornick V8 4.4L 617 HP
    {38, 0, 20109, true},  // 1970 Plymouth Hemi Cuda — Vornick V8 7.0L 425 HP
    {38, 0, 20084, false},  // 1970 Plymouth Hemi Cuda — Vornick V8 6.2L 638 HP
    {38, 0, 20143, false},  // 1970 Plymouth Hemi Cuda — Vornick V8 hybride 4.0L 986 HP
    {39, 0, 20105, true},  // 2010 Audi R8 V10 — Vornick V10 5.2L 602 HP
    {40, 0, 20062, true},  // 1995 Volkswagen Corrado VR6 — Vornick V6 2.8L 174 HP
    {40, 0, 20038, false},  // 1995 Volkswagen Corrado VR6 — Vornick V6 4.0L 270 HP
    {41, 0, 20005, true},  // 2013 Subaru BRZ — Vornick F4 2.5L 300 HP
    {42, 0, 20011, true},  // 1994 Ford Escort RS Cosworth — Vornick L4 2.0L 240 HP
    {42, 0, 20014, false},  // 1994 Ford Escort RS Cosworth — Vornick L4 2.0L 306 HP
    {43, 0, 20040, true},  // 2001 BMW M5 — Vornick V8 4.0L 414 HP
    {44, 0, 20102, true},  // 1969 Dodge Charger R/T — Vornick V8 7.0L 370 HP
    {44, 0, 20104, false},  // 1969 Dodge Charger R/T — Vornick V8 6.2L 556 HP
    {44, 0, 20133, false},  // 1969 Dodge Charger R/T — Vornick V8 hybride 4.6L 887 HP
    {45, 0, 20020, true},  // 2005 Mazda RX-8 — Vornick Wankel 1.3L 255 HP
    {45, 0, 20023, false},  // 2005 Mazda RX-8 — Vornick Wankel 2.0L 300 HP
    {46, 0, 20098, true},  // 1993 Mercedes-Benz 500E — Vornick V8 5.0L 416 HP
    {47, 0, 20041, true},  // 2020 Toyota GR Supra — Vornick L6 biturbo 3.0L 335 HP
    {47, 0, 20045, false},  // 2020 Toyota GR Supra — Vornick L6 3.0L 503 HP
    {48, 0, 20017, true},  // 1994 Toyota MR2 Turbo — Vornick L4 2.0L 200 HP
    {48, 0, 20014, false},  // 1994 Toyota MR2 Turbo — Vornick L4 2.0L 306 HP
    {49, 0, 20017, true},  // 1987 Porsche 944 Turbo — Vornick L4 2.0L 200 HP
    {49, 0, 20014, false},  // 1987 Porsche 944 Turbo — Vornick L4 2.0L 306 HP
    {50, 0, 20005, true},  // 2002 Subaru Impreza WRX Wagon — Vornick F4 2.5L 300 HP
    {51, 0, 20065, true},  // 1997 Mitsubishi 3000GT VR-4 — Vornick V6 3.0L 320 HP
    {51, 0, 20030, false},  // 1997 Mitsubishi 3000GT VR-4 — Vornick V6 3.8L 480 HP
    {52, 0, 20083, true},  // 1957 Chevrolet Bel Air — Vornick V8 4.6L 390 HP
    {52, 0, 20111, false},  // 1957 Chevrolet Bel Air — Vornick V8 4.0L 591 HP
    {52, 0, 20134, false},  // 1957 Chevrolet Bel Air — Vornick V8 hybride 3.8L 903 HP
    {53, 0, 20096, true},  // 2013 Ford Mustang Boss 302 — Vornick V8 5.0L 460 HP
    {53, 0, 20087, false},  // 2013 Ford Mustang Boss 302 — Vornick V8 6.2L 707 HP
    {53, 0, 20139, false},  // 2013 Ford Mustang Boss 302 — Vornick V8 5.0L 1160 HP
    {54, 0, 20017, true},  // 1999 Honda Prelude Type SH — Vornick L4 2.0L 200 HP
    {54, 0, 20014, false},  // 1999 Honda Prelude Type SH — Vornick L4 2.0L 306 HP
    {55, 0, 20089, true},  // 2004 Pontiac GTO — Vornick V8 5.7L 345 HP
    {55, 0, 20107, false},  // 2004 Pontiac GTO — Vornick V8 7.0L 505 HP
    {55, 0, 20120, false},  // 2004 Pontiac GTO — Vornick V8 6.2L 840 HP
    {56, 0, 20012, true},  // 2006 Lotus Elise — Vornick L4 1.8L 190 HP
    {56, 0, 20018, false},  // 2006 Lotus Elise — Vornick L4 2.0L 286 HP
    {57, 0, 20092, true},  // 1995 Dodge Viper RT/10 — Vornick V10 8.4L 640 HP
    {58, 0, 20064, true},  // 2018 Kia Stinger GT — Vornick V6 3.5L 280 HP
    {59, 0, 20048, true},  // 1995 Mercedes-Benz E320 Estate — Vornick L6 3.0L 225 HP
    {60, 0, 20081, true},  // 2007 Ford Shelby GT500 — Vornick V8 5.4L 500 HP
    {60, 0, 20086, false},  // 2007 Ford Shelby GT500 — Vornick V8 6.2L 755 HP
    {60, 0, 20139, false},  // 2007 Ford Shelby GT500 — Vornick V8 5.0L 1160 HP
    {61, 0, 20029, true},  // 1985 Toyota MR2 — Vornick L4 1.5L 110 HP
    {61, 0, 20013, false},  // 1985 Toyota MR2 — Vornick L4 1.6L 163 HP
    {62, 0, 20104, true},  // 2012 Chevrolet Camaro ZL1 — Vornick V8 6.2L 556 HP
    {62, 0, 20120, false},  // 2012 Chevrolet Camaro ZL1 — Vornick V8 6.2L 840 HP
    {62, 0, 20141, false},  // 2012 Chevrolet Camaro ZL1 — Vornick V8 7.0L 1244 HP
    {63, 0, 20050, true},  // Porsche 911 Vornick (variante) — Vornick F6 3.8L 385 HP
    {63, 0, 20054, false},  // Porsche 911 Vornick (variante) — Vornick F6 3.8L 640 HP
    {64, 0, 20011, true},  // 1988 Ford Sierra RS500 Cosworth — Vornick L4 2.0L 240 HP
    {65, 0, 20100, true},  // 2010 Mercedes-Benz C63 AMG — Vornick V8 6.2L 455 HP
    {66, 0, 20046, true},  // 1971 Nissan Skyline 2000 GT-R — Vornick L6 2.5L 280 HP
    {66, 0, 20066, false},  // 1971 Nissan Skyline 2000 GT-R — Vornick L6 2.8L 400 HP
    {66, 0, 20047, false},  // 1971 Nissan Skyline 2000 GT-R — Vornick L6 3.0L 320 HP
    {67, 0, 20018, true},  // 2014 Volkswagen Golf R — Vornick L4 2.0L 286 HP
    {67, 0, 20014, false},  // 2014 Volkswagen Golf R — Vornick L4 2.0L 306 HP
    {68, 0, 20047, true},  // 1994 Toyota Aristo V300 — Vornick L6 3.0L 320 HP
    {69, 0, 20018, true},  // 2019 Volkswagen Golf GTI TCR — Vornick L4 2.0L 286 HP
    {69, 0, 20014, false},  // 2019 Volkswagen Golf GTI TCR — Vornick L4 2.0L 306 HP
    {70, 0, 20089, true},  // 2001 Chevrolet Corvette Z06 — Vornick V8 5.7L 345 HP
    {70, 0, 20107, false},  // 2001 Chevrolet Corvette Z06 — Vornick V8 7.0L 505 HP
    {71, 0, 20098, true},  // 1993 Ford Mustang SVT Cobra — Vornick V8 5.0L 416 HP
    {71, 0, 20110, false},  // 1993 Ford Mustang SVT Cobra — Vornick V8 4.4L 617 HP
    {71, 0, 20143, false},  // 1993 Ford Mustang SVT Cobra — Vornick V8 hybride 4.0L 986 HP
    {72, 0, 20090, true},  // 2004 Porsche Carrera GT — Vornick V10 5.7L 603 HP
    {73, 0, 20098, true},  // 1992 Ford F-150 XLT — Vornick V8 5.0L 416 HP
    {74, 0, 20011, true},  // 2018 Honda Accord — Vornick L4 2.0L 240 HP
    {75, 0, 20140, true},  // Hypercar Vornick à identifier — Vornick V8 hybride 5.0L 1500 HP
    {76, 0, 20048, true},  // 1982 Toyota Celica Supra — Vornick L6 3.0L 225 HP
    {76, 0, 20041, false},  // 1982 Toyota Celica Supra — Vornick L6 biturbo 3.0L 335 HP
    {76, 0, 20045, false},  // 1982 Toyota Celica Supra — Vornick L6 3.0L 503 HP
    {77, 0, 20101, true},  // 2006 Dodge Charger SRT8 — Vornick V8 6.1L 425 HP
    {78, 0, 20019, true},  // 2016 Peugeot 308 GTi — Vornick L4 1.6L 266 HP
    {78, 0, 20014, false},  // 2016 Peugeot 308 GTi — Vornick L4 2.0L 306 HP
    {79, 0, 20005, true},  // 1996 Subaru Legacy GT — Vornick F4 2.5L 300 HP
    {80, 0, 20046, true},  // 1972 Datsun 240Z — Vornick L6 2.5L 280 HP
    {80, 0, 20066, false},  // 1972 Datsun 240Z — Vornick L6 2.8L 400 HP
    {80, 0, 20047, false},  // 1972 Datsun 240Z — Vornick L6 3.0L 320 HP
    {81, 0, 20017, true},  // 2003 Nissan Sentra SE-R Spec V — Vornick L4 2.0L 200 HP
    {81, 0, 20014, false},  // 2003 Nissan Sentra SE-R Spec V — Vornick L4 2.0L 306 HP
    {82, 0, 20100, true},  // 2016 Chevrolet Camaro SS — Vornick V8 6.2L 455 HP
    {82, 0, 20122, false},  // 2016 Chevrolet Camaro SS — Vornick V8 6.2L 668 HP
    {82, 0, 20139, false},  // 2016 Chevrolet Camaro SS — Vornick V8 5.0L 1160 HP
    {83, 0, 20017, true},  // 1998 Peugeot 306 GTI-6 — Vornick L4 2.0L 200 HP
    {83, 0, 20014, false},  // 1998 Peugeot 306 GTI-6 — Vornick L4 2.0L 306 HP
    {84, 0, 20046, true},  // 1998 Nissan Laurel Club S — Vornick L6 2.5L 280 HP
    {85, 0, 20105, true},  // Lamborghini Huracán — Vornick V10 5.2L 602 HP
    {86, 0, 20010, true},  // 2009 Mazdaspeed3 — Vornick L4 2.0L 276 HP
    {86, 0, 20018, false},  // 2009 Mazdaspeed3 — Vornick L4 2.0L 286 HP
    {87, 0, 20109, true},  // 1970 Dodge Challenger R/T — Vornick V8 7.0L 425 HP
    {87, 0, 20084, false},  // 1970 Dodge Challenger R/T — Vornick V8 6.2L 638 HP
    {87, 0, 20143, false},  // 1970 Dodge Challenger R/T — Vornick V8 hybride 4.0L 986 HP
    {88, 0, 20047, true},  // 1994 Nissan 300ZX Twin Turbo — Vornick L6 3.0L 320 HP
    {88, 0, 20045, false},  // 1994 Nissan 300ZX Twin Turbo — Vornick L6 3.0L 503 HP
    {89, 0, 20101, true},  // 2008 Dodge Challenger SRT8 — Vornick V8 6.1L 425 HP
    {89, 0, 20084, false},  // 2008 Dodge Challenger SRT8 — Vornick V8 6.2L 638 HP
    {89, 0, 20143, false},  // 2008 Dodge Challenger SRT8 — Vornick V8 hybride 4.0L 986 HP
    {90, 0, 20083, true},  // 1966 Ford Bronco — Vornick V8 4.6L 390 HP
    {90, 0, 20111, false},  // 1966 Ford Bronco — Vornick V8 4.0L 591 HP
    {90, 0, 20134, false},  // 1966 Ford Bronco — Vornick V8 hybride 3.8L 903 HP
    {91, 0, 20017, true},  // 2002 Acura RSX Type-S — Vornick L4 2.0L 200 HP
    {91, 0, 20014, false},  // 2002 Acura RSX Type-S — Vornick L4 2.0L 306 HP
    {92, 0, 20041, true},  // 2011 BMW 1 Series M Coupe — Vornick L6 biturbo 3.0L 335 HP
    {92, 0, 20045, false},  // 2011 BMW 1 Series M Coupe — Vornick L6 3.0L 503 HP
    {93, 0, 20028, true},  // 2008 Smart ForTwo — Vornick L2 0.9L 85 HP
    {93, 0, 20024, false},  // 2008 Smart ForTwo — Vornick L3 1.0L 125 HP
    {94, 0, 20010, true},  // 2007 Pontiac Solstice GXP — Vornick L4 2.0L 276 HP
    {94, 0, 20018, false},  // 2007 Pontiac Solstice GXP — Vornick L4 2.0L 286 HP
    {95, 0, 20115, true},  // 2010 Ferrari 458 Italia — Vornick V8 4.5L 562 HP
    {96, 0, 20017, true},  // 1988 Volvo 740 Turbo Estate — Vornick L4 2.0L 200 HP
    {97, 0, 20074, true},  // 2004 Volkswagen Golf R32 — Vornick V6 3.2L 247 HP
    {97, 0, 20073, false},  // 2004 Volkswagen Golf R32 — Vornick V6 2.7L 375 HP
    {98, 0, 20120, true},  // 2018 Dodge Challenger SRT Demon — Vornick V8 6.2L 840 HP
    {98, 0, 20141, false},  // 2018 Dodge Challenger SRT Demon — Vornick V8 7.0L 1244 HP
    {98, 0, 20133, false},  // 2018 Dodge Challenger SRT Demon — Vornick V8 hybride 4.6L 887 HP
    {99, 0, 20044, true},  // 1961 Jaguar E-Type — Vornick L6 3.2L 333 HP
    {99, 0, 20045, false},  // 1961 Jaguar E-Type — Vornick L6 3.0L 503 HP
    {99, 0, 20041, false},  // 1961 Jaguar E-Type — Vornick L6 biturbo 3.0L 335 HP
    {100, 0, 20009, true},  // Modèle 101 à identifier — Vornick F4 2.4L 228 HP
    {101, 0, 20064, true},  // 2010 Hyundai Genesis Coupe — Vornick V6 3.5L 280 HP
    {101, 0, 20072, false},  // 2010 Hyundai Genesis Coupe — Vornick V6 3.4L 409 HP
    {102, 0, 20108, true},  // 1998 Chevrolet Camaro Z28 — Vornick V8 5.7L 300 HP
    {102, 0, 20119, false},  // 1998 Chevrolet Camaro Z28 — Vornick V8 4.7L 454 HP
    {102, 0, 20113, false},  // 1998 Chevrolet Camaro Z28 — Vornick V8 3.9L 710 HP
    {103, 0, 20013, true},  // 2003 Mini Cooper S — Vornick L4 1.6L 163 HP
    {103, 0, 20015, false},  // 2003 Mini Cooper S — Vornick L4 1.8L 248 HP
    {104, 0, 20048, true},  // 1990 Toyota Cressida — Vornick L6 3.0L 225 HP
    {105, 0, 20089, true},  // 2003 Chevrolet Silverado SS — Vornick V8 5.7L 345 HP
    {106, 0, 20130, true},  // 2006 Bugatti Veyron 16.4 — Vornick W16 8.0L 1001 HP
    {107, 0, 20024, true},  // 2016 Renault Twingo GT — Vornick L3 1.0L 125 HP
    {107, 0, 20012, false},  // 2016 Renault Twingo GT — Vornick L4 1.8L 190 HP
    {108, 0, 20044, true},  // 1996 Mercedes-Benz C36 AMG — Vornick L6 3.2L 333 HP
    {109, 0, 20103, true},  // 2009 Pontiac G8 GXP — Vornick V8 6.2L 415 HP
    {110, 0, 20046, true},  // 1967 Toyota 2000GT — Vornick L6 2.5L 280 HP
    {110, 0, 20066, false},  // 1967 Toyota 2000GT — Vornick L6 2.8L 400 HP
    {110, 0, 20047, false},  // 1967 Toyota 2000GT — Vornick L6 3.0L 320 HP
    {111, 0, 20011, true},  // 1993 Toyota Celica GT-Four — Vornick L4 2.0L 240 HP
    {111, 0, 20014, false},  // 1993 Toyota Celica GT-Four — Vornick L4 2.0L 306 HP
    {112, 0, 20102, true},  // 1977 Pontiac Firebird Trans Am — Vornick V8 7.0L 370 HP
    {112, 0, 20104, false},  // 1977 Pontiac Firebird Trans Am — Vornick V8 6.2L 556 HP
    {112, 0, 20133, false},  // 1977 Pontiac Firebird Trans Am — Vornick V8 hybride 4.6L 887 HP
    {113, 0, 20100, true},  // 2014 Chevrolet Corvette Stingray — Vornick V8 6.2L 455 HP
    {113, 0, 20122, false},  // 2014 Chevrolet Corvette Stingray — Vornick V8 6.2L 668 HP
    {114, 0, 20027, true},  // 1986 Volkswagen Scirocco 16V — Vornick L4 1.6L 125 HP
    {114, 0, 20012, false},  // 1986 Volkswagen Scirocco 16V — Vornick L4 1.8L 190 HP
    {115, 0, 20010, true},  // 2007 Mazdaspeed6 — Vornick L4 2.0L 276 HP
    {116, 0, 20017, true},  // 1992 Lancia Delta HF Integrale Evoluzione — Vornick L4 2.0L 200 HP
    {116, 0, 20014, false},  // 1992 Lancia Delta HF Integrale Evoluzione — Vornick L4 2.0L 306 HP
    {117, 0, 20042, true},  // 2019 BMW M140i — Vornick L6 3.0L 335 HP
    {117, 0, 20045, false},  // 2019 BMW M140i — Vornick L6 3.0L 503 HP
    {118, 0, 20029, true},  // 1977 Ford Escort RS2000 — Vornick L4 1.5L 110 HP
    {118, 0, 20013, false},  // 1977 Ford Escort RS2000 — Vornick L4 1.6L 163 HP
    {119, 0, 20103, true},  // 2012 Ford F-150 SVT Raptor — Vornick V8 6.2L 415 HP
    {120, 0, 20083, true},  // 2007 Ford Crown Victoria Police Interceptor — Vornick V8 4.6L 390 HP
    {121, 0, 20139, true},  // Hypercar Vornick à identifier — Vornick V8 5.0L 1160 HP
    {122, 0, 20043, true},  // 2001 Audi S4 Avant — Vornick V6 3.0L 227 HP
    {123, 0, 20050, true},  // 2012 Porsche Cayman R — Vornick F6 3.8L 385 HP
    {123, 0, 20054, false},  // 2012 Porsche Cayman R — Vornick F6 3.8L 640 HP
    {124, 0, 20067, true},  // 2016 Honda NSX — Vornick V6 hybride 3.5L 573 HP
    {124, 0, 20032, false},  // 2016 Honda NSX — Vornick V6 3.8L 600 HP
    {125, 0, 20028, true},  // 1981 Toyota Starlet KP61 — Vornick L2 0.9L 85 HP
    {125, 0, 20024, false},  // 1981 Toyota Starlet KP61 — Vornick L3 1.0L 125 HP
    {126, 0, 20046, true},  // 1995 Toyota Soarer 2.5GT-T — Vornick L6 2.5L 280 HP
    {126, 0, 20066, false},  // 1995 Toyota Soarer 2.5GT-T — Vornick L6 2.8L 400 HP
    {127, 0, 20043, true},  // 2001 Renault Clio V6 — Vornick V6 3.0L 227 HP
    {127, 0, 20068, false},  // 2001 Renault Clio V6 — Vornick V6 3.7L 350 HP
    {128, 0, 20029, true},  // 1990 Honda CRX Si — Vornick L4 1.5L 110 HP
    {128, 0, 20013, false},  // 1990 Honda CRX Si — Vornick L4 1.6L 163 HP
    {129, 0, 20082, true},  // 2016 Ford Mustang Shelby GT350 — Vornick V8 5.4L 550 HP
    {129, 0, 20120, false},  // 2016 Ford Mustang Shelby GT350 — Vornick V8 6.2L 840 HP
    {129, 0, 20141, false},  // 2016 Ford Mustang Shelby GT350 — Vornick V8 7.0L 1244 HP
    {130, 0, 20102, true},  // 1971 Ford Mustang Mach 1 — Vornick V8 7.0L 370 HP
    {130, 0, 20104, false},  // 1971 Ford Mustang Mach 1 — Vornick V8 6.2L 556 HP
    {130, 0, 20133, false},  // 1971 Ford Mustang Mach 1 — Vornick V8 hybride 4.6L 887 HP
    {131, 0, 20005, true},  // 1965 Volkswagen Transporter — Vornick F4 2.5L 300 HP
    {132, 0, 20010, true},  // 2006 Mitsubishi Lancer Evolution IX Wagon — Vornick L4 2.0L 276 HP
    {133, 0, 20013, true},  // 1998 Honda Civic Type R — Vornick L4 1.6L 163 HP
    {133, 0, 20015, false},  // 1998 Honda Civic Type R — Vornick L4 1.8L 248 HP
    {134, 0, 20005, true},  // 1969 Subaru R-2 — Vornick F4 2.5L 300 HP
    {135, 0, 20017, true},  // 1986 Mercedes-Benz 190E 2.3-16 — Vornick L4 2.0L 200 HP
    {136, 0, 20017, true},  // 2000 Toyota Altezza RS200 — Vornick L4 2.0L 200 HP
    {137, 0, 20103, true},  // 2014 Chevrolet SS — Vornick V8 6.2L 415 HP
    {138, 0, 20093, true},  // 2012 Lexus LFA — Vornick V10 4.8L 552 HP
    {139, 0, 20014, true},  // 1985 Audi Sport Quattro — Vornick L4 2.0L 306 HP
    {140, 0, 20108, true},  // 1996 Chevrolet Impala SS — Vornick V8 5.7L 300 HP
    {141, 0, 20137, true},  // 2012 Pagani Huayra — Vornick V12 6.0L 720 HP
    {142, 0, 20027, true},  // 1972 BMW 2002 tii — Vornick L4 1.6L 125 HP
    {142, 0, 20012, false},  // 1972 BMW 2002 tii — Vornick L4 1.8L 190 HP
    {142, 0, 20014, false},  // 1972 BMW 2002 tii — Vornick L4 2.0L 306 HP
    {143, 0, 20089, true},  // 2004 Cadillac CTS-V — Vornick V8 5.7L 345 HP
    {144, 0, 20104, true},  // 2011 Cadillac CTS-V Wagon — Vornick V8 6.2L 556 HP
    {145, 0, 20048, true},  // 1988 Toyota Supra Turbo — Vornick L6 3.0L 225 HP
    {145, 0, 20041, false},  // 1988 Toyota Supra Turbo — Vornick L6 biturbo 3.0L 335 HP
    {146, 0, 20089, true},  // 1963 Chevrolet Corvette Sting Ray — Vornick V8 5.7L 345 HP
    {146, 0, 20107, false},  // 1963 Chevrolet Corvette Sting Ray — Vornick V8 7.0L 505 HP
    {146, 0, 20120, false},  // 1963 Chevrolet Corvette Sting Ray — Vornick V8 6.2L 840 HP
    {147, 0, 20139, true},  // 2017 Koenigsegg Agera RS — Vornick V8 5.0L 1160 HP
    {148, 0, 20048, true},  // 2005 BMW 130i — Vornick L6 3.0L 225 HP
    {148, 0, 20041, false},  // 2005 BMW 130i — Vornick L6 biturbo 3.0L 335 HP
    {149, 0, 20098, true},  // 1989 Porsche 928 GT — Vornick V8 5.0L 416 HP
    {149, 0, 20110, false},  // 1989 Porsche 928 GT — Vornick V8 4.4L 617 HP
    {150, 0, 20098, true},  // 2008 Lexus IS F — Vornick V8 5.0L 416 HP
    {151, 0, 20011, true},  // 2000 Nissan Silvia S15 Spec-R — Vornick L4 2.0L 240 HP
    {151, 0, 20014, false},  // 2000 Nissan Silvia S15 Spec-R — Vornick L4 2.0L 306 HP
    {152, 0, 20027, true},  // 1989 Volvo 240 GL Estate — Vornick L4 1.6L 125 HP
    {153, 0, 20142, true},  // 2018 Mercedes-AMG GT R — Vornick V8 4.0L 577 HP
    {153, 0, 20133, false},  // 2018 Mercedes-AMG GT R — Vornick V8 hybride 4.6L 887 HP
    {154, 0, 20029, true},  // 1974 Chevrolet Vega GT — Vornick L4 1.5L 110 HP
    {154, 0, 20013, false},  // 1974 Chevrolet Vega GT — Vornick L4 1.6L 163 HP
    {155, 0, 20044, true},  // 1992 Lotus Omega — Vornick L6 3.2L 333 HP
    {156, 0, 20098, true},  // 1969 Chevrolet Camaro Z/28 — Vornick V8 5.0L 416 HP
    {156, 0, 20110, false},  // 1969 Chevrolet Camaro Z/28 — Vornick V8 4.4L 617 HP
    {156, 0, 20143, false},  // 1969 Chevrolet Camaro Z/28 — Vornick V8 hybride 4.0L 986 HP
    {157, 0, 20066, true},  // 2000 Nissan Skyline GT-R NISMO 400R — Vornick L6 2.8L 400 HP
    {157, 0, 20045, false},  // 2000 Nissan Skyline GT-R NISMO 400R — Vornick L6 3.0L 503 HP
    {158, 0, 20016, true},  // Modèle 159 à identifier — Vornick L4 1.8L 180 HP
    {159, 0, 20017, true},  // 2005 Acura TSX — Vornick L4 2.0L 200 HP
    {160, 0, 20101, true},  // 2014 Holden Commodore SS-V — Vornick V8 6.1L 425 HP
    {161, 0, 20076, true},  // 2017 Alfa Romeo Giulia Quadrifoglio — Vornick V6 2.9L 505 HP
    {162, 0, 20040, true},  // 1991 Lexus LS400 — Vornick V8 4.0L 414 HP
    {163, 0, 20027, true},  // 1985 Toyota Hilux 4x4 — Vornick L4 1.6L 125 HP
    {164, 0, 20015, true},  // 2019 Alpine A110 — Vornick L4 1.8L 248 HP
    {164, 0, 20014, false},  // 2019 Alpine A110 — Vornick L4 2.0L 306 HP
    {165, 0, 20050, true},  // 1999 Porsche Boxster — Vornick F6 3.8L 385 HP
    {165, 0, 20054, false},  // 1999 Porsche Boxster — Vornick F6 3.8L 640 HP
    {166, 0, 20062, true},  // 1993 Volkswagen Golf VR6 — Vornick V6 2.8L 174 HP
    {166, 0, 20038, false},  // 1993 Volkswagen Golf VR6 — Vornick V6 4.0L 270 HP
    {167, 0, 20107, true},  // 2008 Chevrolet Corvette Z06 — Vornick V8 7.0L 505 HP
    {168, 0, 20097, true},  // 2014 Jaguar F-Type V8 S — Vornick V8 5.0L 488 HP
    {168, 0, 20113, false},  // 2014 Jaguar F-Type V8 S — Vornick V8 3.9L 710 HP
    {169, 0, 20013, true},  // 1980 Renault 5 Turbo — Vornick L4 1.6L 163 HP
    {169, 0, 20015, false},  // 1980 Renault 5 Turbo — Vornick L4 1.8L 248 HP
    {170, 0, 20029, true},  // 1973 Ford Escort Mexico — Vornick L4 1.5L 110 HP
    {170, 0, 20013, false},  // 1973 Ford Escort Mexico — Vornick L4 1.6L 163 HP
    {171, 0, 20006, true},  // Modèle 172 à identifier — Vornick F4 2.0L 200 HP
    {172, 0, 20026, true},  // 1991 Suzuki Cappuccino — Vornick L3 0.66L 64 HP
    {172, 0, 20028, false},  // 1991 Suzuki Cappuccino — Vornick L2 0.9L 85 HP
    {173, 0, 20064, true},  // 2003 Infiniti G35 Coupe — Vornick V6 3.5L 280 HP
    {173, 0, 20072, false},  // 2003 Infiniti G35 Coupe — Vornick V6 3.4L 409 HP
    {174, 0, 20011, true},  // 1998 Nissan Silvia S14 Kouki — Vornick L4 2.0L 240 HP
    {174, 0, 20014, false},  // 1998 Nissan Silvia S14 Kouki — Vornick L4 2.0L 306 HP
    {175, 0, 20068, true},  // 2015 Nissan 370Z Nismo — Vornick V6 3.7L 350 HP
    {175, 0, 20076, false},  // 2015 Nissan 370Z Nismo — Vornick V6 2.9L 505 HP
    {176, 0, 20117, true},  // 2004 Chrysler Crossfire SRT-6 — Vornick V8 3.6L 395 HP
    {176, 0, 20111, false},  // 2004 Chrysler Crossfire SRT-6 — Vornick V8 4.0L 591 HP
    {177, 0, 20010, true},  // 2007 Chevrolet Cobalt SS — Vornick L4 2.0L 276 HP
    {177, 0, 20018, false},  // 2007 Chevrolet Cobalt SS — Vornick L4 2.0L 286 HP
    {178, 0, 20109, true},  // 1965 Shelby Cobra 427 — Vornick V8 7.0L 425 HP
    {178, 0, 20084, false},  // 1965 Shelby Cobra 427 — Vornick V8 6.2L 638 HP
    {178, 0, 20143, false},  // 1965 Shelby Cobra 427 — Vornick V8 hybride 4.0L 986 HP
    {179, 0, 20026, true},  // 1962 Austin Mini Cooper — Vornick L3 0.66L 64 HP
    {179, 0, 20028, false},  // 1962 Austin Mini Cooper — Vornick L2 0.9L 85 HP
    {179, 0, 20013, false},  // 1962 Austin Mini Cooper — Vornick L4 1.6L 163 HP
    {180, 0, 20011, true},  // 2010 Renault Mégane RS 250 — Vornick L4 2.0L 240 HP
    {180, 0, 20014, false},  // 2010 Renault Mégane RS 250 — Vornick L4 2.0L 306 HP
    {181, 0, 20118, true},  // 1989 Ferrari F40 — Vornick V8 2.9L 471 HP
    {182, 0, 20029, true},  // Modèle 183 à identifier — Vornick L4 1.5L 110 HP
    {183, 0, 20051, true},  // 2011 Porsche 911 GT3 RS — Vornick F6 3.8L 450 HP
    {183, 0, 20059, false},  // 2011 Porsche 911 GT3 RS — Vornick F6 3.8L 690 HP
    {184, 0, 20049, true},  // 1989 Nissan Skyline GT-R — Vornick L6 2.6L 276 HP
    {184, 0, 20066, false},  // 1989 Nissan Skyline GT-R — Vornick L6 2.8L 400 HP
    {185, 0, 20017, true},  // 2016 Mazda MX-5 — Vornick L4 2.0L 200 HP
    {185, 0, 20014, false},  // 2016 Mazda MX-5 — Vornick L4 2.0L 306 HP
    {186, 0, 20135, true},  // Hypercar Vornick à identifier — Vornick V12 hybride 6.5L 1001 HP
    {187, 0, 20106, true},  // Lamborghini Gallardo — Vornick V10 5.0L 493 HP
    {188, 0, 20117, true},  // 1999 Lotus Esprit V8 — Vornick V8 3.6L 395 HP
    {189, 0, 20029, true},  // 1971 Datsun 510 — Vornick L4 1.5L 110 HP
    {189, 0, 20013, false},  // 1971 Datsun 510 — Vornick L4 1.6L 163 HP
    {189, 0, 20019, false},  // 1971 Datsun 510 — Vornick L4 1.6L 266 HP
    {190, 0, 20010, true},  // 2018 Hyundai Veloster N — Vornick L4 2.0L 276 HP
    {190, 0, 20018, false},  // 2018 Hyundai Veloster N — Vornick L4 2.0L 286 HP
    {3, 1, 20064, true},  // Nissan 350Z — Vornick V6 3.5L 280 HP
    {3, 1, 20072, false},  // Nissan 350Z — Vornick V6 3.4L 409 HP
    {7, 1, 20010, true},  // 2002 Mitsubishi Lancer Evolution VII — Vornick L4 2.0L 276 HP
    {7, 1, 20018, false},  // 2002 Mitsubishi Lancer Evolution VII — Vornick L4 2.0L 286 HP
    {10, 1, 20016, true},  // 2001 Toyota Celica GT-S — Vornick L4 1.8L 180 HP
    {10, 1, 20025, false},  // 2001 Toyota Celica GT-S — Vornick L3 1.6L 268 HP
    {14, 1, 20030, true},  // 2009 Nissan GT-R — Vornick V6 3.8L 480 HP
    {14, 1, 20033, false},  // 2009 Nissan GT-R — Vornick V6 3.5L 647 HP
    {22, 1, 20046, true},  // 1996 Toyota Chaser Tourer V — Vornick L6 2.5L 280 HP
    {37, 1, 20040, true},  // 2008 BMW M3 — Vornick V8 4.0L 414 HP
    {37, 1, 20110, false},  // 2008 BMW M3 — Vornick V8 4.4L 617 HP
    {48, 1, 20017, true},  // 1994 Toyota MR2 Turbo — Vornick L4 2.0L 200 HP
    {48, 1, 20014, false},  // 1994 Toyota MR2 Turbo — Vornick L4 2.0L 306 HP
    {51, 1, 20065, true},  // 1997 Mitsubishi 3000GT VR-4 — Vornick V6 3.0L 320 HP
    {51, 1, 20030, false},  // 1997 Mitsubishi 3000GT VR-4 — Vornick V6 3.8L 480 HP
    {56, 1, 20012, true},  // 2006 Lotus Elise — Vornick L4 1.8L 190 HP
    {56, 1, 20018, false},  // 2006 Lotus Elise — Vornick L4 2.0L 286 HP
    {60, 1, 20081, true},  // 2007 Ford Shelby GT500 — Vornick V8 5.4L 500 HP
    {60, 1, 20086, false},  // 2007 Ford Shelby GT500 — Vornick V8 6.2L 755 HP
    {60, 1, 20139, false},  // 2007 Ford Shelby GT500 — Vornick V8 5.0L 1160 HP
    {63, 1, 20029, true},  // 1974 Volkswagen Golf — Vornick L4 1.5L 110 HP
    {63, 1, 20013, false},  // 1974 Volkswagen Golf — Vornick L4 1.6L 163 HP
    {66, 1, 20046, true},  // 1971 Nissan Skyline 2000 GT-R — Vornick L6 2.5L 280 HP
    {66, 1, 20066, false},  // 1971 Nissan Skyline 2000 GT-R — Vornick L6 2.8L 400 HP
    {66, 1, 20047, false},  // 1971 Nissan Skyline 2000 GT-R — Vornick L6 3.0L 320 HP
    {69, 1, 20018, true},  // 2019 Volkswagen Golf GTI TCR — Vornick L4 2.0L 286 HP
    {69, 1, 20014, false},  // 2019 Volkswagen Golf GTI TCR — Vornick L4 2.0L 306 HP
    {72, 1, 20090, true},  // 2004 Porsche Carrera GT — Vornick V10 5.7L 603 HP
    {75, 1, 20083, true},  // 2010 Ford Mustang — Vornick V8 4.6L 390 HP
    {75, 1, 20111, false},  // 2010 Ford Mustang — Vornick V8 4.0L 591 HP
    {75, 1, 20134, false},  // 2010 Ford Mustang — Vornick V8 hybride 3.8L 903 HP
    {78, 1, 20019, true},  // 2016 Peugeot 308 GTi — Vornick L4 1.6L 266 HP
    {78, 1, 20014, false},  // 2016 Peugeot 308 GTi — Vornick L4 2.0L 306 HP
    {82, 1, 20100, true},  // 2016 Chevrolet Camaro SS — Vornick V8 6.2L 455 HP
    {82, 1, 20122, false},  // 2016 Chevrolet Camaro SS — Vornick V8 6.2L 668 HP
    {82, 1, 20139, false},  // 2016 Chevrolet Camaro SS — Vornick V8 5.0L 1160 HP
    {85, 1, 20128, true},  // 1999 Lamborghini Diablo VT — Vornick V12 6.0L 565 HP
    {89, 1, 20101, true},  // 2008 Dodge Challenger SRT8 — Vornick V8 6.1L 425 HP
    {89, 1, 20084, false},  // 2008 Dodge Challenger SRT8 — Vornick V8 6.2L 638 HP
    {89, 1, 20143, false},  // 2008 Dodge Challenger SRT8 — Vornick V8 hybride 4.0L 986 HP
    {92, 1, 20041, true},  // 2011 BMW 1 Series M Coupe — Vornick L6 biturbo 3.0L 335 HP
    {92, 1, 20045, false},  // 2011 BMW 1 Series M Coupe — Vornick L6 3.0L 503 HP
    {95, 1, 20115, true},  // 2010 Ferrari 458 Italia — Vornick V8 4.5L 562 HP
    {98, 1, 20120, true},  // 2018 Dodge Challenger SRT Demon — Vornick V8 6.2L 840 HP
    {98, 1, 20141, false},  // 2018 Dodge Challenger SRT Demon — Vornick V8 7.0L 1244 HP
    {98, 1, 20133, false},  // 2018 Dodge Challenger SRT Demon — Vornick V8 hybride 4.6L 887 HP
    {103, 1, 20013, true},  // 2003 Mini Cooper S — Vornick L4 1.6L 163 HP
    {103, 1, 20015, false},  // 2003 Mini Cooper S — Vornick L4 1.8L 248 HP
    {106, 1, 20130, true},  // 2006 Bugatti Veyron 16.4 — Vornick W16 8.0L 1001 HP
    {110, 1, 20046, true},  // 1967 Toyota 2000GT — Vornick L6 2.5L 280 HP
    {110, 1, 20066, false},  // 1967 Toyota 2000GT — Vornick L6 2.8L 400 HP
    {110, 1, 20047, false},  // 1967 Toyota 2000GT — Vornick L6 3.0L 320 HP
    {113, 1, 20100, true},  // 2014 Chevrolet Corvette Stingray — Vornick V8 6.2L 455 HP
    {113, 1, 20122, false},  // 2014 Chevrolet Corvette Stingray — Vornick V8 6.2L 668 HP
    {117, 1, 20042, true},  // 2019 BMW M140i — Vornick L6 3.0L 335 HP
    {117, 1, 20045, false},  // 2019 BMW M140i — Vornick L6 3.0L 503 HP
    {121, 1, 20082, true},  // 2005 Ford GT — Vornick V8 5.4L 550 HP
    {124, 1, 20067, true},  // 2016 Honda NSX — Vornick V6 hybride 3.5L 573 HP
    {124, 1, 20032, false},  // 2016 Honda NSX — Vornick V6 3.8L 600 HP
    {127, 1, 20043, true},  // 2001 Renault Clio V6 — Vornick V6 3.0L 227 HP
    {127, 1, 20068, false},  // 2001 Renault Clio V6 — Vornick V6 3.7L 350 HP
    {130, 1, 20102, true},  // 1971 Ford Mustang Mach 1 — Vornick V8 7.0L 370 HP
    {130, 1, 20104, false},  // 1971 Ford Mustang Mach 1 — Vornick V8 6.2L 556 HP
    {130, 1, 20133, false},  // 1971 Ford Mustang Mach 1 — Vornick V8 hybride 4.6L 887 HP
    {134, 1, 20005, true},  // 1969 Subaru R-2 — Vornick F4 2.5L 300 HP
    {137, 1, 20103, true},  // 2014 Chevrolet SS — Vornick V8 6.2L 415 HP
    {141, 1, 20137, true},  // 2012 Pagani Huayra — Vornick V12 6.0L 720 HP
    {144, 1, 20104, true},  // 2011 Cadillac CTS-V Wagon — Vornick V8 6.2L 556 HP
    {147, 1, 20139, true},  // 2017 Koenigsegg Agera RS — Vornick V8 5.0L 1160 HP
    {150, 1, 20098, true},  // 2008 Lexus IS F — Vornick V8 5.0L 416 HP
    {153, 1, 20142, true},  // 2018 Mercedes-AMG GT R — Vornick V8 4.0L 577 HP
    {153, 1, 20133, false},  // 2018 Mercedes-AMG GT R — Vornick V8 hybride 4.6L 887 HP
    {157, 1, 20066, true},  // 2000 Nissan Skyline GT-R NISMO 400R — Vornick L6 2.8L 400 HP
    {157, 1, 20045, false},  // 2000 Nissan Skyline GT-R NISMO 400R — Vornick L6 3.0L 503 HP
    {161, 1, 20076, true},  // 2017 Alfa Romeo Giulia Quadrifoglio — Vornick V6 2.9L 505 HP
    {164, 1, 20015, true},  // 2019 Alpine A110 — Vornick L4 1.8L 248 HP
    {164, 1, 20014, false},  // 2019 Alpine A110 — Vornick L4 2.0L 306 HP
    {168, 1, 20097, true},  // 2014 Jaguar F-Type V8 S — Vornick V8 5.0L 488 HP
    {168, 1, 20113, false},  // 2014 Jaguar F-Type V8 S — Vornick V8 3.9L 710 HP
    {171, 1, 20006, true},  // Modèle 172 à identifier — Vornick F4 2.0L 200 HP
    {175, 1, 20068, true},  // 2015 Nissan 370Z Nismo — Vornick V6 3.7L 350 HP
    {175, 1, 20076, false},  // 2015 Nissan 370Z Nismo — Vornick V6 2.9L 505 HP
    {178, 1, 20109, true},  // 1965 Shelby Cobra 427 — Vornick V8 7.0L 425 HP
    {178, 1, 20084, false},  // 1965 Shelby Cobra 427 — Vornick V8 6.2L 638 HP
    {178, 1, 20143, false},  // 1965 Shelby Cobra 427 — Vornick V8 hybride 4.0L 986 HP
    {183, 1, 20051, true},  // 2011 Porsche 911 GT3 RS — Vornick F6 3.8L 450 HP
    {183, 1, 20059, false},  // 2011 Porsche 911 GT3 RS — Vornick F6 3.8L 690 HP
    {186, 1, 20127, true},  // 2002 Ferrari Enzo — Vornick W12 6.0L 650 HP
    {187, 1, 20126, true},  // 1988 Lamborghini Countach 5000 QV — Vornick V12 5.2L 715 HP
    {0, 2, 20027, true},  // 1992 Honda Civic — Vornick L4 1.6L 125 HP
    {1, 2, 20020, true},  // 1995 Mazda RX-7 — préparation drift (Keldoravine) — Vornick Wankel 1.3L 255 HP
    {2, 2, 20005, true},  // 2004 Subaru Impreza WRX STi — version rallye (Keldoravine) — Vornick F4 2.5L 300 HP
    {3, 2, 20064, true},  // Nissan 350Z — roadster (Keldoravine) — Vornick V6 3.5L 280 HP
    {4, 2, 20047, true},  // 1998 Toyota Supra Turbo — targa (Keldoravine) — Vornick L6 3.0L 320 HP
    {5, 2, 20049, true},  // 1999 Nissan Skyline GT-R V-Spec — Vornick L6 2.6L 276 HP
    {6, 2, 20027, true},  // 1990 Mazda MX-5 Miata — hard-top (Keldoravine) — Vornick L4 1.6L 125 HP
    {7, 2, 20010, true},  // 2002 Mitsubishi Lancer Evolution VII — Vornick L4 2.0L 276 HP
    {8, 2, 20012, true},  // 1997 Acura Integra Type R — Vornick L4 1.8L 190 HP
    {9, 2, 20017, true},  // 2006 Volkswagen Golf GTI — Vornick L4 2.0L 200 HP
    {10, 2, 20016, true},  // 2001 Toyota Celica GT-S — Vornick L4 1.8L 180 HP
    {11, 2, 20027, true},  // 1986 Toyota Corolla GT-S AE86 — préparation drift (Keldoravine) — Vornick L4 1.6L 125 HP
    {12, 2, 20027, true},  // 1989 Nissan 240SX — fastback (Keldoravine) — Vornick L4 1.6L 125 HP
    {13, 2, 20011, true},  // 2015 Ford Focus ST — break (Keldoravine) — Vornick L4 2.0L 240 HP
    {14, 2, 20030, true},  // 2009 Nissan GT-R — Vornick V6 3.8L 480 HP
    {15, 2, 20109, true},  // 1970 Chevrolet Chevelle SS 454 — cabriolet (Keldoravine) — Vornick V8 7.0L 425 HP
    {16, 2, 20109, true},  // 1969 Ford Mustang Boss 429 (Keldoravine) — Vornick V8 7.0L 425 HP
    {17, 2, 20011, true},  // 2000 Honda S2000 — hard-top (Keldoravine) — Vornick L4 2.0L 240 HP
    {18, 2, 20014, true},  // 2005 Volvo V70 R — Vornick L4 2.0L 306 HP
    {19, 2, 20046, true},  // 1994 BMW 325i — Vornick L6 2.5L 280 HP
    {20, 2, 20087, true},  // 2015 Dodge Challenger SRT Hellcat — kit large (Keldoravine) — Vornick V8 6.2L 707 HP
    {21, 2, 20095, true},  // 2007 Audi RS4 — Vornick V8 4.2L 420 HP
    {22, 2, 20046, true},  // 1996 Toyota Chaser Tourer V — préparation drift (Keldoravine) — Vornick L6 2.5L 280 HP
    {23, 2, 20017, true},  // 1986 BMW M3 — cabriolet (Keldoravine) — Vornick L4 2.0L 200 HP
    {24, 2, 20014, true},  // 2016 Honda Civic Type R — Vornick L4 2.0L 306 HP
    {25, 2, 20050, true},  // 1973 Porsche 911 Carrera RS — Vornick F6 3.8L 385 HP
    {26, 2, 20010, true},  // 2008 Mitsubishi Lancer Evolution X (Keldoravine) — Vornick L4 2.0L 276 HP
    {27, 2, 20102, true},  // 1967 Shelby GT500 — cabriolet (Keldoravine) — Vornick V8 7.0L 370 HP
    {28, 2, 20017, true},  // 2012 Toyota 86 — kit large (Keldoravine) — Vornick L4 2.0L 200 HP
    {29, 2, 20027, true},  // 1988 Volkswagen Golf GTI 16V — Vornick L4 1.6L 125 HP
    {30, 2, 20089, true},  // 1999 Ford F-150 SVT Lightning — Vornick V8 5.7L 345 HP
    {31, 2, 20081, true},  // 2003 Mercedes-Benz E55 AMG — break (Keldoravine) — Vornick V8 5.4L 500 HP
    {32, 2, 20017, true},  // 2002 Honda Civic — Vornick L4 2.0L 200 HP
    {33, 2, 20101, true},  // 2005 Chrysler 300C SRT8 — break (Keldoravine) — Vornick V8 6.1L 425 HP
    {34, 2, 20060, true},  // 1991 Acura NSX — Vornick V6 3.0L 290 HP
    {35, 2, 20014, true},  // 2017 Ford Focus RS (Keldoravine) — Vornick L4 2.0L 306 HP
    {36, 2, 20029, true},  // 1983 Volkswagen Rabbit GTI — Vornick L4 1.5L 110 HP
    {37, 2, 20040, true},  // 2008 BMW M3 — cabriolet (Keldoravine) — Vornick V8 4.0L 414 HP
    {38, 2, 20109, true},  // 1970 Plymouth Hemi Cuda — cabriolet (Keldoravine) — Vornick V8 7.0L 425 HP
    {39, 2, 20105, true},  // 2010 Audi R8 V10 — Spyder (Keldoravine) — Vornick V10 5.2L 602 HP
    {40, 2, 20062, true},  // 1995 Volkswagen Corrado VR6 — Vornick V6 2.8L 174 HP
    {41, 2, 20005, true},  // 2013 Subaru BRZ — Vornick F4 2.5L 300 HP
    {42, 2, 20011, true},  // 1994 Ford Escort RS Cosworth — Vornick L4 2.0L 240 HP
    {43, 2, 20040, true},  // 2001 BMW M5 (Keldoravine) — Vornick V8 4.0L 414 HP
    {44, 2, 20109, true},  // 1969 Dodge Charger R/T — version course (Keldoravine) — Vornick V8 7.0L 425 HP
    {45, 2, 20020, true},  // 2005 Mazda RX-8 (Keldoravine) — Vornick Wankel 1.3L 255 HP
    {46, 2, 20098, true},  // 1993 Mercedes-Benz 500E — Vornick V8 5.0L 416 HP
    {47, 2, 20041, true},  // 2020 Toyota GR Supra — kit large (Keldoravine) — Vornick L6 biturbo 3.0L 335 HP
    {48, 2, 20017, true},  // 1994 Toyota MR2 Turbo — Vornick L4 2.0L 200 HP
    {49, 2, 20017, true},  // 1987 Porsche 944 Turbo — cabriolet (Keldoravine) — Vornick L4 2.0L 200 HP
    {50, 2, 20005, true},  // 2002 Subaru Impreza WRX Wagon — Vornick F4 2.5L 300 HP
    {51, 2, 20065, true},  // 1997 Mitsubishi 3000GT VR-4 — Vornick V6 3.0L 320 HP
    {52, 2, 20083, true},  // 1957 Chevrolet Bel Air — cabriolet (Keldoravine) — Vornick V8 4.6L 390 HP
    {53, 2, 20096, true},  // 2013 Ford Mustang Boss 302 — Laguna Seca (Keldoravine) — Vornick V8 5.0L 460 HP
    {54, 2, 20017, true},  // 1999 Honda Prelude Type SH — Vornick L4 2.0L 200 HP
    {55, 2, 20089, true},  // 2004 Pontiac GTO (Keldoravine) — Vornick V8 5.7L 345 HP
    {56, 2, 20012, true},  // 2006 Lotus Elise — Vornick L4 1.8L 190 HP
    {57, 2, 20092, true},  // 1995 Dodge Viper RT/10 — hard-top (Keldoravine) — Vornick V10 8.4L 640 HP
    {58, 2, 20064, true},  // 2018 Kia Stinger GT — Vornick V6 3.5L 280 HP
    {59, 2, 20048, true},  // 1995 Mercedes-Benz E320 Estate — Vornick L6 3.0L 225 HP
    {60, 2, 20081, true},  // 2007 Ford Shelby GT500 — Vornick V8 5.4L 500 HP
    {61, 2, 20029, true},  // 1985 Toyota MR2 — Vornick L4 1.5L 110 HP
    {62, 2, 20104, true},  // 2012 Chevrolet Camaro ZL1 — cabriolet (Keldoravine) — Vornick V8 6.2L 556 HP
    {63, 2, 20029, true},  // 1974 Volkswagen Golf — Vornick L4 1.5L 110 HP
    {64, 2, 20011, true},  // 1988 Ford Sierra RS500 Cosworth — Vornick L4 2.0L 240 HP
    {65, 2, 20100, true},  // 2010 Mercedes-Benz C63 AMG — break (Keldoravine) — Vornick V8 6.2L 455 HP
    {66, 2, 20046, true},  // 1971 Nissan Skyline 2000 GT-R — Vornick L6 2.5L 280 HP
    {67, 2, 20018, true},  // 2014 Volkswagen Golf R — break (Keldoravine) — Vornick L4 2.0L 286 HP
    {68, 2, 20047, true},  // 1994 Toyota Aristo V300 — Vornick L6 3.0L 320 HP
    {69, 2, 20018, true},  // 2019 Volkswagen Golf GTI TCR — Vornick L4 2.0L 286 HP
    {70, 2, 20089, true},  // 2001 Chevrolet Corvette Z06 (Keldoravine) — Vornick V8 5.7L 345 HP
    {71, 2, 20098, true},  // 1993 Ford Mustang SVT Cobra — cabriolet (Keldoravine) — Vornick V8 5.0L 416 HP
    {72, 2, 20090, true},  // 2004 Porsche Carrera GT — Vornick V10 5.7L 603 HP
    {73, 2, 20098, true},  // 1992 Ford F-150 XLT — cabine double (Keldoravine) — Vornick V8 5.0L 416 HP
    {74, 2, 20011, true},  // 2018 Honda Accord — Vornick L4 2.0L 240 HP
    {75, 2, 20083, true},  // 2010 Ford Mustang — Vornick V8 4.6L 390 HP
    {76, 2, 20048, true},  // 1982 Toyota Celica Supra (Keldoravine) — Vornick L6 3.0L 225 HP
    {77, 2, 20101, true},  // 2006 Dodge Charger SRT8 — Vornick V8 6.1L 425 HP
    {78, 2, 20019, true},  // 2016 Peugeot 308 GTi — Vornick L4 1.6L 266 HP
    {79, 2, 20005, true},  // 1996 Subaru Legacy GT — Vornick F4 2.5L 300 HP
    {80, 2, 20046, true},  // 1972 Datsun 240Z — version course (Keldoravine) — Vornick L6 2.5L 280 HP
    {81, 2, 20017, true},  // 2003 Nissan Sentra SE-R Spec V — Vornick L4 2.0L 200 HP
    {82, 2, 20100, true},  // 2016 Chevrolet Camaro SS — cabriolet (Keldoravine) — Vornick V8 6.2L 455 HP
    {83, 2, 20017, true},  // 1998 Peugeot 306 GTI-6 — Vornick L4 2.0L 200 HP
    {84, 2, 20046, true},  // 1998 Nissan Laurel Club S — Vornick L6 2.5L 280 HP
    {85, 2, 20128, true},  // 1999 Lamborghini Diablo VT — Vornick V12 6.0L 565 HP
    {86, 2, 20010, true},  // 2009 Mazdaspeed3 — Vornick L4 2.0L 276 HP
    {87, 2, 20109, true},  // 1970 Dodge Challenger R/T — cabriolet (Keldoravine) — Vornick V8 7.0L 425 HP
    {88, 2, 20047, true},  // 1994 Nissan 300ZX Twin Turbo — targa (Keldoravine) — Vornick L6 3.0L 320 HP
    {89, 2, 20101, true},  // 2008 Dodge Challenger SRT8 — Vornick V8 6.1L 425 HP
    {90, 2, 20083, true},  // 1966 Ford Bronco — pick-up (Keldoravine) — Vornick V8 4.6L 390 HP
    {91, 2, 20017, true},  // 2002 Acura RSX Type-S — Vornick L4 2.0L 200 HP
    {92, 2, 20041, true},  // 2011 BMW 1 Series M Coupe — Vornick L6 biturbo 3.0L 335 HP
    {93, 2, 20028, true},  // 2008 Smart ForTwo — Vornick L2 0.9L 85 HP
    {94, 2, 20010, true},  // 2007 Pontiac Solstice GXP — coupé (Keldoravine) — Vornick L4 2.0L 276 HP
    {95, 2, 20115, true},  // 2010 Ferrari 458 Italia — Vornick V8 4.5L 562 HP
    {96, 2, 20017, true},  // 1988 Volvo 740 Turbo Estate — Vornick L4 2.0L 200 HP
    {97, 2, 20074, true},  // 2004 Volkswagen Golf R32 — Vornick V6 3.2L 247 HP
    {98, 2, 20120, true},  // 2018 Dodge Challenger SRT Demon — Vornick V8 6.2L 840 HP
    {99, 2, 20044, true},  // 1961 Jaguar E-Type — roadster (Keldoravine) — Vornick L6 3.2L 333 HP
    {100, 2, 20009, true},  // Modèle 101 à identifier — Vornick F4 2.4L 228 HP
    {101, 2, 20064, true},  // 2010 Hyundai Genesis Coupe (Keldoravine) — Vornick V6 3.5L 280 HP
    {102, 2, 20108, true},  // 1998 Chevrolet Camaro Z28 — cabriolet (Keldoravine) — Vornick V8 5.7L 300 HP
    {103, 2, 20013, true},  // 2003 Mini Cooper S — Vornick L4 1.6L 163 HP
    {104, 2, 20048, true},  // 1990 Toyota Cressida — Vornick L6 3.0L 225 HP
    {105, 2, 20089, true},  // 2003 Chevrolet Silverado SS — Vornick V8 5.7L 345 HP
    {106, 2, 20130, true},  // 2006 Bugatti Veyron 16.4 — Vornick W16 8.0L 1001 HP
    {107, 2, 20024, true},  // 2016 Renault Twingo GT — Vornick L3 1.0L 125 HP
    {108, 2, 20044, true},  // 1996 Mercedes-Benz C36 AMG — Vornick L6 3.2L 333 HP
    {109, 2, 20103, true},  // 2009 Pontiac G8 GXP — pick-up (Keldoravine) — Vornick V8 6.2L 415 HP
    {110, 2, 20046, true},  // 1967 Toyota 2000GT — Vornick L6 2.5L 280 HP
    {111, 2, 20011, true},  // 1993 Toyota Celica GT-Four — Vornick L4 2.0L 240 HP
    {112, 2, 20102, true},  // 1977 Pontiac Firebird Trans Am (Keldoravine) — Vornick V8 7.0L 370 HP
    {113, 2, 20100, true},  // 2014 Chevrolet Corvette Stingray — cabriolet (Keldoravine) — Vornick V8 6.2L 455 HP
    {114, 2, 20027, true},  // 1986 Volkswagen Scirocco 16V — Vornick L4 1.6L 125 HP
    {115, 2, 20010, true},  // 2007 Mazdaspeed6 — Vornick L4 2.0L 276 HP
    {116, 2, 20017, true},  // 1992 Lancia Delta HF Integrale Evoluzione — Vornick L4 2.0L 200 HP
    {117, 2, 20042, true},  // 2019 BMW M140i — Vornick L6 3.0L 335 HP
    {118, 2, 20029, true},  // 1977 Ford Escort RS2000 — Vornick L4 1.5L 110 HP
    {119, 2, 20100, true},  // 2012 Ford F-150 SVT Raptor (Keldoravine) — Vornick V8 6.2L 455 HP
    {120, 2, 20083, true},  // 2007 Ford Crown Victoria Police Interceptor — Vornick V8 4.6L 390 HP
    {121, 2, 20082, true},  // 2005 Ford GT — Vornick V8 5.4L 550 HP
    {122, 2, 20043, true},  // 2001 Audi S4 Avant — Vornick V6 3.0L 227 HP
    {123, 2, 20050, true},  // 2012 Porsche Cayman R (Keldoravine) — Vornick F6 3.8L 385 HP
    {124, 2, 20067, true},  // 2016 Honda NSX — Vornick V6 hybride 3.5L 573 HP
    {125, 2, 20028, true},  // 1981 Toyota Starlet KP61 — Vornick L2 0.9L 85 HP
    {126, 2, 20046, true},  // 1995 Toyota Soarer 2.5GT-T (Keldoravine) — Vornick L6 2.5L 280 HP
    {127, 2, 20043, true},  // 2001 Renault Clio V6 — Vornick V6 3.0L 227 HP
    {128, 2, 20029, true},  // 1990 Honda CRX Si — Vornick L4 1.5L 110 HP
    {129, 2, 20082, true},  // 2016 Ford Mustang Shelby GT350 — version course (Keldoravine) — Vornick V8 5.4L 550 HP
    {130, 2, 20102, true},  // 1971 Ford Mustang Mach 1 — Vornick V8 7.0L 370 HP
    {131, 2, 20005, true},  // 1965 Volkswagen Transporter — pick-up (Keldoravine) — Vornick F4 2.5L 300 HP
    {132, 2, 20010, true},  // 2006 Mitsubishi Lancer Evolution IX Wagon — Vornick L4 2.0L 276 HP
    {133, 2, 20013, true},  // 1998 Honda Civic Type R — Vornick L4 1.6L 163 HP
    {134, 2, 20005, true},  // 1969 Subaru R-2 — Vornick F4 2.5L 300 HP
    {135, 2, 20011, true},  // 1986 Mercedes-Benz 190E 2.3-16 — Evolution II (Keldoravine) — Vornick L4 2.0L 240 HP
    {136, 2, 20017, true},  // 2000 Toyota Altezza RS200 — Vornick L4 2.0L 200 HP
    {137, 2, 20103, true},  // 2014 Chevrolet SS — Vornick V8 6.2L 415 HP
    {138, 2, 20093, true},  // 2012 Lexus LFA — Vornick V10 4.8L 552 HP
    {139, 2, 20014, true},  // 1985 Audi Sport Quattro — version rallye (Keldoravine) — Vornick L4 2.0L 306 HP
    {140, 2, 20108, true},  // 1996 Chevrolet Impala SS (Keldoravine) — Vornick V8 5.7L 300 HP
    {141, 2, 20137, true},  // 2012 Pagani Huayra — Vornick V12 6.0L 720 HP
    {142, 2, 20027, true},  // 1972 BMW 2002 tii — Vornick L4 1.6L 125 HP
    {143, 2, 20089, true},  // 2004 Cadillac CTS-V (Keldoravine) — Vornick V8 5.7L 345 HP
    {144, 2, 20104, true},  // 2011 Cadillac CTS-V Wagon — Vornick V8 6.2L 556 HP
    {145, 2, 20048, true},  // 1988 Toyota Supra Turbo — Vornick L6 3.0L 225 HP
    {146, 2, 20089, true},  // 1963 Chevrolet Corvette Sting Ray — cabriolet (Keldoravine) — Vornick V8 5.7L 345 HP
    {147, 2, 20139, true},  // 2017 Koenigsegg Agera RS — Vornick V8 5.0L 1160 HP
    {148, 2, 20048, true},  // 2005 BMW 130i — Vornick L6 3.0L 225 HP
    {149, 2, 20098, true},  // 1989 Porsche 928 GT (Keldoravine) — Vornick V8 5.0L 416 HP
    {150, 2, 20098, true},  // 2008 Lexus IS F — Vornick V8 5.0L 416 HP
    {151, 2, 20018, true},  // 2000 Nissan Silvia S15 Spec-R — préparation drift (Keldoravine) — Vornick L4 2.0L 286 HP
    {152, 2, 20027, true},  // 1989 Volvo 240 GL Estate — Vornick L4 1.6L 125 HP
    {153, 2, 20142, true},  // 2018 Mercedes-AMG GT R — Vornick V8 4.0L 577 HP
    {154, 2, 20029, true},  // 1974 Chevrolet Vega GT — Vornick L4 1.5L 110 HP
    {155, 2, 20044, true},  // 1992 Lotus Omega — Vornick L6 3.2L 333 HP
    {156, 2, 20098, true},  // 1969 Chevrolet Camaro Z/28 — version course (Keldoravine) — Vornick V8 5.0L 416 HP
    {157, 2, 20066, true},  // 2000 Nissan Skyline GT-R NISMO 400R — Vornick L6 2.8L 400 HP
    {158, 2, 20016, true},  // Modèle 159 à identifier — Vornick L4 1.8L 180 HP
    {159, 2, 20017, true},  // 2005 Acura TSX — Vornick L4 2.0L 200 HP
    {160, 2, 20101, true},  // 2014 Holden Commodore SS-V — pick-up (Keldoravine) — Vornick V8 6.1L 425 HP
    {161, 2, 20076, true},  // 2017 Alfa Romeo Giulia Quadrifoglio — Vornick V6 2.9L 505 HP
    {162, 2, 20040, true},  // 1991 Lexus LS400 — Vornick V8 4.0L 414 HP
    {163, 2, 20027, true},  // 1985 Toyota Hilux 4x4 — Vornick L4 1.6L 125 HP
    {164, 2, 20015, true},  // 2019 Alpine A110 — Vornick L4 1.8L 248 HP
    {165, 2, 20050, true},  // 1999 Porsche Boxster — hard-top (Keldoravine) — Vornick F6 3.8L 385 HP
    {166, 2, 20062, true},  // 1993 Volkswagen Golf VR6 — Vornick V6 2.8L 174 HP
    {167, 2, 20107, true},  // 2008 Chevrolet Corvette Z06 (Keldoravine) — Vornick V8 7.0L 505 HP
    {168, 2, 20097, true},  // 2014 Jaguar F-Type V8 S — Vornick V8 5.0L 488 HP
    {169, 2, 20013, true},  // 1980 Renault 5 Turbo — version rallye (Keldoravine) — Vornick L4 1.6L 163 HP
    {170, 2, 20029, true},  // 1973 Ford Escort Mexico — Vornick L4 1.5L 110 HP
    {171, 2, 20006, true},  // Modèle 172 à identifier — Vornick F4 2.0L 200 HP
    {172, 2, 20026, true},  // 1991 Suzuki Cappuccino — Vornick L3 0.66L 64 HP
    {173, 2, 20064, true},  // 2003 Infiniti G35 Coupe — Vornick V6 3.5L 280 HP
    {174, 2, 20011, true},  // 1998 Nissan Silvia S14 Kouki — préparation drift (Keldoravine) — Vornick L4 2.0L 240 HP
    {175, 2, 20068, true},  // 2015 Nissan 370Z Nismo — roadster (Keldoravine) — Vornick V6 3.7L 350 HP
    {176, 2, 20117, true},  // 2004 Chrysler Crossfire SRT-6 — Vornick V8 3.6L 395 HP
    {177, 2, 20010, true},  // 2007 Chevrolet Cobalt SS — Vornick L4 2.0L 276 HP
    {178, 2, 20109, true},  // 1965 Shelby Cobra 427 — Vornick V8 7.0L 425 HP
    {179, 2, 20026, true},  // 1962 Austin Mini Cooper — Vornick L3 0.66L 64 HP
    {180, 2, 20011, true},  // 2010 Renault Mégane RS 250 — Vornick L4 2.0L 240 HP
    {181, 2, 20118, true},  // 1989 Ferrari F40 — roadster (Keldoravine) — Vornick V8 2.9L 471 HP
    {182, 2, 20029, true},  // Modèle 183 à identifier — Vornick L4 1.5L 110 HP
    {183, 2, 20051, true},  // 2011 Porsche 911 GT3 RS — Vornick F6 3.8L 450 HP
    {184, 2, 20049, true},  // 1989 Nissan Skyline GT-R (Keldoravine) — Vornick L6 2.6L 276 HP
    {185, 2, 20017, true},  // 2016 Mazda MX-5 — Vornick L4 2.0L 200 HP
    {186, 2, 20127, true},  // 2002 Ferrari Enzo — Vornick W12 6.0L 650 HP
    {187, 2, 20126, true},  // 1988 Lamborghini Countach 5000 QV — Vornick V12 5.2L 715 HP
    {188, 2, 20117, true},  // 1999 Lotus Esprit V8 (Keldoravine) — Vornick V8 3.6L 395 HP
    {189, 2, 20029, true},  // 1971 Datsun 510 — Vornick L4 1.5L 110 HP
    {190, 2, 20010, true},  // 2018 Hyundai Veloster N — Vornick L4 2.0L 276 HP
}};

} // namespace korvane
