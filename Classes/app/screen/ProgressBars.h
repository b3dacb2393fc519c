#pragma once

// Canvases of a layout that show a share of their width, as HP, MP and experience bars do: each keeps the
// width that the layout gave it as its whole.
//
//     bars_.attach(layout_, {"hpshow", "spshow"});
//     bars_.set("hpshow", hp, maxHp);

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>

namespace quivane {

class LayoutView;

class ProgressBars {
public:
    /// Takes each canvas's present width as its whole, and clips what it holds. `view` must outlive this.
    void attach(const LayoutView& view, std::initializer_list<const char*> names);
    /// `ratio` is clamped to 0..1. A bar that was not attached is left alone.
    void setShowBarSize(const std::string& name, float ratio) const;
    /// The share `value` / `maximum`, none for a maximum of 0.
    static float share(uint32_t value, uint32_t maximum);
    /// The bar at that share.
    void set(const std::string& name, uint32_t value, uint32_t maximum) const;

private:
    const LayoutView* view_ = nullptr;
    std::map<std::string, uint16_t, std::less<>> widths_;
};

} // namespace quivane
