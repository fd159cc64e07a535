// The recording parent of tests/support for the tests of the built-in
// controls, headless.
#pragma once

#include "platform/ui/Clipboard.h"
#include "platform/ui/Controls.h"
#include "platform/ui/SimInput.h"
#include "platform/ui/Window.h"
#include "tests/support/ControlFixture.h"

namespace controls_test {

using namespace plat;
using lct::test::Index;
using lct::test::Note;
using lct::test::ParentRecord;
using lct::test::Record;
using lct::test::Text;

class ControlTest : public lct::test::ControlFixture {
 protected:
  void SetUp() override {
    ResetWindowSystem();  // the control switches and the clipboard too
    MakeParent({u"ControlTestParent", u"Parent", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 240, 320});
  }

  void TearDown() override {
    Record() = ParentRecord{};
    ResetWindowSystem();
  }

  HWND Make(LPCWSTR className, DWORD style, int id, LPCWSTR text = u"", int width = 100, int height = 20) {
    return MakeAt(className, style, id, text, 10, 10, width, height);
  }
};

}  // namespace controls_test
