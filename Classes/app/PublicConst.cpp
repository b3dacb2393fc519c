/*
 * Holds one shared object with the build's settings, a memory budget and tables of localized
 * names. The budget is chosen from the device's memory, and a later measurement of the process
 * sets what is left of it. The name tables stay empty until init copies them from the text files,
 * so lookups by profession or face code find nothing before that.
 */
#include "Classes/app/PublicConst.h"

#include "Classes/app/Text.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "quivanelab/core/AndroidMemInfo.h"
#include "quivanelab/file/IniSimpleTool.h"

#include <memory>

namespace quivane {

namespace {

constexpr int kMebibyteShift = 20;

// Ids in the file `UtilExt`, but for the chat channels, which are in `Menu`.
constexpr int kProfessionTexts[4][5] = {
    {26, 33, 34, 35, 36},
    {27, 37, 38, 39, 40},
    {28, 115, 116, 117, 118},
    {29, 119, 120, 121, 122},
};
constexpr int kEquipSlotTexts[] = {123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133,
                                   134, 191, 150, 6,   151, 152, 7,   79,  248, 252};
constexpr int kEquipPartTexts[] = {123, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146,
                                   147, 148, 10,  11,  12,  13,  8,   134, 135, 136};
constexpr int kChatChannelTexts[] = {191, 192, 193, 194, 195, 197};

constexpr TextId kFirstFaceCode{TextFile::Face, 1};
constexpr TextId kFirstNation{TextFile::UtilExt, 173};
constexpr TextId kSecondNation{TextFile::UtilExt, 174};
constexpr TextId kNoNation{TextFile::UtilExt, 175};

struct StorePage {
    std::string_view rechargeLabel;
    TextId url;
};

constexpr StorePage kKoreanStorePages[] = {
    {"1170_1", {TextFile::Contact, 11}},
    {"1170_2", {TextFile::Contact, 12}},
    {"1170_3", {TextFile::Contact, 13}},
};
constexpr TextId kJapaneseStorePage{TextFile::Contact, 4};

std::unique_ptr<PublicConst> instance;

// Both parameters share one Size, so a table and an id list of different lengths do not compile.
template <size_t Size>
void fillTable(std::array<std::string, Size>& table, TextFile file, const int (&ids)[Size]) {
    for (size_t i = 0; i < Size; ++i)
        table[i] = text({file, ids[i]});
}

} // namespace

// Creates the object on first use. After release, the next call builds a new one with default
// settings and empty tables, and pointers obtained earlier are no longer valid.
PublicConst* PublicConst::getInstance() {
    if (!instance)
        instance = std::make_unique<PublicConst>();
    return instance.get();
}

void PublicConst::release() {
    instance.reset();
}

// In the Korean edition the recharge label must equal an entry exactly; any other label gives an
// empty string.
std::string PublicConst::getCommentURL() const {
    if (ThirdSdkMgr::isKoreaVersion()) {
        for (const StorePage& page : kKoreanStorePages) {
            if (page.rechargeLabel == build_.rechargeFun)
                return text(page.url);
        }
        return {};
    }
    return ThirdSdkMgr::isJapanVersion() ? text(kJapaneseStorePage) : std::string();
}

void PublicConst::caculateTotalMemory(bool readRange) {
    if (readRange)
        initMemoryRange();
    else
        minMemory = kDefaultMinMemory;
    // The shift turns bytes into whole MiB and rounds down. With a minimum of 1024, a device of
    // 1023.9 MiB counts as 1023 and gets the 200 MiB budget, while one of exactly 1024 gets 350.
    const uint64_t device = qv::AndroidMemInfo::getAndroidMemInfo()->GetTotalPhys() >> kMebibyteShift;
    totalMemory = device < minMemory ? kSmallBudget : kLargeBudget;
}

void PublicConst::initMemoryRange() {
    qv::IniSimpleToolA config;
    config.LoadFile("config.ini");
    minMemory = uint64_t(config.GetLongValue("MEM", "min", kDefaultMinMemory));
}

void PublicConst::freshTotalMemory() {
    currentMemory = qv::AndroidMemInfo::getAndroidMemInfo()->getCurrentMem();
    // The budget becomes signed before the subtraction, so that overuse comes out negative: 230
    // MiB used of 200 leaves -30 MiB.
    freeMemory = int64_t(totalMemory << kMebibyteShift) - currentMemory;
}

void PublicConst::countMemeOnUsed() {
    qv::AndroidMemInfo* reader = qv::AndroidMemInfo::getAndroidMemInfo();
    reader->getProcessMem();
    reader->GetMenuinfo();
}

int32_t PublicConst::getFreeMemory() const {
    // The shift rounds towards minus infinity, so even one byte over the budget reads as -1.
    return int32_t(freeMemory >> kMebibyteShift);
}

void PublicConst::init() {
    for (size_t row = 0; row < professionNames.size(); ++row)
        fillTable(professionNames[row], TextFile::UtilExt, kProfessionTexts[row]);
    fillTable(equipSlotNames, TextFile::UtilExt, kEquipSlotTexts);
    fillTable(equipPartNames, TextFile::UtilExt, kEquipPartTexts);
    fillTable(chatChannelNames, TextFile::Menu, kChatChannelTexts);
    for (size_t i = 0; i < faceCodes.size(); ++i)
        faceCodes[i] = text(kFirstFaceCode + int(i));
}

// Profession 23 is row 2, rank 3, and so the third name of the third row. Ranks start at 1, which
// makes 20 no profession.
std::string PublicConst::getRecommendProfession(uint8_t profession) const {
    const size_t row = profession / 10;
    const size_t rank = profession % 10;
    if (row >= professionNames.size() || rank < 1 || rank > professionNames[row].size())
        return {};
    return professionNames[row][rank - 1];
}

int8_t PublicConst::getFaceIndex(int8_t first, int8_t second) const {
    for (size_t i = 0; i < faceCodes.size(); ++i) {
        // Empty entries are skipped because they have no second character to read. For a code of
        // one character, code[1] is the terminating zero, so it matches only when `second` is 0.
        const std::string& code = faceCodes[i];
        // The typed bytes come signed and the code's unsigned, so a code that begins with a byte above 0x7F
        // is never recognised.
        if (!code.empty() && first == uint8_t(code[0]) && second == uint8_t(code[1]))
            return int8_t(i);
    }
    return -1;
}

std::string PublicConst::getCountry(uint8_t nation) const {
    return text(nation == 1 ? kFirstNation : nation == 2 ? kSecondNation : kNoNation);
}

} // namespace quivane
