#include "interface/actors/rows/actor_puppet.h"

#include <array>
#include <cstdio>
#include <string>

namespace orvane::Interface {

namespace {

constexpr std::int32_t effect_kind = 'E';
constexpr std::int32_t model_kind = 'M';
constexpr std::int32_t sprite_kind = 'S';
constexpr std::int32_t item_number = -1;

} // namespace

string_t puppet_path(const actorinf_t& row)
{
    if (row.kind == model_kind) {
        const std::string name(row.model_text());
        char path[256];
        std::snprintf(path, sizeof path, "%s\\%s", row.param_a >= 0.0f ? "ENEMY" : "OBJ", name.c_str());
        string_t upper(path);
        upper.to_upper();
        return upper;
    }
    if (row.kind == sprite_kind && row.number == item_number) {
        static const string_t item("BATTLE\\ITEM");
        return item;
    }
    char path[32];
    std::snprintf(path, sizeof path, "UNIT\\CH%03d", row.number);
    return string_t(path);
}

std::shared_ptr<puppet::puppet_t> create_puppet(core::has_3d_implement_t* scene, const actorinf_t& row,
                                                bool world_stop, float scale, bool puppet_flag, bool registered)
{
    const float size = scale * row.scale;
    if (row.kind == effect_kind)
        return std::make_shared<puppet::puppet_t>(scene, row.number, world_stop, 0, size, row.param_a, row.param_b,
                                                  !registered);
    // A resource that does not load leaves a puppet that draws nothing; the file layer logs it.
    return std::make_shared<puppet::puppet_t>(scene, row.kind, puppet_path(row), size, !puppet_flag, !registered);
}

const string_t& anime_name(std::int32_t id)
{
    // Built once; a function-local static is constructed under the compiler's guard.
    static const std::array<string_t, 11> names{
        string_t(),         string_t("STAND"),  string_t("HUNGRY"), string_t("FREEZE"),
        string_t("DAMAGE"), string_t("DEAD"),   string_t("READY"),  string_t("CHARGE"),
        string_t("CAST"),   string_t("DAMAGE"), string_t("RUN"),
    };
    return id >= 0 && id < std::int32_t(names.size()) ? names[std::size_t(id)] : names[0];
}

std::shared_ptr<puppet::implement_t::passive_t> start_freeze(puppet::puppet_t& puppet)
{
    constexpr std::int32_t freeze_priority = 3;
    return puppet.add_passive(anime_name(anime_freeze), freeze_priority, false);
}

motion_header_t motion_header(puppet::puppet_t& puppet, const string_t& motion)
{
    const puppet::anime_inf_t& record = puppet.play_record(motion);
    return {record.timing.lead, record.timing.hit, record.timing.end, record.timing.length, record.timed};
}

} // namespace orvane::Interface
