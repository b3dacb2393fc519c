#include "hosts/desktop/TextRasterizer.h"

#include <algorithm>
#include <vector>

#include "engine/base/Utf8.h"

namespace desktop {
namespace {

namespace align = engine::text_align;

constexpr int kMaxFontSize = 512;
/// The sizes whose fonts stay open together.
constexpr size_t kSizesKept = 4;
constexpr int kMaxPictureSide = 8192;
/// A text from the server may wrap into any number of lines: past this many pixels (32 MiB in colour, as
/// large as a texture the target takes) it is not drawn.
constexpr int64_t kMaxPicturePixels = int64_t{1} << 23;
constexpr int kOutlineUnitsPerPixel = 8;
constexpr int kMaxOutlinePixels = 8;
/// From here on come the scripts that may break between any two characters.
constexpr char32_t kFirstIdeograph = 0x2E80;
/// The luminance of a glyph's pixels: white, with the coverage as alpha.
constexpr uint8_t kWhite = 0xFF;

using Line = std::u32string_view;

/// Decodes a text, with tabs as blanks and without the other control characters but "\n".
std::u32string printable(const std::string& utf8) {
    std::u32string text = engine::utf8::toCodePoints(utf8);
    std::ranges::replace(text, U'\t', U' ');
    std::erase_if(text, [](char32_t c) { return c < U' ' && c != U'\n'; });
    return text;
}

bool mayBreakBefore(Line text, size_t index) {
    const char32_t before = text[index - 1];
    return before == U' ' || text[index] == U' ' || before >= kFirstIdeograph ||
           text[index] >= kFirstIdeograph;
}

/// How much of a paragraph goes on its first line: whole words where possible, and at least one cluster.
/// A line's width grows with its clusters, so the longest line that fits is searched for, widening by
/// doubling and then halving: a long text from outside is measured some times for each line, not once for
/// each cluster.
size_t fittingLength(const FontStack& fonts, Line paragraph, int width) {
    // The ends of the paragraph's clusters, as far as the search has needed them.
    std::vector<size_t> ends{clusterLength(paragraph)};
    const auto reaches = [&](size_t count) {
        while (ends.size() < count && ends.back() < paragraph.size())
            ends.push_back(ends.back() + clusterLength(paragraph.substr(ends.back())));
        return ends.size() >= count;
    };
    const auto fits = [&](size_t count) {
        return fonts.widthOf(paragraph.substr(0, ends[count - 1])) <= width;
    };

    // `fitting` clusters fit, and `tooMany` don't; there are fewer than `tooMany` when it is not reached.
    size_t fitting = 1;
    size_t tooMany = 2;
    while (reaches(tooMany) && fits(tooMany)) {
        fitting = tooMany;
        tooMany *= 2;
    }
    if (!reaches(tooMany))
        tooMany = ends.size() + 1;
    while (tooMany - fitting > 1) {
        const size_t middle = fitting + (tooMany - fitting) / 2;
        if (fits(middle))
            fitting = middle;
        else
            tooMany = middle;
    }
    if (ends[fitting - 1] == paragraph.size())
        return paragraph.size();
    for (size_t count = fitting; count >= 1; --count) {
        if (mayBreakBefore(paragraph, ends[count - 1]))
            return ends[count - 1];
    }
    return ends[fitting - 1];
}

void appendWrapped(const FontStack& fonts, Line paragraph, int width, std::vector<Line>& lines) {
    do {
        const size_t length = fittingLength(fonts, paragraph, width);
        const Line line = paragraph.substr(0, length);
        lines.push_back(line.substr(0, line.find_last_not_of(U' ') + 1));
        paragraph.remove_prefix(std::min(paragraph.find_first_not_of(U' ', length), paragraph.size()));
    } while (!paragraph.empty());
}

constexpr int kNoWrap = INT32_MAX;

std::vector<Line> breakIntoLines(const FontStack& fonts, Line text, int width) {
    std::vector<Line> lines;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(U'\n', start), text.size());
        const Line paragraph = text.substr(start, end - start);
        if (width != kNoWrap && fonts.widthOf(paragraph) > width)
            appendWrapped(fonts, paragraph, width, lines);
        else
            lines.push_back(paragraph);
        start = end + 1;
    }
    return lines;
}

int horizontalOffset(int alignment, int spare) {
    const int horizontal = alignment & align::kHorizontalMask;
    if (horizontal == align::kCenter)
        return spare / 2;
    return horizontal == align::kRight ? spare : 0;
}

/// Of several lines that don't fit, the first stay visible.
int verticalOffset(int alignment, int spare, size_t lineCount) {
    const int vertical = alignment & align::kVerticalMask;
    if (spare < 0 && lineCount > 1)
        return 0;
    if (vertical == align::kMiddle)
        return spare / 2;
    return vertical == align::kBottom ? spare : 0;
}

void addShifted(const Coverage& source, int dx, int dy, Coverage& target) {
    for (int y = std::max(0, dy); y < std::min(source.height, source.height + dy); ++y) {
        const uint8_t* from = source.row(y - dy);
        uint8_t* to = target.row(y);
        for (int x = std::max(0, dx); x < std::min(source.width, source.width + dx); ++x)
            to[x] = static_cast<uint8_t>(std::min(0xFF, to[x] + from[x - dx]));
    }
}

/// The ink spread over a disc. Coverage adds up, so that thin strokes get a solid outline too.
Coverage outlineOf(const Coverage& ink, int radius) {
    Coverage outline(ink.width, ink.height);
    if (radius == 0)
        return outline;
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            if (dx * dx + dy * dy <= radius * (radius + 1))
                addShifted(ink, dx, dy, outline);
        }
    }
    return outline;
}

/// The ink's colour over the outline's by their coverage, premultiplied, with the coverage of both in alpha.
engine::TextBitmap paint(const Coverage& ink, const Coverage& outline, const engine::TextRequest& request) {
    engine::TextBitmap bitmap{ink.width, ink.height, std::vector<uint8_t>(ink.values.size() * 4)};
    const uint8_t* inkValue = ink.values.data();
    const uint8_t* outlineValue = outline.values.data();
    uint8_t* out = bitmap.pixels.data();
    for (size_t left = ink.values.size(); left > 0; --left) {
        const uint32_t front = *inkValue++;
        const uint32_t behind = *outlineValue++ * (0xFF - front) / 0xFF;
        for (int shift = 16; shift >= 0; shift -= 8) {
            const uint32_t inkChannel = request.color >> shift & 0xFF;
            const uint32_t outlineChannel = request.outlineColor >> shift & 0xFF;
            *out++ = static_cast<uint8_t>((inkChannel * front + outlineChannel * behind) / 0xFF);
        }
        *out++ = static_cast<uint8_t>(front + behind);
    }
    return bitmap;
}

class SystemGlyphFont final : public engine::GlyphFont {
public:
    void setFont(const std::string&, int size, bool bold, bool italic) override {
        fonts_.emplace(std::clamp(size, 1, kMaxFontSize), bold, italic);
    }

    int getHeight() override { return fonts_ ? fonts_->lineHeight() : 0; }

    bool loadCharactor(char32_t code, engine::Glyph* glyph) override {
        // As the shell's font: one UTF-16 unit.
        const std::u32string text(1, char16_t(code));
        const int width = fonts_ && fonts_->has(text[0]) ? fonts_->widthOf(text) : 0;
        if (width == 0)
            return false;
        Coverage ink(width, fonts_->lineHeight());
        fonts_->draw(text, ink, 0, 0);
        glyph->width = float(ink.width);
        glyph->height = float(ink.height);
        glyph->advance = float(ink.width);
        glyph->bitmap.clear();
        for (const uint8_t alpha : ink.values)
            glyph->bitmap.insert(glyph->bitmap.end(), {kWhite, alpha});
        return true;
    }

private:
    std::optional<FontStack> fonts_;
};

} // namespace

FontStack& TextRasterizer::fontsAt(int size) {
    auto found = std::ranges::find(recentSizes_, size, &FontStack::size);
    if (found == recentSizes_.end()) {
        if (recentSizes_.size() < kSizesKept)
            recentSizes_.push_back(std::make_unique<FontStack>(size, false, false));
        else
            recentSizes_.back()->setSize(size);
        found = std::prev(recentSizes_.end());
    }
    std::rotate(recentSizes_.begin(), found, std::next(found));
    return *recentSizes_.front();
}

engine::TextBitmap TextRasterizer::render(const engine::TextRequest& request) {
    if (request.size <= 0 || request.size > kMaxFontSize)
        return {};
    const std::lock_guard lock(fontsLock_);
    const FontStack& fonts = fontsAt(request.size);
    const int outlineWidth = std::clamp(request.outlineWidth, 0, kMaxOutlinePixels * kOutlineUnitsPerPixel);
    const int margin = (outlineWidth + kOutlineUnitsPerPixel - 1) / kOutlineUnitsPerPixel;

    const std::u32string text = printable(request.text);
    // A mark with no letter to sit on takes no room.
    if (!text.empty() && std::ranges::all_of(text, isCombiningMark))
        return {};
    const int wrapWidth = request.width > 0 ? request.width - 2 * margin : kNoWrap;
    const std::vector<Line> lines = breakIntoLines(fonts, text, wrapWidth);
    std::vector<int> lineWidths;
    for (const Line line : lines)
        lineWidths.push_back(fonts.widthOf(line) + 2 * margin);
    const int textHeight = static_cast<int>(lines.size()) * fonts.lineHeight() + 2 * margin;

    const int width = request.width > 0 ? request.width : std::ranges::max(lineWidths);
    const int height = request.height > 0 ? request.height : textHeight;
    const bool nothingToShow = width == 0 || (text.empty() && request.width <= 0);
    const bool tooLarge =
        width > kMaxPictureSide || height > kMaxPictureSide || int64_t{width} * height > kMaxPicturePixels;
    if (fonts.empty() || nothingToShow || tooLarge)
        return {};

    Coverage ink(width, height);
    int top = margin + verticalOffset(request.alignment, height - textHeight, lines.size());
    for (size_t i = 0; i < lines.size(); ++i, top += fonts.lineHeight())
        fonts.draw(lines[i], ink, margin + horizontalOffset(request.alignment, width - lineWidths[i]), top);
    return paint(ink, outlineOf(ink, margin), request);
}

std::unique_ptr<engine::GlyphFont> TextRasterizer::createGlyphFont() {
    return std::make_unique<SystemGlyphFont>();
}

} // namespace desktop
