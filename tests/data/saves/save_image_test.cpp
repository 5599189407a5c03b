#include "data/saves/save_image.h"
#include "platform/sys/clock.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <functional>

namespace {

using namespace orvane::data;

save_image_t two_sections()
{
    save_image_t image;
    image.header.title = "地下一階";
    image.header.time_stamp = 0x01DB'0000'1234'5678ull;
    image.header.product_version = 0x0102;
    image.header.product_name = "lorvik_1";
    image.header.script_file = "script\\chapter1.lua";
    image.header.label = "after_boss";
    image.sections.push_back({record_section_tag, {1, 2, 3}});
    image.sections.push_back({script_section_tag, {}});
    return image;
}

TEST(SaveImage, RoundTripKeepsHeaderFieldsAndSections)
{
    const std::vector<std::uint8_t> bytes = encode_save_image(two_sections());
    ASSERT_EQ(bytes.size(), slot_header_size + 8 + 3 + 8);
    save_image_t image;
    save_read_error error;
    ASSERT_TRUE(decode_save_image(bytes, image, error));
    EXPECT_EQ(error, save_read_error::none);
    const save_image_t expected = two_sections();
    EXPECT_EQ(image.header.title, expected.header.title);
    EXPECT_EQ(image.header.time_stamp, expected.header.time_stamp);
    EXPECT_EQ(image.header.product_version, 0x0102);
    EXPECT_EQ(image.header.product_name, "lorvik_1");
    EXPECT_EQ(image.header.script_file, "script\\chapter1.lua");
    EXPECT_EQ(image.header.label, "after_boss");
    EXPECT_EQ(image.header.used, 1u);
    EXPECT_EQ(image.header.data_size, bytes.size() - slot_header_size);
    ASSERT_EQ(image.sections.size(), 2u);
    EXPECT_EQ(image.find(record_section_tag)->bytes, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_TRUE(image.find(script_section_tag)->bytes.empty());
    EXPECT_EQ(image.find(scenario_section_tag), nullptr);
}

TEST(SaveImage, HeaderStartsWithItsTagAndVersion)
{
    const auto bytes = encode_slot_header(slot_header_t{});
    EXPECT_EQ(bytes[0], 208);
    EXPECT_EQ(bytes[4], 5);
    // an empty header is zero after the two words
    for (std::size_t i = 8; i < bytes.size(); ++i)
        ASSERT_EQ(bytes[i], 0) << i;
}

TEST(SaveImage, OverlongTextsAreCutAndStayTerminated)
{
    slot_header_t header;
    header.title = std::string(100, 't');
    header.product_name = std::string(40, 'p');
    const slot_header_t back = decode_slot_header(encode_slot_header(header));
    EXPECT_EQ(back.title, std::string(63, 't'));
    EXPECT_EQ(back.product_name, std::string(23, 'p'));

    // a two-byte character that would end past the field is left out whole
    header.title = std::string(62, 't') + "\x82\xa0";
    EXPECT_EQ(decode_slot_header(encode_slot_header(header)).title, std::string(62, 't'));
    header.title = std::string(61, 't') + "\x82\xa0";
    EXPECT_EQ(decode_slot_header(encode_slot_header(header)).title, header.title);
}

TEST(SaveImage, DamagedFilesAreRecognised)
{
    const std::vector<std::uint8_t> good = encode_save_image(two_sections());
    struct damage_case {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        save_read_error expected;
    };
    const damage_case cases[] = {
        {"empty", [](auto& b) { b.clear(); }, save_read_error::truncated},
        {"header cut", [](auto& b) { b.resize(100); }, save_read_error::truncated},
        {"body cut", [](auto& b) { b.pop_back(); }, save_read_error::truncated},
        {"wrong tag", [](auto& b) { b[0] = 7; }, save_read_error::wrong_header},
        {"not used", [](auto& b) { b[8] = 0; }, save_read_error::wrong_header},
        {"other version", [](auto& b) { b[4] = 4; }, save_read_error::wrong_version},
        {"flipped body byte", [](auto& b) { b[slot_header_size + 9] ^= 0x40; }, save_read_error::damaged_body},
        {"trailing bytes", [](auto& b) { b.push_back(0); }, save_read_error::damaged_body},
    };
    for (const damage_case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> bytes = good;
        c.damage(bytes);
        save_image_t image;
        save_read_error error = save_read_error::none;
        EXPECT_FALSE(decode_save_image(bytes, image, error));
        EXPECT_EQ(error, c.expected);
        EXPECT_TRUE(image.sections.empty());
    }
}

TEST(SaveImage, SectionSizeBeyondTheBodyIsDamageEvenWithAMatchingChecksum)
{
    save_image_t image;
    image.sections.push_back({record_section_tag, {9, 9}});
    std::vector<std::uint8_t> bytes = encode_save_image(image);
    // the section claims more bytes than the body has; the header's checksum is made to match
    bytes[slot_header_size + 4] = 200;
    slot_header_t header =
        decode_slot_header(std::span<const std::uint8_t, slot_header_size>(bytes.data(), slot_header_size));
    header.body_crc = static_cast<std::uint32_t>(
        crc32(crc32(0, nullptr, 0), bytes.data() + slot_header_size, static_cast<uInt>(bytes.size() - slot_header_size)));
    const auto head = encode_slot_header(header);
    std::copy(head.begin(), head.end(), bytes.begin());
    save_image_t probe;
    save_read_error error;
    EXPECT_FALSE(decode_save_image(bytes, probe, error));
    EXPECT_EQ(error, save_read_error::damaged_body);
}

TEST(SaveImage, SlotCommandsMapToSlots)
{
    const struct {
        int command;
        int save_slot;
        int load_slot;
    } cases[] = {
        {40400, 0, -1}, {40510, 110, -1}, {40511, -1, -1}, {40200, -1, 0}, {40310, -1, 110}, {40399, -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(save_slot_for_command(c.command), c.save_slot) << c.command;
        EXPECT_EQ(load_slot_for_command(c.command), c.load_slot) << c.command;
    }
}

TEST(SaveImage, HeadersOutsideTheTableAreEmpty)
{
    slot_header_table()[110].used = 1;
    slot_header_t header;
    header.title = "left over";
    EXPECT_TRUE(read_header(110, header));
    EXPECT_FALSE(read_header(111, header));
    EXPECT_EQ(header.title, "");
    EXPECT_EQ(header.tag, slot_header_tag);
    slot_header_table()[110] = slot_header_t{};
}

} // namespace

namespace {

TEST(SaveImage, StampFollowsTheCalendarOfARecordedRun)
{
    orvane::platform::sys::set_calendar([] { return std::int64_t(1'767'225'600'000'000'100); });
    // 100 ns ticks since 1601: the Unix epoch is 11644473600 s later.
    EXPECT_EQ(filetime_now(), (11'644'473'600ull + 1'767'225'600ull) * 10'000'000ull + 1);
    orvane::platform::sys::set_calendar({});
}

} // namespace
