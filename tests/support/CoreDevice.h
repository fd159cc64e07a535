// What a test of the cores starts from: a fresh device root, code page
// 1251 and every record reset, all undone when it goes. Header only: the
// test that uses it links the library core.
#pragma once

#include <string_view>

#include "platform/core/CodePage.h"
#include "tests/support/CoreRecords.h"
#include "tests/support/TempDevice.h"

namespace lct::test {

class CoreDevice {
 public:
  CoreDevice() = default;
  CoreDevice(const CoreDevice&) = delete;
  CoreDevice& operator=(const CoreDevice&) = delete;
  ~CoreDevice() {
    ResetCoreRecords();
    plat::ResetAnsiCodePageForTesting();
  }

  // False when the device root or the code page cannot be set.
  bool Create(std::string_view prefix) {
    if (!device_.Create(prefix) || !plat::SetAnsiCodePage(1251)) return false;
    ResetCoreRecords();
    return true;
  }

  bool WriteFile(std::string_view relative, std::string_view bytes) const {
    return device_.WriteFile(relative, bytes);
  }

 private:
  TempDevice device_;
};

}  // namespace lct::test
