/*
 * Holds a tree of named keys with their values, and checks names and backslash paths. A key keeps
 * children and values in vectors, while two maps take a folded name to a position there, so adding
 * writes both and removal ends in Reindex. A parent owns its children, so removing one frees its
 * whole subtree.
 */
#include "platform/core/RegistryTree.h"

#include <algorithm>

#include "platform/core/NameFold.h"
#include "platform/core/Registry.h"
#include "platform/core/Utf8.h"

namespace plat {

bool RegistryNamesEqual(std::u16string_view a, std::u16string_view b) {
  return EqualUtf16Folded(a, b);
}

bool IsValidRegistryKeyName(std::u16string_view name) {
  if (name.empty() || name.size() > kMaxRegistryKeyNameLength) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char16_t unit = name[i];
    if (unit == u'\\' || unit < 0x20 || unit == 0x7F) return false;
    if (IsHighSurrogate(unit)) {
      if (i + 1 >= name.size() || !IsLowSurrogate(name[i + 1])) return false;
      // Steps over the low half of the pair, which the next round would otherwise reject as a lone
      // surrogate.
      ++i;
    } else if (IsLowSurrogate(unit)) {
      return false;
    }
  }
  return true;
}

// The levels are views into the caller's text and must not outlive it. A leading, trailing or
// doubled backslash gives an empty level, so "A\\" is refused.
std::optional<std::vector<std::u16string_view>> SplitRegistryPath(std::u16string_view path) {
  std::vector<std::u16string_view> levels;
  if (path.empty()) return levels;
  while (true) {
    const std::size_t end = path.find(u'\\');
    const std::u16string_view level = path.substr(0, end);
    if (!IsValidRegistryKeyName(level) || levels.size() >= kMaxRegistryKeyDepth) {
      return std::nullopt;
    }
    levels.push_back(level);
    if (end == std::u16string_view::npos) return levels;
    path.remove_prefix(end + 1);
  }
}

RegistryKey* RegistryKey::FindChild(std::u16string_view name) const {
  const auto it = childIndex_.find(FoldUtf16Case(name));
  return it == childIndex_.end() ? nullptr : children_[it->second].get();
}

RegistryKey* RegistryKey::GetOrAddChild(std::u16string_view name, bool* created) {
  // The size before the push is the position the new child will take; for a folded name already
  // present, try_emplace changes nothing and `it` leads to the existing child.
  const auto [it, added] = childIndex_.try_emplace(FoldUtf16Case(name), children_.size());
  *created = added;
  if (added) children_.push_back(std::make_unique<RegistryKey>(std::u16string(name)));
  return children_[it->second].get();
}

void RegistryKey::RemoveChild(const RegistryKey* child) {
  // Erasing moves later children down, so with three children, removing position 1 leaves the
  // map's 2 stale until Reindex.
  std::erase_if(children_, [&](const auto& c) { return c.get() == child; });
  Reindex();
}

const RegistryValue* RegistryKey::FindValue(std::u16string_view name) const {
  const auto it = valueIndex_.find(FoldUtf16Case(name));
  return it == valueIndex_.end() ? nullptr : &values_[it->second];
}

// Adding may reallocate values_, which invalidates pointers from FindValue.
void RegistryKey::SetValue(std::u16string_view name, DWORD type, std::vector<BYTE> data) {
  const auto [it, added] = valueIndex_.try_emplace(FoldUtf16Case(name), values_.size());
  if (added) {
    values_.push_back(RegistryValue{std::u16string(name), type, std::move(data)});
    return;
  }
  RegistryValue& value = values_[it->second];
  value.type = type;
  value.data = std::move(data);
}

void RegistryKey::Clear() {
  children_.clear();
  values_.clear();
  Reindex();
}

// Only undoing a key creation that could not be saved removes entries, so
// rebuilding is rare.
void RegistryKey::Reindex() {
  childIndex_.clear();
  for (std::size_t i = 0; i < children_.size(); ++i) {
    childIndex_.emplace(FoldUtf16Case(children_[i]->name()), i);
  }
  valueIndex_.clear();
  for (std::size_t i = 0; i < values_.size(); ++i) {
    valueIndex_.emplace(FoldUtf16Case(values_[i].name), i);
  }
}

}  // namespace plat
