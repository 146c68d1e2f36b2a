// Side profiles of models 144-190 (the row format is described in
// art_profiles.h). Millimetres: x forward from the rear wheel centre, z up
// from the road.
#include "render/art_profiles.h"

#include <array>

namespace korvane::art {

namespace {

using B = ProfileBody;

// Seven rows, for models 146, 172, 178, 179, 181, 184 and 187, in rising model order; the size 7
// has to follow the count of initialisers. Every row but the last is a Main body. Row 187 is
// marked Other, so it is the other car that copies 1 and 2 draw for that model, not the main body.
// The Cobra row 178 gives no glass path. It draws its windscreen and seats as screen and cabin
// features instead, the header's way for an open car whose outline runs along its door tops.
constexpr std::array<SideProfile, 7> kRows{{
    {146, B::Main, "1963 Chevrolet Corvette Sting Ray split-window coupe",
     "-963,370 -980,560,40 -940,760,60 -700,820,80 -200,940,250 500,1200,300 900,1265,200 1300,1240,150 "
     "1700,900,60 2700,830,150 3300,700,150 3490,520,80 3470,360,60 3150,240 -700,240",
     "1630,910 1320,1210 850,1230 850,910 | 750,910 750,1225 500,1170 250,930",
     "round round", 390,
     "black -300,880 480,1150 480,1090 -280,840; chrome 520,1185 100,1060 -600,845; crease -950,700 3480,610; slats 1960,560 2080,560 2080,700 1960,700; "
     "popup 3000 3300; chrome 3300,430 3490,430; chrome -980,470 -750,470; seam 1700,880 1680,360; "
     "seam 800,890 820,360; handle 870,820; tail -980,600 -940,600 -940,720 -980,720; "
     "shoulder -960,700 3480,610; glint 900,1255 2500,830; bumper 470 500",
     "Sting Ray fastback with the split rear window along its spine, a sharp belt crease nose to tail and hidden "
     "lamps."},
    {172, B::Main, "1991 Suzuki Cappuccino",
     "-635,320 -650,520,60 -620,720,80 -300,780,60 0,820,60 150,1050,150 350,1170,100 800,1185,100 "
     "1150,860,60 2300,740,200 2600,620,150 2660,480,80 2640,300,60 2400,180 -400,180",
     "1080,870 830,1080 450,1090 450,870",
     "round round", 310,
     "seam 380,1150 800,1160; seam 600,1185 600,1150; shoulder -635,700 2660,640; seam 1150,840 1130,300; "
     "seam 380,850 400,300; handle 450,780; head 2400,700 2640,600 2640,560 2400,650; "
     "tail -650,560 -620,560 -620,680 -650,680; glint 600,1180 1800,760; bumper 450 450",
     "Tiny kei roadster with a long bonnet for its size and a three-piece roof over a body-colour hoop."},
    {178, B::Main, "1965 Shelby Cobra 427 roadster",
     "-856,380 -870,560,80 -820,780,100 -500,860,100 0,910,250 300,860,150 500,800,80 1300,810 1500,840 "
     "2286,905,300 2700,820,200 3050,650,250 3106,500,120 3080,340,80 2800,230 -600,240",
     "",
     "flared flared", 420,
     "screen 1560,840 1480,1245 1380,1245 1450,840; cabin 300,800 320,1000,40 480,1020,40 520,800; "
     "cabin 950,805 1000,940 1080,945 1100,805; solid 150,800 180,1150,60 260,1150,60 230,800; "
     "black 2950,350 3106,380 3106,550 2950,520; shoulder -860,720 3100,650; seam 1350,800 1330,350; "
     "seam 600,800 620,350; lens 2950,720 3060,690 3070,600 2950,620; tail -870,600 -840,600 -840,680 -870,680; "
     "chrome 2950,420 3100,420; chrome -870,430 -700,430; glint 2100,880 0,895; bumper 450 460",
     "Brutal little roadster: wheel arches bulging far above the doors, a gaping oval mouth, a short screen "
     "and a roll bar."},
    {179, B::Main, "1962 Austin Mini Cooper",
     "-518,260 -540,480,60 -520,780,60 -300,820,40 -100,840,60 0,1250,120 1450,1346,150 1600,1260,80 "
     "1750,840,60 2300,780,100 2500,700,80 2536,450,60 2500,230,40 2200,180 -300,180",
     "1680,860 1560,1230 1050,1190 1050,860 | 950,860 950,1190 120,1180 50,860",
     "round round", 280,
     "chrome 0,1265 1600,1285; trim -450,215 2450,215; seam 1850,820 1850,280; seam 1750,830 1750,290; "
     "seam 1000,840 1000,290; handle 1050,780; head 2440,730 2536,700 2536,560 2440,580; "
     "chrome 2300,360 2550,360; chrome -540,360 -350,360; tail -540,520 -510,520 -510,680 -540,680; "
     "shoulder -518,760 2536,740; glint 700,1335 2200,780; bumper 420 420",
     "Small upright box with its ten-inch wheels pushed to the corners, outside seams and a big rear side "
     "window."},
    {181, B::Main, "1989 Ferrari F40",
     "-878,330 -900,620,40 -880,880 -200,960,60 600,1080,150 900,1124,100 1300,1124,100 2050,780,60 "
     "3300,580,150 3480,430,80 3470,280,60 3200,150 -600,160",
     "1950,800 1330,1020 950,1030 850,850",
     "round round", 345,
     "solid -905,880 -860,880 -860,1160 -905,1150; solid -900,1110 -480,1140 -480,1180 -890,1170; "
     "solid -560,960 -500,960 -500,1140 -560,1140; slats -100,960 650,1060 650,985 -100,885; "
     "black 1300,600 1800,620 1800,665; black 350,700 650,720 650,880 400,860; shoulder -878,780 3480,520; "
     "seam 2000,770 1950,300; seam 800,790 850,300; popup 2800 3150; tail -905,700 -870,700 -870,820 -905,820; "
     "amber 3300,460 3470,450 3470,490 3300,500; black 3300,250 3470,290 3470,370 3300,340; "
     "glint 1100,1115 2700,650; bumper 400 450",
     "Flat low wedge with a tall wing grown out of the tail, a slatted engine cover and NACA ducts on the doors."},
    {184, B::Main, "1989 Nissan Skyline GT-R (BNR32)",
     "-1030,360 -1045,640,60 -1000,880,60 -300,900,50 100,930,50 650,1290,150 1400,1340,150 1950,960,80 "
     "2800,850,150 3400,720,100 3515,600,60 3500,340,60 3200,190 -750,220",
     "1890,980 1430,1230 980,1240 980,980 | 880,985 880,1230 700,1210 400,990",
     "flared flared", 350,
     "solid -990,1000 -450,1000 -450,1040 -990,1050; solid -900,890 -830,890 -830,1000 -900,1000; "
     "solid -560,900 -500,900 -500,1000 -560,1000; shoulder -1040,800 3500,760; "
     "seam 1940,950 1910,340; seam 830,960 870,340; handle 940,880; head 3250,740 3500,680 3500,620 3250,670; "
     "tail -1050,660 -990,660 -990,820 -1050,820; black 3300,330 3500,350 3500,430 3300,420; "
     "glint 1000,1330 2600,850; bumper 520 560",
     "Slim notchback coupe with a thick C-pillar, boxed flares and a little lip wing on a flat boot."},
    {187, B::Other, "1988 Lamborghini Countach 5000 QV",
     "-640,330 -650,620,20 -600,800,40 150,880,40 250,1010,20 760,1010,20 850,1060,60 1250,1070,60 "
     "2050,830,40 3400,600,80 3500,520,40 3490,380,40 3450,280 3300,130 -500,140",
     "880,810 1960,830 1320,960 960,960",
     "flat flat", 330,
     "solid -660,1120 -150,1135 -150,1185 -640,1190; solid -420,880 -360,880 -330,1130 -390,1130; "
     "black 550,640 560,760 1150,755; black 720,850 790,850 800,1000 740,1000; shoulder -640,700 3500,560; "
     "seam 1900,800 1850,300; seam 1000,800 1050,300; popup 2900 3150; "
     "amber 3300,480 3480,470 3480,520 3300,540; tail -650,620 -600,620 -600,740 -650,740; "
     "black 3350,290 3490,300 3490,360 3350,350; glint 1050,1060 2600,740; bumper 420 450",
     "A flat wedge of straight lines: trapezoid side glass, NACA duct and air boxes behind the cabin, a wing on "
     "stands over a short tail."},
}};

} // namespace

// Returns the seven rows as a span over static storage, valid for the life of the program. A
// worked reading of the Mini row 179: the outline runs from the rear bumper at x -518 to the front
// bumper at 2536, an overall length of 518 + 2536 = 3054 mm. Its arches have a 280 mm radius, and
// "bumper 420 420" puts both stock bumper tops 420 mm above the road, so a body kit redraws only
// what lies below that height beyond the arches. On the Corvette, "popup 3000 3300" places the
// lamp-lid seams on the bonnet between 3000 and 3300 mm forward of the rear wheel.
std::span<const SideProfile> profilesFrom144() { return kRows; }

} // namespace korvane::art
