#pragma once

// What follows a login at the account service: the server that the account used last, and up to two that the
// service recommends. A button leads on to the whole list.

#include "Classes/app/screen/Layout.h"
#include "Classes/login/servers/ServerList.h"
#include "engine/scene/Layer.h"

#include <map>

namespace quivane {

class RecomAndLastLoginUi : public engine::Layer {
public:
    using ServerEntryInfo = quivane::ServerEntryInfo;

    /// Null during a fast enter, which shows no servers.
    static RecomAndLastLoginUi* create(const std::string& recommendation);

    using Layer::init;
    bool init(const std::string& recommendation);

    /// Redraws the panel, unless it shows this text already.
    void updateAllData(const std::string& recommendation);
    /// One record of a recommendation; the saved login's server takes its address and states from it.
    static std::optional<ServerEntryInfo> parseUnitServer(std::string_view record);
    /// Draws one entry into its canvas; null hides the canvas.
    void updateUnitServer(engine::Node* canvas, const ServerEntryInfo* entry);
    /// Asks the account service for a fresh recommendation, every ten seconds.
    void requestNewServerList(float);

private:
    struct Places;

    void showRecommended(const Places& places, const std::vector<ServerEntryInfo>& entries);
    void choose(Layout::Component& button);
    void close();

    Layout layout_;
    /// Nothing before the first drawing, so that an empty first text is drawn too.
    std::optional<std::string> shownText_;
    std::optional<ServerEntryInfo> lastEntry_;
    /// The open servers, by their buttons.
    std::map<const engine::Node*, ServerEntryInfo> choices_;
};

} // namespace quivane
