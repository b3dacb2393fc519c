#pragma once

// The own photo album: a row of slots holding the photos, the way to add one from the camera or the device's
// album, and the screens of one photo: its actions, a full-screen view and the upload of a new picture.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/social/plaza/SquareRecords.h"
#include "Classes/social/plaza/photo/PhotoRequest.h"
#include "engine/base/WeakListener.h"
#include "quivanelab/ui/SharedImage.h"

#include <vector>

namespace quivane {

class AlbumManager : public Screen,
                     public PhotoRequestListener,
                     public OpenInstance<AlbumManager, Opens::OnCall> {
public:
    static constexpr int kCameraWidth = 366;
    static constexpr int kCameraHeight = 440;
    static constexpr int kCameraQuality = 50;

    static AlbumManager* create(const std::vector<SquarePhotoData>& photos);
    /// The open album, or null.
    static AlbumManager* getInstance();

    bool init(const std::vector<SquarePhotoData>& photos);

    /// Not owned; null for none, and once it has gone.
    void setPhotoUpdateListener(PhotoUpdateListener* listener) { listener_ = listener; }
    PhotoUpdateListener* getPhotoUpdateListener() const { return listener_.get(); }

    /// A picture came from the camera or the device's album: it is shown on an upload screen.
    void initImageData(std::vector<uint8_t> bytes);
    void onUploadSuccess(const std::string& filePath, uint8_t imageStatus);
    void onPhotoDataChange(uint8_t change, const SquarePhotoData& photo);
    void onRequestResult(PhotoRequestPack pack) override;

    const std::vector<SquarePhotoData>& photos() const { return photos_; }
    /// The pending picture, decoded, until it moves into the photo cache.
    virtual const qv::SharedImage& getImage() const { return pendingImage_; }
    virtual void setImage(qv::SharedImage image) { pendingImage_ = std::move(image); }
    /// The pending picture's encoded bytes, which carry their own length.
    virtual const std::vector<uint8_t>& getImageData() const { return pendingBytes_; }
    virtual void setImageData(std::vector<uint8_t> bytes) { pendingBytes_ = std::move(bytes); }
    virtual uint32_t getDataLen() const { return uint32_t(pendingBytes_.size()); }
    /// Keeps the first `length` bytes of the pending picture; a longer length keeps them all.
    virtual void setDataLen(uint32_t length) {
        if (length < pendingBytes_.size())
            pendingBytes_.resize(length);
    }
    int slotCount() const { return int(slots_.size()); }
    engine::Node* slot(int index) const {
        return index >= 0 && index < slotCount() ? slots_[size_t(index)] : nullptr;
    }

    /// Asks the device for a picture, which comes back through `initImageData`.
    static void askForPicture(bool camera);

    /// Lays out the slots, one a photo the album can hold, and shows each.
    void initListItem();
    /// Draws the photo of the slot's tag, or an empty frame past the last photo.
    void showPhoto(engine::Node* slot);
    /// An empty frame, or one that waits for its photo to arrive.
    void resetPhotoFrame(engine::Node* slot, bool loading);

private:
    void showAll();
    void onSlot(Layout::Component& slot);

    std::vector<SquarePhotoData> photos_;
    std::vector<engine::Node*> slots_; ///< Children of the layout.
    qv::SharedImage pendingImage_;
    std::vector<uint8_t> pendingBytes_;
    uint8_t selected_ = 0;
    engine::WeakListener<PhotoUpdateListener> listener_;
};

/// Where a platform that hands the picture to a callback delivers it: to the open album, or nowhere.
void albumImageCallback(char* bytes, int length);

/// The upload of a new picture.
class PhotoUpload : public Screen,
                    public PhotoRequestListener,
                    public OpenInstance<PhotoUpload, Opens::OnCall> {
public:
    static PhotoUpload* create();
    /// The one that is open, or null.
    static PhotoUpload* current();

    bool init() override;
    void setPhoto(const std::string& fileName, qv::SharedImage image);
    void onRequestResult(PhotoRequestPack pack) override;

private:
    void send();

    std::string fileName_;
};

/// One photo of the own album: view it, delete it or make it the card photo.
class PhotoDetail : public Screen, public PhotoRequestListener {
public:
    static PhotoDetail* create(const SquarePhotoData& photo);

    bool init(const SquarePhotoData& photo);
    void showPhoto(const std::string& path);
    void onRequestResult(PhotoRequestPack pack) override;

private:
    void onDeleted(const std::string& reply);
    void onMadeDefault(const std::string& reply);

    SquarePhotoData photo_;
};

/// A photo over the whole window; the first touch anywhere closes it.
class PhotoShow : public Screen, public PhotoRequestListener {
public:
    static PhotoShow* create(const SquarePhotoData& photo);

    bool init(const SquarePhotoData& photo);
    void onRequestResult(PhotoRequestPack pack) override;
    void onTouchBegan(const qv::TouchEvent* event) override;
    /// The component in the middle that holds the photo.
    qv::UICompoment* photoHolder() const { return picture_; }

private:
    void show();

    SquarePhotoData photo_;
    qv::UICompoment* picture_ = nullptr; ///< A child.
};

/// Where a new photo comes from: the camera or the device's album.
class PhotoSelect : public Screen {
public:
    static PhotoSelect* create();
    bool init() override;
};

} // namespace quivane
