#pragma once

// The attribute page of the character's frame: name, level, HP, MP and experience with their bars, the base
// attributes and the combat values, the title, the guild, two point totals, a portrait and a profession
// picture. From it the player picks a title from a drop-down list and opens the detailed values. While the
// transformation fights in the player's place, the name, HP, MP and pictures are those of the fighting form.

#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/ProgressBars.h"
#include "Classes/app/screen/Replies.h"
#include "Classes/app/screen/RowList.h"
#include "Classes/legion/ILegionUIHandler.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <memory>

namespace quivane {

class PersonalAttributeResponse;
class PersonalDetailResponse;
class TitleListResponse;

class PersonalAttribute : public ui::UIComponent, public ILegionUIHandler {
public:
    static constexpr char kLayout[] = "shuxing/ui_shuxing.gui.xml";
    static constexpr char kTitleListLayout[] = "shuxing/ui_chenghaoliebiao.gui.xml";
    /// Of the title list in the sheet's canvas "kuang".
    static constexpr int kTitleListTag = 10;
    static constexpr float kRefreshSeconds = 0.5f;

    /// Autoreleased; null without its layout.
    static PersonalAttribute* create();

    PersonalAttribute();
    ~PersonalAttribute() override;
    bool init() override;

    /// The name of a profession; the guild's screens show it too. Empty for one without a name.
    static std::string getProString(uint8_t profession);
    /// The number of the portrait in "attribute%02d.png".
    static int portraitNumber(uint8_t profession, uint8_t nation, uint8_t gender);
    /// The number of the picture in "job%d.png".
    static int professionPicture(uint8_t profession);

    /// Experience always, HP and MP unless the transformation fights, from the local player.
    virtual void updateInfo(float seconds = 0);
    /// The title list that the last good reply gave, or a notice that there is none.
    void showSelect();
    /// `ratio` is clamped to 0..1.
    void setShowBarSize(const std::string& canvasName, float ratio);
    void SetLegionInfo();
    /// Whatever happened to the guild, its name is shown again.
    void onUIHandler(_LegionUIType type, int value) override;

    const Layout& layout() const { return layout_; }
    /// Null until the first title list.
    const Layout& titleList() const { return titles_; }
    const RowList& titleRows() const { return titleRows_; }
    bool titleListShown() const;

private:
    void onTap(Layout::Component& component);
    void onAttributes(NetPackage& package);
    void onDetails(NetPackage& package);
    void onTitles(NetPackage& package);

    void showLevel(uint16_t level);
    void showPictures(uint8_t profession);
    void showExperience();
    void showOwnHpAndMp();
    void showHpAndMp(uint32_t hp, uint32_t maxHp, uint32_t mp, uint32_t maxMp);
    void buildTitleList();
    void pickTitle(size_t row);
    void closeTitleList();
    void hangTitleList(const Layout::Component& button, Layout::Component& box);
    /// Adds a row for each title and fits the box and its pane to them.
    void fillTitleRows(Layout::Component& box, Layout::Component& pane);

    Layout layout_;
    Layout titles_;
    RowList titleRows_;
    Replies replies_;
    ConfirmBoxes boxes_;
    std::unique_ptr<PersonalAttributeResponse> attributes_;
    std::unique_ptr<TitleListResponse> titleList_;
    std::unique_ptr<PersonalDetailResponse> details_;
    ProgressBars bars_;
};

} // namespace quivane
