// lectaria-cli books, chapters and read: one module loaded by a tap, then a
// book and a chapter tapped, as a user would pick them.
#include <limits>

#include "cli/Command.h"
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

namespace lct::cli {

namespace {

using plat::HWND;

int Count(HWND list) { return static_cast<int>(plat::SendMessageW(list, plat::CB_GETCOUNT, 0, 0)); }

int FindSource(const std::u16string& folder) {
  for (int i = 0; i < Count(App().SourceList); ++i) {
    char16_t path[kTextUnits] = {};
    if (GetSourcePath(i, path) && folder == path) return i;
  }
  return -1;
}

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
  if (!ReadModuleHeader(folder.c_str())) {
    Fail("MODULE_DIR " + hostFolder + ": no readable catalogue (lectcat.ini)");
    return false;
  }
  int index = FindSource(folder);
  if (index < 0) {
    AddSource(FolderName(folder).c_str(), folder.c_str(), -1);
    index = FindSource(folder);
  }
  if (!plat::TapComboItem(App().SourceList, index)) {
    Fail("MODULE_DIR " + hostFolder + ": the module could not be put into the source list");
    return false;
  }
  session.RunQueue();
  return true;
}

void ModuleCommand::AddArguments(CLI::App& command) {
  command.add_option("MODULE_DIR", moduleDir_, "Module folder (holding lectcat.ini)")->required();
}

bool ModuleCommand::OpenModule(Session& session) {
  const std::optional<std::u16string> folder = DeviceFolderArgument("MODULE_DIR", moduleDir_);
  if (!folder) return false;
  std::string error;
  if (!session.Open(error)) {
    Fail(error);
    return false;
  }
  return TapModule(session, moduleDir_, *folder);
}

namespace {

bool TapBook(Session& session, int book) {
  const int books = Count(App().BookList);
  if (book >= books) {
    Fail("BOOK " + std::to_string(book) + ": no such book; the module lists " +
         (books == 0 ? std::string("no books") : std::to_string(books) + " (0 to " + std::to_string(books - 1) + ")"));
    return false;
  }
  plat::TapComboItem(App().BookList, book);
  session.RunQueue();
  return true;
}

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
      char16_t data[kTextUnits] = {};
      GetBookData(static_cast<int>(i), data);
      PrintFields({Decimal(static_cast<long long>(i)), books[i], data});
    }
    return kExitSuccess;
  }
};

class BookCommand : public ModuleCommand {
 public:
  void AddArguments(CLI::App& command) override {
    ModuleCommand::AddArguments(command);
    command.add_option("BOOK", book_, "Index of the book in the book list, from 0")
        ->required()
        ->check(CLI::Range(0, std::numeric_limits<int>::max()));
  }

 protected:
  int book_ = 0;
};

class ChaptersCommand : public BookCommand {
 public:
  const char* Name() const override { return "chapters"; }
  const char* Summary() const override { return "Load the module, pick a book and list its chapters"; }
  int Run() override {
    Session session;
    if (!OpenModule(session) || !TapBook(session, book_)) return kExitFailure;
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
    if (!OpenModule(session) || !TapBook(session, book_) || !TapChapter(session, chapter_)) return kExitFailure;
    const std::u16string text = WindowText(App().View);
    Print(text);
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
