#include "vehicle/wheel_geometry.h"

#include <algorithm>

namespace korvane {

namespace {

struct WheelOverride {
    int model;
    WheelGeometry wheel;
};

struct WheelieBarPoint {
    std::int32_t bar_x;
    std::int32_t bar_y;
};

struct WheelieBarOverride {
    int model;
    WheelieBarPoint bar;
};


// Wheel positions of every body, drawn to these numbers. The rear wheel sits
// on the reference point (62, 58) and the radius is 12.5 for every wheeled body.
// The front wheel follows the real car's wheelbase-to-length proportion p,
// mapped monotonically onto the canvas: the shortest proportion in the
// catalogue (0.5225) gives 125, the Civic's (0.6314) 161 and the longest
// (0.6932) 173.5, rounded to half pixels. The fifth value is the rear overhang
// of the art in pixels, 0.45 x (1 - p) x 156.8 clamped to 6..32.
// Model 182 is drawn without wheels.
constexpr std::array<WheelGeometry, kModelCount> kVornickWheels{{
    {62.0f, 161.0f, 58.0f, 12.5f, 26.0f},  // 0 1992 Honda Civic
    {62.0f, 139.5f, 58.0f, 12.5f, 31.0f},  // 1 1995 Mazda RX-7
    {62.0f, 141.5f, 58.0f, 12.5f, 30.0f},  // 2 2004 Subaru Impreza WRX STi
    {62.0f, 155.5f, 58.0f, 12.5f, 27.0f},  // 3 Nissan 350Z
    {62.0f, 139.0f, 58.0f, 12.5f, 31.0f},  // 4 1998 Toyota Supra Turbo
    {62.0f, 144.0f, 58.0f, 12.5f, 30.0f},  // 5 1999 Nissan Skyline GT-R V-Spec
    {62.0f, 141.0f, 58.0f, 12.5f, 30.0f},  // 6 1990 Mazda MX-5 Miata
    {62.0f, 147.0f, 58.0f, 12.5f, 29.0f},  // 7 2002 Mitsubishi Lancer Evolution VII
    {62.0f, 146.0f, 58.0f, 12.5f, 29.0f},  // 8 1997 Acura Integra Type R
    {62.0f, 154.5f, 58.0f, 12.5f, 27.0f},  // 9 2006 Volkswagen Golf GTI
    {62.0f, 150.5f, 58.0f, 12.5f, 28.0f},  // 10 2001 Toyota Celica GT-S
    {62.0f, 141.0f, 58.0f, 12.5f, 30.0f},  // 11 1986 Toyota Corolla GT-S AE86
    {62.0f, 132.5f, 58.0f, 12.5f, 32.0f},  // 12 1989 Nissan 240SX
    {62.0f, 153.0f, 58.0f, 12.5f, 28.0f},  // 13 2015 Ford Focus ST
    {62.0f, 149.5f, 58.0f, 12.5f, 28.0f},  // 14 2009 Nissan GT-R
    {62.0f, 142.5f, 58.0f, 12.5f, 30.0f},  // 15 1970 Chevrolet Chevelle SS 454
    {62.0f, 143.0f, 58.0f, 12.5f, 30.0f},  // 16 1969 Ford Mustang Boss 429
    {62.0f, 144.0f, 58.0f, 12.5f, 30.0f},  // 17 2000 Honda S2000
    {62.0f, 145.0f, 58.0f, 12.5f, 29.0f},  // 18 2005 Volvo V70 R
    {62.0f, 153.5f, 58.0f, 12.5f, 28.0f},  // 19 1994 BMW 325i
    {62.0f, 146.0f, 58.0f, 12.5f, 29.0f},  // 20 2015 Dodge Challenger SRT Hellcat
    {62.0f, 143.0f, 58.0f, 12.5f, 30.0f},  // 21 2007 Audi RS4
    {62.0f, 142.5f, 58.0f, 12.5f, 30.0f},  // 22 1996 Toyota Chaser Tourer V
    {62.0f, 147.0f, 58.0f, 12.5f, 29.0f},  // 23 1986 BMW M3
    {62.0f, 148.0f, 58.0f, 12.5f, 29.0f},  // 24 2016 Honda Civic Type R
    {62.0f, 133.5f, 58.0f, 12.5f, 32.0f},  // 25 1973 Porsche 911 Carrera RS
    {62.0f, 147.0f, 58.0f, 12.5f, 29.0f},  // 26 2008 Mitsubishi Lancer Evolution X
    {62.0f, 145.0f, 58.0f, 12.5f, 29.0f},  // 27 1967 Shelby GT500
    {62.0f, 152.5f, 58.0f, 12.5f, 28.0f},  // 28 2012 Toyota 86
    {62.0f, 157.5f, 58.0f, 12.5f, 27.0f},  // 29 1988 Volkswagen Golf GTI 16V
    {62.0f, 147.5f, 58.0f, 12.5f, 29.0f},  // 30 1999 Ford F-150 SVT Lightning
    {62.0f, 148.0f, 58.0f, 12.5f, 29.0f},  // 31 2003 Mercedes-Benz E55 AMG
    {62.0f, 157.5f, 58.0f, 12.5f, 27.0f},  // 32 2002 Honda Civic
    {62.0f, 153.0f, 58.0f, 12.5f, 28.0f},  // 33 2005 Chrysler 300C SRT8
    {62.0f, 142.0f, 58.0f, 12.5f, 30.0f},  // 34 1991 Acura NSX
    {62.0f, 151.5f, 58.0f, 12.5f, 28.0f},  // 35 2017 Ford Focus RS
    {62.0f, 152.5f, 58.0f, 12.5f, 28.0f},  // 36 1983 Volkswagen Rabbit GTI
    {62.0f, 150.0f, 58.0f, 12.5f, 28.0f},  // 37 2008 BMW M3
    {62.0f, 142.5f, 58.0f, 12.5f, 30.0f},  // 38 1970 Plymouth Hemi Cuda
    {62.0f, 150.0f, 58.0f, 12.5f, 28.0f},  // 39 2010 Audi R8 V10
    {62.0f, 154.0f, 58.0f, 12.5f, 28.0f},  // 40 1995 Volkswagen Corrado VR6
    {62.0f, 152.5f, 58.0f, 12.5f, 28.0f},  // 41 2013 Subaru BRZ
    {62.0f, 152.5f, 58.0f, 12.5f, 28.0f},  // 42 1994 Ford Escort RS Cosworth
    {62.0f, 148.0f, 58.0f, 12.5f, 29.0f},  // 43 2001 BMW M5
    {62.0f, 138.0f, 58.0f, 12.5f, 31.0f},  // 44 1969 Dodge Charger R/T
    {62.0f, 153.5f, 58.0f, 12.5f, 28.0f},  // 45 2005 Mazda RX-8
    {62.0f, 147.0f, 58.0f, 12.5f, 29.0f},  // 46 1993 Mercedes-Benz 500E
    {62.0f, 138.5f, 58.0f, 12.5f, 31.0f},  // 47 2020 Toyota GR Supra
    {62.0f, 142.5f, 58.0f, 12.5f, 30.0f},  // 48 1994 Toyota MR2 Turbo
    {62.0f, 140.0f, 58.0f, 12.5f, 31.0f},  // 49 1987 Porsche 944 Turbo
    {62.0f, 141.5f, 58.0f, 12.5f, 30.0f},  // 50 2002 Subaru Impreza WRX Wagon
    {62.0f, 130.5f, 58.0f, 12.5f, 32.0f},  // 51 1997 Mitsubishi 3000GT VR-4
    {62.0f, 145.5f, 58.0f, 12.5f, 29.0f},  // 52 1957 Chevrolet Bel Air
    {62.0f, 140.5f, 58.0f, 12.5f, 30.0f},  // 53 2013 Ford Mustang Boss 302
    {62.0f, 141.5f, 58.0f, 12.5f, 30.0f},  // 54 1999 Honda Prelude Type SH
    {62.0f, 143.5f, 58.0f, 12.5f, 30.0f},  // 55 2004 Pontiac GTO
    {62.0f, 153.0f, 58.0f, 12.5f, 28.0f},  // 56 2006 Lotus Elise
    {62.0f, 134.0f, 58.0f, 12.5f, 32.0f},  // 57 1995 Dodge Viper RT/10
    {62.0f, 151.0f, 58.0f, 12.5f, 28.0f},  // 58 2018 Kia Stinger GT
    {62.0f, 146.5f, 58.0f, 12.5f, 29.0f},  // 59 1995 Mercedes-Benz E320 Estate
    {62.0f, 141.0f, 58.0f, 12.5f, 30.0f},  // 60 2007 Ford Shelby GT500
    {62.0f, 147.5f, 58.0f, 12.5f, 29.0f},  // 61 1985 Toyota MR2
    {62.0f, 147.0f, 58.0f, 12.5f, 29.0f},  // 62 2012 Chevrolet Camaro ZL1
    {62.0f, 127.5f, 58.0f, 12.5f, 32.0f},  // 63 Porsche 911 Vornick (variante)
    {62.0f, 145.5f, 58.0f, 12.5f, 29.0f},  // 64 1988 Ford Sierra RS500 Cosworth
    {62.0f, 145.5f, 58.0f, 12.5f, 29.0f},  // 65 2010 Mercedes-Benz C63 AMG
    {62.0f, 148.5f, 58.0f, 12.5f, 29.0f},  // 66 1971 Nissan Skyline 2000 GT-R
    {62.0f, 155.5f, 58.0f, 12.5f, 27.0f},  // 67 2014 Volkswagen Golf R
    {62.0f, 141.0f, 58.0f, 12.5f, 30.0f},  // 68 1994 Toyota Aristo V300
    {62.0f, 155.0f, 58.0f, 12.5f, 27.0f},  // 69 2019 Volkswagen Golf GTI TCR
    {62.0f, 144.5f, 58.0f, 12.5f, 30.0f},  // 70 2001 Chevrolet Corvette Z06
    {62.0f, 136.5f, 58.0f, 12.5f, 31.0f},  // 71 1993 Ford Mustang SVT Cobra
    {62.0f, 148.0f, 58.0f, 12.5f, 29.0f},  // 72 2004 Porsche Carrera GT
    {62.0f, 163.0f, 58.0f, 12.5f, 25.0f},  // 73 1992 Ford F-150 XLT
    {62.0f, 144.0f, 58.0f, 12.5f, 30.0f},  // 74 2018 Honda Accord
    {62.0f, 140.5f, 58.0f, 12.5f, 30.0f},  // 75 Hypercar Vornick à identifier
    {62.0f, 138.0f, 58.0f, 12.5f, 31.0f},  // 76 1982 Toyota Celica Supra
    {62.0f, 150.5f, 58.0f, 12.5f, 28.0f},  // 77 2006 Dodge Charger SRT8
    {62.0f, 156.0f, 58.0f, 12.5f, 27.0f},  // 78 2016 Peugeot 308 GTi
    {62.0f, 138.0f, 58.0f, 12.5f, 31.0f},  // 79 1996 Subaru Legacy GT
    {62.0f, 136.5f, 58.0f, 12.5f, 31.0f},  // 80 1972 Datsun 240Z
    {62.0f, 138.0f, 58.0f, 12.5f, 31.0f},  // 81 2003 Nissan Sentra SE-R Spec V
    {62.0f, 146.5f, 58.0f, 12.5f, 29.0f},  // 82 2016 Chevrolet Camaro SS
    {62.0f, 163.0f, 58.0f, 12.5f, 25.0f},  // 83 1998 Peugeot 306 GTI-6
    {62.0f, 141.0f, 58.0f, 12.5f, 30.0f},  // 84 1998 Nissan Laurel Club S
    {62.0f, 146.5f, 58.0f, 12.5f, 29.0f},  // 85 Lamborghini Huracán
    {62.0f, 146.0f, 58.0f, 12.5f, 29.0f},  // 86 2009 Mazdaspeed3
    {62.0f, 142.0f, 58.0f, 12.5f, 30.0f},  // 87 1970 Dodge Challenger R/T
    {62.0f, 149.5f, 58.0f, 12.5f, 28.0f},  // 88 1994 Nissan 300ZX Twin Turbo
    {62.0f, 146.0f, 58.0f, 12.5f, 29.0f},  // 89 2008 Dodge Challenger SRT8
    {62.0f, 148.0f, 58.0f, 12.5f, 29.0f},  // 90 1966 Ford Bronco
    {62.0f, 146.5f, 58.0f, 12.5f, 29.0f},  // 91 2002 Acura RSX Type-S
    {62.0f, 153.0f, 58.0f, 12.5f, 28.0f},  // 92 2011 BMW 1 Series M Coupe
    {62.0f, 173.5f, 58.0f, 12.5f, 22.0f},  // 93 2008 Smart ForTwo
    {62.0f, 152.0f, 58.0f, 12.5f, 28.0f},  // 94 2007 Pontiac Solstice GXP
    {62.0f, 146.0f, 58.0f, 12.5f, 29.0f},  // 95 2010 Ferrari 458 Italia
    {62.0f, 143.5f, 58.0f, 12.5f, 30.0f},  // 96 1988 Volvo 740 Turbo Estate
    {62.0f, 153.0f, 58.0f, 12.5f, 28.0f},  // 97 2004 Volkswagen Golf R32
    {62.0f, 146.0f, 58.0f, 12.5f, 29.0f},  // 98 2018 Dodge Challenger SRT Demon
    {62.0f, 133.5f, 58.0f, 12.5f, 32.0f},  // 99 1961 Jaguar E-Type
    {62.0f, 147.5f, 58.0f, 12.5f, 29.0f},  // 100 Modèle 101 à identifier
    {62.0f, 153.5f, 58.0f, 12.5f, 28.0f},  // 101 2010 Hyundai Genesis Coupe
    {62.0f, 125.0f, 58.0f, 12.5f, 32.0f},  // 102 1998 Chevrolet Camaro Z28
    {62.0f, 170.0f, 58.0f, 12.5f, 23.0f},  // 103 2003 Mini Cooper S
    {62.0f, 136.0f, 58.0f, 12.5f, 31.0f},  // 104 1990 Toyota Cressida
    {62.0f, 163.5f, 58.0f, 12.5f, 25.0f},  // 105 2003 Chevrolet Silverado SS
    {62.0f, 153.0f, 58.0f, 12.5f, 28.0f},  // 106 2006 Bugatti Veyron 16.4
    {62.0f, 173.5f, 58.0f, 12.5f, 22.0f},  // 107 2016 Renault Twingo GT
    {62.0f, 150.5f, 58.0f, 12.5f, 28.0f},  // 108 1996 Mercedes-Benz C36 AMG
    {62.0f, 151.5f, 58.0f, 12.5f, 28.0f},  // 109 2009 Pontiac G8 GXP
    {62.0f, 137.0f, 58.0f, 12.5f, 31.0f},  // 110 1967 Toyota 2000GT
    {62.0f, 141.0f, 58.0f, 12.5f, 30.0f},  // 111 1993 Toyota Celica GT-Four
    {62.0f, 134.5f, 58.0f, 12.5f, 32.0f},  // 112 1977 Pontiac Firebird Trans Am
    {62.0f, 151.5f, 58.0f, 12.5f, 28.0f},  // 113 2014 Chevrolet Corvette Stingray
    {62.0f, 148.0f, 58.0f, 12.5f, 29.0f},  // 114 1986 Volkswagen Scirocco 16V
    {62.0f, 141.5f, 58.0f, 12.5f, 30.0f},  // 115 2007 Mazdaspeed6
    {62.0f, 162.0f, 58.0f, 12.5f, 26.0f},  // 116 1992 Lancia Delta HF Integrale Evoluzione
    {62.0f, 158.0f, 58.0f, 12.5f, 27.0f},  // 117 2019 BMW M140i
    {62.0f, 152.0f, 58.0f, 12.5f, 28.0f},  // 118 1977 Ford Escort RS2000
    {62.0f, 155.5f, 58.0f, 12.5f, 27.0f},  // 119 2012 Ford F-150 SVT Raptor
    {62.0f, 131.0f, 58.0f, 12.5f, 32.0f},  // 120 2007 Ford Crown Victoria Police Interceptor
    {62.0f, 145.0f, 58.0f, 12.5f, 29.0f},  // 121 Hypercar Vornick à identifier
    {62.0f, 142.5f, 58.0f, 12.5f, 30.0f},  // 122 2001 Audi S4 Avant
    {62.0f, 136.0f, 58.0f, 12.5f, 31.0f},  // 123 2012 Porsche Cayman R
    {62.0f, 146.0f, 58.0f, 12.5f, 29.0f},  // 124 2016 Honda NSX
    {62.0f, 159.0f, 58.0f, 12.5f, 26.0f},  // 125 1981 Toyota Starlet KP61
    {62.0f, 134.0f, 58.0f, 12.5f, 32.0f},  // 126 1995 Toyota Soarer 2.5GT-T
    {62.0f, 166.5f, 58.0f, 12.5f, 24.0f},  // 127 2001 Renault Clio V6
    {62.0f, 154.5f, 58.0f, 12.5f, 27.0f},  // 128 1990 Honda CRX Si
    {62.0f, 139.5f, 58.0f, 12.5f, 31.0f},  // 129 2016 Ford Mustang Shelby GT350
    {62.0f, 142.0f, 58.0f, 12.5f, 30.0f},  // 130 1971 Ford Mustang Mach 1
    {62.0f, 137.5f, 58.0f, 12.5f, 31.0f},  // 131 1965 Volkswagen Transporter
    {62.0f, 144.5f, 58.0f, 12.5f, 29.0f},  // 132 2006 Mitsubishi Lancer Evolution IX Wagon
    {62.0f, 159.5f, 58.0f, 12.5f, 26.0f},  // 133 1998 Honda Civic Type R
    {62.0f, 163.0f, 58.0f, 12.5f, 25.0f},  // 134 1969 Subaru R-2
    {62.0f, 151.0f, 58.0f, 12.5f, 28.0f},  // 135 1986 Mercedes-Benz 190E 2.3-16
    {62.0f, 153.0f, 58.0f, 12.5f, 28.0f},  // 136 2000 Toyota Altezza RS200
    {62.0f, 145.0f, 58.0f, 12.5f, 29.0f},  // 137 2014 Chevrolet SS
    {62.0f, 143.5f, 58.0f, 12.5f, 30.0f},  // 138 2012 Lexus LFA
    {62.0f, 129.0f, 58.0f, 12.5f, 32.0f},  // 139 1985 Audi Sport Quattro
    {62.0f, 131.0f, 58.0f, 12.5f, 32.0f},  // 140 1996 Chevrolet Impala SS
    {62.0f, 153.0f, 58.0f, 12.5f, 28.0f},  // 141 2012 Pagani Huayra
    {62.0f, 147.5f, 58.0f, 12.5f, 29.0f},  // 142 1972 BMW 2002 tii
    {62.0f, 149.5f, 58.0f, 12.5f, 28.0f},  // 143 2004 Cadillac CTS-V
    {62.0f, 148.0f, 58.0f, 12.5f, 29.0f},  // 144 2011 Cadillac CTS-V Wagon
    {62.0f, 138.0f, 58.0f, 12.5f, 31.0f},  // 145 1988 Toyota Supra Turbo
    {62.0f, 137.0f, 58.0f, 12.5f, 31.0f},  // 146 1963 Chevrolet Corvette Sting Ray
    {62.0f, 157.0f, 58.0f, 12.5f, 27.0f},  // 147 2017 Koenigsegg Agera RS
    {62.0f, 160.5f, 58.0f, 12.5f, 26.0f},  // 148 2005 BMW 130i
    {62.0f, 135.0f, 58.0f, 12.5f, 32.0f},  // 149 1989 Porsche 928 GT
    {62.0f, 146.0f, 58.0f, 12.5f, 29.0f},  // 150 2008 Lexus IS F
    {62.0f, 140.0f, 58.0f, 12.5f, 30.0f},  // 151 2000 Nissan Silvia S15 Spec-R
    {62.0f, 132.0f, 58.0f, 12.5f, 32.0f},  // 152 1989 Volvo 240 GL Estate
    {62.0f, 143.5f, 58.0f, 12.5f, 30.0f},  // 153 2018 Mercedes-AMG GT R
    {62.0f, 138.0f, 58.0f, 12.5f, 31.0f},  // 154 1974 Chevrolet Vega GT
    {62.0f, 141.5f, 58.0f, 12.5f, 30.0f},  // 155 1992 Lotus Omega
    {62.0f, 145.0f, 58.0f, 12.5f, 29.0f},  // 156 1969 Chevrolet Camaro Z/28
    {62.0f, 144.5f, 58.0f, 12.5f, 30.0f},  // 157 2000 Nissan Skyline GT-R NISMO 400R
    {62.0f, 154.0f, 58.0f, 12.5f, 28.0f},  // 158 Modèle 159 à identifier
    {62.0f, 141.5f, 58.0f, 12.5f, 30.0f},  // 159 2005 Acura TSX
    {62.0f, 146.5f, 58.0f, 12.5f, 29.0f},  // 160 2014 Holden Commodore SS-V
    {62.0f, 153.0f, 58.0f, 12.5f, 28.0f},  // 161 2017 Alfa Romeo Giulia Quadrifoglio
    {62.0f, 138.5f, 58.0f, 12.5f, 31.0f},  // 162 1991 Lexus LS400
    {62.0f, 163.5f, 58.0f, 12.5f, 25.0f},  // 163 1985 Toyota Hilux 4x4
    {62.0f, 143.5f, 58.0f, 12.5f, 30.0f},  // 164 2019 Alpine A110
    {62.0f, 137.5f, 58.0f, 12.5f, 31.0f},  // 165 1999 Porsche Boxster
    {62.0f, 156.0f, 58.0f, 12.5f, 27.0f},  // 166 1993 Volkswagen Golf VR6
    {62.0f, 151.5f, 58.0f, 12.5f, 28.0f},  // 167 2008 Chevrolet Corvette Z06
    {62.0f, 146.0f, 58.0f, 12.5f, 29.0f},  // 168 2014 Jaguar F-Type V8 S
    {62.0f, 167.5f, 58.0f, 12.5f, 24.0f},  // 169 1980 Renault 5 Turbo
    {62.0f, 151.5f, 58.0f, 12.5f, 28.0f},  // 170 1973 Ford Escort Mexico
    {62.0f, 154.5f, 58.0f, 12.5f, 27.0f},  // 171 Modèle 172 à identifier
    {62.0f, 159.0f, 58.0f, 12.5f, 26.0f},  // 172 1991 Suzuki Cappuccino
    {62.0f, 156.0f, 58.0f, 12.5f, 27.0f},  // 173 2003 Infiniti G35 Coupe
    {62.0f, 137.0f, 58.0f, 12.5f, 31.0f},  // 174 1998 Nissan Silvia S14 Kouki
    {62.0f, 143.5f, 58.0f, 12.5f, 30.0f},  // 175 2015 Nissan 370Z Nismo
    {62.0f, 147.5f, 58.0f, 12.5f, 29.0f},  // 176 2004 Chrysler Crossfire SRT-6
    {62.0f, 141.5f, 58.0f, 12.5f, 30.0f},  // 177 2007 Chevrolet Cobalt SS
    {62.0f, 143.0f, 58.0f, 12.5f, 30.0f},  // 178 1965 Shelby Cobra 427
    {62.0f, 168.0f, 58.0f, 12.5f, 24.0f},  // 179 1962 Austin Mini Cooper
    {62.0f, 155.5f, 58.0f, 12.5f, 27.0f},  // 180 2010 Renault Mégane RS 250
    {62.0f, 138.0f, 58.0f, 12.5f, 31.0f},  // 181 1989 Ferrari F40
    {62.0f, 62.0f, 58.0f, 0.0f, 6.0f},  // 182 Modèle 183 à identifier
    {62.0f, 127.0f, 58.0f, 12.5f, 32.0f},  // 183 2011 Porsche 911 GT3 RS
    {62.0f, 142.5f, 58.0f, 12.5f, 30.0f},  // 184 1989 Nissan Skyline GT-R
    {62.0f, 147.5f, 58.0f, 12.5f, 29.0f},  // 185 2016 Mazda MX-5
    {62.0f, 138.5f, 58.0f, 12.5f, 31.0f},  // 186 Hypercar Vornick à identifier
    {62.0f, 149.0f, 58.0f, 12.5f, 29.0f},  // 187 Lamborghini Gallardo
    {62.0f, 135.5f, 58.0f, 12.5f, 31.0f},  // 188 1999 Lotus Esprit V8
    {62.0f, 146.5f, 58.0f, 12.5f, 29.0f},  // 189 1971 Datsun 510
    {62.0f, 158.5f, 58.0f, 12.5f, 27.0f},  // 190 2018 Hyundai Veloster N
}};

// Models whose ORIGINAL and KELDORAVINE body is another car than the VORNICK one.
constexpr std::array<WheelOverride, 3> kOtherBodyWheels{{
    {63, {62.0f, 164.5f, 58.0f, 12.5f, 25.0f}},  // 1974 Volkswagen Golf
    {85, {62.0f, 148.0f, 58.0f, 12.5f, 29.0f}},  // 1999 Lamborghini Diablo VT
    {187, {62.0f, 148.0f, 58.0f, 12.5f, 29.0f}},  // 1988 Lamborghini Countach 5000 QV
}};

// Wheelie-bar contact points: behind the rear bumper (34 - rear overhang,
// clamped to 3..31) and at a height that follows the body's ride height by
// category. Axles and radius repeat the wheel table of the same copy.
constexpr std::array<WheelieBarPoint, kModelCount> kVornickBars{{
    {8, 65},  // 0
    {3, 66},  // 1
    {4, 66},  // 2
    {7, 66},  // 3
    {3, 66},  // 4
    {4, 66},  // 5
    {4, 66},  // 6
    {5, 66},  // 7
    {5, 65},  // 8
    {7, 65},  // 9
    {6, 66},  // 10
    {4, 66},  // 11
    {3, 66},  // 12
    {6, 65},  // 13
    {6, 66},  // 14
    {4, 64},  // 15
    {4, 64},  // 16
    {4, 66},  // 17
    {5, 64},  // 18
    {6, 64},  // 19
    {5, 64},  // 20
    {4, 64},  // 21
    {4, 64},  // 22
    {5, 66},  // 23
    {5, 65},  // 24
    {3, 63},  // 25
    {5, 66},  // 26
    {5, 64},  // 27
    {6, 66},  // 28
    {7, 65},  // 29
    {5, 61},  // 30
    {5, 64},  // 31
    {7, 65},  // 32
    {6, 64},  // 33
    {4, 67},  // 34
    {6, 65},  // 35
    {6, 65},  // 36
    {6, 66},  // 37
    {4, 64},  // 38
    {6, 67},  // 39
    {6, 66},  // 40
    {6, 66},  // 41
    {6, 65},  // 42
    {5, 64},  // 43
    {3, 64},  // 44
    {6, 66},  // 45
    {5, 64},  // 46
    {3, 66},  // 47
    {4, 66},  // 48
    {3, 66},  // 49
    {4, 64},  // 50
    {3, 66},  // 51
    {5, 63},  // 52
    {4, 64},  // 53
    {4, 66},  // 54
    {4, 64},  // 55
    {6, 66},  // 56
    {3, 67},  // 57
    {6, 64},  // 58
    {5, 64},  // 59
    {4, 64},  // 60
    {5, 66},  // 61
    {5, 64},  // 62
    {3, 66},  // 63
    {5, 64},  // 64
    {5, 64},  // 65
    {5, 63},  // 66
    {7, 65},  // 67
    {4, 64},  // 68
    {7, 65},  // 69
    {4, 66},  // 70
    {3, 64},  // 71
    {5, 67},  // 72
    {9, 61},  // 73
    {4, 64},  // 74
    {4, 64},  // 75
    {3, 63},  // 76
    {6, 64},  // 77
    {7, 65},  // 78
    {3, 64},  // 79
    {3, 63},  // 80
    {3, 65},  // 81
    {5, 64},  // 82
    {9, 65},  // 83
    {4, 64},  // 84
    {5, 67},  // 85
    {5, 65},  // 86
    {4, 64},  // 87
    {6, 66},  // 88
    {5, 64},  // 89
    {5, 63},  // 90
    {5, 65},  // 91
    {6, 65},  // 92
    {12, 65},  // 93
    {6, 66},  // 94
    {5, 67},  // 95
    {4, 64},  // 96
    {6, 65},  // 97
    {5, 64},  // 98
    {3, 63},  // 99
    {5, 65},  // 100
    {6, 66},  // 101
    {3, 64},  // 102
    {11, 65},  // 103
    {3, 64},  // 104
    {9, 61},  // 105
    {6, 67},  // 106
    {12, 65},  // 107
    {6, 64},  // 108
    {6, 64},  // 109
    {3, 63},  // 110
    {4, 66},  // 111
    {3, 64},  // 112
    {6, 66},  // 113
    {5, 66},  // 114
    {4, 64},  // 115
    {8, 65},  // 116
    {7, 65},  // 117
    {6, 65},  // 118
    {7, 61},  // 119
    {3, 64},  // 120
    {5, 67},  // 121
    {4, 64},  // 122
    {3, 66},  // 123
    {5, 66},  // 124
    {8, 65},  // 125
    {3, 66},  // 126
    {10, 65},  // 127
    {7, 65},  // 128
    {3, 64},  // 129
    {4, 64},  // 130
    {3, 63},  // 131
    {5, 64},  // 132
    {8, 65},  // 133
    {9, 63},  // 134
    {6, 64},  // 135
    {6, 64},  // 136
    {5, 64},  // 137
    {4, 67},  // 138
    {3, 66},  // 139
    {3, 64},  // 140
    {6, 67},  // 141
    {5, 63},  // 142
    {6, 64},  // 143
    {5, 64},  // 144
    {3, 66},  // 145
    {3, 63},  // 146
    {7, 67},  // 147
    {8, 65},  // 148
    {3, 66},  // 149
    {5, 64},  // 150
    {4, 66},  // 151
    {3, 64},  // 152
    {4, 66},  // 153
    {3, 65},  // 154
    {4, 64},  // 155
    {5, 64},  // 156
    {4, 66},  // 157
    {6, 65},  // 158
    {4, 64},  // 159
    {5, 64},  // 160
    {6, 64},  // 161
    {3, 64},  // 162
    {9, 61},  // 163
    {4, 66},  // 164
    {3, 66},  // 165
    {7, 65},  // 166
    {6, 67},  // 167
    {5, 66},  // 168
    {10, 65},  // 169
    {6, 65},  // 170
    {7, 65},  // 171
    {8, 66},  // 172
    {7, 66},  // 173
    {3, 66},  // 174
    {4, 66},  // 175
    {5, 66},  // 176
    {4, 65},  // 177
    {4, 63},  // 178
    {10, 63},  // 179
    {7, 65},  // 180
    {3, 67},  // 181
    {8, 65},  // 182
    {3, 66},  // 183
    {4, 66},  // 184
    {5, 66},  // 185
    {3, 67},  // 186
    {5, 67},  // 187
    {3, 67},  // 188
    {5, 63},  // 189
    {7, 65},  // 190
}};

constexpr std::array<WheelieBarOverride, 3> kOriginalBars{{
    {63, {9, 65}},  // 1974 Volkswagen Golf
    {85, {5, 67}},  // 1999 Lamborghini Diablo VT
    {187, {5, 67}},  // 1988 Lamborghini Countach 5000 QV
}};

// Width in pixels of each tyre style's art on the texture pages (the wheel
// canvas draws a radius-25 wheel, so 50 is the stock size). Style i is the
// art of tyre part 10000 + i; drag and off-road tyres stand taller.
constexpr std::array<int, kTyreStyleCount> kTyreSpriteWidths{
    50,  // 0 stock tyre
    52,  // 1 Toyo Proxes R888R, track semi-slick
    51,  // 2 Michelin Pilot Sport 4S
    52,  // 3 Pirelli P Zero Trofeo R
    51,  // 4 Bridgestone Potenza RE-71RS
    51,  // 5 Yokohama Advan A052
    54,  // 6 Nitto NT555R, street drag radial
    55,  // 7 Mickey Thompson ET Street R
    52,  // 8 Hoosier A7
    54,  // 9 Burn Slicks, green
    54,  // 10 Burn Slicks, turquoise
    54,  // 11 Burn Slicks, violet
    54,  // 12 Burn Slicks, pink
    54,  // 13 Burn Slicks, red
    54,  // 14 Burn Slicks, orange
    54,  // 15 Burn Slicks, yellow
    54,  // 16 Burn Slicks, blue
    58,  // 17 Hoosier Drag Slick
    50,  // 18 Achilles ATR Sport 2
    52,  // 19 Goodyear Eagle F1 Supercar 3R
    50,  // 20 Continental ExtremeContact Sport
    51,  // 21 Falken Azenis RT660
    51,  // 22 Kumho Ecsta V730
    51,  // 23 Federal 595 RS-RR
    51,  // 24 Nankang CR-S
    49,  // 25 Linglong Green-Max, eco
    51,  // 26 BFGoodrich g-Force Rival S
    56,  // 27 Mickey Thompson Pro Drag Radial
    60,  // 28 M&H Racemaster Slick
    51,  // 29 Hankook Ventus R-S4
    49,  // 30 Valino Pergea 08RS, stretched drift
    53,  // 31 Cooper Cobra Radial G/T, raised letters
    53,  // 32 BFGoodrich Radial T/A, raised letters
    48,  // 33 Pirelli Cinturato CN36, classic
    49,  // 34 Michelin XWX, classic
    48,  // 35 Vredestein Sprint Classic
    58,  // 36 BFGoodrich All-Terrain T/A KO2
    57,  // 37 Yokohama Geolandar A/T G015
    52,  // 38 Michelin Pilot Sport Cup 2 R
    59,  // 39 Goodyear Eagle Dragway
};

template <std::size_t N>
constexpr std::array<WheelGeometry, kModelCount> withWheels(const std::array<WheelOverride, N>& overrides) {
    std::array<WheelGeometry, kModelCount> table = kVornickWheels;
    for (const WheelOverride& o : overrides) table[static_cast<std::size_t>(o.model)] = o.wheel;
    return table;
}

template <std::size_t N>
constexpr std::array<WheelieBarGeometry, kModelCount> buildBars(const std::array<WheelGeometry, kModelCount>& wheels,
                                                               const std::array<WheelieBarOverride, N>& overrides) {
    std::array<WheelieBarGeometry, kModelCount> table{};
    for (std::size_t m = 0; m < table.size(); ++m) {
        WheelieBarPoint point = kVornickBars[m];
        for (const WheelieBarOverride& o : overrides) {
            if (static_cast<std::size_t>(o.model) == m) point = o.bar;
        }
        const WheelGeometry& w = wheels[m];
        table[m] = {point.bar_x, point.bar_y, 1, w.rear_wheel_x, w.front_wheel_x, w.wheel_centre_y, w.wheel_radius};
    }
    return table;
}

// ORIGINAL and KELDORAVINE draw the same bodies, so their wheel copies agree.
constexpr std::array<WheelGeometry, kModelCount> kOriginalWheels = withWheels(kOtherBodyWheels);
constexpr std::array<WheelGeometry, kModelCount> kKeldoravineWheels = withWheels(kOtherBodyWheels);
constexpr std::array<WheelieBarGeometry, kModelCount> kOriginalBarTable = buildBars(kOriginalWheels, kOriginalBars);
constexpr std::array<WheelieBarGeometry, kModelCount> kOtherBarTable =
    buildBars(kVornickWheels, std::array<WheelieBarOverride, 0>{});

} // namespace

const std::array<WheelGeometry, kModelCount>& wheelGeometryTable(int contentSource) {
    switch (contentSource) {
    case 1: return kOriginalWheels;
    case 2: return kKeldoravineWheels;
    default: return kVornickWheels;
    }
}

const WheelGeometry& wheelGeometry(int contentSource, int model) {
    return wheelGeometryTable(contentSource)[static_cast<std::size_t>(std::clamp(model, 0, kModelCount - 1))];
}

const std::array<WheelieBarGeometry, kModelCount>& wheelieBarTable(int contentSource) {
    return contentSource == 1 ? kOriginalBarTable : kOtherBarTable;
}

const WheelieBarGeometry& wheelieBarGeometry(int contentSource, int model) {
    // Negative model numbers fall back to row 0 like those above 190.
    if (model < 0 || model >= kModelCount) model = 0;
    return wheelieBarTable(contentSource)[static_cast<std::size_t>(model)];
}

int tyreSpriteWidth(int tyreStyle) {
    return kTyreSpriteWidths[static_cast<std::size_t>(std::clamp(tyreStyle, 0, kTyreStyleCount - 1))];
}

const std::array<int, kTyreStyleCount>& tyreSpriteWidths() { return kTyreSpriteWidths; }

} // namespace korvane
