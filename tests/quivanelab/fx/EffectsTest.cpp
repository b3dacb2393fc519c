/*
 * Plays small particle effects and avatars through the real loading and drawing path and checks
 * pixels, counts, positions and reported messages. The text helpers build XML, the fixture writes
 * it into the asset folder, and the studio turns it into definitions that tests inspect through
 * define() or run in the scene through play(). State is shared through the studio's cache of
 * definitions, the global renderer and a static switch for the whole particle system, so tests
 * that change these also check or restore them. Settings that a particle takes at its birth have
 * to be made before the frame or the spawn call that bears it. The two tests near the end that use
 * no fixture work on bare definition objects.
 */
#include "quivanelab/core/XMLNode.h"
#include "quivanelab/fx/AvatarDisplayNode.h"
#include "quivanelab/fx/ParticleAppearance.h"
#include "quivanelab/fx/ParticleSystem.h"
#include "quivanelab/fx/TAvatar.h"
#include "quivanelab/fx/TEffect.h"
#include "quivanelab/g2d/Graphics2D.h"
#include "quivanelab/res/G2DStudio.h"
#include "quivanelab/tex/QVTexture2DManager.h"
#include "tests/quivanelab/res/EditorTest.h"

#include <filesystem>

namespace qv {
namespace {

using qv_g2d::ParticleLayer;
using test::IsColor;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

// Content goes in unescaped, which is what lets calls nest: the result of one call is the content
// of the next. Text with characters special to XML would therefore change the structure. Without
// attributes the tag keeps a blank after its name, which XML allows.
std::string element(const std::string& name, const std::string& content, const std::string& attributes = "") {
    return "<" + name + " " + attributes + ">" + content + "</" + name + ">";
}

/// "a=1 b=2" as <a>1</a><b>2</b>.
std::string fields(const std::string& list) {
    // Splitting at white space means that a value cannot contain a blank. The cut is at the first
    // '=', so later ones stay in the value. A word with no '=' becomes both name and value,
    // because npos + 1 wraps to 0, and an empty list gives an empty string.
    std::istringstream words(list);
    std::string xml;
    for (std::string word; words >> word;)
        xml += element(word.substr(0, word.find('=')), word.substr(word.find('=') + 1));
    return xml;
}

// The project and sprite names come after the caller's list, so a caller that sets one of them
// produces the element twice. The tests count on the first one being read: with
// cpj__sprite__name=lost in the list, the message reports "lost" and not "blink".
std::string appearance(const std::string& type, const std::string& list) {
    return element("appearance", fields(list + " cpj__project__name=spark cpj__sprite__name=blink"),
                   "class='com.cell.rpg.particle.ParticleAppearanceType$DisplayNode" + type + "'");
}

// The class attribute selects the kind of shape, and the part after the '$' is all that varies
// between the tests.
std::string shape(const std::string& type, const std::string& list) {
    return element("origin__shape", fields(list),
                   "class='com.g2d.display.particle.OriginShape$" + type + "'");
}

// Here the kind is the element's name and not a class attribute, so several affects can stand side
// by side in one list.
std::string affect(const std::string& type, const std::string& list) {
    return element("com.g2d.display.particle.affects." + type, fields(list));
}

class Effects : public test::EditorTest {
protected:
    // The member studio is constructed before this body runs, so the resource is written when the
    // studio already exists but before a test asks for an effect.
    Effects() { writeResource("p/effect/spark/output", "effect"); }

    /// An effect of one layer. Unless `layer` says otherwise it has one red particle that lives for 10
    /// frames.
    int writeEffect(const std::string& layer) {
        // These follow the caller's fields in the layer, and the first of two equal elements
        // counts, so anything in `layer` overrides its default. An age of 10 gives 11 drawn
        // frames, from age 0 to age 10, and many frame counts in the tests rest on that.
        const std::string defaults =
            appearance("Image", "") +
            fields("particles__capacity=1 particles__per__frame=1 particle__min__age=10 "
                   "particle__max__age=10 particles__continued=true");
        const std::string layers = element("layers", element("layer", layer + defaults));
        // Ids start at 1 and rise with each call, so a definition never replaces an earlier one
        // that the studio may hold. Tests that name a file or an id, such as 2.xml, depend on the
        // order of their calls.
        writeObject("teffect", ++lastId_,
                    element("com.cell.rpg.template.TEffect", element("particles", layers)));
        return lastId_;
    }

    // The path is the one the studio looks up for a kind and an id, for example
    // objects/teffect.obj/3.xml. The content is wrapped in a root element, so callers pass just
    // the object's own element.
    void writeObject(const std::string& kind, int id, const std::string& xml) {
        host.writeAsset("p/project.g2d.save/objects/" + kind + ".obj/" + std::to_string(id) + ".xml",
                        element("root", xml));
    }

    // The reference points into the definition held by the studio, so it must not be used after
    // the studio has been emptied. The XML has to be readable, as the pointer from
    // createEffectMeta is used without a check.
    const ParticleLayer& define(const std::string& layer) {
        return studio.createEffectMeta(writeEffect(layer))->layers().front();
    }

    // Each call writes a new definition and leaves its system at (100, 100), the point that most
    // pixel checks are measured from. A layer with particles__continued=false bears nothing until
    // the test calls spawn().
    ParticleSystem* play(const std::string& layer) {
        ParticleSystem* system = show(studio.createEffect(writeEffect(layer)));
        system->setPosition(100, 100);
        return system;
    }

    // Makes a particle outside any pool or system, so that a test can step it by hand with
    // update() and needs no frames or renderer. A null range leaves the origin shape its own
    // extent.
    static ParticleDisplay spawn(const ParticleLayer& layer, const Rectangle2D* range = nullptr) {
        ParticleDisplay particle;
        particle.spawn(layer, range);
        particle.start();
        return particle;
    }

    /// Particles move on only in frames that are drawn.
    void drawFrames(int count) {
        while (count-- > 0)
            runFrame();
    }

    // The root matches the "p/" prefix of the paths that the fixture writes to.
    G2DStudio studio{"res://p"};

private:
    int lastId_ = 0;
};

// The three parts are written as end, nodes, start to show that their order in the file does not
// matter. The entry that refers to the start adds no key, which leaves three. The middle key
// enables spin alone, so the alpha track runs straight from 1 to 0 past it.
TEST_F(Effects, TheTimeLineIsReadInOrderAndFollowed) {
    const ParticleLayer& layer = define(element(
        "timeline",
        element("end", fields("position=1 alpha=0 enable__alpha=true")) +
            element("nodes", "<n reference='../../start'/>" +
                                 element("n", fields("position=0.5 spin=3.14159265 enable__spin=true"))) +
            element("start", fields("position=0 alpha=1 enable__alpha=true"))));
    ASSERT_EQ(layer.timeLine.size(), 3U);
    // The file gives the spin in radians and the key holds degrees: 3.14159265 becomes 180.
    EXPECT_NEAR(layer.spinKeys.at(0).spin, 180, 1e-3);

    std::vector<float> alphas;
    for (ParticleDisplay particle = spawn(layer); !particle.isEnd();) {
        particle.update(layer);
        alphas.push_back(particle.alpha());
    }
    // A lifetime of 10 takes 11 updates. The first shows the value at age 0, each later one is 0.1
    // lower, and the last passes the end key and so repeats 0.1 instead of reaching 0.
    EXPECT_THAT(alphas, Pointwise(FloatNear(1e-5f), {1.f, .9f, .8f, .7f, .6f, .5f, .4f, .3f, .2f, .1f, .1f}));
}

TEST_F(Effects, ATrackPassesOneKeyAFrameAndHoldsItsLastKeyOnlyAfterItRanOut) {
    const auto key = [](const char* position, const char* alpha) {
        return element(
            "n", fields(std::string("position=") + position + " alpha=" + alpha + " enable__alpha=true"));
    };
    // In the first case the fifth frame after the start is at 0.5, passes the last key and repeats
    // 0.2; the frames after it hold 0. In the second, the frame at 0.2 has caught up with the key
    // at 0.02 and reads (0.2 - 0.02) / (1 - 0.02), which is 0.18 / 0.98.
    const std::pair<std::string, std::vector<float>> cases[] = {
        // The frame that passes the last key keeps the value of the frame before.
        {key("0", "1") + key("0.5", "0"), {1, .8f, .6f, .4f, .2f, .2f, 0, 0, 0, 0, 0}},
        // At 0.1 the track has passed only the key at 0.01 and stands at the end of the next span.
        {key("0", "0") + key("0.01", "1") + key("0.02", "0") + key("1", "1"),
         {0, 0, .18f / .98f, .28f / .98f, .38f / .98f, .48f / .98f, .58f / .98f, .68f / .98f, .78f / .98f,
          .88f / .98f, .88f / .98f}},
    };
    for (const auto& [keys, expected] : cases) {
        const ParticleLayer& layer = define(element("timeline", element("nodes", keys)));
        std::vector<float> alphas;
        for (ParticleDisplay particle = spawn(layer); !particle.isEnd();) {
            particle.update(layer);
            alphas.push_back(particle.alpha());
        }
        EXPECT_THAT(alphas, Pointwise(FloatNear(1e-5f), expected)) << keys;
    }
}

TEST_F(Effects, AParticleIsScaledAndTurnedByItsTracksInsideOneAnother) {
    // A 16 x 16 tile stretched to 32 x 16 lies wide, or tall once it is turned after the stretch.
    const std::pair<const char*, bool> cases[] = {
        {"scale__x=2 scale__y=1 enable__size=true spin=1.5707963 enable__spin=true", true},
        {"spin=1.5707963 enable__spin=true scale__end__x=2 scale__end__y=1 end__size=true", false},
        {"scale__end__x=2 scale__end__y=1 end__size=true spin__end=90 end__spin=true", true},
        {"scale__x=1 scale__y=2 enable__size=true scale__end__x=1 scale__end__y=1 end__size=true", false},
    };
    for (const auto& [list, wide] : cases) {
        ParticleSystem* system = play(fields("particles__continued=false") +
                                      element("timeline", element("nodes", element("n", fields(list)))));
        system->spawn(nullptr);
        runFrame();
        // A point 12 pixels from the centre lies inside a side of 32, which reaches 16, but
        // outside one of 16, which reaches 8. Testing both directions tells wide from tall.
        EXPECT_THAT(at(112, 100), IsColor(wide ? kRed : kBlack)) << list;
        EXPECT_THAT(at(100, 112), IsColor(wide ? kBlack : kRed)) << list;
        // The next case plays at the same place, so the old system has to go or its particle would
        // colour the probed points.
        system->removeFromParent();
    }
}

// With a lifetime of 0 there is no span to place the keys in. The single update has to give alpha
// 1, from the key at position 0, and leave the particle at its end.
TEST_F(Effects, AParticleWithoutALifetimeShowsItsFirstKeysForItsOneFrame) {
    const ParticleLayer& layer =
        define(fields("particle__min__age=0 particle__max__age=0") +
               element("timeline",
                       element("nodes", element("n", fields("position=0 alpha=1 enable__alpha=true")) +
                                            element("n", fields("position=1 alpha=0 enable__alpha=true")))));
    ParticleDisplay particle = spawn(layer);
    particle.update(layer);
    EXPECT_EQ(particle.alpha(), 1);
    EXPECT_TRUE(particle.isEnd());
}

TEST_F(Effects, AParticleMovesAsItsLayerSays) {
    // Sums over three frames: damping by 0.5 moves 8 + 4 + 2 = 14, and an acceleration of -1 moves
    // 4 + 3 + 2 = 9. An acceleration of 3 gives 6, which is 1 + 2 + 3 and not 1 + 4 + 7, so it
    // adds no more than 1 a frame. The rectangle's x of 3 is scaled to 6 before the quarter turn
    // puts it on y. The unknown affect "Hail" adds nothing, and the vortex, pulling backwards,
    // gives 5 + 4 + 3 = 12.
    const std::pair<std::string, Vector2D> afterThreeFrames[] = {
        {fields("origin__x=5 spawn__velocity=2 spawn__angle=1.5707963"), {5, 6}},
        {fields("spawn__velocity=8 spawn__damp=0.5"), {14, 0}},
        {fields("spawn__velocity=4 spawn__acc=-1"), {9, 0}},
        {fields("spawn__velocity=1 spawn__acc=3"), {6, 0}},
        {fields("origin__y=-2 spawn__orgin__angle=true spawn__velocity=1"), {0, -5}},
        {shape("Rectangle", "x=3") + fields("origin__scale__x=2 origin__rotation__angle=1.5707963"), {0, 6}},
        {element("affects", affect("Gravity", "y=1") + affect("Wind", "x=2") + affect("Hail", "x=9")),
         {6, 3}},
        {element("affects", affect("Vortex", "angle=3.1415927 force=1")) + fields("spawn__velocity=5"),
         {12, 0}},
    };
    for (const auto& [xml, expected] : afterThreeFrames) {
        const ParticleLayer& layer = define(xml);
        ParticleDisplay particle = spawn(layer);
        for (int frame = 0; frame < 3; ++frame)
            particle.update(layer);
        EXPECT_NEAR(particle.motion().position.x, expected.x, 1e-3) << xml;
        EXPECT_NEAR(particle.motion().position.y, expected.y, 1e-3) << xml;
    }
}

// Checks how a range of 100 x 40 at (10, 20) is applied to two shapes: a ring takes its outer
// radius from it, while a bordered rectangle takes its place and size.
TEST_F(Effects, ARangeReplacesTheExtentOfTheOriginShape) {
    const ParticleLayer& ring = define(shape("Ring", "radius1=10 radius2=5"));
    const ParticleLayer& frame = define(shape("Rectangle", "w=1 h=1 isBorder=true"));
    const Rectangle2D range{10, 20, 100, 40};
    float furthest = 0;
    // Birth places are drawn at random, so many samples are taken: each has to lie within the
    // bounds, and some have to come near the outer one.
    for (int sample = 0; sample < 200; ++sample) {
        const Vector2D inRing = spawn(ring, &range).motion().position;
        const float distance = std::hypot(inRing.x, inRing.y);
        // This allows distances from about 5 to 50. The inner radius of 5 stays, the outer one
        // becomes half the range's width, and the distance is taken from (0, 0) because the
        // range's corner does not shift the ring.
        ASSERT_THAT(distance, FloatNear(27.5f, 22.51f));
        furthest = std::max(furthest, distance);

        // A border bears particles on its edges, so one coordinate has to equal a side of the
        // range exactly: x is 10 or 10 + 100, or y is 20 or 20 + 40.
        const auto [x, y] = spawn(frame, &range).motion().position;
        ASSERT_TRUE(x == 10 || x == 110 || y == 20 || y == 60) << x << ", " << y;
    }
    // The ring's own outer radius is 10, so a distance above 40 can come only from the range.
    EXPECT_GT(furthest, 40);
}

// The first system stands at 100 and its range starts at 40, so its particle shows at 140. The
// second has the same offset but a width of 0, so its range is dropped and the particle stays at
// the system's own 300.
TEST_F(Effects, ASystemBearsItsParticlesInItsRangeOnlyWhenTheRangeHasAWidth) {
    const std::string origin = shape("Rectangle", "w=1 h=1");
    play(origin)->setRange({40, 0, 1, 1});
    ParticleSystem* flat = play(origin);
    flat->setPosition(300, 100);
    flat->setRange({40, 0, 0, 1});
    runFrame();
    EXPECT_THAT(at(140, 100), IsColor(kRed));
    EXPECT_THAT(at(100, 100), IsColor(kBlack));
    EXPECT_THAT(at(300, 100), IsColor(kRed)) << "a range without a width is none";
    EXPECT_THAT(at(340, 100), IsColor(kBlack));
}

TEST_F(Effects, LayersEmitAtTheirPaceUpToTheirCapacity) {
    // The third frame of the first case has room for just one of its two particles. A delay of 3
    // bears the second particle in frame 4. Particles with a lifetime of 0 are still counted in
    // the frame after their birth, which settles at 2. A capacity of 65537 acts as 1, the
    // remainder after 65536.
    const std::pair<const char*, std::vector<int>> countsByFrame[] = {
        {"particles__capacity=5 particles__per__frame=2", {2, 4, 5, 5, 5}},
        {"particles__capacity=5 particles__delay__frame=3", {1, 1, 1, 2, 2}},
        {"particles__capacity=9 particle__min__age=0 particle__max__age=0", {1, 2, 2, 2, 2}},
        {"particles__continued=false", {0, 0, 0, 0, 0}},
        {"particles__capacity=65537 particles__per__frame=2", {1, 1, 1, 1, 1}},
    };
    for (const auto& [list, counts] : countsByFrame) {
        const ParticleSystem* system = play(fields(list));
        for (const int count : counts) {
            runFrame();
            EXPECT_EQ(system->getParticlesCount(), count) << list;
        }
    }
}

// The first layer has the blue picture and the second the default red one, so blue at the shared
// centre shows that the first was drawn last. Emission frame by frame and a burst through spawn()
// are both tried, as each has to keep this order.
TEST_F(Effects, TheLastLayerEmitsAndIsDrawnFirstSoTheFirstLiesOnTop) {
    const std::string common = fields("particles__capacity=1 particles__per__frame=1 particle__min__age=10 "
                                      "particle__max__age=10");
    const auto layer = [&](const std::string& image, bool continued) {
        return element("layer",
                       appearance("Image", image) + common +
                           fields(std::string("particles__continued=") + (continued ? "true" : "false")));
    };
    const std::pair<bool, std::string> cases[] = {{true, "drawn each frame"}, {false, "a burst"}};
    // Starts far above the ids that writeEffect() hands out, so the files written here cannot
    // collide with those.
    int id = 900;
    for (const auto& [continued, what] : cases) {
        writeObject("teffect", ++id,
                    element("com.cell.rpg.template.TEffect",
                            element("particles", element("layers", layer("cpj__image__id=2", continued) +
                                                                       layer("", continued)))));
        ParticleSystem* system = show(studio.createEffect(id));
        system->setPosition(100, 100);
        if (!continued)
            system->spawn(nullptr);
        runFrame();
        EXPECT_EQ(system->getParticlesCount(), 2) << what;
        EXPECT_THAT(at(100, 100), IsColor(kBlue)) << what;
        system->removeFromParent();
    }
}

/// A pool that counts what is asked of it, as a kind of pool of its own may answer in its own way.
class CountingPool : public ParticleSpawnLayer {
public:
    using ParticleSpawnLayer::ParticleSpawnLayer;
    // Each override counts the call and then passes it to the base class, so the pool still works
    // as usual.
    void render(Graphics2D& g) override {
        ++asked;
        ParticleSpawnLayer::render(g);
    }
    void update() override {
        ++asked;
        ParticleSpawnLayer::update();
    }
    ParticleDisplay* spawnNode(const Rectangle2D* range) override {
        ++asked;
        return ParticleSpawnLayer::spawnNode(range);
    }
    int asked = 0;
};

/// A particle that never ends and can be started only once.
class Everlasting : public ParticleDisplay {
public:
    bool isEnd() const override { return false; }
    // The guard makes a second start a no-op while the particle is active. As stop() does nothing,
    // a started particle stays active.
    void start() override {
        if (!isActive())
            ParticleDisplay::start();
    }
    void stop() override {}
};

TEST_F(Effects, PoolsAndParticlesOfTheirOwnKindAnswerThroughTheirOperations) {
    const auto pool = std::make_unique<CountingPool>(define(""));
    // The calls go through a reference to the base class on purpose: the count reaches 3 only if
    // render(), update() and spawnNode() are all virtual. The same holds below for start(), stop()
    // and isEnd().
    ParticleSpawnLayer& asBase = *pool;
    asBase.render(*Graphics2D::getGobal());
    asBase.update();
    EXPECT_NE(asBase.spawnNode(nullptr), nullptr);
    EXPECT_EQ(pool->asked, 3);

    Everlasting everlasting;
    ParticleDisplay& particle = everlasting;
    particle.start();
    particle.stop();
    EXPECT_TRUE(particle.isActive());
    EXPECT_FALSE(particle.isEnd());
}

TEST_F(Effects, ABurstIsDrawnCentredInItsBlendUntilItEnds) {
    play(fields("particles__continued=false"))->spawn(nullptr);
    play(appearance("Image", "cpj__image__id=2 blend=SCREEN") + fields("particles__continued=false"))
        ->spawn(nullptr);
    // Eleven frames are the full life of a particle of age 10, so the burst still shows here and
    // is gone one frame later.
    drawFrames(11);
    // The point lies 5 pixels up and left of the system, which a 16 x 16 tile covers only when it
    // is centred. Screen blending keeps the red below and adds the blue.
    EXPECT_THAT(at(95, 95), IsColor(kRed | kBlue));
    runFrame();
    EXPECT_THAT(at(95, 95), IsColor(kBlack));
}

TEST_F(Effects, ParticlesOfALayerNotBoundYetStandStillUntilItIs) {
    const int id = writeEffect(fields("particles__continued=false"));
    // Both systems come from one definition and so share its appearance: unbinding the image once
    // stops the local particle and the trail alike.
    ParticleSystem* local = show(studio.createEffect(id));
    local->setPosition(100, 100);
    ParticleSystem* trail = show(studio.createEffect(id));
    trail->setPosition(200, 100);
    QVNode* ground = show(QVNode::create());
    trail->setSpawnTargetSpace(ground);
    auto* image = dynamic_cast<qv_g2d::ParticleAppearanceImage*>(
        studio.createEffectMeta(id)->layers().front().appearance.get());
    ASSERT_NE(image, nullptr);
    image->unbind();
    local->spawn(nullptr);
    trail->spawn(nullptr);
    // Far longer than the particles live: unbound, they neither age nor show.
    drawFrames(30);
    EXPECT_THAT(at(100, 100), IsColor(kBlack));
    EXPECT_THAT(at(200, 100), IsColor(kBlack));
    EXPECT_EQ(ground->getChildrenCount(), 1);

    // Binds the same appearance object again, and the waiting particles pick it up without being
    // spawned anew.
    ASSERT_TRUE(studio.getParticleImage(image));
    // Had the 30 unbound frames counted as age, the particles would be long gone. They still show
    // after 11 frames and so started at age 0.
    drawFrames(11);
    EXPECT_THAT(at(100, 100), IsColor(kRed)) << "a whole life is still to come";
    EXPECT_THAT(at(200, 100), IsColor(kRed));
    drawFrames(2);
    EXPECT_THAT(at(100, 100), IsColor(kBlack));
    EXPECT_THAT(at(200, 100), IsColor(kBlack));
    EXPECT_EQ(ground->getChildrenCount(), 0);
}

// Animation 1 shows red, green and then black, one picture a frame. After two frames the playing
// sprite is at green, while the one fixed to frame 0 of that animation is still red.
TEST_F(Effects, ASpriteParticlePlaysItsAnimationUnlessItsFrameIsFixed) {
    play(appearance("Sprite", "sprite__anim=1"));
    ParticleSystem* fixed = play(appearance("Sprite", ""));
    fixed->setPosition(200, 100);
    fixed->setAnimateFrame(true, 1, 0);
    drawFrames(2);
    EXPECT_THAT(at(112, 108), IsColor(kGreen));
    EXPECT_THAT(at(212, 108), IsColor(kRed));

    // A particle already on its way plays on: only those spawned afterwards take the fixed frame.
    ParticleSystem* playing =
        play(appearance("Sprite", "sprite__anim=1") + fields("particles__continued=false"));
    playing->setPosition(300, 100);
    playing->spawn(nullptr);
    runFrame();
    // The particle was born before this call, so its second frame still moves on to green. A fixed
    // frame 0 would have shown red.
    playing->setAnimateFrame(true, 1, 0);
    runFrame();
    EXPECT_THAT(at(312, 108), IsColor(kGreen));

    // Not fixed, the frame is the one that a particle starts its animation from.
    ParticleSystem* late =
        play(appearance("Sprite", "sprite__anim=1") + fields("particles__continued=false"));
    late->setPosition(400, 100);
    // The animation starts at frame 1, so the very first drawn frame is already green.
    late->setAnimateFrame(false, 0, 1);
    late->spawn(nullptr);
    runFrame();
    EXPECT_THAT(at(412, 108), IsColor(kGreen));
}

TEST_F(Effects, ATrailStaysBehindAndGoesWithItsSystem) {
    ParticleSystem* system = play(fields("particles__capacity=2"));
    QVNode* ground = show(QVNode::create());
    // Moves the target space away from the scene's origin. The trail must still appear at 100, so
    // the place of birth has to be converted into the space of the ground.
    ground->setPosition(-30, 0);
    system->setSpawnTargetSpace(ground);
    runFrame();
    system->setPosition(200, 100);
    runFrame();
    EXPECT_THAT(at(100, 100), IsColor(kRed));
    EXPECT_THAT(at(200, 100), IsColor(kRed));

    // By now the first particle has ended, and the system, at 200 since its move, has borne
    // another in its stead. So the ground still holds two, but none at 100.
    drawFrames(15);
    EXPECT_THAT(at(100, 100), IsColor(kBlack));
    EXPECT_EQ(ground->getChildrenCount(), 2);
    // The particles are children of the ground and not of the system, so removing the system does
    // not take them along with its own subtree. They have to be gone after the next two frames.
    system->removeFromParent();
    drawFrames(2);
    EXPECT_EQ(ground->getChildrenCount(), 0);
}

// A layer with local coordinates keeps its particles in the system even when a target space is
// set. The ground gets no child, and the particle born at 100 is drawn at 200 after the move.
TEST_F(Effects, ALocalLayerMovesWithItsSystemWhateverItsTargetSpace) {
    ParticleSystem* system = play(fields("particles__capacity=2 is__local__coordinate=true"));
    QVNode* ground = show(QVNode::create());
    system->setSpawnTargetSpace(ground);
    runFrame();
    system->setPosition(200, 100);
    runFrame();
    EXPECT_EQ(ground->getChildrenCount(), 0);
    EXPECT_EQ(system->getParticlesCount(), 2);
    EXPECT_THAT(at(100, 100), IsColor(kBlack));
    EXPECT_THAT(at(200, 100), IsColor(kRed));
}

// The scale and the depth are set before the first frame, as the particle is born in it. The
// negative y scale shows that a mirrored particle keeps its sign.
TEST_F(Effects, ATrailTakesTheParticleScaleAndTheDepthOfItsSystem) {
    ParticleSystem* system = play(fields("particles__capacity=2"));
    QVNode* ground = show(QVNode::create());
    system->setSpawnTargetSpace(ground);
    system->setParticleScale({2, -1});
    system->setZOrder(7);
    runFrame();
    ASSERT_EQ(ground->getChildrenCount(), 1);
    const engine::Node* trail = *ground->getChildren().begin();
    EXPECT_EQ(trail->getScaleX(), 2);
    EXPECT_EQ(trail->getScaleY(), -1);
    EXPECT_EQ(trail->getZOrder(), 7);
}

// The offset shifts the picture and not the place of birth: the trail's node stands at (100, 200),
// yet its particle is drawn 40 to the right.
TEST_F(Effects, TheOriginOffsetMovesWhereBothKindsOfParticleAreDrawn) {
    ParticleSystem* local = play("");
    local->setOriginOffset({40, 0});
    ParticleSystem* trail = play("");
    trail->setPosition(100, 200);
    trail->setOriginOffset({40, 0});
    QVNode* ground = show(QVNode::create());
    trail->setSpawnTargetSpace(ground);
    runFrame();
    EXPECT_THAT(at(140, 100), IsColor(kRed));
    EXPECT_THAT(at(100, 100), IsColor(kBlack));
    ASSERT_EQ(ground->getChildrenCount(), 1);
    EXPECT_EQ((*ground->getChildren().begin())->getPosition(), engine::Point(100, 200))
        << "born at the emitter";
    EXPECT_THAT(at(140, 200), IsColor(kRed));
    EXPECT_THAT(at(100, 200), IsColor(kBlack));

    // The particles that a hidden system holds are not counted among the scene's nodes.
    EXPECT_EQ(local->getAllNodesCount(), 1);
    local->setVisible(false);
    EXPECT_EQ(local->getAllNodesCount(), 0);
}

// The renderer's alpha is shared by everything drawn in a frame, so a particle at half alpha has
// to put it back to 1. Local particles and those left behind are both checked, as they are drawn
// from different nodes.
TEST_F(Effects, AFadedParticleLeavesTheRendererOpaqueForWhatIsDrawnNext) {
    const std::string faded = element(
        "timeline", element("nodes", element("n", fields("position=0 alpha=0.5 enable__alpha=true"))));
    for (const bool leftBehind : {false, true}) {
        ParticleSystem* system = play(faded);
        if (leftBehind)
            system->setSpawnTargetSpace(show(QVNode::create()));
        runFrame();
        EXPECT_EQ(Graphics2D::getGobal()->getAlpha(), 1) << (leftBehind ? "left behind" : "local");
        system->removeFromParent();
    }
}

TEST_F(Effects, SwitchedOffNoSystemEmitsOrDrawsButWhatWasLeftBehindPlaysOut) {
    play("");
    ParticleSystem* trail = play(fields("particles__capacity=2"));
    trail->setPosition(200, 100);
    trail->setSpawnTargetSpace(show(QVNode::create()));
    runFrame();
    // The switch is static and would outlast this test. Its destructor turns the system on again
    // however the scope is left.
    struct SwitchedOff {
        SwitchedOff() { ParticleSystem::setEnableParticleSystem(false); }
        ~SwitchedOff() { ParticleSystem::setEnableParticleSystem(true); }
    } switchedOff;
    // Neither this call nor the next frame may bear a particle, though the capacity of 2 leaves
    // room for one. The count therefore stays at 1.
    trail->spawn(nullptr);
    runFrame();
    EXPECT_THAT(at(100, 100), IsColor(kBlack));
    EXPECT_THAT(at(200, 100), IsColor(kRed));
    EXPECT_EQ(trail->getParticlesCount(), 1);
}

TEST_F(Effects, WhatCannotBeFoundIsReportedOrLeftOut) {
    EXPECT_EQ(studio.createEffect(99), nullptr);
    // A capacity that is not a number makes the whole definition unreadable. It uses up id 1,
    // which is why the messages below begin with 2.xml.
    EXPECT_EQ(studio.createEffect(writeEffect(fields("particles__capacity=many"))), nullptr);
    play(appearance("Image", "cpj__image__id=5"));
    play(appearance("Image", "cpj__image__id=-1"));
    play(appearance("Sprite", "cpj__sprite__name=lost"));
    play(appearance("Unknown", ""));
    runFrame();
    EXPECT_THAT(at(100, 100), IsColor(kBlack));
    const std::string folder = "res://p/project.g2d.save/objects/teffect.obj/";
    // The list has to match exactly, so the missing effect, the unreadable one and the unknown
    // kind of appearance must add no message of their own. A sprite has no image number, so its
    // message ends in an empty field.
    EXPECT_THAT(host.messageBoxes(),
                ElementsAre("Particle : Image not found " + folder + "2.xml : spark : blink : 5",
                            "Particle : Image not found " + folder + "3.xml : spark : blink : -1",
                            "Particle : Sprite not found " + folder + "4.xml : spark : lost : "));
}

TEST_F(Effects, ADefinitionIsReadOnceUntilTheProjectIsEmptied) {
    const int id = writeEffect("");
    qv_g2d::TEffect* effect = studio.createEffectMeta(id);
    ASSERT_NE(effect, nullptr);
    // With the file gone, a second lookup can succeed only from the studio's cache, and after
    // destoryAll() it has to fail.
    std::filesystem::remove(host.assets() /
                            ("p/project.g2d.save/objects/teffect.obj/" + std::to_string(id) + ".xml"));
    EXPECT_EQ(studio.createEffectMeta(id), effect);
    ParticleSystem* first = studio.createEffect(id);
    EXPECT_NE(first, nullptr);
    // The definition is shared, but each call makes a system of its own.
    EXPECT_NE(studio.createEffect(id), first);

    studio.destoryAll();
    EXPECT_EQ(studio.createEffectMeta(id), nullptr);
}

TEST_F(Effects, AnAvatarDefinitionIsReadOnceUntilTheProjectIsEmptied) {
    const auto file = host.assets() / "p/project.g2d.save/objects/tavatar.obj/20.xml";
    // These failed lookups must leave no trace in the cache, or the file written next would not be
    // found.
    EXPECT_EQ(studio.createAvatarNode(20), nullptr);
    EXPECT_EQ(studio.createAvatarEffectNode(20), nullptr);

    // One that could not be read is tried again.
    writeObject("tavatar", 20, element("com.cell.rpg.template.TAvatar", fields("id=20")));
    qv_g2d::TAvatar* avatar = studio.createAvatarMeta(20);
    ASSERT_NE(avatar, nullptr);
    std::filesystem::remove(file);
    EXPECT_EQ(studio.createAvatarMeta(20), avatar);
    EXPECT_NE(studio.createAvatarNode(20), nullptr);
    EXPECT_NE(studio.createAvatarEffectNode(20), nullptr);

    studio.destoryAll();
    EXPECT_EQ(studio.createAvatarMeta(20), nullptr);
    EXPECT_EQ(studio.createAvatarNode(20), nullptr);
}

TEST_F(Effects, ARunningEffectSurvivesTheEndOfItsResourceAndDefinition) {
    play("");
    runFrame();
    // The qualified name calls the base class's version, which drops the resources while the
    // studio keeps the definitions. The plain call further down empties both.
    studio.ResourceManager::destoryAll();
    runFrame();
    EXPECT_THAT(at(100, 100), IsColor(kBlack));

    // Asking for the definition again binds its picture anew, and the system already in the scene
    // shows it without being restarted. The id is 1 because play() wrote the first effect of this
    // test.
    studio.createEffectMeta(1);
    runFrame();
    EXPECT_THAT(at(100, 100), IsColor(kRed));
    studio.destoryAll();
    runFrame();
    EXPECT_THAT(at(100, 100), IsColor(kBlack));
}

TEST_F(Effects, AnAvatarPlaysItsBodyAndPlacesItsEffectsFrameByFrame) {
    writeResource("p/actor/hero/output");
    const auto position = [](const char* list) {
        return element("com.cell.rpg.template.TAvatar_-FramePosition", fields(list));
    };
    const int blue = writeEffect(appearance("Image", "cpj__image__id=2"));
    // The position for frame 2 is written before the one for frame 0, so the result must not
    // depend on their order in the file. The second emitter names an effect that does not exist
    // and must not keep the avatar from loading.
    const std::string emitter =
        fields("effectID=" + std::to_string(blue)) +
        element("pos", position("anim=1 frame=2 x=50 hide=true") + position("anim=1 frame=0 x=50"));
    writeObject(
        "tavatar", 7,
        element("com.cell.rpg.template.TAvatar",
                element("body", fields("cpj__project__name=hero cpj__object__id=blink")) +
                    element("particles", element("e", emitter) + element("e", fields("effectID=99")))));
    AvatarDisplayNode* avatar = show(studio.createAvatarNode(7));
    avatar->setPosition(100, 100);
    runFrame();
    EXPECT_THAT(at(150, 100), IsColor(kBlack)) << "no position in this animation";

    avatar->setCurrentAnimate("cycle");
    // Frame 1 has no position of its own and keeps that of frame 0, so the effect stays at 50.
    // Frame 2 hides it, and the wrap to frame 0 brings it back.
    const std::pair<uint32_t, uint32_t> frames[] = {
        {kRed, kBlue}, {kGreen, kBlue}, {kBlack, kBlack}, {kRed, kBlue}};
    for (const auto& [body, effect] : frames) {
        runFrame();
        EXPECT_THAT(at(112, 108), IsColor(body));
        EXPECT_THAT(at(150, 100), IsColor(effect));
    }

    // The effects are children of the avatar. It has to keep running without them in the next
    // frame.
    avatar->removeAllChildren();
    runFrame();
    EXPECT_THAT(at(150, 100), IsColor(kBlack));
}

TEST_F(Effects, AnAvatarsFrameWrapsForwardButNotBackAndASyncedEffectIgnoresItsPositions) {
    writeResource("p/actor/hero/output");
    const int blue = writeEffect(appearance("Image", "cpj__image__id=2"));
    const std::string hidden = element("com.cell.rpg.template.TAvatar_-FramePosition", fields("hide=true"));
    writeObject("tavatar", 8,
                element("com.cell.rpg.template.TAvatar",
                        element("body", fields("cpj__project__name=hero cpj__object__id=blink")) +
                            element("particles", element("e", fields("effectID=" + std::to_string(blue) +
                                                                     " sync__anim=true") +
                                                                  element("pos", hidden)))));
    // "still" has one frame and "cycle" three.
    AvatarDisplayNode* avatar = show(studio.createAvatarNode(8));
    avatar->setPosition(100, 100);
    // Both numbers are brought into range: animation -1 becomes 1, the last of two, and frame 4
    // becomes 4 % 3 = 1.
    avatar->setCurrentFrame(-1, 4);
    EXPECT_EQ(std::pair(avatar->getCurrentAnimate(), avatar->getCurrentFrame()), std::pair(1, 1));
    avatar->setCurrentFrame(1, 2);
    // At the last frame nextFrame() returns true and stays there.
    EXPECT_TRUE(avatar->nextFrame());
    EXPECT_EQ(avatar->getCurrentFrame(), 2);
    // The argument is not a number of steps: 2 + 5 would give 7 % 3 = 1. The result of 2 is 5 % 3,
    // the frame to go on from after the end.
    avatar->nextCycFrame(5);
    EXPECT_EQ(avatar->getCurrentFrame(), 2);
    avatar->nextCycFrame();
    // The step before it wrapped from 2 to 0. Going back from 0 gives -1, so callers cannot rely
    // on a valid frame here.
    avatar->prewCycFrame();
    EXPECT_EQ(avatar->getCurrentFrame(), -1);
    // An unknown name leaves the animation as it was, while a known one also sets the frame to 0.
    avatar->setCurrentAnimate("missing");
    EXPECT_EQ(avatar->getCurrentAnimate(), 1);
    avatar->setCurrentAnimate("still");
    EXPECT_EQ(std::pair(avatar->getCurrentAnimate(), avatar->getCurrentFrame()), std::pair(0, 0));

    runFrame();
    EXPECT_THAT(at(100, 100), IsColor(kBlue)) << "shown at the avatar's origin, whatever its positions say";
}

TEST(AvatarEmitter, AFrameTakesTheFirstPositionOfItsOwnOrOfTheNearestFrameBefore) {
    qv_g2d::AvatarParticleEmitter emitter;
    emitter.positions = {{.anim = 0, .frame = 0, .x = 1},
                         {.anim = 0, .frame = 5, .x = 2},
                         {.anim = 0, .frame = 5, .x = 3},
                         {.anim = 1, .frame = 2, .x = 4}};
    // For frame 9 the nearest earlier frame is 5, and the first of its two entries wins, giving 2.
    // The search never crosses into another animation: animation 1 has nothing up to frame 1, so
    // the answer is null although animation 0 has positions.
    const struct {
        int animate;
        int frame;
        float x; // 0: none
    } cases[] = {{0, 0, 1}, {0, 4, 1}, {0, 5, 2}, {0, 9, 2}, {1, 1, 0}, {1, 7, 4}, {2, 3, 0}, {0, -1, 0}};
    for (const auto& [animate, frame, x] : cases) {
        const qv_g2d::AvatarFramePosition* found = emitter.findFirstPos(animate, frame);
        EXPECT_EQ(found ? found->x : 0, x) << animate << "/" << frame;
    }
    // Unlike findFirstPos(), getPos() takes an exact match only, so frame 4 does not fall back to
    // frame 0.
    EXPECT_EQ(emitter.getPos(0, 4), nullptr);
    EXPECT_EQ(emitter.getPos(0, 5), &emitter.positions[1]);
}

TEST(EffectDefinition, ReadsItsBoxTheKeysSubListsBlendsAndResourceTypes) {
    const auto layer = [](const std::string& appearanceFields, const std::string& more = "") {
        return element("layer",
                       fields("particles__capacity=1") + more +
                           element("appearance", fields(appearanceFields),
                                   "class='com.cell.rpg.particle.ParticleAppearanceType$DisplayNodeImage'"));
    };
    // One key feeds several tracks, one for each flag it sets. This one enters the alpha, size and
    // end spin lists but not the spin list, whose flag is missing.
    const std::string keys =
        element("timeline", element("start", fields("enable__alpha=true enable__size=true spin__end=90 "
                                                    "end__spin=true")));
    const std::string xml =
        element("com.cell.rpg.template.TEffect",
                fields("id=7 name=spark") +
                    element("particles", element("bounding__box", fields("x=-4 y=-6 width=8 height=12")) +
                                             element("layers", layer("blend=SCREEN res__type=ACTOR", keys) +
                                                                   layer("blend=screen res__type=AVATAR") +
                                                                   layer("res__type=Actor"))));
    const auto root = XMLNode::parseFromText(element("root", xml));
    const auto effect = engine::makeRef<qv_g2d::TEffect>();
    ASSERT_TRUE(effect->initWithXML(*root));
    EXPECT_EQ(std::tuple(effect->id(), effect->name()), std::tuple(7, "spark"));
    EXPECT_EQ(effect->boundingBox(), Rectangle2D(-4, -6, 8, 12));

    const auto& layers = effect->layers();
    ASSERT_EQ(layers.size(), 3U);
    const ParticleLayer& first = layers[0];
    EXPECT_EQ(std::tuple(first.alphaKeys.size(), first.sizeKeys.size(), first.spinKeys.size()),
              std::tuple(1U, 1U, 0U));
    ASSERT_EQ(first.endSpinKeys.size(), 1U);
    EXPECT_EQ(first.endSpinKeys[0].endSpin, 90) << "an end spin is kept as it stands, in degrees";

    using Type = qv_g2d::ParticleAppearance::ResourceType;
    // Names are matched with their case: "SCREEN" and "ACTOR" are recognised, while "screen" and
    // "Actor" fall back to the default blend and to Effect. The rows follow the order of the
    // layers in the XML.
    const std::tuple<Blend, Type> looks[] = {{BLEND_ADDITIVE, Type::Actor},
                                             {QVTexture2DManager::getEffectBlend(), Type::Avatar},
                                             {QVTexture2DManager::getEffectBlend(), Type::Effect}};
    for (size_t index = 0; index < layers.size(); ++index) {
        const auto& [blend, type] = looks[index];
        EXPECT_EQ(layers[index].appearance->blend(), blend) << index;
        EXPECT_EQ(layers[index].appearance->resourceType(), type) << index;
    }
}

TEST_F(Effects, AnAvatarsEffectsTakeTheFramesDepthAtTheNextOrderOfItsChildrenAndOutliveTheProjectsCache) {
    const int red = writeEffect("");
    const int blue = writeEffect(appearance("Image", "cpj__image__id=2"));
    const auto emitter = [](int effect, int priority, const char* position) {
        return element(
            "e",
            fields("effectID=" + std::to_string(effect) + " priority=" + std::to_string(priority)) +
                element("pos", element("com.cell.rpg.template.TAvatar_-FramePosition", fields(position))));
    };
    // Priority and depth are set against each other: blue comes later by priority, red lies higher
    // by its z of 5. The colour on top thus tells which of the two decided the order.
    writeObject("tavatar", 9,
                element("com.cell.rpg.template.TAvatar",
                        element("particles", emitter(red, 0, "z=5") + emitter(blue, 1, "z=0"))));
    AvatarEffectNode* avatar = show(studio.createAvatarEffectNode(9));
    avatar->setPosition(100, 100);
    runFrame();
    runFrame();
    EXPECT_THAT(at(100, 100), IsColor(kBlue)) << "the effects keep the order of their priorities";
    // The next order of the children takes the depths that the frame gave.
    avatar->addChild(QVNode::create());
    runFrame();
    EXPECT_THAT(at(100, 100), IsColor(kRed)) << "the frame puts the first effect above the second";

    // The avatar stays in the scene and has to run on with its definitions gone from the studio.
    studio.destoryAll();
    runFrame();
    EXPECT_THAT(at(100, 100), IsColor(kBlack)) << "its pictures went with the cache";
}

} // namespace
} // namespace qv
