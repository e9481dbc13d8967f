/*
 * Decides whether a module file may go on to the dynamic loader, and answers with an empty string
 * or with words for the player. The file is opened once, and its type and size, its ELF layout and
 * its SHA-256 digest are checked in that order on the one descriptor. The first failure ends the
 * checks, so a digest is computed just for a file whose layout has passed. Reads name their own
 * offset, so no step depends on where another left the file position.
 */
#include "platform/modules/ModuleFile.h"

#include <elf.h>
#include <fcntl.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

namespace zelvo {

namespace {

// A module holds one level's data and entry points: well under a megabyte.
constexpr off_t kMaxModuleBytes = off_t{64} * 1024 * 1024;
constexpr off_t kMaxDigestBytes = 4096;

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

const std::string kNotOurs = "is not a module of this game";

// pread may return less than was asked, so this goes on until size bytes are in. Reaching the end
// of the file first counts as failure; a size of 0 succeeds without reading.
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

// Whether [at, at + size) lies inside [0, limit).
bool inside(std::uint64_t at, std::uint64_t size, std::uint64_t limit) { return at <= limit && limit - at >= size; }

// The dynamic loader trusts the ELF header and the program headers: what it
// maps must lie inside the file and fill no less memory than it reads.
std::string checkLayout(int fd, off_t fileSize) {
    const auto size = static_cast<std::uint64_t>(fileSize);
    unsigned char ident[EI_NIDENT] = {};
    if (!readAt(fd, ident, sizeof ident, 0) || std::memcmp(ident, ELFMAG, SELFMAG) != 0)
        return kNotOurs + " (it is not a program library)";
    // Checked before the full header is read, because class and byte order decide how its fields
    // are laid out.
    if (ident[EI_CLASS] != kClass || ident[EI_DATA] != kData) return "was built for another machine";
    Ehdr h;
    if (!readAt(fd, &h, sizeof h, 0)) return kNotOurs + " (it is cut short)";
    if (h.e_machine != kMachine) return "was built for another machine";
    if (h.e_type != ET_DYN) return kNotOurs + " (it is not a program library)";
    // PN_XNUM marks a count kept elsewhere in the file, so it is refused too. The table's size is
    // worked out in 64 bits, where it cannot overflow.
    if (h.e_phentsize != sizeof(Phdr) || h.e_phnum == 0 || h.e_phnum == PN_XNUM ||
        !inside(h.e_phoff, std::uint64_t{h.e_phnum} * sizeof(Phdr), size))
        return kNotOurs + " (it is cut short)";
    std::vector<Phdr> segments(h.e_phnum);
    if (!readAt(fd, segments.data(), segments.size() * sizeof(Phdr), static_cast<off_t>(h.e_phoff)))
        return kNotOurs + " (it is cut short)";
    const Phdr* dynamic = nullptr;
    for (const Phdr& s : segments) {
        if (s.p_type == PT_DYNAMIC) dynamic = &s;
        if (s.p_type != PT_LOAD) continue;
        // inside() subtracts from the limit instead of adding, so a huge p_offset cannot wrap
        // round and pass.
        if (!inside(s.p_offset, s.p_filesz, size)) return kNotOurs + " (it is cut short)";
        // More memory than file bytes is normal, as the rest is filled with zeros; less is not.
        if (s.p_memsz < s.p_filesz) return kNotOurs + " (it is damaged)";
    }
    if (!dynamic) return kNotOurs + " (it is not a program library)";
    // The dynamic segment must lie within one loaded segment, with the same shift from file offset
    // to address. If that segment maps offset 0x2000 to 0x3000, a dynamic segment at offset 0x2100
    // must have address 0x3100.
    for (const Phdr& s : segments)
        if (s.p_type == PT_LOAD && dynamic->p_offset >= s.p_offset &&
            inside(dynamic->p_offset - s.p_offset, dynamic->p_filesz, s.p_filesz) &&
            dynamic->p_vaddr - dynamic->p_offset == s.p_vaddr - s.p_offset)
            return {};
    return kNotOurs + " (it is damaged)";
}

// The digest of the file's bytes, as sha256sum writes it.
std::string digestOf(int fd) {
    GChecksum* sum = g_checksum_new(G_CHECKSUM_SHA256);
    std::vector<unsigned char> chunk(64 * 1024);
    off_t at = 0;
    for (;;) {
        const ssize_t n = pread(fd, chunk.data(), chunk.size(), at);
        if (n < 0 && errno == EINTR) continue;
        // The empty result cannot equal a recorded digest, which the caller has found not empty,
        // so a failed read is reported as a damaged file.
        if (n < 0) {
            g_checksum_free(sum);
            return {};
        }
        if (n == 0) break;
        g_checksum_update(sum, chunk.data(), n);
        at += n;
    }
    std::string hex = g_checksum_get_string(sum);
    g_checksum_free(sum);
    return hex;
}

// Opens a regular file of at most limit bytes without waiting on it; -1 with why set if not.
int openSmallFile(const std::string& path, off_t limit, struct stat& st, std::string& why) {
    // O_NONBLOCK: a pipe would keep the load waiting for ever before the check below.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // Read on the loader's thread: the error's text as strerror gives it, but thread-safe.
        why = errno == ENOENT ? "is missing" : "cannot be read (" + std::generic_category().message(errno) + ")";
        return -1;
    }
    // Asks the open descriptor, not the path, so the answer is about the very file that will be
    // read. A size equal to the limit passes.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > limit) {
        why = kNotOurs + (S_ISDIR(st.st_mode)   ? " (it is a folder)"
                          : !S_ISREG(st.st_mode) ? " (it is not an ordinary file)"
                                                 : " (it is far too big)");
        close(fd);
        return -1;
    }
    return fd;
}

// Returns the first word of the file, since sha256sum writes the digest before the file name. Any
// failure gives an empty string, which the caller reports as having no record.
std::string recordedDigest(const std::string& path) {
    struct stat st {};
    std::string why;
    const int fd = openSmallFile(path, kMaxDigestBytes, st, why);
    if (fd < 0) return {};
    std::string text(static_cast<std::size_t>(st.st_size), '\0');
    const bool ok = readAt(fd, text.data(), text.size(), 0);
    close(fd);
    if (!ok) return {};
    return text.substr(0, text.find_first_of(" \t\n"));
}

}  // namespace

std::string moduleFileProblem(const std::string& path, const std::string& digestPath) {
    struct stat st {};
    std::string why;
    const int fd = openSmallFile(path, kMaxModuleBytes, st, why);
    if (fd < 0) return why;
    // From here on fd is open, so each outcome sets why and runs on to the one close below.
    why = checkLayout(fd, st.st_size);
    if (why.empty()) {
        const std::string recorded = recordedDigest(digestPath);
        if (recorded.empty())
            why = kNotOurs + " (the game has no record of it)";
        else if (digestOf(fd) != recorded)
            why = kNotOurs + " (it is damaged, or was changed after the game was built)";
    }
    close(fd);
    return why;
}

}  // namespace zelvo
