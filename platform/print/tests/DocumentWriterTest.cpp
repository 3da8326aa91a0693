#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "platform/core/Errors.h"
#include "platform/os/Automacao.h"
#include "platform/os/Os.h"
#include "platform/print/DocumentWriter.h"
#include "platform/print/FlatOdt.h"
#include "platform/print/PrintQueue.h"
#include "platform/print/tests/TestFiles.h"

namespace documentwriter_test {

using print::FlatOdt;
using Obj = std::shared_ptr<os::AutomationObject>;

const std::string kAmostra = std::string(ORVEX_PRINT_TEST_DATA) + "/Termo.fodt";

// Remembers each request and how many print jobs were pending while it ran.
class Sink : public os::ShellSink {
public:
    int Run(const os::ShellRequest& r) override {
        requests.push_back(r);
        pendentes.push_back(print::PendingJobs());
        return 0;
    }
    std::vector<std::string> Files(os::ShellRequest::Kind kind) const {
        std::vector<std::string> f;
        for (const auto& r : requests)
            if (r.kind == kind) f.push_back(r.file);
        return f;
    }
    std::vector<os::ShellRequest> requests;
    std::vector<int> pendentes;
};

// The template written into a temporary folder of its own, both writers installed, the shell
// recorded and the temporary folder of the writer's files inside the test's.
class Writer : public ::testing::Test {
protected:
    void SetUp() override {
        tmpAntes_ = os::GetEnv("TMPDIR");
        os::SetEnv("TMPDIR", dir_.Path());
        modelo_ = dir_.File("Termo.fodt");
        std::filesystem::copy_file(kAmostra, modelo_);
        print::InstallDocumentWriter({true, true});
        print::ClearDocumentWriterCalls();
    }
    void TearDown() override {
        print::InstallDocumentWriter({});
        os::SetEnv("TMPDIR", tmpAntes_);
    }

    static bool Execute(const Obj& doc, const std::string& campo, const std::string& valor) {
        return doc->Object("Content")
            ->Object("Find")
            ->CallNamed("Execute", {}, {{"FindText", campo}, {"ReplaceWith", valor}})
            .AsBoolean();
    }
    static Obj Propriedade(const Obj& sm, const std::string& nome, const core::Variant& valor) {
        Obj pv = sm->CallObject("Bridge_GetStruct", {"com.sun.star.beans.PropertyValue"});
        pv->Set("Name", nome);
        pv->Set("Value", valor);
        return pv;
    }
    static std::string Texto(const std::string& arquivo) { return FlatOdt::Load(arquivo).PlainText(); }

    testfiles::TempDir dir_;
    std::string tmpAntes_;
    std::string modelo_;
    Sink shell_;
    os::ScopedShellSink escopo_{shell_};
};

TEST_F(Writer, WordRunAnswersTheMergeViewAndPrintCalls) {
    Obj escolha = os::CreateOleObject("Word.Application");
    escolha->Call("Quit");
    escolha.reset();

    Obj word = os::CreateOleObject("Word.Application");
    word->Set("Visible", false);
    Obj docs = word->CallObject("Documents");
    Obj primeiro = docs->CallObject("Open", {modelo_});
    int trocas = 0;
    while (Execute(primeiro, "<<SEQUENCIAL_ROMANEIO>>", "7001")) ++trocas;
    while (Execute(primeiro, "<<NOME_PRODUTOR>>", "Ana Souza")) ++trocas;
    EXPECT_EQ(trocas, 3);  // one romaneio, the producer twice (once written in lower case)

    // the second row's document: the first one saved away frees the template
    primeiro->Call("SaveAs", {modelo_ + "0.doc"});
    Obj segundo = docs->CallObject("Open", {modelo_});
    EXPECT_NE(segundo.get(), primeiro.get());
    while (Execute(segundo, "<<SEQUENCIAL_ROMANEIO>>", "7002")) {
    }
    EXPECT_EQ(shell_.requests.size(), 0u) << "nothing is shown while Word is invisible";

    word->Set("Visible", true);
    const auto abertos = shell_.Files(os::ShellRequest::Kind::Open);
    ASSERT_EQ(abertos.size(), 4u);  // each document as text and as PDF
    EXPECT_NE(Texto(abertos[0]).find("Romaneio 7001 de"), std::string::npos);
    EXPECT_NE(testfiles::PdfText(abertos[3]).find("Romaneio 7002 de"), std::string::npos);

    word->Set("ActivePrinter", "Expedicao");
    primeiro->CallNamed("PrintOut", {true}, {{"Copies", 2}});
    const auto impressos = shell_.Files(os::ShellRequest::Kind::Print);
    ASSERT_EQ(impressos.size(), 2u);
    EXPECT_EQ(impressos[0], impressos[1]);
    EXPECT_EQ(shell_.pendentes.back(), 1) << "the job is pending while the sink has it";
    EXPECT_EQ(print::PendingJobs(), 0);
    const std::string pdf = testfiles::PdfText(impressos[0]);
    EXPECT_NE(pdf.find("O produtor Ana Souza entrega"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("Assinatura: Ana Souza"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("<<DATA_ABATE>>"), std::string::npos) << "a placeholder no value names stays";
    primeiro->Call("Close", {true});
    word->Call("Quit", {false});

    EXPECT_NE(Texto(modelo_ + "0.doc").find("Assinatura: Ana Souza"), std::string::npos);
    EXPECT_EQ(testfiles::ReadFile(modelo_), testfiles::ReadFile(kAmostra)) << "the template itself is never written";
    EXPECT_EQ(shell_.Files(os::ShellRequest::Kind::Open).size(), 4u) << "unchanged documents are not shown again";

    const std::vector<std::string> chamadas = print::DocumentWriterCalls();
    const std::vector<std::string> esperadas = {
        "Application.Quit()",
        "Application.Visible = false",
        "Application.Documents()",
        "Documents.Open(\"" + modelo_ + "\")",
    };
    ASSERT_GE(chamadas.size(), esperadas.size());
    EXPECT_EQ(std::vector<std::string>(chamadas.begin(), chamadas.begin() + 4), esperadas);
    EXPECT_EQ(chamadas[4], "Document.Content()");
    EXPECT_EQ(chamadas[5], "Content.Find()");
    EXPECT_EQ(chamadas[6], "Find.Execute(FindText:=\"<<SEQUENCIAL_ROMANEIO>>\", ReplaceWith:=\"7001\") = true");
    EXPECT_EQ(chamadas[9], "Find.Execute(FindText:=\"<<SEQUENCIAL_ROMANEIO>>\", ReplaceWith:=\"7001\") = false");
    const std::vector<std::string> fim = {"Document.PrintOut(true, Copies:=2)", "Document.Close(true)",
                                          "Application.Quit(false)"};
    EXPECT_EQ(std::vector<std::string>(chamadas.end() - 3, chamadas.end()), fim);
}

TEST_F(Writer, OpenOfficeRunAnswersTheMergeAndPrintCalls) {
    Obj sm = os::CreateOleObject("com.sun.star.ServiceManager");
    Obj desktop = sm->CallObject("createInstance", {"com.sun.star.frame.Desktop"});
    Obj oculto = Propriedade(sm, "Hidden", true);
    Obj doc = desktop->CallObjectWithObjects("LoadComponentFromURL", {"file:///" + modelo_.substr(1), "_blank", 0}, {oculto});
    Obj desc = doc->CallObject("createReplaceDescriptor");
    for (const char* p : {"SearchWords", "SearchCaseSensitive", "SearchRegularExpression"}) desc->Set(p, false);
    const std::vector<std::pair<std::string, std::string>> campos = {
        {"<<SEQUENCIAL_ROMANEIO>>", "7001"}, {"<<NOME_PRODUTOR>>", "Ana Souza"}, {"<<PLANTA>>", "Barretos"},
        {"<<OBSERVACAO>>", ""}, {"<<QUANTIDADE>>", "18"}, {"<<PESO>>", "9.450"}};
    std::vector<int64_t> contagens;
    for (const auto& [campo, valor] : campos) {
        desc->Set("SearchString", campo);
        desc->Set("ReplaceString", valor);
        contagens.push_back(doc->CallWithObjects("replaceAll", {}, {desc}).AsInteger());
    }
    EXPECT_EQ(contagens, (std::vector<int64_t>{1, 2, 1, 1, 1, 1}));

    Obj impressora = Propriedade(sm, "Name", "Expedicao");
    Obj copias = Propriedade(sm, "CopyCount", 2);
    doc->CallWithObjects("setPrinter", {}, {impressora});
    doc->CallWithObjects("print", {}, {copias});
    doc->Call("Dispose");
    const auto impressos = shell_.Files(os::ShellRequest::Kind::Print);
    ASSERT_EQ(impressos.size(), 2u);
    EXPECT_TRUE(shell_.Files(os::ShellRequest::Kind::Open).empty()) << "a hidden document is never shown";

    const std::string pdf = testfiles::PdfText(impressos[0]);
    for (const char* trecho : {"Termo de Compromisso", "Romaneio 7001 de", "à planta Barretos", "Observação: e",
                               "<<CAMPO_INEXISTENTE>>", "Cabeças", "18", "9.450 kg"})
        EXPECT_NE(pdf.find(trecho), std::string::npos) << trecho << "\n" << pdf;

    const std::vector<std::string> chamadas = print::DocumentWriterCalls();
    const std::vector<std::string> inicio = {
        "ServiceManager.createInstance(\"com.sun.star.frame.Desktop\")",
        "ServiceManager.Bridge_GetStruct(\"com.sun.star.beans.PropertyValue\")",
        "PropertyValue.Name = \"Hidden\"",
        "PropertyValue.Value = true",
        "Desktop.LoadComponentFromURL(\"file:///" + modelo_.substr(1) + "\", \"_blank\", 0, Hidden=true)",
        "Document.createReplaceDescriptor()",
        "ReplaceDescriptor.SearchWords = false",
        "ReplaceDescriptor.SearchCaseSensitive = false",
        "ReplaceDescriptor.SearchRegularExpression = false",
        "ReplaceDescriptor.SearchString = \"<<SEQUENCIAL_ROMANEIO>>\"",
        "ReplaceDescriptor.ReplaceString = \"7001\"",
        "Document.replaceAll(ReplaceDescriptor) = 1",
    };
    ASSERT_GE(chamadas.size(), inicio.size());
    EXPECT_EQ(std::vector<std::string>(chamadas.begin(), chamadas.begin() + long(inicio.size())), inicio);
    const std::vector<std::string> fim = {"Document.setPrinter(Name=\"Expedicao\")", "Document.print(CopyCount=2)",
                                          "Document.Dispose()"};
    EXPECT_EQ(std::vector<std::string>(chamadas.end() - 3, chamadas.end()), fim);
}

TEST_F(Writer, AVisibleOpenOfficeDocumentIsShownWhenDisposed) {
    Obj sm = os::CreateOleObject("com.sun.star.ServiceManager");
    Obj desktop = sm->CallObject("createInstance", {"com.sun.star.frame.Desktop"});
    Obj doc = desktop->CallObjectWithObjects("LoadComponentFromURL", {"file://" + modelo_, "_blank", 0}, {});
    Obj desc = doc->CallObject("createReplaceDescriptor");
    desc->Call("setSearchString", {"<<planta>>"});
    desc->Call("setReplaceString", {"Barretos"});
    EXPECT_EQ(doc->CallWithObjects("replaceAll", {}, {desc}).AsInteger(), 1);
    EXPECT_TRUE(shell_.requests.empty());
    doc->Call("Dispose");
    const auto abertos = shell_.Files(os::ShellRequest::Kind::Open);
    ASSERT_EQ(abertos.size(), 2u);
    EXPECT_EQ(std::filesystem::path(abertos[0]).extension(), ".fodt");
    EXPECT_NE(Texto(abertos[0]).find("à planta Barretos."), std::string::npos);
    EXPECT_NE(testfiles::PdfText(abertos[1]).find("Barretos"), std::string::npos);
}

TEST_F(Writer, WordReplacesOneOccurrencePerCallEvenOfAValueHoldingItsPlaceholder) {
    Obj word = os::CreateOleObject("Word.Application");
    Obj doc = word->CallObject("Documents")->CallObject("Open", {modelo_});
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Execute(doc, "<<PESO>>", "<<PESO>> bruto"));
    EXPECT_NE(doc->Object("Content")->Get("Text").AsString().find("<<PESO>> bruto bruto bruto kg"), std::string::npos);

    // one pass of replace-all never searches the values it wrote
    Obj sm = os::CreateOleObject("com.sun.star.ServiceManager");
    Obj oo = sm->CallObject("createInstance", {"com.sun.star.frame.Desktop"})
                 ->CallObjectWithObjects("LoadComponentFromURL", {"file://" + modelo_, "_blank", 0}, {Propriedade(sm, "Hidden", true)});
    Obj desc = oo->CallObject("createReplaceDescriptor");
    desc->Set("SearchString", "<<PESO>>");
    desc->Set("ReplaceString", "<<PESO>> bruto");
    EXPECT_EQ(oo->CallWithObjects("replaceAll", {}, {desc}).AsInteger(), 1);
    EXPECT_EQ(oo->CallWithObjects("replaceAll", {}, {desc}).AsInteger(), 1);
}

TEST_F(Writer, WordFindTakesItsTextAndReplacementAndReplacesAllWhenAsked) {
    Obj doc = os::CreateOleObject("Word.Application")->CallObject("Documents")->CallObject("Open", {modelo_});
    Obj find = doc->Object("Content")->Object("Find");
    find->Set("Text", "<<nome_PRODUTOR>>");
    find->Object("Replacement")->Set("Text", "Ana");
    EXPECT_TRUE(find->CallNamed("Execute", {}, {{"Replace", 2}}).AsBoolean());
    EXPECT_FALSE(find->CallNamed("Execute", {}, {{"Replace", 2}}).AsBoolean());
    const std::string texto = doc->Object("Content")->Get("Text").AsString();
    EXPECT_NE(texto.find("O produtor Ana entrega"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Assinatura: Ana\n"), std::string::npos) << texto;
    EXPECT_THROW(find->Call("ExecuteAll"), core::Exception);
}

TEST_F(Writer, TheInstalledWritersAreTheOnlyOnesCreated) {
    print::InstallDocumentWriter({false, true});
    EXPECT_THROW(os::CreateOleObject("Word.Application"), core::Exception);
    EXPECT_NE(os::CreateOleObject("com.sun.star.ServiceManager"), nullptr);
    print::InstallDocumentWriter(*print::ParseDocumentWriters("none"));
    for (const char* progId : {"Word.Application", "com.sun.star.ServiceManager"}) {
        try {
            os::CreateOleObject(progId);
            ADD_FAILURE() << progId;
        } catch (const core::Exception& e) {
            EXPECT_STREQ(e.what(), "Invalid class string");
        }
    }
}

TEST(DocumentWriterSetting, NamesTheWritersOfTheWorkstation) {
    struct Caso {
        const char* texto;
        bool valido, word, openOffice;
    };
    for (const Caso& c : {Caso{"word", true, true, false}, Caso{"OpenOffice", true, false, true},
                          Caso{"word, openoffice", true, true, true}, Caso{"none", true, false, false},
                          Caso{"none,word", false, false, false}, Caso{"wordpad", false, false, false},
                          Caso{"", false, false, false}}) {
        const auto w = print::ParseDocumentWriters(c.texto);
        ASSERT_EQ(w.has_value(), c.valido) << c.texto;
        if (!w) continue;
        EXPECT_EQ(w->word, c.word) << c.texto;
        EXPECT_EQ(w->openOffice, c.openOffice) << c.texto;
    }
}

TEST_F(Writer, ContentThatIsNotFlatTextFailsToOpen) {
    const std::vector<std::pair<const char*, std::string>> arquivos = {
        {"texto.doc", "Termo de compromisso <<NOME>>"},
        {"planilha.fods",
         "<?xml version=\"1.0\"?><office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
         "office:mimetype=\"application/vnd.oasis.opendocument.spreadsheet\"><office:body><office:spreadsheet/>"
         "</office:body></office:document>"},
        {"zip.odt", std::string("PK\x03\x04\x14\x00\x00\x00", 8) + "mimetypeapplication/vnd.oasis.opendocument.text"},
    };
    Obj docs = os::CreateOleObject("Word.Application")->CallObject("Documents");
    Obj desktop = os::CreateOleObject("com.sun.star.ServiceManager")->CallObject("createInstance", {"com.sun.star.frame.Desktop"});
    for (const auto& [nome, conteudo] : arquivos) {
        testfiles::WriteFile(dir_.File(nome), conteudo);
        EXPECT_THROW(docs->CallObject("Open", {dir_.File(nome)}), core::Exception) << nome;
        EXPECT_THROW((desktop->CallObjectWithObjects("LoadComponentFromURL", {"file://" + dir_.File(nome), "_blank", 0}, {})),
                     core::Exception)
            << nome;
    }
    EXPECT_THROW(docs->CallObject("Open", {dir_.File("ausente.fodt")}), core::Exception);
}

// The paragraph of the sample document's body, parsed alone.
FlatOdt Paragrafo(const std::string& corpo) {
    return FlatOdt::Parse(
        "<office:document xmlns:office=\"o\" xmlns:text=\"t\" xmlns:style=\"s\" xmlns:fo=\"f\">"
        "<office:automatic-styles><style:style style:name=\"N\" style:family=\"text\"><style:text-properties "
        "fo:font-weight=\"bold\"/></style:style></office:automatic-styles>"
        "<office:body><office:text><text:p>" +
        corpo + "</text:p></office:text></office:body></office:document>");
}

TEST(FlatOdt, FindsPlaceholdersAcrossRunsOfOneParagraph) {
    struct Caso {
        std::string corpo, procura;
        bool caixa;
        std::string depois;
    };
    const std::vector<Caso> casos = {
        {"&lt;&lt;<text:span>NOME</text:span>&gt;&gt; e", "<<NOME>>", false, "Ana e"},
        {"<text:span text:style-name=\"N\">&lt;&lt;NO</text:span><text:span>ME&gt;</text:span>&gt;!", "<<NOME>>", false, "Ana!"},
        {"x &lt;&lt;<text:span><text:span>nome</text:span></text:span>&gt;&gt;", "<<NOME>>", false, "x Ana"},
        {"&lt;&lt;nome&gt;&gt;", "<<NOME>>", true, "<<nome>>"},
        {"&lt;&lt;NO<text:tab/>ME&gt;&gt;", "<<NOME>>", false, "<<NO\tME>>"},
        {"&lt;&lt;NOME&gt;&gt;&lt;&lt;NOME&gt;&gt;", "<<NOME>>", false, "AnaAna"},
        {"&lt;&lt;DESCRIÇÃO&gt;&gt;", "<<descrição>>", false, "Ana"},
    };
    for (const Caso& c : casos) {
        FlatOdt odt = Paragrafo(c.corpo);
        odt.ReplaceAll(c.procura, "Ana", c.caixa);
        EXPECT_EQ(odt.PlainText(), c.depois + "\n") << c.corpo;
    }
    // the value goes into the run the placeholder starts in, with that run's style
    FlatOdt odt = Paragrafo(casos[1].corpo);
    odt.ReplaceAll("<<NOME>>", "Ana", false);
    EXPECT_NE(odt.Xml().find("<text:span text:style-name=\"N\">Ana</text:span>"), std::string::npos) << odt.Xml();
    const auto blocos = odt.Blocks();
    const auto& runs = std::get<print::OdtParagraph>(blocos.at(0)).runs;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[0].font.bold);
    EXPECT_EQ(runs[0].text, "Ana");
}

TEST(FlatOdt, AValueOfSeveralLinesBreaksTheLine) {
    FlatOdt odt = Paragrafo("Obs: &lt;&lt;OBS&gt;&gt; fim");
    EXPECT_EQ(odt.ReplaceAll("<<OBS>>", "primeira\r\nsegunda", false), 1);
    EXPECT_EQ(odt.PlainText(), "Obs: primeira\nsegunda fim\n");
    FlatOdt relido = FlatOdt::Parse(odt.Xml());
    EXPECT_EQ(relido.PlainText(), odt.PlainText()) << "saved and read back alike";
}

TEST(FlatOdt, LaysOutHeadingsTabsRunsAndTablesOnA4) {
    const FlatOdt odt = FlatOdt::Load(kAmostra);
    const print::Document doc = print::LayoutOdt(odt);
    ASSERT_EQ(doc.PageCount(), 1);
    const print::Page& p = doc.Pages[0];
    EXPECT_EQ(p.width, 210);
    EXPECT_EQ(p.height, 297);
    std::vector<const print::TextItem*> textos;
    int celulas = 0;
    for (const auto& item : p.items) {
        if (const auto* t = std::get_if<print::TextItem>(&item)) textos.push_back(t);
        if (std::holds_alternative<print::RectItem>(item)) ++celulas;
    }
    EXPECT_EQ(celulas, 4);
    auto acha = [&](const std::string& texto) -> const print::TextItem* {
        for (const auto* t : textos)
            if (t->text == texto) return t;
        ADD_FAILURE() << "no item " << texto;
        return nullptr;
    };
    const auto* titulo = acha("Termo de Compromisso");
    const auto* negrito = acha("<<nome_produtor>>");
    const auto* aposTab = acha("à planta <<Planta>>.");
    const auto* celula = acha("<<QUANTIDADE>>");
    ASSERT_TRUE(titulo && negrito && aposTab && celula);
    EXPECT_TRUE(titulo->font.bold);
    EXPECT_EQ(titulo->font.size, 16);
    EXPECT_GT(titulo->x, 60) << "centred";
    EXPECT_TRUE(negrito->font.bold);
    EXPECT_FALSE(acha("entrega os animais")->font.bold);
    EXPECT_TRUE(acha("ROMANEIO>>")->font.italic);
    const double tab = aposTab->x - 20;
    EXPECT_NEAR(tab / 12.5, std::round(tab / 12.5), 1e-6) << "at a tab stop";
    EXPECT_NEAR(celula->x, 20 + 85 + 1.5, 1e-6) << "the second of two columns";
}

TEST(FlatOdt, TableColumnsTakeTheShareTheirStylesGive) {
    const FlatOdt odt = FlatOdt::Parse(
        "<office:document xmlns:office=\"o\" xmlns:text=\"t\" xmlns:style=\"s\" xmlns:table=\"b\">"
        "<office:automatic-styles>"
        "<style:style style:name=\"T.A\" style:family=\"table-column\"><style:table-column-properties "
        "style:column-width=\"2cm\" style:rel-column-width=\"1000*\"/></style:style>"
        "<style:style style:name=\"T.B\" style:family=\"table-column\"><style:table-column-properties "
        "style:rel-column-width=\"3000*\"/></style:style></office:automatic-styles>"
        "<office:body><office:text><table:table><table:table-column table:style-name=\"T.A\"/>"
        "<table:table-column table:style-name=\"T.B\"/><table:table-row><table:table-cell><text:p>Lote</text:p>"
        "</table:table-cell><table:table-cell><text:p>Cabeças</text:p></table:table-cell></table:table-row>"
        "</table:table></office:text></office:body></office:document>");
    const print::Document doc = print::LayoutOdt(odt);
    std::vector<print::RectItem> caixas;
    for (const auto& item : doc.Pages.at(0).items)
        if (const auto* r = std::get_if<print::RectItem>(&item)) caixas.push_back(*r);
    ASSERT_EQ(caixas.size(), 2u);
    EXPECT_NEAR(caixas[0].width, 170.0 / 4, 1e-6);
    EXPECT_NEAR(caixas[1].x, 20 + 170.0 / 4, 1e-6);
    EXPECT_NEAR(caixas[1].width, 170.0 * 3 / 4, 1e-6);
}

TEST(FlatOdt, LongTextGoesOnInsideTheMarginsAndAPageBreakStartsAPage) {
    std::string corpo;
    for (int i = 1; i <= 60; ++i)
        corpo += "<text:p>Cláusula " + std::to_string(i) + ": o produtor entrega os animais na data combinada.</text:p>";
    corpo += "<text:p text:style-name=\"Anexo\">Anexo</text:p>";
    const FlatOdt odt = FlatOdt::Parse(
        "<office:document xmlns:office=\"o\" xmlns:text=\"t\" xmlns:style=\"s\" xmlns:fo=\"f\"><office:styles>"
        "<style:style style:name=\"Anexo\" style:family=\"paragraph\"><style:paragraph-properties "
        "fo:break-before=\"page\"/></style:style></office:styles><office:body><office:text>" +
        corpo + "</office:text></office:body></office:document>");
    const print::Document doc = print::LayoutOdt(odt);
    ASSERT_EQ(doc.PageCount(), 3);
    int clausulas = 0;
    for (const auto& p : doc.Pages)
        for (const auto& item : p.items) {
            const auto& t = std::get<print::TextItem>(item);
            clausulas += t.text.starts_with("Cláusula ");
            EXPECT_GE(t.y, 20 - 1e-6) << t.text;
            EXPECT_LE(t.y + t.height, 297 - 20 + 1e-6) << t.text;
        }
    EXPECT_EQ(clausulas, 60);
    ASSERT_EQ(doc.Pages[2].items.size(), 1u);
    EXPECT_EQ(std::get<print::TextItem>(doc.Pages[2].items[0]).text, "Anexo");
    EXPECT_NEAR(std::get<print::TextItem>(doc.Pages[2].items[0]).y, 20, 1e-6);
}

}  // namespace documentwriter_test
