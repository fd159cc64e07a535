// The text of a Bible as the importer holds it between a source (SWORD or
// USFM) and the module writer: books of chapters of lines, all UTF-8.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lct::importer {

enum class LineKind {
  Title,    // a book title (USFM \mt), written as an <h3> line
  Heading,  // a section heading or a psalm title, written as an <h5> line
  Verse,    // one verse, written as "<p>N text"
  Text,     // text outside any verse (a title paragraph before verse 1)
};

struct TextLine {
  LineKind kind = LineKind::Text;
  std::string label;  // the verse number as the source writes it ("12", "3-4")
  std::string text;
};

struct Chapter {
  std::string number;  // as the source writes it
  std::vector<TextLine> lines;
};

struct Book {
  std::string code;               // "GEN", or SWORD's OSIS name "Gen"
  std::string fullName;           // shown in the book list and in search results
  std::string shortName;          // abbreviation(s)
  std::string longName;           // the full title, used by the introduction chapter
  std::vector<TextLine> preface;  // titles and introduction before chapter 1
  std::vector<Chapter> chapters;
};

// What the writer needs to know besides the books.
struct ModuleOptions {
  unsigned codePage = 1251;
  bool lf = false;           // LF line ends instead of CR LF
  bool strong = false;       // the texts carry Strong numbers
  bool chapterZero = false;  // each book starts with an introduction chapter 0
  bool commentary = false;   // a commentary's entries, not a Bible text (Bible=N)
  bool lossy = false;        // write a text whose letters the code page replaces
  std::string language;      // of the source, for the advice when letters do not fit
};

// A value or the reason why there is none.
template <class T>
struct Result {
  std::optional<T> value;
  std::string error;

  static Result Ok(T v) { return Result{std::move(v), {}}; }
  static Result Fail(std::string why) { return Result{std::nullopt, std::move(why)}; }
  explicit operator bool() const { return value.has_value(); }
};

struct Status {
  bool ok = true;
  std::string error;

  static Status Ok() { return {}; }
  static Status Fail(std::string why) { return Status{false, std::move(why)}; }
  explicit operator bool() const { return ok; }
};

}  // namespace lct::importer
