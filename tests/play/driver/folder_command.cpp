#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "play/driver/driver.hpp"

namespace drive {
namespace {

namespace fs = std::filesystem;

/// More room than this is taken for a real disk, which the driver will not fill.
constexpr std::uint64_t kMostToFill = 64 << 20;

void Fill(const fs::path& folder) {
    struct statvfs disk {};
    if (::statvfs(folder.c_str(), &disk) != 0) throw Error("cannot ask the save folder's disk for its room");
    if (disk.f_bavail * disk.f_frsize > kMostToFill) throw Error("the save folder's disk has too much room to fill");
    const int filler = ::open((folder / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (filler < 0) throw Error(Format("cannot fill the save folder: {0}", std::strerror(errno)));
    const std::string block(4096, 'x');
    for (std::size_t size = block.size(); size > 0; size /= 2) {
        while (::write(filler, block.data(), size) > 0) {
        }
    }
    const int error = errno;
    ::close(filler);
    if (error != ENOSPC) throw Error(Format("filling the save folder stopped with: {0}", std::strerror(error)));
}

void Remount(const fs::path& folder, unsigned long flags) {
    if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | flags, nullptr) != 0) {
        throw Error(Format("cannot mount the save folder again: {0}", std::strerror(errno)));
    }
}

}  // namespace

/// `folder full|read-only|writable`: fills the save folder's disk, or makes it read-only, or undoes both. The folder
/// must be a small disk mounted for the purpose.
DRIVER_COMMAND(folder) {
    const fs::path folder = Runtime::Options().saveFolder;
    const std::string& state = command.Word(0);
    if (state == "full") return Fill(folder);
    if (state == "read-only") return Remount(folder, MS_RDONLY);
    if (state != "writable") throw Error("expected full, read-only or writable");
    Remount(folder, 0);
    fs::remove(folder / "filler");
}

}  // namespace drive
