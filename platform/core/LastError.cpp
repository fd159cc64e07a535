// The calling thread's last error. The program has one thread, so one value.
#include "platform/core/Types.h"

namespace plat {

namespace {
DWORD gLastError = 0;
}  // namespace

DWORD GetLastError() { return gLastError; }

void SetLastError(DWORD code) { gLastError = code; }

}  // namespace plat
