// A save killed at any moment, as a logout's SIGKILL or a power cut would:
// the store left behind holds the old position or the new one, whole.
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <thread>

#include "RobustnessFixture.h"
#include "platform/core/Registry.h"
#include "shell/state/SavedState.h"
#include "tests/support/ChildProcess.h"

namespace robustness_test {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 40;
constexpr int kMaxDelayMicroseconds = 3000;

class StoreKillTest : public RobustnessTest {};

struct Position {
  plat::DWORD source = 0, book = 0, chapter = 0, searchMode = 0;
};

Position LoadedPosition() {
  plat::ResetRegistryForTesting();
  Position p;
  lct::LoadState(&p.source, &p.book, &p.chapter, &p.searchMode);
  return p;
}

TEST_F(StoreKillTest, AKilledSaveLeavesTheOldOrTheNewPosition) {
  ASSERT_EQ(lct::SaveState(1, 1, 1, 1), plat::ERROR_SUCCESS);
  std::mt19937 random(7);
  std::uniform_int_distribution<int> delay(0, kMaxDelayMicroseconds);
  for (int run = 0; run < kKills; ++run) {
    SCOPED_TRACE(run);
    const Position before = LoadedPosition();
    // Each save moves every value on together; a mixed store shows at once.
    const std::unique_ptr<lct::test::Child> writer = lct::test::Child::Fork([&before] {
      for (plat::DWORD i = before.source + 1;; ++i) lct::SaveState(i, i, i, i);
    });
    ASSERT_TRUE(writer);
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    writer->Signal(SIGKILL);
    ASSERT_TRUE(writer->Wait());
    const Position after = LoadedPosition();
    EXPECT_GE(after.source, before.source);
    EXPECT_EQ(after.book, after.source);
    EXPECT_EQ(after.chapter, after.source);
    EXPECT_EQ(after.searchMode, after.source);
  }
  // What the killed writers left is cleared by the next start.
  plat::ResetRegistryForTesting();
  lct::LoadState(nullptr, nullptr, nullptr, nullptr);
  for (const auto& entry : fs::directory_iterator(root_ / "store")) {
    EXPECT_EQ(entry.path().filename(), "registry.txt") << "left behind: " << entry.path();
  }
}

}  // namespace
}  // namespace robustness_test
