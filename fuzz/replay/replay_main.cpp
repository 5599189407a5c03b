// Runs a fuzz target without libFuzzer: every file of the seed corpus named on the command line,
// then a fixed number of seeded mutations of each (bit flips, cuts, byte runs), so the ordinary
// build and the sanitizer build both exercise every reader of outside bytes.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using bytes = std::vector<std::uint8_t>;

void run(const bytes& input)
{
    // A copy of exactly the input's size, so reads past the end are caught by the sanitizer.
    auto* copy = new std::uint8_t[input.size() + (input.empty() ? 1 : 0)];
    std::copy(input.begin(), input.end(), copy);
    LLVMFuzzerTestOneInput(copy, input.size());
    delete[] copy;
}

bytes mutate(const bytes& seed, std::mt19937& random)
{
    bytes out = seed;
    int edits = 1 + int(random() % 8);
    for (int i = 0; i < edits; ++i) {
        switch (random() % 4) {
        case 0:
            if (!out.empty())
                out[random() % out.size()] ^= std::uint8_t(1u << (random() % 8));
            break;
        case 1:
            if (!out.empty())
                out.resize(random() % out.size());
            break;
        case 2:
            if (!out.empty())
                out[random() % out.size()] = std::uint8_t(random() % 2 ? 0xFF : 0x00);
            break;
        default:
            out.insert(out.begin() + std::ptrdiff_t(out.empty() ? 0 : random() % out.size()),
                       std::uint8_t(random()));
            break;
        }
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<bytes> seeds{bytes{}};
    for (int i = 1; i < argc; ++i) {
        std::filesystem::path root = argv[i];
        if (!std::filesystem::exists(root))
            continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file())
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    std::mt19937 random(12345);
    std::size_t runs = 0;
    for (const auto& seed : seeds) {
        run(seed);
        for (int i = 0; i < 500; ++i, ++runs)
            run(mutate(seed, random));
    }
    std::printf("replayed %zu seeds and %zu mutations\n", seeds.size(), runs);
    return 0;
}
