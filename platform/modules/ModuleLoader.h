// Loads a level module by name from one fixed folder, in the background, and
// shows it as its only child once the load has completed.
//
// A module <Name> is the shared library <folder>/<Name>.so with the entry point
// ZelvoCreateLevel and the pictures <folder>/assets/<Name>/. Completion comes as
// a Complete (or LoadError) event on the main thread, between ticks. A load
// that is still under way never holds up the loader's end: its work is
// dropped when it finishes.
#pragma once

#include <memory>
#include <string>

#include "platform/events/CompletionQueue.h"
#include "platform/scene/DisplayObject.h"

namespace zelvo {

class ModuleLoader : public Container {
public:
    // folder must be absolute; a relative one makes every load fail. Completion
    // finds the loader through a weak reference, so a loader is always shared.
    static std::shared_ptr<ModuleLoader> create(CompletionQueue& completions, std::string folder);
    ~ModuleLoader() override;

    // Asks for module name (letters, digits and '_' only). Any module shown or
    // loading before is unloaded first.
    void load(const std::string& name);
    // Ends the module (it leaves the display and is destroyed), then closes its library.
    void unload();

    bool loading() const { return loading_; }
    const std::shared_ptr<DisplayObject>& content() const { return content_; }
    const std::string& folder() const { return folder_; }

    // The folder of the running executable, from /proc/self/exe; "" when it cannot be read.
    static std::string executableFolder();

private:
    struct Result;
    struct Job;
    ModuleLoader(CompletionQueue& completions, std::string folder);
    void finish(Result& result);
    void dropJob();

    CompletionQueue& completions_;
    std::string folder_;
    std::shared_ptr<Job> job_;
    unsigned generation_ = 0;
    bool loading_ = false;
    void* library_ = nullptr;
    std::shared_ptr<DisplayObject> content_;
};

}  // namespace zelvo
