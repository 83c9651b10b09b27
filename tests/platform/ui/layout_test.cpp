/*
 * Compares where widgets, rows, grids and text land with positions worked out by hand. The numbers
 * rest on a canvas of 1280 by 720 units with its origin at the lower left. Rectangles are rounded
 * to whole numbers in the order left, bottom, right, top, and come either from a widget or from
 * the drawn vertices, which also show clipping, fading and the order of canvases.
 */
#include "platform/render/screen.h"
#include "platform/ui/label.h"
#include "platform/ui/ui.h"
#include "platform/ui/widget.h"
#include "support/engine_test.h"

namespace kessfall {
namespace {

using Edges = std::array<int, 4>;

Edges EdgesOf(const Rect& r) {
  return {RoundToInt(r.min.x), RoundToInt(r.min.y), RoundToInt(r.max.x), RoundToInt(r.max.y)};
}

class UiLayoutTest : public EngineTest {
 protected:
  void Show(const std::string& children) { Spawn("Screen", "{Canvas: {}, children: {" + children + "}}"); }
  static Widget& WidgetNamed(std::string_view name) { return *FindObject(name)->GetComponent<Widget>(); }
  static Edges Place(std::string_view name) { return EdgesOf(WidgetNamed(name).ScreenRect()); }

  static Edges Covered(const DrawList& list) {
    Rect rect{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const DrawVertex& v : list.vertices) rect = {glm::min(rect.min, v.position), glm::max(rect.max, v.position)};
    return EdgesOf(rect);
  }
};

TEST_F(UiLayoutTest, PlacesByAnchorPivotTurnAndScale) {
  const std::pair<std::string, Edges> cases[] = {
      {"size: [100, 40]", {590, 340, 690, 380}},
      {"anchor: topRight, size: [100, 40], position: [-10, -20]", {1170, 660, 1270, 700}},
      {"anchor: fillBottom, size: [-80, 50]", {40, 0, 1240, 50}},
      {"anchor: [0.25, 0.5], pivot: 0, size: [100, 40], rotation: 90", {280, 360, 320, 460}},
      {"anchor: [0, 0, 0.25, 1], size: -40", {20, 20, 300, 700}},
      {"anchor: left, size: [100, 40], scale: 2", {0, 320, 200, 400}},
  };
  // The fourth case has its pivot corner at 0.25 * 1280 = 320 and 0.5 * 720 = 360; the quarter
  // turn points its 100 upwards and its 40 to the left. In the fifth the anchors span 320 by 720,
  // and a size of -40 takes 20 off each side.
  for (const auto& [fields, expected] : cases) {
    const auto screen = Spawn("Screen", "{Canvas: {}, children: {It: {Widget: {" + fields + "}}}}");
    EXPECT_EQ(EdgesOf(screen->Find("It")->GetComponent<Widget>()->ScreenRect()), expected) << fields;
  }
}

TEST_F(UiLayoutTest, ScalesWithTheScreenAndMovesToAPixel) {
  Show("Outer: {Widget: {anchor: right, size: 200, scale: 2}, children: {Inner: {Widget: {size: 20}}}}");
  Screen::Live().Resize({2400, 1080});
  // 1080 / 720 scales by 1.5, and the widget's own scale of 2 makes its 200 units 600 pixels.
  // Inner inherits both, so its 20 units become 60 pixels around the given point.
  EXPECT_EQ(Place("Outer"), (Edges{1800, 240, 2400, 840}));
  WidgetNamed("Inner").SetScreenPosition({100, 200});
  EXPECT_EQ(Place("Inner"), (Edges{70, 170, 130, 230}));
  // Narrower than 5:3, the width decides.
  Screen::Live().Resize({600, 600});
  // 5/3 * 720 = 1200 units now fill the width, a scale of 600 / 1200 = 0.5.
  EXPECT_EQ(Place("Outer"), (Edges{400, 200, 600, 400}));
}

TEST_F(UiLayoutTest, RowsColumnsAndGridsShareTheirRoom) {
  Show(R"(
    Column: {Widget: {anchor: bottomLeft, size: [300, 200]}, Layout: {padding: 10, spacing: 5}, children: {
      Hidden: {active: false, Widget: {size: 50}},
      Row: {Widget: {size: [0, 40]}, Layout: {flow: row}, children: {
        Fixed: {Widget: {size: [40, 0]}}, One: {Widget: {grow: 1}}, Two: {Widget: {grow: 2}}}},
      Grid: {Widget: {fit: both}, Layout: {flow: grid, columns: 2, spacing: 2}, children: {
        Cell$i: {repeat: 3, Widget: {size: 20}}}},
      Rest: {Widget: {grow: 1}}}})");
  // Hidden takes no room, so the row stands at the top, 280 wide inside the padding. Fixed leaves
  // 240, shared 1 to 2 as 80 and 160.
  EXPECT_EQ(Place("One"), (Edges{50, 150, 130, 190}));
  EXPECT_EQ(Place("Two"), (Edges{130, 150, 290, 190}));
  EXPECT_EQ(Place("Cell1"), (Edges{32, 125, 52, 145}));
  EXPECT_EQ(Place("Cell2"), (Edges{10, 103, 30, 123}));
  // The grid's two rows of 20 with a gap of 2 reach down from 145 to 103; after a spacing of 5,
  // Rest gets what is left above the padding.
  EXPECT_EQ(Place("Rest"), (Edges{10, 10, 290, 98}));
}

TEST_F(UiLayoutTest, ATextGrowsItsWidgetOrShrinksToIt) {
  Show(R"(Growing: {Widget: {size: [130, 0], fit: height}, Label: {font: mono, size: 20, lineHeight: 1, text: one}},
          Shrinking: {Widget: {size: [130, 40]}, Label: {font: mono, size: 30, wrap: false, shrinkTo: 5, text: one}})");
  EXPECT_EQ(WidgetNamed("Growing").Size().y, 20);
  FindObject("Growing")->GetComponent<Label>()->text = "one two three four five";
  EXPECT_EQ(WidgetNamed("Growing").Size().y, 60);

  FindObject("Growing")->SetActive(false);
  FindObject("Shrinking")->GetComponent<Label>()->text = "MMMMMMMMMMMMMMMM";
  const Edges drawn = Covered(Ui::Live().Draw().overlay);
  EXPECT_NEAR(drawn[2] - drawn[0], 128, 6);
}

TEST_F(UiLayoutTest, DrawsInCanvasOrderClippedAndFaded) {
  Spawn("Front", R"({Canvas: {order: 1}, children: {View: {Widget: {size: 100, clips: true, opacity: 0.5}, children: {
                       Turned: {Widget: {size: 120, rotation: 45}, Image: {color: "#ff0000"}}}}}})");
  // The turned square reaches 85 from its centre but is cut to the view's 50. The cut is made in
  // the vertices themselves, so clipping needs no batch of its own.
  EXPECT_EQ(Covered(Ui::Live().Draw().overlay), (Edges{590, 310, 690, 410}));

  Show("Back: {Image: {}}");
  const DrawList& overlay = Ui::Live().Draw().overlay;
  EXPECT_EQ(overlay.vertices.front().color, Pixel(255));
  EXPECT_EQ(overlay.vertices.back().color, Pixel(255, 0, 0, 128));
  EXPECT_EQ(overlay.batches.size(), 1);
}

TEST_F(UiLayoutTest, APanelKeepsAPicturesAspectAndStandsInTheWorld) {
  Content::Add("wide", Texture{4, 1, false, std::vector<Pixel>(4)});
  Spawn("Sign", "{position: [0, 5, 0], Canvas: {panel: 200, unitSize: 0.01}, Image: {texture: wide, aspect: keep}}");
  const UiPicture& picture = Ui::Live().Draw();
  EXPECT_TRUE(picture.overlay.vertices.empty());
  ASSERT_EQ(picture.inWorld.size(), 1);
  // A picture 4 times as wide as high takes 200 by 50 of the panel, in the middle of its height.
  // The panel's corner lies 100 units from its centre each way, which at 0.01 is 1 in the world.
  EXPECT_EQ(Covered(picture.inWorld[0].list), (Edges{0, 75, 200, 125}));
  EXPECT_LT(Distance(picture.inWorld[0].toWorld * Vec4(200, 200, 0, 1), {1, 6, 0}), 1e-4);
}

TEST_F(UiLayoutTest, TheAtlasMakesRoomForEveryGlyphOfAPicture) {
  Show("Big: {Label: {font: sans, size: 200, text: ABCDEFGHIJKLMNOPQRSTUVWXYZ}}");
  const DrawList& overlay = Ui::Live().Draw().overlay;
  ASSERT_EQ(overlay.vertices.size(), 26 * 6);
  // Two different texture positions within the last glyph show that Z, too, has an area in the
  // atlas.
  EXPECT_NE(overlay.vertices.back().uv, overlay.vertices[overlay.vertices.size() - 3].uv);
}

}  // namespace
}  // namespace kessfall
