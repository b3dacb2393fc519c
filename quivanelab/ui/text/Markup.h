#pragma once

// The rich-text markup. Any XML element styles its leading text and its children with the attributes "color"
// (AARRGGBB), "size", "face", "link" and "img"; a "br" element ends with a newline and a "p" with a space:
//
//     <f color="ff63ff02">+5<p/><l link="id=7|">Sword</l></f>
//
// Markup comes from the server and from other players, so what it can ask for is bounded.

#include "quivanelab/ui/text/AttributedString.h"

#include <optional>
#include <string>

namespace qv {

class XMLNode;

/// Deeper elements are dropped: the nesting is read by recursion, and the stack is the limit otherwise.
constexpr int kMaxMarkupDepth = 64;

/// What the root of a document inherits: white, size 16, face "song".
TextAttribute markupDefaultAttribute();

/// Appends `element` and its children to `text`.
void internalBuildXML(AttributedString& text, const XMLNode& element, const TextAttribute& inherited);

/// The rich text of a document, or nothing when it has no root element. Elements that stand side by side
/// are read one after the other.
std::optional<AttributedString> parseMarkup(const std::string& markup);
/// The same with the root's attribute `inherited` in place of the markup's default.
std::optional<AttributedString> parseMarkup(const std::string& markup, const TextAttribute& inherited);
std::optional<AttributedString> loadMarkup(const std::string& path);

} // namespace qv
