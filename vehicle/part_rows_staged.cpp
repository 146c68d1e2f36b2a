#include "vehicle/part_rows.h"

namespace korvane {

// Stage values of these rows are in the StageUpgrade table; the value here is
// the slot's own figure (psi, hp, gears, m/s², seconds...), or the stage value
// for suspension and the electric-drive slots. Names: "Vornick", category,
// variant, level word.
// Staged rows: category, variant and level in the name; within each category the
// rows run level by level, variants in order inside a level.
const std::array<PartRecord, 113> kStagedParts{{
    // Suspension
    {21000, 1, "Vornick Suspension Ressorts courts Basic", 0.04, 128.0, 4000.0, 1, 8, 0},
    {21001, 1, "Vornick Suspension Combinés filetés Basic", 0.04, 126.0, 6000.0, 2, 8, 0},
    {21002, 1, "Vornick Suspension Ressorts courts Sport", 0.15, 126.0, 8000.0, 2, 8, 0},
    {21003, 1, "Vornick Suspension Combinés filetés Sport", 0.15, 124.0, 12000.0, 3, 8, 0},
    {21004, 1, "Vornick Suspension Pneumatique Sport", 0.15, 136.0, 15000.0, 5, 8, 0},
    {21005, 1, "Vornick Suspension Ressorts courts Pro", 0.35, 124.0, 14000.0, 3, 8, 0},
    {21006, 1, "Vornick Suspension Combinés filetés Pro", 0.35, 120.0, 21000.0, 4, 8, 0},
    {21007, 1, "Vornick Suspension Pneumatique Pro", 0.35, 134.0, 26250.0, 6, 8, 0},
    {21008, 1, "Vornick Suspension Ressorts courts Super", 0.65, 122.0, 20800.0, 4, 8, 0},
    {21009, 1, "Vornick Suspension Combinés filetés Super", 0.65, 116.0, 31200.0, 6, 8, 0},
    {21010, 1, "Vornick Suspension Pneumatique Super", 0.65, 130.0, 39000.0, 7, 8, 0},
    {21011, 1, "Vornick Suspension Ressorts courts Elite", 1.0, 118.0, 28000.0, 5, 8, 0},
    {21012, 1, "Vornick Suspension Combinés filetés Elite", 1.0, 110.0, 42000.0, 8, 8, 0},
    {21013, 1, "Vornick Suspension Pneumatique Elite", 1.0, 126.0, 52500.0, 14, 8, 0},
    // Suralimentation
    {21014, 2, "Vornick Suralimentation Turbo simple Basic", 10.0, 30.0, 7500.0, 2, 8, 0},
    {21015, 3, "Vornick Suralimentation Compresseur centrifuge Basic", 6.0, 28.0, 8000.0, 16, 8, 0},
    {21016, 3, "Vornick Suralimentation Compresseur volumétrique Basic", 6.0, 50.0, 9000.0, 18, 8, 0},
    {21017, 2, "Vornick Suralimentation Turbo simple Sport", 16.0, 34.0, 15000.0, 2, 8, 0},
    {21018, 3, "Vornick Suralimentation Compresseur centrifuge Sport", 9.0, 31.0, 16000.0, 16, 8, 0},
    {21019, 3, "Vornick Suralimentation Compresseur volumétrique Sport", 8.0, 53.0, 18000.0, 18, 8, 0},
    {21020, 2, "Vornick Suralimentation Turbo simple Pro", 22.0, 38.0, 26250.0, 2, 8, 0},
    {21021, 2, "Vornick Suralimentation Biturbo Pro", 24.0, 60.0, 31500.0, 4, 8, 0},
    {21022, 3, "Vornick Suralimentation Compresseur centrifuge Pro", 12.0, 34.0, 28000.0, 16, 8, 0},
    {21023, 3, "Vornick Suralimentation Compresseur volumétrique Pro", 11.0, 56.0, 31500.0, 18, 8, 0},
    {21024, 2, "Vornick Suralimentation Turbo simple Super", 28.0, 42.0, 39000.0, 2, 8, 0},
    {21025, 2, "Vornick Suralimentation Biturbo Super", 30.0, 65.0, 46800.0, 4, 8, 0},
    {21026, 3, "Vornick Suralimentation Compresseur centrifuge Super", 15.0, 37.0, 41600.0, 16, 8, 0},
    {21027, 3, "Vornick Suralimentation Compresseur volumétrique Super", 14.0, 59.0, 46800.0, 18, 8, 0},
    {21028, 2, "Vornick Suralimentation Turbo simple Elite", 34.0, 45.0, 52500.0, 2, 8, 0},
    {21029, 2, "Vornick Suralimentation Biturbo Elite", 36.0, 70.0, 63000.0, 4, 8, 0},
    {21030, 3, "Vornick Suralimentation Compresseur centrifuge Elite", 18.0, 40.0, 56000.0, 16, 8, 0},
    {21031, 3, "Vornick Suralimentation Compresseur volumétrique Elite", 17.0, 62.0, 63000.0, 18, 8, 0},
    // Gestion
    {21032, 4, "Vornick Gestion Cartographie Basic", 150.0, 2.0, 3000.0, 9, 8, 0},
    {21033, 4, "Vornick Gestion Cartographie Sport", 300.0, 2.0, 6000.0, 9, 8, 0},
    {21034, 4, "Vornick Gestion Cartographie Pro", 450.0, 2.0, 10500.0, 9, 8, 0},
    {21035, 4, "Vornick Gestion Cartographie Super", 600.0, 2.0, 15600.0, 9, 8, 0},
    {21036, 4, "Vornick Gestion Cartographie Elite", 800.0, 2.0, 21000.0, 9, 8, 0},
    // Protoxyde
    {21037, 5, "Vornick Protoxyde Injection directe Pro", 300.0, 0.0, 70000.0, 6, 8, 0},
    {21038, 5, "Vornick Protoxyde Injection directe Elite", 350.0, 0.0, 140000.0, 7, 8, 0},
    // Admission
    {21039, 6, "Vornick Admission Filtre conique Basic", 6.0, 7.0, 1500.0, 17, 8, 0},
    {21040, 6, "Vornick Admission Boîte à air carbone Basic", 8.0, 4.0, 2500.0, 18, 8, 0},
    {21041, 6, "Vornick Admission Filtre conique Sport", 10.0, 7.0, 3000.0, 17, 8, 0},
    {21042, 6, "Vornick Admission Boîte à air carbone Sport", 13.0, 4.0, 5000.0, 18, 8, 0},
    {21043, 6, "Vornick Admission Filtre conique Pro", 15.0, 7.0, 5250.0, 17, 8, 0},
    {21044, 6, "Vornick Admission Boîte à air carbone Pro", 19.0, 4.0, 8750.0, 18, 8, 0},
    {21045, 6, "Vornick Admission Filtre conique Super", 21.0, 7.0, 7800.0, 17, 8, 0},
    {21046, 6, "Vornick Admission Boîte à air carbone Super", 26.0, 4.0, 13000.0, 18, 8, 0},
    {21047, 6, "Vornick Admission Filtre conique Elite", 28.0, 7.0, 10500.0, 17, 8, 0},
    {21048, 6, "Vornick Admission Boîte à air carbone Elite", 34.0, 4.0, 17500.0, 18, 8, 0},
    // Échappement
    {21049, 9, "Vornick Échappement Ligne inox Basic", 8.0, 70.0, 2500.0, 0, 8, 0},
    {21050, 9, "Vornick Échappement Ligne inox Sport", 14.0, 66.0, 5000.0, 0, 8, 0},
    {21051, 9, "Vornick Échappement Ligne inox Pro", 20.0, 62.0, 8750.0, 0, 8, 0},
    {21052, 9, "Vornick Échappement Ligne inox Super", 27.0, 58.0, 13000.0, 0, 8, 0},
    {21053, 9, "Vornick Échappement Ligne inox Elite", 35.0, 54.0, 17500.0, 0, 8, 0},
    // Pneus
    {21054, 10, "Vornick Pneus Route Basic", 130.0, 22.0, 2000.0, 5, 8, 0},
    {21055, 10, "Vornick Pneus Tout-terrain Basic", 100.0, 30.0, 2200.0, 36, 8, 0},
    {21056, 10, "Vornick Pneus Route Sport", 140.0, 22.0, 4000.0, 5, 8, 0},
    {21057, 10, "Vornick Pneus Drift Sport", 120.0, 22.0, 5000.0, 18, 8, 0},
    {21058, 10, "Vornick Pneus Tout-terrain Sport", 110.0, 30.0, 4400.0, 36, 8, 0},
    {21059, 10, "Vornick Pneus Burnout Sport", 150.0, 24.0, 6000.0, 9, 8, 0},
    {21060, 10, "Vornick Pneus Route Pro", 150.0, 21.0, 7000.0, 5, 8, 0},
    {21061, 10, "Vornick Pneus Semi-slick Pro", 175.0, 21.0, 12250.0, 3, 8, 0},
    {21062, 10, "Vornick Pneus Drift Pro", 130.0, 22.0, 8750.0, 18, 8, 0},
    {21063, 10, "Vornick Pneus Drag radial Pro", 180.0, 26.0, 14000.0, 7, 8, 0},
    {21064, 10, "Vornick Pneus Tout-terrain Pro", 120.0, 29.0, 7700.0, 36, 8, 0},
    {21065, 10, "Vornick Pneus Burnout Pro", 160.0, 24.0, 10500.0, 9, 8, 0},
    {21066, 10, "Vornick Pneus Semi-slick Super", 185.0, 20.0, 18200.0, 3, 8, 0},
    {21067, 10, "Vornick Pneus Drift Super", 140.0, 21.0, 13000.0, 18, 8, 0},
    {21068, 10, "Vornick Pneus Drag radial Super", 195.0, 26.0, 20800.0, 7, 8, 0},
    {21069, 10, "Vornick Pneus Burnout Super", 170.0, 23.0, 15600.0, 9, 8, 0},
    {21070, 10, "Vornick Pneus Semi-slick Elite", 195.0, 20.0, 24500.0, 3, 8, 0},
    {21071, 10, "Vornick Pneus Drag radial Elite", 210.0, 25.0, 28000.0, 7, 8, 0},
    // Carburant
    {21072, 11, "Vornick Carburant Haute pression Basic", 0.3, 4.0, 2000.0, 0, 8, 0},
    {21073, 11, "Vornick Carburant Haute pression Sport", 0.6, 5.0, 4000.0, 0, 8, 0},
    {21074, 11, "Vornick Carburant Haute pression Pro", 0.9, 6.0, 7000.0, 0, 8, 0},
    {21075, 11, "Vornick Carburant Haute pression Super", 1.2, 7.0, 10400.0, 0, 8, 0},
    {21076, 11, "Vornick Carburant Haute pression Elite", 1.5, 8.0, 14000.0, 0, 8, 0},
    // Freins
    {21077, 12, "Vornick Freins Disques percés Basic", 13.2, 32.0, 2500.0, 0, 8, 0},
    {21078, 12, "Vornick Freins Disques percés Sport", 13.6, 30.0, 5000.0, 0, 8, 0},
    {21079, 12, "Vornick Freins Disques percés Pro", 14.0, 28.0, 8750.0, 0, 8, 0},
    {21080, 12, "Vornick Freins Disques percés Super", 14.5, 26.0, 13000.0, 0, 8, 0},
    {21081, 12, "Vornick Freins Disques percés Elite", 15.0, 24.0, 17500.0, 0, 8, 0},
    // Embrayage
    {21082, 13, "Vornick Embrayage Multidisque Basic", 0.13, 22.0, 2000.0, 0, 8, 0},
    {21083, 13, "Vornick Embrayage Multidisque Sport", 0.11, 20.0, 4000.0, 0, 8, 0},
    {21084, 13, "Vornick Embrayage Multidisque Pro", 0.09, 18.0, 7000.0, 0, 8, 0},
    {21085, 13, "Vornick Embrayage Multidisque Super", 0.07, 16.0, 10400.0, 0, 8, 0},
    {21086, 13, "Vornick Embrayage Multidisque Elite", 0.05, 14.0, 14000.0, 0, 8, 0},
    // Différentiel
    {21087, 14, "Vornick Différentiel Autobloquant Basic", 0.5, 60.0, 3000.0, 0, 8, 0},
    {21088, 14, "Vornick Différentiel Autobloquant Sport", 1.0, 58.0, 6000.0, 0, 8, 0},
    {21089, 14, "Vornick Différentiel Autobloquant Pro", 1.5, 56.0, 10500.0, 0, 8, 0},
    {21090, 14, "Vornick Différentiel Autobloquant Super", 2.0, 54.0, 15600.0, 0, 8, 0},
    {21091, 14, "Vornick Différentiel Autobloquant Elite", 2.5, 52.0, 21000.0, 0, 8, 0},
    // Batterie
    {21092, 16, "Vornick Batterie Refroidissement liquide Basic", 0.04, 40.0, 6000.0, 0, 8, 0},
    {21093, 16, "Vornick Batterie Refroidissement liquide Pro", 0.35, 36.0, 21000.0, 0, 8, 0},
    {21094, 16, "Vornick Batterie Refroidissement liquide Elite", 1.0, 32.0, 42000.0, 0, 8, 0},
    // Électronique
    {21095, 17, "Vornick Électronique Onduleur SiC Basic", 0.04, 18.0, 6000.0, 0, 8, 0},
    {21096, 17, "Vornick Électronique Onduleur SiC Pro", 0.35, 16.0, 21000.0, 0, 8, 0},
    {21097, 17, "Vornick Électronique Onduleur SiC Elite", 1.0, 14.0, 42000.0, 0, 8, 0},
    // Moteur
    {21098, 18, "Vornick Moteur électrique Bobinage épingle Basic", 0.04, 90.0, 8000.0, 0, 8, 0},
    {21099, 18, "Vornick Moteur électrique Bobinage épingle Pro", 0.35, 86.0, 28000.0, 0, 8, 0},
    {21100, 18, "Vornick Moteur électrique Bobinage épingle Elite", 1.0, 82.0, 56000.0, 0, 8, 0},
    // Surcharge
    {21101, 19, "Vornick Surcharge Boost batterie Sport", 80.0, 0.0, 20000.0, 0, 8, 0},
    {21102, 19, "Vornick Surcharge Boost batterie Pro", 150.0, 0.0, 35000.0, 0, 8, 0},
    {21103, 19, "Vornick Surcharge Boost batterie Super", 240.0, 0.0, 52000.0, 0, 8, 0},
    {21104, 19, "Vornick Surcharge Boost batterie Elite", 350.0, 0.0, 70000.0, 0, 8, 0},
    // Boîte
    {21105, 15, "Vornick Boîte 4 rapports Basic", 4.0, 0.0, 2500.0, 0, 8, 0},
    {21106, 15, "Vornick Boîte 5 rapports Basic", 5.0, 0.0, 3000.0, 0, 8, 0},
    {21107, 15, "Vornick Boîte 6 rapports Basic", 6.0, 0.0, 3500.0, 0, 8, 0},
    {21108, 15, "Vornick Boîte 4 rapports Sport", 4.0, 0.0, 6500.0, 0, 8, 0},
    {21109, 15, "Vornick Boîte 5 rapports Sport", 5.0, 0.0, 7750.0, 0, 8, 0},
    {21110, 15, "Vornick Boîte 6 rapports Pro", 6.0, 0.0, 14000.0, 0, 8, 0},
    {21111, 15, "Vornick Boîte 7 rapports Super", 7.0, 0.0, 24000.0, 0, 8, 0},
    {21112, 15, "Vornick Boîte 8 rapports Elite", 8.0, 0.0, 36000.0, 0, 8, 0},
}};

// Level-5 rows of slots 11..19.
const std::array<PartRecord, 9> kContrabandParts{{
    {22011, 11, "PC Fuel Contrebande", 2.0, 10.0, 90000.0, 0, 4, 0},
    {22012, 12, "PC Brakes Contrebande", 16.5, 22.0, 95000.0, 0, 4, 0},
    {22013, 13, "PC Clutch Contrebande", 0.04, 12.0, 85000.0, 0, 4, 0},
    {22014, 14, "PC Differential Contrebande", 3.5, 48.0, 90000.0, 0, 4, 0},
    {22015, 15, "PC Gearbox Contrebande", 10.0, 0.0, 100000.0, 0, 4, 0},
    {22016, 16, "PC Battery Cooling Contrebande", 1.3, 28.0, 120000.0, 0, 4, 0},
    {22017, 17, "PC Electrical Contrebande", 1.3, 12.0, 120000.0, 0, 4, 0},
    {22018, 18, "PC Motor Components Contrebande", 1.3, 78.0, 140000.0, 0, 4, 0},
    {22019, 19, "PC Overcharge Contrebande", 500.0, 0.0, 150000.0, 0, 4, 0},
}};

} // namespace korvane
