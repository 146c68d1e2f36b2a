// Side profiles of models 96-143 (the row format is described in
// art_profiles.h). Millimetres: x forward from the rear wheel centre, z up
// from the road.
#include "render/art_profiles.h"

#include <array>

namespace korvane::art {

namespace {

using B = ProfileBody;

// Rows for models 99, 119, 131 and 134, kept in rising model order as the header promises. The
// array size has to match the number of initialisers, because a shorter list would leave
// zero-filled rows with model 0 and null strings. Model 99 shows how to read a row. Its outline
// starts at -993,370, the foot of the rear bumper 993 mm behind the rear wheel centre. It tops out
// near 700,1222 on the roof and reaches the nose at 3459. Between its two glass openings, ending
// at x 560 and starting at 650, stands a 90 mm pillar, inside the 60-120 mm the header allows.
constexpr std::array<SideProfile, 4> kRows{{
    {99, B::Main, "1961 Jaguar E-Type Series 1 fixed-head coupe",
     "-993,370 -1010,580,60 -970,800,100 -600,920,200 100,1130,300 700,1222,200 1050,1200,150 1450,920,60 "
     "2200,885,250 3000,840,300 3400,650,200 3459,480,100 3420,340,60 3100,220 -700,220",
     "1380,935 1080,1110 650,1125 650,935 | 560,935 560,1120 350,1120 150,940",
     "round round", 380,
     "seam 1550,910 1600,350; lens 3250,720 3400,655 3380,585 3230,650; black 3380,340 3459,360 3459,460 3380,460; "
     "chrome 3300,470 3459,480; chrome -1010,560 -800,560; shoulder -993,740 800,800 3400,640; "
     "seam 1420,900 1400,350; seam 620,900 650,350; handle 700,840; tail -1010,620 -970,620 -970,700 -1010,700; "
     "glint 700,1215 2400,880; bumper 480 520",
     "Endless bonnet with a central bulge, the cabin set far back and a tapering fastback tail."},
    {119, B::Main, "2012 Ford F-150 SVT Raptor SuperCrew",
     "-1026,700 -1026,1420,30 1000,1420,20 1000,1380 1060,1380 1060,1420 1100,1950,80 2700,1991,100 "
     "3150,1450,60 4400,1350,80 4585,1300,40 4585,700,40 4400,580 3600,600 1100,620 1000,650",
     "1950,1470 1950,1830 1150,1830 1150,1470 | 3050,1470 2650,1830 2050,1830 2050,1470",
     "flared flared", 480,
     "solid -700,500 3700,500 3700,640 -700,640; black -700,500 3700,500 3700,610 -700,610; "
     "solid 4400,450 4650,450 4650,720 4400,720; solid -1080,550 -900,550 -900,720 -1080,720; "
     "shoulder -1026,1330 4585,1300; seam 3100,1430 3080,650; seam 2000,1430 2000,650; seam 1100,1430 1100,650; "
     "seam -980,1410 -980,720; handle 2150,1380; handle 1250,1380; head 4350,1300 4585,1280 4585,1150 4350,1170; "
     "tail -1026,1380 -960,1380 -960,1000 -1026,1000; black 4500,800 4585,800 4585,1250 4500,1250; "
     "chrome 1200,560 3100,560; mirror 3000,1550; glint 1800,1980 3800,1380; bumper 760 740",
     "Tall crew-cab pick-up on big tyres: boxed flares, a huge grille and the bed behind a four-door cab."},
    {131, B::Main, "1965 Volkswagen Transporter (T1) bus",
     "-980,400 -1000,700,100 -980,1750,250 -700,1940,250 2800,1940,300 3200,1700,250 3300,1300,300 "
     "3280,700,120 3200,420,60 2900,300 -700,300",
     "2950,1350 2900,1780 2200,1800 2200,1350 | 2050,1350 2050,1800 1350,1800 1350,1350 | "
     "1250,1350 1250,1800 550,1800 550,1350 | 450,1350 450,1800 -250,1800 -250,1350",
     "round round", 380,
     "crease -950,1150 2800,1150 3290,1300; slats -700,1000 -300,1000 -300,1250 -700,1250; "
     "seam 2950,1320 2950,450; seam 2150,1320 2150,450; seam 1950,1320 1950,450; seam 1300,1320 1300,450; "
     "seam 650,1320 650,450; handle 2300,1250; handle 1400,1250; head 3200,1250 3290,1240 3290,1100 3200,1110; "
     "tail -1000,900 -960,900 -960,1000 -1000,1000; solid 3200,380 3380,380 3380,480 3200,480; "
     "chrome 3200,460 3380,460; solid -1060,380 -900,380 -900,480 -1060,480; chrome -1060,460 -900,460; "
     "shoulder -980,1150 3300,1150; glint 600,1930 2200,1930; bumper 520 520",
     "A rounded box: flat nose with the V-shaped swage, a row of side windows and louvres over the rear engine."},
    {134, B::Main, "1969 Subaru R-2",
     "-610,280 -630,520,80 -600,780,150 -300,850,100 0,900,100 300,1280,250 800,1345,250 1250,1280,200 "
     "1600,880,80 2200,780,200 2385,560,120 2370,300,60 2100,180 -400,180",
     "1530,900 1230,1180 750,1220 750,900 | 650,900 650,1220 380,1240 150,920",
     "round round", 290,
     "shoulder -610,700 2385,680; chrome 2250,420 2385,420; chrome -630,420 -500,420; chrome -500,640 2300,640; "
     "slats -450,550 -150,550 -150,700 -450,700; seam 1580,870 1560,290; seam 700,880 720,290; "
     "handle 760,820; head 2300,720 2385,700 2385,600 2300,610; tail -630,560 -600,560 -600,680 -630,680; "
     "glint 800,1340; bumper 460 460",
     "Tiny rounded kei saloon on ten-inch wheels, chrome bumpers and a grilled engine vent in the rear wing."},
}};

} // namespace

// Returns a view of the whole table. kRows has static storage and its text fields point at string
// literals, so the span and every row pointer stay valid for the life of the program. The pick-up
// row 119 shows why a truck's outline is long: it steps down from z 1420 to 1380 between x 1000
// and 1060, the gap between bed and cab, before it climbs the cab. The bus row 131 lists four
// openings, each pair split by a 150 mm pillar such as the one between x 2200 and 2050.
std::span<const SideProfile> profilesFrom096() { return kRows; }

} // namespace korvane::art
