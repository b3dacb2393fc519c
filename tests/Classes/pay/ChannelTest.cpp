// Which channel and edition a build is, and where its requests go. tests/jvm covers the Java boundary.

#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/login/LoginData.h"
#include "Classes/login/LoginScene.h"
#include "Classes/pay/ChannelAdapters.h"
#include "Classes/pay/ChannelToken.h"
#include "Classes/pay/GamePad.h"
#include "Classes/pay/RegionalAdapters.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "engine/scene/Director.h"
#include "hosts/desktop/shell/NativeShell.h"
#include "tests/support/TestHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <sstream>

namespace quivane {
namespace {

using Mgr = ThirdSdkMgr;

/// A shell that has every method, and notes each call as "method(first, second)".
struct AnyShell : test::TestHost, engine::JavaBridge {
    // Puts this object in the place of the host's bridge, so that calls into Java end in invoke
    // below.
    engine::JavaBridge& java() override { return *this; }

    // Answers Called to whatever is asked, so no request is turned down for a missing method. The
    // text grows in calls, for example loginDK(saved, pw, true), where strings stand without
    // quotes and a bool is written as a word. Only the class of the latest call is kept.
    Reply invoke(const engine::JavaMethod& method, std::span<const engine::JavaValue> arguments,
                 engine::JavaType) override {
        lastClass = method.className;
        calls << method.name << '(';
        for (const engine::JavaValue& argument : arguments) {
            calls << (&argument == arguments.data() ? "" : ", ");
            std::visit(
                [this](const auto& value) {
                    // A kind of value that has no stream output writes nothing, which leaves an
                    // empty place between the commas.
                    if constexpr (requires { calls << value; })
                        calls << std::boolalpha << value;
                },
                argument);
        }
        calls << ')';
        return {Status::Called, {}};
    }

    // Hands out the text so far and puts a new stream in its place. Without it the calls of one
    // case would stand in front of those of the next.
    std::string take() { return std::exchange(calls, {}).str(); }

    std::ostringstream calls;
    std::string lastClass;
};

// A test of ThirdSdkMgr with its name, which serves for failure messages and for finding the test
// again from the word lists of the abilities.
struct Predicate {
    const char* name;
    bool (*holds)();
};

// The tests for a single channel, of which at most one may hold for a build. Tests for editions
// can hold together, as isTCVersion and isKoreaVersion do for 1170 with id 29, and so belong in
// kOthers.
constexpr Predicate kChannels[] = {
    {"isQVSdkCocode", Mgr::isQVSdkCocode},     {"is91Cocode", Mgr::is91Cocode},
    {"isDLCocode", Mgr::isDLCocode},           {"isUCCocode", Mgr::isUCCocode},
    {"isJinliCocode", Mgr::isJinliCocode},     {"is360Cocode", Mgr::is360Cocode},
    {"isGfanCocode", Mgr::isGfanCocode},       {"isBDDKCocode", Mgr::isBDDKCocode},
    {"is51Cocode", Mgr::is51Cocode},           {"isYYHCocode", Mgr::isYYHCocode},
    {"isAnzhiCocode", Mgr::isAnzhiCocode},     {"isXiaomiCocode", Mgr::isXiaomiCocode},
    {"isMobageCocode", Mgr::isMobageCocode},   {"isPPSCocode", Mgr::isPPSCocode},
    {"is37Cocode", Mgr::is37Cocode},           {"isSdk3gCocode", Mgr::isSdk3gCocode},
    {"isE7WANCocode", Mgr::isE7WANCocode},     {"isSdkPptvCocode", Mgr::isSdkPptvCocode},
    {"isSdkYdmmCocode", Mgr::isSdkYdmmCocode}, {"isEgameCocode", Mgr::isEgameCocode},
    {"isLvyouCocode", Mgr::isLvyouCocode},     {"isOPPOCocode", Mgr::isOPPOCocode},
    {"isRVKQCocode", Mgr::isRVKQCocode},       {"isWdjCocode", Mgr::isWdjCocode},
    {"isLenovoCocode", Mgr::isLenovoCocode},   {"isSinaCocode", Mgr::isSinaCocode},
    {"isSanxingCocode", Mgr::isSanxingCocode}, {"isChangWanCocode", Mgr::isChangWanCocode},
    {"isByknCocode", Mgr::isByknCocode},       {"isByknCocode2", Mgr::isByknCocode2},
    {"is4399Cocode", Mgr::is4399Cocode},       {"isWegameCocode", Mgr::isWegameCocode},
    {"isCkBoxCocode", Mgr::isCkBoxCocode},     {"isAmazonCocode", Mgr::isAmazonCocode},
    {"isSohuCocode", Mgr::isSohuCocode},       {"isNibiruCocode", Mgr::isNibiruCocode},
    {"isDKCocode", Mgr::isDKCocode},           {"isDovevivCocode", Mgr::isDovevivCocode},
    {"isPPWCocode", Mgr::isPPWCocode},         {"isTianTianCocode", Mgr::isTianTianCocode},
    {"isShiYaoCocode", Mgr::isShiYaoCocode},   {"isMMYCocode", Mgr::isMMYCocode},
    {"isYOUYOUCocode", Mgr::isYOUYOUCocode},   {"isKuDongCocode", Mgr::isKuDongCocode},
    {"isYouLongCocode", Mgr::isYouLongCocode}, {"isPPCocode", Mgr::isPPCocode},
    {"isHMCocode", Mgr::isHMCocode},           {"isKYCocode", Mgr::isKYCocode},
    {"isIToolsCocode", Mgr::isIToolsCocode},   {"isI4Cocode", Mgr::isI4Cocode},
};

/// Every other test on the two numbers but `isOfficialVersion`.
constexpr Predicate kOthers[] = {
    {"isTCVersion", Mgr::isTCVersion},
    {"isJapanVersion", Mgr::isJapanVersion},
    {"isKoreaVersion", Mgr::isKoreaVersion},
    {"isSdkThai", Mgr::isSdkThai},
    {"isVnVersion", Mgr::isVnVersion},
    {"isWp8StoreVersion", Mgr::isWp8StoreVersion},
    {"isWP8CHN", Mgr::isWP8CHN},
    {"isWP8En", Mgr::isWP8En},
    {"isWp8SdkCocode", Mgr::isWp8SdkCocode},
    {"isSingapore", Mgr::isSingapore},
    {"isSingapore_CN", Mgr::isSingapore_CN},
    {"isAppStoreVersion", Mgr::isAppStoreVersion},
    {"isScienceDepartment", Mgr::isScienceDepartment},
    {"isInternation", Mgr::isInternation},
    {"isInaCocode", Mgr::isInaCocode},
    {"isSdkLogin", Mgr::isSdkLogin},
    {"isSdkRecharge", Mgr::isSdkRecharge},
    {"isSdkRecharge_simple", Mgr::isSdkRecharge_simple},
    {"isSdkRecharge_numInput", Mgr::isSdkRecharge_numInput},
    {"isSdkRecharge_createOrder", Mgr::isSdkRecharge_createOrder},
    {"isSdkUserCenter", Mgr::isSdkUserCenter},
    {"isSdkPlatformCenter", Mgr::isSdkPlatformCenter},
    {"isSdkExit", Mgr::isSdkExit},
};

// Gives each test a player's login data and a shell that records the calls. The tests of
// ThirdSdkMgr take no arguments and go by the code and application id set in PublicConst, so build
// has to run before they are asked.
class Channel : public testing::Test {
protected:
    // The values all differ, so an expected call shows which field went where: abc is the account,
    // tok the token, 3 the zone and 55 the role.
    Channel() {
        MainController::loginData = std::make_unique<LoginData>();
        LoginData& login = *MainController::loginData;
        login.account = "abc";
        login.token = "tok";
        login.zoneId = 3;
        login.roleId = 55;
    }

    // Both are global, so without this the next test would start with the player and the code of
    // the last one.
    ~Channel() override {
        MainController::loginData.reset();
        PublicConst::release();
    }

    // The code is cut to 16 bits, so only -32768 to 32767 can be set. With the default id 7 the
    // rules bound to another id do not hold.
    static void build(int code, int appid = 7) {
        PublicConst::getInstance()->setCocode(static_cast<int16_t>(code));
        PublicConst::getInstance()->setAppid(appid);
    }

    AnyShell shell;
};

TEST_F(Channel, FollowsFromTheCodeAndTheApplicationId) {
    // Single points at the edges of the rules. 1151 lies just before the range 1152 to 1160 of
    // isSinaCocode and 1161 just behind it. For 1394, isWP8En needs the id 47, while isSingapore
    // holds with 46 as well.
    const struct {
        bool (*test)();
        int code;
        int appid;
        bool holds;
    } cases[] = {
        {Mgr::isSinaCocode, 1135, 7, true},        {Mgr::isSinaCocode, 1151, 7, false},
        {Mgr::isSinaCocode, 1152, 7, true},        {Mgr::isSinaCocode, 1160, 7, true},
        {Mgr::isSinaCocode, 1161, 7, false},       {Mgr::isDovevivCocode, 1278, 7, false},
        {Mgr::isDovevivCocode, 1278, 41, true},    {Mgr::isJapanVersion, 1180, 30, true},
        {Mgr::isTCVersion, 1180, 30, false},       {Mgr::isTCVersion, 1180, 31, true},
        {Mgr::isTCVersion, 1389, 48, true},        {Mgr::isTCVersion, 1288, 48, false},
        {Mgr::isWp8StoreVersion, 1360, 46, true},  {Mgr::isWp8StoreVersion, 1360, 47, false},
        {Mgr::isWp8StoreVersion, 1394, 47, true},  {Mgr::isSingapore, 1445, 7, true},
        {Mgr::isSdkRecharge, 1243, 7, false},      {Mgr::isSdkRecharge, 1341, 7, true},
        {Mgr::isWp8StoreVersion, 1394, 46, false}, {Mgr::isWP8En, 1394, 46, false},
        {Mgr::isSingapore, 1394, 46, true},        {Mgr::isWP8En, 1394, 47, true},
        {Mgr::isSingapore, 1394, 47, true},        {Mgr::isSingapore, 1360, 47, true},
        {Mgr::isInaCocode, 1451, 7, false},        {Mgr::isInaCocode, 1451, 70, true},
        {Mgr::isCkBoxCocode, 1162, 7, true},       {Mgr::isCkBoxCocode, 1165, 7, false},
        {Mgr::isCkBoxCocode, 1166, 7, true},       {Mgr::isCkBoxCocode, 1168, 7, false},
        {Mgr::isCkBoxCocode, 1169, 7, true},       {Mgr::isCkBoxCocode, 1176, 7, false},
        {Mgr::isCkBoxCocode, 1177, 7, true},       {Mgr::isCkBoxCocode, 1179, 7, true},
        {Mgr::isCkBoxCocode, 1180, 7, false},      {Mgr::isSdkRecharge_simple, 1290, 42, true},
    };
    for (const auto& [test, code, appid, holds] : cases) {
        build(code, appid);
        EXPECT_EQ(test(), holds) << code << ", " << appid;
    }
}

using Runs = std::vector<std::pair<int, int>>;

/// "11 925-929" is 11 and 925 to 929; "any" is every code.
Runs runsOf(std::string_view codes) {
    // Codes are 16 bits wide, so this one run covers whatever build can set.
    if (codes == "any")
        return {{INT16_MIN, INT16_MAX}};
    Runs runs;
    std::istringstream text{std::string(codes)};
    // An empty text gives no runs, so a test listed without codes is expected to hold nowhere.
    for (std::string run; text >> run;) {
        // A dash separates two numbers, so a negative code cannot be written here: its sign would
        // be found at 0, and stoi would throw on the empty first part.
        const size_t dash = run.find('-');
        const int first = std::stoi(run.substr(0, dash));
        // Both ends belong to the run, and a lone 11 becomes the pair 11, 11.
        runs.emplace_back(first, dash == std::string::npos ? first : std::stoi(run.substr(dash + 1)));
    }
    return runs;
}

template <class List, class Value> bool has(const List& list, const Value& value) {
    return std::ranges::find(list, value) != std::ranges::end(list);
}

// Compares the tests with their rules for 16 ids and 10,003 codes, those outside a rule included,
// so a test that holds too often fails just like one that holds too seldom.
TEST_F(Channel, EachTestHoldsForItsOwnCodesAndApplicationIds) {
    // A rule holds when the code is in one of its runs and the id is in its list, in any
    // combination. 1278 with id 41 satisfies isDovevivCocode, 1278 with 7 does not.
    const struct {
        Predicate test;
        std::string_view codes;
        std::vector<int> appids; ///< Empty for any.
    } rules[] = {
        {{"isQVSdkCocode", Mgr::isQVSdkCocode}, "1620", {}},
        {{"is91Cocode", Mgr::is91Cocode}, "499 590", {}},
        {{"isDLCocode", Mgr::isDLCocode},
         "11 426 925-929 933-937 995-999 1501 1506 1538 1553-1555 1571-1572 1576-1577",
         {}},
        {{"isUCCocode", Mgr::isUCCocode}, "503 1036 1386 1500 1551", {}},
        {{"isJinliCocode", Mgr::isJinliCocode}, "1379", {}},
        {{"is360Cocode", Mgr::is360Cocode}, "679 1033", {}},
        {{"isGfanCocode", Mgr::isGfanCocode}, "801 1137", {}},
        {{"isBDDKCocode", Mgr::isBDDKCocode}, "9999", {}},
        {{"is51Cocode", Mgr::is51Cocode}, "878 961-970 1502", {}},
        {{"isYYHCocode", Mgr::isYYHCocode}, "817 1039", {}},
        {{"isAnzhiCocode", Mgr::isAnzhiCocode}, "875", {}},
        {{"isXiaomiCocode", Mgr::isXiaomiCocode}, "882", {}},
        {{"isMobageCocode", Mgr::isMobageCocode}, "500 685", {}},
        {{"isPPSCocode", Mgr::isPPSCocode}, "880 1055-1062 1503 1560-1565 1567", {}},
        {{"is37Cocode", Mgr::is37Cocode}, "1336", {}},
        {{"isSdk3gCocode", Mgr::isSdk3gCocode}, "295", {}},
        {{"isE7WANCocode", Mgr::isE7WANCocode}, "1021 1063-1065", {}},
        {{"isSdkPptvCocode", Mgr::isSdkPptvCocode}, "175", {}},
        {{"isSdkYdmmCocode", Mgr::isSdkYdmmCocode}, "1023", {}},
        {{"isEgameCocode", Mgr::isEgameCocode}, "910", {}},
        {{"isLvyouCocode", Mgr::isLvyouCocode}, "1422", {}},
        {{"isOPPOCocode", Mgr::isOPPOCocode}, "876", {}},
        {{"isRVKQCocode", Mgr::isRVKQCocode}, "1150 1575", {}},
        {{"isWdjCocode", Mgr::isWdjCocode}, "1143-1144", {}},
        {{"isLenovoCocode", Mgr::isLenovoCocode}, "1377", {}},
        {{"isSinaCocode", Mgr::isSinaCocode}, "1135 1152-1160", {}},
        {{"isSanxingCocode", Mgr::isSanxingCocode}, "1163", {}},
        {{"isChangWanCocode", Mgr::isChangWanCocode}, "1174-1175", {}},
        {{"isByknCocode", Mgr::isByknCocode}, "1107", {}},
        {{"isByknCocode2", Mgr::isByknCocode2}, "1387", {}},
        {{"is4399Cocode", Mgr::is4399Cocode}, "1181", {}},
        {{"isWegameCocode", Mgr::isWegameCocode}, "1243-1244", {}},
        {{"isCkBoxCocode", Mgr::isCkBoxCocode}, "1162 1166 1169 1177-1179", {}},
        {{"isAmazonCocode", Mgr::isAmazonCocode}, "1246-1247", {}},
        {{"isSohuCocode", Mgr::isSohuCocode}, "1249", {}},
        {{"isNibiruCocode", Mgr::isNibiruCocode}, "1238-1239", {}},
        {{"isDKCocode", Mgr::isDKCocode}, "829 1040 1269", {}},
        {{"isDovevivCocode", Mgr::isDovevivCocode}, "1278-1279", {41}},
        {{"isPPWCocode", Mgr::isPPWCocode}, "1266", {}},
        {{"isTianTianCocode", Mgr::isTianTianCocode}, "1383", {}},
        {{"isShiYaoCocode", Mgr::isShiYaoCocode}, "1381", {}},
        {{"isMMYCocode", Mgr::isMMYCocode}, "1380", {}},
        {{"isYOUYOUCocode", Mgr::isYOUYOUCocode}, "1420 1696", {}},
        {{"isKuDongCocode", Mgr::isKuDongCocode}, "1388", {}},
        {{"isYouLongCocode", Mgr::isYouLongCocode}, "1375", {}},
        {{"isPPCocode", Mgr::isPPCocode}, "", {}},
        {{"isHMCocode", Mgr::isHMCocode}, "", {}},
        {{"isKYCocode", Mgr::isKYCocode}, "", {}},
        {{"isIToolsCocode", Mgr::isIToolsCocode}, "", {}},
        {{"isI4Cocode", Mgr::isI4Cocode}, "", {}},
        {{"isTCVersion", Mgr::isTCVersion},
         "1170 1180 1234 1235 1286 1290 1389 1591 1619 1623 1665",
         {29, 31, 32, 42, 48}},
        {{"isJapanVersion", Mgr::isJapanVersion}, "1180 1623", {}},
        {{"isKoreaVersion", Mgr::isKoreaVersion}, "1170 1234 1235 1290 1619", {}},
        {{"isSdkThai", Mgr::isSdkThai}, "1286 1665", {}},
        {{"isVnVersion", Mgr::isVnVersion}, "1288 1289 1341 1342", {}},
        {{"isSingapore", Mgr::isSingapore}, "1358-1360 1394 1443-1446 1679", {}},
        {{"isSingapore_CN", Mgr::isSingapore_CN}, "1443-1446", {}},
        {{"isInternation", Mgr::isInternation}, "1614", {}},
        {{"isInaCocode", Mgr::isInaCocode}, "1450-1452", {70}},
        {{"isAppStoreVersion", Mgr::isAppStoreVersion}, "819 1573", {18}},
        {{"isWP8CHN", Mgr::isWP8CHN}, "1292", {44}},
        {{"isWP8En", Mgr::isWP8En}, "1394", {47}},
        {{"isWp8SdkCocode", Mgr::isWp8SdkCocode}, "", {}},
        {{"isOfficialVersion", Mgr::isOfficialVersion}, "any", {7}},
        {{"isScienceDepartment", Mgr::isScienceDepartment}, "any", {23}},
    };
    // Here each code goes with one id, which the rules above cannot express: the codes 1292 and
    // 1360 with the ids 44 and 46 would also let 1292 with 46 through.
    const std::pair<int, int> wp8Store[] = {{1292, 44}, {1360, 46}, {1394, 47}, {1446, 49}};

    // Parsed once before the loops and in the order of rules, so runs[i] belongs to rules[i].
    std::vector<Runs> runs;
    for (const auto& rule : rules)
        runs.push_back(runsOf(rule.codes));

    // 30 and 33 appear in no rule. They lie next to 29, 31 and 32 and would uncover a test that
    // accepts a range of ids in place of the separate ones.
    for (const int appid : {7, 18, 23, 29, 30, 31, 32, 33, 41, 42, 44, 46, 47, 48, 49, 70}) {
        for (int code = -2; code <= 10000; ++code) {
            build(code, appid);
            for (size_t i = 0; i < std::size(rules); ++i) {
                const bool inRuns = std::ranges::any_of(runs[i], [code](const std::pair<int, int>& run) {
                    return code >= run.first && code <= run.second;
                });
                const bool expected = inRuns && (rules[i].appids.empty() || has(rules[i].appids, appid));
                if (rules[i].test.holds() != expected)
                    ADD_FAILURE() << rules[i].test.name << " for " << code << ", " << appid;
            }
            EXPECT_EQ(Mgr::isWp8StoreVersion(), has(wp8Store, std::pair{code, appid}))
                << code << ", " << appid;
        }
    }
}

// An ability has to hold exactly when one of its listed tests holds. For 1180 with id 29,
// isSdkRecharge_simple follows from isTCVersion; with id 7 nothing in its list holds, so the
// ability must not hold either.
TEST_F(Channel, EachAbilityIsThatOfItsChannelsAndEditions) {
    const struct {
        Predicate ability;
        std::string_view holders;
    } abilities[] = {
        {{"isSdkLogin", Mgr::isSdkLogin},
         "isQVSdkCocode is91Cocode isUCCocode isDLCocode is360Cocode isPPCocode is51Cocode isLvyouCocode "
         "isXiaomiCocode isPPSCocode isMobageCocode isE7WANCocode isSdkPptvCocode isSdk3gCocode "
         "isJinliCocode "
         "isOPPOCocode isRVKQCocode isWdjCocode isLenovoCocode isKuDongCocode isSinaCocode isSanxingCocode "
         "isDKCocode isMMYCocode isShiYaoCocode isYOUYOUCocode isChangWanCocode is4399Cocode isWegameCocode "
         "isSohuCocode isPPWCocode isDovevivCocode isKYCocode is37Cocode isIToolsCocode isYouLongCocode "
         "isByknCocode2 isTianTianCocode isI4Cocode"},
        {{"isSdkRecharge_simple", Mgr::isSdkRecharge_simple},
         "isQVSdkCocode is360Cocode is51Cocode isSdkPptvCocode isSdk3gCocode isTCVersion isByknCocode "
         "isVnVersion"},
        {{"isSdkRecharge_numInput", Mgr::isSdkRecharge_numInput},
         "isDLCocode isPPCocode isGfanCocode isYYHCocode isAnzhiCocode isXiaomiCocode isMobageCocode "
         "isEgameCocode isJinliCocode isLvyouCocode isSdkYdmmCocode isRVKQCocode isWdjCocode isLenovoCocode "
         "isKuDongCocode isSinaCocode is4399Cocode isSohuCocode isKYCocode isMMYCocode isShiYaoCocode "
         "isYOUYOUCocode isPPWCocode isDKCocode isNibiruCocode is37Cocode isIToolsCocode isYouLongCocode "
         "isByknCocode2 isTianTianCocode isI4Cocode isOPPOCocode"},
        {{"isSdkRecharge_createOrder", Mgr::isSdkRecharge_createOrder},
         "isPPSCocode isSanxingCocode isChangWanCocode isE7WANCocode isUCCocode is91Cocode isDovevivCocode"},
        {{"isSdkUserCenter", Mgr::isSdkUserCenter},
         "isDLCocode is91Cocode isUCCocode isPPCocode isRVKQCocode isChangWanCocode isXiaomiCocode "
         "isIToolsCocode isLvyouCocode isKYCocode isI4Cocode"},
        {{"isSdkPlatformCenter", Mgr::isSdkPlatformCenter}, "is91Cocode"},
        {{"isSdkExit", Mgr::isSdkExit},
         "is91Cocode isUCCocode isCkBoxCocode isNibiruCocode isLvyouCocode is360Cocode is37Cocode isKYCocode "
         "isTianTianCocode isI4Cocode isEgameCocode"},
    };
    std::vector<std::vector<bool (*)()>> holders;
    for (const auto& [ability, names] : abilities) {
        auto& tests = holders.emplace_back();
        std::istringstream text{std::string(names)};
        for (std::string name; text >> name;) {
            // name is a std::string, so this compares the text and not two addresses.
            const auto named = [&name](const Predicate& each) { return each.name == name; };
            const auto* found = std::ranges::find_if(kChannels, named);
            // The editions are searched only when no channel matched, so afterwards the end of
            // kOthers is the one sign of an unknown name.
            if (found == std::end(kChannels))
                found = std::ranges::find_if(kOthers, named);
            // Ends the test on a misspelt name, since going on would read past the array.
            ASSERT_NE(found, std::end(kOthers)) << name;
            tests.push_back(found->holds);
        }
    }

    // Id 7 leaves out the rules bound to other ids, 29 and 48 let isTCVersion hold, and 41 lets
    // isDovevivCocode hold.
    for (const int appid : {7, 29, 41, 48}) {
        for (int code = -1; code <= 10000; ++code) {
            build(code, appid);
            for (size_t i = 0; i < std::size(abilities); ++i) {
                const bool expected = std::ranges::any_of(holders[i], [](bool (*test)()) { return test(); });
                if (abilities[i].ability.holds() != expected)
                    ADD_FAILURE() << abilities[i].ability.name << " for " << code << ", " << appid;
            }
            // isSdkRecharge must be the union of the three kinds, with no channel of its own.
            EXPECT_EQ(Mgr::isSdkRecharge(), Mgr::isSdkRecharge_simple() || Mgr::isSdkRecharge_numInput() ||
                                                Mgr::isSdkRecharge_createOrder());
        }
    }
}

// Two channels holding for one build would let two SDKs claim the same request, so the count must
// not pass 1 for the codes and ids tried.
TEST_F(Channel, AtMostOneChannelHoldsAndABuildOfNoneIsTheOfficialOne) {
    for (const int appid : {7, 18, 41, 44, 46, 47, 49, 70}) {
        for (int code = -1200; code <= 10000; ++code) {
            build(code, appid);
            const auto held =
                std::ranges::count_if(kChannels, [](const Predicate& each) { return each.holds(); });
            ASSERT_LE(held, 1) << code << ", " << appid;
        }
    }
    // Without a configured code or id, and for a code that no list holds, negative ones too.
    for (const auto& [code, appid] : {std::pair{0, 7}, std::pair{-1187, 7}, std::pair{-32768, 7}}) {
        // -32768 is the lowest 16-bit value and has no positive counterpart of that width.
        build(code, appid);
        for (const std::span<const Predicate> list :
             {std::span<const Predicate>(kChannels), std::span<const Predicate>(kOthers)})
            for (const Predicate& each : list)
                EXPECT_FALSE(each.holds()) << each.name << " for " << code;
        EXPECT_TRUE(Mgr::isOfficialVersion()) << code;
    }
}

// Checks claim, return value and effect together: login and user centre must return true and call
// the shell exactly when their ability test holds. 1700 lies above the codes in the rules except
// 9999.
TEST_F(Channel, CanDoExactlyWhatItClaims) {
    for (const int appid : {7, 41, 48}) {
        for (int code = -1; code <= 1700; ++code) {
            SCOPED_TRACE(code);
            build(code, appid);
            EXPECT_EQ(Mgr::sdkLogin(true), Mgr::isSdkLogin());
            // take also empties the record, so the next check sees only the request made after
            // this one.
            EXPECT_EQ(!shell.take().empty(), Mgr::isSdkLogin());
            EXPECT_EQ(Mgr::sdkUserCenter(), Mgr::isSdkUserCenter());
            EXPECT_EQ(!shell.take().empty(), Mgr::isSdkUserCenter());
            // The result is not compared, as false is also the answer of a channel such as 499,
            // whose SDK asks the player first.
            Mgr::sdkExit();
            EXPECT_EQ(!shell.take().empty(), Mgr::isSdkExit());
            // Each bool adds 0 or 1, so the sum is the number of recharge kinds, and a build may
            // have one at the most.
            EXPECT_LE(Mgr::isSdkRecharge_simple() + Mgr::isSdkRecharge_numInput() +
                          Mgr::isSdkRecharge_createOrder(),
                      1);
        }
    }
}

TEST_F(Channel, ALoginGoesToTheBuildsOwnSdk) {
    const struct {
        int code;
        int appid;
        const char* method;
        // Whether the shell method receives the flag that sdkLogin was given; a method without it
        // is called with no arguments, 1278 excepted.
        bool takesFlag;
    } cases[] = {
        {1620, 7, "loginQVSDK", true},        {499, 7, "login91SDK", true},
        {503, 7, "loginUCSDK", true},         {11, 7, "loginDLSDK", false},
        {679, 7, "login360SDK", false},       {878, 7, "login51SDK", false},
        {882, 7, "loginxiaomiSDK", false},    {880, 7, "loginPPSSDK", false},
        {1336, 7, "login37SDK", false},       {1387, 7, "loginBykn", false},
        {500, 7, "loginmobageSDK", false},    {295, 7, "login3gSdk", false},
        {1243, 7, "loginWeiPhoneSdk", true},  {1021, 7, "loginE7wan", false},
        {175, 7, "loginPptvSDK", false},      {876, 7, "loginOPPO", true},
        {1379, 7, "loginJINLISDK", false},    {1150, 7, "loginPdSdk", false},
        {1143, 7, "loginWdjSDK", false},      {1377, 7, "loginLenovoSdk", false},
        {1388, 7, "loginKuDongSDK", false},   {1135, 7, "loginSinaSDK", true},
        {1163, 7, "loginSanxingSDK", true},   {1174, 7, "loginChangWanSDK", false},
        {1181, 7, "doLogin", false},          {1249, 7, "loginSohuSdk", true},
        {1266, 7, "loginPPWSDK", false},      {1375, 7, "loginYouLongSDK", false},
        {1383, 7, "loginTianTianSDK", false}, {1381, 7, "loginShiYaoSDK", false},
        {1380, 7, "loginMMYSDK", false},      {1420, 7, "loginYOUYOUSDK", false},
        {1422, 7, "loginLVYOUSDK", true},     {1278, 41, "loginDovevivSDK", false},
    };
    // Both values are tried, since a method that got a fixed true would pass with true alone.
    for (const bool flag : {false, true}) {
        for (const auto& [code, appid, method, takesFlag] : cases) {
            build(code, appid);
            EXPECT_TRUE(Mgr::sdkLogin(flag)) << code;
            // 1278 gets 2 whatever the flag is, so it is asked for first. With the flag true, 499
            // gives login91SDK(true), while 11 gives loginDLSDK() either way.
            const std::string given = code == 1278 ? "2" : takesFlag ? (flag ? "true" : "false") : "";
            EXPECT_EQ(shell.take(), std::string(method) + "(" + given + ")") << code << ", " << flag;
        }
    }
    // Doveviv's codes with another application id are no channel with a login.
    build(1278);
    // The id was left at its default 7 here, while isDovevivCocode needs 41.
    EXPECT_FALSE(Mgr::sdkLogin(true));
    EXPECT_EQ(shell.take(), "");

    // The DK SDK is handed the saved credentials of an account of the game's own only.
    build(829);
    LoginScene::userName = "saved";
    // The name passed on is the saved LoginScene::userName and not the account abc; the password
    // comes from the login data.
    MainController::loginData->password = "pw";
    Mgr::sdkLogin(true);
    EXPECT_EQ(shell.take(), "loginDK(saved, pw, true)");
    // For this account both strings must arrive empty, while the flag is still passed on.
    MainController::loginData->account = "4711.uc";
    Mgr::sdkLogin(true);
    EXPECT_EQ(shell.take(), "loginDK(, , true)");
}

TEST_F(Channel, APaymentNamesThePlayer) {
    // In qvtolvar,679,abc,3 the build's code, the account and the zone follow each other. 175 also
    // gets the role 55, and 875 and 1023 get the 30 given to sdkRecharge. 503, whose recharge is
    // of the kind isSdkRecharge_createOrder, makes no call here.
    const std::pair<int, const char*> cases[] = {
        {1620, R"(payQVSDK({"serverid":"3","channel":"1620"}))"},
        {679, "pay360SDK(qvtolvar,679,abc,3, tok)"},
        {878, "pay51SDK(qvtolvar,878,abc,3)"},
        {875, "payAnzhiSDK(30, qvtolvar,875,abc,3)"},
        {1023, "onCharge(30, qvtolvar,1023,abc,3)"},
        {295, "charge3gApi(qvtolvar,295,abc,3)"},
        {175, "payPptvSDK(3, 55, qvtolvar-abc-175-3)"},
        {1180, "RechargeTW({partersid3partersid})"},
        {1107, "payBykn(abc, qvtolvar,1107,abc,3)"},
        {1288, "showPayUI()"},
        {503, ""},
    };
    for (const auto& [code, call] : cases) {
        // Id 29 makes 1180 satisfy isTCVersion; the channel rules of the other codes in the table
        // name no id.
        build(code, 29);
        Mgr::sdkRecharge(30);
        EXPECT_EQ(shell.take(), call);
    }
}

TEST_F(Channel, RegistrationAndExit) {
    // Registration may go through a login method: 1243 passes true to loginWeiPhoneSdk, while 503
    // passes false to loginUCSDK. Result and call are given separately, since an exit returns
    // false both with a call, as for 499, and without one, as for 0.
    const struct {
        bool (*request)();
        int code;
        bool result;
        const char* call;
    } cases[] = {
        {Mgr::sdkRegister, 1021, true, "registerE7wan()"},
        {Mgr::sdkRegister, 1243, true, "loginWeiPhoneSdk(true)"},
        {Mgr::sdkRegister, 503, true, "loginUCSDK(false)"},
        {Mgr::sdkRegister, 1420, true, "registerYOUYOUSDK()"},
        {Mgr::sdkRegister, 0, false, ""},
        // False where the SDK's dialog asks the player and reports back; true where the game ends at once.
        {Mgr::sdkExit, 499, false, "exit91SDK()"},
        {Mgr::sdkExit, 679, false, "exit360SDK()"},
        {Mgr::sdkExit, 1336, true, "exitGameSDK()"},
        {Mgr::sdkExit, 503, false, "ucSdkExit()"},
        {Mgr::sdkExit, 1162, true, "exitCkBox()"},
        {Mgr::sdkExit, 1238, true, "destroySdk()"},
        {Mgr::sdkExit, 1383, true, "exitTianTianSdk()"},
        {Mgr::sdkExit, 910, false, "exitEGameSDK()"},
        {Mgr::sdkExit, 1422, false, "ExitLVYOU()"},
        {Mgr::sdkExit, 0, false, ""},
    };
    for (const auto& [request, code, result, call] : cases) {
        build(code);
        EXPECT_EQ(request(), result) << code;
        EXPECT_EQ(shell.take(), call);
    }
}

TEST_F(Channel, TheOtherRequestsReachTheirChannelOrReportNone) {
    // An accepted request need not reach the shell: sdkInit and sdkUpdate return true with no call
    // recorded, so both are stated. The lambdas fit sdkInit, which takes the code, to the plain
    // function type of the table.
    const struct {
        bool (*request)();
        int code;
        int appid;
        bool result;
        const char* call;
    } cases[] = {
        {[] { return Mgr::sdkInit(819); }, 819, 18, true, ""},
        // A Japanese build of the Taiwan publisher's editions starts that publisher's SDK.
        {[] { return Mgr::sdkInit(1180); }, 1180, 29, true, ""},
        {[] { return Mgr::sdkInit(1288); }, 1288, 7, true, ""},
        {[] { return Mgr::sdkInit(503); }, 503, 7, true, ""},
        {[] { return Mgr::sdkInit(1358); }, 1358, 7, true, ""},
        {[] { return Mgr::sdkInit(0); }, 0, 7, false, ""},
        {Mgr::sdkUpdate, 499, 7, true, ""},
        {Mgr::sdkUpdate, 0, 7, false, ""},
        {Mgr::sdkPlatformCenter, 499, 7, true, "enterPlatform()"},
        {Mgr::sdkPlatformCenter, 503, 7, false, ""},
        {Mgr::sdkAppBBS, 590, 7, true, "enterAppBBS()"},
        {Mgr::sdkAppBBS, 0, 7, false, ""},
        {Mgr::sdkUserCenter, 0, 7, false, ""},
    };
    for (const auto& [request, code, appid, result, call] : cases) {
        build(code, appid);
        EXPECT_EQ(request(), result) << code;
        EXPECT_EQ(shell.take(), call) << code;
    }
    // The regional SDKs are started on their adapters' instances.
    for (const int code : {1180, 1288, 1358}) {
        // The cases above may have left instances behind, so each round starts with none. Deleting
        // a null pointer does nothing, but the destructor has to set instance back to null, or the
        // comparisons below and the next delete would use a dead pointer.
        delete Sdk_tw::instance;
        delete Sdk_vn::instance;
        delete Sdk_Singapore::instance;
        build(code, 29);
        Mgr::sdkInit(code);
        // Each comparison works both ways: the adapter exists for its own code and is absent for
        // the other two.
        EXPECT_EQ(Sdk_tw::instance != nullptr, code == 1180) << code;
        EXPECT_EQ(Sdk_vn::instance != nullptr, code == 1288) << code;
        EXPECT_EQ(Sdk_Singapore::instance != nullptr, code == 1358) << code;
    }
    delete Sdk_tw::instance;
    delete Sdk_vn::instance;
    delete Sdk_Singapore::instance;
}

TEST_F(Channel, TheUserCentreIsTheChannelsOwn) {
    const struct {
        int code;
        // Refers to the adapters' own call descriptions, so a method renamed there is followed
        // here; what is tested is the choice of channel, not the spelling.
        const SdkCall<>& centre;
    } cases[] = {
        {499, Sdk_91::enterUserSetting},      {503, Sdk_uc::enterUserSetting},
        {11, Sdk_dl::enterUserSetting},       {1575, Sdk_RVKQ::enterUserSetting},
        {1175, Sdk_ChangWan::enterUerCenter}, {882, Sdk_Xiaomi::enterUserSetting},
        {1422, Sdk_lvyou::enterUserSetting},
    };
    for (const auto& [code, centre] : cases) {
        build(code);
        EXPECT_TRUE(Mgr::sdkUserCenter()) << code;
        EXPECT_EQ(shell.take(), std::string(centre.method) + "()") << code;
        // The method name alone would not show whose SDK was called, so the class is compared too.
        EXPECT_EQ(shell.lastClass, centre.className) << code;
    }
}

// sdkExit returns false both for 499, whose dialog is still open, and for 0, which has no SDK to
// ask. exitGame must tell the two apart: the first keeps the game running, the second ends it.
TEST_F(Channel, TheGameEndsAtOnceUnlessTheChannelAsksThePlayerFirst) {
    // 499 shows its own exit dialog, 1336 exits through its SDK at once, 0 has no exit of its own.
    const std::pair<int, bool> cases[] = {{499, false}, {1336, true}, {0, true}};
    for (const auto& [code, ends] : cases) {
        build(code);
        // The director is shared and would otherwise still be ending from the round before.
        engine::Director::instance().reset();
        MainController::getInstance()->exitGame();
        EXPECT_EQ(engine::Director::instance().isEnding(), ends) << code;
        shell.take();
    }
    // The last case leaves the director ending, which later tests must not inherit.
    engine::Director::instance().reset();
}

TEST_F(Channel, TwoCodesReportNoEvents) {
    for (const int code : {1358, 1359, 1445}) {
        build(code);
        // The record is taken once after the loop, so the three builds together must yield a
        // single call. The 1 and USD do not appear in it.
        Sdk_Singapore::purchaseEvent("Registration", "1", "USD");
    }
    EXPECT_EQ(shell.take(), "AppsflyerEvent(Registration)");
}

TEST(ChannelToken, HexadecimalFitsBelowTheCapacityOrIsEmpty) {
    // Each byte becomes two digits, and the closing zero needs room as well, so 100 bytes need 201
    // places: with 200 the text is empty and 0 is returned, with 201 the result is 200. 99 bytes
    // fit into 200 as 198 digits.
    const std::string bytes(100, '\xA5');
    const auto* source = reinterpret_cast<const unsigned char*>(bytes.data());
    const struct {
        const unsigned char* source;
        int count;
        int capacity;
        int written;
    } cases[] = {
        {source, 99, 200, 198}, {source, 100, 200, 0}, {source, 100, 201, 200},
        {source, 0, 200, 0},    {nullptr, 4, 200, 0},  {source, -1, 200, 0},
    };
    for (const auto& [from, count, capacity, written] : cases) {
        // The filling holds no zero byte, so reading the buffer as a C string below works only if
        // Bytes2String closes the text, in the refused cases too.
        std::vector<unsigned char> buffer(capacity, 'x');
        EXPECT_EQ(Bytes2String(from, count, buffer.data(), capacity), written) << count << ", " << capacity;
        const std::string text(reinterpret_cast<const char*>(buffer.data()));
        std::string digits;
        for (int i = 0; i < written / 2; ++i)
            digits += "A5";
        EXPECT_EQ(text, digits);
    }
    EXPECT_EQ(Bytes2String(source, 1, nullptr, 200), 0);
}

TEST(ChannelShell, OffersSharingAndPushOnlyWhenItsClassIsThere) {
    // A plain TestHost, unlike AnyShell, does not answer for every method, so the offers can be
    // seen to depend on what is defined.
    test::TestHost host;
    EXPECT_FALSE(Mgr::isSdkMicroblog());
    EXPECT_FALSE(Mgr::isSdkQVPush());

    host.shell().define(Sdk_QVPush::kClass, "startPushService", [](std::string, int, int) {});
    // Push alone must not switch on sharing, as the two belong to different classes.
    EXPECT_FALSE(Mgr::isSdkMicroblog());
    EXPECT_TRUE(Mgr::isSdkQVPush());

    host.shell().define("com/tolvar/sdk/weibo/SDKWeibo", "SendWeibo", [](std::string, int) {});
    EXPECT_TRUE(Mgr::isSdkMicroblog());
    // Taking the class away again shows that the answer is looked up anew and not remembered from
    // the first time.
    host.shell().removeClass(Sdk_QVPush::kClass);
    EXPECT_FALSE(Mgr::isSdkQVPush());
}

TEST(ChannelShell, ARequestCountsAsTakenEvenWhenTheShellLacksItsMethod) {
    // The login menu must not fall back to the game's own screens; the SDK's answer would come by callback.
    test::TestHost host;
    // This test does without the Channel fixture, so it sets the code itself and has to release
    // PublicConst at the end.
    PublicConst::getInstance()->setCocode(499);
    EXPECT_TRUE(Mgr::sdkLogin(true));
    EXPECT_TRUE(Mgr::sdkRegister());
    EXPECT_TRUE(Mgr::sdkUserCenter());
    EXPECT_TRUE(Mgr::sdkPlatformCenter());
    EXPECT_TRUE(Mgr::sdkAppBBS());
    // 499 would not do here, since its sdkExit returns false even when the shell takes the call.
    PublicConst::getInstance()->setCocode(1336);
    EXPECT_TRUE(Mgr::sdkExit());
    PublicConst::release();
}

// A receiver of movement that registers itself when it is created and counts only the stops.
struct Wheel final : Sdk2GameBridge_KeyMove {
    Wheel() { Mgr::setSdkKeyMoveBridge(this); }
    void moveUp() override {}
    void moveDown() override {}
    void moveLeft() override {}
    void moveRight() override {}
    void moveAngle(float, float) override {}
    void moveStop() override { ++stops; }

    int stops = 0;
};

TEST(ChannelReceiver, OutlastsTheOneThatItReplaced) {
    test::TestHost host;
    auto first = std::make_unique<Wheel>();
    Wheel second;
    // first goes after second has taken its place. If its destruction cleared the bridge without
    // asking whose it is, the key release below would reach nobody and stops would stay at 0.
    first.reset();
    // With no shell to ask, no other key counts as held.
    GamePad::keyReleased(GamePad::kLeft);
    EXPECT_EQ(second.stops, 1);
}

} // namespace
} // namespace quivane
