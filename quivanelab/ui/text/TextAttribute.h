#pragma once

// The style of one character of rich text. Each field has a value that means "not set".

#include "quivanelab/g2d/Color.h"

#include <string>

namespace qv {

enum class TextAnchor { Left = 0, Center = 1, Right = 2 };

struct TextAttribute {
    Color color{0, 0, 0, 0}; ///< Not set while its alpha is 0.
    float size = 0;          ///< In pixels.
    std::string face;
    std::string img; ///< A picture drawn in place of the character.
    std::string extra;
    std::string link; ///< Reported when the character is touched.
    bool underline = false;

    TextAttribute() = default;
    TextAttribute(const Color& color, float size, std::string face = {}, std::string img = {},
                  std::string extra = {}, std::string link = {}, bool underline = false);

    /// Whether anything but the underline is set.
    bool isValid() const;

    /// Overlays what `other` sets, and always its underline. Without `replace`, its link is appended to this
    /// one's instead.
    void combine(const TextAttribute& other, bool replace);
    static TextAttribute combine(const TextAttribute& base, const TextAttribute& overlay);
};

} // namespace qv
