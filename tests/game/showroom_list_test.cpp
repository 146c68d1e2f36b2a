// The showroom's pure rules: which rows it lists and in what order, the
// selection upkeep and moves, the main button, long names, the garage
// menu's table and where a fitted car lands.
#include "screens/car_fit.h"
#include "screens/garage_menu.h"
#include "screens/showroom_list.h"
#include "vehicle/part_slot.h"
#include "vehicle/primary_rows.h"
#include "vehicle/vehicle_catalogue.h"
#include "vehicle/wheel_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

using namespace korvane;

namespace {

using List = std::vector<int>;

// Byte-wise comparison of these string_views is the name order that the checks below expect from
// the sorted lists.
std::string_view nameOf(int i) { return vehicleRecord(i).name; }

// Rows of the catalogue view before filters: primary rows, 261 left out.
List catalogueRows(const std::function<bool(int)>& keep = [](int) { return true; })
{
    // Walks every catalogue index upward, so the rows come out in index order. Callers compare
    // them as a set through expectSameRows, so the order a sort would give does not matter here.
    List rows;
    for (int i = 0; i < kVehicleCount; ++i)
        if (isPrimaryRow(i) && i != kShowroomHiddenRow && keep(i)) rows.push_back(i);
    return rows;
}

// Takes both lists by value so it can sort its copies. Equal membership passes whatever order the
// showroom used, but a row repeated in one list and not in the other still fails.
void expectSameRows(List got, List want)
{
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want);
}

// Checks that the names never decrease. Where two neighbours share a name, the lower catalogue
// index must come first. This is how the sort keeps ties in catalogue order, as rows 0 and 239 do
// in the garage case.
void expectByName(const List& list)
{
    for (std::size_t i = 1; i < list.size(); ++i) {
        EXPECT_LE(nameOf(list[i - 1]), nameOf(list[i])) << i;
        if (nameOf(list[i - 1]) == nameOf(list[i])) {
            EXPECT_LT(list[i - 1], list[i]) << "stable on ties";
        }
    }
}

// One parameterised case: the four query fields, the inventory passed alongside them, and a check
// run on the built list. The name becomes the test's suffix, so it must be unique and hold only
// letters, digits and underscores.
struct ListCase {
    const char* name;
    bool garage_view;
    int category;
    int sort;
    const char* search;
    std::vector<std::int32_t> owned;
    std::function<void(const List&)> check;
};

class ShowroomListCases : public testing::TestWithParam<ListCase> {};

} // namespace

TEST_P(ShowroomListCases, ListsAndOrders)
{
    const ListCase& c = GetParam();
    // The query is built in the order garage view, category, sort, search. In these cases category
    // -1 keeps every category. Sort 0 orders by name, 1 by category then name, and 2 by base
    // power, highest first, then name.
    c.check(buildShowroomList(ShowroomQuery{c.garage_view, c.category, c.sort, c.search}, c.owned));
}

INSTANTIATE_TEST_SUITE_P(
    Showroom, ShowroomListCases,
    testing::Values(
        ListCase{"catalogue_by_model", false, -1, 0, "", {},
                 [](const List& l) {
                     expectSameRows(l, catalogueRows());
                     // The hidden row is primary but must still not appear in the catalogue view.
                     EXPECT_EQ(std::count(l.begin(), l.end(), kShowroomHiddenRow), 0);
                     EXPECT_EQ(std::count(l.begin(), l.end(), 10), 0);  // a duplicate of 193
                     EXPECT_EQ(std::count(l.begin(), l.end(), 193), 1);
                     expectByName(l);
                 }},
        // Owned cars show whatever their row: duplicates and 261 included;
        // 0 and 239 share their name and keep catalogue order.
        ListCase{"garage_owned_rows", true, -1, 0, "", {261, 239, 10, 0},
                 [](const List& l) {
                     // In the garage view the owned list alone decides the rows, including 10 and
                     // 261, which the catalogue view drops.
                     expectSameRows(l, {0, 10, 239, 261});
                     expectByName(l);
                     // The owned list is given as 261, 239, 10, 0, yet 0 still precedes 239. Their
                     // shared name is tied by index, not by inventory order.
                     EXPECT_LT(std::find(l.begin(), l.end(), 0), std::find(l.begin(), l.end(), 239));
                 }},
        ListCase{"garage_empty", true, -1, 0, "", {}, [](const List& l) { EXPECT_TRUE(l.empty()); }},
        ListCase{"garage_category_filter", true, 0, 0, "", {0, 24, 261},
                 [](const List& l) {
                     // The category filter also applies in the garage view.
                     for (int i : l) EXPECT_EQ(vehicleRecord(i).category, 0);
                     // Row 261 is expected only if its own category is 0, so the case holds
                     // whatever category the catalogue gives it.
                     EXPECT_EQ(std::count(l.begin(), l.end(), 261), vehicleRecord(261).category == 0 ? 1 : 0);
                 }},
        ListCase{"catalogue_category", false, 3, 0, "", {},
                 [](const List& l) {
                     expectSameRows(l, catalogueRows([](int i) { return vehicleRecord(i).category == 3; }));
                     EXPECT_FALSE(l.empty());
                 }},
        // Search ignores ASCII case and reads name, identifier and source.
        ListCase{"search_name_any_case", false, -1, 0, "hONDA civic", {},
                 [](const List& l) {
                     // The expected rows come from the lowered query "honda civic" matched against
                     // each haystack. The query "hONDA civic" must therefore fold to the same
                     // text.
                     expectSameRows(l, catalogueRows([](int i) {
                                        return showroomHaystack(i).find("honda civic") != std::string::npos;
                                    }));
                     EXPECT_NE(std::find(l.begin(), l.end(), 0), l.end());
                     // The haystack of 239 may match too, but catalogueRows keeps only primary
                     // rows, so it cannot be listed here.
                     EXPECT_EQ(std::find(l.begin(), l.end(), 239), l.end());  // duplicate of 0
                 }},
        ListCase{"search_identifier", false, -1, 0, "KVR-SHARED-002", {},
                 [](const List& l) { EXPECT_EQ(l, List{2}); }},
        // Row 0's identifier and name do not say ORIGINAL; its source label does.
        ListCase{"search_source_label", false, -1, 0, "Original", {},
                 [](const List& l) {
                     EXPECT_NE(std::find(l.begin(), l.end(), 0), l.end());
                     // The source label is upper case in the catalogue but lower case in the
                     // haystack (see the haystack check below). "Original" must therefore match by
                     // label or by an identifier containing "original".
                     expectSameRows(l, catalogueRows([](int i) {
                                        return contentSourceLabel(primaryRowOf(i)) == "ORIGINAL" ||
                                               vehicleRecord(i).id.find("original") != std::string_view::npos;
                                    }));
                 }},
        // Case and accents fold: every spelling finds the same cars.
        ListCase{"search_accented", false, -1, 0, "préparation", {},
                 [](const List& l) {
                     EXPECT_FALSE(l.empty());
                     // The accented and unaccented spellings must give the identical list in the
                     // identical order, not merely the same rows.
                     EXPECT_EQ(l, buildShowroomList(ShowroomQuery{false, -1, 0, "preparation"}, {}));
                 }},
        ListCase{"search_accented_capital", false, -1, 0, "PRÉPARATION", {},
                 [](const List& l) {
                     EXPECT_FALSE(l.empty());
                     // Together with the case before it, "PRÉPARATION", "préparation" and
                     // "preparation" all give one list, so the capital É folds through é to e.
                     EXPECT_EQ(l, buildShowroomList(ShowroomQuery{false, -1, 0, "préparation"}, {}));
                 }},
        ListCase{"search_nothing", false, -1, 0, "zzqx introuvable", {},
                 [](const List& l) { EXPECT_TRUE(l.empty()); }},
        ListCase{"sort_category", false, -1, 1, "", {},
                 [](const List& l) {
                     expectSameRows(l, catalogueRows());
                     for (std::size_t i = 1; i < l.size(); ++i) {
                         // Categories never decrease, and within a category names never decrease.
                         // Index ties are left unchecked here.
                         const int a = vehicleRecord(l[i - 1]).category, b = vehicleRecord(l[i]).category;
                         EXPECT_LE(a, b);
                         if (a == b) {
                             EXPECT_LE(nameOf(l[i - 1]), nameOf(l[i]));
                         }
                     }
                 }},
        ListCase{"sort_base_power_name_ties", false, -1, 2, "", {},
                 [](const List& l) {
                     expectSameRows(l, catalogueRows());
                     int ties = 0;
                     for (std::size_t i = 1; i < l.size(); ++i) {
                         // Base power never rises along the list.
                         const double a = showroomBasePower(l[i - 1]), b = showroomBasePower(l[i]);
                         EXPECT_GE(a, b);
                         if (a == b) {
                             ++ties;
                             EXPECT_LE(nameOf(l[i - 1]), nameOf(l[i]));
                         }
                     }
                     EXPECT_GT(ties, 0);  // the catalogue has equal powers to order by name
                     // This holds by the loop already. It also fails loudly if the ordering were
                     // reversed while every neighbour happened to tie.
                     EXPECT_GE(showroomBasePower(l.front()), showroomBasePower(l.back()));
                 }}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

TEST(ShowroomList, BasePowerIsTheStockEngineRating)
{
    EXPECT_EQ(showroomBasePower(0), 123.0);  // own engine 30000, 123 hp
    // The haystack is the lower-cased year and name, then identifier, then source label, joined by
    // single spaces.
    EXPECT_EQ(showroomHaystack(0), "1992 honda civic kvr-shared-000 original");
}

TEST(ShowroomList, UpkeepClampsThePageAndKeepsASelectionInTheList)
{
    // Fourteen rows. The numbers below imply six cards a page, so the pages hold positions 0–5,
    // 6–11 and 12–13.
    const List list{40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53};  // 3 pages
    // An empty list still counts as one page, so page 0 is always valid.
    EXPECT_EQ(showroomPageCount(0), 1);
    EXPECT_EQ(showroomPageCount(14), 3);
    // Page 7 clamps to the last page, 2. Selection 999 is not in the list, so it becomes position
    // 2 × 6 = 12, which is 52.
    ShowroomPosition p = showroomUpkeep(list, {7, 999});
    EXPECT_EQ(p.page, 2);
    EXPECT_EQ(p.selected, 52);  // first car of the clamped page
    p = showroomUpkeep(list, {0, 47});
    EXPECT_EQ(p.selected, 47);  // kept, even off the page shown
    // With nothing listed, the page returns to 0 but the selection 12 is left as it was.
    p = showroomUpkeep({}, {3, 12});
    EXPECT_EQ(p.page, 0);
    EXPECT_EQ(p.selected, 12);
}

TEST(ShowroomList, MovesAreClampedAndThePageFollows)
{
    const List list{40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53};
    struct Move {
        int from;
        int delta;
        ShowroomPosition want;
    };
    // Each move shifts the selection's position by delta, clamps it to 0–13, and derives the page
    // as position / 6. For example, 46 + 6 gives position 12, which is 52 on page 2, and 52 + 6
    // stops at 53. A selection of -1 is not in the list and counts from position 0, so +1 lands on
    // 41.
    for (const Move& m : {Move{40, 6, {1, 46}}, Move{46, 6, {2, 52}}, Move{52, 6, {2, 53}}, Move{53, 6, {2, 53}},
                          Move{53, 1, {2, 53}}, Move{41, -6, {0, 40}}, Move{46, -1, {0, 45}}, Move{-1, 1, {0, 41}}}) {
        // Every move starts from page 0, so the returned page comes from the new position alone,
        // as in 40 + 6 giving page 1.
        const ShowroomPosition got = showroomMove(list, {0, m.from}, m.delta);
        EXPECT_EQ(got.page, m.want.page) << m.from << " " << m.delta;
        EXPECT_EQ(got.selected, m.want.selected) << m.from << " " << m.delta;
    }
}

TEST(ShowroomList, MainButton)
{
    struct Case {
        bool garageView;
        int selected;
        bool owned;
        int count;
        std::string_view label;
        bool enabled;
    };
    for (const Case& c : {
             // In the catalogue view an unowned car gives "AJOUTER AU GARAGE", which becomes a
             // disabled "GARAGE PLEIN" label at 8 cars. An owned car gives "UTILISER CETTE
             // VOITURE" whatever the count. With no selection (-1) the button is disabled in
             // either view.
             Case{false, 5, false, 3, "AJOUTER AU GARAGE", true},
             Case{false, 5, false, 8, "GARAGE PLEIN — 8 / 8", false},
             Case{false, 5, true, 8, "UTILISER CETTE VOITURE", true},
             Case{true, 5, true, 2, "UTILISER CETTE VOITURE", true},
             Case{true, -1, false, 0, "UTILISER CETTE VOITURE", false},
             Case{false, -1, false, 2, "AJOUTER AU GARAGE", false},
         }) {
        const ShowroomMainButton b = showroomMainButton(c.garageView, c.selected, c.owned, c.count);
        EXPECT_EQ(b.label, c.label);
        EXPECT_EQ(b.enabled, c.enabled) << c.label;
    }
}

TEST(ShowroomList, NamesSplitOnlyWhenTheyDoNotFitTheirLine)
{
    using Split = std::pair<std::string, std::string>;
    // One unit per byte, a line of 25.
    const auto fits = [](std::string_view line) { return line.size() <= 25; };
    // The first line is the longest part before a space that satisfies fits. Here that is 20
    // bytes, since the whole 30-byte name does not fit.
    EXPECT_EQ(splitShowroomName("ABCDEFGHIJKLMNOPQRST UVWXYZ123", fits), (Split{"ABCDEFGHIJKLMNOPQRST", "UVWXYZ123"}));
    EXPECT_EQ(splitShowroomName("Short name of 25 bytes ok", fits), (Split{"Short name of 25 bytes ok", ""}));
    // 26 bytes is one too many, so the split falls before "ok", leaving 23 bytes on the first
    // line.
    EXPECT_EQ(splitShowroomName("Short name of 26 bytes, ok", fits), (Split{"Short name of 26 bytes,", "ok"}));
    // No first part fits: one line, which the panel then cuts.
    EXPECT_EQ(splitShowroomName("NoSpaceInTheFirst26BytesAtAll here", fits),
              (Split{"NoSpaceInTheFirst26BytesAtAll here", ""}));
    // "AB CDEFGHIJKLMNOPQRSTUVWXY" is 26 bytes, so only "AB" fits. The 25-byte rest becomes the
    // second line.
    EXPECT_EQ(splitShowroomName("AB CDEFGHIJKLMNOPQRSTUVWXY Z", fits), (Split{"AB", "CDEFGHIJKLMNOPQRSTUVWXY Z"}));
    // A 26-byte name that fits its line by width stays whole.
    const auto wide = [](std::string_view line) { return line.size() <= 26; };
    // Only the fits predicate decides, not a fixed byte count.
    EXPECT_EQ(splitShowroomName("1969 Ford Mustang Boss 429", wide), (Split{"1969 Ford Mustang Boss 429", ""}));
}

TEST(GarageMenu, PagesTitlesAndCounts)
{
    // The counts add up to 5 + 5 + 3 + 10 + 2 + 4 + 4 + 5 + 8 = 46 items, which the total below
    // must match.
    const int counts[kGaragePageCount] = {5, 5, 3, 10, 2, 4, 4, 5, 8};
    const char* titles[kGaragePageCount] = {"PERSONNALISER", "STYLE",       "CARROSSERIE", "ÉLÉMENTS", "PEINTURE",
                                            "EFFETS",        "ACCESSOIRES", "PERFORMANCE", "PIÈCES"};
    EXPECT_EQ(garageMenuItems().size(), std::size_t(kGarageMenuItemCount));
    int total = 0;
    for (int p = 0; p < kGaragePageCount; ++p) {
        EXPECT_EQ(int(garageMenuPage(p).size()), counts[p]) << p;
        EXPECT_EQ(garagePageTitle(p), titles[p]);
        for (const GarageMenuItem& item : garageMenuPage(p)) EXPECT_EQ(item.page, p);
        total += counts[p];
    }
    EXPECT_EQ(total, kGarageMenuItemCount);
    // A page past the table has no items, and a negative page has an empty title.
    EXPECT_TRUE(garageMenuPage(9).empty());
    EXPECT_EQ(garagePageTitle(-1), "");
}

TEST(GarageMenu, Rows)
{
    struct Row {
        int page;
        int position;
        std::string_view label;
        std::string_view description;
        GarageAction kind;
        // The item's arguments, a and b; b is -1 where the action takes no second one.
        int a;
        int b;
    };
    using enum GarageAction;
    for (const Row& r : {
             Row{0, 0, "STYLE", "Personnalisez l'apparence de votre voiture.", OpenPage, 1, -1},
             Row{0, 2, "ACHETER ET VENDRE", "Ajoutez ou retirez des voitures de votre garage.", ShowroomCatalogue, 0, -1},
             Row{0, 3, "TOUTES MES VOITURES", "Retrouvez vos voitures et leurs préparations.", ShowroomGarage, 0, -1},
             Row{0, 4, "ATELIER COMPLET", "Toutes les pièces et le style, PRÉPA MAX, BASE et la route.", Workshop, 0, -1},
             Row{1, 4, "SON DE L'ÉCHAPPEMENT", "Profils moteur, accélération et valve de décharge.", SoundPopup, 0, -1},
             Row{2, 2, "POSTURE", "Réglez hauteur, ressorts et amortisseurs.", Posture, 0, -1},
             Row{3, 4, "ROUES", "Jantes avant/arrière et pneus.", CustomizationGroup, 1, -1},
             Row{3, 9, "FEUX ARRIÈRE", "Personnalisez les feux arrière.", CosmeticSlot, 14, -1},
             Row{5, 0, "FUMÉE DES PNEUS", "La fumée suit le pneu spécial équipé.", CustomizationGroup, 1, 10},
             Row{5, 3, "ALLUMER / ÉTEINDRE LES FEUX", "Activez l'éclairage de la voiture.", Headlights, 0, -1},
             Row{6, 3, "ARCEAU : ACTIVER / RETIRER", "Équipez ou retirez l'arceau.", RollCage, 0, -1},
             Row{7, 2, "TENUE DE ROUTE", "Suspension, équilibre et comportement au départ.", Suspension, 0, -1},
             Row{7, 3, "BOÎTE ET TRANSMISSION", "Rapports, pont et transmission.", Transmission, 0, -1},
             Row{7, 4, "BANC DE PUISSANCE", "Consultez la courbe de votre préparation.", PowerBench, 0, -1},
             Row{8, 6, "MOTORISATION ÉLECTRIQUE", "Batterie, composants et surcharge.", CustomizationGroup, 7, 16},
             Row{8, 7, "BOÎTES ET EMBRAYAGES", "Boîtes, embrayages et réglages.", CustomizationGroup, 8, 15},
         }) {
        // The position is the item's index within its page, which is also the selection value the
        // garage menu state uses.
        const GarageMenuItem& item = garageMenuPage(r.page)[std::size_t(r.position)];
        EXPECT_EQ(item.label, r.label);
        EXPECT_EQ(item.description, r.description);
        EXPECT_EQ(item.kind, r.kind) << r.label;
        EXPECT_EQ(item.a, r.a) << r.label;
        EXPECT_EQ(item.b, r.b) << r.label;
    }
}

TEST(GarageMenu, EveryPageIsReachedOnceAndEveryArgumentIsInRange)
{
    // A multiset, so a page opened by two items is counted twice and fails the once-only check.
    std::multiset<int> opened;
    std::set<int> cosmeticSlots;
    for (const GarageMenuItem& item : garageMenuItems()) {
        EXPECT_FALSE(item.label.empty());
        EXPECT_FALSE(item.description.empty());
        switch (item.kind) {
        case GarageAction::OpenPage:
            // Since each link points to a higher page and pages 1–8 are each opened exactly once,
            // the links form a tree rooted at page 0. Every page is then reachable by walking down
            // from page 0, which the garage walk test depends on.
            EXPECT_GT(item.a, item.page) << item.label;  // the tree only goes deeper
            opened.insert(item.a);
            break;
        case GarageAction::CosmeticSlot:
            EXPECT_GE(item.a, 0);
            EXPECT_LT(item.a, 16);
            // Duplicates fail here. Sixteen distinct values in 0–15 must then cover every slot.
            EXPECT_TRUE(cosmeticSlots.insert(item.a).second) << item.label;
            break;
        case GarageAction::CustomizationGroup:
            EXPECT_GE(item.a, 0);
            EXPECT_GE(item.b, -1);
            // b ranges from -1 up to the last part slot.
            EXPECT_LT(item.b, kPartSlotCount) << item.label;
            break;
        // Every other action leaves b at -1.
        default: EXPECT_EQ(item.b, -1) << item.label; break;
        }
    }
    for (int p = 1; p < kGaragePageCount; ++p) EXPECT_EQ(opened.count(p), 1u) << p;
    EXPECT_EQ(cosmeticSlots.size(), 16u);  // every cosmetic slot has its item
}

TEST(CarFit, FillsTheNarrowerSideAndStandsOnTheBottom)
{
    // For the floor line the test takes the third wheel value plus 1.3 times the fourth: 58 +
    // 16.25 = 74.25.
    WheelGeometry wheels{62, 150, 58, 12.5f, 10};
    // A body 220 wide and 50 high from the top of the body canvas.
    const Rect border{3, 66, 220, 50};
    // Width limits here: 842 / 220 ≈ 3.83 is below both 4.4 and 300 / 74.25 ≈ 4.04. The body is
    // centred on x 475 and its floor line sits on y 465.
    const CarPlacement wide = fitCarInBox(wheels, border, 0.0, CarBox{475, 465, 842, 300, 4.4f});
    const double left = 0, right = 220, bottom = 58 + 1.3 * 12.5;
    EXPECT_NEAR(wide.scale, 842.0 / (right - left), 1e-4);
    EXPECT_NEAR(wide.x + (left + right) / 2 * wide.scale, 475, 1e-3);
    EXPECT_NEAR(wide.y + bottom * wide.scale, 465, 1e-3);

    // A small box caps by height; a large one stops at the largest scale.
    const CarPlacement low = fitCarInBox(wheels, border, 0.0, CarBox{840, 551, 790, 100, 4.7f});
    // Height limits here: 100 / 74.25 ≈ 1.35 is below 790 / 220 ≈ 3.59.
    EXPECT_NEAR(low.scale, 100.0 / bottom, 1e-4);
    const CarPlacement capped = fitCarInBox(wheels, border, 0.0, CarBox{640, 700, 5000, 5000, 4.7f});
    // 5000 / 220 ≈ 22.7 would be the fitting scale, so the box's last value, 4.7, caps it.
    EXPECT_FLOAT_EQ(capped.scale, 4.7f);

    // Lowered bodies stay on the same floor line.
    const CarPlacement dropped = fitCarInBox(wheels, Rect{3, 66, 220, 80}, 4.0, CarBox{475, 465, 842, 300, 4.4f});
    // The lowest point is now 80 + 4 = 84, above the wheel line of 74.25. That point must still
    // land on y 465.
    EXPECT_NEAR(dropped.y + (80 + 4.0) * dropped.scale, 465, 1e-3);
}
