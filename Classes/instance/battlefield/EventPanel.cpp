/*
 * Helps panels that lie over the map: one function opens a layout and turns off touches on its
 * containers, the others put up countdown notices. A notice from the server is split into pattern
 * and title, then takes the same path as one made locally.
 */
#include "Classes/instance/battlefield/EventPanel.h"

#include "Classes/app/GameScene.h"
#include "Classes/app/screen/Layout.h"
#include "Classes/hud/message/GameMessCountdown.h"
#include "Classes/net/NetPackage.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"

namespace quivane {
namespace {

constexpr std::string_view kTitleBreak = "<br/>";

} // namespace

bool openEventPanel(Layout& layout, engine::Node& owner, const std::string& path,
                    std::initializer_list<const char*> canvases) {
    if (!layout.open(owner, path))
        return false;
    // The layout's top node, whatever its name, spans the panel: while it takes touches, none beside the
    // panel's own buttons would reach the map.
    if (ui::UEPRoot* root = layout.mainRoot())
        root->setEnable(false);
    layout.setEnabled("totalcontainers", false);
    for (const char* canvas : canvases)
        layout.setEnabled(canvas, false);
    return true;
}

void showTimedNotice(const std::string& pattern, float seconds, const std::string& title) {
    // Without a game scene the notice is dropped, not kept for later.
    if (GameScene* scene = GameScene::getInstance())
        scene->createGameMessCountdown()->showCountdown(pattern, seconds, title);
}

void showTitledNotice(NetPackage& package) {
    const uint32_t seconds = package.popU32();
    const std::string notice = package.popString();
    if (package.truncated())
        return;
    // Only the first break splits the text; later ones stay in the title. Without one, the whole
    // text is the pattern and the title stays empty.
    const size_t cut = notice.find(kTitleBreak);
    if (cut == std::string::npos)
        return showTimedNotice(notice, float(seconds));
    // With two characters before the break, cut is 2 and the title starts at 2 + 5 = 7.
    showTimedNotice(notice.substr(0, cut), float(seconds), notice.substr(cut + kTitleBreak.size()));
}

} // namespace quivane
