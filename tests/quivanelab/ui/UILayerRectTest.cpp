/*
 * Draws backgrounds cut from a picture of nine numbered pieces and reads the pixels back to tell
 * which piece landed where and which way round. The picture's colours are a code that pieces()
 * writes and that pieceAt() and marksAt() read, so a change to one side needs the same change to
 * the other. Later tests turn to placing by an anchor, to who frees a background or a picture and
 * when, and to the registry of named backgrounds.
 */
#include "quivanelab/ui/UILayerRect.h"

#include "quivanelab/g2d/IImage.h"
#include "quivanelab/tex/QVTexture2D.h"
#include "quivanelab/ui/UILayerImage.h"
#include "quivanelab/ui/UILayerRectManager.h"
#include "quivanelab/ui/UILayerRectNode.h"
#include "tests/quivanelab/ui/StageFixture.h"

namespace qv {
namespace {

// The picture is three by three pieces of ten pixels, numbered row by row, each in a red of its own. A green
// mark, which leaves the piece's number as it is, shows which way a piece is turned: it covers the top left
// quarter of corner 0, the top half of edge 1 and the left half of edge 3.
class Background : public test::StageFixture {
protected:
    static constexpr int kPiece = 10;
    // Nine steps reach 180, which fits a colour byte. Piece 0 has red 20, not 0, so that black can
    // stand for no piece at all.
    static constexpr uint32_t kRedStep = 20;
    static constexpr uint32_t kMark = 0x80;

    std::unique_ptr<UILayerRect> sliced(UILayerStyle style) {
        return UILayerRect::createWithImage(pieces(), style, kPiece);
    }

    SharedImage pieces() {
        engine::Image picture;
        picture.initWithSize(3 * kPiece, 3 * kPiece);
        // The remainder gives the column and the quotient the row: piece 5 gets red 120 at (20,
        // 10).
        for (int i = 0; i < 9; ++i)
            picture.setPixels(uint32_t(i + 1) * kRedStep << 24 | 0xFF, i % 3 * kPiece, i / 3 * kPiece, kPiece,
                              kPiece);
        const auto marked = [&](int piece) {
            return uint32_t(piece + 1) * kRedStep << 24 | kMark << 16 | 0xFF;
        };
        picture.setPixels(marked(0), 0, 0, kPiece / 2, kPiece / 2);
        picture.setPixels(marked(1), kPiece, 0, kPiece, kPiece / 2);
        picture.setPixels(marked(3), 0, kPiece, kPiece / 2, kPiece);
        host.writeAsset("pieces.png", picture.encodePng());
        SharedImage image = IImage::createFromFile("res://pieces.png");
        // Without smoothing, a stretched piece keeps its exact red up to its edge; a blend of two
        // pieces could read as the number of a third.
        image->getTexture2D()->setAliasTexParameters();
        return image;
    }

    /// The number of the piece at a point; "." for none and "f" for the fill colour.
    char pieceAt(int x, int y) {
        const uint32_t color = colorAt({x, y});
        // No piece has any blue, so blue can only come from the fill.
        if (color & 0xFF)
            return 'f';
        // Red 120 gives 120 / 20 - 1 = 5. The shift drops the green, and the mark with it.
        return color == 0 ? '.' : char('0' + (color >> 16) / kRedStep - 1);
    }

    /// "m" where a piece's green mark shows, "-" elsewhere.
    std::string marksAt(std::initializer_list<std::pair<int, int>> points) {
        std::string seen;
        for (const auto& [x, y] : points)
            seen += (colorAt({x, y}) >> 8 & 0xFF) ? 'm' : '-';
        return seen;
    }
};

TEST_F(Background, EachStylePutsItsPiecesInTheirPlaces) {
    using enum UILayerStyle;
    // Each group of four is one row of samples, at y = 5, 15, 105 and 115, read from left to
    // right. Caps are 10 points wide, so 15 and 105 fall in the stretched middle. H012 cuts only
    // along the width: its height of 30 is stretched to 120, so y = 15 shows picture row 3 and y =
    // 105 shows row 26, hence "0112" twice and then "6778" twice.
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
            // At its own size of 30 in the middle of 120 the picture covers 45 to 74, which is why
            // the corner samples are empty.
            EXPECT_EQ((std::string{pieceAt(44, 45), pieceAt(45, 45), pieceAt(74, 74)}), ".08");
        }
        // The mirrored side shows the copied edge and corners turned over: the marks swap ends across the
        // mirror and stay where they were along it.
        if (style == HLM) {
            EXPECT_EQ(marksAt({{2, 2}, {7, 2}, {2, 7}, {2, 50}, {7, 50}}), "m--m-") << "left, as drawn";
            // Column 117 mirrors column 2 and 112 mirrors 7, as each pair adds up to 119.
            EXPECT_EQ(marksAt({{117, 2}, {112, 2}, {117, 7}, {117, 50}, {112, 50}}), "m--m-") << "right";
        }
        if (style == VTM) {
            EXPECT_EQ(marksAt({{2, 2}, {2, 7}, {7, 2}, {50, 2}, {50, 7}}), "m--m-") << "top, as drawn";
            EXPECT_EQ(marksAt({{2, 117}, {2, 112}, {7, 117}, {50, 117}, {50, 112}}), "m--m-") << "bottom";
        }
    }
}

TEST_F(Background, RepeatTilesAndNarrowCapsShareTheWidth) {
    // In this style the middle is two pieces wide, so repeating it gives 1, 2, 1, 2 every ten
    // points instead of one long stretch.
    auto tiled = sliced(UILayerStyle::HLM);
    tiled->repeat = true;
    add({0, 0, 120, 30})->setLayerRect(std::move(tiled));
    // Two caps of 10 do not fit in 12 points, so each gets 6 and no middle is left: column 5 is
    // piece 0, column 6 is piece 2, and 12 is outside.
    add({0, 100, 12, 30})->setLayerRect(sliced(UILayerStyle::H012));
    runFrame();
    EXPECT_EQ((std::string{pieceAt(15, 5), pieceAt(25, 5), pieceAt(35, 5), pieceAt(45, 5)}), "1212");
    EXPECT_EQ((std::string{pieceAt(5, 105), pieceAt(6, 105), pieceAt(12, 105)}), "02.");
}

TEST_F(Background, ANodeKeepsTheBackgroundThatIsSetOnItAgain) {
    auto* node = UILayerRectNode::node(sliced(UILayerStyle::All9));
    stage->addChild(node);
    UILayerRect* background = node->getLayerRect();
    // The node is given the pointer that it owns already and must not free it; the drawing below
    // shows that it is still usable.
    node->setLayerRect(std::unique_ptr<UILayerRect>(background));
    ASSERT_EQ(node->getLayerRect(), background);
    runFrame();
    EXPECT_EQ(pieceAt(5, 5), '0');
}

TEST_F(Background, APanelMadeWithColoursHasNoBorder) {
    // The first colour is the fill. The second, blue, shows at neither the corner nor the middle.
    add({0, 0, 100, 40})->setLayerRect(UILayerRect::createWithColor({1, 0, 0, 1}, {0, 0, 1, 1}));
    runFrame();
    EXPECT_THAT(colorAt({0, 0}), test::IsColor(0xFF0000)) << "no border";
    EXPECT_THAT(colorAt({50, 20}), test::IsColor(0xFF0000));
}

// Draws a region of the pieces at its own size in (20, 20, 80, 80), placed by an anchor.
class AnchoredPicture : public UICompoment {
public:
    using UICompoment::UICompoment;

    void render(Graphics2D* g) override { picture->renderAnchor(g, 20, 20, 80, 80, anchor); }

    std::unique_ptr<UILayerImage> picture;
    ImageAnchor anchor = ImageAnchor::TopLeft;
};

TEST_F(Background, AnAnchoredPictureTakesItsShareOfTheSpareRoomOnEachAxis) {
    // Called only to write the asset, which is loaded by its path below.
    pieces();
    auto* box = add<AnchoredPicture>({0, 0, 120, 120});
    box->picture = UILayerImage::createFromPath("res://pieces.png");
    box->picture->region = {kPiece, kPiece, kPiece, kPiece}; // piece 4
    // A piece of 10 in a box of 80 leaves 70 spare: none, half or all of it is added to 20, which
    // gives 20, 55 or 90.
    const std::tuple<ImageAnchor, int, int> cases[] = {
        {ImageAnchor::TopRight, 90, 20},
        {ImageAnchor::BottomCenter, 55, 90},
        {ImageAnchor::CenterLeft, 20, 55},
    };
    for (const auto& [anchor, x, y] : cases) {
        box->anchor = anchor;
        runFrame();
        // Two opposite corners of the piece, then one point beyond each of its four sides, so both
        // its place and its size must be exact.
        EXPECT_EQ((std::string{pieceAt(x, y), pieceAt(x + 9, y + 9), pieceAt(x - 1, y), pieceAt(x + 10, y),
                               pieceAt(x, y - 1), pieceAt(x, y + 10)}),
                  "44....")
            << "anchor " << int(anchor);
    }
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
    // Held to the end of the test, because the lent picture draws from this one's texture.
    const SharedImage owner = pieces();
    bool freed = false;
    auto* lent = new FreedImage(*owner->getTexture2D(), freed);
    // Destroyed at once. The picture must survive this, as the same pointer is lent again below.
    UILayerRect::createWithImage(borrowImage(lent), UILayerStyle::All9, kPiece).reset();
    ASSERT_FALSE(freed) << "without the flag the picture is its owner's";

    auto background = UILayerRect::createWithImage(borrowImage(lent), UILayerStyle::All9, kPiece);
    background->setAutoReleaseData(true);
    auto* component = add({0, 0, 40, 40});
    // The copy takes over the flag and a share in the picture, so the picture goes only when both
    // backgrounds have gone.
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
    // Adding a background again under its own name must give it back unharmed.
    EXPECT_EQ(registry->addRect("frame", std::unique_ptr<UILayerRect>(second)), second);
    {
        auto older = std::make_unique<UILayerRectManager>();
        // The newest manager becomes the instance, yet destroying the older one still clears it,
        // although own lives on.
        UILayerRectManager own;
        EXPECT_EQ(UILayerRectManager::getInstance(), &own);
        older.reset();
        EXPECT_NE(UILayerRectManager::getInstance(), &own) << "destroying any manager clears the instance";
    }
    EXPECT_EQ(UILayerRectManager::getInstance()->getRect("frame"), nullptr);
    // The first registry is no longer the instance, but through its pointer it still has "frame",
    // and gives it up only once.
    EXPECT_TRUE(registry->destoryRect("frame"));
    EXPECT_FALSE(registry->destoryRect("frame"));
}

} // namespace
} // namespace qv
