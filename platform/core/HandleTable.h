// The layer's one table of kernel-style handles (files, enumerations, heaps).
//
// A handle is a token that is looked up here, never dereferenced: a null,
// forged, closed or wrong-kind handle is simply not found, and tokens are
// never reused, so a stale handle cannot reach a newer object.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/core/Types.h"

namespace plat {

enum class HandleKind { File, Find, Heap, Other };

class HandleObject {
 public:
  HandleObject() = default;
  HandleObject(const HandleObject&) = delete;
  HandleObject& operator=(const HandleObject&) = delete;
  virtual ~HandleObject() = default;
  virtual HandleKind Kind() const = 0;
  // Whether CloseHandle may close it (FindClose and HeapDestroy close the
  // others).
  virtual bool ClosedByCloseHandle() const { return false; }
};

// Takes ownership; returns the new handle (never null or
// INVALID_HANDLE_VALUE).
HANDLE AddHandle(std::unique_ptr<HandleObject> object);

// The object behind `handle` when it is of `kind`, else null.
HandleObject* LookUpHandle(HANDLE handle, HandleKind kind);

template <typename T>
T* LookUpHandleAs(HANDLE handle, HandleKind kind) {
  return static_cast<T*>(LookUpHandle(handle, kind));
}

// Destroys the object behind `handle` when it is of `kind`; false if none.
bool RemoveHandle(HANDLE handle, HandleKind kind);

// Open handles of a kind, for tests that check nothing is left open.
std::size_t CountHandles(HandleKind kind);

}  // namespace plat
