/*
 * Turns server records into what an entry shows, and a choice into a connection. The saved login's
 * server lives in static fields of `LoginScene`: `lastServer` gathers them into one entry,
 * `isLastServer` compares ids with them, and `updateLastServer` writes newer values back. The
 * drawing functions set components both on and off and remove what they added before, so they can
 * run again on the same entry. `connectToServer` fills the shared `MainController::loginData`
 * first and then connects from it, so that record has to exist by then.
 */
#include "Classes/login/servers/ServerChoice.h"

#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/login/LoginData.h"
#include "Classes/login/LoginScene.h"
#include "Classes/login/RoleProperty.h"
#include "Classes/net/HttpServiceController.h"

namespace quivane {

namespace {

constexpr TextId kUnderMaintenance{TextFile::Warning, 182};
constexpr TextId kRoleLevel{TextFile::Attribute, 101};

// Tags of the nodes that `showLastRole` adds. It finds the nodes of an earlier call by them, so no
// other child of the same parent may use these numbers.
constexpr int kPortraitTag = 4096;
constexpr int kLevelTag = 4097;
constexpr int kProfessionTag = 4098;
constexpr engine::Point kPortraitOffset{-5, -15};
constexpr float kLevelGap = 4;
constexpr float kRoleFontSize = 12;
constexpr char kRoleFont[] = "song";
constexpr Rgb kProfessionColor = 0x00FFFF;

// An area id of 0 still gives a folder of its own, "area_0/", since only a missing id selects the
// plain folder.
std::string pictureFolder(std::optional<int32_t> areaId) {
    return "ui_edit/res/small_picture/" + (areaId ? "area_" + std::to_string(*areaId) + "/" : "");
}

// Any gender other than 1 shares one pair of portraits, and any race other than `kHuman` is drawn
// as the second race.
std::string portraitOf(const ServerListInfo::LastRole& role) {
    const bool human = role.race == RoleProperty::kHuman;
    const char* name = role.gender == 1 ? (human ? "zjm59" : "zjm56") : (human ? "zjm58" : "zjm57");
    return std::string("ui_edit/res/big_picture/bui/") + name + ".png";
}

// Returns the label so that the caller can place the next one by its height.
engine::Node* addRoleLabel(engine::Node& parent, const std::string& words, Rgb color, engine::Point position,
                           int tag) {
    auto* label = outlinedLabel(words, kRoleFontSize, color, kRoleFont);
    label->setPosition(position);
    parent.addChild(label, 0, tag);
    return label;
}

} // namespace

// A negative picture number stands for no last server; 0 is a valid one.
bool hasLastServer() {
    return MainController::loginData->lastPicId >= 0;
}

// All three ids must agree, so a server with the same zone and server id in another area does not
// count.
bool isLastServer(int32_t areaId, const ServerListInfo& server) {
    return areaId == LoginScene::s_preAreaId && server.zoneId == LoginScene::preZoneId &&
           server.serverId == LoginScene::preServerId;
}

// The name and `number` stay at their defaults and `recommended` stays false, because nothing is
// taken over for them here.
ServerEntryInfo lastServer() {
    ServerEntryInfo last{.areaId = LoginScene::s_preAreaId,
                         .server = {.workState = LoginScene::m_sPreWorkState,
                                    .zoneId = LoginScene::preZoneId,
                                    .serverId = LoginScene::preServerId,
                                    .showState = LoginScene::m_sPreShowState,
                                    .picId = LoginScene::prePicId,
                                    .address = LoginScene::preIp,
                                    .port = LoginScene::prePort}};
    last.server.setRoleInfo(LoginScene::m_sPreLv, LoginScene::m_sPreGender, LoginScene::m_sPreProId,
                            LoginScene::m_sPreNation);
    return last;
}

// Leaves the ids, the picture and the role as they are and checks nothing, so pass only a server
// that `isLastServer` accepts.
void updateLastServer(const ServerListInfo& server) {
    LoginScene::preIp = server.address;
    LoginScene::prePort = server.port;
    LoginScene::m_sPreWorkState = server.workState;
    LoginScene::m_sPreShowState = server.showState;
}

// Open server 12 of area 3 gives "ui_edit/res/small_picture/area_3/sv12.png", and the closed one
// "si12.png" in the same folder.
std::string namePicture(std::optional<int32_t> areaId, const ServerListInfo& server) {
    return pictureFolder(areaId) + (server.isOpen() ? "sv" : "si") + std::to_string(server.picId) + ".png";
}

std::string smallNamePicture(std::optional<int32_t> areaId, int32_t picId) {
    return pictureFolder(areaId) + "ss" + std::to_string(picId) + ".png";
}

std::string areaPicture(int32_t areaId) {
    return pictureFolder(areaId) + "sq1.png";
}

// Under maintenance all three marks are hidden. The last test is `>=`, so a state of 7 also shows
// as full.
void showWorkState(LayoutView entry, uint8_t workState) {
    entry.setVisible("liuchang", workState == ServerListInfo::kSmooth);
    entry.setVisible("yongji", workState == ServerListInfo::kCrowded);
    entry.setVisible("baoman", workState >= ServerListInfo::kFull);
}

void showShowState(LayoutView entry, uint8_t showState) {
    entry.setVisible("new", showState == ServerListInfo::kNew);
    entry.setVisible("jian", showState == ServerListInfo::kRecommended);
}

void showLastRole(LayoutView entry, const ServerListInfo::LastRole& role) {
    engine::Node* frame = entry.get("jiaose");
    if (!frame)
        return;
    // The frame only gives place and size. The portrait and the labels become its siblings, so
    // they are looked for and removed in its parent.
    frame->setVisible(false);
    engine::Node& parent = *frame->getParent();
    for (const int tag : {kPortraitTag, kLevelTag, kProfessionTag})
        parent.removeChildByTag(tag);
    // Comes after the removal, so an entry that showed a role before is left empty when the new
    // server has none.
    if (role.level < 1)
        return;

    const engine::Size size = frame->getContentSize();
    const engine::Point corner = frame->getPosition() + kPortraitOffset;
    if (engine::Sprite* portrait = uprightSprite(portraitOf(role))) {
        portrait->setScaleX(size.width / portrait->getContentSize().width);
        // The negative scale turns the picture over, and with the anchor at its top edge it then
        // extends from `corner` towards greater y, over the height of the frame.
        portrait->setScaleY(-size.height / portrait->getContentSize().height);
        portrait->setAnchorPoint({0, 1});
        portrait->setPosition(corner);
        parent.addChild(portrait, 0, kPortraitTag);
    }
    // With a frame of 60 by 60 at (100, 50), `corner` is (95, 35) and the level stands at (125,
    // 99). If that label is 14 high, the profession follows at (126, 113).
    const engine::Point below = corner + engine::Point{size.width / 2, size.height + kLevelGap};
    const engine::Node* level =
        addRoleLabel(parent, text(kRoleLevel, role.level), rgb::kGreen, below, kLevelTag);
    // The profession number is itself the id of its text in the attribute file.
    addRoleLabel(parent, text({TextFile::Attribute, role.profession}), kProfessionColor,
                 below + engine::Point{1, level->getContentSize().height}, kProfessionTag);
}

void showMaintenanceBox() {
    if (PopUpNode* holder = popUpHolder())
        holder->createPopUpUI("weifu_ok", "", text(kUnderMaintenance), nullptr);
}

// Does not look at the work state, so a caller that wants to refuse a closed server has to do so
// before.
void connectToServer(int32_t areaId, const ServerListInfo& server) {
    LoginData& login = *MainController::loginData;
    login.areaId = areaId;
    login.zoneId = server.zoneId;
    login.serverId = server.serverId;
    login.picId = server.picId;
    login.serverIp = server.address;
    login.serverPort = server.port;
    LoginScene::reconnect(login.serverIp, login.serverPort, 0);
}

void requestServerList() {
    const PublicConst& build = *PublicConst::getInstance();
    HttpServiceController::getInstance()->refreshServerList(build.getAppid(), build.getUpdateVer(),
                                                            LoginScene::serverAccount());
}

} // namespace quivane
