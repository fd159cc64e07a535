#include "library/CatalogueWalk.h"

#include <climits>
#include <cstdint>

#include "library/Catalogue.h"
#include "library/Limits.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"

namespace lct {

namespace {

constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';

// One line put together from the pieces of the file that precede its LF, as
// the line rules deliver it into a buffer of `size` bytes (cleared before).
class LineGatherer {
 public:
  LineGatherer(char* buffer, std::size_t size)
      : buffer_(buffer), room_(size - 1 < static_cast<std::size_t>(INT_MAX) ? size - 1 : INT_MAX) {}

  void Append(const char* bytes, std::size_t length) {
    const std::size_t kept = length < room_ - count_ ? length : room_ - count_;
    std::memcpy(buffer_ + count_, bytes, kept);
    count_ += kept;
    dropped_ += length - kept;
  }

  // The length delivered.
  int Finish() {
    // Only a line that fitted can end with its line end's CR; in a cut line
    // (or one whose CR alone did not fit) the last byte kept is text.
    if (dropped_ == 0 && count_ > 0 && buffer_[count_ - 1] == kCarriageReturn)
      buffer_[--count_] = '\0';
    if (count_ == 0) {
      buffer_[0] = kLineFeed;
      return 1;
    }
    return static_cast<int>(count_);
  }

 private:
  char* buffer_;
  std::size_t room_;
  std::size_t count_ = 0;
  std::size_t dropped_ = 0;
};

}  // namespace

int ReadCatalogueLine(plat::HANDLE file, char* buffer, std::size_t size) {
  if (file == nullptr || file == plat::INVALID_HANDLE_VALUE || buffer == nullptr || size < 2) {
    return 0;
  }
  std::memset(buffer, 0, size);
  LineGatherer line(buffer, size);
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
    line.Append(&byte, 1);
  }
  return line.Finish();
}

namespace {

// The walk reads this much per ReadFile: most catalogues in one call.
constexpr std::size_t kWalkBlockBytes = 16 * 1024;

// The lines of an open catalogue, delivered exactly as ReadCatalogueLine
// delivers them into a kCatalogueLineBytes buffer, from blocks read ahead.
class CatalogueLines {
 public:
  // `size`: the file's size when it was opened; the lines end there, so
  // the end needs no read of its own.
  CatalogueLines(plat::HANDLE file, std::uint64_t size) : file_(file), left_(size) {}

  int Next(char (&line)[kCatalogueLineBytes]) {
    // Only what the last line wrote needs clearing.
    std::memset(line, 0, cleared_);
    cleared_ = sizeof line;
    LineGatherer gathered(line, sizeof line);
    bool readAny = false;
    for (;;) {
      if (at_ == end_ && !Fill()) {
        // A failed read is not an end of file: the half-read line is dropped.
        if (failed_ || !readAny) {
          std::memset(line, 0, sizeof line);
          return 0;
        }
        break;
      }
      readAny = true;
      const char* from = block_ + at_;
      const auto* lineFeed = static_cast<const char*>(std::memchr(from, kLineFeed, end_ - at_));
      const std::size_t bytes = lineFeed ? static_cast<std::size_t>(lineFeed - from) : end_ - at_;
      gathered.Append(from, bytes);
      at_ += bytes;
      if (lineFeed) {
        ++at_;
        break;
      }
    }
    const int length = gathered.Finish();
    cleared_ = static_cast<std::size_t>(length) + 1;
    return length;
  }

 private:
  bool Fill() {
    if (failed_ || left_ == 0) return false;
    plat::DWORD read = 0;
    const auto wanted = static_cast<plat::DWORD>(left_ < sizeof block_ ? left_ : sizeof block_);
    if (!plat::ReadFile(file_, block_, wanted, &read, nullptr)) {
      failed_ = true;
      return false;
    }
    at_ = 0;
    end_ = read;
    // A file cut short since it was measured ends where it ends.
    left_ = read == 0 ? 0 : left_ - read;
    return read != 0;
  }

  plat::HANDLE file_;
  char block_[kWalkBlockBytes];
  std::size_t at_ = 0;
  std::size_t end_ = 0;
  std::uint64_t left_;
  bool failed_ = false;
  std::size_t cleared_ = kCatalogueLineBytes;
};

// The catalogue's path in `path`; false when it does not fit (a cut path
// would name another file; a folder that long has no catalogue).
bool CataloguePath(const char16_t* moduleFolder, char16_t (&path)[kTextUnits]) {
  if (moduleFolder == nullptr) return false;
  const std::size_t needed =
      plat::WideTextLength(moduleFolder) + 1 + plat::WideTextLength(kCatalogueFileName);
  if (needed > kTextUnits - 1) return false;
  plat::wsprintfW(path, u"%s\\%s", moduleFolder, kCatalogueFileName);
  return true;
}

CatalogueAccess AccessOf(plat::HANDLE file, std::uint64_t* size = nullptr) {
  plat::DWORD high = 0;
  const plat::DWORD low = plat::GetFileSize(file, &high);
  if (low == plat::INVALID_FILE_SIZE && plat::GetLastError() != 0) return CatalogueAccess::Unopened;
  const std::uint64_t bytes = (std::uint64_t{high} << 32) | low;
  if (size != nullptr) *size = bytes;
  return bytes > kMaxCatalogueBytes ? CatalogueAccess::TooLarge : CatalogueAccess::Readable;
}

plat::HANDLE OpenCatalogue(const char16_t (&path)[kTextUnits]) {
  return plat::CreateFileW(path, plat::GENERIC_READ, plat::FILE_SHARE_READ, nullptr,
                           plat::OPEN_EXISTING, plat::FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

CatalogueAccess CatalogueAccessOf(const char16_t* moduleFolder) {
  char16_t path[kTextUnits] = {};
  if (!CataloguePath(moduleFolder, path)) return CatalogueAccess::Unopened;
  const plat::UniqueFile file(OpenCatalogue(path));
  return file ? AccessOf(file.get()) : CatalogueAccess::Unopened;
}

bool WalkCatalogue(const char16_t* moduleFolder, const CatalogueReader& reader) {
  char16_t path[kTextUnits] = {};
  if (!CataloguePath(moduleFolder, path)) return false;
  // Closed on every way out of the walk.
  const plat::UniqueFile file(OpenCatalogue(path));
  std::uint64_t size = 0;
  if (!file || AccessOf(file.get(), &size) != CatalogueAccess::Readable) return false;
  plat::SetFilePointer(file.get(), 0, nullptr, plat::FILE_BEGIN);

  CatalogueLines lines(file.get(), size);
  char line[kCatalogueLineBytes] = {};
  char key[kCatalogueLineBytes] = {};
  char value[kCatalogueLineBytes] = {};
  int number = 0;
  while (lines.Next(line) > 0) {
    ++number;
    if (line[0] == '/' && line[1] == '/') continue;
    if (line[0] == kLineFeed) continue;
    // Each split leaves a terminated text and zeros after it, so clearing
    // its bytes clears the buffer.
    std::memset(key, 0, std::strlen(key));
    std::memset(value, 0, std::strlen(value));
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
