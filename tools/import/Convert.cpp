#include "tools/import/Convert.h"

#include <system_error>

namespace lct::importer {

Status PrepareOutputFolder(const std::filesystem::path& folder, bool force) {
  std::error_code ec;
  if (std::filesystem::exists(folder, ec)) {
    if (!std::filesystem::is_directory(folder, ec)) {
      return Status::Fail(folder.string() + " exists and is not a folder");
    }
    if (!force && !std::filesystem::is_empty(folder, ec)) {
      return Status::Fail(folder.string() + " is not empty (use --force to write into it)");
    }
    return Status::Ok();
  }
  if (!std::filesystem::create_directories(folder, ec) || ec) {
    return Status::Fail("cannot create " + folder.string() + ": " + ec.message());
  }
  return Status::Ok();
}

void AddIntroductionWarning(ConvertReport& report) {
  std::size_t books = report.totals.introductionsLeftOut;
  if (books == 0) return;
  report.warnings.push_back("the introductions of " + std::to_string(books) +
                            (books == 1 ? " book were" : " books were") +
                            " left out (--chapter-zero keeps them)");
}

Result<TextEncoder> MakeEncoder(unsigned codePage) {
  std::optional<TextEncoder> encoder = TextEncoder::Create(codePage);
  if (!encoder) {
    return Result<TextEncoder>::Fail("code page " + std::to_string(codePage) +
                                     " is not supported (a single-byte code page such as "
                                     "1251, 1252 or 866 is needed, or 65001 for UTF-8)");
  }
  return Result<TextEncoder>::Ok(std::move(*encoder));
}

}  // namespace lct::importer
