/*
 * Measures and draws lines of text with several font files acting as one. A line is cut into
 * clusters, a character with its marks; neighbouring clusters that get the same font are joined
 * into runs, and both widthOf and draw work run by run. Fonts are opened lazily, even from const
 * methods, so looking up a rare character can grow the shared list. Runs are rendered by SDL_ttf
 * and merged into a Coverage on one baseline.
 */
#include "hosts/desktop/FontStack.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

namespace desktop {
namespace {

struct FontFile {
    const char* path;
    /// For shaping: an ISO 15924 code.
    const char* script;
};

/// In order of preference: Latin and Chinese, then Thai, then Vietnamese and symbols.
constexpr FontFile kFontFiles[] = {
    {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "Latn"},
    {"/usr/share/fonts/truetype/tlwg/Loma.ttf", "Thai"},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "Latn"},
};

/// In ems, with room for stacked Thai and Vietnamese marks.
constexpr double kAscent = 1.05;
constexpr double kDescent = 0.27;

/// The Chinese font draws these Vietnamese letters with the wrong marks, which makes them other words.
bool isMisdrawn(TTF_Font* font, char32_t c) {
    // A font that has 中 is taken for the Chinese one, so this doesn't depend on the order of the
    // files.
    return (c == U'ờ' || c == U'ỡ') && TTF_GlyphIsProvided32(font, U'中') != 0;
}

bool provides(TTF_Font* font, std::u32string_view text) {
    return std::ranges::all_of(
        text, [font](char32_t c) { return TTF_GlyphIsProvided32(font, c) != 0 && !isMisdrawn(font, c); });
}

/// SDL_ttf lowers the baseline of a picture whose glyphs rise above the font's ascent.
int baselineOf(TTF_Font* font, std::u32string_view text) {
    // With an ascent of 19 and a glyph that rises to 22, the baseline is 22 rows below the
    // picture's top.
    int baseline = TTF_FontAscent(font);
    for (const char32_t character : text) {
        int top = 0;
        if (TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, &top, nullptr) == 0)
            baseline = std::max(baseline, top);
    }
    return baseline;
}

/// The source has one byte a pixel, which is its coverage.
void overlay(const SDL_Surface& source, Coverage& target, int left, int top) {
    // Clips to the target: a left of -3 starts at source column 3, and a left of 6 in a target 10
    // wide leaves 4 columns.
    const int firstColumn = std::max(0, -left);
    const int endColumn = std::min(source.w, target.width - left);
    for (int y = std::max(0, -top); y < std::min(source.h, target.height - top); ++y) {
        const uint8_t* from = static_cast<const uint8_t*>(source.pixels) + y * source.pitch;
        uint8_t* to = target.row(top + y);
        // Keeping the larger coverage stops the empty background of one run from erasing ink of
        // its neighbour where they overlap.
        for (int x = firstColumn; x < endColumn; ++x)
            to[left + x] = std::max(to[left + x], from[x]);
    }
}

} // namespace

bool isCombiningMark(char32_t c) {
    const bool latinMark = c >= 0x0300 && c <= 0x036F;
    // U+0E32 is left out since it takes a place of its own; U+0E33 counts because its ring sits
    // over the consonant before it.
    const bool thaiMark = c == 0x0E31 || (c >= 0x0E33 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E);
    return latinMark || thaiMark;
}

Coverage::Coverage(int width, int height)
    : width(width), height(height), values(static_cast<size_t>(width) * height) {}

size_t clusterLength(std::u32string_view text) {
    // Is 0 just for empty text. A stray mark at the start still counts as 1, so splitIntoRuns
    // always moves forward.
    size_t length = std::min<size_t>(1, text.size());
    while (length < text.size() && isCombiningMark(text[length]))
        ++length;
    return length;
}

FontStack::FontStack(int size, bool bold, bool italic) : bold_(bold), italic_(italic) {
    // The size comes first, as fontAt opens files at size_. Opening the first font here makes
    // empty() meaningful: fontAt(0) goes on through the files until one opens.
    setSize(size);
    TTF_Init();
    fontAt(0);
}

TTF_Font* FontStack::fontAt(size_t index) const {
    // The index counts opened fonts, not files. If the first file is missing, index 0 is the
    // second file's font, and the missing one is not tried again.
    while (index >= fonts_.size() && nextFile_ < std::size(kFontFiles)) {
        const FontFile& file = kFontFiles[nextFile_++];
        TTF_Font* font = TTF_OpenFont(file.path, size_);
        if (!font) {
            engine::log("Cannot open the font %s", file.path);
            continue;
        }
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        TTF_SetFontScriptName(font, file.script);
        TTF_SetFontStyle(font, (bold_ ? TTF_STYLE_BOLD : 0) | (italic_ ? TTF_STYLE_ITALIC : 0));
        fonts_.push_back(font);
    }
    return index < fonts_.size() ? fonts_[index] : nullptr;
}

void FontStack::setSize(int size) {
    if (size == size_)
        return;
    // Fonts that are opened later get the new size from size_ in fontAt.
    for (TTF_Font* font : fonts_)
        TTF_SetFontSize(font, size);
    size_ = size;
    // At size 20 the ascent is 21 and the descent 5, a line height of 26.
    ascent_ = static_cast<int>(std::lround(size * kAscent));
    descent_ = static_cast<int>(std::lround(size * kDescent));
}

FontStack::~FontStack() {
    // The fonts must be closed while SDL_ttf is still initialised.
    for (TTF_Font* font : fonts_)
        TTF_CloseFont(font);
    TTF_Quit();
}

bool FontStack::has(char32_t character) const {
    for (size_t index = 0; TTF_Font* font = fontAt(index); ++index) {
        if (provides(font, {&character, 1}))
            return true;
    }
    return false;
}

// Looks first for a font with the whole cluster, then for one with just its base character, and
// last falls back to the first font. At least one font must be open.
TTF_Font* FontStack::fontFor(std::u32string_view cluster) const {
    for (const std::u32string_view needed : {cluster, cluster.substr(0, 1)}) {
        for (size_t index = 0; TTF_Font* font = fontAt(index); ++index) {
            if (provides(font, needed))
                return font;
        }
    }
    return fonts_.front();
}

std::vector<FontStack::Run> FontStack::splitIntoRuns(std::u32string_view line) const {
    std::vector<Run> runs;
    // Without fonts there are no runs, so the width is 0 and nothing is drawn.
    while (!line.empty() && !empty()) {
        const std::u32string_view cluster = line.substr(0, clusterLength(line));
        TTF_Font* font = fontFor(cluster);
        // The clusters are adjacent in the line, so the view can simply be lengthened. Runs point
        // into the caller's text and must not outlive it.
        if (!runs.empty() && runs.back().font == font)
            runs.back().text = {runs.back().text.data(), runs.back().text.size() + cluster.size()};
        else
            runs.push_back({font, cluster});
        line.remove_prefix(cluster.size());
    }
    return runs;
}

int FontStack::widthOf(std::u32string_view line) const {
    int total = 0;
    for (const Run& run : splitIntoRuns(line)) {
        int width = 0;
        TTF_SizeUTF8(run.font, engine::utf8::fromCodePoints(run.text).c_str(), &width, nullptr);
        total += width;
    }
    return total;
}

void FontStack::draw(std::u32string_view line, Coverage& target, int x, int y) const {
    constexpr SDL_Color kInk{0xFF, 0xFF, 0xFF, 0xFF};
    constexpr SDL_Color kPaper{0, 0, 0, 0xFF};
    for (const Run& run : splitIntoRuns(line)) {
        SDL_Surface* ink =
            TTF_RenderUTF8_Shaded(run.font, engine::utf8::fromCodePoints(run.text).c_str(), kInk, kPaper);
        if (!ink)
            continue;
        // Puts the run's baseline at y + ascent_. With an ascent_ of 21 and y of 0, a baseline of
        // 19 starts the picture at row 2; one of 22 starts it at -1, and overlay clips that row.
        overlay(*ink, target, x, y + ascent_ - baselineOf(run.font, run.text));
        x += ink->w;
        SDL_FreeSurface(ink);
    }
}

} // namespace desktop
