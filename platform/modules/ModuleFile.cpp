#include "platform/modules/ModuleFile.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace zelvo {

namespace {

#if defined(__x86_64__)
constexpr int kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr int kMachine = EM_AARCH64;
#elif defined(__i386__)
constexpr int kMachine = EM_386;
#elif defined(__arm__)
constexpr int kMachine = EM_ARM;
#elif defined(__riscv)
constexpr int kMachine = EM_RISCV;
#else
#error "name this machine's ELF architecture"
#endif

#if __SIZEOF_POINTER__ == 8
using Ehdr = Elf64_Ehdr;
using Phdr = Elf64_Phdr;
constexpr unsigned char kClass = ELFCLASS64;
#else
using Ehdr = Elf32_Ehdr;
using Phdr = Elf32_Phdr;
constexpr unsigned char kClass = ELFCLASS32;
#endif

#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr unsigned char kData = ELFDATA2LSB;
#else
constexpr unsigned char kData = ELFDATA2MSB;
#endif

bool readAt(int fd, void* into, std::size_t size, off_t at) {
    auto* p = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t n = pread(fd, p, size, at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<std::size_t>(n);
        at += n;
    }
    return true;
}

std::string check(int fd, off_t fileSize) {
    const std::string notOurs = "not a module of this game";
    unsigned char ident[EI_NIDENT] = {};
    if (!readAt(fd, ident, sizeof ident, 0) || std::memcmp(ident, ELFMAG, SELFMAG) != 0)
        return notOurs + " (it is no shared library)";
    if (ident[EI_CLASS] != kClass || ident[EI_DATA] != kData) return "built for another machine";
    Ehdr h;
    if (!readAt(fd, &h, sizeof h, 0)) return notOurs + " (it is cut short)";
    if (h.e_machine != kMachine) return "built for another machine";
    if (h.e_type != ET_DYN) return notOurs + " (it is no shared library)";
    if (h.e_phentsize != sizeof(Phdr) || h.e_phnum == 0 || h.e_phnum == PN_XNUM ||
        h.e_phoff > static_cast<std::uint64_t>(fileSize) ||
        static_cast<std::uint64_t>(fileSize) - h.e_phoff < std::uint64_t{h.e_phnum} * sizeof(Phdr))
        return notOurs + " (it is cut short)";
    std::vector<Phdr> segments(h.e_phnum);
    if (!readAt(fd, segments.data(), segments.size() * sizeof(Phdr), static_cast<off_t>(h.e_phoff)))
        return notOurs + " (it is cut short)";
    for (const Phdr& s : segments) {
        if (s.p_type != PT_LOAD) continue;
        if (s.p_offset > static_cast<std::uint64_t>(fileSize) ||
            static_cast<std::uint64_t>(fileSize) - s.p_offset < s.p_filesz)
            return notOurs + " (it is cut short)";
    }
    return {};
}

}  // namespace

std::string moduleFileProblem(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return std::strerror(errno);
    // A pipe or a device could keep the load waiting for ever.
    if (!S_ISREG(st.st_mode)) return "not a module of this game (it is no regular file)";
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::strerror(errno);
    std::string why = check(fd, st.st_size);
    close(fd);
    return why;
}

}  // namespace zelvo
