#pragma once

// Glyphs drawn by an instance of the shell's font class, which hands each one's pixels to a native
// call-back before its `loadCharactor` returns.

#include <jni.h>

#include <memory>

#include "engine/platform/TextRendering.h"

namespace android {

class JavaFont final : public engine::GlyphFont {
public:
    /// Null when the shell lacks the class or one of its methods.
    static std::unique_ptr<JavaFont> create();

    ~JavaFont() override;
    JavaFont(const JavaFont&) = delete;
    JavaFont& operator=(const JavaFont&) = delete;

    void setFont(const std::string& face, int size, bool bold, bool italic) override;
    int getHeight() override;
    /// The shell's font draws the character, cut to one UTF-16 unit, and hands its pixels to the call-back,
    /// which writes them into `glyph`.
    bool loadCharactor(char32_t code, engine::Glyph* glyph) override;

private:
    JavaFont() = default;

    /// A global reference.
    jobject font_ = nullptr;
    jmethodID setFont_ = nullptr;
    jmethodID getHeight_ = nullptr;
    jmethodID loadCharactor_ = nullptr;
};

} // namespace android
