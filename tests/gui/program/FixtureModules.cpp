/*
 * Builds small modules in memory and writes them out as a device's folders. The three module
 * functions return UTF-16 texts nested as books, chapters and verses. WriteModule turns such a
 * value into one HTML file per book and a catalogue, both encoded by Ansi, and WriteDevice places
 * several modules below one root and reports whether all of them were written.
 */
#include "tests/gui/program/FixtureModules.h"

#include <fstream>

#include "platform/core/CodePage.h"
#include "platform/core/Utf8.h"

namespace gui_program {

namespace {

// English modules go through this code page too, so a character it lacks cannot reach a file
// unchanged.
constexpr unsigned kCyrillicCodePage = 1251;
// Together 60 * 30 * 40 = 72,000 verses.
constexpr int kLargeBooks = 60;
constexpr int kLargeChapters = 30;
constexpr int kLargeVerses = 40;
constexpr int kLampEvery = 7;  // every seventh verse of the large module holds "lamp"

std::string Ansi(const std::u16string& text) {
  // Two bytes a unit is more than a single-byte code page needs. The extra one keeps the buffer
  // from being empty for empty text, since a length of 0 makes the Windows function of this name
  // report a size and not convert.
  std::string bytes(text.size() * 2 + 1, '\0');
  const int written =
      plat::WideCharToMultiByte(kCyrillicCodePage, 0, text.data(), static_cast<int>(text.size()),
                                bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr);
  // Cuts the buffer to the bytes written. A result of zero or less gives an empty string; cast
  // directly, a negative one would become a huge size.
  bytes.resize(static_cast<std::size_t>(written > 0 ? written : 0));
  return bytes;
}

std::u16string Number(std::size_t n) {
  const std::string digits = std::to_string(n);
  // Decimal digits have the same values in ASCII and UTF-16, so widening them one by one is
  // enough.
  return std::u16string(digits.begin(), digits.end());
}

bool WriteBytes(const fs::path& path, const std::string& bytes) {
  // Binary mode leaves the CR LF pairs in the texts as they are, and an earlier file of that name
  // is replaced. If the open fails the stream is already in a failed state, so the check at the
  // end covers that too.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  return static_cast<bool>(out);
}

}  // namespace

std::string Utf8(const std::u16string& text) {
  return plat::Utf16ToUtf8Lossy(text);
}

FixtureModule RussianModule() {
  FixtureModule module;
  module.name = u"Образец: Сад и мост";
  module.bible = true;
  module.chapterWord = u"Глава";
  // The braces nest as book, chapters, verses. Chapter sizes differ on purpose of variety: three
  // chapters of three verses, then chapters of 2 and 15, then a single one of 2. The last book's
  // name holds /, & and @, signs that FLTK labels can treat as markup.
  module.books = {
      {u"01.htm",
       u"Первая книга",
       {{u"Садовник встал до рассвета и открыл калитку.",
         u"Роса лежала на траве, и птицы ещё молчали.", u"Он взял лопату и пошёл к старой яблоне."},
        {u"К полудню солнце поднялось высоко.", u"Садовник сел в тени и разломил хлеб.",
         u"Вечером он закрыл калитку и сказал: завтра снова."},
        {u"Утром пошёл дождь, и сад стоял тихий.", u"За оградой шумела река у старого моста.",
         u"Садовник ждал, пока тучи уйдут за холм."}}},
      {u"02.htm",
       u"Вторая книга",
       {{u"Дорога вела из деревни мимо мельницы.", u"Путник шёл с фонарём и караваем хлеба."},
        {u"На перекрёстке он встретил садовника.", u"Они поделили хлеб и пошли вместе.",
         u"У моста они остановились и посмотрели на воду.",
         u"Ёж перебежал дорогу, и оба засмеялись.", u"Ветер принёс запах яблок из сада.",
         u"Солнце садилось за лесом.", u"Путник рассказал о дальних городах.",
         u"Садовник слушал и молчал.", u"Вода под мостом текла медленно.",
         u"Птицы летели к гнёздам.", u"Путник поблагодарил за хлеб.",
         u"Садовник пожелал ему доброй дороги.", u"Дорога уходила на север.",
         u"Над рекой поднялся туман.", u"Огни деревни загорались один за другим."}}},
      {u"03.htm",
       u"Книга 1/2 & @сад",
       {{u"Короткая книга с трудным названием: a@b.ru, 1/2 и знак &.",
         u"Её название должно показываться как есть."}}},
  };
  return module;
}

FixtureModule EnglishModule() {
  FixtureModule module;
  module.name = u"Sample: The Road";
  module.bible = false;
  // The other two modules leave the font empty, so WriteModule writes a DesiredFontName line just
  // for this text and for the copy WriteDevice makes of it.
  module.font = u"DejaVu Serif";
  module.chapterWord = u"Chapter";
  module.books = {
      {u"road.htm",
       u"The Road",
       {{u"The road left the village by the mill.",
         u"A traveller walked it with a lamp and a loaf."},
        {u"At the crossing he met the gardener.", u"They shared the loaf and went on together.",
         u"By the bridge they stopped to look at the water."}}},
      {u"harbour.htm",
       u"Harbour Songs",
       {{u"Boats came in with the evening tide.", u"The lamp on the pier was lit at dusk."}}},
  };
  return module;
}

FixtureModule LargeModule() {
  FixtureModule module;
  module.name = u"Large generated module";
  module.bible = false;
  module.chapterWord = u"Part";
  for (int book = 1; book <= kLargeBooks; ++book) {
    FixtureBook text;
    text.file = u"b" + Number(static_cast<std::size_t>(book)) + u".htm";
    text.name = u"Volume " + Number(static_cast<std::size_t>(book));
    for (int chapter = 1; chapter <= kLargeChapters; ++chapter) {
      std::vector<std::u16string> verses;
      for (int verse = 1; verse <= kLargeVerses; ++verse) {
        // The chapter term is a multiple of seven and drops out, so the verses with a lamp are the
        // same throughout a book and shift from book to book. In book 1, chapter 1, verse 4 gives
        // 31 + 7 + 4 = 42, so verses 4, 11, 18, 25, 32 and 39 have it.
        const bool lamp = (book * 31 + chapter * 7 + verse) % kLampEvery == 0;
        verses.push_back(u"The walker of volume " + Number(static_cast<std::size_t>(book)) +
                         (lamp ? u" carried a lamp" : u" carried a stick") +
                         u" along the river and counted the stones of the old wall.");
      }
      text.chapters.push_back(std::move(verses));
    }
    module.books.push_back(std::move(text));
  }
  return module;
}

bool WriteModule(const fs::path& folder, const FixtureModule& module) {
  std::error_code error;
  // The error code is not looked at: without the folder the first WriteBytes cannot open its file
  // and the function returns false.
  fs::create_directories(folder, error);
  std::u16string catalogue = u"// A module written for the GUI tests.\r\n";
  catalogue += u"BibleName = " + module.name + u"\r\n";
  catalogue += std::u16string(u"Bible = ") + (module.bible ? u"Y" : u"N") + u"\r\n";
  // These signs must match the tags written below, where an h4 heading opens a chapter and a p tag
  // opens a verse.
  catalogue += u"ChapterSign = <h4>\r\nVerseSign = <p>\r\nChapterZero = N\r\nStrongNumbers = N\r\n";
  if (!module.font.empty()) {
    catalogue += u"DesiredFontName = " + module.font + u"\r\n";
  }
  for (const FixtureBook& book : module.books) {
    // Starts a book's entry in the catalogue. ChapterQty is taken from the same vector the loop
    // below walks, so it agrees with the number of headings.
    catalogue += u"\r\nPathName = " + book.file + u"\r\nFullName = " + book.name +
                 u"\r\nShortName = " + book.name + u"\r\nChapterQty = " +
                 Number(book.chapters.size()) + u"\r\n";
    std::u16string text = u"<html><body>\r\n";
    for (std::size_t chapter = 0; chapter < book.chapters.size(); ++chapter) {
      // Chapters and verses count from 1 in the file though the indexes start at 0: the first
      // heading reads "Глава 1" and its first verse begins with "1 ".
      text += u"<h4>" + module.chapterWord + u" " + Number(chapter + 1) + u"</h4>\r\n";
      const std::vector<std::u16string>& verses = book.chapters[chapter];
      for (std::size_t verse = 0; verse < verses.size(); ++verse) {
        text += u"<p>" + Number(verse + 1) + u" " + verses[verse] + u"\r\n";
      }
    }
    text += u"</body></html>\r\n";
    if (!WriteBytes(folder / fs::path(Utf8(book.file)), Ansi(text))) {
      return false;
    }
  }
  // The catalogue is collected along with the books but written last, so a book that fails leaves
  // no catalogue from this call.
  return WriteBytes(folder / "lectcat.ini", Ansi(catalogue));
}

bool WriteDevice(const fs::path& root, FixtureDevice& device) {
  // The paths are filled in before anything is written, so they are set even when the result is
  // false.
  device.root = root;
  device.start = root / "Start";
  FixtureModule harbour = EnglishModule();
  // The same texts as the English module under another name, so that the two can be told apart.
  // This copy lies outside the start folder.
  harbour.name = u"Harbour on the card";
  std::error_code error;
  fs::create_directories(root / "Card" / "Notes", error);
  fs::create_directories(root / "Empty" / "Nothing here", error);
  // The chain stops at the first module that fails, and the later ones are then not written.
  return WriteModule(device.start / "Bibles" / "Russian", RussianModule()) &&
         WriteModule(device.start / "Books" / "English", EnglishModule()) &&
         WriteModule(device.start / "Large" / "Big", LargeModule()) &&
         WriteModule(root / "Card" / "Texts" / "Harbour", harbour);
}

}  // namespace gui_program
