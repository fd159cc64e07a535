// A book file read whole with one ReadFile, into memory of its reader's
// own: the chapter cut reads it into one of its two buffers, the search
// into a private heap per book.
#pragma once

#include "platform/core/Files.h"
#include "platform/core/Types.h"

namespace lct {

// Open from the constructor to the destructor.
class BookFile {
 public:
  // Opens the file for reading and takes its size, read from its start.
  explicit BookFile(const char16_t* path);

  // 0 when the file could not be opened, is empty, or its size could not be
  // read (which is taken as an empty file).
  plat::DWORD size() const { return size_; }

  // Reads the whole file into `block`, which holds size() bytes and more
  // that are zero. Neither the result nor the count matters: a short read
  // is a shorter text, ended by the zero fill.
  void ReadInto(void* block) const;

 private:
  plat::UniqueFile file_;
  plat::DWORD size_ = 0;
};

}  // namespace lct
