#pragma once
#include <cstdint>

// Values of the original toolkit that window code compares against: key codes, shift
// state, colours, cursors, modal results and message-box flags keep their numbers.
namespace ui {

using Word = uint16_t;
using Color = int32_t;
using ModalResult = int;

// Virtual-key codes.
inline constexpr Word VK_BACK = 8;
inline constexpr Word VK_TAB = 9;
inline constexpr Word VK_RETURN = 13;
inline constexpr Word VK_SHIFT = 16;
inline constexpr Word VK_CONTROL = 17;
inline constexpr Word VK_MENU = 18;
inline constexpr Word VK_ESCAPE = 27;
inline constexpr Word VK_SPACE = 32;
inline constexpr Word VK_PRIOR = 33;
inline constexpr Word VK_NEXT = 34;
inline constexpr Word VK_END = 35;
inline constexpr Word VK_HOME = 36;
inline constexpr Word VK_LEFT = 37;
inline constexpr Word VK_UP = 38;
inline constexpr Word VK_RIGHT = 39;
inline constexpr Word VK_DOWN = 40;
inline constexpr Word VK_INSERT = 45;
inline constexpr Word VK_DELETE = 46;
inline constexpr Word VK_F1 = 112;
inline constexpr Word VK_F2 = 113;
inline constexpr Word VK_F3 = 114;
inline constexpr Word VK_F4 = 115;
inline constexpr Word VK_F5 = 116;
inline constexpr Word VK_F6 = 117;
inline constexpr Word VK_F7 = 118;
inline constexpr Word VK_F8 = 119;
inline constexpr Word VK_F9 = 120;
inline constexpr Word VK_F10 = 121;
inline constexpr Word VK_F11 = 122;
inline constexpr Word VK_F12 = 123;

// Shift state flags of key and mouse events.
using ShiftState = unsigned;
inline constexpr ShiftState ssShift = 1;
inline constexpr ShiftState ssAlt = 2;
inline constexpr ShiftState ssCtrl = 4;
inline constexpr ShiftState ssLeft = 8;
inline constexpr ShiftState ssRight = 16;
inline constexpr ShiftState ssMiddle = 32;
inline constexpr ShiftState ssDouble = 64;

// A menu shortcut: key code plus modifier bits, as the toolkit packed it.
using ShortCut = Word;
inline constexpr Word scShift = 0x2000;
inline constexpr Word scCtrl = 0x4000;
inline constexpr Word scAlt = 0x8000;
inline constexpr Word scNone = 0;

// Colours (0x00BBGGRR; system colours have the high bit set).
inline constexpr Color clBlack = 0x000000;
inline constexpr Color clMaroon = 0x000080;
inline constexpr Color clGreen = 0x008000;
inline constexpr Color clOlive = 0x008080;
inline constexpr Color clNavy = 0x800000;
inline constexpr Color clPurple = 0x800080;
inline constexpr Color clTeal = 0x808000;
inline constexpr Color clGray = 0x808080;
inline constexpr Color clSilver = 0xC0C0C0;
inline constexpr Color clRed = 0x0000FF;
inline constexpr Color clLime = 0x00FF00;
inline constexpr Color clYellow = 0x00FFFF;
inline constexpr Color clBlue = 0xFF0000;
inline constexpr Color clFuchsia = 0xFF00FF;
inline constexpr Color clAqua = 0xFFFF00;
inline constexpr Color clWhite = 0xFFFFFF;
inline constexpr Color clMoneyGreen = 0xC0DCC0;
inline constexpr Color clSkyBlue = 0xF0CAA6;
inline constexpr Color clCream = 0xF0FBFF;
inline constexpr Color clMedGray = 0xA4A0A0;
inline constexpr Color clNone = 0x1FFFFFFF;
inline constexpr Color clDefault = 0x20000000;
inline constexpr Color clBtnFace = static_cast<Color>(0xFF00000F);
inline constexpr Color clWindow = static_cast<Color>(0xFF000005);
inline constexpr Color clWindowText = static_cast<Color>(0xFF000008);
inline constexpr Color clInfoBk = static_cast<Color>(0xFF000018);
inline constexpr Color clMenu = static_cast<Color>(0xFF000004);
inline constexpr Color clHighlight = static_cast<Color>(0xFF00000D);
inline constexpr Color clHighlightText = static_cast<Color>(0xFF00000E);
inline constexpr Color clGrayText = static_cast<Color>(0xFF000011);
inline constexpr Color clInactiveCaption = static_cast<Color>(0xFF000003);

// Cursors.
using Cursor = int;
inline constexpr Cursor crDefault = 0;
inline constexpr Cursor crNone = -1;
inline constexpr Cursor crArrow = -2;
inline constexpr Cursor crCross = -3;
inline constexpr Cursor crIBeam = -4;
inline constexpr Cursor crSizeAll = -22;
inline constexpr Cursor crHourGlass = -11;
inline constexpr Cursor crDrag = -12;
inline constexpr Cursor crNoDrop = -13;
inline constexpr Cursor crHandPoint = -21;
inline constexpr Cursor crSQLWait = -17;
inline constexpr Cursor crNo = -18;
inline constexpr Cursor crAppStart = -19;
inline constexpr Cursor crHelp = -20;

// Modal results (also the answers of message boxes: IDOK = mrOk ... IDNO = mrNo).
inline constexpr ModalResult mrNone = 0;
inline constexpr ModalResult mrOk = 1;
inline constexpr ModalResult mrCancel = 2;
inline constexpr ModalResult mrAbort = 3;
inline constexpr ModalResult mrRetry = 4;
inline constexpr ModalResult mrIgnore = 5;
inline constexpr ModalResult mrYes = 6;
inline constexpr ModalResult mrNo = 7;
inline constexpr ModalResult mrAll = 8;
inline constexpr ModalResult mrNoToAll = 9;
inline constexpr ModalResult mrYesToAll = 10;
inline constexpr ModalResult mrClose = 11;
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Flags of the system message box.
inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_OKCANCEL = 0x1;
inline constexpr unsigned MB_ABORTRETRYIGNORE = 0x2;
inline constexpr unsigned MB_YESNOCANCEL = 0x3;
inline constexpr unsigned MB_YESNO = 0x4;
inline constexpr unsigned MB_RETRYCANCEL = 0x5;
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONHAND = 0x10;
inline constexpr unsigned MB_ICONSTOP = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONWARNING = 0x30;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;
inline constexpr unsigned MB_ICONASTERISK = 0x40;
inline constexpr unsigned MB_DEFBUTTON1 = 0x0;
inline constexpr unsigned MB_DEFBUTTON2 = 0x100;
inline constexpr unsigned MB_DEFBUTTON3 = 0x200;
inline constexpr unsigned MB_APPLMODAL = 0x0;
inline constexpr unsigned MB_SYSTEMMODAL = 0x1000;
inline constexpr unsigned MB_TASKMODAL = 0x2000;

// Message dialog kinds and buttons.
enum class MsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
using MsgDlgButtons = unsigned;
inline constexpr MsgDlgButtons mbYes = 1 << 0;
inline constexpr MsgDlgButtons mbNo = 1 << 1;
inline constexpr MsgDlgButtons mbOK = 1 << 2;
inline constexpr MsgDlgButtons mbCancel = 1 << 3;
inline constexpr MsgDlgButtons mbAbort = 1 << 4;
inline constexpr MsgDlgButtons mbRetry = 1 << 5;
inline constexpr MsgDlgButtons mbIgnore = 1 << 6;
inline constexpr MsgDlgButtons mbAll = 1 << 7;
inline constexpr MsgDlgButtons mbNoToAll = 1 << 8;
inline constexpr MsgDlgButtons mbYesToAll = 1 << 9;
inline constexpr MsgDlgButtons mbHelp = 1 << 10;
inline constexpr MsgDlgButtons mbYesNo = mbYes | mbNo;
inline constexpr MsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
inline constexpr MsgDlgButtons mbOKCancel = mbOK | mbCancel;
inline constexpr MsgDlgButtons mbAbortRetryIgnore = mbAbort | mbRetry | mbIgnore;

enum class Align { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
enum class Alignment { taLeftJustify, taRightJustify, taCenter };
enum class BorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum class Position { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter,
                      poDesktopCenter, poMainFormCenter, poOwnerFormCenter };
enum class WindowState { wsNormal, wsMinimized, wsMaximized };
enum class FormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum class CloseAction { caNone, caHide, caFree, caMinimize };
enum class CheckBoxState { cbUnchecked, cbChecked, cbGrayed };

}  // namespace ui
