#pragma once
// One parts-animated character: a shared project, the playback clock of one animation, its
// placement on the screen, its colour and the per-part state of the current frame.
#include "scene/articulated/part_list.h"
#include "scene/articulated/transform.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace orvane::articulated {

class CRenderPreprocess;

class alignas(16) CArticulated : public std::enable_shared_from_this<CArticulated> {
public:
    using end_callback_t = std::function<void(const std::shared_ptr<CArticulated>& character, double overflow)>;

    // The character of a project name (in the parts-animation folder) or a full project path;
    // empty, with a line in the log, when the path is null or empty or the project cannot be read.
    static std::shared_ptr<CArticulated> Create(const char* path);
    virtual ~CArticulated();
    CArticulated(const CArticulated&) = delete;
    CArticulated& operator=(const CArticulated&) = delete;

    // Attaches the project of a normalised path and picks the first animation of the first pack
    // that has one, to start at the next Advance.
    bool Load(const std::string& path);
    // "pack:animation", else the animation in the current pack, in the pack of that name when it
    // holds only that one, then in the other packs in order.
    SAnimeRef FindAnimation(const std::string& name) const;
    SAnimeRef FindAnimationIn(const std::string& pack, const std::string& animation) const;
    // Starts the animation at `start` seconds; false, changing nothing, for an invalid reference.
    bool Play(const SAnimeRef& ref, double start, bool loop);
    void Advance(double seconds);
    // Seconds of an animation: its frames at its frame rate, never below the smallest normal
    // double; 0 for an invalid reference.
    static double Length(const SAnimeRef& ref);
    // Stops the clock where it is.
    void Stop() { playing_ = false; }

    // Evaluates the frame when it changed, rebuilds the screen matrix and makes the vertices.
    void Prepare(const SViewCapture* camera);
    // Screen bounds (left, top, right, bottom) of the drawn parts whose blend code is in the
    // sorted filter (all when it is empty).
    std::array<float, 4> GetBounds(const SViewCapture* camera, const std::vector<std::int32_t>& filter);
    void ApplyColors();
    // Draws the parts whose blend code is in the sorted filter (all when it is empty) inside
    // the preprocessor's scope: a depth pass front to back stamping the stencil, then the colour
    // pass in draw order where the stamp is.
    void Render(CRenderPreprocess& preprocess, const std::vector<std::int32_t>& filter);

    // Properties whose change has an effect on the next draw.
    void SetPosition(float x, float y, float depth);
    void SetScale(float x, float y);
    void SetRotation(float radians, float pivot);
    void SetFlip(bool horizontal, bool vertical);
    void SetColor(D3DCOLOR colour);
    void SetAlpha(float alpha);
    void SetGroundHeight(float height);
    void SetVisible(bool shown) { parts_.visible = shown; }
    bool SetAnchor3D(float x, float y, float z);
    bool SetWorldSize(float width, float height);

    const detail::STransform& transform() const { return transform_; }
    const detail::CPartList& parts() const { return parts_; }
    SAnimeRef current() const { return {pack_, animation_}; }
    double time() const { return time_; }
    double duration() const { return duration_; }
    std::int32_t frame() const { return frame_; }
    bool playing() const { return playing_; }
    bool looping() const { return loop_; }
    const std::shared_ptr<SsProject>& project() const { return project_; }

    end_callback_t OnAnimeEnd;
    double speed = 1.0;
    bool active = true;

private:
    friend struct detail::STransform;
    CArticulated();

    // One step of the clock; true when stepping must stop.
    bool Step(double seconds, std::shared_ptr<CArticulated>& holder);
    void SeekEnd();
    void UpdateFrameIndex();
    void ProjectVertices();
    // Mode bits: the depth pass (vertices snapped to pixels under point sampling), the colour
    // pass (the part's blend).
    enum render_mode : int { render_depth = 1, render_colour = 2 };
    void RenderPart(CRenderPreprocess& preprocess, const std::vector<std::int32_t>& filter, detail::SPartState& part,
                    int mode);

    std::shared_ptr<SsProject> project_;
    std::string path_;
    detail::STransform transform_;
    const SsAnimePack* pack_ = nullptr;
    const SsAnimation* animation_ = nullptr;
    double duration_ = 0;
    double time_ = 0;
    std::int32_t last_frame_ = 0;
    std::int32_t frame_ = 0;
    bool playing_ = false;
    bool loop_ = false;
    bool start_pending_ = false;
    detail::CPartList parts_;
};

} // namespace orvane::articulated
