#include "Classes/pet/magicskill/PetMagicSkillDetail.h"

#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/petcard.h"
#include "Classes/pet/PetMagicMessages.h"
#include "engine/base/Create.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIResourcesManage.h"

namespace quivane {
namespace {

constexpr TextId kPassive{TextFile::UtilExt, 104};
constexpr TextId kActive{TextFile::UtilExt, 261};
constexpr uint32_t kTextColor = 0xFFFFFF;
constexpr int kIconTag = 100;

} // namespace

PetMagicSkillDetail* PetMagicSkillDetail::create(uint64_t cardId, uint32_t skillId) {
    return engine::create<PetMagicSkillDetail>(cardId, skillId);
}

PetMagicSkillDetail::PetMagicSkillDetail(uint64_t cardId, uint32_t skillId)
    : cardId_(cardId), skillId_(skillId) {
    replies_.on(msg::PetMagicSkillDetailReply, {this, &PetMagicSkillDetail::onDetail});
}

PetMagicSkillDetail::~PetMagicSkillDetail() = default;

bool PetMagicSkillDetail::init() {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    showNetWait();
    SendHandler::sendMessage(PetMagicSkillDetailRequest(cardId_, skillId_));
    layout_.hide("nk3");
    // The layout is shared with the card skills' detail, whose learning has no place here.
    if (layout_.has("but1"))
        layout_.hide("but1");
    return true;
}

void PetMagicSkillDetail::createIcon(engine::Node& holder, uint16_t iconId) {
    holder.removeChildByTag(kIconTag);
    engine::Sprite* icon =
        ui::UIResourcesManage::create(qv::stringFormat("skillicon/{0%d}.png", int(iconId)), false);
    if (!icon)
        return;
    icon->setScaleY(-1);
    icon->setAnchorPoint({0.5f, 0.5f});
    const engine::Size size = holder.getContentSize();
    icon->setPosition(size.width / 2, size.height / 2);
    holder.addChild(icon, 0, kIconTag);
}

void PetMagicSkillDetail::showDetial() {
    if (!skillReply_)
        return;
    const PetMagicSkillDetailResponse& skill = *skillReply_;
    if (auto* holder = layout_.get("jineng"))
        createIcon(*holder, skill.iconId);
    layout_.setText("tx1", skill.name);
    layout_.setText("tx2", skill.state == 0 ? kPassive : kActive);
    layout_.setNumber("tx4", skill.number);
    const auto showText = [this](const char* name, const std::string& plainText) {
        auto* view = TextShow::node(int(layout_.sizeOf(name).width), 0, qv::COLOR_BLACK);
        view->setText(plainText, kTextColor, qv::TextAnchor::Left);
        layout_.fill(name, view);
    };
    showText("ms1", skill.description);
    showText("nk4", skill.secondText);
}

void PetMagicSkillDetail::onDetail(NetPackage& package) {
    closeNetWait();
    if (!package.succeeded())
        return;
    auto reply = std::make_unique<PetMagicSkillDetailResponse>();
    reply->read(package);
    if (package.truncated())
        return;
    skillReply_ = std::move(reply);
    showDetial();
}

} // namespace quivane
