#include "vehicle/part_rows.h"

namespace korvane {

// Columns: id, slot, name, value, weight lb, price, sub_index, source mask, art source.

// Turbos (slot 2, value = maximum boost psi) and superchargers (slot 3,
// 3015..3020). sub_index picks the shared turbo/supercharger art (0..26).
// 3021..3026 came with the ORIGINAL edition; the Reddy is sold there only.
const std::array<PartRecord, 26> kInductionParts{{
    {3001, 2, "Garrett GT2560R", 12.0, 24.0, 28000.0, 1, 19, -1},
    {3002, 2, "Mitsubishi TD05H-16G", 15.0, 25.0, 32000.0, 2, 19, -1},
    {3003, 2, "IHI VF48", 17.0, 23.0, 36000.0, 3, 19, -1},
    {3004, 2, "Garrett GT2860RS", 18.0, 26.0, 41000.0, 4, 19, -1},
    {3005, 2, "Garrett GT3076R", 20.0, 29.0, 48000.0, 5, 19, -1},
    {3006, 2, "HKS GT-SS", 16.0, 22.0, 39000.0, 6, 19, -1},
    {3007, 2, "Precision 6266 Gen2", 24.0, 33.0, 62000.0, 7, 19, -1},
    {3008, 2, "BorgWarner EFR 7163", 25.0, 30.0, 66000.0, 8, 19, -1},
    {3009, 2, "Garrett GTX3582R Gen II", 27.0, 35.0, 74000.0, 9, 19, -1},
    {3010, 2, "Tomei Arms M8280", 26.0, 34.0, 70000.0, 10, 19, -1},
    {3011, 2, "Holset HX40", 28.0, 42.0, 58000.0, 11, 19, -1},
    {3012, 2, "BorgWarner S366 SX-E", 30.0, 44.0, 81000.0, 12, 19, -1},
    {3013, 2, "Precision 7675 Gen2", 32.0, 47.0, 94000.0, 13, 19, -1},
    {3014, 2, "Garrett GT4294R", 33.0, 52.0, 99000.0, 14, 19, -1},
    {3015, 3, "Eaton M90", 8.0, 38.0, 30000.0, 15, 19, -1},
    {3016, 3, "Rotrex C38-91", 10.0, 20.0, 42000.0, 16, 19, -1},
    {3017, 3, "Vortech V-3 Si", 14.0, 30.0, 55000.0, 17, 19, -1},
    {3018, 3, "ProCharger D-1SC", 18.0, 32.0, 68000.0, 18, 19, -1},
    {3019, 3, "Whipple W175FF 2.9L", 14.0, 55.0, 76000.0, 19, 19, -1},
    {3020, 3, "Kenne Bell 2.8L Liquid Cooled", 16.0, 60.0, 82000.0, 20, 19, -1},
    {3021, 2, "Reddy T60AD", 22.0, 31.0, 52000.0, 21, 1, -1},
    {3022, 2, "Trust TD06-25G", 23.0, 30.0, 54000.0, 22, 3, -1},
    {3023, 2, "HKS GT3037S", 25.0, 32.0, 63000.0, 23, 3, -1},
    {3024, 2, "HKS T51R SPL", 30.0, 46.0, 88000.0, 24, 19, -1},
    {3025, 2, "Precision 8285 CEA", 33.0, 50.0, 104000.0, 25, 19, -1},
    {3026, 2, "Garrett GTX5533R Gen II", 35.0, 58.0, 118000.0, 26, 19, -1},
}};

// ECUs (slot 4, value = rev-limit extension rpm); "+2STEP" units bring launch control.
const std::array<PartRecord, 8> kEcuParts{{
    {4001, 4, "Hondata FlashPro", 300.0, 2.0, 2500.0, 1, 19, -1},
    {4002, 4, "VX Speed +2STEP", 750.0, 5.0, 5000.0, 2, 19, -1},
    {4003, 4, "Cobb Accessport V3", 400.0, 2.0, 4000.0, 3, 19, -1},
    {4004, 4, "AEM Infinity 506", 600.0, 4.0, 8000.0, 4, 19, -1},
    {4005, 4, "Haltech Elite 2500", 700.0, 4.0, 11000.0, 5, 19, -1},
    {4006, 4, "Link G4X Fury", 650.0, 4.0, 9500.0, 6, 19, -1},
    {4007, 4, "MoTeC M150 +2STEP", 1000.0, 5.0, 24000.0, 7, 19, -1},
    {4008, 4, "Syvecs S7Plus", 900.0, 4.0, 20000.0, 8, 19, -1},
}};

// Nitrous (slot 5, value = hp while it flows); sub_index = bottle sprite 0..7.
const std::array<PartRecord, 7> kNitrousParts{{
    {5001, 5, "N2O 75 Shot", 75.0, 0.0, 35000.0, 1, 19, -1},
    {5002, 5, "N2O 150 Shot", 150.0, 0.0, 70000.0, 2, 19, -1},
    {5003, 5, "Nitrous Express 175 Wet", 175.0, 0.0, 82000.0, 3, 19, -1},
    {5004, 5, "ZEX 200 Dry", 200.0, 0.0, 94000.0, 4, 19, -1},
    {5005, 5, "NOS Super Powershot 225", 225.0, 0.0, 105000.0, 5, 19, -1},
    {5006, 5, "Nitrous Outlet 240 Fogger", 240.0, 0.0, 114000.0, 6, 19, -1},
    {5007, 5, "N2O 250 Shot Double Bouteille", 250.0, 0.0, 125000.0, 7, 19, -1},
}};

// Intakes (slot 6, value = hp; the stock intake weighs 10 lb).
const std::array<PartRecord, 16> kIntakeParts{{
    {6001, 6, "K&N Typhoon", 8.0, 6.0, 1800.0, 1, 19, -1},
    {6002, 6, "AEM Cold Air Intake", 12.0, 7.0, 2400.0, 2, 19, -1},
    {6003, 6, "Injen SP Series", 14.0, 7.0, 2700.0, 3, 19, -1},
    {6004, 6, "HKS Racing Suction", 15.0, 5.0, 3100.0, 4, 19, -1},
    {6005, 6, "aFe Momentum GT", 18.0, 9.0, 3600.0, 5, 19, -1},
    {6006, 6, "BMC CDA", 16.0, 6.0, 3300.0, 6, 19, -1},
    {6007, 6, "Mishimoto Performance Intake", 17.0, 8.0, 3400.0, 7, 19, -1},
    {6008, 6, "Eventuri Carbon", 22.0, 4.0, 6800.0, 8, 19, -1},
    {6009, 6, "Armaspeed Carbon", 20.0, 4.0, 6100.0, 9, 19, -1},
    {6010, 6, "Spectre Dual Cone", 10.0, 6.0, 1500.0, 10, 19, -1},
    {6011, 6, "Airaid MXP", 19.0, 8.0, 3900.0, 11, 19, -1},
    {6012, 6, "GruppeM Ram Air", 21.0, 5.0, 5900.0, 12, 19, -1},
    {6013, 6, "Jenvey ITB Velocity Stacks", 35.0, 12.0, 14500.0, 13, 19, -1},
    {6014, 6, "Edelbrock Pro-Flo XT", 30.0, 22.0, 11000.0, 14, 19, -1},
    {6015, 6, "Holley Hi-Ram", 45.0, 28.0, 19500.0, 15, 19, -1},
    {6016, 6, "Hilborn Injection Stack", 55.0, 25.0, 26000.0, 16, 19, -1},
}};

// Intercoolers (slot 7, value = cooling rating; 107 gives full boost efficiency).
const std::array<PartRecord, 13> kIntercoolerParts{{
    {7001, 7, "Mishimoto Street 600 x 300", 55.0, 18.0, 4500.0, 1, 19, -1},
    {7002, 7, "GReddy Type 24E", 62.0, 20.0, 5600.0, 2, 19, -1},
    {7003, 7, "HKS R Type", 70.0, 22.0, 7200.0, 3, 19, -1},
    {7004, 7, "Trust Spec LS", 74.0, 23.0, 7900.0, 4, 19, -1},
    {7005, 7, "CSF Race Front Mount", 80.0, 24.0, 8800.0, 5, 19, -1},
    {7006, 7, "Wagner Competition EVO 2", 86.0, 27.0, 10500.0, 6, 19, -1},
    {7007, 7, "PWR Core 68 mm", 90.0, 26.0, 12000.0, 7, 19, -1},
    {7008, 7, "Treadstone TR8", 94.0, 28.0, 13200.0, 8, 19, -1},
    {7009, 7, "Process West Verticooler", 98.0, 25.0, 15400.0, 9, 19, -1},
    {7010, 7, "ETS Race Core", 102.0, 30.0, 17800.0, 10, 19, -1},
    {7011, 7, "Do88 BIG Pack", 107.0, 31.0, 21000.0, 11, 19, -1},
    {7012, 7, "Bell Air/Water Race", 112.0, 38.0, 26500.0, 12, 19, -1},
    {7013, 7, "Garrett 1000 HP Air/Water", 120.0, 42.0, 32000.0, 13, 19, -1},
}};

// Pistons (slot 8, value = hp; the stock set weighs 30 lb). Id 8004 was
// withdrawn and is never reused, so old builds naming it find no part.
const std::array<PartRecord, 7> kPistonParts{{
    {8001, 8, "Wiseco Street", 10.0, 28.0, 6000.0, 1, 19, -1},
    {8002, 8, "JE Pistons FSR", 18.0, 27.0, 9500.0, 2, 19, -1},
    {8003, 8, "CP Carrillo Bullet", 22.0, 26.0, 12500.0, 3, 19, -1},
    {8005, 8, "Mahle PowerPak", 20.0, 27.0, 11000.0, 5, 19, -1},
    {8006, 8, "Arias Forged", 24.0, 26.0, 14000.0, 6, 19, -1},
    {8007, 8, "Ross Racing Gold", 28.0, 25.0, 17500.0, 7, 19, -1},
    {8008, 8, "Diamond Racing Billet", 35.0, 24.0, 23000.0, 8, 19, -1},
}};

// Forced-induction kits of the PC edition: "T" and the turbo count, or "SC"
// for the twin-screw kits that go in the supercharger slot. Value = boost psi
// (repeated in the InductionKit table with the power cap and the curve).
const std::array<PartRecord, 18> kInductionKitParts{{
    {16001, 2, "PC T1 Street", 10.0, 38.0, 72000.0, 0, 4, -1},
    {16002, 2, "PC T1 VGT", 16.0, 44.0, 115000.0, 9, 4, -1},
    {16003, 2, "PC T2 Parallel", 20.0, 72.0, 145000.0, 4, 4, -1},
    {16004, 3, "PC SC Twin-Screw 22", 22.0, 64.0, 160000.0, 19, 4, -1},
    {16005, 2, "PC T1 VGT Sport", 28.0, 50.0, 200000.0, 9, 4, -1},
    {16006, 2, "PC T2 Parallel Sport", 32.0, 86.0, 230000.0, 4, 4, -1},
    {16007, 2, "PC T1 Big Single", 35.0, 58.0, 250000.0, 14, 4, -1},
    {16008, 3, "PC SC Twin-Screw 38", 38.0, 78.0, 275000.0, 19, 4, -1},
    {16009, 2, "PC T1 Big Single Race", 44.0, 66.0, 315000.0, 14, 4, -1},
    {16010, 2, "PC T2 Parallel Race", 48.0, 104.0, 345000.0, 4, 4, -1},
    {16011, 2, "PC T1 VGT Race", 52.0, 62.0, 375000.0, 9, 4, -1},
    {16012, 2, "PC T2 Sequential", 58.0, 120.0, 420000.0, 5, 4, -1},
    {16013, 2, "PC T4 Quad", 64.0, 168.0, 460000.0, 6, 4, -1},
    {16014, 3, "PC SC Twin-Screw 68", 68.0, 96.0, 490000.0, 20, 4, -1},
    {16015, 2, "PC T2 Parallel Extreme", 74.0, 132.0, 530000.0, 4, 4, -1},
    {16016, 2, "PC T4 Quad Sequential", 78.0, 184.0, 560000.0, 6, 4, -1},
    {16017, 2, "PC T2 VGT Extreme", 82.0, 140.0, 590000.0, 9, 4, -1},
    {16018, 2, "PC T4 Quad Ultimate", 85.0, 196.0, 640000.0, 6, 4, -1},
}};

} // namespace korvane
