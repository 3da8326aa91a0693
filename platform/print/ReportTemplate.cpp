#include "platform/print/ReportTemplate.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>
#include <set>

#include "platform/core/Errors.h"
#include "platform/db/DataSet.h"
#include "platform/print/Report.h"

namespace print {

namespace {

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

[[noreturn]] void Fail(int line, const std::string& what) {
    throw core::Exception("Modelo de relatório, linha " + std::to_string(line) + ": " + what);
}

bool IsName(const std::string& s) {
    if (s.empty()) return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || (static_cast<unsigned char>(c) >= 0x80);
    });
}

void Write(const TemplateNode& node, int depth, std::string& out) {
    std::string pad(static_cast<size_t>(depth) * 2, ' ');
    out += pad + "object " + node.name + ": " + node.className + "\n";
    for (const auto& [key, value] : node.properties) out += pad + "  " + key + " = " + value + "\n";
    for (const auto& child : node.children) Write(child, depth + 1, out);
    out += pad + "end\n";
}

// An element whose pipeline was not handed over: it prints nothing.
class UnboundText : public ReportLabel {
public:
    using ReportLabel::ReportLabel;

protected:
    std::string PrintedText(const Report&) const override { return ""; }
};

// Reads an object's properties by kind; every property must be read by the end.
class Props {
public:
    explicit Props(const TemplateNode& node) : node_(node) {}

    const std::string* Raw(const std::string& key) {
        used_.insert(key);
        return node_.Property(key);
    }
    double Number(const std::string& key, double fallback) {
        const std::string* v = Raw(key);
        if (!v) return fallback;
        double d = 0;
        auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), d);
        if (ec != std::errc() || p != v->data() + v->size()) Fail(node_.line, key + " não é um número: " + *v);
        return d;
    }
    bool Bool(const std::string& key, bool fallback) {
        const std::string* v = Raw(key);
        if (!v) return fallback;
        if (*v == "True") return true;
        if (*v == "False") return false;
        Fail(node_.line, key + " deve ser True ou False: " + *v);
    }
    std::string Text(const std::string& key) {
        const std::string* v = Raw(key);
        if (!v) return "";
        if (v->size() < 2 || v->front() != '\'' || v->back() != '\'') Fail(node_.line, key + " deve ser um texto entre apóstrofos");
        return UnquoteTemplateText(*v);
    }
    std::string Name(const std::string& key) {
        const std::string* v = Raw(key);
        return v ? *v : "";
    }
    template <class E>
    E Choice(const std::string& key, E fallback, std::initializer_list<std::pair<const char*, E>> table) {
        const std::string* v = Raw(key);
        if (!v) return fallback;
        for (const auto& [name, value] : table)
            if (*v == name) return value;
        Fail(node_.line, "valor desconhecido de " + key + ": " + *v);
    }
    void Done() const {
        for (const auto& [key, value] : node_.properties)
            if (!used_.count(key)) Fail(node_.line, "propriedade desconhecida " + key + " em " + node_.className);
    }

private:
    const TemplateNode& node_;
    std::set<std::string> used_;
};

struct FieldRef {
    db::DataSet* dataSet = nullptr;
    std::string field;
    bool bound = false;
};

class Builder {
public:
    explicit Builder(const Pipelines& pipelines) : pipelines_(pipelines) {}

    std::unique_ptr<Report> Build(const TemplateNode& root) {
        if (root.className != "TppReport") Fail(root.line, "o modelo deve começar por um TppReport");
        auto report = std::make_unique<Report>(root.name);
        Props p(root);
        report->SetReportTitle(p.Text("Title"));
        PageSetup& page = report->Page();
        page.paperSize = p.Choice<PaperSize>("PaperSize", PaperSize::A4,
                                             {{"A4", PaperSize::A4}, {"Letter", PaperSize::Letter},
                                              {"Legal", PaperSize::Legal}, {"Custom", PaperSize::Custom}});
        page.orientation = p.Choice<PageOrientation>(
            "Orientation", PageOrientation::Portrait,
            {{"Portrait", PageOrientation::Portrait}, {"Landscape", PageOrientation::Landscape}});
        page.paperWidth = p.Number("PaperWidth", page.paperWidth);
        page.paperHeight = p.Number("PaperHeight", page.paperHeight);
        page.leftMargin = p.Number("MarginLeft", page.leftMargin);
        page.topMargin = p.Number("MarginTop", page.topMargin);
        page.rightMargin = p.Number("MarginRight", page.rightMargin);
        page.bottomMargin = p.Number("MarginBottom", page.bottomMargin);
        report->SetPrintIfEmpty(p.Bool("PrintIfEmpty", report->PrintIfEmpty()));
        std::string pipe = p.Name("DataPipeline");
        if (!pipe.empty()) report->SetDataSet(Pipeline(pipe));
        p.Done();

        for (const auto& child : root.children) {
            if (child.className == "TppGroup") {
                BuildGroup(*report, child);
            } else if (child.className == "TppSubReport") {
                BuildSubReport(report->AddSubReport(child.name), child);
            } else {
                BuildBand(report->Band(RootBandType(child)), child);
            }
        }
        return report;
    }

private:
    db::DataSet* Pipeline(const std::string& name) const {
        auto it = pipelines_.find(name);
        return it == pipelines_.end() ? nullptr : it->second;
    }

    FieldRef Field(const TemplateNode& node, const std::string& value) const {
        size_t dot = value.find('.');
        if (dot == std::string::npos || dot == 0 || dot + 1 == value.size())
            Fail(node.line, "Field deve ser PIPELINE.CAMPO: " + value);
        FieldRef ref;
        ref.dataSet = Pipeline(value.substr(0, dot));
        ref.field = value.substr(dot + 1);
        ref.bound = ref.dataSet != nullptr;
        return ref;
    }

    static BandType RootBandType(const TemplateNode& node) {
        static const std::pair<const char*, BandType> kBands[] = {
            {"TppTitleBand", BandType::Title},   {"TppHeaderBand", BandType::PageHeader},
            {"TppColumnHeaderBand", BandType::ColumnHeader}, {"TppDetailBand", BandType::Detail},
            {"TppFooterBand", BandType::PageFooter}, {"TppSummaryBand", BandType::Summary}};
        for (const auto& [name, type] : kBands)
            if (node.className == name) return type;
        Fail(node.line, "classe desconhecida no relatório: " + node.className);
    }

    void BuildGroup(Report& report, const TemplateNode& node) {
        ReportGroup& group = report.AddGroup(node.name);
        Props p(node);
        if (const std::string* field = p.Raw("Field")) {
            FieldRef ref = Field(node, *field);
            if (ref.bound) {
                group.Expression = [ds = ref.dataSet, f = ref.field] { return ds->FieldByName(f).Value(); };
            } else {
                group.Expression = [] { return core::Variant(); };
            }
        }
        group.SetForceNewPage(p.Bool("NewPage", false));
        group.SetResetPageNumber(p.Bool("ResetPageNo", false));
        p.Done();
        for (const auto& child : node.children) {
            if (child.className == "TppGroupHeaderBand") {
                BuildBand(group.Header(), child);
            } else if (child.className == "TppGroupFooterBand") {
                group.Footer().SetEnabled(true);
                BuildBand(group.Footer(), child);
            } else {
                Fail(child.line, "classe desconhecida num grupo: " + child.className);
            }
        }
    }

    void BuildSubReport(SubReport& sub, const TemplateNode& node) {
        Props p(node);
        std::string pipe = p.Name("DataPipeline");
        db::DataSet* ds = pipe.empty() ? nullptr : Pipeline(pipe);
        sub.SetDataSet(ds);
        sub.SetPrintIfEmpty(p.Bool("PrintIfEmpty", false));
        sub.SetReprintHeader(p.Bool("ReprintHeader", false));
        p.Done();
        if (!ds) sub.BeforePrint = [](SubReport&, bool& printIt) { printIt = false; };
        for (const auto& child : node.children) {
            if (child.className == "TppTitleBand") {
                sub.Header().SetEnabled(true);
                BuildBand(sub.Header(), child);
            } else if (child.className == "TppDetailBand") {
                BuildBand(sub.Detail(), child);
            } else if (child.className == "TppSummaryBand") {
                sub.Footer().SetEnabled(true);
                BuildBand(sub.Footer(), child);
            } else if (child.className == "TppSubReport") {
                BuildSubReport(sub.AddSubReport(child.name), child);
            } else {
                Fail(child.line, "classe desconhecida num sub-relatório: " + child.className);
            }
        }
    }

    void BuildBand(ReportBand& band, const TemplateNode& node) {
        band.SetName(node.name);
        Props p(node);
        band.SetHeight(p.Number("Height", band.Height()));
        band.SetEnabled(p.Bool("Visible", true));
        band.SetForceNewPage(p.Bool("NewPage", false));
        p.Done();
        for (const auto& child : node.children) BuildElement(band, child);
    }

    static void Common(ReportElement& e, Props& p) {
        e.SetBounds(p.Number("Left", 0), p.Number("Top", 0), p.Number("Width", 0), p.Number("Height", 5));
        e.SetEnabled(p.Bool("Visible", true));
    }

    static void Text(ReportLabel& label, Props& p) {
        label.SetCaption(p.Text("Caption"));
        Font& font = label.Font();
        if (const std::string* name = p.Raw("FontName")) font.family = UnquoteTemplateText(*name);
        font.size = p.Number("FontSize", font.size);
        font.bold = p.Bool("FontBold", false);
        font.italic = p.Bool("FontItalic", false);
        font.underline = p.Bool("FontUnderline", false);
        label.SetAlignment(p.Choice<Alignment>(
            "Alignment", Alignment::Left,
            {{"Left", Alignment::Left}, {"Center", Alignment::Center}, {"Right", Alignment::Right}}));
        label.SetWordWrap(p.Bool("WordWrap", false));
    }

    void BuildElement(ReportBand& band, const TemplateNode& node) {
        static const std::map<std::string, void (Builder::*)(ReportBand&, const TemplateNode&, Props&)> kMakers = {
            {"TppLabel", &Builder::Label},           {"TppDBText", &Builder::DBText},
            {"TppSystemVariable", &Builder::SysVar}, {"TppLine", &Builder::Line},
            {"TppShape", &Builder::Shape},           {"TppBarCode", &Builder::BarCode}};
        auto it = kMakers.find(node.className);
        if (it == kMakers.end()) Fail(node.line, "classe desconhecida numa banda: " + node.className);
        if (!node.children.empty()) Fail(node.children.front().line, node.className + " não contém objetos");
        Props p(node);
        (this->*it->second)(band, node, p);
        p.Done();
    }

    void Label(ReportBand& band, const TemplateNode& node, Props& p) {
        auto& e = band.Add<ReportLabel>(node.name);
        Common(e, p);
        Text(e, p);
    }

    void DBText(ReportBand& band, const TemplateNode& node, Props& p) {
        const std::string* field = p.Raw("Field");
        if (!field) Fail(node.line, "TppDBText sem Field");
        FieldRef ref = Field(node, *field);
        ReportLabel* e = nullptr;
        if (ref.bound) {
            auto& t = band.Add<ReportDBText>(node.name);
            t.SetDataSet(ref.dataSet);
            t.SetDataField(ref.field);
            e = &t;
        } else {
            e = &band.Add<UnboundText>(node.name);
        }
        Common(*e, p);
        Text(*e, p);
    }

    void SysVar(ReportBand& band, const TemplateNode& node, Props& p) {
        auto& e = band.Add<ReportSysData>(node.name);
        Common(e, p);
        Text(e, p);
        e.SetData(p.Choice<SysDataKind>("VarType", SysDataKind::PageNumber,
                                        {{"PageNo", SysDataKind::PageNumber},
                                         {"PageCount", SysDataKind::PageCount},
                                         {"Date", SysDataKind::Date},
                                         {"Time", SysDataKind::Time},
                                         {"DateTime", SysDataKind::DateTime},
                                         {"Title", SysDataKind::ReportTitle},
                                         {"DetailNo", SysDataKind::DetailNo}}));
        e.SetText(p.Text("Text"));
    }

    static void Pen(ReportShape& e, Props& p) {
        e.SetPenWidth(p.Number("PenWidth", e.PenWidth()));
        e.SetDotted(p.Bool("Dotted", false));
    }

    void Line(ReportBand& band, const TemplateNode& node, Props& p) {
        auto& e = band.Add<ReportShape>(node.name);
        Common(e, p);
        e.SetShape(p.Choice<ShapeKind>("Position", ShapeKind::HorLine,
                                       {{"Horizontal", ShapeKind::HorLine}, {"Vertical", ShapeKind::VertLine}}));
        Pen(e, p);
    }

    void Shape(ReportBand& band, const TemplateNode& node, Props& p) {
        auto& e = band.Add<ReportShape>(node.name);
        Common(e, p);
        e.SetShape(ShapeKind::Rectangle);
        Pen(e, p);
    }

    void BarCode(ReportBand& band, const TemplateNode& node, Props& p) {
        auto& e = band.Add<ReportBarcode>(node.name);
        Common(e, p);
        e.SetType(p.Choice<BarcodeType>("BarCodeType", BarcodeType::Code128,
                                        {{"I2of5", BarcodeType::Interleaved2of5},
                                         {"Code128", BarcodeType::Code128},
                                         {"Code39", BarcodeType::Code39},
                                         {"EAN13", BarcodeType::Ean13},
                                         {"QRCode", BarcodeType::QrCode}}));
        e.SetData(p.Text("Data"));
        if (const std::string* field = p.Raw("Field")) {
            FieldRef ref = Field(node, *field);
            if (ref.bound) {
                e.SetDataSet(ref.dataSet);
                e.SetDataField(ref.field);
            } else {
                e.SetEnabled(false);
            }
        }
    }

    const Pipelines& pipelines_;
};

void CollectPipelines(const TemplateNode& node, std::vector<std::string>& out) {
    auto add = [&](const std::string& name) {
        if (!name.empty() && std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
    };
    if (const std::string* p = node.Property("DataPipeline")) add(*p);
    if (const std::string* f = node.Property("Field")) add(f->substr(0, f->find('.')));
    for (const auto& child : node.children) CollectPipelines(child, out);
}

}  // namespace

const std::string* TemplateNode::Property(const std::string& key) const {
    for (const auto& [k, v] : properties)
        if (k == key) return &v;
    return nullptr;
}

void TemplateNode::SetProperty(const std::string& key, const std::string& value) {
    for (auto& [k, v] : properties)
        if (k == key) {
            v = value;
            return;
        }
    properties.emplace_back(key, value);
}

std::string QuoteTemplateText(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        if (c == '\'') out += '\'';
        out += c;
    }
    return out + "'";
}

std::string UnquoteTemplateText(const std::string& value) {
    if (value.size() < 2 || value.front() != '\'' || value.back() != '\'') return value;
    std::string out;
    for (size_t i = 1; i + 1 < value.size(); ++i) {
        out += value[i];
        if (value[i] == '\'' && value[i + 1] == '\'') ++i;
    }
    return out;
}

ReportTemplate::ReportTemplate() {
    root_.name = "Report";
    root_.className = "TppReport";
}

ReportTemplate ReportTemplate::Parse(const std::string& text) {
    ReportTemplate t;
    std::vector<TemplateNode*> stack;
    bool rootDone = false;
    size_t pos = 0;
    int lineNo = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        std::string line = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        pos = nl == std::string::npos ? text.size() : nl + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string s = Trim(line);
        if (s.empty()) continue;
        if (rootDone) Fail(lineNo, "texto depois do fim do relatório");
        if (s.rfind("object ", 0) == 0) {
            size_t colon = s.find(':');
            if (colon == std::string::npos) Fail(lineNo, "esperado \"object NOME: CLASSE\"");
            TemplateNode node;
            node.name = Trim(s.substr(7, colon - 7));
            node.className = Trim(s.substr(colon + 1));
            node.line = lineNo;
            if (!IsName(node.name) || !IsName(node.className)) Fail(lineNo, "nome ou classe inválidos");
            if (stack.empty()) {
                t.root_ = std::move(node);
                stack.push_back(&t.root_);
            } else {
                stack.back()->children.push_back(std::move(node));
                stack.push_back(&stack.back()->children.back());
            }
        } else if (s == "end") {
            if (stack.empty()) Fail(lineNo, "\"end\" sem \"object\"");
            stack.pop_back();
            rootDone = stack.empty();
        } else {
            size_t eq = s.find(" = ");
            if (stack.empty() || eq == std::string::npos) Fail(lineNo, "esperado \"Propriedade = Valor\"");
            std::string key = s.substr(0, eq);
            if (!IsName(key)) Fail(lineNo, "nome de propriedade inválido: " + key);
            if (!stack.back()->children.empty()) Fail(lineNo, "propriedades vêm antes dos objetos contidos");
            if (stack.back()->Property(key)) Fail(lineNo, "propriedade repetida: " + key);
            stack.back()->properties.emplace_back(key, s.substr(eq + 3));
        }
    }
    if (!stack.empty()) Fail(lineNo, "falta \"end\"");
    if (!rootDone) Fail(lineNo, "modelo vazio");
    t.text_ = text;
    t.changed_ = false;
    return t;
}

std::string ReportTemplate::Text() const {
    if (!changed_) return text_;
    std::string out;
    Write(root_, 0, out);
    return out;
}

std::vector<std::string> ReportTemplate::Pipelines() const {
    std::vector<std::string> out;
    CollectPipelines(root_, out);
    return out;
}

std::unique_ptr<Report> ReportTemplate::Build(const print::Pipelines& pipelines) const {
    return Builder(pipelines).Build(root_);
}

}  // namespace print
