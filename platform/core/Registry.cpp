#include "platform/core/Registry.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/core/RegistryFile.h"
#include "platform/core/RegistryFormat.h"
#include "platform/core/RegistryTree.h"

namespace plat {
namespace {

constexpr LONG kSuccess = ERROR_SUCCESS;
constexpr LONG kNotFound = static_cast<LONG>(ERROR_FILE_NOT_FOUND);
constexpr LONG kInvalidHandle = static_cast<LONG>(ERROR_INVALID_HANDLE);
constexpr LONG kInvalidParameter = static_cast<LONG>(ERROR_INVALID_PARAMETER);
constexpr LONG kMoreData = static_cast<LONG>(ERROR_MORE_DATA);
// Open keys are numbered from here; tokens are never reused, not even after a
// reset, so a stale key handle is never taken for a newer one.
constexpr std::uintptr_t kFirstKeyToken = 0x1000;

// The process-wide store: the tree loaded from the file, and the open keys.
// A key's node lives as long as the tree: keys are never deleted, except a
// key whose creation could not be saved, which no handle points at yet.
// `dirty` says the tree holds changes the file has not.
struct Store {
  bool loaded = false;
  bool inMemory = false;
  bool dirty = false;
  bool flushAtExit = false;
  std::string path;
  RegistryKey root{std::u16string(kRegistryRootName)};
  std::unordered_map<std::uintptr_t, RegistryKey*> open;
  std::uintptr_t nextToken = kFirstKeyToken;
};

std::mutex gMutex;
Store gStore;

void FlushAtExit();

Store& LoadedStore() {
  if (!gStore.loaded) {
    gStore.root.Clear();
    gStore.dirty = false;
    if (!gStore.inMemory) {
      // Resolved once: every save of this run goes to the same file.
      gStore.path = ResolveRegistryTarget(RegistryFilePath());
      RemoveStaleRegistryTemporaries(gStore.path);
      ParseRegistryText(ReadRegistryFile(gStore.path), gStore.root);
      if (!gStore.flushAtExit) gStore.flushAtExit = std::atexit(FlushAtExit) == 0;
    }
    bool created = false;
    gStore.root.GetOrAddChild(kRegistrySoftwareName, &created);
    gStore.loaded = true;
  }
  return gStore;
}

RegistryKey* KeyOf(Store& store, HKEY key) {
  if (key == HKEY_CURRENT_USER) return &store.root;
  const auto it = store.open.find(reinterpret_cast<std::uintptr_t>(key));
  return it == store.open.end() ? nullptr : it->second;
}

HKEY OpenHandle(Store& store, RegistryKey* node) {
  const std::uintptr_t token = store.nextToken++;
  store.open.emplace(token, node);
  return reinterpret_cast<HKEY>(token);
}

// One replace of the whole file for every change since the last one. A
// change that cannot be saved stays in memory and dirty, so the next flush
// (at the latest at exit) tries again.
LONG Flush(Store& store) {
  if (!store.dirty) return kSuccess;
  if (!store.inMemory) {
    if (const LONG rc = ReplaceRegistryFile(store.path, FormatRegistryText(store.root));
        rc != kSuccess) {
      return rc;
    }
  }
  store.dirty = false;
  return kSuccess;
}

void FlushAtExit() {
  const std::lock_guard lock(gMutex);
  if (gStore.loaded) Flush(gStore);
}

std::u16string_view NameOf(LPCWSTR name) {
  return name == nullptr ? std::u16string_view() : std::u16string_view(name);
}

}  // namespace

LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD /*options*/, REGSAM /*desired*/, HKEY* result) {
  if (result == nullptr) return kInvalidParameter;
  *result = nullptr;
  const std::lock_guard lock(gMutex);
  Store& store = LoadedStore();
  RegistryKey* node = KeyOf(store, key);
  if (node == nullptr) return kInvalidHandle;
  const auto levels = SplitRegistryPath(NameOf(subKey));
  if (!levels) return kInvalidParameter;
  for (const std::u16string_view level : *levels) {
    node = node->FindChild(level);
    if (node == nullptr) return kNotFound;
  }
  *result = OpenHandle(store, node);
  return kSuccess;
}

LONG RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD /*reserved*/, LPWSTR /*className*/,
                     DWORD options, REGSAM /*desired*/, SECURITY_ATTRIBUTES* /*security*/,
                     HKEY* result, DWORD* disposition) {
  if (result == nullptr || subKey == nullptr) return kInvalidParameter;
  *result = nullptr;
  if (options != REG_OPTION_NON_VOLATILE) return kInvalidParameter;
  const std::lock_guard lock(gMutex);
  Store& store = LoadedStore();
  RegistryKey* node = KeyOf(store, key);
  if (node == nullptr) return kInvalidHandle;
  const auto levels = SplitRegistryPath(subKey);
  if (!levels) return kInvalidParameter;

  // The first level made here and its parent, to undo a creation that cannot
  // be saved.
  RegistryKey* firstParent = nullptr;
  RegistryKey* firstCreated = nullptr;
  for (const std::u16string_view level : *levels) {
    RegistryKey* parent = node;
    bool created = false;
    node = parent->GetOrAddChild(level, &created);
    if (created && firstCreated == nullptr) {
      firstParent = parent;
      firstCreated = node;
    }
  }
  // A new key is saved at once, so the key returned survives the program
  // even when no value is ever set in it; that save carries every change
  // made before it.
  if (firstCreated != nullptr) {
    store.dirty = true;
    if (const LONG rc = Flush(store); rc != kSuccess) {
      firstParent->RemoveChild(firstCreated);
      return rc;
    }
  }
  *result = OpenHandle(store, node);
  if (disposition != nullptr) {
    *disposition = firstCreated != nullptr ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  }
  return kSuccess;
}

LONG RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD /*reserved*/, DWORD type, const BYTE* data,
                    DWORD dataSize) {
  const std::u16string_view name = NameOf(valueName);
  if ((data == nullptr && dataSize > 0) || dataSize > kMaxRegistryValueSize ||
      name.size() > kMaxRegistryValueNameLength) {
    return kInvalidParameter;
  }
  const std::lock_guard lock(gMutex);
  Store& store = LoadedStore();
  RegistryKey* node = KeyOf(store, key);
  if (node == nullptr) return kInvalidHandle;

  std::vector<BYTE> bytes(dataSize);
  if (dataSize > 0) std::memcpy(bytes.data(), data, dataSize);
  node->SetValue(name, type, std::move(bytes));
  store.dirty = true;
  return kSuccess;
}

LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, DWORD* reserved, DWORD* type, BYTE* data,
                      DWORD* dataSize) {
  if (reserved != nullptr || (data != nullptr && dataSize == nullptr)) return kInvalidParameter;
  const std::lock_guard lock(gMutex);
  Store& store = LoadedStore();
  const RegistryKey* node = KeyOf(store, key);
  if (node == nullptr) return kInvalidHandle;
  const RegistryValue* value = node->FindValue(NameOf(valueName));
  if (value == nullptr) return kNotFound;

  const DWORD size = static_cast<DWORD>(value->data.size());
  if (type != nullptr) *type = value->type;
  if (data != nullptr) {
    if (*dataSize < size) {
      *dataSize = size;
      return kMoreData;
    }
    if (size > 0) std::memcpy(data, value->data.data(), size);
  }
  if (dataSize != nullptr) *dataSize = size;
  return kSuccess;
}

LONG RegFlushKey(HKEY key) {
  const std::lock_guard lock(gMutex);
  Store& store = LoadedStore();
  if (KeyOf(store, key) == nullptr) return kInvalidHandle;
  return Flush(store);
}

LONG RegCloseKey(HKEY key) {
  if (key == HKEY_CURRENT_USER) return kSuccess;
  const std::lock_guard lock(gMutex);
  if (gStore.open.erase(reinterpret_cast<std::uintptr_t>(key)) == 0) return kInvalidHandle;
  return gStore.open.empty() ? Flush(gStore) : kSuccess;
}

namespace {

void DropStore(bool inMemory) {
  const std::lock_guard lock(gMutex);
  gStore.loaded = false;
  gStore.inMemory = inMemory;
  gStore.dirty = false;
  gStore.path.clear();
  gStore.open.clear();
  gStore.root.Clear();
}

}  // namespace

void UseRegistryInMemory() {
  DropStore(true);
}

void ResetRegistryForTesting() {
  DropStore(false);
}

}  // namespace plat
