// Writes a module folder: one HTML file per book and the catalogue.
//
// A book file holds, per chapter, a marker line "<h4>Name N</h4>" and one
// "<p>N text" line per verse; headings stand on lines of their own as
// <h3> or <h5> and never carry the chapter or verse marker.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/import/Model.h"
#include "tools/import/TextEncoder.h"

namespace lct::importer {

inline constexpr std::string_view kChapterSign = "<h4>";
inline constexpr std::string_view kVerseSign = "<p>";
inline constexpr std::string_view kCatalogueName = "lectcat.ini";
// Longest lines the reader takes whole, without their line end.
inline constexpr std::size_t kMaxCatalogueLine = 1023;
inline constexpr std::size_t kMaxBookLine = 4095;

struct BookEntry {
  std::string pathName;
  std::string fullName;
  std::string shortName;
  int chapterQty = 0;
};

// The lines of a book file, UTF-8, without line ends. Control characters of
// every field are stripped (StripControls) and angle brackets of the text
// replaced; their counts are added to *controlsStripped and *anglesReplaced.
// With an
// introduction chapter 0 the book's preface goes there; without one its
// titles open chapter 1 and its introduction text is left out.
std::vector<std::string> BookFileLines(const Book& book, const ModuleOptions& options,
                                       std::string_view moduleName,
                                       std::size_t* anglesReplaced = nullptr,
                                       std::size_t* controlsStripped = nullptr);

// The catalogue's lines, UTF-8, without line ends. The comment, when given,
// says where the module came from. Control characters are stripped from
// every value; their count is added to *controlsStripped.
std::vector<std::string> CatalogueLines(std::string_view moduleName, const ModuleOptions& options,
                                        const std::vector<BookEntry>& books,
                                        std::string_view comment = {},
                                        std::size_t* controlsStripped = nullptr);

enum class LongLines {
  Wrap,      // go on in further lines, cut after a space where there is one
  Truncate,  // drop the excess
};

// Encodes the lines and ends each with CR LF (LF with lf). A line longer than
// maxLine bytes is wrapped or truncated; wrapping after a space keeps a book's
// text intact, because the reader joins a chapter's lines with nothing
// between them.
std::string EncodeLines(const std::vector<std::string>& lines, TextEncoder& encoder, bool lf,
                        std::size_t maxLine, LongLines longLines);

// The file name of the book at a 0-based position: "01.htm", "02.htm", ...
std::string BookFileName(std::size_t index);

struct WriteTotals {
  std::size_t books = 0;
  std::size_t chapters = 0;
  std::size_t verses = 0;
  std::size_t introductionsLeftOut = 0;       // books whose introduction text has no place
  std::size_t textControlsStripped = 0;       // control characters left out of book files
  std::size_t catalogueControlsStripped = 0;  // and out of catalogue values
};

class ModuleWriter {
 public:
  ModuleWriter(std::filesystem::path folder, std::string moduleName, ModuleOptions options,
               TextEncoder& encoder);

  // Writes the book's file. A book without chapters is skipped (false).
  // Once the code page has replaced a letter, without lossy, nothing is
  // written any more.
  Result<bool> AddBook(const Book& book);
  // Writes the catalogue of the books added so far, or fails with the
  // refusal of a conversion that replaced letters.
  Status Finish(std::string_view comment = {});

  const WriteTotals& Totals() const { return totals_; }

 private:
  std::filesystem::path folder_;
  std::string moduleName_;
  ModuleOptions options_;
  TextEncoder& encoder_;
  std::vector<BookEntry> entries_;
  WriteTotals totals_;

  bool Refused() const;
};

}  // namespace lct::importer
