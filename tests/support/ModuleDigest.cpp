/*
 * Hashes dir/Zelvo1.so with GLib's SHA-256 and writes the digest beside it in the line format of
 * sha256sum.
 */
#include "support/ModuleDigest.h"

#include <glib.h>

#include <fstream>
#include <iterator>
#include <string>

namespace zelvo::test {

void recordDigest(const std::filesystem::path& dir) {
    std::ifstream in(dir / "Zelvo1.so", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    gchar* hex = g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(bytes.data()),
                                             bytes.size());
    std::ofstream(dir / "Zelvo1.sha256") << hex << "  Zelvo1.so\n";
    // GLib allocated the string, so g_free releases it, after its last use.
    g_free(hex);
}

}  // namespace zelvo::test
