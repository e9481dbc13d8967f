// Level modules that misbehave on purpose. FAKE_VERSION says what their
// version symbol is (a function returning FAKE_INTERFACE_VERSION, one that
// throws, a data object, an indirect function that resolves to data), and
// FAKE_ENTRY what their entry point is (one that throws a std::exception,
// one that throws something else, a data object, or one that throws from a
// module whose load waits inside the system's loader until let go).
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <new>
#include <stdexcept>

#include "platform/modules/ModuleApi.h"

#define FAKE_FUNCTION 1
#define FAKE_THROWS 2
#define FAKE_DATA 3
#define FAKE_IFUNC 4
#define FAKE_THROWS_OTHER 5
#define FAKE_HOLDS 6

#define EXPORTED extern "C" __attribute__((visibility("default")))

#if FAKE_VERSION == FAKE_FUNCTION
EXPORTED unsigned ZelvoModuleInterface() { return FAKE_INTERFACE_VERSION; }
#elif FAKE_VERSION == FAKE_THROWS
EXPORTED unsigned ZelvoModuleInterface() { throw std::bad_alloc(); }
#elif FAKE_VERSION == FAKE_DATA
EXPORTED const unsigned ZelvoModuleInterface = FAKE_INTERFACE_VERSION;
#elif FAKE_VERSION == FAKE_IFUNC
EXPORTED const unsigned fakeVersionNumber = FAKE_INTERFACE_VERSION;
EXPORTED zelvo::ModuleInterface resolveVersion() { return reinterpret_cast<zelvo::ModuleInterface>(&fakeVersionNumber); }
EXPORTED unsigned ZelvoModuleInterface() __attribute__((ifunc("resolveVersion")));
#endif

#if FAKE_ENTRY == FAKE_THROWS || FAKE_ENTRY == FAKE_HOLDS
EXPORTED void ZelvoCreateLevel(zelvo::ModuleRequest*) { throw std::runtime_error("the fake module's entry point throws"); }
#elif FAKE_ENTRY == FAKE_THROWS_OTHER
EXPORTED void ZelvoCreateLevel(zelvo::ModuleRequest*) { throw 42; }
#elif FAKE_ENTRY == FAKE_DATA
EXPORTED const char ZelvoCreateLevel[] = "not code";
#endif

#if FAKE_ENTRY == FAKE_HOLDS
#include <string>

// Runs inside dlopen, with the library mapped: waits for a writer of the FIFO
// "hold" beside the library, then for its end, so a test decides when the load goes on.
__attribute__((constructor)) static void holdTheLoad() {
    Dl_info self{};
    if (!dladdr(reinterpret_cast<void*>(&holdTheLoad), &self) || !self.dli_fname) return;
    std::string hold = self.dli_fname;
    hold = hold.substr(0, hold.find_last_of('/') + 1) + "hold";
    const int fd = open(hold.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    for (char c; read(fd, &c, 1) > 0;) {
    }
    close(fd);
}
#endif
