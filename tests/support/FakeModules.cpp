/*
 * Puts held.so into a test's folder as Zelvo1.so, with its SHA-256 digest and a FIFO named hold,
 * and later opens that FIFO for writing so that a load waiting on it goes on.
 */
#include "support/FakeModules.h"

#include <fcntl.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace zelvo::test {

void recordDigest(const std::filesystem::path& dir) {
    std::ifstream in(dir / "Zelvo1.so", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    gchar* hex = g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(bytes.data()),
                                             bytes.size());
    std::ofstream(dir / "Zelvo1.sha256") << hex << "  Zelvo1.so\n";
    g_free(hex);
}

void placeHeldModule(const std::filesystem::path& dir) {
    std::filesystem::copy_file(std::filesystem::path(ZELVO_FAKE_MODULES) / "held.so", dir / "Zelvo1.so");
    // After the copy, since the digest is taken from the file as it lies in dir.
    recordDigest(dir);
    mkfifo((dir / "hold").c_str(), 0600);
}

void releaseHeldLoad(const std::filesystem::path& dir) {
    const std::string hold = (dir / "hold").string();
    // A writer can open the FIFO only once the held load waits on it.
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         std::chrono::steady_clock::now() < until;) {
        // O_NONBLOCK makes the open fail at once while there is no reader, which keeps the
        // ten-second limit working; opening is enough, so nothing is written.
        if (const int fd = open(hold.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); fd >= 0) return (void)close(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace zelvo::test
