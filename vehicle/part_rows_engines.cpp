#include "vehicle/part_rows.h"

namespace korvane {

// Columns: id, slot, name, value, weight lb, price, sub_index, source mask, art source.
// Engine value = rated hp. An own engine weighs 250 lb; the car gains the difference.

// Swap engines, available in every edition; sub_index = EngineFamily 1..16.
const std::array<PartRecord, 16> kSwapEngineParts{{
    {1001, 0, "SR20", 250.0, 340.0, 800000.0, 1, 19, -1},
    {1002, 0, "2JZ", 410.0, 250.0, 2000000.0, 2, 19, -1},
    {1003, 0, "K20", 230.0, 300.0, 900000.0, 3, 19, -1},
    {1004, 0, "RB25", 280.0, 400.0, 1100000.0, 4, 19, -1},
    {1005, 0, "RB26", 330.0, 420.0, 1600000.0, 5, 19, -1},
    {1006, 0, "1JZ", 300.0, 380.0, 1200000.0, 6, 19, -1},
    {1007, 0, "VR38", 565.0, 430.0, 3500000.0, 7, 19, -1},
    {1008, 0, "LS", 480.0, 420.0, 1800000.0, 8, 19, -1},
    {1009, 0, "FR9", 850.0, 450.0, 4200000.0, 9, 19, -1},
    {1010, 0, "F1X", 780.0, 300.0, 6000000.0, 10, 19, -1},
    {1011, 0, "Hemi", 707.0, 560.0, 2600000.0, 11, 19, -1},
    {1012, 0, "Hemi 24K", 810.0, 560.0, 5200000.0, 12, 19, -1},
    {1013, 0, "LSX", 630.0, 480.0, 2900000.0, 13, 19, -1},
    {1014, 0, "LT5", 755.0, 450.0, 3800000.0, 14, 19, -1},
    {1015, 0, "Spoon", 260.0, 290.0, 1400000.0, 15, 19, -1},
    {1016, 0, "2AR", 205.0, 310.0, 600000.0, 16, 19, -1},
}};

// PC-edition engines: donor car and engine. sub_index = the EngineFamily used
// only as a sound and redline fallback; curves and sounds are in EngineShape.
const std::array<PartRecord, 15> kPcEngineParts{{
    {1501, 0, "Mercedes-AMG GT63 S - V8 4.0T", 630.0, 460.0, 2400000.0, 8, 4, -1},
    {1502, 0, "Lamborghini Huracán EVO - V10 5.2", 631.0, 480.0, 3400000.0, 14, 4, -1},
    {1503, 0, "Lamborghini Aventador SVJ - V12 6.5", 759.0, 520.0, 4800000.0, 10, 4, -1},
    {1504, 0, "F1 moderne - V6 1.6T", 1000.0, 320.0, 9000000.0, 10, 4, -1},
    {1505, 0, "Ford Mustang GT - Coyote V8 5.0", 460.0, 440.0, 1610000.0, 8, 4, -1},
    {1506, 0, "Nissan GT-R Nismo - V6 3.8T", 600.0, 430.0, 2600000.0, 7, 4, -1},
    {1507, 0, "Toyota GR Supra - L6 3.0T", 382.0, 400.0, 1300000.0, 2, 4, -1},
    {1508, 0, "Honda Civic Type R - L4 2.0T", 315.0, 330.0, 1100000.0, 3, 4, -1},
    {1509, 0, "Bugatti Chiron - W16 8.0T", 1500.0, 880.0, 12000000.0, 7, 4, -1},
    {1510, 0, "Mazda RX-7 Spirit R - Rotor 1.3T", 276.0, 270.0, 1200000.0, 1, 4, -1},
    {1511, 0, "Chevrolet Corvette Z06 - V8 5.5", 670.0, 460.0, 3100000.0, 14, 4, -1},
    {1512, 0, "Porsche 911 GT3 RS - Flat-6 4.0", 518.0, 420.0, 2900000.0, 15, 4, -1},
    {1513, 0, "Koenigsegg Jesko - V8 5.0T", 1600.0, 440.0, 14000000.0, 13, 4, -1},
    {1514, 0, "Dodge Hellcat - V8 6.2 SC", 717.0, 570.0, 3300000.0, 11, 4, -1},
    {1515, 0, "Subaru WRX STI - Flat-4 2.5T", 310.0, 380.0, 1000000.0, 4, 4, -1},
}};

// Catalogue engines: "Vornick", layout, displacement, rated hp; the rated hp is
// the EngineStageRange base_hp. The comment names the unit each one follows.
const std::array<PartRecord, 145> kCatalogueEngineParts{{
    {20000, 0, "Vornick Electrique 751 HP", 751.0, 250.0, 2403000.0, 0, 8, -1},  // Porsche Taycan Turbo S
    {20001, 0, "Vornick Electrique 2011 HP", 2011.0, 320.0, 6435000.0, 0, 8, -1},  // Lotus Evija
    {20002, 0, "Vornick Electrique 1020 HP", 1020.0, 320.0, 3264000.0, 0, 8, -1},  // Tesla Model S Plaid
    {20003, 0, "Vornick Electrique 455 HP", 455.0, 250.0, 1456000.0, 0, 8, -1},  // Tesla Model 3 Performance
    {20004, 0, "Vornick Electrique 1914 HP", 1914.0, 320.0, 6125000.0, 0, 8, -1},  // Rimac Nevera
    {20005, 0, "Vornick F4 2.5L 300 HP", 300.0, 310.0, 960000.0, 0, 8, -1},  // Subaru EJ25
    {20006, 0, "Vornick F4 2.0L 200 HP", 200.0, 264.0, 640000.0, 0, 8, -1},  // Subaru FA20
    {20007, 0, "Vornick F4 2.0L 268 HP", 268.0, 289.0, 858000.0, 0, 8, -1},  // Subaru FA20DIT
    {20008, 0, "Vornick F4 1.6L 50 HP", 50.0, 247.0, 160000.0, 0, 8, -1},  // Volkswagen air-cooled 1600
    {20009, 0, "Vornick F4 2.4L 228 HP", 228.0, 281.0, 730000.0, 0, 8, -1},  // Subaru FA24
    {20010, 0, "Vornick L4 2.0L 276 HP", 276.0, 289.0, 883000.0, 0, 8, -1},  // Mitsubishi 4G63
    {20011, 0, "Vornick L4 2.0L 240 HP", 240.0, 264.0, 768000.0, 0, 8, -1},  // Honda F20C
    {20012, 0, "Vornick L4 1.8L 190 HP", 190.0, 256.0, 608000.0, 0, 8, -1},  // Toyota 2ZZ, Lotus tune
    {20013, 0, "Vornick L4 1.6L 163 HP", 163.0, 282.0, 522000.0, 0, 8, -1},  // Mini Cooper S
    {20014, 0, "Vornick L4 2.0L 306 HP", 306.0, 289.0, 979000.0, 0, 8, -1},  // Honda K20C1
    {20015, 0, "Vornick L4 1.8L 248 HP", 248.0, 281.0, 794000.0, 0, 8, -1},  // Alpine A110
    {20016, 0, "Vornick L4 1.8L 180 HP", 180.0, 256.0, 576000.0, 0, 8, -1},  // Toyota 2ZZ-GE
    {20017, 0, "Vornick L4 2.0L 200 HP", 200.0, 289.0, 640000.0, 0, 8, -1},  // Toyota 3S-GTE
    {20018, 0, "Vornick L4 2.0L 286 HP", 286.0, 289.0, 915000.0, 0, 8, -1},  // Volkswagen EA888
    {20019, 0, "Vornick L4 1.6L 266 HP", 266.0, 272.0, 851000.0, 0, 8, -1},  // Peugeot THP 270
    {20020, 0, "Vornick Wankel 1.3L 255 HP", 255.0, 190.0, 816000.0, 0, 8, -1},  // Mazda 13B-REW
    {20021, 0, "Vornick Wankel 1.3L 232 HP", 232.0, 165.0, 742000.0, 0, 8, -1},  // Mazda Renesis
    {20022, 0, "Vornick Wankel 2.6L 700 HP", 700.0, 219.0, 2240000.0, 0, 8, -1},  // Mazda R26B four-rotor
    {20023, 0, "Vornick Wankel 2.0L 300 HP", 300.0, 219.0, 960000.0, 0, 8, -1},  // Mazda 20B-REW
    {20024, 0, "Vornick L3 1.0L 125 HP", 125.0, 247.0, 400000.0, 0, 8, -1},  // Ford EcoBoost 1.0
    {20025, 0, "Vornick L3 1.6L 268 HP", 268.0, 272.0, 858000.0, 0, 8, -1},  // Toyota G16E-GTS
    {20026, 0, "Vornick L3 0.66L 64 HP", 64.0, 233.0, 205000.0, 0, 8, -1},  // Suzuki K6A
    {20027, 0, "Vornick L4 1.6L 125 HP", 125.0, 247.0, 400000.0, 0, 8, -1},  // Honda D16Z6
    {20028, 0, "Vornick L2 0.9L 85 HP", 85.0, 243.0, 272000.0, 0, 8, -1},  // Fiat TwinAir
    {20029, 0, "Vornick L4 1.5L 110 HP", 110.0, 243.0, 352000.0, 0, 8, -1},  // Toyota 1NZ-FE
    {20030, 0, "Vornick V6 3.8L 480 HP", 480.0, 365.0, 1536000.0, 0, 8, -1},  // Nissan VR38 (2009)
    {20031, 0, "Vornick V6 3.8L 565 HP", 565.0, 365.0, 1808000.0, 0, 8, -1},  // Nissan VR38 (2017)
    {20032, 0, "Vornick V6 3.8L 600 HP", 600.0, 365.0, 1920000.0, 0, 8, -1},  // Nissan VR38 Nismo
    {20033, 0, "Vornick V6 3.5L 647 HP", 647.0, 352.0, 2070000.0, 0, 8, -1},  // Ford GT EcoBoost
    {20034, 0, "Vornick V6 3.0L 400 HP", 400.0, 331.0, 1280000.0, 0, 8, -1},  // Infiniti VR30DDTT
    {20035, 0, "Vornick V6 2.9L 444 HP", 444.0, 327.0, 1421000.0, 0, 8, -1},  // Audi 2.9 TFSI
    {20036, 0, "Vornick V6 3.6L 308 HP", 308.0, 331.0, 986000.0, 0, 8, -1},  // Chrysler Pentastar
    {20037, 0, "Vornick V6 3.5L 300 HP", 300.0, 327.0, 960000.0, 0, 8, -1},  // Toyota 2GR-FE
    {20038, 0, "Vornick V6 4.0L 270 HP", 270.0, 348.0, 864000.0, 0, 8, -1},  // Toyota 1GR-FE
    {20039, 0, "Vornick V6 2.5L 170 HP", 170.0, 285.0, 544000.0, 0, 8, -1},  // Ford Duratec 2.5
    {20040, 0, "Vornick V8 4.0L 414 HP", 414.0, 348.0, 1325000.0, 0, 8, -1},  // BMW S65
    {20041, 0, "Vornick L6 biturbo 3.0L 335 HP", 335.0, 331.0, 1072000.0, 0, 8, -1},  // BMW N54
    {20042, 0, "Vornick L6 3.0L 335 HP", 335.0, 331.0, 1072000.0, 0, 8, -1},  // BMW B58
    {20043, 0, "Vornick V6 3.0L 227 HP", 227.0, 306.0, 726000.0, 0, 8, -1},  // Renault ES9 (Clio V6)
    {20044, 0, "Vornick L6 3.2L 333 HP", 333.0, 314.0, 1066000.0, 0, 8, -1},  // BMW S54
    {20045, 0, "Vornick L6 3.0L 503 HP", 503.0, 331.0, 1610000.0, 0, 8, -1},  // BMW S58
    {20046, 0, "Vornick L6 2.5L 280 HP", 280.0, 310.0, 896000.0, 0, 8, -1},  // Toyota 1JZ-GTE
    {20047, 0, "Vornick L6 3.0L 320 HP", 320.0, 331.0, 1024000.0, 0, 8, -1},  // Toyota 2JZ-GTE
    {20048, 0, "Vornick L6 3.0L 225 HP", 225.0, 306.0, 720000.0, 0, 8, -1},  // Toyota 2JZ-GE
    {20049, 0, "Vornick L6 2.6L 276 HP", 276.0, 314.0, 883000.0, 0, 8, -1},  // Nissan RB26DETT
    {20050, 0, "Vornick F6 3.8L 385 HP", 385.0, 340.0, 1232000.0, 0, 8, -1},  // Porsche 997 Carrera S
    {20051, 0, "Vornick F6 3.8L 450 HP", 450.0, 340.0, 1440000.0, 0, 8, -1},  // Porsche 997 GT3 RS
    {20052, 0, "Vornick F6 3.0L 443 HP", 443.0, 331.0, 1418000.0, 0, 8, -1},  // Porsche 992 Carrera S
    {20053, 0, "Vornick F6 4.0L 502 HP", 502.0, 348.0, 1606000.0, 0, 8, -1},  // Porsche 991 GT3 RS
    {20054, 0, "Vornick F6 3.8L 640 HP", 640.0, 365.0, 2048000.0, 0, 8, -1},  // Porsche 992 Turbo S
    {20055, 0, "Vornick F6 2.7L 210 HP", 210.0, 293.0, 672000.0, 0, 8, -1},  // Porsche 911 Carrera RS 2.7
    {20056, 0, "Vornick F6 3.4L 320 HP", 320.0, 323.0, 1024000.0, 0, 8, -1},  // Porsche Cayman S 3.4
    {20057, 0, "Vornick F6 3.6L 300 HP", 300.0, 331.0, 960000.0, 0, 8, -1},  // Porsche 993 Carrera
    {20058, 0, "Vornick F6 3.3L 260 HP", 260.0, 344.0, 832000.0, 0, 8, -1},  // Porsche 930 Turbo
    {20059, 0, "Vornick F6 3.8L 690 HP", 690.0, 365.0, 2208000.0, 0, 8, -1},  // Porsche 991 GT2 RS
    {20060, 0, "Vornick V6 3.0L 290 HP", 290.0, 306.0, 928000.0, 0, 8, -1},  // Honda C30A (NSX)
    {20061, 0, "Vornick V6 3.2L 250 HP", 250.0, 314.0, 800000.0, 0, 8, -1},  // Volkswagen VR6 3.2
    {20062, 0, "Vornick V6 2.8L 174 HP", 174.0, 298.0, 557000.0, 0, 8, -1},  // Volkswagen VR6 2.8
    {20063, 0, "Vornick V6 3.3L 365 HP", 365.0, 344.0, 1168000.0, 0, 8, -1},  // Hyundai Lambda II 3.3T
    {20064, 0, "Vornick V6 3.5L 280 HP", 280.0, 327.0, 896000.0, 0, 8, -1},  // Nissan VQ35DE
    {20065, 0, "Vornick V6 3.0L 320 HP", 320.0, 331.0, 1024000.0, 0, 8, -1},  // Mitsubishi 6G72TT
    {20066, 0, "Vornick L6 2.8L 400 HP", 400.0, 323.0, 1280000.0, 0, 8, -1},  // Nissan RB28 NISMO
    {20067, 0, "Vornick V6 hybride 3.5L 573 HP", 573.0, 512.0, 1834000.0, 0, 8, -1},  // Honda NSX (NC1)
    {20068, 0, "Vornick V6 3.7L 350 HP", 350.0, 335.0, 1120000.0, 0, 8, -1},  // Nissan VQ37VHR
    {20069, 0, "Vornick V6 3.0L 222 HP", 222.0, 306.0, 710000.0, 0, 8, -1},  // Mitsubishi 6G72
    {20070, 0, "Vornick V6 3.0L 621 HP", 621.0, 331.0, 1987000.0, 0, 8, -1},  // Maserati Nettuno
    {20071, 0, "Vornick V6 2.4L 195 HP", 195.0, 281.0, 624000.0, 0, 8, -1},  // Ferrari Dino 246
    {20072, 0, "Vornick V6 3.4L 409 HP", 409.0, 348.0, 1309000.0, 0, 8, -1},  // Toyota V35A
    {20073, 0, "Vornick V6 2.7L 375 HP", 375.0, 318.0, 1200000.0, 0, 8, -1},  // Audi 2.7 biturbo
    {20074, 0, "Vornick V6 3.2L 247 HP", 247.0, 314.0, 790000.0, 0, 8, -1},  // Alfa Romeo Busso 3.2
    {20075, 0, "Vornick V6 3.8L 276 HP", 276.0, 365.0, 883000.0, 0, 8, -1},  // Buick GNX
    {20076, 0, "Vornick V6 2.9L 505 HP", 505.0, 327.0, 1616000.0, 0, 8, -1},  // Alfa Romeo 690T
    {20077, 0, "Vornick V6 3.5L 450 HP", 450.0, 352.0, 1440000.0, 0, 8, -1},  // Ford EcoBoost H.O.
    {20078, 0, "Vornick V6 3.6L 464 HP", 464.0, 356.0, 1485000.0, 0, 8, -1},  // Cadillac LF4
    {20079, 0, "Vornick V6 2.9L 434 HP", 434.0, 327.0, 1389000.0, 0, 8, -1},  // Porsche 2.9 biturbo
    {20080, 0, "Vornick V8 5.2L 760 HP", 760.0, 433.0, 2432000.0, 0, 8, -1},  // Ford Predator
    {20081, 0, "Vornick V8 5.4L 500 HP", 500.0, 442.0, 1600000.0, 0, 8, -1},  // Ford Shelby GT500 (2007)
    {20082, 0, "Vornick V8 5.4L 550 HP", 550.0, 442.0, 1760000.0, 0, 8, -1},  // Ford GT (2005)
    {20083, 0, "Vornick V8 4.6L 390 HP", 390.0, 408.0, 1248000.0, 0, 8, -1},  // Ford Terminator 4.6
    {20084, 0, "Vornick V8 6.2L 638 HP", 638.0, 475.0, 2042000.0, 0, 8, -1},  // GM LS9
    {20085, 0, "Vornick V8 6.2L 650 HP", 650.0, 475.0, 2080000.0, 0, 8, -1},  // GM LT4
    {20086, 0, "Vornick V8 6.2L 755 HP", 755.0, 475.0, 2416000.0, 0, 8, -1},  // GM LT5
    {20087, 0, "Vornick V8 6.2L 707 HP", 707.0, 475.0, 2262000.0, 0, 8, -1},  // Chrysler Hellcat
    {20088, 0, "Vornick V8 6.4L 485 HP", 485.0, 449.0, 1552000.0, 0, 8, -1},  // Chrysler 392 Hemi
    {20089, 0, "Vornick V8 5.7L 345 HP", 345.0, 419.0, 1104000.0, 0, 8, -1},  // Chrysler 5.7 Hemi
    {20090, 0, "Vornick V10 5.7L 603 HP", 603.0, 419.0, 1930000.0, 0, 8, -1},  // Porsche Carrera GT
    {20091, 0, "Vornick V10 5.0L 500 HP", 500.0, 390.0, 1600000.0, 0, 8, -1},  // BMW S85
    {20092, 0, "Vornick V10 8.4L 640 HP", 640.0, 533.0, 2048000.0, 0, 8, -1},  // Dodge Viper ACR
    {20093, 0, "Vornick V10 4.8L 552 HP", 552.0, 382.0, 1766000.0, 0, 8, -1},  // Lexus 1LR-GUE
    {20094, 0, "Vornick V10 5.2L 631 HP", 631.0, 398.0, 2019000.0, 0, 8, -1},  // Lamborghini Huracán Performante
    {20095, 0, "Vornick V8 4.2L 420 HP", 420.0, 356.0, 1344000.0, 0, 8, -1},  // Audi 4.2 FSI
    {20096, 0, "Vornick V8 5.0L 460 HP", 460.0, 390.0, 1472000.0, 0, 8, -1},  // Ford Coyote Gen 3
    {20097, 0, "Vornick V8 5.0L 488 HP", 488.0, 425.0, 1562000.0, 0, 8, -1},  // Jaguar AJ-V8 supercharged
    {20098, 0, "Vornick V8 5.0L 416 HP", 416.0, 390.0, 1331000.0, 0, 8, -1},  // Lexus 2UR-GSE
    {20099, 0, "Vornick V8 5.0L 472 HP", 472.0, 390.0, 1510000.0, 0, 8, -1},  // Lexus 2UR-GSE (2020)
    {20100, 0, "Vornick V8 6.2L 455 HP", 455.0, 440.0, 1456000.0, 0, 8, -1},  // GM LT1
    {20101, 0, "Vornick V8 6.1L 425 HP", 425.0, 436.0, 1360000.0, 0, 8, -1},  // Chrysler 6.1 Hemi SRT8
    {20102, 0, "Vornick V8 7.0L 370 HP", 370.0, 474.0, 1184000.0, 0, 8, -1},  // Ford 428 Cobra Jet
    {20103, 0, "Vornick V8 6.2L 415 HP", 415.0, 440.0, 1328000.0, 0, 8, -1},  // GM LS3
    {20104, 0, "Vornick V8 6.2L 556 HP", 556.0, 475.0, 1779000.0, 0, 8, -1},  // GM LSA
    {20105, 0, "Vornick V10 5.2L 602 HP", 602.0, 398.0, 1926000.0, 0, 8, -1},  // Lamborghini Huracán
    {20106, 0, "Vornick V10 5.0L 493 HP", 493.0, 390.0, 1578000.0, 0, 8, -1},  // Lamborghini Gallardo
    {20107, 0, "Vornick V8 7.0L 505 HP", 505.0, 474.0, 1616000.0, 0, 8, -1},  // GM LS7
    {20108, 0, "Vornick V8 5.7L 300 HP", 300.0, 419.0, 960000.0, 0, 8, -1},  // Chevrolet 350 small-block
    {20109, 0, "Vornick V8 7.0L 425 HP", 425.0, 474.0, 1360000.0, 0, 8, -1},  // Chrysler 426 Hemi
    {20110, 0, "Vornick V8 4.4L 617 HP", 617.0, 390.0, 1974000.0, 0, 8, -1},  // BMW S63
    {20111, 0, "Vornick V8 4.0L 591 HP", 591.0, 373.0, 1891000.0, 0, 8, -1},  // Audi 4.0 TFSI
    {20112, 0, "Vornick V8 4.0L 603 HP", 603.0, 373.0, 1930000.0, 0, 8, -1},  // Mercedes-AMG M177
    {20113, 0, "Vornick V8 3.9L 710 HP", 710.0, 369.0, 2272000.0, 0, 8, -1},  // Ferrari F154
    {20114, 0, "Vornick V8 4.0L 755 HP", 755.0, 373.0, 2416000.0, 0, 8, -1},  // McLaren M840T
    {20115, 0, "Vornick V8 4.5L 562 HP", 562.0, 369.0, 1798000.0, 0, 8, -1},  // Ferrari F136 (458)
    {20116, 0, "Vornick V8 4.3L 483 HP", 483.0, 361.0, 1546000.0, 0, 8, -1},  // Ferrari F136 (F430)
    {20117, 0, "Vornick V8 3.6L 395 HP", 395.0, 331.0, 1264000.0, 0, 8, -1},  // Ferrari F131 (360)
    {20118, 0, "Vornick V8 2.9L 471 HP", 471.0, 327.0, 1507000.0, 0, 8, -1},  // Ferrari F120A (F40)
    {20119, 0, "Vornick V8 4.7L 454 HP", 454.0, 377.0, 1453000.0, 0, 8, -1},  // Maserati F136 4.7
    {20120, 0, "Vornick V8 6.2L 840 HP", 840.0, 475.0, 2688000.0, 0, 8, -1},  // Chrysler Demon
    {20121, 0, "Vornick V8 6.2L 797 HP", 797.0, 475.0, 2550000.0, 0, 8, -1},  // Chrysler Hellcat Redeye
    {20122, 0, "Vornick V8 6.2L 668 HP", 668.0, 475.0, 2138000.0, 0, 8, -1},  // Cadillac LT4 Blackwing
    {20123, 0, "Vornick V12 6.5L 730 HP", 730.0, 533.0, 2336000.0, 0, 8, -1},  // Lamborghini L539
    {20124, 0, "Vornick V12 6.3L 769 HP", 769.0, 525.0, 2461000.0, 0, 8, -1},  // Ferrari F140 (F12tdf)
    {20125, 0, "Vornick V12 6.5L 819 HP", 819.0, 533.0, 2621000.0, 0, 8, -1},  // Ferrari F140 (812)
    {20126, 0, "Vornick V12 5.2L 715 HP", 715.0, 503.0, 2288000.0, 0, 8, -1},  // Aston Martin AE31
    {20127, 0, "Vornick W12 6.0L 650 HP", 650.0, 597.0, 2080000.0, 0, 8, -1},  // Bentley W12
    {20128, 0, "Vornick V12 6.0L 565 HP", 565.0, 512.0, 1808000.0, 0, 8, -1},  // Aston Martin AM28
    {20129, 0, "Vornick V12 5.3L 295 HP", 295.0, 483.0, 944000.0, 0, 8, -1},  // Jaguar V12 (XJ-S)
    {20130, 0, "Vornick W16 8.0L 1001 HP", 1001.0, 901.0, 3203000.0, 0, 8, -1},  // Bugatti Veyron 16.4
    {20131, 0, "Vornick W16 8.0L 1184 HP", 1184.0, 901.0, 3789000.0, 0, 8, -1},  // Bugatti Veyron Super Sport
    {20132, 0, "Vornick V12 hybride 6.3L 950 HP", 950.0, 685.0, 3040000.0, 0, 8, -1},  // Ferrari LaFerrari
    {20133, 0, "Vornick V8 hybride 4.6L 887 HP", 887.0, 533.0, 2838000.0, 0, 8, -1},  // Porsche 918 Spyder
    {20134, 0, "Vornick V8 hybride 3.8L 903 HP", 903.0, 525.0, 2890000.0, 0, 8, -1},  // McLaren P1
    {20135, 0, "Vornick V12 hybride 6.5L 1001 HP", 1001.0, 693.0, 3203000.0, 0, 8, -1},  // Lamborghini Revuelto
    {20136, 0, "Vornick V12 6.1L 627 HP", 627.0, 516.0, 2006000.0, 0, 8, -1},  // BMW S70/2 (McLaren F1)
    {20137, 0, "Vornick V12 6.0L 720 HP", 720.0, 537.0, 2304000.0, 0, 8, -1},  // Mercedes-AMG M158 (Pagani Huayra)
    {20138, 0, "Vornick V12 6.5L 1000 HP", 1000.0, 533.0, 3200000.0, 0, 8, -1},  // Cosworth RA (Valkyrie)
    {20139, 0, "Vornick V8 5.0L 1160 HP", 1160.0, 415.0, 3712000.0, 0, 8, -1},  // Koenigsegg Agera RS
    {20140, 0, "Vornick V8 hybride 5.0L 1500 HP", 1500.0, 575.0, 4800000.0, 0, 8, -1},  // Koenigsegg Regera
    {20141, 0, "Vornick V8 7.0L 1244 HP", 1244.0, 499.0, 3981000.0, 0, 8, -1},  // Hennessey Venom GT
    {20142, 0, "Vornick V8 4.0L 577 HP", 577.0, 373.0, 1846000.0, 0, 8, -1},  // Mercedes-AMG M178 (GT R)
    {20143, 0, "Vornick V8 hybride 4.0L 986 HP", 986.0, 533.0, 3155000.0, 0, 8, -1},  // Ferrari SF90 Stradale
    {20144, 0, "Vornick W16 8.0L 1479 HP", 1479.0, 901.0, 4733000.0, 0, 8, -1},  // Bugatti Chiron
}};

} // namespace korvane
