/*
 * Holds the garage menu as one constant table of items, each tagged with its page number, plus the
 * nine page titles. A page's items are found as the one contiguous run with that number, so the
 * table must keep each page's rows together and in menu order; rows of a page placed elsewhere
 * would never be shown. The a and b fields carry the action's argument, such as the page to open
 * or the group and slot.
 */
#include "screens/garage_menu.h"

#include <algorithm>
#include <array>

namespace korvane {

namespace {

using enum GarageAction;

// Indexed by page number. More titles than kGaragePageCount fail to compile; fewer leave the rest
// as empty views.
constexpr std::array<std::string_view, kGaragePageCount> kPageTitles{
    "PERSONNALISER", "STYLE", "CARROSSERIE", "ÉLÉMENTS", "PEINTURE", "EFFETS", "ACCESSOIRES", "PERFORMANCE", "PIÈCES",
};

// Rows are {page, label, description, action, a, b}. For example {5, "NOS", ...,
// CustomizationGroup, 2, 5} opens group 2 with part slot 5 preselected. Pages 3 and 8 hold more
// than six items, so the garage scrolls them.
constexpr std::array<GarageMenuItem, kGarageMenuItemCount> kItems{{
    {0, "STYLE", "Personnalisez l'apparence de votre voiture.", OpenPage, 1, -1},
    {0, "PERFORMANCE", "Moteur, pièces et réglages de conduite.", OpenPage, 7, -1},
    {0, "ACHETER ET VENDRE", "Ajoutez ou retirez des voitures de votre garage.", ShowroomCatalogue, 0, -1},
    {0, "TOUTES MES VOITURES", "Retrouvez vos voitures et leurs préparations.", ShowroomGarage, 0, -1},
    {0, "ATELIER COMPLET", "Toutes les pièces et le style, PRÉPA MAX, BASE et la route.", Workshop, 0, -1},

    {1, "CARROSSERIE", "Kits, éléments séparés et posture.", OpenPage, 2, -1},
    {1, "PEINTURE ET HABILLAGES", "Peintures et décors du catalogue.", OpenPage, 4, -1},
    {1, "EFFETS DE CONDUITE", "Fumée des pneus, NOS et éclairage.", OpenPage, 5, -1},
    {1, "ACCESSOIRES", "Équipez les accessoires de votre voiture.", OpenPage, 6, -1},
    {1, "SON DE L'ÉCHAPPEMENT", "Profils moteur, accélération et valve de décharge.", SoundPopup, 0, -1},

    {2, "KITS CARROSSERIE", "Choisissez un kit complet adapté à la voiture.", CosmeticSlot, 4, -1},
    {2, "MODIFIER LES ÉLÉMENTS", "Pare-chocs, bas de caisse, aileron, roues et feux.", OpenPage, 3, -1},
    {2, "POSTURE", "Réglez hauteur, ressorts et amortisseurs.", Posture, 0, -1},

    {3, "PARE-CHOCS AVANT", "Choisissez le pare-chocs avant.", CosmeticSlot, 5, -1},
    {3, "PARE-CHOCS ARRIÈRE", "Choisissez le pare-chocs arrière.", CosmeticSlot, 6, -1},
    {3, "BAS DE CAISSE", "Choisissez les panneaux latéraux.", CosmeticSlot, 7, -1},
    {3, "AILERON", "Choisissez l'aileron arrière.", CosmeticSlot, 2, -1},
    {3, "ROUES", "Jantes avant/arrière et pneus.", CustomizationGroup, 1, -1},
    {3, "FREINS VISUELS", "Personnalisez les disques de frein.", CosmeticSlot, 8, -1},
    {3, "ÉCROUS", "Choisissez les écrous de roues.", CosmeticSlot, 11, -1},
    {3, "VITRES", "Réglez la teinte des vitres.", CosmeticSlot, 12, -1},
    {3, "PHARES", "Personnalisez les phares.", CosmeticSlot, 13, -1},
    {3, "FEUX ARRIÈRE", "Personnalisez les feux arrière.", CosmeticSlot, 14, -1},

    {4, "PEINTURE", "Choisissez la couleur de carrosserie.", CosmeticSlot, 0, -1},
    {4, "HABILLAGES", "Choisissez un habillage existant.", CosmeticSlot, 1, -1},

    {5, "FUMÉE DES PNEUS", "La fumée suit le pneu spécial équipé.", CustomizationGroup, 1, 10},
    {5, "NOS", "Choisissez votre système de NOS.", CustomizationGroup, 2, 5},
    {5, "COULEUR DES PHARES", "Choisissez les ampoules.", CosmeticSlot, 15, -1},
    {5, "ALLUMER / ÉTEINDRE LES FEUX", "Activez l'éclairage de la voiture.", Headlights, 0, -1},

    {6, "ACCESSOIRES DE TOIT", "Équipez le toit.", CosmeticSlot, 3, -1},
    {6, "SIÈGES", "Personnalisez les sièges.", CosmeticSlot, 9, -1},
    {6, "CROCHETS DE REMORQUAGE", "Choisissez un crochet.", CosmeticSlot, 10, -1},
    {6, "ARCEAU : ACTIVER / RETIRER", "Équipez ou retirez l'arceau.", RollCage, 0, -1},

    {7, "MOTEUR", "Choisissez le moteur de votre préparation.", CustomizationGroup, 0, 0},
    {7, "PIÈCES", "Parcourez toutes les catégories de pièces.", OpenPage, 8, -1},
    {7, "TENUE DE ROUTE", "Suspension, équilibre et comportement au départ.", Suspension, 0, -1},
    {7, "BOÎTE ET TRANSMISSION", "Rapports, pont et transmission.", Transmission, 0, -1},
    {7, "BANC DE PUISSANCE", "Consultez la courbe de votre préparation.", PowerBench, 0, -1},

    {8, "MOTEUR ET ECU", "Moteurs universels et gestion électronique.", CustomizationGroup, 0, 0},
    {8, "ROUES ET PNEUS", "Jantes et pneumatiques.", CustomizationGroup, 1, -1},
    {8, "NOS", "Systèmes de NOS.", CustomizationGroup, 2, 5},
    {8, "SURALIMENTATION", "Turbos, compresseurs et intercoolers.", CustomizationGroup, 3, 2},
    {8, "CHÂSSIS", "Suspension, freins et différentiel.", CustomizationGroup, 4, 1},
    {8, "ADMISSION ET ÉCHAPPEMENT", "Admission, pistons, échappement et carburant.", CustomizationGroup, 5, 6},
    {8, "MOTORISATION ÉLECTRIQUE", "Batterie, composants et surcharge.", CustomizationGroup, 7, 16},
    {8, "BOÎTES ET EMBRAYAGES", "Boîtes, embrayages et réglages.", CustomizationGroup, 8, 15},
}};

} // namespace

std::span<const GarageMenuItem> garageMenuItems() { return kItems; }

// The first search finds where the page starts and the second finds where it ends. With pages 0
// and 1 holding five items each, page 2 is the span of items 10..12. A page with no items gives
// first == last == end, an empty span.
std::span<const GarageMenuItem> garageMenuPage(int page)
{
    const auto first = std::find_if(kItems.begin(), kItems.end(), [page](const GarageMenuItem& i) { return i.page == page; });
    const auto last = std::find_if(first, kItems.end(), [page](const GarageMenuItem& i) { return i.page != page; });
    return std::span<const GarageMenuItem>(first, last);
}

std::string_view garagePageTitle(int page)
{
    // Checked here because std::array's operator[] does not check the index.
    if (page < 0 || page >= kGaragePageCount) return {};
    return kPageTitles[std::size_t(page)];
}

} // namespace korvane
