// "Fail the Nth call" switches for the services where data can be lost.
//
// A test arms a point with SetFault(point, n); the nth call of that service
// from then on fails as a real failure would (no handle, FALSE,
// INVALID_FILE_SIZE, nullptr), and the calls before it succeed. A test that
// loops n = 1, 2, ... stops when FaultTriggered says the armed call was never
// reached. ResetFaults disarms every point; test fixtures call it.
#pragma once

namespace plat {

enum class FaultPoint {
  FileOpen,    // CreateFileW
  FileRead,    // ReadFile
  FileSize,    // GetFileSize
  HeapAlloc,   // HeapAlloc, and HeapReAlloc when it must allocate
  HeapCreate,  // HeapCreate
  StoreWrite,  // a write of the persistent store
};

// Arms `point`: its nth call from now fails (n >= 1), and with `persistent`
// every call after it too. n <= 0 disarms the point.
void SetFault(FaultPoint point, int n, bool persistent = false);

// Called by each service at the start of every call: counts the call and
// says whether it must fail.
bool ShouldFail(FaultPoint point);

// Whether the armed failure of `point` has happened since SetFault.
bool FaultTriggered(FaultPoint point);

// Calls of `point` counted since it was last armed or reset.
int FaultCalls(FaultPoint point);

void ResetFaults();

}  // namespace plat
