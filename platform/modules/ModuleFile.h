// What a module file must be before it is handed to the dynamic loader, which
// trusts its input: a truncated or damaged library kills the process inside dlopen.
#pragma once

#include <string>

namespace zelvo {

// "" when path is a regular file holding a shared library of this machine's
// class and architecture, laid out as the dynamic loader can map it, whose
// bytes have the SHA-256 digest recorded in the file digestPath (as sha256sum
// writes it). Else what is wrong with it, said of the file for the player:
// "is not a module of this game (why)", "was built for another machine",
// "is missing", "cannot be read (why)".
std::string moduleFileProblem(const std::string& path, const std::string& digestPath);

}  // namespace zelvo
