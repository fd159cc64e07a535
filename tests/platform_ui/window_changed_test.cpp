// A back end that draws hears of a window's text and enabled state as they
// change, though no repaint was asked for.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Backend.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"

namespace plat {
namespace {

struct ChangeRecorder : Backend {
  std::vector<HWND> changed;
  void WindowChanged(HWND window) override { changed.push_back(window); }
  int ShowMessageBox(HWND, std::u16string_view, std::u16string_view, UINT) override { return IDOK; }
  bool ShellExecute(const ShellRequest&) override { return false; }
};

class WindowChangedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWindowSystem();
    SetBackend(&recorder_);
  }
  void TearDown() override { ResetWindowSystem(); }
  ChangeRecorder recorder_;
};

TEST_F(WindowChangedTest, TextAndEnabledStateReportTheirWindow) {
  HWND label = CreateWindowExW(0, WC_STATICW, u"a", WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(label, nullptr);
  recorder_.changed.clear();
  SetWindowTextW(label, u"b");
  EXPECT_EQ(recorder_.changed, std::vector<HWND>{label});
  EnableWindow(label, FALSE);
  EnableWindow(label, FALSE);  // no change: nothing to report
  EnableWindow(label, TRUE);
  EXPECT_EQ(recorder_.changed, (std::vector<HWND>{label, label, label}));
}

}  // namespace
}  // namespace plat
