#include "foundation/pak/little_endian.h"
#include "foundation/pak/zf_block.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using namespace orvane;

namespace {

std::vector<std::uint8_t> block_of(const std::string& text, int level, std::uint32_t* total = nullptr)
{
    std::uint32_t size = 0;
    auto block = zf_compress(level, text.data(), std::uint32_t(text.size()), &size);
    if (total)
        *total = size;
    return block ? std::vector<std::uint8_t>(block.get(), block.get() + size) : std::vector<std::uint8_t>();
}

std::string unpack(const std::vector<std::uint8_t>& block, std::uint32_t* out_size = nullptr)
{
    std::uint32_t size = 0;
    auto data = zf_decompress(block.data(), block.size(), &size);
    if (out_size)
        *out_size = size;
    return data ? std::string(reinterpret_cast<char*>(data.get()), size) : "<null>";
}

} // namespace

TEST(ZfBlock, RoundTripsAtTheLevelsTheProgramUses)
{
    std::string text;
    for (int i = 0; i < 2000; ++i)
        text += "save data line " + std::to_string(i % 37) + "\n";
    for (int level : {-1, 6, 0, 9}) {
        std::uint32_t total = 0;
        auto block = block_of(text, level, &total);
        ASSERT_EQ(block.size(), total);
        zf_header header = read_zf_header(block.data());
        EXPECT_EQ(header.magic, 0x465A);
        EXPECT_EQ(block[0], 'Z');
        EXPECT_EQ(block[1], 'F');
        EXPECT_EQ(header.version, 1);
        EXPECT_EQ(header.raw_size, text.size());
        EXPECT_EQ(header.packed_size + 12, total);
        EXPECT_EQ(unpack(block), text) << "level " << level;
    }
}

TEST(ZfBlock, EmptyInputGivesAnEmptyFinalBlock)
{
    auto block = block_of("", -1);
    ASSERT_GT(block.size(), 12u);
    EXPECT_EQ(read_zf_header(block.data()).raw_size, 0u);
    std::uint32_t size = 99;
    auto data = zf_decompress(block.data(), block.size(), &size);
    EXPECT_NE(data, nullptr);
    EXPECT_EQ(size, 0u);
}

TEST(ZfBlock, IncompressibleInputFitsTheCapacity)
{
    std::mt19937 random(7);
    std::string noise(100000, '\0');
    for (auto& c : noise)
        c = char(random());
    auto block = block_of(noise, -1);
    ASSERT_FALSE(block.empty());
    EXPECT_LE(block.size(), std::size_t((100000 + 12) * 1.001) + 12);
    EXPECT_EQ(unpack(block), noise);
}

TEST(ZfBlock, StreamEndingShortOfTheRawSizeReportsTheSmallerSize)
{
    auto block = block_of("abcdef", 6);
    store_le<std::uint32_t>(block.data() + 4, 50);
    std::uint32_t size = 0;
    EXPECT_EQ(unpack(block, &size), "abcdef");
    EXPECT_EQ(size, 6u);
}

TEST(ZfBlock, DamagedBlocksAreErrorsNeverReadsPastTheEnd)
{
    const std::string text(5000, 'q');
    const auto good = block_of(text + "tail", 6);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> block;
    };
    std::vector<Case> cases;
    cases.push_back({"shorter than the header", {good.begin(), good.begin() + 11}});
    cases.push_back({"packed bytes cut off", {good.begin(), good.end() - 3}});
    auto grown = good;
    store_le<std::uint32_t>(grown.data() + 8, read_zf_header(good.data()).packed_size + 1);
    cases.push_back({"packed size beyond the block", grown});
    auto magic = good;
    magic[0] = 'X';
    cases.push_back({"wrong magic", magic});
    auto version = good;
    version[2] = 2;
    cases.push_back({"wrong version", version});
    auto huge = good;
    store_le<std::uint32_t>(huge.data() + 4, 0xFFFFFFF0u);
    cases.push_back({"raw size no stream can reach", huge});
    auto small = good;
    store_le<std::uint32_t>(small.data() + 4, 100);
    cases.push_back({"raw size smaller than the stream", small});
    auto broken = good;
    for (std::size_t i = 12; i < broken.size(); ++i)
        broken[i] = 0xFF;
    cases.push_back({"stream that does not inflate", broken});

    for (const auto& c : cases) {
        // An exact-size copy, so the sanitizer sees any read past the end.
        std::vector<std::uint8_t> exact(c.block);
        exact.shrink_to_fit();
        std::uint32_t size = 77;
        EXPECT_EQ(zf_decompress(exact.data(), exact.size(), &size), nullptr) << c.what;
        EXPECT_EQ(size, 0u) << c.what;
    }
    EXPECT_EQ(zf_decompress(nullptr, 0, nullptr), nullptr);
}
