#include "scene/field/xfile_extend.h"

#include "platform/text/cp932.h"
#include "scene/field/settings_words.h"

#include <algorithm>

namespace orvane::scene {

namespace {

using block_t = SMaterialExtendBlock;

struct word_value_t {
    word_t word;
    std::int32_t value;
};

constexpr word_value_t zenable_words[] = {{word_t::word_true, 1}, {word_t::word_false, 0}, {word_t::usew, 2}};
constexpr word_value_t zwrite_words[] = {{word_t::word_true, 1}, {word_t::word_false, 0}, {word_t::only, 2}};
constexpr word_value_t cull_words[] = {
    {word_t::blend_none, 1}, {word_t::cw, 2}, {word_t::ccw, 3}, {word_t::cw_ccw, 12}, {word_t::ccw_cw, 13}};

template <std::size_t N>
bool value_of(const word_value_t (&table)[N], word_t word, std::int32_t& value)
{
    for (const word_value_t& entry : table) {
        if (entry.word == word) {
            value = entry.value;
            return true;
        }
    }
    return false;
}

// Sets `bit` for a non-zero value and clears it for 0.
void switch_flag(std::uint32_t& flags, std::uint32_t bit, std::int32_t value)
{
    flags = value != 0 ? flags | bit : flags & ~bit;
}

} // namespace

CXFileExtend::CXFileExtend() : CTextLoader("CXFileExtend") {}

bool CXFileExtend::Parse(const char* token)
{
    while (token) {
        const word_t word = find_word(token);
        if (word != word_t::texture && word != word_t::material) {
            Error(settings_error_text(settings_error_t::wrong_directive), token);
            return false;
        }
        block_t& block = blocks.emplace_back();
        block.kind = word == word_t::texture ? block_t::by_texture : block_t::by_material;
        const char* name = NextToken();
        if (!name) {
            Error("%s", settings_error_text(settings_error_t::no_name));
            return false;
        }
        block.name = name;
        for (token = NextToken(); token; token = NextToken()) {
            const word_t next = find_word(token);
            if (next == word_t::texture || next == word_t::material)
                break;
            if (!parse_directive(block, token))
                return false;
        }
    }
    return true;
}

bool CXFileExtend::parse_directive(block_t& block, const char* token)
{
    using enum settings_error_t;
    const auto fail = [this](settings_error_t error) { return ErrorAtToken(settings_error_text(error)); };
    // An optional argument: false after the error line of a token of the wrong form.
    const auto optional_ok = [](optional_t read) { return read != optional_t::wrong; };
    std::int32_t integer = 0;
    switch (find_word(token)) {
    case word_t::blend: {
        const word_t word = find_word(NextToken());
        if (word < word_t::blend_none || word > word_t::blend_sub)
            return fail(blend);
        block.blend = std::int32_t(word) - std::int32_t(word_t::blend_none);
        return true;
    }
    case word_t::layer:
        if (!ReadInteger(integer) || integer < 0 || integer > 15)
            return fail(layer);
        block.layer = integer;
        return true;
    case word_t::zenable:
        return value_of(zenable_words, find_word(NextToken()), block.zenable) || fail(zenable);
    case word_t::zwrite:
        return value_of(zwrite_words, find_word(NextToken()), block.zwrite) || fail(zwrite);
    case word_t::cull:
        return value_of(cull_words, find_word(NextToken()), block.cull) || fail(cull);
    case word_t::poket:
        block.flags = (block.flags & ~block_t::plain) | block_t::pocket;
        return true;
    case word_t::clip:
        block.flags = (block.flags & ~block_t::plain) | block_t::clip;
        return true;
    case word_t::trans: {
        block.flags = (block.flags & ~block_t::plain) | block_t::see_through;
        optional_t read = ReadOptionalReal(block.trans_value1);
        if (read == optional_t::read && (read = ReadOptionalInteger(integer)) == optional_t::read) {
            block.trans_value2 = float(integer) / 255.0f;
            read = ReadOptionalInteger(block.trans_value3);
        }
        return optional_ok(read) || fail(trans);
    }
    case word_t::water: {
        block.flags |= block_t::water_surface | block_t::water_second_value;
        block.water = {0.06f, 0.02f};
        optional_t read = ReadOptionalReal(block.water[0]);
        if (read == optional_t::read)
            read = ReadOptionalReal(block.water[1]);
        if (block.water[1] == 0)
            block.flags &= ~block_t::water_second_value;
        return optional_ok(read) || fail(water);
    }
    case word_t::reflect:
        block.flags |= block_t::reflection;
        return true;
    case word_t::reflect_caster:
        if (!ReadInteger(integer))
            return fail(reflect_caster);
        block.flags |= integer != 0 ? block_t::reflection_target : block_t::reflection_excluded;
        return true;
    case word_t::bump:
    case word_t::bumpmap: {
        block.flags |= block_t::bump;
        const char* name = ReadName();
        if (!name)
            return fail(bump);
        block.bump_texture = name;
        return optional_ok(ReadOptionalInteger(block.bump_value)) || fail(bump);
    }
    case word_t::cubemap: {
        block.flags |= block_t::cube_map;
        const char* name = ReadName();
        if (!name)
            return fail(cubemap);
        block.cubemap_name = name;
        return true;
    }
    case word_t::normalmap: {
        block.flags |= block_t::normal_map;
        const char* name = ReadName();
        if (!name)
            return fail(normalmap);
        block.normal_texture = name;
        return optional_ok(ReadOptionalReal(block.normal_value)) || fail(normalmap);
    }
    case word_t::multi: {
        block.flags |= block_t::second_layer;
        const char* name = ReadName();
        if (!name)
            return fail(multi);
        block.multi_texture = name;
        optional_t read = ReadOptionalReal(block.multi_scale_u);
        if (read == optional_t::read)
            read = ReadOptionalReal(block.multi_scale_v);
        return optional_ok(read) || fail(multi);
    }
    case word_t::scroll: {
        if (!ReadInteger(integer) || integer < 0 || integer > 2)
            return fail(scroll);
        block.scroll_mode = integer;
        optional_t read = optional_t::read;
        for (float& speed : block.scroll_speeds)
            if (read == optional_t::read)
                read = ReadOptionalReal(speed);
        return optional_ok(read) || fail(scroll);
    }
    case word_t::anime:
        // A negative count is no count, and a huge one would only exhaust memory.
        if (!ReadInteger(integer) || integer < 0 || integer > max_anime_frames)
            return fail(anime);
        block.anime_frames.assign(std::size_t(integer), texture_ref_t{});
        return ReadReal(block.anime_speed) || fail(anime);
    case word_t::caster:
        if (!ReadInteger(integer))
            return fail(caster);
        switch_flag(block.flags, block_t::caster, integer);
        return true;
    case word_t::receiver:
        if (!ReadInteger(integer))
            return fail(receiver);
        switch_flag(block.flags, block_t::receiver, integer);
        return true;
    case word_t::zbias:
        if (!ReadReal(block.zbias))
            return fail(zbias);
        block.zbias = std::clamp(block.zbias, 0.0f, 16.0f);
        return true;
    case word_t::trace:
        for (const std::uint32_t bit : {block_t::trace1, block_t::trace2, block_t::trace3}) {
            if (!ReadInteger(integer))
                return fail(trace);
            switch_flag(block.flags, bit, integer);
        }
        return true;
    case word_t::effect_only:
        block.flags |= block_t::effect_only;
        return true;
    case word_t::normal_light:
        block.flags |= block_t::normal_light;
        return true;
    case word_t::fog_disable:
        block.flags |= block_t::fog_off;
        return true;
    case word_t::light_disable:
        block.flags |= block_t::lighting_off;
        return true;
    default:
        return fail(wrong_directive);
    }
}

const SMaterialExtendBlock* CXFileExtend::FindBlock(std::int32_t kind, const char* name) const
{
    if (!name)
        return nullptr;
    for (const block_t& block : blocks)
        if (block.kind == kind && platform::text::compare_no_case(block.name, name) == 0)
            return &block;
    return nullptr;
}

} // namespace orvane::scene
