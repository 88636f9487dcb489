/*
 * Turns a type's mangled name into a short class name, and throws the Error for going through an
 * empty Handle.
 */
#include "engine/base/handle.h"

#include <cctype>
#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

#include "engine/base/error.h"

namespace zilun {

std::string ClassName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free; if it fails, the mangled name is
    // used.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string full = status == 0 && demangled ? demangled.get() : type.name();
    // Must go first: the loop below strips only letters, digits and underscores before "::", so it
    // would stop at the closing parenthesis.
    for (std::size_t at; (at = full.find("(anonymous namespace)::")) != std::string::npos;) {
        full.erase(at, std::string_view("(anonymous namespace)::").size());
    }

    // Drops every qualifier, inside template arguments too: "zilun::Prefab<zilun::Card>" gives
    // "Prefab<Card>".
    std::string name;
    for (std::size_t i = 0; i < full.size(); ++i) {
        if (full.compare(i, 2, "::") == 0) {
            while (!name.empty() &&
                   (std::isalnum(static_cast<unsigned char>(name.back())) || name.back() == '_')) {
                name.pop_back();
            }
            // Moves to the second colon, which the loop's own ++i then passes.
            ++i;
            continue;
        }
        name += full[i];
    }
    return name;
}

void ThrowEmptyHandle() { throw Error("the object or component is gone"); }

}  // namespace zilun
