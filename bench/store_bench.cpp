// The store: 10,000 value sets then one flush, in a folder of the default
// temporary place (target: under 50 ms), and SaveState as the program's
// exit runs it (one replace).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/core/FaultInjection.h"
#include "platform/core/Registry.h"
#include "shell/state/SavedState.h"
#include "tests/support/TempDevice.h"

namespace {

constexpr int kValueSets = 10000;
// Names are reused across the sets, so the file stays the size of a real one
// grown by many values, not one of 10,000 distinct names.
constexpr int kDistinctNames = 100;

class StoreFolder {
 public:
  StoreFolder() {
    ::setenv("LECTARIA_CONFIG_DIR", folder_.path().c_str(), 1);
    plat::ResetRegistryForTesting();
  }
  ~StoreFolder() { plat::ResetRegistryForTesting(); }
  StoreFolder(const StoreFolder&) = delete;
  StoreFolder& operator=(const StoreFolder&) = delete;

 private:
  lct::test::TempFolder folder_{"lectaria-store-bench"};
};

void BM_TenThousandSetsThenOneFlush(benchmark::State& state) {
  const StoreFolder folder;
  std::u16string names[kDistinctNames];
  for (int i = 0; i < kDistinctNames; ++i) {
    for (const char c : "v" + std::to_string(i)) names[i] += static_cast<char16_t>(c);
  }
  plat::ResetFaults();
  for (auto _ : state) {
    plat::ScopedKey key;
    plat::RegCreateKeyExW(plat::HKEY_CURRENT_USER, u"SOFTWARE\\LCT", 0, nullptr,
                          plat::REG_OPTION_NON_VOLATILE, plat::KEY_ALL_ACCESS, nullptr, key.out(),
                          nullptr);
    for (int i = 0; i < kValueSets; ++i) {
      const plat::DWORD value = static_cast<plat::DWORD>(i);
      plat::RegSetValueExW(key.get(), names[i % kDistinctNames].c_str(), 0, plat::REG_DWORD,
                           reinterpret_cast<const plat::BYTE*>(&value), sizeof value);
    }
    if (plat::RegFlushKey(key.get()) != plat::ERROR_SUCCESS) state.SkipWithError("flush failed");
  }
  state.counters["replaces_per_run"] =
      static_cast<double>(plat::FaultCalls(plat::FaultPoint::StoreWrite)) /
      static_cast<double>(state.iterations());
}
BENCHMARK(BM_TenThousandSetsThenOneFlush)->Unit(benchmark::kMillisecond);

void BM_SaveState(benchmark::State& state) {
  const StoreFolder folder;
  lct::SaveState(0, 0, 0, 0);  // the key exists, as after the first start
  plat::ResetFaults();
  plat::DWORD i = 0;
  for (auto _ : state) {
    ++i;
    lct::SaveState(i, i, i, i);
  }
  state.counters["replaces_per_save"] =
      static_cast<double>(plat::FaultCalls(plat::FaultPoint::StoreWrite)) /
      static_cast<double>(state.iterations());
}
BENCHMARK(BM_SaveState)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
