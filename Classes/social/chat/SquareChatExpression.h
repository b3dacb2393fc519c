#pragma once

// The face pickers: `SelectFace` puts a face into the chat input, `SquareChatExpression` hands it to
// whoever opened it. A picker stays open for the next face; a tap on its cover closes it.

#include "Classes/app/screen/Screen.h"
#include "engine/base/WeakListener.h"

namespace quivane {

class ExpressionSelectListener {
public:
    virtual ~ExpressionSelectListener() = default;
    /// `tag` is the face's number, 0 to 19.
    virtual void onExpressionSelected(int tag) = 0;
};

/// The grid of faces that both pickers show.
class FaceGrid : public Screen {
public:
    bool init() override;

protected:
    /// `face` is the face's number, 0 to 19.
    virtual void onFace(int face) = 0;
};

class SelectFace : public FaceGrid {
public:
    /// Autoreleased; null when the layout is missing.
    static SelectFace* node();

private:
    void onFace(int face) override;
};

class SquareChatExpression : public FaceGrid {
public:
    /// Autoreleased; null when the layout is missing. The listener is not owned.
    static SquareChatExpression* create(ExpressionSelectListener* listener);

    explicit SquareChatExpression(ExpressionSelectListener* listener) : listener_(listener) {}
    /// No face reaches the listener from now on. One that is an engine object need not call it as it goes.
    void forgetListener() { listener_.reset(); }

private:
    void onFace(int face) override;

    engine::WeakListener<ExpressionSelectListener> listener_; ///< The opener, which may go first.
};

} // namespace quivane
