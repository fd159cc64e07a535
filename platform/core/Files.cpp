// Files of the device, opened for reading.
//
// Modules are only ever read, so the layer opens existing regular files for
// reading and refuses anything else (writing, creating, folders, devices and
// pipes, which could block or never end).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DevicePath.h"
#include "platform/core/FaultInjection.h"
#include "platform/core/Files.h"
#include "platform/core/HandleTable.h"
#include "platform/core/PosixHandles.h"

namespace plat {

namespace {

// The catalogue reader asks for one byte per call; a read-ahead of this size
// makes that cheap. Requests at least this large bypass it.
constexpr std::size_t kReadAheadSize = 16 * 1024;
constexpr int kHighShift = 32;
constexpr std::uint64_t kLowMask = 0xFFFFFFFFu;

// An open file with its read position and one read-ahead block. ReadFile and SetFilePointer share
// position; reads pass it to pread, so the descriptor's own offset plays no part.
class FileObject final : public HandleObject {
 public:
  explicit FileObject(int fd) : fd_(fd) {}
  HandleKind Kind() const override { return HandleKind::File; }
  bool ClosedByCloseHandle() const override { return true; }

  int fd() const { return fd_.get(); }
  std::uint64_t position = 0;
  // Bytes of the file from bufferStart on; valid while position lies in it.
  std::vector<std::uint8_t> buffer;
  std::uint64_t bufferStart = 0;

 private:
  UniqueFd fd_;
};

// Sets the last error itself, so callers just return their own failure value.
FileObject* LookUpFile(HANDLE file) {
  FileObject* object = LookUpHandleAs<FileObject>(file, HandleKind::File);
  if (!object) SetLastError(ERROR_INVALID_HANDLE);
  return object;
}

// pread until `size` bytes or the end; -1 on an error.
long long ReadAt(int fd, std::uint8_t* out, std::size_t size, std::uint64_t offset) {
  std::size_t done = 0;
  // pread may give fewer bytes than asked, so the loop goes on until the request is filled or a 0
  // marks the end. An interrupted call is repeated; another error drops the partial count.
  while (done < size) {
    ssize_t got = ::pread(fd, out + done, size - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return static_cast<long long>(done);
}

DWORD OpenError(int error, const std::string& hostPath) {
  switch (error) {
    case ENOENT: {
      // The last slash is kept, so "/Card/a.txt" gives "/Card/" and "/a.txt" gives "/". If that
      // folder exists, just the file is missing; otherwise the path itself is wrong.
      std::string parent = hostPath.substr(0, hostPath.find_last_of('/') + 1);
      struct stat info {};
      bool parentIsFolder = ::stat(parent.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
      return parentIsFolder ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
    }
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return ERROR_PATH_NOT_FOUND;
    default:
      return ERROR_ACCESS_DENIED;
  }
}

}  // namespace

HANDLE CreateFileW(LPCWSTR fileName, DWORD desiredAccess, DWORD /*shareMode*/,
                   SECURITY_ATTRIBUTES* /*security*/, DWORD creationDisposition,
                   DWORD /*flagsAndAttributes*/, HANDLE /*templateFile*/) {
  if (!fileName || creationDisposition != OPEN_EXISTING) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  if ((desiredAccess & GENERIC_WRITE) != 0 || ShouldFail(FaultPoint::FileOpen)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return INVALID_HANDLE_VALUE;
  }
  std::optional<std::string> host = DeviceToHostPath(fileName);
  if (!host) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  // O_NONBLOCK so that a named pipe cannot hang the open; it is refused below.
  int fd = ::open(host->c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    SetLastError(OpenError(errno, *host));
    return INVALID_HANDLE_VALUE;
  }
  // The object takes the descriptor before the checks, so the refusal below needs no close of its
  // own.
  auto object = std::make_unique<FileObject>(fd);
  struct stat info {};
  // Asked of the open descriptor, not the path, so the answer is about the very file that will be
  // read. A folder also opens with O_RDONLY and is turned away here.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return INVALID_HANDLE_VALUE;
  }
  SetLastError(0);
  return AddHandle(std::move(object));
}

BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD bytesToRead, DWORD* bytesRead,
              OVERLAPPED* /*overlapped*/) {
  if (bytesRead) *bytesRead = 0;
  FileObject* object = LookUpFile(file);
  if (!object) return FALSE;
  if (!buffer && bytesToRead > 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (ShouldFail(FaultPoint::FileRead)) {
    SetLastError(ERROR_READ_FAULT);
    return FALSE;
  }
  auto* out = static_cast<std::uint8_t*>(buffer);
  std::size_t delivered = 0;
  bool failed = false;
  // Each turn copies from the block or reads more. Say the block holds bytes 0 to 16383 and 20000
  // bytes are wanted at position 16380: the first turn copies 4 bytes, and the 19996 left, being
  // at least kReadAheadSize, go straight into the caller's memory.
  while (delivered < bytesToRead) {
    std::uint64_t bufferEnd = object->bufferStart + object->buffer.size();
    if (object->position >= object->bufferStart && object->position < bufferEnd) {
      std::size_t offset = static_cast<std::size_t>(object->position - object->bufferStart);
      std::size_t count = std::min<std::size_t>(bytesToRead - delivered, object->buffer.size() - offset);
      std::memcpy(out + delivered, object->buffer.data() + offset, count);
      delivered += count;
      object->position += count;
      continue;
    }
    std::size_t wanted = bytesToRead - delivered;
    if (wanted >= kReadAheadSize) {
      long long got = ReadAt(object->fd(), out + delivered, wanted, object->position);
      if (got < 0) failed = true;
      if (got > 0) {
        delivered += static_cast<std::size_t>(got);
        object->position += static_cast<std::uint64_t>(got);
      }
      // ReadAt has already gone on to the end or an error, so there is nothing to loop for. The
      // block is untouched and still matches bufferStart.
      break;
    }
    object->buffer.resize(kReadAheadSize);
    long long got = ReadAt(object->fd(), object->buffer.data(), kReadAheadSize, object->position);
    // Cut to what was read, so bytes beyond the end are not served. At the end or on an error the
    // block is empty and matches no position.
    object->buffer.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    object->bufferStart = object->position;
    if (got <= 0) {
      failed = got < 0;
      break;
    }
  }
  // Reaching the end is no failure: the call returns TRUE with fewer bytes, or 0. After a read
  // error the count still tells what was delivered before it.
  if (bytesRead) *bytesRead = static_cast<DWORD>(delivered);
  if (failed) {
    SetLastError(ERROR_READ_FAULT);
    return FALSE;
  }
  return TRUE;
}

DWORD SetFilePointer(HANDLE file, LONG distance, LONG* distanceHigh, DWORD moveMethod) {
  FileObject* object = LookUpFile(file);
  if (!object) return INVALID_SET_FILE_POINTER;
  std::int64_t move = distance;
  if (distanceHigh) {
    // With a high half given, distance is the unsigned low half of a 64-bit move: high 1 and
    // distance 0 give 4294967296, high -1 and distance -16 give -16. Without the uint32 cast, a
    // negative distance would spread its sign over the high bits.
    std::uint64_t bits = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(*distanceHigh)) << kHighShift) |
                         static_cast<std::uint32_t>(distance);
    move = static_cast<std::int64_t>(bits);
  }
  std::int64_t base = 0;
  if (moveMethod == FILE_CURRENT) {
    base = static_cast<std::int64_t>(object->position);
  } else if (moveMethod == FILE_END) {
    struct stat info {};
    if (::fstat(object->fd(), &info) != 0) {
      SetLastError(ERROR_READ_FAULT);
      return INVALID_SET_FILE_POINTER;
    }
    base = info.st_size;
  } else if (moveMethod != FILE_BEGIN) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_SET_FILE_POINTER;
  }
  // Both stay far below the int64 limits for any file a host can hold, but a
  // forged distance must not overflow.
  std::int64_t target = 0;
  if (__builtin_add_overflow(base, move, &target) || target < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_SET_FILE_POINTER;
  }
  // The block is kept, since ReadFile tests position against it. A target past the end is
  // accepted, and a read there delivers 0 bytes.
  object->position = static_cast<std::uint64_t>(target);
  if (distanceHigh) *distanceHigh = static_cast<LONG>(static_cast<std::uint32_t>(object->position >> kHighShift));
  // Position 0x1FFFFFFFF has the low half 0xFFFFFFFF, which equals INVALID_SET_FILE_POINTER. The
  // cleared last error lets a caller tell the two apart.
  SetLastError(0);
  return static_cast<DWORD>(object->position & kLowMask);
}

DWORD GetFileSize(HANDLE file, DWORD* fileSizeHigh) {
  FileObject* object = LookUpFile(file);
  if (!object) return INVALID_FILE_SIZE;
  struct stat info {};
  if (ShouldFail(FaultPoint::FileSize) || ::fstat(object->fd(), &info) != 0) {
    SetLastError(ERROR_READ_FAULT);
    return INVALID_FILE_SIZE;
  }
  auto size = static_cast<std::uint64_t>(info.st_size);
  if (fileSizeHigh) *fileSizeHigh = static_cast<DWORD>(size >> kHighShift);
  // Cleared because a size whose low half is 0xFFFFFFFF looks like INVALID_FILE_SIZE. A size of
  // 5368709120 gives high 1 and low 1073741824.
  SetLastError(0);
  return static_cast<DWORD>(size & kLowMask);
}

}  // namespace plat
