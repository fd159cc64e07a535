/*
 * Checks the table where dialogs, menus, strings and icons are registered under a number and found
 * again by number and type. FindResourceW, LoadResource and LockResource form a chain that ends in
 * a pointer to a template object, so the caller's cast must match the RT_ type it asked for; menu
 * bars go under RT_RCDATA. The table is shared between tests, which is why the fixture empties it
 * before and after each one.
 */
#include <string>

#include "platform/ui/Resources.h"
#include "window_test_support.h"

namespace {

using namespace plat;

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetResources(); }
  void TearDown() override { ResetResources(); }
};

TEST_F(ResourcesTest, EachTypeIsFoundAndLoadedAsItsObject) {
  DialogTemplate dialog;
  dialog.caption = u"Progress";
  RegisterResource(110, dialog);
  MenuTemplate menu;
  menu.popups.push_back({u"File", {{u"About", 40003, false}, {u"", 0, true}, {u"Exit", 40004, false}}});
  RegisterResource(102, menu);
  MenuBarTemplate bar;
  bar.menuId = 102;
  // The same number as the menu above. The type is part of the key, so neither replaces the other.
  RegisterResource(102, bar);
  RegisterResource(104, std::u16string(u"File"));
  RegisterResource(101, IconTemplate{{IconImage{16, 16, {}, {}, -1}}});

  auto load = [](int id, LPCWSTR type) {
    return LockResource(LoadResource(nullptr, FindResourceW(nullptr, MAKEINTRESOURCEW(id), type)));
  };
  auto* loadedDialog = static_cast<const DialogTemplate*>(load(110, RT_DIALOG));
  ASSERT_NE(loadedDialog, nullptr);
  EXPECT_EQ(loadedDialog->caption, u"Progress");
  // The same address by both routes: the chain hands out the registered object itself, and its
  // number can be found again from that pointer.
  EXPECT_EQ(loadedDialog, FindDialogTemplate(110));
  EXPECT_EQ(DialogTemplateId(loadedDialog), 110);
  auto* loadedMenu = static_cast<const MenuTemplate*>(load(102, RT_MENU));
  ASSERT_NE(loadedMenu, nullptr);
  // The separator counts as an item, so "Exit" has index 2.
  EXPECT_EQ(loadedMenu->popups[0].items[2].id, 40004u);
  auto* loadedBar = static_cast<const MenuBarTemplate*>(load(102, RT_RCDATA));
  ASSERT_NE(loadedBar, nullptr);
  EXPECT_EQ(loadedBar->menuId, 102);
  EXPECT_EQ(*static_cast<const std::u16string*>(load(104, RT_STRING)), u"File");
  EXPECT_EQ(static_cast<const IconTemplate*>(load(101, RT_ICON))->images.size(), 1u);
}

TEST_F(ResourcesTest, MissingOrForgedResourcesAreNotFound) {
  RegisterResource(110, DialogTemplate{});
  EXPECT_EQ(FindResourceW(nullptr, MAKEINTRESOURCEW(111), RT_DIALOG), nullptr);
  // The number exists, but as a dialog.
  EXPECT_EQ(FindResourceW(nullptr, MAKEINTRESOURCEW(110), RT_MENU), nullptr);
  EXPECT_EQ(FindResourceW(nullptr, u"named", RT_DIALOG), nullptr);
  EXPECT_EQ(LoadResource(nullptr, nullptr), nullptr);
  // A made-up handle must be turned down and not followed as a pointer.
  EXPECT_EQ(LoadResource(nullptr, reinterpret_cast<HRSRC>(std::uintptr_t{0x1234})), nullptr);
  EXPECT_EQ(DialogTemplateId(nullptr), 0);
  DialogTemplate unregistered;
  EXPECT_EQ(DialogTemplateId(&unregistered), 0);
  HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(110), RT_DIALOG);
  ResetResources();
  // A handle that was good before the reset must fail after it.
  EXPECT_EQ(LoadResource(nullptr, found), nullptr);
}

TEST_F(ResourcesTest, LoadStringCopiesWhatFitsOrLendsThePointer) {
  RegisterResource(40007, std::u16string(u"Edit"));
  char16_t buffer[8] = u"xxxxxxx";
  EXPECT_EQ(LoadStringW(nullptr, 40007, buffer, 8), 4);
  EXPECT_EQ(std::u16string(buffer), u"Edit");
  // The size includes the terminator: 3 leaves room for "Ed", and the result is the 2 characters
  // copied, not the full length.
  EXPECT_EQ(LoadStringW(nullptr, 40007, buffer, 3), 2);
  EXPECT_EQ(std::u16string(buffer), u"Ed");
  LPCWSTR lent = nullptr;
  // With size 0 the buffer argument is the address of a pointer, hence the cast. It receives the
  // string itself without a copy, and the full length is returned.
  EXPECT_EQ(LoadStringW(nullptr, 40007, reinterpret_cast<LPWSTR>(&lent), 0), 4);
  EXPECT_EQ(std::u16string(lent), u"Edit");
  EXPECT_EQ(LoadStringW(nullptr, 1, buffer, 8), 0);
  // A missing string empties the buffer, which still held "Ed".
  EXPECT_EQ(buffer[0], u'\0');
}

TEST_F(ResourcesTest, ARegistrationReplacesTheOneBefore) {
  RegisterResource(104, std::u16string(u"File"));
  RegisterResource(104, std::u16string(u"Datei"));
  EXPECT_EQ(*FindStringResource(104), u"Datei");
}

TEST_F(ResourcesTest, DialogUnitsBecomeOneAndAHalfPixels) {
  // Times 3/2, rounded down: 7 units are 10.5 and give 10, 133 are 199.5 and give 199.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 3}, {7, 10}, {99, 148}, {125, 187}, {133, 199}};
  for (auto [units, pixels] : cases) EXPECT_EQ(DialogUnitsToPixels(units), pixels) << units;
  // The widest dialog of the program fits the smallest screen.
  EXPECT_LE(DialogUnitsToPixels(135), 240);
}

}  // namespace
