/*
 * Asks the driver for its way out of a seeded game, which has to include hearing the computer out,
 * and checks that it finds no way on when one of four items is ruled out.
 */
#include "support/scenario_test.h"

namespace kessfall {
namespace {

using testing::Contains;
using testing::HasSubstr;

class WayOut : public ScenarioTest {
 protected:
  void Begin(std::string_view seed) {
    Do("new {}", seed);
    Do("console godmode");
    Do("console notarget");
    Do("wait 3");
  }
};

TEST_F(WayOut, IsFoundWithEveryCardAndLostWithoutOne) {
  Begin("dorgo");
  EXPECT_THAT(Do("wayout")["steps"], Contains("hear the computer out"));
  for (const std::string item : {"key1", "key3", "key5", "hand"}) {
    const drive::Json answer = driver->Execute("wayout " + item);
    EXPECT_THAT(answer.value("error", ""), HasSubstr("no way on")) << item;
  }
}

}  // namespace
}  // namespace kessfall
