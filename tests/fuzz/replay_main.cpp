// The corpus replay of the normal build: every file named on the command
// line, or found in a folder named there, goes through the harness once.
// "--cut N FILE" feeds the first N bytes of FILE (a past crash that is a
// prefix of a real file, without keeping a copy of that file).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::uint8_t> readAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void run(const std::vector<std::uint8_t>& bytes, const std::string& name)
{
    std::fprintf(stderr, "replay %s (%zu bytes)\n", name.c_str(), bytes.size());
    // An empty vector has no data pointer; libFuzzer never passes null.
    static const std::uint8_t none = 0;
    LLVMFuzzerTestOneInput(bytes.empty() ? &none : bytes.data(), bytes.size());
}

} // namespace

int main(int argc, char** argv)
{
    int inputs = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--cut" && i + 2 < argc) {
            const std::size_t n = std::strtoull(argv[i + 1], nullptr, 10);
            std::vector<std::uint8_t> bytes = readAll(argv[i + 2]);
            if (bytes.size() < n) {
                std::fprintf(stderr, "%s holds fewer than %zu bytes\n", argv[i + 2], n);
                return 1;
            }
            bytes.resize(n);
            run(bytes, std::string(argv[i + 2]) + " cut at " + argv[i + 1]);
            ++inputs;
            i += 2;
            continue;
        }
        const std::filesystem::path path(arg);
        if (std::filesystem::is_directory(path)) {
            std::vector<std::filesystem::path> files;
            for (const auto& entry : std::filesystem::directory_iterator(path))
                if (entry.is_regular_file() && entry.path().filename() != "README.md") files.push_back(entry.path());
            std::sort(files.begin(), files.end());
            for (const auto& file : files) {
                run(readAll(file), file.string());
                ++inputs;
            }
        } else if (std::filesystem::is_regular_file(path)) {
            run(readAll(path), path.string());
            ++inputs;
        } else {
            std::fprintf(stderr, "no such input: %s\n", arg.c_str());
            return 1;
        }
    }
    // A replay that ran nothing proves nothing.
    if (inputs == 0) {
        std::fprintf(stderr, "no input replayed\n");
        return 1;
    }
    std::fprintf(stderr, "%d inputs replayed\n", inputs);
    return 0;
}
