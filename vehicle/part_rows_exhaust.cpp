#include "vehicle/part_rows.h"

namespace korvane {

// Columns: id, slot, name, value, weight lb, price, sub_index, source mask, art source.

// Exhausts (slot 9, value = hp; the stock system weighs 80 lb). sub_index is
// the exhaust style drawn, always id - 9000: styles 32, 37-40, 44, 45 and 47
// leave at the side, 34, 41 and 46 are upright stacks, 48-50 exit through
// the bonnet, every other style at the rear.
const std::array<PartRecord, 50> kExhaustParts{{
    {9001, 9, "Borla ATAK Cat-Back", 14.0, 62.0, 9000.0, 1, 19, -1},
    {9002, 9, "MagnaFlow Street Series", 10.0, 66.0, 6500.0, 2, 19, -1},
    {9003, 9, "Flowmaster Outlaw", 16.0, 64.0, 7800.0, 3, 19, -1},
    {9004, 9, "HKS Hi-Power Spec-L", 12.0, 58.0, 8200.0, 4, 19, -1},
    {9005, 9, "Tomei Expreme Ti", 18.0, 32.0, 15500.0, 5, 19, -1},
    {9006, 9, "Akrapovič Evolution Line", 22.0, 36.0, 28000.0, 6, 19, -1},
    {9007, 9, "Invidia Q300", 11.0, 60.0, 5900.0, 7, 19, -1},
    {9008, 9, "Apexi N1 Evolution", 13.0, 57.0, 7400.0, 8, 19, -1},
    {9009, 9, "GReddy Revolution RS", 14.0, 55.0, 7900.0, 9, 19, -1},
    {9010, 9, "Milltek Sport Non-Resonated", 15.0, 61.0, 10500.0, 10, 19, -1},
    {9011, 9, "Remus Racing", 15.0, 59.0, 11200.0, 11, 19, -1},
    {9012, 9, "Capristo Valved", 20.0, 48.0, 24000.0, 12, 19, -1},
    {9013, 9, "Armytrix Valvetronic", 19.0, 50.0, 21500.0, 13, 19, -1},
    {9014, 9, "Corsa Xtreme", 17.0, 63.0, 9800.0, 14, 19, -1},
    {9015, 9, "Gibson Dual Split Rear", 13.0, 68.0, 6800.0, 15, 19, -1},
    {9016, 9, "Cobb Titanium Cat-Back", 17.0, 34.0, 16800.0, 16, 19, -1},
    {9017, 9, "Fujitsubo Legalis R", 11.0, 59.0, 7100.0, 17, 19, -1},
    {9018, 9, "Kakimoto Racing GT 1.0Z", 12.0, 56.0, 7600.0, 18, 19, -1},
    {9019, 9, "Nismo Weldina", 14.0, 54.0, 9400.0, 19, 19, -1},
    {9020, 9, "Mugen Twin Loop", 15.0, 52.0, 11800.0, 20, 19, -1},
    {9021, 9, "Spoon N1 Muffler", 13.0, 50.0, 9900.0, 21, 19, -1},
    {9022, 9, "Scorpion Resonated", 12.0, 58.0, 8300.0, 22, 19, -1},
    {9023, 9, "Eisenmann Race", 19.0, 55.0, 17500.0, 23, 19, -1},
    {9024, 9, "Billy Boat Fusion", 18.0, 53.0, 16200.0, 24, 19, -1},
    {9025, 9, "Injen Super Tech", 12.0, 60.0, 6900.0, 25, 19, -1},
    {9026, 9, "Tanabe Medalion Touring", 10.0, 64.0, 6200.0, 26, 19, -1},
    {9027, 9, "Yonaka Hotshot Canon", 11.0, 55.0, 4800.0, 27, 19, -1},
    {9028, 9, "Blitz Nur-Spec VSR", 14.0, 54.0, 8700.0, 28, 19, -1},
    {9029, 9, "Mishimoto Race Cat-Back", 15.0, 57.0, 8100.0, 29, 19, -1},
    {9030, 9, "Kooks 3 pouces Cat-Back", 20.0, 66.0, 12400.0, 30, 19, -1},
    {9031, 9, "Straight Pipe Drag 4 pouces", 26.0, 40.0, 5500.0, 31, 19, -1},
    {9032, 9, "Sortie latérale Sidewinder", 18.0, 46.0, 9600.0, 32, 19, -1},
    {9033, 9, "Stainless Works Turbo Chambered", 16.0, 63.0, 9200.0, 33, 19, -1},
    {9034, 9, "Cheminées doubles Zoomies", 24.0, 38.0, 11500.0, 34, 19, -1},
    {9035, 9, "Hooker Blackheart", 17.0, 65.0, 8900.0, 35, 19, -1},
    {9036, 9, "Tubi Style Racing", 21.0, 44.0, 26500.0, 36, 19, -1},
    {9037, 9, "Side Pipes Hooker Classic", 16.0, 70.0, 10200.0, 37, 19, -1},
    {9038, 9, "Sortie latérale Le Mans", 20.0, 48.0, 14800.0, 38, 19, -1},
    {9039, 9, "Triple sortie latérale Pro Stock", 27.0, 52.0, 19800.0, 39, 19, -1},
    {9040, 9, "Side Pipes Lakester", 19.0, 68.0, 12900.0, 40, 19, -1},
    {9041, 9, "Cheminées Zoomies Drag", 28.0, 36.0, 16500.0, 41, 19, -1},
    {9042, 9, "Inconel Motorsport Rear Exit", 25.0, 30.0, 34000.0, 42, 19, -1},
    {9043, 9, "Dump Pipe Turbo Rally", 22.0, 35.0, 7300.0, 43, 19, -1},
    {9044, 9, "Sortie latérale GT1", 23.0, 42.0, 21000.0, 44, 19, -1},
    {9045, 9, "Sortie latérale Turbo Dump", 21.0, 38.0, 8800.0, 45, 19, -1},
    {9046, 9, "Cheminée Rat Rod", 18.0, 45.0, 6400.0, 46, 19, -1},
    {9047, 9, "Side Pipes Cobra 427", 20.0, 64.0, 13600.0, 47, 19, -1},
    {9048, 9, "Sortie capot simple", 24.0, 34.0, 12000.0, 48, 19, -1},
    {9049, 9, "Sortie capot double", 28.0, 38.0, 15500.0, 49, 19, -1},
    {9050, 9, "Sortie capot triple", 32.0, 42.0, 19000.0, 50, 19, -1},
}};

// KELDORAVINE exhausts: their own tip art (art source 2), id 60000 above the
// exhaust of the same style. 69026, 69027, 69028, 69034, 69037, 69038 and
// 69049 repeat the main part under the same name and are folded into it by
// the lists and by old build files; the three "variante" rows stand alone.
const std::array<PartRecord, 10> kKeldoravineExhaustParts{{
    {69026, 9, "Tanabe Medalion Touring", 10.0, 64.0, 6200.0, 26, 16, 2},
    {69027, 9, "Yonaka Hotshot Canon", 11.0, 55.0, 4800.0, 27, 16, 2},
    {69028, 9, "Blitz Nur-Spec VSR", 14.0, 54.0, 8700.0, 28, 16, 2},
    {69030, 9, "Kooks 3 pouces Cat-Back — variante Keldoravine", 20.0, 66.0, 12400.0, 30, 16, 2},
    {69034, 9, "Cheminées doubles Zoomies", 24.0, 38.0, 11500.0, 34, 16, 2},
    {69037, 9, "Side Pipes Hooker Classic", 16.0, 70.0, 10200.0, 37, 16, 2},
    {69038, 9, "Sortie latérale Le Mans", 20.0, 48.0, 14800.0, 38, 16, 2},
    {69041, 9, "Cheminées Zoomies Drag — variante Keldoravine", 28.0, 36.0, 16500.0, 41, 16, 2},
    {69046, 9, "Cheminée Rat Rod — variante Keldoravine", 18.0, 45.0, 6400.0, 46, 16, 2},
    {69049, 9, "Sortie capot double", 28.0, 38.0, 15500.0, 49, 16, 2},
}};

} // namespace korvane
