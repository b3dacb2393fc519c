#pragma once

// Everything on screen is drawn through this queue. Quads of one material become one draw call, whatever
// their matrices and colours: consecutive ones always, and a later one also when it overlaps nothing of
// another material that was queued since, so that the picture is the one that drawing in order gives.

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/gl/BlendFunc.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class ShaderProgram;

/// What a draw call cannot vary.
struct Material {
    const ShaderProgram* shader = nullptr;
    uint32_t texture = 0;
    uint32_t mask = 0;
    BlendFunc blend;
    /// A promise that every texel is opaque. Blending, which is dear, is then skipped where it can be.
    bool opaque = false;

    bool operator==(const Material&) const = default;
};

/// The texture coordinates at a rectangle's origin (s0, t0) and at its opposite corner (s1, t1).
struct TexRegion {
    float s0 = 0;
    float t0 = 0;
    float s1 = 1;
    float t1 = 1;
};

/// Positions pass through the current model-view matrix as they are added. Arrays hold x, y (or s, t) pairs;
/// `texCoords` is empty for a material without a texture. A material without a shader draws nothing.
class QuadBatch {
public:
    struct Statistics {
        uint32_t drawCalls = 0;
        uint32_t quads = 0;
    };

    void addRect(const Material& material, const Rect& rect, const TexRegion& region, Color4 color);
    /// Four vertices for each quad, in the order (x, y), (x + w, y), (x, y + h), (x + w, y + h).
    void addQuads(const Material& material, std::span<const float> positions,
                  std::span<const float> texCoords, Color4 color);
    /// A triangle fan about the first vertex.
    void addFan(const Material& material, std::span<const float> positions, std::span<const float> texCoords,
                Color4 color);

    /// Draws `count` quads from the array buffer `buffer` at once, after what is queued, through the current
    /// model-view matrix: from byte `offset` on, four vertices a quad in the order of `addQuads`, each of the
    /// floats x, y, s, t. A quad that is built once and kept in GL so costs no vertices here.
    void drawBuffer(const Material& material, uint32_t buffer, uint32_t offset, uint32_t count, Color4 color);

    /// For `gl::deleteBuffer`: the name may come back for another buffer.
    void forgetBuffer(uint32_t buffer);

    /// Draws what is queued. The functions of GLState.h do so where they must; raw GL calls need it first.
    void flush();
    /// Forgets what is queued, and the statistics.
    void reset();
    /// Counted since the frame began.
    const Statistics& statistics() const { return statistics_; }

private:
    struct Vertex {
        float x, y, w;
        float s, t;
        Color4 color;
    };

    static Vertex vertexAt(size_t index, std::span<const float> positions, std::span<const float> texCoords,
                           Color4 color);
    /// A quad's extent on screen, after the model-view matrix.
    struct Box {
        float left, bottom, right, top;

        bool overlaps(const Box& other) const {
            return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
        }
        void include(const Box& other);
    };

    /// The quads of one future draw call.
    struct Run {
        Material material;
        std::vector<Vertex> vertices;
        std::vector<Box> boxes;
        Box bounds{};
        bool translucent = false;

        bool isFull() const;
        bool overlaps(const Box& box) const;
    };

    void push(const Material& material, const Vertex (&quad)[4]);
    /// The run that a quad of that material and extent may join, or null.
    Run* runFor(const Material& material, const Box& box);
    /// Binds the buffers of the current context, made if need be, and fills the vertex buffer with the runs.
    void upload();
    /// `first` is the run's first vertex in the vertex buffer.
    void draw(const Run& run, size_t first);

    /// Runs [0, runCount_) are queued in drawing order; those after them keep their memory for later frames.
    std::vector<Run> runs_;
    size_t runCount_ = 0;
    /// The queued runs' vertices one after another, as the vertex buffer gets them.
    std::vector<Vertex> uploaded_;
    uint32_t vertexBuffer_ = 0;
    uint32_t indexBuffer_ = 0;
    uint32_t buffersGeneration_ = 0;
    /// The buffer that the arrays of `drawBuffer` read from, or 0.
    uint32_t fedBuffer_ = 0;
    Statistics statistics_;
};

QuadBatch& quadBatch();

/// Channels of 0 to 1, clamped, as a vertex colour.
Color4 vertexColor(float red, float green, float blue, float alpha);
/// The colour with its alpha multiplied into the other channels.
Color4 premultiplied(Color4 color);

} // namespace engine
