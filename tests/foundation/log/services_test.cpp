#include "foundation/log/error_text.h"
#include "foundation/log/system_helpers.h"
#include "foundation/log/version.h"
#include "foundation/pak/checksum.h"
#include "foundation/runtime/clock.h"
#include "foundation/runtime/locks.h"

#include <gtest/gtest.h>
#include <cmath>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace orvane;

TEST(FrameClock, StartsAtZeroAndNeverGoesBack)
{
    frame_clock_t clock;
    EXPECT_EQ(clock.read(5'000'000'000), 0.0);
    EXPECT_DOUBLE_EQ(clock.read(5'250'000'000), 0.25);
    EXPECT_DOUBLE_EQ(clock.read(5'100'000'000), 0.25); // a counter that went backwards
    EXPECT_DOUBLE_EQ(clock.read(6'000'000'000), 1.0);

    double first = query_clock();
    double second = query_clock();
    EXPECT_GE(first, 0.0);
    EXPECT_GE(second, first);

    // A recorded run's clock stands in for the counter until it is taken away again.
    set_clock_source([] { return 42.5; });
    EXPECT_DOUBLE_EQ(query_clock(), 42.5);
    set_clock_source({});
    EXPECT_GE(query_clock(), second);
}

TEST(Locks, GuardReentersAndLeavesOnException)
{
    CRITICAL_SECTION section;
    try {
        critical_section_guard_t outer(&section);
        critical_section_guard_t inner(&section); // recursive for its owner
        throw std::runtime_error("unwind");
    } catch (const std::runtime_error&) {
    }
    bool other_got_in = false;
    std::thread other([&] {
        other_got_in = section.mutex.try_lock();
        if (other_got_in)
            section.mutex.unlock();
    });
    other.join();
    EXPECT_TRUE(other_got_in);
}

TEST(Locks, ConcurrentFirstCallersShareOneLazyLock)
{
    auto lazy_lock = [] {
        static CRITICAL_SECTION section;
        return &section;
    };
    std::vector<CRITICAL_SECTION*> seen(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] { seen[i] = lazy_lock(); });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(std::set<CRITICAL_SECTION*>(seen.begin(), seen.end()).size(), 1u);
}

TEST(ErrorText, SymbolicNamesElseHexadecimal)
{
    struct { std::uint32_t code; const char* text; } cases[] = {
        {0, "success"},
        {0x80004005, "E_FAIL"},
        {0x8007000E, "E_OUTOFMEMORY"},
        {0x88760868, "D3DERR_DEVICELOST"},
        {0x0876086F, "D3DOK_NOAUTOGEN"},
        {0x88760384, "D3DXFERR_BADOBJECT"},
        {0x88760B54, "D3DXERR_CANNOTMODIFYINDEXBUFFER"},
        {0x8876086C, "D3DERR_INVALIDCALL"},
        {0x12345678, "0x12345678"},
        {87, "0x00000057"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(hresult_text(c.code), c.text);
    EXPECT_STREQ(hresult_text(std::int32_t(-2147467259)), "E_FAIL"); // signed and unsigned alike
}

TEST(ErrorText, RingKeepsSixteenTexts)
{
    const char* first = hresult_text(0x80004005u);
    std::vector<std::string> copies;
    for (int i = 1; i < 16; ++i)
        copies.push_back(hresult_text(std::uint32_t(i)));
    EXPECT_STREQ(first, "E_FAIL"); // still valid after 15 more
    hresult_text(0x12345678u);       // the seventeenth reuses the first one's string
    EXPECT_STREQ(first, "0x12345678");
}

TEST(Checksum, StandardCrc32OfA128ByteBlock)
{
    unsigned char zeros[128] = {};
    EXPECT_EQ(crc32_block128(zeros), 0xC2A8FA9Du);
    unsigned char counting[128];
    for (int i = 0; i < 128; ++i)
        counting[i] = static_cast<unsigned char>(i);
    EXPECT_EQ(crc32_block128(counting), 0x24650D57u);
}

TEST(ByteSize, UnitsAndTruncatedFractions)
{
    struct { std::uint64_t value; const char* text; } cases[] = {
        {0, "0byte"},
        {1023, "1023byte"},
        {1536, "1KB"},
        {1572864, "1.50MB"},
        {1073741823, "1023.99MB"},
        {1ull << 40, "1.00TB"},
        {~0ull, "15.99EB"},
    };
    char buffer[32];
    for (const auto& c : cases) {
        format_byte_size(buffer, sizeof buffer, c.value);
        EXPECT_STREQ(buffer, c.text);
    }
    EXPECT_STREQ(format_byte_size_ring(-2048), "-2KB");
    EXPECT_STREQ(format_byte_size_ring(INT64_MIN), "-7.99EB");
}

TEST(ByteSize, RingHoldsFourResultsAtOnce)
{
    const char* a = format_byte_size_ring(1);
    const char* b = format_byte_size_ring(2);
    const char* c = format_byte_size_ring(3);
    const char* d = format_byte_size_ring(4);
    EXPECT_STREQ(a, "1byte");
    EXPECT_STREQ(d, "4byte");
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_EQ(format_byte_size_ring(5), a);
    EXPECT_GT(total_physical_memory(), 0u);
}

TEST(Version, FirstTranslationThatHasTheValueWins)
{
    static constexpr version_string_t first[] = {{"FileDescription", "first"}, {"CompanyName", ""}};
    static constexpr version_string_t second[] = {{"ProductName", "second product"},
                                           {"LegalCopyright", "second notice"},
                                           {"FileDescription", "second"}};
    static constexpr version_string_t third[] = {{"LegalCopyright", "third notice"}};
    static constexpr version_translation_t translations[] = {{0x0411, 932, first}, {0x0409, 1252, second}, {0x0409, 932, third}};
    version_record_t record{};
    record.fixed.product_version_ms = (1u << 16) | 2;
    record.fixed.product_version_ls = (3u << 16) | 4;
    record.translations = translations;

    EXPECT_EQ(version_string(record, "ProductName"), "second product");
    EXPECT_EQ(version_string(record, "FileDescription"), "first");
    EXPECT_EQ(version_string(record, "CompanyName"), ""); // present but empty: still decides
    EXPECT_EQ(version_string(record, "Comments"), "");

    auto about = version_about_info(record); // the last translation that has a value wins
    EXPECT_EQ(about.description, u"second");
    EXPECT_EQ(about.legal_notice, u"third notice");
    EXPECT_EQ(about.major, 1);
    EXPECT_EQ(about.minor, 2);
    EXPECT_EQ(about.build, 3);
}

TEST(Version, TheProgramsOwnRecord)
{
    EXPECT_EQ(module_version()->signature, 0xFEEF04BDu);
    EXPECT_STREQ(version_company_name(), "MarlinnWorks");
    EXPECT_STREQ(version_product_name(), "lorvik_1");
    EXPECT_STREQ(version_file_description(), "lorvik_1");
    EXPECT_EQ(version_string("FileVersion"), "1.0.0.0");
}
