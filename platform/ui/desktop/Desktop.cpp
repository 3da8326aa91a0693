#include "platform/ui/desktop/Desktop.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QPrintDialog>
#include <QPrinter>
#include <QAbstractItemView>
#include <algorithm>
#include <cstdlib>
#include <fmt/format.h>

#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Form.h"
#include "platform/ui/Descriptors.h"
#include "platform/ui/Timer.h"
#include "platform/ui/desktop/Convert.h"
#include "platform/ui/desktop/Window.h"

namespace ui::desktop {

namespace {

// Qt wants argc and argv that outlive the application object.
int g_argc = 1;
char g_arg0[] = "orvex";
char* g_argv[] = {g_arg0, nullptr};

bool IsWaitCursor(Cursor c) { return c == crHourGlass || c == crSQLWait || c == crAppStart; }

// Message box buttons by the result they give.
QMessageBox::StandardButton StandardButtonOf(ModalResult r) {
    switch (r) {
        case mrOk: return QMessageBox::Ok;
        case mrCancel: return QMessageBox::Cancel;
        case mrAbort: return QMessageBox::Abort;
        case mrRetry: return QMessageBox::Retry;
        case mrIgnore: return QMessageBox::Ignore;
        case mrYes: return QMessageBox::Yes;
        case mrNo: return QMessageBox::No;
        case mrYesToAll: return QMessageBox::YesToAll;
        case mrNoToAll: return QMessageBox::NoToAll;
        case mrClose: return QMessageBox::Close;
        default: return QMessageBox::NoButton;
    }
}

QString FileFilter(const std::string& filter) {
    // "Texto|*.txt|Todos|*.*" -> "Texto (*.txt);;Todos (*.*)"
    QStringList parts = Q(filter).split(u'|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        out << parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(u';', u' ') + u')';
    return out.join(QStringLiteral(";;"));
}

std::string SafeName(const std::string& name) {
    std::string out;
    for (char c : name) out += (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-') ? c : '_';
    return out.empty() ? "window" : out;
}

}  // namespace

struct DesktopInteraction::Impl : public DesktopCore, public QObject {
    DesktopOptions options;
    std::vector<std::unique_ptr<Window>> windows;
    std::vector<std::unique_ptr<Window>> graveyard;
    struct ModalRun {
        Window* window;
        QEventLoop* loop;
    };
    std::vector<ModalRun> modals;
    int eventDepth = 0;
    const QKeyEvent* nativeKey = nullptr;
    QPointer<QWidget> nativeReceiver;
    bool waitCursor = false;
    bool afterEvent = false;
    int shots = 0;
    std::vector<std::string> screenshots;
    std::vector<std::string> faults;
    QTimer ticker;

    Impl() {
        if (!QApplication::instance()) new QApplication(g_argc, g_argv);
        qApp->installEventFilter(this);
        // Timers of the model and windows changed by them: checked from the event loop.
        ticker.setInterval(50);
        QObject::connect(&ticker, &QTimer::timeout, &ticker, [this] { Tick(); });
        ticker.start();
    }
    ~Impl() override {
        qApp->removeEventFilter(this);
        ticker.stop();
        for (auto& w : windows) w->Close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        windows.clear();
        graveyard.clear();
        if (waitCursor) QApplication::restoreOverrideCursor();
    }

    int& EventDepth() override { return eventDepth; }

    void Tick() {
        if (afterEvent) return;
        ++eventDepth;
        try {
            ui::PollDescriptors();
            ui::Timer::FireDue();
        } catch (...) {
        }
        --eventDepth;
        AfterEvent();
    }

    Window* WindowOf(const Form* f) const {
        for (auto& w : windows)
            if (!w->Dead() && w->GetForm() == f) return w.get();
        return nullptr;
    }
    Window* WindowAt(QObject* o) const {
        auto* widget = qobject_cast<QWidget*>(o);
        if (!widget) return nullptr;
        QWidget* top = widget->window();
        for (auto& w : windows)
            if (!w->Dead() && w->Top() == top) return w.get();
        return nullptr;
    }

    void SyncAll(bool force = false) {
        for (size_t i = 0; i < windows.size(); ++i)
            if (!windows[i]->Dead()) windows[i]->Pull(force);
        // The hourglass of any application whose windows are on screen.
        bool wait = false;
        for (auto& w : windows) {
            if (w->Dead()) continue;
            if (Application* a = w->GetForm()->GetApplication(); a && IsWaitCursor(a->GetScreen().GetCursor())) wait = true;
        }
        if (wait != waitCursor) {
            waitCursor = wait;
            if (wait) QApplication::setOverrideCursor(Qt::WaitCursor);
            else QApplication::restoreOverrideCursor();
        }
    }

    void AfterEvent() override {
        if (afterEvent) return;
        afterEvent = true;
        if (eventDepth == 0 && Dispatch::Depth() == 0) Dispatch::ProcessPending();
        // Windows whose form went, or that the model hid, leave the screen.
        for (auto& w : windows) {
            if (!w->Dead() && !w->Modal() && !w->GetForm()->Visible()) w->Close();
        }
        SyncAll();
        for (auto& m : modals) {
            Form* f = m.window->GetForm();
            if (!f || f->ModalEnded() || !f->Visible()) m.loop->quit();
        }
        for (auto it = windows.begin(); it != windows.end();) {
            if ((*it)->Dead() && std::none_of(modals.begin(), modals.end(), [&](const ModalRun& m) { return m.window == it->get(); })) {
                graveyard.push_back(std::move(*it));
                it = windows.erase(it);
            } else {
                ++it;
            }
        }
        // A closed window's bindings go once its widgets have been deleted.
        std::erase_if(graveyard, [](const std::unique_ptr<Window>& w) { return w->Top() == nullptr; });
        afterEvent = false;
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
            case QEvent::KeyPress: {
                Window* w = WindowAt(o);
                if (!w || w->Syncing()) return false;
                // An item editor of a table (the grid pack's in-place editor) types for itself.
                for (QObject* p = o->parent(); p; p = p->parent())
                    if (auto* view = qobject_cast<QAbstractItemView*>(p); view && o != view->viewport()) return false;
                // A key left to a widget that the widget did not take travels up to its
                // parents: the model has had it already.
                auto* k = static_cast<QKeyEvent*>(e);
                auto* receiver = static_cast<QWidget*>(o);
                if (k == nativeKey && nativeReceiver && receiver != nativeReceiver && receiver->isAncestorOf(nativeReceiver))
                    return false;
                const bool used = w->KeyPress(receiver, k);
                nativeKey = used ? nullptr : k;
                nativeReceiver = used ? nullptr : receiver;
                return used;
            }
            case QEvent::KeyRelease:
                // The press is over, with whatever travelling it did.
                nativeKey = nullptr;
                return false;
            case QEvent::FocusIn: {
                Window* w = WindowAt(o);
                if (w) w->FocusIn(static_cast<QWidget*>(o));
                return false;
            }
            case QEvent::ContextMenu: {
                Window* w = WindowAt(o);
                if (!w) return false;
                return w->ContextMenu(static_cast<QWidget*>(o), static_cast<QContextMenuEvent*>(e)->globalPos());
            }
            default:
                return false;
        }
    }

    Window& Open(Form& form, bool modal) {
        if (Window* old = WindowOf(&form)) old->Close();
        windows.push_back(std::make_unique<Window>(*this, form, modal));
        Window& w = *windows.back();
        SyncAll();
        w.Show();
        return w;
    }

    std::string NextShotPath(const std::string& name) {
        QDir().mkpath(Q(options.screenshotDir));
        ++shots;
        return fmt::format("{}/{:02}-{}.png", options.screenshotDir, shots, SafeName(name));
    }

    bool Grab(QWidget* top, const std::string& path) {
        if (!top || !top->isVisible()) return false;
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        const bool ok = top->grab().save(Q(path), "PNG");
        if (ok) screenshots.push_back(path);
        return ok;
    }

    static std::string NameOf(const Control& c) { return c.Name().empty() ? c.ClassName() : c.Name(); }

    // What a person would find wrong on the controls shown inside parent: one the model shows
    // that is not on screen or has no size, one reaching out of its parent's widget, two
    // siblings on each other. Pages other than the active one are turned by the caller.
    void CheckShown(Window& w, const WinControl& parent, const std::string& where, std::vector<std::string>& out) {
        std::vector<std::pair<const Control*, QWidget*>> shown;
        for (const Control* c : parent.ChildControls()) {
            if (!c->Visible() || dynamic_cast<const TabSheet*>(c)) continue;
            Binding* b = w.BindingOf(c);
            QWidget* q = b ? b->Widget() : nullptr;
            const std::string name = where + NameOf(*c);
            if (!q || !q->isVisible()) {
                out.push_back(name + ": not shown");
                continue;
            }
            const QRect r = q->geometry();
            if (r.width() <= 0 || r.height() <= 0) out.push_back(name + ": zero size");
            else if (q->parentWidget() && !q->parentWidget()->rect().contains(r))
                out.push_back(fmt::format("{}: outside its parent @{},{} {}x{} in {}x{}", name, r.x(), r.y(), r.width(),
                                          r.height(), q->parentWidget()->width(), q->parentWidget()->height()));
            shown.emplace_back(c, q);
        }
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j) {
                QWidget* a = shown[i].second;
                QWidget* b = shown[j].second;
                const QRect ga = a->geometry(), gb = b->geometry();
                if (a->parentWidget() == b->parentWidget() && ga.intersects(gb))
                    out.push_back(fmt::format("{}{} @{},{} {}x{} overlaps {} @{},{} {}x{}", where, NameOf(*shown[i].first),
                                              ga.x(), ga.y(), ga.width(), ga.height(), NameOf(*shown[j].first), gb.x(),
                                              gb.y(), gb.width(), gb.height()));
            }
        if (const auto* pc = dynamic_cast<const PageControl*>(&parent); pc && pc->ActivePage())
            CheckShown(w, *pc->ActivePage(), where, out);
        for (const auto& [c, q] : shown)
            if (const auto* k = dynamic_cast<const WinControl*>(c)) CheckShown(w, *k, where, out);
    }

    // Each page of each page control in turn, as a person turning the tabs sees it: its
    // picture and what is wrong on it; the pages shown before come back afterwards.
    void ShootPages(Window& w, WinControl& container, const std::string& name) {
        for (Control* c : container.ChildControls()) {
            if (!c->Visible()) continue;
            auto* pc = dynamic_cast<PageControl*>(c);
            if (!pc) {
                if (auto* k = dynamic_cast<WinControl*>(c); k && !dynamic_cast<TabSheet*>(c)) ShootPages(w, *k, name);
                continue;
            }
            TabSheet* before = pc->ActivePage();
            for (int i = 0; i < pc->PageCount(); ++i) {
                TabSheet* page = pc->Pages(i);
                if (!page->TabVisible()) continue;
                pc->SetActivePage(page);
                SyncAll(true);
                const std::string shot = name + "-" + NameOf(*page);
                Grab(w.Top(), NextShotPath(shot));
                if (w.GetForm()) CheckShown(w, *w.GetForm(), shot + ": ", faults);
                ShootPages(w, *page, name);
            }
            pc->SetActivePage(before);
            SyncAll(true);
        }
    }

    // The window's picture and its pages', with what is wrong on them.
    void Shoot(Window& w) {
        Form* f = w.GetForm();
        if (!f) return;
        const std::string name = f->Name().empty() ? f->ClassName() : f->Name();
        Grab(w.Top(), NextShotPath(name));
        CheckShown(w, *f, name + ": ", faults);
        ShootPages(w, *f, name);
    }

    // The screenshot run: the window's picture, then Esc (or its close button).
    void ShootAndClose(Window& w) {
        Form* f = w.GetForm();
        if (!f) return;
        Shoot(w);
        w.Fire(nullptr, [f] { Dispatch::Key(*f, VK_ESCAPE); });
        if (w.GetForm() && (f->Modal() ? !f->ModalEnded() : f->Visible())) w.Fire(nullptr, [f] { Dispatch::CloseWindow(*f); });
    }
};

DesktopInteraction::DesktopInteraction(DesktopOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
}

DesktopInteraction::~DesktopInteraction() = default;

std::vector<std::string> DesktopInteraction::Photograph(Form& form, const std::string& dir) {
    Impl& m = *impl_;
    const std::string before = m.options.screenshotDir;
    const size_t seen = m.faults.size();
    m.options.screenshotDir = dir;
    Window& w = m.Open(form, false);
    m.Shoot(w);
    w.Close();
    m.options.screenshotDir = before;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m.AfterEvent();
    return {m.faults.begin() + static_cast<std::ptrdiff_t>(seen), m.faults.end()};
}

bool DesktopInteraction::DisplayAvailable() { return ui::DisplayAvailable(); }

void DesktopInteraction::RunModal(Form& form) {
    Impl& d = *impl_;
    Window& w = d.Open(form, true);
    if (!d.options.screenshotDir.empty()) {
        d.ShootAndClose(w);
    } else if (!form.ModalEnded()) {
        QEventLoop loop;
        d.modals.push_back({&w, &loop});
        loop.exec();
        std::erase_if(d.modals, [&](const Impl::ModalRun& m) { return m.loop == &loop; });
    }
    w.Close();
    d.AfterEvent();
}

void DesktopInteraction::Shown(Form& form) {
    Impl& d = *impl_;
    Window& w = d.Open(form, false);
    if (!d.options.screenshotDir.empty()) d.ShootAndClose(w);
}

ModalResult DesktopInteraction::MessageBox(const MessageRequest& request) { return Question(request, nullptr); }

ModalResult DesktopInteraction::MessageBoxWithCheck(const MessageRequest& request, CheckBoxRequest& box) {
    return Question(request, &box);
}

ModalResult DesktopInteraction::Question(const MessageRequest& request, CheckBoxRequest* checkBox) {
    Impl& d = *impl_;
    d.SyncAll();
    QMessageBox box;
    box.setWindowTitle(Q(request.caption));
    box.setText(Q(request.text));
    switch (request.icon) {
        case MessageIcon::Error: box.setIcon(QMessageBox::Critical); break;
        case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
        case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
        default: box.setIcon(QMessageBox::NoIcon); break;
    }
    std::vector<std::pair<QAbstractButton*, ModalResult>> buttons;
    std::vector<ModalResult> results = request.buttons.empty() ? std::vector<ModalResult>{mrOk} : request.buttons;
    for (ModalResult r : results) {
        QAbstractButton* b = nullptr;
        if (QMessageBox::StandardButton sb = StandardButtonOf(r); sb != QMessageBox::NoButton) b = box.addButton(sb);
        else b = box.addButton(QString::fromLatin1(ModalResultName(r)), QMessageBox::AcceptRole);
        buttons.emplace_back(b, r);
        if (r == request.defaultButton)
            if (auto* pb = qobject_cast<QPushButton*>(b)) box.setDefaultButton(pb);
    }
    const ModalResult fallback = request.defaultButton != mrNone ? request.defaultButton : results.front();
    QCheckBox* tick = nullptr;
    if (checkBox) {
        tick = new QCheckBox(Q(checkBox->caption));
        tick->setChecked(checkBox->checked);
        if (checkBox->width > 0) tick->setMinimumWidth(checkBox->width);
        box.setCheckBox(tick);
    }
    if (!d.options.screenshotDir.empty()) {
        box.show();
        d.Grab(&box, d.NextShotPath("message"));
        box.hide();
        return fallback;
    }
    box.exec();
    if (tick) checkBox->checked = tick->isChecked();
    QAbstractButton* clicked = box.clickedButton();
    for (auto& [b, r] : buttons)
        if (b == clicked) return r;
    // Closed without a button: the cancel answer when there is one.
    return std::find(results.begin(), results.end(), mrCancel) != results.end() ? mrCancel : fallback;
}

std::optional<std::string> DesktopInteraction::InputBox(const InputRequest& request) {
    impl_->SyncAll();
    if (!impl_->options.screenshotDir.empty()) return request.value;
    QInputDialog dlg;
    dlg.setWindowTitle(Q(request.caption));
    dlg.setLabelText(Q(request.prompt));
    dlg.setTextValue(Q(request.value));
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    return S(dlg.textValue());
}

std::optional<std::vector<std::string>> DesktopInteraction::FileDialog(const FileDialogRequest& request) {
    impl_->SyncAll();
    if (!impl_->options.screenshotDir.empty()) return std::nullopt;
    QFileDialog dlg(nullptr, Q(request.title), Q(request.initialDir), FileFilter(request.filter));
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    if (request.kind == FileDialogKind::Save) {
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
    } else {
        dlg.setFileMode(request.multiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    }
    if (!request.defaultExt.empty()) dlg.setDefaultSuffix(Q(request.defaultExt));
    if (!request.fileName.empty()) dlg.selectFile(Q(request.fileName));
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    std::vector<std::string> files;
    for (const QString& f : dlg.selectedFiles()) files.push_back(S(f));
    if (files.empty()) return std::nullopt;
    return files;
}

std::optional<std::string> DesktopInteraction::SelectFolder(const FolderRequest& request) {
    impl_->SyncAll();
    if (!impl_->options.screenshotDir.empty()) return std::nullopt;
    QFileDialog dlg(nullptr, Q(request.caption), Q(request.directory.empty() ? request.root : request.directory));
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setFileMode(QFileDialog::Directory);
    dlg.setOption(QFileDialog::ShowDirsOnly);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    return S(dlg.selectedFiles().front());
}

std::optional<PrintRequest> DesktopInteraction::PrintDialog(const PrintRequest& request) {
    impl_->SyncAll();
    if (!impl_->options.screenshotDir.empty()) return std::nullopt;
    QPrinter printer;
    if (!request.printer.empty()) printer.setPrinterName(Q(request.printer));
    printer.setCopyCount(request.copies);
    QPrintDialog dlg(&printer);
    if (request.setupOnly) dlg.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    PrintRequest answer = request;
    answer.copies = printer.copyCount();
    answer.printer = S(printer.printerName());
    return answer;
}

std::string DesktopInteraction::ClipboardText() { return S(QApplication::clipboard()->text()); }

void DesktopInteraction::SetClipboardText(const std::string& text) { QApplication::clipboard()->setText(Q(text)); }

void DesktopInteraction::RunUntilClosed() {
    Impl& d = *impl_;
    auto anyShown = [&] {
        return std::any_of(d.windows.begin(), d.windows.end(), [](auto& w) { return !w->Dead(); });
    };
    if (!anyShown()) return;
    QEventLoop loop;
    QTimer check;
    check.setInterval(50);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (!anyShown()) loop.quit();
    });
    check.start();
    loop.exec();
    d.AfterEvent();
}

void DesktopInteraction::Sync() { impl_->AfterEvent(); }

bool DesktopInteraction::SaveScreenshot(const Form& form, const std::string& path) {
    Window* w = impl_->WindowOf(&form);
    return w && impl_->Grab(w->Top(), path);
}

const std::vector<std::string>& DesktopInteraction::ScreenshotFaults() const { return impl_->faults; }

const std::vector<std::string>& DesktopInteraction::Screenshots() const { return impl_->screenshots; }

QWidget* DesktopInteraction::WidgetOf(const Control& control) const {
    for (auto& w : impl_->windows) {
        if (w->Dead()) continue;
        if (w->GetForm() == &control) return w->Top();
        if (Binding* b = w->BindingOf(&control)) return b->Widget();
    }
    return nullptr;
}

}  // namespace ui::desktop
