#pragma once
// The text form of a banded report, as layouts are stored in the database and edited in the
// designer. A template is a tree of objects, one per line pair "object NAME: CLASS" ... "end",
// each with "Key = Value" lines before its children:
//
//   object NF: TppReport
//     PaperSize = Custom
//     PaperWidth = 180
//     DataPipeline = RBpp_NotaFiscal
//     object Cabecalho: TppHeaderBand
//       Height = 20
//       object Numero: TppDBText
//         Left = 150
//         Width = 25
//         Field = RBpp_NotaFiscal.NUMERO_DOCUMENTO
//       end
//     end
//   end
//
// Values are kept as written: texts in single quotes ('' for a quote), numbers in millimetres
// with a point, True/False, names. Fields are written PIPELINE.FIELD; a pipeline is a named data
// set handed to Build, and one not handed over carries no data (its fields print empty, its
// sub-reports print nothing).
//
// API:
//   ReportTemplate::Parse(text)   reads a template; a syntax error raises core::Exception naming
//                                 the line. Text() gives back exactly the text parsed until the
//                                 tree is changed through MutableRoot(), then the canonical form
//                                 (two blanks a level), which parses back to itself.
//   Build(pipelines)              a print::Report bound to the named data sets; an unknown class,
//                                 property or value raises core::Exception naming its line.
//   Pipelines()                   the pipeline names the template refers to, in first-use order.
//
// Classes: TppReport (Title, PaperSize A4|Letter|Legal|Custom, Orientation Portrait|Landscape,
// PaperWidth, PaperHeight, MarginLeft, MarginTop, MarginRight, MarginBottom, DataPipeline,
// PrintIfEmpty); bands TppTitleBand, TppHeaderBand, TppColumnHeaderBand, TppDetailBand,
// TppFooterBand, TppSummaryBand (Height, Visible, NewPage); TppGroup (Field, NewPage,
// ResetPageNo) holding TppGroupHeaderBand and TppGroupFooterBand; TppSubReport (DataPipeline,
// PrintIfEmpty, ReprintHeader) holding TppTitleBand (its header), TppDetailBand, TppSummaryBand
// (its footer) and further sub-reports; elements (Left, Top, Width, Height, Visible)
// TppLabel (Caption, FontName, FontSize, FontBold, FontItalic, FontUnderline,
// Alignment Left|Center|Right, WordWrap), TppDBText (the label's and Field), TppSystemVariable
// (the label's and VarType PageNo|PageCount|Date|Time|DateTime|Title|DetailNo, Text), TppLine
// (Position Horizontal|Vertical, PenWidth, Dotted), TppShape (a rectangle: PenWidth, Dotted),
// TppBarCode (BarCodeType I2of5|Code128|Code39|EAN13|QRCode, Data or Field).
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace db {
class DataSet;
}

namespace print {

class Report;

struct TemplateNode {
    std::string name;
    std::string className;
    std::vector<std::pair<std::string, std::string>> properties;  // key, value as written
    std::vector<TemplateNode> children;
    int line = 0;  // of its "object" line, 0 when made in code

    // The value as written, nullptr when the object has no such property.
    const std::string* Property(const std::string& key) const;
    void SetProperty(const std::string& key, const std::string& value);
};

// A value written as a quoted text, and back.
std::string QuoteTemplateText(const std::string& text);
std::string UnquoteTemplateText(const std::string& value);

using Pipelines = std::map<std::string, db::DataSet*>;

class ReportTemplate {
public:
    ReportTemplate();
    static ReportTemplate Parse(const std::string& text);

    const TemplateNode& Root() const { return root_; }
    TemplateNode& MutableRoot() {
        changed_ = true;
        return root_;
    }
    std::string Text() const;
    std::vector<std::string> Pipelines() const;
    std::unique_ptr<Report> Build(const print::Pipelines& pipelines) const;

private:
    TemplateNode root_;
    std::string text_;
    bool changed_ = true;
};

}  // namespace print
