#pragma once

// The plaza's records: a player's card, an album photo, a message of a board and a whole profile. They are
// values, copied between the plaza screens, and read from the replies of the plaza module.

#include "engine/base/Object.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace quivane {

class NetPackage;

/// The engine object under the plaza's records, which are also copied as values: a copy is a new object with
/// its own single reference, and an assignment leaves the count of references as it is.
class SquareRecord : public engine::Object {
public:
    SquareRecord() = default;
    SquareRecord(const SquareRecord&) : engine::Object() {}
    SquareRecord& operator=(const SquareRecord&) { return *this; }
};

/// One player's plaza card. A card's sex, age and region index the option lists of `SquareCacheData`.
struct SquareCardData : SquareRecord {
    SquareCardData() = default;
    SquareCardData(const SquareCardData&) = default;
    SquareCardData(SquareCardData&&) = default;
    SquareCardData& operator=(const SquareCardData&) = default;
    SquareCardData& operator=(SquareCardData&&) = default;
    virtual ~SquareCardData() = default;

    /// One card of a card window: id, name, sex, age, region, photo, flowers and signature.
    static SquareCardData read(NetPackage& package);

    bool isMan() const { return sex == 1; }

    uint32_t id = 0; ///< The plaza id, which every plaza request about the player names.
    std::string name;
    uint8_t sex = 0;
    uint8_t age = 0;    ///< 0 shows as nothing.
    uint8_t region = 0; ///< 0 shows as nothing.
    std::string photo;  ///< The photo server's path of the card photo; empty when there is none.
    uint32_t flowers = 0;
    std::string signature;
    bool concern = false; ///< The local player follows this one.

    virtual uint32_t getId() const { return id; }
    virtual void setId(uint32_t value) { id = value; }
    virtual const std::string& getName() const { return name; }
    virtual void setName(std::string value) { name = std::move(value); }
    virtual uint8_t getSex() const { return sex; }
    virtual void setSex(uint8_t value) { sex = value; }
    virtual uint8_t getAge() const { return age; }
    virtual void setAge(uint8_t value) { age = value; }
    virtual uint8_t getRegion() const { return region; }
    virtual void setRegion(uint8_t value) { region = value; }
    virtual const std::string& getPhoto() const { return photo; }
    virtual void setPhoto(std::string value) { photo = std::move(value); }
    virtual uint32_t getFlowers() const { return flowers; }
    virtual void setFlowers(uint32_t value) { flowers = value; }
    virtual const std::string& getSignature() const { return signature; }
    virtual void setSignature(std::string value) { signature = std::move(value); }
    virtual bool getConcern() const { return concern; }
    virtual void setConcern(bool value) { concern = value; }
};

/// One photo of an album.
struct SquarePhotoData {
    SquarePhotoData() = default;
    SquarePhotoData(uint8_t status, std::string path) : imgStatus(status), filePath(std::move(path)) {}
    SquarePhotoData(const SquarePhotoData&) = default;
    SquarePhotoData(SquarePhotoData&&) = default;
    SquarePhotoData& operator=(const SquarePhotoData&) = default;
    SquarePhotoData& operator=(SquarePhotoData&&) = default;
    virtual ~SquarePhotoData() = default;

    uint8_t imgStatus = 0; ///< 0 a photo, 1 one that the service marked on its upload, 2 the card photo.
    std::string filePath;  ///< The photo server's path.

    virtual uint8_t getImgStatus() const { return imgStatus; }
    virtual void setImgStatus(uint8_t value) { imgStatus = value; }
    virtual const std::string& getFilePath() const { return filePath; }
    virtual void setFilePath(std::string value) { filePath = std::move(value); }
};

/// One message of a plaza board. Its content may hold expression codes: "/" and two characters.
struct SquareChatData : SquareRecord {
    SquareChatData() = default;
    SquareChatData(const SquareChatData&) = default;
    SquareChatData(SquareChatData&&) = default;
    SquareChatData& operator=(const SquareChatData&) = default;
    SquareChatData& operator=(SquareChatData&&) = default;
    virtual ~SquareChatData() = default;

    /// tag, author id, sex, name, content and time.
    static SquareChatData read(NetPackage& package);

    bool isMan() const { return sex == 1; }

    uint32_t tag = 0; ///< The message's number, by which it is deleted.
    uint32_t id = 0;  ///< The author's plaza id.
    uint8_t sex = 0;
    std::string name;
    std::string content;
    std::string time; ///< Display text, shown as it arrives.

    virtual uint32_t getTag() const { return tag; }
    virtual void setTag(uint32_t value) { tag = value; }
    virtual uint32_t getId() const { return id; }
    virtual void setId(uint32_t value) { id = value; }
    virtual uint8_t getSex() const { return sex; }
    virtual void setSex(uint8_t value) { sex = value; }
    virtual const std::string& getName() const { return name; }
    virtual void setName(std::string value) { name = std::move(value); }
    virtual const std::string& getContent() const { return content; }
    virtual void setContent(std::string value) { content = std::move(value); }
    virtual const std::string& getTime() const { return time; }
    virtual void setTime(std::string value) { time = std::move(value); }
};

/// A whole profile: the card, the album and the latest messages of the board.
struct SquarePlayerInfo : SquareCardData {
    /// The body of a profile reply, which names no id: the caller knows whose profile it asked for.
    static SquarePlayerInfo read(NetPackage& package);

    std::vector<SquarePhotoData> photos;
    std::vector<SquareChatData> msg;

    /// A copy, as `getMsg`.
    virtual std::vector<SquarePhotoData> getPhotos() const { return photos; }
    virtual void setPhotos(std::vector<SquarePhotoData> value) { photos = std::move(value); }
    virtual std::vector<SquareChatData> getMsg() const { return msg; }
    virtual void setMsg(std::vector<SquareChatData> value) { msg = std::move(value); }
};

/// The cards of one window of a player list, and where the window stands among the pages.
struct SquareCardWindow {
    /// The body of `msg::SquarePlayerListRqReply`. Every card of a window of the followed players is
    /// followed; no other is.
    static SquareCardWindow read(NetPackage& package);

    static constexpr uint8_t kFriends = 1;
    static constexpr uint8_t kConcern = 2;

    uint8_t listKind = 0;
    uint8_t pageTotal = 0;
    uint8_t startPage = 0;
    std::vector<SquareCardData> cards;
};

/// The body of the board replies `msg::SquareMsgPlayerRqReply` and `msg::SquareMsgSystemRqReply`.
std::vector<SquareChatData> readSquareMessages(NetPackage& package);

} // namespace quivane
