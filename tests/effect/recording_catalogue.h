#pragma once
// A catalogue for tests: installs itself for its lifetime, logs every call as its name and its
// arguments in order, and answers the effect a test chose for an entry (null otherwise).
#include "effect/factory/catalogue.h"
#include "effect/toolkit/billboard.h"
#include "effect/toolkit/effect_field_map.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace orvane::test {

inline std::string describe_argument(const D3DXVECTOR3& v)
{
    char text[96];
    std::snprintf(text, sizeof text, "(%g, %g, %g)", v.x, v.y, v.z);
    return text;
}

inline std::string describe_argument(const D3DXVECTOR2& v)
{
    char text[64];
    std::snprintf(text, sizeof text, "(%g, %g)", v.x, v.y);
    return text;
}

inline std::string describe_argument(const D3DXVECTOR3* v) { return v ? describe_argument(*v) : "null"; }

inline std::string describe_argument(const SEffectRequest& request)
{
    return "request " + std::to_string(request.id);
}

inline std::string describe_argument(const char* text) { return text ? '"' + std::string(text) + '"' : "null"; }

inline std::string describe_argument(const D3DObject* model) { return model ? "model" : "null"; }

inline std::string describe_argument(const CBillboard* particle) { return particle ? "billboard" : "null"; }

inline std::string describe_argument(const EffectFieldMap* model) { return model ? "field map" : "null"; }

inline std::string describe_argument(const CEffect* effect) { return effect ? "effect" : "null"; }

template <typename Value>
    requires std::is_arithmetic_v<Value>
std::string describe_argument(Value value)
{
    char text[32];
    if constexpr (std::is_same_v<Value, bool>)
        return value ? "true" : "false";
    else if constexpr (std::is_same_v<Value, std::uint32_t>)
        std::snprintf(text, sizeof text, "0x%08X", value);
    else if constexpr (std::is_floating_point_v<Value>)
        std::snprintf(text, sizeof text, "%g", double(value));
    else
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
    return text;
}

class recording_catalogue_t : public effect::catalogue_t {
public:
    recording_catalogue_t() { effect::install_catalogue(this); }
    ~recording_catalogue_t() override { effect::install_catalogue(nullptr); }
    recording_catalogue_t(const recording_catalogue_t&) = delete;
    recording_catalogue_t& operator=(const recording_catalogue_t&) = delete;

#define ORVANE_CATALOGUE_ENTRY(result, name, parameters, arguments)                                \
    result name parameters override                                                                \
    {                                                                                              \
        record(#name, record_arguments arguments);                                                 \
        return answer<result>(#name, std::forward_as_tuple arguments);                            \
    }
#include "effect/factory/catalogue_entries.h"
#undef ORVANE_CATALOGUE_ENTRY

    // "Name(argument, ...)" per call, in call order.
    std::vector<std::string> calls;
    // The effect an entry answers (entries answering an effect only).
    std::map<std::string, CEffect*> answers;

private:
    template <typename... Arguments>
    static std::string record_arguments(const Arguments&... values)
    {
        std::string text;
        ((text += (text.empty() ? "" : ", ") + describe_argument(values)), ...);
        return text;
    }
    CEffect* answer_of(const char* name) const
    {
        const auto found = answers.find(name);
        return found == answers.end() ? nullptr : found->second;
    }
    void record(const char* name, const std::string& arguments)
    {
        calls.push_back(std::string(name) + "(" + arguments + ")");
    }
    // An in-place entry that answers an effect takes the billboards and field maps it is handed,
    // as the effect built in place would.
    template <typename Result, typename Arguments>
    Result answer(const char* name, const Arguments& arguments)
    {
        if constexpr (std::is_same_v<Result, CEffect*>) {
            CEffect* const answered = answer_of(name);
            if (answered && std::string_view(name).ends_with("InPlace"))
                std::apply([this](const auto&... values) { (adopt(values), ...); }, arguments);
            return answered;
        } else {
            return Result();
        }
    }
    template <typename Value>
    void adopt(const Value& value)
    {
        if constexpr (std::is_same_v<Value, CBillboard*>)
            adopted_billboards.emplace_back(value);
        else if constexpr (std::is_same_v<Value, EffectFieldMap*>)
            adopted_field_maps.emplace_back(value);
    }

    std::vector<std::unique_ptr<CBillboard>> adopted_billboards;
    std::vector<std::unique_ptr<EffectFieldMap>> adopted_field_maps;
};

} // namespace orvane::test
