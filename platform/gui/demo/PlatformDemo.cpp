// lectaria-gui-platform-demo: windows and controls of the platform layer
// drawn by the GUI back end, laid out as the program's main window is, with
// sample data; for looking at the back end before the program exists.
//
//   lectaria-gui-platform-demo [--screen WxH] [--scale N] [--page N]
//       [--dialog about|progress|folder|range] [--panel] [--drop N]
//       [--menu N] [--exit-after SECONDS]
#include <FL/Fl.H>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gui/GuiBackend.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Shell.h"
#include "platform/ui/SimInput.h"
#include "platform/ui/Window.h"
#include "resources/AppResources.h"
#include "resources/ResourceIds.h"

namespace {

using namespace plat;

// Filled while the main window handles WM_CREATE and used by the other functions from then on. The
// options vector holds the three radio buttons first and the check box last, and the code below
// indexes it by that order.
struct Handles {
  HWND main = nullptr;
  HWND menuBar = nullptr;
  HWND tabs = nullptr;
  HWND sources = nullptr;
  HWND books = nullptr;
  HWND chapters = nullptr;
  HWND view = nullptr;
  HWND entry = nullptr;
  HWND go = nullptr;
  HWND results = nullptr;
  std::vector<HWND> options;
} g;

constexpr const char16_t* kChapter =
    u"1 В начале сотворил Бог небо и землю.\r\n"
    u"2 Земля же была безвидна и пуста, и тьма над бездною, и Дух Божий носился над водою.\r\n"
    u"3 И сказал Бог: да будет свет. И стал свет.\r\n"
    u"4 И увидел Бог свет, что он хорош, и отделил Бог свет от тьмы.\r\n"
    u"5 И назвал Бог свет днем, а тьму ночью. И был вечер, и было утро: день один.\r\n";

// Makes a child of g.main, which must therefore be set already. For a child window the menu
// parameter carries the control id, hence the cast. Each control is raised as it is made, so the
// tab control, made first, ends up beneath the page controls that lie over it.
HWND Control(LPCWSTR cls, LPCWSTR text, DWORD style, int x, int y, int w, int h, int id) {
  HWND control =
      CreateWindowExW(0, cls, text, WS_CHILD | style, x, y, w, h, g.main,
                      reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)), nullptr, nullptr);
  BringWindowToTop(control);
  return control;
}

// Shows the controls of the selected tab's page and hides those of the other two. The shown ones
// are raised in list order, which puts the last of a page on top.
void ShowPage() {
  const int page = static_cast<int>(SendMessageW(g.tabs, TCM_GETCURSEL, 0, 0));
  const std::vector<std::vector<HWND>> pages = {
      {g.sources, g.books, g.chapters, g.view}, {g.entry, g.results, g.go}, g.options};
  // The tab control reports -1 when nothing is selected, which would index outside the page table.
  if (page < 0 || page > 2) return;
  for (int p = 0; p < 3; ++p) {
    for (HWND control : pages[static_cast<std::size_t>(p)]) {
      ShowWindow(control, p == page ? SW_SHOW : SW_HIDE);
      if (p == page) BringWindowToTop(control);
    }
  }
}

// Fills the controls with sample data, so all of them must exist by now. Selections are set after
// the strings they refer to have been added.
void FillMain() {
  for (const char16_t* text : {u"Bible", u"  Синодальный перевод", u"  King James Version",
                               u"Other books", u"  a@b.ru & Co", u"Commentaries"}) {
    SendMessageW(g.sources, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  // Entry 0 is a group heading; entry 1 is the first indented name below it.
  SendMessageW(g.sources, CB_SETCURSEL, 1, 0);
  for (const char16_t* text :
       {u"Бытие", u"Исход", u"Левит", u"Числа", u"Второзаконие", u"Книга 1/2", u"@Псалтирь"}) {
    SendMessageW(g.books, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  SendMessageW(g.books, CB_SETCURSEL, 0, 0);
  for (int chapter = 1; chapter <= 50; ++chapter) {
    const std::string number = std::to_string(chapter);
    // to_string gives ASCII digits, which widen to UTF-16 one by one.
    const std::u16string text(number.begin(), number.end());
    SendMessageW(g.chapters, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  SendMessageW(g.chapters, CB_SETCURSEL, 0, 0);
  SendMessageW(g.books, CB_SETDROPPEDWIDTH, 220, 0);
  SendMessageW(g.view, EM_SETVIEW_WRAP, 1, 0);
  SetWindowTextW(g.view, kChapter);
  for (const char16_t* text :
       {u"Бытие 1:1", u"Бытие 1:3", u"Исход 12:2", u"Книга 1/2 3:4", u"@Псалтирь 22:1"}) {
    // An index of -1 appends at the end, which keeps the results in the order given here.
    SendMessageW(g.results, LB_INSERTSTRING, static_cast<WPARAM>(-1),
                 reinterpret_cast<LPARAM>(text));
  }
  SetWindowTextW(g.entry, u"свет");
  SendMessageW(g.options[0], BM_SETCHECK, BST_CHECKED, 0);
}

void CreateTabs(int mw, int mh) {
  g.tabs = Control(WC_TABCONTROLW, u"", WS_VISIBLE | WS_CLIPSIBLINGS, 5, 5, mw - 10, mh - 35, 0);
  const int side = GetSystemMetrics(SM_CXSMICON);
  HIMAGELIST images = ImageList_Create(side, GetSystemMetrics(SM_CYSMICON), ILC_COLOR, 2, 0);
  for (int id : {lct::IDI_TAB_READING, lct::IDI_TAB_SEARCH, lct::IDI_TAB_OPTIONS}) {
    HICON icon =
        static_cast<HICON>(LoadImageW(nullptr, MAKEINTRESOURCEW(id), IMAGE_ICON, side, side, 0));
    // An index of -1 appends, so the images get 0, 1 and 2 in loop order, the numbers the tabs use
    // below. The list keeps its own copy of the picture, so the icon can go right after.
    ImageList_ReplaceIcon(images, -1, icon);
    DestroyIcon(icon);
  }
  SendMessageW(g.tabs, TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
  for (int i = 0; i < 3; ++i) {
    TCITEMW item;
    // The mask names the image as the only valid field: the tabs have a picture and no text.
    item.mask = TCIF_IMAGE;
    item.iImage = i;
    SendMessageW(g.tabs, TCM_INSERTITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
  }
  SendMessageW(g.tabs, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(SYSTEM_FONT)), TRUE);
}

LRESULT MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      // Must come before the first call to Control, which uses g.main as the parent.
      // CreateWindowExW hasn't returned yet, so main can't have stored the handle.
      g.main = window;
      SHMENUBARINFO bar;
      bar.hwndParent = window;
      bar.nToolBarId = lct::IDR_MENUBAR;
      SHCreateMenuBar(&bar);
      // Known only after SHCreateMenuBar has filled the structure.
      g.menuBar = bar.hwndMB;
      RECT rect;
      GetWindowRect(window, &rect);
      // W is the width of the screen, mw and mh the size of the window; the rows below are laid
      // out by the first, the large panes by the second.
      const int W = GetSystemMetrics(SM_CXSCREEN);
      const int mw = rect.right - rect.left;
      const int mh = rect.bottom - rect.top;
      CreateTabs(mw, mh);
      // This style contains WS_VISIBLE, so the combo boxes of the first page are shown from the
      // start. The controls of the other two pages are made without it and wait for ShowPage.
      const DWORD list = WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST;
      // For a combo box the height of 160 includes the dropped list; the closed box is just one
      // row high.
      g.sources = Control(WC_COMBOBOXW, u"", list, 10, 30, W - 20, 160, lct::IDC_SOURCELIST);
      g.books = Control(WC_COMBOBOXW, u"", list, 10, 55, W - 65, 160, lct::IDC_BOOKLIST);
      g.chapters = Control(WC_COMBOBOXW, u"", list, W - 50, 55, 40, 160, lct::IDC_CHAPTERLIST);
      // Registers the rich ink class, without which the next window can't be created.
      InitRichInkDLL();
      g.view = Control(WC_RICHINKW, u"", WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_READONLY, 10, 80,
                       mw - 20, mh - 115, 0);
      g.entry =
          Control(WC_EDITW, u"", WS_BORDER | WS_TABSTOP, 10, 30, W - 55, 20, lct::IDC_SEARCHENTRY);
      g.results =
          Control(WC_LISTBOXW, u"", WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 10,
                  55, mw - 20, mh - 90, lct::IDC_SEARCHLIST);
      g.go = Control(WC_BUTTONW, u"GO", WS_TABSTOP | BS_PUSHBUTTON, W - 41, 30, 30, 20,
                     lct::IDC_SEARCHBUTTON);
      const char16_t* names[] = {u"Search for all words", u"Search for any word",
                                 u"Search for exact phrase", u"Search in books range"};
      for (int i = 0; i < 4; ++i) {
        // The ids run on from IDC_OPTSEARCHALL in the order of names, and WM_COMMAND turns an id
        // back into an index by subtraction, so both orders must agree with the resource ids. The
        // rows come out at 30, 55, 80 and 105.
        g.options.push_back(Control(WC_BUTTONW, names[i], i < 3 ? BS_RADIOBUTTON : BS_CHECKBOX, 10,
                                    30 + 25 * i, W - 20, 20, lct::IDC_OPTSEARCHALL + i));
      }
      for (HWND control : {g.sources, g.books, g.chapters, g.view}) ShowWindow(control, SW_SHOW);
      FillMain();
      return 0;
    }
    case WM_NOTIFY:
      // The tab control has already changed its selection when this arrives, so ShowPage can ask
      // it for the page.
      if (reinterpret_cast<NMHDR*>(lParam)->code == TCN_SELCHANGE) ShowPage();
      return 0;
    case WM_COMMAND: {
      // The low word is the id of the control or menu item; the high word tells which notification
      // a control sent.
      const int id = LOWORD(wParam);
      if (id == lct::IDM_EXIT) {
        DestroyWindow(window);
      } else if (id >= lct::IDC_OPTSEARCHALL && id <= lct::IDC_OPTSEARCHEXACT) {
        // BS_RADIOBUTTON buttons don't check themselves, so the group is updated by hand: a tap on
        // the second gives i == 1 the check and clears 0 and 2.
        for (int i = 0; i < 3; ++i) {
          SendMessageW(g.options[static_cast<std::size_t>(i)], BM_SETCHECK,
                       i == id - lct::IDC_OPTSEARCHALL ? BST_CHECKED : BST_UNCHECKED, 0);
        }
      } else if (id == lct::IDC_OPTSEARCHBOOKS) {
        // BS_CHECKBOX doesn't toggle on its own either, so the state is read and set to its
        // opposite.
        const auto check = SendMessageW(g.options[3], BM_GETCHECK, 0, 0);
        SendMessageW(g.options[3], BM_SETCHECK, check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED,
                     0);
      } else if (id == lct::IDC_SEARCHENTRY && HIWORD(wParam) == EN_SETFOCUS) {
        // Tapping into the search entry brings up the input panel.
        SipShowIM(SIPF_ON);
      } else if (id == lct::IDM_FIND) {
        // Setting the selection by message sends no TCN_SELCHANGE, so ShowPage has to be called
        // here as well.
        SendMessageW(g.tabs, TCM_SETCURSEL, 1, 0);
        ShowPage();
      }
      return 0;
    }
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      // Ends the message loop in main. Both Exit and WM_CLOSE get here through DestroyWindow.
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

// One procedure serves all four dialogs. At WM_INITDIALOG it looks for the controls each of them
// may have and fills those it finds, since GetDlgItem gives null for an id the dialog lacks. After
// that it only handles the two closing commands.
INT_PTR DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
  if (message == WM_INITDIALOG) {
    if (HWND tree = GetDlgItem(dialog, lct::IDC_FOLDERTREE)) {
      TVINSERTSTRUCTW insert;
      insert.hInsertAfter = TVI_LAST;
      insert.item.mask = TVIF_TEXT | TVIF_CHILDREN;
      // Claims children for each top folder, so all of them get an expand button although only the
      // first receives any.
      insert.item.cChildren = 1;
      const char16_t* names[] = {u"Card", u"My Documents", u"Тексты 1/2", u"Windows"};
      HTREEITEM first = nullptr;
      for (const char16_t* name : names) {
        insert.item.pszText = const_cast<LPWSTR>(name);
        HTREEITEM item = reinterpret_cast<HTREEITEM>(
            SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
        // Kept as the parent of the two subfolders and as the folder to expand.
        if (!first) first = item;
      }
      insert.hParent = first;
      insert.item.cChildren = 0;
      for (const char16_t* name : {u"Texts", u"Bibles"}) {
        insert.item.pszText = const_cast<LPWSTR>(name);
        SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert));
      }
      // Comes after the subfolders are in, since there must be children to expand to.
      SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(first));
    }
    if (HWND first = GetDlgItem(dialog, lct::IDC_RANGEFIRST)) {
      for (int id : {lct::IDC_RANGEFIRST, lct::IDC_RANGELAST}) {
        for (const char16_t* text : {u"Бытие", u"Исход", u"Левит"}) {
          SendDlgItemMessageW(dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        }
        // The range starts at the first book and ends at the third.
        SendDlgItemMessageW(dialog, id, CB_SETCURSEL, id == lct::IDC_RANGEFIRST ? 0 : 2, 0);
      }
      (void)first;
    }
    if (HWND bar = GetDlgItem(dialog, lct::IDC_PROGRESSBAR)) {
      // The low word is the minimum and the high word the maximum, so a position of 3 fills three
      // fifths of the bar.
      SendMessageW(bar, PBM_SETRANGE, 0, MAKELPARAM(0, 5));
      SendMessageW(bar, PBM_SETPOS, 3, 0);
      SetDlgItemTextW(dialog, lct::IDC_PROGRESSTEXT, u"Исход 12");
    }
    if (HWND contact = GetDlgItem(dialog, lct::IDC_CONTACT))
      SetWindowTextW(contact, u"maker@example.org");
    return TRUE;
  }
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    // Makes DialogBoxIndirectParamW return in main, with the command id as its result.
    EndDialog(dialog, LOWORD(wParam));
    return TRUE;
  }
  return FALSE;
}

// An unknown name gives 0, which main takes as no dialog.
int DialogId(const std::string& name) {
  if (name == "about") return lct::IDD_ABOUT;
  if (name == "progress") return lct::IDD_PROGRESS;
  if (name == "folder") return lct::IDD_FOLDERCHOOSER;
  if (name == "range") return lct::IDD_RANGE;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const plat::gui::ParsedOptions parsed =
      plat::gui::ParseScreenOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "lectaria-gui-platform-demo: %s\n", parsed.error.c_str());
    return 2;
  }
  int page = 0;
  int dialog = 0;
  int drop = -1;
  int menu = -1;
  bool panel = false;
  double exitAfter = 0;
  for (std::size_t i = 0; i < parsed.rest.size(); ++i) {
    const std::string& arg = parsed.rest[i];
    // True when a value follows. An option that needs one but stands last matches no branch and
    // ends as an unknown argument.
    const bool more = i + 1 < parsed.rest.size();
    if (arg == "--page" && more)
      page = std::atoi(parsed.rest[++i].c_str());
    else if (arg == "--dialog" && more)
      dialog = DialogId(parsed.rest[++i]);
    else if (arg == "--drop" && more)
      drop = std::atoi(parsed.rest[++i].c_str());
    else if (arg == "--menu" && more)
      menu = std::atoi(parsed.rest[++i].c_str());
    else if (arg == "--panel")
      panel = true;
    else if (arg == "--exit-after" && more)
      exitAfter = std::atof(parsed.rest[++i].c_str());
    else {
      std::fprintf(stderr, "lectaria-gui-platform-demo: unknown argument %s\n", arg.c_str());
      return 2;
    }
  }
  // Asked before the back end is built, so a display that can't be used ends in a message.
  if (const std::string problem = plat::gui::DisplayProblem(); !problem.empty()) {
    std::fprintf(stderr, "lectaria-gui-platform-demo: %s\n", problem.c_str());
    return 1;
  }
  plat::gui::GuiBackend backend(parsed.options);
  SetBackend(&backend);
  // Has to precede the window: its WM_CREATE handler loads the menu bar and the tab icons from
  // these resources.
  lct::RegisterAppResources(nullptr);
  InitCommonControlsEx(nullptr);
  WNDCLASSW wc;
  wc.lpfnWndProc = MainProc;
  wc.lpszClassName = u"LCT";
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  RegisterClassW(&wc);
  // WM_CREATE runs inside this call, so the handles in g are filled when it returns.
  HWND main = CreateWindowExW(0, u"LCT", u"Lectaria", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
  if (!main) return 1;
  ShowWindow(main, SW_SHOW);
  // The first page's controls are visible from creation, so only a later page needs a tap.
  if (page > 0) TapTab(g.tabs, page);
  if (panel) SipShowIM(SIPF_ON);
  // The remainder keeps the index inside the three combo boxes: 4 opens the list of books.
  if (drop >= 0)
    DropDownCombo(
        std::vector<HWND>{g.sources, g.books, g.chapters}[static_cast<std::size_t>(drop % 3)],
        true);
  if (exitAfter > 0) {
    // Set before the dialog below, whose own loop would otherwise hold it back until the dialog
    // closes.
    Fl::add_timeout(exitAfter, [](void*) { std::exit(0); });
  }
  if (menu >= 0) {
    // The bottom bar gets its buttons only when the window tree is synced, and a tap finds no menu
    // before that, so a paint comes first.
    backend.PaintNow();
    backend.GetScreen().Menu().Tap(menu);
  }
  if (dialog != 0) {
    // Modal: it runs its own message loop and returns only after EndDialog, so the loop below
    // starts once the dialog is closed.
    DialogBoxIndirectParamW(nullptr, FindDialogTemplate(dialog), main, DialogProc, 0);
  }
  MSG msg;
  // WM_QUIT makes GetMessageW return 0 and an error gives -1; both end the loop.
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  // The back end is a local of main, so the platform layer must let go of it before it is
  // destroyed on return.
  SetBackend(nullptr);
  return 0;
}
