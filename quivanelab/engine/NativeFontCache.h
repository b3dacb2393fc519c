#pragma once

// A glyph atlas: the glyphs of one font at one size in one texture, packed row by row as they are asked for.
// A full atlas starts over, twice as large until it is 1024 wide, and has its users lay their text out again.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/platform/TextRendering.h"
#include "quivanelab/core/Delegate.h"

#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Texture2D;
} // namespace engine

namespace qv {

class NativeFont;

class NativeFontCache : public engine::Object {
public:
    struct GlyphRecord {
        char32_t character = 0;
        /// In pixels from the texture's top left.
        engine::Rect rect;
        int16_t xOffset = 0;
        int16_t yOffset = 0;
        int16_t xAdvance = 0;
    };

    /// Of the texture, which holds luminance and alpha.
    static constexpr int kBytesPerPixel = 2;

    /// The texture has been replaced by an empty one.
    quivane::delegates::CMultiDelegate1<NativeFontCache*> rebuildEvent;

    /// Autoreleased; null when the host has no font.
    static NativeFontCache* create(const std::string& name, int size, bool bold, engine::Size atlasSize);

    NativeFontCache();
    ~NativeFontCache() override;
    bool init(const std::string& name, int size, bool bold, engine::Size atlasSize);

    /// The record lasts until the next rebuild. A character that the font lacks shows as a space. Null when
    /// the atlas was found full: the caller then gives up its pass, which the rebuild has done anew.
    const GlyphRecord* getGlyph(char32_t code, bool onlyCached);
    const GlyphRecord* loadCharactor(char32_t code);
    const GlyphRecord* saveGlyph(char32_t code, const engine::Glyph& glyph);

    /// Replaces the texture by an empty one of that size, leaving the glyphs and the pen as they are.
    void createTexture(int width, int height);

    // Neither looks at the sender.
    /// Starts over with an empty texture. A lost context needs no such call: the texture keeps its pixels.
    void listenBackToForeground(engine::Object* sender);
    /// Forgets the glyphs, but not the room they take.
    void listenForeToBackground(engine::Object*) {
        purgeFontDefDictionary();
        purgeKerningDictionary();
    }
    void purgeFontDefDictionary() { glyphs_.clear(); }
    void purgeKerningDictionary() { kernings_.clear(); }

    engine::Texture2D* getTexture() const { return texture_; }
    uint32_t getDefaultHeight() const;

private:
    bool makeRoom(float width, int height);
    static std::span<const uint8_t> pixelsOf(std::span<const uint8_t> bitmap, int width, int height);
    bool copyTexels(std::span<const uint8_t> pixels, int height);
    void startOver();

    std::unique_ptr<NativeFont> font_;
    engine::Size size_;
    engine::Ref<engine::Texture2D> texture_;
    /// What the texture holds, from which it is rebuilt.
    std::shared_ptr<std::vector<uint8_t>> texels_;
    std::unordered_map<char32_t, GlyphRecord> glyphs_;
    /// Kept beside the glyphs and emptied with them. The native fonts give no kerning, so nothing fills it.
    std::unordered_map<char32_t, GlyphRecord> kernings_;
    int penX_ = 0;
    int rowY_ = 0;
    bool refillingLargest_ = false;
};

} // namespace qv
