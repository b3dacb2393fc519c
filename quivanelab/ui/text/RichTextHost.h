#pragma once

// What the nodes that show rich text have in common: a text layer, and the ways to fill it.

#include "engine/text/TextSource.h"
#include "quivanelab/ui/text/TextLayer.h"

#include <string>
#include <string_view>

namespace qv {

class RichTextHost : public engine::TextSource {
public:
    /// Both replace the text. Markup without a root element leaves it empty and gives false.
    bool initFromFile(const std::string& path);
    bool initWithXMLText(const std::string& markup);

    void appendText(const AttributedString& text) { textLayer_.append(text); }
    void appendText(std::u32string_view text) { textLayer_.append(text); }
    void appendText(std::string_view utf8);
    void appendXMLText(const std::string& markup);
    void appendEndLine() { textLayer_.appendEndLine(); }
    void deleteLine(uint16_t index) { textLayer_.removeLine(index); }
    void deleteText(int start, int count) { textLayer_.deleteString(start, count); }
    void clearText() { textLayer_.clearString(); }

    TextLayer* getTextLayer() { return &textLayer_; }
    const TextLayer* getTextLayer() const { return &textLayer_; }
    std::string displayedText() const override { return textLayer_.getText().toString(); }

protected:
    explicit RichTextHost(float width) : textLayer_(width, TextAnchor::Left) {}
    ~RichTextHost() = default;

    TextLayer textLayer_;
};

} // namespace qv
