#pragma once

// The game's one door to the distribution channel. A build serves one channel and one edition, chosen by the
// channel code and application id in `PublicConst`. This class tells which, passes requests on to that
// channel's adapter, and knows who receives the answers. GL thread only.

#include "Classes/pay/SdkBridges.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace quivane {

class ThirdSdkMgr {
public:
    ThirdSdkMgr() = delete;

    // The channel. At most one of these holds.

    static bool isQVSdkCocode() { return serves({1620}); }
    static bool is91Cocode() { return serves({499, 590}); }
    static bool isDLCocode() {
        return serves({11, 426, range(925, 929), range(933, 937), range(995, 999), 1501, 1506, 1538,
                       range(1553, 1555), 1571, 1572, 1576, 1577});
    }
    static bool isUCCocode() { return serves({503, 1036, 1386, 1500, 1551}); }
    static bool isJinliCocode() { return serves({1379}); }
    static bool is360Cocode() { return serves({679, 1033}); }
    static bool isGfanCocode() { return serves({801, 1137}); }
    static bool isBDDKCocode() { return serves({9999}); }
    static bool is51Cocode() { return serves({878, range(961, 970), 1502}); }
    static bool isYYHCocode() { return serves({817, 1039}); }
    static bool isAnzhiCocode() { return serves({875}); }
    static bool isXiaomiCocode() { return serves({882}); }
    static bool isMobageCocode() { return serves({500, 685}); }
    static bool isPPSCocode() { return serves({880, range(1055, 1062), 1503, range(1560, 1565), 1567}); }
    static bool is37Cocode() { return serves({1336}); }
    static bool isSdk3gCocode() { return serves({295}); }
    static bool isE7WANCocode() { return serves({1021, range(1063, 1065)}); }
    static bool isSdkPptvCocode() { return serves({175}); }
    static bool isSdkYdmmCocode() { return serves({1023}); }
    static bool isEgameCocode() { return serves({910}); }
    static bool isLvyouCocode() { return serves({1422}); }
    static bool isOPPOCocode() { return serves({876}); }
    static bool isRVKQCocode() { return serves({1150, 1575}); }
    static bool isWdjCocode() { return serves({1143, 1144}); }
    static bool isLenovoCocode() { return serves({1377}); }
    static bool isSinaCocode() { return serves({1135, range(1152, 1160)}); }
    static bool isSanxingCocode() { return serves({1163}); }
    static bool isChangWanCocode() { return serves({1174, 1175}); }
    static bool isByknCocode() { return serves({1107}); }
    static bool isByknCocode2() { return serves({1387}); }
    static bool is4399Cocode() { return serves({1181}); }
    static bool isWegameCocode() { return serves({1243, 1244}); }
    static bool isCkBoxCocode() { return serves({1162, 1166, 1169, range(1177, 1179)}); }
    static bool isAmazonCocode() { return serves({1246, 1247}); }
    static bool isSohuCocode() { return serves({1249}); }
    static bool isNibiruCocode() { return serves({1238, 1239}); }
    static bool isDKCocode() { return serves({829, 1040, 1269}); }
    static bool isDovevivCocode() { return serves({1278, 1279}) && hasAppid({41}); }
    static bool isPPWCocode() { return serves({1266}); }
    static bool isTianTianCocode() { return serves({1383}); }
    static bool isShiYaoCocode() { return serves({1381}); }
    static bool isMMYCocode() { return serves({1380}); }
    static bool isYOUYOUCocode() { return serves({1420, 1696}); }
    static bool isKuDongCocode() { return serves({1388}); }
    static bool isYouLongCocode() { return serves({1375}); }

    // Channels that exist only on other platforms.
    static bool isPPCocode() { return false; }
    static bool isHMCocode() { return false; }
    static bool isKYCocode() { return false; }
    static bool isIToolsCocode() { return false; }
    static bool isI4Cocode() { return false; }

    // The edition. Several of these may hold at once.

    /// The overseas editions of the Taiwan publisher, which include Japan, Korea and Thailand.
    static bool isTCVersion() {
        return hasAppid({29, 31, 32, 42, 48}) &&
               (isJapanVersion() || isKoreaVersion() || isSdkThai() || serves({1389, 1591}));
    }
    static bool isJapanVersion() { return serves({1180, 1623}); }
    static bool isKoreaVersion() { return serves({1170, 1234, 1235, 1290, 1619}); }
    static bool isSdkThai() { return serves({1286, 1665}); }
    static bool isVnVersion() { return serves({1288, 1289, 1341, 1342}); }
    /// South-East Asia.
    static bool isSingapore() { return isSingapore_CN() || serves({range(1358, 1360), 1394, 1679}); }
    static bool isSingapore_CN() { return serves({range(1443, 1446)}); }
    static bool isInternation() { return serves({1614}); }
    /// Indonesia.
    static bool isInaCocode() { return serves({range(1450, 1452)}) && hasAppid({70}); }
    static bool isAppStoreVersion() { return serves({819, 1573}) && hasAppid({18}); }
    static bool isWp8StoreVersion() {
        return isWP8CHN() || isWP8En() || (serves({1360}) && hasAppid({46})) ||
               (serves({1446}) && hasAppid({49}));
    }
    static bool isWP8CHN() { return serves({1292}) && hasAppid({44}); }
    static bool isWP8En() { return serves({1394}) && hasAppid({47}); }
    static bool isWp8SdkCocode() { return false; }
    static bool isOfficialVersion() { return hasAppid({7}); }
    static bool isScienceDepartment() { return hasAppid({23}); }

    // What the channel's SDK can do.

    static bool isSdkLogin();
    /// Payment goes through the SDK, in one of the three ways below.
    static bool isSdkRecharge();
    /// The SDK is called at once, with no amount.
    static bool isSdkRecharge_simple();
    /// The player first types an amount.
    static bool isSdkRecharge_numInput();
    /// The game server is first asked for an order.
    static bool isSdkRecharge_createOrder();
    static bool isSdkUserCenter();
    /// It has a platform centre and a forum.
    static bool isSdkPlatformCenter();
    /// It takes part in leaving the game.
    static bool isSdkExit();

    // What the shell contains.

    static bool isSdkMicroblog();
    static bool isSdkQVPush();
    /// Takes the dotted name of a Java class.
    static bool checkClass(const std::string& className);

    // Requests. True means that the channel was asked; its answer comes later, if at all.

    static bool sdkInit(int channelCode);
    static bool sdkLogin(bool flag);
    static bool sdkRegister();
    /// For the channels that need no order from the game server.
    static void sdkRecharge(int amount);
    static bool sdkUpdate();
    static bool sdkUserCenter();
    static bool sdkPlatformCenter();
    static bool sdkAppBBS();
    /// True when the game is to end at once; otherwise the SDK may call back after a dialog of its own.
    static bool sdkExit();

    /// The text that ties a payment to the player, such as "qvtolvar,1107,abc,3".
    static std::string orderNote();

    // The receivers of the answers. The last to register wins.

    static void setSdkLoginBridge(Sdk2GameBridge_Login* receiver) { s2gb_login = receiver; }
    static void setSdkTwBridge(Sdk2GameBridge_TW* receiver) { s2gb_tw = receiver; }
    static void setSdkVnBridge(sdk2GameBridge_Vn* receiver) { s2gb_vnSdk = receiver; }
    static void setSdkSingapore(Sdk2GameBridge_Singapore* receiver) { s2gb_singaporeSdk = receiver; }
    static void setSdkIna(Sdk2GameBridge_Ina* receiver) { s2gb_ina = receiver; }
    /// A receiver of payment results that goes hands them back to the one it took over from, where that one
    /// still lives: a purchase started on a screen that a second one covered for a while is confirmed when
    /// its result comes after the second has gone.
    static void setSdkRechargeBridge(Sdk2GameBridge_Recharge* receiver);
    /// The receiver's destructor calls it.
    static void withdrawSdkRechargeBridge(const Sdk2GameBridge_Recharge* leaving);
    static void setSdkUpdateBridge(Sdk2GameBridge_Update* receiver) { s2gb_update = receiver; }
    static void setSdkMicroblogBridge(Sdk2GameBridge_Microblog* receiver) { s2gb_microblog = receiver; }
    static void setSdkKeyMoveBridge(Sdk2GameBridge_KeyMove* receiver) { s2gb_keyMove = receiver; }
    static void setSdkKeyActionBridge(Sdk2GameBridge_KeyAction* receiver) { s2gb_keyAction = receiver; }
    static void setSdkKeySoulBridge(Sdk2GameBridge_KeySoul* receiver) { s2gb_keySoul = receiver; }

    static inline Sdk2GameBridge_Login* s2gb_login = nullptr;
    static inline Sdk2GameBridge_TW* s2gb_tw = nullptr;
    static inline sdk2GameBridge_Vn* s2gb_vnSdk = nullptr;
    static inline Sdk2GameBridge_Singapore* s2gb_singaporeSdk = nullptr;
    static inline Sdk2GameBridge_Ina* s2gb_ina = nullptr;
    static inline Sdk2GameBridge_Recharge* s2gb_recharge = nullptr;
    static inline Sdk2GameBridge_Update* s2gb_update = nullptr;
    static inline Sdk2GameBridge_Microblog* s2gb_microblog = nullptr;
    static inline Sdk2GameBridge_KeyMove* s2gb_keyMove = nullptr;
    static inline Sdk2GameBridge_KeyAction* s2gb_keyAction = nullptr;
    static inline Sdk2GameBridge_KeySoul* s2gb_keySoul = nullptr;

private:
    /// The receivers of payment results that registered before the current one and have not gone, the latest
    /// last.
    static inline std::vector<Sdk2GameBridge_Recharge*> earlierRecharge_;

    /// One channel code, or a run of them.
    struct Codes {
        Codes(int code) : Codes(code, code) {}
        explicit Codes(int from, int to) : first(from), last(to) {}

        int first;
        int last;
    };

    static Codes range(int first, int last) { return Codes(first, last); }
    static bool serves(std::initializer_list<Codes> channel);
    static bool hasAppid(std::initializer_list<int> ids);
};

} // namespace quivane
