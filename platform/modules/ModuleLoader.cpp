#include "platform/modules/ModuleLoader.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstring>
#include <exception>
#include <mutex>
#include <new>

#include "platform/events/Background.h"
#include "platform/modules/ModuleApi.h"
#include "platform/modules/ModuleFile.h"
#include "platform/scene/Symbols.h"

namespace zelvo {

struct ModuleLoader::Result {
    std::string name;
    void* library = nullptr;
    ModuleEntry entry = nullptr;
    SymbolLibrary::Loaded symbols;
    std::string error;

    // A load nobody will show: its pictures go, then its library.
    void discard();
};

// One load in the background. The loader may give it up at any time (it ends,
// or loads another module); the work then cleans up after itself when done.
struct ModuleLoader::Job {
    std::mutex mutex;
    bool dropped = false;
};

namespace {

bool plainName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

void closeLibrary(void* library) {
    if (library) dlclose(library);
}

struct Segments {
    ElfW(Addr) base;
    ElfW(Addr) address;
    bool executable = false;
};

// Whether address lies in an executable segment of the object loaded at base.
bool executable(const void* address, ElfW(Addr) base) {
    Segments s{base, reinterpret_cast<ElfW(Addr)>(address)};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto& s = *static_cast<Segments*>(data);
            if (info->dlpi_addr != s.base) return 0;
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& p = info->dlpi_phdr[i];
                if (p.p_type == PT_LOAD && (p.p_flags & PF_X) && s.address - s.base >= p.p_vaddr &&
                    s.address - s.base - p.p_vaddr < p.p_memsz)
                    s.executable = true;
            }
            return 1;
        },
        &s);
    return s.executable;
}

// The library's own function called name, or null. Only a function may be
// called: a symbol that is data, or another library's, would be jumped into blindly.
void* ownFunction(void* library, const char* name) {
    void* address = dlsym(library, name);
    link_map* own = nullptr;
    link_map* holder = nullptr;
    ElfW(Sym)* symbol = nullptr;
    Dl_info info{};
    if (!address || dlinfo(library, RTLD_DI_LINKMAP, &own) != 0 ||
        !dladdr1(address, &info, reinterpret_cast<void**>(&holder), RTLD_DL_LINKMAP) || holder != own ||
        !dladdr1(address, &info, reinterpret_cast<void**>(&symbol), RTLD_DL_SYMENT) || !symbol ||
        ELF64_ST_TYPE(symbol->st_info) != STT_FUNC || !info.dli_sname || std::strcmp(info.dli_sname, name) != 0 ||
        !executable(address, own->l_addr))
        return nullptr;
    return address;
}

// dlerror's reason, without the path it starts with.
std::string loaderReason(const std::string& path) {
    const char* said = dlerror();
    std::string why = said ? said : "for no reason given";
    if (why.rfind(path + ": ", 0) == 0) why.erase(0, path.size() + 2);
    return why;
}

// Opens the module's library and finds its entry point, or says why not.
std::string openModule(const std::string& name, const std::string& folder, void*& library, ModuleEntry& entry) {
    const std::string file = name + ".so";
    const std::string path = folder + "/" + file;
    const std::string notOurs = "module " + name + ": " + file + " is not a module of this game";
    if (std::string why = moduleFileProblem(path, folder + "/" + name + ".sha256"); !why.empty())
        return "module " + name + ": " + file + " " + why;
    library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) return notOurs + " (the system cannot load it: " + loaderReason(path) + ")";
    // The version first: nothing else of a module built for another game can be trusted.
    auto version = reinterpret_cast<ModuleInterface>(ownFunction(library, kModuleInterfaceName));
    if (!version) return notOurs + " (it does not say which version of the game it belongs to)";
    if (const unsigned v = version(); v != kModuleInterfaceVersion)
        return "module " + name + ": " + file + " was built for another version of the game (its interface is " +
               std::to_string(v) + ", the game's " + std::to_string(kModuleInterfaceVersion) + ")";
    entry = reinterpret_cast<ModuleEntry>(ownFunction(library, kModuleEntryName));
    if (!entry) return notOurs + " (it holds no level)";
    return {};
}

// A table's message with its files named from the module folder: the player needs no full path.
std::string withoutFolder(std::string message, const std::string& folder) {
    const std::string prefix = folder + "/assets/";
    for (std::size_t at; (at = message.find(prefix)) != std::string::npos;) message.erase(at, prefix.size());
    return message;
}

// What went wrong in the background, for the player.
std::string failure(const std::string& name) {
    const std::string what = "module " + name + ": the level could not be loaded";
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return what + " (the computer ran out of memory)";
    } catch (const std::exception& e) {
        return what + " (" + e.what() + ")";
    } catch (...) {
        return what;
    }
}

}  // namespace

void ModuleLoader::Result::discard() {
    symbols = {};
    closeLibrary(library);
    library = nullptr;
}

std::shared_ptr<ModuleLoader> ModuleLoader::create(CompletionQueue& completions, std::string folder) {
    return std::shared_ptr<ModuleLoader>(new ModuleLoader(completions, std::move(folder)));
}

ModuleLoader::ModuleLoader(CompletionQueue& completions, std::string folder)
    : completions_(completions), folder_(std::move(folder)) {}

ModuleLoader::~ModuleLoader() { unload(); }

std::string ModuleLoader::executableFolder() {
    char buf[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return {};
    std::string path(buf, static_cast<std::size_t>(n));
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos || slash == 0) return {};
    return path.substr(0, slash);
}

void ModuleLoader::dropJob() {
    // Taken out first: when the work has ended, the lock must go before the last reference does.
    const std::shared_ptr<Job> job = std::move(job_);
    if (!job) return;
    std::lock_guard lock(job->mutex);
    job->dropped = true;
}

void ModuleLoader::load(const std::string& name) {
    unload();
    loading_ = true;
    const unsigned generation = ++generation_;
    std::weak_ptr<DisplayObject> self = weak_from_this();
    auto result = std::make_shared<Result>();
    result->name = name;
    auto job = job_ = std::make_shared<Job>();
    const std::string folder = folder_;
    CompletionQueue& done = completions_;
    auto work = [result, job, folder, self, generation, &done, this] {
        Result& r = *result;
        // Nothing may leave this thread, not even what the module's version throws: it would end the game.
        try {
            if (!plainName(r.name)) {
                r.error = "the module name '" + r.name + "' is not a plain name";
            } else if (folder.empty() || folder[0] != '/') {
                r.error = "module " + r.name + ": the module folder '" + folder + "' is not an absolute path";
            } else {
                r.error = openModule(r.name, folder, r.library, r.entry);
                if (r.error.empty()) {
                    r.symbols = SymbolLibrary::load(folder + "/assets/" + r.name);
                    if (!r.symbols.library) r.error = "module " + r.name + ": " + withoutFolder(r.symbols.error, folder);
                }
            }
        } catch (...) {
            r.error = failure(r.name);
        }
        std::unique_lock lock(job->mutex);
        if (job->dropped) {
            lock.unlock();
            r.discard();
            return;
        }
        // Posted while the loader still wants it; it may yet be gone or want
        // another module when the main thread runs this.
        try {
            done.post([result, self, generation, this] {
                auto alive = self.lock();
                if (!alive || generation != generation_) {
                    result->discard();
                    return;
                }
                finish(*result);
            });
        } catch (...) {
            // Out of memory even for the message: the load is given up unseen.
            lock.unlock();
            r.discard();
        }
    };
    // Without a thread the load is done here, and still completes between ticks.
    detachOrRunHere(work);
}

void ModuleLoader::finish(Result& r) {
    loading_ = false;
    job_.reset();
    if (r.error.empty()) {
        ModuleRequest request{r.symbols.library, nullptr, {}};
        try {
            r.entry(&request);
        } catch (const std::exception& e) {
            request.error = std::string("the level could not be made: ") + e.what();
        } catch (...) {
            request.error = "the level could not be made";
        }
        if (!request.error.empty() || !request.content) {
            r.error = "module " + r.name + ": " +
                      (request.error.empty() ? "it made no level" : withoutFolder(request.error, folder_));
        } else {
            library_ = r.library;
            content_ = request.content;
            addChild(content_);
            deliver(Event{EventType::Complete, this, {}});
            return;
        }
    }
    r.discard();
    deliver(Event{EventType::LoadError, this, r.error});
}

void ModuleLoader::unload() {
    ++generation_;  // a load still under way is dropped when it completes
    loading_ = false;
    dropJob();
    if (content_) {
        std::weak_ptr<DisplayObject> watch = content_;
        removeChild(content_.get());
        content_.reset();
        // The module's data must outlive its level; leak the library rather than pull it away.
        if (!watch.expired()) library_ = nullptr;
    }
    closeLibrary(library_);
    library_ = nullptr;
}

}  // namespace zelvo
