// PumpAndCheckCancel on an empty queue with the progress window open: the
// poll a search makes after every line (about 100,000 per whole Bible).
#include <benchmark/benchmark.h>

#include <string_view>

#include "shell/AppWindows.h"
#include "shell/Progress.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Window.h"
#include "resources/AppResources.h"

namespace {

// A back end with input of its own, as the GUI's, that never has any.
struct IdleInputBackend : plat::Backend {
  bool PollsInput() const override { return true; }
  int ShowMessageBox(plat::HWND, std::u16string_view, std::u16string_view, plat::UINT) override {
    return plat::IDOK;
  }
  bool ShellExecute(const plat::ShellRequest&) override { return false; }
};

void OpenProgressWindow() {
  plat::ResetWindowSystem();
  plat::ResetResources();
  lct::ResetProgress();
  lct::ResetAppWindows();
  lct::RegisterAppResources(nullptr);
  lct::OpenProgress(5);
}

void Poll(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lct::PumpAndCheckCancel());
  if (lct::ProgressWindow() == nullptr || lct::PumpAndCheckCancel()) state.SkipWithError("no open window");
  state.SetItemsProcessed(state.iterations());
}

void BM_PumpHeadless(benchmark::State& state) {
  OpenProgressWindow();
  Poll(state);
}
BENCHMARK(BM_PumpHeadless)->Unit(benchmark::kNanosecond);

void BM_PumpWithPollingBackend(benchmark::State& state) {
  OpenProgressWindow();
  IdleInputBackend backend;
  plat::SetBackend(&backend);
  Poll(state);
  plat::SetBackend(nullptr);
}
BENCHMARK(BM_PumpWithPollingBackend)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
