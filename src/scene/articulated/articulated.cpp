#include "scene/articulated/articulated.h"

#include "foundation/log/log.h"
#include "platform/text/cp932.h"
#include "scene/articulated/project_cache.h"
#include "scene/articulated/project_files.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <new>

namespace orvane::articulated {

namespace {

constexpr double end_slice = 1.0 / 15;

// The frame of a time, within the animation.
std::int32_t frame_at(const SsAnimation* animation, double time, std::int32_t last_frame)
{
    const double frame = double(animation->settings.fps) * time;
    if (!(frame > 0))
        return 0;
    return frame >= double(last_frame) ? last_frame : std::int32_t(frame);
}

// The position of the first ':' outside two-byte characters.
std::size_t colon_of(const std::string& name)
{
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (platform::text::is_lead_byte(static_cast<unsigned char>(name[i])) && i + 1 < name.size())
            ++i;
        else if (name[i] == ':')
            return i;
    }
    return std::string::npos;
}

} // namespace

CArticulated::CArticulated() : parts_(this) {}

CArticulated::~CArticulated()
{
    parts_.draw_list.clear();
    parts_.states.clear();
    project_.reset();
    OnAnimeEnd = nullptr;
}

std::shared_ptr<CArticulated> CArticulated::Create(const char* path)
{
    if (!path || !*path) {
        log_printf("%s: error: %s", "articulated::CArticulated::Create", "path is null.");
        return nullptr;
    }
    const std::string normalised = shared::NormalizePath(path);
    CArticulated* made = new (std::nothrow) CArticulated();
    if (!made) {
        log_printf("%s: error: %s \"%s\"", "articulated::CArticulated::Create", "bad alloc.", path);
        return nullptr;
    }
    if (!made->Load(normalised)) {
        delete made;
        return nullptr;
    }
    return std::shared_ptr<CArticulated>(made);
}

bool CArticulated::Load(const std::string& path)
{
    project_ = shared::GetProject(path);
    if (!project_)
        return false;
    path_ = path;
    for (const auto& pack : project_->packs)
        if (!pack->animations.empty()) {
            pack_ = pack.get();
            animation_ = &pack->animations.front();
            start_pending_ = true;
            break;
        }
    return true;
}

SAnimeRef CArticulated::FindAnimation(const std::string& name) const
{
    if (const std::size_t colon = colon_of(name); colon != std::string::npos)
        return FindAnimationIn(name.substr(0, colon), name.substr(colon + 1));
    if (const SsAnimation* found = shared::FindAnimation(pack_, name))
        return {pack_, found};
    if (const SsAnimePack* pack = shared::FindPack(project_.get(), name); pack && pack->animations.size() == 1)
        return {pack, &pack->animations.front()};
    if (project_)
        for (const auto& pack : project_->packs)
            if (pack.get() != pack_)
                if (const SsAnimation* found = shared::FindAnimation(pack.get(), name))
                    return {pack.get(), found};
    return {};
}

SAnimeRef CArticulated::FindAnimationIn(const std::string& pack_name, const std::string& animation_name) const
{
    const SsAnimePack* pack = shared::FindPack(project_.get(), pack_name);
    const SsAnimation* animation = shared::FindAnimation(pack, animation_name);
    return pack && animation ? SAnimeRef{pack, animation} : SAnimeRef{};
}

double CArticulated::Length(const SAnimeRef& ref)
{
    if (!ref.valid())
        return 0;
    const SsAnimationSettings& settings = ref.animation->settings;
    const double length = std::max(double(settings.frame_count) / double(settings.fps), DBL_MIN);
    return length > 0 ? length : DBL_MIN; // a frame rate of 0 or below
}

bool CArticulated::Play(const SAnimeRef& ref, double start, bool loop)
{
    start_pending_ = false;
    if (!ref.valid())
        return false;
    playing_ = true;
    pack_ = ref.pack;
    animation_ = ref.animation;
    const SsAnimationSettings& settings = animation_->settings;
    duration_ = Length(ref);
    if (duration_ > start) {
        time_ = start;
    } else if (loop) {
        time_ = std::fmod(start, duration_);
    } else {
        time_ = duration_;
        playing_ = false;
    }
    last_frame_ = std::max(settings.frame_count, 1) - 1;
    loop_ = loop;
    frame_ = frame_at(animation_, time_, last_frame_);
    parts_.Build(ref, path_);
    return true;
}

void CArticulated::Advance(double seconds)
{
    if (start_pending_)
        Play(current(), 0.0, true);
    if (!active || !playing_)
        return;
    double left = seconds * speed;
    if (!(left > 0))
        return;
    std::shared_ptr<CArticulated> holder;
    if (OnAnimeEnd && left > end_slice) {
        for (;;) {
            const double slice = std::min(end_slice, left);
            if (Step(slice, holder) || slice >= left)
                break;
            left -= slice;
        }
    } else {
        Step(left, holder);
    }
}

bool CArticulated::Step(double seconds, std::shared_ptr<CArticulated>& holder)
{
    time_ += seconds;
    if (!transform_.mode_3d && seconds > 0 && transform_.rotation != 0 && std::isnan(transform_.rotation_pivot))
        transform_.dirty = true;
    if (time_ < duration_) {
        const std::int32_t frame = frame_at(animation_, time_, last_frame_);
        if (frame != frame_) {
            frame_ = frame;
            parts_.frame_dirty = true;
        }
        return false;
    }
    if (!loop_ && !OnAnimeEnd) {
        SeekEnd();
        playing_ = false;
        return true;
    }
    double overflow = time_ - duration_ * std::trunc(time_ / duration_);
    if (overflow >= duration_)
        overflow = std::nextafter(duration_, 0.0);
    overflow = std::max(overflow, 0.0);
    if (loop_) {
        time_ = overflow;
        UpdateFrameIndex();
        return false;
    }
    SeekEnd();
    playing_ = false;
    if (!holder)
        holder = weak_from_this().lock();
    // A copy: the callback may replace or clear itself.
    const end_callback_t callback = OnAnimeEnd;
    callback(holder, overflow);
    return (holder && holder.use_count() == 1) || !playing_ || !active;
}

void CArticulated::SeekEnd()
{
    time_ = std::max(std::nextafter(duration_, -HUGE_VAL), 0.0);
    if (frame_ != last_frame_) {
        frame_ = last_frame_;
        parts_.frame_dirty = true;
    }
}

void CArticulated::UpdateFrameIndex()
{
    const std::int32_t frame = frame_at(animation_, time_, last_frame_);
    if (frame != frame_) {
        frame_ = frame;
        parts_.frame_dirty = true;
    }
}

void CArticulated::SetPosition(float x, float y, float depth)
{
    transform_.position = D3DXVECTOR3(x, y, depth);
    transform_.dirty = true;
}

void CArticulated::SetScale(float x, float y)
{
    transform_.scale[0] = x;
    transform_.scale[1] = y;
    transform_.dirty = true;
}

void CArticulated::SetRotation(float radians, float pivot)
{
    transform_.rotation = radians;
    transform_.rotation_pivot = pivot;
    transform_.dirty = true;
}

void CArticulated::SetFlip(bool horizontal, bool vertical)
{
    transform_.flip_h = horizontal;
    transform_.flip_v = vertical;
    transform_.dirty = true;
}

void CArticulated::SetColor(D3DCOLOR colour)
{
    parts_.colour = colour;
    if (!parts_.frame_dirty)
        ApplyColors();
}

void CArticulated::SetAlpha(float alpha)
{
    parts_.alpha = alpha;
    if (!parts_.frame_dirty)
        ApplyColors();
}

void CArticulated::SetGroundHeight(float height)
{
    const float old = parts_.ground_height;
    if (old == height || (std::isnan(old) && std::isnan(height)))
        return;
    parts_.ground_height = height;
    parts_.vertices_dirty = true;
}

bool CArticulated::SetAnchor3D(float x, float y, float z)
{
    transform_.mode_3d = true;
    const D3DXVECTOR3 anchor(x, y, z);
    if (transform_.anchor == anchor)
        return false;
    transform_.anchor = anchor;
    return true;
}

bool CArticulated::SetWorldSize(float width, float height)
{
    if (transform_.world_size[0] == width && transform_.world_size[1] == height)
        return false;
    transform_.world_size[0] = width;
    transform_.world_size[1] = height;
    return true;
}

void CArticulated::ApplyColors()
{
    for (detail::SPartState* part : parts_.draw_list)
        detail::ApplyPartColor(*part, parts_.colour, parts_.alpha);
}

} // namespace orvane::articulated
