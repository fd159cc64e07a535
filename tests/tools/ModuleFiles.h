// Test helpers: a temporary folder per test, and a module folder read back
// by plain file reading (lines, book entries, chapter and verse markers).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/HostFiles.h"
#include "tests/support/TempDevice.h"

namespace lct::importer::testing {

class TempFolder : public test::TempFolder {
 public:
  TempFolder() : test::TempFolder("lectaria-import-test") {}

  const std::filesystem::path& Path() const { return path(); }
  std::filesystem::path operator/(std::string_view name) const { return path() / name; }
};

inline std::string ReadBytes(const std::filesystem::path& path) { return test::ReadHostFile(path); }

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Lines ended by LF, with a CR before the LF removed; a last line without
// its LF is not a line (as the reader has it).
inline std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  std::size_t lf;
  while ((lf = bytes.find('\n', start)) != std::string_view::npos) {
    std::size_t end = lf > start && bytes[lf - 1] == '\r' ? lf - 1 : lf;
    lines.emplace_back(bytes.substr(start, end - start));
    start = lf + 1;
  }
  return lines;
}

struct BookFile {
  std::string pathName;
  std::string fullName;
  std::string shortName;
  int chapterQty = 0;
  std::vector<std::string> lines;
  int chapters = 0;  // lines holding "<h4>"
  int verses = 0;    // lines holding "<p>"
};

struct ModuleFiles {
  std::vector<std::string> catalogue;
  std::vector<BookFile> books;
  int chapters = 0;
  int verses = 0;

  std::string Value(std::string_view key) const {
    for (const std::string& line : catalogue) {
      if (line.starts_with(std::string(key) + "=")) return line.substr(key.size() + 1);
    }
    return {};
  }
};

inline ModuleFiles ReadModule(const std::filesystem::path& folder) {
  ModuleFiles module;
  module.catalogue = SplitLines(ReadBytes(folder / "lectcat.ini"));
  BookFile book;
  for (const std::string& line : module.catalogue) {
    std::size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string key = line.substr(0, eq);
    std::string value = line.substr(eq + 1);
    if (key == "PathName") book.pathName = value;
    if (key == "FullName") book.fullName = value;
    if (key == "ShortName") book.shortName = value;
    if (key == "ChapterQty") {
      book.chapterQty = std::atoi(value.c_str());
      book.lines = SplitLines(ReadBytes(folder / book.pathName));
      for (const std::string& text : book.lines) {
        if (text.find("<h4>") != std::string::npos) ++book.chapters;
        if (text.find("<p>") != std::string::npos) ++book.verses;
      }
      module.chapters += book.chapters;
      module.verses += book.verses;
      module.books.push_back(std::move(book));
      book = BookFile{};
    }
  }
  return module;
}

// The lines of one chapter (numbered from 1 in file order), marker line first.
inline std::vector<std::string> ChapterLines(const BookFile& book, int chapter) {
  std::vector<std::string> lines;
  int counter = 0;
  for (const std::string& line : book.lines) {
    if (line.find("<h4>") != std::string::npos) ++counter;
    if (counter == chapter) lines.push_back(line);
  }
  return lines;
}

// The line "<p>N ..." of a verse, or empty.
inline std::string VerseLine(const BookFile& book, int chapter, int verse) {
  std::string prefix = "<p>" + std::to_string(verse) + " ";
  for (const std::string& line : ChapterLines(book, chapter)) {
    if (line.starts_with(prefix)) return line;
  }
  return {};
}

}  // namespace lct::importer::testing
