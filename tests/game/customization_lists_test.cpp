// The customization screen's model: group tables, part lists with their
// search and order, what counts as fitted, the preview's figures and the
// fit of the preview car in its box.
#include "screens/customization_lists.h"

#include "storage/build_file.h"
#include "vehicle/part_catalogue.h"
#include "vehicle/vehicle_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace korvane;

namespace {

// Collects the label of each tab in order, so a whole tab row can be compared with one EXPECT_EQ.
std::vector<std::string_view> labels(const std::vector<GroupTab>& tabs)
{
    std::vector<std::string_view> out;
    for (const GroupTab& t : tabs) out.push_back(t.label);
    return out;
}

using Labels = std::vector<std::string_view>;

} // namespace

TEST(CustomizationGroups, TableRowsAndTheGarageReductions)
{
    // One expected group per row: its number, title, default channel and the full tab row shown
    // when neither pickerTabs flag is set.
    struct Row {
        int group;
        std::string_view title;
        int default_channel;
        Labels tabs;
    };
    const Row rows[] = {
        {0, "MOTEUR ET ECU", 0, {"MOTEURS", "ECU", "ÉLECTRIQUE"}},
        {1, "ROUES ET PNEUS", 10, {"JANTES", "PNEUS"}},
        {2, "NOS", 5, {"NOS"}},
        {3, "SURALIMENTATION", 2, {"TURBOS", "COMPRESSEURS", "INTERCOOLERS"}},
        {4, "CHÂSSIS", 1, {"SUSP.", "FREINS", "DIFF.", "BOÎTES"}},
        {5, "ADMISSION ET ÉCHAPPEMENT", 6, {"ADMISSION", "PISTONS", "ÉCHAP.", "CARBURANT"}},
        {7, "MOTORISATION ÉLECTRIQUE", 16, {"BATTERIE", "SYSTÈME", "MOTEUR", "SURCHARGE"}},
        {8, "BOÎTES ET EMBRAYAGES", 15, {"BOÎTES", "EMBRAYAGES", "RÉGLAGES"}},
    };
    for (const Row& r : rows) {
        const PartGroup* g = partGroup(r.group);
        ASSERT_NE(g, nullptr) << r.group;
        EXPECT_EQ(g->title, r.title);
        EXPECT_EQ(g->default_channel, r.default_channel);
        EXPECT_EQ(labels(pickerTabs(r.group, false, false)), r.tabs) << r.group;
    }
    // Group numbers 6 and 9 and negative numbers have no group and give nullptr.
    EXPECT_EQ(partGroup(6), nullptr);
    EXPECT_EQ(partGroup(9), nullptr);
    EXPECT_EQ(partGroup(-1), nullptr);
    // Tab targets that leave the list: a group, the transmission screen.
    EXPECT_EQ(pickerTabs(0, false, false)[2].target, TabTarget::Group);
    // The third engine tab does not open a part list. It jumps to group 7, the electric drive
    // group in the table above.
    EXPECT_EQ(pickerTabs(0, false, false)[2].value, 7);
    EXPECT_EQ(pickerTabs(8, false, false)[2].target, TabTarget::TransmissionScreen);
    EXPECT_EQ(pickerTabs(1, false, false)[0].target, TabTarget::RimList);

    // With the first flag set, tabs that leave for another group are dropped: the engine group
    // loses its electric tab, and the chassis group loses "BOÎTES".
    EXPECT_EQ(labels(pickerTabs(0, true, false)), (Labels{"MOTEURS", "ECU"}));
    EXPECT_EQ(labels(pickerTabs(4, true, false)), (Labels{"SUSP.", "FREINS", "DIFF."}));
    // Setting the second flag as well also drops the rim tab, and the group title shrinks to match
    // (see partGroupTitle below).
    EXPECT_EQ(labels(pickerTabs(1, true, true)), (Labels{"PNEUS"}));
    EXPECT_EQ(labels(pickerTabs(1, true, false)), (Labels{"JANTES", "PNEUS"}));
    EXPECT_EQ(partGroupTitle(1, true), "PNEUS");
    EXPECT_EQ(partGroupTitle(1, false), "ROUES ET PNEUS");
}

TEST(CustomizationGroups, SlotNamesTabLabelsAndLevelColours)
{
    EXPECT_EQ(cosmeticSlotName(0), "PEINTURE");
    EXPECT_EQ(cosmeticSlotName(1), "LIVRÉES");
    EXPECT_EQ(cosmeticSlotName(3), "GALERIES");
    EXPECT_EQ(cosmeticSlotName(13), "TEINTE PHARES");
    EXPECT_EQ(cosmeticSlotName(15), "AMPOULES");
    // Slot 16 is past the last slot (15, "AMPOULES") and gives "?" instead of failing.
    EXPECT_EQ(cosmeticSlotName(16), "?");
    EXPECT_EQ(groupTabLabel(0), "F1 MOTEUR");
    EXPECT_EQ(groupTabLabel(5), "F6 PIÈCES");
    // Only tabs 0 to 5 have a function-key label; 6 gives an empty string.
    EXPECT_EQ(groupTabLabel(6), "");
    EXPECT_EQ(partLevelColour(0), (Color{173, 185, 198, 255}));
    EXPECT_EQ(partLevelColour(3), (Color{196, 129, 255, 255}));
    EXPECT_EQ(partLevelColour(5), (Color{255, 104, 117, 255}));
    // Levels above 5 take the level 5 colour.
    EXPECT_EQ(partLevelColour(9), partLevelColour(5));
}

TEST(CustomizationPartLists, EmptyEntryFirstThenPartBeforeOrderWithoutTheCopies)
{
    // Checks every channel in both orders. Entry 0, the empty entry, always leads. Every other id
    // belongs to that channel and is already a base id, so no copies are listed. The rows follow
    // partBefore, or its reverse when descending.
    for (int channel = 0; channel < kPartSlotCount; ++channel) {
        for (bool descending : {false, true}) {
            const std::vector<int> ids = partEntries(channel, "", descending);
            ASSERT_FALSE(ids.empty());
            EXPECT_EQ(ids.front(), 0);
            std::vector<const PartRecord*> rows;
            for (std::size_t i = 1; i < ids.size(); ++i) {
                const PartRecord* row = partById(ids[i]);
                ASSERT_NE(row, nullptr) << ids[i];
                EXPECT_EQ(row->slot, channel);
                EXPECT_EQ(basePartId(row->id), row->id);
                rows.push_back(row);
            }
            EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [descending](const PartRecord* a, const PartRecord* b) {
                return descending ? partBefore(*b, *a) : partBefore(*a, *b);
            })) << "channel " << channel;
        }
    }
    // Engines: every engine row of both tables; tyres without 70021.
    EXPECT_EQ(partEntries(0, "", false).size(), 606u + 1);
    const std::vector<int> tyres = partEntries(10, "", false);
    // 74 tyre rows, minus the excluded 70021, plus the empty entry: 74 ids.
    EXPECT_EQ(tyres.size(), 74u - 1 + 1);
    EXPECT_EQ(std::count(tyres.begin(), tyres.end(), 70021), 0);
    const std::vector<int> exhausts = partEntries(9, "", false);
    // 65 exhaust rows, minus 7 copies that reduce to another id, plus the empty entry: 59 ids.
    EXPECT_EQ(exhausts.size(), 65u - 7 + 1);
    // A copy reduces to its base id (69049 → 9049), while an id with no base row, such as 69050,
    // stays itself.
    EXPECT_EQ(basePartId(69049), 9049);
    EXPECT_EQ(basePartId(69050), 69050);
}

TEST(CustomizationPartLists, SearchCoversNameOriginLevelAndTheEmptyEntry)
{
    // The empty entry stays while its own name matches.
    EXPECT_EQ(partEntries(2, "configuration", false), std::vector<int>{0});
    // Searches "PC" in channels 2 and 3 and pools the results, so one check covers both channels.
    std::vector<int> pc = partEntries(2, "PC", false);
    const std::vector<int> pcSuperchargers = partEntries(3, "PC", false);
    pc.insert(pc.end(), pcSuperchargers.begin(), pcSuperchargers.end());
    // At least the 18 ids checked below must be found.
    ASSERT_GE(pc.size(), 18u);
    for (int id : pc) {
        const PartRecord* row = partById(id);
        ASSERT_NE(row, nullptr);
        std::string text = std::string(row->name) + " " + std::string(partSourceLabel(*row));
        // An ASCII-only lower-casing: only A–Z are shifted by 32, so accented letters pass through
        // unchanged.
        std::transform(text.begin(), text.end(), text.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
        // Each hit must contain "pc" in its name or in its source label, so the search matches
        // more than the name alone.
        EXPECT_NE(text.find("pc"), std::string::npos) << row->name;
    }
    // Ids 16001 to 16018 must all be among the hits, which gives the 18 of the size check above.
    for (int id = 16001; id <= 16018; ++id) EXPECT_NE(std::find(pc.begin(), pc.end(), id), pc.end()) << id;
    // The level label is searched too.
    for (int id : partEntries(0, "contrebande", false)) EXPECT_EQ(partLevel(*partById(id)), 5);
    // With no match the list is empty, without even the empty entry, because the empty entry's own
    // name does not match.
    EXPECT_TRUE(partEntries(0, "zzzz", false).empty());
}

TEST(CustomizationEntries, WhatCountsAsFittedAndTheFittedCopy)
{
    VehicleBuild b = makeFactoryBuild(0);
    b.cosmetic[0] = 600005;  // a KELDORAVINE copy of paint 100005
    b.part[std::size_t(PartSlot::Exhaust)] = 69026;
    b.rim = 10100;
    b.rear_rim = -1;
    // equippedEntry reports the base row: the paint copy 600005 shows as 100005, and exhaust 69026
    // as 9026.
    EXPECT_EQ(equippedEntry(b, ListKind::CosmeticSlot, 0, 0, 0), 100005);
    EXPECT_EQ(equippedEntry(b, ListKind::PerformancePart, 0, int(PartSlot::Exhaust), 0), 9026);
    // rear_rim == -1 means both wheels wear rim, so in mode 0 (both axles) 10100 counts as fitted.
    EXPECT_TRUE(isEquippedEntry(b, ListKind::Rim, 0, 0, 0, 10100));
    b.rear_rim = 10105;
    // With a different rear rim, mode 0 no longer counts 10100 as fitted, but mode 1 (front) still
    // does, and mode 2 (rear) matches 10105.
    EXPECT_FALSE(isEquippedEntry(b, ListKind::Rim, 0, 0, 0, 10100));  // not on both wheels
    EXPECT_TRUE(isEquippedEntry(b, ListKind::Rim, 0, 0, 1, 10100));
    EXPECT_TRUE(isEquippedEntry(b, ListKind::Rim, 0, 0, 2, 10105));

    // Axle modes fit front, rear or both.
    b.rear_rim = -1;
    // Fitting the front only keeps the rear as it was: the shared 10100 moves into rear_rim.
    VehicleBuild front = fitEntry(b, ListKind::Rim, 0, 0, 1, 10105);
    EXPECT_EQ(front.rim, 10105);
    EXPECT_EQ(front.rear_rim, 10100);
    VehicleBuild rear = fitEntry(b, ListKind::Rim, 0, 0, 2, 10105);
    EXPECT_EQ(rear.rim, 10100);
    EXPECT_EQ(rear.rear_rim, 10105);
    // Mode 0 writes rim and resets rear_rim to -1, so both wheels share again.
    VehicleBuild both = fitEntry(front, ListKind::Rim, 0, 0, 0, 10110);
    EXPECT_EQ(both.rim, 10110);
    EXPECT_EQ(both.rear_rim, -1);
    // A part that does not fit leaves the copy as it was.
    VehicleBuild electric = b;
    // Tries engines in catalogue order until one makes the build electric; the loop stops at the
    // first such engine.
    for (int id = kCatalogueEngineFirstId; id <= kCatalogueEngineLastId && !isElectricBuild(electric); ++id)
        equipPart(electric, 0, id);
    ASSERT_TRUE(isElectricBuild(electric));
    // Nitrous (5002) is refused on the electric build, and fitEntry returns the copy unchanged.
    EXPECT_EQ(fitEntry(electric, ListKind::PerformancePart, 0, int(PartSlot::Nos), 0, 5002), electric);
}

TEST(CustomizationEntries, EquipButtonStates)
{
    struct Case {
        ListKind kind;
        bool empty, listed, equipped;
        int id;
        bool accepted;
        std::string_view label;
        bool enabled;
    };
    // Each case: an empty list gives a disabled ÉQUIPER. A fitted entry gives ÉQUIPÉ, disabled. Id
    // 0 gives RETIRER, enabled. A refused part or an entry missing from the list gives a disabled
    // ÉQUIPER. Any other case gives an enabled ÉQUIPER.
    const Case cases[] = {
        {ListKind::CosmeticSlot, true, false, true, 100005, true, "ÉQUIPER", false},
        {ListKind::CosmeticSlot, false, true, true, 100005, true, "ÉQUIPÉ", false},
        {ListKind::CosmeticSlot, false, true, false, 100005, true, "ÉQUIPER", true},
        {ListKind::CosmeticSlot, false, true, false, 0, true, "RETIRER", true},
        {ListKind::CosmeticSlot, false, true, false, 102003, false, "ÉQUIPER", false},
        {ListKind::PerformancePart, false, true, false, 0, true, "RETIRER", true},
        {ListKind::PerformancePart, false, true, false, 5002, false, "ÉQUIPER", false},
        {ListKind::PerformancePart, false, false, false, 5002, true, "ÉQUIPER", false},
        {ListKind::Rim, false, true, false, 10100, true, "ÉQUIPER", true},
    };
    for (const Case& c : cases) {
        const EquipButton b = equipButton(c.kind, c.empty, c.listed, c.equipped, c.id, c.accepted);
        EXPECT_EQ(b.label, c.label) << c.id;
        EXPECT_EQ(b.enabled, c.enabled) << c.id;
    }
}

TEST(CustomizationFigures, StatisticRowsGainAndDetailLines)
{
    DrivetrainSpec spec;
    spec.peak_hp_boost = 411.6;
    spec.peak_hp_nos = 561.2;
    spec.mass_kg = 1240.4;
    spec.tyre_grip = 1.08;
    spec.redline_rpm = 7000;
    spec.wheel_radius_m = 0.32;
    spec.gear_count = 6;
    spec.gear_ratios[5] = 0.8;
    spec.final_drive = 4.0;
    spec.drive_layout = 2;
    const auto rows = statisticRows(spec);
    EXPECT_EQ(rows[0].label, "PUISSANCE");
    // Figures are rounded to whole units: 411.6 → 412 HP, 561.2 → 561 HP, 1240.4 → 1240 kg. Grip
    // 1.08 is shown multiplied by 1000.
    EXPECT_EQ(rows[0].value, "412 HP");
    EXPECT_EQ(rows[1].value, "561 HP");
    EXPECT_EQ(rows[2].value, "1240 kg");
    EXPECT_EQ(rows[3].value, "1080");
    // 7000 · 2π · 0.32 / (0.8 · 60 · 4) · 3.6 = 263.9 km/h
    EXPECT_NEAR(theoreticalTopSpeedKmh(spec), 263.89, 0.01);
    EXPECT_EQ(rows[4].value, "264 km/h");
    EXPECT_EQ(rows[5].label, "TRANSMISSION");
    // Layout 2 shows as AWD, and so does 7, so any code other than 0 or 1 is AWD.
    EXPECT_EQ(rows[5].value, "AWD");
    EXPECT_EQ(driveLayoutCode(0), "FWD");
    EXPECT_EQ(driveLayoutCode(1), "RWD");
    EXPECT_EQ(driveLayoutCode(7), "AWD");

    // The gain is rounded and always signed: 420.4 − 300 = 120.4 → "+120", an equal value → "+0",
    // and a loss → "-50".
    EXPECT_EQ(gainText(420.4, 300), "GAIN : +120 HP");
    EXPECT_EQ(gainText(300, 300), "GAIN : +0 HP");
    EXPECT_EQ(gainText(250, 300), "GAIN : -50 HP");

    spec.shift_time_s = 0.085;
    spec.brake_decel = 9.25;
    // Channel 15 shows gear count and final drive, channel 13 shift time in ms (0.085 s → 85), and
    // channel 12 braking with one decimal (9.25 → 9.2).
    EXPECT_EQ(detailLine(ListKind::PerformancePart, 15, 21109, spec, false), "6 rapports | pont 4.00");
    EXPECT_EQ(detailLine(ListKind::PerformancePart, 13, 0, spec, false), "Passage : 85 ms");
    EXPECT_EQ(detailLine(ListKind::PerformancePart, 12, 0, spec, false), "Freinage : 9.2 m/s²");
    // The last argument marks the part as fitted, which replaces the figures with "PIÈCE ÉQUIPÉE".
    EXPECT_EQ(detailLine(ListKind::PerformancePart, 5, 5002, spec, true), "PIÈCE ÉQUIPÉE");
    EXPECT_EQ(detailLine(ListKind::CosmeticSlot, 0, 100005, spec, false), "ENTRÉE POUR ÉQUIPER");
    // For the kit 16012 on channel 2, only the shape of the line is checked: a PSI figure and a
    // maximum HP figure.
    const std::string kit = detailLine(ListKind::PerformancePart, 2, 16012, spec, false);
    EXPECT_NE(kit.find(" PSI | "), std::string::npos) << kit;
    EXPECT_NE(kit.find(" HP max"), std::string::npos) << kit;
}

TEST(CustomizationFigures, CarFitsTheBoxByWheelsAndVisiblePixels)
{
    const WheelGeometry wheels{62, 150, 58, 12.5f, 10};
    // Body pixels from canvas x 10..220, y 70..130; the body sits at (3, 66).
    const Rect border{10, 70, 210, 60};
    // The box is 842 wide and 270 high, its horizontal centre is 475, the car's bottom lands on y
    // 463, and the scale is capped at 4.4.
    const CarFit fit = fitCarInBox(wheels, border, 0, 842, 270, 475, 463, 4.4f);
    // left = min(62 - 16.25, 7) = 7, right = max(150 + 16.25, 217) = 217,
    // top = 4, bottom = max(58 + 16.25, 64) = 74.25.
    const double scale = std::min({270.0 / 70.25, 842.0 / 210.0, 4.4});
    EXPECT_NEAR(fit.scale, scale, 1e-4);
    EXPECT_NEAR(fit.x, 475 - (7 + 217) * scale / 2, 1e-3);
    EXPECT_NEAR(fit.y, 463 - 74.25 * scale, 1e-3);
    // A tiny car stops at the largest scale.
    EXPECT_FLOAT_EQ(fitCarInBox(wheels, Rect{60, 120, 20, 10}, 0, 842, 270, 475, 463, 4.4f).scale, 4.4f);
}

TEST(CustomizationCaches, ListsAndPreviewFiguresAreBuiltOnlyWhenTheirInputChanges)
{
    // EntryListCache rebuilds a list only for a new key; builds() counts the rebuilds.
    EntryListCache lists;
    EntryListKey key;
    key.kind = ListKind::CosmeticSlot;
    key.slot = 0;
    const std::vector<int> paints = lists.entries(key);
    // The same key again reuses the stored list, so builds() stays at 1.
    lists.entries(key);
    EXPECT_EQ(lists.builds(), 1);
    EXPECT_EQ(paints, slotEntries(0, "", false));
    // Changing only the order is a new key and costs one more build.
    key.descending = true;
    lists.entries(key);
    EXPECT_EQ(lists.builds(), 2);

    PreviewSpecCache preview;
    VehicleBuild b = makeFactoryBuild(0);
    const double hp = preview.specFor(b).peak_hp_boost;
    // The same build again is not derived a second time.
    preview.specFor(b);
    EXPECT_EQ(preview.derivations(), 1);
    // Fitting engine 1002 changes the build, so the next specFor derives anew and gives a
    // different power figure.
    equipPart(b, 0, 1002);
    EXPECT_NE(preview.specFor(b).peak_hp_boost, hp);
    EXPECT_EQ(preview.derivations(), 2);
}
