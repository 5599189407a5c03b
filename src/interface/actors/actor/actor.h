#pragma once
// The on-screen body of one unit: its puppet, its place, facing and size, the factors that scale
// and fade it, and what later displays attach to it. Made only through make_pre_shared, by the
// actor table.
#include "foundation/types/pre_shared.h"
#include "interface/actors/rows/actor_puppet.h"
#include "interface/actors/actor/actor_records.h"
#include "interface/actors/actor/actor_stage.h"
#include "interface/actors/visibility/marker.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace orvane::Interface {

// The objects of later displays that an actor holds; they live in those displays' code.
class conditions_t;
class footer_t;
class aura_t;
struct aura_request_t;
class alpha_fade_t;
class connect_bogey_t;
class stop_passive_t;
class invert_color_t;
class fader_t;
class hug_t;

// A record that follows the actor's puppet and moves to a rebuilt one.
class puppet_attachment_t {
public:
    virtual ~puppet_attachment_t() = default;
    virtual void rebind(const std::shared_ptr<puppet::puppet_t>& puppet, bool world_stop) = 0;
};

// Where an actor starts: its owner, row and cell, the cell's world centre, and its facing (NaN
// keeps the puppet's).
struct actor_start_t {
    actor_stage_t* stage = nullptr;
    const actorinf_t* row = nullptr;
    std::array<std::int32_t, 2> cell{};
    D3DXVECTOR3 position;
    float facing = 0.0f;
    bool puppet_flag = false;
    bool effect_puppet_flag = false;
};

using residuum_map_t = std::map<std::int32_t, residuum_t>;

class actor_t : public pre_shared::enable_pre_shared_from_this<actor_t>, public action_informer_t {
public:
    static constexpr float cell_size = 5.0f;

    actor_t(std::weak_ptr<actor_t> self, const unit_actor_init_t& record, const actor_start_t& start,
            std::weak_ptr<residuum_map_t> residua);
    actor_t(const actor_t&) = delete;
    actor_t& operator=(const actor_t&) = delete;
    ~actor_t() override;

    const actorinf_t* actorinf() const override { return row; }
    const D3DXVECTOR3& position() const override { return world_position; }
    const D3DXVECTOR3& anchor() const override { return world_position; }
    const D3DXVECTOR3& base_position() const override { return base_position_; }
    const std::array<float, 2>& scale() const override;
    float height() const override;

    // A new base position (nothing when it is the same); the puppet follows unless a hug holds it.
    void set_position(const D3DXVECTOR3& position);
    void update_position();
    bool is_hugged() const;
    // This actor lifted and held by `holder` (nothing for none or the holder already holding it;
    // another holder's hug released first); with `immediate`, held from the first frame.
    void begin_hug(const std::shared_ptr<actor_t>& holder, bool immediate);
    // A running hug released at once and a new one held from its first frame.
    void resume_hug(const std::shared_ptr<actor_t>& holder);
    // The puppet turned to the facing and tilt, unless its row fixes its facing or a hug holds it.
    void turn_puppet();
    // The actor's height from its row: 1 when the row gives none.
    float row_height() const;
    // (width, height) by the row's size, the puppet's scales and the size factor; `extra` added
    // to the height.
    std::array<float, 2> size(float extra) const;

    // Scale factors multiply `base_scale` into both puppet scales at each apply_scale, for as long
    // as their holders keep them.
    std::shared_ptr<float> add_scale_factor(float value);
    void apply_scale();
    // Alpha factors multiply the puppet's opacity while held.
    std::shared_ptr<double> add_alpha_factor(double value);
    void set_hungry(bool on);
    // The last live position override (the radar shows that), else the world position.
    std::tuple<std::shared_ptr<D3DXVECTOR3>, bool, const D3DXVECTOR3*> display_position() const;
    // Puts the puppet on the floor at the grid position, or (flag set) at the spot behind that
    // cell a bogey takes; the actor stays.
    void snap_puppet(bool flag, float x, float y);
    // A new cell and its room for the marker (nothing when it is the cell it has).
    void set_cell(std::int32_t x, std::int32_t y);

    class floating_t;
    // Conceals (fading out, or at once) an actor that can be concealed, or reveals a concealed
    // one; at once also forgets its marker.
    void ignite(bool reveal, bool immediate);
    // From opaque to `target` within `fade_in`, back within the `fade_out` that ends at `total`.
    void time_alpha(double target, double total, double fade_in, double fade_out);
    // Hovering up and down, one cycle every 2 pi seconds.
    void set_floating(bool on);
    // The base scale moved to `target` over the seconds, from the scale the puppet shows now; at
    // once for 0 or less.
    void scale(float target, double duration);
    // The base scale, applied when it changes.
    void set_base_scale(float value);

    // A new puppet of the row at `scale`, keeping place, facing and factors (nothing without the
    // row); a display kind of 0 keeps the marker's.
    void rebuild_puppet(std::int32_t row_id, float scale, std::int32_t display_kind);
    void rebind_attachments();
    // While the token lives the puppet is inverted and, with `freeze`, holds the frozen pose;
    // a rebuilt puppet takes both over. Nothing for no token.
    void stop_world(const std::shared_ptr<const void>& token, bool freeze);
    // `bogey` follows this actor behind it and mirrors its look while `bogey` keeps the link.
    void connect_bogey(const std::shared_ptr<actor_t>& bogey);
    // While the handle lives, the bogeys that follow this actor stop copying the motion (flag 1)
    // and the colours (flag 2).
    void pause_bogeys(const std::weak_ptr<void>& handle, std::int32_t flags);
    // A handle that keeps the following bogeys still while it lives; empty when none follows.
    std::shared_ptr<int> hold_bogeys();
    // The footer's text, HP, or either by the row (text when the row shows text). A footer of
    // another kind than the marker's display kind is replaced first.
    void set_footer_text(const string_t& text);
    void set_footer_hp(double hp, double max_hp, std::int32_t mode);
    void set_footer_ex(const string_t& text, double hp, double max_hp, std::int32_t mode);
    // Switches one aura kind: on builds a fresh aura even when the kind shows (the old one goes
    // after the new one exists) and keeps the parameter, whatever the kind; off releases it.
    void set_aura(core::core_t& core, const aura_request_t& request, bool on);
    // The same with the parameter given last.
    void switch_aura(core::core_t& core, std::int32_t kind, bool on);
    // The unit's width in world units by its row, puppet and size factor.
    float unit_size() const;
    // Exactly these condition icons (none for an empty list), and the auras the conditions ask
    // for at their highest parameters; kinds switched on otherwise are left alone.
    void set_conditions(const std::vector<std::int32_t>& ids, const std::vector<aura_request_t>& requests);
    // While the cockpit's darkness is lit, a model is drawn without its light and in its ambient.
    bool model_render_callback(const puppet::render_callback_param_t& param);

    std::shared_ptr<puppet::puppet_t> puppet;
    std::uint8_t puppet_flag;
    double stamp;
    std::weak_ptr<residuum_map_t> residua;
    D3DXVECTOR3 base_position_;
    D3DXVECTOR3 placement_offset;
    D3DXVECTOR3 world_position;
    float facing_bias = 0.0f;
    float tilt = 0.0f;
    float facing = 0.0f;
    std::weak_ptr<alpha_fade_t> conceal_fade;
    std::shared_ptr<double> concealment;
    std::uint8_t concealable;
    std::shared_ptr<void> hungry_handle;
    std::vector<std::shared_ptr<void>> attachments;
    std::shared_ptr<conditions_t> conditions;
    std::shared_ptr<footer_t> footer;
    std::array<std::shared_ptr<aura_t>, 13> auras;
    std::vector<std::shared_ptr<puppet_attachment_t>> puppet_attachments;
    std::map<std::int32_t, float> condition_auras;
    float aura_param;
    std::shared_ptr<floating_t> floater;
    std::int32_t row_id;
    const actorinf_t* row;
    std::weak_ptr<hug_t> hug_link;
    float creation_scale;
    float puppet_scale;
    float base_scale = 1.0f;
    float size_factor = 1.0f;
    std::vector<std::weak_ptr<float>> scale_factors;
    std::weak_ptr<stop_passive_t> stop_passive;
    std::weak_ptr<invert_color_t> invert_color;
    std::int32_t light_slot = -1;
    std::uint8_t light_suppressed = 0;
    std::uint32_t saved_ambient = 0;
    std::uint8_t ambient_replaced = 0;
    std::shared_ptr<connect_bogey_t> bogey_link;
    std::vector<std::weak_ptr<connect_bogey_t>> bogey_links;
    actor_stage_t* presentation;
    std::int32_t unit_id;
    std::uint8_t is_player_side;
    std::int32_t footprint;
    marker_t marker;
    std::vector<std::shared_ptr<void>> own_handles;
    std::vector<std::weak_ptr<void>> camera_leads;
    std::uint8_t world_stop_flag;
    double carry_time = 0.0;
    std::vector<std::shared_ptr<void>> motion_holders;
    std::shared_ptr<fader_t> fader;
    std::vector<std::weak_ptr<D3DXVECTOR3>> position_overrides;

private:
    puppet::implement_t& node() const { return *puppet->node_ptr; }
    footer_t& current_footer();
    void place_puppet(const D3DXVECTOR3& at);
    // The live world-stop entries registered again on a new puppet; expired ones dropped.
    void renew_world_stop();
    mutable std::array<float, 2> scales_{};
};

// The facing bias of fixed-facing rows: 3/2 pi plus a whole number of tens of degrees in
// [-60, 60], from a generator of the actors' own.
float random_facing_bias();
// Starts that generator again from this state (tests), or from a fresh seed (0).
void reset_facing_generator(std::uint64_t state);

// The shared identity for (1, 1), else a new scaling matrix (sx, sy, 1).
std::shared_ptr<const D3DXMATRIXA16> scaling_matrix(float sx, float sy);

} // namespace orvane::Interface
