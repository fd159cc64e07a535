/*
 * Turns the text of one USFM book into chapters and lines in a single pass. Run cuts the input
 * into markers and the text between them; OnMarker changes the parser's state, and OnText reads
 * that state to decide whether text is skipped, collected as a number or attribute, stored in a
 * header field or added to the open line. At most one line is open at a time, and it is the last
 * one of the current chapter, or of the preface before the first chapter.
 */
#include "tools/import/UsfmParser.h"

#include <algorithm>
#include <cctype>

#include "tools/import/PlainText.h"
#include "tools/import/UsfmMarkers.h"

namespace lct::importer {
namespace {

// "-" and "+" belong to names such as "qt-s" and "+wj". "*" does not, since Run reads it as the
// sign of a closing marker.
bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '+';
}

bool IsWhite(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Holds the state of one book. Run moves the finished book out, so a Parser serves for one call
// only.
class Parser {
 public:
  explicit Parser(const UsfmOptions& options) : options_(options) {}

  UsfmBook Run(std::string_view text) {
    // Left in, the byte order mark would count as text and open a line in the preface.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::size_t i = 0;
    while (i < text.size()) {
      if (text[i] != '\\') {
        std::size_t end = std::min(text.find('\\', i), text.size());
        OnText(text.substr(i, end - i));
        i = end;
        continue;
      }
      std::size_t start = ++i;
      while (i < text.size() && IsNameChar(text[i])) ++i;
      std::string_view name = text.substr(start, i - start);
      // A space after a closing marker is not consumed, unlike after an opening one: in "\wj
      // word\wj* next" it separates the two words.
      bool closing = i < text.size() && text[i] == '*';
      if (closing) {
        ++i;
      } else if (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;  // the one space that ends a marker is not text
      }
      OnMarker(name, closing);
    }
    // The input may end without a line end or a further marker, so whatever is still being
    // collected is finished here.
    if (altVerse_) EndAltVerse();
    EndCapture();
    CloseLine();
    std::string& id = idLine_;
    TrimSpaces(id);
    // The code ends at the first space or comma: "gen - Genesis" gives "gen", then "GEN".
    std::string code = id.substr(0, id.find_first_of(" ,"));
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    book_.book.code = code;
    return std::move(book_);
  }

 private:
  // The target moves as soon as a chapter is added, so the open line must be closed before that;
  // otherwise back() would be taken from the new chapter's empty list.
  std::vector<TextLine>& Lines() {
    return book_.book.chapters.empty() ? book_.book.preface : book_.book.chapters.back().lines;
  }

  void OpenLine(LineKind kind, std::string label = {}) {
    CloseLine();
    Lines().push_back(TextLine{kind, std::move(label), {}});
    lineOpen_ = true;
  }

  void CloseLine() {
    if (!lineOpen_) return;
    lineOpen_ = false;
    TextLine& line = Lines().back();
    TrimSpaces(line.text);
    // The first main title with text is the one kept. This has to come before pop_back, which
    // would end the life of the line referred to.
    if (mainTitle_ && book_.names.title.empty()) book_.names.title = line.text;
    mainTitle_ = false;
    // An empty verse stays, so its number is not lost; any other line without text is removed.
    if (line.kind != LineKind::Verse && line.text.empty()) Lines().pop_back();
  }

  // Ends what a header, title or heading marker collects up to its line end.
  void EndCapture() {
    if (!capturing_) return;
    capturing_ = false;
    // Closing the line here makes the text after a heading start a line of its own.
    if (captureLine_) CloseLine();
    captureLine_ = false;
    if (infoTarget_ != nullptr) TrimSpaces(*infoTarget_);
    infoTarget_ = nullptr;
  }

  // With line true, text goes into the line already open. With line false it goes to the target,
  // or is dropped when the target is null.
  void StartCapture(std::string* target, bool line) {
    capturing_ = true;
    captureLine_ = line;
    infoTarget_ = target;
  }

  // A chapter or verse marker whose number never came.
  void ResolvePending() {
    // For "\c \v 1" a chapter with an empty number is opened, so that the verse does not land in
    // the chapter before it.
    if (pendingChapter_) OpenChapter({});
    if (pendingVerse_) OpenVerse({});
  }

  void OpenChapter(std::string number) {
    pendingChapter_ = false;
    book_.book.chapters.push_back(Chapter{std::move(number), {}});
  }

  void OpenVerse(std::string label) {
    pendingVerse_ = false;
    OpenLine(LineKind::Verse, std::move(label));
  }

  void Collect(std::string_view text) {
    if (capturing_ && !captureLine_) {
      if (infoTarget_ != nullptr) AppendCollapsed(*infoTarget_, text);
      return;
    }
    if (!lineOpen_) {
      // White space between markers must not open a line.
      if (std::all_of(text.begin(), text.end(), IsWhite)) return;
      OpenLine(LineKind::Text);
    }
    AppendCollapsed(Lines().back().text, text);
  }

  // Text in a skipped note is dropped first, then the number of a \va is taken. The rest is worked
  // off in pieces, because one stretch can hold a verse number, words and attributes in turn.
  void OnText(std::string_view text) {
    if (!skipUntil_.empty()) return;
    if (altVerse_) {
      altNumber_.append(text);
      return;
    }
    while (!text.empty()) {
      if (inAttributes_) {
        attributes_.append(text);
        return;
      }
      if (pendingChapter_ || pendingVerse_) {
        std::size_t first = 0;
        while (first < text.size() && IsWhite(text[first])) ++first;
        // Only white space so far: the number is still awaited.
        if (first == text.size()) return;
        std::size_t last = first;
        while (last < text.size() && !IsWhite(text[last])) ++last;
        std::string number(text.substr(first, last - first));
        if (pendingChapter_) {
          OpenChapter(std::move(number));
        } else {
          OpenVerse(std::move(number));
        }
        // Takes off just the number: "3 In the" opens verse 3 and leaves " In the" for the next
        // round.
        text.remove_prefix(last);
        continue;
      }
      // A line break ends a capture; elsewhere it is ordinary white space within the text.
      std::size_t stop = text.find_first_of(capturing_ ? "|\n" : "|");
      Collect(text.substr(0, stop));
      if (stop == std::string_view::npos) return;
      if (text[stop] == '\n') {
        EndCapture();
      } else {
        // Attributes ("word|strong=\"H1234\"") run to the next marker.
        inAttributes_ = true;
        attributes_.clear();
      }
      text.remove_prefix(stop + 1);
    }
  }

  // OnMarker calls this before anything else, while wordOpen_ is still set; the closing \w* would
  // clear it first. Numbers go after the word, which is already in the line.
  void EndAttributes() {
    if (!inAttributes_) return;
    inAttributes_ = false;
    if (!options_.strong || !wordOpen_ || !lineOpen_) return;
    static constexpr std::string_view kKey = "strong=\"";
    std::size_t at = attributes_.find(kKey);
    if (at == std::string::npos) return;
    at += kKey.size();
    std::size_t end = std::min(attributes_.find('"', at), attributes_.size());
    std::string_view value = std::string_view(attributes_).substr(at, end - at);
    std::string& text = Lines().back().text;
    // The value may list several numbers: "H1234,H5678" is cut into "H1234" and "H5678". Each is
    // added only if StrongNumberOf gives a result.
    while (!value.empty()) {
      std::size_t cut = std::min(value.find_first_of(", "), value.size());
      std::string number = StrongNumberOf(value.substr(0, cut));
      if (!number.empty()) AppendCollapsed(text, " " + number);
      value.remove_prefix(std::min(cut + 1, value.size()));
    }
  }

  // A verse that only the alternative numbering has gets a line of its own
  // that shows its number; it counts with the verse before it.
  void EndAltVerse() {
    altVerse_ = false;
    TrimSpaces(altNumber_);
    OpenLine(LineKind::Text);
    Lines().back().text = "(" + altNumber_ + ")";
  }

  void OnMarker(std::string_view name, bool closing) {
    EndAttributes();
    MarkerKind kind = Classify(name);
    if (altVerse_) {
      EndAltVerse();
      // The \va* has done its work; any other marker that ended the number still has to be handled
      // below.
      if (closing && kind == MarkerKind::AltVerse) return;
    }
    if (!skipUntil_.empty()) {
      // An unclosed note ends at the next chapter or verse.
      bool ends = closing && BaseName(name) == skipUntil_;
      // The marker that breaks the skip goes on to the switch, so the chapter or verse it starts
      // is not lost.
      bool breaks = !closing && (kind == MarkerKind::Chapter || kind == MarkerKind::Verse);
      if (!ends && !breaks) return;
      skipUntil_.clear();
      if (ends) return;
    }
    if (closing) {
      if (kind == MarkerKind::Word) wordOpen_ = false;
      return;
    }
    ResolvePending();
    switch (kind) {
      case MarkerKind::Id:
        EndCapture();
        StartCapture(&idLine_, false);
        break;
      case MarkerKind::Info:
        EndCapture();
        StartCapture(InfoTarget(name), false);
        break;
      case MarkerKind::Title:
        EndCapture();
        OpenLine(LineKind::Title);
        // Set only after OpenLine, because closing the previous line clears the flag.
        mainTitle_ = name == "mt" || name == "mt1";
        StartCapture(nullptr, true);
        break;
      case MarkerKind::Heading:
        EndCapture();
        OpenLine(LineKind::Heading);
        StartCapture(nullptr, true);
        break;
      case MarkerKind::Reference:
        EndCapture();
        CloseLine();
        // Captures with no target, so the rest of the reference line is dropped.
        StartCapture(nullptr, false);
        break;
      case MarkerKind::Paragraph:
        EndCapture();
        // A verse runs on across paragraphs and poetry lines; other text
        // gets a line per paragraph.
        if (lineOpen_ && Lines().back().kind == LineKind::Verse) {
          AppendCollapsed(Lines().back().text, " ");
        } else {
          CloseLine();
        }
        break;
      case MarkerKind::Cell:
        if (lineOpen_) AppendCollapsed(Lines().back().text, " ");
        break;
      case MarkerKind::Chapter:
        EndCapture();
        CloseLine();
        // The number comes with the text that follows, so OnText opens the chapter once it has it.
        pendingChapter_ = true;
        break;
      case MarkerKind::Verse:
        EndCapture();
        CloseLine();
        pendingVerse_ = true;
        break;
      case MarkerKind::Note:
        skipUntil_ = std::string(BaseName(name));
        break;
      case MarkerKind::AltVerse:
        // Beside a \v the alternative number is left out.
        if (lineOpen_ && Lines().back().kind == LineKind::Verse && Lines().back().text.empty()) {
          // An empty verse line means that \v came just before. In "\v 23 text \va 24\va* more"
          // the line has text already, and "(24) more" starts a new one.
          skipUntil_ = "va";
        } else {
          EndCapture();
          CloseLine();
          altVerse_ = true;
          altNumber_.clear();
        }
        break;
      case MarkerKind::Word:
        wordOpen_ = true;
        break;
      case MarkerKind::Unknown:
        // Counted by the name as written, digits included. Only the marker is dropped; the text
        // after it is kept.
        ++book_.unknownMarkers[std::string(name)];
        break;
      case MarkerKind::Character:
      case MarkerKind::Milestone:
        break;
    }
  }

  // Points into book_, and is null for header data that is not kept, such as \rem.
  std::string* InfoTarget(std::string_view name) {
    if (name == "h" || name == "h1") return &book_.names.h;
    if (name == "toc1") return &book_.names.toc1;
    if (name == "toc2") return &book_.names.toc2;
    if (name == "toc3") return &book_.names.toc3;
    return nullptr;
  }

  UsfmOptions options_;
  UsfmBook book_;
  std::string idLine_;
  bool lineOpen_ = false;
  bool capturing_ = false;    // collecting up to the line end
  bool captureLine_ = false;  // ... into the open line rather than a header field
  std::string* infoTarget_ = nullptr;
  // Set while the open line comes from \mt or \mt1; CloseLine then copies it to names.title.
  bool mainTitle_ = false;
  bool pendingChapter_ = false;
  bool pendingVerse_ = false;
  std::string skipUntil_;  // the note whose closing marker ends the skip
  bool inAttributes_ = false;
  std::string attributes_;
  // Set from \w to \w*, so that attributes of other markers add no numbers.
  bool wordOpen_ = false;
  bool altVerse_ = false;  // collecting the number of a \va
  std::string altNumber_;
};

}  // namespace

UsfmBook ParseUsfm(std::string_view utf8, const UsfmOptions& options) {
  return Parser(options).Run(utf8);
}

}  // namespace lct::importer
