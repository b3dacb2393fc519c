#pragma once

// One picture, turned and scaled about the centre of the box.

#include "quivanelab/uiedit/UEComponent.h"

namespace qv {
class UILayerImage;
}

namespace qv_uiedit {

class UEImageBox : public UEComponent {
public:
    UEImageBox();
    ~UEImageBox() override;

    /// The reference as the layout wrote it; empty without a picture.
    std::string getImagePath() const;

    void onRead(UIEdit& reader, const qv::XMLNode& element) override;
    void copyTo(engine::Node* node) override;
    void render(qv::Graphics2D* g) override;

protected:
    std::unique_ptr<qv::UILayerImage> image_;

private:
    float imageRotation_ = 0;
    float imageScaleX_ = 1;
    float imageScaleY_ = 1;
};

} // namespace qv_uiedit
