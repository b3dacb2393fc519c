/*
 * Has the host draw a text and wraps the result as a premultiplied image, empty without a host or
 * a positive size.
 */
#include "engine/text/TextImage.h"

#include "engine/platform/Host.h"

namespace engine {

Image renderText(const TextRequest& request) {
    Host* host = Host::find();
    if (!host || request.size <= 0)
        return {};
    TextBitmap bitmap = host->renderText(request);
    return {bitmap.width, bitmap.height, std::move(bitmap.pixels), Image::Alpha::Premultiplied};
}

} // namespace engine
