// The reading position and the search options carried from one run to the
// next.
#include "tests/state/StateFixture.h"

namespace state_test {
namespace {

using lct::App;

// WriteModules yields five rows: header, Alpha, header, Beta, header. With nothing saved, the
// start selects row 0, a header, so no books or chapters are listed and the view stays empty.
TEST_F(StateTest, FirstStartSelectsTheFirstHeaderAndLoadsNothing) {
  WriteModules();
  StartRun();
  EXPECT_EQ(Count(App().SourceList), 5);
  EXPECT_EQ(Selection(App().SourceList), 0);
  EXPECT_EQ(Count(App().BookList), 0);
  EXPECT_EQ(Count(App().ChapterList), 0);
  EXPECT_EQ(ViewText(), u"");
  EXPECT_EQ(CheckedMode(), lct::SearchAllWords);
  EXPECT_FALSE(Checked(App().OptionSearchBooks));
  // StartRun opens the progress window, so null here means it was closed again although no chapter
  // was loaded.
  EXPECT_EQ(lct::ProgressWindow(), nullptr);
  // The load made the key, empty.
  ASSERT_TRUE(StoredValues().has_value());
  EXPECT_TRUE(StoredValues()->empty());

  EndRun();
  // The book and chapter lists are empty, so their selection is -1, which a DWORD holds as
  // 0xFFFFFFFF, the value of kNone.
  EXPECT_EQ(ReadSaved(), (Saved{0, kNone, kNone, 0}));
}

TEST_F(StateTest, PositionAndOptionsComeBackAtTheNextStart) {
  const struct {
    const char* name;
    int mode;
    bool range;
    // The mode sits in the low bits (0 all words, 1 any word, 2 exact phrase) and the range option
    // adds 0x01000000: 16777216 + 2 = 16777218.
    plat::DWORD saved;
  } cases[] = {
      {"exact phrase, range on", lct::SearchExactPhrase, true, 16777218},
      {"any word, range off", lct::SearchAnyWord, false, 1},
      {"any word, range on", lct::SearchAnyWord, true, 16777217},
      {"all words, range on", lct::SearchAllWords, true, 16777216},
      {"exact phrase, range off", lct::SearchExactPhrase, false, 2},
      {"all words, range off", lct::SearchAllWords, false, 0},
  };
  WriteModules();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs an empty store, in memory and on disk. The range option checked by the first
    // case would otherwise be restored in the second, which does not tap it, and the save would
    // give 16777217 where 1 is expected.
    plat::ResetRegistryForTesting();
    fs::remove_all(folder_ / "config");

    StartRun();
    TapItem(App().SourceList, 1);  // Alpha: its first chapter is shown
    TapItem(App().BookList, 1);    // Exodus
    TapItem(App().ChapterList, 1);
    ASSERT_TRUE(Shows(u"exo two"));
    ChooseMode(c.mode);
    if (c.range) TapOption(App().OptionSearchBooks);
    EndRun();
    EXPECT_EQ(ReadSaved(), (Saved{1, 1, 1, c.saved}));

    StartRun();
    EXPECT_EQ(Selection(App().SourceList), 1);
    EXPECT_EQ(Selection(App().BookList), 1);
    EXPECT_EQ(Selection(App().ChapterList), 1);
    EXPECT_TRUE(Shows(u"exo two"));
    EXPECT_EQ(CheckedMode(), c.mode);
    EXPECT_EQ(Checked(App().OptionSearchBooks), c.range);
    EXPECT_EQ(lct::ProgressWindow(), nullptr);
    EndRun();
  }
}

// The restored chapter is shown inside the creation; the option buttons
// change only when the loop takes the posted commands.
TEST_F(StateTest, OptionsFollowOnceTheLoopRuns) {
  // StartRun would empty the queue before returning. These steps stop short of that, so the state
  // between the restore and the loop can be seen.
  WriteModules();
  // Chapter index 2 is Genesis 3. 16777218 is 0x01000002: range byte 1, and bit 1 for the exact
  // phrase.
  WriteSaved(1, 0, 2, 16777218);
  ResetProcess();
  lct::RegisterAppResources(nullptr);
  plat::WNDCLASSW wndClass;
  wndClass.lpfnWndProc = MainProc;
  wndClass.lpszClassName = kMainClass;
  ASSERT_NE(plat::RegisterClassW(&wndClass), 0);
  main_ = plat::CreateWindowExW(0, kMainClass, u"Lectaria", plat::WS_VISIBLE, 0, 0, 240, 320,
                                nullptr, nullptr, nullptr, nullptr);
  MakeControls();
  lct::ResetSourceList();
  lct::OpenProgress(5);
  lct::ScanFolder(kModulesFolder);
  lct::RestoreSavedState(main_);

  EXPECT_TRUE(Shows(u"gen three"));
  EXPECT_EQ(CheckedMode(), lct::SearchAllWords);
  EXPECT_FALSE(Checked(App().OptionSearchBooks));
  std::vector<plat::WPARAM> posted;
  plat::MSG msg;
  // Each command is recorded before its dispatch, so the vector keeps the posting order: the mode
  // button, then the range option. A wParam equal to the bare control id carries notification code
  // 0, which is BN_CLICKED.
  while (plat::PeekMessageW(&msg, main_, 0, 0, plat::PM_REMOVE)) {
    EXPECT_EQ(msg.message, plat::WM_COMMAND);
    EXPECT_EQ(msg.lParam, 0);
    posted.push_back(msg.wParam);
    plat::DispatchMessageW(&msg);
  }
  EXPECT_EQ(posted, (std::vector<plat::WPARAM>{lct::IDC_OPTSEARCHEXACT, lct::IDC_OPTSEARCHBOOKS}));
  EXPECT_EQ(CheckedMode(), lct::SearchExactPhrase);
  EXPECT_TRUE(Checked(App().OptionSearchBooks));
}

TEST_F(StateTest, NoChapterSelectedIsSavedAsMinusOneAndShowsNothing) {
  WriteModules();
  StartRun();
  TapItem(App().SourceList, 1);
  ASSERT_TRUE(Shows(u"gen one"));
  // CB_SETCURSEL with -1 clears the selection without a CBN_SELCHANGE, unlike a tap, so no handler
  // reacts before the save.
  plat::SendMessageW(App().ChapterList, plat::CB_SETCURSEL, static_cast<plat::WPARAM>(-1), 0);
  EndRun();
  EXPECT_EQ(ReadSaved(), (Saved{1, 0, 0xFFFFFFFFu, 0}));

  StartRun();
  EXPECT_EQ(Selection(App().SourceList), 1);
  EXPECT_EQ(Selection(App().BookList), 0);
  EXPECT_EQ(Count(App().ChapterList), 3);
  EXPECT_EQ(Selection(App().ChapterList), -1);
  EXPECT_EQ(ViewText(), u"");
  EXPECT_EQ(lct::ProgressWindow(), nullptr);
}

// Fewer modules, books or chapters than when the values were saved: the
// list concerned ends without a selection and the chain stops there.
TEST_F(StateTest, SavedIndexesThatNoLongerFitSelectNothing) {
  // A selection of -1 means none, and a null shown means the view must be empty. Genesis has
  // chapter indexes 0 to 2, so a saved 3 keeps source and book but selects no chapter. Source 5 is
  // past the five rows, so all three lists end at -1.
  const struct {
    const char* name;
    plat::DWORD source, book, chapter;
    int sourceSelected, bookSelected, chapterSelected;
    int books, chapters;
    const char16_t* shown;
  } cases[] = {
      {"chapter past the book's end", 1, 0, 3, 1, 0, -1, 2, 3, nullptr},
      {"book past the end", 1, 2, 0, 1, -1, -1, 2, 0, nullptr},
      {"source past the end", 5, 0, 0, -1, -1, -1, 0, 0, nullptr},
      {"last chapter of the last book", 1, 1, 1, 1, 1, 1, 2, 2, u"exo two"},
      {"another module now at the index", 3, 0, 0, 3, 0, 0, 1, 1, u"beta one"},
      {"a group header", 2, 0, 0, 2, -1, -1, 0, 0, nullptr},
  };
  WriteModules();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteSaved(c.source, c.book, c.chapter, 0);
    StartRun();
    EXPECT_EQ(Selection(App().SourceList), c.sourceSelected);
    EXPECT_EQ(Selection(App().BookList), c.bookSelected);
    EXPECT_EQ(Selection(App().ChapterList), c.chapterSelected);
    EXPECT_EQ(Count(App().BookList), c.books);
    EXPECT_EQ(Count(App().ChapterList), c.chapters);
    if (c.shown) {
      EXPECT_TRUE(Shows(c.shown)) << std::string(ViewText().begin(), ViewText().end());
    } else {
      EXPECT_EQ(ViewText(), u"");
    }
    EXPECT_EQ(lct::ProgressWindow(), nullptr);
    EndRun();
  }
}

// The top byte must equal 1 for the range option: 0x02000002 leaves it off, while its bit 1 still
// gives the exact phrase. With neither bit 0 nor bit 1 set, as in 4, the mode is all words.
TEST_F(StateTest, OnlyARangeByteOfOneChecksTheRangeOption) {
  const struct {
    plat::DWORD searchMode;
    int mode;
    bool range;
  } cases[] = {
      {0x02000000u, lct::SearchAllWords, false},   {0x02000002u, lct::SearchExactPhrase, false},
      {0xFF000001u, lct::SearchAnyWord, false},    {0x01000000u, lct::SearchAllWords, true},
      {0x01FF0002u, lct::SearchExactPhrase, true},  // bits 16 to 23 are not looked at
      {0x00000003u, lct::SearchAnyWord, false},     // bit 0 wins over bit 1
      {0x00000004u, lct::SearchAllWords, false},
  };
  WriteModules();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.searchMode);
    WriteSaved(0, 0, 0, c.searchMode);
    StartRun();
    EXPECT_EQ(CheckedMode(), c.mode);
    EXPECT_EQ(Checked(App().OptionSearchBooks), c.range);
    EndRun();
  }
}

// Values the program did not write (another tool, an older build) leave
// their slots at 0.
TEST_F(StateTest, AValueOfAnotherSizeLeavesItsSlot) {
  WriteModules();
  plat::ResetRegistryForTesting();
  plat::HKEY key = nullptr;
  ASSERT_EQ(plat::RegCreateKeyExW(plat::HKEY_CURRENT_USER, u"SOFTWARE\\LCT", 0, nullptr,
                                  plat::REG_OPTION_NON_VOLATILE, plat::KEY_ALL_ACCESS, nullptr,
                                  &key, nullptr),
            plat::ERROR_SUCCESS);
  // Both values would show if they were taken: the two bytes read as 3, Beta's row, and the first
  // four of the eight read as 1, any word. The checks below expect row 0 and all words.
  const plat::BYTE two[2] = {3, 0};
  const plat::BYTE eight[8] = {1, 0, 0, 0, 0, 0, 0, 0};
  plat::RegSetValueExW(key, u"source", 0, plat::REG_DWORD, two, sizeof two);
  plat::RegSetValueExW(key, u"searchmode", 0, plat::REG_BINARY, eight, sizeof eight);
  plat::RegCloseKey(key);

  StartRun();
  EXPECT_EQ(Selection(App().SourceList), 0);
  EXPECT_EQ(CheckedMode(), lct::SearchAllWords);
}

}  // namespace
}  // namespace state_test
