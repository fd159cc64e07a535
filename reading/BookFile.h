// A book file read whole with one ReadFile: the chapter cut and the search
// both read their book this way, into memory a little larger than the file
// whose bytes past what the read delivered are zero, so the text is
// terminated whatever the read delivered.
#pragma once

#include <cstddef>

#include "platform/core/Files.h"
#include "platform/core/Heap.h"
#include "platform/core/Types.h"

namespace lct {

// Zero bytes past the file's size in the memory of a book text.
inline constexpr plat::SIZE_T kBookSlack = 100;

// Open from the constructor to the destructor.
class BookFile {
 public:
  // Opens the file for reading and takes its size, read from its start.
  explicit BookFile(const char16_t* path);

  // 0 when the file could not be opened, is empty, or its size could not be
  // read (which is taken as an empty file).
  plat::DWORD size() const { return size_; }

  // Reads the whole file into `block`, which holds size() bytes, and
  // returns the count read: a short read is a shorter text.
  plat::DWORD ReadInto(void* block) const;

 private:
  plat::UniqueFile file_;
  plat::DWORD size_ = 0;
};

// Where the memory of a book text comes from: the process heap, or a
// private heap of its own that goes with all its memory at once.
enum class BookMemory { ProcessHeap, PrivateHeap };

// A whole book file in size + kBookSlack zero-filled bytes. The text ends at
// its first zero byte.
class BookText {
 public:
  BookText() = default;
  BookText(BookText&&) = default;
  // Would free the old bytes after their heap: not wanted.
  BookText& operator=(BookText&&) = delete;

  explicit operator bool() const { return static_cast<bool>(bytes_); }
  const char* text() const { return reinterpret_cast<const char*>(bytes_.data()); }
  // The bytes before the first zero byte.
  std::size_t length() const { return length_; }
  // The size of its memory: the file's size plus kBookSlack.
  plat::SIZE_T size() const { return bytes_.size(); }

 private:
  friend BookText ReadBookText(const char16_t* path, BookMemory memory);

  plat::UniqueHeap heap_;  // declared first: outlives the bytes in it
  plat::HeapBuffer bytes_;
  std::size_t length_ = 0;
};

// One ReadFile of the whole file. Empty for a file that cannot be opened,
// is empty, whose size cannot be read, or that does not fit in memory.
BookText ReadBookText(const char16_t* path, BookMemory memory);

}  // namespace lct
