#include "kit/sample_asset_audit.h"

#include "effect/toolkit/effect_assets.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string_view>
#include <vector>

namespace orvane::test {

namespace {

// Where the sample game keeps a kind of asset (below data/gameNN/, as the program looks it up)
// and the source extensions the data tool makes its file from.
struct asset_kind_t {
    std::string_view label;
    std::vector<std::string_view> folders;
    std::vector<std::string_view> sources;
};

const asset_kind_t texture_kind{"texture", {"bmp/effect"}, {".image", ".png"}};
const asset_kind_t model_kind{"model", {"mesh/obj", "mesh/enemy"}, {".boxes", ".mesh", ".x"}};
const asset_kind_t map_model_kind{"field model", {"mesh"}, {".boxes", ".mesh", ".x"}};
const asset_kind_t effect_model_kind{"effect field model", {"mesh/effect"}, {".boxes", ".mesh", ".x"}};
const asset_kind_t sound_kind{"sound", {"sound"}, {".tone", ".wav", ".ogg"}};

struct requested_asset_t {
    const asset_kind_t* kind;
    std::string name;
    auto operator<=>(const requested_asset_t& other) const
    {
        return std::tie(kind->label, name) <=> std::tie(other.kind->label, other.name);
    }
    bool operator==(const requested_asset_t& other) const = default;
};

std::set<requested_asset_t>& requested_assets()
{
    static std::set<requested_asset_t> assets;
    return assets;
}

bool gathering_assets = false;

void note(const asset_kind_t& kind, std::string name)
{
    if (!gathering_assets || name.empty())
        return;
    std::ranges::replace(name, '\\', '/');
    requested_assets().insert({&kind, std::move(name)});
}

void note_requested_asset(int category, const char* name)
{
    if (category == effect_path::texture)
        note(texture_kind, name);
    else if (category == effect_path::mesh)
        note(model_kind, name);
    else if (category == effect_path::map_model)
        note(map_model_kind, name);
    else if (category == effect_path::effect_model)
        note(effect_model_kind, name);
}

std::string lower_case(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Every file below the sample's game folders by its path below the game folder, in lower case
// (the program's archives are looked up in any case).
std::set<std::string> sample_files()
{
    std::set<std::string> files;
    const std::filesystem::path data(ORVANE_SAMPLE_DATA);
    for (const auto& game : std::filesystem::directory_iterator(data)) {
        if (!game.is_directory() || !game.path().filename().string().starts_with("game"))
            continue;
        for (const auto& file : std::filesystem::recursive_directory_iterator(game.path()))
            if (file.is_regular_file())
                files.insert(lower_case(file.path().lexically_relative(game.path()).generic_string()));
    }
    return files;
}

bool sample_holds(const std::set<std::string>& files, const requested_asset_t& asset)
{
    for (std::string_view folder : asset.kind->folders)
        for (std::string_view source : asset.kind->sources) {
            const std::string path = std::filesystem::path(std::string(folder) + "/" + asset.name + std::string(source))
                                         .lexically_normal()
                                         .generic_string();
            if (files.contains(lower_case(path)))
                return true;
        }
    return false;
}

class sample_asset_audit_t : public testing::Environment {
public:
    void TearDown() override
    {
        const std::set<std::string> files = sample_files();
        for (const requested_asset_t& asset : requested_assets())
            if (!sample_holds(files, asset))
                ADD_FAILURE() << "the sample game has no " << asset.kind->label << " \"" << asset.name
                              << "\" that an effect of the kit's tables asks for";
    }
};

[[maybe_unused]] testing::Environment* const audit = testing::AddGlobalTestEnvironment(new sample_asset_audit_t);

} // namespace

void gather_requested_assets(bool gathering)
{
    gathering_assets = gathering;
    install_effect_asset_listener(gathering ? &note_requested_asset : nullptr);
}

void note_requested_sound(const std::string& id)
{
    note(sound_kind, id);
}

} // namespace orvane::test
