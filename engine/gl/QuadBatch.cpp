#include "engine/gl/QuadBatch.h"

#include "engine/gl/GLState.h"
#include "engine/gl/MatrixStack.h"
#include "engine/gl/ShaderProgram.h"

#include <GLES2/gl2.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr size_t kMaxQuads = 4096;
constexpr size_t kQuadVertices = 4;
constexpr std::array<uint16_t, 6> kQuadIndices{0, 1, 2, 2, 1, 3};
/// How many queued runs a quad may pass on its way back to a run of its material. Crowds gain little
/// beyond this, and the search stays cheap.
constexpr size_t kLookBack = 32;
/// A run of more quads is taken to cover all of its bounds, so that a search tests few boxes.
constexpr size_t kBoxesTested = 32;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

constexpr auto kIndices = [] {
    std::array<uint16_t, kMaxQuads * kQuadIndices.size()> indices{};
    for (size_t i = 0; i < indices.size(); ++i)
        indices[i] =
            uint16_t(i / kQuadIndices.size() * kQuadVertices + kQuadIndices[i % kQuadIndices.size()]);
    return indices;
}();

bool coversWhenOpaque(BlendFunc blend) {
    return blend == kBlendStraightAlpha || blend == kBlendPremultiplied;
}

size_t vertexCount(std::span<const float> positions, std::span<const float> texCoords) {
    return (texCoords.empty() ? positions.size() : std::min(positions.size(), texCoords.size())) / 2;
}

} // namespace

void QuadBatch::addRect(const Material& material, const Rect& rect, const TexRegion& region, Color4 color) {
    const float left = rect.minX();
    const float right = rect.maxX();
    const float bottom = rect.minY();
    const float top = rect.maxY();
    push(material, {{left, bottom, 1, region.s0, region.t0, color},
                    {right, bottom, 1, region.s1, region.t0, color},
                    {left, top, 1, region.s0, region.t1, color},
                    {right, top, 1, region.s1, region.t1, color}});
}

void QuadBatch::addQuads(const Material& material, std::span<const float> positions,
                         std::span<const float> texCoords, Color4 color) {
    const auto at = [&](size_t index) { return vertexAt(index, positions, texCoords, color); };
    const size_t count = vertexCount(positions, texCoords);
    for (size_t i = 0; i + kQuadVertices <= count; i += kQuadVertices)
        push(material, {at(i), at(i + 1), at(i + 2), at(i + 3)});
}

void QuadBatch::addFan(const Material& material, std::span<const float> positions,
                       std::span<const float> texCoords, Color4 color) {
    const auto at = [&](size_t index) { return vertexAt(index, positions, texCoords, color); };
    const size_t count = vertexCount(positions, texCoords);
    // A quad holds two triangles of the fan; an odd one out is paired with an empty one.
    for (size_t i = 1; i + 1 < count; i += 2)
        push(material, {at(i), at(0), at(i + 1), at(std::min(i + 2, count - 1))});
}

QuadBatch::Vertex QuadBatch::vertexAt(size_t index, std::span<const float> positions,
                                      std::span<const float> texCoords, Color4 color) {
    Vertex vertex{positions[2 * index], positions[2 * index + 1], 1, 0, 0, color};
    if (!texCoords.empty()) {
        vertex.s = texCoords[2 * index];
        vertex.t = texCoords[2 * index + 1];
    }
    return vertex;
}

void QuadBatch::Box::include(const Box& other) {
    left = std::min(left, other.left);
    bottom = std::min(bottom, other.bottom);
    right = std::max(right, other.right);
    top = std::max(top, other.top);
}

bool QuadBatch::Run::isFull() const {
    return vertices.size() == kMaxQuads * kQuadVertices;
}

bool QuadBatch::Run::overlaps(const Box& box) const {
    if (!bounds.overlaps(box))
        return false;
    return boxes.size() > kBoxesTested ||
           std::ranges::any_of(boxes, [&](const Box& b) { return b.overlaps(box); });
}

void QuadBatch::push(const Material& material, const Vertex (&quad)[4]) {
    if (!material.shader)
        return;
    const float* m = glm::value_ptr(modelView().top());
    Vertex placed[kQuadVertices];
    Box box{kInfinity, kInfinity, -kInfinity, -kInfinity};
    bool flat = true;
    for (size_t i = 0; i < kQuadVertices; ++i) {
        const auto& [x, y, w, s, t, color] = quad[i];
        placed[i] = {m[0] * x + m[4] * y + m[12],
                     m[1] * x + m[5] * y + m[13],
                     m[3] * x + m[7] * y + m[15],
                     s,
                     t,
                     color};
        box.include({placed[i].x, placed[i].y, placed[i].x, placed[i].y});
        flat &= placed[i].w == 1;
    }
    // A quad in perspective may land anywhere; NaN corners too.
    if (!flat || !(box.left <= box.right && box.bottom <= box.top))
        box = {-kInfinity, -kInfinity, kInfinity, kInfinity};

    Run* run = runFor(material, box);
    if (run) {
        run->bounds.include(box);
    } else {
        if (runCount_ == runs_.size())
            runs_.emplace_back();
        run = &runs_[runCount_++];
        run->material = material;
        run->vertices.clear();
        run->boxes.clear();
        run->bounds = box;
        run->translucent = false;
    }
    run->vertices.insert(run->vertices.end(), std::begin(placed), std::end(placed));
    run->boxes.push_back(box);
    run->translucent |= quad[0].color.a != 255;
    ++statistics_.quads;
}

QuadBatch::Run* QuadBatch::runFor(const Material& material, const Box& box) {
    const size_t oldest = runCount_ > kLookBack ? runCount_ - kLookBack : 0;
    for (size_t i = runCount_; i-- > oldest;) {
        Run& run = runs_[i];
        if (run.material == material)
            return run.isFull() ? nullptr : &run;
        if (run.overlaps(box))
            return nullptr;
    }
    return nullptr;
}

void QuadBatch::drawBuffer(const Material& material, uint32_t buffer, uint32_t offset, uint32_t count,
                           Color4 color) {
    if (!material.shader || buffer == 0 || count == 0)
        return;
    // What was queued before lies under these quads.
    flush();
    Material applied = material;
    if (material.opaque && color.a == 255 && coversWhenOpaque(material.blend))
        applied.blend = kBlendOpaque;
    // Column-major: x and y take the matrix's x, y and w rows, and the translation comes with the 1.
    const float* m = glm::value_ptr(modelView().top());
    const std::array<float, 16> placement{m[0], m[1], m[3], 0, m[4],  m[5],  m[7],  0,
                                          0,    0,    1,    0, m[12], m[13], m[15], 1};
    if (!gl::apply(applied, placement))
        return;
    constexpr uint32_t kStride = 4 * sizeof(float);
    // The arrays keep reading from the buffer between draws of its quads, as a set's tiles come one by one.
    const uint32_t skipped = offset % kStride;
    if (fedBuffer_ != buffer || skipped != 0) {
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glEnableVertexAttribArray(ShaderProgram::kPosition);
        glVertexAttribPointer(ShaderProgram::kPosition, 2, GL_FLOAT, GL_FALSE, kStride,
                              reinterpret_cast<const void*>(uintptr_t(skipped)));
        glEnableVertexAttribArray(ShaderProgram::kTexCoord);
        glVertexAttribPointer(ShaderProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, kStride,
                              reinterpret_cast<const void*>(uintptr_t(skipped) + 2 * sizeof(float)));
        // One colour for all: the batch's next draw feeds its vertices' colours again.
        glDisableVertexAttribArray(ShaderProgram::kColor);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        fedBuffer_ = skipped == 0 ? buffer : 0;
    }
    glVertexAttrib4f(ShaderProgram::kColor, float(color.r) / 255, float(color.g) / 255, float(color.b) / 255,
                     float(color.a) / 255);
    // Each quad a strip of its own, so that no triangle joins one quad to the next.
    const uint32_t first = offset / kStride;
    for (uint32_t quad = 0; quad < count; ++quad)
        glDrawArrays(GL_TRIANGLE_STRIP, GLint(first + quad * kQuadVertices), GLsizei(kQuadVertices));
    statistics_.drawCalls += count;
    statistics_.quads += count;
}

void QuadBatch::flush() {
    if (runCount_ == 0)
        return;
    upload();
    size_t first = 0;
    for (size_t i = 0; i < runCount_; ++i) {
        draw(runs_[i], first);
        first += runs_[i].vertices.size();
    }
    // Nothing else draws from buffers, but client arrays must keep working for whoever uses them.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    runCount_ = 0;
}

void QuadBatch::upload() {
    // The names of a lost context are meaningless, and may belong to something else by now.
    if (buffersGeneration_ != gl::contextGeneration()) {
        buffersGeneration_ = gl::contextGeneration();
        glGenBuffers(1, &vertexBuffer_);
        glGenBuffers(1, &indexBuffer_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(kIndices), kIndices.data(), GL_STATIC_DRAW);
    }
    uploaded_.clear();
    for (size_t i = 0; i < runCount_; ++i)
        uploaded_.insert(uploaded_.end(), runs_[i].vertices.begin(), runs_[i].vertices.end());
    // One copy for the whole flush: arrays in client memory would be copied by the driver call by call.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(uploaded_.size() * sizeof(Vertex)), uploaded_.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
}

void QuadBatch::forgetBuffer(uint32_t buffer) {
    if (fedBuffer_ == buffer)
        fedBuffer_ = 0;
}

void QuadBatch::draw(const Run& run, size_t first) {
    fedBuffer_ = 0;
    Material material = run.material;
    if (material.opaque && !run.translucent && coversWhenOpaque(material.blend))
        material.blend = kBlendOpaque;
    if (!gl::apply(material))
        return;
    const auto feed = [&](GLuint attribute, GLint components, GLenum type, size_t offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, components, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                              reinterpret_cast<const void*>(first * sizeof(Vertex) + offset));
    };
    feed(ShaderProgram::kPosition, 3, GL_FLOAT, offsetof(Vertex, x));
    feed(ShaderProgram::kTexCoord, 2, GL_FLOAT, offsetof(Vertex, s));
    feed(ShaderProgram::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

    const auto count = GLsizei(run.vertices.size() / kQuadVertices * kQuadIndices.size());
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, nullptr);
    ++statistics_.drawCalls;
}

void QuadBatch::reset() {
    runCount_ = 0;
    fedBuffer_ = 0;
    statistics_ = {};
}

QuadBatch& quadBatch() {
    // Never destroyed: a texture that a static object holds flushes the batch as it goes.
    static auto* const batch = new QuadBatch;
    return *batch;
}

Color4 vertexColor(float red, float green, float blue, float alpha) {
    const auto toByte = [](float channel) {
        return uint8_t(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
    };
    return {toByte(red), toByte(green), toByte(blue), toByte(alpha)};
}

Color4 premultiplied(Color4 color) {
    const auto times = [&](uint8_t channel) { return uint8_t((channel * color.a + 127) / 255); };
    return {times(color.r), times(color.g), times(color.b), color.a};
}

} // namespace engine
