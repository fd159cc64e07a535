/*
 * Loads a file into one block sized before the read, then zeroes what the read left over.
 * ReadBookText takes the size from a BookFile, allocates from the chosen heap and fills the block.
 * A failure before the read returns a BookText that tests false.
 */
#include "reading/BookFile.h"

#include <cstring>

namespace lct {

BookFile::BookFile(const char16_t* path)
    : file_(plat::CreateFileW(path, plat::GENERIC_READ, plat::FILE_SHARE_READ, nullptr, plat::OPEN_EXISTING,
                              plat::FILE_ATTRIBUTE_NORMAL, nullptr)) {
  if (!file_) return;
  plat::SetFilePointer(file_.get(), 0, nullptr, plat::FILE_BEGIN);
  const plat::DWORD size = plat::GetFileSize(file_.get(), nullptr);
  size_ = size == plat::INVALID_FILE_SIZE ? 0 : size;
}

plat::DWORD BookFile::ReadInto(void* block) const {
  plat::DWORD read = 0;
  plat::ReadFile(file_.get(), block, size_, &read, nullptr);
  // ReadBookText starts its clearing at this count, so it must not pass the block's end.
  return read <= size_ ? read : size_;
}

BookText ReadBookText(const char16_t* path, BookMemory memory) {
  BookText book;
  const BookFile file(path);
  const plat::DWORD size = file.size();
  if (size == 0) return book;
  plat::HANDLE heap = plat::GetProcessHeap();
  if (memory == BookMemory::PrivateHeap) {
    book.heap_.reset(plat::HeapCreate(0, 0, 0));
    if (!book.heap_) return book;
    heap = book.heap_.get();
  }
  // Only the bytes the read does not deliver are cleared: the text is in
  // the rest of the block, written once.
  book.bytes_ = plat::HeapBuffer::Uncleared(plat::SIZE_T{size} + kBookSlack, heap);
  if (!book.bytes_) return book;
  const plat::DWORD read = file.ReadInto(book.bytes_.data());
  // If 0 bytes arrive, the whole block is cleared and the book tests true with length 0.
  std::memset(book.bytes_.data() + read, 0, book.bytes_.size() - read);
  book.length_ = ::strnlen(book.text(), size);
  return book;
}

}  // namespace lct
