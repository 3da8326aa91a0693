#include "platform/ui/desktop/Window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/Dispatch.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Menus.h"
#include "platform/ui/desktop/Convert.h"

namespace ui::desktop {

// ---- Binding

void Binding::Adopt(Binding& child) {
    if (QWidget* box = Container()) child.widget_->setParent(box);
}

void Binding::Disown(Binding& child) {
    if (child.widget_) {
        child.widget_->hide();
        child.widget_->deleteLater();
    }
}

QRect Binding::ClientRect() const {
    QWidget* box = Container();
    return box ? box->rect() : QRect();
}

void Binding::Fire(const std::function<void()>& input) { window_.Fire(this, input); }

void Binding::Gone() {
    if (!control_) return;
    control_ = nullptr;
    Detached();
    if (widget_) widget_->hide();
}

void Binding::Pull(bool force) {
    if (!control_ || !widget_) return;
    force = force || force_;
    force_ = false;
    Control& c = *control_;
    const bool vis = c.Visible();
    if (force || vis != visible_) {
        visible_ = vis;
        if (OwnsVisibility()) widget_->setVisible(vis);
        if (parent_) parent_->layoutDirty_ = true;
    }
    if (force || c.Enabled() != enabled_) {
        enabled_ = c.Enabled();
        widget_->setEnabled(enabled_);
    }
    if (force || c.Left() != left_ || c.Top() != top_ || c.Width() != width_ || c.Height() != height_ ||
        c.GetAlign() != align_) {
        left_ = c.Left();
        top_ = c.Top();
        width_ = c.Width();
        height_ = c.Height();
        align_ = c.GetAlign();
        if (parent_) parent_->layoutDirty_ = true;
        layoutDirty_ = true;
    }
    if (force || c.Hint() != hint_) {
        hint_ = c.Hint();
        // The toolkit's hints are "short|long"; the tip shows the short part.
        widget_->setToolTip(Q(hint_.substr(0, hint_.find('|'))));
    }
    const bool colorChanged = force || c.GetColor() != color_;
    const bool fontChanged = force || !fontSet_ || !(c.GetFont() == font_);
    if (colorChanged || fontChanged) {
        color_ = c.GetColor();
        font_ = c.GetFont();
        fontSet_ = true;
        if (fontChanged) widget_->setFont(ToQFont(font_, QApplication::font()));
        // Stock colours are the style's own; others paint the control's background and text.
        QPalette p;
        const bool filled = !IsStockBackground(color_);
        if (filled) {
            const QColor bg = ToQColor(color_);
            p.setColor(QPalette::Window, bg);
            p.setColor(QPalette::Base, bg);
            p.setColor(QPalette::Button, bg);
        }
        if (font_.FontColor != clWindowText && font_.FontColor != clDefault) {
            const QColor fc = ToQColor(font_.FontColor);
            p.setColor(QPalette::WindowText, fc);
            p.setColor(QPalette::Text, fc);
            p.setColor(QPalette::ButtonText, fc);
        }
        widget_->setPalette(p);
        widget_->setAutoFillBackground(filled);
    }
    PullKind(force);
}

void Binding::LayoutChildren() {
    layoutDirty_ = false;
    QWidget* box = Container();
    if (!box) return;
    QRect r = ClientRect();
    auto place = [](Binding* b, const QRect& g) {
        if (b->widget_ && b->widget_->geometry() != g) b->widget_->setGeometry(g);
    };
    std::vector<Binding*> kids;
    for (Binding* k : children_)
        if (!k->Dead() && k->widget_) kids.push_back(k);
    auto aligned = [&](Align a) {
        std::vector<Binding*> out;
        for (Binding* k : kids)
            if (k->control_->GetAlign() == a && k->control_->Visible()) out.push_back(k);
        return out;
    };
    auto byTop = [](Binding* a, Binding* b) { return a->control_->Top() < b->control_->Top(); };
    auto byLeft = [](Binding* a, Binding* b) { return a->control_->Left() < b->control_->Left(); };
    auto tops = aligned(Align::alTop);
    std::stable_sort(tops.begin(), tops.end(), byTop);
    // Panels the layout stood side by side, narrower than the box, keep the places it gave.
    int besideBottom = r.top();
    for (Binding* k : tops) {
        const Control& c = *k->control_;
        const int h = c.Height();
        if (c.Width() > 0 && c.Width() < r.width() - kScrollBarWidth) {
            place(k, QRect(c.Left(), c.Top(), c.Width(), h));
            besideBottom = std::max(besideBottom, c.Top() + h);
            continue;
        }
        r.setTop(std::max(r.top(), besideBottom));
        place(k, QRect(r.left(), r.top(), r.width(), h));
        r.setTop(r.top() + h);
    }
    r.setTop(std::max(r.top(), besideBottom));
    auto bottoms = aligned(Align::alBottom);
    std::stable_sort(bottoms.begin(), bottoms.end(), [&](Binding* a, Binding* b) { return byTop(b, a); });
    for (Binding* k : bottoms) {
        const int h = k->control_->Height();
        place(k, QRect(r.left(), r.bottom() + 1 - h, r.width(), h));
        r.setBottom(r.bottom() - h);
    }
    auto lefts = aligned(Align::alLeft);
    std::stable_sort(lefts.begin(), lefts.end(), byLeft);
    for (Binding* k : lefts) {
        const int w = k->control_->Width();
        place(k, QRect(r.left(), r.top(), w, r.height()));
        r.setLeft(r.left() + w);
    }
    auto rights = aligned(Align::alRight);
    std::stable_sort(rights.begin(), rights.end(), [&](Binding* a, Binding* b) { return byLeft(b, a); });
    for (Binding* k : rights) {
        const int w = k->control_->Width();
        place(k, QRect(r.right() + 1 - w, r.top(), w, r.height()));
        r.setRight(r.right() - w);
    }
    // The controls without Align take their rows above a client-aligned one (the model put it
    // below them); it keeps what is left under them.
    for (Binding* k : aligned(Align::alClient)) {
        QRect g = r;
        g.setTop(std::max(r.top(), std::min(k->control_->Top(), r.bottom())));
        place(k, g);
    }
    for (Binding* k : kids) {
        const Align a = k->control_->GetAlign();
        if (a == Align::alNone || a == Align::alCustom)
            place(k, QRect(k->control_->Left(), k->control_->Top(), std::max(k->control_->Width(), 0),
                           std::max(k->control_->Height(), 0)));
    }
}

// ---- the top-level widget

namespace {

class TopWidget : public QWidget {
public:
    explicit TopWidget(Window& w) : QWidget(nullptr, Qt::Window), window_(w) {}
    bool allowClose = false;
    std::function<void()> onResize;

protected:
    void closeEvent(QCloseEvent* e) override {
        if (allowClose) {
            e->accept();
            return;
        }
        // The model decides (OnCloseQuery, OnClose); the widget follows it.
        e->ignore();
        window_.CloseRequested();
    }
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        if (onResize) onResize();
    }

private:
    Window& window_;
};

// The form's client area, which lays its controls out again when resized.
class ClientArea : public QWidget {
public:
    explicit ClientArea(QWidget* parent) : QWidget(parent) {}
    std::function<void()> onResize;

protected:
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        if (onResize) onResize();
    }
};

// The form itself: its client area holds the controls.
class FormBinding : public Binding {
public:
    FormBinding(Window& w, Form& f, QWidget* top, QWidget* client, QWidget* menuBar)
        : Binding(w, &f), client_(client), menuBar_(menuBar) {
        widget_ = top;
        static_cast<TopWidget*>(top)->onResize = [this] { Resized(); };
    }
    QWidget* Container() const override { return client_; }
    QWidget* FocusTarget() const override { return client_; }
    // The size the window was given, as the model counts it (without the menu bar).
    void Apply() {
        auto* f = static_cast<Form*>(control_);
        size_ = QSize(f->Width() > 0 ? f->Width() : 640, f->Height() > 0 ? f->Height() : 480);
        const QSize full(size_.width(), size_.height() + MenuHeight());
        if (widget_->minimumSize() == widget_->maximumSize()) widget_->setFixedSize(full);
        else widget_->resize(full);
    }

protected:
    bool OwnsVisibility() const override { return false; }
    void PullKind(bool force) override {
        Form& f = static_cast<Form&>(*control_);
        if (force || f.Caption() != caption_) {
            caption_ = f.Caption();
            widget_->setWindowTitle(PlainCaption(caption_));
        }
        // Code that sizes the window moves the widget; a person resizing it moves the model.
        if (size_.isValid() && (f.Width() != size_.width() || f.Height() != size_.height()) && f.Width() > 0 &&
            f.Height() > 0)
            Apply();
    }

private:
    int MenuHeight() const { return menuBar_ ? menuBar_->sizeHint().height() : 0; }
    void Resized() {
        if (Dead() || !size_.isValid()) return;
        const QSize now(widget_->width(), widget_->height() - MenuHeight());
        if (now == size_) return;
        size_ = now;
        control_->SetWidth(now.width());
        control_->SetHeight(now.height());
        LayOutChildren(static_cast<Form&>(*control_));
    }
    QWidget* client_;
    QWidget* menuBar_;
    std::string caption_;
    QSize size_;
};

}  // namespace

class Window::Watcher : public Component {
public:
    explicit Watcher(Window& w) : Component(nullptr), window_(w) {}

protected:
    void Notification(Component* c, Operation op) override {
        Component::Notification(c, op);
        if (op == Operation::opRemove) window_.ComponentGone(c);
    }

private:
    Window& window_;
};

// ---- Window

Window::Window(DesktopCore& core, Form& form, bool modal)
    : core_(core), form_(&form), modal_(modal), watcher_(std::make_unique<Watcher>(*this)) {
    auto* top = new TopWidget(*this);
    top_ = top;
    top->setObjectName(Q(form.Name()));
    auto* layout = new QVBoxLayout(top);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menu_ = form.Menu();
    if (menu_) {
        menuBar_ = new QMenuBar(top);
        layout->setMenuBar(menuBar_);
        Watch(menu_);
    }
    auto* client = new ClientArea(top);
    client_ = client;
    layout->addWidget(client, 1);

    auto fb = std::make_unique<FormBinding>(*this, form, top, client, menuBar_);
    Binding* root = fb.get();
    byControl_[&form] = root;
    byWidget_[top] = root;
    bindings_.push_back(std::move(fb));
    Watch(&form);
    client->onResize = [this, root] {
        if (!root->Dead()) root->LayoutChildren();
    };
    for (Control* c : form.ChildControls()) Build(*c, root);
    if (menuBar_) BuildMenuBar();
    if (modal) top->setWindowModality(Qt::ApplicationModal);
}

Window::~Window() {
    Close();
    // Only at shutdown: otherwise the widgets went first (Close).
    if (top_) delete top_.data();
}

void Window::Watch(Component* c) {
    watcher_->FreeNotification(c);
    liveItems_.insert(c);
}

void Window::Build(Control& control, Binding* parent) {
    std::unique_ptr<Binding> b = MakeBinding(*this, control);
    Binding* raw = b.get();
    raw->parent_ = parent;
    parent->children_.push_back(raw);
    parent->Adopt(*raw);
    byControl_[&control] = raw;
    byWidget_[raw->widget_] = raw;
    bindings_.push_back(std::move(b));
    Watch(&control);
    if (auto* w = dynamic_cast<WinControl*>(&control)) {
        raw->widget_->setFocusPolicy(w->TabStop() ? Qt::ClickFocus : Qt::NoFocus);
        if (raw->Container())
            for (Control* c : w->ChildControls()) Build(*c, raw);
    } else {
        raw->widget_->setFocusPolicy(Qt::NoFocus);
    }
    if (PopupMenu* pm = control.GetPopupMenu()) Watch(pm);
}

void Window::SyncChildren(Binding& b) {
    auto* w = dynamic_cast<WinControl*>(b.control_);
    if (!w || !b.Container()) return;
    const auto& now = w->ChildControls();
    if (now.size() == b.children_.size()) {
        bool same = true;
        for (size_t i = 0; same && i < now.size(); ++i) same = b.children_[i]->control_ == now[i];
        if (same) return;
    }
    // Children that moved elsewhere.
    for (size_t i = 0; i < b.children_.size();) {
        Binding* k = b.children_[i];
        if (!k->Dead() && std::find(now.begin(), now.end(), k->control_) != now.end()) {
            ++i;
            continue;
        }
        b.children_.erase(b.children_.begin() + static_cast<long>(i));
        if (!k->Dead()) {
            byControl_.erase(k->control_);
            b.Disown(*k);
            k->Gone();
        }
    }
    if (b.children_.size() == now.size()) return;
    for (Control* c : now) {
        auto it = byControl_.find(c);
        if (it != byControl_.end() && !it->second->Dead()) continue;
        Build(*c, &b);
        BindingOf(c)->Pull(true);
        if (c->IsWinControl()) {
            // Its own children were built with it.
            std::vector<Binding*> stack{BindingOf(c)};
            while (!stack.empty()) {
                Binding* x = stack.back();
                stack.pop_back();
                x->Pull(true);
                for (Binding* k : x->children_) stack.push_back(k);
            }
        }
        b.layoutDirty_ = true;
    }
}

Binding* Window::BindingOf(const Control* c) const {
    auto it = byControl_.find(c);
    return it == byControl_.end() || it->second->Dead() ? nullptr : it->second;
}

Binding* Window::BindingAt(QWidget* w) const {
    for (; w; w = w->parentWidget()) {
        auto it = byWidget_.find(w);
        if (it != byWidget_.end()) return it->second->Dead() ? nullptr : it->second;
        if (w == top_) break;
    }
    return nullptr;
}

void Window::Show() {
    Form& f = *form_;
    // Off screen there is no screen a person sees: the windows are laid out for the one the
    // outlines assume, so that the pictures show what the outlines and the lint tell.
    QScreen* s = QApplication::primaryScreen();
    if (s && QGuiApplication::platformName() != "offscreen") {
        const QRect g = s->availableGeometry();
        LayOut(f, g.width(), g.height());
    } else {
        LayOut(f);
    }
    Pull(true);
    auto* root = static_cast<FormBinding*>(byControl_[form_]);
    root->Apply();
    const int w = top_->width(), h = top_->height();
    if (f.GetBorderStyle() == BorderStyle::bsDialog || f.GetBorderStyle() == BorderStyle::bsSingle ||
        f.GetBorderStyle() == BorderStyle::bsToolWindow)
        top_->setFixedSize(w, h);
    if (f.GetPosition() == ui::Position::poDesigned || f.GetPosition() == ui::Position::poDefaultSizeOnly) {
        top_->move(f.Left(), f.Top());
    } else if (QScreen* s = QApplication::primaryScreen()) {
        QRect g = s->availableGeometry();
        top_->move(g.center() - QPoint(w / 2, h / 2));
    }
    root->LayoutChildren();
    shown_ = true;
    // Without a window manager the first expose may come before the widgets are in place and
    // none after it: the window fills its own background and paints again once the loop runs.
    top_->setAutoFillBackground(true);
    client_->setAutoFillBackground(true);
    if (f.GetWindowState() == ui::WindowState::wsMaximized) top_->showMaximized();
    else top_->show();
    QTimer::singleShot(0, top_, [t = top_] { t->update(); });
    Pull(false);
}

void Window::Pull(bool force) {
    if (Dead() || !top_ || syncing_) return;
    syncing_ = true;
    // Controls shown or hidden by the window's code take their places again; a window in
    // which nothing the layout reads has changed keeps its places.
    if (shown_) {
        auto inputs = [this] {
            return LayoutInputs(*form_) ^ (static_cast<std::uint64_t>(form_->Width()) << 32 |
                                           static_cast<std::uint64_t>(form_->Height()));
        };
        if (inputs() != laidInputs_) {
            LayOutChildren(*form_);
            laidInputs_ = inputs();
        }
    }
    // Bindings may be added while walking; index, not iterators.
    for (size_t i = 0; i < bindings_.size(); ++i) {
        Binding* b = bindings_[i].get();
        if (b->Dead()) continue;
        b->Pull(force);
        SyncChildren(*b);
    }
    for (size_t i = 0; i < bindings_.size(); ++i) {
        Binding* b = bindings_[i].get();
        if (!b->Dead() && b->layoutDirty_) b->LayoutChildren();
    }
    if (menuBar_) PullMenuBar();
    // The focus follows the model's focused control.
    if (shown_) {
        Binding* fb = form_->ActiveControl() ? BindingOf(form_->ActiveControl()) : nullptr;
        QWidget* target = fb ? fb->FocusTarget() : nullptr;
        // Focus inside the control's own widget (an in-place editor, a combo's edit) stays.
        QWidget* now = top_->focusWidget();
        if (target && now != target && target->isVisible() && !(now && BindingAt(now) == fb)) {
            focusGuard_ = true;
            target->setFocus(Qt::OtherFocusReason);
            focusGuard_ = false;
        }
    }
    syncing_ = false;
}

void Window::ComponentGone(Component* c) {
    liveItems_.erase(c);
    if (c == form_) {
        Close();
        return;
    }
    if (c == menu_) menu_ = nullptr;
    auto it = byControl_.find(c);
    if (it == byControl_.end()) return;
    Binding* b = it->second;
    byControl_.erase(it);
    if (b->Dead()) return;
    if (b->parent_) {
        std::erase(b->parent_->children_, b);
        b->parent_->layoutDirty_ = true;
        b->parent_->Disown(*b);
    }
    b->Gone();
}

void Window::Close() {
    if (!form_) return;
    form_ = nullptr;
    for (auto& b : bindings_) b->Gone();
    if (top_) {
        static_cast<TopWidget*>(top_.data())->allowClose = true;
        top_->hide();
        // Its widgets may be delivering the very event that closed the window; the bindings
        // stay (dead) until the widgets are gone.
        top_->deleteLater();
    }
}

void Window::Fire(Binding* b, const std::function<void()>& input) {
    if (syncing_ || Dead() || (b && b->Dead())) return;
    if (b) b->Invalidate();
    ++core_.EventDepth();
    try {
        input();
    } catch (const std::exception& e) {
        // Dispatch hands failures to the application; one without an application is shown here.
        QMessageBox::critical(top_, QString(), Q(e.what()));
    } catch (...) {
        QMessageBox::critical(top_, QString(), QStringLiteral("Unknown exception"));
    }
    --core_.EventDepth();
    core_.AfterEvent();
}

bool Window::KeyPress(QWidget* receiver, QKeyEvent* e) {
    if (Dead()) return false;
    Binding* at = BindingAt(receiver);
    const bool native = at && at->NativeKey(*e);
    Form* form = form_;
    const Word vk = ToVirtualKey(*e);
    const ShiftState shift = ToShiftState(e->modifiers());
    const QList<uint> ucs = e->text().toUcs4();
    const Char ch = ucs.isEmpty() ? 0 : static_cast<Char>(ucs.front());
    const bool printable = ch >= 32 && ch != 127 && !(shift & (ssCtrl | ssAlt));
    Binding* focused = form->ActiveControl() ? BindingOf(form->ActiveControl()) : nullptr;
    if (printable && !(vk && CharOfKey(vk, shift) == ch)) {
        // Characters without a key code of their own (accents, punctuation).
        Fire(focused, [form, ch] { Dispatch::Press(*form, ch); });
    } else if (vk) {
        Word key = e->key() == Qt::Key_Backtab ? VK_TAB : vk;
        ShiftState s = e->key() == Qt::Key_Backtab ? (shift | ssShift) : shift;
        Fire(focused, [form, key, s] { Dispatch::Key(*form, key, s); });
    }
    if (at && !at->Dead() && !Dead() && at->OwnKey(*e)) return true;
    return !native;
}

void Window::FocusIn(QWidget* w) {
    if (focusGuard_ || syncing_ || Dead()) return;
    Binding* b = BindingAt(w);
    if (!b) return;
    auto* wc = dynamic_cast<WinControl*>(b->GetControl());
    if (!wc || wc == form_ || form_->ActiveControl() == wc) return;
    Fire(b, [wc] { Dispatch::Focus(*wc); });
}

bool Window::ContextMenu(QWidget* w, const QPoint& globalPos) {
    Binding* b = BindingAt(w);
    if (!b) return false;
    for (Control* c = b->GetControl(); c; c = c->Parent()) {
        if (PopupMenu* pm = c->GetPopupMenu()) {
            PopupMenuAt(*pm, globalPos);
            return true;
        }
    }
    // Edits keep no menu of their own: the model decides what text they hold.
    return true;
}

void Window::PopupMenuAt(ui::PopupMenu& menu, const QPoint& globalPos) {
    Watch(&menu);
    ui::PopupMenu* pm = &menu;
    Fire(nullptr, [pm] { Dispatch::Run(pm, [pm] { pm->Popup(0, 0); }); });
    if (Dead() || !liveItems_.count(pm)) return;
    QMenu q;
    FillMenu(&q, pm->Items());
    q.exec(globalPos);
}

void Window::CloseRequested() {
    if (Dead()) return;
    Form* f = form_;
    Fire(nullptr, [f] { Dispatch::CloseWindow(*f); });
}

void Window::ClickMenuItem(MenuItem* item) {
    if (Dead() || !liveItems_.count(item)) return;
    Fire(nullptr, [item] { Dispatch::Click(*item); });
}

void Window::FillMenu(QMenu* menu, MenuItem& item) {
    menu->clear();
    for (int i = 0; i < item.Count(); ++i) {
        MenuItem* m = item.Items(i);
        if (!m->Visible()) continue;
        Watch(m);
        if (m->IsLine()) {
            menu->addSeparator();
            continue;
        }
        QString text = Q(m->Caption());
        if (m->GetShortCut() != scNone) text += u'\t' + Q(ShortCutToText(m->GetShortCut()));
        if (m->Count() > 0) {
            QMenu* sub = menu->addMenu(text);
            sub->setEnabled(m->Enabled());
            FillMenu(sub, *m);
            continue;
        }
        QAction* a = menu->addAction(text);
        a->setEnabled(m->Enabled());
        a->setCheckable(m->Checked());
        a->setChecked(m->Checked());
        if (!m->Hint().empty()) a->setToolTip(Q(m->Hint()));
        QObject::connect(a, &QAction::triggered, a, [this, m] { ClickMenuItem(m); });
    }
}

void Window::BuildMenuBar() {
    menuBar_->clear();
    if (!menu_) return;
    MenuItem& root = menu_->Items();
    for (int i = 0; i < root.Count(); ++i) {
        MenuItem* m = root.Items(i);
        Watch(m);
        if (m->Count() == 0) {
            QAction* a = menuBar_->addAction(Q(m->Caption()));
            QObject::connect(a, &QAction::triggered, a, [this, m] { ClickMenuItem(m); });
            continue;
        }
        QMenu* sub = menuBar_->addMenu(Q(m->Caption()));
        // Built as it opens, so it shows the items as they are now.
        QObject::connect(sub, &QMenu::aboutToShow, sub, [this, sub, m] {
            if (!Dead() && liveItems_.count(m)) FillMenu(sub, *m);
        });
    }
    menuSig_.clear();
}

void Window::PullMenuBar() {
    if (!menu_) {
        menuBar_->clear();
        return;
    }
    // The bar's own entries follow the top-level items' captions, states and count.
    std::string sig;
    MenuItem& root = menu_->Items();
    for (int i = 0; i < root.Count(); ++i) {
        MenuItem* m = root.Items(i);
        sig += m->Caption() + (m->Enabled() ? "1" : "0") + (m->Visible() ? "1" : "0") + (m->Count() ? "+" : "-") + "\n";
    }
    if (sig == menuSig_) return;
    BuildMenuBar();
    menuSig_ = sig;
    const auto actions = menuBar_->actions();
    int k = 0;
    for (int i = 0; i < root.Count() && k < actions.size(); ++i, ++k) {
        actions[k]->setEnabled(root.Items(i)->Enabled());
        actions[k]->setVisible(root.Items(i)->Visible());
    }
}

}  // namespace ui::desktop
