// The command line: arguments separated by NUL bytes. Parsing either gives
// absolute paths or fails with one of its two messages.
#include "app/launch_options.h"
#include "fuzz_support.h"

#include <stdexcept>
#include <vector>

using namespace korvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first entry stands in for the program name, as argv[0] does.
    std::vector<std::string> args{"KorvaneNative"};
    std::string current;
    // Each NUL ends an argument: the bytes "a\0\0b" give "a", "", "b", and two NULs in a row give
    // an empty argument.
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current.push_back(char(data[i]));
        }
    }
    // Text after the last NUL is kept, but a NUL at the very end adds no empty argument.
    if (!current.empty()) args.push_back(current);
    try {
        const ParsedCommandLine parsed = parseCommandLine(args, "/data", "/start");
        // A help request returns before the options are checked.
        if (parsed.help) return 0;
        const LaunchOptions& o = parsed.options;
        for (const std::string* path : {&o.dataDir, &o.assetsDir, &o.captureDir, &o.physicsBenchmarkDir,
                                        &o.audioCheckDir, &o.customizationAuditDir})
            fuzz::require(path->empty() || (*path)[0] == '/', "paths are absolute");
        // chooseRunMode may refuse a combination of options; that refusal is ignored, because only
        // parse failures must carry one of the two messages.
        try {
            chooseRunMode(o);
        } catch (const std::runtime_error&) {
        }
    } catch (const std::runtime_error& e) {
        const std::string what = e.what();
        // rfind(prefix, 0) == 0 tests whether the message starts with that prefix.
        fuzz::require(what.rfind("Argument inconnu : ", 0) == 0 || what.rfind("Argument manquant : ", 0) == 0,
                      "one of the two parse messages");
    }
    return 0;
}
