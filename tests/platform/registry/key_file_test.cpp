#include "platform/registry/key_file.h"

#include <gtest/gtest.h>

using namespace orvane::platform::registry;

namespace {

std::string dword_bytes(std::uint32_t value)
{
    return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
}

} // namespace

TEST(KeyFile, EveryTypeAndAwkwardNameSurvivesARoundTrip)
{
    key_contents_t contents;
    contents.set("SafetyQuit", {REG_DWORD, dword_bytes(0x12345678)});
    contents.set("WindowRect", {REG_BINARY, std::string("\x00\xff\x10\x20", 4)});
    contents.set("Empty", {REG_BINARY, ""});
    contents.set("MessageFont", {REG_SZ, std::string("MS Gothic\0", 10)});
    contents.set("Short", {REG_DWORD, "\x01\x02"}); // a DWORD of the wrong size stays as it was
    // A Shift-JIS face name with blanks, and the characters the format escapes.
    contents.set("\x8c\xb9\x83\x6d\x8a\x70 Light", {REG_BINARY, "\xcd\xcc\x4c\x3e"});
    contents.set("quote\"back\\slash=\r\n", {REG_QWORD, std::string(8, '\x7f')});

    std::string text = format_key_file(contents);
    for (char c : text)
        EXPECT_TRUE(c == '\r' || c == '\n' || (c >= 0x20 && c < 0x7f)) << "not ASCII: " << int(c);

    key_contents_t back = parse_key_file(text);
    EXPECT_TRUE(back.damaged_lines.empty());
    ASSERT_EQ(back.values.size(), contents.values.size());
    for (std::size_t i = 0; i < contents.values.size(); ++i) {
        EXPECT_EQ(back.values[i].name, contents.values[i].name);
        EXPECT_EQ(back.values[i].value.type, contents.values[i].value.type);
        EXPECT_EQ(back.values[i].value.data, contents.values[i].value.data);
    }
}

TEST(KeyFile, ReadsTheExportLikeTextAUserMayEdit)
{
    auto contents = parse_key_file("; comment\n"
                                   "\"MasterVolume\"=dword:0000005A\n"
                                   "\r\n"
                                   "\"KeyCustom\"=hex:01,00,00,00,02,00,00,00\r\n"
                                   "\"mastervolume\"=dword:00000046\n"); // later line wins
    EXPECT_TRUE(contents.damaged_lines.empty());
    ASSERT_EQ(contents.values.size(), 2u);
    EXPECT_EQ(contents.find("MASTERVOLUME")->value.data, dword_bytes(70));
    EXPECT_EQ(contents.find("KeyCustom")->value.data.size(), 8u);
}

TEST(KeyFile, DamagedLinesAreSkippedAndTheRestIsKept)
{
    const char* damaged[] = {
        "\"Name\"",                // no value
        "Name=dword:00000001",     // no quotes
        "\"Name=dword:00000001",   // unterminated name
        "\"Na\\qme\"=dword:00000001", // unknown escape
        "\"Name\"=dword:1",        // short DWORD
        "\"Name\"=dword:0000000g", // bad digit
        "\"Name\"=hex:0",          // half a byte
        "\"Name\"=hex:00,",        // trailing comma
        "\"Name\"=hex:00;01",      // bad separator
        "\"Name\"=hex():00",       // no type
        "\"Name\"=hex(123456789):00", // type too long
        "\"Name\"=string:abc",     // unknown form
        "\"Name\\x4\"=hex:00",     // cut escape
    };
    for (const char* line : damaged) {
        auto contents = parse_key_file(std::string("\"Good\"=dword:00000007\n") + line + "\n");
        EXPECT_EQ(contents.damaged_lines, std::vector<std::size_t>{2}) << line;
        ASSERT_EQ(contents.values.size(), 1u) << line;
        EXPECT_EQ(contents.values[0].name, "Good");
    }
}

TEST(KeyFile, EraseFindsNamesWithoutCase)
{
    key_contents_t contents;
    contents.set("AutoUpdate", {REG_DWORD, dword_bytes(1)});
    EXPECT_FALSE(contents.erase("Other"));
    EXPECT_TRUE(contents.erase("AUTOUPDATE"));
    EXPECT_EQ(contents.find("AutoUpdate"), nullptr);
}
