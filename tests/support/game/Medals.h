#pragma once

// The medals of the first three places of a ranking, as the boards that show them beside the place column
// draw them: a frame of the "youjian" image on the row itself.

#include "Classes/app/screen/LayoutView.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <gtest/gtest.h>

namespace test {

/// The medal that the row wears, or null.
inline const ui::UIComponent* medalOf(const quivane::LayoutView& row) {
    const ui::UIComponent* medal = nullptr;
    for (const engine::Node* child : row.root()->getChildren()) {
        if (const auto* icon = dynamic_cast<const ui::UIComponent*>(child))
            medal = icon;
    }
    return medal;
}

/// Checks that the row wears the medal of `frame` with its corner at the right end of the place column,
/// seven points below the column's middle, and that the column keeps `placeWords`, those of its layout.
inline void expectMedalBesideThePlace(const quivane::LayoutView& row, int frame,
                                      const std::string& placeWords) {
    SCOPED_TRACE(testing::Message() << "frame " << frame);
    const ui::UIComponent* medal = medalOf(row);
    ASSERT_NE(medal, nullptr);
    const auto* shown = medal->getLayerRect();
    const auto wanted = ui::UEEditDecode::getInstance()->createUILayoutRectFromAtlas(
        "atlas_game/output/game1.xml", "youjian", frame, qv::UILayerStyle{10}, 8);
    ASSERT_TRUE(shown && wanted);
    EXPECT_EQ(shown->region, wanted->region);
    const engine::Size place = row.get("1")->getContentSize();
    EXPECT_EQ(medal->getAnchorPoint(), engine::Point());
    EXPECT_EQ(medal->getPosition(),
              (engine::Point{place.width, (place.height - medal->getContentSize().height) / 2 + 7}));
    EXPECT_EQ(row.textOf("1"), placeWords);
}

} // namespace test
