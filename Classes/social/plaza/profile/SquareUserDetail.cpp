/*
 * Shows the player's own plaza profile, with an editor laid into the signature's place. The base
 * class loads and draws the profile, and updateBaseInfo() also copies the signature into the
 * editor. When the editor lets go, a changed signature is sent to the server. The album screen
 * reports its changes to this one through a listener, which the destructor clears.
 */
#include "Classes/social/plaza/profile/SquareUserDetail.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/widget/GameFont.h"
#include "Classes/app/widget/TextInputAreaUI.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/plaza.h"
#include "Classes/social/plaza/SquareCacheData.h"
#include "Classes/social/plaza/SquareInfoModify.h"
#include "Classes/social/plaza/board/SquareMessageBoard.h"
#include "Classes/social/plaza/photo/AlbumManager.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"

namespace quivane {
namespace {

constexpr char kLayout[] = "guangchang/ui_gc_zijiziliao.gui.xml";
constexpr char kSignature[] = "15";
constexpr int kEditorTag = 1;
constexpr int kEditorFontSize = 16;
constexpr int kDefaultSignatureLength = 20;
constexpr float kEditorInset = 5;

bool registered() {
    return SquareCacheData::getInstance()->isRegistered();
}

} // namespace

SquareUserDetail* SquareUserDetail::create() {
    return engine::create<SquareUserDetail>();
}

// The album keeps a pointer to this screen as its listener, so a living album must drop it here.
SquareUserDetail::~SquareUserDetail() {
    if (AlbumManager* album = AlbumManager::getInstance())
        album->setPhotoUpdateListener(nullptr);
}

bool SquareUserDetail::init() {
    if (!openProfile(kLayout, Presentation::Plain))
        return false;
    // The layout's main root, whatever its name, and the containers by their names.
    if (auto* root = layout_.mainRoot())
        root->setEnable(false);
    for (const char* container : {"root", "totalcontainers"})
        if (layout_.has(container))
            layout_.setEnabled(container, false);
    if (auto* holder = layout_.get(kSignature)) {
        const engine::Size size = holder->getContentSize();
        // The inset is taken off both sides, so a holder 200 wide gives an editor 190 wide. The
        // lower limit of 1 keeps a tiny holder from turning negative before the unsigned cast.
        editor_ = TextInputAreaUI::node(uint16_t(std::max(size.width - 2 * kEditorInset, 1.0f)),
                                        uint16_t(std::max(size.height - 2 * kEditorInset, 1.0f)));
        editor_->setPosition({kEditorInset, kEditorInset});
        editor_->setStyle(qv::COLOR_WHITE, kGameFont, kEditorFontSize, qv::TextAnchor::Left);
        // The layout can set the longest signature through the holder's user tag; 0 means unset
        // and gives 20.
        const int length = holder->getEditUserTag();
        editor_->setTextSize(length == 0 ? kDefaultSignatureLength : length);
        editor_->setEnable(true);
        editor_->addIMEListener(this);
        holder->addChild(editor_, 0, kEditorTag);
        holder->setEnable(true);
        holder->setEnableChildren(true);
    }
    layout_.onTap("b1", [this] {
        if (!registered())
            return askToRegister();
        // The album starts from the photos now held in info_; onPhotoUpdate() brings later changes
        // back.
        AlbumManager* album = AlbumManager::create(info_.photos);
        if (!album)
            return;
        album->setPhotoUpdateListener(this);
        openScreen(album);
    });
    layout_.onTap("b2", [this] { openScreen(SquareInfoModify::create()); });
    layout_.onTap("13", [this] {
        if (!registered())
            return askToRegister();
        openScreen(SquareMessageBoardUser::create());
    });
    // Success needs no redraw, because the editor already shows the text that was sent.
    replies_.on(msg::SquareSignatureRqReply, [](NetPackage& package) {
        if (!package.succeeded())
            showRefusal(package);
    });
    // A player who has not registered has no profile asked for, and the screen stays as resetUI()
    // left it.
    if (registered())
        askForProfile(SquareCacheData::getInstance()->id);
    return true;
}

void SquareUserDetail::updateBaseInfo() {
    SquareRoleDetail::updateBaseInfo();
    // The editor is null when the layout has no signature holder, and during openProfile().
    if (editor_)
        editor_->setString(info_.signature);
}

bool SquareUserDetail::attachWithIME(qv::UICompoment*) {
    layout_.hide("97");
    return true;
}

bool SquareUserDetail::detachWithIME(qv::UICompoment*) {
    const std::string signature = editor_ ? editor_->getString() : std::string();
    layout_.setVisible("97", signature.empty());
    // Comparing with the profile's signature avoids a request when nothing was changed; a cleared
    // text does count as a change and is sent empty.
    if (signature != info_.signature)
        SendHandler::squareSignatureRq(signature);
    return true;
}

void SquareUserDetail::onPhotoUpdate(uint8_t change, std::vector<SquarePhotoData>& photos) {
    // The list is taken over on every change, so taps open the right photos, but the pages are
    // redrawn just for an added or deleted one.
    info_.photos = photos;
    if (change == kAdded || change == kDeleted)
        updatePhoto();
}

} // namespace quivane
