/*
 * Keeps run-time descriptions of component classes, and turns attribute text into typed values.
 * Each description links to that of its base class, so a lookup starts at the class itself and
 * climbs until something matches. A setter found this way passes its member to FieldValue, where
 * the Read overload for the member's type parses the text or looks up the object, handler or
 * resource it names, and throws when it cannot. The code shares two pieces of state: the registry,
 * which must be filled before templates are read, and the colour name lookup, which is supplied
 * from outside.
 */
#include "engine/template/schema.h"

#include <algorithm>
#include <cmath>
#include <typeindex>
#include <unordered_map>

#include "engine/base/singleton.h"
#include "engine/base/strings.h"
#include "engine/graphics/texture.h"

namespace zilun {

// ---- The classes ----

namespace {

// Filled while the program starts, before main, and read-only from then on; so it lives outside
// the singletons that a test tears down.
struct Registry {
    // Owns the descriptions. Entries are never taken out, so the plain pointers in byName and
    // base_ stay good as long as the registry does.
    std::unordered_map<std::type_index, std::unique_ptr<ComponentClass>> byType;
    /// More than one class of a name makes the name unusable, rather than quietly one of them.
    std::unordered_map<std::string, std::vector<const ComponentClass*>> byName;
};

// The registry is built on the first call, so static initialisers in other source files can
// register classes in whatever order they run.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

// Finds the description of a type or makes a bare one with just a name. A base class may be met
// here before its own Define runs; Define then fills in the same object, so pointers taken earlier
// remain right.
ComponentClass& ComponentClass::Entry(const std::type_info& type) {
    auto& entry = TheRegistry().byType[std::type_index(type)];
    if (!entry) {
        entry = std::make_unique<ComponentClass>();
        entry->name_ = ClassName(type);
    }
    return *entry;
}

ComponentClass& ComponentClass::Define(const std::type_info& type, const std::type_info& base,
                                       const char* name, std::unique_ptr<Component> (*create)()) {
    ComponentClass& entry = Entry(type);
    entry.name_ = name;
    // A class registered as its own base is the top of its chain. The null ends the loops that
    // climb base_, which would otherwise circle for ever.
    entry.base_ = type == base ? nullptr : &Entry(base);
    entry.create_ = create;
    auto& named = TheRegistry().byName[entry.name_];
    // Defining one type again under the same name must not make the name look shared.
    if (std::find(named.begin(), named.end(), &entry) == named.end()) named.push_back(&entry);
    return entry;
}

const ComponentClass* ComponentClass::Named(std::string_view name) {
    const auto& byName = TheRegistry().byName;
    const auto found = byName.find(std::string(name));
    if (found == byName.end()) return nullptr;
    if (found->second.size() > 1) throw Error("more than one component class is called {}", name);
    return found->second.front();
}

// A class counts as being itself. Comparing addresses is enough because each type has one entry.
bool ComponentClass::IsA(const ComponentClass& other) const {
    for (const ComponentClass* described = this; described; described = described->base_) {
        if (described == &other) return true;
    }
    return false;
}

std::unique_ptr<Component> ComponentClass::Create() const {
    // There is no creator for a class that was never described, nor for one without a default
    // constructor.
    if (!create_) throw Error("{} cannot be made from a view template", name_);
    return create_();
}

// The nearest class wins, so a field described again in a derived class hides the one of that name
// in its base.
const ComponentClass::Setter* ComponentClass::FindField(std::string_view fieldName) const {
    for (const ComponentClass* described = this; described; described = described->base_) {
        const auto found = described->fields_.find(fieldName);
        if (found != described->fields_.end()) return &found->second;
    }
    return nullptr;
}

const ComponentClass::Handler* ComponentClass::FindHandler(std::string_view handlerName) const {
    for (const ComponentClass* described = this; described; described = described->base_) {
        const auto found = described->handlers_.find(handlerName);
        if (found != described->handlers_.end()) return &found->second;
    }
    return nullptr;
}

void ComponentClass::AddField(const char* fieldName, Setter setter) {
    fields_[fieldName] = std::move(setter);
}

void ComponentClass::AddHandler(const char* handlerName, Handler handler) {
    handlers_[handlerName] = std::move(handler);
}

// ---- Field values ----

namespace {

// Holds no lookup until SetColorNames supplies one; until then only hexadecimal colours can be
// read.
struct ColorNames : Singleton<ColorNames> {
    std::function<std::optional<Color>(const std::string&)> lookUp;
};

/// One number of `text`. One that is not finite would put an object nowhere, so it is refused
/// as a word that is not a number is.
float FiniteNumber(std::string_view word, std::string_view text) {
    const auto number = ParseNumber<float>(word);
    if (!number) throw Error("\"{}\" is not a number", text);
    if (!std::isfinite(*number)) throw Error("\"{}\" is not a finite number", text);
    return *number;
}

// The whole text goes along with each word, so that an error quotes the attribute as written and
// not just a part of it.
std::vector<float> Numbers(const std::vector<std::string>& words, std::string_view text) {
    std::vector<float> numbers;
    numbers.reserve(words.size());
    for (const std::string& word : words) numbers.push_back(FiniteNumber(word, text));
    return numbers;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> ParseHexColor(std::string_view text) {
    // Only these two lengths leave a full pair of digits at every step below.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    int channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 1; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // The odd positions 1, 3, 5 and 7 halve to the channels 0 to 3. "#FF8000" gives 255, 128,
        // 0 and keeps the alpha of 255; "#FF800080" also sets the alpha, to 128.
        channels[i / 2] = high * 16 + low;
    }
    return Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

/// The object `name` names, looked for under each object from `owner` outward.
Object* FindNamed(Object* owner, const Object* scope, std::string_view name) {
    for (Object* level = owner; level; level = level->parent()) {
        // Descendants are tried before the level itself, and the scope is searched in full before
        // the climb stops, so the scope's own name can be found too.
        if (Object* found = level->FindDescendant(name)) return found;
        if (level->name == name) return level;
        if (level == scope) break;
    }
    return nullptr;
}

/// A resource named by its path: none for a blank text, and an error for a path that names none.
template <class Load>
auto LoadNamed(std::string_view text, Load load, const char* what) -> decltype(load("")) {
    const std::string path(Trim(text));
    if (path.empty()) return nullptr;
    auto loaded = load(path);
    if (!loaded) throw Error("there is no {} \"{}\"", what, path);
    return loaded;
}

}  // namespace

void Template::SetColorNames(std::function<std::optional<Color>(const std::string&)> lookUp) {
    ColorNames::main().lookUp = std::move(lookUp);
}

std::vector<std::string> FieldValue::Words() const { return SplitWords(text_); }

void FieldValue::Read(bool& field) const {
    const std::string_view text = Trim(text_);
    if (text == "true") {
        field = true;
    } else if (text == "false") {
        field = false;
    } else {
        throw Error("\"{}\" is neither true nor false", text_);
    }
}

void FieldValue::Read(int& field) const {
    const auto number = ParseNumber<int>(text_);
    if (!number) throw Error("\"{}\" is not a whole number", text_);
    field = *number;
}

void FieldValue::Read(float& field) const { field = FiniteNumber(text_, text_); }

void FieldValue::Read(Vec2& field) const {
    const std::vector<float> numbers = Numbers(Words(), text_);
    if (numbers.size() == 1) {
        field = Vec2(numbers[0]);
    } else if (numbers.size() == 2) {
        field = Vec2(numbers[0], numbers[1]);
    } else {
        throw Error("\"{}\" is not one or two numbers", text_);
    }
}

void FieldValue::Read(Vec3& field) const {
    const std::vector<float> numbers = Numbers(Words(), text_);
    // Two numbers are enough: "4 5" becomes (4, 5, 0).
    if (numbers.size() == 2) {
        field = Vec3(numbers[0], numbers[1], 0);
    } else if (numbers.size() == 3) {
        field = Vec3(numbers[0], numbers[1], numbers[2]);
    } else {
        throw Error("\"{}\" is not two or three numbers", text_);
    }
}

void FieldValue::Read(Border& field) const {
    const std::vector<float> numbers = Numbers(Words(), text_);
    if (numbers.size() == 1) {
        field = {numbers[0], numbers[0], numbers[0], numbers[0]};
    } else if (numbers.size() == 4) {
        field = {numbers[0], numbers[1], numbers[2], numbers[3]};
    } else {
        throw Error("\"{}\" is not one or four numbers", text_);
    }
}

void FieldValue::Read(Color& field) const {
    const std::string text(Trim(text_));
    if (const auto color = ParseHexColor(text)) {
        field = *color;
        return;
    }
    // Text that starts with # is never tried as a name, so a mistyped code is always an error.
    if (!text.starts_with('#')) {
        if (const auto& lookUp = ColorNames::main().lookUp) {
            if (const auto color = lookUp(text)) {
                field = *color;
                return;
            }
        }
    }
    throw Error("\"{}\" is not a colour", text_);
}

void FieldValue::Read(std::shared_ptr<Texture>& field) const {
    field = LoadNamed(text_, &Texture::FromResource, "picture");
}

void FieldValue::Read(Event& field) const {
    // The names in the text replace the handlers that the event had; text without words leaves it
    // empty.
    field.Clear();
    for (const std::string& handlerName : Words()) {
        bool bound = false;
        // Only the owner and the objects above it are searched, not their other children. The
        // nearest object with a matching component wins, and each name binds to one component.
        for (Object* level = owner_; level && !bound; level = level->parent()) {
            for (const auto& component : level->components()) {
                const ComponentClass::Handler* handler =
                    component->componentClass().FindHandler(handlerName);
                if (!handler) continue;
                // The receiver may be gone by the time the event fires, so a handle is kept and
                // tested at each call. The handler pointer leads into the registry, which keeps
                // its entries. A handler that takes a string is given an empty one.
                field.Add(handlerName, [target = Handle<Component>(component.get()), handler] {
                    if (Component* receiver = target.get()) (*handler)(*receiver, {});
                });
                bound = true;
                break;
            }
            if (level == scope_) break;
        }
        if (!bound) throw Error("there is no handler \"{}\"", handlerName);
    }
}

void FieldValue::Read(Template::Ptr& field) const {
    field = LoadNamed(text_, &Template::Load, "view template");
}

void FieldValue::Read(Handle<Object>& field) const {
    const std::string_view text = Trim(text_);
    if (text.empty()) {
        field = nullptr;
        return;
    }
    if (text == ".") {
        field = owner_;
        return;
    }
    const std::vector<std::string> names = Split(text, "/");
    // For "Panel/Title", Panel is looked for outward from the owner, and then Title among the
    // descendants of Panel. A part that is not found ends the loop with null.
    Object* found = FindNamed(owner_, scope_, names.front());
    for (std::size_t i = 1; found && i < names.size(); ++i) found = found->FindDescendant(names[i]);
    if (!found) throw Error("there is no object \"{}\"", text);
    field = found;
}

// Matching is exact, including case. With the names Left and Center, "Center" gives 1;
// Schema::Enum casts that number to the enumeration, so the names must be listed in the order of
// its values.
int FieldValue::IndexIn(const std::vector<std::string_view>& names) const {
    const std::string_view text = Trim(text_);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == text) return static_cast<int>(i);
    }
    std::string known;
    for (std::string_view name : names)
        known += fmt::format("{}{}", known.empty() ? "" : ", ", name);
    throw Error("\"{}\" is not one of {}", text_, known);
}

}  // namespace zilun
