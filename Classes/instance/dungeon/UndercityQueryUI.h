#pragma once

// What a dungeon can give, in two tabs: the items, two to a row, and the soul skills. Each entry opens its
// detail. The dungeon screen opens it with the drops reply, which it takes.

#include "Classes/app/screen/RowList.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/instance/dungeon/DungeonMessages.h"

#include <memory>

namespace quivane {

class UndercityQueryUI : public Screen {
public:
    enum Tab { kItems = 0, kSoulSkills = 1 };
    static constexpr const char* kLayout = "fuben/ui_dllb.gui.xml";

    /// Autoreleased; null for no reply.
    static UndercityQueryUI* node(std::unique_ptr<UnderCitiesQueryResponse> reply);

    explicit UndercityQueryUI(std::unique_ptr<UnderCitiesQueryResponse> reply);

    bool init() override { return initUI(); }
    bool initUI();
    void setViewSleceted(int tab);
    void reflashScrollPan(int tab);

private:
    void showItems();
    void showSoulSkills();
    void openItem(size_t index);
    void openSoulSkill(size_t index);

    std::unique_ptr<UnderCitiesQueryResponse> reply_;
    RowList itemRows_;
    RowList skillRows_;
};

} // namespace quivane
