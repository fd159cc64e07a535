#include "platform/ui/Backend.h"

#include "platform/ui/WindowInternal.h"
#include "platform/ui/headless/Headless.h"

namespace plat {

namespace {

Backend* gBackend = nullptr;
// Read on every PeekMessageW, so kept apart from the virtual call.
bool gBackendPolls = false;

}  // namespace

void SetBackend(Backend* backend) {
  gBackend = backend;
  gBackendPolls = backend != nullptr && backend->PollsInput();
}

Backend& CurrentBackend() { return gBackend != nullptr ? *gBackend : headless::TheBackend(); }

namespace detail {

bool BackendPollsInput() { return gBackendPolls; }

Backend* InstalledBackend() { return gBackend; }

}  // namespace detail

}  // namespace plat
