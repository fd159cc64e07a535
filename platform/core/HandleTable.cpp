#include "platform/core/HandleTable.h"

#include <cstdint>
#include <unordered_map>
#include <utility>

#include "platform/core/Files.h"

namespace plat {

namespace {

// Far from 0 and -1, and spaced so an off-by-one pointer is not a handle.
constexpr std::uintptr_t kFirstToken = 0x10000;
constexpr std::uintptr_t kTokenStep = 0x10;

struct Table {
  std::unordered_map<std::uintptr_t, std::unique_ptr<HandleObject>> objects;
  std::uintptr_t next = kFirstToken;
};

Table& TheTable() {
  static Table table;
  return table;
}

std::uintptr_t TokenOf(HANDLE handle) { return reinterpret_cast<std::uintptr_t>(handle); }

}  // namespace

HANDLE AddHandle(std::unique_ptr<HandleObject> object) {
  Table& table = TheTable();
  std::uintptr_t token = table.next;
  table.next += kTokenStep;
  table.objects.emplace(token, std::move(object));
  return reinterpret_cast<HANDLE>(token);
}

HandleObject* LookUpHandle(HANDLE handle, HandleKind kind) {
  Table& table = TheTable();
  auto found = table.objects.find(TokenOf(handle));
  if (found == table.objects.end() || found->second->Kind() != kind) return nullptr;
  return found->second.get();
}

bool RemoveHandle(HANDLE handle, HandleKind kind) {
  Table& table = TheTable();
  auto found = table.objects.find(TokenOf(handle));
  if (found == table.objects.end() || found->second->Kind() != kind) return false;
  // Erase first, destroy after: a destructor that touches the table sees a
  // consistent one.
  std::unique_ptr<HandleObject> object = std::move(found->second);
  table.objects.erase(found);
  return true;
}

// Any object that says CloseHandle may close it; the others keep their own
// closing calls, as on the device.
BOOL CloseHandle(HANDLE object) {
  Table& table = TheTable();
  auto found = table.objects.find(TokenOf(object));
  if (found == table.objects.end() || !found->second->ClosedByCloseHandle()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  std::unique_ptr<HandleObject> closing = std::move(found->second);
  table.objects.erase(found);
  return TRUE;
}

std::size_t CountHandles(HandleKind kind) {
  std::size_t count = 0;
  for (const auto& [token, object] : TheTable().objects) {
    if (object->Kind() == kind) ++count;
  }
  return count;
}

}  // namespace plat
