/*
 * Draws a short choice of servers from a recommendation text: the text is split into records, each
 * record is parsed, and the recommended ones fill canvases of the layout along with the server
 * used last. updateAllData does the drawing for init and can run again later with a newer text.
 * Each drawing collects the open servers in choices_, keyed by the button that stands for them,
 * and a tap looks its button up there. A timer asks for a new list at intervals.
 */
#include "Classes/login/servers/RecomAndLastLoginUi.h"

#include "Classes/app/CloseChild.h"
#include "Classes/app/MainController.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/login/LoginData.h"
#include "Classes/login/LoginScene.h"
#include "Classes/login/servers/ServerChoice.h"
#include "quivanelab/uiedit/kinds/UELabel.h"

namespace quivane {

/// The canvases of two recommended servers, and that of a single one.
struct RecomAndLastLoginUi::Places {
    const char* first;
    const char* second;
    const char* single;
};

namespace {

constexpr float kRefreshSeconds = 10;

/// An entry's canvas starts with two nested layouts: the form of a closed server, and that of an open one.
/// Shows the one that fits and gives it; empty when there is none.
LayoutView showForm(engine::Node& canvas, bool open) {
    LayoutView shown;
    // The canvas must have at least two children, which updateUnitServer checks before it calls.
    // Both forms are visited even after a match, so that the one that does not fit is hidden.
    for (const int index : {0, 1}) {
        const LayoutView form = canvas.getChildren()[index];
        const bool fits = !shown && form.has(open ? "liuchang" : "weihu");
        form.root()->setVisible(fits);
        if (fits)
            shown = form;
    }
    return shown;
}

void showNameText(LayoutView form, const std::string& name) {
    // Only the first of these labels that the form has takes the name; a form with none of them is
    // left as it is.
    for (const char* label : {"sj", "sj1", "sj2", "sj3", "sj4", "sj5"}) {
        if (form.find<qv_uiedit::UELabel>(label))
            return form.setText(label, name);
    }
}

} // namespace

RecomAndLastLoginUi* RecomAndLastLoginUi::create(const std::string& recommendation) {
    return engine::create<RecomAndLastLoginUi>(recommendation);
}

bool RecomAndLastLoginUi::init(const std::string& recommendation) {
    // A fast enter fails here, before the layout is loaded.
    if (!Layer::init() || MainController::loginData->fastEnter ||
        !layout_.open(*this, "denglu_ui/ui_tuijianfu.gui.xml"))
        return false;
    setScaleY(-1);
    layout_.onTap("fuwuqi", {this, &RecomAndLastLoginUi::choose});
    layout_.onTap("button1", [this] {
        LoginScene::getInstance()->changeToServerList();
        close();
    });
    layout_.onTap("close", [this] {
        close();
        LoginScene::getInstance()->returnToLogin();
    });
    updateAllData(recommendation);
    schedule(&RecomAndLastLoginUi::requestNewServerList, kRefreshSeconds);
    return true;
}

void RecomAndLastLoginUi::updateAllData(const std::string& recommendation) {
    if (recommendation == shownText_)
        return;
    shownText_ = recommendation;
    // The buttons are reused from one drawing to the next, so one that now stands for a closed
    // server must not keep its earlier choice.
    choices_.clear();

    std::vector<ServerEntryInfo> entries;
    for (const std::string_view record : recommendationRecords(recommendation)) {
        // Parsing also refreshes the saved last server when its record turns up, so this loop has
        // to run before lastServer() is read below. A record that is not recommended is not drawn
        // but still has that effect.
        if (auto entry = parseUnitServer(record); entry && entry->recommended)
            entries.push_back(std::move(*entry));
    }

    const bool returning = hasLastServer();
    layout_.setVisible("fuq", returning);
    layout_.setVisible("fuq1", !returning);
    if (!returning)
        return showRecommended({"nk30", "nk4", "nk5"}, entries);
    lastEntry_ = lastServer();
    updateUnitServer(layout_.get("nk3"), &*lastEntry_);
    showRecommended({"nk", "nk1", "nk2"}, entries);
}

std::optional<ServerEntryInfo> RecomAndLastLoginUi::parseUnitServer(std::string_view record) {
    // The qualifier reaches the free function; without it the name would find this method and call
    // itself.
    auto entry = quivane::parseUnitServer(record);
    if (entry && isLastServer(entry->areaId, entry->server))
        updateLastServer(entry->server);
    return entry;
}

void RecomAndLastLoginUi::showRecommended(const Places& places, const std::vector<ServerEntryInfo>& entries) {
    // One entry goes to the single canvas and two fill the pair. With any other count all three
    // canvases are hidden.
    const bool two = entries.size() == 2;
    const std::pair<const char*, const ServerEntryInfo*> drawn[] = {
        {places.first, two ? &entries[0] : nullptr},
        {places.second, two ? &entries[1] : nullptr},
        {places.single, entries.size() == 1 ? &entries[0] : nullptr},
    };
    for (const auto& [place, entry] : drawn) {
        if (entry)
            updateUnitServer(layout_.get(place), entry);
        else
            layout_.hide(place);
    }
}

void RecomAndLastLoginUi::updateUnitServer(engine::Node* canvas, const ServerEntryInfo* entry) {
    if (!canvas || canvas->getChildrenCount() < 2)
        return;
    // A null entry hides the canvas and gives an empty form, so the method ends just below.
    canvas->setVisible(entry != nullptr);
    const LayoutView form = entry ? showForm(*canvas, entry->server.isOpen()) : LayoutView();
    if (!form)
        return;

    const ServerListInfo& server = entry->server;
    // A closed server gets no choice, so a tap on its button finds nothing in choose and brings up
    // the maintenance box.
    if (server.isOpen()) {
        choices_[form.get("fuwuqi")] = *entry;
        if (server.workState <= ServerListInfo::kFull)
            showWorkState(form, server.workState);
    }
    showShowState(form, server.showState);
    // The box holds the name picture alone: whatever it held goes, the layout's own components too.
    if (Layout::Component* box = form.get("mingzi")) {
        form.empty("mingzi");
        place(box, uprightSprite(namePicture(entry->areaId, server)));
    }
    showNameText(form, server.serverName);
    showLastRole(form, server.lastRole);
}

void RecomAndLastLoginUi::requestNewServerList(float) {
    requestServerList();
}

void RecomAndLastLoginUi::choose(Layout::Component& button) {
    const auto choice = choices_.find(&button);
    if (choice == choices_.end())
        return showMaintenanceBox();
    connectToServer(choice->second.areaId, choice->second.server);
    LoginScene::InitVeltraServer(choice->second.server.picId);
}

void RecomAndLastLoginUi::close() {
    CloseChild::closeChild(this, nullptr, nullptr, true);
}

} // namespace quivane
