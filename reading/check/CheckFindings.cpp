/*
 * Gathers findings under a limit per kind and file, puts them in reading order, and supplies the
 * text pieces they are worded with. Add keeps or merely counts a finding, and Take later turns
 * those counts into closing notes and empties the collector. The text helpers depend on one piece
 * of shared state, the current code page, which a CheckCodePageScope sets and puts back; module
 * texts must be converted while that scope is alive.
 */
#include "reading/check/CheckFindings.h"

#include <algorithm>
#include <string>

#include "platform/core/CodePage.h"

namespace lct::check {

Findings::Counted& Findings::CountOf(CheckKind kind, const std::u16string& file) {
  for (Counted& counted : counted_) {
    if (counted.kind == kind && counted.file == file) return counted;
  }
  // The returned reference points into counted_ and holds only until the next new pair is added,
  // as growth may move the elements.
  counted_.push_back(Counted{kind, file});
  return counted_.back();
}

void Findings::Add(CheckKind kind, const std::u16string& file, int line, std::u16string text) {
  Counted& counted = CountOf(kind, file);
  // Of 13 findings of one kind in one file, 10 are kept and leftOut ends at 3.
  if (counted.added >= kMaxSameFindings) {
    ++counted.leftOut;
    return;
  }
  ++counted.added;
  findings_.push_back(CheckFinding{kind, file, line, std::move(text)});
}

std::vector<CheckFinding> Findings::Take() {
  // The catalogue comes first even when a book file was named before it.
  std::vector<std::u16string> files{kCatalogueLabel};
  for (const CheckFinding& finding : findings_) {
    if (std::find(files.begin(), files.end(), finding.file) == files.end()) files.push_back(finding.file);
  }
  std::vector<CheckFinding> ordered;
  ordered.reserve(findings_.size());
  for (const std::u16string& file : files) {
    const std::size_t first = ordered.size();
    for (const CheckFinding& finding : findings_) {
      if (finding.file == file) ordered.push_back(finding);
    }
    std::stable_sort(ordered.begin() + static_cast<std::ptrdiff_t>(first), ordered.end(),
                     [](const CheckFinding& a, const CheckFinding& b) { return a.line < b.line; });
    for (const Counted& counted : counted_) {
      if (counted.file != file || counted.leftOut == 0) continue;
      ordered.push_back(CheckFinding{counted.kind, file, 0,
                                     u"and " + Number(counted.leftOut) + u" more findings of this kind (" +
                                         FromAnsi(CheckKindName(counted.kind)) + u")"});
    }
  }
  findings_.clear();
  counted_.clear();
  return ordered;
}

namespace {
// CP_ACP stands for "none set" and is resolved by CheckCodePage at the time of use.
plat::UINT gCheckCodePage = plat::CP_ACP;
}  // namespace

plat::UINT CheckCodePage() { return gCheckCodePage == plat::CP_ACP ? plat::GetACP() : gCheckCodePage; }

// The old value is saved before the body overwrites it, so scopes can nest if they end in reverse
// order.
CheckCodePageScope::CheckCodePageScope(plat::UINT codePage) : previous_(gCheckCodePage) {
  gCheckCodePage = codePage;
}

CheckCodePageScope::~CheckCodePageScope() { gCheckCodePage = previous_; }

std::u16string FromAnsi(std::string_view text) {
  if (text.empty()) return {};
  const int length = static_cast<int>(text.size());
  const plat::UINT codePage = CheckCodePage();
  // The first call only measures, the second fills. With an explicit length the view needs no
  // terminator and none is counted in `units`.
  const int units = plat::MultiByteToWideChar(codePage, 0, text.data(), length, nullptr, 0);
  if (units <= 0) return {};
  std::u16string wide(static_cast<std::size_t>(units), u'\0');
  plat::MultiByteToWideChar(codePage, 0, text.data(), length, wide.data(), units);
  return wide;
}

std::u16string Quoted(std::string_view text) { return u"\"" + FromAnsi(text) + u"\""; }

std::u16string Number(long long value) {
  const std::string digits = std::to_string(value);
  return {digits.begin(), digits.end()};
}

std::u16string Books(std::size_t count) {
  return Number(static_cast<long long>(count)) + (count == 1 ? u" book" : u" books");
}

std::u16string ByteHex(unsigned char byte) {
  constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  constexpr unsigned kNibble = 4;
  constexpr unsigned kNibbleMask = 0xF;
  // 0x98 >> 4 is 9 and 0x98 & 0xF is 8, giving "0x98".
  return {u'0', u'x', kDigits[byte >> kNibble], kDigits[byte & kNibbleMask]};
}

std::u16string LineSpan(int first, int last) {
  if (first == last) return u"line " + Number(first);
  return u"lines " + Number(first) + u" to " + Number(last);
}

}  // namespace lct::check
