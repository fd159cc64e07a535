// The entries of a SWORD module as plain text: verses with the headings that
// stand before them, and the introductions of books and chapters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/import/Model.h"

// The SWORD library's classes; only SwordEntries.cpp and SwordSource.cpp see
// its headers.
namespace sword {
class SWMgr;
class SWModule;
class VerseKey;
}  // namespace sword

namespace lct::importer {

inline constexpr const char* kStrongOption = "Strong's Numbers";

struct Entry {
  std::string text;
  std::vector<std::string> headings;  // the headings that stand before the text
};

// Renders through the manager's plain-text filters; the manager's options are
// set by the caller, Strong's numbers "On" when strong is set.
class EntryReader {
 public:
  EntryReader(sword::SWMgr& manager, sword::SWModule& module, bool strong)
      : manager_(manager), module_(module), strong_(strong) {}

  // A verse; no text when the module has no entry for it.
  Entry Verse(sword::VerseKey& key);

  // An introduction (chapter 0 of a book, verse 0 of a chapter): its <title>
  // elements become lines of titleKind, the rest text lines, one per line of
  // its plain rendering.
  std::vector<TextLine> Introduction(sword::VerseKey& key, LineKind titleKind);

 private:
  std::string Render(const std::string& buffer, bool strongNumbers);
  std::vector<std::string> PreverseHeadings();
  std::string Finish(std::string_view rendered) const;

  sword::SWMgr& manager_;
  sword::SWModule& module_;
  bool strong_;
};

// SWORD's plain rendering drops a footnote without a space, so a note between
// two words joins them ("God<note>...</note>created"). Returns the entry
// with a space put after each such note.
std::string SpaceAfterJoiningNotes(std::string_view rawEntry);

// SWORD's Strong filter, turned off, removes only the numbers that carry the
// "strong:" prefix, so the later numbers of a list that names it once
// (lemma="strong:G2249 G3956") stay in the text as "<G3956>". Returns the
// entry with the prefix put on every number of such a list.
std::string PrefixStrongLemmas(std::string_view rawEntry);

}  // namespace lct::importer
