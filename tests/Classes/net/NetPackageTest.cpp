#include "Classes/net/NetPackage.h"

#include "Classes/net/AbstractMessage.h"
#include "Classes/net/NetListeners.h"
#include "Classes/net/SendHandler.h"
#include "quivanelab/net/NetMemNode.h"
#include "tests/support/Hex.h"

#include <gmock/gmock.h>

#include <array>
#include <optional>

namespace quivane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr MessageType kType = 0x4805;

std::unique_ptr<NetPackage> received(std::string_view body, MessageType type = kType, uint8_t result = 0) {
    return NetPackage::packWithBody(type, test::hex(body), result);
}

TEST(NetPackage, ReadsEachKindOfFieldAndIsMarkedByEveryShorterBody) {
    const auto body = test::hex("fe 2c01 feffffff 0100000000000080 0300616263ff 0201000000000019");
    for (size_t size = 0; size <= body.size(); ++size) {
        const auto package = NetPackage::packWithBody(kType, std::span(body).first(size));
        const std::tuple fields{package->popI8(),  package->popU16(),    package->popI32(),
                                package->popU64(), package->popString(), package->popUnitId().getType()};
        EXPECT_EQ(package->remaining(), 0u);
        ASSERT_EQ(package->truncated(), size < body.size()) << size;
        if (!package->truncated()) {
            EXPECT_EQ(fields, std::tuple(-2, 300, -2, 0x8000'0000'0000'0001, "abc", UnitId::kRobot));
        }
    }
}

TEST(NetPackage, GivesOnlyZerosAfterAShortRead) {
    const auto package = received("010203");
    EXPECT_EQ(package->popU32(), 0u);
    EXPECT_EQ(package->popU8(), 0);
    EXPECT_TRUE(package->popUnitId().isNull());
}

TEST(NetPackage, ChecksACountBeforeItDrivesAnything) {
    const auto whole = received("02 0100 0200");
    EXPECT_THAT(readList<uint8_t>(*whole, &NetPackage::popU16), ElementsAre(1, 2));
    EXPECT_FALSE(whole->truncated());

    const auto cut = received("02 0100 02");
    EXPECT_THAT(readList<uint8_t>(*cut, &NetPackage::popU16), IsEmpty());
    EXPECT_TRUE(cut->truncated());

    int reads = 0;
    const auto huge = received("ffffffff 01");
    EXPECT_THAT(readList<uint32_t>(*huge, [&](NetPackage&) { return ++reads; }), IsEmpty());
    EXPECT_EQ(reads, 0);
    EXPECT_TRUE(huge->truncated());

    EXPECT_EQ(received("ff 01")->popCount<int8_t>(), 0u);
    EXPECT_EQ(received("02 01020304")->popCount<uint8_t>(2), 2u);
    EXPECT_EQ(received("02 010203")->popCount<uint8_t>(2), 0u);
}

TEST(NetPackage, ABodyGrowsTheBlockFromTheCapacityGiven) {
    const auto small = NetPackage::packWithAssignSize(4);
    EXPECT_EQ(small->getMemNode()->getTotalSize(), 4u + 12 + 128);
    EXPECT_EQ(small->getMemNode()->getUsedSize(), 12u);

    const auto large = NetPackage::packWithAutoSize();
    const std::vector<uint8_t> body(300, 7);
    large->pushDataToBody(body.data(), 300);
    EXPECT_GT(large->getMemNode()->getTotalSize(), 256u);
    EXPECT_EQ(large->getMemNode()->getUsedSize(), 312u);
}

TEST(NetPackage, ACopyReadsOnItsOwnAndOutlivesTheOriginal) {
    auto original = received("01 02 03", kType, 9);
    original->popU8();
    const auto whole = NetPackage::packWithPackage(*original);
    const auto rest = NetPackage::packWithPackage(*original, NetPackage::CopyMode::SameCursor);
    original.reset();
    EXPECT_EQ(whole->remaining(), 3u);
    EXPECT_EQ(whole->popU8(), 1);
    EXPECT_EQ(whole->getResult(), 9);
    EXPECT_EQ(rest->popU16(), 0x0302);
}

TEST(NetPackage, EachCopyModePlacesItsCursorAndTheCopyKeepsTheHeader) {
    using Mode = NetPackage::CopyMode;
    const auto original = received("01 02 03", kType, 9);
    original->getMemNode()->setId(4);
    original->getMemNode()->setIsLastNode(false);
    original->popU8();
    const struct {
        Mode mode;
        uint32_t remaining;
        uint8_t first;
    } cases[] = {
        {Mode::SameCursor, 2, 2},
        {Mode::HeadOnly, 5, 8}, // the header itself, from the length field on
        {Mode::WholeBody, 3, 1},
        {static_cast<Mode>(7), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        const auto copy = NetPackage::packWithPackage(*original, c.mode);
        EXPECT_EQ(copy->remaining(), c.remaining);
        EXPECT_EQ(copy->popU8(), c.first);
        EXPECT_EQ(std::tuple(copy->getType(), copy->getPackLength(), copy->getResult()),
                  std::tuple(kType, 8, 9));
        const qv::NetMemNode& node = *copy->getMemNode();
        EXPECT_EQ(std::tuple(node.getHeadLength(), node.getId(), node.getIsFullNode(), node.getIsLastNode()),
                  std::tuple(5, 4, true, false));
    }
    EXPECT_EQ(original->remaining(), 2u);
}

struct Listener : NetPackageListener {
    explicit Listener(std::function<void(NetPackage&)> action) : action(std::move(action)) {
        SendHandler::addPackageListener(kType, this);
    }

    void onReceived(NetPackage& package) override { action(package); }

    std::function<void(NetPackage&)> action;
};

TEST(PackageListeners, EachReadsTheWholeBodyOnce) {
    std::vector<int> seen;
    std::vector<int> results;
    const auto note = [&](NetPackage& package) {
        seen.push_back(package.popU8());
        results.push_back(package.getResult());
    };
    Listener first(note);
    Listener second(note);
    SendHandler::addPackageListener(kType, &first);
    SendHandler::addPackageListener(kType + 1, &second);
    const auto package = received("07", kType, 5);
    SendHandler::checkPackages(*package);
    EXPECT_EQ(package->remaining(), 1u);
    SendHandler::checkPackages(*received("08", kType + 1));
    SendHandler::removePackageListener(kType, &first);
    SendHandler::checkPackages(*received("09"));
    SendHandler::removePackageListener(kType, &second);
    SendHandler::checkPackages(*received("0a"));
    EXPECT_THAT(seen, ElementsAre(7, 7, 8, 9));
    EXPECT_THAT(results, ElementsAre(5, 5, 0, 0));
}

TEST(PackageListeners, AreVisitedByTheirAddressNotByWhenTheyCame) {
    std::vector<int> order;
    std::array<std::optional<Listener>, 3> slots;
    for (const int index : {2, 0, 1})
        slots[index].emplace([&order, index](NetPackage&) { order.push_back(index); });
    SendHandler::checkPackages(*received(""));
    EXPECT_THAT(order, ElementsAre(0, 1, 2));
}

TEST(PackageListeners, ThoseThatLeaveDuringADispatchLetTheOthersHearIt) {
    int calls = 0;
    std::array<std::unique_ptr<Listener>, 3> listeners;
    for (auto& slot : listeners) {
        slot = std::make_unique<Listener>([&, self = &slot](NetPackage&) {
            ++calls;
            SendHandler::removePackageListener(kType, self->get());
        });
    }
    SendHandler::checkPackages(*received(""));
    SendHandler::checkPackages(*received(""));
    EXPECT_EQ(calls, 3);
}

TEST(PackageListeners, OneMayDestroyAllTheOthersDuringADispatch) {
    std::array<std::unique_ptr<Listener>, 4> listeners;
    int calls = 0;
    for (auto& slot : listeners) {
        slot = std::make_unique<Listener>([&, self = &slot](NetPackage&) {
            ++calls;
            SendHandler::removePackageListener(kType, self->get());
            for (auto& other : listeners) {
                if (&other != self)
                    other.reset();
            }
        });
    }
    SendHandler::checkPackages(*received(""));
    SendHandler::checkPackages(*received(""));
    EXPECT_EQ(calls, 1);
}

TEST(PackageListeners, OnlyAMoveIsDecodedIntoAMessage) {
    const auto move = AbstractMessage::createMessage(0x2006);
    ASSERT_NE(dynamic_cast<MoveRequest*>(move.get()), nullptr);
    EXPECT_EQ(move->gettype(), 1);
    for (const MessageType other : {0x0000, 0x0001, 0x2007, 0x4805})
        EXPECT_EQ(AbstractMessage::createMessage(other), nullptr) << other;
}

TEST(PackageListeners, AMessageListenerGetsOnlyWholeMessages) {
    struct : NetMessageListener {
        void onMessage(AbstractMessage& message) override {
            heights.push_back(dynamic_cast<MoveRequest&>(message).y);
        }
        std::vector<int> heights;
    } listener;
    SendHandler::addPackageListener(0x2006, &listener);
    SendHandler::checkPackages(*received("01000000 0200 0300", 0x2006));
    SendHandler::checkPackages(*received("01000000 0200", 0x2006));
    EXPECT_THAT(listener.heights, ElementsAre(3));
}

} // namespace
} // namespace quivane
