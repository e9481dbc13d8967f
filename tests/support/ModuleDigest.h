// The digest the build writes beside a module, recorded by a test for a module it
// placed itself, so that only the fault under test is left for the loader to find.
#pragma once

#include <filesystem>

namespace zelvo::test {

// Writes dir/Zelvo1.sha256 for the bytes dir/Zelvo1.so holds now.
void recordDigest(const std::filesystem::path& dir);

}  // namespace zelvo::test
