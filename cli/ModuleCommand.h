// The start that every command on one module shares: the session opened and
// the module tapped in SourceList, its chain run to its first chapter.
#pragma once

#include <string>
#include <vector>

#include "cli/Command.h"
#include "cli/Session.h"
#include "search/Reference.h"

namespace lct::cli {

// The module becomes a source and is tapped; false after reporting why not.
bool TapModule(Session& session, const std::string& hostFolder, const std::u16string& folder);

class ModuleCommand : public Command {
 public:
  void AddArguments(CLI::App& command) override;

 protected:
  // Opens the session and taps the module; false after reporting.
  bool OpenModule(Session& session);

  // The names of BookList's books, with their ShortName values.
  std::vector<BookNames> ListedBookNames() const;
  // The book that `book` names in BookList: an index from 0, or a name or
  // abbreviation (FindBookByName).
  BookMatch MatchBook(const std::string& book) const;
  // Its index; -1 after reporting "WHAT: no such book; ...".
  int FindBook(const std::string& what, const std::string& book) const;

  std::string moduleDir_;
  std::u16string folder_;  // the module's device path, once opened
};

// Picks the book in BookList (an index of it) and runs its chain.
void TapBook(Session& session, int book);
// Digits only: a book index rather than a name.
bool IsIndex(std::string_view text);
// The index the digits stand for; INT_MAX for one too large.
int IndexValue(std::string_view text);
// "A", "A and B", "A, B and C".
std::u16string JoinNames(const std::vector<std::u16string>& names);

}  // namespace lct::cli
