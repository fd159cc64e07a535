/*
 * Turns parsed books into a module folder: each book becomes lines of HTML, which are encoded to
 * the chosen code page and written as one file, and a catalogue then lists the books. AddBook is
 * called once per book, in reading order, and Finish last, because the catalogue is built from the
 * entries AddBook has gathered. Text is cleaned while it is still UTF-8 and is measured and cut
 * only after encoding, since the reader's line limits count bytes. The encoder is shared by all
 * books and its count of replaced letters decides whether anything more is written.
 */
#include "tools/import/ModuleWriter.h"

#include <cstdio>
#include <system_error>

#include "tools/import/CodePageChoice.h"
#include "tools/import/OutputFolder.h"
#include "tools/import/PlainText.h"

namespace lct::importer {
namespace {

// What the cleaning of a book's texts replaced, for the report.
struct Cleaning {
  std::size_t* angles = nullptr;
  std::size_t* controls = nullptr;
};

// Works on its own copy, so the book stays unchanged. The counts are added to what the counters
// already hold, and a null counter drops its count.
std::string Escaped(std::string text, const Cleaning& cleaning) {
  const std::size_t controls = StripControls(text);
  if (cleaning.controls != nullptr) *cleaning.controls += controls;
  const std::size_t angles = ReplaceAngleBrackets(text);
  if (cleaning.angles != nullptr) *cleaning.angles += angles;
  return text;
}

// The tags go in as they are, so the text must already have been through Escaped, or its own angle
// brackets would become markup.
std::string Tagged(std::string_view open, const std::string& text, std::string_view close) {
  std::string line(open);
  line += text;
  line += close;
  return line;
}

// Adds one output line for each input line. A verse labelled 3 with the text "In the" becomes
// "<p>3 In the"; without text it is just "<p>3", so the verse keeps its marker and gets no
// trailing space.
void AppendLine(std::vector<std::string>& out, const TextLine& line, const Cleaning& cleaning) {
  std::string text = Escaped(line.text, cleaning);
  switch (line.kind) {
    case LineKind::Title:
      out.push_back(Tagged("<h3>", text, "</h3>"));
      break;
    case LineKind::Heading:
      out.push_back(Tagged("<h5>", text, "</h5>"));
      break;
    case LineKind::Text:
      out.push_back(Tagged("<br>", text, ""));
      break;
    case LineKind::Verse: {
      std::string verse(kVerseSign);
      verse += Escaped(line.label, cleaning);
      if (!text.empty()) verse += " " + text;
      out.push_back(std::move(verse));
      break;
    }
  }
}

bool HasTitle(const std::vector<TextLine>& lines) {
  for (const TextLine& line : lines) {
    if (line.kind == LineKind::Title) return true;
  }
  return false;
}

// A cut at `at` that leaves no character of UTF-8 text in halves; a run of
// continuation bytes that long is cut where it is.
std::size_t Utf8Boundary(std::string_view bytes, std::size_t at) {
  constexpr unsigned char kContinuationMask = 0xC0;
  constexpr unsigned char kContinuation = 0x80;
  std::size_t cut = at;
  // Here bytes[cut] is the first byte after the cut, so `at` must be below the size. If a two-byte
  // letter fills bytes 4094 and 4095 and the cut is at 4095, that byte is a continuation, and the
  // cut moves back to 4094, before the whole letter.
  while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & kContinuationMask) == kContinuation) {
    --cut;
  }
  // A cut of 0 would remove nothing, and the wrapping loop in EncodeLines would never end.
  return cut == 0 ? at : cut;
}

bool HasText(const std::vector<TextLine>& lines) {
  for (const TextLine& line : lines) {
    if (line.kind == LineKind::Text) return true;
  }
  return false;
}

}  // namespace

std::string BookFileName(std::size_t index) {
  char name[32];
  // Two digits are a minimum, not a limit: index 0 gives "01.htm" and index 99 gives "100.htm".
  std::snprintf(name, sizeof name, "%02zu.htm", index + 1);
  return name;
}

std::vector<std::string> BookFileLines(const Book& book, const ModuleOptions& options,
                                       std::string_view moduleName, std::size_t* anglesReplaced,
                                       std::size_t* controlsStripped) {
  const Cleaning cleaning{anglesReplaced, controlsStripped};
  std::vector<std::string> out;
  // Cleaned once and reused in the chapter markers, so what was replaced in it is not counted
  // again for every chapter.
  const std::string name = Escaped(book.fullName, cleaning);
  if (options.chapterZero) {
    // The marker of chapter 0 carries the name without a number. AddBook adds one to the chapter
    // count for it.
    out.push_back(Tagged("<h4>", name, "</h4>"));
    if (!moduleName.empty()) {
      out.push_back(Tagged("<h5>", Escaped(std::string(moduleName), cleaning), "</h5>"));
    }
    if (!HasTitle(book.preface)) {
      const std::string& title = book.longName.empty() ? book.fullName : book.longName;
      out.push_back(Tagged("<h3>", Escaped(title, cleaning), "</h3>"));
    }
    for (const TextLine& line : book.preface) AppendLine(out, line, cleaning);
  }
  bool first = true;
  for (const Chapter& chapter : book.chapters) {
    out.push_back(Tagged("<h4>", name + " " + Escaped(chapter.number, cleaning), "</h4>"));
    // Without an introduction chapter the book's titles open its first chapter;
    // the reader shows nothing that stands before the first chapter marker.
    if (first && !options.chapterZero) {
      for (const TextLine& line : book.preface) {
        // Introduction text has no place here; AddBook counts such books in introductionsLeftOut.
        if (line.kind != LineKind::Text) AppendLine(out, line, cleaning);
      }
    }
    first = false;
    for (const TextLine& line : chapter.lines) AppendLine(out, line, cleaning);
  }
  return out;
}

std::vector<std::string> CatalogueLines(std::string_view moduleName, const ModuleOptions& options,
                                        const std::vector<BookEntry>& books,
                                        std::string_view comment, std::size_t* controlsStripped) {
  // A value holds one line: CR or LF in a name would add keys and books.
  const auto value = [&](std::string_view text) {
    std::string clean(text);
    const std::size_t n = StripControls(clean);
    if (controlsStripped != nullptr) *controlsStripped += n;
    return clean;
  };
  std::vector<std::string> out;
  if (!comment.empty()) out.push_back("// " + value(comment));
  // Before the name, which the reader converts with it.
  out.push_back("CodePage=" + std::to_string(options.codePage));
  out.push_back("BibleName=" + value(moduleName));
  out.push_back(options.commentary ? "Bible=N" : "Bible=Y");
  out.push_back("ChapterSign=" + std::string(kChapterSign));
  out.push_back("VerseSign=" + std::string(kVerseSign));
  if (options.strong) out.push_back("StrongNumbers=Y");
  if (options.chapterZero) out.push_back("ChapterZero=Y");
  for (const BookEntry& book : books) {
    // An empty line sets each book's group of keys apart.
    out.emplace_back();
    out.push_back("PathName=" + value(book.pathName));
    out.push_back("FullName=" + value(book.fullName));
    out.push_back("ShortName=" + value(book.shortName));
    out.push_back("ChapterQty=" + std::to_string(book.chapterQty));
  }
  return out;
}

std::string EncodeLines(const std::vector<std::string>& lines, TextEncoder& encoder, bool lf,
                        std::size_t maxLine, LongLines longLines) {
  const std::string_view eol = lf ? "\n" : "\r\n";
  const bool utf8 = encoder.CodePage() == kUtf8CodePage;
  std::string out;
  for (const std::string& line : lines) {
    std::string bytes = encoder.Encode(line);
    // A view into `bytes`, which must outlive it; cutting only moves the view and copies nothing.
    std::string_view rest = bytes;
    while (rest.size() > maxLine) {
      const std::size_t limit = utf8 ? Utf8Boundary(rest, maxLine) : maxLine;
      if (longLines == LongLines::Truncate) {
        rest = rest.substr(0, limit);
        break;
      }
      // Searching from maxLine - 1 keeps the space within the limit: with maxLine 10 and a space
      // at index 9, the cut is 10 and the line is exactly full. maxLine must be at least 1. A
      // space at index 0 counts as none, since cutting there would give a line of one space.
      std::size_t space = rest.rfind(' ', maxLine - 1);
      std::size_t cut = space == std::string_view::npos || space == 0 ? limit : space + 1;
      out.append(rest.substr(0, cut));
      out.append(eol);
      rest.remove_prefix(cut);
    }
    out.append(rest);
    out.append(eol);
  }
  return out;
}

ModuleWriter::ModuleWriter(std::filesystem::path folder, std::string moduleName,
                           ModuleOptions options, TextEncoder& encoder)
    : folder_(std::move(folder)),
      moduleName_(std::move(moduleName)),
      options_(options),
      encoder_(encoder) {}

Result<bool> ModuleWriter::AddBook(const Book& book) {
  if (book.chapters.empty()) return Result<bool>::Ok(false);
  BookEntry entry;
  // Numbered by the books accepted so far, so a skipped book leaves no gap. It is set first
  // because the full name may fall back on it.
  entry.pathName = BookFileName(entries_.size());
  // A blank name would leave the book out of the reader's list.
  entry.fullName = !IsBlank(book.fullName) ? book.fullName
                   : !IsBlank(book.code)   ? book.code
                                           : entry.pathName;
  entry.shortName = book.shortName;
  entry.chapterQty = static_cast<int>(book.chapters.size()) + (options_.chapterZero ? 1 : 0);

  std::size_t angles = 0;
  std::vector<std::string> lines =
      BookFileLines(book, options_, moduleName_, &angles, &totals_.textControlsStripped);
  // The encoder receives text whose angle brackets are already replaced and cannot see them, so
  // their number is handed to it.
  encoder_.Count(Substitution::Angle, angles);
  std::string bytes = EncodeLines(lines, encoder_, options_.lf, kMaxBookLine, LongLines::Wrap);
  // Once refused, the rest is still encoded, so that the refusal can name a
  // code page that holds every letter of the text; nothing more is written,
  // and the staged folder goes with what was.
  if (!Refused()) {
    Status written = WriteFileBytes(folder_ / entry.pathName, bytes);
    // Returning before the entry is added keeps a book without a file out of the catalogue.
    if (!written) return Result<bool>::Fail(written.error);
  }

  // Books that are encoded but no longer written after a refusal are counted too.
  totals_.books += 1;
  if (!options_.chapterZero && HasText(book.preface)) totals_.introductionsLeftOut += 1;
  totals_.chapters += book.chapters.size();
  for (const Chapter& chapter : book.chapters) {
    for (const TextLine& line : chapter.lines) {
      if (line.kind == LineKind::Verse) totals_.verses += 1;
    }
  }
  entries_.push_back(std::move(entry));
  return Result<bool>::Ok(true);
}

// Asked anew each time from the encoder's running count, so one replaced letter in an earlier book
// also stops the later ones. With lossy it is never true.
bool ModuleWriter::Refused() const {
  return !options_.lossy && encoder_.LettersReplaced() > 0;
}

Status ModuleWriter::Finish(std::string_view comment) {
  if (Refused()) return Status::Fail(LossyRefusal(encoder_, options_.language));
  // Catalogue lines are truncated and not wrapped, because the rest of a wrapped value would stand
  // as a line of its own. A second call fails, since WriteFileBytes does not write over an
  // existing file.
  std::vector<std::string> lines =
      CatalogueLines(moduleName_, options_, entries_, comment, &totals_.catalogueControlsStripped);
  std::string bytes =
      EncodeLines(lines, encoder_, options_.lf, kMaxCatalogueLine, LongLines::Truncate);
  return WriteFileBytes(folder_ / std::string(kCatalogueName), bytes);
}

}  // namespace lct::importer
