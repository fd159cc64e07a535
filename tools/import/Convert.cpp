/*
 * Turns the totals of a finished conversion into warning lines and creates encoders with a
 * readable error. The two warning functions read report.totals and append to report.warnings, so
 * the totals must be complete first, and a second call would repeat the lines.
 */
#include "tools/import/Convert.h"

#include <system_error>

namespace lct::importer {

void AddIntroductionWarning(ConvertReport& report) {
  std::size_t books = report.totals.introductionsLeftOut;
  if (books == 0) return;
  report.warnings.push_back("the introductions of " + std::to_string(books) +
                            (books == 1 ? " book were" : " books were") +
                            " left out (--chapter-zero keeps them)");
}

void AddControlWarnings(ConvertReport& report) {
  // Shared by both counts so that their wording stays the same; a count of zero adds no line.
  const auto say = [&](std::size_t count, const char* where) {
    if (count == 0) return;
    report.warnings.push_back(std::to_string(count) +
                              (count == 1 ? " control character" : " control characters") +
                              " stripped from " + where);
  };
  say(report.totals.textControlsStripped, "the books' texts, names and numbers");
  say(report.totals.catalogueControlsStripped, "catalogue values (book names, --name)");
}

Result<TextEncoder> MakeEncoder(unsigned codePage) {
  // An unsupported page comes back as an empty optional, which becomes a failed Result naming the
  // number.
  std::optional<TextEncoder> encoder = TextEncoder::Create(codePage);
  if (!encoder) {
    return Result<TextEncoder>::Fail("code page " + std::to_string(codePage) +
                                     " is not supported (a single-byte code page such as "
                                     "1251, 1252 or 866 is needed, or 65001 for UTF-8)");
  }
  return Result<TextEncoder>::Ok(std::move(*encoder));
}

}  // namespace lct::importer
