/*
 * Reads verses and introductions from a SWORD module as plain text. Both paths set the module to a
 * key, mend the raw markup where needed, let the library render it, and pass the result through
 * Finish. The steps share the module's current key, its attribute setting and the manager's Strong
 * option, so their order matters.
 */
#include "tools/import/SwordEntries.h"

#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>

#include <algorithm>
#include <cctype>

#include "tools/import/PlainText.h"

namespace lct::importer {
namespace {

constexpr std::string_view kPilcrow = "\xC2\xB6";
constexpr std::string_view kNoteOpen = "<note";
constexpr std::string_view kNoteClose = "</note>";
constexpr std::string_view kTitleTag = "<title";
constexpr std::string_view kTitleClose = "</title>";
constexpr std::string_view kPreverse = "x-preverse";
constexpr std::string_view kLemmaOpen = "lemma=\"";
constexpr std::string_view kStrongPrefix = "strong:";

// Any byte of 0x80 or above belongs to a non-ASCII character and counts as part of a word. The
// cast is needed because isalnum is undefined for negative values.
bool IsWordByte(char c) {
  auto b = static_cast<unsigned char>(c);
  return b >= 0x80 || std::isalnum(b) != 0;
}

std::string Clean(std::string_view rendered) {
  std::string text;
  AppendCollapsed(text, rendered);
  TrimSpaces(text);
  return text;
}

}  // namespace

// A missing or empty entry gives an Entry with no text and no headings. Otherwise the headings are
// returned apart from the text, with Strong numbers in the text only.
Entry EntryReader::Verse(sword::VerseKey& key) {
  Entry entry;
  module_.setKey(key);
  if (!module_.hasEntry(&key)) return entry;
  std::string raw = module_.getRawEntry();
  // A commentary holds empty entries for the verses its notes do not start at.
  if (raw.empty()) return entry;
  // Entry attributes cost many times the rendering itself (a set per word);
  // only an entry with something before its text needs them.
  bool titled =
      raw.find(kTitleTag) != std::string::npos || raw.find(kPreverse) != std::string::npos;
  // Must come before the rendering, which fills the attributes that PreverseHeadings reads.
  module_.setProcessEntryAttributes(titled);
  // The plain rendering of the entry leaves its pre-verse headings out, and
  // SWORD reports them as entry attributes.
  std::string text = module_.renderText().c_str();
  std::vector<std::string> raws;
  // Copied out at once, before the renders below use the module again.
  if (titled) raws = PreverseHeadings();
  std::string spaced = PrefixStrongLemmas(SpaceAfterJoiningNotes(raw));
  bool mended = spaced != raw;
  // Rendered as a buffer, the mended entry keeps its headings in the text;
  // they are cut out again below.
  if (mended) text = Render(spaced, strong_);
  text = Finish(text);
  for (const std::string& heading : raws) {
    if (mended) {
      // Rendered with the same Strong setting as the text, or the heading would not be found in
      // it. Only its first occurrence is cut, and Clean closes the gap.
      std::string inText = Finish(Render(heading, strong_));
      std::size_t at = inText.empty() ? std::string::npos : text.find(inText);
      if (at != std::string::npos) text = Clean(text.erase(at, inText.size()));
    }
    // Numbers inside a heading would stay on the reader's screen.
    std::string plain = Finish(Render(heading, false));
    if (!plain.empty()) entry.headings.push_back(std::move(plain));
  }
  entry.text = std::move(text);
  return entry;
}

// Titles are cut out of the raw entry and come first in the result; what remains is rendered as
// one piece and split at its line ends. Strong numbers are left out of both.
std::vector<TextLine> EntryReader::Introduction(sword::VerseKey& key, LineKind titleKind) {
  std::vector<TextLine> lines;
  module_.setKey(key);
  if (!module_.hasEntry(&key)) return lines;
  module_.setProcessEntryAttributes(false);
  std::string raw = PrefixStrongLemmas(module_.getRawEntry());
  std::string rest;
  std::size_t from = 0;
  std::size_t open;
  while ((open = raw.find(kTitleTag, from)) != std::string::npos) {
    std::size_t close = raw.find(kTitleClose, open);
    // A title that is never closed ends the search, and the rest of the entry is kept as text.
    if (close == std::string::npos) break;
    close += kTitleClose.size();
    rest.append(raw, from, open - from);
    std::string title = Finish(Render(raw.substr(open, close - open), false));
    if (!title.empty()) lines.push_back({titleKind, {}, std::move(title)});
    from = close;
  }
  rest.append(raw, from);
  std::string rendered = Render(rest, false);
  std::string_view text = rendered;
  while (!text.empty()) {
    std::size_t end = std::min(text.find('\n'), text.size());
    std::string line = Finish(text.substr(0, end));
    // The last line has no line end after it, so end + 1 would pass the end of the view; removing
    // more than it holds is undefined.
    text.remove_prefix(std::min(end + 1, text.size()));
    if (!line.empty()) lines.push_back({LineKind::Text, {}, std::move(line)});
  }
  return lines;
}

// The Strong option belongs to the manager and not to this call, so it is switched off only for
// the one rendering and then back on. When strong_ is false the option is left alone, whatever the
// caller asks for.
std::string EntryReader::Render(const std::string& buffer, bool strongNumbers) {
  bool toggle = strong_ && !strongNumbers;
  if (toggle) manager_.setGlobalOption(kStrongOption, "Off");
  std::string text = module_.renderText(buffer.c_str()).c_str();
  if (toggle) manager_.setGlobalOption(kStrongOption, "On");
  return text;
}

std::vector<std::string> EntryReader::PreverseHeadings() {
  std::vector<std::string> raws;
  sword::AttributeTypeList& attributes = module_.getEntryAttributes();
  auto type = attributes.find("Heading");
  // Either level may be absent, which simply means that the entry has no pre-verse heading.
  if (type == attributes.end()) return raws;
  auto list = type->second.find("Preverse");
  if (list == type->second.end()) return raws;
  for (auto& [index, value] : list->second) raws.emplace_back(value.c_str());
  return raws;
}

// Plain words: Strong references as numbers, the pilcrow that marks
// paragraph starts (KJV) dropped, spaces collapsed.
std::string EntryReader::Finish(std::string_view rendered) const {
  std::string text = Clean(rendered);
  if (strong_) text = StrongTokensToNumbers(text);
  std::string::size_type at;
  while ((at = text.find(kPilcrow)) != std::string::npos) text.erase(at, kPilcrow.size());
  // Dropping a pilcrow between two spaces leaves both of them, so the text is collapsed again.
  return Clean(text);
}

// Notes vanish from the plain text, so "light<note>x</note>and" would read "lightand"; a space
// after the note keeps the words apart. Nothing is added before punctuation or where a space
// already stands. A note without an end stops the search, and the rest is copied unchanged.
std::string SpaceAfterJoiningNotes(std::string_view raw) {
  std::string out;
  std::size_t from = 0;
  while (true) {
    std::size_t open = raw.find(kNoteOpen, from);
    if (open == std::string_view::npos) break;
    std::size_t close = raw.find(kNoteClose, open);
    if (close == std::string_view::npos) break;
    std::size_t after = close + kNoteClose.size();
    out.append(raw.substr(from, after - from));
    from = after;

    // The visible characters on both sides, looking past tags.
    std::size_t back = open;
    // In "light</w><note>" this steps back over "</w>", so the byte compared is the "t" and not
    // the bracket.
    while (back > 0 && raw[back - 1] == '>') {
      std::size_t lt = raw.rfind('<', back - 1);
      if (lt == std::string_view::npos) break;
      back = lt;
    }
    std::size_t ahead = after;
    while (ahead < raw.size() && raw[ahead] == '<') {
      std::size_t gt = raw.find('>', ahead);
      if (gt == std::string_view::npos) break;
      ahead = gt + 1;
    }
    if (back > 0 && ahead < raw.size() && IsWordByte(raw[back - 1]) && IsWordByte(raw[ahead])) {
      out.push_back(' ');
    }
  }
  out.append(raw.substr(from));
  return out;
}

// In a lemma list where at least one item says "strong:", the bare items get the prefix too:
// "strong:H0853 H01254" becomes "strong:H0853 strong:H01254". A list without any such item is
// copied as it is.
std::string PrefixStrongLemmas(std::string_view raw) {
  std::string out;
  std::size_t from = 0;
  std::size_t open;
  while ((open = raw.find(kLemmaOpen, from)) != std::string_view::npos) {
    const std::size_t valueStart = open + kLemmaOpen.size();
    const std::size_t valueEnd = raw.find('"', valueStart);
    if (valueEnd == std::string_view::npos) break;
    out.append(raw.substr(from, valueStart - from));
    const std::string_view value = raw.substr(valueStart, valueEnd - valueStart);
    const bool strong = value.find(kStrongPrefix) != std::string_view::npos;
    for (std::size_t at = 0; at < value.size();) {
      std::size_t end = value.find(' ', at);
      if (end == std::string_view::npos) end = value.size();
      const std::string_view item = value.substr(at, end - at);
      // An item with a prefix of its own ("lemma.TR:...") keeps it.
      if (strong && !item.empty() && item.find(':') == std::string_view::npos) out += kStrongPrefix;
      out.append(item);
      if (end < value.size()) out.push_back(' ');
      // After the last item this passes the end of the value, which ends the loop. Two spaces in a
      // row give an empty item, which gets no prefix.
      at = end + 1;
    }
    // Resumes at the closing quote, so that it is copied with the next piece.
    from = valueEnd;
  }
  out.append(raw.substr(from));
  return out;
}

}  // namespace lct::importer
