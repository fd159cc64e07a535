#include "reading/BookFile.h"

namespace lct {

BookFile::BookFile(const char16_t* path)
    : file_(plat::CreateFileW(path, plat::GENERIC_READ, plat::FILE_SHARE_READ, nullptr, plat::OPEN_EXISTING,
                              plat::FILE_ATTRIBUTE_NORMAL, nullptr)) {
  if (!file_) return;
  plat::SetFilePointer(file_.get(), 0, nullptr, plat::FILE_BEGIN);
  const plat::DWORD size = plat::GetFileSize(file_.get(), nullptr);
  size_ = size == plat::INVALID_FILE_SIZE ? 0 : size;
}

void BookFile::ReadInto(void* block) const {
  plat::DWORD read = 0;
  plat::ReadFile(file_.get(), block, size_, &read, nullptr);
}

}  // namespace lct
