/*
 * Draws a player's card, album and messages from info_, the one record shared with the derived
 * screens. A derived screen calls openProfile() first and then askForProfile(), whose answer
 * replaces info_ and redraws the three parts. The album is a row of pages tagged with their
 * photo's index, and taps, drawing and finished downloads all find their photo through that tag.
 * The page list is made with the first photos, so code that uses list_ has to allow for null.
 */
#include "Classes/social/plaza/profile/SquareRoleDetail.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/plaza.h"
#include "Classes/social/JsonText.h"
#include "Classes/social/plaza/SquareInfoModify.h"
#include "Classes/social/plaza/SquareUtils.h"
#include "Classes/social/plaza/photo/AlbumManager.h"
#include "Classes/social/plaza/photo/SquareResManager.h"
#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"

namespace quivane {
namespace {

constexpr TextId kRegisterFirst{TextFile::Square, 13};

constexpr char kPhotoFrame[] = "xk1";
constexpr char kPhotoPane[] = "95";
constexpr char kFirstPhoto[] = "11";
constexpr char kMessages[] = "78";
constexpr Rgb kManName = 0x0590bb;
constexpr Rgb kWomanName = 0xe776d2;
constexpr int kMessageFontSize = 20;
constexpr float kMessageGap = 10;

} // namespace

// openProfile() hands the photo client a plain pointer to this screen, so it has to be withdrawn
// before the screen goes.
SquareRoleDetail::~SquareRoleDetail() {
    // The plaza may have ended the photo client already; no new one is made for this.
    if (PhotoRequest* client = PhotoRequest::existing())
        client->removeRequestListener(this);
}

// The listener is added before the layout loads, so it stays registered even when false is
// returned; the destructor takes it off in both cases.
bool SquareRoleDetail::openProfile(const std::string& path, Presentation presentation) {
    PhotoRequest::getInstance()->addRequestListener(this);
    if (!openLayout(path, presentation))
        return false;
    resetUI();
    layout_.onTap("button", [this] { turn(false); });
    layout_.onTap("button2", [this] { turn(true); });
    // A page's tag is its index in info_.photos. The check drops taps on a page whose tag has no
    // photo.
    layout_.onTap(kFirstPhoto, [this](Layout::Component& page) {
        if (page.getTag() >= 0 && size_t(page.getTag()) < info_.photos.size())
            openScreen(PhotoShow::create(info_.photos[size_t(page.getTag())]));
    });
    replies_.onAnswer(msg::SquarePlayerDetailRqReply, {this, &SquareRoleDetail::onProfile});
    replies_.on(msg::SquareFlowersSendRqReply, {this, &SquareRoleDetail::onFlowers});
    return true;
}

void SquareRoleDetail::askForProfile(uint32_t id) {
    SendHandler::squarePlayerDetailRq(id);
    showNetWait();
}

void SquareRoleDetail::askToRegister() {
    boxes_.open({.text = text(kRegisterFirst),
                 .onOk = [] { openScreen(SquareInfoModify::create()); },
                 .okCommand = "modifyInfo"});
}

void SquareRoleDetail::resetUI() {
    layout_.hide("97", "14", "12", "button", "button2", kPhotoFrame, kPhotoPane);
    // Only another player's card has these.
    for (const char* optional : {"18", "b3"})
        if (layout_.has(optional))
            layout_.hide(optional);
}

void SquareRoleDetail::onProfile(NetPackage& package) {
    if (!package.succeeded())
        return;
    // The answer is read into a separate record, so a package that proves too short leaves info_
    // and the screen unchanged.
    SquarePlayerInfo read = SquarePlayerInfo::read(package);
    if (package.truncated())
        return;
    // The assignment below replaces the whole record, so the id and the card's photo already held
    // are carried over first.
    read.id = info_.id;
    read.photo = info_.photo;
    info_ = std::move(read);
    updateBaseInfo();
    updatePhoto();
    updateMessage();
}

void SquareRoleDetail::onFlowers(NetPackage& package) {
    if (!package.succeeded())
        return showRefusal(package);
    const uint32_t id = package.popU32();
    const uint32_t total = package.popU32();
    if (package.truncated() || id != info_.id)
        return;
    // The answer carries the new total, not the number added: a card showing 10 that receives 13
    // shows 13.
    info_.flowers = total;
    updateBaseInfo();
}

void SquareRoleDetail::updateBaseInfo() {
    layout_.setText("3", info_.name, info_.isMan() ? kManName : kWomanName);
    if (auto* icon = layout_.get("2"))
        icon->setLayerRect(SquareResManager::getSexIcon(info_.isMan()));
    layout_.setText("4", SquareUtils::getCacheAgeFromIndex(info_.age));
    layout_.setText("9", SquareUtils::getCacheRegionFromIndex(info_.region));
    layout_.setNumber("8", info_.flowers);
    layout_.setVisible("97", info_.signature.empty());
}

// Brings pages and marks in line with info_.photos, and may be called again after each change.
// Page 0 is the layout's own component and the others are copies of it. With 3 photos and 5 marks,
// pages 1 and 2 are made or reused, tags 3 and 4 are removed, and marks 1 to 3 are shown.
void SquareRoleDetail::updatePhoto() {
    auto* frame = layout_.find(kPhotoFrame);
    qv::UIScrollView* pane = layout_.scrollView(kPhotoPane);
    if (!frame || !pane)
        return;
    if (info_.photos.empty()) {
        layout_.show("12");
        layout_.hide("button", "button2", kPhotoFrame, kPhotoPane);
        return;
    }
    layout_.hide("12");
    layout_.show(kPhotoFrame, kPhotoPane);
    // The frame has one child for each mark, and their number also limits the pages: with 5 marks,
    // 7 photos give 5 pages.
    const int slots = int(frame->getChildrenCount());
    // Later calls keep the same list and only set its page count again below.
    if (!list_) {
        list_ = ui::UIScrollCacheList::create(pane);
        if (!list_)
            return;
        list_->setPageChangeCallback(this);
        addChild(list_);
        // The marks show the page: one is checked at a time, and they take no touches.
        ui::UEPToggleButton::mutexCheckedState(frame->getChildren());
        if (auto* marks = dynamic_cast<qv::UICompoment*>(frame)) {
            marks->setEnable(false);
            marks->setEnableChildren(false);
        }
    }
    const int count = std::min(int(info_.photos.size()), slots);
    list_->initCachePageList(1, count, count, slots, nullptr);
    list_->onRequestSuccess(count, 0, count, false);
    auto* first = layout_.find(kFirstPhoto);
    if (first) {
        first->setTag(0);
        showPhoto(first);
    }
    const float width = layout_.sizeOf(kFirstPhoto).width;
    for (int page = 1; page < slots; ++page) {
        if (page >= int(info_.photos.size())) {
            pane->removeComponentByTag(page);
            continue;
        }
        // A page left from an earlier call is used again, so only its picture needs drawing.
        engine::Node* made = pane->getComponentByTag(page);
        if (!made) {
            if (auto* copy = layout_.copy(kFirstPhoto, page)) {
                copy->setTag(page);
                // Pages lie side by side: at a width of 300, page 2 starts at 600.
                copy->setPositionX(width * float(page));
                pane->addComponent(copy);
                made = copy;
            }
        }
        showPhoto(made);
    }
    // Marks are numbered from 1 and pages from 0, so the last mark shown equals the number of
    // photos.
    for (int mark = 1; mark <= slots; ++mark)
        layout_.setVisible(numbered("but", mark), mark <= int(info_.photos.size()));
    updatePageButton();
}

// Draws the photo named by the page's tag. A null page is ignored by the cast, and a tag without a
// photo clears the picture. While the photo is missing a plain colour stands in, until
// onRequestResult() calls this again.
void SquareRoleDetail::showPhoto(engine::Node* page) {
    auto* component = dynamic_cast<qv::UICompoment*>(page);
    if (!component)
        return;
    const int index = page->getTag();
    if (index < 0 || size_t(index) >= info_.photos.size())
        return component->setLayerRect(nullptr);
    qv::SharedImage picture = SquareResManager::getPhotoImageWithPath(info_.photos[size_t(index)].filePath);
    component->setLayerRect(picture ? SquareResManager::createLayerRectWithImage(std::move(picture))
                                    : qv::UILayerRect::createWithColor(qv::COLOR_GRAY, qv::COLOR_WHITE));
}

void SquareRoleDetail::updatePageButton() {
    if (!list_)
        return;
    const int page = list_->getPageIndex();
    // On the first of 3 pages, back is hidden and forward shown, as 0 < 2; on page 2 it is the
    // reverse.
    layout_.setVisible("button", page > 0);
    layout_.setVisible("button2", page < list_->getPageMax() - 1);
    // Adding 1 turns the offset from the start page into a mark number: with a start page of 0,
    // page 2 checks but3.
    layout_.setChecked(numbered("but", page - list_->getStartPage() + 1), true);
}

void SquareRoleDetail::turn(bool forward) {
    // Without photos there is no list yet, and a list that refuses to turn leaves the buttons as
    // they are.
    if (list_ && (forward ? list_->nextPage(false) : list_->prePage(false)))
        updatePageButton();
}

void SquareRoleDetail::onPageChanged(ui::UIScrollCacheList*) {
    updatePageButton();
}

void SquareRoleDetail::onRequestResult(PhotoRequestPack pack) {
    if (pack.getType() != PhotoRequest::kDownload)
        return;
    // The result names a file without its folder, so the paths are cut down to their file names
    // before comparing. Page 0 is reached through the layout, the others by tag in the pane.
    for (size_t index = 0; index < info_.photos.size(); ++index) {
        if (getFileNameFromPath(info_.photos[index].filePath) != pack.getResult())
            continue;
        if (index == 0)
            showPhoto(layout_.find(kFirstPhoto));
        else if (qv::UIScrollView* pane = layout_.scrollView(kPhotoPane))
            showPhoto(pane->getComponentByTag(int(index)));
        return;
    }
}

void SquareRoleDetail::updateMessage() {
    qv::UIScrollView* pane = layout_.scrollView(kMessages);
    if (!pane)
        return;
    // The messages are rebuilt from nothing each time, so none of an earlier profile remains.
    pane->removeAllComponent();
    pane->resetBounds();
    layout_.setVisible("14", info_.msg.empty());
    float y = 0;
    const int width = int(pane->getContentSize().width);
    for (const SquareChatData& message : info_.msg) {
        TextShow* view = TextShow::node(width);
        SquareUtils::createMessageNode(message, view, kMessageFontSize, false);
        view->setPosition({0, y});
        // The height is read after the text is filled in, since it depends on the text. Views 40
        // and 60 high stand at 0 and 50, and the next one at 110.
        y += view->getContentSize().height + kMessageGap;
        pane->addComponent(view);
    }
    pane->resetBounds();
    pane->lookAt(0, 0);
}

} // namespace quivane
