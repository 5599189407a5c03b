#include "scene/field/settings_words.h"

#include "platform/text/cp932.h"

#include <array>
#include <string>

namespace orvane::scene {

namespace {

constexpr std::array<const char*, std::size_t(word_t::count)> word_texts = {
    "@texture", "@material", "@blend", "@layer", "@zenable", "@zwrite", "@cull", "@poket", "@clip", "@trans",
    "@water", "@reflect", "@reflect_caster", "@bump", "@bumpmap", "@cubemap", "@normalmap", "@multi", "@scroll",
    "@anime", "@caster", "@receiver", "@zbias", "@trace", "@effect_only", "@normal_light", "@fog_disable",
    "@light_disable",
    "@title", "@bg_image", "@bg_color", "@bg_form", "@sky", "@camera", "@camera_pos", "@camera_axis",
    "@camera_angle", "@camera_zoom", "@camera_speed", "@camera_offset", "@perspective", "@light",
    "@light_diffuse", "@light_specular", "@light_ambient", "@light_dir", "@ambient", "@specular", "@fog", "@glare",
    "@shadow", "@shadowmap",
    "none", "copy", "copya", "copym", "mask", "step", "multi", "anti", "alpha0", "alpha", "alpha2", "alpha3",
    "add0", "add", "sub",
    "true", "false", "usew", "only", "cw", "ccw", "cw_ccw", "ccw_cw", "flat", "pipe", "sphere", "landscape",
};

constexpr bool all_given(const auto& texts)
{
    for (const char* text : texts)
        if (!text)
            return false;
    return true;
}
static_assert(all_given(word_texts), "one text per word");

// UTF-8 here; handed out in code page 932.
constexpr std::array<const char*, std::size_t(settings_error_t::count)> error_texts = {
    "拡張データの記述が間違ってます。%s",
    "名前の指定がありません。",
    "ブレンドの指定が間違ってます。%s",
    "レイヤーの指定が間違ってます。%s",
    "Ｚバッファチェックの指定が間違ってます。%s",
    "Ｚバッファ書き込みの指定が間違ってます。%s",
    "カリングの指定が間違ってます。%s",
    "トランスの指定が間違ってます。%s",
    "水面の指定が間違ってます。%s",
    "特殊な映り込み対象物の指定が間違ってます。%s",
    "バンプの指定が間違ってます。%s",
    "キューブマップの指定が間違ってます。%s",
    "法線マップの指定が間違ってます。%s",
    "マルチレイヤ－の指定が間違ってます。%s",
    "スクロールの指定が間違ってます。%s",
    "アニメーションの指定が間違ってます。%s",
    "キャスターの指定が間違ってます。%s",
    "レシーバーの指定が間違ってます。%s",
    "Ｚバイアスの指定が間違ってます。%s",
    "トレースの指定が間違ってます。%s",
    "タイトルの指定が間違ってます。%s",
    "バックグラウンド画像の指定が間違ってます。%s",
    "バックグラウンド色の指定が間違ってます。%s",
    "バックグラウンド形状の指定が間違ってます。%s",
    "空の指定が間違ってます。%s",
    "カメラの指定が間違ってます。%s",
    "カメラ位置範囲の指定が間違ってます。%s",
    "カメラ方角範囲の指定が間違ってます。%s",
    "カメラ仰角範囲の指定が間違ってます。%s",
    "カメラズーム範囲の指定が間違ってます。%s",
    "カメラ速度の指定が間違ってます。%s",
    "カメラオフセットの指定が間違ってます。%s",
    "パースの指定が間違ってます。%s",
    "ライトの指定が間違ってます。%s",
    "ライトのディフューズの指定が間違ってます。%s",
    "ライトのスペキュラの指定が間違ってます。%s",
    "ライトのアンビエントの指定が間違ってます。%s",
    "ライトの方向の指定が間違ってます。%s",
    "アンビエントの指定が間違ってます。%s",
    "フォグの指定が間違ってます。%s",
    "グレアの指定が間違ってます。%s",
    "影の指定が間違ってます。%s",
};

static_assert(all_given(error_texts), "one text per error");

} // namespace

word_t find_word(const char* token)
{
    if (!token)
        return word_t::none;
    for (std::size_t i = 0; i < word_texts.size(); ++i)
        if (platform::text::compare_no_case(token, word_texts[i]) == 0)
            return word_t(i);
    return word_t::none;
}

const char* settings_error_text(settings_error_t error)
{
    static const auto converted = [] {
        std::array<std::string, error_texts.size()> texts;
        for (std::size_t i = 0; i < texts.size(); ++i)
            texts[i] = platform::text::utf8_to_cp932(error_texts[i]);
        return texts;
    }();
    return converted[std::size_t(error)].c_str();
}

} // namespace orvane::scene
