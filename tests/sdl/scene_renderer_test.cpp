// Frames drawn by the software renderer, checked at a few pixels.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "allocation_count.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/node_grid.h"
#include "engine/progress_timer.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine_fixture.h"
#include "font_cache.h"
#include "picture_surface.h"
#include "scene_renderer.h"
#include "sdl_libraries.h"
#include "shot_renderer.h"
#include "test_files.h"

namespace {

// Builds small scenes from generated pictures, draws them with the software renderer and checks
// the colours of chosen pixels. Most tests add nodes to the engine's scene and read it through the
// fixture's ShotRenderer; others make their own SDL renderer to count uploads, set a viewport or
// compare with SDL's own drawing. Design coordinates have y upwards while surface rows run
// downwards, so each pixel lookup turns y over. Renderers must be gone before the SDL renderer
// they draw with is destroyed.
constexpr SDL_Color kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};
constexpr SDL_Color kBlack{0, 0, 0, 255}, kMagenta{255, 0, 255, 255};
// Read from the system's fonts, not from the test's own files, so the label tests need this font
// installed.
constexpr const char* kFont = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf";

// Joins the engine fixture with a frame renderer, a font cache and a folder of test pictures that
// serves as the asset root. Tests add sprites with add() and read the result with at().
class SceneRendererTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // 40 x 20 pixels, so 20 x 10 design units: red on the left, blue on the right.
        files.picture("halves.png", 40, 20, [](int x, int) { return x < 20 ? kRed : kBlue; });
        files.picture("white.png", 40, 40, kWhite);
        eng::FileUtils::instance().setAssetRoot(files.dir());
    }
    // The renderer goes first, while the engine and the pictures it has drawn still exist.
    void TearDown() override {
        shots.reset();
        EngineTest::TearDown();
    }

    // Without a parent the sprite goes straight into the scene. It is returned so that a test can
    // chain one more setting; unless its anchor is changed, the picture is centred on the
    // position.
    eng::Sprite* add(const std::string& file, eng::Vec2 at, eng::Node* parent = nullptr) {
        eng::Sprite* s = eng::Sprite::create(file);
        s->setPosition(at);
        (parent ? parent : scene)->addChild(s);
        return s;
    }
    // The frame's colour at a design point.
    SDL_Color at(float x, float y, eng::Size frame = {1024, 768}) {
        // Every call draws the whole scene again, so a check sees any change made since the one
        // before.
        SDL_Surface* s = shots->render(scene, {1024, 768}, frame);
        // Design (105, 105) in a 1024 x 768 frame is column 105, row 768 - 105 = 663. Keep y above
        // 0 and x below 1024: y = 0 would give row 768, one past the last.
        const int px = int(x * frame.width / 1024), py = int(frame.height - y * frame.height / 768);
        SDL_Color c{};
        SDL_GetRGBA(static_cast<Uint32*>(s->pixels)[py * s->pitch / 4 + px], s->format, &c.r, &c.g,
                    &c.b, &c.a);
        return c;
    }

    // The scene drawn by SDL's software renderer alone, without the frame renderer's own
    // drawing; the caller frees it.
    SDL_Surface* sdlOnlyFrame() {
        SDL_Surface* frame =
            SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(frame);
        {
            // The inner block ends this renderer before the SDL renderer under it is destroyed.
            eng::sdl::SceneRenderer sdlOnly(r, fonts);
            sdlOnly.draw(scene, {1024, 768});
            // SDL queues drawing commands; the flush makes them reach the surface before its
            // pixels are read.
            SDL_RenderFlush(r);
        }
        SDL_DestroyRenderer(r);
        return frame;
    }

    // The order of these members matters: shots is built from fonts, so fonts must come first, and
    // members are destroyed in reverse, which keeps the libraries until after both.
    eng::sdl::SdlLibraries libraries;
    eng::sdl::FontCache fonts;
    std::unique_ptr<eng::sdl::ShotRenderer> shots = std::make_unique<eng::sdl::ShotRenderer>(fonts);
    TestFiles files;
};

// Compares colour only and leaves alpha out. The default tolerance absorbs rounding in blending
// and scaling.
void expectNear(SDL_Color got, SDL_Color want, int tolerance = 8) {
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
}

TEST_F(SceneRendererTest, AnchorPlacesThePictureAroundThePosition) {
    // Anchor (0, 0) puts the picture's lower-left corner on the position, and (1, 1) its
    // upper-right corner.
    add("halves.png", {100, 100})->setAnchorPoint({0, 0});  // covers 100..120 x 100..110
    add("halves.png", {300, 100})->setAnchorPoint({1, 1});  // covers 280..300 x 90..100
    expectNear(at(105, 105), kRed);
    expectNear(at(115, 105), kBlue);
    expectNear(at(95, 105), kBlack);
    expectNear(at(285, 95), kRed);
    expectNear(at(295, 95), kBlue);
    expectNear(at(305, 95), kBlack);
}

TEST_F(SceneRendererTest, RotationTurnsClockwise) {
    // Turned a quarter clockwise, the left (red) half points up.
    add("halves.png", {300, 300})->setRotation(90);
    // Turned, the picture covers 295..305 x 290..310, so 306 lies in the upper half.
    expectNear(at(300, 306), kRed);
    expectNear(at(300, 294), kBlue);
    expectNear(at(309, 300), kBlack);  // the 20-unit side now runs upright
}

TEST_F(SceneRendererTest, FlipMirrorsThePicture) {
    add("halves.png", {500, 300})->setFlippedX(true);
    // The picture still covers 490..510, since it is mirrored about its own middle; only the
    // halves change places.
    expectNear(at(495, 300), kBlue);
    expectNear(at(505, 300), kRed);
}

TEST_F(SceneRendererTest, OpacityAndColourTintThePicture) {
    // White at opacity 128 over the black background gives 255 * 128 / 255 = 128 in each channel.
    add("white.png", {700, 300})->setOpacity(128);
    add("white.png", {800, 300})->setColor({0, 255, 0});
    expectNear(at(700, 300), {128, 128, 128, 255}, 3);
    expectNear(at(800, 300), {0, 255, 0, 255});
}

TEST_F(SceneRendererTest, ChildrenFollowTheirParentsTransform) {
    eng::Node* parent = eng::Node::create();
    parent->setPosition(800, 500);
    // The scale applies to the child's offset as well as to its size: 800 + 2 * 10 = 820, and 20
    // units become 40.
    parent->setScale(2);
    scene->addChild(parent);
    add("halves.png", {10, 10}, parent)->setAnchorPoint({0, 0});  // 820..860 x 520..540
    expectNear(at(825, 525), kRed);
    expectNear(at(855, 525), kBlue);
    expectNear(at(865, 525), kBlack);
}

TEST_F(SceneRendererTest, DrawsInLocalZOrder) {
    // Added first but given the higher order, so white must win; drawn in the order of adding, the
    // red half would cover it at 195.
    add("white.png", {200, 500})->setLocalZOrder(2);
    add("halves.png", {200, 500})->setLocalZOrder(1);
    expectNear(at(195, 500), kWhite);
}

TEST_F(SceneRendererTest, CanvasStretchesOverAWiderFrame) {
    add("halves.png", {100, 100})->setAnchorPoint({0, 0});
    // Only the width doubles: design x 105 is now column 210, while the row stays 663.
    expectNear(at(105, 105, {2048, 768}), kRed);
    expectNear(at(115, 105, {2048, 768}), kBlue);
}

TEST_F(SceneRendererTest, TheViewportIsTheFrameAndTheRestStaysBlack) {
    add("white.png", {512, 384})->setScale(40);
    add("halves.png", {0, 0})->setAnchorPoint({0, 0});
    // A 400 x 150 window round a 4:3 frame of 200 x 150 pixels.
    SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, 400, 150, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(window);
    const SDL_Rect frame{100, 0, 200, 150};
    // The viewport is set before the scene renderer is made, and drawing is then relative to it:
    // window column 200 is the frame's column 100, its middle.
    SDL_RenderSetViewport(r, &frame);
    {
        eng::sdl::SceneRenderer renderer(r, fonts);
        renderer.draw(scene, {1024, 768});
        SDL_RenderFlush(r);
    }
    auto pixel = [&](int x, int y) {
        SDL_Color c{};
        SDL_GetRGBA(static_cast<Uint32*>(window->pixels)[y * window->pitch / 4 + x], window->format,
                    &c.r, &c.g, &c.b, &c.a);
        return c;
    };
    expectNear(pixel(50, 75), kBlack);
    expectNear(pixel(200, 75), kWhite);
    expectNear(pixel(350, 75), kBlack);
    // One frame pixel is 1024 / 200 = 5.12 units here. This pixel's centre lies at about (7.7,
    // 7.7), inside the red half, which covers 0..10 x 0..10.
    expectNear(pixel(101, 148), kRed);  // design (0, 0) is the frame's lower-left corner
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(window);
}

TEST_F(SceneRendererTest, MissingPictureShowsTheFallbackMark) {
    add("nowhere.png", {400, 600});
    // Both points are taken as shares of the mark's size, so the check follows if that size
    // changes: magenta near the edge, white further in.
    expectNear(at(400 + eng::sdl::SceneRenderer::kFallbackSize * 0.45f, 600), kMagenta);
    expectNear(at(400 + eng::sdl::SceneRenderer::kFallbackSize * 0.2f, 600), kWhite);
}

TEST_F(SceneRendererTest, BarProgressShowsThePartThatIsDone) {
    eng::ProgressTimer* bar = eng::ProgressTimer::create(eng::Sprite::create("white.png"));
    bar->setType(eng::ProgressTimer::Type::Bar);
    // Midpoint x 0 keeps the left edge fixed, and the rate below lets only the width grow, so 50
    // percent shows 590..600.
    bar->setMidpoint({0, 1});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(50);
    bar->setPosition(600, 600);  // covers 590..610 x 590..610
    scene->addChild(bar);
    expectNear(at(595, 605), kWhite);
    expectNear(at(605, 605), kBlack);
}

TEST_F(SceneRendererTest, RadialProgressSweepsClockwiseFromTheTop) {
    eng::ProgressTimer* dial = eng::ProgressTimer::create(eng::Sprite::create("white.png"));
    // No type is set, so this relies on the radial one being the default.
    dial->setPercentage(25);
    dial->setPosition(600, 400);
    scene->addChild(dial);
    expectNear(at(605, 405), kWhite);  // the top-right quarter
    expectNear(at(595, 405), kBlack);
    expectNear(at(605, 395), kBlack);
}

TEST_F(SceneRendererTest, LabelTextIsDrawnInsideItsBox) {
    eng::sdl::ShotRenderer ttf(fonts);
    auto* label = eng::Label::createWithTTF("MMMM", kFont, 40);
    label->setPosition(512, 200);
    scene->addChild(label);
    // The headless platform only estimates the box; what matters is that white text shows.
    SDL_Surface* s = ttf.render(scene, {1024, 768}, {1024, 768});
    const eng::Rect box = label->getBoundingBox();
    int lit = 0;
    // The frame is as large as the canvas, so a unit is a pixel and only y is turned over: the
    // box's top, maxY, gives the first row.
    for (int y = int(768 - box.maxY()); y < int(768 - box.minY()); ++y)
        for (int x = int(box.minX()); x < int(box.maxX()); ++x) {
            SDL_Color c{};
            SDL_GetRGBA(static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x], s->format, &c.r,
                        &c.g, &c.b, &c.a);
            // Only nearly full white counts, which leaves out the dim edge pixels of the letters.
            lit += c.r > 200 && c.g > 200 && c.b > 200;
        }
    EXPECT_GT(lit, 100);
}

TEST_F(SceneRendererTest, GridShowsItsChildrenThroughTheMesh) {
    eng::NodeGrid* grid = eng::NodeGrid::create();
    scene->addChild(grid);
    add("halves.png", {100, 100}, grid)->setAnchorPoint({0, 0});
    grid->setGridSize(8, 6);  // flat: the children look as without the grid
    expectNear(at(105, 105), kRed);
    expectNear(at(115, 105), kBlue);
}

// The grid draws its children into a picture of their own first; a see-through child must
// take the frame's colours once, not twice, also inside a grid inside a grid.
TEST_F(SceneRendererTest, SeeThroughPicturesLookTheSameThroughAGrid) {
    struct Case {
        Uint8 alpha;
        int grids;
    };
    for (const Case c : {Case{128, 1}, Case{64, 1}, Case{200, 1}, Case{128, 2}}) {
        SCOPED_TRACE(testing::Message() << "alpha " << int(c.alpha) << ", " << c.grids << " grids");
        // The cases share one scene, so the nodes of the last case must go first.
        scene->removeAllChildren();
        // The alpha is part of the name, so cases with different alphas never share a picture
        // file.
        const std::string veil = "veil" + std::to_string(c.alpha) + ".png";
        files.picture(veil, 40, 20, SDL_Color{250, 200, 40, c.alpha});
        files.picture("grey.png", 40, 40, SDL_Color{100, 100, 100, 255});
        // 20 units times 60 is 1200, enough to put grey under the whole canvas.
        add("grey.png", {512, 384})->setScale(60);
        add(veil, {100, 100})->setAnchorPoint({0, 0});
        // Moves inwards with each grid made, so the second veil ends up inside the innermost one.
        eng::Node* parent = scene;
        for (int i = 0; i < c.grids; ++i) {
            eng::NodeGrid* grid = eng::NodeGrid::create();
            parent->addChild(grid);
            grid->setGridSize(8, 6);
            parent = grid;
        }
        add(veil, {300, 100}, parent)->setAnchorPoint({0, 0});
        const SDL_Color plain = at(110, 105);
        // Without this the comparison below could pass with neither veil drawn. The faintest,
        // alpha 64, still gives 100 + 150 * 64 / 255 = 137 in red.
        EXPECT_GT(plain.r, 100 + 30);  // the veil shows over the grey
        // Blending alpha 128 twice would raise red from about 175 to 213, far beyond the tolerance
        // of 4.
        expectNear(at(310, 105), plain, 4);
    }
}

// Turned, tinted and see-through pictures take the frame renderer's own path into a surface;
// SDL's geometry path must show the same.
TEST_F(SceneRendererTest, OwnPathAndSdlPathDrawTheSame) {
    eng::Sprite* turned = add("halves.png", {300, 300});
    turned->setRotation(30);
    turned->setScale(4, 3);
    eng::Sprite* tinted = add("white.png", {600, 300});
    tinted->setColor({255, 128, 0});
    tinted->setOpacity(200);
    tinted->setRotation(-10);
    tinted->setScale(3);
    eng::Sprite* faded = add("halves.png", {600, 500});
    faded->setOpacity(100);
    faded->setFlippedX(true);
    faded->setScale(5);

    // The copy belongs to this test, which frees it below, and does not change with a later
    // render.
    SDL_Surface* own = SDL_DuplicateSurface(shots->render(scene, {1024, 768}, {1024, 768}));
    SDL_Surface* plain = sdlOnlyFrame();
    int differing = 0, drawn = 0;
    for (int i = 0; i < 1024 * 768; ++i) {
        const Uint32 a = static_cast<Uint32*>(own->pixels)[i];
        const Uint32 b = static_cast<Uint32*>(plain->pixels)[i];
        // Counts pixels that are not black in either frame, with the alpha byte masked off. The
        // share of differing pixels is measured against this, not against the mostly empty frame.
        drawn += (a & 0xffffff) != 0 || (b & 0xffffff) != 0;
        // The shifts pick blue, green and red; the break counts a pixel once even if several
        // channels differ.
        for (int shift : {0, 8, 16})
            if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > 24) {
                ++differing;
                break;
            }
    }
    // Guards against two blank frames passing as equal.
    EXPECT_GT(drawn, 10000);
    EXPECT_LT(differing, drawn / 20) << "of " << drawn;  // only edge pixels may round apart
    SDL_FreeSurface(plain);
    SDL_FreeSurface(own);
}

// Upright unscaled pictures are copied by the renderer itself: onto the same pixels, blended
// to the same values, as SDL's copy, wherever they stand (between pixels, partly outside).
TEST_F(SceneRendererTest, UprightPicturesLandExactlyWhereSdlPutsThem) {
    files.picture("shaded.png", 46, 34, [](int x, int y) {
        return SDL_Color{Uint8(x * 5), Uint8(255 - y * 7), Uint8(x * y),
                         Uint8((x * 11 + y * 3) % 256)};
    });
    files.picture("solid.png", 30, 30, [](int x, int y) {
        return SDL_Color{Uint8(x * 8), Uint8(y * 8), 90, 255};
    });
    // Fractions on both sides of a half, a picture cut by the left edge, one by the top-right
    // corner, one by the bottom edge, and one at a whole position.
    const eng::Vec2 places[] = {{100.3f, 200.7f},  {300.5f, 100.5f}, {-3.2f, 50.1f},
                                {1020.6f, 760.4f}, {512.99f, 0.49f}, {700, 400}};
    for (const eng::Vec2 at : places) {
        // The solid picture goes in first and overlaps the shaded one, so the shaded one is
        // blended over colours as well as over black.
        add("solid.png", at + eng::Vec2{7.3f, 3.1f});
        add("shaded.png", at);
    }
    add("white.png", {600, 600})->setOpacity(254);  // not plain: the renderer's own quad

    SDL_Surface* own = SDL_DuplicateSurface(shots->render(scene, {1024, 768}, {1024, 768}));
    SDL_Surface* sdl = sdlOnlyFrame();
    int differing = 0;
    // Whole pixels are compared, alpha included and with no tolerance, unlike the test for turned
    // pictures.
    for (int i = 0; i < 1024 * 768; ++i)
        differing += static_cast<Uint32*>(own->pixels)[i] != static_cast<Uint32*>(sdl->pixels)[i];
    EXPECT_EQ(differing, 0);
    SDL_FreeSurface(sdl);
    SDL_FreeSurface(own);
}

// A picture shown at its own size goes onto whole pixels, its corner on the nearest one; any
// other is left as it is.
TEST(OnWholePixels, OnlyAnUprightPictureAtItsOwnSizeIsMovedOntoWholePixels) {
    eng::sdl::Picture picture;
    picture.width = 40;
    picture.height = 20;
    const eng::Rect local{0, 0, 40, 20};
    struct Case {
        const char* what;
        eng::Affine toPixels;
        eng::sdl::UvRect uv;
        bool moved;
        eng::Vec2 topLeft, bottomRight;  // where the corners land when moved
    };
    // The matrices have a negative d because local y runs up and rows run down. In the first case
    // the top is 200.7 - 20 = 180.7, which rounds to 181. In the third, 20 * 1.03 = 20.6 puts the
    // top at 9.4, so it lands on 9 and the picture takes its own 40 x 20 size from there.
    const Case cases[] = {
        {"between pixels", {1, 0, 0, -1, 100.3f, 200.7f}, {}, true, {100, 181}, {140, 201}},
        {"just under half a pixel off", {1, 0, 0, -1, 7.49f, 20.51f}, {}, true, {7, 1}, {47, 21}},
        {"a little larger than its copy: its own size",
         {1.02f, 0, 0, -1.03f, 10, 30},
         {},
         true,
         {10, 9},
         {50, 29}},
        {"scaled by a half more", {1.5f, 0, 0, -1.5f, 10, 30}, {}, false, {}, {}},
        {"turned", {0, 1, 1, 0, 10, 30}, {}, false, {}, {}},
        {"mirrored", {-1, 0, 0, -1, 10, 30}, {}, false, {}, {}},
        {"only part of it", {1, 0, 0, -1, 10, 30}, {0, 0, 0.5f, 1}, false, {}, {}},
    };
    for (const Case& c : cases) {
        // A copy, because onWholePixels changes the transform it is given; the original is needed
        // to show that a refused one stays as it was.
        eng::Affine at = c.toPixels;
        EXPECT_EQ(eng::sdl::SceneRenderer::onWholePixels(picture, at, local, c.uv), c.moved)
            << c.what;
        if (!c.moved) {
            EXPECT_EQ(at.tx, c.toPixels.tx) << c.what;
            EXPECT_EQ(at.a, c.toPixels.a) << c.what;
            continue;
        }
        // Local y runs up, so the top-left corner is (0, 20) and not (0, 0).
        const eng::Vec2 tl = at.apply({0, 20}), br = at.apply({40, 0});
        EXPECT_FLOAT_EQ(tl.x, c.topLeft.x) << c.what;
        EXPECT_FLOAT_EQ(tl.y, c.topLeft.y) << c.what;
        EXPECT_FLOAT_EQ(br.x, c.bottomRight.x) << c.what;
        EXPECT_FLOAT_EQ(br.y, c.bottomRight.y) << c.what;
    }
}

TEST_F(SceneRendererTest, APictureAtNoNumberOrFarAwayDrawsNothing) {
    add("white.png", {std::numeric_limits<float>::quiet_NaN(), 100});
    // 3e9 is beyond the range of a 32-bit int, so such a position cannot simply be converted to a
    // pixel number.
    add("white.png", {3e9f, -3e9f});
    SDL_Surface* frame = shots->render(scene, {1024, 768}, {1024, 768});
    ASSERT_NE(frame, nullptr);
    for (int i = 0; i < 1024 * 768; ++i)
        ASSERT_EQ(static_cast<Uint32*>(frame->pixels)[i] & 0xffffff, 0u) << "at " << i;
}

// Closed pop-ups (scale 0), hidden nodes and tools waiting off the canvas cost the first frame
// nothing: their pictures are left to the preloader.
TEST_F(SceneRendererTest, OnlyWhatTheFrameShowsIsDecoded) {
    add("halves.png", {100, 100});
    // Outside the 1024 x 768 canvas. This and the two hidden sprites below use another picture
    // than the visible one, so drawing any of them would raise the upload count to 2.
    add("white.png", {2000, 2000});
    eng::Layer* closed = eng::Layer::create();
    closed->setScale(0);
    scene->addChild(closed);
    add("white.png", {300, 300}, closed);
    add("white.png", {400, 300})->setVisible(false);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    {
        eng::sdl::SceneRenderer renderer(r, fonts);
        renderer.draw(scene, {1024, 768});
        EXPECT_EQ(renderer.textures().uploads(), 1);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}

// A platform that decodes pictures ahead as the frame renderer does.
class DecodingPlatform : public eng::HeadlessPlatform {
  public:
    float pictureScale() const override { return 0.5f; }
    std::shared_ptr<eng::BackendPicture> decodePicture(const std::string& path,
                                                       float scale) const override {
        // The full name matters: unqualified, the call would find this method again and never
        // return.
        return eng::sdl::decodePicture(path, scale);
    }
};

TEST_F(SceneRendererTest, APictureDecodedAheadIsDrawnAsFromItsFile) {
    DecodingPlatform decoding;
    // Installed before the sprite is made, so its picture is loaded under the decoding platform.
    eng::setPlatform(&decoding);
    eng::Sprite* halves = add("halves.png", {100, 100});
    const eng::TextureRef texture = halves->textureRef();
    eng::Director::instance().picturePreloader().preload(std::span(&texture, 1));
    // Gives up after 2000 rounds of at least a millisecond each, so a decode that never arrives
    // fails at the assertion below instead of hanging.
    for (int i = 0; i < 2000 && !texture->decoded; ++i) {
        SDL_Delay(1);
        frames(1);
    }
    ASSERT_TRUE(texture->decoded);
    expectNear(at(95, 100), kRed);
    expectNear(at(105, 100), kBlue);
    EXPECT_FALSE(texture->decoded);  // taken by the upload
    // The director is reset while the decoding platform still exists. The fixture's platform is
    // put back next, since the local one ends with this test.
    eng::Director::instance().reset();
    eng::setPlatform(&platform);
}

TEST_F(SceneRendererTest, ASteadyFrameAllocatesNothing) {
    // The scene mixes the kinds of drawing: turned, see-through, missing picture, text and radial
    // progress.
    add("halves.png", {100, 100})->setRotation(20);
    add("white.png", {200, 100})->setOpacity(100);
    add("nowhere.png", {300, 100});
    auto* label = eng::Label::createWithTTF("steady", kFont, 30);
    label->setPosition(400, 400);
    scene->addChild(label);
    eng::ProgressTimer* dial = eng::ProgressTimer::create(eng::Sprite::create("white.png"));
    dial->setPercentage(60);
    scene->addChild(dial);
    shots->render(scene, {1024, 768}, {1024, 768});  // uploads and text made once
    const long before = allocationCount();
    for (int i = 0; i < 3; ++i) shots->render(scene, {1024, 768}, {1024, 768});
    // Exact equality: a single allocation in any of the three repeated frames fails the test.
    EXPECT_EQ(allocationCount(), before);
}

TEST_F(SceneRendererTest, EachPictureIsUploadedOncePerRenderer) {
    add("halves.png", {100, 100});
    add("halves.png", {200, 100});
    add("white.png", {300, 100});
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    {
        eng::sdl::SceneRenderer renderer(r, fonts);
        renderer.draw(scene, {1024, 768});
        renderer.draw(scene, {1024, 768});
        // Three sprites drawn in two frames make six uses, but only two different pictures.
        EXPECT_EQ(renderer.textures().uploads(), 2);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
    // The cache still holds the pictures; a new renderer uploads its own copies.
    expectNear(at(95, 100), kRed);
}

TEST_F(SceneRendererTest, PicturesAndRenderersMayGoInEitherOrder) {
    add("halves.png", {100, 100});
    expectNear(at(95, 100), kRed);
    // The picture goes while its renderer stays...
    scene->removeAllChildren();
    // The sprites are removed first and the cache emptied after, so the next add() has to load the
    // picture anew.
    eng::Director::instance().textureCache().clear();
    add("halves.png", {100, 100});
    expectNear(at(95, 100), kRed);
    // ...and the renderer goes while the picture stays; dropping the picture later must not
    // free the gone renderer's copy again.
    shots.reset();
    scene->removeAllChildren();
    eng::Director::instance().textureCache().clear();
    // A new renderer has no copies of its own yet and must upload the reloaded picture again.
    shots = std::make_unique<eng::sdl::ShotRenderer>(fonts);
    add("halves.png", {100, 100});
    expectNear(at(95, 100), kRed);
}

}  // namespace
