// Build tool: from a window's description, the members of its class and the code that binds
// them and its handlers, so a component or handler name is written once, in the form.
//
//   orvex-formgen FORM FILE NAME OUTDIR   writes OUTDIR/NAME.members.h and OUTDIR/NAME.form.h
//   orvex-formgen --list FORM             prints "member NAME TYPE", "handler NAME" and
//                                         "unknown NAME CLASS" lines (for migration scripts)
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ui/FormFile.h"

namespace formgen {

// The member type of each component class a description may declare, and the header that
// defines it. A class missing here (a module's window embedded in another) gets no member.
struct MemberType {
    std::string_view className;
    std::string_view ns;
    std::string_view type;
    std::string_view header;
};
constexpr std::string_view kControls = "platform/ui/Controls.h";
constexpr std::string_view kDBControls = "platform/ui/DBControls.h";
constexpr std::string_view kGridView = "platform/ui/GridView.h";
constexpr std::string_view kMenus = "platform/ui/Menus.h";
constexpr std::string_view kDialogs = "platform/ui/Dialogs.h";
constexpr MemberType kTypes[] = {
    {"TPanel", "ui", "Panel", kControls},
    {"TGroupBox", "ui", "GroupBox", kControls},
    {"TBevel", "ui", "Bevel", kControls},
    {"TLabel", "ui", "Label", kControls},
    {"TImage", "ui", "Image", kControls},
    {"TProgressBar", "ui", "ProgressBar", kControls},
    {"TListView", "ui", "ListView", kControls},
    {"TStatusBar", "ui", "StatusBar", kControls},
    {"TButton", "ui", "Button", kControls},
    {"TBitBtn", "ui", "BitBtn", kControls},
    {"TSpeedButton", "ui", "SpeedButton", kControls},
    {"TToolBar", "ui", "ToolBar", kControls},
    {"TToolButton", "ui", "ToolButton", kControls},
    {"TEdit", "ui", "Edit", kControls},
    {"TMaskEdit", "ui", "MaskEdit", kControls},
    {"TMemo", "ui", "Memo", kControls},
    {"TRichEdit", "ui", "RichEdit", kControls},
    {"TDateEdit", "ui", "DateEdit", kControls},
    {"TCurrencyEdit", "ui", "CurrencyEdit", kControls},
    {"TCheckBox", "ui", "CheckBox", kControls},
    {"TRadioButton", "ui", "RadioButton", kControls},
    {"TComboBox", "ui", "ComboBox", kControls},
    {"TListBox", "ui", "ListBox", kControls},
    {"TRadioGroup", "ui", "RadioGroup", kControls},
    {"TTabSheet", "ui", "TabSheet", kControls},
    {"TPageControl", "ui", "PageControl", kControls},
    {"TPage", "ui", "Page", kControls},
    {"TNotebook", "ui", "Notebook", kControls},
    {"TDBEdit", "ui", "DBEdit", kDBControls},
    {"TDBDateEdit", "ui", "DBDateEdit", kDBControls},
    {"TDBText", "ui", "DBText", kDBControls},
    {"TDBMemo", "ui", "DBMemo", kDBControls},
    {"TDBCheckBox", "ui", "DBCheckBox", kDBControls},
    {"TDBRadioGroup", "ui", "DBRadioGroup", kDBControls},
    {"TDBComboBox", "ui", "DBComboBox", kDBControls},
    {"TDBLookupComboBox", "ui", "DBLookupComboBox", kDBControls},
    {"TcxDBRadioGroup", "ui", "cxDBRadioGroup", "platform/ui/GridPackEditors.h"},
    {"TDBGrid", "ui", "DBGrid", "platform/ui/DBGrid.h"},
    {"TcxGrid", "ui", "cxGrid", kGridView},
    {"TcxGridDBTableView", "ui", "cxGridDBTableView", kGridView},
    {"TcxGridDBBandedTableView", "ui", "cxGridDBBandedTableView", kGridView},
    {"TcxGridDBColumn", "ui", "cxGridDBColumn", kGridView},
    {"TppViewer", "ui", "ReportViewer", "platform/ui/ReportViewer.h"},
    {"TDBNavigator", "ui", "DBNavigator", "platform/ui/DBNavigator.h"},
    {"TDBCtrlGrid", "ui", "DBCtrlGrid", "platform/ui/DBCtrlGrid.h"},
    {"TDBPlanner", "ui", "DBPlanner", "platform/ui/Planner.h"},
    {"TMainMenu", "ui", "MainMenu", kMenus},
    {"TPopupMenu", "ui", "PopupMenu", kMenus},
    {"TMenuItem", "ui", "MenuItem", kMenus},
    {"TOpenDialog", "ui", "OpenDialog", kDialogs},
    {"TSaveDialog", "ui", "SaveDialog", kDialogs},
    {"TPrintDialog", "ui", "PrintDialog", kDialogs},
    {"TCheckCGC", "ui", "TCheckCGC", "platform/ui/CheckDocumentos.h"},
    {"TCheckCPF", "ui", "TCheckCPF", "platform/ui/CheckDocumentos.h"},
    {"TTimer", "ui", "Timer", "platform/ui/Timer.h"},
    // Data components stand for their database object.
    {"TQuery", "db", "Query", "platform/db/Query.h"},
    {"TClientDataSet", "db", "MemTable", "platform/db/MemTable.h"},
    {"TUpdateSQL", "db", "UpdateSql", "platform/db/UpdateSql.h"},
    {"TDataSource", "db", "DataSource", "platform/db/DataSource.h"},
};

bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

const MemberType* TypeOf(std::string_view className) {
    for (const MemberType& t : kTypes)
        if (SameText(t.className, className)) return &t;
    return nullptr;
}

struct Member {
    std::string name;
    const MemberType* type;
};
struct Unknown {
    std::string name;
    std::string className;
};

struct Window {
    std::vector<Member> members;
    std::vector<Unknown> unknown;
    std::vector<std::string> handlers;
};

bool IsEvent(std::string_view property) {
    const size_t dot = property.rfind('.');
    const std::string_view last = dot == std::string_view::npos ? property : property.substr(dot + 1);
    return last.starts_with("On") || last.starts_with("Before") || last.starts_with("After");
}

class Collector {
public:
    explicit Collector(Window& w) : w_(w) {}

    void Object(const ui::FormObject& o, bool root) {
        Properties(o.properties);
        if (!root && !o.inherited) {
            if (const MemberType* t = TypeOf(o.className)) w_.members.push_back({o.name, t});
            else w_.unknown.push_back({o.name, o.className});
        }
        for (const ui::FormObject& c : o.children) Object(c, false);
    }

private:
    void Properties(const std::vector<ui::FormProperty>& ps) {
        for (const ui::FormProperty& p : ps) {
            if (p.value.kind == ui::FormValue::Kind::Name && IsEvent(p.name) && seen_.insert(p.value.text).second)
                w_.handlers.push_back(p.value.text);
            for (const ui::FormItem& item : p.value.items) Properties(item.properties);
        }
    }

    Window& w_;
    std::set<std::string> seen_;
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteIfChanged(const std::string& path, const std::string& text) {
    {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::ostringstream s;
            s << in.rdbuf();
            if (s.str() == text) return;
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::string MembersHeader(const Window& w, const std::string& file, const std::string& name) {
    std::map<std::string_view, std::set<std::string_view>> declare;
    for (const Member& m : w.members) declare[m.type->ns].insert(m.type->type);
    std::ostringstream o;
    o << "// Generated from " << file << ": edit that file instead.\n#pragma once\n\n";
    for (const auto& [ns, types] : declare) {
        o << "namespace " << ns << " {\n";
        for (std::string_view t : types) o << "class " << t << ";\n";
        o << "}  // namespace " << ns << "\n";
    }
    o << "\nnamespace forms {\n// The components " << file << " declares itself.\nstruct " << name << "Members {\n";
    for (const Member& m : w.members) o << "    " << m.type->ns << "::" << m.type->type << "* " << m.name << " = nullptr;\n";
    o << "};\n}  // namespace forms\n";
    return o.str();
}

std::string FormHeader(const Window& w, const std::string& text, const std::string& file, const std::string& name,
                       const std::string& membersInclude) {
    if (text.find(")orvexform\"") != std::string::npos) throw std::runtime_error(file + " holds the raw-string delimiter");
    std::set<std::string_view> headers;
    for (const Member& m : w.members) headers.insert(m.type->header);
    std::ostringstream o;
    o << "// Generated from " << file << ": edit that file instead.\n#pragma once\n";
    o << "#include \"platform/ui/FormBinding.h\"\n#include \"platform/ui/FormFile.h\"\n";
    for (std::string_view h : headers) o << "#include \"" << h << "\"\n";
    o << "#include \"" << membersInclude << "\"\n\nnamespace forms {\n";
    o << "inline constexpr ui::FormSource " << name << "{\"" << file << "\", R\"orvexform(" << text
      << ")orvexform\"};\n\n";
    o << "inline void Bind(ui::Component& root, " << name << "Members& m) {\n";
    if (!w.members.empty()) {
        o << "    const ui::ComponentIndex ix(root);\n";
        for (const Member& m : w.members) o << "    ix.Bind(m." << m.name << ", \"" << m.name << "\");\n";
    } else {
        o << "    (void)root;\n    (void)m;\n";
    }
    o << "}\n\n";
    o << "// Every handler the description names, so a missing one fails to compile.\n";
    o << "template <class T>\nconst ui::HandlerTable& " << name << "Handlers(const ui::HandlerTable* base) {\n";
    o << "    static const ui::HandlerTable t{base, {";
    for (size_t i = 0; i < w.handlers.size(); ++i)
        o << (i ? ",\n                                           " : "") << "ui::On(\"" << w.handlers[i] << "\", &T::"
          << w.handlers[i] << ")";
    o << "}};\n    return t;\n}\n\n";
    o << "template <class T>\nvoid Load" << name << "(T& self, const ui::HandlerTable* handlers) {\n";
    o << "    ui::LoadForm(self, " << name << ", handlers);\n";
    o << "    Bind(self, static_cast<" << name << "Members&>(self));\n}\n";
    o << "}  // namespace forms\n";
    return o.str();
}

Window Collect(const std::string& text, const std::string& file) {
    const ui::FormObject tree = ui::ParseForm({file, text});
    Window w;
    Collector(w).Object(tree, true);
    return w;
}

int Run(int argc, char** argv) {
    const std::vector<std::string> a(argv + 1, argv + argc);
    if (a.size() == 2 && a[0] == "--list") {
        const Window w = Collect(ReadFile(a[1]), a[1]);
        for (const Member& m : w.members) std::cout << "member " << m.name << ' ' << m.type->ns << "::" << m.type->type << '\n';
        for (const std::string& h : w.handlers) std::cout << "handler " << h << '\n';
        for (const Unknown& u : w.unknown) std::cout << "unknown " << u.name << ' ' << u.className << '\n';
        return 0;
    }
    if (a.size() != 4) {
        std::cerr << "usage: orvex-formgen FORM FILE NAME OUTDIR | --list FORM\n";
        return 2;
    }
    const std::string& file = a[1];
    const std::string& name = a[2];
    const std::string text = ReadFile(a[0]);
    const Window w = Collect(text, file);
    const std::string dir = file.substr(0, file.rfind('/') + 1);
    WriteIfChanged(a[3] + "/" + name + ".members.h", MembersHeader(w, file, name));
    WriteIfChanged(a[3] + "/" + name + ".form.h", FormHeader(w, text, file, name, dir + name + ".members.h"));
    return 0;
}

}  // namespace formgen

int main(int argc, char** argv) {
    try {
        return formgen::Run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "orvex-formgen: " << e.what() << '\n';
        return 1;
    }
}
