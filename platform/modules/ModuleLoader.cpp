#include "platform/modules/ModuleLoader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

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

// Opens the module's library and finds its entry point, or says why not.
std::string openModule(const std::string& name, const std::string& path, void*& library, ModuleEntry& entry) {
    const std::string where = "module " + name + ": cannot load " + path + ": ";
    if (std::string why = moduleFileProblem(path); !why.empty()) return where + why;
    library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        return where + (why ? why : "unknown reason");
    }
    // The version first: nothing else of a module built for another game can be trusted.
    auto version = reinterpret_cast<ModuleInterface>(dlsym(library, kModuleInterfaceName));
    if (!version) return "module " + name + ": " + path + " is not a level module (it has no " + kModuleInterfaceName + ")";
    if (const unsigned v = version(); v != kModuleInterfaceVersion)
        return "module " + name + ": " + path + " was built for another version of the game (its interface is " +
               std::to_string(v) + ", the game's " + std::to_string(kModuleInterfaceVersion) + ")";
    entry = reinterpret_cast<ModuleEntry>(dlsym(library, kModuleEntryName));
    if (!entry) return "module " + name + ": " + path + " is not a level module (it has no " + kModuleEntryName + ")";
    return {};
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
    if (!job_) return;
    std::lock_guard lock(job_->mutex);
    job_->dropped = true;
    job_.reset();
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
        if (!plainName(r.name)) {
            r.error = "the module name '" + r.name + "' is not a plain name";
        } else if (folder.empty() || folder[0] != '/') {
            r.error = "module " + r.name + ": the module folder '" + folder + "' is not an absolute path";
        } else {
            r.error = openModule(r.name, folder + "/" + r.name + ".so", r.library, r.entry);
            if (r.error.empty()) {
                r.symbols = SymbolLibrary::load(folder + "/assets/" + r.name);
                if (!r.symbols.library) r.error = "module " + r.name + ": " + r.symbols.error;
            }
        }
        std::unique_lock lock(job->mutex);
        if (job->dropped) {
            lock.unlock();
            r.discard();
            return;
        }
        // Posted while the loader still wants it; it may yet be gone or want
        // another module when the main thread runs this.
        done.post([result, self, generation, this] {
            auto alive = self.lock();
            if (!alive || generation != generation_) {
                result->discard();
                return;
            }
            finish(*result);
        });
    };
    try {
        std::thread(std::move(work)).detach();
    } catch (const std::system_error& e) {
        result->error = "module " + name + ": cannot start loading it: " + e.what();
        done.post([result, self, generation, this] {
            if (self.lock() && generation == generation_) finish(*result);
        });
    }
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
            r.error = "module " + r.name + ": " + (request.error.empty() ? "it made no level" : request.error);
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
