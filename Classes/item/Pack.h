#pragma once

// An item container: records by slot, and the views that follow them.

#include "Classes/app/ListenerList.h"
#include "Classes/item/PropItemDisplay.h"

#include <map>
#include <optional>
#include <string_view>

namespace quivane {

class PackListener;

class Pack : public engine::Object {
public:
    /// Every container that is not one of the two bags counts as `Equipment`.
    enum class Kind : uint8_t { Equipment = 0, Bag = 1, FashionBag = 2 };
    enum class Change : uint8_t { Add = 0, Remove = 1, Update = 2 };
    using Items = std::map<int16_t, engine::Ref<PropItemDisplay>>;

    Pack(int16_t size, Kind kind) : size_(size), kind_(kind) {}

    /// Applies a change at the item's slot, and tells the listeners.
    void updateItem(Change change, engine::Ref<PropItemDisplay> item);
    /// Reports each record as removed.
    void removeAllItemDisplay();

    // These two tell nobody.
    void setItem(int slot, engine::Ref<PropItemDisplay> item);
    /// The id is not consulted.
    void delItem(int slot, UnitIdRef unitId);

    // A search gives the match in the lowest slot, or null.
    PropItemDisplay* getItem(int slot) const;
    PropItemDisplay* getItemByTempId(uint32_t templateId) const;
    PropItemDisplay* getItemByTempId(uint32_t templateId, int count) const;
    PropItemDisplay* getItemByUnitId(UnitIdRef unitId) const;
    PropItemDisplay* getItemByItemName(std::string_view name) const;
    PropItemDisplay* getLastItem() const;
    /// A copy, so that the container may change while it is gone through.
    Items getItems() const { return items_; }
    int countTempIdItems(uint32_t templateId) const;

    /// Attaches a detail to the record in a slot, if there is one.
    void addCache(int16_t slot, PropItemDetailInfoReponse* detail);

    /// Switches on the container's new-item display: its items' new marks are meant to be shown.
    void setShowNewFlag() { showNewFlag_ = true; }
    bool isShowNewFlag() const { return showNewFlag_; }
    void removeNewFlag();
    bool haveNewIcon() const;

    /// The number of open slots.
    int16_t getPackSize() const { return size_; }
    void setPackSize(int size) { size_ = static_cast<int16_t>(size); }
    uint32_t getPackId() const { return id_; }
    void setPackId(uint32_t id) { id_ = id; }
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Kind getKind() const { return kind_; }
    /// The container's number in the protocol.
    uint8_t getPackType() const { return packTypeOf(kind_); }
    /// A kind's number in the protocol: 1 the equipment, 2 the bag, 3 the fashion bag.
    static uint8_t packTypeOf(Kind kind) { return static_cast<uint8_t>(static_cast<uint8_t>(kind) + 1); }
    /// The kind that a number of the protocol names; none for a number outside the three.
    static std::optional<Kind> kindOfPackType(uint8_t packType);

    void setListener(PackListener* listener);
    void removeListener(PackListener* listener);
    /// Moves the listeners to the container that has taken this one's place, and tells them.
    void handOverListeners(Pack& replacement);

private:
    void notify(Change change, PropItemDisplay* item);

    Items items_;
    ListenerList<PackListener> listeners_;
    std::string name_;
    uint32_t id_ = 0;
    int16_t size_;
    Kind kind_;
    bool showNewFlag_ = false;
};

class PackListener : public SlotListener {
public:
    virtual ~PackListener() = default;

    /// Of a removed item only the slot is to be relied on.
    virtual void updateItem(Pack::Change change, PropItemDisplay* item, Pack::Kind kind) = 0;

    /// The server has sent the container anew. The listener is registered with `replacement` already, and
    /// shows that from now on.
    virtual void packReplaced(Pack& replacement) = 0;
};

} // namespace quivane
