/*
 * Checks opening, reading, seeking, measuring and closing files through handles, against real
 * files in the temporary device folder. The tests write a file by its host path and open it by its
 * device path with backslashes. Content is compared whole for several read sizes, and failures are
 * checked by both the return value and the last error. The handle table is shared by the process,
 * so a test closes what it opened, and some count the file handles left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeviceFixture.h"
#include "platform/core/FaultInjection.h"
#include "platform/core/Files.h"
#include "platform/core/HandleTable.h"

namespace plat {
namespace {

using FilesTest = testing::DeviceFixture;

HANDLE OpenForReading(LPCWSTR path) {
  return CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Ends at the first read that fails or delivers nothing. A failure therefore looks like an early
// end, and shows up when the caller compares the text.
std::string ReadAll(HANDLE file, DWORD chunk) {
  std::string text;
  std::vector<char> buffer(chunk);
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file, buffer.data(), chunk, &got, nullptr) || got == 0) break;
    EXPECT_LE(got, chunk);
    text.append(buffer.data(), got);
  }
  return text;
}

// The i / 251 term keeps the data from repeating every 256 bytes: byte 0 is 0 and byte 256 is 1. A
// block read twice or from the wrong offset then differs from what is expected.
std::string Pattern(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
  return bytes;
}

TEST_F(FilesTest, ReadsOneByteAtATimeAndWhole) {
  // Larger than the read-ahead so both refills and the direct path are used.
  const std::string bytes = Pattern(40000);
  WriteFile("Texts/book.htm", bytes);
  // The sizes run from single bytes through the exact file size to more than the file holds. Each
  // one gets a fresh handle, so it starts at offset 0.
  for (DWORD chunk : {1u, 3u, 4096u, 16384u, 40000u, 65536u}) {
    HANDLE file = OpenForReading(u"\\Texts\\book.htm");
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << chunk;
    EXPECT_EQ(ReadAll(file, chunk), bytes) << chunk;
    EXPECT_TRUE(CloseHandle(file));
  }
}

TEST_F(FilesTest, EachReadDeliversWhatWasAskedThenZeroAtEnd) {
  WriteFile("a.txt", "abcdef");
  HANDLE file = OpenForReading(u"\\a.txt");
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  char out[8] = {};
  DWORD got = 99;
  ASSERT_TRUE(ReadFile(file, out, 1, &got, nullptr));
  EXPECT_EQ(got, 1u);
  EXPECT_EQ(out[0], 'a');
  ASSERT_TRUE(ReadFile(file, out, 4, &got, nullptr));
  EXPECT_EQ(got, 4u);
  EXPECT_EQ(std::string(out, 4), "bcde");
  // One byte of the six is left, so asking for eight succeeds with a count of 1. The end of the
  // file is likewise a success, with a count of 0.
  ASSERT_TRUE(ReadFile(file, out, 8, &got, nullptr));
  EXPECT_EQ(got, 1u);
  ASSERT_TRUE(ReadFile(file, out, 8, &got, nullptr));
  EXPECT_EQ(got, 0u);
  CloseHandle(file);
}

TEST_F(FilesTest, SetFilePointerMovesTheReadPosition) {
  WriteFile("a.txt", "0123456789");
  HANDLE file = OpenForReading(u"\\a.txt");
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  char c = 0;
  DWORD got = 0;
  ReadFile(file, &c, 1, &got, nullptr);
  struct Case {
    LONG distance;
    DWORD method;
    DWORD expected;
    char next;
  };
  // The rows depend on their order, since each is followed by a one-byte read. After offset 7 is
  // read the position is 8, so -3 from the current one gives 5.
  const Case cases[] = {
      {0, FILE_BEGIN, 0, '0'}, {7, FILE_BEGIN, 7, '7'}, {-3, FILE_CURRENT, 5, '5'},
      {-1, FILE_END, 9, '9'},  {2, FILE_BEGIN, 2, '2'},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(SetFilePointer(file, test.distance, nullptr, test.method), test.expected);
    ASSERT_TRUE(ReadFile(file, &c, 1, &got, nullptr));
    EXPECT_EQ(got, 1u);
    EXPECT_EQ(c, test.next);
  }
  // A position before the start is refused, while one past the end is accepted and only shows in
  // the next read, which delivers nothing.
  EXPECT_EQ(SetFilePointer(file, -1, nullptr, FILE_BEGIN), INVALID_SET_FILE_POINTER);
  EXPECT_EQ(SetFilePointer(file, 20, nullptr, FILE_BEGIN), 20u);
  ASSERT_TRUE(ReadFile(file, &c, 1, &got, nullptr));
  EXPECT_EQ(got, 0u);
  CloseHandle(file);
}

TEST_F(FilesTest, GetFileSize) {
  WriteFile("empty", "");
  WriteFile("ten", "0123456789");
  for (auto [path, size] : {std::pair{u"\\empty", 0u}, std::pair{u"\\ten", 10u}}) {
    HANDLE file = OpenForReading(path);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    // A value that cannot be right, to show that the high half is written even when it is 0.
    DWORD high = 77;
    EXPECT_EQ(GetFileSize(file, &high), size);
    EXPECT_EQ(high, 0u);
    EXPECT_EQ(GetFileSize(file, nullptr), size);
    CloseHandle(file);
  }
}

TEST_F(FilesTest, OpenFailures) {
  WriteFile("Texts/a.txt", "x");
  struct Case {
    const char16_t* path;
    DWORD access;
    DWORD disposition;
    DWORD error;
  };
  // A missing file and a missing folder have different errors, and a folder opened as a file is
  // denied. Files are read only here: write access and a creating disposition are both refused.
  // The path with .. is refused although it would lead to a file that exists.
  const Case cases[] = {
      {u"\\Texts\\missing.txt", GENERIC_READ, OPEN_EXISTING, ERROR_FILE_NOT_FOUND},
      {u"\\Missing\\a.txt", GENERIC_READ, OPEN_EXISTING, ERROR_PATH_NOT_FOUND},
      {u"\\Texts", GENERIC_READ, OPEN_EXISTING, ERROR_ACCESS_DENIED},
      {u"", GENERIC_READ, OPEN_EXISTING, ERROR_ACCESS_DENIED},
      {u"\\Texts\\a.txt", GENERIC_WRITE, OPEN_EXISTING, ERROR_ACCESS_DENIED},
      {u"\\Texts\\a.txt", GENERIC_READ, CREATE_ALWAYS, ERROR_INVALID_PARAMETER},
      {u"\\Texts\\..\\Texts\\a.txt", GENERIC_READ, OPEN_EXISTING, ERROR_PATH_NOT_FOUND},
  };
  for (const Case& test : cases) {
    SetLastError(0);
    HANDLE file = CreateFileW(test.path, test.access, FILE_SHARE_READ, nullptr, test.disposition,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_EQ(file, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), test.error);
  }
  EXPECT_EQ(OpenForReading(nullptr), INVALID_HANDLE_VALUE);
  // A failed open must not leave an entry in the handle table.
  EXPECT_EQ(CountHandles(HandleKind::File), 0u);
}

TEST_F(FilesTest, BadAndClosedHandlesFailCleanly) {
  WriteFile("a.txt", "abc");
  HANDLE closed = OpenForReading(u"\\a.txt");
  ASSERT_NE(closed, INVALID_HANDLE_VALUE);
  ASSERT_TRUE(CloseHandle(closed));
  int local = 0;
  // Covers a handle that was once valid and an address that never was one; both must be recognised
  // without being followed.
  const HANDLE bad[] = {nullptr, INVALID_HANDLE_VALUE, closed, &local};
  for (HANDLE handle : bad) {
    char c = 0;
    // The count must be set to 0 on failure too, so that a caller who looks only at it does not
    // use stale data.
    DWORD got = 5;
    SetLastError(0);
    EXPECT_FALSE(ReadFile(handle, &c, 1, &got, nullptr));
    EXPECT_EQ(got, 0u);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_EQ(SetFilePointer(handle, 0, nullptr, FILE_BEGIN), INVALID_SET_FILE_POINTER);
    EXPECT_EQ(GetFileSize(handle, nullptr), INVALID_FILE_SIZE);
    EXPECT_FALSE(CloseHandle(handle));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  }
}

TEST_F(FilesTest, FaultsFailTheNthCall) {
  WriteFile("a.txt", "abc");
  // Only the second open fails. The first handle stays open for the size and read faults below,
  // which shows that they act on a handle already in use.
  SetFault(FaultPoint::FileOpen, 2);
  HANDLE first = OpenForReading(u"\\a.txt");
  EXPECT_NE(first, INVALID_HANDLE_VALUE);
  EXPECT_EQ(OpenForReading(u"\\a.txt"), INVALID_HANDLE_VALUE);
  EXPECT_TRUE(FaultTriggered(FaultPoint::FileOpen));
  HANDLE third = OpenForReading(u"\\a.txt");
  EXPECT_NE(third, INVALID_HANDLE_VALUE);
  CloseHandle(third);

  SetFault(FaultPoint::FileSize, 1);
  EXPECT_EQ(GetFileSize(first, nullptr), INVALID_FILE_SIZE);
  EXPECT_EQ(GetFileSize(first, nullptr), 3u);

  SetFault(FaultPoint::FileRead, 2);
  char c = 0;
  DWORD got = 0;
  EXPECT_TRUE(ReadFile(first, &c, 1, &got, nullptr));
  // The failed read must not move the position: a was read before it, and the next read gives b.
  EXPECT_FALSE(ReadFile(first, &c, 1, &got, nullptr));
  EXPECT_EQ(got, 0u);
  EXPECT_TRUE(ReadFile(first, &c, 1, &got, nullptr));
  EXPECT_EQ(c, 'b');
  CloseHandle(first);
}

}  // namespace
}  // namespace plat
