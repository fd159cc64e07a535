// Ids of the program's resources, controls, commands and private messages.
// The numbers are part of the program's interface (saved state, menu
// commands, notifications), so they never change.
#pragma once

#include "platform/ui/Messages.h"

namespace lct {

// Icons.
inline constexpr int IDI_APP = 101;
inline constexpr int IDI_TAB_READING = 108;
inline constexpr int IDI_TAB_SEARCH = 109;
inline constexpr int IDI_TAB_OPTIONS = 110;
inline constexpr int IDI_FOLDER = 111;
inline constexpr int IDI_FOLDER_SELECTED = 112;

// Menu bar and menu, strings.
inline constexpr int IDR_MENUBAR = 102;
inline constexpr int IDS_FILE = 104;
inline constexpr int IDS_EDIT = 40007;

// Dialogs.
inline constexpr int IDD_ABOUT = 103;
inline constexpr int IDD_PROGRESS = 110;
inline constexpr int IDD_FOLDERCHOOSER = 111;
inline constexpr int IDD_BOOKRANGE = 112;
inline constexpr int IDD_RANGE = IDD_BOOKRANGE;

// Items of the dialogs; an item without an id of its own has IDC_STATIC.
inline constexpr int IDC_STATIC = -1;
inline constexpr int IDC_CONTACT = 1001;
inline constexpr int IDC_PROGRESSTEXT = 1007;
inline constexpr int IDC_PROGRESSBAR = 1008;
inline constexpr int IDC_FOLDERTREE = 1009;
inline constexpr int IDC_RANGEFIRST = 1011;
inline constexpr int IDC_RANGELAST = 1012;

// Controls of the main window.
inline constexpr int IDC_SOURCELIST = 110;
inline constexpr int IDC_BOOKLIST = 111;
inline constexpr int IDC_CHAPTERLIST = 112;
inline constexpr int IDC_SEARCHENTRY = 113;
inline constexpr int IDC_SEARCHBUTTON = 114;
inline constexpr int IDC_SEARCHLIST = 115;
inline constexpr int IDC_OPTSEARCHALL = 116;
inline constexpr int IDC_OPTSEARCHANY = 117;
inline constexpr int IDC_OPTSEARCHEXACT = 118;
inline constexpr int IDC_OPTSEARCHBOOKS = 119;
// The two search options beside the handheld's, below the range option.
inline constexpr int IDC_OPTWHOLEWORDS = 120;
inline constexpr int IDC_OPTYOASYE = 121;

// Menu commands.
inline constexpr int IDM_FILE = 40001;
inline constexpr int IDM_ABOUT = 40003;
inline constexpr int IDM_EXIT = 40004;
inline constexpr int IDM_EDIT = 40005;
inline constexpr int IDM_FIND = 40008;
inline constexpr int IDM_COPY = 40009;
inline constexpr int IDM_CHANGE_FOLDER = 40010;

// Private messages of the main window, each posted with wParam 0, lParam 0.
inline constexpr plat::UINT UM_SOURCE_SELECTED = plat::WM_USER + 1;
inline constexpr plat::UINT UM_BOOK_SELECTED = plat::WM_USER + 2;
inline constexpr plat::UINT UM_CHAPTER_SELECTED = plat::WM_USER + 3;
inline constexpr plat::UINT UM_RESULT_SELECTED = plat::WM_USER + 4;

}  // namespace lct
