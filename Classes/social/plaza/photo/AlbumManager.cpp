/*
 * Manages a player's photos: a row of slots, a screen for one photo, a full-window view, and the
 * choice and upload of a new picture. AlbumManager owns the list and the one pending picture; the
 * other screens find it through getInstance and must cope with its being closed. Requests go
 * through the shared PhotoRequest, and each listening screen picks out answers by their type.
 * After a successful upload, deletion or change of default, the screen reports to the album, which
 * updates its list and slots and then tells its own listener.
 */
#include "Classes/social/plaza/photo/AlbumManager.h"

#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/login/LoginData.h"
#include "Classes/social/JsonText.h"
#include "Classes/social/plaza/SquareCacheData.h"
#include "Classes/social/plaza/photo/SquareResManager.h"
#include "engine/base/Create.h"
#include "engine/scene/Director.h"
#include "quivanelab/core/PlatformHelper.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/file/FileControl.h"
#include "quivanelab/g2d/IImage.h"
#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/ui/UIScrollView.h"

namespace quivane {
namespace {

constexpr TextId kUploaded{TextFile::Square, 21};
constexpr TextId kUploadFailed{TextFile::Square, 22};
constexpr TextId kDeleted{TextFile::Square, 23};
constexpr TextId kDeleteFailed{TextFile::Square, 24};
constexpr TextId kMadeDefault{TextFile::Square, 25};
constexpr TextId kDefaultFailed{TextFile::Square, 26};
constexpr TextId kReallyDelete{TextFile::Square, 27};

constexpr char kAlbumLayout[] = "guangchang/ui_xcgl.gui.xml";
constexpr char kDetailLayout[] = "guangchang/ui_gc_zhaopiancaozuo1.gui.xml";
constexpr char kUploadLayout[] = "guangchang/ui_gc_zhaopiancaozuo2.gui.xml";
constexpr char kSelectLayout[] = "guangchang/ui_gc_zhaopianlaiyuan.gui.xml";
constexpr char kPane[] = "gdk";
constexpr char kSlot[] = "11";
constexpr char kPicture[] = "2";
constexpr float kSlotGap = 30;
constexpr char kCacheFolder[] = "res/cache/";

// The full-window view of one photo.
constexpr float kViewWidth = 366;
constexpr float kViewHeight = 440;
constexpr qv::Color kVeil{0.25f, 0.25f, 0.25f, 0.75f};

// Values of a photo's imgStatus; 0 is neither, and a slot then shows no mark.
constexpr uint8_t kMarked = 1;
constexpr uint8_t kDefault = 2;

// Returns a reference, so the empty string used without login data is static: it has to outlive
// the call.
const std::string& account() {
    static const std::string none;
    return MainController::loginData ? MainController::loginData->account : none;
}

/// The service's text of a refusal, or ours when it gives none.
void showFailure(const std::string& reply, TextId ours) {
    // Falls back to `ours` when the reply has no message text.
    const std::string message = getJsonValueFromKey(reply, "message");
    showError(message.empty() ? text(ours) : message);
}

// A null image empties the holder; a holder missing from the layout is passed over.
void picture(qv::UICompoment* holder, qv::SharedImage image) {
    if (holder)
        holder->setLayerRect(image ? SquareResManager::createLayerRectWithImage(std::move(image)) : nullptr);
}

} // namespace

// The album

AlbumManager* AlbumManager::create(const std::vector<SquarePhotoData>& photos) {
    return engine::create<AlbumManager>(photos);
}

AlbumManager* AlbumManager::getInstance() {
    return openInstance();
}

// The photos are copied, so later changes reach the caller through the listener and not through
// its own list. The copy is made before initListItem, which draws from it.
bool AlbumManager::init(const std::vector<SquarePhotoData>& photos) {
    if (!openLayout(kAlbumLayout, Presentation::Modal))
        return false;
    photos_ = photos;
    PhotoRequest::getInstance()->addRequestListener(this);
    layout_.onTap(kSlot, {this, &AlbumManager::onSlot});
    initListItem();
    becomeOpen();
    return true;
}

// Builds the row from the layout's single slot. The rule kept here is that slots_[i] carries tag i
// and shows photos_[i]; onSlot, showPhoto and onRequestResult rely on it.
void AlbumManager::initListItem() {
    auto* pane = layout_.find(kPane);
    auto* first = layout_.find(kSlot);
    qv::UIScrollView* view = layout_.scrollView(kPane);
    if (!pane || !first || !view)
        return;
    // A slot's parts are disabled so that a touch on the picture counts as a tap on the slot,
    // whose tag says which photo is meant.
    const auto takeNoTouch = [](engine::Node* slot) {
        if (auto* component = dynamic_cast<qv::UICompoment*>(slot))
            component->setEnableChildren(false);
    };
    first->setTag(0);
    takeNoTouch(first);
    slots_.push_back(first);
    const float x = first->getPositionX();
    const float width = first->getContentSize().width;
    // The pane's editor user tag is the number of slots, the first included: 5 makes four copies.
    // A failed copy ends the loop, so the tags in slots_ have no holes.
    for (int index = 1; index < pane->getEditUserTag(); ++index) {
        auto* copy = layout_.copy(kSlot, index);
        if (!copy)
            break;
        takeNoTouch(copy);
        copy->setVisible(true);
        copy->setTag(index);
        // With a first slot at x 10 and 100 wide, slot 2 stands at 10 + 2 * 130 = 270.
        copy->setPositionX(x + float(index) * (width + kSlotGap));
        view->addComponent(copy);
        slots_.push_back(copy);
    }
    showAll();
}

void AlbumManager::showAll() {
    for (engine::Node* slot : slots_)
        showPhoto(slot);
}

// Draws one of three states: empty for a slot past the photos, a plain placeholder for a photo
// whose image is not at hand, or the picture with its mark. The placeholder is replaced when
// onRequestResult hears of the download.
void AlbumManager::showPhoto(engine::Node* slot) {
    const int index = slot->getTag();
    if (index < 0 || size_t(index) >= photos_.size())
        return resetPhotoFrame(slot, false);
    qv::SharedImage image = SquareResManager::getPhotoImageWithPath(photos_[size_t(index)].filePath);
    if (!image)
        return resetPhotoFrame(slot, true);
    const LayoutView parts(slot);
    picture(parts.get<qv::UICompoment>(kPicture), std::move(image));
    // The status is a single value, so at most one of the two marks shows.
    parts.setVisible("3", photos_[size_t(index)].imgStatus == kMarked);
    parts.setVisible("4", photos_[size_t(index)].imgStatus == kDefault);
}

void AlbumManager::resetPhotoFrame(engine::Node* slot, bool loading) {
    const LayoutView parts(slot);
    if (auto* holder = parts.get<qv::UICompoment>(kPicture))
        holder->setLayerRect(loading ? qv::UILayerRect::createWithColor(qv::COLOR_WHITE, qv::COLOR_GRAY)
                                     : nullptr);
    // Hidden in both cases, or a slot that had a marked photo would keep the mark after the photo
    // moved or went.
    parts.hide("3", "4");
}

void AlbumManager::onSlot(Layout::Component& slot) {
    const int index = slot.getTag();
    if (index < 0)
        return;
    // Remembered for the slot; when a new picture comes in, initImageData replaces it with the
    // first free index.
    selected_ = uint8_t(index);
    if (size_t(index) < photos_.size())
        return openScreenAbove(*this, PhotoDetail::create(photos_[size_t(index)]));
    // An empty slot is where a photo is added.
    openScreenAbove(*this, PhotoSelect::create());
}

// A plain function has no object of its own, so the album is looked up when the picture arrives.
// If it has been closed by then, the picture is dropped. The bytes are copied into a vector, so
// nothing here depends on the platform's buffer after the call.
void albumImageCallback(char* bytes, int length) {
    if (!bytes || length <= 0)
        return;
    if (AlbumManager* album = AlbumManager::getInstance())
        album->initImageData(std::vector<uint8_t>(bytes, bytes + length));
}

void AlbumManager::askForPicture(bool camera) {
    if (camera)
        qv::PlatformHelper::openCamera(kCameraWidth, kCameraHeight, kCameraQuality, albumImageCallback);
    else
        qv::PlatformHelper::openLocalAlbums(kCameraWidth, kCameraHeight, kCameraQuality, albumImageCallback);
}

// Takes in a picture from the camera or the device's albums and opens the upload screen for it.
// Image and bytes belong together: the image is for showing, the bytes are what is sent and later
// written to the cache.
void AlbumManager::initImageData(std::vector<uint8_t> bytes) {
    // The image has to be made first, as the next statement moves the bytes away.
    pendingImage_ =
        SquareUtils::createIImageWithData(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
    pendingBytes_ = std::move(bytes);
    // A new photo goes behind the last one, whichever empty slot was tapped: with 3 photos, a tap
    // on slot 5 still gives index 3 and the name "3.jpg".
    selected_ = uint8_t(photos_.size());
    const std::string name = qv::stringFormat("{0%d}.jpg", int(selected_));
    // The album holds one pending picture, the one that any upload screen sends: a screen that still shows
    // the picture this one replaces closes, so that none shows one picture and sends another.
    if (PhotoUpload* shown = PhotoUpload::current()) {
        shown->setClosedOnly(true);
        shown->setClosedEvent();
    }
    PhotoUpload* upload = PhotoUpload::create();
    if (!upload)
        return;
    // The image is shared and not moved, because onUploadSuccess still needs it for the cache.
    upload->setPhoto(name, pendingImage_);
    openScreenAbove(*this, upload);
}

// Called by the upload screen once the server has accepted the picture. The order matters: the
// photo joins the list and its image the cache before showPhoto looks both up, and the pending
// bytes are cleared only after they have been written.
void AlbumManager::onUploadSuccess(const std::string& filePath, uint8_t imageStatus) {
    photos_.push_back({imageStatus, filePath});
    SquareResManager::addPhotoImage(filePath, std::move(pendingImage_));
    // Where the cache looks for it, under its file name alone: the server names the path, not the place.
    if (isFetchableFilePath(filePath)) {
        if (auto file = qv::FileControl::createFileControl(kCacheFolder + getFileNameFromPath(filePath), "wb",
                                                           qv::FileLocation::Writable, true)) {
            file->writeData(pendingBytes_.data(), pendingBytes_.size());
            file->refresh();
        }
    }
    pendingBytes_.clear();
    // With more photos than slots the new one is kept in the list but has no slot to be drawn in.
    if (selected_ < slots_.size())
        showPhoto(slots_[selected_]);
    if (listener_)
        listener_->onPhotoUpdate(PhotoUpdateListener::kAdded, photos_);
}

// Brings the list into line with a change the server has confirmed. Photos are matched by path,
// since the caller holds a copy of the photo and not its index.
void AlbumManager::onPhotoDataChange(uint8_t change, const SquarePhotoData& photo) {
    if (change == PhotoUpdateListener::kDeleted) {
        const auto found = std::find_if(photos_.begin(), photos_.end(), [&](const SquarePhotoData& each) {
            return each.filePath == photo.filePath;
        });
        if (found != photos_.end())
            photos_.erase(found);
    } else if (change == PhotoUpdateListener::kDefaultChanged) {
        // There is one default at a time: the photo of that path gets the status and each other
        // one goes back to 0.
        for (SquarePhotoData& each : photos_)
            each.imgStatus = each.filePath == photo.filePath ? kDefault : 0;
    } else {
        return;
    }
    // All slots are drawn again, as a deletion moves each later photo one slot forward and a new
    // default changes two marks.
    showAll();
    if (listener_)
        listener_->onPhotoUpdate(change, photos_);
}

void AlbumManager::onRequestResult(PhotoRequestPack pack) {
    if (pack.getType() != PhotoRequest::kDownload)
        return;
    for (size_t index = 0; index < photos_.size() && index < slots_.size(); ++index) {
        // The answer to a download names the file without its folder, so the paths are cut down
        // the same way before comparing. A photo past the last slot has nothing to redraw.
        if (getFileNameFromPath(photos_[index].filePath) == pack.getResult())
            return showPhoto(slots_[index]);
    }
}

// The upload

PhotoUpload* PhotoUpload::create() {
    return engine::create<PhotoUpload>();
}

PhotoUpload* PhotoUpload::current() {
    return openInstance();
}

bool PhotoUpload::init() {
    if (!openLayout(kUploadLayout, Presentation::Modal))
        return false;
    // Either button replaces the picture: the new one arrives in initImageData, which closes this
    // screen and opens another for it.
    layout_.onTap("b2", [] { AlbumManager::askForPicture(true); });
    layout_.onTap("b3", [] { AlbumManager::askForPicture(false); });
    layout_.onTap("b4", {this, &PhotoUpload::send});
    becomeOpen();
    return true;
}

// Without an image the name is still kept for the upload, and the layout's own picture stays.
void PhotoUpload::setPhoto(const std::string& fileName, qv::SharedImage image) {
    fileName_ = fileName;
    if (image)
        picture(layout_.get<qv::UICompoment>("1"), std::move(image));
}

// The bytes come from the album, not from this screen. They stay there until an upload succeeds,
// so after a refusal the button can send the same picture again.
void PhotoUpload::send() {
    AlbumManager* album = AlbumManager::getInstance();
    if (!album)
        return;
    PhotoRequest& client = *PhotoRequest::getInstance();
    client.addRequestListener(this);
    const PublicConst& constants = *PublicConst::getInstance();
    const auto& bytes = album->getImageData();
    client.uploadPhoto(SquareCacheData::getInstance()->id, constants.getAppid(), constants.getCocode(),
                       account(), fileName_, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Deletions and downloads are answered through the same client, so other types are left alone
// before the wait is touched.
void PhotoUpload::onRequestResult(PhotoRequestPack pack) {
    if (pack.getType() != PhotoRequest::kUpload)
        return;
    closeNetWait();
    const std::string reply = pack.getResult();
    const std::string status = getJsonValueFromKey(reply, "status");
    // Without a status there is nothing to report here, and the screen stays open for another try.
    if (status.empty())
        return;
    if (status != "1")
        return showFailure(reply, kUploadFailed);
    showError(kUploaded);
    const std::string path = getJsonValueFromKey(reply, "filename");
    // The path is what the album knows a photo by, so without one no photo is added, though the
    // screen still closes.
    if (!path.empty())
        if (AlbumManager* album = AlbumManager::getInstance())
            album->onUploadSuccess(path, getJsonValueFromKey(reply, "imagetype") == "1" ? kMarked : 0);
    setClosedEvent();
}

// One photo

PhotoDetail* PhotoDetail::create(const SquarePhotoData& photo) {
    return engine::create<PhotoDetail>(photo);
}

bool PhotoDetail::init(const SquarePhotoData& photo) {
    if (!openLayout(kDetailLayout, Presentation::Modal))
        return false;
    // A copy, since the album's list may change while this screen is open.
    photo_ = photo;
    showPhoto(photo_.filePath);
    // The default photo cannot be made the default again, so its button is hidden.
    layout_.setVisible("b3", photo_.imgStatus != kDefault);
    layout_.onTap("b1", [this] { openScreenAbove(*this, PhotoShow::create(photo_)); });
    // Shared by both buttons. `ask` is local to init, so the handlers capture it by value; a
    // reference would dangle as soon as init returned. Player id and account are read when the
    // request is made, not when the screen opens.
    const auto ask = [this](bool remove) {
        PhotoRequest& client = *PhotoRequest::getInstance();
        client.addRequestListener(this);
        const PublicConst& constants = *PublicConst::getInstance();
        const uint32_t uid = SquareCacheData::getInstance()->id;
        if (remove)
            client.deletePhoto(uid, constants.getAppid(), constants.getCocode(), account(), photo_.filePath);
        else
            client.defaultPhoto(uid, constants.getAppid(), constants.getCocode(), account(), photo_.filePath);
    };
    layout_.onTap("b2", [this, ask] {
        boxes_.open(
            {.text = text(kReallyDelete), .onOk = [ask] { ask(true); }, .okCommand = "confirm_deletePhoto"});
    });
    layout_.onTap("b3", [ask] { ask(false); });
    return true;
}

// Without an image the holder is left as it is; onRequestResult calls this again when the photo's
// download is answered.
void PhotoDetail::showPhoto(const std::string& path) {
    if (qv::SharedImage image = SquareResManager::getPhotoImageWithPath(path))
        picture(layout_.get<qv::UICompoment>("1"), std::move(image));
}

void PhotoDetail::onRequestResult(PhotoRequestPack pack) {
    switch (pack.getType()) {
    case PhotoRequest::kDelete:
        return onDeleted(pack.getResult());
    case PhotoRequest::kDefault:
        return onMadeDefault(pack.getResult());
    case PhotoRequest::kDownload:
        if (pack.getResult() == getFileNameFromPath(photo_.filePath))
            showPhoto(photo_.filePath);
        return;
    default:
        return;
    }
}

// A refusal leaves the screen open with the photo still in the album. On success the album is told
// first, with this screen's copy of the photo, and the screen then closes.
void PhotoDetail::onDeleted(const std::string& reply) {
    closeNetWait();
    const std::string status = getJsonValueFromKey(reply, "status");
    if (status.empty())
        return;
    if (status != "1")
        return showFailure(reply, kDeleteFailed);
    showError(kDeleted);
    if (AlbumManager* album = AlbumManager::getInstance())
        album->onPhotoDataChange(PhotoUpdateListener::kDeleted, photo_);
    setClosedEvent();
}

void PhotoDetail::onMadeDefault(const std::string& reply) {
    closeNetWait();
    const std::string status = getJsonValueFromKey(reply, "status");
    if (status.empty())
        return;
    if (status != "1")
        return showFailure(reply, kDefaultFailed);
    showError(kMadeDefault);
    // The screen stays open after this, so its own copy and the button are brought to the state
    // init would give a default photo.
    photo_.imgStatus = kDefault;
    layout_.hide("b3");
    if (AlbumManager* album = AlbumManager::getInstance())
        album->onPhotoDataChange(PhotoUpdateListener::kDefaultChanged, photo_);
}

// The view

PhotoShow* PhotoShow::create(const SquarePhotoData& photo) {
    return engine::create<PhotoShow>(photo);
}

bool PhotoShow::init(const SquarePhotoData& photo) {
    // The view is no layout: it is drawn here, a veil over the whole window with the photo in its middle.
    const engine::Size window = engine::Director::instance().getWinSize();
    setSize(uint16_t(window.width), uint16_t(window.height));
    // The view has to take touches itself, as a touch is what closes it.
    setEnable(true);
    setLayerRect(qv::UILayerRect::createWithColor(kVeil, qv::COLOR_CLEAR));
    picture_ = engine::create<qv::UICompoment>(uint16_t(kViewWidth), uint16_t(kViewHeight));
    if (!picture_)
        return false;
    // Centres the photo: a window of 960 by 640 puts it at x (960 - 366) / 2 = 297 and y (640 -
    // 440) / 2 = 100.
    picture_->setPosition({(window.width - kViewWidth) * 0.5f, (window.height - kViewHeight) * 0.5f});
    addChild(picture_);
    photo_ = photo;
    // Registered before show(), which may put up a wait that only a download's answer takes down.
    PhotoRequest::getInstance()->addRequestListener(this);
    show();
    return true;
}

// Called from init and again after the download. With no image at hand it puts up the wait and
// leaves the frame empty.
void PhotoShow::show() {
    qv::SharedImage image = SquareResManager::getPhotoImageWithPath(photo_.filePath);
    if (!image)
        return showNetWait();
    picture(picture_, std::move(image));
}

// Closes on the press itself, without waiting for the release.
void PhotoShow::onTouchBegan(const qv::TouchEvent* /*event*/) {
    setClosedEvent();
}

void PhotoShow::onRequestResult(PhotoRequestPack pack) {
    if (pack.getType() != PhotoRequest::kDownload)
        return;
    closeNetWait();
    // The photo that was being fetched is shown once it is here: a view left empty after its wait would
    // show nothing until it is opened again.
    if (pack.getResult() == getFileNameFromPath(photo_.filePath))
        show();
}

// The source

PhotoSelect* PhotoSelect::create() {
    return engine::create<PhotoSelect>();
}

bool PhotoSelect::init() {
    if (!openLayout(kSelectLayout, Presentation::Modal))
        return false;
    // This screen can close at once: the picture is delivered to the album through
    // albumImageCallback and needs nothing from here.
    layout_.onTap("b1", [this] {
        AlbumManager::askForPicture(true);
        setClosedEvent();
    });
    layout_.onTap("b2", [this] {
        AlbumManager::askForPicture(false);
        setClosedEvent();
    });
    return true;
}

} // namespace quivane
