#include "library/CatalogueWalk.h"

#include <climits>

#include "library/Catalogue.h"
#include "library/Limits.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"

namespace lct {

namespace {

constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';

}  // namespace

int ReadCatalogueLine(plat::HANDLE file, char* buffer, std::size_t size) {
  if (file == nullptr || file == plat::INVALID_HANDLE_VALUE || buffer == nullptr || size < 2) {
    return 0;
  }
  std::memset(buffer, 0, size);
  const std::size_t room = size - 1 < static_cast<std::size_t>(INT_MAX) ? size - 1 : INT_MAX;
  std::size_t count = 0;
  std::size_t dropped = 0;
  bool readAny = false;
  for (;;) {
    char byte = '\0';
    plat::DWORD read = 0;
    if (!plat::ReadFile(file, &byte, 1, &read, nullptr)) {
      // A failed read is not an end of file: the half-read line is dropped.
      std::memset(buffer, 0, size);
      return 0;
    }
    if (read == 0) {
      if (!readAny) return 0;
      break;
    }
    readAny = true;
    if (byte == kLineFeed) break;
    if (count < room) {
      buffer[count++] = byte;
    } else {
      ++dropped;
    }
  }
  // Only a line that fitted can end with its line end's CR; in a cut line
  // (or one whose CR alone did not fit) the last byte kept is text.
  if (dropped == 0 && count > 0 && buffer[count - 1] == kCarriageReturn) buffer[--count] = '\0';
  if (count == 0) {
    buffer[0] = kLineFeed;
    return 1;
  }
  return static_cast<int>(count);
}

bool WalkCatalogue(const char16_t* moduleFolder, const CatalogueReader& reader) {
  if (moduleFolder == nullptr) return false;
  char16_t path[kTextUnits] = {};
  // A cut path would name another file; a folder that long has no catalogue.
  const std::size_t needed =
      plat::WideTextLength(moduleFolder) + 1 + plat::WideTextLength(kCatalogueFileName);
  if (needed > kTextUnits - 1) return false;
  plat::wsprintfW(path, u"%s\\%s", moduleFolder, kCatalogueFileName);

  // Closed on every way out of the walk.
  const plat::UniqueFile file(plat::CreateFileW(path, plat::GENERIC_READ, plat::FILE_SHARE_READ, nullptr,
                                                plat::OPEN_EXISTING, plat::FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  plat::SetFilePointer(file.get(), 0, nullptr, plat::FILE_BEGIN);

  char line[kCatalogueLineBytes] = {};
  char key[kCatalogueLineBytes] = {};
  char value[kCatalogueLineBytes] = {};
  int number = 0;
  while (ReadCatalogueLine(file.get(), line, sizeof line) > 0) {
    ++number;
    if (line[0] == '/' && line[1] == '/') continue;
    if (line[0] == kLineFeed) continue;
    std::memset(key, 0, sizeof key);
    std::memset(value, 0, sizeof value);
    const bool hasKey = SplitKey(line, key);
    const bool hasValue = SplitValue(line, value);
    CatalogueLine entry;
    entry.text = line;
    entry.number = number;
    if (hasKey && hasValue) {
      entry.key = key;
      entry.value = value;
      entry.split = true;
    }
    if (reader && reader(entry) == CatalogueStep::Stop) break;
  }
  return true;
}

}  // namespace lct
