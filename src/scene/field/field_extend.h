#pragma once
// Field settings texts ("<field>_env.txt"): background, sky, camera and its limits, perspective,
// light, ambient, specular, fog, glare and shadows, read into a field's setting record.
#include "core/field_setting.h"
#include "scene/field/text_loader.h"

namespace orvane::scene {

class CFieldExtend : public CTextLoader {
public:
    explicit CFieldExtend(core::SFieldSetting& setting);

    // True when the file exists and the whole text was accepted; a missing file logs nothing.
    static bool Load(core::SFieldSetting& setting, const char* path);
    using CTextLoader::Load;

    bool Parse(const char* first) override;

private:
    // One directive; false after its error line.
    bool parse_directive(const char* token);
    bool read_reals(float* values, int count);
    bool read_colour(std::uint32_t& argb);
    bool read_light_colour(D3DCOLORVALUE& colour);

    core::SFieldSetting& setting_;
};

} // namespace orvane::scene
