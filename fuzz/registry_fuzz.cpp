// The registry store's text file as any bytes.
//
// What the parser keeps must write out and read back to the same text; the
// store built on that file must always hold HKEY_CURRENT_USER\SOFTWARE, give
// LoadState exactly the 4-byte values the file holds, and after SaveState
// read back the four values saved and every other value of the file
// unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "fuzz/FuzzHarness.h"
#include "platform/core/Registry.h"
#include "platform/core/RegistryFormat.h"
#include "platform/core/RegistryTree.h"
#include "shell/state/SavedState.h"

namespace {

using namespace lct;
using plat::DWORD;
using plat::RegistryKey;

constexpr const char16_t* kValueNames[] = {u"source", u"book", u"chapter", u"searchmode"};
constexpr DWORD kUnread = 0xA5A5A5A5u;

const std::string& StoreFile() {
  static const std::string path = [] {
    const std::string folder = (fuzz::DeviceRoot() / "config").string();
    setenv("LECTARIA_CONFIG_DIR", folder.c_str(), 1);
    return plat::RegistryFilePath();
  }();
  return path;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const RegistryKey* StateKey(const RegistryKey& root) {
  const RegistryKey* software = root.FindChild(plat::kRegistrySoftwareName);
  return software ? software->FindChild(u"LCT") : nullptr;
}

// Where a key stands: the four saved values live in SOFTWARE\LCT.
enum class Level { Root, Software, State, Other };

Level LevelOf(Level parent, const RegistryKey& key) {
  if (parent == Level::Root && plat::RegistryNamesEqual(key.name(), plat::kRegistrySoftwareName)) return Level::Software;
  if (parent == Level::Software && plat::RegistryNamesEqual(key.name(), u"LCT")) return Level::State;
  return Level::Other;
}

bool IsSavedValue(Level level, const plat::RegistryValue& value) {
  if (level != Level::State) return false;
  for (const char16_t* name : kValueNames) {
    if (plat::RegistryNamesEqual(value.name, name)) return true;
  }
  return false;
}

// Every value of `expected` is in `actual` with the same type and data, the
// four saved values excepted.
void CheckKept(const RegistryKey& expected, const RegistryKey& actual, Level level) {
  for (const plat::RegistryValue& value : expected.values()) {
    if (IsSavedValue(level, value)) continue;
    const plat::RegistryValue* kept = actual.FindValue(value.name);
    FUZZ_CHECK(kept != nullptr);
    FUZZ_CHECK(kept->type == value.type && kept->data == value.data);
  }
  for (const auto& child : expected.children()) {
    const RegistryKey* kept = actual.FindChild(child->name());
    FUZZ_CHECK(kept != nullptr);
    CheckKept(*child, *kept, LevelOf(level, *child));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  // The parser: what it keeps writes out and reads back the same.
  RegistryKey parsed{std::u16string(plat::kRegistryRootName)};
  plat::ParseRegistryText(text, parsed);
  const std::string written = plat::FormatRegistryText(parsed);
  RegistryKey reread{std::u16string(plat::kRegistryRootName)};
  plat::ParseRegistryText(written, reread);
  FUZZ_CHECK(plat::FormatRegistryText(reread) == written);

  // The store on that file, as a new process finds it.
  const std::string& path = StoreFile();
  fuzz::WriteDeviceFile("config/registry.txt", text);
  plat::ResetRegistryForTesting();
  plat::HKEY software = nullptr;
  FUZZ_CHECK(plat::RegOpenKeyExW(plat::HKEY_CURRENT_USER, u"SOFTWARE", 0, plat::KEY_ALL_ACCESS, &software) ==
             plat::ERROR_SUCCESS);
  plat::RegCloseKey(software);

  DWORD slots[4] = {kUnread, kUnread, kUnread, kUnread};
  LoadState(&slots[0], &slots[1], &slots[2], &slots[3]);
  const RegistryKey* state = StateKey(parsed);
  for (std::size_t i = 0; i < 4; ++i) {
    const plat::RegistryValue* value = state ? state->FindValue(kValueNames[i]) : nullptr;
    DWORD expected = kUnread;
    if (value != nullptr && value->data.size() == sizeof(DWORD)) std::memcpy(&expected, value->data.data(), sizeof expected);
    FUZZ_CHECK(slots[i] == expected);
  }

  // A save keeps everything else and reads back as saved.
  const DWORD saved[4] = {static_cast<DWORD>(size), static_cast<DWORD>(-1), static_cast<DWORD>(size * 7),
                          PackSearchMode(1, 2)};
  FUZZ_CHECK(SaveState(saved[0], saved[1], saved[2], saved[3]) == plat::ERROR_SUCCESS);
  plat::ResetRegistryForTesting();
  DWORD loaded[4] = {kUnread, kUnread, kUnread, kUnread};
  LoadState(&loaded[0], &loaded[1], &loaded[2], &loaded[3]);
  for (std::size_t i = 0; i < 4; ++i) FUZZ_CHECK(loaded[i] == saved[i]);

  RegistryKey after{std::u16string(plat::kRegistryRootName)};
  plat::ParseRegistryText(ReadAll(path), after);
  CheckKept(parsed, after, Level::Root);
  plat::ResetRegistryForTesting();
  return 0;
}
