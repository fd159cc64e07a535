#include "tools/import/SwordSource.h"

#include <localemgr.h>
#include <markupfiltmgr.h>
#include <swlog.h>
#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>
#include <versificationmgr.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>

#include "tools/import/ModuleWriter.h"
#include "tools/import/PlainText.h"

namespace lct::importer {
namespace {

constexpr std::string_view kBibleType = "Biblical Texts";
constexpr std::string_view kPilcrow = "\xC2\xB6";
constexpr std::string_view kNoteOpen = "<note";
constexpr std::string_view kNoteClose = "</note>";
constexpr std::string_view kTitleTag = "<title";
constexpr std::string_view kTitleClose = "</title>";
constexpr std::string_view kPreverse = "x-preverse";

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
constexpr const char* kStrongOption = "Strong's Numbers";

bool IsWordByte(char c) {
  auto b = static_cast<unsigned char>(c);
  return b >= 0x80 || std::isalnum(b) != 0;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string ConfigEntry(const sword::SWModule& module, const char* key) {
  const char* value = module.getConfigEntry(key);
  return value != nullptr ? value : "";
}

// A manager that renders plain text; SWMgr owns and deletes its filter manager.
std::unique_ptr<sword::SWMgr> MakeManager() {
  sword::SWLog::getSystemLog()->setLogLevel(sword::SWLog::LOG_ERROR);
  auto filters = std::make_unique<sword::MarkupFilterMgr>(sword::FMT_PLAIN);
  return std::make_unique<sword::SWMgr>(filters.release());
}

bool IsBible(const sword::SWModule& module) {
  const char* type = module.getType();
  return type != nullptr && kBibleType == type;
}

sword::SWModule* FindModule(sword::SWMgr& manager, std::string_view name) {
  sword::SWModule* exact = manager.getModule(std::string(name).c_str());
  if (exact != nullptr && IsBible(*exact)) return exact;
  const std::string wanted = Lower(name);
  for (auto& [key, module] : manager.Modules) {
    if (!IsBible(*module)) continue;
    if (Lower(key.c_str()) == wanted || Lower(ConfigEntry(*module, "Abbreviation")) == wanted) {
      return module;
    }
  }
  return nullptr;
}

std::string Clean(std::string_view rendered) {
  std::string text;
  AppendCollapsed(text, rendered);
  TrimSpaces(text);
  return text;
}

struct Entry {
  std::string text;
  std::vector<std::string> headings;  // the headings that stand before the text
};

// Reads entries of a module as plain text, Strong numbers when asked for.
class EntryReader {
 public:
  EntryReader(sword::SWMgr& manager, sword::SWModule& module, bool strong)
      : manager_(manager), module_(module), strong_(strong) {}

  // A verse's plain rendering leaves its pre-verse headings out, and SWORD
  // reports them as entry attributes.
  Entry Verse(sword::VerseKey& key) {
    Entry entry;
    module_.setKey(key);
    if (!module_.hasEntry(&key)) return entry;
    std::string raw = module_.getRawEntry();
    // Entry attributes cost many times the rendering itself (one set per
    // word); only an entry with a title needs them.
    bool titled =
        raw.find(kTitleTag) != std::string::npos || raw.find(kPreverse) != std::string::npos;
    module_.setProcessEntryAttributes(titled);
    std::string text = module_.renderText().c_str();
    std::vector<std::string> raws;
    if (titled) raws = PreverseHeadings();
    std::string spaced = SpaceAfterJoiningNotes(raw);
    bool mended = spaced != raw;
    // Rendered as a buffer, the mended entry keeps its headings in the text;
    // they are cut out again below.
    if (mended) text = module_.renderText(spaced.c_str()).c_str();
    text = Finish(text);
    for (const std::string& heading : raws) {
      if (mended) {
        std::string inText = Finish(module_.renderText(heading.c_str()).c_str());
        std::size_t at = inText.empty() ? std::string::npos : text.find(inText);
        if (at != std::string::npos) text = Clean(text.erase(at, inText.size()));
      }
      std::string plain = WithoutStrong([&] { return module_.renderText(heading.c_str()); });
      if (!plain.empty()) entry.headings.push_back(std::move(plain));
    }
    entry.text = std::move(text);
    return entry;
  }

  // An introduction (chapter 0 of a book, verse 0 of a chapter): its
  // <title> elements become title lines of the given kind, the rest of it
  // text lines, one per line of its plain rendering.
  std::vector<TextLine> Introduction(sword::VerseKey& key, LineKind titleKind) {
    std::vector<TextLine> lines;
    module_.setKey(key);
    if (!module_.hasEntry(&key)) return lines;
    module_.setProcessEntryAttributes(false);
    std::string raw = module_.getRawEntry();
    std::string rest;
    std::size_t from = 0;
    std::size_t open;
    while ((open = raw.find(kTitleTag, from)) != std::string::npos) {
      std::size_t close = raw.find(kTitleClose, open);
      if (close == std::string::npos) break;
      close += kTitleClose.size();
      rest.append(raw, from, open - from);
      std::string title = raw.substr(open, close - open);
      std::string plain = WithoutStrong([&] { return module_.renderText(title.c_str()); });
      if (!plain.empty()) lines.push_back({titleKind, {}, std::move(plain)});
      from = close;
    }
    rest.append(raw, from);
    std::string rendered;
    WithoutStrong([&] {
      rendered = module_.renderText(rest.c_str()).c_str();
      return sword::SWBuf();
    });
    std::string_view text = rendered;
    while (!text.empty()) {
      std::size_t end = std::min(text.find('\n'), text.size());
      std::string line = Finish(text.substr(0, end));
      text.remove_prefix(std::min(end + 1, text.size()));
      if (!line.empty()) lines.push_back({LineKind::Text, {}, std::move(line)});
    }
    return lines;
  }

 private:
  // Numbers inside a heading would stay on the reader's screen.
  template <class Render>
  std::string WithoutStrong(Render render) {
    if (strong_) manager_.setGlobalOption(kStrongOption, "Off");
    std::string text = Finish(render().c_str());
    if (strong_) manager_.setGlobalOption(kStrongOption, "On");
    return text;
  }

  std::vector<std::string> PreverseHeadings() {
    std::vector<std::string> raws;
    sword::AttributeTypeList& attributes = module_.getEntryAttributes();
    auto type = attributes.find("Heading");
    if (type == attributes.end()) return raws;
    auto list = type->second.find("Preverse");
    if (list == type->second.end()) return raws;
    for (auto& [index, value] : list->second) raws.emplace_back(value.c_str());
    return raws;
  }

  // Plain words: Strong references as numbers, the pilcrow of paragraph
  // starts (KJV) dropped, spaces collapsed.
  std::string Finish(std::string_view rendered) const {
    std::string text = Clean(rendered);
    if (strong_) text = StrongTokensToNumbers(text);
    std::string::size_type at;
    while ((at = text.find(kPilcrow)) != std::string::npos) text.erase(at, kPilcrow.size());
    return Clean(text);
  }

  sword::SWMgr& manager_;
  sword::SWModule& module_;
  bool strong_;
};

}  // namespace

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

std::vector<SwordModuleInfo> ListSwordBibles() {
  std::unique_ptr<sword::SWMgr> manager = MakeManager();
  std::vector<SwordModuleInfo> list;
  for (auto& [key, module] : manager->Modules) {
    if (!IsBible(*module)) continue;
    const char* description = module->getDescription();
    list.push_back({key.c_str(), ConfigEntry(*module, "Abbreviation"),
                    description != nullptr ? description : ""});
  }
  std::sort(list.begin(), list.end(),
            [](const SwordModuleInfo& a, const SwordModuleInfo& b) { return a.name < b.name; });
  return list;
}

Result<ConvertReport> ConvertSwordModule(std::string_view moduleName,
                                         const std::filesystem::path& outFolder,
                                         const ConvertOptions& options, ProgressSink* progress) {
  using R = Result<ConvertReport>;
  Result<TextEncoder> encoder = MakeEncoder(options.module.codePage);
  if (!encoder) return R::Fail(encoder.error);
  std::unique_ptr<sword::SWMgr> manager = MakeManager();
  sword::SWModule* module = FindModule(*manager, moduleName);
  if (module == nullptr) {
    std::string names;
    for (const SwordModuleInfo& info : ListSwordBibles()) names += " " + info.name;
    return R::Fail("no SWORD Bible module \"" + std::string(moduleName) + "\" is installed" +
                   (names.empty() ? std::string(" (none is)") : "; installed:" + names));
  }
  Status ready = PrepareOutputFolder(outFolder, options.force);
  if (!ready) return R::Fail(ready.error);

  for (const auto& [option, value] : kOptions) manager->setGlobalOption(option, value);
  manager->setGlobalOption(kStrongOption, options.module.strong ? "On" : "Off");

  std::unique_ptr<sword::SWKey> keyOwner(module->createKey());
  auto* key = dynamic_cast<sword::VerseKey*>(keyOwner.get());
  if (key == nullptr) return R::Fail(std::string(moduleName) + " is not verse-keyed");
  const std::string lang = ConfigEntry(*module, "Lang");
  if (!lang.empty() && sword::LocaleMgr::getSystemLocaleMgr()->getLocale(lang.c_str()) != nullptr) {
    key->setLocale(lang.c_str());
  }
  const sword::VersificationMgr::System* system =
      sword::VersificationMgr::getSystemVersificationMgr()->getVersificationSystem(
          key->getVersificationSystem());
  if (system == nullptr) return R::Fail(std::string(moduleName) + ": unknown versification");

  std::string name = options.name;
  if (name.empty()) name = module->getDescription() != nullptr ? module->getDescription() : "";
  if (name.empty()) name = module->getName();
  ModuleWriter writer(outFolder, name, options.module, *encoder.value);
  EntryReader reader(*manager, *module, options.module.strong);
  ConvertReport report;

  const int bookCount = system->getBookCount();
  const int oldTestament = system->getBMAX()[0];
  std::size_t totalChapters = 0;
  for (int b = 0; b < bookCount; ++b) totalChapters += system->getBook(b)->getChapterMax();
  if (progress != nullptr) progress->Start(totalChapters);

  key->setIntros(true);
  for (int b = 0; b < bookCount; ++b) {
    const sword::VersificationMgr::Book* info = system->getBook(b);
    key->setTestament(b < oldTestament ? 1 : 2);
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
        key->setChapter(c);
        key->setVerse(v);
        Entry verse = reader.Verse(*key);
        for (std::string& h : verse.headings)
          chapter.lines.push_back({LineKind::Heading, {}, std::move(h)});
        bool present = !verse.text.empty();
        chapter.lines.push_back({LineKind::Verse, std::to_string(v), std::move(verse.text)});
        if (present) lastVerse = chapter.lines.size();
      }
      // Verses the module lacks at a chapter's end are left out; inside a
      // chapter they stay as empty verse lines so that the numbering holds.
      chapter.lines.resize(lastVerse);
      if (lastVerse > 0) {
        hasText = true;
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
  if (writer.Totals().books == 0) return R::Fail(std::string(moduleName) + " holds no verse text");
  Status finished = writer.Finish("Converted by lectaria-import from the SWORD module " +
                                  std::string(module->getName()));
  if (!finished) return R::Fail(finished.error);
  report.totals = writer.Totals();
  AddIntroductionWarning(report);
  report.substitutions = encoder.value->Report();
  return R::Ok(std::move(report));
}

}  // namespace lct::importer
