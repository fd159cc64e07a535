/*
 * Lists the Bible and commentary modules SWORD has installed, and converts one of them into a
 * module folder. A conversion finds the module, settles its language and code page, prepares a
 * staged folder, and then moves one VerseKey through the versification by book, chapter and verse.
 * The lines it reads are gathered into a Book, which goes to the ModuleWriter once its last
 * chapter is done. The manager's options have to be set before the first entry is read, because
 * rendering depends on them. A failure on the way returns before Commit, which runs only after the
 * writer has finished.
 */
#include "tools/import/SwordSource.h"

#include <localemgr.h>
#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>
#include <versificationmgr.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>

#include "tools/import/CodePageChoice.h"
#include "tools/import/ModuleWriter.h"
#include "tools/import/PlainText.h"
#include "tools/import/SwordEntries.h"
#include "tools/import/SwordManager.h"

namespace lct::importer {
namespace {

// Compared letter for letter with the type a module reports; modules of another type are neither
// listed nor converted.
constexpr std::string_view kBibleType = "Biblical Texts";
constexpr std::string_view kCommentaryType = "Commentaries";
// Where the reader's scan files a module in the commentary group.
constexpr std::string_view kCommentaryFolder = "Commentaries";

// SWORD's option names and the values the conversion wants: plain words,
// no notes or cross references, headings reported as entry attributes.
constexpr std::pair<const char*, const char*> kOptions[] = {
    {"Footnotes", "Off"},
    {"Cross-references", "Off"},
    {"Headings", "On"},
    {"Morphological Tags", "Off"},
    {"Lemmas", "Off"},
    {"Words of Christ in Red", "Off"},
    {"Morpheme Segmentation", "Off"},
    {"Transliterated Forms", "Off"},
    {"Enumerations", "Off"},
    {"Glosses", "Off"},
    {"Hebrew Vowel Points", "On"},
    {"Hebrew Cantillation", "Off"},
    {"Greek Accents", "On"},
    {"Textual Variants", "Primary Reading"},
};

// Folds byte by byte, so a multi-byte UTF-8 letter is not folded as one. The cast to unsigned char
// is needed because std::tolower is undefined for the negative values that bytes from 0x80 up have
// where char is signed.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// A missing entry comes back as null, from which no std::string may be built; callers see it as an
// empty string.
std::string ConfigEntry(const sword::SWModule& module, const char* key) {
  const char* value = module.getConfigEntry(key);
  return value != nullptr ? value : "";
}

// The null test has to come first, since comparing a string_view with a null pointer is undefined.
bool IsBible(const sword::SWModule& module) {
  const char* type = module.getType();
  return type != nullptr && kBibleType == type;
}

bool IsCommentary(const sword::SWModule& module) {
  const char* type = module.getType();
  return type != nullptr && kCommentaryType == type;
}

bool IsConvertible(const sword::SWModule& module) {
  return IsBible(module) || IsCommentary(module);
}

// The exact name goes first, so that of two names differing only in letter case the one typed
// wins. Otherwise the first match in the order of the manager's map is taken: "kjv" finds a module
// whose abbreviation is "KJV". The result belongs to the manager and is valid only as long as it
// lives.
sword::SWModule* FindModule(sword::SWMgr& manager, std::string_view name) {
  sword::SWModule* exact = manager.getModule(std::string(name).c_str());
  if (exact != nullptr && IsConvertible(*exact)) return exact;
  const std::string wanted = Lower(name);
  for (auto& [key, module] : manager.Modules) {
    if (!IsConvertible(*module)) continue;
    if (Lower(key.c_str()) == wanted || Lower(ConfigEntry(*module, "Abbreviation")) == wanted) {
      return module;
    }
  }
  return nullptr;
}

}  // namespace

// Works on a manager of its own that ends with the call, so the strings are copied into the list.
// Names are sorted by byte value, capitals before small letters.
std::vector<SwordModuleInfo> ListSwordModules() {
  std::unique_ptr<sword::SWMgr> manager = MakeSwordManager();
  std::vector<SwordModuleInfo> list;
  for (auto& [key, module] : manager->Modules) {
    if (!IsConvertible(*module)) continue;
    const char* description = module->getDescription();
    list.push_back({key.c_str(), ConfigEntry(*module, "Abbreviation"),
                    description != nullptr ? description : "", IsCommentary(*module)});
  }
  std::sort(list.begin(), list.end(),
            [](const SwordModuleInfo& a, const SwordModuleInfo& b) { return a.name < b.name; });
  return list;
}

std::vector<SwordModuleInfo> ListSwordBibles() {
  std::vector<SwordModuleInfo> list = ListSwordModules();
  std::erase_if(list, [](const SwordModuleInfo& m) { return m.commentary; });
  return list;
}

Result<ConvertReport> ConvertSwordModule(std::string_view moduleName,
                                         const std::filesystem::path& outFolder,
                                         const ConvertOptions& options, ProgressSink* progress) {
  using R = Result<ConvertReport>;
  // Declared before the keys and the reader, so it is destroyed after them; the module pointer is
  // the manager's too.
  std::unique_ptr<sword::SWMgr> manager = MakeSwordManager();
  sword::SWModule* module = FindModule(*manager, moduleName);
  if (module == nullptr) {
    std::string names;
    // Each name brings its own leading space, so an empty string means that nothing convertible is
    // installed.
    for (const SwordModuleInfo& info : ListSwordModules()) names += " " + info.name;
    return R::Fail("no SWORD Bible or commentary module \"" + std::string(moduleName) +
                   "\" is installed" +
                   (names.empty() ? std::string(" (none is)") : "; installed:" + names));
  }
  const std::string lang = ConfigEntry(*module, "Lang");
  // A changed copy for the writer; the caller's options stay as they were and still supply the
  // requested code page and the strong flag below.
  ModuleOptions moduleOptions = options.module;
  const bool commentary = IsCommentary(*module);
  moduleOptions.commentary = commentary;
  moduleOptions.language = lang;
  const CodePageChoice choice = ChooseCodePage(options.module.codePage, lang);
  moduleOptions.codePage = choice.codePage;
  // Checked before the staged folder is prepared, so a code page that cannot be used fails without
  // touching the output folder.
  Result<TextEncoder> encoder = MakeEncoder(moduleOptions.codePage);
  if (!encoder) return R::Fail(encoder.error);
  Result<StagedFolder> staged = StagedFolder::Prepare(outFolder, options.force);
  if (!staged) return R::Fail(staged.error);

  for (const auto& [option, value] : kOptions) manager->setGlobalOption(option, value);
  // Has to agree with the strong flag handed to the EntryReader below.
  manager->setGlobalOption(kStrongOption, options.module.strong ? "On" : "Off");

  // The caller owns keys from createKey. Two are needed: one walks through the module, the other
  // remembers the verse before it for the link test. The cast gives null for a module whose keys
  // are not verse keys.
  std::unique_ptr<sword::SWKey> keyOwner(module->createKey());
  auto* key = dynamic_cast<sword::VerseKey*>(keyOwner.get());
  std::unique_ptr<sword::SWKey> previousOwner(module->createKey());
  auto* previous = dynamic_cast<sword::VerseKey*>(previousOwner.get());
  if (key == nullptr || previous == nullptr) {
    return R::Fail(std::string(moduleName) + " is not verse-keyed");
  }
  // The locale decides the language of the book names and abbreviations read from the key. It is
  // set only if SWORD has it; otherwise the key keeps the one it was created with.
  if (!lang.empty() && sword::LocaleMgr::getSystemLocaleMgr()->getLocale(lang.c_str()) != nullptr) {
    key->setLocale(lang.c_str());
  }
  const sword::VersificationMgr::System* system =
      sword::VersificationMgr::getSystemVersificationMgr()->getVersificationSystem(
          key->getVersificationSystem());
  if (system == nullptr) return R::Fail(std::string(moduleName) + ": unknown versification");

  // The name asked for wins, then the module's description, then its SWORD name; a blank one
  // counts as missing.
  std::string name = options.name;
  if (IsBlank(name)) name = module->getDescription() != nullptr ? module->getDescription() : "";
  if (IsBlank(name)) name = module->getName();
  ModuleWriter writer(staged.value->Path(), name, moduleOptions, *encoder.value);
  EntryReader reader(*manager, *module, options.module.strong);
  ConvertReport report;
  report.codePage = choice;
  if (commentary && outFolder.string().find(kCommentaryFolder) == std::string::npos) {
    report.warnings.push_back("a commentary is listed as one only in a folder whose path holds \"" +
                              std::string(kCommentaryFolder) + "\"");
  }

  const int bookCount = system->getBookCount();
  const int oldTestament = system->getBMAX()[0];
  std::size_t totalChapters = 0;
  // Counts the chapters of books the module lacks as well, because the loop below reports a step
  // for those too.
  for (int b = 0; b < bookCount; ++b) totalChapters += system->getBook(b)->getChapterMax();
  if (progress != nullptr) progress->Start(totalChapters);

  // Lets the key stand on chapter 0 and verse 0, where the introductions are.
  key->setIntros(true);
  for (int b = 0; b < bookCount; ++b) {
    const sword::VersificationMgr::Book* info = system->getBook(b);
    key->setTestament(b < oldTestament ? 1 : 2);
    // The key numbers books from 1 within each testament, while b runs through both. With 39 books
    // in the first, b = 38 gives testament 1, book 39, and b = 39 gives testament 2, book 39 - 39
    // + 1 = 1.
    key->setBook(static_cast<char>(b < oldTestament ? b + 1 : b - oldTestament + 1));
    Book book;
    book.code = info->getOSISName();
    book.fullName = key->getBookName();
    book.shortName = key->getBookAbbrev();
    book.longName = book.fullName;

    key->setChapter(0);
    key->setVerse(0);
    book.preface = reader.Introduction(*key, LineKind::Title);

    bool hasText = false;
    std::size_t lastWithText = 0;
    for (int c = 1; c <= info->getChapterMax(); ++c) {
      Chapter chapter{std::to_string(c), {}};
      key->setChapter(c);
      key->setVerse(0);
      chapter.lines = reader.Introduction(*key, LineKind::Heading);
      std::size_t lastVerse = 0;  // lines up to the chapter's last verse with text
      for (int v = 1; v <= info->getVerseMax(c); ++v) {
        // Both parts are set anew for each verse, so the position does not depend on where the
        // last read left the key.
        key->setChapter(c);
        key->setVerse(v);
        // A commentary's entry that spans verses is linked to each of them;
        // it stands at its first verse only.
        bool linked = commentary && v > 1 && module->isLinked(previous, key);
        // Only after the link test, which needs the verse before in previous. The test skips verse
        // 1, so an entry is never joined to one in the chapter before.
        previous->copyFrom(*key);
        Entry verse = linked ? Entry{} : reader.Verse(*key);
        // Headings go in ahead of their verse line, so the cut after the loop keeps or drops them
        // together with it.
        for (std::string& h : verse.headings)
          chapter.lines.push_back({LineKind::Heading, {}, std::move(h)});
        bool present = !verse.text.empty();
        chapter.lines.push_back({LineKind::Verse, std::to_string(v), std::move(verse.text)});
        // If an entry at verse 5 is linked to 6 and 7 and the chapter ends there, lastVerse stays
        // just behind verse 5 and the two empty lines are cut.
        if (present) lastVerse = chapter.lines.size();
      }
      // Verses the module lacks at a chapter's end are left out; inside a
      // chapter they stay as empty verse lines so that the numbering holds.
      chapter.lines.resize(lastVerse);
      if (lastVerse > 0) {
        hasText = true;
        // The chapter is not yet in the list, hence the + 1. With text in chapters 1 and 3 of five
        // this ends at 3: the empty chapter 2 keeps its place, and 4 and 5 are dropped.
        lastWithText = book.chapters.size() + 1;
      }
      book.chapters.push_back(std::move(chapter));
      if (progress != nullptr) progress->Step(book.fullName + " " + std::to_string(c));
    }
    if (!hasText) continue;  // a book the module does not have
    book.chapters.resize(lastWithText);
    Result<bool> added = writer.AddBook(book);
    if (!added) return R::Fail(added.error);
  }
  if (progress != nullptr) progress->Finish();
  // Tested before Finish and Commit, so a module without text is never committed.
  if (writer.Totals().books == 0) return R::Fail(std::string(moduleName) + " holds no verse text");
  Status finished = writer.Finish("Converted by lectaria-import from the SWORD module " +
                                  std::string(module->getName()));
  if (!finished) return R::Fail(finished.error);
  if (Status committed = staged.value->Commit(); !committed) return R::Fail(committed.error);
  report.totals = writer.Totals();
  AddIntroductionWarning(report);
  AddControlWarnings(report);
  // Read last, since the encoder adds to its counts for as long as text is encoded.
  report.substitutions = encoder.value->Report();
  return R::Ok(std::move(report));
}

}  // namespace lct::importer
