#include "platform/ui/ClassTable.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "platform/db/DataSource.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/CheckDocumentos.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBCtrlGrid.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/GridPackEditors.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Planner.h"
#include "platform/ui/ReportViewer.h"
#include "platform/ui/Timer.h"

namespace ui {

namespace {

// ---- the database components

// A database object held by a component of the window under the toolkit's class name.
template <class T, const char* kName>
class Held : public DataComponent {
public:
    explicit Held(Component* owner) : DataComponent(owner), own_(std::in_place), o_(*own_) {}
    // Over an object the window holds itself.
    Held(Component* owner, T& outside) : DataComponent(owner), o_(outside) {}
    const char* ClassName() const override { return kName; }
    bool InheritsFrom(std::string_view name) const override {
        return detail::SameName(name, kName) || Component::InheritsFrom(name);
    }
    db::DataSet* DataSet() override {
        if constexpr (std::is_base_of_v<db::DataSet, T>) return &o_;
        return nullptr;
    }
    db::UpdateSql* UpdateObject() override {
        if constexpr (std::is_same_v<T, db::UpdateSql>) return &o_;
        return nullptr;
    }
    db::DataSource* Source() override {
        if constexpr (std::is_same_v<T, db::DataSource>) return &o_;
        return nullptr;
    }
    void NameObject(const std::string& n) override { o_.SetName(n); }
    std::optional<T> own_;
    T& o_;
};
constexpr char kTQuery[] = "TQuery";
constexpr char kTClientDataSet[] = "TClientDataSet";
constexpr char kTUpdateSQL[] = "TUpdateSQL";
constexpr char kTDataSource[] = "TDataSource";
using QueryComponent = Held<db::Query, kTQuery>;
using MemTableComponent = Held<db::MemTable, kTClientDataSet>;
using UpdateSqlComponent = Held<db::UpdateSql, kTUpdateSQL>;
using DataSourceComponent = Held<db::DataSource, kTDataSource>;

// ---- values

template <class E>
using EnumList = std::vector<std::pair<std::string_view, E>>;

template <class E>
const EnumList<E>& Names();
#define ORVEX_ENUM(TYPE, ...)                         \
    template <>                                       \
    const EnumList<TYPE>& Names<TYPE>() {             \
        static const EnumList<TYPE> l{__VA_ARGS__};   \
        return l;                                     \
    }
ORVEX_ENUM(Align, {"alNone", Align::alNone}, {"alTop", Align::alTop}, {"alBottom", Align::alBottom},
           {"alLeft", Align::alLeft}, {"alRight", Align::alRight}, {"alClient", Align::alClient},
           {"alCustom", Align::alCustom})
ORVEX_ENUM(ColumnButtonStyle, {"cbsAuto", ColumnButtonStyle::cbsAuto}, {"cbsEllipsis", ColumnButtonStyle::cbsEllipsis},
           {"cbsNone", ColumnButtonStyle::cbsNone})
ORVEX_ENUM(Alignment, {"taLeftJustify", Alignment::taLeftJustify}, {"taRightJustify", Alignment::taRightJustify},
           {"taCenter", Alignment::taCenter})
ORVEX_ENUM(BorderStyle, {"bsNone", BorderStyle::bsNone}, {"bsSingle", BorderStyle::bsSingle},
           {"bsSizeable", BorderStyle::bsSizeable}, {"bsDialog", BorderStyle::bsDialog},
           {"bsToolWindow", BorderStyle::bsToolWindow}, {"bsSizeToolWin", BorderStyle::bsSizeToolWin})
ORVEX_ENUM(Position, {"poDesigned", Position::poDesigned}, {"poDefault", Position::poDefault},
           {"poDefaultPosOnly", Position::poDefaultPosOnly}, {"poDefaultSizeOnly", Position::poDefaultSizeOnly},
           {"poScreenCenter", Position::poScreenCenter}, {"poDesktopCenter", Position::poDesktopCenter},
           {"poMainFormCenter", Position::poMainFormCenter}, {"poOwnerFormCenter", Position::poOwnerFormCenter})
ORVEX_ENUM(WindowState, {"wsNormal", WindowState::wsNormal}, {"wsMinimized", WindowState::wsMinimized},
           {"wsMaximized", WindowState::wsMaximized})
ORVEX_ENUM(FormStyle, {"fsNormal", FormStyle::fsNormal}, {"fsMDIChild", FormStyle::fsMDIChild},
           {"fsMDIForm", FormStyle::fsMDIForm}, {"fsStayOnTop", FormStyle::fsStayOnTop})
ORVEX_ENUM(EditCharCase, {"ecNormal", EditCharCase::ecNormal}, {"ecUpperCase", EditCharCase::ecUpperCase},
           {"ecLowerCase", EditCharCase::ecLowerCase})
ORVEX_ENUM(ToolButtonStyle, {"tbsButton", ToolButtonStyle::tbsButton}, {"tbsCheck", ToolButtonStyle::tbsCheck},
           {"tbsDropDown", ToolButtonStyle::tbsDropDown}, {"tbsSeparator", ToolButtonStyle::tbsSeparator},
           {"tbsDivider", ToolButtonStyle::tbsDivider})
ORVEX_ENUM(ComboBoxStyle, {"csDropDown", ComboBoxStyle::csDropDown}, {"csSimple", ComboBoxStyle::csSimple},
           {"csDropDownList", ComboBoxStyle::csDropDownList}, {"csOwnerDrawFixed", ComboBoxStyle::csOwnerDrawFixed})
ORVEX_ENUM(CheckBoxState, {"cbUnchecked", CheckBoxState::cbUnchecked}, {"cbChecked", CheckBoxState::cbChecked},
           {"cbGrayed", CheckBoxState::cbGrayed})
ORVEX_ENUM(SummaryKind, {"skNone", SummaryKind::skNone}, {"skSum", SummaryKind::skSum}, {"skMin", SummaryKind::skMin},
           {"skMax", SummaryKind::skMax}, {"skCount", SummaryKind::skCount}, {"skAverage", SummaryKind::skAverage})
#undef ORVEX_ENUM
template <>
const EnumList<ButtonGlyph>& Names<ButtonGlyph>() {
    return ButtonGlyphNames();
}

// Integer constants a description may write by name.
const EnumList<int>& IntNames() {
    static const EnumList<int> l{
        {"mrNone", mrNone},       {"mrOk", mrOk},           {"mrCancel", mrCancel},   {"mrAbort", mrAbort},
        {"mrRetry", mrRetry},     {"mrIgnore", mrIgnore},   {"mrYes", mrYes},         {"mrNo", mrNo},
        {"mrAll", mrAll},         {"mrClose", mrClose},     {"clBlack", clBlack},     {"clMaroon", clMaroon},
        {"clGreen", clGreen},     {"clOlive", clOlive},     {"clNavy", clNavy},       {"clPurple", clPurple},
        {"clTeal", clTeal},       {"clGray", clGray},       {"clSilver", clSilver},   {"clRed", clRed},
        {"clLime", clLime},       {"clYellow", clYellow},   {"clBlue", clBlue},       {"clFuchsia", clFuchsia},
        {"clAqua", clAqua},       {"clWhite", clWhite},     {"clMoneyGreen", clMoneyGreen},
        {"clSkyBlue", clSkyBlue}, {"clCream", clCream},     {"clMedGray", clMedGray}, {"clNone", clNone},
        {"clDefault", clDefault}, {"clBtnFace", clBtnFace}, {"clWindow", clWindow},   {"clWindowText", clWindowText},
        {"clInfoBk", clInfoBk},   {"clMenu", clMenu},       {"clHighlight", clHighlight},
        {"clHighlightText", clHighlightText},               {"clGrayText", clGrayText},
        {"crDefault", crDefault}, {"crArrow", crArrow},     {"crIBeam", crIBeam},     {"crHourGlass", crHourGlass},
        {"crHandPoint", crHandPoint},                       {"crSQLWait", crSQLWait}, {"crNo", crNo}};
    return l;
}

void Want(const FormValue& v, FormValue::Kind k, const char* what, LoadContext& ctx) {
    if (v.kind != k) ctx.Fail(std::string("expected ") + what);
}

template <class V>
struct Conv;

template <>
struct Conv<bool> {
    static bool From(const FormValue& v, LoadContext& ctx) {
        Want(v, FormValue::Kind::Name, "True or False", ctx);
        if (detail::SameName(v.text, "True")) return true;
        if (detail::SameName(v.text, "False")) return false;
        ctx.Fail("expected True or False, found " + v.text);
    }
    static std::string To(bool b) { return b ? "True" : "False"; }
};
template <>
struct Conv<int> {
    static int From(const FormValue& v, LoadContext& ctx) {
        if (v.kind == FormValue::Kind::Number) {
            try {
                return std::stoi(v.text);
            } catch (const std::exception&) {
                ctx.Fail("expected a whole number, found " + v.text);
            }
        }
        if (v.kind == FormValue::Kind::Name)
            for (const auto& [n, i] : IntNames())
                if (detail::SameName(n, v.text)) return i;
        ctx.Fail("expected a number, found " + v.text);
    }
    static std::string To(int i) { return std::to_string(i); }
};
template <>
struct Conv<intptr_t> {
    static intptr_t From(const FormValue& v, LoadContext& ctx) { return Conv<int>::From(v, ctx); }
    static std::string To(intptr_t i) { return std::to_string(i); }
};
template <>
struct Conv<unsigned> {
    static unsigned From(const FormValue& v, LoadContext& ctx) {
        const int i = Conv<int>::From(v, ctx);
        if (i < 0) ctx.Fail("expected a number not below 0");
        return static_cast<unsigned>(i);
    }
    static std::string To(unsigned i) { return std::to_string(i); }
};
template <>
struct Conv<std::string> {
    static std::string From(const FormValue& v, LoadContext& ctx) {
        Want(v, FormValue::Kind::String, "a quoted text", ctx);
        return v.text;
    }
    static std::string To(const std::string& s) { return s; }
};
template <>
struct Conv<core::StringList> {
    static core::StringList From(const FormValue& v, LoadContext& ctx) {
        core::StringList l;
        if (v.kind == FormValue::Kind::String) {
            l.Add(v.text);
            return l;
        }
        Want(v, FormValue::Kind::Lines, "a list of lines", ctx);
        for (const std::string& s : v.lines) l.Add(s);
        return l;
    }
    static std::string To(const core::StringList& l) {
        std::string s;
        for (int i = 0; i < l.Count(); ++i) s += (i ? "\n" : "") + l[i];
        return s;
    }
};
template <class E>
    requires std::is_enum_v<E>
struct Conv<E> {
    static E From(const FormValue& v, LoadContext& ctx) {
        Want(v, FormValue::Kind::Name, "a name", ctx);
        for (const auto& [n, e] : Names<E>())
            if (detail::SameName(n, v.text)) return e;
        ctx.Fail("unknown value " + v.text);
    }
    static std::string To(E e) {
        for (const auto& [n, x] : Names<E>())
            if (x == e) return std::string(n);
        return "";
    }
};

// ---- property makers

template <class C, class G, class S>
PropertyDef P(std::string_view name, G (C::*get)() const, void (C::*set)(S)) {
    using V = std::decay_t<S>;
    return {name, [set](Component& c, const FormValue& v, LoadContext& ctx) {
                (dynamic_cast<C&>(c).*set)(Conv<V>::From(v, ctx));
            },
            [get](const Component& c) { return Conv<V>::To((dynamic_cast<const C&>(c).*get)()); }};
}
// A property written by descriptions and not read back.
template <class C, class S>
PropertyDef W(std::string_view name, void (C::*set)(S)) {
    using V = std::decay_t<S>;
    return {name,
            [set](Component& c, const FormValue& v, LoadContext& ctx) {
                (dynamic_cast<C&>(c).*set)(Conv<V>::From(v, ctx));
            },
            nullptr};
}
// A string list reached by reference (Items, SQL).
template <class C, class L>
PropertyDef Lines(std::string_view name, L& (*list)(C&)) {
    return {name,
            [list](Component& c, const FormValue& v, LoadContext& ctx) {
                list(dynamic_cast<C&>(c)) = Conv<core::StringList>::From(v, ctx);
            },
            [list](const Component& c) {
                return Conv<core::StringList>::To(list(const_cast<C&>(dynamic_cast<const C&>(c))));
            }};
}
template <class C, class Fn>
PropertyDef E(std::string_view name, Fn C::*event) {
    return {name,
            [event](Component& c, const FormValue& v, LoadContext& ctx) {
                if (v.kind != FormValue::Kind::Name) ctx.Fail("expected a handler name");
                dynamic_cast<C&>(c).*event = ctx.Handler<Fn>(v.text);
            },
            nullptr};
}
// A reference to another component of the window, read back as its name.
template <class C, class R>
PropertyDef Ref(std::string_view name, R* (C::*get)() const, void (C::*set)(R*),
                R* (*find)(LoadContext&, const std::string&), std::string (*nameOf)(const R*)) {
    return {name,
            [set, find](Component& c, const FormValue& v, LoadContext& ctx) {
                if (v.kind != FormValue::Kind::Name) ctx.Fail("expected a component name");
                (dynamic_cast<C&>(c).*set)(find(ctx, v.text));
            },
            [get, nameOf](const Component& c) { return nameOf((dynamic_cast<const C&>(c).*get)()); }};
}

template <class R>
R* FindAs(LoadContext& ctx, const std::string& name) {
    auto* r = dynamic_cast<R*>(&ctx.Named(name));
    if (!r) ctx.Fail(name + " is not a " + R().ClassName());
    return r;
}
template <class R>
R* FindControl(LoadContext& ctx, const std::string& name) {
    auto* r = dynamic_cast<R*>(&ctx.Named(name));
    if (!r) ctx.Fail(name + " cannot be used here");
    return r;
}
db::DataSource* FindSource(LoadContext& ctx, const std::string& name) { return ctx.SourceNamed(name); }
template <class R>
std::string NameOf(const R* r) {
    return r ? r->Name() : "";
}

template <class C>
std::vector<PropertyDef> DataAware() {
    return {Ref<C, db::DataSource>("DataSource", &C::DataSource, &C::SetDataSource, FindSource, NameOf),
            P<C>("DataField", &C::DataField, &C::SetDataField)};
}

template <class C>
Component* Make(Component* owner) {
    return ui::Create<C>(owner);
}

void SetFontStyle(Font& f, const FormValue& v, LoadContext& ctx) {
    Want(v, FormValue::Kind::Set, "a set", ctx);
    f.Bold = f.Italic = f.Underline = f.StrikeOut = false;
    for (const std::string& s : v.lines) {
        if (detail::SameName(s, "fsBold")) f.Bold = true;
        else if (detail::SameName(s, "fsItalic")) f.Italic = true;
        else if (detail::SameName(s, "fsUnderline")) f.Underline = true;
        else if (detail::SameName(s, "fsStrikeOut")) f.StrikeOut = true;
        else ctx.Fail("unknown font style " + s);
    }
}

std::vector<PropertyDef> ControlProperties() {
    return {
        P<Control>("Left", &Control::Left, &Control::SetLeft),
        P<Control>("Top", &Control::Top, &Control::SetTop),
        P<Control>("Width", &Control::Width, &Control::SetWidth),
        P<Control>("Height", &Control::Height, &Control::SetHeight),
        P<Control>("Align", &Control::GetAlign, &Control::SetAlign),
        P<Control>("Caption", &Control::Caption, &Control::SetCaption),
        P<Control>("Text", &Control::Text, &Control::SetText),
        P<Control>("Hint", &Control::Hint, &Control::SetHint),
        P<Control>("ShowHint", &Control::ShowHint, &Control::SetShowHint),
        P<Control>("SameRow", &Control::SameRow, &Control::SetSameRow),
        P<Control>("Visible", &Control::Visible, &Control::SetVisible),
        P<Control>("Enabled", &Control::Enabled, &Control::SetEnabled),
        P<Control>("Color", &Control::GetColor, &Control::SetColor),
        P<Control>("Cursor", &Control::GetCursor, &Control::SetCursor),
        {"Font.Name",
         [](Component& c, const FormValue& v, LoadContext& ctx) {
             dynamic_cast<Control&>(c).GetFont().Name = Conv<std::string>::From(v, ctx);
         },
         [](const Component& c) { return dynamic_cast<const Control&>(c).GetFont().Name; }},
        {"Font.Size",
         [](Component& c, const FormValue& v, LoadContext& ctx) {
             dynamic_cast<Control&>(c).GetFont().Size = Conv<int>::From(v, ctx);
         },
         [](const Component& c) { return std::to_string(dynamic_cast<const Control&>(c).GetFont().Size); }},
        {"Font.Color",
         [](Component& c, const FormValue& v, LoadContext& ctx) {
             dynamic_cast<Control&>(c).GetFont().FontColor = Conv<int>::From(v, ctx);
         },
         nullptr},
        {"Font.Style",
         [](Component& c, const FormValue& v, LoadContext& ctx) {
             SetFontStyle(dynamic_cast<Control&>(c).GetFont(), v, ctx);
         },
         nullptr},
        Ref<Control, PopupMenu>("PopupMenu", &Control::GetPopupMenu, &Control::SetPopupMenu, FindControl<PopupMenu>,
                                NameOf),
        E<Control>("OnClick", &Control::OnClick),
        E<Control>("OnDblClick", &Control::OnDblClick),
        E<Control>("OnChange", &Control::OnChange),
    };
}

void SetColumns(Component& c, const FormValue& v, LoadContext& ctx) {
    Want(v, FormValue::Kind::Items, "a list of items", ctx);
    auto& grid = dynamic_cast<DBGrid&>(c);
    grid.ClearColumns();
    for (const FormItem& item : v.items) {
        Column* col = grid.AddColumn("");
        for (const FormProperty& p : item.properties) {
            ctx.Line() = p.line;
            if (detail::SameName(p.name, "FieldName")) col->SetFieldName(Conv<std::string>::From(p.value, ctx));
            else if (detail::SameName(p.name, "Title.Caption")) col->Title().Caption = Conv<std::string>::From(p.value, ctx);
            else if (detail::SameName(p.name, "Width")) col->SetWidth(Conv<int>::From(p.value, ctx));
            else if (detail::SameName(p.name, "Visible")) col->SetVisible(Conv<bool>::From(p.value, ctx));
            else if (detail::SameName(p.name, "ReadOnly")) col->SetReadOnly(Conv<bool>::From(p.value, ctx));
            else if (detail::SameName(p.name, "Color")) col->SetColor(Conv<int>::From(p.value, ctx));
            else if (detail::SameName(p.name, "ButtonStyle"))
                col->SetButtonStyle(Conv<ColumnButtonStyle>::From(p.value, ctx));
            else ctx.Fail("unknown property " + p.name + " of a grid column");
        }
    }
}

void SetBands(Component& c, const FormValue& v, LoadContext& ctx) {
    Want(v, FormValue::Kind::Items, "a list of items", ctx);
    auto& view = dynamic_cast<cxGridDBBandedTableView&>(c);
    view.ClearBands();
    for (const FormItem& item : v.items) {
        cxGridBand& band = view.AddBand("");
        for (const FormProperty& p : item.properties) {
            ctx.Line() = p.line;
            if (detail::SameName(p.name, "Caption")) band.Caption = Conv<std::string>::From(p.value, ctx);
            else if (detail::SameName(p.name, "Width")) band.Width = Conv<int>::From(p.value, ctx);
            else if (detail::SameName(p.name, "Visible")) band.Visible = Conv<bool>::From(p.value, ctx);
            else ctx.Fail("unknown property " + p.name + " of a band");
        }
    }
}

// The grid's options as a set of names; the options the set leaves out are off.
void SetGridOptions(Component& c, const FormValue& v, LoadContext& ctx) {
    Want(v, FormValue::Kind::Set, "a set", ctx);
    static const EnumList<GridOptions> nomes{
        {"dgEditing", dgEditing},         {"dgAlwaysShowEditor", dgAlwaysShowEditor},
        {"dgTitles", dgTitles},           {"dgIndicator", dgIndicator},
        {"dgColumnResize", dgColumnResize}, {"dgColLines", dgColLines},
        {"dgRowLines", dgRowLines},       {"dgTabs", dgTabs},
        {"dgRowSelect", dgRowSelect},     {"dgAlwaysShowSelection", dgAlwaysShowSelection},
        {"dgConfirmDelete", dgConfirmDelete}, {"dgCancelOnExit", dgCancelOnExit},
        {"dgMultiSelect", dgMultiSelect}};
    GridOptions opcoes = 0;
    for (const std::string& s : v.lines) {
        auto it = std::find_if(nomes.begin(), nomes.end(), [&](const auto& n) { return detail::SameName(n.first, s); });
        if (it == nomes.end()) ctx.Fail("unknown grid option " + s);
        opcoes |= it->second;
    }
    dynamic_cast<DBGrid&>(c).SetOptions(opcoes);
}

void SetVisibleButtons(Component& c, const FormValue& v, LoadContext& ctx) {
    Want(v, FormValue::Kind::Set, "a set", ctx);
    static const EnumList<NavigateBtn> nomes{
        {"nbFirst", NavigateBtn::nbFirst},   {"nbPrior", NavigateBtn::nbPrior},   {"nbNext", NavigateBtn::nbNext},
        {"nbLast", NavigateBtn::nbLast},     {"nbInsert", NavigateBtn::nbInsert}, {"nbDelete", NavigateBtn::nbDelete},
        {"nbEdit", NavigateBtn::nbEdit},     {"nbPost", NavigateBtn::nbPost},     {"nbCancel", NavigateBtn::nbCancel},
        {"nbRefresh", NavigateBtn::nbRefresh}};
    std::vector<NavigateBtn> botoes;
    for (const std::string& s : v.lines) {
        auto it = std::find_if(nomes.begin(), nomes.end(), [&](const auto& n) { return detail::SameName(n.first, s); });
        if (it == nomes.end()) ctx.Fail("unknown navigator button " + s);
        botoes.push_back(it->second);
    }
    dynamic_cast<DBNavigator&>(c).SetVisibleButtons(botoes);
}

// The editor of a grid pack column, by the toolkit's name of its properties class.
void SetColumnEditor(Component& c, const FormValue& v, LoadContext& ctx) {
    static const EnumList<ColumnEditKind> nomes{
        {"TcxTextEditProperties", ColumnEditKind::Text},         {"TcxCheckBoxProperties", ColumnEditKind::CheckBox},
        {"TcxDateEditProperties", ColumnEditKind::Date},         {"TcxCurrencyEditProperties", ColumnEditKind::Currency},
        {"TcxCalcEditProperties", ColumnEditKind::Calc},         {"TcxLookupComboBoxProperties", ColumnEditKind::Lookup},
        {"TcxMemoProperties", ColumnEditKind::Memo},             {"TcxComboBoxProperties", ColumnEditKind::ComboBox},
        {"TcxButtonEditProperties", ColumnEditKind::ButtonEdit}};
    const std::string nome = Conv<std::string>::From(v, ctx);
    auto it = std::find_if(nomes.begin(), nomes.end(), [&](const auto& n) { return detail::SameName(n.first, nome); });
    if (it == nomes.end()) ctx.Fail("unknown column editor " + nome);
    dynamic_cast<cxGridDBColumn&>(c).SetEditKind(it->second);
}
// A check box column's stored value: a number, or a text when quoted.
template <void (cxGridDBColumn::*set)(const core::Variant&)>
void SetCheckedValue(Component& c, const FormValue& v, LoadContext& ctx) {
    core::Variant valor = v.kind == FormValue::Kind::String ? core::Variant(v.text)
                                                             : core::Variant(static_cast<long long>(Conv<int>::From(v, ctx)));
    (dynamic_cast<cxGridDBColumn&>(c).*set)(valor);
}

core::StringList& QuerySql(QueryComponent& q) { return q.o_.SQL(); }
core::StringList& InsertSql(UpdateSqlComponent& u) { return u.o_.InsertSQL(); }
core::StringList& ModifySql(UpdateSqlComponent& u) { return u.o_.ModifySQL(); }
core::StringList& DeleteSql(UpdateSqlComponent& u) { return u.o_.DeleteSQL(); }
core::StringList& ListItems(CustomListControl& l) { return l.Items(); }
core::StringList& GroupItems(CustomRadioGroup& g) { return g.Items(); }
core::StringList& GroupValues(DBRadioGroup& g) { return g.Values(); }
// A picture written into the description as the lines of a text format (XPM).
PropertyDef PictureLines() {
    return {"Picture",
            [](Component& c, const FormValue& v, LoadContext& ctx) {
                const core::StringList l = Conv<core::StringList>::From(v, ctx);
                const std::string text = Conv<core::StringList>::To(l) + "\n";
                dynamic_cast<Image&>(c).SetPicture(std::vector<unsigned char>(text.begin(), text.end()));
            },
            nullptr};
}

// A dataset property or event of a database component, reached through its DataSet.
template <class V>
PropertyDef DataSetProp(std::string_view name, V (db::DataSet::*get)() const, void (db::DataSet::*set)(V)) {
    return {name,
            [set](Component& c, const FormValue& v, LoadContext& ctx) {
                (dynamic_cast<DataComponent&>(c).DataSet()->*set)(Conv<V>::From(v, ctx));
            },
            [get](const Component& c) {
                return Conv<V>::To((const_cast<DataComponent&>(dynamic_cast<const DataComponent&>(c)).DataSet()->*get)());
            }};
}
PropertyDef DataSetEvent(std::string_view name, db::DataSet::DataSetEvent db::DataSet::*event) {
    return {name,
            [event](Component& c, const FormValue& v, LoadContext& ctx) {
                if (v.kind != FormValue::Kind::Name) ctx.Fail("expected a handler name");
                dynamic_cast<DataComponent&>(c).DataSet()->*event = ctx.Handler<db::DataSet::DataSetEvent>(v.text);
            },
            nullptr};
}

std::vector<PropertyDef> DataSetProperties() {
    using D = db::DataSet;
    std::vector<PropertyDef> l{
        DataSetProp<bool>("CachedUpdates", &D::CachedUpdates, &D::SetCachedUpdates),
        {"UpdateObject",
         [](Component& c, const FormValue& v, LoadContext& ctx) {
             dynamic_cast<DataComponent&>(c).DataSet()->SetUpdateObject(ctx.UpdateNamed(v.text));
         },
         nullptr},
    };
    const std::pair<std::string_view, D::DataSetEvent D::*> events[] = {
        {"BeforeOpen", &D::BeforeOpen},     {"AfterOpen", &D::AfterOpen},       {"BeforeClose", &D::BeforeClose},
        {"AfterClose", &D::AfterClose},     {"BeforeInsert", &D::BeforeInsert}, {"AfterInsert", &D::AfterInsert},
        {"OnNewRecord", &D::OnNewRecord},   {"BeforeEdit", &D::BeforeEdit},     {"AfterEdit", &D::AfterEdit},
        {"BeforePost", &D::BeforePost},     {"AfterPost", &D::AfterPost},       {"BeforeCancel", &D::BeforeCancel},
        {"AfterCancel", &D::AfterCancel},   {"BeforeDelete", &D::BeforeDelete}, {"AfterDelete", &D::AfterDelete},
        {"BeforeScroll", &D::BeforeScroll}, {"AfterScroll", &D::AfterScroll},   {"OnCalcFields", &D::OnCalcFields}};
    for (const auto& [n, e] : events) l.push_back(DataSetEvent(n, e));
    return l;
}

std::vector<ClassDef> BuildClasses() {
    std::vector<ClassDef> k;
    auto add = [&](std::string_view name, std::string_view base, Component* (*create)(Component*),
                   std::vector<PropertyDef> props) {
        const ClassDef* b = nullptr;
        for (const ClassDef& d : k)
            if (d.name == base) b = &d;
        // A reallocation would leave every base pointer dangling.
        if (k.size() == k.capacity()) throw std::logic_error("class table outgrew its reserve");
        k.push_back({name, b, create, std::move(props)});
    };
    k.reserve(128);
    add("TComponent", "", nullptr, {P<Component>("Tag", &Component::Tag, &Component::SetTag)});
    add("TControl", "TComponent", nullptr, ControlProperties());
    add("TWinControl", "TControl", nullptr,
        {P<WinControl>("TabOrder", &WinControl::TabOrder, &WinControl::SetTabOrder),
         P<WinControl>("TabStop", &WinControl::TabStop, &WinControl::SetTabStop),
         E<WinControl>("OnEnter", &WinControl::OnEnter), E<WinControl>("OnExit", &WinControl::OnExit),
         E<WinControl>("OnKeyDown", &WinControl::OnKeyDown), E<WinControl>("OnKeyUp", &WinControl::OnKeyUp),
         E<WinControl>("OnKeyPress", &WinControl::OnKeyPress)});
    add("TForm", "TWinControl", nullptr,
        {P<Form>("Position", &Form::GetPosition, &Form::SetPosition),
         P<Form>("BorderStyle", &Form::GetBorderStyle, &Form::SetBorderStyle),
         P<Form>("WindowState", &Form::GetWindowState, &Form::SetWindowState),
         P<Form>("FormStyle", &Form::GetFormStyle, &Form::SetFormStyle),
         P<Form>("KeyPreview", &Form::KeyPreview, &Form::SetKeyPreview),
         E<Form>("OnCreate", &Form::OnCreate), E<Form>("OnShow", &Form::OnShow), E<Form>("OnHide", &Form::OnHide),
         E<Form>("OnActivate", &Form::OnActivate), E<Form>("OnDestroy", &Form::OnDestroy),
         E<Form>("OnClose", &Form::OnClose), E<Form>("OnCloseQuery", &Form::OnCloseQuery)});
    add("TPanel", "TWinControl", Make<Panel>, {P<Panel>("Alignment", &Panel::GetAlignment, &Panel::SetAlignment)});
    add("TGroupBox", "TWinControl", Make<GroupBox>, {});
    add("TBevel", "TControl", Make<Bevel>, {});
    add("TLabel", "TControl", Make<Label>,
        {P<Label>("Alignment", &Label::GetAlignment, &Label::SetAlignment),
         P<Label>("WordWrap", &Label::WordWrap, &Label::SetWordWrap),
         Ref<Label, WinControl>("FocusControl", &Label::FocusControl, &Label::SetFocusControl,
                                FindControl<WinControl>, NameOf)});
    add("TImage", "TControl", Make<Image>,
        {P<Image>("Stretch", &Image::Stretch, &Image::SetStretch), PictureLines()});
    add("TProgressBar", "TWinControl", Make<ProgressBar>, {});
    add("TListView", "TWinControl", Make<ListView>, {});
    add("TStatusBar", "TWinControl", Make<StatusBar>,
        {P<StatusBar>("SimpleText", &StatusBar::SimpleText, &StatusBar::SetSimpleText),
         P<StatusBar>("SimplePanel", &StatusBar::SimplePanel, &StatusBar::SetSimplePanel)});
    add("TButton", "TWinControl", Make<Button>,
        {P<Button>("Default", &Button::Default, &Button::SetDefault),
         P<Button>("Cancel", &Button::Cancel, &Button::SetCancel),
         P<Button>("ModalResult", &Button::GetModalResult, &Button::SetModalResult)});
    add("TBitBtn", "TButton", Make<BitBtn>, {});
    add("TSpeedButton", "TControl", Make<SpeedButton>,
        {P<SpeedButton>("Flat", &SpeedButton::Flat, &SpeedButton::SetFlat),
         P<SpeedButton>("Down", &SpeedButton::Down, &SpeedButton::SetDown),
         P<SpeedButton>("GroupIndex", &SpeedButton::GroupIndex, &SpeedButton::SetGroupIndex),
         P<SpeedButton>("AllowAllUp", &SpeedButton::AllowAllUp, &SpeedButton::SetAllowAllUp),
         P<SpeedButton>("Glyph", &SpeedButton::Glyph, &SpeedButton::SetGlyph)});
    add("TToolBar", "TWinControl", Make<ToolBar>,
        {P<ToolBar>("ShowCaptions", &ToolBar::ShowCaptions, &ToolBar::SetShowCaptions),
         P<ToolBar>("ButtonWidth", &ToolBar::ButtonWidth, &ToolBar::SetButtonWidth),
         P<ToolBar>("ButtonHeight", &ToolBar::ButtonHeight, &ToolBar::SetButtonHeight)});
    add("TToolButton", "TControl", Make<ToolButton>, {P<ToolButton>("Style", &ToolButton::Style, &ToolButton::SetStyle)});
    add("TCustomEdit", "TWinControl", nullptr,
        {P<CustomEdit>("ReadOnly", &CustomEdit::ReadOnly, &CustomEdit::SetReadOnly),
         P<CustomEdit>("MaxLength", &CustomEdit::MaxLength, &CustomEdit::SetMaxLength),
         P<CustomEdit>("CharCase", &CustomEdit::CharCase, &CustomEdit::SetCharCase)});
    add("TEdit", "TCustomEdit", Make<Edit>, {});
    add("TCustomMaskEdit", "TCustomEdit", nullptr,
        {P<CustomMaskEdit>("EditMask", &CustomMaskEdit::EditMask, &CustomMaskEdit::SetEditMask)});
    add("TMaskEdit", "TCustomMaskEdit", Make<MaskEdit>, {});
    add("TCustomMemo", "TCustomEdit", nullptr,
        {P<CustomMemo>("Lines", &CustomMemo::Lines, &CustomMemo::SetLines),
         P<CustomMemo>("WordWrap", &CustomMemo::WordWrap, &CustomMemo::SetWordWrap),
         P<CustomMemo>("WantReturns", &CustomMemo::WantReturns, &CustomMemo::SetWantReturns)});
    add("TMemo", "TCustomMemo", Make<Memo>, {});
    add("TRichEdit", "TCustomMemo", Make<RichEdit>, {});
    add("TDateEdit", "TCustomMaskEdit", Make<DateEdit>, {});
    add("TCurrencyEdit", "TCustomMaskEdit", Make<CurrencyEdit>,
        {P<CurrencyEdit>("DisplayFormat", &CurrencyEdit::DisplayFormat, &CurrencyEdit::SetDisplayFormat),
         P<CurrencyEdit>("DecimalPlaces", &CurrencyEdit::DecimalPlaces, &CurrencyEdit::SetDecimalPlaces)});
    add("TCustomCheckBox", "TWinControl", nullptr,
        {P<CustomCheckBox>("Checked", &CustomCheckBox::Checked, &CustomCheckBox::SetChecked),
         P<CustomCheckBox>("State", &CustomCheckBox::State, &CustomCheckBox::SetState),
         P<CustomCheckBox>("AllowGrayed", &CustomCheckBox::AllowGrayed, &CustomCheckBox::SetAllowGrayed)});
    add("TCheckBox", "TCustomCheckBox", Make<CheckBox>, {});
    add("TRadioButton", "TWinControl", Make<RadioButton>,
        {P<RadioButton>("Checked", &RadioButton::Checked, &RadioButton::SetChecked)});
    add("TCustomListControl", "TWinControl", nullptr,
        {Lines<CustomListControl>("Items", ListItems),
         P<CustomListControl>("ItemIndex", &CustomListControl::ItemIndex, &CustomListControl::SetItemIndex)});
    add("TCustomComboBox", "TCustomListControl", nullptr,
        {P<CustomComboBox>("Style", &CustomComboBox::Style, &CustomComboBox::SetStyle),
         E<CustomComboBox>("OnCloseUp", &CustomComboBox::OnCloseUp),
         E<CustomComboBox>("OnDrawItem", &CustomComboBox::OnDrawItem)});
    add("TComboBox", "TCustomComboBox", Make<ComboBox>, {});
    add("TListBox", "TCustomListControl", Make<ListBox>,
        {P<ListBox>("Sorted", &ListBox::Sorted, &ListBox::SetSorted),
         P<ListBox>("MultiSelect", &ListBox::MultiSelect, &ListBox::SetMultiSelect)});
    add("TCustomRadioGroup", "TWinControl", nullptr,
        {Lines<CustomRadioGroup>("Items", GroupItems),
         P<CustomRadioGroup>("ItemIndex", &CustomRadioGroup::ItemIndex, &CustomRadioGroup::SetItemIndex),
         P<CustomRadioGroup>("Columns", &CustomRadioGroup::Columns, &CustomRadioGroup::SetColumns)});
    add("TRadioGroup", "TCustomRadioGroup", Make<RadioGroup>, {});
    add("TTabSheet", "TWinControl", Make<TabSheet>,
        {P<TabSheet>("TabVisible", &TabSheet::TabVisible, &TabSheet::SetTabVisible),
         E<TabSheet>("OnShow", &TabSheet::OnShow)});
    add("TPageControl", "TWinControl", Make<PageControl>,
        {Ref<PageControl, TabSheet>("ActivePage", &PageControl::ActivePage, &PageControl::SetActivePage,
                                    FindControl<TabSheet>, NameOf)});
    add("TPage", "TTabSheet", Make<Page>, {});
    add("TNotebook", "TPageControl", Make<Notebook>,
        {P<Notebook>("PageIndex", &Notebook::PageIndex, &Notebook::SetPageIndex)});
    add("TDBEdit", "TCustomMaskEdit", Make<DBEdit>, DataAware<DBEdit>());
    add("TDBDateEdit", "TDBEdit", Make<DBDateEdit>, {});
    add("TDBText", "TLabel", Make<DBText>, DataAware<DBText>());
    add("TDBMemo", "TCustomMemo", Make<DBMemo>, DataAware<DBMemo>());
    auto checkBox = DataAware<DBCheckBox>();
    checkBox.push_back(P<DBCheckBox>("ValueChecked", &DBCheckBox::ValueChecked, &DBCheckBox::SetValueChecked));
    checkBox.push_back(P<DBCheckBox>("ValueUnchecked", &DBCheckBox::ValueUnchecked, &DBCheckBox::SetValueUnchecked));
    add("TDBCheckBox", "TCustomCheckBox", Make<DBCheckBox>, std::move(checkBox));
    auto radio = DataAware<DBRadioGroup>();
    radio.push_back(Lines<DBRadioGroup>("Values", GroupValues));
    auto cxRadio = radio;
    add("TDBRadioGroup", "TCustomRadioGroup", Make<DBRadioGroup>, std::move(radio));
    // The grid pack's data-aware radio group is not a TDBRadioGroup by class name.
    add("TcxDBRadioGroup", "TCustomRadioGroup", Make<cxDBRadioGroup>, std::move(cxRadio));
    add("TDBComboBox", "TCustomComboBox", Make<DBComboBox>, DataAware<DBComboBox>());
    auto lookup = DataAware<DBLookupComboBox>();
    lookup.push_back(Ref<DBLookupComboBox, db::DataSource>("ListSource", &DBLookupComboBox::ListSource,
                                                           &DBLookupComboBox::SetListSource, FindSource, NameOf));
    lookup.push_back(P<DBLookupComboBox>("KeyField", &DBLookupComboBox::KeyField, &DBLookupComboBox::SetKeyField));
    lookup.push_back(P<DBLookupComboBox>("ListField", &DBLookupComboBox::ListField, &DBLookupComboBox::SetListField));
    lookup.push_back(E<DBLookupComboBox>("OnCloseUp", &DBLookupComboBox::OnCloseUp));
    add("TDBLookupComboBox", "TWinControl", Make<DBLookupComboBox>, std::move(lookup));
    add("TDBGrid", "TWinControl", Make<DBGrid>,
        {Ref<DBGrid, db::DataSource>("DataSource", &DBGrid::DataSource, &DBGrid::SetDataSource, FindSource, NameOf),
         P<DBGrid>("ReadOnly", &DBGrid::ReadOnly, &DBGrid::SetReadOnly),
         E<DBGrid>("OnDrawColumnCell", &DBGrid::OnDrawColumnCell), E<DBGrid>("OnMouseUp", &DBGrid::OnMouseUp),
         E<DBGrid>("OnTitleClick", &DBGrid::OnTitleClick), E<DBGrid>("OnColEnter", &DBGrid::OnColEnter),
         E<DBGrid>("OnColExit", &DBGrid::OnColExit), E<DBGrid>("OnEditButtonClick", &DBGrid::OnEditButtonClick),
         {"Options", SetGridOptions, nullptr},
         {"Columns", SetColumns, nullptr}});
    add("TcxGrid", "TWinControl", Make<cxGrid>,
        {Ref<cxGrid, cxGridDBTableView>("ActiveView", &cxGrid::ActiveView, &cxGrid::SetActiveView,
                                         FindControl<cxGridDBTableView>, NameOf)});
    add("TcxGridDBTableView", "TComponent", Make<cxGridDBTableView>,
        {Ref<cxGridDBTableView, db::DataSource>("DataController.DataSource", &cxGridDBTableView::DataSource,
                                                &cxGridDBTableView::SetDataSource, FindSource, NameOf),
         P<cxGridDBTableView>("OptionsData.Editing", &cxGridDBTableView::Editing, &cxGridDBTableView::SetEditing),
         P<cxGridDBTableView>("OptionsSelection.MultiSelect", &cxGridDBTableView::MultiSelect,
                              &cxGridDBTableView::SetMultiSelect),
         P<cxGridDBTableView>("OptionsView.ColumnAutoWidth", &cxGridDBTableView::ColumnAutoWidth,
                              &cxGridDBTableView::SetColumnAutoWidth),
         E<cxGridDBTableView>("OnCellDblClick", &cxGridDBTableView::OnCellDblClick),
         E<cxGridDBTableView>("OnCustomDrawCell", &cxGridDBTableView::OnCustomDrawCell)});
    add("TcxGridDBBandedTableView", "TcxGridDBTableView", Make<cxGridDBBandedTableView>,
        {{"Bands", SetBands, nullptr}});
    add("TcxGridDBColumn", "TComponent", Make<cxGridDBColumn>,
        {P<cxGridDBColumn>("Caption", &cxGridDBColumn::Caption, &cxGridDBColumn::SetCaption),
         P<cxGridDBColumn>("Position.BandIndex", &cxGridDBColumn::BandIndex, &cxGridDBColumn::SetBandIndex),
         P<cxGridDBColumn>("DataBinding.FieldName", &cxGridDBColumn::FieldName, &cxGridDBColumn::SetFieldName),
         P<cxGridDBColumn>("Visible", &cxGridDBColumn::Visible, &cxGridDBColumn::SetVisible),
         P<cxGridDBColumn>("Width", &cxGridDBColumn::Width, &cxGridDBColumn::SetWidth),
         P<cxGridDBColumn>("Options.Editing", &cxGridDBColumn::Editable, &cxGridDBColumn::SetEditable),
         P<cxGridDBColumn>("Options.Focusable", &cxGridDBColumn::Focusable, &cxGridDBColumn::SetFocusable),
         P<cxGridDBColumn>("Summary.FooterKind", &cxGridDBColumn::FooterKind, &cxGridDBColumn::SetFooterKind),
         P<cxGridDBColumn>("Summary.FooterFormat", &cxGridDBColumn::FooterFormat, &cxGridDBColumn::SetFooterFormat),
         {"PropertiesClassName", SetColumnEditor, nullptr},
         E<cxGridDBColumn>("Properties.OnValidate", &cxGridDBColumn::OnValidate),
         E<cxGridDBColumn>("Properties.OnButtonClick", &cxGridDBColumn::OnButtonClick),
         {"Properties.ValueChecked", SetCheckedValue<&cxGridDBColumn::SetValueChecked>, nullptr},
         {"Properties.ValueUnchecked", SetCheckedValue<&cxGridDBColumn::SetValueUnchecked>, nullptr},
         Ref<cxGridDBColumn, db::DataSource>("Properties.ListSource", &cxGridDBColumn::ListSource,
                                             &cxGridDBColumn::SetListSource, FindSource, NameOf),
         P<cxGridDBColumn>("Properties.KeyFieldNames", &cxGridDBColumn::KeyFieldNames,
                           &cxGridDBColumn::SetKeyFieldNames),
         P<cxGridDBColumn>("Properties.ListFieldNames", &cxGridDBColumn::ListFieldNames,
                           &cxGridDBColumn::SetListFieldNames),
         P<cxGridDBColumn>("Properties.ListFieldIndex", &cxGridDBColumn::ListFieldIndex,
                           &cxGridDBColumn::SetListFieldIndex)});
    add("TppViewer", "TWinControl", Make<ReportViewer>, {});
    add("TDBNavigator", "TPanel", Make<DBNavigator>,
        {Ref<DBNavigator, db::DataSource>("DataSource", &DBNavigator::GetDataSource, &DBNavigator::SetDataSource,
                                          FindSource, NameOf),
         P<DBNavigator>("ConfirmDelete", &DBNavigator::ConfirmDelete, &DBNavigator::SetConfirmDelete),
         {"VisibleButtons", SetVisibleButtons, nullptr}});
    add("TDBCtrlGrid", "TWinControl", Make<DBCtrlGrid>,
        {Ref<DBCtrlGrid, db::DataSource>("DataSource", &DBCtrlGrid::DataSource, &DBCtrlGrid::SetDataSource,
                                         FindSource, NameOf),
         P<DBCtrlGrid>("RowCount", &DBCtrlGrid::RowCount, &DBCtrlGrid::SetRowCount),
         P<DBCtrlGrid>("ColCount", &DBCtrlGrid::ColCount, &DBCtrlGrid::SetColCount)});
    // Its period source and items are set by the window that shows it.
    add("TDBPlanner", "TWinControl", Make<DBPlanner>, {});
    add("TMenu", "TComponent", nullptr, {});
    add("TMainMenu", "TMenu", Make<MainMenu>, {});
    add("TPopupMenu", "TMenu", Make<PopupMenu>, {E<PopupMenu>("OnPopup", &PopupMenu::OnPopup)});
    add("TMenuItem", "TComponent", Make<MenuItem>,
        {P<MenuItem>("Caption", &MenuItem::Caption, &MenuItem::SetCaption),
         P<MenuItem>("Hint", &MenuItem::Hint, &MenuItem::SetHint),
         P<MenuItem>("Enabled", &MenuItem::Enabled, &MenuItem::SetEnabled),
         P<MenuItem>("Visible", &MenuItem::Visible, &MenuItem::SetVisible),
         P<MenuItem>("Checked", &MenuItem::Checked, &MenuItem::SetChecked),
         {"ShortCut",
          [](Component& c, const FormValue& v, LoadContext& ctx) {
              dynamic_cast<MenuItem&>(c).SetShortCut(std::string_view(Conv<std::string>::From(v, ctx)));
          },
          nullptr},
         E<MenuItem>("OnClick", &MenuItem::OnClick)});
    add("TOpenDialog", "TComponent", Make<OpenDialog>,
        {P<OpenDialog>("Filter", &OpenDialog::Filter, &OpenDialog::SetFilter),
         P<OpenDialog>("DefaultExt", &OpenDialog::DefaultExt, &OpenDialog::SetDefaultExt),
         P<OpenDialog>("Title", &OpenDialog::Title, &OpenDialog::SetTitle)});
    add("TSaveDialog", "TOpenDialog", Make<SaveDialog>, {});
    add("TPrintDialog", "TComponent", Make<PrintDialog>,
        {P<PrintDialog>("Copies", &PrintDialog::Copies, &PrintDialog::SetCopies)});
    add("TCheckCGC", "TComponent", Make<TCheckCGC>, {});
    add("TCheckCPF", "TComponent", Make<TCheckCPF>, {});
    add("TTimer", "TComponent", Make<Timer>,
        {P<Timer>("Interval", &Timer::Interval, &Timer::SetInterval),
         P<Timer>("Enabled", &Timer::Enabled, &Timer::SetEnabled), E<Timer>("OnTimer", &Timer::OnTimer)});
    add("TDataSet", "TComponent", nullptr, DataSetProperties());
    add("TQuery", "TDataSet", Make<QueryComponent>,
        {{"DatabaseName",
          [](Component& c, const FormValue& v, LoadContext& ctx) {
              dynamic_cast<QueryComponent&>(c).o_.SetDatabaseName(Conv<std::string>::From(v, ctx));
          },
          [](const Component& c) { return dynamic_cast<const QueryComponent&>(c).o_.DatabaseName(); }},
         Lines<QueryComponent>("SQL", QuerySql),
         {"DataSource",
          [](Component& c, const FormValue& v, LoadContext& ctx) {
              dynamic_cast<QueryComponent&>(c).o_.SetDataSource(ctx.SourceNamed(v.text));
          },
          nullptr}});
    add("TClientDataSet", "TDataSet", Make<MemTableComponent>, {});
    add("TUpdateSQL", "TComponent", Make<UpdateSqlComponent>,
        {Lines<UpdateSqlComponent>("InsertSQL", InsertSql), Lines<UpdateSqlComponent>("ModifySQL", ModifySql),
         Lines<UpdateSqlComponent>("DeleteSQL", DeleteSql)});
    add("TDataSource", "TComponent", Make<DataSourceComponent>,
        {{"DataSet",
          [](Component& c, const FormValue& v, LoadContext& ctx) {
              dynamic_cast<DataSourceComponent&>(c).o_.SetDataSet(ctx.DataSetNamed(v.text));
          },
          [](const Component& c) {
              const db::DataSet* d = dynamic_cast<const DataSourceComponent&>(c).o_.GetDataSet();
              return d ? d->Name() : std::string();
          }},
         {"AutoEdit",
          [](Component& c, const FormValue& v, LoadContext& ctx) {
              dynamic_cast<DataSourceComponent&>(c).o_.SetAutoEdit(Conv<bool>::From(v, ctx));
          },
          nullptr},
         {"OnStateChange",
          [](Component& c, const FormValue& v, LoadContext& ctx) {
              if (v.kind != FormValue::Kind::Name) ctx.Fail("expected a handler name");
              dynamic_cast<DataSourceComponent&>(c).o_.OnStateChange =
                  ctx.Handler<decltype(db::DataSource::OnStateChange)>(v.text);
          },
          nullptr}});
    return k;
}

const std::vector<ClassDef>& Classes() {
    static const std::vector<ClassDef> k = BuildClasses();
    return k;
}

int Depth(const ClassDef* k) {
    int d = 0;
    for (; k; k = k->base) ++d;
    return d;
}

}  // namespace

Component* HoldQuery(Component& owner, const std::string& name, db::Query& query) {
    auto* c = ui::Create<QueryComponent>(&owner, query);
    c->SetName(name);
    c->NameObject(name);
    return c;
}

const ClassDef* FindClass(std::string_view name) {
    for (const ClassDef& k : Classes())
        if (detail::SameName(k.name, name)) return &k;
    return nullptr;
}

const ClassDef* ClassOf(const Component& c) {
    // Keyed by the class name's address: every object of a class answers the same literal.
    static std::unordered_map<const char*, const ClassDef*> cache;
    const char* key = c.ClassName();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    const ClassDef* best = FindClass(key);
    if (!best)
        for (const ClassDef& k : Classes())
            if (c.InheritsFrom(k.name) && Depth(&k) > Depth(best)) best = &k;
    cache.emplace(key, best);
    return best;
}

}  // namespace ui
