// Grids over datasets (rows read on demand, never copied), the day planner and the report
// viewer.
#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QStyle>
#include <QStyleOption>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <set>
#include <utility>

#include "platform/core/Text.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/print/Preview.h"
#include "platform/print/Render.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Planner.h"
#include "platform/ui/ReportViewer.h"
#include "platform/ui/desktop/Convert.h"
#include "platform/ui/desktop/Window.h"

namespace ui::desktop {

namespace grids {

constexpr int kRowHeight = 18;

// Painting a cell may move a dataset's cursor for a draw handler (controls off); what that
// tells the other links is no change to show.
int g_painting = 0;
struct Painting {
    Painting() { ++g_painting; }
    ~Painting() { --g_painting; }
};

const core::FormatSettings& FormatsOf(const Control& c) {
    if (Application* a = c.GetApplication()) return a->GetFormatSettings();
    static const core::FormatSettings pt = core::FormatSettings::PtBR();
    return pt;
}

// Watches a data source and only notes that something changed; the window catches up
// after the event, so the view never resets in the middle of a handler.
class DirtyLink : public db::DataLink {
public:
    bool structure = true;  // rows came or went, or the dataset opened or closed
    bool values = true;
    void ActiveChanged() override { Mark(true); }
    void DataSetChanged() override { Mark(true); }
    void RecordChanged(db::Field*) override { Mark(false); }
    void DataSetScrolled(int) override { Mark(false); }
    void EditingChanged() override { Mark(false); }
    void DisplayChanged(db::Field*) override { Mark(false); }

private:
    void Mark(bool rows) {
        if (g_painting > 0) return;
        values = true;
        if (rows) structure = true;
    }
};

// The rows a multi-select grid has picked, as record numbers (found by visiting each
// bookmark with the controls off, only while browsing).
std::set<int> RecNosOf(db::DataSet* ds, const std::vector<db::Bookmark>& marks) {
    std::set<int> out;
    if (!ds || !ds->Active() || marks.empty() || ds->State() != db::DataSetState::Browse) return out;
    Painting painting;
    const db::Bookmark here = ds->GetBookmark();
    ds->DisableControls();
    try {
        for (db::Bookmark b : marks) {
            if (!ds->BookmarkValid(b)) continue;
            ds->GotoBookmark(b);
            out.insert(ds->RecNo());
        }
        ds->GotoBookmark(here);
    } catch (...) {
    }
    ds->EnableControls();
    return out;
}

QVariant StyleRole(int role, const CellStyle& style, bool selected) {
    if (role == Qt::BackgroundRole) {
        if (selected && style.BrushColor == clWindow) return QBrush(ToQColor(clHighlight));
        if (style.BrushColor != clWindow && style.BrushColor != clDefault) return QBrush(ToQColor(style.BrushColor));
    } else if (role == Qt::ForegroundRole) {
        if (selected && style.Font.FontColor == clWindowText) return QBrush(ToQColor(clHighlightText));
        if (style.Font.FontColor != clWindowText && style.Font.FontColor != clDefault)
            return QBrush(ToQColor(style.Font.FontColor));
    } else if (role == Qt::FontRole && (style.Font.Bold || style.Font.Italic || style.Font.Underline)) {
        return ToQFont(style.Font, QApplication::font());
    }
    return {};
}

// ---- DBGrid

class DBGridModel : public QAbstractTableModel {
public:
    explicit DBGridModel(DBGrid& g) : grid(&g) {}
    DBGrid* grid;
    DirtyLink link;
    std::vector<int> cols;  // visible grid columns
    int rows = 0;
    std::set<int> picked;

    void Reload() {
        beginResetModel();
        cols.clear();
        for (int i = 0; grid && i < grid->ColumnCount(); ++i)
            if (grid->Columns(i)->Visible()) cols.push_back(i);
        db::DataSet* ds = grid ? grid->DataSet() : nullptr;
        rows = ds && ds->Active() ? ds->RecordCount() : 0;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows; }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(cols.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!grid || !index.isValid()) return {};
        db::DataSet* ds = grid->DataSet();
        if (!ds || !ds->Active() || index.row() >= ds->RecordCount()) return {};
        const int recNo = index.row() + 1;
        const int col = cols[static_cast<size_t>(index.column())];
        try {
            if (role == Qt::DisplayRole) {
                if (recNo == ds->RecNo() && col == grid->SelectedIndex() && grid->EditorModified())
                    return Q(grid->EditorText());
                return Q(grid->CellText(recNo, col));
            }
            if (role == Qt::TextAlignmentRole)
                return static_cast<int>(ToQAlign(grid->Columns(col)->ShownAlignment()));
            if (role == Qt::BackgroundRole || role == Qt::ForegroundRole || role == Qt::FontRole) {
                Painting painting;
                CellStyle style = grid->CellStyleAt(recNo, col);
                return StyleRole(role, style, picked.count(recNo) > 0);
            }
        } catch (...) {
        }
        return {};
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (!grid || role != Qt::DisplayRole) return {};
        if (o == Qt::Vertical) {
            db::DataSet* ds = grid->DataSet();
            return ds && ds->Active() && ds->RecNo() == section + 1 ? QStringLiteral("\u25B6") : QString();
        }
        if (section < 0 || section >= static_cast<int>(cols.size())) return {};
        return Q(grid->Columns(cols[static_cast<size_t>(section)])->ShownTitle());
    }
};

// The button a cbsEllipsis column shows at the right of its cell in the current row.
constexpr int kCellButtonWidth = 16;
QRect CellButtonRect(const QRect& cell) {
    return QRect(cell.right() - kCellButtonWidth + 1, cell.top(), kCellButtonWidth, cell.height());
}
bool ShowsCellButton(DBGrid& g, int recNo, int col) {
    db::DataSet* ds = g.DataSet();
    return ds && ds->Active() && ds->RecNo() == recNo && g.Columns(col)->HasButton();
}

// Paints the pictures a draw handler put on a cell over the cell's text, and a column's button.
class CellPictureDelegate : public QStyledItemDelegate {
public:
    CellPictureDelegate(DBGridModel& m, QObject* parent) : QStyledItemDelegate(parent), model_(m) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        DBGrid* g = model_.grid;
        if (!g || !index.isValid() || index.column() >= static_cast<int>(model_.cols.size())) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const bool botao = ShowsCellButton(*g, index.row() + 1, model_.cols[static_cast<size_t>(index.column())]);
        // the text keeps clear of the button, so a number standing right stays readable
        QStyleOptionViewItem texto = option;
        if (botao) texto.rect.setRight(option.rect.right() - kCellButtonWidth);
        QStyledItemDelegate::paint(painter, texto, index);
        CellStyle style;
        try {
            Painting painting;
            style = g->CellStyleAt(index.row() + 1, model_.cols[static_cast<size_t>(index.column())]);
        } catch (...) {
            return;
        }
        for (const CellPicture& p : style.Pictures) {
            if (!p.Picture || p.Picture->Picture().empty()) continue;
            QPixmap px;
            px.loadFromData(p.Picture->Picture().data(), static_cast<uint>(p.Picture->Picture().size()));
            painter->drawPixmap(option.rect.left() + p.X, option.rect.top() + p.Y, px);
        }
        const int col = model_.cols[static_cast<size_t>(index.column())];
        if (!botao) return;
        QStyleOptionButton button;
        button.rect = CellButtonRect(option.rect);
        button.text = QStringLiteral("...");
        button.state = QStyle::State_Raised;
        if (g->Columns(col)->ButtonEnabled()) button.state |= QStyle::State_Enabled;
        QApplication::style()->drawControl(QStyle::CE_PushButton, &button, painter);
    }

private:
    DBGridModel& model_;
};

class DBGridBinding : public Binding {
public:
    DBGridBinding(Window& w, DBGrid& g) : Binding(w, &g), model_(g) {
        auto* view = new QTableView();
        view_ = view;
        widget_ = view;
        view->setModel(&model_);
        view->setSelectionMode(QAbstractItemView::NoSelection);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view->verticalHeader()->setDefaultSectionSize(kRowHeight);
        view->verticalHeader()->setFixedWidth(14);
        view->horizontalHeader()->setSectionsClickable(true);
        view->setItemDelegate(new CellPictureDelegate(model_, view));
        // A width the person drags is the column's width until the program sets another.
        QObject::connect(view->horizontalHeader(), &QHeaderView::sectionResized, view,
                         [this](int section, int, int size) {
                             auto* g = Grid();
                             if (!g || applying_ || section >= static_cast<int>(model_.cols.size())) return;
                             g->Columns(model_.cols[static_cast<size_t>(section)])->SetWidth(size);
                             sig_ = Signature(*g);
                         });
        mouseUp_ = std::make_unique<MouseUpFilter>(*this);
        view->viewport()->installEventFilter(mouseUp_.get());
        view->horizontalHeader()->viewport()->installEventFilter(mouseUp_.get());
        QObject::connect(view->horizontalHeader(), &QHeaderView::sectionClicked, view, [this](int section) {
            auto* g = Grid();
            if (!g || section >= static_cast<int>(model_.cols.size())) return;
            const int col = model_.cols[static_cast<size_t>(section)];
            Fire([g, col] { ActOn(*g, [g, col] { g->ClickTitle(col); }); });
        });
        QObject::connect(view, &QTableView::clicked, view, [this](const QModelIndex& i) {
            auto* g = Grid();
            if (!g || !i.isValid()) return;
            const int recNo = i.row() + 1, col = model_.cols[static_cast<size_t>(i.column())];
            const ShiftState shift = ToShiftState(QApplication::keyboardModifiers());
            const QPoint at = view_->viewport()->mapFromGlobal(QCursor::pos());
            if (ShowsCellButton(*g, recNo, col) && CellButtonRect(view_->visualRect(i)).contains(at)) {
                Fire([g, recNo, col] { ActOn(*g, [g, recNo, col] { g->ClickEditButton(recNo, col); }); });
                return;
            }
            Fire([g, recNo, col, shift] { ActOn(*g, [g, recNo, col, shift] { g->ClickCell(recNo, col, shift); }); });
        });
        QObject::connect(view, &QTableView::doubleClicked, view, [this](const QModelIndex& i) {
            auto* g = Grid();
            if (!g || !i.isValid()) return;
            const int recNo = i.row() + 1, col = model_.cols[static_cast<size_t>(i.column())];
            Fire([g, recNo, col] { Dispatch::Act(*g, [g, recNo, col] { g->DblClickCell(recNo, col); }); });
        });
    }
    ~DBGridBinding() override { Detached(); }
    void Detached() override {
        model_.link.SetDataSource(nullptr);
        model_.grid = nullptr;
    }
    DBGrid* Grid() const { return dynamic_cast<DBGrid*>(control_); }

protected:
    static std::string Signature(DBGrid& g) {
        std::string sig;
        for (int i = 0; i < g.ColumnCount(); ++i) {
            Column* c = g.Columns(i);
            sig += c->FieldName() + "|" + c->Title().Caption + "|" + std::to_string(c->Width()) + (c->Visible() ? "1" : "0");
        }
        return sig;
    }
    void PullKind(bool force) override {
        DBGrid* g = static_cast<DBGrid*>(control_);
        if (model_.link.GetDataSource() != g->DataSource()) {
            model_.link.SetDataSource(g->DataSource());
            model_.link.structure = true;
        }
        const std::string sig = Signature(*g);
        db::DataSet* ds = g->DataSet();
        const int rows = ds && ds->Active() ? ds->RecordCount() : 0;
        // A reset loses the view's place and editor: only when rows or columns really changed.
        if (!loaded_ || model_.link.structure || sig != sig_ || rows != model_.rows) {
            loaded_ = true;
            sig_ = sig;
            model_.link.structure = false;
            applying_ = true;
            model_.Reload();
            for (size_t i = 0; i < model_.cols.size(); ++i)
                view_->setColumnWidth(static_cast<int>(i), g->Columns(model_.cols[i])->Width());
            applying_ = false;
        }
        const GridOptions o = g->Options();
        view_->horizontalHeader()->setVisible(o & dgTitles);
        view_->verticalHeader()->setVisible(o & dgIndicator);
        view_->setShowGrid(o & (dgColLines | dgRowLines));
        std::vector<db::Bookmark> marks;
        for (int i = 0; i < g->SelectedRows().Count(); ++i) marks.push_back(g->SelectedRows().Items(i));
        if (marks != marks_ || model_.link.values || force) {
            marks_ = marks;
            model_.picked = RecNosOf(ds, marks_);
        }
        if (model_.link.values || force) {
            model_.link.values = false;
            if (model_.rows > 0 && !model_.cols.empty())
                emit model_.dataChanged(model_.index(0, 0), model_.index(model_.rows - 1, static_cast<int>(model_.cols.size()) - 1));
            emit model_.headerDataChanged(Qt::Vertical, 0, std::max(0, model_.rows - 1));
        }
        // The current cell follows the dataset's row and the selected column.
        if (ds && ds->Active() && ds->RecNo() > 0 && ds->RecNo() <= model_.rows && !model_.cols.empty()) {
            int section = 0;
            for (size_t i = 0; i < model_.cols.size(); ++i)
                if (model_.cols[i] == g->SelectedIndex()) section = static_cast<int>(i);
            const QModelIndex want = model_.index(ds->RecNo() - 1, section);
            if (view_->currentIndex() != want) {
                view_->selectionModel()->setCurrentIndex(want, QItemSelectionModel::NoUpdate);
                view_->scrollTo(want);
            }
        }
    }

private:
    // A button let go over the cells or the titles reaches the grid as its mouse-up.
    class MouseUpFilter : public QObject {
    public:
        explicit MouseUpFilter(DBGridBinding& b) : b_(b) {}
        bool eventFilter(QObject* watched, QEvent* e) override {
            if (e->type() != QEvent::MouseButtonRelease) return false;
            auto* g = b_.Grid();
            auto* from = qobject_cast<QWidget*>(watched);
            if (!g || !from) return false;
            const auto* me = static_cast<QMouseEvent*>(e);
            const QPoint at = from->mapTo(b_.view_, me->position().toPoint());
            const MouseButton button = me->button() == Qt::RightButton    ? MouseButton::mbRight
                                       : me->button() == Qt::MiddleButton ? MouseButton::mbMiddle
                                                                          : MouseButton::mbLeft;
            const ShiftState shift = ToShiftState(me->modifiers());
            b_.Fire([g, button, shift, at] {
                ActOn(*g, [g, button, shift, at] { g->MouseUp(button, shift, at.x(), at.y()); });
            });
            return false;
        }

    private:
        DBGridBinding& b_;
    };
    DBGridModel model_;
    std::unique_ptr<MouseUpFilter> mouseUp_;
    bool applying_ = false;
    bool loaded_ = false;
    QTableView* view_;
    std::string sig_;
    std::vector<db::Bookmark> marks_;
};

// ---- the grid pack's table view

class CxModel : public QAbstractTableModel {
public:
    cxGridDBTableView* view = nullptr;
    Control* owner = nullptr;
    DirtyLink link;
    std::vector<cxGridDBColumn*> cols;
    int rows = 0;
    std::set<int> picked;

    void Reload() {
        beginResetModel();
        cols.clear();
        for (int i = 0; view && i < view->ColumnCount(); ++i)
            if (view->Columns(i)->Visible()) cols.push_back(view->Columns(i));
        db::DataSet* ds = view ? view->DataSet() : nullptr;
        rows = ds && ds->Active() ? ds->RecordCount() : 0;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows; }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(cols.size());
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (!view || !index.isValid()) return f;
        cxGridDBColumn* c = cols[static_cast<size_t>(index.column())];
        if (view->Editing() && c->Editable() && c->Focusable() && c->EditKind() != ColumnEditKind::CheckBox)
            f |= Qt::ItemIsEditable;
        return f;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!view || !index.isValid()) return {};
        db::DataSet* ds = view->DataSet();
        if (!ds || !ds->Active() || index.row() >= ds->RecordCount()) return {};
        const int recNo = index.row() + 1;
        cxGridDBColumn* c = cols[static_cast<size_t>(index.column())];
        try {
            if (c->EditKind() == ColumnEditKind::CheckBox) {
                if (role == Qt::CheckStateRole) {
                    // The current row may be under edit: its field holds what was typed.
                    db::Field* f = c->Field();
                    const core::Variant v = f && recNo == ds->RecNo() ? f->AsVariant() : view->Value(recNo, *c);
                    const auto& fs = FormatsOf(*owner);
                    return v.AsString(fs) == c->ValueChecked().AsString(fs) ? Qt::Checked : Qt::Unchecked;
                }
                if (role == Qt::DisplayRole) return {};
            }
            if (role == Qt::DisplayRole || role == Qt::EditRole) {
                db::Field* f = c->Field();
                if (c->IsListColumn()) return Q(c->ListText(f && recNo == ds->RecNo() ? f->AsVariant() : view->Value(recNo, *c)));
                if (role == Qt::DisplayRole) return Q(view->DisplayText(recNo, *c));
                // The editor starts from the edit text, which the field reads back.
                if (f && recNo == ds->RecNo()) return Q(f->Text());
                return Q(ShownText(view->Value(recNo, *c), FormatsOf(*owner)));
            }
            if (role == Qt::BackgroundRole || role == Qt::ForegroundRole || role == Qt::FontRole) {
                Painting painting;
                CellStyle style = view->CellStyleAt(recNo, *c);
                return StyleRole(role, style, picked.count(recNo) > 0);
            }
        } catch (...) {
        }
        return {};
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (o != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= static_cast<int>(cols.size()))
            return {};
        return Q(cols[static_cast<size_t>(section)]->Caption());
    }
    std::function<void(const std::function<void()>&)> fire;
};

bool CxModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!view || !index.isValid() || role != Qt::EditRole || !fire) return false;
    cxGridDBColumn* c = cols[static_cast<size_t>(index.column())];
    cxGridDBTableView* v = view;
    Control* grid = owner;
    const int recNo = index.row() + 1;
    const std::string typed = S(value.toString());
    fire([=] { Dispatch::Act(*grid, [=] { v->EditText(recNo, *c, typed); }); });
    return true;
}

// A list column's editor offers the list's texts.
class ListColumnDelegate : public QStyledItemDelegate {
public:
    ListColumnDelegate(CxModel& m, QObject* parent) : QStyledItemDelegate(parent), model_(m) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        cxGridDBColumn* c = Column(index);
        if (!c || !c->IsListColumn()) return QStyledItemDelegate::createEditor(parent, option, index);
        auto* box = new QComboBox(parent);
        for (const std::string& item : c->ListItems()) box->addItem(Q(item));
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* box = qobject_cast<QComboBox*>(editor))
            box->setCurrentIndex(box->findText(index.data(Qt::EditRole).toString()));
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        if (auto* box = qobject_cast<QComboBox*>(editor))
            model->setData(index, box->currentText(), Qt::EditRole);
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    cxGridDBColumn* Column(const QModelIndex& index) const {
        if (!index.isValid() || index.column() >= static_cast<int>(model_.cols.size())) return nullptr;
        return model_.cols[static_cast<size_t>(index.column())];
    }
    CxModel& model_;
};

class CxGridBinding : public Binding {
public:
    CxGridBinding(Window& w, cxGrid& g) : Binding(w, &g) {
        auto* box = new QWidget();
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        // A banded view's captions stand in a row above the column titles, each over its columns.
        bands_ = new QWidget(box);
        bands_->setFixedHeight(kRowHeight + 2);
        bands_->setVisible(false);
        table_ = new QTableView(box);
        footer_ = new QWidget(box);
        footer_->setFixedHeight(kRowHeight + 2);
        layout->addWidget(bands_);
        layout->addWidget(table_, 1);
        layout->addWidget(footer_);
        widget_ = box;
        model_.owner = &g;
        model_.fire = [this](const std::function<void()>& f) { Fire(f); };
        table_->setModel(&model_);
        table_->setItemDelegate(new ListColumnDelegate(model_, table_));
        table_->setSelectionMode(QAbstractItemView::NoSelection);
        // Typing into an editable cell opens the in-place editor; what it gives goes to EditValue.
        table_->setEditTriggers(QAbstractItemView::EditKeyPressed);
        table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table_->verticalHeader()->setDefaultSectionSize(kRowHeight);
        table_->verticalHeader()->hide();
        QObject::connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, table_, [this](int section) {
            cxGridDBTableView* v = model_.view;
            if (!v || section >= static_cast<int>(model_.cols.size())) return;
            cxGridDBColumn* c = model_.cols[static_cast<size_t>(section)];
            Control* g = control_;
            Fire([g, v, c] { ActOn(*g, [v, c] { v->ClickHeader(*c); }); });
        });
        QObject::connect(table_, &QTableView::pressed, table_, [this](const QModelIndex& i) {
            cxGridDBTableView* v = model_.view;
            if (!v || !i.isValid() || !control_) return;
            cxGridDBColumn* c = model_.cols[static_cast<size_t>(i.column())];
            const int recNo = i.row() + 1;
            const ShiftState shift = ToShiftState(QApplication::keyboardModifiers());
            Control* g = control_;
            Fire([=] {
                ActOn(*g, [=] {
                    v->FocusRecord(recNo, shift);
                    if (c->Focusable()) v->SetFocusedColumn(c);
                    if (c->EditKind() == ColumnEditKind::CheckBox) v->ToggleCheck(recNo, *c);
                });
            });
        });
        QObject::connect(table_, &QTableView::doubleClicked, table_, [this](const QModelIndex& i) {
            cxGridDBTableView* v = model_.view;
            if (!v || !i.isValid() || !control_) return;
            cxGridDBColumn* c = model_.cols[static_cast<size_t>(i.column())];
            const int recNo = i.row() + 1;
            Control* g = control_;
            Fire([=] { Dispatch::Act(*g, [=] { v->DblClickCell(recNo, *c); }); });
        });
        // Moving with the keys focuses the record (clicks come as pressed, with their shift state).
        QObject::connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, table_,
                         [this](const QModelIndex& i, const QModelIndex&) {
                             cxGridDBTableView* v = model_.view;
                             if (!v || pulling_ || !i.isValid() || !control_ ||
                                 QApplication::mouseButtons() != Qt::NoButton)
                                 return;
                             cxGridDBColumn* c = model_.cols[static_cast<size_t>(i.column())];
                             const int recNo = i.row() + 1;
                             Control* g = control_;
                             Fire([=] {
                                 Dispatch::Act(*g, [=] {
                                     v->FocusRecord(recNo);
                                     if (c->Focusable()) v->SetFocusedColumn(c);
                                 });
                             });
                         });
        auto place = [this] {
            PlaceFooter();
            PlaceBands();
        };
        QObject::connect(table_->horizontalHeader(), &QHeaderView::sectionResized, table_, place);
        QObject::connect(table_->horizontalScrollBar(), &QScrollBar::valueChanged, table_, place);
    }
    ~CxGridBinding() override { Detached(); }
    void Detached() override {
        model_.link.SetDataSource(nullptr);
        model_.view = nullptr;
    }
    QWidget* FocusTarget() const override { return table_; }
    bool NativeKey(const QKeyEvent& e) const override {
        if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        switch (e.key()) {
            case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Left: case Qt::Key_Right:
            case Qt::Key_PageUp: case Qt::Key_PageDown: case Qt::Key_Home: case Qt::Key_End: case Qt::Key_F2:
                return true;
            default:
                return false;
        }
    }
    // Typing into an editable cell opens its editor with what was typed.
    bool OwnKey(const QKeyEvent& e) override {
        if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        const QString t = e.text();
        const QModelIndex i = table_->currentIndex();
        if (t.isEmpty() || !t[0].isPrint() || !i.isValid() || !(model_.flags(i) & Qt::ItemIsEditable)) return false;
        table_->edit(i);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!editor || !table_->viewport()->isAncestorOf(editor)) return false;
        editor->setText(t);
        return true;
    }

protected:
    void PullKind(bool force) override {
        pulling_ = true;
        PullView(force);
        pulling_ = false;
    }

private:
    void PullView(bool force) {
        auto* g = static_cast<cxGrid*>(control_);
        cxGridDBTableView* v = g->ActiveView();
        if (v != model_.view) {
            model_.view = v;
            model_.link.structure = true;
        }
        db::DataSource* src = v ? v->DataSource() : nullptr;
        if (model_.link.GetDataSource() != src) {
            model_.link.SetDataSource(src);
            model_.link.structure = true;
        }
        std::string sig;
        for (int i = 0; v && i < v->ColumnCount(); ++i) {
            cxGridDBColumn* c = v->Columns(i);
            sig += c->FieldName() + "|" + c->Caption() + "|" + std::to_string(c->Width()) + (c->Visible() ? "1" : "0");
        }
        db::DataSet* ds = v ? v->DataSet() : nullptr;
        const int rows = ds && ds->Active() ? ds->RecordCount() : 0;
        bool footers = false;
        if (!loaded_ || model_.link.structure || sig != sig_ || rows != model_.rows) {
            loaded_ = true;
            sig_ = sig;
            model_.link.structure = false;
            model_.Reload();
            for (size_t i = 0; i < model_.cols.size(); ++i) table_->setColumnWidth(static_cast<int>(i), model_.cols[i]->Width());
            footers = true;
            PullBands();
        }
        if (!v) return;
        std::vector<db::Bookmark> marks;
        for (int i = 0; i < v->SelectedRowCount(); ++i) marks.push_back(v->SelectedRecords(i));
        if (marks != marks_ || model_.link.values || force) {
            marks_ = marks;
            model_.picked = RecNosOf(ds, marks_);
        }
        // Repainting the cells would put the field's value back into an open editor.
        if ((model_.link.values || force) && !Editing()) {
            footers = footers || model_.link.values;
            model_.link.values = false;
            if (model_.rows > 0 && !model_.cols.empty())
                emit model_.dataChanged(model_.index(0, 0), model_.index(model_.rows - 1, static_cast<int>(model_.cols.size()) - 1));
        }
        if (footers) PullFooter();
        const int rec = v->FocusedRecordIndex();
        if (rec >= 0 && rec < model_.rows && !model_.cols.empty()) {
            int section = 0;
            for (size_t i = 0; i < model_.cols.size(); ++i)
                if (model_.cols[i] == v->FocusedColumn()) section = static_cast<int>(i);
            const QModelIndex want = model_.index(rec, section);
            if (table_->currentIndex() != want && !Editing()) {
                table_->selectionModel()->setCurrentIndex(want, QItemSelectionModel::NoUpdate);
                table_->scrollTo(want);
            }
        }
    }

    // An in-place editor of the table has the focus.
    bool Editing() const {
        QWidget* f = QApplication::focusWidget();
        return f && f != table_->viewport() && table_->viewport()->isAncestorOf(f);
    }
    void PullFooter() {
        for (QLabel* l : sums_) delete l;
        sums_.clear();
        bool any = false;
        for (cxGridDBColumn* c : model_.cols) {
            auto* l = new QLabel(footer_);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            if (c->FooterKind() != SummaryKind::skNone) {
                any = true;
                try {
                    l->setText(Q(model_.view->FooterText(*c)));
                } catch (...) {
                }
            }
            sums_.push_back(l);
        }
        footer_->setVisible(any);
        PlaceFooter();
        for (QLabel* l : sums_) l->show();
    }
    void PullBands() {
        for (auto& [l, b] : bandLabels_) delete l;
        bandLabels_.clear();
        const auto* bv = dynamic_cast<const cxGridDBBandedTableView*>(model_.view);
        for (int b = 0; bv && b < bv->BandCount(); ++b) {
            if (!bv->Bands(b).Visible) continue;
            auto* l = new QLabel(Q(bv->Bands(b).Caption), bands_);
            l->setAlignment(Qt::AlignCenter);
            l->setFrameStyle(QFrame::Panel | QFrame::Raised);
            bandLabels_.emplace_back(l, b);
        }
        bands_->setVisible(!bandLabels_.empty());
        PlaceBands();
    }
    // Each band over the sections of its columns, as far as they are scrolled.
    void PlaceBands() {
        QHeaderView* h = table_->horizontalHeader();
        for (auto& [l, b] : bandLabels_) {
            int left = 0, right = 0;
            bool any = false;
            for (size_t i = 0; i < model_.cols.size(); ++i) {
                if (model_.cols[i]->BandIndex() != b) continue;
                const int section = static_cast<int>(i);
                const int x = h->sectionViewportPosition(section);
                left = any ? std::min(left, x) : x;
                right = any ? std::max(right, x + h->sectionSize(section)) : x + h->sectionSize(section);
                any = true;
            }
            l->setVisible(any);
            if (any) l->setGeometry(left + table_->frameWidth(), 1, right - left, kRowHeight);
        }
    }
    void PlaceFooter() {
        QHeaderView* h = table_->horizontalHeader();
        for (size_t i = 0; i < sums_.size(); ++i) {
            const int section = static_cast<int>(i);
            sums_[i]->setGeometry(h->sectionViewportPosition(section) + table_->frameWidth(), 1, h->sectionSize(section),
                                  kRowHeight);
        }
    }

    CxModel model_;
    bool loaded_ = false;
    bool pulling_ = false;
    QTableView* table_;
    QWidget* footer_;
    QWidget* bands_;
    std::vector<QLabel*> sums_;
    std::vector<std::pair<QLabel*, int>> bandLabels_;
    std::string sig_;
    std::vector<db::Bookmark> marks_;
};

// ---- the day planner: one column per day of the period, the day's items one under another

class PlannerBinding : public Binding {
public:
    PlannerBinding(Window& w, DBPlanner& p) : Binding(w, &p) {
        table_ = new QTableWidget();
        table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table_->setSelectionMode(QAbstractItemView::SingleSelection);
        table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        widget_ = table_;
        link_.SetDataSource(p.DataSource());
        QObject::connect(table_, &QTableWidget::cellDoubleClicked, table_, [this](int row, int col) {
            auto* p = dynamic_cast<DBPlanner*>(control_);
            auto it = keys_.find({row, col});
            if (!p || it == keys_.end()) return;
            const core::Variant key = it->second;
            Fire([p, key] { ActOn(*p, [p, key] { p->DblClickItem(key); }); });
        });
    }
    ~PlannerBinding() override { Detached(); }
    void Detached() override { link_.SetDataSource(nullptr); }

protected:
    void PullKind(bool force) override {
        auto* p = static_cast<DBPlanner*>(control_);
        if (link_.GetDataSource() != p->DataSource()) link_.SetDataSource(p->DataSource());
        const double start = p->PeriodStart().Value(), end = p->PeriodEnd().Value();
        if (!force && !link_.values && start == start_ && end == end_ && p->LeftColumn() == left_) return;
        // A new period, or a new first day asked, shows that day at the left edge; a refresh of
        // the items leaves where the clerk scrolled to.
        const bool turn = start != start_ || end != end_ || p->LeftColumn() != left_;
        link_.values = false;
        start_ = start;
        end_ = end;
        left_ = p->LeftColumn();
        const int days = std::max(1, static_cast<int>(end - start) + 1);
        std::vector<PlannerItem> items;
        try {
            items = p->Items();
        } catch (...) {
        }
        std::vector<std::vector<const PlannerItem*>> byDay(static_cast<size_t>(days));
        for (const auto& it : items) {
            const int d = p->DayIndex(it.ItemBegin);
            if (d >= 0 && d < days) byDay[static_cast<size_t>(d)].push_back(&it);
        }
        size_t rows = 0;
        for (const auto& d : byDay) rows = std::max(rows, d.size());
        table_->clear();
        keys_.clear();
        table_->setColumnCount(days);
        table_->setRowCount(static_cast<int>(rows));
        const auto& fs = FormatsOf(*p);
        QStringList heads;
        const QFontMetrics metrics(table_->font());
        auto shown = [](const PlannerItem& item) {
            return Q(core::text::StringReplaceAll(PlannerText(item.Text), "\r\n", "\n"));
        };
        for (int d = 0; d < days; ++d) {
            const core::DateTime day(start + d);
            std::string head = core::text::DateToStr(day, fs);
            // The names are the week's, from Sunday: each day is named by its weekday.
            const auto& names = p->DayNames();
            if (!names.empty()) head = names[static_cast<size_t>(day.DayOfWeek() - 1) % names.size()] + " " + head;
            heads << Q(head);
            // A day shows its items one under the other, each as wide as one position, or as
            // its longest line where the window's text is wider: a line is never broken in two.
            int width = std::max(p->PositionWidth(), metrics.horizontalAdvance(heads.back()) + 12);
            for (const PlannerItem* item : byDay[static_cast<size_t>(d)])
                for (const QString& line : shown(*item).split('\n'))
                    width = std::max(width, metrics.horizontalAdvance(line) + 12);
            table_->setColumnWidth(d, width);
        }
        table_->setHorizontalHeaderLabels(heads);
        const QColor color = ToQColor(p->DefaultItemColor());
        for (int d = 0; d < days; ++d) {
            const auto& list = byDay[static_cast<size_t>(d)];
            for (size_t r = 0; r < list.size(); ++r) {
                auto* cell = new QTableWidgetItem(shown(*list[r]));
                cell->setBackground(color);
                table_->setItem(static_cast<int>(r), d, cell);
                keys_[{static_cast<int>(r), d}] = list[r]->Key;
            }
        }
        table_->resizeRowsToContents();
        if (turn && left_ >= 0 && left_ < days)
            table_->horizontalScrollBar()->setValue(table_->horizontalHeader()->sectionPosition(left_));
    }

private:
    QTableWidget* table_;
    DirtyLink link_;
    double start_ = -1, end_ = -1;
    int left_ = -1;
    std::map<std::pair<int, int>, core::Variant> keys_;
};

// ---- report viewer

class ViewerBinding : public Binding {
public:
    ViewerBinding(Window& w, ReportViewer& v) : Binding(w, &v) {
        area_ = new QScrollArea();
        page_ = new QLabel();
        page_->setAlignment(Qt::AlignCenter);
        area_->setWidget(page_);
        area_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        area_->setBackgroundRole(QPalette::Dark);
        widget_ = area_;
    }

protected:
    void PullKind(bool force) override {
        auto* v = static_cast<ReportViewer*>(control_);
        print::PreviewModel* m = v->Preview();
        if (!m) {
            if (shown_) page_->clear();
            shown_ = nullptr;
            return;
        }
        // The fitting zooms measure the visible area, less the margin around the page.
        const QSize view = area_->viewport()->size();
        m->SetViewSize(std::max(1, view.width() - 30), std::max(1, view.height() - 30));
        const print::Page* p = m->CurrentPage();
        const double zoom = m->Zoom();
        if (!force && p == shown_ && zoom == zoom_ && m->PageCount() == pages_) return;
        shown_ = p;
        zoom_ = zoom;
        pages_ = m->PageCount();
        if (!p) {
            page_->clear();
            return;
        }
        int w = 0, h = 0;
        std::vector<uint32_t> pixels = print::RenderPixels(*p, 96 * zoom / 100, w, h);
        QImage img(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y) {
            auto* line = reinterpret_cast<uint32_t*>(img.scanLine(y));
            for (int x = 0; x < w; ++x) line[x] = 0xFF000000u | pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
        }
        page_->setPixmap(QPixmap::fromImage(img));
        page_->resize(w, h);
    }

private:
    QScrollArea* area_;
    QLabel* page_;
    const print::Page* shown_ = nullptr;
    double zoom_ = 0;
    int pages_ = -1;
};

}  // namespace

std::unique_ptr<Binding> MakeGridBinding(Window& w, Control& c) {
    if (auto* g = dynamic_cast<DBGrid*>(&c)) return std::make_unique<grids::DBGridBinding>(w, *g);
    if (auto* g = dynamic_cast<cxGrid*>(&c)) return std::make_unique<grids::CxGridBinding>(w, *g);
    if (auto* p = dynamic_cast<DBPlanner*>(&c)) return std::make_unique<grids::PlannerBinding>(w, *p);
    return nullptr;
}

std::unique_ptr<Binding> MakeViewerBinding(Window& w, Control& c) {
    if (auto* v = dynamic_cast<ReportViewer*>(&c)) return std::make_unique<grids::ViewerBinding>(w, *v);
    return nullptr;
}

}  // namespace ui::desktop
