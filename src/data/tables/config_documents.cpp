#include "data/tables/config_documents.h"

#include "data/tables/any_from_value.h"
#include "foundation/ovd/ovd_document.h"
#include "foundation/ovd/ovd_format.h"

#include <charconv>
#include <mutex>
#include <string>

namespace orvane::data {

namespace {

// A document read on first use; unload makes the next use read it again.
class named_document_t {
public:
    explicit named_document_t(const char* name) : name_(name) {}

    const ovd::value_t& root()
    {
        std::lock_guard guard(mutex_);
        if (!document_)
            document_ = ovd::load_document({name_, false, false});
        return document_->root;
    }
    void unload()
    {
        std::lock_guard guard(mutex_);
        document_.reset();
    }

private:
    const char* name_;
    std::mutex mutex_;
    std::optional<ovd::document_t> document_;
};

named_document_t config_document("btConfig");
named_document_t param_document("btParam");
named_document_t motion_file("btMotion");

const ovd::value_t& config_cell(std::int32_t id)
{
    static const ovd::value_t absent;
    const ovd::value_t& root = config_document.root();
    return id >= 0 && root.is_array() ? root[std::size_t(id)] : absent;
}

bool is_integer_kind(int kind)
{
    return kind == ovd::kind_int || kind == ovd::kind_uint;
}

bool is_number(const ovd::value_t& cell)
{
    const int kind = cell.view().kind();
    return cell.is_scalar() && (is_integer_kind(kind) || kind == ovd::kind_real);
}

} // namespace

std::optional<any::CAny> config_entry(std::int32_t id)
{
    const ovd::value_t& cell = config_cell(id);
    if (cell.is_empty() || (cell.is_scalar() && cell.view().kind() == ovd::kind_null))
        return std::nullopt;
    return any_from_value(cell);
}

std::int32_t config_int(std::int32_t id, std::int32_t fallback)
{
    const ovd::value_t& cell = config_cell(id);
    if (!cell.is_scalar() || !is_integer_kind(cell.view().kind()))
        return fallback;
    auto value = cell.view().as_int();
    return value.ok ? value.value : fallback;
}

double config_real(std::int32_t id, double fallback)
{
    const ovd::value_t& cell = config_cell(id);
    return is_number(cell) ? cell.view().as_double(fallback) : fallback;
}

float config_float(std::int32_t id, float fallback)
{
    return float(config_real(id, fallback));
}

const ovd::value_t& param_node(std::int32_t id)
{
    static const ovd::value_t empty;
    const ovd::value_t& root = param_document.root();
    if (!root.is_object())
        return empty;
    const ovd::value_t* node = root.members()->find(std::to_string(id));
    return node ? *node : empty;
}

double param_real(const ovd::value_t& node, const char* key, double fallback)
{
    const ovd::value_t& cell = node[key];
    return is_number(cell) ? cell.view().as_double(fallback) : fallback;
}

double param_real_indexed(const ovd::value_t& node, const char* key, double fallback, std::size_t index)
{
    const ovd::value_t& cell = node[key];
    if (is_number(cell))
        return cell.view().as_double(fallback);
    const auto* elements = cell.elements();
    if (!elements || elements->empty())
        return fallback;
    if (index >= elements->size()) {
        const ovd::value_t& last = elements->back();
        return is_number(last) ? last.view().as_double(fallback) : fallback;
    }
    for (std::size_t i = index; i < elements->size(); ++i)
        if (is_number((*elements)[i]))
            return (*elements)[i].view().as_double(fallback);
    return fallback;
}

deliverable_list_t deliverable_weights(const ovd::value_t& node, std::size_t n)
{
    deliverable_list_t list;
    const auto* elements = node["deliverable"].elements();
    if (!elements || elements->empty())
        return list;
    const ovd::value_t* chosen = nullptr;
    if (n >= elements->size()) {
        if (elements->back().is_object())
            chosen = &elements->back();
    } else {
        for (std::size_t i = n; i < elements->size() && !chosen; ++i)
            if ((*elements)[i].is_object())
                chosen = &(*elements)[i];
    }
    if (!chosen)
        return list;
    for (const ovd::member_t& member : chosen->members()->members()) {
        double weight = 0.0;
        const char* first = member.key.data();
        auto parsed = std::from_chars(first, first + member.key.size(), weight);
        const auto* ids = member.value.elements();
        if (parsed.ec != std::errc() || !(weight > 0.0) || !ids || ids->empty())
            continue;
        const double share = weight / double(ids->size());
        for (const ovd::value_t& id : *ids) {
            auto unit = id.view().as_int();
            if (!unit.ok)
                continue;
            list.entries.push_back({share, unit.value});
            list.total += share;
        }
    }
    return list;
}

const ovd::value_t& motion_document()
{
    return motion_file.root();
}

void unload_config_documents()
{
    config_document.unload();
    param_document.unload();
    motion_file.unload();
}

} // namespace orvane::data
