/*
 * Carries one run of the whole game inside a test: the log is gathered while the game plays, and
 * what it complained of becomes test failures when the fixture goes. Changes to game files go
 * through the mounted package index. An entry of a higher version is laid over the old one, and
 * the streams behind such entries are kept in `overlays_`. The layout helpers build on
 * `changeFile`, each passing it a function from the old text to the new. On the bare stage a small
 * layer takes the place of the game's scene and drives packets and screens itself.
 */
#include "tests/support/game/GameTest.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/hud/message/TopMessage.h"
#include "Classes/net/DataProcess.h"
#include "Classes/net/SocketController.h"
#include "engine/base/Log.h"
#include "engine/scene/Layer.h"
#include "quivanelab/file/FileSystemReader.h"
#include "quivanelab/file/LoadData.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "tests/support/PackageBuilder.h"
#include "tests/support/SampleContent.h"

#include <fstream>
#include <regex>

namespace test {
namespace {

namespace fs = std::filesystem;

// Called from the initialiser of `loop`, so it runs after the host is built and before the loop
// takes it. The static flag outlives each fixture: a second fixture in the same process finds it
// set and ends the process at once, before a second game can meet the first one's singletons.
TestHost& forOneGame(TestHost& host) {
    static bool played = false;
    if (std::exchange(played, true)) {
        std::fputs("A process can play only one game: run these tests through ctest.\n", stderr);
        std::_Exit(EXIT_FAILURE);
    }
    // The host has said why.
    if (!host.openSurface())
        std::abort();
    return host;
}

// Stands in for a game scene. Each frame it handles the received packets and then updates its
// screens, so that a screen's update already sees the data of that frame.
class BareStage : public engine::Layer, public quivane::DataProcess, public quivane::PopUpHost {
public:
    bool init() override {
        scheduleUpdate();
        // Turns the vertical axis over, so that y grows downwards for what is added to the stage.
        setScaleY(-1);
        // At 99 the messages lie over the pop-ups, which are added at 2.
        addChild(quivane::TopMessage::node(), kMessageZ);
        return Layer::init();
    }

    void update(float seconds) override {
        processAllData();
        screens.update(seconds);
    }

    // The pop-up node is made and added to the stage at the first request; later requests find the
    // existing instance and add nothing.
    quivane::PopUpNode* getPopUpNode() override {
        if (!quivane::PopUpNode::getInstance())
            addChild(quivane::PopUpNode::initPopUpNode(), kPopUpZ);
        return quivane::PopUpNode::getInstance();
    }

    quivane::MenuManage screens{this};

private:
    static constexpr int kPopUpZ = 2;
    static constexpr int kMessageZ = 99;
};

} // namespace

// Relies on the order of the members: `backend` comes first because the host takes its assets, and
// `loop` last because it takes the checked host.
Rig::Rig(engine::PixelSize size) : host(size, backend.assets()), loop(forOneGame(host)) {}

GameTest::GameTest(engine::PixelSize size) : Rig(size), GameDriver(host, loop, *backend.servers()) {
    // The sink is set before any launch, so the lines of the start are kept too. The lock guards
    // `log_` against a line that arrives from another thread while `logged` reads.
    engine::setLogSink([this](std::string_view line) {
        const std::lock_guard lock(logMutex_);
        log_.emplace_back(line);
    });
}

// The order matters. The game ends while the sink is still set, so complaints made during its end
// count as well. The sink holds `this` and must be gone before the members are. The complaints are
// read last, when the log is complete.
GameTest::~GameTest() {
    game_.end();
    engine::setLogSink(nullptr);
    reportComplaints();
}

void GameTest::launch() {
    EXPECT_TRUE(game_.launch());
}

void GameTest::endGame() {
    game_.end();
}

void GameTest::installPackages() {
    game_.installPackages();
}

// The packages are mounted only once the game is launched. `mountPackages` answers with the reason
// for a failure, and an empty string means success. The assertion leaves only this method, so a
// caller runs on unless it checks `HasFatalFailure`.
void GameTest::launchInstalled() {
    installPackages();
    launch();
    const std::string why = game_.mountPackages();
    ASSERT_TRUE(why.empty()) << why;
}

void GameTest::saveScreenshot(const std::string& name) {
    const fs::path folder = sampleContent().parent_path() / "screenshots";
    fs::create_directories(folder);
    shot(folder / (name + ".png"));
}

std::string GameTest::warningLine() const {
    const auto* overlay = quivane::TopMessage::getInstance();
    return overlay ? overlay->getWarningText() : "";
}

// Looks for the colour on the text view whose displayed text equals the warning line; the first
// such view decides. The mask drops the alpha: 0xFFFF8000 gives 0xFF8000.
uint32_t GameTest::warningColour() const {
    const std::string shown = warningLine();
    for (const quivane::TextShow* view : findAll<quivane::TextShow>()) {
        if (!shown.empty() && view->getLayer() && view->displayedText() == shown)
            return view->getLayer()->getText().attributeAt(0).color.toARGB() & 0xFFFFFFu;
    }
    return 0;
}

std::string GameTest::infoBox() const {
    const auto* overlay = quivane::TopMessage::getInstance();
    return overlay ? overlay->getInfoText() : "";
}

bool GameTest::netWaitShown() const {
    return quivane::isNetWaiting();
}

// Nothing is erased from the index. The entry is saved as it was, then inserted again one version
// higher and without a stream: a file at version 3 is hidden by an empty entry at version 4.
void GameTest::loseFile(const std::string& name) {
    std::vector<qv::FileEntry> entries;
    qv::getFileSystem()->getEntrys(entries);
    bool lost = false;
    for (qv::FileEntry& entry : entries) {
        if (entry.name.ends_with("/" + name)) {
            lost_.push_back(entry);
            ++entry.version;
            entry.stream = nullptr;
            qv::getFileSystem()->insertEntry(entry);
            lost = true;
        }
    }
    EXPECT_TRUE(lost) << name << " is not in the mounted packages";
    allowMissing(name);
}

// Lays the build over the game in two ways: layouts in packages as higher entries in the mounted
// index, and loose layouts as copies over the host's assets. A package that does not read is
// reported and passed over, while the others are still laid.
void GameTest::useContraryLayouts(Contrary build) {
    const fs::path content = contraryContent(build == Contrary::On ? "on" : "off");
    qv::FileSystemReader& mounted = *qv::getFileSystem();
    const auto isLayout = [](const std::string& name) { return name.ends_with(".gui.xml"); };
    int laid = 0;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(content / "installed")) {
        if (file.path().extension() != ".mpq")
            continue;
        auto package = std::make_unique<qv::FileSystemStream>(file.path().string());
        const auto entries = package->open() ? package->readIndex() : std::nullopt;
        if (!entries) {
            ADD_FAILURE() << file.path().filename() << " of the contrary build does not read";
            continue;
        }
        for (qv::FileEntry entry : *entries) {
            if (!isLayout(entry.name))
                continue;
            // Above the version that is mounted, which may be the other build's, as a later package would be.
            const std::optional<qv::FileEntry> under = mounted.findEntry(entry.name);
            // With 1 in the package and 5 mounted this gives 6; a second call then finds 6 and
            // gives 7. A name that is not mounted counts as 0.
            entry.version = std::max(entry.version, under ? under->version : 0) + 1;
            entry.hash = mounted.hashString(entry.name);
            entry.stream = package.get();
            mounted.insertEntry(entry);
            ++laid;
        }
        // The entries hold the bare pointer of this stream, so it has to live as long as they may
        // be read. Moving the owner leaves the stream itself where it is.
        overlays_.push_back(std::move(package));
    }
    // The layouts among the assets are read from the folder.
    const fs::path assets = content / "assets";
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(assets)) {
        if (file.is_regular_file() && isLayout(file.path().string())) {
            fs::copy_file(file.path(), host.assets() / fs::relative(file.path(), assets),
                          fs::copy_options::overwrite_existing);
            ++laid;
        }
    }
    EXPECT_GT(laid, 0) << "the contrary build has no layouts";
    // What has been read is kept while a screen reads from it: the rest is read again, from the build.
    ui::UEEditDecode::getInstance()->removeUnusedRes();
    ui::UEEditDecode::getInstance()->forgetUnusedDocuments();
}

// The saved entry still has its stream and its old version. Lost at 3, it was hidden at 4, so it
// comes back at 5. It is then dropped from `lost_`, and a second restore without a new loss fails
// the test.
void GameTest::restoreFile(const std::string& name) {
    const auto taken = [&](const qv::FileEntry& entry) { return entry.name.ends_with("/" + name); };
    bool restored = false;
    for (qv::FileEntry entry : lost_) {
        if (taken(entry)) {
            // Above the version that took its place.
            entry.version += 2;
            qv::getFileSystem()->insertEntry(entry);
            restored = true;
        }
    }
    std::erase_if(lost_, taken);
    EXPECT_TRUE(restored) << name << " was not taken away";
}

// Writes the changed texts into a real package in the writable root, opens it and lays its entries
// over the mounted ones. The number in the package's name is the count of overlays so far, so a
// further change gets a file of its own and leaves the earlier one, which may still be read,
// untouched.
void GameTest::changeFile(const std::string& name, const std::function<std::string(std::string)>& change) {
    qv::FileSystemReader& mounted = *qv::getFileSystem();
    std::vector<qv::FileEntry> entries;
    mounted.getEntrys(entries);
    const fs::path package = writableRoot() / ("changed-" + std::to_string(overlays_.size()) + ".mpq");
    PackageBuilder changed;
    bool found = false;
    for (const qv::FileEntry& entry : entries) {
        // The list can hold entries that a higher version has already covered. Only the one that a
        // lookup finds is changed, so repeated changes build on each other.
        if (!entry.name.ends_with("/" + name) || mounted.findEntry(entry.name)->version != entry.version)
            continue;
        const qv::FileData data = mounted.getData(entry);
        EXPECT_TRUE(data) << entry.name << " does not read";
        changed.add(entry.name, change(std::string(data.text())), entry.version + 1);
        found = true;
    }
    ASSERT_TRUE(found) << name << " is not in the mounted packages";
    // The temporary stream closes at the end of this statement, so the package is complete on disk
    // before it is opened below.
    std::ofstream(package, std::ios::binary) << changed.build();
    auto stream = std::make_unique<qv::FileSystemStream>(package.string());
    const auto index = stream->open() ? stream->readIndex() : std::nullopt;
    ASSERT_TRUE(index) << "the changed package does not read";
    for (qv::FileEntry entry : *index) {
        entry.hash = mounted.hashString(entry.name);
        entry.stream = stream.get();
        mounted.insertEntry(entry);
    }
    overlays_.push_back(std::move(stream));
    // Layouts already read would otherwise be served from memory, and the change would not show
    // when the screen opens next.
    ui::UEEditDecode::getInstance()->removeUnusedRes();
    ui::UEEditDecode::getInstance()->forgetUnusedDocuments();
}

// Works on the text alone, within the opening tag of the component, so that an attribute of a
// child or neighbour is not taken for its own. When an expectation about the component or a
// missing attribute fails, the document is returned unchanged.
std::string withAttribute(std::string document, const std::string& component, const std::string& attribute,
                          const std::string& value, const std::optional<std::string>& was) {
    // The leading space keeps the name from matching the tail of a longer one, and the group
    // catches the old value to compare with `was`.
    const std::regex given(" " + attribute + R"re(="([^"]*)")re");
    const size_t named = document.find(" name=\"" + component + "\"");
    // The whole element: the attribute may come before its name.
    const size_t at = named == std::string::npos ? named : document.rfind('<', named);
    const size_t end = document.find('>', named);
    EXPECT_NE(at, std::string::npos) << "no component " << component;
    if (at == std::string::npos)
        return document;
    std::smatch found;
    const auto from = document.cbegin() + std::ptrdiff_t(at);
    const auto to = document.cbegin() + std::ptrdiff_t(end);
    if (!std::regex_search(from, to, found, given)) {
        // A file that leaves the attribute to its default says so with an empty `was`.
        EXPECT_EQ(was, std::optional<std::string>("")) << attribute << " of " << component;
        // In a tag that closes itself the new attribute goes before the slash, otherwise before
        // the closing bracket.
        const size_t last = document[end - 1] == '/' ? end - 1 : end;
        return was == "" ? document.insert(last, " " + attribute + "=\"" + value + "\"") : document;
    }
    if (was) {
        EXPECT_EQ(found[1].str(), *was) << attribute << " of " << component << " in the file";
    }
    const size_t place = size_t(found[0].first - document.cbegin());
    return document.replace(place, size_t(found[0].length()), " " + attribute + "=\"" + value + "\"");
}

void GameTest::setVisibleInFile(const std::string& layout, const std::string& component, bool visible) {
    setInFile(layout, component, "visible", visible ? "true" : "false");
}

void GameTest::setInFile(const std::string& layout, const std::string& component,
                         const std::string& attribute, const std::string& value) {
    changeFile(layout, [&](std::string document) {
        SCOPED_TRACE(layout);
        return withAttribute(std::move(document), component, attribute, value);
    });
}

// The new root is a copy of the opening tag of the old one, so it keeps the other attributes, such
// as any size. The old root, from its opening to its closing tag, becomes the only child of the
// copy, and what stood before and after it stays in place.
void GameTest::nestMainRoot(const std::string& layout, const std::string& rootName) {
    changeFile(layout, [&](std::string document) {
        static const std::string kRootTag = "<com.g2d.studio.ui.edit.gui.UERoot ";
        const size_t start = document.find(kRootTag);
        const size_t startEnd = document.find('>', start);
        const size_t end = document.rfind("</");
        EXPECT_TRUE(start != std::string::npos && startEnd != std::string::npos && end > startEnd) << layout;
        if (start == std::string::npos || startEnd == std::string::npos || end <= startEnd)
            return document;
        std::string nest = document.substr(start, startEnd + 1 - start);
        // It takes touches, so that a screen which is to switch its main root off must find it.
        static const std::regex kEnable(R"( enable="[^"]*")");
        // Any `enable` is removed before the new one is put in, as an element must not give the
        // same attribute twice.
        nest = std::regex_replace(nest, kEnable, "");
        nest.insert(kRootTag.size(), "enable=\"true\" ");
        static const std::regex kName(R"( name="[^"]*")");
        nest = std::regex_replace(nest, kName, " name=\"" + rootName + "\"",
                                  std::regex_constants::format_first_only);
        const size_t closeEnd = document.find('>', end) + 1;
        const std::string own = document.substr(start, closeEnd - start);
        return document.substr(0, start) + nest + "<childs>" + own + "</childs>" +
               document.substr(end, closeEnd - end) + document.substr(closeEnd);
    });
}

std::string GameTest::logged() const {
    const std::lock_guard lock(logMutex_);
    std::string all;
    for (const std::string& line : log_)
        all += line + "\n";
    return all;
}

// Only the first failure of a test prints the tree of the screen; later ones give their reason
// alone.
void GameTest::fail(const std::string& why) {
    const std::string screen = HasFailure() ? "" : " The screen shows:\n" + tree();
    ADD_FAILURE() << why << "." << screen;
}

void GameTest::giveUp(const std::string& why) {
    const std::string screen = HasFailure() ? "" : " The screen shows:\n" + tree();
    GTEST_FAIL() << why << "." << screen;
}

// The set reports a complaint once, however often it was logged. An allowed text needs to be only
// a part of the complaint: allowing "a.png" also covers "missing: ui/a.png".
void GameTest::reportComplaints() {
    std::set<std::string> complaints;
    for (const std::string& line : log_) {
        if (line.starts_with("missing: "))
            complaints.insert(line);
    }
    for (const std::string& text : host.messageBoxes())
        complaints.insert("message box: " + text);
    for (const std::string& complaint : complaints) {
        if (std::ranges::none_of(allowed_,
                                 [&](const auto& text) { return complaint.find(text) != complaint.npos; }))
            ADD_FAILURE() << complaint;
    }
}

quivane::MenuManage& OnBareStage::screens() {
    // The cast holds because `stage_` is set in `SetUp` alone, and to a `BareStage`; before that
    // there is no stage to ask.
    return static_cast<BareStage&>(stage()).screens;
}

void OnBareStage::openOnStage(quivane::MenuController* screen) {
    screens().setMenuController(screen);
    runFrames(1);
}

void OnBareStage::SetUp() {
    launchInstalled();

    auto* scene = engine::Scene::create();
    stage_ = engine::create<BareStage>();
    scene->addChild(stage_);
    // The stage is in place before the connection is made, since it is the stage's update that
    // handles the packets. The frames that follow let it run before the test's own body starts.
    engine::Director::instance().replaceScene(scene);
    quivane::SocketController::connect("127.0.0.1", server.port(), 0);
    runFrames(2);
}

} // namespace test
