#pragma once

// Keeps the glyph atlases by name, so that all labels of one size share one.

#include "engine/base/Ref.h"

#include <map>
#include <string>

namespace qv {

class NativeFontCache;

class NativeFontManager {
public:
    static NativeFontManager* sharedNativeFontManager();

    /// Null when there is none.
    NativeFontCache* getFontCacheForName(const std::string& name) const;
    void setFontCacheForName(const std::string& name, NativeFontCache* cache);
    /// For when the host goes before the process does: the atlases hold its fonts.
    void removeAllFontCaches() { caches_.clear(); }

    void dumpFontCacheMemory() const;

private:
    std::map<std::string, engine::Ref<NativeFontCache>> caches_;
};

} // namespace qv
