/*
 * Checks what the game offers around play: the banner and the placement, the links out of the
 * menu, and screenshots. Ads and links appear only once values for them are published as a content
 * template, so the tests that need them call Publish before they open the menu. The screenshot
 * tests use a stubbed capture and then list the folder, which shows how numbers carry on after a
 * restart or a failed write.
 */
#include "platform/render/screen.h"
#include "platform/scene/template.h"
#include "platform/storage/storage.h"
#include "support/failing_io.h"
#include "support/menu_test.h"

namespace kessfall {
namespace {

using drive::IsVisible;

class Services : public MenuTest {
 protected:
  // Builds a template whose root has a single Publisher component filled from the map, and adds it
  // to the content under the name publisher.
  static void Publish(const std::map<std::string, std::string>& values) {
    Template publisher;
    publisher.root.components.Set("Publisher", Encode(values));
    Content::Add("publisher", std::move(publisher));
  }
};

TEST_F(Services, AsShippedThereAreNoAdsAndNoLinks) {
  Do("new abc");
  Do("scene Menu");
  Do("wait 1");
  for (const char* control : {"CloseBanner", "CloseAd", "StorePage", "CommunityChat", "Donate"}) {
    EXPECT_FALSE(IsVisible(control)) << control;
  }
}

TEST_F(Services, ShowsTheBannerInTheMenuAndThePlacementOnlyAfterAGame) {
  Publish({{"gameId", "1"}});
  Do("menu");
  EXPECT_GT(Sight("CloseBanner")["x"], 1200);
  EXPECT_GT(Sight("CloseBanner")["y"], 640);
  // It would lie across the corner of every window.
  for (const char* window : {"NewGame", "LoadGame", "OpenSettings", "Credits"}) {
    Tap({window});
    EXPECT_FALSE(IsVisible("CloseBanner")) << window;
    Do("menu");
    EXPECT_TRUE(IsVisible("CloseBanner")) << window;
  }

  Tap({"OpenSettings", "GameTab", "Language", "English"});
  Do("wait 3");
  Do("key Space");
  EXPECT_TRUE(IsVisible("CloseBanner"));

  Do("new abc");
  EXPECT_FALSE(IsVisible("CloseBanner"));
  // Coming from a game, the menu is covered by the placement, so NewGame shows only after CloseAd.
  Do("scene Menu");
  Do("wait 0.1");
  EXPECT_FALSE(IsVisible("NewGame"));
  Tap({"CloseAd", "CloseBanner"});
  EXPECT_TRUE(IsVisible("NewGame"));
  EXPECT_FALSE(IsVisible("CloseBanner"));
}

TEST_F(Services, OpensTheLinksThatHaveASafeAddress) {
  // The first two schemes are opened; the file address is refused and leaves the single error line
  // counted at the end.
  Publish({{"storePage", "market://details?id=a"},
           {"communityChat", "https://example.org/chat"},
           {"donationPage", "file:///etc/passwd"}});
  Do("menu");
  std::vector<std::string> opened;
  // Opening a link logs an info line, so the order of these lines is the order of the taps.
  const Log::Listener listener([&](Log::Level level, const std::string& line) {
    if (level == Log::Level::kInfo) opened.push_back(line);
  });
  Tap({"StorePage", "CommunityChat", "Donate"});
  EXPECT_THAT(opened, testing::ElementsAre("Opening market://details?id=a", "Opening https://example.org/chat"));
  EXPECT_THAT(errors.Take(), testing::SizeIs(1));
}

TEST_F(Services, NumbersScreenshotsAcrossRestarts) {
  for (int run = 0; run < 2; ++run) {
    Restart();
    // Set after the restart in each run, so that both runs have a picture to save.
    Screen::Live().SetCapture([] { return "picture"; });
    Do("menu");
    Do("key L");
    // In a field it is only a letter.
    Tap({"NewGame", "SeedField"});
    Do("key L");
  }
  EXPECT_THAT(Storage::List("screenshots"), testing::ElementsAre("ScreenShot_0_1280.png", "ScreenShot_1_1280.png"));
}

TEST_F(Services, GoesOnWhenAScreenshotCannotBeWritten) {
  Screen::Live().SetCapture([] { return "picture"; });
  Do("menu");
  {
    // The fault lasts for this block alone, so the key press after it can write.
    const FailingIo fault(0);
    Do("key L");
    // Without this, a fault that never came into play could go unnoticed.
    EXPECT_TRUE(FailingIo::HasStruck());
  }
  EXPECT_THAT(errors.Take(), testing::ElementsAre(testing::HasSubstr("The screenshot was not written")));
  // The lost picture's number is taken again.
  Do("key L");
  EXPECT_THAT(Storage::List("screenshots"), testing::ElementsAre("ScreenShot_0_1280.png"));
}

}  // namespace
}  // namespace kessfall
