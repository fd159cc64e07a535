// Small modules written for the GUI tests, in code page 1251 with CR LF
// line ends, the texts our own: a Russian Bible-like module, an English
// book with a named font, a large generated module for a search long
// enough to watch, and the device folders around them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace gui_program {

namespace fs = std::filesystem;

struct FixtureBook {
  std::u16string file;
  std::u16string name;
  std::vector<std::vector<std::u16string>> chapters;  // each chapter's verses
};

struct FixtureModule {
  std::u16string name;
  bool bible = false;
  std::u16string font;         // DesiredFontName, empty for none
  std::u16string chapterWord;  // the heading of a chapter: "<word> N"
  std::vector<FixtureBook> books;
};

FixtureModule RussianModule();
FixtureModule EnglishModule();
FixtureModule LargeModule();

// The folder's catalogue and book files; false when one cannot be written.
bool WriteModule(const fs::path& folder, const FixtureModule& module);

// The device below `root`:
//   Start/Bibles/Russian, Start/Books/English, Start/Large/Big  (the start folder)
//   Card/Texts/Harbour   (a module for the folder chooser), Card/Notes
//   Empty                (no module: the chooser's message box)
struct FixtureDevice {
  fs::path root;
  fs::path start;
};
bool WriteDevice(const fs::path& root, FixtureDevice& device);

// UTF-8 of a fixture text, for comparing with the state dump.
std::string Utf8(const std::u16string& text);

}  // namespace gui_program
