#include "quivanelab/ui/UILayerRect.h"

#include "quivanelab/g2d/IImage.h"
#include "quivanelab/tex/QVTexture2D.h"
#include "quivanelab/ui/UILayerImage.h"
#include "quivanelab/ui/UILayerRectManager.h"
#include "quivanelab/ui/UILayerRectNode.h"
#include "tests/quivanelab/ui/StageFixture.h"

namespace qv {
namespace {

// The picture is three by three pieces of ten pixels, numbered row by row, each in a red of its own.
class Background : public test::StageFixture {
protected:
    static constexpr int kPiece = 10;
    static constexpr uint32_t kRedStep = 20;

    std::unique_ptr<UILayerRect> sliced(UILayerStyle style) {
        return UILayerRect::createWithImage(pieces(), style, kPiece);
    }

    SharedImage pieces() {
        engine::Image picture;
        picture.initWithSize(3 * kPiece, 3 * kPiece);
        for (int i = 0; i < 9; ++i)
            picture.setPixels(uint32_t(i + 1) * kRedStep << 24 | 0xFF, i % 3 * kPiece, i / 3 * kPiece, kPiece,
                              kPiece);
        host.writeAsset("pieces.png", picture.encodePng());
        SharedImage image = IImage::createFromFile("res://pieces.png");
        image->getTexture2D()->setAliasTexParameters();
        return image;
    }

    /// The number of the piece at a point; "." for none and "f" for the fill colour.
    char pieceAt(int x, int y) {
        const uint32_t color = colorAt({x, y});
        if (color & 0xFF)
            return 'f';
        return color == 0 ? '.' : char('0' + (color >> 16) / kRedStep - 1);
    }
};

TEST_F(Background, EachStylePutsItsPiecesInTheirPlaces) {
    using enum UILayerStyle;
    const std::pair<UILayerStyle, std::string> cases[] = {
        {All9, "0112 3445 3445 6778 "},  {All8, "0112 3ff5 3ff5 6778 "},
        {H012, "0112 0112 6778 6778 "},  {V036, "0022 3355 3355 6688 "},
        {HLM, "0120 3453 3453 6786 "},   {VTM, "0112 3445 6778 0112 "},
        {Back4, "0022 0022 6688 6688 "}, {Back4Center, ".... .... .... .... "},
        {Null, ".... .... .... .... "},
    };
    auto* component = add({0, 0, 120, 120});
    for (const auto& [style, expected] : cases) {
        // A copy, which must keep the picture alive on its own.
        component->setLayerRect(sliced(style)->copy());
        runFrame();
        std::string seen;
        for (const int y : {5, 15, 105, 115}) {
            for (const int x : {5, 15, 105, 115})
                seen += pieceAt(x, y);
            seen += ' ';
        }
        EXPECT_EQ(seen, expected) << "style " << int(style);
        if (style == Back4Center) {
            EXPECT_EQ((std::string{pieceAt(44, 45), pieceAt(45, 45), pieceAt(74, 74)}), ".08");
        }
    }
}

TEST_F(Background, RepeatTilesAndNarrowCapsShareTheWidth) {
    auto tiled = sliced(UILayerStyle::HLM);
    tiled->repeat = true;
    add({0, 0, 120, 30})->setLayerRect(std::move(tiled));
    add({0, 100, 12, 30})->setLayerRect(sliced(UILayerStyle::H012));
    runFrame();
    EXPECT_EQ((std::string{pieceAt(15, 5), pieceAt(25, 5), pieceAt(35, 5), pieceAt(45, 5)}), "1212");
    EXPECT_EQ((std::string{pieceAt(5, 105), pieceAt(6, 105), pieceAt(12, 105)}), "02.");
}

TEST_F(Background, ANodeKeepsTheBackgroundThatIsSetOnItAgain) {
    auto* node = UILayerRectNode::node(sliced(UILayerStyle::All9));
    stage->addChild(node);
    UILayerRect* background = node->getLayerRect();
    node->setLayerRect(std::unique_ptr<UILayerRect>(background));
    ASSERT_EQ(node->getLayerRect(), background);
    runFrame();
    EXPECT_EQ(pieceAt(5, 5), '0');
}

TEST_F(Background, APanelMadeWithColoursHasNoBorder) {
    add({0, 0, 100, 40})->setLayerRect(UILayerRect::createWithColor({1, 0, 0, 1}, {0, 0, 1, 1}));
    runFrame();
    EXPECT_THAT(colorAt({0, 0}), test::IsColor(0xFF0000)) << "no border";
    EXPECT_THAT(colorAt({50, 20}), test::IsColor(0xFF0000));
}

/// A picture over the pieces' texture that says when it is freed.
class FreedImage : public IImage {
public:
    FreedImage(QVTexture2D& texture, bool& freed) : IImage(texture), freed_(freed) {}
    ~FreedImage() override { freed_ = true; }

private:
    bool& freed_;
};

TEST_F(Background, WithItsReleaseFlagABackgroundFreesALentPictureOnceItsLastCopyGoes) {
    const SharedImage owner = pieces();
    bool freed = false;
    auto* lent = new FreedImage(*owner->getTexture2D(), freed);
    UILayerRect::createWithImage(borrowImage(lent), UILayerStyle::All9, kPiece).reset();
    ASSERT_FALSE(freed) << "without the flag the picture is its owner's";

    auto background = UILayerRect::createWithImage(borrowImage(lent), UILayerStyle::All9, kPiece);
    background->setAutoReleaseData(true);
    auto* component = add({0, 0, 40, 40});
    component->setLayerRect(background->copy());
    EXPECT_TRUE(component->getLayerRect()->releaseData);
    background.reset();
    runFrame();
    EXPECT_FALSE(freed) << "the copy still draws it";
    EXPECT_EQ(pieceAt(5, 5), '0');
    component->setLayerRect(nullptr);
    EXPECT_TRUE(freed);

    EXPECT_TRUE(UILayerImage::createFromPath("res://pieces.png")->copy()->releaseData);
}

TEST_F(Background, TheRegistryKeepsWhatItReplacesAndANewInstanceStartsEmpty) {
    UILayerRectManager* registry = UILayerRectManager::getInstance();
    UILayerRect* first = registry->addRect("frame", sliced(UILayerStyle::All9));
    UILayerRect* second = registry->addRect("frame", sliced(UILayerStyle::H012));
    EXPECT_EQ(registry->getRect("frame"), second);
    EXPECT_EQ(first->style, UILayerStyle::All9) << "a replaced background is not freed";
    EXPECT_EQ(registry->addRect("frame", std::unique_ptr<UILayerRect>(second)), second);
    {
        UILayerRectManager own;
        EXPECT_EQ(UILayerRectManager::getInstance(), &own);
    }
    EXPECT_EQ(UILayerRectManager::getInstance()->getRect("frame"), nullptr);
    EXPECT_TRUE(registry->destoryRect("frame"));
    EXPECT_FALSE(registry->destoryRect("frame"));
}

} // namespace
} // namespace qv
