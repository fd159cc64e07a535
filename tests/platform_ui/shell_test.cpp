/*
 * Checks the shell services around a main window: menu bar, input panel, full-screen dialogs,
 * shell requests and the start-up calls. The fixture registers a menu bar description and creates
 * the main window; MakeMenuBar builds the bar from that description. User actions are simulated
 * with ChooseMenuCommand and TapCaptionOk, and their effect is read from the recorded window
 * events or from the dialog's result. Panel state, shell log and resources live outside the
 * windows, so they have to be reset between tests.
 */
#include <string>

#include "platform/ui/Dialog.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Shell.h"
#include "platform/ui/headless/Headless.h"
#include "window_test_support.h"

namespace {

using namespace plat;
using uitest::Events;

constexpr int kMenuBar = 102;
constexpr UINT kFile = 40001;
constexpr UINT kAbout = 40003;
constexpr UINT kExit = 40004;
constexpr UINT kEdit = 40005;
constexpr UINT kFind = 40008;

// Registers the bar and its menu under one number, which works because they are different resource
// types; menuId links the two.
void RegisterMenuBar() {
  MenuTemplate menu;
  menu.popups.push_back(
      {u"File", {{u"About", kAbout, false}, {u"Change working folder", 40010, false}, {u"", 0, true}, {u"Exit", kExit, false}}});
  menu.popups.push_back({u"Edit", {{u"Copy", 40009, false}, {u"", 0, true}, {u"Find", kFind, false}}});
  RegisterResource(kMenuBar, menu);
  const BYTE style = TBSTYLE_DROPDOWN | TBSTYLE_AUTOSIZE;
  MenuBarTemplate bar;
  bar.menuId = kMenuBar;
  // Each button names its command, the string for its label and the index of its popup. "Edit"
  // uses string 40007 and popup 1, so the popups above must keep their order.
  bar.buttons = {{kFile, 104, 0, TBSTATE_ENABLED, style, I_IMAGENONE}, {kEdit, 40007, 1, TBSTATE_ENABLED, style, I_IMAGENONE}};
  RegisterResource(kMenuBar, bar);
  RegisterResource(104, std::u16string(u"File"));
  RegisterResource(40007, std::u16string(u"Edit"));
}

class ShellServicesTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    uitest::UiTest::SetUp();
    // Comes before the registration, or it would wipe the menu bar again.
    ResetResources();
    RegisterMenuBar();
    main_ = CreateWindowExW(0, uitest::kTestClass, u"Lectaria", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
  }
  void TearDown() override {
    ResetResources();
    uitest::UiTest::TearDown();
  }

  HWND MakeMenuBar() {
    SHMENUBARINFO info;
    info.cbSize = 36;
    info.hwndParent = main_;
    info.nToolBarId = kMenuBar;
    // Turns a failed creation into a null handle, so tests can check one value.
    return SHCreateMenuBar(&info) != FALSE ? info.hwndMB : nullptr;
  }

  // Collects the commands the main window received, in order. It also checks their form: a menu
  // command has 0 in the high word and in lParam, where a control would put its notification code
  // and handle.
  std::vector<WORD> CommandsToMain() {
    std::vector<WORD> ids;
    for (const auto& event : Events()) {
      if (event.window == main_ && event.message == WM_COMMAND) {
        EXPECT_EQ(HIWORD(event.wParam), 0);
        EXPECT_EQ(event.lParam, 0);
        ids.push_back(LOWORD(event.wParam));
      }
    }
    return ids;
  }

  HWND main_ = nullptr;
};

TEST_F(ShellServicesTest, TheMenuBarIsMadeFromItsDescriptionAndMenu) {
  HWND bar = MakeMenuBar();
  ASSERT_NE(bar, nullptr);
  // The model holds the resolved content: label texts instead of string numbers, and a menu
  // instead of its number.
  auto* model = GetModel<MenuBarModel>(bar);
  ASSERT_NE(model, nullptr);
  ASSERT_EQ(model->buttons.size(), 2u);
  EXPECT_EQ(model->buttons[0].label, u"File");
  EXPECT_EQ(model->buttons[0].commandId, kFile);
  EXPECT_EQ(model->buttons[1].label, u"Edit");
  EXPECT_EQ(model->buttons[1].submenuIndex, 1);
  ASSERT_EQ(model->menu.popups.size(), 2u);
  EXPECT_EQ(model->menu.popups[0].items[1].text, u"Change working folder");
  EXPECT_TRUE(model->menu.popups[1].items[1].separator);
  // The main window is the bar's owner, and this tie makes the bar go away with it.
  EXPECT_EQ(GetWindow(bar, GW_OWNER), main_);
  RECT rect;
  GetWindowRect(bar, &rect);
  // The bar takes the lowest 26 rows of a 240 by 320 screen: 294 + 26 = 320.
  EXPECT_EQ(rect.top, 294);
  EXPECT_EQ(rect.bottom, 320);
  EXPECT_EQ(rect.right, 240);
}

TEST_F(ShellServicesTest, AChosenMenuCommandReachesTheParent) {
  HWND bar = MakeMenuBar();
  Events().clear();
  EXPECT_TRUE(ChooseMenuCommand(bar, kAbout));
  EXPECT_TRUE(ChooseMenuCommand(bar, kFind));
  EXPECT_TRUE(ChooseMenuCommand(bar, kFile));  // the button itself
  EXPECT_FALSE(ChooseMenuCommand(bar, 12345));
  EXPECT_FALSE(ChooseMenuCommand(bar, 0));     // a separator is no command
  // The two refused choices leave no command behind.
  EXPECT_EQ(CommandsToMain(), (std::vector<WORD>{kAbout, kFind, kFile}));
}

TEST_F(ShellServicesTest, NoMenuCommandWhileTheOwnerIsDisabledOrTheBarIsGone) {
  HWND bar = MakeMenuBar();
  // A modal dialog disables its owner in the same way, and the menu must then be dead too.
  EnableWindow(main_, FALSE);
  EXPECT_FALSE(ChooseMenuCommand(bar, kAbout));
  // Enabled again, so that the next refusal can come from the destroyed bar alone.
  EnableWindow(main_, TRUE);
  DestroyWindow(bar);
  EXPECT_FALSE(ChooseMenuCommand(bar, kAbout));
  EXPECT_TRUE(CommandsToMain().empty());
}

TEST_F(ShellServicesTest, TheMenuBarGoesWithItsOwner) {
  HWND bar = MakeMenuBar();
  bool barGoneFirst = false;
  uitest::TheHook() = [&](HWND window, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (window == main_ && message == WM_DESTROY) {
      // Owned windows are destroyed before the owner gets WM_DESTROY, so the bar's handle is
      // already dead when the handler runs.
      barGoneFirst = !IsWindow(bar);
      EXPECT_EQ(DestroyWindow(bar), FALSE);  // as the main window's WM_DESTROY does
    }
    return std::nullopt;
  };
  DestroyWindow(main_);
  EXPECT_TRUE(barGoneFirst);
  EXPECT_EQ(WindowCount(), 0u);
}

TEST_F(ShellServicesTest, MenuBarCreationFailures) {
  SHMENUBARINFO info;
  info.hwndParent = main_;
  info.nToolBarId = 999;
  EXPECT_EQ(SHCreateMenuBar(&info), FALSE);
  EXPECT_EQ(info.hwndMB, nullptr);
  // A number that is registered, so the missing parent is what makes the next call fail.
  info.nToolBarId = kMenuBar;
  info.hwndParent = nullptr;
  EXPECT_EQ(SHCreateMenuBar(&info), FALSE);
  EXPECT_EQ(SHCreateMenuBar(nullptr), FALSE);
  FailNextMenuBarCreation();
  EXPECT_EQ(MakeMenuBar(), nullptr);
  EXPECT_NE(MakeMenuBar(), nullptr);  // only the next one
}

TEST_F(ShellServicesTest, TheInputPanelState) {
  EXPECT_FALSE(InputPanelShown());
  EXPECT_EQ(SipShowIM(SIPF_ON), TRUE);
  EXPECT_TRUE(InputPanelShown());
  SipShowIM(SIPF_ON);
  SipShowIM(SIPF_OFF);
  EXPECT_FALSE(InputPanelShown());
  // Each call counts, even the second SIPF_ON that changed nothing: on, on, off.
  EXPECT_EQ(InputPanelRequests(), 3);
  SipShowIM(SIPF_ON);
  ResetShellState();
  EXPECT_FALSE(InputPanelShown());
  EXPECT_EQ(InputPanelRequests(), 0);
}

INT_PTR AboutProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    SHINITDLGINFO init;
    init.dwMask = SHIDIM_FLAGS;
    init.hDlg = dialog;
    init.dwFlags = SHIDIF_DONEBUTTON | SHIDIF_SIZEDLGFULLSCREEN | SHIDIF_SIPDOWN;
    // 1 + 4 + 8: the three flags are separate bits.
    EXPECT_EQ(init.dwFlags, 13u);
    SHInitDialog(&init);
    return TRUE;
  }
  // A tap on the caption's OK arrives as a plain IDOK command. The 1 given to EndDialog becomes
  // the result of DialogBoxIndirectParamW.
  if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
    EndDialog(dialog, 1);
    return TRUE;
  }
  return FALSE;
}

TEST_F(ShellServicesTest, AFullScreenDialogWithTheDoneButton) {
  DialogTemplate about;
  about.style = WS_POPUP | WS_CAPTION | DS_SETFONT;
  about.cx = 135;
  about.cy = 111;
  about.caption = u"About Lectaria";
  // Raises the panel first, so that SHIDIF_SIPDOWN has something to lower.
  SipShowIM(SIPF_ON);
  bool sipDown = false;
  RECT rect{};
  // The modal call below does not return while the dialog is open, so the look at it is queued as
  // an action and runs in the dialog's own loop. Rectangle and panel state are saved in locals
  // because the dialog is gone when they are checked.
  QueueScriptedAction([&] {
    HWND dialog = ModalDialog();
    GetWindowRect(dialog, &rect);
    sipDown = !InputPanelShown();
    EXPECT_TRUE(TapCaptionOk(dialog));
  }, "tap OK in the caption");
  EXPECT_EQ(DialogBoxIndirectParamW(nullptr, &about, main_, AboutProc, 0), 1);
  EXPECT_TRUE(sipDown);
  EXPECT_EQ(rect.left, 0);
  // The template's 135 by 111 units are overridden: the dialog fills the width and the rows from
  // 26 to 294, which leaves 26 free above and 26 for the menu bar below.
  EXPECT_EQ(rect.top, 26);
  EXPECT_EQ(rect.right, 240);
  EXPECT_EQ(rect.bottom, 294);
}

TEST_F(ShellServicesTest, NoCaptionOkWithoutTheButton) {
  DialogTemplate plain;
  plain.style = WS_POPUP | WS_VISIBLE;
  HWND dialog = CreateDialogIndirectParamW(nullptr, &plain, main_, nullptr, 0);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(TapCaptionOk(dialog));
  // The same dialog now accepts the tap, so the extended style bit alone decides.
  SetWindowLongPtrW(dialog, GWL_EXSTYLE, WS_EX_CAPTIONOKBTN);
  EXPECT_TRUE(TapCaptionOk(dialog));
  EXPECT_FALSE(TapCaptionOk(nullptr));
  EXPECT_EQ(SHInitDialog(nullptr), FALSE);
}

TEST_F(ShellServicesTest, ShellExecuteIsRecordedAndAnsweredByTheBackEnd) {
  SHELLEXECUTEINFO info;
  info.cbSize = 60;
  info.fMask = SEE_MASK_FLAG_NO_UI;
  info.lpVerb = u"open";
  info.lpFile = u"mailto:someone@example.org";
  info.nShow = 12;
  EXPECT_EQ(ShellExecuteEx(&info), TRUE);
  // The back end's answer becomes the result of the call, but the refused request is logged as
  // well, hence two entries.
  headless::SetShellExecuteResult(false);
  EXPECT_EQ(ShellExecuteEx(&info), FALSE);
  ASSERT_EQ(ShellExecuteLog().size(), 2u);
  const ShellRequest& request = ShellExecuteLog()[0];
  EXPECT_EQ(request.verb, u"open");
  EXPECT_EQ(request.file, u"mailto:someone@example.org");
  EXPECT_EQ(request.mask, SEE_MASK_FLAG_NO_UI);
  EXPECT_EQ(request.show, 12);
  // Parameters were not set in the request and come out as an empty string.
  EXPECT_TRUE(request.parameters.empty());
  info.lpFile = nullptr;
  EXPECT_EQ(ShellExecuteEx(&info), FALSE);
  // A request without a file is turned down before it is logged.
  EXPECT_EQ(ShellExecuteLog().size(), 2u);
}

TEST_F(ShellServicesTest, CommonControlsActivationAndRichInk) {
  INITCOMMONCONTROLSEX init;
  init.dwSize = 8;
  init.dwICC = ICC_COOL_CLASSES | ICC_WIN95_CLASSES;
  EXPECT_EQ(InitCommonControlsEx(&init), TRUE);
  // The tab control class must be available once the common controls are initialised.
  EXPECT_NE(CreateWindowExW(0, u"SysTabControl32", u"", WS_CHILD, 0, 0, 10, 10, main_, nullptr, nullptr, nullptr),
            nullptr);
  InitRichInkDLL();
  EXPECT_EQ(RichInkInitCalls(), 1);
  SHACTIVATEINFO activation;
  activation.cbSize = 12;
  EXPECT_EQ(SHHandleWMActivate(main_, 0, 0, &activation, 0), TRUE);
  EXPECT_EQ(SHHandleWMSettingChange(main_, 0, 0, &activation), TRUE);
}

}  // namespace
