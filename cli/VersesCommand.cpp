// lectaria-cli verses MODULE_DIR REFERENCE...: verses by reference, one per
// line as "Book chapter:verse<TAB>text", for people and scripts.
#include <algorithm>
#include <string>
#include <vector>

#include "cli/Command.h"
#include "cli/ModuleCommand.h"
#include "cli/Output.h"
#include "cli/Session.h"
#include "cli/VerseLookup.h"
#include "search/Reference.h"
#include "shell/AppWindows.h"
#include "shell/reading/ModuleLoad.h"

namespace lct::cli {

namespace {

std::u16string Place(int chapter, int verse) {
  return Decimal(chapter) + u":" + Decimal(verse);
}

// Opens the module once and takes the references in order, each through PrintReference, which
// picks the book in the program's own list and then prints from the book file.
class VersesCommand : public ModuleCommand {
 public:
  const char* Name() const override { return "verses"; }
  const char* Summary() const override {
    return "Load the module and print the verses each REFERENCE names, one per line as \"Book "
           "chapter:verse\", "
           "a TAB and the verse's text as the view shows it (Strong numbers hidden); exit status 1 "
           "for a book, "
           "chapter or verse the module lacks, 2 for a REFERENCE that is not one";
  }
  void AddArguments(CLI::App& command) override {
    command.add_flag("--strong", strong_, "Keep the Strong numbers in the text");
    ModuleCommand::AddArguments(command);
    command
        .add_option("REFERENCE", references_,
                    "\"John 3:16\", \"John 3:16-18\", \"John 3\", \"Gen 1:1-2:3\", \"1 John 4:8\", "
                    "\"Ин 3:16\": a "
                    "book's name or abbreviation, a chapter and optionally a verse or a range")
        ->required();
  }

  int Run() override {
    Session session;
    if (!OpenModule(session)) return kExitFailure;
    const ModuleInfo& info = CurrentModuleInfo();
    // One lookup serves the whole run, so a book named by several references is read once. Strong
    // numbers are hidden when the module has them and --strong is not given.
    VerseLookup lookup(folder_, {info.ChapterSign, info.VerseSign, info.ChapterZero,
                                 info.StrongNumbers && !strong_, info.CodePage});
    const std::vector<CatalogueBook> catalogue = ReadModuleBooks(folder_, info.CodePage).listed;
    for (const std::string& text : references_) {
      const int status = PrintReference(session, lookup, catalogue, text);
      // The first reference that fails ends the run with its status; verses of the earlier ones
      // are already printed.
      if (status != kExitSuccess) return status;
    }
    return kExitSuccess;
  }

 private:
  // Checks the book, the end chapters, the book file and the end verses before it prints anything,
  // so a reference that fails leaves no partial range in the output.
  int PrintReference(Session& session, VerseLookup& lookup,
                     const std::vector<CatalogueBook>& catalogue, const std::string& text) {
    const std::string what = "REFERENCE " + text;
    const std::optional<Reference> reference = ParseReference(FromUtf8(text));
    if (!reference) {
      Fail(what +
           ": not a reference (BOOK CHAPTER, BOOK CHAPTER:VERSE, BOOK CHAPTER:VERSE-VERSE, ...)");
      // Returned in place of Fail's own result, to tell a malformed reference from a book, chapter
      // or verse the module lacks.
      return kExitUsage;
    }
    const int book = FindBook(what, ToUtf8(reference->book));
    if (book < 0) return kExitFailure;
    // The tap must come before ChapterList is read below, since that list follows the selected
    // book.
    TapBook(session, book);
    // The name is the list's text, not what was typed, so an abbreviation prints the same lines as
    // the full name.
    const std::u16string name = ComboItems(App().BookList)[static_cast<std::size_t>(book)];

    const std::vector<std::u16string> chapters = ComboItems(App().ChapterList);
    // Just the two ends of the range are looked up, as decimal text, because the list holds text.
    // An empty list fails at the first end and gets its own message, as front and back need an
    // item.
    for (const int chapter : {reference->firstChapter, reference->lastChapter}) {
      if (std::find(chapters.begin(), chapters.end(), Decimal(chapter)) != chapters.end()) continue;
      return Fail(what + ": " + ToUtf8(name) +
                  (chapters.empty() ? " has no chapters"
                                    : " has chapters " + ToUtf8(chapters.front()) + " to " +
                                          ToUtf8(chapters.back())));
    }
    // The position in the book list doubles as the index into the catalogue, so both must keep the
    // same order. A position past the catalogue's end is reported like an unreadable file.
    const std::vector<BookVerse>* verses =
        book < static_cast<int>(catalogue.size())
            ? lookup.Verses(catalogue[static_cast<std::size_t>(book)].pathName)
            : nullptr;
    if (verses == nullptr)
      return Fail(what + ": the book file of " + ToUtf8(name) + " cannot be read");
    for (const auto& [chapter, verse] : {std::pair(reference->firstChapter, reference->firstVerse),
                                         std::pair(reference->lastChapter, reference->lastVerse)}) {
      // An end without a verse number is open and has nothing to check; "Gen 1:1-2:3" has both 1:1
      // and 2:3 looked up.
      if (!verse || HasVerse(*verses, chapter, *verse)) continue;
      return Fail(what + ": " + ToUtf8(name) + " " + std::to_string(chapter) + " " +
                  VersesOf(*verses, chapter));
    }

    for (const BookVerse& verse : *verses) {
      // A range without a first verse starts at 0, which would let entries numbered 0 through, so
      // they are dropped here.
      if (verse.verse == 0 || !InReference(*reference, verse)) continue;
      PrintFields({name + u" " + Place(verse.chapter, verse.verse), lookup.Text(verse)});
    }
    return kExitSuccess;
  }

  // A number of 0 is refused even if the book has such an entry, in step with the printing loop,
  // which skips those.
  static bool HasVerse(const std::vector<BookVerse>& verses, int chapter, int number) {
    return number > 0 && std::any_of(verses.begin(), verses.end(), [&](const BookVerse& verse) {
             return verse.chapter == chapter && verse.verse == number;
           });
  }

  // Ends an error message with the highest verse number in the chapter. Entries numbered 0 do not
  // raise it, so a chapter with nothing else "has no verses".
  static std::string VersesOf(const std::vector<BookVerse>& verses, int chapter) {
    int last = 0;
    for (const BookVerse& verse : verses) {
      if (verse.chapter == chapter && verse.verse > last) last = verse.verse;
    }
    return last == 0 ? "has no verses" : "has verses 1 to " + std::to_string(last);
  }

  // Both ends are included. A missing first verse counts as 0, so the range starts with its
  // chapter; a missing last verse lets it run to the end of the last chapter.
  static bool InReference(const Reference& reference, const BookVerse& verse) {
    const auto before = [](int chapterA, int verseA, int chapterB, int verseB) {
      // Verses count just within one chapter: 2:1 is not before 1:5, although 1 is less than 5.
      return chapterA != chapterB ? chapterA < chapterB : verseA < verseB;
    };
    if (before(verse.chapter, verse.verse, reference.firstChapter,
               reference.firstVerse.value_or(0)))
      return false;
    if (verse.chapter > reference.lastChapter) return false;
    // The last verse limits the last chapter alone: for 1:1-2:3, verse 1:31 is in and 2:4 is out.
    return !(verse.chapter == reference.lastChapter && reference.lastVerse &&
             verse.verse > *reference.lastVerse);
  }

  bool strong_ = false;
  std::vector<std::string> references_;
};

}  // namespace

std::unique_ptr<Command> MakeVersesCommand() {
  return std::make_unique<VersesCommand>();
}

}  // namespace lct::cli
