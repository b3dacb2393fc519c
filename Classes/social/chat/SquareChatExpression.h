#pragma once

// The face pickers: `SelectFace` puts a face into the chat input, `SquareChatExpression` hands it to
// whoever opened it. A face stays open for the next one until it is closed.

#include "Classes/app/screen/Screen.h"

namespace quivane {

class ExpressionSelectListener {
public:
    virtual ~ExpressionSelectListener() = default;
    /// `tag` is the face's number, 0 to 19.
    virtual void onExpressionSelected(int tag) = 0;
};

class SelectFace : public Screen {
public:
    /// Autoreleased; null when the layout is missing.
    static SelectFace* node();
    bool init() override;

private:
    void onFace(qv_uiedit::UEComponent& cell);
};

class SquareChatExpression : public Screen {
public:
    /// Autoreleased; null when the layout is missing. The listener is not owned.
    static SquareChatExpression* create(ExpressionSelectListener* listener);

    explicit SquareChatExpression(ExpressionSelectListener* listener) : listener_(listener) {}
    bool init() override;
    /// A listener that goes before the picker calls this, so that no face reaches it.
    void forgetListener() { listener_ = nullptr; }

private:
    void onFace(qv_uiedit::UEComponent& cell);

    ExpressionSelectListener* listener_;
};

} // namespace quivane
