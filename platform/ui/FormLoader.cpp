#include "platform/ui/FormLoader.h"

#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>

#include "platform/db/DataSource.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/ClassTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Menus.h"

namespace ui {

const HandlerTable::Entry* HandlerTable::Find(std::string_view name) const {
    for (const HandlerTable* t = this; t; t = t->base_)
        for (const Entry& e : t->entries_)
            if (detail::SameName(e.name, name)) return &e;
    return nullptr;
}

void LoadContext::Fail(const std::string& what) const { throw FormError(std::string(source_.file), line_, what); }

Component& LoadContext::Named(const std::string& name) {
    if (detail::SameName(name, root_.Name())) return root_;
    Component* c = root_.FindComponent(name);
    if (!c) Fail("unknown component " + name);
    return *c;
}

namespace {

DataComponent& DataNamed(LoadContext& ctx, const std::string& name) {
    auto* d = dynamic_cast<DataComponent*>(&ctx.Named(name));
    if (!d) ctx.Fail(name + " is not a database component");
    return *d;
}

}  // namespace

db::DataSet* LoadContext::DataSetNamed(const std::string& name) {
    db::DataSet* d = DataNamed(*this, name).DataSet();
    if (!d) Fail(name + " is not a dataset");
    return d;
}
db::DataSource* LoadContext::SourceNamed(const std::string& name) {
    db::DataSource* d = DataNamed(*this, name).Source();
    if (!d) Fail(name + " is not a data source");
    return d;
}
db::UpdateSql* LoadContext::UpdateNamed(const std::string& name) {
    db::UpdateSql* d = DataNamed(*this, name).UpdateObject();
    if (!d) Fail(name + " is not an update object");
    return d;
}

const PropertyDef* FindProperty(const Component& c, std::string_view name) {
    for (const ClassDef* k = ClassOf(c); k; k = k->base)
        for (const PropertyDef& p : k->properties)
            if (detail::SameName(p.name, name)) return &p;
    return nullptr;
}

void SetProperty(Component& c, const FormProperty& p, LoadContext& ctx) {
    ctx.Line() = p.line;
    const PropertyDef* def = FindProperty(c, p.name);
    if (!def || !def->set) ctx.Fail("unknown property " + p.name + " of " + c.ClassName());
    def->set(c, p.value, ctx);
}

std::optional<std::string> GetProperty(const Component& c, std::string_view name) {
    const PropertyDef* def = FindProperty(c, name);
    if (!def || !def->get) return std::nullopt;
    return def->get(c);
}

bool IsRegisteredClass(std::string_view className) { return FindClass(className) != nullptr; }

namespace {

// Puts a new component where its object sits in the description.
void Place(Component& made, Component& container) {
    if (auto* item = dynamic_cast<MenuItem*>(&made)) {
        if (auto* menu = dynamic_cast<Menu*>(&container)) menu->Items().Add(item);
        else if (auto* parentItem = dynamic_cast<MenuItem*>(&container)) parentItem->Add(item);
        return;
    }
    // A grid pack's view shows in the grid it sits in; a column belongs to its view.
    if (auto* view = dynamic_cast<cxGridDBTableView*>(&made)) {
        if (auto* grid = dynamic_cast<cxGrid*>(&container)) grid->SetActiveView(view);
        return;
    }
    if (auto* column = dynamic_cast<cxGridDBColumn*>(&made)) {
        if (auto* view = dynamic_cast<cxGridDBTableView*>(&container)) column->SetGridView(view);
        return;
    }
    auto* control = dynamic_cast<Control*>(&made);
    if (!control) return;
    if (auto* sheet = dynamic_cast<TabSheet*>(control))
        if (auto* pc = dynamic_cast<PageControl*>(&container)) {
            sheet->SetPageControl(pc);
            return;
        }
    if (auto* parent = dynamic_cast<WinControl*>(&container)) {
        control->SetParent(parent);
    }
}

void Make(const FormObject& o, Component& container, Component& root, LoadContext& ctx,
          std::vector<std::pair<const FormObject*, Component*>>& made) {
    ctx.Line() = o.line;
    Component* c = root.FindComponent(o.name);
    if (o.inherited) {
        if (!c) ctx.Fail("no inherited component " + o.name);
        if (!c->InheritsFrom(o.className)) ctx.Fail(o.name + " is a " + c->ClassName() + ", not a " + o.className);
    } else {
        if (c) ctx.Fail("duplicate component " + o.name);
        const ClassDef* k = FindClass(o.className);
        if (!k || !k->create) ctx.Fail("unknown class " + o.className);
        c = k->create(&root);
        c->SetName(o.name);
        if (auto* d = dynamic_cast<DataComponent*>(c)) d->NameObject(o.name);
        Place(*c, container);
    }
    made.emplace_back(&o, c);
    for (const FormObject& child : o.children) Make(child, *c, root, ctx, made);
}

}  // namespace

void LoadForm(Component& root, const FormSource& source, const HandlerTable* handlers) {
    const FormObject tree = ParseForm(source);
    LoadContext ctx(source, root, handlers);
    ctx.Line() = tree.line;
    if (!root.InheritsFrom(tree.className) && !detail::SameName(tree.className, root.ClassName()))
        ctx.Fail("the description is of " + tree.className + ", the window is a " + root.ClassName());
    root.SetName(tree.name);
    // Every component exists before any property is set, so references may point forward.
    std::vector<std::pair<const FormObject*, Component*>> made{{&tree, &root}};
    for (const FormObject& child : tree.children) Make(child, root, root, ctx, made);
    for (auto& [object, component] : made)
        for (const FormProperty& p : object->properties) SetProperty(*component, p, ctx);
}

void LoadFormObjects(Component& root, const FormSource& source, const std::vector<std::string>& names) {
    const FormObject tree = ParseForm(source);
    LoadContext ctx(source, root, nullptr);
    std::vector<std::pair<const FormObject*, Component*>> made;
    for (const std::string& name : names) {
        const auto o = std::find_if(tree.children.begin(), tree.children.end(),
                                    [&](const FormObject& c) { return detail::SameName(c.name, name); });
        ctx.Line() = tree.line;
        if (o == tree.children.end() || o->inherited) ctx.Fail("no object " + name + " declared in " + tree.name);
        Make(*o, root, root, ctx, made);
    }
    for (auto& [object, component] : made)
        for (const FormProperty& p : object->properties) SetProperty(*component, p, ctx);
}

}  // namespace ui
