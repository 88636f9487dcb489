// Linked into the tests only under the sanitizers. SDL unloads the system's OpenGL drivers when its
// video system quits; the leak check runs after that, and would count what the drivers keep for the
// whole process as leaks from unknown code. Opened once more here, they stay until the end.
#include <dlfcn.h>
#include <limits.h>

#include <string>

namespace {

[[gnu::constructor]] void KeepGlDriversLoaded() {
    constexpr int kFlags = RTLD_NOW | RTLD_NODELETE;
    // GCC 12's leak checker can crash in its tracer at exit, reading the main thread's
    // thread-local storage after Mesa's drivers have taken theirs, unless a library with
    // thread-local storage of its own came first: libgnutls did while libcurl, which brings it,
    // was linked rather than loaded with the first request.
    dlopen("libgnutls.so.30", kFlags);
    void* egl = dlopen("libEGL_mesa.so.0", kFlags);
    dlopen("libGLX_mesa.so.0", kFlags);
    char folder[PATH_MAX] = {};
    if (egl == nullptr || dlinfo(egl, RTLD_DI_ORIGIN, folder) != 0) return;
    // Every DRI driver of Mesa is one file under many names, so any one of them keeps it.
    dlopen((std::string(folder) + "/dri/swrast_dri.so").c_str(), kFlags);
}

}  // namespace
