/*
 * Checks how long loaded textures live: dropping unused ones frees those that nothing holds, and
 * the next request reads them again. The tests watch through weak pointers, a per-asset cache and
 * a memory count, none of which keeps a value alive. Each picture is confined to a scope or a
 * temporary, so that it is unused by the time of the drop.
 */
#include "platform/content/content.h"

#include "platform/content/asset_memory.h"
#include "platform/render/asset_cache.h"
#include "platform/render/texture.h"
#include "support/engine_test.h"

namespace kessfall {
namespace {

using ContentTest = EngineTest;

constexpr const char* kPicture = "loading/cwm";

TEST_F(ContentTest, LetsGoOfWhatNothingHoldsAndReadsItAgainWhenNextUsed) {
  const Asset<Texture> held = Content::Get<Texture>("loading/blinking");
  EXPECT_GT(held->width, 0);
  const std::weak_ptr<const void> heldPixels = held.Lifetime();
  std::weak_ptr<const void> pixels;
  int width = 0;
  {
    const Asset<Texture> picture = Content::Get<Texture>(kPicture);
    width = picture->width;
    pixels = picture.Lifetime();
  }
  const Asset<Texture> made = Content::Add<Texture>("made", Texture{.width = 2, .height = 1});
  const std::weak_ptr<const void> madePixels = made.Lifetime();

  // At least one, as textures left unused by earlier work may go in the same sweep.
  EXPECT_GE(Content::DropUnused<Texture>(), 1);
  EXPECT_TRUE(pixels.expired());
  EXPECT_FALSE(heldPixels.expired());
  EXPECT_EQ(madePixels.lock().get(), &*made);  // made at run time, with no file to read it again from
  EXPECT_EQ(Content::Get<Texture>(kPicture)->width, width);
  // Exactly one this time: the picture was read again by the line above and let go at its end. The
  // next sweep finds nothing.
  EXPECT_EQ(Content::DropUnused<Texture>(), 1);
  EXPECT_EQ(Content::DropUnused<Texture>(), 0);
}

TEST_F(ContentTest, WhatADeviceKeepsForAnAssetGoesWithItsValue) {
  AssetCache<Texture, int> cache;
  int made = 0;
  // Returns 1, 2 and so on, so the number in the cache tells whether an entry was kept or made
  // anew.
  const auto make = [&](const Texture&) { return ++made; };
  EXPECT_EQ(cache.Get(Content::Get<Texture>(kPicture), make), 1);
  EXPECT_EQ(cache.Get(Content::Get<Texture>(kPicture), make), 1);
  EXPECT_EQ(cache.Size(), 1);

  // A device's copy of a dropped value goes too, and one is made again from the value read anew.
  Content::DropUnused<Texture>();
  // Comes after the drop, because an entry expires only when its texture is gone.
  cache.DropExpired();
  EXPECT_EQ(cache.Size(), 0);
  EXPECT_EQ(cache.Get(Content::Get<Texture>(kPicture), make), 2);
}

TEST_F(ContentTest, CountsTheMemoryOfWhatWasReadForAsLongAsItIsHeld) {
  // Makes sure the picture is not loaded yet. Otherwise getting it would read nothing and the
  // difference would be 0.
  Content::DropUnused<Texture>();
  const size_t before = AssetMemory();
  size_t pixels = 0;
  size_t held = 0;
  {
    const Asset<Texture> picture = Content::Get<Texture>(kPicture);
    pixels = picture->pixels.size() * sizeof(Pixel);
    held = AssetMemory() - before;
    EXPECT_GE(held, pixels);
    // What is counted beyond the pixels themselves must stay below a tenth of their size.
    EXPECT_LT(held, pixels + pixels / 10);
    // Reading it again reads nothing.
    EXPECT_EQ(Content::Get<Texture>(kPicture)->width, picture->width);
    EXPECT_EQ(AssetMemory() - before, held);
  }
  Content::DropUnused<Texture>();
  EXPECT_EQ(AssetMemory(), before);
}

}  // namespace
}  // namespace kessfall
