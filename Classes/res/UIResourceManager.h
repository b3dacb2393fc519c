#pragma once

// The editor project of the UI's effects.

#include "quivanelab/res/G2DStudio.h"

namespace quivane {

class UIResourceManager final : public qv::G2DStudio {
public:
    static UIResourceManager* getInstance();
    ~UIResourceManager() override;

private:
    UIResourceManager();
};

} // namespace quivane
