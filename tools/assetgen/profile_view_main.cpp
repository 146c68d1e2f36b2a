// korvane_profile_view OUT.png CAR... : draws the named cars (model, or
// model:copy for a content source's own drawing) at 3x side by side with
// their cue lines, straight from the art code, for whoever writes profiles.
// "--scale N" and "--columns N" change the size and the layout.
#include "tools/assetgen/png_write.h"
#include "tools/assetgen/profile_sheet.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    using namespace korvane::assetgen;
    if (argc < 3) {
        std::fprintf(stderr, "usage: korvane_profile_view OUT.png [--scale N] [--columns N] MODEL[:COPY]...\n");
        return 1;
    }
    int scale = 3, columns = 2;
    std::vector<CarRef> cars;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--scale" || a == "--columns") && i + 1 < argc) {
            const int v = std::atoi(argv[++i]);
            if (v < 1 || v > 8) {
                std::fprintf(stderr, "%s takes 1..8\n", a.c_str());
                return 1;
            }
            (a == "--scale" ? scale : columns) = v;
            continue;
        }
        CarRef c{};
        if (!parseCarRef(a, c)) {
            std::fprintf(stderr, "not a car: %s (model 0..190, or model:copy with copy 0..2)\n", a.c_str());
            return 1;
        }
        cars.push_back(c);
    }
    const auto bytes = encodePng(profileSheet(cars, scale, columns));
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
