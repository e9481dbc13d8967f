// What a module file must be before it is handed to the dynamic loader, which
// trusts its input: a truncated library kills the process inside dlopen.
#pragma once

#include <string>

namespace zelvo {

// "" when path is a regular file holding a shared library of this machine's
// class and architecture whose loadable segments all lie inside the file;
// else why not, for the player ("not a module of this game", "built for another machine").
std::string moduleFileProblem(const std::string& path);

}  // namespace zelvo
