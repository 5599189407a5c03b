#include "platform/d3dx/effect_format.h"

#include "platform/d3dx/image.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <span>
#include <cstring>
#include <utility>

namespace orvane::platform::d3dx::effect {
namespace {

constexpr std::size_t max_texture_stage = 7;

struct named_value_t {
    std::string_view name;
    DWORD value;
};

constexpr named_value_t render_states[] = {
    {"ZENABLE", D3DRS_ZENABLE},
    {"FILLMODE", D3DRS_FILLMODE},
    {"SHADEMODE", D3DRS_SHADEMODE},
    {"ZWRITEENABLE", D3DRS_ZWRITEENABLE},
    {"ALPHATESTENABLE", D3DRS_ALPHATESTENABLE},
    {"SRCBLEND", D3DRS_SRCBLEND},
    {"DESTBLEND", D3DRS_DESTBLEND},
    {"CULLMODE", D3DRS_CULLMODE},
    {"ZFUNC", D3DRS_ZFUNC},
    {"ALPHAREF", D3DRS_ALPHAREF},
    {"ALPHAFUNC", D3DRS_ALPHAFUNC},
    {"ALPHABLENDENABLE", D3DRS_ALPHABLENDENABLE},
    {"FOGENABLE", D3DRS_FOGENABLE},
    {"SPECULARENABLE", D3DRS_SPECULARENABLE},
    {"FOGCOLOR", D3DRS_FOGCOLOR},
    {"STENCILENABLE", D3DRS_STENCILENABLE},
    {"STENCILFAIL", D3DRS_STENCILFAIL},
    {"STENCILZFAIL", D3DRS_STENCILZFAIL},
    {"STENCILPASS", D3DRS_STENCILPASS},
    {"STENCILFUNC", D3DRS_STENCILFUNC},
    {"STENCILREF", D3DRS_STENCILREF},
    {"STENCILMASK", D3DRS_STENCILMASK},
    {"STENCILWRITEMASK", D3DRS_STENCILWRITEMASK},
    {"TEXTUREFACTOR", D3DRS_TEXTUREFACTOR},
    {"LIGHTING", D3DRS_LIGHTING},
    {"AMBIENT", D3DRS_AMBIENT},
    {"COLORVERTEX", D3DRS_COLORVERTEX},
    {"NORMALIZENORMALS", D3DRS_NORMALIZENORMALS},
    {"COLORWRITEENABLE", D3DRS_COLORWRITEENABLE},
    {"BLENDOP", D3DRS_BLENDOP},
    {"SCISSORTESTENABLE", D3DRS_SCISSORTESTENABLE},
    {"SEPARATEALPHABLENDENABLE", D3DRS_SEPARATEALPHABLENDENABLE},
    {"SRCBLENDALPHA", D3DRS_SRCBLENDALPHA},
    {"DESTBLENDALPHA", D3DRS_DESTBLENDALPHA},
    {"BLENDOPALPHA", D3DRS_BLENDOPALPHA},
};

constexpr named_value_t state_values[] = {
    {"TRUE", 1}, {"FALSE", 0},
    {"ZERO", D3DBLEND_ZERO}, {"ONE", D3DBLEND_ONE}, {"SRCCOLOR", D3DBLEND_SRCCOLOR},
    {"INVSRCCOLOR", D3DBLEND_INVSRCCOLOR}, {"SRCALPHA", D3DBLEND_SRCALPHA}, {"INVSRCALPHA", D3DBLEND_INVSRCALPHA},
    {"DESTALPHA", D3DBLEND_DESTALPHA}, {"INVDESTALPHA", D3DBLEND_INVDESTALPHA}, {"DESTCOLOR", D3DBLEND_DESTCOLOR},
    {"INVDESTCOLOR", D3DBLEND_INVDESTCOLOR},
    {"NONE", D3DCULL_NONE}, {"CW", D3DCULL_CW}, {"CCW", D3DCULL_CCW},
    {"NEVER", D3DCMP_NEVER}, {"LESS", D3DCMP_LESS}, {"EQUAL", D3DCMP_EQUAL}, {"LESSEQUAL", D3DCMP_LESSEQUAL},
    {"GREATER", D3DCMP_GREATER}, {"NOTEQUAL", D3DCMP_NOTEQUAL}, {"GREATEREQUAL", D3DCMP_GREATEREQUAL},
    {"ALWAYS", D3DCMP_ALWAYS},
    {"ADD", D3DBLENDOP_ADD}, {"SUBTRACT", D3DBLENDOP_SUBTRACT}, {"REVSUBTRACT", D3DBLENDOP_REVSUBTRACT},
    {"MIN", D3DBLENDOP_MIN}, {"MAX", D3DBLENDOP_MAX},
    {"POINT", D3DFILL_POINT}, {"WIREFRAME", D3DFILL_WIREFRAME}, {"SOLID", D3DFILL_SOLID},
    {"FLAT", D3DSHADE_FLAT}, {"GOURAUD", D3DSHADE_GOURAUD},
    {"KEEP", D3DSTENCILOP_KEEP}, {"REPLACE", D3DSTENCILOP_REPLACE}, {"INCRSAT", D3DSTENCILOP_INCRSAT},
    {"DECRSAT", D3DSTENCILOP_DECRSAT}, {"INVERT", D3DSTENCILOP_INVERT}, {"INCR", D3DSTENCILOP_INCR},
    {"DECR", D3DSTENCILOP_DECR},
    {"LINEAR", D3DFOG_LINEAR}, {"EXP", D3DFOG_EXP}, {"EXP2", D3DFOG_EXP2},
};

constexpr std::pair<std::string_view, parameter_type_t> type_names[] = {
    {"float", parameter_type_t::float1},     {"float2", parameter_type_t::float2},
    {"float3", parameter_type_t::float3},    {"float4", parameter_type_t::float4},
    {"float4x4", parameter_type_t::float4x4}, {"int", parameter_type_t::int1},
    {"bool", parameter_type_t::bool1},       {"texture", parameter_type_t::texture},
    {"textureCUBE", parameter_type_t::texture_cube},
};

// The most elements an array parameter may have.
constexpr unsigned max_array_elements = 1024;

bool same_upper(std::string_view text, std::string_view upper)
{
    if (text.size() != upper.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c != upper[i])
            return false;
    }
    return true;
}

const named_value_t* find_named(std::span<const named_value_t> table, std::string_view name)
{
    for (const named_value_t& entry : table)
        if (same_upper(name, entry.name))
            return &entry;
    return nullptr;
}

class reader_t {
public:
    reader_t(std::string_view text, std::string_view name, description_t& out) : text_(text), name_(name), out_(out) {}

    bool run()
    {
        for (;;) {
            skip_space();
            if (failed_ || at_ >= text_.size())
                return !failed_;
            const std::string_view word = identifier();
            if (word.empty())
                return fail("expected a parameter, a shader or a technique");
            if (word == "vertex_shader" || word == "pixel_shader") {
                if (!read_shader(word == "pixel_shader"))
                    return false;
            } else if (word == "technique") {
                if (!read_technique())
                    return false;
            } else if (word == "common") {
                if (!read_common())
                    return false;
            } else if (!read_parameter(word)) {
                return false;
            }
        }
    }

    const std::string& error() const { return error_; }

private:
    bool fail(std::string_view message)
    {
        if (!failed_) {
            failed_ = true;
            error_ = std::string(name_) + "(" + std::to_string(line_) + "): error: " + std::string(message);
        }
        return false;
    }

    void skip_space()
    {
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c == '\n') {
                ++line_;
                ++at_;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++at_;
            } else if (text_.substr(at_, 2) == "//") {
                while (at_ < text_.size() && text_[at_] != '\n')
                    ++at_;
            } else if (text_.substr(at_, 2) == "/*") {
                const std::size_t end = text_.find("*/", at_ + 2);
                if (end == std::string_view::npos) {
                    fail("comment is not closed");
                    at_ = text_.size();
                    return;
                }
                for (std::size_t i = at_; i < end; ++i)
                    line_ += text_[i] == '\n';
                at_ = end + 2;
            } else {
                return;
            }
        }
    }

    std::string_view identifier()
    {
        skip_space();
        const std::size_t start = at_;
        while (at_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '_'))
            ++at_;
        if (at_ > start && std::isdigit(static_cast<unsigned char>(text_[start]))) {
            at_ = start;
            return {};
        }
        return text_.substr(start, at_ - start);
    }

    bool punct(char c)
    {
        skip_space();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    bool expect(char c)
    {
        if (punct(c))
            return true;
        return fail(std::string("expected '") + c + "'");
    }

    bool number(float& value)
    {
        skip_space();
        const char* first = text_.data() + at_;
        const char* last = text_.data() + text_.size();
        if (at_ < text_.size() && text_[at_] == '+')
            ++first;
        const auto [ptr, ec] = std::from_chars(first, last, value);
        if (ec != std::errc())
            return fail("expected a number");
        at_ = static_cast<std::size_t>(ptr - text_.data());
        if (at_ < text_.size() && text_[at_] == 'f')
            ++at_;
        return true;
    }

    bool read_parameter(std::string_view type_name)
    {
        parameter_t parameter;
        bool known = false;
        for (const auto& [text, type] : type_names)
            if (text == type_name) {
                parameter.type = type;
                known = true;
            }
        if (!known)
            return fail("unknown parameter type");
        parameter.name = std::string(identifier());
        if (parameter.name.empty())
            return fail("parameter has no name");
        for (const parameter_t& other : out_.parameters)
            if (other.name == parameter.name)
                return fail("parameter declared twice");
        if (punct('[')) {
            const bool arrayable = parameter.type == parameter_type_t::float1 ||
                                   parameter.type == parameter_type_t::float4 || parameter.type == parameter_type_t::int1;
            float elements = 0;
            if (!arrayable)
                return fail("only float, float4 and int parameters can be arrays");
            if (!number(elements) || !expect(']'))
                return false;
            if (!(elements >= 1 && elements <= float(max_array_elements)) || elements != float(int(elements)))
                return fail("array size out of range");
            parameter.elements = unsigned(elements);
        }
        parameter.value.assign(std::size_t(value_count(parameter.type)) * std::max(parameter.elements, 1u), 0.0f);
        if (punct(':')) {
            parameter.semantic = std::string(identifier());
            if (parameter.semantic.empty())
                return fail("semantic has no name");
        }
        if (punct('=')) {
            const unsigned count = value_count(parameter.type);
            if (count == 0)
                return fail("a texture has no value");
            if (parameter.elements > 0)
                return fail("an array has no value");
            if (parameter.type == parameter_type_t::bool1 && !punct('{')) {
                const std::string_view word = identifier();
                if (word != "true" && word != "false")
                    return fail("expected true or false");
                parameter.value[0] = word == "true" ? 1.0f : 0.0f;
            } else if (punct('{')) {
                for (unsigned i = 0;; ++i) {
                    if (i >= count)
                        return fail("too many values for the parameter's type");
                    if (!number(parameter.value[i]))
                        return false;
                    if (punct('}'))
                        break;
                    if (!expect(','))
                        return false;
                }
            } else if (!number(parameter.value[0])) {
                return false;
            }
        } else if (parameter.type == parameter_type_t::float4x4) {
            parameter.value = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        }
        out_.parameters.push_back(std::move(parameter));
        return expect(';');
    }

    bool read_shader(bool pixel)
    {
        shader_t shader;
        shader.pixel = pixel;
        shader.name = std::string(identifier());
        if (shader.name.empty())
            return fail("shader has no name");
        for (const shader_t& other : out_.shaders)
            if (other.name == shader.name)
                return fail("shader declared twice");
        shader.line = line_;
        std::string body;
        if (!read_body(body))
            return false;
        shader.source = common_ + body;
        out_.shaders.push_back(std::move(shader));
        return true;
    }

    // Text put before every shader body that follows it.
    bool read_common()
    {
        std::string body;
        if (!read_body(body))
            return false;
        common_ += body;
        common_ += '\n';
        return true;
    }

    bool read_body(std::string& body)
    {
        if (!expect('{'))
            return false;
        const std::size_t start = at_;
        int depth = 1;
        for (; at_ < text_.size(); ++at_) {
            const char c = text_[at_];
            if (c == '\n')
                ++line_;
            else if (c == '{')
                ++depth;
            else if (c == '}' && --depth == 0)
                break;
        }
        if (depth != 0)
            return fail("shader body is not closed");
        body = std::string(text_.substr(start, at_ - start));
        ++at_;
        return true;
    }

    bool read_technique()
    {
        technique_t technique;
        technique.name = std::string(identifier());
        for (const technique_t& other : out_.techniques)
            if (!technique.name.empty() && other.name == technique.name)
                return fail("technique declared twice");
        if (!expect('{'))
            return false;
        while (!punct('}')) {
            if (at_ >= text_.size())
                return fail("technique is not closed");
            if (identifier() != "pass")
                return fail("expected a pass");
            pass_t pass;
            pass.name = std::string(identifier());
            if (!expect('{') || !read_assignments(pass))
                return false;
            technique.passes.push_back(std::move(pass));
        }
        out_.techniques.push_back(std::move(technique));
        return true;
    }

    int find_shader(std::string_view name, bool pixel)
    {
        for (std::size_t i = 0; i < out_.shaders.size(); ++i)
            if (out_.shaders[i].name == name && out_.shaders[i].pixel == pixel)
                return static_cast<int>(i);
        return -1;
    }

    bool read_assignments(pass_t& pass)
    {
        while (!punct('}')) {
            if (at_ >= text_.size())
                return fail("pass is not closed");
            const std::string_view state = identifier();
            if (state.empty())
                return fail("expected a state name");
            DWORD stage = 0;
            const bool texture = same_upper(state, "TEXTURE");
            if (texture && punct('[')) {
                float index;
                if (!number(index) || !expect(']'))
                    return false;
                if (index < 0 || index > max_texture_stage || index != static_cast<float>(static_cast<int>(index)))
                    return fail("texture stage out of range");
                stage = static_cast<DWORD>(index);
            }
            if (!expect('='))
                return false;
            if (same_upper(state, "VERTEXSHADER") || same_upper(state, "PIXELSHADER")) {
                const bool pixel = same_upper(state, "PIXELSHADER");
                const int shader = find_shader(identifier(), pixel);
                if (shader < 0)
                    return fail("pass names a missing shader");
                (pixel ? pass.pixel_shader : pass.vertex_shader) = shader;
            } else if (texture) {
                const std::string_view parameter = identifier();
                std::size_t found = out_.parameters.size();
                for (std::size_t i = 0; i < out_.parameters.size(); ++i)
                    if (out_.parameters[i].name == parameter && is_texture(out_.parameters[i].type))
                        found = i;
                if (found == out_.parameters.size())
                    return fail("pass names a missing texture parameter");
                pass.textures.push_back({stage, found});
            } else {
                const named_value_t* render_state = find_named(render_states, state);
                if (!render_state)
                    return fail("unknown render state");
                DWORD value = 0;
                skip_space();
                if (at_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[at_])) || text_[at_] == '-')) {
                    float number_value;
                    if (!number(number_value))
                        return false;
                    value = static_cast<DWORD>(static_cast<std::int64_t>(number_value));
                } else {
                    const named_value_t* named = find_named(state_values, identifier());
                    if (!named)
                        return fail("unknown state value");
                    value = named->value;
                }
                pass.states.push_back({static_cast<D3DRENDERSTATETYPE>(render_state->value), value});
            }
            if (!expect(';'))
                return false;
        }
        return true;
    }

    std::string_view text_;
    std::string_view name_;
    description_t& out_;
    std::size_t at_ = 0;
    std::size_t line_ = 1;
    bool failed_ = false;
    std::string common_;
    std::string error_;
};

} // namespace

unsigned value_count(parameter_type_t type)
{
    switch (type) {
    case parameter_type_t::float2: return 2;
    case parameter_type_t::float3: return 3;
    case parameter_type_t::float4: return 4;
    case parameter_type_t::float4x4: return 16;
    case parameter_type_t::texture:
    case parameter_type_t::texture_cube: return 0;
    default: return 1;
    }
}

bool is_texture(parameter_type_t type)
{
    return type == parameter_type_t::texture || type == parameter_type_t::texture_cube;
}

HRESULT read_effect(std::string_view text, std::string_view name, description_t& out, std::string& error)
{
    out = {};
    reader_t reader(text, name, out);
    if (reader.run())
        return S_OK;
    error = reader.error();
    out = {};
    return D3DXERR_INVALIDDATA;
}

} // namespace orvane::platform::d3dx::effect
