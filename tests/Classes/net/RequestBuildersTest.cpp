// Every request builder against the literal bytes that it sends, a table for each family of modules. The
// builders whose bodies have counts, conditions or constants read from elsewhere are tested beside the
// controller; here each row names its arguments in order, so that a field out of place or of the wrong width
// shows.

#include "Classes/app/PublicConst.h"
#include "Classes/net/SendHandler.h"
#include "engine/base/Log.h"
#include "quivanelab/core/PlatformHelper.h"
#include "tests/Classes/net/ConnectedController.h"
#include "tests/support/Hex.h"

#include <functional>
#include <span>

namespace quivane {
namespace {

using S = SendHandler;
using test::hex;

// Its eight bytes all differ, so an id that goes out reversed, shifted or cut short does not match
// the expected body. Rows spell it in the same order, as a1a2a3a4a5a6a7a8, because an id is
// written byte by byte and not turned round as the integers are.
const UnitId kA(hex("a1a2a3a4a5a6a7a8").data());
// Shares no byte with kA, so a builder that takes two ids and swaps them fails its row. In
// withdrawItem(kA, 1, kB, 2), for instance, the a1 run has to come before the b1 run.
const UnitId kB(hex("b1b2b3b4b5b6b7b8").data());

/// A builder without arguments, whose body is empty.
struct Bare {
    // A plain function pointer, not a std::function, so an overloaded name resolves by this type.
    // S::reqJoinEndLessTrial has one form without arguments and one that takes a number; naming it
    // in a Bare row picks the first, while the second needs a lambda in a Sent row.
    void (*send)();
    // The whole expectation of the row, since expectSent pairs it with an empty body.
    MessageType type;
};

// A builder call with its arguments bound, the type it must send and the body it must produce. A
// builder also belongs here when it takes no argument but still writes a body, as randomRoleName
// does, or takes an argument and writes none, as reqQuitEndLessTrial(nullptr) does.
struct Sent {
    // Runs when expectSent reaches the row, not when the table is built. A lambda that captures by
    // reference therefore needs its locals to live until expectSent returns. The ids, the login
    // and the editions are at namespace scope and need no capture.
    std::function<void()> send;
    // May occur in more than one row: 0x1025 is sent by checkAccount with a string alone and by
    // checkAccountPass with a byte before the string.
    MessageType type;
    // Hex digits in wire order, grouped by field with spaces that test::hex leaves out. Integers
    // are low byte first, so the count of zero bytes after a small value gives the width: 1 is
    // "01" in one byte, "0100" in two and "01000000" in four.
    std::string body;
};

// Gives exactly two digits, the high half first, and keeps a leading zero: 0xa1 becomes "a1" and
// 0x05 becomes "05". Without that zero the digits after it would pair up wrongly when they are
// decoded.
std::string hexByte(uint8_t byte) {
    constexpr char kDigits[] = "0123456789abcdef";
    // Both halves lie in 0 to 15, so neither index leaves the sixteen digits. The braces build a
    // string from two characters.
    return {kDigits[byte >> 4], kDigits[byte & 0xf]};
}

/// An integer's bytes, as `hex` reads them.
template <std::integral T> std::string bytes(T value) {
    // Digits are appended from the lowest byte up, which gives the little-endian order of the
    // wire. The width is that of T, so the type of the argument matters as much as its value: 819
    // as an int16_t gives "3303", as an int32_t "33030000".
    std::string digits;
    // Widening to 64 bits comes first, so a negative value is sign-extended and the shift works on
    // an unsigned number. For int16_t -4 the two rounds take fc and then ff. The largest shift is
    // 56, for an eight-byte T, which stays within the 64 bits.
    for (size_t index = 0; index < sizeof(T); ++index)
        digits += hexByte(static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * index)));
    return digits;
}

/// A protocol string's bytes.
std::string text(std::string_view value) {
    // The length comes first, as two bytes that count the characters without the end mark. The
    // cast fixes the width at two bytes whatever size_t is, so a value passed here has to be
    // shorter than 65536 characters.
    std::string digits = bytes(static_cast<uint16_t>(value.size()));
    // The cast turns a char that may be negative into its byte value from 0 to 255, so text
    // outside ASCII goes out as its raw bytes, and the length above counts those bytes rather than
    // letters.
    for (const char character : value)
        digits += hexByte(static_cast<uint8_t>(character));
    // A closing byte 0x45 follows the characters. So "x" becomes 0100, 78, 45, written 01007845 in
    // the tables, and an empty string is still three bytes, 000045.
    return digits + "45";
}

// The three numbers after the strings, 2, 3 and -4, differ from one another, as do the strings, so
// two fields that change places show in kLoginFields.
const SocketLogin kLogin{1, "u", "p", 2, 3, -4, "d"};
// The login's part of the body, ahead of the strings that loginMobageServer adds. In order it
// holds 1, "u", four zero bytes, "p", 2, five zero bytes, an empty string, 3, -4 as fcff, 3b00 and
// "d". The zeros, the empty string and 3b00 match no value in kLogin: they have to be there
// whatever the login holds.
const std::string kLoginFields =
    "01 01007545 00000000 01007045 02000000 00000000 00 000045 03000000 fcff 3b00 01006445";

/// An edition, as the build's application id and channel code choose it.
struct Edition {
    // Passed to PublicConst::setAppid. On its own it does not settle the matter: 18 occurs in two
    // editions below with opposite results.
    int32_t appid;
    // Passed to PublicConst::setCocode. It is two bytes wide, as the selectZoneServer row also
    // depends on the width that getCocode returns.
    int16_t cocode;
};

/// Creates a role in `edition`, which decides whether the recruit code goes too.
void createRoleUnder(Edition edition) {
    // The builder takes the edition from this shared object and not from its arguments, so the
    // only way to choose one is to change the object around the call.
    PublicConst& constants = *PublicConst::getInstance();
    // Has to be read before the setters run, or it would hold the edition under test and the last
    // two lines would restore nothing.
    const Edition before{constants.getAppid(), constants.getCocode()};
    constants.setAppid(edition.appid);
    constants.setCocode(edition.cocode);
    // Apart from the strings, the arguments are 1 to 9 in order, so each one can be found in the
    // body by its value. The last, "z", is the recruit code, and it is the one field whose
    // presence depends on the edition.
    S::CreateRole(1, "x", "y", 2, 3, 4, 5, 6, 7, 8, 9, "z");
    // PublicConst outlives the test, so both values are put back. Rows and tests that run later,
    // such as those that read getCocode for their expected bytes, then see what was there at the
    // start.
    constants.setAppid(before.appid);
    constants.setCocode(before.cocode);
}

// One of the four editions whose rows expect the recruit code at the end of the body. Its channel
// code is 0, the same as in kNoEdition, so between those two the application id decides.
constexpr Edition kOfficialEdition{7, 0};
// Application id 18 sends the recruit code together with channel 819; the same id with channel 1
// does not.
constexpr Edition kAppStoreEdition{18, 819};
// Expected to send the recruit code. The test uses this id with this one channel code, so it says
// nothing about the id on another channel.
constexpr Edition kRegionalEdition{29, 1180};
// Expected to send the recruit code, and like the edition above it is tried with a single channel
// code.
constexpr Edition kPhoneStoreEdition{44, 1292};
// The plain case, in which the body ends after the 9 and holds no recruit code, not even an empty
// string's 000045. The log test uses it too.
constexpr Edition kNoEdition{2, 0};
/// The app store's application id on another channel.
constexpr Edition kAppStoreIdElsewhere{18, 1};

// Runs the tables against a connected controller. GoogleTest builds a new fixture for each test,
// so a test starts on its own connection, while the rows inside one test share it. State outside
// the fixture, such as PublicConst and the log sink, is not renewed, and the code that changes it
// has to restore it.
class RequestBuilders : public test::ConnectedController {
protected:
    // A builder sends as soon as it is called, so the connection has to be up before the first
    // row.
    void SetUp() override { connect(); }

    // Sends the rows one at a time and takes the packet of a row before the next row sends, so a
    // packet is always compared with the call that made it. The spans do not own the tables, which
    // must stay alive during the call. Either span may be empty, and its loop then does nothing.
    void expectSent(std::span<const Bare> bare, std::span<const Sent> cases) {
        for (const auto& [send, type] : bare) {
            // A failed check is reported at its line in expectNext, which is the same for all
            // rows; the trace adds the type, in hex as the tables write it. Where two rows share a
            // type, the expected body in the message tells them apart. The trace ends with the
            // round of the loop.
            SCOPED_TRACE(testing::Message() << std::hex << type);
            send();
            // An empty text decodes to no bytes, so a bare builder that writes even one byte of
            // body fails here.
            expectNext(type, "");
        }
        // Runs after the bare rows, on the same connection, so whatever those left unread would
        // shift the comparisons here.
        for (const auto& [send, type, body] : cases) {
            SCOPED_TRACE(testing::Message() << std::hex << type);
            send();
            // The type comes from the table and not from the call, which matters for builders such
            // as bolldsoulSend and the three-argument sendCheckCode, where the caller supplies the
            // type as an argument.
            expectNext(type, body);
        }
    }

    // Takes one packet and checks it. The checks are EXPECT and not ASSERT, so a wrong type does
    // not hide a wrong body, and one failing row does not stop the rest of the table.
    void expectNext(MessageType type, std::string_view body) {
        // The packet is taken before any check, so a failing row still uses up its own packet and
        // the next row does not inherit it.
        const test::SentPacket packet = nextSent();
        EXPECT_EQ(packet.type, type);
        // Both sides are compared as bytes, not as digits, so spacing and grouping in the table
        // have no effect. A field missing at the end fails as surely as a wrong one, because the
        // lengths then differ.
        EXPECT_EQ(packet.body, hex(body));
        EXPECT_EQ(packet.result, 0);
    }
};

// Besides the fixed rows, this table holds one whose expected body is read from the running
// program, selectZoneServer, and six that send the same CreateRole call under different editions.
TEST_F(RequestBuilders, AccountRolesWorldAndCombat) {
    // Used for the end of the selectZoneServer row. Those bytes are computed while the table is
    // built, before any row sends, so the constants must not change in between. Their widths
    // follow the return types of the getters.
    const PublicConst& constants = *PublicConst::getInstance();
    // The CreateRole body up to the 9, shared by all six edition rows. Four of them add 01007a45
    // for "z" and two expect this text alone. It also fixes the widths: 1, 5, 6 and 8 take four
    // bytes, while 2, 3, 4, 7 and 9 take one.
    const std::string role = "01000000 01007845 01007945 02 03 04 05000000 06000000 07 08000000 09";
    const Bare bare[] = {
        {S::refreshSeverList, 0x1008}, {S::getNotice, 0x100E},   {S::exitGame, 0x2008},
        {S::offLine, 0x200A},          {S::quitToRole, 0x200C},  {S::cancelQueue, 0x2029},
        {S::reqReturnTrip, 0x5004},    {S::loadOHSet, 0x5908},   {S::getPvPTime, 0x590C},
        {S::startOnHook, 0x590E},      {S::stopOnHook, 0x5910},  {S::breakSkill, 0x9113},
        {S::removePvpProtect, 0xAC01}, {S::lowUserDead, 0xAD05}, {S::pingServer, 0x1100},
    };
    // Argument order and wire order are not always the same: selectZoneServer takes "y" before 3
    // but writes the 3, in eight bytes, ahead of it, with the bytes 00 and 01 before both.
    // LoginServer_tw writes four zero bytes that no argument supplies. In the last row the middle
    // argument 0x3420 becomes the message type and leaves no trace in the body.
    const Sent cases[] = {
        {[] { S::AccountRegestration("x", "y", 1, 2, "z", 3); }, 0x1004,
         "01007845 01007945 0100 0200 01007a45 03"},
        {[] { S::changePass("x", "y", "z", "w"); }, 0x1010, "01007845 01007945 01007a45 01007745"},
        {[] { S::checkAccount("x"); }, 0x1025, "01007845"},
        {[] { S::checkAccountPass(1, "x"); }, 0x1025, "01 01007845"},
        {[] { S::checkPass("x"); }, 0x1027, "01007845"},
        {[] { S::mobileBind("x", "y", "z"); }, 0x1031, "01007845 01007945 01007a45"},
        {[] { S::bindCheckCode("x", "y", "z"); }, 0x1033, "01007845 01007945 01007a45"},
        {[] { S::mobileDisBind("x", "y", "z"); }, 0x1035, "01007845 01007945 01007a45"},
        {[] { S::disBindCheckCode("x", "y", "z"); }, 0x1037, "01007845 01007945 01007a45"},
        {[] { S::findAccountPass("x"); }, 0x1039, "01007845"},
        {[] { S::checkUpdate(1, 2, 3); }, 0x1041, "01000000 02000000 0300"},
        {[] { S::LoginServer_tw("x"); }, 0x1043, "00000000 01007845"},
        {[] { S::delRole(1, 2); }, 0x2004, "01000000 02000000"},
        {[] { S::validateClient("x", "y"); }, 0x200E, "01007845 01007945"},
        {[] { S::requestSystemClock(1); }, 0x2D02, "01000000"},
        {[] { S::useItemFast(1, kA); }, 0x3402, "01 a1a2a3a4a5a6a7a8"},
        {[] { S::setItemFast(1, kA); }, 0x3405, "01 a1a2a3a4a5a6a7a8"},
        {[] { S::delFast(1); }, 0x340C, "01"},
        {[] { S::updateFast(1, 2); }, 0x340E, "01 02"},
        {[] { S::ShowPlayer(1); }, 0x3412, "01000000"},
        {[] { S::checkTime(1); }, 0x3414, "01000000"},
        {[] { S::sendCheckCode(1, 2); }, 0x3416, "0100 02000000"},
        {[] { S::setPopUpOptions(1, 2); }, 0x3419, "01 02"},
        {[] { S::deadSelect(1); }, 0x3701, "01"},
        {[] { S::getOHItemList(1); }, 0x5912, "01"},
        {[] { S::getOHItemDetail(1); }, 0x5914, "01000000"},
        {[] { S::changeMap(1, 2, 3); }, 0x9004, "0100 0200 03"},
        {[] { S::gatherItem(kA, 1); }, 0x910E, "a1a2a3a4a5a6a7a8 0100"},
        {[] { S::getSkillDisplayConfig(1); }, 0xAB02, "01000000"},
        {[] { S::lowMonsterDead(1, kA); }, 0xAD04, "01000000 a1a2a3a4a5a6a7a8"},
        {[] { S::loginMobageServer(kLogin, "x", "y", "z"); }, 0x1046,
         kLoginFields + "01007845 01007945 01007a45"},
        {[] { S::selectZoneServer("x", 1, 2, "y", 3); }, 0x1048,
         "01007845 01000000 02000000 00 01 0300000000000000 01007945" + bytes(constants.getPlatform()) +
             bytes(constants.getCocode()) + bytes(constants.getSVN()) +
             text(qv::PlatformHelper::getDeviceUUID())},
        {[] { createRoleUnder(kOfficialEdition); }, 0x2000, role + "01007a45"},
        {[] { createRoleUnder(kAppStoreEdition); }, 0x2000, role + "01007a45"},
        {[] { createRoleUnder(kRegionalEdition); }, 0x2000, role + "01007a45"},
        {[] { createRoleUnder(kPhoneStoreEdition); }, 0x2000, role + "01007a45"},
        {[] { createRoleUnder(kNoEdition); }, 0x2000, role},
        {[] { createRoleUnder(kAppStoreIdElsewhere); }, 0x2000, role},
        {[] { S::sendCheckCode(1, 0x3420, 2); }, 0x3420, "0100 02000000"},
    };
    expectSent(bare, cases);
}

// Two message types here have two builders each. For 0x2B40, refiningMaterials writes a byte, two
// bytes and an id, while updateItemInfo writes an id alone; for 0x2B42, refining and updateItem
// differ in the same way. A change to one of the pair must leave the other's layout as it is.
TEST_F(RequestBuilders, ItemsBagsEquipmentAndDepot) {
    const Bare bare[] = {
        {S::getPacksack, 0x2500},
        {S::trimPacksack, 0x2502},
        {S::getPacksackShopAndTrimTime, 0x2513},
        {S::reqRoleBagDetailCache, 0x2515},
        {S::queryHonorMedal, 0x2607},
        {S::queryPersonalContribution, 0x260E},
        {S::openTradeUI, 0x2613},
        {S::queryPVPMedal, 0x2616},
        {S::getEquipPack, 0x2800},
        {S::reqFindRepairNPC, 0x2816},
        {S::reqEquipDetailCache, 0x2821},
        {S::getFashionPacksack, 0x6800},
        {S::trimFashionPacksack, 0x6802},
        {S::getFashionPacksackTrimTime, 0x6810},
        {S::reqFashBagDetailCache, 0x6814},
        {S::getPlayerEqu, 0xA302},
    };
    // Item places are mostly two bytes wide, as in equipSelf(1, kA) with 0100, but repair and
    // repairFee write theirs as one byte, 01. The rows look alike, so the zero bytes are what to
    // compare when a parameter's type changes.
    const Sent cases[] = {
        {[] { S::itemDetail_player(1, kA); }, 0x2509, "0100 a1a2a3a4a5a6a7a8"},
        {[] { S::addPackFee(1); }, 0x250B, "01000000"},
        {[] { S::addPack(1); }, 0x250D, "01000000"},
        {[] { S::getItemObtainDetil(kA); }, 0x2510, "a1a2a3a4a5a6a7a8"},
        {[] { S::npcPropItemDetail(kA, 1, kB, 2); }, 0x260B, "a1a2a3a4a5a6a7a8 01 b1b2b3b4b5b6b7b8 02"},
        {[] { S::equipSelf(1, kA); }, 0x2802, "0100 a1a2a3a4a5a6a7a8"},
        {[] { S::unequipSelf(1, kA); }, 0x2804, "0100 a1a2a3a4a5a6a7a8"},
        {[] { S::itemDetail_equip(1, kA); }, 0x2808, "0100 a1a2a3a4a5a6a7a8"},
        {[] { S::repairFee(1, kA); }, 0x280A, "01 a1a2a3a4a5a6a7a8"},
        {[] { S::repair(1, kA); }, 0x280C, "01 a1a2a3a4a5a6a7a8"},
        {[] { S::fashionEquipSelf(1, kA); }, 0x2813, "0100 a1a2a3a4a5a6a7a8"},
        {[] { S::reqItemCache(1, 2); }, 0x2823, "01 0200"},
        {[] { S::requestDepot(kA); }, 0x2900, "a1a2a3a4a5a6a7a8"},
        {[] { S::depotPackup(kA); }, 0x2902, "a1a2a3a4a5a6a7a8"},
        {[] { S::depotItemDiscard(kA, 1, kB, 2); }, 0x2905, "a1a2a3a4a5a6a7a8 0100 b1b2b3b4b5b6b7b8 0200"},
        {[] { S::depotDetailItem(kA, 1, kB); }, 0x2907, "a1a2a3a4a5a6a7a8 0100 b1b2b3b4b5b6b7b8"},
        {[] { S::withdrawItem(kA, 1, kB, 2); }, 0x290B, "a1a2a3a4a5a6a7a8 0100 b1b2b3b4b5b6b7b8 0200"},
        {[] { S::addDepotFee(kA, 1); }, 0x290D, "a1a2a3a4a5a6a7a8 01000000"},
        {[] { S::addDepot(kA, 1); }, 0x290F, "a1a2a3a4a5a6a7a8 01000000"},
        {[] { S::ohUserItem(1); }, 0x2A02, "01"},
        {[] { S::modifyName(kA, "x"); }, 0x2A05, "a1a2a3a4a5a6a7a8 01007845"},
        {[] { S::mailItemDetail(kA, kB); }, 0x2B18, "a1a2a3a4a5a6a7a8 b1b2b3b4b5b6b7b8"},
        {[] { S::missionItemDetail(1, kA); }, 0x2B1C, "01000000 a1a2a3a4a5a6a7a8"},
        {[] { S::itemDetail_itemTemplate(1); }, 0x2B1E, "01000000"},
        {[] { S::itemDetailChat(1, kA); }, 0x2B2A, "01000000 a1a2a3a4a5a6a7a8"},
        {[] { S::refiningMaterials(1, 2, kA); }, 0x2B40, "01 0200 a1a2a3a4a5a6a7a8"},
        {[] { S::updateItemInfo(kA); }, 0x2B40, "a1a2a3a4a5a6a7a8"},
        {[] { S::refining(1, 2, 3, kA); }, 0x2B42, "01 02 0300 a1a2a3a4a5a6a7a8"},
        {[] { S::updateItem(kA, kB, 1); }, 0x2B42, "a1a2a3a4a5a6a7a8 b1b2b3b4b5b6b7b8 01"},
        {[] { S::refiningRepairMaterials(1, 2, kA); }, 0x2B44, "01 0200 a1a2a3a4a5a6a7a8"},
        {[] { S::refiningRepair(1, 2, 3, kA); }, 0x2B46, "01 02 0300 a1a2a3a4a5a6a7a8"},
        {[] { S::materialsLack(1, 2, kA); }, 0x2B52, "01 0200 a1a2a3a4a5a6a7a8"},
        {[] { S::getItemLettering(kA, "x", 1); }, 0x2B60, "a1a2a3a4a5a6a7a8 01007845 01"},
        {[] { S::useRefiningStone(1, 2, 3); }, 0x2B62, "01 02 03000000"},
        {[] { S::fashionItemDetail_player(1, kA); }, 0x6807, "0100 a1a2a3a4a5a6a7a8"},
        {[] { S::getItemObtainFashionDetil(kA); }, 0x6812, "a1a2a3a4a5a6a7a8"},
    };
    expectSent(bare, cases);
}

// The gem builders come as overloads that share a type but not a layout. gemCompInfo(1, 2) writes
// the 2 in four bytes; with kA and 3 added it writes the 2 in one byte, then the id and a last
// byte. gemComp has the same split, so the number of arguments decides the width of the second
// field.
TEST_F(RequestBuilders, CharacterForgeMountsAndTransformation) {
    const Bare bare[] = {
        {S::getGS, 0x3517},
        {S::attributInfo, 0x3521},
        {S::achieventPoint, 0x3523},
        {S::getMountsInfo, 0x6001},
        {S::getMountsMoreInfo, 0x6003},
        {S::titleList, 0x6400},
        {S::reqAvatarPropList, 0x7302},
        {S::reqAvatarOrUserGoBattle, 0x7306},
        {S::reqAvatarChangeList, 0x730E},
        {S::reqUserShow, 0x7320},
        {S::reqAvatarEquip, 0x732A},
        {S::reqAvatarShowAndEquip, 0x732C},
        {S::starMYZSNum, 0x7A00},
    };
    // The mount ids are integers of eight bytes, low byte first, and not UnitIds:
    // getMountsFoster(1) expects 0100000000000000. Where a byte goes ahead, as in
    // MountsFosterSend(1, 2), it is followed directly by the eight bytes of the id, with no
    // padding.
    const Sent cases[] = {
        {[] { S::punchInfo(1, kA); }, 0x5800, "01 a1a2a3a4a5a6a7a8"},
        {[] { S::punch(1, kA, 2); }, 0x5802, "01 a1a2a3a4a5a6a7a8 02"},
        {[] { S::mount(1, kA, kB); }, 0x5804, "01 a1a2a3a4a5a6a7a8 b1b2b3b4b5b6b7b8"},
        {[] { S::disMount(1, kA, 2); }, 0x5806, "01 a1a2a3a4a5a6a7a8 02"},
        {[] { S::perfectDisMount(1, kA, 2); }, 0x5808, "01 a1a2a3a4a5a6a7a8 02"},
        {[] { S::mountInfo(1, kA); }, 0x580A, "01 a1a2a3a4a5a6a7a8"},
        {[] { S::gemInfo(1, kA, 2); }, 0x580C, "01 a1a2a3a4a5a6a7a8 02000000"},
        {[] { S::gemDismountFee(1, kA, 2); }, 0x580E, "01 a1a2a3a4a5a6a7a8 02"},
        {[] { S::gemCompInfo(1, 2); }, 0x5F00, "01 02000000"},
        {[] { S::gemCompInfo(1, 2, kA, 3); }, 0x5F00, "01 02 a1a2a3a4a5a6a7a8 03"},
        {[] { S::gemComp(1, 2, 3); }, 0x5F02, "01 02000000 0300"},
        {[] { S::gemComp(1, 2, kA, 3, 4); }, 0x5F02, "01 02 a1a2a3a4a5a6a7a8 03 0400"},
        {[] { S::composeEquipDetail(1); }, 0x5F04, "01000000"},
        {[] { S::equipDecompose(kA); }, 0x5F08, "a1a2a3a4a5a6a7a8"},
        {[] { S::ceRemoveGem(kA, 1); }, 0x5F0A, "a1a2a3a4a5a6a7a8 01"},
        {[] { S::getFashionRenewInfo(kA, 1); }, 0x5F0C, "a1a2a3a4a5a6a7a8 01"},
        {[] { S::fashionRenew(kA, 1); }, 0x5F0E, "a1a2a3a4a5a6a7a8 01"},
        {[] { S::getFashionCompInfo(kA, 1); }, 0x5F10, "a1a2a3a4a5a6a7a8 01"},
        {[] { S::getFashionItemList(kA, 1); }, 0x5F12, "a1a2a3a4a5a6a7a8 01"},
        {[] { S::getFashionCompDetailByUnitId(kA, 1, kB, 2); }, 0x5F16,
         "a1a2a3a4a5a6a7a8 01 b1b2b3b4b5b6b7b8 02"},
        {[] { S::gemChangeInfo(1); }, 0x5F18, "01000000"},
        {[] { S::gemChange(1, 2, 3); }, 0x5F20, "01000000 02000000 03000000"},
        {[] { S::itemDetail_GemChange(1); }, 0x5F22, "01000000"},
        {[] { S::reqResolveItem(kA); }, 0x5F24, "a1a2a3a4a5a6a7a8"},
        {[] { S::reqResolveItemSure(kA); }, 0x5F26, "a1a2a3a4a5a6a7a8"},
        {[] { S::reqBestEquipByIndex(1); }, 0x5F28, "01000000"},
        {[] { S::reqBestEquipFromComByIndex(1); }, 0x5F2A, "01000000"},
        {[] { S::gemExchangeInfo(1); }, 0x5F2C, "01000000"},
        {[] { S::gemExchange(1, 2, 3); }, 0x5F2E, "01000000 02000000 03000000"},
        {[] { S::itemDetail_GemExchange(1, 2); }, 0x5F30, "01000000 02"},
        {[] { S::getMountsFoster(1); }, 0x6007, "0100000000000000"},
        {[] { S::MountsFosterSend(1, 2); }, 0x6009, "01 0200000000000000"},
        {[] { S::MountsFosterSave(1); }, 0x600B, "0100000000000000"},
        {[] { S::MountsTrainSend(1); }, 0x600D, "0100000000000000"},
        {[] { S::MountsTrainAffirm(1); }, 0x600F, "0100000000000000"},
        {[] { S::deleteMountsNewIcon(1); }, 0x6013, "0100000000000000"},
        {[] { S::MountsInherit(1, 2, 3); }, 0x6015, "01 0200000000000000 0300000000000000"},
        {[] { S::getInheritMountsInfo(1, 2); }, 0x6017, "0100000000000000 0200000000000000"},
        {[] { S::MountsEvolveInfo(1); }, 0x6019, "0100000000000000"},
        {[] { S::MountsEvolve(1); }, 0x601B, "0100000000000000"},
        {[] { S::MountsSuperTrain(1); }, 0x601D, "0100000000000000"},
        {[] { S::MountsSuperTrainAffirm(1); }, 0x601F, "0100000000000000"},
        {[] { S::changeTitle(1); }, 0x6402, "01000000"},
        {[] { S::reqCreateAvatar(1); }, 0x7304, "01"},
        {[] { S::itemDetail_AvatarEquip(1, kA); }, 0x7324, "0100 a1a2a3a4a5a6a7a8"},
        {[] { S::reqChangeAvatar(1); }, 0x7327, "01"},
        {[] { S::reqBufAvatar(1); }, 0x732E, "01"},
        {[] { S::wakeMaterials(1, kA); }, 0x7701, "01 a1a2a3a4a5a6a7a8"},
        {[] { S::wakeUp(1, kA, 2); }, 0x7703, "01 a1a2a3a4a5a6a7a8 02"},
        {[] { S::starMainInfo(1); }, 0x7A03, "01000000"},
        {[] { S::starOneDetail(1, 2); }, 0x7A05, "01000000 02000000"},
        {[] { S::starOneUpdate(1, 2); }, 0x7A07, "01000000 02000000"},
    };
    expectSent(bare, cases);
}

// The skill builders and their avatar twins write equal bodies, and their types lie 0x4100 apart:
// 0x3302 for skillLearn and 0x7402 for avatarSkillLearn. A change to one layout therefore has a
// matching row to look at in the other set.
TEST_F(RequestBuilders, SkillsSoulsAndCards) {
    const Bare bare[] = {
        {S::getSkillList, 0x3300},        {S::getAvatarSkillList, 0x7400},
        {S::skillReset, 0x330E},          {S::avatarSkillReset, 0x740E},
        {S::getSkillHeraldryAdd, 0x332A}, {S::getAvatarSkillHeraldryAdd, 0x742A},
        {S::getSoulPack, 0x3350},         {S::unlockSoulPackFee, 0x3359},
        {S::reqSouleInfo, 0x335D},        {S::getSoulSkillTree, 0x3380},
        {S::getAllCardInfo, 0x6102},      {S::getPackUpdate, 0x6110},
        {S::openSoulShop, 0x6121},        {S::reqAssistPetList, 0x663F},
        {S::reqSoulStoneList, 0x6700},    {S::requireTreviFountain, 0x7801},
    };
    // In the last two rows, bolldsoulSend takes the message type itself as its argument and sends
    // an empty body, and reqSoulStoneEnhance(3, 1, {}) still writes 0000 for its empty braces, so
    // nothing to list is not the same as no field.
    const Sent cases[] = {
        {[] { S::skillLearn(1); }, 0x3302, "01000000"},
        {[] { S::avatarSkillLearn(1); }, 0x7402, "01000000"},
        {[] { S::skillDown(1); }, 0x3304, "01000000"},
        {[] { S::avatarSkillDown(1); }, 0x7404, "01000000"},
        {[] { S::skillUp(1); }, 0x3306, "01000000"},
        {[] { S::avatarSkillUp(1); }, 0x7406, "01000000"},
        {[] { S::unlockSkill(1); }, 0x330A, "01000000"},
        {[] { S::avatarUnlockSkill(1); }, 0x740A, "01000000"},
        {[] { S::sureUnlock(1); }, 0x330C, "01000000"},
        {[] { S::avatarSureUnlock(1); }, 0x740C, "01000000"},
        {[] { S::getSkillInfo(1); }, 0x3310, "01000000"},
        {[] { S::getAvatarSkillInfo(1); }, 0x7410, "01000000"},
        {[] { S::skillEquip(1, 2); }, 0x3312, "01000000 02"},
        {[] { S::avatarSkillEquip(1, 2); }, 0x7412, "01000000 02"},
        {[] { S::getSkillHeraldry(1); }, 0x3320, "01000000"},
        {[] { S::getAvatarSkillHeraldry(1); }, 0x7420, "01000000"},
        {[] { S::getSkillHeraldryDes(1); }, 0x3322, "01000000"},
        {[] { S::getAvatarSkillHeraldryDes(1); }, 0x7422, "01000000"},
        {[] { S::getSkillHeraldryAction(1, 2); }, 0x3324, "01000000 02000000"},
        {[] { S::getAvatarSkillHeraldryAction(1, 2); }, 0x7424, "01000000 02000000"},
        {[] { S::getSkillHeraldryCancelUse(1, 2); }, 0x3326, "01000000 02000000"},
        {[] { S::getAvatarSkillHeraldryCancelUse(1, 2); }, 0x7426, "01000000 02000000"},
        {[] { S::getSkillHeraldryLearnUpdate(1, 2); }, 0x3328, "01000000 02000000"},
        {[] { S::getAvatarSkillHeraldryLearnUpdate(1, 2); }, 0x7428, "01000000 02000000"},
        {[] { S::getSoulSkill(1, 2); }, 0x3317, "01000000 02000000"},
        {[] { S::setSoulFast(1); }, 0x3352, "01000000"},
        {[] { S::delSoulFast(1); }, 0x3354, "01000000"},
        {[] { S::addSoulPack(1); }, 0x335B, "01"},
        {[] { S::learnSoulSkill(1); }, 0x3382, "01000000"},
        {[] { S::soulTreeDetail(1); }, 0x3384, "01000000"},
        {[] { S::getCardInfo(1); }, 0x6100, "01"},
        {[] { S::AdornEqu(1, 2); }, 0x6104, "01 0200000000000000"},
        {[] { S::sellCard(1); }, 0x6108, "0100000000000000"},
        {[] { S::getMoreCardInfo(1); }, 0x610A, "0100000000000000"},
        {[] { S::getBloodsoulSwallowList(1); }, 0x610C, "0100000000000000"},
        {[] { S::BolldsoulSwalloObj(1, 2); }, 0x610E, "0100000000000000 02"},
        {[] { S::bolldsouLock(1, 2); }, 0x6113, "0100000000000000 02"},
        {[] { S::getAutoSwallowTime(1, 2); }, 0x6115, "0100000000000000 02000000"},
        {[] { S::AutoSwallow(1, 2); }, 0x6117, "0100000000000000 02000000"},
        {[] { S::getAutoSwallowExp(1); }, 0x6119, "0100000000000000"},
        {[] { S::quickenUpgarde(1); }, 0x611B, "0100000000000000"},
        {[] { S::divineSoulUpLevel(1); }, 0x611F, "0100000000000000"},
        {[] { S::getSoulShopItemInfo(1, 2); }, 0x6123, "01000000 02"},
        {[] { S::soulShopBuy(1, 2); }, 0x6125, "01000000 02"},
        {[] { S::reqSoulStoneDetail(1); }, 0x6702, "0100"},
        {[] { S::reqDeblockOneAttr(1, 2); }, 0x6704, "0100 0200"},
        {[] { S::reqResfreshAttr(1, 2); }, 0x6706, "0100 0200"},
        {[] { S::reqConfirmAttr(1); }, 0x6708, "0100"},
        {[] { S::reqLockAttr(1, 2, 3); }, 0x670A, "0100 0200 0300"},
        {[] { S::reqRefreshMaterialDetail(1); }, 0x670C, "01000000"},
        {[] { S::reqCloseDetailMenu(1); }, 0x670E, "0100"},
        {[] { S::reqUseDiamondsForSoulStoneRefresh(1, 2); }, 0x6711, "0100 0200"},
        {[] { S::reqUseDiamondsForSoulStoneDeblock(1, 2); }, 0x6712, "0100 0200"},
        {[] { S::reqSoulStoneEnhanceDetail(1); }, 0x6713, "0100"},
        {[] { S::requireStartWish(1); }, 0x7803, "01"},
        {[] { S::getWishItemInfo(1); }, 0x7805, "01000000"},
        {[] { S::bolldsoulSend(0x6130); }, 0x6130, ""},
        {[] { S::reqSoulStoneEnhance(3, 1, {}); }, 0x6715, "0300 01 0000"},
    };
    expectSent(bare, cases);
}

// The manor rows mix one-byte and four-byte numbers with no pattern to rely on: openLandRq writes
// 01, enterFriendManorRq writes 01000000, and plantCropRq(1, 2) writes one of each, 01 02000000.
TEST_F(RequestBuilders, QuestsActivitiesRewardsAndManor) {
    const Bare bare[] = {
        {S::reqGetOnLineBigReward, 0x530D},
        {S::reqSignInDayInfo, 0x5310},
        {S::reqSignInRewardInfo, 0x5312},
        {S::getSelfTaskList, 0x270D},
        {S::getDailyTaskList, 0x2720},
        {S::getHuoDongListActive, 0x3C14},
        {S::getLimitHuoDongList, 0x3C20},
        {S::reqFirstRank, 0x3C26},
        {S::reqOnLineRewardItemList, 0x530B},
        {S::reqSlicedDownList, 0x5318},
        {S::reqSlicedDownClaim, 0x531A},
        {S::reqLoginRewardInfo, 0x531F},
        {S::getActiveInof, 0x5400},
        {S::openManorRq, 0x6300},
        {S::manorInfoRq, 0x6302},
        {S::manorBottleUpdate, 0x6311},
        {S::manorFriendAdd, 0x6314},
        {S::reqManorSeedPack, 0x6316},
        {S::reqMonthCardVip, 0x7C00},
    };
    // Numbers in one row differ, so swapped arguments show by value even where the widths are
    // equal, as in getHuodongItemInfo(1, 2) with 01000000 02000000.
    const Sent cases[] = {
        {[] { S::requestNPCMissionList(kA); }, 0x2700, "a1a2a3a4a5a6a7a8"},
        {[] { S::dailyTaskDetail(1); }, 0x2722, "01"},
        {[] { S::dailyTaskAccept(1); }, 0x2724, "01"},
        {[] { S::dailyTaskAbandon(1); }, 0x2726, "01"},
        {[] { S::dailyTaskQuickFinish(1); }, 0x2728, "01"},
        {[] { S::dailyTaskSetCartoonState(1); }, 0x272C, "01"},
        {[] { S::requestChangePro(1); }, 0x2731, "01"},
        {[] { S::getQuestions(1); }, 0x3600, "01000000"},
        {[] { S::submitAnswers(kA, 1, 2); }, 0x3602, "a1a2a3a4a5a6a7a8 01000000 02000000"},
        {[] { S::getQuestionTopic(kA); }, 0x3604, "a1a2a3a4a5a6a7a8"},
        {[] { S::getNpcDialog(kA); }, 0x3606, "a1a2a3a4a5a6a7a8"},
        {[] { S::getHuoDongCanYu(1); }, 0x3C06, "01000000"},
        {[] { S::getHuodongItemInfo(1, 2); }, 0x3C09, "01000000 02000000"},
        {[] { S::appStoreComments(1, 2); }, 0x3C0B, "01000000 02000000"},
        {[] { S::WeiboConfirm(1); }, 0x3C0D, "01000000"},
        {[] { S::getLimitHuoDongInfo(1); }, 0x3C16, "01000000"},
        {[] { S::getLimitHuoDongReward(1, 2); }, 0x3C18, "01000000 02000000"},
        {[] { S::reqFirstRankAward(1, 2); }, 0x3C28, "01 02"},
        {[] { S::reqGetLoginReward(1); }, 0x5321, "01000000"},
        {[] { S::getRewardMessage(1, 2); }, 0x5406, "01000000 02"},
        {[] { S::getActiveItemInof(1); }, 0x5409, "01000000"},
        {[] { S::friendManorRq(1, 2); }, 0x6303, "01 02"},
        {[] { S::enterFriendManorRq(1); }, 0x6304, "01000000"},
        {[] { S::openLandRq(1); }, 0x6305, "01"},
        {[] { S::plantCropRq(1, 2); }, 0x6307, "01 02000000"},
        {[] { S::cropInfoRq(1); }, 0x6309, "01"},
        {[] { S::harvestCropRq(1, 2); }, 0x630B, "01 02"},
        {[] { S::helpFriendWateringRq(1, 2); }, 0x630E, "01000000 02"},
        {[] { S::immediateHarvestFeeRq(1); }, 0x630F, "01"},
        {[] { S::openLandFeeInManorRq(1); }, 0x6310, "01"},
        {[] { S::manorGameStart(1); }, 0x6312, "01"},
        {[] { S::manorGameFinish(1); }, 0x6313, "01000000"},
        {[] { S::reqManorSeedInfo(1); }, 0x6318, "01000000"},
        {[] { S::openRouletteReq(1); }, 0x6D00, "01"},
        {[] { S::startRouletteReq(1); }, 0x6D02, "01"},
        {[] { S::getRouletteItemInfo(1); }, 0x6D04, "01000000"},
        {[] { S::reqMonthCardReward(1); }, 0x7C04, "01000000"},
        {[] { S::reqGetSignInReward(1); }, 0x5314, "01000000"},
    };
    expectSent(bare, cases);
}

// Two rows here test more than field order. reqAcceptDevorce is given 0x0201 and must send only
// its low byte, 01. randomRoleName takes nothing, yet its body is 07000000, which is why it is not
// in the bare table.
TEST_F(RequestBuilders, SocialModules) {
    // Captured by reference in the last row, so it has to be declared before the table and live
    // until expectSent has run. Its two entries give the row a count byte of 02 with two strings
    // after it.
    const std::vector<std::string> links{"y", "z"};
    const Bare bare[] = {
        {S::getNearInfo, 0x220A},
        {S::getChannelSetting, 0x4402},
        {S::mailGetAllItem, 0x480D},
        {S::mailOneKeyDeleteAll, 0x480F},
        {S::reqPrepPropose, 0x7200},
        {S::reqAgreemDevorcePre, 0x7217},
        {S::reqAgreemDevorce, 0x7219},
        {S::reqEnforcePre, 0x7221},
        {S::reqDevorceEnforce, 0x7223},
        {S::reqHallList, 0x7225},
        {S::reqMoveOutHall, 0x7227},
        {S::squareCacheDataRq, 0x7501},
        {S::squareFlowersInfoRq, 0x750F},
        {S::quitTeam, 0xD020},
        {S::getPKRobotRankingList, 0xD032},
        {S::achieventRank, 0xD05B},
        {S::getFoeList, 0xD061},
        {S::initNation, 0xD064},
        {S::reqLegionBattleInfo, 0xD090},
        {S::reqClearLegionTimeLeft, 0xD097},
        {S::reqLegionUnderCityRank, 0xD0A0},
    };
    // In the sendChatMessage row, 02 occurs twice for different reasons: the first is the number
    // of links, ahead of "y" and "z", and the second is the last argument. Adding a link to the
    // vector would change the first and leave the second.
    const Sent cases[] = {
        {[] { S::delPlayerList(1, 2); }, 0x2202, "01000000 02"},
        {[] { S::playerInfo(1); }, 0x2206, "01000000"},
        {[] { S::playerEquipInfo(1, kA, 2, 3); }, 0x220E, "01000000 a1a2a3a4a5a6a7a8 02000000 0300"},
        {[] { S::removeFoe(1); }, 0x2212, "01000000"},
        {[] { S::petInfo(1, kA); }, 0x2214, "01000000 a1a2a3a4a5a6a7a8"},
        {[] { S::setChannelSetting(1); }, 0x4400, "01000000"},
        {[] { S::chatDetail(1, kA); }, 0x4409, "01000000 a1a2a3a4a5a6a7a8"},
        {[] { S::getMailList(1, 2, 3); }, 0x4804, "01 02 0300"},
        {[] { S::mailDetail(kA); }, 0x4806, "a1a2a3a4a5a6a7a8"},
        {[] { S::mailGetItem(kA); }, 0x4808, "a1a2a3a4a5a6a7a8"},
        {[] { S::mailDelete(kA); }, 0x480A, "a1a2a3a4a5a6a7a8"},
        {[] { S::reqAcceptDevorce(0x0201); }, 0x7202, "01"},
        {[] { S::reqWedingHall(kA); }, 0x7204, "a1a2a3a4a5a6a7a8"},
        {[] { S::reqAccepted(1, 2); }, 0x7207, "01 02"},
        {[] { S::reqFriend2Hall(1); }, 0x7210, "01000000"},
        {[] { S::reqPropose(1); }, 0x7213, "01"},
        {[] { S::reqMarrayMsg(1); }, 0x7215, "01"},
        {[] { S::squarePlayerListRq(1, 2, 3, 4); }, 0x7503, "01000000 02 03 04"},
        {[] { S::squareSearchFuzzyRq(1, 2, 3, 4, 5, 6, 7); }, 0x7505, "01000000 02 03 04 05 06 07"},
        {[] { S::squareSearchExactRq(1, 2, 3, "x"); }, 0x7506, "01000000 02 03 01007845"},
        {[] { S::squarePlayerDetailRq(1); }, 0x7507, "01000000"},
        {[] { S::squareDataModifyRq("x", 1, 2, 3); }, 0x7509, "01007845 01 02 03"},
        {[] { S::squareSignatureRq("x"); }, 0x750B, "01007845"},
        {[] { S::squareConcernRq(1, 2); }, 0x750D, "01000000 02"},
        {[] { S::squareFlowersSendRq(1, 2); }, 0x7511, "01000000 02"},
        {[] { S::squareMsgPlayerRq(1); }, 0x7513, "01000000"},
        {[] { S::squareMsgSystemRq(1); }, 0x7515, "01000000"},
        {[] { S::squareMsgSendRq(1, "x"); }, 0x7517, "01000000 01007845"},
        {[] { S::squareMsgPlayerDelRq(1); }, 0x7519, "01000000"},
        {[] { S::squareMsgSystemDelRq(1); }, 0x751B, "01000000"},
        {[] { S::reqChannelChatLimit(1); }, 0x8006, "01000000"},
        {[] { S::getPlayerList(1, 2); }, 0xD004, "01 02"},
        {[] { S::inviteTeam(1); }, 0xD014, "01000000"},
        {[] { S::kickoutTeam(1); }, 0xD016, "01000000"},
        {[] { S::teamInvite_Refuse(1); }, 0xD018, "01000000"},
        {[] { S::teamInvite_Agree(1); }, 0xD01A, "01000000"},
        {[] { S::transferLeader(1); }, 0xD022, "01000000"},
        {[] { S::enterUnderCity(1, 2, 3); }, 0xD030, "01000000 02000000 03"},
        {[] { S::pkRobot(1, 2, 3); }, 0xD031, "01 02000000 03"},
        {[] { S::reqPlayerLegionName(1); }, 0xD066, "01000000"},
        {[] { S::reqRunBusinessPlayerInvite("x"); }, 0xD085, "01007845"},
        {[] { S::reqJoinLegionBattle(1); }, 0xD092, "01000000"},
        {[] { S::activeRankInfo(1); }, 0xD0B0, "01"},
        {[] { S::randomRoleName(); }, 0xD050, "07000000"},
        {[&] { S::sendChatMessage(1, "x", links, 2); }, 0x8002, "01000000 01007845 02 01007945 01007a45 02"},
    };
    expectSent(bare, cases);
}

// Several builders here take a braced list, and what an empty or zero entry does depends on the
// builder. marketSearch writes seven zero bytes for {}, while shopDressBuy writes nothing for it
// and ends after 0700.
TEST_F(RequestBuilders, ShopsAuctionAndExchange) {
    const Bare bare[] = {
        {S::exchangeSet, 0x4039},    {S::requestShoppingKindList, 0x4E00},
        {S::getDressOption, 0x4E0C}, {S::mysteryShopInfo, 0x7B00},
        {S::activityShop, 0x7D00},   {S::getOnlineShopList, 0x9427},
    };
    // In the marketSearch row, the 50 appears as 32, its value in hex, in a single byte. The empty
    // string at the end still takes its three bytes, 000045.
    const Sent cases[] = {
        {[] { S::auctionOnSale(kA, kB, 1, 2, 3); }, 0x4000,
         "a1a2a3a4a5a6a7a8 b1b2b3b4b5b6b7b8 0100 02000000 03"},
        {[] { S::cancelAuction(kA, kB); }, 0x4002, "a1a2a3a4a5a6a7a8 b1b2b3b4b5b6b7b8"},
        {[] { S::auctionBuy(kA, kB); }, 0x4006, "a1a2a3a4a5a6a7a8 b1b2b3b4b5b6b7b8"},
        {[] { S::onSaleInfo(kA, 1, 2); }, 0x4008, "a1a2a3a4a5a6a7a8 01 02000000"},
        {[] { S::getOrderList(kA, 1, 2, 3, 4, 5); }, 0x400A, "a1a2a3a4a5a6a7a8 01000000 02 03 04 05"},
        {[] { S::searchSet(kA); }, 0x400C, "a1a2a3a4a5a6a7a8"},
        {[] { S::orderItemDetail(kA, 1, 2); }, 0x400E, "a1a2a3a4a5a6a7a8 01000000 02"},
        {[] { S::onSaleDetail(kA, kB); }, 0x4010, "a1a2a3a4a5a6a7a8 b1b2b3b4b5b6b7b8"},
        {[] { S::orderPublish(kA, 1, 2, 3, 4); }, 0x4012, "a1a2a3a4a5a6a7a8 01000000 02000000 03000000 04"},
        {[] { S::myPublish(kA, 1, 2); }, 0x4014, "a1a2a3a4a5a6a7a8 01 02000000"},
        {[] { S::publishesItemDetail(kA, 1); }, 0x4018, "a1a2a3a4a5a6a7a8 01000000"},
        {[] { S::cancelPurchase(kA, kB); }, 0x401A, "a1a2a3a4a5a6a7a8 b1b2b3b4b5b6b7b8"},
        {[] { S::supply(kA, 1, kB, 2, 3); }, 0x401C,
         "a1a2a3a4a5a6a7a8 01 b1b2b3b4b5b6b7b8 02000000 03000000"},
        {[] { S::evaluatePrice(kA, 1); }, 0x401F, "a1a2a3a4a5a6a7a8 01000000"},
        {[] { S::supplySet(kA); }, 0x4021, "a1a2a3a4a5a6a7a8"},
        {[] { S::quickSearch(kA, 1, 2, 3, 4); }, 0x4023, "a1a2a3a4a5a6a7a8 01000000 02000000 03 04"},
        {[] { S::quickSearchOrder(kA, 1, 2, 3); }, 0x4025, "a1a2a3a4a5a6a7a8 01000000 02000000 03"},
        {[] { S::exchange(kA, 1, 2, 3); }, 0x4030, "a1a2a3a4a5a6a7a8 01000000 02000000 03"},
        {[] { S::exchangeCancel(kA, kB); }, 0x4032, "a1a2a3a4a5a6a7a8 b1b2b3b4b5b6b7b8"},
        {[] { S::exchangeMyList(kA, 1, 2); }, 0x4034, "a1a2a3a4a5a6a7a8 01 02000000"},
        {[] { S::exchangeList(kA, 1, 2, 3, 4, 5); }, 0x4035,
         "a1a2a3a4a5a6a7a8 01 02000000 03000000 04000000 05"},
        {[] { S::exchangeConfirm(kA, kB); }, 0x4037, "a1a2a3a4a5a6a7a8 b1b2b3b4b5b6b7b8"},
        {[] { S::requestShoppingDetail(1); }, 0x4E02, "0100"},
        {[] { S::shopItemDetail(1); }, 0x4E04, "01000000"},
        {[] { S::shopItemBuy(1, 2); }, 0x4E06, "0100 0200"},
        {[] { S::shopSend(1, 2, "x"); }, 0x4E08, "0100 0200 01007845"},
        {[] { S::getDressList(1, 2, 3); }, 0x4E0E, "0100 02 03"},
        {[] { S::shopItemBuyConfirm(1, 2); }, 0x4E12, "0100 0200"},
        {[] { S::shopSendConfirm(1, 2, "x"); }, 0x4E14, "0100 0200 01007845"},
        {[] { S::mysteryShopBuy(1); }, 0x7B02, "01"},
        {[] { S::mysteryShopRefresh(1); }, 0x7B04, "01"},
        {[] { S::mysteryShopDetail(1); }, 0x7B06, "01000000"},
        {[] { S::activityShopBuy(1, 2); }, 0x7D02, "01000000 0200"},
        {[] { S::activityShopDetail(1); }, 0x7D04, "01000000"},
        {[] { S::marketSearch(kA, 1, 50, {}, ""); }, 0x4004,
         "a1a2a3a4a5a6a7a8 01000000 32 00000000000000 000045"},
        {[] {
             // Seven entries go out as seven single bytes, 03 to 09, in list order and without a
             // count, so the reader has to know the number in advance. The string follows straight
             // after them.
             S::publishedOrder(kA, 1, 2, {3, 4, 5, 6, 7, 8, 9}, "x");
         },
         0x4016, "a1a2a3a4a5a6a7a8 01000000 02 03040506070809 01007845"},
        {[] {
             // The same arguments and the same body as publishedOrder; only the type, 0x401E
             // against 0x4016, tells the two requests apart.
             S::marketTypeSearch(kA, 1, 2, {3, 4, 5, 6, 7, 8, 9}, "x");
         },
         0x401E, "a1a2a3a4a5a6a7a8 01000000 02 03040506070809 01007845"},
        {[] { S::shopDressBuy(7, {}); }, 0x4E0A, "0700"},
        {[] {
             // Zero entries are dropped and the others close up in order: {2, 0, 3, 4, 0, 5} gives
             // 0200 0300 0400 0500 after the leading 0100. No count is written and the positions
             // of the gaps are lost, so the length of the body is what shows how many entries
             // there are.
             S::shopDressBuyInfo(1, {2, 0, 3, 4, 0, 5});
         },
         0x4E10, "0100 0200 0300 0400 0500"},
    };
    expectSent(bare, cases);
}

// Most rows expect one and the same body, four bytes of 1 and two bytes of 2, so for them the
// message type is all that tells one payment from another. A wrong type in such a builder would
// send a well-formed request for a different one.
TEST_F(RequestBuilders, Payments) {
    // Types are not unique in this table. Two rows use 0x4C60 with different layouts, 01000000
    // 0200 and 01 02000000 0300, and two use 0x4C2E with the same four strings. The popInfo row
    // expects 0000 for each of its two empty lists.
    const Sent cases[] = {
        {[] { S::rechargeUmpay(1, 2); }, 0x4C14, "01000000 0200"},
        {[] { S::rechargePP(1, 2); }, 0x4C20, "01000000 0200"},
        {[] { S::rechargeGfan(1, 2); }, 0x4C22, "01000000 0200"},
        {[] { S::rechargeYYH(1, 2); }, 0x4C26, "01000000 0200"},
        {[] { S::rechargeXIAOMI(1, 2); }, 0x4C28, "01000000 0200"},
        {[] { S::rechargeEgame(1, 2); }, 0x4C32, "01000000 0200"},
        {[] { S::rechargeOPPO(1, 2); }, 0x4C34, "01000000 0200"},
        {[] { S::rechargeRVKQ(1, 2); }, 0x4C36, "01000000 0200"},
        {[] { S::rechargeWdj(1, 2); }, 0x4C38, "01000000 0200"},
        {[] { S::rechargeSanxing(1, 2); }, 0x4C3E, "01000000 0200"},
        {[] { S::rechargeChangWan(1, 2); }, 0x4C40, "01000000 0200"},
        {[] { S::recharge4399(1, 2); }, 0x4C42, "01000000 0200"},
        {[] { S::rechargeWeigame(1, 2); }, 0x4C44, "01000000 0200"},
        {[] { S::rechargeSohu(1, 2); }, 0x4C48, "01000000 0200"},
        {[] { S::recharge91(1, 2); }, 0x4C52, "01000000 0200"},
        {[] { S::rechargeKY(1, 2); }, 0x4C56, "01000000 0200"},
        {[] { S::rechargePPW(1, 2); }, 0x4C58, "01000000 0200"},
        {[] { S::rechargeDK(1, 2); }, 0x4C5A, "01000000 0200"},
        {[] { S::rechargeNibiru(1, 2); }, 0x4C5C, "01000000 0200"},
        {[] { S::recharge37(1, 2); }, 0x4C60, "01000000 0200"},
        {[] { S::rechargeITools(1, 2); }, 0x4C62, "01000000 0200"},
        {[] { S::rechargeYouLong(1, 2); }, 0x4C64, "01000000 0200"},
        {[] { S::rechargeLenovo(1, 2); }, 0x4C66, "01000000 0200"},
        {[] { S::rechargeBykn(1, 2); }, 0x4C68, "01000000 0200"},
        {[] { S::rechargeTianTian(1, 2); }, 0x4C6A, "01000000 0200"},
        {[] { S::rechargeShiYao(1, 2); }, 0x4C6C, "01000000 0200"},
        {[] { S::rechargeI4(1, 2); }, 0x4C6E, "01000000 0200"},
        {[] { S::rechargeJINLI(1, 2); }, 0x4C70, "01000000 0200"},
        {[] { S::rechargeKuDong(1, 2); }, 0x4C72, "01000000 0200"},
        {[] { S::rechargeMMY(1, 2); }, 0x4C74, "01000000 0200"},
        {[] { S::rechargeYOUYOU(1, 2); }, 0x4C76, "01000000 0200"},
        {[] { S::rechargeLVYOU(1, 2); }, 0x4C78, "01000000 0200"},
        {[] { S::getCardRechargeList(1); }, 0x4C00, "0100"},
        {[] { S::cardRechargeSubmit(1, 2, "x", "y", 3); }, 0x4C02, "01 02000000 01007845 01007945 0300"},
        {[] { S::cdKeyExchangeRQ("x"); }, 0x4C0C, "01007845"},
        {[] { S::rechargeMO9(1, 2, "x", "y"); }, 0x4C19, "01000000 0200 01007845 01007945"},
        {[] { S::rechargeDL(1, "x"); }, 0x4C1B, "0100 01007845"},
        {[] { S::appStore(1, 2, "x"); }, 0x4C1D, "01000000 0200 01007845"},
        {[] { S::rechargePPS(1, "x"); }, 0x4C2A, "0100 01007845"},
        {[] { S::rechargeMOBAGE("x", 1, 2, "y", "z", "w"); }, 0x4C2C,
         "01007845 01000000 0200 01007945 01007a45 01007745"},
        {[] { S::payConfirmMobageSdk("x", "y", "z", "w"); }, 0x4C2E, "01007845 01007945 01007a45 01007745"},
        {[] { S::rechargeConfirmMOBAGE("x", "y", "z", "w"); }, 0x4C2E, "01007845 01007945 01007a45 01007745"},
        {[] { S::rechargeSureYDMM(1, 2, "x", "y"); }, 0x4C30, "01000000 02000000 01007845 01007945"},
        {[] { S::rechargeE7WAN(1); }, 0x4C50, "0100"},
        {[] { S::rechargeUC(1, "x"); }, 0x4C54, "0100 01007845"},
        {[] { S::rechargeWeb(1, 2, 3); }, 0x4C60, "01 02000000 0300"},
        {[] { S::getSingaporeOder(1, 2); }, 0x4C80, "01000000 0200"},
        {[] { S::rechargeSingaporeRequest(1, "x", "y"); }, 0x4C82, "0100 01007845 01007945"},
        {[] { S::rechargePayPal("x", 1); }, 0x4C84, "01007845 0100"},
        {[] { S::rechargeSMSPay("x", 1); }, 0x4C86, "01007845 0100"},
        {[] { S::popInfo(1, 2, {}, {}); }, 0x4C17, "0100 02000000 0000 0000"},
        {[] {
             // Six different letters, so any two strings that change places show: "a" is 01006145,
             // "b" is 01006245 and so on. They follow the two numbers without a count.
             S::rechargeSina(1, 2, {"a", "b", "c", "d", "e", "f"});
         },
         0x4C3A, "01000000 0200 01006145 01006245 01006345 01006445 01006545 01006645"},
        {[] {
             // Twelve strings after a two-byte 1, again without a count. The expected text is two
             // literals that the language joins into one, and the space between them has no effect
             // once decoded.
             S::rechargeTententQQ(1, {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"});
         },
         0x4C5E,
         "0100 01006145 01006245 01006345 01006445 01006545 01006645 "
         "01006745 01006845 01006945 01006a45 01006b45 01006c45"},
    };
    // C++ has no arrays of length zero, so an empty span stands in for the table of bare builders.
    expectSent({}, cases);
}

// Shows both forms of reqJoinEndLessTrial: the bare one sends 0x6C50 without a body, and the one
// with a number sends 0x6C61 with a single byte. They are different messages, so calling the wrong
// overload compiles but asks for something else.
TEST_F(RequestBuilders, GuildsDungeonsAndPvp) {
    const Bare bare[] = {
        {S::reqLCheckSetInfo, 0x386E},
        {S::reqLegionLog, 0x3876},
        {S::reqLegionPowers, 0x3884},
        {S::cancelUnderCity, 0x4306},
        {S::leaveUnderCity, 0x4308},
        {S::ucPowerUpFee, 0x431B},
        {S::ucPowerUp, 0x431D},
        {S::getRecoverpower, 0x4323},
        {S::TOFRewardItem, 0x433B},
        {S::TOFRewardGet, 0x433D},
        {S::getPKRobotChallenge, 0x4340},
        {S::getPKRobotDefend, 0x4342},
        {S::getRefreshPKRobotChallengeInfo, 0x4346},
        {S::refreshPKRobotChallenge, 0x4349},
        {S::exitPKRobot, 0x434D},
        {S::reqYJFBGiftList, 0x4372},
        {S::reqShareYJFBGift, 0x4374},
        {S::getBattlefieldHelp, 0x5C09},
        {S::getBattlefieldList, 0x5C0B},
        {S::battlefieldQueueQuit, 0x5C0D},
        {S::battlefieldQuit, 0x5C0F},
        {S::reqJoinSealBattle, 0x6500},
        {S::reqJoinWorldBoss, 0x6900},
        {S::exitLegionBattle, 0x6B03},
        {S::reqJoinEndLessTrial, 0x6C50},
        {S::answerExit, 0x6F08},
        {S::answerExitMap, 0x6F09},
        {S::reqSnowBattle, 0x7000},
        {S::exitSnowBattle, 0x7009},
        {S::reqAnswerSnowBattleTeamTip, 0x7016},
        {S::reqAnswerSnowBattleTeamLeaderTip, 0x7019},
        {S::reqLegionUnderCityList, 0x7901},
        {S::reqExitLegionUnderCity, 0x7905},
        {S::reqGetSetLegionUndercityInfo, 0x7907},
    };
    // Three rows test arguments that hardly reach the wire. reqAnswerSnowBattle(0x0201) keeps only
    // the low byte, 01; reqChangeLegionPowers({}) writes four zero bytes for an empty argument;
    // and reqQuitEndLessTrial(nullptr) writes no body at all.
    const Sent cases[] = {
        {[] { S::reqLCheckSeting(1, 2); }, 0x386C, "01 02000000"},
        {[] { S::reqChangeLegionQQ("x"); }, 0x3872, "01007845"},
        {[] { S::reqModfiLegionTax(1); }, 0x3874, "01000000"},
        {[] { S::reqLegionAuths(1); }, 0x3880, "01000000"},
        {[] { S::reqChangeAuth(1, 2); }, 0x3882, "01000000 02"},
        {[] { S::requestUnderCityList(1); }, 0x4300, "01000000"},
        {[] { S::enterUnderCityVote(1, 2); }, 0x4304, "01000000 02000000"},
        {[] { S::underCityTurnOver(1); }, 0x430A, "01"},
        {[] { S::getCardReward(1); }, 0x430B, "01"},
        {[] { S::kickoutUCTeam(1); }, 0x430D, "01000000"},
        {[] { S::kickoutUCTeamVote(1); }, 0x4310, "01000000"},
        {[] { S::callUCFriend(1, "x"); }, 0x4312, "01000000 01007845"},
        {[] { S::callFriendAnswer(1, 2); }, 0x4315, "01000000 02000000"},
        {[] { S::getRewardDetail(1); }, 0x4318, "01"},
        {[] { S::ucFast(1); }, 0x431F, "01000000"},
        {[] { S::getUnderCityQueryList(1); }, 0x4321, "01000000"},
        {[] { S::getPKRobotAward(1); }, 0x434B, "01"},
        {[] { S::getPKRobotItemDetail(1); }, 0x434F, "01"},
        {[] { S::reqYJFBSetting(1); }, 0x4370, "01000000"},
        {[] { S::battlefieldJoin(1); }, 0x5C03, "01"},
        {[] { S::qieCuo(1); }, 0x5C30, "01000000"},
        {[] { S::qieCuoInvite(1); }, 0x5C32, "01"},
        {[] { S::awardsArticles(1); }, 0x5C36, "01"},
        {[] { S::reqSpenilaGward(1); }, 0x5C40, "01"},
        {[] { S::reqSpecNpcInfo(1); }, 0x5C42, "01"},
        {[] { S::reqQuitSealBattle(kA); }, 0x6504, "a1a2a3a4a5a6a7a8"},
        {[] { S::reqJoinEndLessTrial(1); }, 0x6C61, "01"},
        {[] { S::answerJoin(1); }, 0x6F03, "01"},
        {[] { S::reqAnswerSnowBattle(0x0201); }, 0x7003, "01"},
        {[] { S::reqSBSkillChange(1); }, 0x7008, "01"},
        {[] { S::reqEnterLegionUnderCity(1); }, 0x7903, "01000000"},
        {[] { S::reqEditLegionUnderCityInfo(1, 2, 3, 4); }, 0x7909, "01000000 02000000 03000000 04000000"},
        {[] { S::reqLegionUndercitySacrifice(kA); }, 0x790B, "a1a2a3a4a5a6a7a8"},
        {[] { S::reqLegionUndercityAnswer(kA, kB, 1, "x"); }, 0x790D,
         "a1a2a3a4a5a6a7a8 b1b2b3b4b5b6b7b8 01000000 01007845"},
        {[] { S::reqLegionUndercitySacrificeCheck(kA); }, 0x7920, "a1a2a3a4a5a6a7a8"},
        {[] { S::reqChangeLegionPowers({}); }, 0x3878, "00000000"},
        {[] { S::reqQuitWorldBoss(kA); }, 0x6902, "a1a2a3a4a5a6a7a8"},
        {[] { S::reqQuitEndLessTrial(nullptr); }, 0x6C53, ""},
    };
    expectSent(bare, cases);
}

// Checks the log lines of a few builders in place of their bytes. The lines must match exactly, in
// number and in order, so a new log call on the path of one of these sends fails the test as well.
TEST_F(RequestBuilders, TheBuildersThatLogNameWhatTheySend) {
    std::vector<std::string> logged;
    // Setting a sink returns the one it replaces, kept here to be put back. The fixture is already
    // connected at this point, so lines logged while connecting are not collected.
    const engine::LogSink before =
        engine::setLogSink([&](std::string_view line) { logged.emplace_back(line); });
    // Empty and captured by reference, so it has to outlive the loop that calls the chat builder.
    const std::vector<std::string> links;
    // Pairs a call with the lines it must log. An empty list is a real expectation, namely that
    // the call logs nothing, as for shopDressBuyInfo with no entries.
    const struct {
        std::function<void()> send;
        std::vector<std::string> lines;
    } cases[] = {
        {[] { S::getRoles("abc", 7); }, {"getrole:abc 7"}},
        {[] { createRoleUnder(kNoEdition); }, {"SendHandler::CreateRole account:x"}},
        {[&] { S::sendSecreteChatMessage(0, "Ann", "hello", links, 0); },
         {"sendSecreteChatMessage to Ann:hello"}},
        {[] {
             // One line for each entry that is not zero, in list order: 12 and 30 are logged and
             // the four zeros are passed over. The leading 7 is not logged.
             S::shopDressBuy(7, {0, 12, 0, 0, 30, 0});
         },
         {"is 12", "is 30"}},
        {[] { S::shopDressBuyInfo(7, {}); }, {}},
    };
    for (const auto& [send, lines] : cases) {
        // Makes the comparison cover one call, since lines from the previous row, or from taking
        // its packet, would otherwise be counted in this one.
        logged.clear();
        send();
        EXPECT_EQ(logged, lines);
        // Takes the row's packet off the connection without checking it; for the bodies, the other
        // tests are the place to look.
        nextSent();
    }
    // Has to run before `logged` goes out of scope, because the installed sink writes to it and
    // closing down the fixture comes after the test body. Nothing above leaves the test early: the
    // check is an EXPECT, which carries on after a failure.
    engine::setLogSink(before);
}
} // namespace
} // namespace quivane
