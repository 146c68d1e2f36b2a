#include "vehicle/part_rows.h"

namespace korvane {

// Columns: id, slot, name, value, weight lb, price, sub_index, source mask, art source.

// Suspensions (slot 1). sub_index is the drop index (body lowered by the drop
// table); value is the advertised lowering in mm, shown only: the model reads
// the value of staged suspensions alone. The stock suspension weighs 130 lb.
const std::array<PartRecord, 15> kSuspensionParts{{
    {2001, 1, "Eibach Pro-Kit", 25.0, 126.0, 9000.0, 1, 19, -1},
    {2002, 1, "H&R Sport Springs", 30.0, 125.0, 11000.0, 2, 19, -1},
    {2003, 1, "Bilstein B14 PSS", 35.0, 128.0, 16000.0, 3, 19, -1},
    {2004, 1, "Tein Flex Z", 40.0, 122.0, 19000.0, 4, 19, -1},
    {2005, 1, "BC Racing BR", 45.0, 121.0, 21000.0, 5, 19, -1},
    {2006, 1, "KW Variant 3", 50.0, 118.0, 32000.0, 6, 19, -1},
    {2007, 1, "HKS Hipermax IV GT", 55.0, 117.0, 34000.0, 7, 19, -1},
    {2008, 1, "Öhlins Road & Track", 60.0, 114.0, 45000.0, 8, 19, -1},
    {2009, 1, "Cusco Sport Zero-2", 35.0, 120.0, 18000.0, 9, 19, -1},
    {2010, 1, "Fortune Auto 500", 45.0, 116.0, 26000.0, 10, 19, -1},
    {2011, 1, "Stance SuperSport", 50.0, 115.0, 29000.0, 11, 19, -1},
    {2012, 1, "Moton Clubsport", 60.0, 108.0, 62000.0, 12, 19, -1},
    {2013, 1, "Air Lift Performance 3P", 75.0, 138.0, 48000.0, 13, 19, -1},
    {2014, 1, "AccuAir e-Level+", 90.0, 140.0, 56000.0, 14, 19, -1},
    {2015, 1, "Koni Drag Race", 40.0, 112.0, 24000.0, 16, 19, -1},
}};

// Tyres (slot 10). value = grip rating (the grip is multiplied by 0.8 + 0.002 x value,
// so 140 matches the stock tyre); sub_index = tyre sprite, always id - 10000.
const std::array<PartRecord, 39> kTyreParts{{
    {10001, 10, "Toyo Proxes R888R", 190.0, 24.0, 14000.0, 1, 19, -1},
    {10002, 10, "Michelin Pilot Sport 4S", 160.0, 23.0, 12000.0, 2, 19, -1},
    {10003, 10, "Pirelli P Zero Trofeo R", 185.0, 23.0, 16500.0, 3, 19, -1},
    {10004, 10, "Bridgestone Potenza RE-71RS", 180.0, 24.0, 13500.0, 4, 19, -1},
    {10005, 10, "Yokohama Advan A052", 182.0, 24.0, 13800.0, 5, 19, -1},
    {10006, 10, "Nitto NT555R", 175.0, 27.0, 11000.0, 6, 19, -1},
    {10007, 10, "Mickey Thompson ET Street R", 200.0, 28.0, 15500.0, 7, 19, -1},
    {10008, 10, "Hoosier A7", 210.0, 22.0, 19000.0, 8, 19, -1},
    {10009, 10, "Burn Slicks Vert", 110.0, 25.0, 9000.0, 9, 19, -1},
    {10010, 10, "Burn Slicks Turquoise", 110.0, 25.0, 9000.0, 10, 19, -1},
    {10011, 10, "Burn Slicks Violet", 110.0, 25.0, 9000.0, 11, 19, -1},
    {10012, 10, "Burn Slicks Rose", 110.0, 25.0, 9000.0, 12, 19, -1},
    {10013, 10, "Burn Slicks Rouge", 110.0, 25.0, 9000.0, 13, 19, -1},
    {10014, 10, "Burn Slicks Orange", 110.0, 25.0, 9000.0, 14, 19, -1},
    {10015, 10, "Burn Slicks Jaune", 110.0, 25.0, 9000.0, 15, 19, -1},
    {10016, 10, "Burn Slicks Bleu", 110.0, 25.0, 9000.0, 16, 19, -1},
    {10017, 10, "Hoosier Drag Slick", 230.0, 30.0, 21000.0, 17, 19, -1},
    {10018, 10, "Achilles ATR Sport 2", 130.0, 23.0, 4500.0, 18, 19, -1},
    {10019, 10, "Goodyear Eagle F1 Supercar 3R", 178.0, 23.0, 15000.0, 19, 19, -1},
    {10020, 10, "Continental ExtremeContact Sport", 150.0, 23.0, 9500.0, 20, 19, -1},
    {10021, 10, "Falken Azenis RT660", 170.0, 24.0, 10500.0, 21, 19, -1},
    {10022, 10, "Kumho Ecsta V730", 165.0, 24.0, 8000.0, 22, 19, -1},
    {10023, 10, "Federal 595 RS-RR", 168.0, 24.0, 7500.0, 23, 19, -1},
    {10024, 10, "Nankang CR-S", 172.0, 24.0, 8500.0, 24, 19, -1},
    {10025, 10, "Linglong Green-Max", 100.0, 22.0, 2500.0, 25, 19, -1},
    {10026, 10, "BFGoodrich g-Force Rival S", 172.0, 24.0, 9800.0, 26, 19, -1},
    {10027, 10, "Mickey Thompson Pro Drag Radial", 215.0, 29.0, 18500.0, 27, 19, -1},
    {10028, 10, "M&H Racemaster Slick", 240.0, 31.0, 24000.0, 28, 19, -1},
    {10029, 10, "Hankook Ventus R-S4", 170.0, 24.0, 9200.0, 29, 19, -1},
    {10030, 10, "Valino Pergea 08RS", 140.0, 23.0, 6500.0, 30, 19, -1},
    {10031, 10, "Cooper Cobra Radial G/T", 120.0, 27.0, 5200.0, 31, 19, -1},
    {10032, 10, "BFGoodrich Radial T/A", 112.0, 27.0, 5000.0, 32, 19, -1},
    {10033, 10, "Pirelli Cinturato CN36", 105.0, 21.0, 6200.0, 33, 19, -1},
    {10034, 10, "Michelin XWX", 115.0, 22.0, 7800.0, 34, 19, -1},
    {10035, 10, "Vredestein Sprint Classic", 108.0, 21.0, 5800.0, 35, 19, -1},
    {10036, 10, "BFGoodrich All-Terrain T/A KO2", 90.0, 38.0, 6800.0, 36, 19, -1},
    {10037, 10, "Yokohama Geolandar A/T G015", 95.0, 36.0, 6000.0, 37, 19, -1},
    {10038, 10, "Michelin Pilot Sport Cup 2 R", 195.0, 22.0, 17500.0, 38, 19, -1},
    {10039, 10, "Goodyear Eagle Dragway", 235.0, 30.0, 22500.0, 39, 19, -1},
}};

// KELDORAVINE tyres: their own art (art source 2) on the tyre of the same
// sprite, id 60000 above it. 70021 repeats 10021 under the same name and is
// folded into it by the lists and by old build files.
const std::array<PartRecord, 17> kKeldoravineTyreParts{{
    {70002, 10, "Michelin Pilot Sport 4S — variante Keldoravine", 160.0, 23.0, 12000.0, 2, 16, 2},
    {70003, 10, "Pirelli P Zero Trofeo R — variante Keldoravine", 185.0, 23.0, 16500.0, 3, 16, 2},
    {70005, 10, "Yokohama Advan A052 — variante Keldoravine", 182.0, 24.0, 13800.0, 5, 16, 2},
    {70006, 10, "Nitto NT555R — variante Keldoravine", 175.0, 27.0, 11000.0, 6, 16, 2},
    {70008, 10, "Hoosier A7 — variante Keldoravine", 210.0, 22.0, 19000.0, 8, 16, 2},
    {70011, 10, "Burn Slicks Violet — variante Keldoravine", 110.0, 25.0, 9000.0, 11, 16, 2},
    {70013, 10, "Burn Slicks Rouge — variante Keldoravine", 110.0, 25.0, 9000.0, 13, 16, 2},
    {70017, 10, "Hoosier Drag Slick — variante Keldoravine", 230.0, 30.0, 21000.0, 17, 16, 2},
    {70018, 10, "Achilles ATR Sport 2 — variante Keldoravine", 130.0, 23.0, 4500.0, 18, 16, 2},
    {70020, 10, "Continental ExtremeContact Sport — variante Keldoravine", 150.0, 23.0, 9500.0, 20, 16, 2},
    {70021, 10, "Falken Azenis RT660", 170.0, 24.0, 10500.0, 21, 16, 2},
    {70022, 10, "Kumho Ecsta V730 — variante Keldoravine", 165.0, 24.0, 8000.0, 22, 16, 2},
    {70024, 10, "Nankang CR-S — variante Keldoravine", 172.0, 24.0, 8500.0, 24, 16, 2},
    {70026, 10, "BFGoodrich g-Force Rival S — variante Keldoravine", 172.0, 24.0, 9800.0, 26, 16, 2},
    {70028, 10, "M&H Racemaster Slick — variante Keldoravine", 240.0, 31.0, 24000.0, 28, 16, 2},
    {70031, 10, "Cooper Cobra Radial G/T — variante Keldoravine", 120.0, 27.0, 5200.0, 31, 16, 2},
    {70033, 10, "Pirelli Cinturato CN36 — variante Keldoravine", 105.0, 21.0, 6200.0, 33, 16, 2},
}};

} // namespace korvane
