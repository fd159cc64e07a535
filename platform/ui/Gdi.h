// Graphics objects: fonts, brushes, device contexts, icons, image lists.
//
// Headless there is nothing to draw with, so each object is a record of what
// it was made from, which the GUI back end reads to draw. Every object made
// is counted, and so is every delete of an object that is not alive (deleted
// twice, or never made), so tests can show that nothing leaks and nothing is
// released twice. Stock objects and shared icons are never released.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Types.h"
#include "platform/ui/Messages.h"

namespace plat {

inline constexpr int LF_FACESIZE = 32;
inline constexpr LONG FW_NORMAL = 400;
inline constexpr LONG FW_BOLD = 700;
inline constexpr BYTE DEFAULT_CHARSET = 1;
inline constexpr BYTE RUSSIAN_CHARSET = 204;
inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFFu;
inline constexpr int NULL_BRUSH = 5;
inline constexpr UINT LR_SHARED = 0x8000;

struct LOGFONTW {
  LONG lfHeight = 0;
  LONG lfWidth = 0;
  LONG lfEscapement = 0;
  LONG lfOrientation = 0;
  LONG lfWeight = 0;
  BYTE lfItalic = 0;
  BYTE lfUnderline = 0;
  BYTE lfStrikeOut = 0;
  BYTE lfCharSet = 0;
  BYTE lfOutPrecision = 0;
  BYTE lfClipPrecision = 0;
  BYTE lfQuality = 0;
  BYTE lfPitchAndFamily = 0;
  WCHAR lfFaceName[LF_FACESIZE] = {};
};

HFONT CreateFontIndirectW(const LOGFONTW* font);
HBRUSH CreateSolidBrush(COLORREF color);
// SYSTEM_FONT, WHITE_BRUSH, BLACK_BRUSH, NULL_BRUSH; else no object.
HGDIOBJ GetStockObject(int object);
// TRUE for a live font or brush, which is released; TRUE for a stock object,
// which stays; FALSE for no handle and for anything not alive (counted).
BOOL DeleteObject(HGDIOBJ object);
// Copies a font's LOGFONTW into buffer (size bytes); returns the bytes
// copied, 0 for anything but a live font.
int GetObjectW(HGDIOBJ object, int size, LPVOID buffer);

// Device contexts: a window's (or the screen's, for no window) drawing
// state. Only the colours are kept.
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
// Return the previous colour, or CLR_INVALID for a dead device context.
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
COLORREF GetBkColor(HDC dc);

// Icons come from icon resources (Resources.h). LoadIconW gives the shared
// icon of a resource (the same handle every time, never destroyed);
// LoadImageW gives a new icon of the size asked for (0 by 0: the size of the
// resource's first image), which the caller destroys, unless LR_SHARED.
HICON LoadIconW(HINSTANCE instance, LPCWSTR name);
HANDLE LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int width, int height, UINT flags);
BOOL DestroyIcon(HICON icon);

// 16-colour pictures: one palette index per pixel, rows top to bottom.
inline constexpr std::size_t kIconPaletteSize = 16;
struct IconImage {
  int width = 0;
  int height = 0;
  std::vector<BYTE> pixels;
  std::array<COLORREF, kIconPaletteSize> palette = {};
  // Pixels of this index are transparent; -1 for none.
  int transparentIndex = -1;
};

// Image lists: copies of icons, numbered from 0.
HIMAGELIST ImageList_Create(int width, int height, UINT flags, int initial, int grow);
// Index -1 appends a copy of the icon; an existing index is replaced.
// Returns the image's index, or -1.
int ImageList_ReplaceIcon(HIMAGELIST list, int index, HICON icon);
int ImageList_AddIcon(HIMAGELIST list, HICON icon);
int ImageList_GetImageCount(HIMAGELIST list);
BOOL ImageList_Destroy(HIMAGELIST list);

// Layer extensions for the back ends and tests: what an object holds.
const LOGFONTW* FontInfo(HFONT font);
bool BrushColor(HBRUSH brush, COLORREF* color);
// The picture of an icon at its size (the image of the resource that came
// closest), or null.
const IconImage* IconPicture(HICON icon);
int IconResourceId(HICON icon);
const IconImage* ImageListPicture(HIMAGELIST list, int index);
bool ImageListSize(HIMAGELIST list, int* width, int* height);

struct GdiCounts {
  int fonts = 0;        // alive
  int brushes = 0;      // alive
  int deviceContexts = 0;
  int icons = 0;        // alive, shared ones not counted
  int imageLists = 0;   // alive
  std::int64_t created = 0;     // every object made since the reset
  std::int64_t released = 0;    // every object released since the reset
  std::int64_t badReleases = 0; // releases of an object not alive
  int Alive() const { return fonts + brushes + deviceContexts + icons + imageLists; }
};
GdiCounts GetGdiCounts();

}  // namespace plat
