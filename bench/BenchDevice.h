// The device of a benchmark: a temporary folder whose start folder the
// benchmark fills, with an empty store beside it; the application is reset
// and everything removed at the end.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string_view>

#include "app/AppReset.h"
#include "tests/support/TempDevice.h"

namespace lct::bench {

class BenchDevice {
 public:
  BenchDevice(std::string_view prefix,
              const std::function<void(const std::filesystem::path& start)>& fill) {
    if (!device_.Create(prefix)) std::abort();
    fill(device_.root() / "Start");
    device_.UseStoreFolder("store");
  }
  BenchDevice(const BenchDevice&) = delete;
  BenchDevice& operator=(const BenchDevice&) = delete;
  ~BenchDevice() { ResetApplication(); }

 private:
  test::TempDevice device_;
};

}  // namespace lct::bench
