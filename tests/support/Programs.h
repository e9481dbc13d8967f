// The game's programs copied out of the build into a folder of their own, and run.
#pragma once

#include <filesystem>
#include <string>

namespace zelvo::test {

struct ProgramRun {
    int code = -1;       // the exit code, or 128 + the signal that ended it
    std::string output;  // what the command wrote on its standard output
};

// Runs a shell command to its end.
ProgramRun runCommand(const std::string& command);

// Copies program and libzelvo.so from the build into dir, with the assets folder
// assets beside them; dir is made anew.
void copyProgram(const std::filesystem::path& dir, const std::string& program, const std::string& assets);

}  // namespace zelvo::test
