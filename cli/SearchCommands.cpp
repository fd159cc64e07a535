// lectaria-cli search and jump: the search page worked by taps, the range
// dialog answered by a scripted action, a result line picked.
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "shell/AppWindows.h"
#include "shell/Pages.h"
#include "cli/Command.h"
#include "cli/ModuleBooks.h"
#include "cli/ModuleCommand.h"
#include "cli/Output.h"
#include "cli/SearchOutput.h"
#include "cli/Session.h"
#include "cli/VerseLookup.h"
#include "library/Limits.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Script.h"
#include "platform/ui/SimInput.h"
#include "platform/ui/Window.h"
#include "resources/ResourceIds.h"
#include "search/SearchMode.h"
#include "search/WordMatcher.h"
#include "shell/reading/ModuleLoad.h"

namespace lct::cli {

namespace {

using plat::HWND;

// Both ends are indexes of BookList and both belong to the range.
struct IndexPair {
  int first = 0;
  int last = 0;
};

// "FIRST-LAST": two books, each an index from 0 or a name; the names may
// hold a "-" themselves, so every "-" is a place the two may part.
std::vector<std::pair<std::string, std::string>> RangeParts(std::string_view text) {
  std::vector<std::pair<std::string, std::string>> parts;
  // "1-John-Jude" parts at both dashes, giving "1" with "John-Jude" and then "1-John" with "Jude".
  // A dash at either end would leave one side empty and is passed over, so "-5" gives no parts at
  // all.
  for (std::size_t dash = text.find('-'); dash != std::string_view::npos;
       dash = text.find('-', dash + 1)) {
    if (dash > 0 && dash + 1 < text.size())
      parts.emplace_back(std::string(text.substr(0, dash)), std::string(text.substr(dash + 1)));
  }
  return parts;
}

int Count(HWND list) {
  return static_cast<int>(plat::SendMessageW(list, plat::CB_GETCOUNT, 0, 0));
}

// The text of the selected item, empty when none is selected.
std::u16string SelectedItem(HWND list) {
  // The index is -1 when nothing is selected.
  const int index = static_cast<int>(plat::SendMessageW(list, plat::CB_GETCURSEL, 0, 0));
  const std::vector<std::u16string> items = ComboItems(list);
  return index >= 0 && index < static_cast<int>(items.size())
             ? items[static_cast<std::size_t>(index)]
             : u"";
}

// The queue is run at once, so the page has changed before the caller works its controls.
void ShowTab(Session& session, int page) {
  plat::TapTab(App().Tabs, page);
  session.RunQueue();
}

// Run settles everything that can be refused before it taps an option: the module, then the range.
// After that it works the options page, then the search page, and last prints what SearchList
// holds.
class SearchCommand : public ModuleCommand {
 public:
  const char* Name() const override { return "search"; }
  const char* Summary() const override {
    return "Load the module, set the mode, type TEXT and tap GO (with --range, answer the range "
           "dialog with those books and OK); print the result lines in order. Exit status 0 also "
           "when "
           "nothing is found (a note on standard error says so, as it does for an empty TEXT and "
           "an "
           "inverted range); 1 for a module or a book that is not there, 2 for arguments that do "
           "not parse";
  }
  void AddArguments(CLI::App& command) override {
    // The values are limited here, so the tests on mode_ further down can take whatever is neither
    // "any" nor "exact" as "all".
    command.add_option("--mode", mode_, "all words, any word or exact phrase")
        ->check(CLI::IsMember({"all", "any", "exact"}))
        ->default_val("all");
    // Only the form is checked while parsing. Whether the books exist depends on the loaded
    // module, so FindRange decides that later and with a different exit status.
    command
        .add_option("--range", range_,
                    "Search the books FIRST to LAST: indexes of the book list from 0 (0 to 65535 "
                    "at most), or "
                    "names or abbreviations (Matthew-Revelation)")
        ->check(CLI::Validator(
            [](const std::string& value) {
              return RangeParts(value).empty() ? std::string("expected FIRST-LAST, e.g. 0-38")
                                               : std::string();
            },
            "FIRST-LAST"));
    command.add_flag("--text", withText_, "Add a TAB and the verse's text to each result line");
    // default_str supplies the word for a bare --color but does not set color_ when the option is
    // absent. color_ then stays empty, which PrintWithText takes as never.
    command
        .add_option(
            "--color", color_,
            "Mark the matched words in the verse's text with grep's colours: auto (on a terminal, "
            "unless NO_COLOR is set), always or never")
        ->expected(0, 1)
        ->default_str("auto")
        ->check(CLI::IsMember({"auto", "always", "never"}));
    command.add_flag("--count", countOnly_, "Print only the number of result lines");
    command.add_flag("--whole-words", options_.wholeWords,
                     "Check \"Whole words only\": a match begins and ends at a word boundary");
    command.add_flag("--yo-as-ye", options_.yoAsYe, "Check \"\u0451 as \u0435\": \u0451 and \u0401 match \u0435");
    ModuleCommand::AddArguments(command);
    command.add_option("TEXT", text_, "The search text (UTF-8)")->required();
  }

  int Run() override {
    Session session;
    if (!OpenModule(session)) return kExitFailure;
    const AppWindows& app = App();
    // Stays empty without --range; the later steps test it to choose whether the range dialog is
    // used.
    std::optional<IndexPair> range;
    if (!range_.empty()) {
      range = FindRange();
      if (!range) return kExitFailure;
    }
    NoteEmptyText();

    ShowTab(session, kOptionsPage);
    HWND option = mode_ == "any"     ? app.OptionSearchAny
                  : mode_ == "exact" ? app.OptionSearchExact
                                     : app.OptionSearchAll;
    plat::TapButton(option);
    // Tapped only when asked for; otherwise this option and the two below stay as the session
    // opened them.
    if (range) plat::TapButton(app.OptionSearchBooks);
    if (options_.wholeWords) plat::TapButton(app.OptionWholeWords);
    if (options_.yoAsYe) plat::TapButton(app.OptionYoAsYe);
    session.RunQueue();

    ShowTab(session, kSearchPage);
    plat::SetEditTextByUser(app.SearchEntry, FromUtf8(text_));
    if (range) {
      const IndexPair books = *range;
      // Queued before GO is tapped: the search opens the dialog while RunQueue is at work, and
      // code after that call would come too late to answer it. The action holds its own copy of
      // the two indexes.
      plat::QueueScriptedAction(
          plat::WhenModalDialog(IDD_RANGE),
          [books] {
            // Looked up inside the action, as the dialog does not exist yet when the action is
            // queued.
            HWND dialog = plat::ModalDialog();
            // The indexes come from BookList and are used here unchanged, so the dialog has to
            // list the books in the same order.
            plat::TapComboItem(plat::GetDlgItem(dialog, IDC_RANGEFIRST), books.first);
            plat::TapComboItem(plat::GetDlgItem(dialog, IDC_RANGELAST), books.last);
            plat::TapButton(plat::GetDlgItem(dialog, plat::IDOK));
          },
          "pick the range and tap OK");
    }
    plat::TapButton(app.SearchButton);
    session.RunQueue();
    const std::vector<std::u16string> results = ListBoxItems(app.SearchList);
    // The note goes to standard error, so standard output holds nothing but results; with --count
    // it still gets a 0.
    if (results.empty()) Note("no results for TEXT " + text_);
    // --count wins when --text is given too.
    if (countOnly_) {
      PrintLine(Decimal(static_cast<long long>(results.size())));
    } else if (withText_) {
      PrintWithText(results);
    } else {
      PrintLines(results);
    }
    return kExitSuccess;
  }

 private:
  static void Note(const std::string& note) {
    ReportError("note: " + note);
  }

  // Has to agree with the option Run taps: the notes and the colour marks go by this value, the
  // search by the tapped option.
  int Mode() const {
    return mode_ == "any" ? SearchAnyWord : mode_ == "exact" ? SearchExactPhrase : SearchAllWords;
  }

  void NoteEmptyText() const {
    if (text_.empty() && Mode() == SearchExactPhrase) {
      // find_first_not_of gives npos for an empty text and for one of blanks only, so both count
      // as having no words.
      Note("TEXT is empty: the exact phrase is found in every line");
    } else if (text_.find_first_not_of(' ') == std::string::npos && Mode() != SearchExactPhrase) {
      Note("TEXT has no words: all words and any word find nothing");
    }
  }

  // The two books of --range, each an index or a name; none after reporting.
  std::optional<IndexPair> FindRange() const {
    const std::vector<std::pair<std::string, std::string>> parts = RangeParts(range_);
    // The validator of --range has refused values without parts, so front() is there.
    const auto& [first, last] = parts.front();
    // Two plain numbers can part in only one way, so they are checked against the list here and
    // the message can name its limits. A number too large for an int arrives as INT_MAX and fails
    // the same test.
    if (IsIndex(first) && IsIndex(last)) {
      const IndexPair range{IndexValue(first), IndexValue(last)};
      const int books = Count(App().BookList);
      if (range.first >= books || range.last >= books) {
        Fail("RANGE " + range_ + ": the module lists " +
             (books == 0 ? std::string("no books") : "books 0 to " + std::to_string(books - 1)));
        return std::nullopt;
      }
      return CheckedRange(range);
    }
    // A name may hold a "-" itself: the first parting that names two books.
    for (const auto& [a, b] : parts) {
      // MatchBook reports nothing, so partings that fail leave no message. For "1-John-Jude", "1"
      // may be an index while "John-Jude" names no book; the next parting, "1-John" and "Jude", is
      // then tried. An index and a name may be mixed.
      const int firstBook = MatchBook(a).index;
      const int lastBook = MatchBook(b).index;
      if (firstBook >= 0 && lastBook >= 0) return CheckedRange({firstBook, lastBook});
    }
    // No parting named two books, so the error is told for the one at the first usable dash.
    // FindBook reports the side that is missing, and LAST is looked at only when FIRST was found.
    const int firstBook = FindBook("RANGE " + range_ + ": FIRST " + first, first);
    if (firstBook < 0) return std::nullopt;
    const int lastBook = FindBook("RANGE " + range_ + ": LAST " + last, last);
    if (lastBook < 0) return std::nullopt;
    return CheckedRange({firstBook, lastBook});
  }

  // Both indexes are known to be 0 or more here, so the casts keep their value. The upper limit is
  // that of the range itself and applies even when the module lists more books.
  std::optional<IndexPair> CheckedRange(IndexPair range) const {
    if (static_cast<std::size_t>(range.first) >= kRangeBooks ||
        static_cast<std::size_t>(range.last) >= kRangeBooks) {
      Fail("RANGE " + range_ + ": a range names books 0 to " + std::to_string(kRangeBooks - 1) +
           " only");
      return std::nullopt;
    }
    // Only a note: the inverted range is returned and the search still runs with it.
    if (range.first > range.last) Note("RANGE " + range_ + " is inverted: no book is searched");
    return range;
  }

  // Needs the loaded module, whose signs and code page tell how its files are read. The lookup,
  // the book list and the matcher are made once and serve all the lines.
  void PrintWithText(const std::vector<std::u16string>& results) {
    const ModuleInfo& info = CurrentModuleInfo();
    VerseLookup lookup(folder_, {info.ChapterSign, info.VerseSign, info.ChapterZero,
                                 info.StrongNumbers, info.CodePage});
    const std::vector<CatalogueBook> searched = ReadModuleBooks(folder_, info.CodePage).searched;
    const ColorWhen when =
        color_.empty() ? ColorWhen::Never : ParseColorWhen(color_).value_or(ColorWhen::Never);
    // Left null when no colour is wanted; there are then no marks and WithMarks returns the
    // escaped text alone.
    std::unique_ptr<WordMatcher> matcher;
    if (ColorWanted(when))
      matcher = MakeWordMatcher(FromUtf8(text_), Mode(), options_, info.CodePage);
    for (const std::u16string& line : results) {
      // A line whose verse is not found is printed with an empty text, so each line keeps its two
      // fields.
      const std::u16string text = lookup.ResultText(searched, line).value_or(u"");
      const std::vector<TextRange> marks =
          matcher ? matcher->Marks(text) : std::vector<TextRange>();
      // The line and the text are escaped separately, since the TAB and the colour sequences
      // between them have to go out as they are.
      PrintEscapedLine(Escaped(line) + u"\t" + WithMarks(text, marks, Escaped));
    }
  }

  std::string mode_ = "all";
  std::string range_;
  std::string text_;
  bool withText_ = false;
  bool countOnly_ = false;
  std::string color_;
  // Set by the two flags and used twice, for the check boxes and for the matcher, so that the
  // marks follow the rules of the search.
  MatchOptions options_;
};

// Runs no search: LINE is put into the result list by hand and tapped, which sets off the same
// jump as a result would.
class JumpCommand : public ModuleCommand {
 public:
  const char* Name() const override { return "jump"; }
  const char* Summary() const override {
    return "Load the module, tap a result list holding LINE (\"Book chapter:verse\"), and print "
           "the selected "
           "book, the selected chapter and what the view shows";
  }
  void AddArguments(CLI::App& command) override {
    ModuleCommand::AddArguments(command);
    command.add_option("LINE", line_, "A result line, as search prints it (UTF-8)")->required();
  }

  int Run() override {
    Session session;
    if (!OpenModule(session)) return kExitFailure;
    const AppWindows& app = App();
    const std::u16string line = FromUtf8(line_);
    // Emptied first, so that LINE is item 0, the one tapped below.
    plat::SendMessageW(app.SearchList, plat::LB_RESETCONTENT, 0, 0);
    // Index -1 appends at the end of the list.
    plat::SendMessageW(app.SearchList, plat::LB_INSERTSTRING, static_cast<plat::WPARAM>(-1),
                       reinterpret_cast<plat::LPARAM>(line.c_str()));
    ShowTab(session, kSearchPage);
    plat::TapListItem(app.SearchList, 0);
    session.RunQueue();

    const std::u16string book = SelectedItem(app.BookList);
    const std::u16string chapter = SelectedItem(app.ChapterList);
    // Printed before the checks below, so a failed jump still shows how far it came. An empty name
    // gives an empty line, which keeps the chapter on the second.
    PrintLine(book);
    PrintLine(chapter);
    const std::u16string text = WindowText(app.View);
    Print(text);
    if (!text.empty() && text.back() != u'\n') Print(u"\n");
    // The book is tested first, so that a missing one is not reported as a missing chapter.
    if (book.empty()) return Fail("LINE " + line_ + ": the module lists no such book");
    if (chapter.empty()) return Fail("LINE " + line_ + ": the book has no such chapter");
    return kExitSuccess;
  }

 private:
  std::string line_;
};

}  // namespace

std::unique_ptr<Command> MakeSearchCommand() {
  return std::make_unique<SearchCommand>();
}
std::unique_ptr<Command> MakeJumpCommand() {
  return std::make_unique<JumpCommand>();
}

}  // namespace lct::cli
