#pragma once

// The content editor saves an object as an element with one child element for each field. These read such
// fields; one that is absent reads as empty, 0 or false.

#include "quivanelab/core/XMLNode.h"

#include <span>

namespace qv_g2d {

inline std::string textField(const qv::XMLNode& object, std::string_view name) {
    const qv::XMLNode* field = object.findChild(name);
    return field ? field->getValue() : std::string();
}

inline int32_t intField(const qv::XMLNode& object, std::string_view name) {
    const qv::XMLNode* field = object.findChild(name);
    return field ? field->getValueAsInt() : 0;
}

inline float floatField(const qv::XMLNode& object, std::string_view name, float whenAbsent = 0) {
    const qv::XMLNode* field = object.findChild(name);
    return field ? field->getValueAsFloat() : whenAbsent;
}

inline bool boolField(const qv::XMLNode& object, std::string_view name) {
    const qv::XMLNode* field = object.findChild(name);
    return field && field->getValueAsBool();
}

/// The elements of a field that is a list.
inline std::span<const std::unique_ptr<qv::XMLNode>> listField(const qv::XMLNode& object,
                                                               std::string_view name) {
    if (const qv::XMLNode* field = object.findChild(name))
        return field->children();
    return {};
}

} // namespace qv_g2d
