#pragma once

// The one way to ask a node what text it shows, whatever kind of label, box or input it is.

#include <string>

namespace engine {

class TextSource {
public:
    /// The UTF-8 text as the player sees it: a password is masked, and an empty field gives its placeholder.
    virtual std::string displayedText() const = 0;
    /// The face that the text was given, as it was named, or empty for a kind that has none. A host may draw
    /// every face alike; the name is kept all the same.
    virtual std::string fontFace() const { return {}; }

protected:
    ~TextSource() = default;
};

} // namespace engine
