#pragma once

// A fixture with a small editor resource among the assets.

#include "tests/quivanelab/g2d/CanvasTest.h"

namespace test {

class EditorTest : public CanvasTest {
protected:
    using CanvasTest::CanvasTest;

    /// Writes FOLDER/STEM.xml with its picture and returns its path. Tiles 0 to 3 of the image set "tiles"
    /// are 16 x 16 and red, green, blue and white; tile 4 is all four. The sprite "blink" has two animations:
    /// "still" shows red over green, "cycle" red, green and a half transparent white.
    std::string writeResource(const std::string& folder = "hero", const std::string& stem = "actor") {
        host.writeAsset(folder + "/tiles.png", quarters(32, 32).encodePng());
        host.writeAsset(folder + "/" + stem + ".xml", std::string(kResource));
        return "res://" + folder + "/" + stem + ".xml";
    }

private:
    static constexpr std::string_view kResource = R"(<output><IMAGE_TYPE>png</IMAGE_TYPE><resource>
        <images name="tiles" size="5">
          <clip index="0" x="0" y="0" width="16" height="16"/><clip index="1" x="16" y="0" width="16" height="16"/>
          <clip index="2" x="0" y="16" width="16" height="16"/><clip index="3" x="16" y="16" width="16" height="16"/>
          <clip index="4" x="0" y="0" width="32" height="32"/>
        </images>
        <sprite name="blink" images_name="tiles" scene_part_count="3" scene_frame_count="4" animate_count="2"
                cd_part_count="1" cd_frame_count="1">
          <scene_part index="0" tile="0" alpha="1"/>
          <scene_part index="1" tile="1" x="8" alpha="1"/>
          <scene_part index="2" tile="3" y="-20" alpha="1"/>
          <scene_frame index="0" data_size="3" data="0,1,77"/><scene_frame index="1" data_size="1" data="0"/>
          <scene_frame index="2" data_size="1" data="1"/><scene_frame index="3" data_size="1" data="2"/>
          <cd_part index="0" mask="1" x1="10" y1="20" width="5" height="4"/>
          <cd_frame index="0" data_size="1" data="0"/>
          <frames names="2,5,still,5,cycle," counts="1,3" animates="{0},{1,2,3}," alpha="{1},{1,1,0.5},"
                  cd_atk="{9},{9,9,9},"/>
        </sprite></resource></output>)";
};

} // namespace test
