#pragma once
#include <string>
#include <vector>

#include "platform/ui/Component.h"
#include "platform/ui/Control.h"
#include "platform/ui/Interaction.h"

namespace ui {

class Application;

// Dialog components of the toolkit; Execute asks the interaction of the owner's
// application (or the current one) and returns false when the person cancels.
class CommonDialog : public Component {
public:
    explicit CommonDialog(Component* owner) : Component(owner) {}
    ORVEX_CLASS("TCommonDialog", Component)
    virtual bool Execute() = 0;

protected:
    Interaction& GetInteraction() const;
};

class OpenDialog : public CommonDialog {
public:
    explicit OpenDialog(Component* owner) : CommonDialog(owner) {}
    ORVEX_CLASS("TOpenDialog", CommonDialog)
    bool Execute() override;

    const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& f) { fileName_ = f; }
    const std::vector<std::string>& Files() const { return files_; }
    const std::string& Filter() const { return filter_; }
    void SetFilter(const std::string& f) { filter_ = f; }
    const std::string& DefaultExt() const { return defaultExt_; }
    void SetDefaultExt(const std::string& e) { defaultExt_ = e; }
    const std::string& InitialDir() const { return initialDir_; }
    void SetInitialDir(const std::string& d) { initialDir_ = d; }
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& t) { title_ = t; }
    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool v) { multiSelect_ = v; }

protected:
    virtual FileDialogKind Kind() const { return FileDialogKind::Open; }

private:
    std::string fileName_, filter_, defaultExt_, initialDir_, title_;
    std::vector<std::string> files_;
    bool multiSelect_ = false;
};

class SaveDialog : public OpenDialog {
public:
    explicit SaveDialog(Component* owner) : OpenDialog(owner) {}
    ORVEX_CLASS("TSaveDialog", OpenDialog)

protected:
    FileDialogKind Kind() const override { return FileDialogKind::Save; }
};

class PrintDialog : public CommonDialog {
public:
    explicit PrintDialog(Component* owner) : CommonDialog(owner) {}
    ORVEX_CLASS("TPrintDialog", CommonDialog)
    bool Execute() override;
    int Copies() const { return copies_; }
    void SetCopies(int c) { copies_ = c; }
    const std::string& PrinterName() const { return printer_; }

private:
    int copies_ = 1;
    std::string printer_;
};

class PrinterSetupDialog : public CommonDialog {
public:
    explicit PrinterSetupDialog(Component* owner) : CommonDialog(owner) {}
    ORVEX_CLASS("TPrinterSetupDialog", CommonDialog)
    bool Execute() override;
    const std::string& PrinterName() const { return printer_; }

private:
    std::string printer_;
};

// The clipboard, through the current interaction.
class Clipboard {
public:
    static std::string AsText();
    static void SetAsText(const std::string& text);
};

}  // namespace ui
