#include "Classes/avatar/fashion/FashionCompResponse.h"

#include "Classes/app/Text.h"
#include "Classes/app/screen/Markup.h"
#include "Classes/item/QualityColors.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/forge.h"
#include "quivanelab/core/StringFormat.h"

namespace quivane {
namespace {

constexpr TextId kLevelsUp{TextFile::UtilExt, 17};
/// The attributes and the other items of one compose info are counted with a byte: those past it are read
/// over and not kept.
constexpr size_t kMostListed = 255;

template <typename T> std::vector<T> keepListed(std::vector<T> list) {
    if (list.size() > kMostListed)
        list.resize(kMostListed);
    return list;
}

// u32 template id, u16 icon, u8 quality.
SimpleItem readItemRow(NetPackage& package) {
    SimpleItem item;
    item.tempId = package.popU32();
    item.iconId = package.popU16();
    item.quality = package.popU8();
    return item;
}

FASHION_ATTRIBUTE readAttribute(NetPackage& package) {
    FASHION_ATTRIBUTE attribute;
    attribute.name = package.popString();
    attribute.value = package.popU16();
    return attribute;
}

// Unit id, u16 icon, u16 level (its low byte counts), u8 quality, string name, u32 exp, u8 asks first.
FASHIONITEM readMaterial(NetPackage& package) {
    FASHIONITEM material;
    material.unitId = package.popUnitId();
    material.iconId = package.popU16();
    material.level = static_cast<uint8_t>(package.popU16() & 0xFF);
    material.quality = package.popU8();
    material.name = package.popString();
    material.exp = package.popI32();
    material.needConfirm = package.popU8();
    return material;
}

} // namespace

// Unit id, u16 icon, u8 quality, string name, i16 level, i16 highest level, i32 exp, i32 exp of the level,
// u16 count x (string, u16) attributes, u16 next-fashion flag [row], u16 count x row other items.
bool FashionCompResponse::readCompInfo(NetPackage& package) {
    FashionCompResponse read;
    read.unitId = package.popUnitId();
    read.iconId = package.popU16();
    read.quality = package.popU8();
    read.name = package.popString();
    read.level = package.popI16();
    read.maxLevel = package.popI16();
    read.exp = package.popI32();
    read.needExp = package.popI32();
    read.attributes = keepListed(readList<uint16_t>(package, readAttribute));
    if (package.popI16() > 0)
        read.nextItem = readItemRow(package);
    read.otherItems = keepListed(readList<uint16_t>(package, readItemRow));
    if (package.truncated())
        return false;
    *this = std::move(read);
    return true;
}

// i16 step count x (i32 exp, i16 bonus), u16 count x material.
bool FashionCompResponse::readSelectList(NetPackage& package) {
    const int16_t steps = package.popI16();
    std::vector<int32_t> stepExp;
    std::vector<int16_t> stepBonus;
    if (steps > 0) {
        for (uint32_t left = package.checkCount(steps, 6); left > 0 && !package.truncated(); --left) {
            stepExp.push_back(package.popI32());
            stepBonus.push_back(package.popI16());
        }
    }
    auto materials = readList<uint16_t>(package, readMaterial);
    if (package.truncated())
        return false;
    // A negative count from the server is no steps: kept as it came, it would become the levels that a
    // selection adds, and the preview would show the level going down.
    levelCount = steps > 0 ? steps : 0;
    levelExp = std::move(stepExp);
    levelBonus = std::move(stepBonus);
    items = std::move(materials);
    return true;
}

int FashionCompResponse::checkExpMax() const {
    int64_t sum = 0;
    for (size_t step = 0; step < levelExp.size(); ++step) {
        sum += levelExp[step];
        if (selectExp < sum)
            return int(step);
    }
    return -1;
}

int16_t FashionCompResponse::coveredLevels() const {
    const int covered = checkExpMax();
    return covered < 0 ? levelCount : int16_t(covered);
}

int32_t FashionCompResponse::expToNextStep() const {
    int64_t sum = 0;
    for (const int32_t step : levelExp) {
        sum += step;
        if (sum > selectExp)
            return int32_t(sum - selectExp);
    }
    return 0;
}

FashionCompRequest::FashionCompRequest() : Request(msg::FashionCompose) {}

// Unit id, u8 source, u16 count x unit id.
void FashionCompRequest::write(NetPackage& package) const {
    package.pushUnitId(fashionId);
    package.pushDataToBody(from);
    package.pushDataToBody(static_cast<uint16_t>(itemIds.size()));
    for (const UnitId& id : itemIds)
        package.pushUnitId(id);
}

std::string fashionNameMarkup(const std::string& name, int level, int quality) {
    std::string markup = qv::stringFormat("<f>{0%s}</f>", name);
    if (level > 0)
        markup = qv::stringFormat("<f color=\"ff63ff02\">+{0%d}<p/></f>{1%s}", level, markup);
    return qv::stringFormat("<f color=\"{0%s}\">{1%s}</f>", markupColor(qualityColor(quality)), markup);
}

std::string levelPreviewMarkup(int level, int addLevel) {
    std::string markup = qv::stringFormat("{0%d}->{1%d}", level, level + addLevel);
    if (addLevel > 0)
        markup = qv::stringFormat("{0%s}<p/><f color=\"ff63ff02\">{1%s}{2%d}</f>", markup, text(kLevelsUp),
                                  addLevel);
    return "<f>" + markup + "</f>";
}

} // namespace quivane
