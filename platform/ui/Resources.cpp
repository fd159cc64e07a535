/*
 * Keeps registered resources in one table keyed by kind and 16-bit id, and serves them in two
 * ways. The typed Find functions go straight to the table. The classic route has FindResourceW
 * turn a key into a number posing as a handle, which LoadResource decodes and looks up again. Both
 * routes hand out pointers into the table, which last until the entry is replaced or the table
 * cleared.
 */
#include "platform/ui/Resources.h"

#include <map>
#include <memory>
#include <utility>
#include <variant>

#include "platform/core/Strings.h"
#include "platform/ui/WindowInternal.h"

namespace plat {

namespace {

// 1 dialog unit = 3/2 pixels, both ways.
constexpr int kPixelsPerTwoUnits = 3;
constexpr int kUnitsDivisor = 2;

// The values equal the RT_ numbers, so FindResourceW can use the number inside its type argument
// as a key without translating it.
enum class Kind : WORD { Icon = 3, Menu = 4, Dialog = 5, String = 6, RcData = 10 };

using Data = std::variant<DialogTemplate, MenuTemplate, MenuBarTemplate, IconTemplate, std::u16string>;

// Resource handles encode type and id, so a forged one is simply not found.
constexpr std::uintptr_t kResourceTokenBase = std::uintptr_t{1} << 32;
// Dialog 100 becomes 0x50064, shifted left by two 0x140190, and with the base added 0x100140190.
// The base needs a 64-bit uintptr_t.
constexpr int kKindShift = 16;
constexpr int kTokenShift = 2;

using Key = std::pair<WORD, WORD>;  // kind, id

std::map<Key, std::unique_ptr<Data>>& Table() {
  static std::map<Key, std::unique_ptr<Data>> table;
  return table;
}

void Register(Kind kind, int id, Data data) {
  // The id is cut to 16 bits, so ids 65536 apart share an entry. Replacing an entry destroys the
  // old object.
  Table()[{static_cast<WORD>(kind), static_cast<WORD>(id)}] = std::make_unique<Data>(std::move(data));
}

// Gives null both for a missing key and for an entry holding another type than T.
template <class T>
const T* Lookup(Kind kind, int id) {
  auto found = Table().find({static_cast<WORD>(kind), static_cast<WORD>(id)});
  if (found == Table().end()) return nullptr;
  return std::get_if<T>(found->second.get());
}

Data* FromToken(HRSRC resource) {
  auto token = reinterpret_cast<std::uintptr_t>(resource);
  if (token < kResourceTokenBase) return nullptr;
  token = (token - kResourceTokenBase) >> kTokenShift;
  Key key{static_cast<WORD>(token >> kKindShift), static_cast<WORD>(token & 0xFFFF)};
  auto found = Table().find(key);
  return found == Table().end() ? nullptr : found->second.get();
}

}  // namespace

void RegisterResource(int id, DialogTemplate dialog) { Register(Kind::Dialog, id, std::move(dialog)); }
void RegisterResource(int id, MenuTemplate menu) { Register(Kind::Menu, id, std::move(menu)); }
void RegisterResource(int id, MenuBarTemplate menuBar) { Register(Kind::RcData, id, std::move(menuBar)); }
void RegisterResource(int id, IconTemplate icon) { Register(Kind::Icon, id, std::move(icon)); }
void RegisterResource(int id, std::u16string text) { Register(Kind::String, id, std::move(text)); }

void ResetResources() { Table().clear(); }

HRSRC FindResourceW(HMODULE /*module*/, LPCWSTR name, LPCWSTR type) {
  if (name == nullptr || type == nullptr || !IS_INTRESOURCE(name) || !IS_INTRESOURCE(type)) return nullptr;
  auto id = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name));
  auto kind = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(type));
  if (Table().find({kind, id}) == Table().end()) return nullptr;
  std::uintptr_t token = (static_cast<std::uintptr_t>(kind) << kKindShift) | id;
  return reinterpret_cast<HRSRC>(kResourceTokenBase + (token << kTokenShift));
}

HGLOBAL LoadResource(HMODULE /*module*/, HRSRC resource) {
  Data* data = FromToken(resource);
  if (data == nullptr) return nullptr;
  // Returns the address of the object inside the variant, with its type lost. The caller must cast
  // to the type that belongs to the kind it asked for.
  return std::visit([](auto& object) -> HGLOBAL { return &object; }, *data);
}

LPVOID LockResource(HGLOBAL data) { return data; }

int LoadStringW(HINSTANCE /*instance*/, UINT id, LPWSTR buffer, int maxCount) {
  if (buffer == nullptr) return 0;
  const std::u16string* text = FindStringResource(static_cast<int>(id));
  // In this mode buffer is really the address of a pointer variable, and the text stays owned by
  // the table.
  if (maxCount == 0) {
    if (text == nullptr) return 0;
    *reinterpret_cast<LPCWSTR*>(buffer) = text->c_str();
    return static_cast<int>(text->size());
  }
  return CopyWideText(buffer, maxCount, text == nullptr ? std::u16string_view{} : *text);
}

const DialogTemplate* FindDialogTemplate(int id) { return Lookup<DialogTemplate>(Kind::Dialog, id); }
const MenuTemplate* FindMenuTemplate(int id) { return Lookup<MenuTemplate>(Kind::Menu, id); }
const MenuBarTemplate* FindMenuBarTemplate(int id) { return Lookup<MenuBarTemplate>(Kind::RcData, id); }
const IconTemplate* FindIconTemplate(int id) { return Lookup<IconTemplate>(Kind::Icon, id); }
const std::u16string* FindStringResource(int id) { return Lookup<std::u16string>(Kind::String, id); }

int DialogTemplateId(const DialogTemplate* dialog) {
  if (dialog == nullptr) return 0;
  // Compares addresses, not contents, so a copy of a registered template yields 0.
  for (const auto& [key, data] : Table()) {
    if (std::get_if<DialogTemplate>(data.get()) == dialog) return key.second;
  }
  return 0;
}

// Multiplies first to keep the half: 55 units give 165 / 2 = 82, where dividing first would give
// 27 * 3 = 81.
int DialogUnitsToPixels(int units) { return units * kPixelsPerTwoUnits / kUnitsDivisor; }

}  // namespace plat
