/*
 * Builds the GL programs that draw quads and keeps their uniforms up to date with few GL calls.
 * The programs share one vertex shader and a fragment prologue, and differ in the fragment body
 * and in where their samplers point. Each accessor holds its program as a static object, which
 * compiles nothing until use() needs it. There, a changed context generation leads to build(),
 * then the program is made current, and only uniforms that differ from the cached values are sent.
 * The caches mirror GL state, so build() has to reset them to what a newly linked program holds.
 */
#include "engine/gl/ShaderProgram.h"

#include "engine/base/Log.h"
#include "engine/gl/GLState.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

// The batch's positions arrive as (x, y, w), already through the model-view matrix, and u_placement is the
// identity for them. A quad drawn from a vertex buffer of its own arrives as (x, y, 0), and u_placement takes
// it where the model-view matrix would.
constexpr const char* kVertexSource = R"(
uniform vec4 u_projection;
uniform mat4 u_placement;
attribute vec3 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    vec3 placed = (u_placement * vec4(a_position, 1.0)).xyz;
    gl_Position = vec4(placed.xy * u_projection.xy + placed.z * u_projection.zw, 0.0, placed.z);
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

// Medium precision cannot address every texel of a large atlas, and a software rasteriser only emulates it.
constexpr const char* kFragmentPrologue = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
uniform sampler2D u_texture_a;
varying vec4 v_color;
varying vec2 v_texCoord;
)";

constexpr const char* kFlatSource = "void main() { gl_FragColor = v_color; }";

constexpr const char* kTexturedSource = R"(
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
})";

constexpr const char* kMaskedSource = R"(
void main() {
    vec4 texel = vec4(texture2D(u_texture, v_texCoord).rgb, texture2D(u_texture_a, v_texCoord).r);
    gl_FragColor = texel * v_color;
})";

constexpr GLsizei kReportSize = 512;

// GL joins the sources in order, so the prologue's precision and declarations come before the body
// that relies on them. A shader that fails to compile is logged and attached all the same; linking
// then fails, and linkProgram returns 0.
void attachShader(GLuint program, GLenum stage, std::initializer_list<const char*> sources) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, GLsizei(sources.size()), sources.begin(), nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char report[kReportSize] = "";
        glGetShaderInfoLog(shader, kReportSize, nullptr, report);
        log("shader does not compile: %s", report);
    }
    glAttachShader(program, shader);
    // This only marks the shader for deletion: it stays while attached and goes with the program.
    glDeleteShader(shader);
}

/// 0 on failure.
GLuint linkProgram(const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, {kVertexSource});
    attachShader(program, GL_FRAGMENT_SHADER, {kFragmentPrologue, fragmentSource});
    // Locations take effect at link time, so they are bound before it. Fixed numbers let one
    // attribute setup serve every program.
    glBindAttribLocation(program, ShaderProgram::kPosition, "a_position");
    glBindAttribLocation(program, ShaderProgram::kColor, "a_color");
    glBindAttribLocation(program, ShaderProgram::kTexCoord, "a_texCoord");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked)
        return program;
    char report[kReportSize] = "";
    glGetProgramInfoLog(program, kReportSize, nullptr, report);
    log("shader does not link: %s", report);
    glDeleteProgram(program);
    return 0;
}

// Mirrors the current GL program, so that use() can skip a redundant glUseProgram. If the two
// disagreed, the uniforms would go to the wrong program.
const ShaderProgram* inUse = nullptr;

} // namespace

const ShaderProgram& ShaderProgram::flat() {
    static const ShaderProgram program(kFlatSource, false);
    return program;
}

const ShaderProgram& ShaderProgram::textured() {
    static const ShaderProgram program(kTexturedSource, false);
    return program;
}

const ShaderProgram& ShaderProgram::masked() {
    static const ShaderProgram program(kMaskedSource, false);
    return program;
}

// Shares its source with textured(); the flag only changes what samplerUnits() returns, which
// use() reads afresh on each call.
const ShaderProgram& ShaderProgram::texturedOnSetUnits() {
    static const ShaderProgram program(kTexturedSource, true);
    return program;
}

const ShaderProgram& ShaderProgram::maskedOnSetUnits() {
    static const ShaderProgram program(kMaskedSource, true);
    return program;
}

const ShaderProgram* ShaderProgram::named(std::string_view name) {
    if (name == "ShaderPositionTextureColor")
        return &textured();
    if (name == "ShaderPositionTextureColorAlphaMask")
        return &masked();
    if (name == "ShaderPositionTexture_uColor")
        return &texturedOnSetUnits();
    if (name == "ShaderPositionTexture_uColor_Mask")
        return &maskedOnSetUnits();
    return nullptr;
}

bool ShaderProgram::use(const Projection& projection, const Placement& placement) const {
    if (generation_ != gl::contextGeneration())
        build();
    if (program_ == 0)
        return false;
    // Must precede the uniform calls below, which act on whichever program is current.
    if (inUse != this) {
        glUseProgram(program_);
        inUse = this;
    }
    if (projection != projection_) {
        glUniform4fv(projectionLocation_, 1, projection.data());
        projection_ = projection;
    }
    if (placement != placement_) {
        glUniformMatrix4fv(placementLocation_, 1, GL_FALSE, placement.data());
        placement_ = placement;
    }
    // A sampler takes a unit's index, not its enum, hence the subtraction: a mask on kFirst + 1 is
    // set as 1. The flat program has no samplers; GL reports location -1 for them and ignores the
    // calls.
    if (const gl::TextureUnits units = samplerUnits(); units != units_) {
        glUniform1i(glGetUniformLocation(program_, "u_texture"),
                    GLint(units.colour - gl::TextureUnits::kFirst));
        glUniform1i(glGetUniformLocation(program_, "u_texture_a"),
                    GLint(units.mask - gl::TextureUnits::kFirst));
        units_ = units;
    }
    return true;
}

void ShaderProgram::build() const {
    // Recorded before linking, so that a failed build is not repeated and logged again at each use
    // in the same context.
    generation_ = gl::contextGeneration();
    // Uniforms of a newly linked program are zero, as these caches now say. Even the identity
    // placement differs from that, so the first use sends it.
    projection_ = {};
    placement_ = {};
    program_ = linkProgram(fragmentSource_);
    if (program_ == 0)
        return;
    glUseProgram(program_);
    inUse = this;
    projectionLocation_ = glGetUniformLocation(program_, "u_projection");
    placementLocation_ = glGetUniformLocation(program_, "u_placement");
    // A new program samples unit 0 until told otherwise.
    units_ = {.colour = gl::TextureUnits::kFirst, .mask = gl::TextureUnits::kFirst};
}

} // namespace engine
