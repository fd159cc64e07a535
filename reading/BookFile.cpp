#include "reading/BookFile.h"

#include "platform/core/Files.h"

namespace lct {

BookFile::BookFile(const char16_t* path)
    : handle_(plat::CreateFileW(path, plat::GENERIC_READ, plat::FILE_SHARE_READ, nullptr, plat::OPEN_EXISTING,
                                plat::FILE_ATTRIBUTE_NORMAL, nullptr)) {
  if (handle_ == nullptr || handle_ == plat::INVALID_HANDLE_VALUE) return;
  plat::SetFilePointer(handle_, 0, nullptr, plat::FILE_BEGIN);
  const plat::DWORD size = plat::GetFileSize(handle_, nullptr);
  size_ = size == plat::INVALID_FILE_SIZE ? 0 : size;
}

BookFile::~BookFile() {
  if (handle_ != nullptr && handle_ != plat::INVALID_HANDLE_VALUE) plat::CloseHandle(handle_);
}

void BookFile::ReadInto(void* block) const {
  plat::DWORD read = 0;
  plat::ReadFile(handle_, block, size_, &read, nullptr);
}

}  // namespace lct
