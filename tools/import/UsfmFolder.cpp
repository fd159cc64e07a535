/*
 * Reads a folder of USFM files and writes it out as one module, a book for each file.
 * ConvertUsfmFolder drives the run: it settles language, code page and encoder, scans the folder,
 * then parses, names and adds the books one by one in scan order. The module is built in a staged
 * folder, and Commit is called only after the last book and Finish have succeeded. Failures travel
 * up as Result values and end the run, while unknown markers and books without chapters only add
 * warnings to the report.
 */
#include "tools/import/UsfmFolder.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "tools/import/ModuleWriter.h"
#include "tools/import/PlainText.h"
#include "tools/import/UsfmLanguage.h"

namespace lct::importer {
namespace {

// Opened in binary mode so that line ends and UTF-8 bytes arrive unchanged. An empty file gives an
// empty string and no failure, because only the state of the file stream is tested after the copy.
Result<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return Result<std::string>::Fail("cannot open " + path.string());
  std::ostringstream bytes;
  bytes << file.rdbuf();
  if (file.bad()) return Result<std::string>::Fail("cannot read " + path.string());
  return Result<std::string>::Ok(std::move(bytes).str());
}

// Lower-cases the extension first, so "GEN.SFM" and "gen.sfm" both pass. The cast to unsigned char
// is needed because tolower is undefined for negative char values, which bytes of non-ASCII names
// can be.
bool IsUsfmName(const std::filesystem::path& path) {
  std::string ext = path.extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".usfm" || ext == ".sfm";
}

// Gives the first candidate that is not blank, or the last one even when it is blank, so the list
// must not be empty. The result refers to one of the strings passed in, which must outlive its
// use.
const std::string& FirstOf(std::initializer_list<const std::string*> candidates) {
  for (const std::string* s : candidates) {
    if (!IsBlank(*s)) return *s;
  }
  return **std::prev(candidates.end());
}

}  // namespace

Result<UsfmFolder> ScanUsfmFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    return Result<UsfmFolder>::Fail(folder.string() + " is not a folder");
  }
  UsfmFolder scan;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.is_regular_file(ec) && IsUsfmName(entry.path())) scan.files.push_back(entry.path());
  }
  // A folder that cannot be opened gives an iterator already at its end, so the loop runs no time
  // and the error is met here. Tested before the empty list, which would otherwise report missing
  // files instead.
  if (ec) return Result<UsfmFolder>::Fail("cannot list " + folder.string() + ": " + ec.message());
  if (scan.files.empty()) {
    return Result<UsfmFolder>::Fail(folder.string() + " holds no .usfm or .sfm file");
  }
  // Directory order is unspecified, and books enter the module in the order of this list. Names
  // compare character by character, so "02.usfm" comes before "10.usfm", but "2.usfm" comes after
  // it.
  std::sort(scan.files.begin(), scan.files.end(), [](const auto& a, const auto& b) {
    return a.filename().string() < b.filename().string();
  });
  std::filesystem::path namesPath = folder / std::string(kBookNamesFile);
  // The names file is optional. One that is there but cannot be read fails the scan, so the books
  // do not silently get other names.
  if (std::filesystem::is_regular_file(namesPath, ec)) {
    Result<std::string> xml = ReadWholeFile(namesPath);
    if (!xml) return Result<UsfmFolder>::Fail(xml.error);
    scan.names = ParseBookNames(*xml.value);
  }
  return Result<UsfmFolder>::Ok(std::move(scan));
}

void ResolveBookNames(UsfmBook& parsed, const std::map<std::string, BookNameEntry>& names,
                      const std::string& fallback) {
  static const std::string kNone;
  BookNameEntry listed;
  if (auto it = names.find(parsed.book.code); it != names.end()) listed = it->second;
  const UsfmNames& own = parsed.names;
  Book& book = parsed.book;
  // The fallback, the file's stem in ConvertUsfmFolder, stands in only for the names; a blank
  // book.code stays blank.
  const std::string& code = IsBlank(book.code) ? fallback : book.code;
  book.fullName = FirstOf({&listed.shortName, &own.toc2, &own.h, &own.title, &own.toc1, &code});
  book.shortName = FirstOf({&listed.abbr, &own.toc3, &code});
  // Must come after fullName is set, since that is the last candidate here.
  book.longName = FirstOf({&listed.longName, &own.toc1, &own.title, &book.fullName});
}

Result<ConvertReport> ConvertUsfmFolder(const std::filesystem::path& folder,
                                        const std::filesystem::path& outFolder,
                                        const ConvertOptions& options, ProgressSink* progress) {
  using R = Result<ConvertReport>;
  ModuleOptions moduleOptions = options.module;
  moduleOptions.language = UsfmFolderLanguage(folder);
  const CodePageChoice choice = ChooseCodePage(options.module.codePage, moduleOptions.language);
  moduleOptions.codePage = choice.codePage;
  // Made before the scan and the staging, so an encoder that cannot be had ends the run before the
  // output folder is prepared.
  Result<TextEncoder> encoder = MakeEncoder(moduleOptions.codePage);
  if (!encoder) return R::Fail(encoder.error);
  Result<UsfmFolder> scan = ScanUsfmFolder(folder);
  if (!scan) return R::Fail(scan.error);
  Result<StagedFolder> staged = StagedFolder::Prepare(outFolder, options.force);
  if (!staged) return R::Fail(staged.error);

  std::string name = options.name;
  if (IsBlank(name)) name = std::filesystem::absolute(folder).lexically_normal().filename().string();
  // A path such as "/" has no last component to take a name from.
  if (IsBlank(name)) name = "USFM";
  ModuleWriter writer(staged.value->Path(), name, moduleOptions, *encoder.value);
  ConvertReport report;
  report.codePage = choice;
  UsfmOptions usfm{options.module.strong};

  if (progress != nullptr) progress->Start(scan.value->files.size());
  for (const std::filesystem::path& file : scan.value->files) {
    Result<std::string> text = ReadWholeFile(file);
    if (!text) return R::Fail(text.error);
    UsfmBook parsed = ParseUsfm(*text.value, usfm);
    ResolveBookNames(parsed, scan.value->names, file.stem().string());
    const std::string fileName = file.filename().string();
    for (const auto& [marker, count] : parsed.unknownMarkers) {
      report.warnings.push_back(fileName + ": marker \\" + marker + " not known, dropped (" +
                                std::to_string(count) + " times)");
    }
    Result<bool> added = writer.AddBook(parsed.book);
    if (!added) return R::Fail(added.error);
    // A false value is no error: the book is left out with a warning and the run goes on. Only
    // when no book at all was added does the run fail below.
    if (!*added.value) report.warnings.push_back(fileName + ": no chapters, skipped");
    if (progress != nullptr) progress->Step(parsed.book.fullName);
  }
  if (progress != nullptr) progress->Finish();
  if (writer.Totals().books == 0) return R::Fail(folder.string() + " holds no book with chapters");
  Status finished = writer.Finish("Converted by lectaria-import from USFM files");
  if (!finished) return R::Fail(finished.error);
  // Each failure return above leaves the staged folder uncommitted.
  if (Status committed = staged.value->Commit(); !committed) return R::Fail(committed.error);
  report.totals = writer.Totals();
  AddIntroductionWarning(report);
  AddControlWarnings(report);
  report.substitutions = encoder.value->Report();
  return R::Ok(std::move(report));
}

}  // namespace lct::importer
