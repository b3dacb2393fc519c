/*
 * Loads the game's graphics by path and unloads those that have not been drawn for a while, sooner
 * when memory is short. A frame runs in a fixed order: beginRender wipes the levels of the last
 * frame, setResourceInfo raises them again for what is in use, onRenderResource stamps what is
 * drawn and reloads it if there is room, and endRender unloads the idle and advances the frame
 * count. Unloaded resources stay registered and can be reloaded, while destroyed ones are removed.
 * Only resources that are MyResInfo take part in this bookkeeping; others are skipped.
 */
#include "Classes/res/MyResourceManager.h"

#include "Classes/app/PublicConst.h"
#include "engine/base/Log.h"
#include "quivanelab/core/Strings.h"
#include "quivanelab/file/LoadData.h"

namespace quivane {

namespace {

// Set by getInstance and cleared by the destructor, so it does not dangle after a delete.
MyResourceManager* instance = nullptr;

constexpr const char* kActorFolder = "g2d/actor/";
constexpr const char* kAvatarFolder = "g2d/avatar/";

// The levels that actors and avatar parts start with.
constexpr uint32_t kCharacterReleaseLevel = 80;
constexpr uint32_t kCharacterSecondLevel = 20;

/// What is reported with this level is never unloaded for idling, and comes back however little is free.
constexpr uint32_t kTopReleaseLevel = 100;

/// What was drawn within this many frames is never released.
constexpr uint32_t kRecentFrames = 30;

// The less memory is free, the shorter a resource may go undrawn: with 40 MB free it gets 1800
// frames, with 20 MB only 300. The steps must run from high to low, since the first one that fits
// is taken.
uint32_t idleFramesAllowed(int32_t freeMegabytes) {
    struct Step {
        int32_t freeMegabytes;
        uint32_t idleFrames;
    };
    constexpr Step kSteps[] = {{50, 180000}, {36, 1800}, {21, 900}};
    constexpr uint32_t kWhenScarce = 300;

    for (const Step& step : kSteps) {
        if (freeMegabytes >= step.freeMegabytes)
            return step.idleFrames;
    }
    return kWhenScarce;
}

bool isOfType(const std::string& path, MyResourceManager::ResType type) {
    using enum MyResourceManager::ResType;
    constexpr std::pair<MyResourceManager::ResType, std::string_view> kFolders[] = {
        {Avatar, kAvatarFolder}, {Effect, "g2d/effect/"}, {Scene, "scene/"}, {Actor, kActorFolder}};

    // A path in one of the listed folders is never Other, even when another type is asked for.
    // "g2d/actor/x" is Actor only, while a path in none of them counts as both Other and
    // OtherParticle; ClearByResType tells those two apart by isParticle.
    bool inKnownFolder = false;
    for (const auto& [folderType, folder] : kFolders) {
        if (path.find(folder) == std::string::npos)
            continue;
        if (folderType == type)
            return true;
        inKnownFolder = true;
    }
    return !inKnownFolder && (type == Other || type == OtherParticle);
}

/// The first two fields of each line of a list that has as many, as they stand.
std::vector<std::pair<std::string, std::string>> readPairs(const std::string& path,
                                                           std::string_view separator) {
    std::vector<std::string> lines;
    qv::loadAllTextLine(path, &lines);
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& line : lines) {
        // Lines with fewer than two fields, empty ones among them, are dropped without a report.
        if (const auto fields = qv::stringSplit(line, separator); fields.size() >= 2)
            pairs.emplace_back(fields[0], fields[1]);
    }
    return pairs;
}

} // namespace

MyResourceManager* MyResourceManager::getInstance(bool create) {
    // With create false this only looks, and gives null when there is no manager yet. The pointer
    // is set before initEmbendResource runs, so a call back into getInstance from there finds this
    // manager instead of making a second.
    if (!instance && create) {
        instance = new MyResourceManager;
        instance->initEmbendResource();
    }
    return instance;
}

void MyResourceManager::destroyInstance() {
    delete instance;
}

MyResourceManager::~MyResourceManager() {
    if (instance == this)
        instance = nullptr;
}

MyResourceManager::MyResourceManager() : G2DStudio("g2d") {
    setExt("bin");
}

int32_t MyResourceManager::freeMemory() const {
    return PublicConst::getInstance()->getFreeMemory();
}

int32_t MyResourceManager::totalMemory() const {
    return PublicConst::getInstance()->getTotalMemory();
}

template <typename Visit> void MyResourceManager::forEachInfo(Visit visit) {
    // Resources of other classes are passed over, so the visitor can rely on the bookkeeping
    // fields.
    forEachResource([&](const std::string&, qv::CellResource& resource) {
        if (auto* info = dynamic_cast<ui::MyResInfo*>(&resource))
            visit(*info);
    });
}

qv::CellResource* MyResourceManager::addResource(const std::string& path, bool asyncHint) {
    // On a worker too: a texture decodes there and waits for the GL thread to upload it.
    qv::CellResource* resource = G2DStudio::addResource(path, asyncHint);
    if (resource)
        resource->reload();
    return resource;
}

qv::CellResource* MyResourceManager::getResource(const std::string& path) {
    // Looking a resource up also loads it again if it was unloaded, so callers get it ready to use
    // or null.
    qv::CellResource* resource = G2DStudio::getResource(path);
    if (resource)
        resource->reload();
    return resource;
}

std::unique_ptr<qv::CellResource> MyResourceManager::createResource(const std::string& path, bool asyncHint,
                                                                    bool deferImages) {
    // Only these two endings are turned into a MyResInfo; null for any other path.
    if (!path.ends_with(".bin") && !path.ends_with(".xml"))
        return nullptr;
    return load(std::make_unique<ui::MyResInfo>(), path, asyncHint, deferImages);
}

void MyResourceManager::destoryAll() {
    ResourceManager::destoryAll();
}

void MyResourceManager::onDestoryResource(qv::CellResource* resource) {
    G2DStudio::onDestoryResource(resource);
}

qv::CellResource* MyResourceManager::trackCharacter(qv::CellResource* resource) {
    // These levels last until the next beginRender, which sets them to 0. The listener is what
    // makes drawing reach onRenderResource. A null resource passes straight through.
    if (auto* info = dynamic_cast<ui::MyResInfo*>(resource)) {
        info->releaseLevel = kCharacterReleaseLevel;
        info->secondLevel = kCharacterSecondLevel;
        info->setRenderListener(this);
    }
    return resource;
}

qv::CellResource* MyResourceManager::getActorResource(const std::string& name) {
    return trackCharacter(addResource(outputPath("actor", name, "actor"), true));
}

qv::CellResource* MyResourceManager::getAvatarResource(const std::string& name) {
    return trackCharacter(addResource(outputPath("avatar", name, "item"), true));
}

qv::CellResource* MyResourceManager::getEffectResource(const std::string& name) {
    qv::CellResource* resource = addResource(outputPath("effect", name, "effect"), true);
    if (auto* info = dynamic_cast<ui::MyResInfo*>(resource)) {
        // isIdle is false for particles, so this flag exempts the effect from unloading for
        // idleness.
        info->isParticle = true;
        info->setRenderListener(this);
    }
    return resource;
}

void MyResourceManager::beginRender() {
    doCleanAllResInfo();
}

void MyResourceManager::endRender() {
    // Cleaning comes before the count moves on, so whatever was drawn in this frame has an idle
    // time of 0.
    doCleanMemStategy();
    ++frameCounter_;
}

void MyResourceManager::setResourceInfo(qv::CellResource* resource, bool resident, uint32_t level,
                                        uint32_t secondLevel) {
    auto* info = dynamic_cast<ui::MyResInfo*>(resource);
    if (!info)
        return;
    // Several users may report the same resource in a frame, and the highest level wins: 40, 80
    // and 20 leave 80. resident can only be switched on here, and the wipe at the start of a frame
    // leaves it alone.
    info->releaseLevel = std::max(info->releaseLevel, level);
    info->secondLevel = std::max(info->secondLevel, secondLevel);
    info->resident = info->resident || resident;
}

void MyResourceManager::onRenderResource(qv::CellResource* resource) {
    auto* info = dynamic_cast<ui::MyResInfo*>(resource);
    if (!info)
        return;
    ++info->renderThisFrame;
    ++info->renderTotal;
    // The stamp that isIdle measures from. It is set even when there is no room to reload.
    info->lastRenderFrame = frameCounter_;
    if (info->isUnload() && hasRoomFor(*info))
        info->reload();
}

bool MyResourceManager::hasRoomFor(const ui::MyResInfo& info) const {
    // A budget or a free figure that could not be read leaves no room, rather than dividing by zero or
    // taking a negative figure for a vast one.
    const int32_t total = totalMemory();
    // The percentage is rounded down. Level 80 needs 20 percent free: of 512 MB, 103 free gives 20
    // and is enough, 100 gives 19 and is not. Level 100 needs 0, so it passes even when the
    // figures are unreadable.
    const uint64_t freePercent = total > 0 ? uint64_t(std::max(freeMemory(), 0) * 100) / uint64_t(total) : 0;
    return freePercent >= uint32_t(kTopReleaseLevel - info.releaseLevel);
}

bool MyResourceManager::isIdle(const ui::MyResInfo& info, uint32_t frames) const {
    // Strictly more than the allowed frames: with 30 allowed, a resource last drawn 30 frames ago
    // stays and one of 31 is idle.
    return !info.isParticle && frameCounter_ - info.lastRenderFrame > frames;
}

void MyResourceManager::unloadIdle(uint32_t levelLimit, uint32_t frames) {
    forEachInfo([&](ui::MyResInfo& info) {
        // Three things protect a resource: being resident, a level above the limit, or having been
        // drawn recently enough.
        if (!info.resident && info.releaseLevel <= levelLimit && isIdle(info, frames))
            info.unload();
    });
}

void MyResourceManager::releaseRes(uint32_t limit) {
    // Uses the short limit of 30 frames however much memory is free, unlike the cleaning at the
    // end of each frame.
    unloadIdle(limit, kRecentFrames);
}

void MyResourceManager::doCleanMemStategy() {
    // The limit is one below the top, which is what keeps level 100 loaded.
    unloadIdle(kTopReleaseLevel - 1, idleFramesAllowed(freeMemory()));
}

void MyResourceManager::ClearByResType(ResType type, bool destroy) {
    // Paths are collected first and destroyed after the walk, because destroying removes entries
    // from the very collection being visited.
    std::vector<std::string> doomed;
    forEachResource([&](const std::string& path, qv::CellResource& resource) {
        if (!isOfType(path, type))
            return;
        const auto* info = dynamic_cast<const ui::MyResInfo*>(&resource);
        if (type == ResType::OtherParticle && !(info && info->isParticle))
            return;
        // OtherParticle is destroyed even when destroy is false, since isIdle would never let a
        // particle be unloaded. Other types are then only unloaded if idle. Neither resident nor
        // the levels are looked at here.
        if (destroy || type == ResType::OtherParticle) {
            doomed.push_back(path);
        } else if (info && isIdle(*info, kRecentFrames)) {
            engine::log("unload resource : %s", path.c_str());
            resource.unload();
        }
    });
    for (const std::string& path : doomed) {
        engine::log("destroy resource : %s", path.c_str());
        destoryResource(path);
    }
}

void MyResourceManager::cleanResInfo(ui::MyResInfo* info) {
    // Only what counts for a single frame is wiped. The last drawn frame and the total must
    // survive, or idle time could not be measured.
    info->renderThisFrame = 0;
    info->releaseLevel = 0;
    info->secondLevel = 0;
}

void MyResourceManager::doCleanAllResInfo() {
    forEachInfo([](ui::MyResInfo& info) { cleanResInfo(&info); });
}

void MyResourceManager::loadSceneList() {
    // A line such as "a.xml?name=12" files "a.xml" under 12. A number that comes twice keeps the
    // later file.
    for (const auto& [file, name] : readPairs(savedPath("scenes/scene.list"), "?name="))
        sceneNames_[qv::stringToInt(qv::stringTrimNumber(name))] = qv::stringTrim(file);
}

std::string MyResourceManager::getParticleFile(const std::string& name) const {
    // The name is turned into a number to match the keys of loadSceneList, which must have run
    // before; an unknown number gives an empty string.
    const auto scene = sceneNames_.find(qv::stringToInt(name));
    return scene == sceneNames_.end() ? std::string() : scene->second;
}

void MyResourceManager::initCaches() {
    initCache(savedPath("resources/avatar_list.list"), "avatar", "item.xml");
    initCache(savedPath("resources/effect_list.list"), "effect", "effect.xml");
}

void MyResourceManager::initCache(const std::string& listPath, const std::string& kind,
                                  const std::string& fileName) {
    // Only the second field is used: "7;abc" of kind "avatar" caches avatar/abc/output/item.xml
    // below the root.
    for (const auto& [number, name] : readPairs(listPath, ";"))
        cacheResource(root() + "/" + kind + "/" + name + "/output/" + fileName, true);
}

} // namespace quivane
