#pragma once
#include <string>
#include <vector>

#include "platform/ui/Application.h"
#include "platform/ui/Component.h"

namespace ui {

class Lang;

// The module's language dispatcher: one active language (1 Portuguese, 2 Spanish,
// 3 English) for every translation component bound to it.
class LangDispatcher : public Component {
public:
    explicit LangDispatcher(Component* owner);
    ~LangDispatcher() override;
    ORVEX_CLASS("TsiLangDispatcher", Component)

    int ActiveLanguage() const { return activeLanguage_; }
    void SetActiveLanguage(int language);
    std::vector<std::string>& LangNames() { return langNames_; }

private:
    friend class Lang;
    std::vector<Lang*> langs_;
    int activeLanguage_ = 1;
    std::vector<std::string> langNames_{"Portuguese", "Spanish", "English"};
};

// A window's translation component: texts of its owner's components and string table
// entries per language; switching the language rewrites the captions.
class Lang : public Component {
public:
    explicit Lang(Component* owner);
    ~Lang() override;
    ORVEX_CLASS("TsiLang", Component)

    LangDispatcher* GetLangDispatcher() const { return dispatcher_; }
    // Binds to the dispatcher and takes its language at once.
    void SetLangDispatcher(LangDispatcher* d);
    int ActiveLanguage() const { return activeLanguage_; }
    void SetActiveLanguage(int language);

    // texts[0] is language 1, texts[1] language 2 ...; an empty text keeps the property.
    // Property is "Caption", "Hint" or "Text"; the component is found by name on the owner
    // (the owner itself when the name is its own).
    void AddProperty(const std::string& component, const std::string& property, std::vector<std::string> texts);
    void AddCaption(const std::string& component, std::vector<std::string> texts) {
        AddProperty(component, "Caption", std::move(texts));
    }
    void AddString(const std::string& id, std::vector<std::string> texts);
    // Captions of MessageDlg boxes while the language is active.
    void AddDialogCaptions(int language, Application::DialogCaptions captions);

    // The string's text in the active language; empty when it has none.
    std::string GetText(const std::string& id) const;
    // As GetText, falling back to the first language.
    std::string GetTextOrDefault(const std::string& id) const;

    // Writes the active language's texts into the owner's components.
    void Apply();

private:
    friend class LangDispatcher;
    struct Entry {
        std::string component;
        std::string property;
        std::vector<std::string> texts;
    };
    std::vector<Entry> properties_;
    std::vector<std::pair<std::string, std::vector<std::string>>> strings_;
    std::vector<std::pair<int, Application::DialogCaptions>> dialogCaptions_;
    LangDispatcher* dispatcher_ = nullptr;
    int activeLanguage_ = 1;

protected:
    void Notification(Component* component, Operation operation) override;
};

}  // namespace ui
