// Modules placed by a test in a folder of its own: the digest the build would
// write beside them, so that only the fault under test is left for the loader to
// find, and a load held up inside the system's loader until the test lets it go.
#pragma once

#include <filesystem>

namespace zelvo::test {

// Writes dir/Zelvo1.sha256 for the bytes dir/Zelvo1.so holds now.
void recordDigest(const std::filesystem::path& dir);

// Places the fake module "held" as dir/Zelvo1.so with its digest: its load waits
// inside dlopen, with the library mapped, until releaseHeldLoad(dir).
void placeHeldModule(const std::filesystem::path& dir);
// Lets a held load go on (it then fails: the held module makes no level). Waits
// up to ten seconds for the load to reach its hold, so it is never left behind.
void releaseHeldLoad(const std::filesystem::path& dir);

}  // namespace zelvo::test
