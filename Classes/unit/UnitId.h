#pragma once

// The identity of everything that the server names with an 8-byte key: map units, buffs, items, mails.
// A small value, with virtual accessors so that a kind of id may refine them. Two ids are equal when their
// bytes are, whatever their kinds.

#include <algorithm>
#include <array>
#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace quivane {

class UnitId {
public:
    static constexpr uint32_t kSize = 8;

    /// The kinds that `getType` is known to give.
    enum Kind : int16_t {
        kNpc = 0,
        kMonster = 1,
        kSecondMonster = 2,
        kPlayer = 3,
        kTrap = 4,
        kGatherable = 5,
        kSecondPlayer = 17,
        kFlyingEffect = 19,
        kRobot = 25,
        kPet = 26,
        kMarriageAura = 49,
        kTouchMarker = 238,
    };

    /// The null id.
    UnitId() = default;
    UnitId(const UnitId&) = default;
    UnitId(UnitId&&) = default;
    UnitId& operator=(const UnitId&) = default;
    UnitId& operator=(UnitId&&) = default;
    virtual ~UnitId() = default;

    /// The id of `kSize` bytes as they travel; the last of them is the kind.
    explicit UnitId(const uint8_t* bytes) { setData(bytes); }

    /// A number in little-endian order, padded with zeros. The kind is 0, whatever the last byte is.
    template <std::integral Number> explicit UnitId(Number number) {
        setNumber(static_cast<std::make_unsigned_t<Number>>(number));
    }

    virtual void setData(const uint8_t* bytes);
    virtual const uint8_t* getData() const { return data_.data(); }

    /// The bytes read as one little-endian number.
    uint64_t toNumber() const;

    virtual int16_t getType() const { return kind_; }

    /// Replaces the kind and leaves the bytes alone.
    void setType(int16_t kind) { kind_ = kind; }

    virtual bool equalsId(const UnitId* other) const {
        return other && std::equal(data_.begin(), data_.end(), other->getData());
    }
    virtual bool isNull() const { return *this == UnitId(); }

    /// Whether it names something that fights: a monster, a player or a robot.
    bool isSprite() const;
    bool isPlayer() const { return getType() == kPlayer || getType() == kSecondPlayer; }

    bool operator==(const UnitId& other) const { return data_ == other.data_; }
    std::strong_ordering operator<=>(const UnitId& other) const { return data_ <=> other.data_; }

private:
    void setNumber(uint64_t number);

    std::array<uint8_t, kSize> data_{};
    int16_t kind_ = kNpc;
};

/// A parameter that takes an id, a pointer to one, or null for none. It lasts no longer than the call.
class UnitIdRef {
public:
    UnitIdRef(const UnitId& id) : id_(&id) {}
    UnitIdRef(const UnitId* id) : id_(id) {}

    explicit operator bool() const { return id_ != nullptr; }

    /// The id, or the null id when there is none.
    UnitId value() const { return id_ ? *id_ : UnitId(); }

private:
    const UnitId* id_;
};

} // namespace quivane

template <> struct std::hash<quivane::UnitId> {
    size_t operator()(const quivane::UnitId& id) const { return std::hash<uint64_t>()(id.toNumber()); }
};
