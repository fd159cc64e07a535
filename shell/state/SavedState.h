// The reading position and the search options, kept from one run to the
// next in HKEY_CURRENT_USER\SOFTWARE\LCT as the REG_DWORD values "source",
// "book", "chapter" and "searchmode".
//
// The three indexes are positions in lists that every start rebuilds, so
// they name the same module, book and chapter again only when the modules
// found are the same; nothing checks this. The values go through the
// registry store, which replaces its file atomically: ending the program at
// any moment leaves the old values or the new ones, never a broken store.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Registry.h"
#include "platform/core/Types.h"

namespace lct {

// Layout of "searchmode": the SearchMode in bits 0 to 15, the check state
// of OptionSearchBooks in bits 24 to 31.
inline constexpr plat::DWORD kSavedModeMask = 0xFFFF;
inline constexpr plat::DWORD kSavedRangeCheckMask = 0xFF;
inline constexpr int kSavedRangeCheckShift = 24;

inline constexpr plat::DWORD PackSearchMode(plat::DWORD rangeCheck, plat::DWORD mode) {
  return ((rangeCheck & kSavedRangeCheckMask) << kSavedRangeCheckShift) | (mode & kSavedModeMask);
}

// Writes the four values, in that order. 0 after a save, else the error code
// of the open or create that failed; a single write that fails is not
// reported and does not stop the others.
plat::LONG SaveState(plat::DWORD source, plat::DWORD book, plat::DWORD chapter,
                     plat::DWORD searchMode);
// Reads the four values into the slots; a slot whose value cannot be read
// keeps what the caller put there. Creates the empty key at the first start.
void LoadState(plat::DWORD* source, plat::DWORD* book, plat::DWORD* chapter,
               plat::DWORD* searchMode);

// Opens (or creates) SOFTWARE\LCT below HKEY_CURRENT_USER into `program`;
// 0, or the error code of the open or create that failed.
plat::LONG OpenStateKey(plat::ScopedKey& software, plat::ScopedKey& program);

// Beside the four values: the folder of the module selected ("sourcepath",
// REG_SZ), so a restore never opens another module; the working folder
// chosen ("folder", REG_SZ, empty for none); the two search options
// ("wholewords" and "yoasye", REG_DWORD 0 or 1). A store without them reads
// as no path, no folder and both options off.
struct SavedAdditions {
  std::optional<std::u16string> sourcePath;
  std::u16string folder;
  plat::DWORD wholeWords = 0;
  plat::DWORD yoAsYe = 0;
};
// Written after the four values, in the order of the struct; 0 after a
// save, else the error code of the open or create that failed.
plat::LONG SaveAdditions(const SavedAdditions& additions);
SavedAdditions LoadAdditions();

// The last step of OnCreate: loads the saved values, posts the option
// commands to the main window and selects the saved source, book and
// chapter, calling their handlers without handing on.
void RestoreSavedState(plat::HWND mainWindow);
// The first step of OnDestroy, before the lists are emptied: saves the three
// selections and the search options.
void SaveCurrentState();

}  // namespace lct
