/*
 * Holds the current transform with saved copies beneath it; the 2D operations edit the affected
 * columns in place, without a full matrix product.
 */
#include "engine/gl/MatrixStack.h"

#include "engine/base/Log.h"

#include <cmath>
#include <numbers>

namespace engine {

void MatrixStack::push() {
    saved_.push_back(top_);
}

void MatrixStack::pop() {
    if (saved_.empty())
        return log("matrix stack: pop without a push");
    top_ = saved_.back();
    saved_.pop_back();
}

void MatrixStack::reset() {
    top_ = glm::mat4(1.0f);
    saved_.clear();
}

void MatrixStack::translate(float x, float y) {
    // Column 3 holds the translation, so the shift runs along the current axes: from the identity,
    // scale(2, 2) and then translate(3, 0) moves by 6.
    top_[3] += top_[0] * x + top_[1] * y;
}

void MatrixStack::scale(float x, float y) {
    top_[0] *= x;
    top_[1] *= y;
}

void MatrixStack::rotate(float degrees) {
    // In double, so that a quarter turn leaves a tile exactly on the pixel grid.
    const double radians = degrees * std::numbers::pi / 180;
    const auto cosine = float(std::cos(radians));
    const auto sine = float(std::sin(radians));
    multiply(cosine, sine, -sine, cosine, 0, 0);
}

void MatrixStack::multiply(float a, float b, float c, float d, float tx, float ty) {
    // Comes before the axes change, since tx and ty are measured along the old ones.
    translate(tx, ty);
    // Copied because the second column still needs the old x axis.
    const glm::vec4 xAxis = top_[0];
    top_[0] = xAxis * a + top_[1] * b;
    top_[1] = xAxis * c + top_[1] * d;
}

void MatrixStack::multiply(const glm::mat4& matrix) {
    top_ *= matrix;
}

MatrixStack& modelView() {
    static MatrixStack stack;
    return stack;
}

} // namespace engine
