// lectaria-cli books, chapters and read: one module loaded by a tap, then a
// book and a chapter tapped, as a user would pick them.
#include <algorithm>
#include <charconv>
#include <limits>

#include "cli/Command.h"
#include "cli/ModuleBooks.h"
#include "cli/ModuleCommand.h"
#include "cli/Output.h"
#include "cli/Session.h"
#include "library/Limits.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SimInput.h"
#include "platform/ui/Window.h"
#include "shell/AppWindows.h"
#include "shell/library/Discovery.h"
#include "shell/library/ListOperations.h"
#include "shell/reading/ModuleLoad.h"

namespace lct::cli {

namespace {

using plat::HWND;

// The control is asked afresh on each call, so the count is that of the list after the taps run so
// far.
int Count(HWND list) { return static_cast<int>(plat::SendMessageW(list, plat::CB_GETCOUNT, 0, 0)); }

// Sources are told apart by device path, not by shown name, so two modules of one name are not
// confused. The comparison is exact; -1 when no entry has the path.
int FindSource(const std::u16string& folder) {
  for (int i = 0; i < Count(App().SourceList); ++i) {
    char16_t path[kTextUnits] = {};
    if (GetSourcePath(i, path) && folder == path) return i;
  }
  return -1;
}

// The part after the last backslash: "\Books\Gen" gives "Gen", and a path without a backslash is
// taken whole. A path that ends in one, such as the root, would leave an empty name, so it is
// shown as a single backslash.
std::u16string FolderName(const std::u16string& folder) {
  const std::size_t separator = folder.rfind(u'\\');
  const std::u16string name = separator == std::u16string::npos ? folder : folder.substr(separator + 1);
  return name.empty() ? u"\\" : name;
}

}  // namespace

// The module becomes the only source: filed under its group when the scan
// would list it, else appended under its folder's name, so a module without
// a name or a kind is still loaded. Then it is tapped and its chain run.
bool TapModule(Session& session, const std::string& hostFolder, const std::u16string& folder) {
  // Checked before the source list is touched, so a folder without a readable catalogue adds no
  // entry.
  if (!ReadModuleHeader(folder.c_str())) {
    Fail("MODULE_DIR " + hostFolder + ": no readable catalogue (lectcat.ini)");
    return false;
  }
  // The folder may be in the list already; looking for its path first keeps it from being added
  // twice.
  int index = FindSource(folder);
  if (index < 0) {
    AddSource(FolderName(folder).c_str(), folder.c_str(), -1);
    // Looked up again instead of assumed to be the last item. If it is still missing, -1 goes on
    // to the tap, whose result decides.
    index = FindSource(folder);
  }
  if (!plat::TapComboItem(App().SourceList, index)) {
    Fail("MODULE_DIR " + hostFolder + ": the module could not be put into the source list");
    return false;
  }
  // Callers read BookList and CurrentModuleInfo straight after this returns, so the work the tap
  // set off has to be run here.
  session.RunQueue();
  return true;
}

// CLI11 fills positional arguments in the order they were added, so a derived command has to call
// this before adding its own for MODULE_DIR to come first.
void ModuleCommand::AddArguments(CLI::App& command) {
  command.add_option("MODULE_DIR", moduleDir_, "Module folder (holding lectcat.ini)")->required();
}

// The path is checked before the session is opened, so a mistyped folder is reported without
// starting one. folder_ is set before the tap because ListedBookNames reads the catalogue from it
// later.
bool ModuleCommand::OpenModule(Session& session) {
  const std::optional<std::u16string> folder = DeviceFolderArgument("MODULE_DIR", moduleDir_);
  if (!folder) return false;
  folder_ = *folder;
  std::string error;
  if (!session.Open(error)) {
    Fail(error);
    return false;
  }
  return TapModule(session, moduleDir_, *folder);
}

// Needs a module that OpenModule has loaded. The result has one entry for each item of BookList in
// the same order, so an index found in it can be tapped as it is.
std::vector<BookNames> ModuleCommand::ListedBookNames() const {
  const std::vector<CatalogueBook> catalogue =
      ReadModuleBooks(folder_, CurrentModuleInfo().CodePage).listed;
  const std::vector<std::u16string> items = ComboItems(App().BookList);
  std::vector<BookNames> names;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The catalogue read again gives the list's books, unless a book fell
    // out of the list in another way; then only its FullName is known.
    const bool same = catalogue.size() == items.size() && catalogue[i].names.fullName == items[i];
    // When the two lists differ in length, positions prove nothing and no book gets short names:
    // 66 books in the catalogue against 65 items leaves all 65 with FullName alone. At equal
    // length only an item whose name differs goes without.
    names.push_back({items[i], same ? catalogue[i].names.shortNames : u""});
  }
  return names;
}

std::u16string JoinNames(const std::vector<std::u16string>& names) {
  std::u16string joined;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The separator depends on the name about to be added: of three names, i = 1 gets the comma
    // and i = 2, where i + 1 == 3, gets "and". No names give an empty string.
    if (i > 0) joined += i + 1 == names.size() ? u" and " : u", ";
    joined += names[i];
  }
  return joined;
}

// The empty text is ruled out first, as all_of would accept it. A sign or a space makes the text a
// name: "-1" and "1 Kings" are not indexes.
bool IsIndex(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Expects text that IsIndex accepts; "007" gives 7. On overflow from_chars leaves index at 0, so
// without the check of error a huge number would pick the first book.
int IndexValue(std::string_view text) {
  int index = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
  // Too large for an int is past the last book too.
  return error == std::errc() ? index : std::numeric_limits<int>::max();
}

// Digits are tried as an index and never as a name. The value cannot be negative, and INT_MAX from
// IndexValue fails the comparison with the count, so a bad index comes back as -1 with no nearest
// names.
BookMatch ModuleCommand::MatchBook(const std::string& book) const {
  if (!IsIndex(book)) return FindBookByName(ListedBookNames(), FromUtf8(book));
  const int index = IndexValue(book);
  return {index < Count(App().BookList) ? index : -1, {}};
}

int ModuleCommand::FindBook(const std::string& what, const std::string& book) const {
  const BookMatch match = MatchBook(book);
  if (match.index >= 0) return match.index;
  if (IsIndex(book)) {
    const int books = Count(App().BookList);
    // With 66 books this reads "66 (0 to 65)"; an empty list has its own words, as the range would
    // end at -1.
    Fail(what + ": no such book; the module lists " +
         (books == 0 ? std::string("no books") : std::to_string(books) + " (0 to " + std::to_string(books - 1) + ")"));
  } else {
    Fail(what + ": no such book" +
         (match.nearest.empty() ? std::string("; the module lists no books")
                                : "; the nearest are " + ToUtf8(JoinNames(match.nearest))));
  }
  return -1;
}

// The tap's result is not looked at, so the index has to come from FindBook or a like check.
// ChapterList holds the book's chapters once the queue has run.
void TapBook(Session& session, int book) {
  plat::TapComboItem(App().BookList, book);
  session.RunQueue();
}

namespace {

// Needs a book picked by TapBook. The texts are compared exactly, and of two equal items the first
// is tapped.
bool TapChapter(Session& session, const std::string& chapter) {
  const std::vector<std::u16string> items = ComboItems(App().ChapterList);
  const std::u16string wanted = FromUtf8(chapter);
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i] != wanted) continue;
    plat::TapComboItem(App().ChapterList, static_cast<int>(i));
    session.RunQueue();
    return true;
  }
  const std::u16string known =
      items.empty() ? u"the book has no chapters" : u"its chapters are " + items.front() + u" to " + items.back();
  Fail("CHAPTER " + chapter + ": no such chapter; " + ToUtf8(known));
  return false;
}

class BooksCommand : public ModuleCommand {
 public:
  const char* Name() const override { return "books"; }
  const char* Summary() const override {
    return "Load the module and list its books: index, name and item data (file;chapters)";
  }
  int Run() override {
    Session session;
    if (!OpenModule(session)) return kExitFailure;
    const std::vector<std::u16string> books = ComboItems(App().BookList);
    for (std::size_t i = 0; i < books.size(); ++i) {
      // Cleared for each book, so a call that fills in nothing prints an empty field and not the
      // data of the book before.
      char16_t data[kTextUnits] = {};
      GetBookData(static_cast<int>(i), data);
      PrintFields({Decimal(static_cast<long long>(i)), books[i], data});
    }
    return kExitSuccess;
  }
};

// Shared by the commands that need a book picked; BOOK follows MODULE_DIR on the command line.
class BookCommand : public ModuleCommand {
 public:
  void AddArguments(CLI::App& command) override {
    ModuleCommand::AddArguments(command);
    // The validator sees only the form of the value, before a module is loaded; whether the book
    // exists is for FindBook to say.
    command.add_option("BOOK", book_, "The book: its index in the book list, from 0, or its name or abbreviation")
        ->required()
        ->check(CLI::Validator(
            [](const std::string& value) {
              // A negative number is no index, and no book is named by one.
              const bool negative = value.size() > 1 && value[0] == '-' && IsIndex(value.substr(1));
              return value.empty() || negative ? std::string("expected an index from 0 or a book's name")
                                               : std::string();
            },
            "BOOK"));
  }

 protected:
  // Opens the module and picks the book; false after reporting.
  bool OpenBook(Session& session) {
    // The module comes first, since FindBook looks in the BookList that loading fills.
    if (!OpenModule(session)) return false;
    const int book = FindBook("BOOK " + book_, book_);
    if (book < 0) return false;
    TapBook(session, book);
    return true;
  }

  std::string book_;
};

class ChaptersCommand : public BookCommand {
 public:
  const char* Name() const override { return "chapters"; }
  const char* Summary() const override { return "Load the module, pick a book and list its chapters"; }
  int Run() override {
    Session session;
    if (!OpenBook(session)) return kExitFailure;
    for (const std::u16string& chapter : ComboItems(App().ChapterList)) PrintLine(chapter);
    return kExitSuccess;
  }
};

class ReadCommand : public BookCommand {
 public:
  const char* Name() const override { return "read"; }
  const char* Summary() const override {
    return "Load the module, pick a book and the chapter whose text is CHAPTER, and print what the view "
           "shows (its CR LF line ends kept, a line end added when it lacks one; nothing for an empty view)";
  }
  void AddArguments(CLI::App& command) override {
    BookCommand::AddArguments(command);
    command.add_option("CHAPTER", chapter_, "The chapter as the chapter list shows it (1 is not 01)")->required();
  }
  int Run() override {
    Session session;
    // The chapter is looked for only once the book is open, and the step that fails has reported
    // why.
    if (!OpenBook(session) || !TapChapter(session, chapter_)) return kExitFailure;
    const std::u16string text = WindowText(App().View);
    Print(text);
    // A text that ends in CR LF also ends in LF, so it gets no second line end.
    if (!text.empty() && text.back() != u'\n') Print(u"\n");
    return kExitSuccess;
  }

 private:
  std::string chapter_;
};

}  // namespace

std::unique_ptr<Command> MakeBooksCommand() { return std::make_unique<BooksCommand>(); }
std::unique_ptr<Command> MakeChaptersCommand() { return std::make_unique<ChaptersCommand>(); }
std::unique_ptr<Command> MakeReadCommand() { return std::make_unique<ReadCommand>(); }

}  // namespace lct::cli
