// Code-page conversion between the device's 8-bit ANSI text and UTF-16.
//
// CP_ACP is a setting: 1251 unless SetAnsiCodePage, the LECTARIA_CODEPAGE
// environment variable or a program's --codepage option says otherwise.
// Single-byte code pages never fail: an undefined byte becomes U+FFFD and a
// character the code page cannot hold becomes "?".
#pragma once

#include "platform/core/Types.h"

namespace plat {

inline constexpr UINT CP_ACP = 0;
inline constexpr UINT CP_UTF8 = 65001;

// Opt-in strictness: fail with ERROR_NO_UNICODE_TRANSLATION instead of
// putting U+FFFD for an undefined byte or invalid UTF-8, or U+FFFD for a lone
// surrogate when writing UTF-8.
inline constexpr DWORD MB_ERR_INVALID_CHARS = 0x08;
inline constexpr DWORD WC_ERR_INVALID_CHARS = 0x80;

// Results follow the classic API: with a source length of -1 the terminator
// is converted too and counted; with an output size of 0 the function returns
// the size needed; 0 means failure (bad arguments, unknown code page, output
// too small), with GetLastError telling why.
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR source, int sourceLength,
                        LPWSTR output, int outputSize);
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR source, int sourceLength,
                        LPSTR output, int outputSize, LPCSTR defaultChar, BOOL* usedDefaultChar);

// The code page CP_ACP stands for. Returns false (and keeps the old one) for
// a code page the layer does not support: 1250 to 1258, 866 and 20866 (KOI8-R)
// at least.
bool SetAnsiCodePage(UINT codePage);
UINT GetACP();
bool IsSupportedCodePage(UINT codePage);

// Forgets the chosen code page, so the next use reads LECTARIA_CODEPAGE
// again, as a new process would.
void ResetAnsiCodePageForTesting();

}  // namespace plat
