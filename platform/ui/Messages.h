// Message numbers, notification codes, styles and other values of the
// platform's window system and controls. Values that the application relies
// on are those of the classic API; layer-private ones are unique.
#pragma once

#include "platform/core/Types.h"

namespace plat {

// Window messages.
inline constexpr UINT WM_NULL = 0x0000;
inline constexpr UINT WM_CREATE = 0x0001;
inline constexpr UINT WM_DESTROY = 0x0002;
// The lParam packs two 16-bit signed client coordinates in the classic API, x low and y high. They
// must be sign-extended when taken apart, or a window left of or above the origin seems to be tens
// of thousands of pixels away.
inline constexpr UINT WM_MOVE = 0x0003;
inline constexpr UINT WM_SIZE = 0x0005;
inline constexpr UINT WM_ACTIVATE = 0x0006;
inline constexpr UINT WM_SETFOCUS = 0x0007;
inline constexpr UINT WM_KILLFOCUS = 0x0008;
inline constexpr UINT WM_ENABLE = 0x000A;
inline constexpr UINT WM_SETTEXT = 0x000C;
inline constexpr UINT WM_GETTEXT = 0x000D;
inline constexpr UINT WM_GETTEXTLENGTH = 0x000E;
inline constexpr UINT WM_PAINT = 0x000F;
inline constexpr UINT WM_CLOSE = 0x0010;
// Queued and matched like other messages, so a pump whose filter range leaves out 0x0012 skips it
// and keeps it in the queue. A loop that peeks has to test for this number itself, because
// PeekMessageW returns TRUE for it as for other messages.
inline constexpr UINT WM_QUIT = 0x0012;
inline constexpr UINT WM_SHOWWINDOW = 0x0018;
inline constexpr UINT WM_SETTINGCHANGE = 0x001A;
inline constexpr UINT WM_SETFONT = 0x0030;
inline constexpr UINT WM_GETFONT = 0x0031;
// The lParam points to a notification header instead of packing words into wParam. Its codes are
// therefore ints and can be negative, as TCN_SELCHANGE is, which keeps them apart from the WORD
// codes that arrive with WM_COMMAND.
inline constexpr UINT WM_NOTIFY = 0x004E;
inline constexpr UINT WM_KEYDOWN = 0x0100;
inline constexpr UINT WM_CHAR = 0x0102;
inline constexpr UINT WM_INITDIALOG = 0x0110;
// The low word of wParam is the control or menu id, the high word the notification code, and
// lParam the control's window, null for a menu. This packing is why the CBN_, LBN_, BN_, EN_ and
// STN_ codes below are WORDs.
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_TIMER = 0x0113;
inline constexpr UINT WM_CTLCOLORSTATIC = 0x0138;
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;
inline constexpr UINT WM_LBUTTONUP = 0x0202;
inline constexpr UINT WM_COPY = 0x0301;
// From here up a number has a meaning only together with the class of the window it is sent to.
// PBM_SETPOS is 0x0402 to a progress bar, and another class may use 0x0402 for something else, so
// these must not be sent to a window of unknown class.
inline constexpr UINT WM_USER = 0x0400;

// Activation states (low word of WM_ACTIVATE's wParam).
inline constexpr WORD WA_INACTIVE = 0;
// The classic API also has the value 2, for activation by a mouse click. Comparing with
// WA_INACTIVE catches both kinds of activation, while a test for equality with 1 misses one.
inline constexpr WORD WA_ACTIVE = 1;

// Window styles.
inline constexpr DWORD WS_OVERLAPPED = 0x00000000u;
inline constexpr DWORD WS_POPUP = 0x80000000u;
inline constexpr DWORD WS_CHILD = 0x40000000u;
inline constexpr DWORD WS_VISIBLE = 0x10000000u;
inline constexpr DWORD WS_DISABLED = 0x08000000u;
inline constexpr DWORD WS_CLIPSIBLINGS = 0x04000000u;
// Two bits, WS_BORDER (0x00800000) and 0x00400000. A plain nonzero test is also true for a window
// that has just a border, so compare the masked value with WS_CAPTION itself.
inline constexpr DWORD WS_CAPTION = 0x00C00000u;
inline constexpr DWORD WS_BORDER = 0x00800000u;
inline constexpr DWORD WS_VSCROLL = 0x00200000u;
inline constexpr DWORD WS_HSCROLL = 0x00100000u;
inline constexpr DWORD WS_SYSMENU = 0x00080000u;
// Starts a group that runs up to the next control with this style, in item order. Arrow keys and
// automatic radio buttons work within one group, so reordering a dialog's items can change which
// buttons exclude each other.
inline constexpr DWORD WS_GROUP = 0x00020000u;
inline constexpr DWORD WS_TABSTOP = 0x00010000u;
// The same bit as WS_POPUP, but for the extended style word. Put into the ordinary style by
// mistake, it would turn the window into a popup.
inline constexpr DWORD WS_EX_CAPTIONOKBTN = 0x80000000u;

// Dialog styles.
inline constexpr DWORD DS_SETFONT = 0x0040u;
inline constexpr DWORD DS_MODALFRAME = 0x0080u;
inline constexpr DWORD DS_SETFOREGROUND = 0x0200u;
inline constexpr DWORD DS_CENTER = 0x0800u;

// Class styles.
inline constexpr UINT CS_VREDRAW = 0x0001;
inline constexpr UINT CS_HREDRAW = 0x0002;

// Control styles.
inline constexpr DWORD CBS_DROPDOWNLIST = 0x0003u;
// The low 16 bits of a style belong to the control's class and are reused from class to class:
// 0x0001 is LBS_NOTIFY, BS_DEFPUSHBUTTON, PBS_SMOOTH and TVS_HASBUTTONS. Know the class before
// testing them.
inline constexpr DWORD LBS_NOTIFY = 0x0001u;
inline constexpr DWORD LBS_SORT = 0x0002u;
inline constexpr DWORD LBS_HASSTRINGS = 0x0040u;
inline constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100u;
// Button kinds are numbers, not flags. BS_AUTOCHECKBOX (3) and BS_GROUPBOX (7) both contain the
// bit of BS_CHECKBOX (2), so mask with BS_TYPEMASK and compare for equality.
inline constexpr DWORD BS_PUSHBUTTON = 0x0000u;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x0001u;
inline constexpr DWORD BS_CHECKBOX = 0x0002u;
inline constexpr DWORD BS_AUTOCHECKBOX = 0x0003u;
inline constexpr DWORD BS_RADIOBUTTON = 0x0004u;
inline constexpr DWORD BS_GROUPBOX = 0x0007u;
inline constexpr DWORD BS_AUTORADIOBUTTON = 0x0009u;
// Cuts the kind out of a full style: WS_CHILD, WS_TABSTOP and BS_AUTORADIOBUTTON together are
// 0x40010009, and the mask leaves 9.
inline constexpr DWORD BS_TYPEMASK = 0x000Fu;
inline constexpr DWORD ES_LEFT = 0x0000u;
inline constexpr DWORD ES_MULTILINE = 0x0004u;
inline constexpr DWORD ES_AUTOHSCROLL = 0x0080u;
inline constexpr DWORD ES_READONLY = 0x0800u;
inline constexpr DWORD SS_LEFT = 0x0000u;
inline constexpr DWORD SS_ICON = 0x0003u;
inline constexpr DWORD SS_NOPREFIX = 0x0080u;
// Without this flag a classic static control sends no STN_CLICKED. It lies outside SS_TYPEMASK, so
// an icon that notifies, 0x0103, still yields SS_ICON (3) after masking.
inline constexpr DWORD SS_NOTIFY = 0x0100u;
inline constexpr DWORD PBS_SMOOTH = 0x0001u;
inline constexpr DWORD TVS_HASBUTTONS = 0x0001u;
inline constexpr DWORD TVS_HASLINES = 0x0002u;
inline constexpr DWORD TVS_LINESATROOT = 0x0004u;

// ShowWindow commands.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOW = 5;

// The smallest 32-bit int, -2147483648, which no real coordinate takes. Compare with it before any
// arithmetic, since negating it or subtracting from it overflows.
inline constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000u);

// GetSystemMetrics.
inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
inline constexpr int SM_CXICON = 11;
inline constexpr int SM_CYICON = 12;
inline constexpr int SM_CXSMICON = 49;
inline constexpr int SM_CYSMICON = 50;

// PeekMessage options.
inline constexpr UINT PM_NOREMOVE = 0x0000;
// The flag decides more than whether the message stays: PeekMessageW records a quit request as
// pending just when it removes WM_QUIT. A look with PM_NOREMOVE leaves both the queue entry and
// that state as they were.
inline constexpr UINT PM_REMOVE = 0x0001;

// Dialog results and message boxes.
inline constexpr int IDOK = 1;
// Like IDOK it is positive, so neither can be confused with the -1 that DialogBoxIndirectParamW
// returns when the dialog could not be made or was not ended by EndDialog.
inline constexpr int IDCANCEL = 2;
inline constexpr UINT MB_OK = 0x00000000u;
inline constexpr UINT MB_ICONERROR = 0x00000010u;

// Drop-down list (combo box) messages and results.
inline constexpr UINT CB_GETCOUNT = 0x0146;
inline constexpr UINT CB_GETCURSEL = 0x0147;
inline constexpr UINT CB_GETLBTEXT = 0x0148;
// The length leaves out the terminator, and CB_GETLBTEXT is given no buffer size. Ask for the
// length first and provide one unit more, or the copy runs past the buffer.
inline constexpr UINT CB_GETLBTEXTLEN = 0x0149;
inline constexpr UINT CB_INSERTSTRING = 0x014A;
inline constexpr UINT CB_RESETCONTENT = 0x014B;
inline constexpr UINT CB_FINDSTRING = 0x014C;
// An index of -1 clears the selection. In the classic contract a selection set by message sends no
// CBN_SELCHANGE, so code that relies on the handler must call it itself.
inline constexpr UINT CB_SETCURSEL = 0x014E;
inline constexpr UINT CB_SHOWDROPDOWN = 0x014F;
inline constexpr UINT CB_GETITEMDATA = 0x0150;
inline constexpr UINT CB_SETITEMDATA = 0x0151;
inline constexpr UINT CB_GETDROPPEDSTATE = 0x0157;
inline constexpr UINT CB_GETDROPPEDWIDTH = 0x015F;
inline constexpr UINT CB_SETDROPPEDWIDTH = 0x0160;
// Signed and negative because 0 is a good answer, the first item's index. Keep results in a signed
// type and test for CB_ERR before using one as an index.
inline constexpr LRESULT CB_ERR = -1;
inline constexpr LRESULT CB_ERRSPACE = -2;
// The same number as LBN_SELCHANGE, so the code alone does not tell a combo box from a list box. A
// WM_COMMAND handler has to look at the control id as well.
inline constexpr WORD CBN_SELCHANGE = 1;
inline constexpr WORD CBN_DROPDOWN = 7;
inline constexpr WORD CBN_CLOSEUP = 8;

// List box messages and results.
inline constexpr UINT LB_ADDSTRING = 0x0180;
inline constexpr UINT LB_INSERTSTRING = 0x0181;
// Later items move down by one. To delete items 2 and 5, delete 5 first; the other way round, the
// old item 5 has become 4 and the wrong one goes.
inline constexpr UINT LB_DELETESTRING = 0x0182;
inline constexpr UINT LB_RESETCONTENT = 0x0184;
inline constexpr UINT LB_SETCURSEL = 0x0186;
inline constexpr UINT LB_GETCURSEL = 0x0188;
inline constexpr UINT LB_GETTEXT = 0x0189;
inline constexpr UINT LB_GETTEXTLEN = 0x018A;
inline constexpr UINT LB_GETCOUNT = 0x018B;
inline constexpr UINT LB_GETTOPINDEX = 0x018E;
inline constexpr UINT LB_SETTOPINDEX = 0x0197;
inline constexpr UINT LB_GETITEMDATA = 0x0199;
inline constexpr UINT LB_SETITEMDATA = 0x019A;
inline constexpr LRESULT LB_ERR = -1;
inline constexpr LRESULT LB_ERRSPACE = -2;
inline constexpr WORD LBN_SELCHANGE = 1;

// Buttons.
inline constexpr UINT BM_GETCHECK = 0x00F0;
inline constexpr UINT BM_SETCHECK = 0x00F1;
inline constexpr UINT BM_GETSTATE = 0x00F2;
inline constexpr UINT BM_SETSTATE = 0x00F3;
inline constexpr UINT BM_CLICK = 0x00F5;
inline constexpr WPARAM BST_UNCHECKED = 0;
inline constexpr WPARAM BST_CHECKED = 1;
// Zero, as are STN_CLICKED and the high word of a menu command. A null lParam is what marks the
// menu.
inline constexpr WORD BN_CLICKED = 0;

// Edit boxes.
inline constexpr UINT EM_GETSEL = 0x00B0;
// Takes start and end as character positions, the end one past the last selected. Start 0 with end
// -1 selects the whole text.
inline constexpr UINT EM_SETSEL = 0x00B1;
inline constexpr UINT EM_LIMITTEXT = 0x00C5;
inline constexpr UINT EM_SETREADONLY = 0x00CF;
inline constexpr UINT EM_GETLIMITTEXT = 0x00D5;
inline constexpr WORD EN_SETFOCUS = 0x0100;
inline constexpr WORD EN_KILLFOCUS = 0x0200;
// Also raised when the program replaces the text of a single-line box, so a handler that sets the
// text of its own control needs a guard against calling itself again.
inline constexpr WORD EN_CHANGE = 0x0300;
inline constexpr WORD EN_UPDATE = 0x0400;

// Statics.
inline constexpr WORD STN_CLICKED = 0;
inline constexpr UINT STM_SETICON = 0x0170;
inline constexpr UINT STM_GETICON = 0x0171;

// Text view ("RichInk"): the display setting sent once after creation.
// wParam 1 is taken as "wrap lines to the window width".
inline constexpr UINT EM_SETVIEW_WRAP = WM_USER + 319;
// Layer extension, the text view's marks (TextMarks.h): wParam the count,
// lParam the CHARRANGEs; then wParam 1 or 0 to show the next or the previous.
inline constexpr UINT EM_SETMARKS = WM_USER + 340;
inline constexpr UINT EM_SHOWNEXTMARK = WM_USER + 341;

// Progress bar.
inline constexpr UINT PBM_SETRANGE = WM_USER + 1;
inline constexpr UINT PBM_SETPOS = WM_USER + 2;
inline constexpr UINT PBM_DELTAPOS = WM_USER + 3;
inline constexpr UINT PBM_SETSTEP = WM_USER + 4;
// Moves by the PBM_SETSTEP amount, and in the classic control starts again from the minimum on
// passing the maximum. Use PBM_SETPOS where the bar must stay full.
inline constexpr UINT PBM_STEPIT = WM_USER + 5;
inline constexpr UINT PBM_GETRANGE = WM_USER + 7;
inline constexpr UINT PBM_GETPOS = WM_USER + 8;

// Tab control.
inline constexpr UINT TCM_FIRST = 0x1300;
inline constexpr UINT TCM_GETIMAGELIST = TCM_FIRST + 2;
inline constexpr UINT TCM_SETIMAGELIST = TCM_FIRST + 3;
inline constexpr UINT TCM_GETITEMCOUNT = TCM_FIRST + 4;
inline constexpr UINT TCM_GETCURSEL = TCM_FIRST + 11;
inline constexpr UINT TCM_SETCURSEL = TCM_FIRST + 12;
inline constexpr UINT TCM_GETITEMW = TCM_FIRST + 60;
inline constexpr UINT TCM_INSERTITEMW = TCM_FIRST + 62;
// The TCIF_ bits go into the item's mask and say which of its fields count. A field that is filled
// in without its bit is ignored.
inline constexpr UINT TCIF_TEXT = 0x0001;
inline constexpr UINT TCIF_IMAGE = 0x0002;
inline constexpr UINT TCIF_PARAM = 0x0008;
inline constexpr int TCN_FIRST = -550;
inline constexpr int TCN_SELCHANGE = TCN_FIRST - 1;  // -551
// Sent before the switch, while the old tab is still current, and a TRUE result refuses the
// change. TCN_SELCHANGE (-551) follows once the new tab is current.
inline constexpr int TCN_SELCHANGING = TCN_FIRST - 2;

// Tree view.
inline constexpr UINT TV_FIRST = 0x1100;
inline constexpr UINT TVM_DELETEITEM = TV_FIRST + 1;
inline constexpr UINT TVM_EXPAND = TV_FIRST + 2;
inline constexpr UINT TVM_GETCOUNT = TV_FIRST + 5;
inline constexpr UINT TVM_SETIMAGELIST = TV_FIRST + 9;
// The TVGN_ value in wParam picks the relation to the item in lParam. A walk over the whole tree
// begins with TVGN_ROOT, then takes TVGN_CHILD to go down and TVGN_NEXT to go along, until the
// result is null.
inline constexpr UINT TVM_GETNEXTITEM = TV_FIRST + 10;
inline constexpr UINT TVM_SELECTITEM = TV_FIRST + 11;
inline constexpr UINT TVM_INSERTITEMW = TV_FIRST + 50;
inline constexpr UINT TVM_GETITEMW = TV_FIRST + 62;
inline constexpr UINT TVM_SETITEMW = TV_FIRST + 63;
inline constexpr WPARAM TVGN_ROOT = 0x0000;
inline constexpr WPARAM TVGN_NEXT = 0x0001;
inline constexpr WPARAM TVGN_PREVIOUS = 0x0002;
inline constexpr WPARAM TVGN_PARENT = 0x0003;
inline constexpr WPARAM TVGN_CHILD = 0x0004;
inline constexpr WPARAM TVGN_CARET = 0x0009;
inline constexpr UINT TVIF_TEXT = 0x0001;
inline constexpr UINT TVIF_IMAGE = 0x0002;
inline constexpr UINT TVIF_PARAM = 0x0004;
inline constexpr UINT TVIF_STATE = 0x0008;
inline constexpr UINT TVIF_HANDLE = 0x0010;
inline constexpr UINT TVIF_SELECTEDIMAGE = 0x0020;
inline constexpr UINT TVIF_CHILDREN = 0x0040;
inline constexpr UINT TVIS_SELECTED = 0x0002;
inline constexpr UINT TVIS_EXPANDED = 0x0020;
inline constexpr WPARAM TVE_COLLAPSE = 0x0001;
inline constexpr WPARAM TVE_EXPAND = 0x0002;
// Equal to TVE_COLLAPSE and TVE_EXPAND combined, so a bit test for either one is also true for a
// toggle. Compare whole values.
inline constexpr WPARAM TVE_TOGGLE = 0x0003;
inline constexpr WPARAM TVSIL_NORMAL = 0;
inline constexpr int TVN_FIRST = -400;
inline constexpr int TVN_SELCHANGEDW = TVN_FIRST - 51;
inline constexpr int TVN_ITEMEXPANDINGW = TVN_FIRST - 54;
inline constexpr int TVN_ITEMEXPANDEDW = TVN_FIRST - 55;
// These markers are const and not constexpr because a reinterpret_cast is not allowed in a
// constant expression. They are small negative numbers made into handles, to be compared with and
// passed as parent or insert position, never followed as pointers to items.
inline const HTREEITEM TVI_ROOT = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x10000));
inline const HTREEITEM TVI_FIRST = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFF));
inline const HTREEITEM TVI_LAST = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFE));

// Graphics.
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int SYSTEM_FONT = 13;
inline constexpr BYTE OEM_CHARSET = 255;
inline constexpr UINT IMAGE_ICON = 1;
inline constexpr UINT LR_DEFAULTCOLOR = 0x0000;
inline constexpr UINT ILC_COLOR = 0x0000;

// Common controls initialisation.
inline constexpr DWORD ICC_WIN95_CLASSES = 0x000000FFu;
inline constexpr DWORD ICC_COOL_CLASSES = 0x00000400u;

// Shell.
inline constexpr DWORD SHIDIM_FLAGS = 0x0001;
inline constexpr DWORD SHIDIF_DONEBUTTON = 0x0001;
inline constexpr DWORD SHIDIF_SIZEDLG = 0x0002;
inline constexpr DWORD SHIDIF_SIZEDLGFULLSCREEN = 0x0004;
inline constexpr DWORD SHIDIF_SIPDOWN = 0x0008;
inline constexpr DWORD SIPF_OFF = 0x0000;
inline constexpr DWORD SIPF_ON = 0x0001;
inline constexpr ULONG SEE_MASK_FLAG_NO_UI = 0x00000400u;
// Negative, so it cannot be an index into an image list. MenuBarButtonTemplate starts with it,
// which makes a button without a picture the default.
inline constexpr int I_IMAGENONE = -2;
// MenuBarButtonTemplate's state starts at 0, without this bit, so a button description has to set
// it for the button to be enabled.
inline constexpr BYTE TBSTATE_ENABLED = 0x04;
inline constexpr BYTE TBSTYLE_DROPDOWN = 0x08;
inline constexpr BYTE TBSTYLE_AUTOSIZE = 0x10;

// Further values used by the built-in controls.
inline constexpr UINT CB_ADDSTRING = 0x0143;
inline constexpr UINT CB_DELETESTRING = 0x0144;
inline constexpr DWORD CBS_SORT = 0x0100u;
inline constexpr WORD EN_MAXTEXT = 0x0501;
inline constexpr WPARAM BST_INDETERMINATE = 2;
// BM_GETSTATE returns this together with the check state in the low two bits. A result of 0x000D
// is checked (1), pushed (4) and focused (8); mask with 3 before comparing with BST_CHECKED.
inline constexpr LRESULT BST_PUSHED = 0x0004;
inline constexpr LRESULT BST_FOCUS = 0x0008;
inline constexpr DWORD BS_3STATE = 0x0005u;
inline constexpr DWORD BS_AUTO3STATE = 0x0006u;
inline constexpr DWORD SS_TYPEMASK = 0x001Fu;
inline constexpr UINT TCIF_STATE = 0x0010;
inline constexpr UINT TCM_DELETEITEM = TCM_FIRST + 8;
inline constexpr UINT TCM_DELETEALLITEMS = TCM_FIRST + 9;
inline constexpr UINT TVM_GETIMAGELIST = TV_FIRST + 8;
inline constexpr UINT TVIS_EXPANDEDONCE = 0x0040;
inline constexpr UINT TVC_UNKNOWN = 0x0000;
inline constexpr UINT TVC_BYMOUSE = 0x0001;
inline constexpr UINT TVC_BYKEYBOARD = 0x0002;
inline constexpr int TVN_SELCHANGINGW = TVN_FIRST - 50;
inline const HTREEITEM TVI_SORT = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFD));

// The keyboard: key messages, the dialog manager's question to a control,
// and the virtual-key codes (letters and digits are their upper-case ASCII).
inline constexpr UINT WM_GETDLGCODE = 0x0087;
// Keys pressed with Alt held arrive as this message instead of WM_KEYDOWN, so a handler for
// WM_KEYDOWN alone does not see Alt+F4.
inline constexpr UINT WM_SYSKEYDOWN = 0x0104;
// The DLGC_ values are bits that a control combines in its answer. Keys it does not claim stay
// with the dialog manager, which uses them to move the focus.
inline constexpr LRESULT DLGC_WANTARROWS = 0x0001;
inline constexpr LRESULT DLGC_WANTTAB = 0x0002;
inline constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
inline constexpr LRESULT DLGC_WANTCHARS = 0x0080;
inline constexpr UINT VK_BACK = 0x08;
inline constexpr UINT VK_TAB = 0x09;
inline constexpr UINT VK_RETURN = 0x0D;
inline constexpr UINT VK_SHIFT = 0x10;
inline constexpr UINT VK_CONTROL = 0x11;
inline constexpr UINT VK_MENU = 0x12;  // Alt
inline constexpr UINT VK_ESCAPE = 0x1B;
inline constexpr UINT VK_SPACE = 0x20;
inline constexpr UINT VK_PRIOR = 0x21;  // PageUp
inline constexpr UINT VK_NEXT = 0x22;   // PageDown
inline constexpr UINT VK_END = 0x23;
inline constexpr UINT VK_HOME = 0x24;
inline constexpr UINT VK_LEFT = 0x25;
inline constexpr UINT VK_UP = 0x26;
inline constexpr UINT VK_RIGHT = 0x27;
inline constexpr UINT VK_DOWN = 0x28;
inline constexpr UINT VK_DELETE = 0x2E;
inline constexpr UINT VK_F1 = 0x70;
inline constexpr UINT VK_F3 = 0x72;
inline constexpr UINT VK_F4 = 0x73;
// The plus key of the number pad. The one on the main keyboard is VK_OEM_PLUS, so a shortcut on
// plus has to test for both, and likewise for minus.
inline constexpr UINT VK_ADD = 0x6B;
inline constexpr UINT VK_SUBTRACT = 0x6D;
inline constexpr UINT VK_OEM_PLUS = 0xBB;
inline constexpr UINT VK_OEM_MINUS = 0xBD;

// Text view scrolling.
inline constexpr UINT EM_LINESCROLL = 0x00B6;
inline constexpr UINT EM_GETLINECOUNT = 0x00BA;
inline constexpr UINT EM_GETFIRSTVISIBLELINE = 0x00CE;

}  // namespace plat
