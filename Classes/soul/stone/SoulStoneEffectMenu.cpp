#include "Classes/soul/stone/SoulStoneEffectMenu.h"

#include "Classes/app/Text.h"
#include "Classes/app/widget/TextShowParse.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"

#include <cstdlib>

namespace quivane {
namespace {

/// Holds the number of effects; each has three texts after it: its name, its lowest and its highest value.
constexpr TextId kEffectCount{TextFile::Menu, 1000};
constexpr float kColumnInset = 15;
constexpr float kViewShare = 0.4f;
constexpr uint32_t kTextColor = 0xFFFFFFF;

} // namespace

SoulStoneEffectMenu* SoulStoneEffectMenu::create() {
    return engine::create<SoulStoneEffectMenu>();
}

bool SoulStoneEffectMenu::init() {
    // Modal: the stones of the list beneath would otherwise take the touches beside the effects and open a
    // stone's detail under them.
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    Layout::Component* list = layout_.get("nr");
    if (!list)
        return true;
    const float width = list->getWidth();
    const int count = std::atoi(text(kEffectCount).c_str());
    TextId next = kEffectCount + 1;
    for (int index = 2; index < count + 2; ++index, next = next + 3) {
        auto* view = TextShowParse::node(int(width * kViewShare), 0, qv::COLOR_BLACK);
        view->parseTxt(qv::stringFormat("{0%s}  {1%s}~{2%s}", text(next), text(next + 1), text(next + 2)),
                       kTextColor);
        view->setPosition(width * 0.5f * float(index % 2) + kColumnInset,
                          view->getContentSize().height * float(index / 2));
        list->addChild(view);
    }
    return true;
}

} // namespace quivane
