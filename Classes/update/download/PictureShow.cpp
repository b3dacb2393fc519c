#include "Classes/update/download/PictureShow.h"

#include "Classes/app/screen/Upright.h"
#include "Classes/res/MyResourceManager.h"
#include "Classes/update/download/DownloadAside.h"
#include "engine/action/Actions.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"

namespace quivane {
namespace {

namespace act = engine::act;

constexpr const char* pszSpritesName[PictureShow::kPictureCount] = {
    "res://uieffect/loadingScene/humanWarrior.jpg", "res://uieffect/loadingScene/humanMage.jpg",
    "res://uieffect/loadingScene/humanHealer.jpg",  "res://uieffect/loadingScene/demonWarrior.jpg",
    "res://uieffect/loadingScene/demonMage.jpg",    "res://uieffect/loadingScene/demonHealer.jpg",
};

constexpr float kFrameSeconds = 0.1f;
constexpr float kAnimationFadeInSeconds = 3;
constexpr float kFadeSeconds = 1;
constexpr float kStaySeconds = 6;
constexpr float kPictureSeconds = kFadeSeconds + kStaySeconds + kFadeSeconds;

constexpr float kTipsHeight = 52;
constexpr float kTipsFromBottom = 126;

} // namespace

PictureShow::PictureShow(engine::Size screen, const Timetable& timetable, Tips tips) : timetable_(timetable) {
    const engine::Point centre{screen.width / 2, screen.height / 2};
    addAnimation(centre);
    addPictures(centre);
    addTips(screen, tips);
    restart();
}

void PictureShow::addAnimation(engine::Point centre) {
    animation_ = ui::SimpleAnimat::createFromPathAndSrcId(
        MyResourceManager::getInstance(true), "res://uieffect/loadingRes/maploading.xml", "tiles");
    if (!animation_)
        return;
    animation_->setPosition(centre);
    animation_->setFrameInterval(kFrameSeconds);
    animation_->setEndFrameCallback([this](ui::SimpleAnimat* animation) {
        animation->runAction(act::fadeOut(kFadeSeconds));
        playPictures();
    });
    addChild(animation_);
}

void PictureShow::addPictures(engine::Point centre) {
    for (const char* path : pszSpritesName) {
        engine::Sprite* picture = upright(ui::UIResourcesManage::create(path, false));
        if (!picture)
            continue;
        picture->setPosition(centre);
        picture->setOpacity(0);
        picture->setVisible(false);
        addChild(picture);
        pictures_.push_back(picture);
    }
}

void PictureShow::addTips(engine::Size screen, Tips tips) {
    std::vector<std::string> lastFirst;
    for (int offset = tips.count - 1; offset >= 0; --offset)
        lastFirst.push_back(text(tips.first + offset));
    tips_ = DownloadAside::daWithWidthHeight(lastFirst, screen.width, kTipsHeight);
    tips_->setPosition(0, screen.height - kTipsFromBottom);
    addChild(tips_);
}

void PictureShow::restart() {
    if (!animation_)
        return playPictures();
    tips_->setVisible(true);
    tips_->restartPlay();
    animation_->stop();
    animation_->setCurrentFrame(0, 0);
    animation_->setOpacity(0);
    animation_->runAction(
        act::sequence(act::fadeIn(kAnimationFadeInSeconds), act::call([this] { animation_->play(true); })));
}

void PictureShow::playPictures() {
    tips_->setVisible(false);
    for (size_t i = 0; i < pictures_.size(); ++i) {
        pictures_[i]->runAction(act::sequence(act::delay(timetable_[i]), act::show(),
                                              act::fadeIn(kFadeSeconds), act::delay(kStaySeconds),
                                              act::fadeOut(kFadeSeconds), act::hide()));
    }
    runAction(act::sequence(act::delay(timetable_.back() + kPictureSeconds),
                            act::call(this, &PictureShow::restart)));
}

} // namespace quivane
