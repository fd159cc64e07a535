// lectaria-demo-writer SOURCE DEST: writes the demo modules as module makers
// write them, in code page 1251 with CR LF line ends, from their UTF-8
// sources with LF line ends. A character the code page cannot hold stops it:
// a demo text must never come out garbled.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/CodePage.h"
#include "platform/core/Utf8.h"

namespace {

namespace fs = std::filesystem;

constexpr plat::UINT kModuleCodePage = 1251;
// Scripts can tell a failed run (1) from a wrong number of arguments (2).
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One line, without its line end, in the module's code page.
std::optional<std::string> Encode(const std::string& utf8) {
  const std::optional<std::u16string> wide = plat::Utf8ToUtf16(utf8);
  if (!wide) return std::nullopt;
  // An empty line is valid input and gives empty bytes, not the nullopt that means failure.
  if (wide->empty()) return std::string();
  const int units = static_cast<int>(wide->size());
  // The code page has one byte for each character, so the UTF-16 length is the room needed: U+0416
  // is two bytes in UTF-8, one unit here and the single byte 0xC6 in the result.
  std::string bytes(wide->size(), '\0');
  plat::BOOL usedDefault = plat::FALSE;
  const int written = plat::WideCharToMultiByte(kModuleCodePage, 0, wide->data(), units, bytes.data(), units,
                                                nullptr, &usedDefault);
  if (written != units || usedDefault) return std::nullopt;
  return bytes;
}

// The whole output is built in memory before the target is opened, so a line that cannot be
// encoded leaves an existing target as it was.
bool Convert(const fs::path& source, const fs::path& target, const fs::path& shown) {
  const std::optional<std::string> text = ReadFile(source);
  if (!text) {
    std::fprintf(stderr, "lectaria-demo-writer: %s: cannot be read\n", shown.c_str());
    return false;
  }
  std::string out;
  std::istringstream lines(*text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    const std::optional<std::string> bytes = Encode(line);
    if (!bytes) {
      std::fprintf(stderr, "lectaria-demo-writer: %s:%d: not UTF-8, or a character code page %u cannot hold\n",
                   shown.c_str(), number, kModuleCodePage);
      return false;
    }
    out += *bytes;
    // Added after every line, so a last line without a line end gains one: "a" and "a\n" both
    // become "a\r\n".
    out += "\r\n";
  }
  std::error_code error;
  // The error is not tested here: without the folder the open below fails, and the check after the
  // write reports it.
  fs::create_directories(target.parent_path(), error);
  // Binary mode keeps a platform from turning the LF of each CR LF into another CR LF.
  std::ofstream file(target, std::ios::binary | std::ios::trunc);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  if (!file) {
    std::fprintf(stderr, "lectaria-demo-writer: %s: cannot be written\n", target.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: lectaria-demo-writer SOURCE_FOLDER MODULES_FOLDER\n");
    return kExitUsage;
  }
  const fs::path source = argv[1];
  const fs::path dest = argv[2];
  std::error_code error;
  std::vector<fs::path> files;
  // All paths are gathered before the first write, so files this run creates cannot join the walk
  // when the target lies inside the source. A failed step also ends the loop, which is why the
  // error is tested after it.
  for (fs::recursive_directory_iterator it(source, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file(error)) files.push_back(it->path());
  }
  if (error || files.empty()) {
    std::fprintf(stderr, "lectaria-demo-writer: %s: no demo texts\n", source.c_str());
    return kExitFailed;
  }
  for (const fs::path& file : files) {
    // Keeps the folder layout: with source "demo", "demo/a/b.txt" gives "a/b.txt", which goes
    // below the target folder and names the file in messages.
    const fs::path relative = file.lexically_relative(source);
    // The first failure ends the run; files converted before it stay in place.
    if (!Convert(file, dest / relative, relative)) return kExitFailed;
  }
  return 0;
}
