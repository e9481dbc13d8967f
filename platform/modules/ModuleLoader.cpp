#include "platform/modules/ModuleLoader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cctype>
#include <climits>

#include "platform/modules/ModuleApi.h"
#include "platform/scene/Symbols.h"

namespace zelvo {

struct ModuleLoader::Result {
    std::string name;
    void* library = nullptr;
    ModuleEntry entry = nullptr;
    SymbolLibrary::Loaded symbols;
    std::string error;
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

}  // namespace

ModuleLoader::ModuleLoader(CompletionQueue& completions, std::string folder)
    : completions_(completions), folder_(std::move(folder)) {}

ModuleLoader::~ModuleLoader() {
    join();
    unload();
}

std::string ModuleLoader::executableFolder() {
    char buf[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return {};
    std::string path(buf, static_cast<std::size_t>(n));
    return path.substr(0, path.find_last_of('/'));
}

void ModuleLoader::join() {
    if (worker_.joinable()) worker_.join();
}

void ModuleLoader::load(const std::string& name) {
    unload();
    join();
    loading_ = true;
    const unsigned generation = ++generation_;
    std::weak_ptr<DisplayObject> self = weak_from_this();
    auto result = std::make_shared<Result>();
    result->name = name;
    const std::string folder = folder_;
    CompletionQueue& done = completions_;
    worker_ = std::thread([result, folder, self, generation, &done, this] {
        Result& r = *result;
        if (!plainName(r.name)) {
            r.error = "the module name '" + r.name + "' is not a plain name";
        } else if (folder.empty() || folder[0] != '/') {
            r.error = "module " + r.name + ": the module folder '" + folder + "' is not an absolute path";
        } else {
            const std::string path = folder + "/" + r.name + ".so";
            r.library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!r.library) {
                const char* why = dlerror();
                r.error = "module " + r.name + ": cannot load " + path + ": " + (why ? why : "unknown reason");
            } else if (!(r.entry = reinterpret_cast<ModuleEntry>(dlsym(r.library, kModuleEntryName)))) {
                r.error = "module " + r.name + ": " + path + " is not a level module (it has no " +
                          kModuleEntryName + ")";
            } else {
                r.symbols = SymbolLibrary::load(folder + "/assets/" + r.name);
                if (!r.symbols.library) r.error = "module " + r.name + ": " + r.symbols.error;
            }
        }
        // The loader may be gone or asked for another module by the time this runs.
        done.post([result, self, generation, this] {
            auto alive = self.lock();
            if (!alive || generation != generation_) {
                closeLibrary(result->library);
                return;
            }
            finish(*result);
        });
    });
}

void ModuleLoader::finish(Result& r) {
    loading_ = false;
    if (r.error.empty()) {
        ModuleRequest request{r.symbols.library, nullptr, {}};
        if (!r.entry(&request) || !request.content) {
            r.error = "module " + r.name + ": " + (request.error.empty() ? "it made no level" : request.error);
        } else {
            library_ = r.library;
            content_ = request.content;
            addChild(content_);
            deliver(Event{EventType::Complete, this, {}});
            return;
        }
    }
    closeLibrary(r.library);
    deliver(Event{EventType::LoadError, this, r.error});
}

void ModuleLoader::unload() {
    ++generation_;  // a load still under way is dropped when it completes
    loading_ = false;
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
