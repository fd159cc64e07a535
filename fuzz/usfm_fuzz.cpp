// The importer's USFM path on any bytes: a USFM book, and after it, split off
// at "@@@", a BookNames.xml and a module name; the first byte picks the
// options.
//
// The folder is converted as lectaria-import --usfm does, into a module
// folder below the device root; a conversion that reports success must
// have written a module the module check finds nothing in.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz/FuzzHarness.h"
#include "platform/core/CodePage.h"
#include "platform/core/Utf8.h"
#include "reading/check/ModuleCheck.h"
#include "tools/import/UsfmFolder.h"

namespace {

using namespace lct;
namespace fs = std::filesystem;

constexpr std::string_view kPartSeparator = "@@@";
constexpr const char16_t* kModule = u"\\out";
constexpr unsigned kCodePages[] = {1251, 1252, 1250, 1251};

// Bits of the first byte.
constexpr unsigned kStrongBit = 1U << 0U;
constexpr unsigned kChapterZeroBit = 1U << 1U;
constexpr unsigned kLineFeedBit = 1U << 2U;
constexpr unsigned kCodePageShift = 3U;
constexpr unsigned kCodePageMask = 3U;

// The next part of the input, up to the separator or the end.
std::string_view NextPart(std::string_view& rest) {
  const std::size_t end = rest.find(kPartSeparator);
  const std::string_view part = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + kPartSeparator.size());
  return part;
}

void ReportFindings(const ModuleCheck& check) {
  for (const CheckFinding& finding : check.findings) {
    std::fprintf(stderr, "%s %s:%d: %s\n", CheckKindName(finding.kind),
                 plat::Utf16ToUtf8Lossy(finding.file).c_str(), finding.line,
                 plat::Utf16ToUtf8Lossy(finding.text).c_str());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const fs::path& root = fuzz::DeviceRoot();
  const fs::path in = root / "in";
  const fs::path out = root / "out";
  fs::remove_all(in);
  fs::remove_all(out);

  const unsigned flags = data[0];
  std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string_view usfm = NextPart(rest);
  const bool hasNames = !rest.empty();
  const std::string_view bookNames = NextPart(rest);
  fuzz::WriteDeviceFile("in/01.usfm", usfm);
  if (hasNames) fuzz::WriteDeviceFile("in/BookNames.xml", bookNames);

  importer::ConvertOptions options;
  options.module.strong = (flags & kStrongBit) != 0;
  options.module.chapterZero = (flags & kChapterZeroBit) != 0;
  options.module.lf = (flags & kLineFeedBit) != 0;
  options.module.codePage = kCodePages[(flags >> kCodePageShift) & kCodePageMask];
  options.name = std::string(NextPart(rest));
  const importer::Result<importer::ConvertReport> converted =
      importer::ConvertUsfmFolder(in, out, options, nullptr);
  if (!converted) return 0;

  FUZZ_CHECK(plat::SetAnsiCodePage(options.module.codePage));
  const ModuleCheck check = CheckModule(kModule);
  if (!check.readable || !check.findings.empty()) ReportFindings(check);
  FUZZ_CHECK(check.readable);
  FUZZ_CHECK(check.findings.empty());
  return 0;
}
