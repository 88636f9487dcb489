/*
 * Loads view templates from XML and builds live objects from them. Load answers from a cache or
 * reads the resource and parses it: a Reader copies the tree of a base, writes the element's own
 * changes over the copy, and leaves values as text, after which the placement attributes are
 * turned into numbers. The finished tree is read-only and shared by all instances. Instantiate
 * walks it with a fresh Builder, which makes every object and component first, then sets the
 * fields, and calls OnCreate last. Errors gain the file, and where it is known the line, on their
 * way out.
 */
#include "engine/template/template.h"

#include <algorithm>
#include <map>

#include <pugixml.hpp>

#include "engine/base/singleton.h"
#include "engine/base/strings.h"
#include "engine/storage/stores.h"
#include "engine/template/schema.h"

namespace zilun {

/// One attribute as written, with where it was written, for messages.
struct TemplateAttribute {
    std::string name;
    std::string value;
    // Kept for each attribute because a merged node can hold attributes from several files, and an
    // error should point at the one that wrote the value.
    std::string file;
    int line = 0;
};

struct TemplateComponent {
    const ComponentClass* type = nullptr;
    std::vector<TemplateAttribute> fields;  ///< Set in this order.
};

/// An object of a template, with everything from its bases already laid in.
struct TemplateNode {
    std::string name;
    std::string file;
    int line = 0;
    // One text for each name, so a later template replaces what its base wrote.
    std::map<std::string, TemplateAttribute, std::less<>> attributes;

    // What the attributes come to; worked out once the whole tree is known.
    Placement placement;
    bool active = true;
    bool clip = false;
    float opacity = 1;

    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
};

namespace {

/// The attributes of an object, in the order in which they apply.
constexpr std::string_view kPlacementAttributes[] = {"anchors", "pivot",  "position", "size",
                                                     "margin",  "scale",  "rotation", "z",
                                                     "opacity", "active", "clip"};

struct TemplateCache : Singleton<TemplateCache> {
    std::map<std::string, Template::Ptr, std::less<>> loaded;
    std::vector<std::string> loading;  ///< To catch a template that builds on itself.
};

std::string FileOf(std::string_view path) { return fmt::format("{}.xml", path); }

/// Reads one template's XML into nodes, loading its bases as it goes.
class Reader {
public:
    Reader(std::string_view xml, const std::string& path) : path_(path), file_(FileOf(path)) {
        // Line numbers are worked out from these positions. They are gathered before parsing,
        // because a parse error already needs them, and in rising order, as the binary search in
        // LineAt requires.
        for (std::size_t i = 0; i < xml.size(); ++i) {
            if (xml[i] == '\n') newlines_.push_back(static_cast<std::ptrdiff_t>(i));
        }
        const pugi::xml_parse_result result = document_.load_buffer(xml.data(), xml.size());
        if (!result) {
            throw Error("{}:{}: {}", file_, LineAt(result.offset), result.description());
        }
    }

    TemplateNode ReadRoot() {
        const pugi::xml_node element = document_.document_element();
        if (!element) throw Error("{}: no root object", file_);
        TemplateNode root = ReadObject(element);
        // A root with neither a name nor a base is called after the last part of its path:
        // "ui/shop/Item" gives "Item". With a base it keeps the name of the base's root.
        if (!element.attribute("name") && !element.attribute("base")) {
            const auto slash = path_.find_last_of('/');
            root.name = slash == std::string::npos ? path_ : path_.substr(slash + 1);
        }
        return root;
    }

private:
    int LineAt(std::ptrdiff_t offset) const {
        return static_cast<int>(std::upper_bound(newlines_.begin(), newlines_.end(), offset - 1) -
                                newlines_.begin()) +
               1;
    }
    int LineOf(const pugi::xml_node& node) const { return LineAt(node.offset_debug()); }

    [[noreturn]] void Fail(const pugi::xml_node& node, std::string_view message) const {
        throw Error("{}:{}: {}", file_, LineOf(node), message);
    }

    TemplateNode ReadObject(const pugi::xml_node& element) {
        if (std::string_view(element.name()) != "Object") {
            Fail(element, fmt::format("<{}> where an <Object> belongs", element.name()));
        }
        TemplateNode node;
        if (const pugi::xml_attribute base = element.attribute("base")) {
            const Template::Ptr loaded = LoadBase(element, base.value());
            // Copies the whole tree, since the loaded template is shared with its other users and
            // must not change.
            node = loaded->root();
        } else {
            node.name = "Object";
        }
        // The node now counts as written here, while attributes taken over from the base keep
        // their own file and line.
        node.file = file_;
        node.line = LineOf(element);
        LayOver(node, element);
        return node;
    }

    // An error inside the base is wrapped with the place that asked for it, so with several levels
    // of bases the message tells the whole chain. A base that does not exist comes back as null
    // and falls through to the last line.
    Template::Ptr LoadBase(const pugi::xml_node& element, std::string_view path) {
        try {
            if (Template::Ptr loaded = Template::Load(std::string(path))) return loaded;
        } catch (const Error& error) {
            Fail(element, fmt::format("in base \"{}\": {}", path, error.what()));
        }
        Fail(element, fmt::format("there is no view template \"{}\"", path));
    }

    /// Writes what `element` says over `node`, which may already hold a base.
    void LayOver(TemplateNode& node, const pugi::xml_node& element) {
        // Reading, placing and building all recurse: a file nested without end would overflow
        // the stack long before it made a sensible view. A failure ends the reader, so only the
        // way out that returns needs to count back.
        if (++depth_ > kMostNesting) {
            Fail(element, fmt::format("objects are nested more than {} deep", kMostNesting));
        }
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            // Whoever reached this element has already dealt with these two.
            if (name == "base" || name == "remove") continue;
            if (name == "name") {
                node.name = attribute.value();
                continue;
            }
            if (std::find(std::begin(kPlacementAttributes), std::end(kPlacementAttributes), name) ==
                std::end(kPlacementAttributes)) {
                Fail(element, fmt::format("<Object> has no attribute \"{}\"", name));
            }
            // A margin stands in for position and size, so whichever is written last wins.
            if (name == "margin") {
                node.attributes.erase("position");
                node.attributes.erase("size");
            } else if (name == "position" || name == "size") {
                // Margin is applied after position and size, so one left over from a base would
                // override the value being written now.
                node.attributes.erase("margin");
            }
            node.attributes[std::string(name)] = {std::string(name), attribute.value(), file_,
                                                  LineOf(element)};
        }

        // Children that change the base's objects are matched before any child is added, so an
        // added child is never mistaken for one of the base's.
        std::vector<pugi::xml_node> added;
        for (const pugi::xml_node child : element.children()) {
            if (child.type() != pugi::node_element) continue;
            if (std::string_view(child.name()) != "Object") {
                LayOverComponent(node, child);
                continue;
            }
            const std::string childName = child.attribute("name").value();
            const bool remove = child.attribute("remove").as_bool();
            // The search covers all levels, so a child written directly here can change an object
            // deep inside the base without repeating the objects between. A child without a name
            // matches nothing and is added.
            auto [siblings, index] = FindInside(node, childName);
            if (!siblings) {
                if (remove)
                    Fail(child, fmt::format("there is no object \"{}\" to remove", childName));
                added.push_back(child);
                continue;
            }
            // A matched object is removed with all it holds, replaced whole but in the same place
            // if the child names a base, or else changed where it stands. Each step sees the tree
            // as the previous children left it, so a removed name may be written again to add a
            // new object.
            if (remove) {
                siblings->erase(siblings->begin() + static_cast<std::ptrdiff_t>(index));
            } else if (child.attribute("base")) {
                (*siblings)[index] = ReadObject(child);
            } else {
                LayOver((*siblings)[index], child);
            }
        }
        // New objects follow the base's own, in the order written. Two of them with the same name
        // both stay, as matching is over by now.
        for (const pugi::xml_node& child : added) node.children.push_back(ReadObject(child));
        --depth_;
    }

    /// The list that holds the descendant `name` of `node`, and its place in it.
    static std::pair<std::vector<TemplateNode>*, std::size_t> FindInside(TemplateNode& node,
                                                                         std::string_view name) {
        if (name.empty()) return {nullptr, 0};
        // Goes depth first, so a match inside the first child is found before a second child that
        // itself has the name.
        for (std::size_t i = 0; i < node.children.size(); ++i) {
            if (node.children[i].name == name) return {&node.children, i};
            auto found = FindInside(node.children[i], name);
            if (found.first) return found;
        }
        return {nullptr, 0};
    }

    void LayOverComponent(TemplateNode& node, const pugi::xml_node& element) {
        const ComponentClass* type = nullptr;
        try {
            // A name shared by several classes throws without saying where, so the place is added
            // here.
            type = ComponentClass::Named(element.name());
        } catch (const Error& error) {
            Fail(element, error.what());
        }
        if (!type) Fail(element, fmt::format("there is no component \"{}\"", element.name()));
        if (element.first_child().type() == pugi::node_element) {
            Fail(element, fmt::format("<{}> is a component and holds no objects", element.name()));
        }
        std::vector<TemplateAttribute> fields;
        for (const pugi::xml_attribute attribute : element.attributes()) {
            // Field names are checked while the template loads, but their values stay text until
            // an instance is built, so an unsuitable value is reported only then.
            if (!type->FindField(attribute.name())) {
                Fail(element,
                     fmt::format("{} has no field \"{}\"", type->name(), attribute.name()));
            }
            fields.push_back({attribute.name(), attribute.value(), file_, LineOf(element)});
        }

        TemplateComponent* target = nullptr;
        // Classes match in both directions. Naming a base class changes the existing component and
        // leaves it the more derived class. Writing one class twice on an object likewise changes
        // one component rather than adding a second.
        for (TemplateComponent& existing : node.components) {
            if (existing.type->IsA(*type)) {
                target = &existing;
                break;
            }
            if (type->IsA(*existing.type)) {
                // Naming a subclass of the base's component makes it one.
                existing.type = type;
                target = &existing;
                break;
            }
        }
        if (!target) {
            node.components.push_back({type, {}});
            // Taken after the push, which may move the whole list.
            target = &node.components.back();
        }
        // A replaced field keeps its place in the setting order and a new one goes to the end, so
        // the base's fields are still set first.
        for (TemplateAttribute& field : fields) {
            const auto same = std::find_if(target->fields.begin(), target->fields.end(),
                                           [&](const auto& old) { return old.name == field.name; });
            if (same != target->fields.end()) {
                *same = std::move(field);
            } else {
                target->fields.push_back(std::move(field));
            }
        }
    }

    static constexpr int kMostNesting = 128;

    std::string path_;
    std::string file_;
    std::vector<std::ptrdiff_t> newlines_;
    pugi::xml_document document_;
    // The LayOver calls now open in this reader. Each base file has a reader, and so a count, of
    // its own.
    int depth_ = 0;
};

void WorkOutPlacement(TemplateNode& node) {
    const auto& attributes = node.attributes;
    // Goes by this list and not by the map's alphabetical order, which would put margin before
    // pivot. Anchors and pivot are thus in place when margin sets the offsets.
    for (std::string_view name : kPlacementAttributes) {
        const auto found = attributes.find(name);
        if (found == attributes.end()) continue;
        const TemplateAttribute& attribute = found->second;
        try {
            // Numbers and truth values need no object to be looked up, so there is no owner.
            const FieldValue value(attribute.value, nullptr);
            Placement& placement = node.placement;
            if (name == "anchors") {
                // "0.5 1" puts both anchors at one point; "0 0 1 0.5" sets the minimum to (0, 0)
                // and the maximum to (1, 0.5).
                const std::vector<float> numbers = value.As<std::vector<float>>();
                if (numbers.size() == 2) {
                    placement.anchorMin = placement.anchorMax = Vec2(numbers[0], numbers[1]);
                } else if (numbers.size() == 4) {
                    placement.anchorMin = Vec2(numbers[0], numbers[1]);
                    placement.anchorMax = Vec2(numbers[2], numbers[3]);
                } else {
                    throw Error("\"{}\" is not two or four numbers", attribute.value);
                }
            } else if (name == "pivot") {
                placement.pivot = value.As<Vec2>();
            } else if (name == "position") {
                placement.anchoredPosition = value.As<Vec2>();
            } else if (name == "size") {
                placement.sizeDelta = value.As<Vec2>();
            } else if (name == "margin") {
                const Border margin = value.As<Border>();
                // A margin without anchors is measured from all four edges of the parent, so the
                // anchors are spread to its corners.
                if (!attributes.contains("anchors")) {
                    placement.anchorMin = Vec2(0);
                    placement.anchorMax = Vec2(1);
                }
                // Margins are written as distances inward, so right and top change sign: "10 20 30
                // 40" gives the offsets (10, 20) and (-30, -40).
                placement.SetOffsets({margin.left, margin.bottom}, {-margin.right, -margin.top});
            } else if (name == "scale") {
                placement.scale = value.As<Vec2>();
            } else if (name == "rotation") {
                placement.rotation = value.As<float>();
            } else if (name == "z") {
                placement.z = value.As<float>();
            } else if (name == "opacity") {
                node.opacity = value.As<float>();
            } else if (name == "active") {
                node.active = value.As<bool>();
            } else if (name == "clip") {
                node.clip = value.As<bool>();
            }
        } catch (const Error& error) {
            throw Error("{}:{}: {}: {}", attribute.file, attribute.line, name, error.what());
        }
    }
    for (TemplateNode& child : node.children) WorkOutPlacement(child);
}

}  // namespace

Template::Template(std::string path, std::shared_ptr<const TemplateNode> root)
    : path_(std::move(path)), root_(std::move(root)) {}

const Placement& Template::placement() const { return root_->placement; }

Template::Ptr Template::Load(const std::string& path) {
    TemplateCache& cache = TemplateCache::main();
    if (const auto found = cache.loaded.find(path); found != cache.loaded.end()) {
        return found->second;
    }
    // The path is still listed if its own bases lead back to it, which would otherwise recurse
    // without end. Only bases are loaded during a parse, so a template may name itself in a
    // component's field.
    if (std::find(cache.loading.begin(), cache.loading.end(), path) != cache.loading.end()) {
        throw Error("{} builds on itself", FileOf(path));
    }
    const std::optional<Bytes> bytes = ResourceStore::main().Read(path, ResourceKind::Template);
    // A missing resource is not remembered, so a later call looks again.
    if (!bytes) return nullptr;

    cache.loading.push_back(path);
    Ptr parsed;
    try {
        parsed = Parse(AsText(*bytes), path);
    } catch (...) {
        // Without this, the next attempt after a failed parse would wrongly report a template that
        // builds on itself.
        std::erase(TemplateCache::main().loading, path);
        throw;
    }
    std::erase(TemplateCache::main().loading, path);
    // Only a template that parsed is kept; a failed one is read afresh next time.
    TemplateCache::main().loaded.emplace(path, parsed);
    return parsed;
}

Template::Ptr Template::Parse(std::string_view xml, const std::string& path) {
    Reader reader(xml, path);
    auto root = std::make_shared<TemplateNode>(reader.ReadRoot());
    // Must come before the tree is handed over, as it is const from then on.
    WorkOutPlacement(*root);
    return std::make_shared<const Template>(path, std::move(root));
}

/// Makes the objects of one instance, then fills them in.
class Template::Builder {
public:
    Object& Build(const TemplateNode& root, Object* parent) {
        // Stands outside the try because Make cleans up after its own failure, and root_ is not
        // set until it returns.
        root_ = &Make(root, parent);
        try {
            // Fields wait until the whole tree exists, since one may name an object or handler in
            // a part that is made later.
            for (const auto& [component, description] : made_) SetFields(*component, *description);
            for (const Handle<Component>& handle : creationOrder_) {
                Component* component = handle.get();
                // An earlier OnCreate may have destroyed this component.
                if (!component) continue;
                component->created_ = true;
                try {
                    component->OnCreate();
                } catch (const std::exception& error) {
                    throw Error("{}: {}.OnCreate: {}", component->object().name,
                                component->className(), error.what());
                }
            }
        } catch (...) {
            // A failed instance is taken down whole, so nothing half built stays under the parent.
            root_->Destroy();
            throw;
        }
        return *root_;
    }

private:
    Object& Make(const TemplateNode& node, Object* parent) {
        Object& object = Object::Create(node.name, parent);
        // Assigns only the Placement part of the transform and leaves the rest of it alone.
        static_cast<Placement&>(object.transform()) = node.placement;
        object.SetActive(node.active);
        object.clipsChildren = node.clip;
        object.look.opacity = node.opacity;
        // Held back until the children are done: a root with children A and B gives the order A,
        // B, root.
        std::vector<Component*> components;
        try {
            for (const TemplateComponent& description : node.components) {
                Component& component = object.Attach(description.type->Create());
                made_.emplace_back(&component, &description);
                components.push_back(&component);
            }
            for (const TemplateNode& child : node.children) Make(child, &object);
        } catch (...) {
            // Each level destroys its own object and passes the error up, so a failure deep down
            // undoes everything up to the root.
            object.Destroy();
            throw;
        }
        // Children are created before their parent.
        creationOrder_.insert(creationOrder_.end(), components.begin(), components.end());
        return object;
    }

    void SetFields(Component& component, const TemplateComponent& description) {
        // The instance's root is passed as the scope, so a name is never resolved to an object
        // outside the instance, even if the parent has one of that name.
        for (const TemplateAttribute& field : description.fields) {
            const ComponentClass::Setter* setter = component.componentClass().FindField(field.name);
            try {
                if (!setter) throw Error("{} has no field", component.className());
                (*setter)(component, FieldValue(field.value, &component.object(), root_));
            } catch (const std::exception& error) {
                throw Error("{}:{}: {}.{}: {}", field.file, field.line, description.type->name(),
                            field.name, error.what());
            }
        }
    }

    Object* root_ = nullptr;
    std::vector<std::pair<Component*, const TemplateComponent*>> made_;
    std::vector<Handle<Component>> creationOrder_;
};

Object& Template::Instantiate(Object* parent) const {
    try {
        return Builder().Build(*root_, parent);
    } catch (const std::exception& error) {
        const std::string file = FileOf(path_);
        // A message that already starts with this template's file goes on unchanged. Others, such
        // as one from OnCreate or from a line in a base's file, get the file put in front, to show
        // which template was being built.
        if (std::string_view(error.what()).starts_with(file)) throw;
        throw Error("{}: {}", file, error.what());
    }
}

}  // namespace zilun
