#pragma once

// Role creation. The player picks a race, steps through the professions in both genders on a live model with
// the others' silhouettes beside it, and names the role, which then enters the game at once.

#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/Replies.h"
#include "engine/scene/Layer.h"
#include "quivanelab/ui/text/IMEListener.h"
#include "quivanelab/uiedit/widget/UIScrollViewExt.h"

namespace engine {
class Sprite;
}

namespace qv {
class SimpleTextInput;
}

namespace quivane {

class Player;

class CreateRolesScene : public engine::Layer, public ui::UIScrollViewExtListener, public qv::IMEListener {
public:
    static constexpr uint8_t kHuman = 1;
    static constexpr uint8_t kDemon = 2;

    /// Without its layout, which the loader reports, the screen stands with nothing to touch.
    static CreateRolesScene* create();

    CreateRolesScene();
    /// Leaves the fields it listens to.
    ~CreateRolesScene() override;
    bool init() override;

    /// Asks which race the server recommends. Profession and gender are drawn when it answers.
    void inintRnd();
    /// The same request.
    void InitNation();
    /// Draw a profession and a gender.
    void InitPro();
    void InitGender();
    /// Sets the arrows and the model going.
    void resumeScheduler();
    /// Hides the recruit code where the edition takes none.
    void initRecruit();
    /// The race's background.
    void showBG();

    /// Send the new role, if it is complete.
    void CreateRole();
    /// Under the login record's `userName`, which the traditional-Chinese editions' servers know.
    void CreateRole_tw();
    /// Enter the game with the new role.
    void inGameMode();
    void inGameMode_tw();

    /// The mark and message of the name check's answer.
    void showInfo(NetPackage& package);
    /// The mark of a proposed name.
    void showRandomInfo();

    uint8_t getNation() const { return nation_; }
    void setNation(uint8_t nation) { nation_ = nation; }
    uint8_t getPro() const { return pro_; }
    void setPro(uint8_t profession) { pro_ = profession; }
    uint8_t getGender() const { return gender_; }
    void setGender(uint8_t gender) { gender_ = gender; }

    // Only passed on to the server.
    uint32_t getManu() const { return manu_; }
    void setManu(uint32_t manu) { manu_ = manu; }
    uint32_t getModel() const { return model_; }
    void setModel(uint32_t model) { model_ = model; }
    uint8_t getResType() const { return resType_; }
    void setResType(uint8_t type) { resType_ = type; }
    uint32_t getRoadId() const { return roadId_; }
    void setRoadId(uint32_t id) { roadId_ = id; }

    void update(float seconds) override;
    bool attachWithIME(qv::UICompoment* component) override;
    bool detachWithIME(qv::UICompoment* component) override;
    void scrollViewOnTouchBegan(ui::UIScrollViewExt*) override {}
    void scrollViewOnTouchMoved(ui::UIScrollViewExt* view, engine::Point offset) override;
    void scrollViewOnTouchEnded(ui::UIScrollViewExt*, engine::Point) override { swipeTaken_ = false; }

    // CreateRolesScenePreview.cpp
    void showRole();
    void doAction();
    void showOriginPic();
    void createAllRoles();
    void resetPosition();
    /// To the next combination for 1, and to the one before for -1.
    void changeRole(int delta);
    // Where the slides end; `node` is not used.
    void finishShow(engine::Node* node);
    void finishOrigin(engine::Node* node);

private:
    // CreateRolesScene.cpp
    engine::Ref<qv::SimpleTextInput> prepareField(std::string_view name, uint16_t maxCharacters);
    void prepareNameField();
    void onClose();

    void onRecommendedRace(NetPackage& package);
    void chooseRace(uint8_t nation);

    void showNameHighlight(bool visible);
    /// Takes out the name's mark and message at the next tick.
    void clearNameCheck();
    void onRandomName(NetPackage& package);

    void sendCreate(const std::string& account, const std::string& recruitCode);
    std::string recruitCode() const;
    void onCreated(NetPackage& package);

    // CreateRolesScenePreview.cpp
    void prepareStage();
    /// The carousel, the concept art and the model, all anew.
    void showPreview();
    void stopPreview();
    /// The step from a swipe or an arrow: 1 to the next combination, -1 to the one before.
    void slide(int delta);
    static void releaseIdleResources();

    Layout layout_;
    Replies replies_;

    uint8_t nation_ = kHuman;
    uint8_t pro_ = 1;
    uint8_t gender_ = 0;
    uint32_t manu_ = 0;
    uint32_t model_ = 0;
    uint8_t resType_ = 0;
    uint32_t roadId_ = 0;

    engine::Ref<qv::SimpleTextInput> nameField_;
    engine::Ref<qv::SimpleTextInput> recruitField_;
    engine::Ref<engine::Sprite> nameHighlight_;
    /// The name is one that the server proposed.
    bool isRandomName_ = false;

    /// Null, as is the model, until a race has been recommended or chosen.
    engine::Ref<engine::Node> carousel_;
    /// From the combination that the carousel was built for, onward.
    std::vector<engine::Ref<engine::Node>> shadows_;
    /// The silhouette in whose place the model stands.
    int carouselOffset_ = 0;
    bool moving_ = false;
    /// The present touch has had its step.
    bool swipeTaken_ = false;
    bool arrowsInward_ = true;
    uint8_t stepsSincePurge_ = 0;

    engine::Ref<Player> preview_;
    /// The profession that the model shows off, as a place in the table of showings; it stays for a
    /// profession that the table lacks.
    uint8_t professionIndex_ = 0;
    uint8_t actionStep_ = 0;
    // In updates.
    int actionCounter_ = 0;
    uint8_t actionPause_ = 3;
};

} // namespace quivane
