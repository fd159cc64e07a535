// The registry's keys and values in memory.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Types.h"

namespace plat {

// Levels below HKEY_CURRENT_USER; a deeper path is refused.
inline constexpr std::size_t kMaxRegistryKeyDepth = 512;

inline constexpr std::u16string_view kRegistryRootName = u"HKEY_CURRENT_USER";
inline constexpr std::u16string_view kRegistrySoftwareName = u"SOFTWARE";

struct RegistryValue {
  std::u16string name;
  DWORD type = 0;
  std::vector<BYTE> data;
};

// Keys and values keep their order of creation, so the file keeps its order
// from one write to the next. Both are indexed by their folded names, so a
// file of many thousand entries still loads in linear time.
class RegistryKey {
 public:
  explicit RegistryKey(std::u16string name) : name_(std::move(name)) {}

  const std::u16string& name() const { return name_; }
  const std::vector<std::unique_ptr<RegistryKey>>& children() const { return children_; }
  const std::vector<RegistryValue>& values() const { return values_; }

  RegistryKey* FindChild(std::u16string_view name) const;
  // The existing child of that name, or a new one.
  RegistryKey* GetOrAddChild(std::u16string_view name, bool* created);
  void RemoveChild(const RegistryKey* child);

  const RegistryValue* FindValue(std::u16string_view name) const;
  // Replaces the data of a value of that name, keeping the name's spelling,
  // or adds the value.
  void SetValue(std::u16string_view name, DWORD type, std::vector<BYTE> data);

  void Clear();

 private:
  void Reindex();

  std::u16string name_;
  std::vector<std::unique_ptr<RegistryKey>> children_;
  std::vector<RegistryValue> values_;
  std::unordered_map<std::u16string, std::size_t> childIndex_;
  std::unordered_map<std::u16string, std::size_t> valueIndex_;
};

// Names compare ignoring letter case, as the handheld's registry does.
bool RegistryNamesEqual(std::u16string_view a, std::u16string_view b);

// A key name: 1 to kMaxRegistryKeyNameLength units, no backslash (the path
// separator), no control character, no lone surrogate.
bool IsValidRegistryKeyName(std::u16string_view name);

// "A\\B\\C" as its levels; nullopt when a level is not a valid key name or
// the path is deeper than kMaxRegistryKeyDepth. The empty path has no levels.
std::optional<std::vector<std::u16string_view>> SplitRegistryPath(std::u16string_view path);

}  // namespace plat
