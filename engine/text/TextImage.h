#pragma once

// Turns a string into a picture with the host's fonts.

#include "engine/platform/TextRendering.h"
#include "engine/texture/Image.h"

namespace engine {

/// Premultiplied; empty when the text cannot be drawn.
Image renderText(const TextRequest& request);

} // namespace engine
