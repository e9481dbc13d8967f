// Developer tool: how the module loader stands up to damaged modules. Makes
// single-byte changes over the loaded part of a built module (its ELF header,
// program headers and every loadable segment), loads each copy through the
// real loader in a child process, and counts the children that end by a
// signal (a crash, an abort) or hang, against those that refuse the module
// cleanly or load it. Each change that ends its child is listed with the
// section it lies in. Exits 1 when any child did not end cleanly.
//
// Run: zelvo-module-sweep [changes=400] [module=Zelvo3] [seed=1]
// from the build's output folder (it loads the modules beside itself).
#include <elf.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/modules/ModuleLoader.h"
#include "platform/scene/Stage.h"

namespace fs = std::filesystem;
using namespace zelvo;

namespace {

constexpr int kTicksShown = 30;     // a second of the level after it loads
constexpr unsigned kChildSeconds = 30;  // a child still running then is counted as hung

enum Outcome { Loaded = 0, Refused = 1 };

// Loads the module from folder as the game does; exits Loaded or Refused.
[[noreturn]] void loadInChild(const std::string& folder, const std::string& name) {
    alarm(kChildSeconds);
    // What the module prints is not the sweep's concern.
    if (std::FILE* null = std::freopen("/dev/null", "w", stderr); !null) std::_Exit(2);
    int outcome = -1;
    {
        Stage stage;
        auto loader = ModuleLoader::create(stage.completions(), folder);
        stage.addChild(loader);
        loader->listen(EventType::Complete, nullptr, "sweep", [&](const Event&) { outcome = Loaded; });
        loader->listen(EventType::LoadError, nullptr, "sweep", [&](const Event&) { outcome = Refused; });
        loader->load(name);
        while (outcome < 0) {
            usleep(1000);
            stage.runCompletions();
        }
        for (int i = 0; i < kTicksShown && outcome == Loaded; ++i) stage.tick();
        loader->unload();
    }
    std::_Exit(outcome);
}

struct Section {
    std::string name;
    std::uint64_t offset, size;
};

std::vector<Section> sections(const std::vector<unsigned char>& elf) {
    std::vector<Section> out;
    Elf64_Ehdr h;
    std::memcpy(&h, elf.data(), sizeof h);
    if (h.e_shoff == 0 || h.e_shoff + std::uint64_t{h.e_shnum} * sizeof(Elf64_Shdr) > elf.size()) return out;
    std::vector<Elf64_Shdr> shdrs(h.e_shnum);
    std::memcpy(shdrs.data(), elf.data() + h.e_shoff, shdrs.size() * sizeof(Elf64_Shdr));
    const Elf64_Shdr& names = shdrs.at(h.e_shstrndx);
    for (const Elf64_Shdr& s : shdrs)
        if (s.sh_type != SHT_NOBITS && s.sh_size > 0)
            out.push_back({reinterpret_cast<const char*>(elf.data() + names.sh_offset + s.sh_name), s.sh_offset,
                           s.sh_size});
    return out;
}

std::string sectionAt(const std::vector<Section>& all, std::uint64_t offset) {
    if (offset < sizeof(Elf64_Ehdr)) return "ELF header";
    for (const Section& s : all)
        if (offset >= s.offset && offset < s.offset + s.size) return s.name;
    return "program headers or padding";
}

}  // namespace

int main(int argc, char** argv) {
    const int changes = argc > 1 ? std::atoi(argv[1]) : 400;
    const std::string name = argc > 2 ? argv[2] : "Zelvo3";
    const unsigned seed = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 1u;
    const fs::path out = ModuleLoader::executableFolder();
    std::ifstream in(out / (name + ".so"), std::ios::binary);
    const std::vector<unsigned char> original{std::istreambuf_iterator<char>(in), {}};
    if (original.size() < sizeof(Elf64_Ehdr)) {
        std::fprintf(stderr, "cannot read %s\n", (out / (name + ".so")).c_str());
        return 1;
    }

    // The bytes the dynamic loader maps: the loadable segments' file ranges.
    Elf64_Ehdr h;
    std::memcpy(&h, original.data(), sizeof h);
    std::vector<std::uint64_t> loaded;
    for (int i = 0; i < h.e_phnum; ++i) {
        Elf64_Phdr p;
        std::memcpy(&p, original.data() + h.e_phoff + std::uint64_t(i) * sizeof p, sizeof p);
        if (p.p_type != PT_LOAD) continue;
        for (std::uint64_t o = p.p_offset; o < p.p_offset + p.p_filesz && o < original.size(); ++o) loaded.push_back(o);
    }
    const auto all = sections(original);

    const fs::path folder = fs::temp_directory_path() / ("zelvo-sweep-" + std::to_string(getpid()));
    fs::create_directories(folder);
    fs::create_directory_symlink(out / "assets", folder / "assets");
    for (const auto& entry : fs::directory_iterator(out))
        if (entry.path().extension() == ".sha256") fs::copy_file(entry.path(), folder / entry.path().filename());

    std::mt19937 rng(seed);
    std::uniform_int_distribution<std::size_t> pick(0, loaded.size() - 1);
    std::uniform_int_distribution<int> flip(1, 255);
    int counts[4] = {};  // loaded, refused, ended by a signal, ended otherwise or hung
    std::map<std::string, int> endedIn;
    for (int i = 0; i < changes; ++i) {
        const std::uint64_t at = loaded[pick(rng)];
        std::vector<unsigned char> damaged = original;
        damaged[at] = static_cast<unsigned char>(damaged[at] ^ flip(rng));
        {
            std::ofstream f(folder / (name + ".so"), std::ios::binary | std::ios::trunc);
            f.write(reinterpret_cast<const char*>(damaged.data()), static_cast<std::streamsize>(damaged.size()));
        }
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) loadInChild(folder, name);
        int status = 0;
        waitpid(child, &status, 0);
        const bool signalled = WIFSIGNALED(status) && WTERMSIG(status) != SIGALRM;
        if (WIFEXITED(status) && WEXITSTATUS(status) <= Refused) {
            ++counts[WEXITSTATUS(status)];
        } else if (signalled) {
            ++counts[2];
            ++endedIn[sectionAt(all, at)];
            std::printf("0x%06llx %-22s %s\n", static_cast<unsigned long long>(at), sectionAt(all, at).c_str(),
                        strsignal(WTERMSIG(status)));
        } else {
            ++counts[3];
            ++endedIn[sectionAt(all, at)];
            std::printf("0x%06llx %-22s %s %d\n", static_cast<unsigned long long>(at), sectionAt(all, at).c_str(),
                        WIFEXITED(status) ? "ended the process with exit code" : "hung, status", status);
        }
    }
    fs::remove_all(folder);
    std::printf("%s, %d single-byte changes over %zu loaded bytes (seed %u):\n", name.c_str(), changes, loaded.size(),
                seed);
    std::printf("  loaded %d, refused %d, ended by a signal %d, ended otherwise or hung %d\n", counts[0], counts[1],
                counts[2], counts[3]);
    for (const auto& [section, n] : endedIn) std::printf("  ended in %s: %d\n", section.c_str(), n);
    return counts[2] + counts[3] > 0 ? 1 : 0;
}
