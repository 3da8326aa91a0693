// The widget of each kind of control, and how it follows its model.
#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QKeyEvent>
#include <QTreeWidget>
#include <algorithm>

#include "platform/core/Text.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/desktop/Convert.h"
#include "platform/ui/desktop/Glyphs.h"
#include "platform/ui/desktop/Window.h"

namespace ui::desktop {

void ActOn(Control& control, const std::function<void()>& action) {
    if (auto* w = dynamic_cast<WinControl*>(&control); w && w->TabStop() && w->CanFocus()) {
        if (!Dispatch::Focus(*w)) return;
    }
    Dispatch::Act(control, action);
}

namespace {

// Moving keys of lists and trees: the widget moves, the model hears of the new item.
bool IsMoveKey(const QKeyEvent& e) {
    switch (e.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            return !(e.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        default:
            return false;
    }
}

// A widget that tells its binding when it is resized or painted.
template <class Base>
class Hooked : public Base {
public:
    using Base::Base;
    std::function<void()> onResize;
    std::function<void(QPainter&)> onPaint;
    std::function<void()> onPopup;

protected:
    void resizeEvent(QResizeEvent* e) override {
        Base::resizeEvent(e);
        if (onResize) onResize();
    }
    void paintEvent(QPaintEvent* e) override {
        Base::paintEvent(e);
        if (onPaint) {
            QPainter p(this);
            onPaint(p);
        }
    }
};

// A combo box that runs the model's drop-down handler before its list opens.
class DropCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> beforePopup;
    void showPopup() override {
        if (beforePopup) beforePopup();
        QComboBox::showPopup();
    }
};

const core::FormatSettings& FormatsOf(const Control& c) {
    if (Application* a = c.GetApplication()) return a->GetFormatSettings();
    static const core::FormatSettings pt = core::FormatSettings::PtBR();
    return pt;
}

// ---- containers

class ContainerBinding : public Binding {
public:
    ContainerBinding(Window& w, Control& c, QWidget* box) : Binding(w, &c) {
        widget_ = box;
        if (auto* f = dynamic_cast<Hooked<QFrame>*>(box)) f->onResize = [this] { LayoutIfAlive(); };
        if (auto* g = dynamic_cast<Hooked<QGroupBox>*>(box)) g->onResize = [this] { LayoutIfAlive(); };
        if (auto* g = dynamic_cast<Hooked<QWidget>*>(box)) g->onResize = [this] { LayoutIfAlive(); };
    }
    QWidget* Container() const override { return widget_; }

protected:
    void LayoutIfAlive() {
        if (!Dead()) LayoutChildren();
    }
};

class PanelBinding : public ContainerBinding {
public:
    PanelBinding(Window& w, Control& c, bool framed) : ContainerBinding(w, c, new Hooked<QFrame>()) {
        auto* f = static_cast<Hooked<QFrame>*>(widget_);
        if (framed) f->setFrameStyle(QFrame::Panel | QFrame::Raised);
        if (dynamic_cast<Panel*>(&c)) {
            f->onPaint = [this](QPainter& p) {
                auto* panel = dynamic_cast<Panel*>(control_);
                if (!panel || panel->Caption().empty()) return;
                p.drawText(widget_->rect().adjusted(3, 3, -3, -3), static_cast<int>(ToQAlign(panel->GetAlignment())),
                           PlainCaption(panel->Caption()));
            };
        }
    }

protected:
    // The layout counts no frame: aligned children take the whole panel, as it placed them.
    QRect ClientRect() const override { return widget_->rect(); }
    void PullKind(bool force) override {
        if (force || control_->Caption() != caption_) {
            caption_ = control_->Caption();
            widget_->update();
        }
    }

private:
    std::string caption_;
};

class GroupBoxBinding : public ContainerBinding {
public:
    GroupBoxBinding(Window& w, Control& c) : ContainerBinding(w, c, new Hooked<QGroupBox>()) {}

protected:
    QRect ClientRect() const override { return widget_->rect().adjusted(2, 16, -2, -2); }
    void PullKind(bool force) override {
        if (force || control_->Caption() != caption_) {
            caption_ = control_->Caption();
            static_cast<QGroupBox*>(widget_)->setTitle(Q(caption_));
        }
    }

private:
    std::string caption_;
};

// A page whose contents run past its lower edge scrolls over them, as the layout said.
class TabSheetBinding : public Binding {
public:
    TabSheetBinding(Window& w, Control& c) : Binding(w, &c) {
        auto* area = new Hooked<QScrollArea>();
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(false);
        content_ = new QWidget();
        area->setWidget(content_);
        area->onResize = [this] {
            if (!Dead()) LayoutChildren();
        };
        widget_ = area;
    }
    QWidget* Container() const override { return content_; }
    void LayoutChildren() override {
        auto* area = static_cast<QScrollArea*>(widget_);
        const int rolada = control_ ? dynamic_cast<WinControl&>(*control_).ScrollHeight() : 0;
        // The layout put what a scrolling page holds beside its vertical bar: it scrolls up
        // and down only.
        const auto barra = rolada > 0 ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
        if (area->horizontalScrollBarPolicy() != barra) area->setHorizontalScrollBarPolicy(barra);
        const QSize visto = area->viewport()->size();
        const QSize conteudo(visto.width(), std::max(visto.height(), rolada));
        if (content_->size() != conteudo) content_->resize(conteudo);
        Binding::LayoutChildren();
        if (rolada <= 0) return;
        // The layout placed every child over the whole height it scrolls over.
        for (Binding* k : children_) {
            if (k->Dead() || !k->Widget()) continue;
            const Control* c = k->GetControl();
            const QRect g(c->Left(), c->Top(), std::max(c->Width(), 0), std::max(c->Height(), 0));
            if (k->Widget()->geometry() != g) k->Widget()->setGeometry(g);
        }
    }

protected:
    bool OwnsVisibility() const override { return false; }

private:
    QWidget* content_ = nullptr;
};

class PageControlBinding : public Binding {
public:
    PageControlBinding(Window& w, PageControl& pc) : Binding(w, &pc) {
        auto* tabs = new QTabWidget();
        widget_ = tabs;
        if (pc.InheritsFrom("TNotebook")) tabs->tabBar()->hide();
        // The tab widget has already switched; the model decides and the widget follows it.
        QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [this](int index) {
            auto* pc = dynamic_cast<PageControl*>(control_);
            QWidget* page = static_cast<QTabWidget*>(widget_)->widget(index);
            TabSheet* sheet = nullptr;
            for (Binding* k : children_)
                if (k->Widget() == page) sheet = dynamic_cast<TabSheet*>(k->GetControl());
            if (!pc || !sheet || sheet == pc->ActivePage()) return;
            Fire([pc, sheet] { ActOn(*pc, [pc, sheet] { pc->SelectTab(sheet); }); });
        });
    }
    QWidget* Container() const override { return widget_; }
    void Adopt(Binding& child) override {
        auto* sheet = dynamic_cast<TabSheet*>(child.GetControl());
        auto* tabs = static_cast<QTabWidget*>(widget_);
        if (sheet && sheet->GetPageControl() == control_) {
            // Adding a tab may make it current; that is no choice of the person.
            tabs->blockSignals(true);
            tabs->addTab(child.Widget(), Q(sheet->Caption()));
            tabs->blockSignals(false);
        }
        else child.Widget()->setParent(tabs);
    }
    void LayoutChildren() override {
        // The tab widget places its pages; other children keep the model's place.
        for (Binding* k : children_) {
            if (k->Dead() || dynamic_cast<TabSheet*>(k->GetControl())) continue;
            Control* c = k->GetControl();
            k->Widget()->setGeometry(c->Left(), c->Top(), c->Width(), c->Height());
        }
        for (Binding* k : children_)
            if (!k->Dead() && dynamic_cast<TabSheet*>(k->GetControl())) k->LayoutChildren();
    }

protected:
    void PullKind(bool /*force*/) override {
        auto* pc = static_cast<PageControl*>(control_);
        auto* tabs = static_cast<QTabWidget*>(widget_);
        for (Binding* k : children_) {
            auto* sheet = dynamic_cast<TabSheet*>(k->GetControl());
            if (!sheet) continue;
            const int i = tabs->indexOf(k->Widget());
            if (i < 0) continue;
            if (tabs->tabText(i) != Q(sheet->Caption())) tabs->setTabText(i, Q(sheet->Caption()));
            const bool vis = sheet->TabVisible() && sheet->Visible();
            if (tabs->isTabVisible(i) != vis) tabs->setTabVisible(i, vis);
        }
        Binding* active = nullptr;
        for (Binding* k : children_)
            if (k->GetControl() == pc->ActivePage()) active = k;
        if (active && tabs->currentWidget() != active->Widget()) {
            tabs->blockSignals(true);
            tabs->setCurrentWidget(active->Widget());
            tabs->blockSignals(false);
        }
    }
};

// Tool bars place their buttons one after another, as the toolkit's did.
class ToolBarBinding : public ContainerBinding {
public:
    ToolBarBinding(Window& w, Control& c) : ContainerBinding(w, c, new Hooked<QFrame>()) {
        static_cast<QFrame*>(widget_)->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    }
    void LayoutChildren() override {
        auto* bar = static_cast<ToolBar*>(control_);
        std::vector<Binding*> kids;
        for (Binding* k : children_)
            if (!k->Dead() && k->GetControl()->Visible()) kids.push_back(k);
        std::stable_sort(kids.begin(), kids.end(),
                         [](Binding* a, Binding* b) { return a->GetControl()->Left() < b->GetControl()->Left(); });
        int x = 1;
        for (Binding* k : kids) {
            Control* c = k->GetControl();
            const int w = c->Width() > 0 ? c->Width() : bar->ButtonWidth();
            const int h = c->Height() > 0 ? c->Height() : bar->ButtonHeight();
            k->Widget()->setGeometry(x, 1, w, h);
            x += w;
        }
        for (Binding* k : kids) k->LayoutChildren();
    }
};

class StatusBarBinding : public Binding {
public:
    StatusBarBinding(Window& w, StatusBar& s) : Binding(w, &s) {
        auto* f = new QFrame();
        f->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        new QHBoxLayout(f);
        f->layout()->setContentsMargins(2, 0, 2, 0);
        widget_ = f;
    }

protected:
    void PullKind(bool force) override {
        auto* s = static_cast<StatusBar*>(control_);
        std::vector<std::string> texts = s->SimplePanel() ? std::vector<std::string>{s->SimpleText()} : s->Panels();
        if (!force && texts == texts_) return;
        texts_ = texts;
        QLayout* l = widget_->layout();
        while (QLayoutItem* item = l->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        for (const auto& t : texts) {
            auto* label = new QLabel(Q(t), widget_);
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            l->addWidget(label);
        }
    }

private:
    std::vector<std::string> texts_;
};

// ---- simple controls

class LabelBinding : public Binding {
public:
    LabelBinding(Window& w, Control& c) : Binding(w, &c) { widget_ = new QLabel(); }

protected:
    void PullKind(bool force) override {
        auto* q = static_cast<QLabel*>(widget_);
        if (force || control_->Caption() != caption_) {
            caption_ = control_->Caption();
            q->setText(PlainCaption(caption_));
        }
        if (auto* l = dynamic_cast<Label*>(control_)) {
            const Qt::Alignment a = (ToQAlign(l->GetAlignment()) & Qt::AlignHorizontal_Mask) |
                                    (l->WordWrap() ? Qt::AlignTop : Qt::AlignVCenter);
            if (q->alignment() != a) q->setAlignment(a);
            if (q->wordWrap() != l->WordWrap()) q->setWordWrap(l->WordWrap());
        }
    }

private:
    std::string caption_;
};

class BevelBinding : public Binding {
public:
    BevelBinding(Window& w, Control& c) : Binding(w, &c) {
        auto* f = new QFrame();
        f->setFrameStyle(QFrame::Box | QFrame::Sunken);
        widget_ = f;
    }
};

class ImageBinding : public Binding {
public:
    ImageBinding(Window& w, Image& c) : Binding(w, &c) { widget_ = new QLabel(); }

protected:
    void PullKind(bool force) override {
        auto* img = static_cast<Image*>(control_);
        auto* q = static_cast<QLabel*>(widget_);
        if (force || img->Picture() != bytes_ || img->Stretch() != stretch_) {
            bytes_ = img->Picture();
            stretch_ = img->Stretch();
            QPixmap px;
            px.loadFromData(bytes_.data(), static_cast<uint>(bytes_.size()));
            q->setPixmap(px);
            q->setScaledContents(stretch_);
        }
    }

private:
    std::vector<unsigned char> bytes_;
    bool stretch_ = false;
};

class ProgressBinding : public Binding {
public:
    ProgressBinding(Window& w, ProgressBar& c) : Binding(w, &c) { widget_ = new QProgressBar(); }

protected:
    void PullKind(bool) override {
        auto* p = static_cast<ProgressBar*>(control_);
        auto* q = static_cast<QProgressBar*>(widget_);
        if (q->minimum() != p->Min() || q->maximum() != p->Max()) q->setRange(p->Min(), std::max(p->Min(), p->Max()));
        if (q->value() != p->Position()) q->setValue(p->Position());
    }
};

class ButtonBinding : public Binding {
public:
    ButtonBinding(Window& w, Control& c) : Binding(w, &c) {
        auto* b = new QPushButton();
        b->setAutoDefault(false);
        widget_ = b;
        QObject::connect(b, &QPushButton::clicked, b, [this] {
            Control* c = control_;
            Fire([c] { Dispatch::Click(*c); });
        });
    }

protected:
    void PullKind(bool force) override {
        auto* q = static_cast<QPushButton*>(widget_);
        if (force || control_->Caption() != caption_) {
            caption_ = control_->Caption();
            q->setText(Q(caption_));
        }
        if (auto* b = dynamic_cast<Button*>(control_); b && q->isDefault() != b->Default()) q->setDefault(b->Default());
    }

private:
    std::string caption_;
};

// Speed buttons and tool buttons: flat buttons with hints that take no focus.
class ToolButtonBinding : public Binding {
public:
    ToolButtonBinding(Window& w, Control& c) : Binding(w, &c) {
        auto* b = new QToolButton();
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        widget_ = b;
        QObject::connect(b, &QToolButton::clicked, b, [this] {
            Control* c = control_;
            Fire([c] { Dispatch::Click(*c); });
        });
    }

protected:
    void PullKind(bool force) override {
        auto* q = static_cast<QToolButton*>(widget_);
        if (force || control_->Caption() != caption_) {
            caption_ = control_->Caption();
            q->setText(Q(caption_));
        }
        bool down = false, checkable = false, flat = false;
        if (auto* s = dynamic_cast<SpeedButton*>(control_)) {
            PullGlyph(*q, s->Glyph(), force);
            down = s->Down();
            checkable = s->GroupIndex() != 0;
            flat = s->Flat();
        } else if (auto* t = dynamic_cast<ToolButton*>(control_)) {
            down = t->Down();
            checkable = t->Style() == ToolButtonStyle::tbsCheck;
            flat = true;
            const bool separator =
                t->Style() == ToolButtonStyle::tbsSeparator || t->Style() == ToolButtonStyle::tbsDivider;
            if (separator && q->isEnabled()) q->setEnabled(false);
        }
        if (q->isCheckable() != checkable) q->setCheckable(checkable);
        if (checkable && q->isChecked() != down) q->setChecked(down);
        if (q->autoRaise() != flat) q->setAutoRaise(flat);
    }

private:
    void PullGlyph(QToolButton& q, ButtonGlyph glyph, bool force) {
        if (force || glyph != glyph_) {
            glyph_ = glyph;
            q.setIcon(GlyphIcon(glyph));
        }
        const Qt::ToolButtonStyle style = glyph == ButtonGlyph::glNone ? Qt::ToolButtonTextOnly
                                          : caption_.empty()           ? Qt::ToolButtonIconOnly
                                                                       : Qt::ToolButtonTextBesideIcon;
        if (q.toolButtonStyle() != style) q.setToolButtonStyle(style);
    }

    std::string caption_;
    ButtonGlyph glyph_ = ButtonGlyph::glNone;
};

class EditBinding : public Binding {
public:
    EditBinding(Window& w, CustomEdit& e) : Binding(w, &e) {
        auto* line = new QLineEdit();
        line->setContextMenuPolicy(Qt::PreventContextMenu);
        widget_ = line;
        if (dynamic_cast<CurrencyEdit*>(&e) || dynamic_cast<SpinEdit*>(&e)) line->setAlignment(Qt::AlignRight);
        if (dynamic_cast<DateEdit*>(&e) || dynamic_cast<DBDateEdit*>(&e)) AddCalendar(*line);
    }

protected:
    void PullKind(bool force) override {
        auto* e = static_cast<CustomEdit*>(control_);
        auto* q = static_cast<QLineEdit*>(widget_);
        const std::string text = e->Text();
        if (force || text != text_) {
            text_ = text;
            const QString t = Q(text);
            if (q->text() != t) {
                q->setText(t);
                q->setCursorPosition(static_cast<int>(t.size()));
            }
        }
        if (q->isReadOnly() != e->ReadOnly()) q->setReadOnly(e->ReadOnly());
        const auto mode = e->PasswordChar() ? QLineEdit::Password : QLineEdit::Normal;
        if (q->echoMode() != mode) q->setEchoMode(mode);
    }

private:
    // The date edits' button: a calendar whose pick is typed into the edit.
    void AddCalendar(QLineEdit& line) {
        auto* action = line.addAction(QApplication::style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
        QObject::connect(action, &QAction::triggered, &line, [this, &line] {
            auto* cal = new QCalendarWidget(&line);
            cal->setWindowFlags(Qt::Popup);
            cal->setAttribute(Qt::WA_DeleteOnClose);
            cal->move(line.mapToGlobal(QPoint(0, line.height())));
            QObject::connect(cal, &QCalendarWidget::clicked, cal, [this, cal](QDate d) {
                cal->close();
                auto* e = dynamic_cast<CustomEdit*>(control_);
                if (!e || e->ReadOnly()) return;
                const core::DateTime dt = core::DateTime::FromDate(d.year(), d.month(), d.day());
                const std::string text = core::text::DateToStr(dt, FormatsOf(*e));
                Fire([e, text] {
                    if (!Dispatch::Focus(*e)) return;
                    Dispatch::Act(*e, [e] { e->SelectAll(); });
                    Dispatch::Type(*e, text);
                });
            });
            cal->show();
        });
    }
    std::string text_;
};

// A rich text box's lines in their colour and weight.
void PintaLinhas(const RichEdit& r, QPlainTextEdit& q) {
    int i = 0;
    for (QTextBlock b = q.document()->begin(); b.isValid(); b = b.next(), ++i) {
        const TextAttributes a = r.LineAttributes(static_cast<size_t>(i));
        if (a == TextAttributes{}) continue;
        QTextCursor c(b);
        c.select(QTextCursor::BlockUnderCursor);
        QTextCharFormat f;
        f.setForeground(ToQColor(a.color));
        f.setFontWeight(a.bold ? QFont::Bold : QFont::Normal);
        c.mergeCharFormat(f);
    }
}

class MemoBinding : public Binding {
public:
    MemoBinding(Window& w, CustomMemo& m) : Binding(w, &m) {
        auto* q = new QPlainTextEdit();
        q->setContextMenuPolicy(Qt::PreventContextMenu);
        widget_ = q;
    }

protected:
    void PullKind(bool force) override {
        auto* m = static_cast<CustomMemo*>(control_);
        auto* q = static_cast<QPlainTextEdit*>(widget_);
        const std::string text = m->Text();
        if (force || text != text_) {
            text_ = text;
            QString t = Q(text);
            t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            if (q->toPlainText() != t) {
                q->setPlainText(t);
                if (const auto* r = dynamic_cast<const RichEdit*>(m)) PintaLinhas(*r, *q);
                q->moveCursor(QTextCursor::End);
            }
        }
        if (q->isReadOnly() != m->ReadOnly()) q->setReadOnly(m->ReadOnly());
        const auto wrap = m->WordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap;
        if (q->lineWrapMode() != wrap) q->setLineWrapMode(wrap);
        const ScrollStyle barras = m->ScrollBars();
        const bool vertical = barras == ScrollStyle::ssVertical || barras == ScrollStyle::ssBoth;
        const bool horizontal = barras == ScrollStyle::ssHorizontal || barras == ScrollStyle::ssBoth;
        q->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        q->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    }

private:
    std::string text_;
};

class CheckBoxBinding : public Binding {
public:
    CheckBoxBinding(Window& w, CustomCheckBox& c) : Binding(w, &c) {
        auto* q = new QCheckBox();
        widget_ = q;
        QObject::connect(q, &QCheckBox::clicked, q, [this] {
            Control* c = control_;
            Fire([c] { Dispatch::Click(*c); });
        });
    }

protected:
    void PullKind(bool force) override {
        auto* c = static_cast<CustomCheckBox*>(control_);
        auto* q = static_cast<QCheckBox*>(widget_);
        if (force || c->Caption() != caption_) {
            caption_ = c->Caption();
            q->setText(Q(caption_));
        }
        q->setTristate(c->AllowGrayed() || c->State() == CheckBoxState::cbGrayed);
        const Qt::CheckState s = c->State() == CheckBoxState::cbChecked   ? Qt::Checked
                                 : c->State() == CheckBoxState::cbGrayed ? Qt::PartiallyChecked
                                                                          : Qt::Unchecked;
        if (q->checkState() != s) {
            q->blockSignals(true);
            q->setCheckState(s);
            q->blockSignals(false);
        }
    }

private:
    std::string caption_;
};

class RadioButtonBinding : public Binding {
public:
    RadioButtonBinding(Window& w, RadioButton& c) : Binding(w, &c) {
        auto* q = new QRadioButton();
        q->setAutoExclusive(false);
        widget_ = q;
        QObject::connect(q, &QRadioButton::clicked, q, [this] {
            Control* c = control_;
            Fire([c] { Dispatch::Click(*c); });
        });
    }

protected:
    void PullKind(bool force) override {
        auto* c = static_cast<RadioButton*>(control_);
        auto* q = static_cast<QRadioButton*>(widget_);
        if (force || c->Caption() != caption_) {
            caption_ = c->Caption();
            q->setText(Q(caption_));
        }
        if (q->isChecked() != c->Checked()) {
            q->blockSignals(true);
            q->setChecked(c->Checked());
            q->blockSignals(false);
        }
    }

private:
    std::string caption_;
};

class RadioGroupBinding : public Binding {
public:
    RadioGroupBinding(Window& w, CustomRadioGroup& g) : Binding(w, &g) {
        auto* box = new QGroupBox();
        // Items as close as the layout measured them: a line each under the title.
        auto* grid = new QGridLayout(box);
        grid->setContentsMargins(6, 2, 6, 2);
        grid->setVerticalSpacing(0);
        widget_ = box;
    }

protected:
    void PullKind(bool force) override {
        auto* g = static_cast<CustomRadioGroup*>(control_);
        auto* box = static_cast<QGroupBox*>(widget_);
        if (force || g->Caption() != caption_) {
            caption_ = g->Caption();
            box->setTitle(Q(caption_));
        }
        std::vector<std::string> items(g->Items().begin(), g->Items().end());
        if (force || items != items_ || g->Columns() != columns_) {
            items_ = items;
            columns_ = g->Columns();
            for (QRadioButton* b : buttons_) delete b;
            buttons_.clear();
            auto* grid = static_cast<QGridLayout*>(box->layout());
            const int cols = std::max(1, columns_);
            const int rows = (static_cast<int>(items_.size()) + cols - 1) / cols;
            for (size_t i = 0; i < items_.size(); ++i) {
                auto* b = new QRadioButton(Q(items_[i]), box);
                b->setAutoExclusive(false);
                b->setFocusPolicy(Qt::NoFocus);
                const int index = static_cast<int>(i);
                grid->addWidget(b, rows ? index % rows : 0, rows ? index / rows : 0);
                QObject::connect(b, &QRadioButton::clicked, b, [this, index] {
                    auto* g = dynamic_cast<CustomRadioGroup*>(control_);
                    if (!g) return;
                    Fire([g, index] { ActOn(*g, [g, index] { g->SelectItem(index); }); });
                });
                buttons_.push_back(b);
            }
        }
        for (size_t i = 0; i < buttons_.size(); ++i) {
            const bool on = static_cast<int>(i) == g->ItemIndex();
            if (buttons_[i]->isChecked() != on) buttons_[i]->setChecked(on);
            const bool enabled = g->ItemEnabled(static_cast<int>(i));
            if (buttons_[i]->isEnabled() != enabled) buttons_[i]->setEnabled(enabled);
        }
    }

private:
    std::string caption_;
    std::vector<std::string> items_;
    int columns_ = 1;
    std::vector<QRadioButton*> buttons_;
};

class ComboBinding : public Binding {
public:
    ComboBinding(Window& w, CustomComboBox& c) : Binding(w, &c) {
        auto* q = new DropCombo();
        q->setContextMenuPolicy(Qt::PreventContextMenu);
        widget_ = q;
        q->beforePopup = [this] {
            auto* c = dynamic_cast<CustomComboBox*>(control_);
            if (c && c->OnDropDown) Fire([c] { Dispatch::Run(c, [c] { c->OnDropDown(c); }); });
        };
        QObject::connect(q, &QComboBox::activated, q, [this](int index) {
            auto* c = dynamic_cast<CustomComboBox*>(control_);
            if (!c) return;
            Fire([c, index] { ActOn(*c, [c, index] { c->SelectItem(index); }); });
        });
    }
    QWidget* FocusTarget() const override {
        auto* q = static_cast<QComboBox*>(widget_);
        return q->lineEdit() ? static_cast<QWidget*>(q->lineEdit()) : q;
    }

protected:
    void PullKind(bool force) override {
        auto* c = static_cast<CustomComboBox*>(control_);
        auto* q = static_cast<QComboBox*>(widget_);
        q->blockSignals(true);
        const bool editable = c->Style() != ComboBoxStyle::csDropDownList;
        if (q->isEditable() != editable) {
            q->setEditable(editable);
            if (q->lineEdit()) q->lineEdit()->setContextMenuPolicy(Qt::PreventContextMenu);
        }
        std::vector<std::string> items(c->Items().begin(), c->Items().end());
        if (force || items != items_) {
            items_ = items;
            q->clear();
            for (const auto& s : items_) q->addItem(Q(s));
        }
        // An owner-drawn box's disabled items come grey and cannot be picked.
        if (auto* modelo = qobject_cast<QStandardItemModel*>(q->model()))
            for (int i = 0; i < modelo->rowCount(); ++i) {
                const DrawItemState estado = c->DrawItem(i);
                QStandardItem* item = modelo->item(i);
                item->setEnabled(estado.Enabled);
                if (estado.FontColor != clWindowText) item->setForeground(ToQColor(estado.FontColor));
            }
        if (q->currentIndex() != c->ItemIndex()) q->setCurrentIndex(c->ItemIndex());
        if (editable && q->lineEdit() && q->lineEdit()->text() != Q(c->Text())) q->lineEdit()->setText(Q(c->Text()));
        q->blockSignals(false);
    }

private:
    std::vector<std::string> items_;
};

class LookupComboBinding : public Binding {
public:
    LookupComboBinding(Window& w, DBLookupComboBox& c) : Binding(w, &c) {
        auto* q = new DropCombo();
        widget_ = q;
        q->beforePopup = [this] { FillList(); };
        QObject::connect(q, &QComboBox::activated, q, [this](int index) {
            auto* c = dynamic_cast<DBLookupComboBox*>(control_);
            if (!c || index < 0 || index >= static_cast<int>(keys_.size())) return;
            const core::Variant key = keys_[static_cast<size_t>(index)];
            Fire([c, key] { ActOn(*c, [c, key] { c->SelectKey(key); }); });
        });
    }

protected:
    void PullKind(bool force) override {
        auto* c = static_cast<DBLookupComboBox*>(control_);
        auto* q = static_cast<QComboBox*>(widget_);
        // An open list stays as it was read.
        if (q->view()->isVisible()) return;
        const std::string text = c->Text();
        if (!force && !listed_ && text == text_) return;
        // Closed, it shows the text of the key; the list is read when it opens.
        text_ = text;
        listed_ = false;
        q->blockSignals(true);
        q->clear();
        keys_.clear();
        q->addItem(Q(text));
        keys_.push_back(c->KeyValue());
        q->setCurrentIndex(0);
        q->blockSignals(false);
    }

private:
    void FillList() {
        auto* c = dynamic_cast<DBLookupComboBox*>(control_);
        if (!c) return;
        auto* q = static_cast<QComboBox*>(widget_);
        db::DataSet* ds = c->ListSource() ? c->ListSource()->GetDataSet() : nullptr;
        if (!ds || !ds->Active()) return;
        db::Field* key = ds->FindField(c->KeyField());
        db::Field* list = ds->FindField(c->ListField().substr(0, c->ListField().find(';')));
        if (!key || !list) return;
        const auto& fs = FormatsOf(*c);
        q->blockSignals(true);
        q->clear();
        keys_.clear();
        int current = -1;
        for (int r = 1; r <= ds->RecordCount(); ++r) {
            core::Variant k = ds->RowValue(r, *key);
            q->addItem(Q(ShownText(ds->RowValue(r, *list), fs)));
            if (!c->KeyValue().IsNull() && k.AsString(fs) == c->KeyValue().AsString(fs)) current = r - 1;
            keys_.push_back(std::move(k));
        }
        q->setCurrentIndex(current);
        q->blockSignals(false);
        listed_ = true;
    }
    std::string text_;
    bool listed_ = false;
    std::vector<core::Variant> keys_;
};

class ListBoxBinding : public Binding {
public:
    ListBoxBinding(Window& w, ListBox& l) : Binding(w, &l) {
        auto* q = new QListWidget();
        q->setSelectionMode(QAbstractItemView::NoSelection);
        widget_ = q;
        QObject::connect(q, &QListWidget::itemClicked, q, [this](QListWidgetItem* item) {
            auto* l = dynamic_cast<ListBox*>(control_);
            if (!l || pulling_) return;
            const int row = static_cast<QListWidget*>(widget_)->row(item);
            const ShiftState shift = ToShiftState(QApplication::keyboardModifiers());
            Fire([l, row, shift] { ActOn(*l, [l, row, shift] { l->ClickItem(row, shift); }); });
        });
        QObject::connect(q, &QListWidget::currentRowChanged, q, [this](int row) {
            auto* l = dynamic_cast<ListBox*>(control_);
            // Mouse clicks come as itemClicked, with their shift state.
            if (!l || pulling_ || row < 0 || row == l->ItemIndex() || QApplication::mouseButtons() != Qt::NoButton) return;
            Fire([l, row] { ActOn(*l, [l, row] { l->ClickItem(row, 0); }); });
        });
        QObject::connect(q, &QListWidget::itemChanged, q, [this](QListWidgetItem* item) {
            auto* l = dynamic_cast<CheckListBox*>(control_);
            if (!l || pulling_) return;
            const int row = static_cast<QListWidget*>(widget_)->row(item);
            if ((item->checkState() == Qt::Checked) == l->Checked(row)) return;
            Fire([l, row] { ActOn(*l, [l, row] { l->ToggleCheck(row); }); });
        });
    }

    bool NativeKey(const QKeyEvent& e) const override { return IsMoveKey(e); }

protected:
    void PullKind(bool force) override {
        auto* l = static_cast<ListBox*>(control_);
        auto* q = static_cast<QListWidget*>(widget_);
        auto* checks = dynamic_cast<CheckListBox*>(l);
        pulling_ = true;
        std::vector<std::string> items(l->Items().begin(), l->Items().end());
        if (force || items != items_) {
            items_ = items;
            q->clear();
            for (const auto& s : items_) {
                auto* item = new QListWidgetItem(Q(s), q);
                if (checks) item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            }
        }
        const QColor hi = QApplication::palette().color(QPalette::Highlight);
        const QColor hiText = QApplication::palette().color(QPalette::HighlightedText);
        for (int i = 0; i < q->count(); ++i) {
            QListWidgetItem* item = q->item(i);
            const bool sel = l->MultiSelect() ? l->Selected(i) : i == l->ItemIndex();
            item->setBackground(sel ? QBrush(hi) : QBrush());
            item->setForeground(sel ? QBrush(hiText) : QBrush());
            if (checks) item->setCheckState(checks->Checked(i) ? Qt::Checked : Qt::Unchecked);
        }
        if (q->currentRow() != l->ItemIndex()) q->setCurrentRow(l->ItemIndex(), QItemSelectionModel::NoUpdate);
        pulling_ = false;
    }

private:
    std::vector<std::string> items_;
    bool pulling_ = false;
};

class TreeBinding : public Binding {
public:
    TreeBinding(Window& w, TreeView& t) : Binding(w, &t) {
        auto* q = new QTreeWidget();
        q->setHeaderHidden(true);
        widget_ = q;
        QObject::connect(q, &QTreeWidget::currentItemChanged, q, [this](QTreeWidgetItem* item, QTreeWidgetItem*) {
            auto* t = dynamic_cast<TreeView*>(control_);
            if (!t || pulling_ || !item) return;
            auto it = nodes_.find(item);
            if (it == nodes_.end()) return;
            TreeNode* node = it->second;
            Fire([t, node] { ActOn(*t, [t, node] { t->SetSelected(node); }); });
        });
    }

    bool NativeKey(const QKeyEvent& e) const override {
        return IsMoveKey(e) || e.key() == Qt::Key_Left || e.key() == Qt::Key_Right;
    }

protected:
    void PullKind(bool force) override {
        auto* t = static_cast<TreeView*>(control_);
        auto* q = static_cast<QTreeWidget*>(widget_);
        pulling_ = true;
        std::string sig;
        std::function<void(TreeNode*)> walk = [&](TreeNode* n) {
            sig += std::to_string(n->Level()) + ":" + n->Text + "\n";
            for (int i = 0; i < n->Count(); ++i) walk(n->Item(i));
        };
        for (int i = 0; i < t->TopCount(); ++i) walk(t->TopItem(i));
        if (force || sig != sig_) {
            sig_ = sig;
            q->clear();
            nodes_.clear();
            items_.clear();
            std::function<void(TreeNode*, QTreeWidgetItem*)> add = [&](TreeNode* n, QTreeWidgetItem* parent) {
                auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(q);
                item->setText(0, Q(n->Text));
                nodes_[item] = n;
                items_[n] = item;
                for (int i = 0; i < n->Count(); ++i) add(n->Item(i), item);
            };
            for (int i = 0; i < t->TopCount(); ++i) add(t->TopItem(i), nullptr);
            q->expandAll();
        }
        auto it = items_.find(t->Selected());
        QTreeWidgetItem* want = it == items_.end() ? nullptr : it->second;
        if (q->currentItem() != want) q->setCurrentItem(want);
        pulling_ = false;
    }

private:
    std::string sig_;
    std::unordered_map<QTreeWidgetItem*, TreeNode*> nodes_;
    std::unordered_map<TreeNode*, QTreeWidgetItem*> items_;
    bool pulling_ = false;
};

class ListViewBinding : public Binding {
public:
    ListViewBinding(Window& w, ListView& l) : Binding(w, &l) {
        auto* q = new QTreeWidget();
        q->setRootIsDecorated(false);
        widget_ = q;
        QObject::connect(q, &QTreeWidget::currentItemChanged, q, [this](QTreeWidgetItem* item, QTreeWidgetItem*) {
            auto* l = dynamic_cast<ListView*>(control_);
            if (!l || pulling_ || !item) return;
            const int row = static_cast<QTreeWidget*>(widget_)->indexOfTopLevelItem(item);
            Fire([l, row] { ActOn(*l, [l, row] { l->SetItemIndex(row); }); });
        });
    }

    bool NativeKey(const QKeyEvent& e) const override { return IsMoveKey(e); }

protected:
    void PullKind(bool force) override {
        auto* l = static_cast<ListView*>(control_);
        auto* q = static_cast<QTreeWidget*>(widget_);
        pulling_ = true;
        std::string sig;
        for (const auto& c : l->Columns()) sig += c.Caption + "|" + std::to_string(c.Width) + ";";
        sig += "\n";
        for (const auto& it : l->Items()) {
            sig += it.Caption + (it.Checked ? "\x01" : "\x02");
            for (const auto& s : it.SubItems) sig += "|" + s;
            sig += "\n";
        }
        if (force || sig != sig_) {
            sig_ = sig;
            q->clear();
            const int cols = std::max<int>(1, static_cast<int>(l->Columns().size()));
            q->setColumnCount(cols);
            QStringList heads;
            for (const auto& c : l->Columns()) heads << Q(c.Caption);
            q->setHeaderLabels(heads);
            q->setHeaderHidden(l->GetViewStyle() != ViewStyle::vsReport || l->Columns().empty());
            for (int i = 0; i < static_cast<int>(l->Columns().size()); ++i)
                q->setColumnWidth(i, l->Columns()[static_cast<size_t>(i)].Width);
            for (const auto& it : l->Items()) {
                auto* item = new QTreeWidgetItem(q);
                item->setText(0, Q(it.Caption));
                for (size_t s = 0; s < it.SubItems.size() && static_cast<int>(s) + 1 < cols; ++s)
                    item->setText(static_cast<int>(s) + 1, Q(it.SubItems[s]));
                if (l->Checkboxes()) item->setCheckState(0, it.Checked ? Qt::Checked : Qt::Unchecked);
            }
        }
        QTreeWidgetItem* want = l->ItemIndex() >= 0 ? q->topLevelItem(l->ItemIndex()) : nullptr;
        if (q->currentItem() != want) q->setCurrentItem(want);
        pulling_ = false;
    }

private:
    std::string sig_;
    bool pulling_ = false;
};

}  // namespace

std::unique_ptr<Binding> MakeBinding(Window& w, Control& c) {
    if (auto b = MakeViewerBinding(w, c)) return b;
    if (auto b = MakeGridBinding(w, c)) return b;
    if (auto* pc = dynamic_cast<PageControl*>(&c)) return std::make_unique<PageControlBinding>(w, *pc);
    if (dynamic_cast<TabSheet*>(&c)) return std::make_unique<TabSheetBinding>(w, c);
    if (auto* g = dynamic_cast<CustomRadioGroup*>(&c)) return std::make_unique<RadioGroupBinding>(w, *g);
    if (dynamic_cast<GroupBox*>(&c)) return std::make_unique<GroupBoxBinding>(w, c);
    if (dynamic_cast<ToolBar*>(&c)) return std::make_unique<ToolBarBinding>(w, c);
    if (auto* s = dynamic_cast<StatusBar*>(&c)) return std::make_unique<StatusBarBinding>(w, *s);
    if (auto* p = dynamic_cast<ProgressBar*>(&c)) return std::make_unique<ProgressBinding>(w, *p);
    if (auto* t = dynamic_cast<TreeView*>(&c)) return std::make_unique<TreeBinding>(w, *t);
    if (auto* l = dynamic_cast<ListView*>(&c)) return std::make_unique<ListViewBinding>(w, *l);
    if (auto* l = dynamic_cast<ListBox*>(&c)) return std::make_unique<ListBoxBinding>(w, *l);
    if (auto* l = dynamic_cast<DBLookupComboBox*>(&c)) return std::make_unique<LookupComboBinding>(w, *l);
    if (auto* cb = dynamic_cast<CustomComboBox*>(&c)) return std::make_unique<ComboBinding>(w, *cb);
    if (auto* cb = dynamic_cast<CustomCheckBox*>(&c)) return std::make_unique<CheckBoxBinding>(w, *cb);
    if (auto* rb = dynamic_cast<RadioButton*>(&c)) return std::make_unique<RadioButtonBinding>(w, *rb);
    if (auto* m = dynamic_cast<CustomMemo*>(&c)) return std::make_unique<MemoBinding>(w, *m);
    if (auto* e = dynamic_cast<CustomEdit*>(&c)) return std::make_unique<EditBinding>(w, *e);
    if (dynamic_cast<Button*>(&c)) return std::make_unique<ButtonBinding>(w, c);
    if (dynamic_cast<SpeedButton*>(&c) || dynamic_cast<ToolButton*>(&c)) return std::make_unique<ToolButtonBinding>(w, c);
    if (auto* i = dynamic_cast<Image*>(&c)) return std::make_unique<ImageBinding>(w, *i);
    if (dynamic_cast<Bevel*>(&c)) return std::make_unique<BevelBinding>(w, c);
    if (dynamic_cast<Panel*>(&c)) return std::make_unique<PanelBinding>(w, c, true);
    // Windowed controls of other kinds hold children; drawn ones show their caption.
    if (c.IsWinControl()) return std::make_unique<PanelBinding>(w, c, false);
    return std::make_unique<LabelBinding>(w, c);
}

}  // namespace ui::desktop
