/*
 * Draws small scenes into pictures in memory and compares colours, changed rows and drawing order
 * with values worked out by hand. The fixture supplies two pieces of SVG art whose shapes and
 * borders have known coordinates, and the tests look at points measured from the middle of the
 * screen. Where the drawing itself is not the matter, a test talks to the layer below: the atlas
 * with sources that record their calls, the label for its measurements, the particle system and
 * the animator for their state after simulated time.
 */
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "engine/data/assets.h"
#include "engine/draw/animator.h"
#include "engine/draw/camera.h"
#include "engine/draw/draw_order.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/draw/raster/atlas.h"
#include "engine/draw/raster/picture_device.h"
#include "engine/draw/raster/sprite_source.h"
#include "engine/draw/raster/world_view.h"
#include "engine/draw/snapshot.h"
#include "engine/draw/text/font.h"
#include "engine/draw/world/particle_system.h"
#include "engine/draw/world/trail_renderer.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kNight{44, 37, 96, 255};

class DrawTest : public support::WorldTest {
 protected:
  // The zero point of the rig lies at its feet, 100 below the top of the view box. In the frame,
  // red is 30 wide but the border is 40, so each sliced edge carries 10 of green inside its red.
  DrawTest() {
    Assets::Override("art/test/rig.svg", R"(<svg viewBox="-50 -100 100 120">
      <g id="body"><rect x="-20" y="-60" width="40" height="60" fill="#3F8CFF"/></g>
      <g id="head" data-origin="0 -60"><rect x="0" y="-100" width="40" height="40" fill="#00ff00"/></g></svg>)");
    Assets::Override("art/test/frame.svg", R"(<svg viewBox="0 0 100 100" data-border="40 40 40 40">
      <rect width="100" height="100" fill="#ff0000"/><rect x="30" y="30" width="40" height="40" fill="#00ff00"/></svg>)");
  }

  static Node& OnCanvas(std::string_view yaml) { return Build(yaml, &Build("Canvas: {}")); }

  // The colour at a point given from the middle of the screen.
  static Pixel ColorAt(const Picture& picture, Vec2 point) {
    const float scale = picture.width / kScreenWidth;
    // Picture rows count downwards and points upwards, hence the minus. In a picture of 108 by 192
    // the scale is 0.1, and the point (100, 50) falls on column 64 and row 91.
    return picture.At(picture.width / 2.f + point.x * scale, picture.height / 2.f - point.y * scale);
  }
  static Picture Snapshot() { return TakeSnapshot(108); }
};

TEST_F(DrawTest, SpritesAreNamedByKeyAndMistakesByLine) {
  const Sprite head = Sprite::Load("test/rig#head");
  EXPECT_EQ(Sprite::Load("test/rig").Red().Part("head"), head.Red());
  EXPECT_EQ(FromTree<Sprite>(ToTree(head.Red())).Key(), "test/rig#head@red");
  // The part keeps the whole view box, measured from its own origin with y turned upwards: the box
  // runs from -100 to 20, the origin is at -60, so the top is 40 and the bottom -80.
  EXPECT_EQ(head.Bounds(), (Rect{{-50, -80}, {50, 40}}));
  EXPECT_FALSE(FromTree<Sprite>("gone/from/an/old/save"));
  EXPECT_FALSE(Sprite::Find("../art/test/rig"));

  Assets::Override("art/test/lettered.svg", "<svg viewBox='0 0 9 9'>\n<text>Hi</text></svg>");
  for (const auto& [key, message] : {std::pair{"test/none", "test.yaml:2: unknown sprite 'test/none'"},
                                     {"test/rig#tail", "has no part 'tail'"},
                                     {"test/lettered", "lettered.svg:2: <text> cannot be drawn"}}) {
    EXPECT_THAT([&] { Build(fmt::format("Image:\n  sprite: {}", key)); }, ThrowsMessage<DataError>(HasSubstr(message)));
  }
}

TEST_F(DrawTest, EveryPieceOfArtCanBeDrawn) {
  for (const std::string& path : Assets::List("art", ".svg")) {
    const Sprite sprite = Sprite::Load(path.substr(std::string_view("art/").size()));
    const float scale = 64 / std::max(sprite.Size().x, sprite.Size().y);
    EXPECT_FALSE(sprite.Source()->Rasterise(scale).picture.pixels.empty()) << path;
  }
}

TEST_F(DrawTest, PicturesSurvivePngAndRubbishIsRefused) {
  Picture picture(3, 2, kRed);
  picture.At(2, 1) = {1, 2, 3, 128};
  const std::string png = picture.EncodePng();
  EXPECT_EQ(Picture::Decode(png), picture);
  EXPECT_FALSE(Picture::Decode(png.substr(0, png.size() / 2)));
  EXPECT_FALSE(Picture::Decode("<svg width='9' height='9'/>"));
  EXPECT_FALSE(Picture::Decode(""));
}

TEST_F(DrawTest, WorldSpritesAreSeenThroughTheCameraRecolouredAndFlashed) {
  Build("{position: [100, 0], Camera: {orthographicSize: 4.8}}");  // 200 pixels to the unit
  Build("{position: [100, 0], SpriteRenderer: {sprite: test/rig}}");
  // Flipped, the head that stands right of the body goes to the left: the sprite is at -300, so
  // the sample is at -300 - 80. Red changes the blue of the body and leaves the green of the head.
  Build("{position: [98.5, 0], SpriteRenderer: {sprite: test/rig@red, flipX: true}}");
  Build("{position: [101.5, 0], SpriteRenderer: {sprite: test/rig#body, flashAmount: 1}}");
  const Picture picture = Snapshot();
  EXPECT_EQ(ColorAt(picture, {0, 100}), (Pixel{0x3f, 0x8c, 0xff, 255}));
  EXPECT_EQ(ColorAt(picture, {80, 320}), kGreen);
  EXPECT_EQ(ColorAt(picture, {-300, 100}), (Pixel{0xff, 0x54, 0x68, 255}));
  EXPECT_EQ(ColorAt(picture, {-380, 320}), kGreen);
  EXPECT_EQ(ColorAt(picture, {300, 100}), (Pixel{255, 255, 255, 255}));
  EXPECT_EQ(ColorAt(picture, {380, 320}), kNight);
  EXPECT_EQ(Camera::Main()->ScreenToWorld({740, 960}), Vec2(101, 0));
}

TEST_F(DrawTest, OrderIsWorldByNumberThenCanvasesByTree) {
  Build(R"(
    children:
      Overlay:
        Canvas: {sortingOrder: -5}
        children:
          Lifted: {Canvas: {overrideSorting: true, sortingOrder: 1}, Image: {}}
          Card: {Image: {}, children: {Troop: {SpriteRenderer: {sortingOrder: 900}}}}
          Hidden: {active: false, Image: {}}
          Caption: {Label: {}}
      Front: {SpriteRenderer: {sortingLayer: 1, sortingOrder: -9}}
      Markers: {Canvas: {mode: World, sortingOrder: 5}, Image: {}}
      Back: {SpriteRenderer: {sortingOrder: 2}})");
  const auto names = [](const std::vector<DrawItem>& items) {
    std::vector<std::string> all;
    for (const DrawItem& item : items) all.push_back(item.drawable->GetNode().name);
    return all;
  };
  // The world sorts by layer first, so Front comes last there in spite of its -9, and a canvas in
  // the world sorts among the sprites. All of that lies below Overlay in spite of its -5. Inside a
  // canvas the tree decides, so Troop's 900 counts for nothing, and Lifted leaves its place
  // because it overrides the sorting.
  EXPECT_THAT(names(ListDrawables()), ElementsAre("Back", "Markers", "Front", "Card", "Troop", "Caption", "Lifted"));
  EXPECT_THAT(names(ListGraphics()), ElementsAre("Markers", "Card", "Caption", "Lifted"));
}

TEST_F(DrawTest, MasksClipAndGroupsFadeEvenly) {
  // The outer mask spans -200 to 200 and the inner one 0 to 400 across; they share 200 by 400,
  // which at a tenth of the size is 20 by 40 pixels. Half of black over the backdrop halves its
  // channels.
  OnCanvas(R"(
    size: [400, 400]
    Mask: {}
    CanvasGroup: {alpha: 0.5}
    children:
      Inner: {position: [200, 0], size: [400, 800], Mask: {}, children: {Sheet: {size: [2000, 2000], Image: {color: "#000"}}}})");
  const Picture picture = Snapshot();
  // An edge that both triangles of the quad filled would show as darker pixels.
  EXPECT_EQ(std::ranges::count(picture.pixels, ColorAt(picture, {100, 0})), 20 * 40);
  EXPECT_EQ(std::ranges::count(picture.pixels, kNight), std::ssize(picture.pixels) - 20 * 40);
  EXPECT_NEAR(ColorAt(picture, {100, 0}).b, kNight.b / 2.0, 1);
}

TEST_F(DrawTest, ImagesSliceFitAndFill) {
  // The node is 800 by 400. Sliced, the red edge stays 30 wide, so 50 in from the corner is green,
  // where a plain stretch would make the edge 240 wide. Fit keeps the picture square in the middle
  // 400. Filled to a half, the sliced frame ends at the centre with its right edge intact, so 15
  // left of the centre is red rather than green.
  const struct {
    const char* image;
    Vec2 point;
    Pixel color;
  } cases[] = {
      {"sprite: test/frame", {-385, 0}, kRed},
      {"sprite: test/frame", {-350, 150}, kGreen},
      {"sprite: test/frame, mode: Fit", {-150, 0}, kRed},
      {"sprite: test/frame, mode: Fit", {-250, 0}, kNight},
      {"sprite: test/frame, mode: Tile, spriteScale: 2", {100, 100}, kGreen},
      {"sprite: test/frame, mode: Tile, spriteScale: 2", {0, 100}, kRed},
      {"sprite: test/frame, fill: Horizontal, fillAmount: 0.5", {-15, 0}, kRed},
      {"sprite: test/frame, fill: Horizontal, fillAmount: 0.5", {15, 0}, kNight},
      {"color: red, fill: Vertical, fillAmount: 0.25, fillReversed: true", {0, 120}, kRed},
      {"color: red, fill: Vertical, fillAmount: 0.25, fillReversed: true", {0, 80}, kNight},
      {"color: red, fill: Radial, fillAmount: 0.625", {100, 100}, kRed},
      {"color: red, fill: Radial, fillAmount: 0.625", {-50, -100}, kRed},
      {"color: red, fill: Radial, fillAmount: 0.625", {-100, -50}, kNight},
      {"color: red, fill: Radial, fillAmount: 0.2, fillReversed: true", {-100, 100}, kRed},
      {"color: red, fill: Radial, fillAmount: 0.2, fillReversed: true", {100, 100}, kNight},
  };
  // Radial fills run clockwise from the top: 0.625 is 225 degrees, and the points (-50, -100) and
  // (-100, -50) lie at about 207 and 243, one on either side. Reversed, 0.2 covers 72 degrees the
  // other way, which takes in the upper left diagonal at 45.
  for (const auto& [image, point, color] : cases) {
    Node& node = OnCanvas(fmt::format("{{size: [800, 400], Image: {{{}}}}}", image));
    EXPECT_EQ(ColorAt(Snapshot(), point), color) << image << " at " << point.x << ", " << point.y;
    node.DestroyNow();
  }
}

TEST_F(DrawTest, AWideWindowGetsBars) {
  OnCanvas("{size: [9000, 9000], Image: {color: red}}");
  PictureDevice device;
  device.Resize(200, 96);
  WorldView(device, std::nullopt).Draw(200, 96);
  EXPECT_EQ(std::ranges::count(device.Result().pixels, kRed), 54 * 96);
  EXPECT_EQ(device.Result().At(100, 0), kRed);
}

TEST_F(DrawTest, AKeptPictureRedrawsOnlyTheRowsThatChangedAndAsIfAfresh) {
  Camera& camera = *Build("Camera: {}").Get<Camera>();
  OnCanvas("{size: [1080, 1920], Image: {sprite: test/frame}}");
  Node& box = OnCanvas("{size: [200, 100], position: [0, 600], Image: {color: green}}");
  Label& label = *OnCanvas("{size: [600, 120], position: [0, -600], Label: {text: One}}").Get<Label>();
  Node& gone = OnCanvas("{size: [100, 100], position: [300, 0], Image: {color: red}}");
  PictureDevice device(PictureDevice::Keeping::UnchangedRows);
  WorldView view(device, std::nullopt);
  const auto draw = [&] {
    device.Resize(108, 192);
    view.Draw(108, 192);
    return device.Result();
  };
  draw();
  EXPECT_THAT(device.ChangedRows(), ElementsAre(RowRun{0, 192}));
  draw();
  EXPECT_THAT(device.ChangedRows(), testing::IsEmpty());

  // The second change uses the letters of One again, so no new glyph goes onto the texture, and a
  // few rows are enough.
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"a move", [&] { box.SetAnchoredPosition({100, 500}); }},
      {"the same letters", [&] { label.SetText("neO"); }},
      {"a node less", [&] { gone.DestroyNow(); }},
  };
  for (const auto& [change, make] : changes) {
    make();
    const Picture kept = draw();
    int rows = 0;
    for (const RowRun& run : device.ChangedRows()) rows += run.end - run.first;
    EXPECT_GT(rows, 0) << change;
    EXPECT_LT(rows, 192 / 3) << change;
    // A change of size throws the kept rows away, so the next draw starts from nothing and shows
    // what the picture ought to be.
    device.Resize(1, 1);
    EXPECT_EQ(draw(), kept) << change << " left a trace";
  }
  // New letters are new pixels on a texture, which everything drawn from it may show.
  label.SetText("Two");
  const Picture kept = draw();
  device.Resize(1, 1);
  EXPECT_EQ(draw(), kept) << "new letters left a trace";
  camera.background = kWhite;
  draw();
  EXPECT_THAT(device.ChangedRows(), ElementsAre(RowRun{0, 192})) << "the backdrop";
}

TEST_F(DrawTest, TheAtlasRasterisesOncePerScaleAndForgetsWhatIsNotDrawn) {
  struct Counting : RasterSource {
    Vec2 Extent() const override { return {100, 100}; }
    Raster Rasterise(float scale) const override {
      ++count;
      return {Picture(100 * scale, 100 * scale, kRed), {{0, 0}, Extent()}};
    }
    mutable int count = 0;
  };
  PictureDevice device;
  Atlas atlas(device, std::nullopt);
  Counting pulsing, forgotten;
  // Scales near one that is at hand share its raster, so a pulsing image is not drawn anew in each
  // frame; 3 is too far away and gets its own.
  for (const float scale : {1.f, 1.1f, 0.9f, 1.f}) atlas.Find(pulsing, scale);
  EXPECT_EQ(pulsing.count, 1);
  atlas.Find(pulsing, 3);
  EXPECT_EQ(pulsing.count, 2);

  Counting hurried;
  Atlas impatient(device, std::chrono::milliseconds(0));
  // With no time to spend, the first Find of the frame uses it up, and hurried gets a rough draft
  // that the second Find reuses.
  impatient.Find(Counting(), 1);
  for (int i = 0; i < 2; ++i) impatient.Find(hurried, 5);
  EXPECT_EQ(hurried.count, 1);
  impatient.BeginFrame(0);
  impatient.Find(hurried, 5);
  EXPECT_EQ(hurried.count, 2) << "a draft is replaced when there is time";

  atlas.Find(forgotten, 10);
  // Eight pictures of 1000 by 1000, one in each frame, crowd out what no frame asks for. pulsing
  // is asked for each time and keeps its raster; forgotten is not and has to be drawn again.
  for (const Counting& big : std::array<Counting, 8>()) {
    atlas.BeginFrame(0);
    atlas.Find(pulsing, 1);
    atlas.Find(big, 10);
  }
  atlas.Find(forgotten, 10);
  EXPECT_EQ(pulsing.count, 2);
  EXPECT_EQ(forgotten.count, 2);
}

TEST_F(DrawTest, AnAtlasWithPatienceLeavesDrawingsToAnotherThreadWhenTheyWouldHoldUpAFrame) {
  // A source that can be drawn on another thread, but not before the test opens its gate, so the
  // time in between can be looked at for as long as needed.
  struct Held : RasterSource {
    explicit Held(float side) : side(side) {}
    Vec2 Extent() const override { return {side, side}; }
    Raster Rasterise(float scale) const override {
      const std::scoped_lock lock(mutex);
      scales.push_back(scale);
      return {Picture(side * scale, side * scale, kRed), {{0, 0}, Extent()}};
    }
    std::function<Raster()> RasteriseLater(float scale) const override {
      // Holds this, so the source must outlive the job. The shared future is copied and can be
      // waited on from several jobs.
      return [this, scale, gate = gate] {
        gate.wait();
        return Rasterise(scale);
      };
    }
    bool CanRasteriseLater() const override { return true; }
    std::vector<float> Scales() const {
      const std::scoped_lock lock(mutex);
      return scales;
    }
    float side;
    std::promise<void> opening;
    // Members are initialised in the order they are declared, so opening has to stand before gate.
    std::shared_future<void> gate = opening.get_future().share();
    mutable std::mutex mutex;
    mutable std::vector<float> scales;
  };
  // Opens the gate, then runs frames until Find gives another texture than the one shown
  // meanwhile, for at most 500 turns of 2 ms or a little more. It may be called once for each
  // source, as a promise can be set just once.
  const auto awaited = [](Atlas& atlas, Held& held, const Texture* meanwhile) {
    held.opening.set_value();
    AtlasRegion found{meanwhile};
    for (int frame = 0; frame < 500 && found.texture == meanwhile; ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      atlas.BeginFrame(0);
      found = atlas.Find(held, 1);
    }
    return found;
  };
  PictureDevice device;
  Atlas atlas(device, std::chrono::milliseconds(8));
  Held large(1000);
  const AtlasRegion draft = atlas.Find(large, 1);
  EXPECT_EQ(atlas.Find(large, 1).texture, draft.texture);
  EXPECT_THAT(large.Scales(), ElementsAre(testing::Lt(0.2f))) << "a draft, and the whole still waiting";
  const AtlasRegion whole = awaited(atlas, large, draft.texture);
  EXPECT_NE(whole.texture, draft.texture);
  EXPECT_THAT(large.Scales(), ElementsAre(testing::Lt(0.2f), 1.f));
  EXPECT_EQ(atlas.Find(large, 1).texture, whole.texture);
  EXPECT_EQ(Atlas(device, std::nullopt).Find(large, 1).bounds, whole.bounds) << "without patience, at once";

  Atlas hurried(device, std::chrono::milliseconds(0));
  Held first(50), second(50);
  first.opening.set_value();
  EXPECT_TRUE(hurried.Find(first, 1).texture) << "drawn at once while there is patience";
  EXPECT_FALSE(hurried.Find(second, 1).texture) << "nothing until it is ready";
  EXPECT_TRUE(awaited(hurried, second, nullptr).texture);
  EXPECT_THAT(second.Scales(), ElementsAre(2.f)) << "oversampled, once";

  // However many wait for the other thread, what cannot go there is drawn at once.
  std::deque<Held> waiting;
  Atlas busy(device, std::chrono::milliseconds(0));
  EXPECT_TRUE(busy.Find(*SpriteSource::FromPicture(Picture(4, 4, kRed)), 1).texture);
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(busy.Find(waiting.emplace_back(50), 1).texture);
  EXPECT_TRUE(busy.Find(*SpriteSource::FromPicture(Picture(4, 4, kGreen)), 1).texture);
  for (Held& held : waiting) held.opening.set_value();
}

TEST_F(DrawTest, ATrailIsDrawnWhileTheAtlasWaitsForAnotherThread) {
  for (const char* sprite : {"test/rig", "test/rig#body", "test/rig#head", "test/rig@red", "test/rig#body@red",
                             "test/rig#head@red", "test/frame", "test/frame@red"})
    OnCanvas(fmt::format("{{size: [100, 100], position: [0, 700], Image: {{sprite: {}}}}}", sprite));
  Node& trail = OnCanvas("TrailRenderer: {seconds: 10, width: 100, color: red}");
  Step();
  trail.SetLocalPosition({400, 0});
  Step();
  PictureDevice device;
  device.Resize(108, 192);
  WorldView(device, std::chrono::milliseconds(0)).Draw(108, 192);
  EXPECT_GT(ColorAt(device.Result(), {200, 0}).r, 250);
}

TEST_F(DrawTest, LabelsWrapThenShrinkThenOverflow) {
  Node& node = OnCanvas("Label: {text: Pick a card now, fontSize: 60}");
  Label& label = *node.Get<Label>();
  const float width = label.PreferredWidth();
  const auto heightIn = [&](Vec2 size) {
    node.SetSize(size);
    return label.TextBounds().Height();
  };
  EXPECT_EQ(heightIn({width, 60}), 60);
  EXPECT_NEAR(heightIn({width * 0.7f, 200}), label.PreferredHeight(width * 0.7f), 0.01);
  EXPECT_GT(label.TextBounds().Height(), 120);
  // Wrapped to two lines the text needs more than 120, so in 60 it shrinks: at 0.7 of its size it
  // fits the width on one line about 42 high.
  EXPECT_LT(heightIn({width * 0.7f, 60}), 45);
  EXPECT_FALSE(label.Overflows());
  heightIn({width * 0.3f, 40});
  EXPECT_TRUE(label.Overflows());
  label.ellipsis = true;
  EXPECT_FALSE(label.Overflows());
  EXPECT_LE(label.TextBounds().Width(), width * 0.3f + 1);
}

TEST_F(DrawTest, MarkupIsReadOnlyWhenAskedFor) {
  Label& label = *OnCanvas("{size: [1000, 100], Label: {align: Left}}").Get<Label>();
  label.SetText("1 < 2 <link=\"https://a.example/?b=c\"><color=#f00>Größe</color></link> \xff");
  EXPECT_THAT(label.PlainText(), HasSubstr("<color=#f00>"));
  label.richText = true;
  EXPECT_EQ(label.PlainText(), "1 < 2 Größe \uFFFD");
  EXPECT_EQ(label.LinkAt({label.CaretX(0) + 1, 0}), -1);
  // The caret is looked up by the position in the raw text with its tags, not in PlainText; one
  // pixel further right is inside the letter.
  EXPECT_EQ(label.LinkId(label.LinkAt({label.CaretX(label.text.find('G')) + 1, 0})), "https://a.example/?b=c");
}

TEST_F(DrawTest, LettersAreCentredInsideTheirOutline) {
  OnCanvas("{size: [1000, 1000], Label: {text: I, fontSize: 600, outlineColor: red}}");
  const Picture picture = Snapshot();
  // Walks outwards pixel by pixel, as 10 units are one pixel here, to the first one with nothing
  // drawn. 40 units back from there it must still be on the red outline.
  const auto reach = [&](Vec2 direction) {
    float distance = 5;
    while (ColorAt(picture, direction * distance) != kNight) distance += 10;
    EXPECT_EQ(ColorAt(picture, direction * (distance - 40)), kRed);
    return distance;
  };
  EXPECT_EQ(ColorAt(picture, {0, 0}), (Pixel{255, 255, 255, 255}));
  EXPECT_NEAR(reach({1, 0}), reach({-1, 0}), 25);
  EXPECT_NEAR(reach({0, 1}), reach({0, -1}), 10);
}

// "1.ª compra" must not read as "1.º" in a caption of a small window, some 18 pixels to the em.
TEST_F(DrawTest, TheOrdinalIndicatorsCanBeToldApartInSmallText) {
  for (const float pixelsPerEm : {18.f, 24.f}) {
    SCOPED_TRACE(pixelsPerEm);
    const Picture a = Font::Glyph(U'\u00aa', 0).Rasterise(pixelsPerEm).picture;
    const Picture o = Font::Glyph(U'\u00ba', 0).Rasterise(pixelsPerEm).picture;
    // The two pictures may differ in size; a point outside one counts as no ink there, so what one
    // glyph has beyond the other adds to the difference.
    const auto inkAt = [](const Picture& picture, int x, int y) {
      return x < picture.width && y < picture.height && picture.At(x, y).a > 128;
    };
    int differing = 0;
    for (int y = 0; y < std::max(a.height, o.height); ++y) {
      for (int x = 0; x < std::max(a.width, o.width); ++x) differing += inkAt(a, x, y) != inkAt(o, x, y);
    }
    EXPECT_GE(differing, 8);
  }
}

TEST_F(DrawTest, ParticlesRunOutAndLeaveTheGamesChanceAlone) {
  RandomSource untouched(1);
  Node& node = Build("ParticleSystem: {sprites: [test/rig], burst: 5, rate: 10, duration: 1, lifetime: [2, 2]}");
  ParticleSystem& particles = *node.Get<ParticleSystem>();
  Run(1.5);
  // A burst of 5 and a second at 10 make 15, and with lives of 2 seconds none has gone after 1.5.
  // The last one leaves at about 3, before the 3.5 of the next check.
  EXPECT_NEAR(particles.ParticleCount(), 15, 1);
  Run(2);
  EXPECT_FALSE(particles.IsPlaying());
  node.SetActive(false);
  node.SetActive(true);
  Step();
  EXPECT_EQ(particles.ParticleCount(), 5);
  // The game's source starts from the same seed 1, so equal first numbers show that no particle
  // has drawn on it.
  EXPECT_EQ(Chance().Int(0, 1'000'000), untouched.Int(0, 1'000'000));
}

TEST_F(DrawTest, ATrailFollowsItsNodeUntilCleared) {
  Node& node = OnCanvas("TrailRenderer: {seconds: 10, width: 100, color: red}");
  Step();
  node.SetLocalPosition({400, 0});
  Step();
  EXPECT_GT(ColorAt(Snapshot(), {200, 0}).r, 250);
  node.Get<TrailRenderer>()->Clear();
  EXPECT_EQ(ColorAt(Snapshot(), {200, 0}), kNight);
}

TEST_F(DrawTest, AnAnimatorFollowsBoolsAndTriggersAndPutsThingsBack) {
  Node& node = Build(R"(
    Animator:
      states:
        Idle: {}
        Touch: {loop: true, tracks: [{node: Hand, property: Y, keys: [[0, 0], [1, 60]]}]}
        Close: {tracks: [{property: Scale, keys: [[0, 1], [0.2, 0]]}], events: [{time: 0.2, call: Node.SetActive(false)}]}
      transitions: [{to: Close, trigger: Close}, {from: Idle, to: Touch, when: Touch}, {from: Touch, to: Idle, unless: Touch}]
    children: {Hand: {position: [0, 100]}})");
  Node& copy = Template(node).Instantiate();
  Animator& animator = *copy.Get<Animator>();
  animator.SetBool("Touch", true);
  // The track is added to the Hand's own 100: 1.5 seconds is half way through the second round of
  // 0 to 60, which gives 130.
  Run(1.5);
  EXPECT_NEAR(copy.Child(0).LocalPosition().y, 130, 1.5);
  EXPECT_EQ(node.Child(0).LocalPosition().y, 100);
  animator.SetBool("Touch", false);
  Step();
  EXPECT_EQ(copy.Child(0).LocalPosition().y, 100);

  // Close has no from, so it is reached from whatever state is current. Its event switches the
  // node off with the scale at 0, which the next start has to undo.
  animator.SetTrigger("Close");
  Run(0.3);
  EXPECT_FALSE(copy.IsActive());
  copy.SetActive(true);
  Step();
  EXPECT_EQ(animator.CurrentState(), "Idle");
  EXPECT_EQ(copy.Scale(), Vec2(1));

  EXPECT_THAT([] { Build("Animator: {transitions: [{to: Gone}]}"); },
              ThrowsMessage<DataError>(HasSubstr("test.yaml:1: unknown animator state 'Gone'")));
}

}  // namespace
}  // namespace engine
