// Collecting the findings of a module check, and the words they are made of.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Types.h"
#include "reading/check/ModuleCheck.h"

namespace lct::check {

inline constexpr const char16_t* kCatalogueLabel = u"lectcat.ini";

// A file in another encoding would give one finding per line; past this many
// of one kind in one file the rest are only counted.
inline constexpr int kMaxSameFindings = 10;

class Findings {
 public:
  void Add(CheckKind kind, const std::u16string& file, int line, std::u16string text);

  // The catalogue, then the other files in the order they were first named,
  // each file's findings by line
  // (whole-file ones first), then per kind the count of those left out.
  std::vector<CheckFinding> Take();

 private:
  struct Counted {
    CheckKind kind;
    std::u16string file;
    int added = 0;
    int leftOut = 0;
  };
  Counted& CountOf(CheckKind kind, const std::u16string& file);

  std::vector<CheckFinding> findings_;
  std::vector<Counted> counted_;
};

// The code page the check reads the module's texts in: the one its
// catalogue names with CodePage, else the one CP_ACP stands for. Set for
// the time of one check.
plat::UINT CheckCodePage();
class CheckCodePageScope {
 public:
  explicit CheckCodePageScope(plat::UINT codePage);
  CheckCodePageScope(const CheckCodePageScope&) = delete;
  CheckCodePageScope& operator=(const CheckCodePageScope&) = delete;
  ~CheckCodePageScope();

 private:
  plat::UINT previous_;
};

// An 8-bit text of the module in UTF-16 (in CheckCodePage()).
std::u16string FromAnsi(std::string_view text);
// The same between double quotes.
std::u16string Quoted(std::string_view text);
std::u16string Number(long long value);
// "1 book", "2 books".
std::u16string Books(std::size_t count);
// "0x98".
std::u16string ByteHex(unsigned char byte);
// "lines 4 to 7", or "line 4" when both are one.
std::u16string LineSpan(int first, int last);

}  // namespace lct::check
