/*
 * Reads and writes whole files through POSIX descriptors and turns failures into DataFileError,
 * except in ReadFirstLine, which answers with an empty string. Both readers share one template
 * that checks the open file's kind and size before it takes memory. The two writers share one
 * write loop; they differ in whether the old file is emptied first or stays until a finished side
 * file is renamed over it.
 */
#include "core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>

#include "core/errors.h"

namespace {

// errno must be read before another system call changes it: the message is built before the throw,
// and so before FileHandle closes the descriptor.
std::string SystemReason() { return std::strerror(errno); }

// Closes the descriptor on every way out.
struct FileHandle {
  int fd = -1;
  ~FileHandle() {
    if (fd >= 0) ::close(fd);
  }
};

// What stands at `path` when it is no regular file, for the message.
std::string KindOfNonRegular(mode_t mode) {
  if (S_ISDIR(mode)) return "is a folder, not a file";
  if (S_ISFIFO(mode)) return "is a pipe, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
  if (S_ISSOCK(mode)) return "is a socket, not a file";
  return "is not a regular file";
}

template <typename Buffer>
Buffer ReadWhole(const std::string& path, std::size_t maxBytes) {
  FileHandle file;
  // Not blocking: opening a pipe with no writer would otherwise wait for ever.
  do file.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  while (file.fd < 0 && errno == EINTR);
  if (file.fd < 0) FailDataFile(path, "cannot be opened for reading (" + SystemReason() + ")");
  struct stat info {};
  // The check asks the open descriptor, not the path, so it holds for the very file read below
  // even if the name is given to another file meanwhile.
  if (::fstat(file.fd, &info) != 0) FailDataFile(path, "cannot be read (" + SystemReason() + ")");
  if (!S_ISREG(info.st_mode)) FailDataFile(path, KindOfNonRegular(info.st_mode));
  const auto size = static_cast<std::uintmax_t>(info.st_size);
  // Tested before the resize, so an oversized file costs no memory.
  if (size > maxBytes)
    FailDataFile(path, "is " + std::to_string(size) + " bytes long; such a file holds at most " +
                           std::to_string(maxBytes));
  Buffer bytes;
  try {
    bytes.resize(static_cast<std::size_t>(size));
  } catch (const std::bad_alloc&) {
    FailDataFile(path, "cannot be read: not enough memory for " + std::to_string(size) + " bytes");
  }
  // The file may change while it is read: never more than its size, and a short read is an
  // error, not a shorter file.
  std::size_t done = 0;
  // One read may return fewer bytes than asked, so the loop goes on from where it stopped. An
  // empty file skips it and gives an empty buffer.
  while (done < bytes.size()) {
    const ssize_t n = ::read(file.fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) FailDataFile(path, "cannot be read (" + SystemReason() + ")");
    if (n == 0) FailDataFile(path, "ended while it was read");
    done += static_cast<std::size_t>(n);
  }
  return bytes;
}

void WriteAll(int fd, const std::string& path, const std::vector<u8>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A write of 0 bytes counts as a failure too; otherwise the loop could turn for ever without
    // progress.
    if (n <= 0) FailDataFile(path, "cannot be written (" + SystemReason() + ")");
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

std::vector<u8> ReadFileBytes(const std::string& path, std::size_t maxBytes) {
  return ReadWhole<std::vector<u8>>(path, maxBytes);
}

std::string ReadTextFile(const std::string& path, std::size_t maxBytes) { return ReadWhole<std::string>(path, maxBytes); }

void WriteFileBytes(const std::string& path, const std::vector<u8>& bytes) {
  FileHandle file;
  // O_TRUNC empties an existing file at once, so a later failure leaves it cut short;
  // ReplaceFileDurably avoids that.
  file.fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file.fd < 0) FailDataFile(path, "cannot be created (" + SystemReason() + ")");
  WriteAll(file.fd, path, bytes);
  const int fd = file.fd;
  // The handle lets go of the descriptor first, so its destructor cannot close it a second time.
  // The close is checked because some file systems report a failed write only there.
  file.fd = -1;
  if (::close(fd) != 0) FailDataFile(path, "cannot be written (" + SystemReason() + ")");
}

void ReplaceFileDurably(const std::string& path, const std::vector<u8>& bytes, const std::string& sideSuffix) {
  const std::string side = path + sideSuffix;
  try {
    FileHandle file;
    file.fd = ::open(side.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file.fd < 0) FailDataFile(path, "cannot be created (" + SystemReason() + ")");
    WriteAll(file.fd, path, bytes);
    // Without this sync before the rename, a crash could leave the new name on a file whose bytes
    // never reached the disk.
    if (::fsync(file.fd) != 0) FailDataFile(path, "cannot be written to the disk (" + SystemReason() + ")");
    const int fd = file.fd;
    file.fd = -1;
    if (::close(fd) != 0) FailDataFile(path, "cannot be written (" + SystemReason() + ")");
    std::error_code ec;
    // The side file lies beside the target when the suffix has no separator, so the rename stays
    // on one file system and swaps the files in a single step.
    std::filesystem::rename(side, path, ec);
    if (ec) FailDataFile(path, "cannot be written (" + ec.message() + ")");
  } catch (const DataFileError&) {
    ::unlink(side.c_str());  // never a folder of that name
    throw;
  }
  // The new name reaches the disk with the folder.
  std::string folder = std::filesystem::path(path).parent_path().string();
  // A bare file name has no parent part; its folder is the current one.
  if (folder.empty()) folder = ".";
  FileHandle dir;
  dir.fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The result is not checked: the new file already stands under its name.
  if (dir.fd >= 0) ::fsync(dir.fd);
}

std::string ReadFirstLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  // getline drops the line feed, and the loop below takes off carriage returns and spaces, so "ABC
  // \r\n" gives "ABC".
  if (!in || !std::getline(in, line)) return "";
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
  return line;
}
