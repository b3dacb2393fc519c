#pragma once

// The model-view matrix stack that every node and renderer shares. It lives on the CPU: QuadBatch applies it
// to each vertex, so changing it never costs a draw call.

#include <glm/mat4x4.hpp>

#include <vector>

namespace engine {

/// Operations multiply on the right: the last one issued is the first that a vertex meets.
class MatrixStack {
public:
    void push();
    /// A pop without a push is logged and ignored.
    void pop();
    /// Back to a single identity matrix.
    void reset();

    void translate(float x, float y);
    void scale(float x, float y);
    /// From the x axis towards the y axis.
    void rotate(float degrees);
    /// x' = a x + c y + tx, y' = b x + d y + ty.
    void multiply(float a, float b, float c, float d, float tx, float ty);
    /// Drawing drops z and divides by w, so a matrix may turn a node in depth, with perspective.
    void multiply(const glm::mat4& matrix);

    void load(const glm::mat4& matrix) { top_ = matrix; }
    const glm::mat4& top() const { return top_; }

private:
    glm::mat4 top_{1.0f};
    std::vector<glm::mat4> saved_;
};

MatrixStack& modelView();

/// Restores the model-view matrix at the end of its scope.
class MatrixScope {
public:
    MatrixScope() { modelView().push(); }
    ~MatrixScope() { modelView().pop(); }
    MatrixScope(const MatrixScope&) = delete;
    MatrixScope& operator=(const MatrixScope&) = delete;
};

} // namespace engine
