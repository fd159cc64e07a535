// lectaria-cli search and jump: the search page worked by taps, the range
// dialog answered by a scripted action, a result line picked.
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "shell/AppWindows.h"
#include "shell/Pages.h"
#include "cli/Command.h"
#include "cli/ModuleCommand.h"
#include "cli/Output.h"
#include "cli/Session.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Script.h"
#include "platform/ui/SimInput.h"
#include "platform/ui/Window.h"
#include "resources/ResourceIds.h"

namespace lct::cli {

namespace {

using plat::HWND;

struct IndexPair {
  int first = 0;
  int last = 0;
};

// "FIRST-LAST", two book indexes from 0.
std::optional<IndexPair> ParseRange(std::string_view text) {
  const std::size_t dash = text.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  IndexPair pair;
  const auto read = [](std::string_view part, int& value) {
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    return !part.empty() && error == std::errc() && end == part.data() + part.size() && value >= 0;
  };
  if (!read(text.substr(0, dash), pair.first) || !read(text.substr(dash + 1), pair.last))
    return std::nullopt;
  return pair;
}

int Count(HWND list) {
  return static_cast<int>(plat::SendMessageW(list, plat::CB_GETCOUNT, 0, 0));
}

// The text of the selected item, empty when none is selected.
std::u16string SelectedItem(HWND list) {
  const int index = static_cast<int>(plat::SendMessageW(list, plat::CB_GETCURSEL, 0, 0));
  const std::vector<std::u16string> items = ComboItems(list);
  return index >= 0 && index < static_cast<int>(items.size())
             ? items[static_cast<std::size_t>(index)]
             : u"";
}

std::vector<std::u16string> ListBoxItems(HWND list) {
  std::vector<std::u16string> texts;
  if (const auto* model = plat::GetModel<plat::ListBoxModel>(list)) {
    for (const plat::ListItem& item : model->items) texts.push_back(item.text);
  }
  return texts;
}

void ShowTab(Session& session, int page) {
  plat::TapTab(App().Tabs, page);
  session.RunQueue();
}

class SearchCommand : public ModuleCommand {
 public:
  const char* Name() const override { return "search"; }
  const char* Summary() const override {
    return "Load the module, set the mode, type TEXT and tap GO (with --range, answer the range "
           "dialog with "
           "those book indexes and OK); print the result lines in order";
  }
  void AddArguments(CLI::App& command) override {
    command.add_option("--mode", mode_, "all words, any word or exact phrase")
        ->check(CLI::IsMember({"all", "any", "exact"}))
        ->default_val("all");
    command
        .add_option("--range", range_,
                    "Search the books FIRST to LAST, indexes of the book list from 0")
        ->check(CLI::Validator(
            [](const std::string& value) {
              return ParseRange(value) ? std::string()
                                       : std::string("expected FIRST-LAST, e.g. 0-38");
            },
            "FIRST-LAST"));
    ModuleCommand::AddArguments(command);
    command.add_option("TEXT", text_, "The search text (UTF-8)")->required();
  }

  int Run() override {
    Session session;
    if (!OpenModule(session)) return kExitFailure;
    const AppWindows& app = App();
    std::optional<IndexPair> range;
    if (!range_.empty()) {
      range = ParseRange(range_);
      const int books = Count(app.BookList);
      if (range->first >= books || range->last >= books) {
        return Fail(
            "RANGE " + range_ + ": the module lists " +
            (books == 0 ? std::string("no books") : "books 0 to " + std::to_string(books - 1)));
      }
    }

    ShowTab(session, kOptionsPage);
    HWND option = mode_ == "any"     ? app.OptionSearchAny
                  : mode_ == "exact" ? app.OptionSearchExact
                                     : app.OptionSearchAll;
    plat::TapButton(option);
    if (range) plat::TapButton(app.OptionSearchBooks);
    session.RunQueue();

    ShowTab(session, kSearchPage);
    plat::SetEditTextByUser(app.SearchEntry, FromUtf8(text_));
    if (range) {
      const IndexPair books = *range;
      plat::QueueScriptedAction(
          plat::WhenModalDialog(IDD_RANGE),
          [books] {
            HWND dialog = plat::ModalDialog();
            plat::TapComboItem(plat::GetDlgItem(dialog, IDC_RANGEFIRST), books.first);
            plat::TapComboItem(plat::GetDlgItem(dialog, IDC_RANGELAST), books.last);
            plat::TapButton(plat::GetDlgItem(dialog, plat::IDOK));
          },
          "pick the range and tap OK");
    }
    plat::TapButton(app.SearchButton);
    session.RunQueue();
    for (const std::u16string& line : ListBoxItems(app.SearchList)) PrintLine(line);
    return kExitSuccess;
  }

 private:
  std::string mode_ = "all";
  std::string range_;
  std::string text_;
};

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
    plat::SendMessageW(app.SearchList, plat::LB_RESETCONTENT, 0, 0);
    plat::SendMessageW(app.SearchList, plat::LB_INSERTSTRING, static_cast<plat::WPARAM>(-1),
                       reinterpret_cast<plat::LPARAM>(line.c_str()));
    ShowTab(session, kSearchPage);
    plat::TapListItem(app.SearchList, 0);
    session.RunQueue();

    const std::u16string book = SelectedItem(app.BookList);
    const std::u16string chapter = SelectedItem(app.ChapterList);
    PrintLine(book);
    PrintLine(chapter);
    const std::u16string text = WindowText(app.View);
    Print(text);
    if (!text.empty() && text.back() != u'\n') Print(u"\n");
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
