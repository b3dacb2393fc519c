#pragma once

// The system's fonts at one size at a time, used as one: each character is drawn with the first font that has
// it, all on a common baseline.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct _TTF_Font;

namespace desktop {

/// How much of each pixel is covered by ink, top row first.
struct Coverage {
    Coverage(int width, int height);

    uint8_t* row(int y) { return values.data() + static_cast<size_t>(y) * width; }
    const uint8_t* row(int y) const { return values.data() + static_cast<size_t>(y) * width; }

    int width;
    int height;
    std::vector<uint8_t> values;
};

/// A mark that is drawn on the character before it.
bool isCombiningMark(char32_t c);

/// The length of the text's first character together with the combining marks that follow it.
size_t clusterLength(std::u32string_view text);

class FontStack {
public:
    FontStack(int size, bool bold, bool italic);
    ~FontStack();
    FontStack(const FontStack&) = delete;
    FontStack& operator=(const FontStack&) = delete;

    /// Draws at that size from now on. The fonts stay open from one size to the next, since each holds its
    /// tables in memory: a change of size costs only the glyphs that are drawn again.
    void setSize(int size);
    int size() const { return size_; }

    /// True when none of the fonts is installed.
    bool empty() const { return fonts_.empty(); }
    bool has(char32_t character) const;
    int lineHeight() const { return ascent_ + descent_; }

    int widthOf(std::u32string_view line) const;
    /// Draws one line with its top left at (x, y), clipped to the target.
    void draw(std::u32string_view line, Coverage& target, int x, int y) const;

private:
    /// A stretch of a line in one font.
    struct Run {
        _TTF_Font* font;
        std::u32string_view text;
    };

    _TTF_Font* fontFor(std::u32string_view cluster) const;
    /// The font of that place in the order of preference, opened when it is first needed: most texts need
    /// only the first, and each open font holds its tables in memory. Null past the last.
    _TTF_Font* fontAt(size_t index) const;
    std::vector<Run> splitIntoRuns(std::u32string_view line) const;

    bool bold_;
    bool italic_;
    /// Those opened so far, and the next file to open.
    mutable std::vector<_TTF_Font*> fonts_;
    mutable size_t nextFile_ = 0;
    int size_ = 0;
    int ascent_ = 0;
    int descent_ = 0;
};

} // namespace desktop
