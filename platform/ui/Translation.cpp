#include "platform/ui/Translation.h"

#include <algorithm>

#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"

namespace ui {

LangDispatcher::LangDispatcher(Component* owner) : Component(owner) {}

LangDispatcher::~LangDispatcher() {
    for (Lang* l : langs_) l->dispatcher_ = nullptr;
}

void LangDispatcher::SetActiveLanguage(int language) {
    if (language < 1) language = 1;
    activeLanguage_ = language;
    auto copy = langs_;
    for (Lang* l : copy) l->SetActiveLanguage(language);
}

Lang::Lang(Component* owner) : Component(owner) {}

Lang::~Lang() {
    if (dispatcher_) std::erase(dispatcher_->langs_, this);
}

void Lang::Notification(Component* component, Operation operation) { Component::Notification(component, operation); }

void Lang::SetLangDispatcher(LangDispatcher* d) {
    if (dispatcher_) std::erase(dispatcher_->langs_, this);
    dispatcher_ = d;
    if (d) {
        d->langs_.push_back(this);
        SetActiveLanguage(d->ActiveLanguage());
    }
}

void Lang::SetActiveLanguage(int language) {
    activeLanguage_ = language < 1 ? 1 : language;
    Apply();
}

void Lang::AddProperty(const std::string& component, const std::string& property, std::vector<std::string> texts) {
    properties_.push_back(Entry{component, property, std::move(texts)});
}

void Lang::AddString(const std::string& id, std::vector<std::string> texts) {
    for (auto& s : strings_)
        if (detail::SameName(s.first, id)) {
            s.second = std::move(texts);
            return;
        }
    strings_.emplace_back(id, std::move(texts));
}

void Lang::AddDialogCaptions(int language, Application::DialogCaptions captions) {
    dialogCaptions_.emplace_back(language, std::move(captions));
}

std::string Lang::GetText(const std::string& id) const {
    for (const auto& s : strings_)
        if (detail::SameName(s.first, id)) {
            size_t i = static_cast<size_t>(activeLanguage_ - 1);
            return i < s.second.size() ? s.second[i] : std::string();
        }
    return {};
}

std::string Lang::GetTextOrDefault(const std::string& id) const {
    std::string t = GetText(id);
    if (!t.empty()) return t;
    for (const auto& s : strings_)
        if (detail::SameName(s.first, id)) return s.second.empty() ? std::string() : s.second.front();
    return {};
}

void Lang::Apply() {
    Component* owner = Owner();
    if (!owner) return;
    const size_t index = static_cast<size_t>(activeLanguage_ - 1);
    for (const Entry& e : properties_) {
        if (index >= e.texts.size() || e.texts[index].empty()) continue;
        const std::string& text = e.texts[index];
        Component* target = detail::SameName(owner->Name(), e.component) ? owner : owner->FindComponent(e.component);
        if (!target) continue;
        if (auto* c = dynamic_cast<Control*>(target)) {
            if (detail::SameName(e.property, "Hint")) c->SetHint(text);
            else c->SetText(text);
        } else if (auto* m = dynamic_cast<MenuItem*>(target)) {
            if (detail::SameName(e.property, "Hint")) m->SetHint(text);
            else m->SetCaption(text);
        }
    }
    Application* app = nullptr;
    if (auto* c = dynamic_cast<Control*>(owner)) app = c->GetApplication();
    if (!app)
        for (Component* o = owner; o && !app; o = o->Owner()) app = dynamic_cast<Application*>(o);
    if (!app) return;
    for (const auto& [language, captions] : dialogCaptions_)
        if (language == activeLanguage_) app->GetDialogCaptions() = captions;
}

}  // namespace ui
