// libFuzzer target over the symbol-table parser and the picture checks.
// An input starting with 'S' is an SVG picture (the rest of it), drawn as one symbol's
// only frame; any other input is a symbol table read beside the shell's real pictures.
// Built and run by tools/fuzz.sh.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/scene/Symbols.h"

#ifndef ZELVO_FUZZ_ASSETS
#error "ZELVO_FUZZ_ASSETS names a folder of real pictures"
#endif

namespace {

const std::string& pictureFolder() {
    static const std::string dir = [] {
        std::string d = "/tmp/zelvo-fuzz-" + std::to_string(getpid());
        mkdir(d.c_str(), 0700);
        return d;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    if (!input.empty() && input[0] == 'S') {
        std::ofstream(pictureFolder() + "/fuzz.svg", std::ios::binary | std::ios::trunc) << input.substr(1);
        zelvo::SymbolLibrary::parse(pictureFolder(), "symbols.txt", "symbol a -1 -1 120 90\nframes 1-2 fuzz.svg\n");
    } else {
        zelvo::SymbolLibrary::parse(ZELVO_FUZZ_ASSETS, "symbols.txt", input);
    }
    return 0;
}
