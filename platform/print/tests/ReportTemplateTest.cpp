#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/db/MemTable.h"
#include "platform/print/Report.h"
#include "platform/print/ReportTemplate.h"

namespace report_template_test {

using namespace print;

// A note form as a clerk would write it: a header with the note's number and customer, the
// items in a sub-report, a retention line from a pipeline nobody hands over.
const char* const kNota =
    "object NF_FORMULARIO: TppReport\n"
    "  Title = 'Nota fiscal em formulário'\n"
    "  PaperSize = Custom\n"
    "  PaperWidth = 180\n"
    "  PaperHeight = 180\n"
    "  MarginLeft = 5\n"
    "  DataPipeline = RBpp_NotaFiscal\n"
    "  object Cabecalho: TppHeaderBand\n"
    "    Height = 20.5\n"
    "    object lblNumero: TppLabel\n"
    "      Left = 120\n"
    "      Width = 20\n"
    "      Caption = 'Nº d''ordem'\n"
    "      FontBold = True\n"
    "    end\n"
    "    object Numero: TppDBText\n"
    "      Left = 145\n"
    "      Width = 25\n"
    "      Alignment = Right\n"
    "      Field = RBpp_NotaFiscal.NUMERO_DOCUMENTO\n"
    "    end\n"
    "    object Retencao: TppDBText\n"
    "      Top = 10\n"
    "      Width = 40\n"
    "      Field = RBpp_Imprime_Comprovante_Retencao.VALOR\n"
    "    end\n"
    "    object Linha: TppLine\n"
    "      Top = 18\n"
    "      Width = 170\n"
    "      Height = 1\n"
    "    end\n"
    "  end\n"
    "  object Corpo: TppDetailBand\n"
    "    object Cliente: TppDBText\n"
    "      Width = 100\n"
    "      Field = RBpp_NotaFiscal.NOME\n"
    "    end\n"
    "  end\n"
    "  object Itens: TppSubReport\n"
    "    DataPipeline = RBpp_ItemNota\n"
    "    object ItensTitulo: TppTitleBand\n"
    "      object lblItens: TppLabel\n"
    "        Caption = 'Produtos'\n"
    "      end\n"
    "    end\n"
    "    object Item: TppDetailBand\n"
    "      Height = 5\n"
    "      object Descricao: TppDBText\n"
    "        Width = 80\n"
    "        Field = RBpp_ItemNota.DESCRICAO\n"
    "      end\n"
    "    end\n"
    "  end\n"
    "  object Rodape: TppFooterBand\n"
    "    object Pagina: TppSystemVariable\n"
    "      VarType = PageNo\n"
    "      Text = 'Folha '\n"
    "    end\n"
    "  end\n"
    "end\n";

class NotaTemplate : public ::testing::Test {
protected:
    void SetUp() override {
        auto& nd = nota.GetFieldDefs();
        nd.Add("NUMERO_DOCUMENTO", db::FieldType::Integer);
        nd.Add("NOME", db::FieldType::String, 40);
        nota.CreateDataSet();
        nota.AppendRecord({4521, "Frigorífico Boi Bravo"});
        auto& id = itens.GetFieldDefs();
        id.Add("DESCRICAO", db::FieldType::String, 40);
        itens.CreateDataSet();
        itens.AppendRecord({"Traseiro bovino"});
        itens.AppendRecord({"Dianteiro bovino"});
        itens.First();
        nota.First();
    }

    static const TextItem* Find(const Document& doc, const std::string& name) {
        for (const auto& page : doc.Pages)
            if (const TextItem* t = page.FindText(name)) return t;
        return nullptr;
    }

    db::MemTable nota, itens;
};

TEST_F(NotaTemplate, LoadsAndSavesUnchangedAndAnEditSavesTheCanonicalForm) {
    ReportTemplate t = ReportTemplate::Parse(kNota);
    EXPECT_EQ(t.Text(), kNota);
    EXPECT_EQ(ReportTemplate::Parse(t.Text()).Text(), kNota);

    // Written by hand with other blanks and CR LF: kept as typed until the tree changes.
    const std::string loose = "object R: TppReport\r\n\tTitle = 'A'\r\n\r\n    object B: TppDetailBand\r\n  end\r\nend";
    ReportTemplate l = ReportTemplate::Parse(loose);
    EXPECT_EQ(l.Text(), loose);
    l.MutableRoot().SetProperty("Title", QuoteTemplateText("Nota d'água"));
    const std::string canonical = "object R: TppReport\n  Title = 'Nota d''água'\n  object B: TppDetailBand\n  end\nend\n";
    EXPECT_EQ(l.Text(), canonical);
    EXPECT_EQ(ReportTemplate::Parse(canonical).Text(), canonical);
    EXPECT_EQ(UnquoteTemplateText(*ReportTemplate::Parse(canonical).Root().Property("Title")), "Nota d'água");

    EXPECT_EQ(ReportTemplate().Text(), "object Report: TppReport\nend\n");
}

TEST_F(NotaTemplate, FieldsBindToTheNamedPipelinesAndAMissingPipelineCarriesNoData) {
    ReportTemplate t = ReportTemplate::Parse(kNota);
    EXPECT_EQ(t.Pipelines(), (std::vector<std::string>{"RBpp_NotaFiscal", "RBpp_Imprime_Comprovante_Retencao",
                                                       "RBpp_ItemNota"}));
    auto report = t.Build({{"RBpp_NotaFiscal", &nota}, {"RBpp_ItemNota", &itens}});
    EXPECT_EQ(report->Name(), "NF_FORMULARIO");
    EXPECT_EQ(report->Page().paperSize, PaperSize::Custom);
    EXPECT_DOUBLE_EQ(report->Page().paperWidth, 180);
    EXPECT_DOUBLE_EQ(report->Page().leftMargin, 5);
    Document doc = report->Prepare();
    ASSERT_EQ(doc.PageCount(), 1);
    const Page& page = doc.Pages[0];
    EXPECT_DOUBLE_EQ(page.width, 180);
    ASSERT_NE(page.FindText("Numero"), nullptr);
    EXPECT_EQ(page.FindText("Numero")->text, "4521");
    EXPECT_EQ(page.FindText("Numero")->alignment, Alignment::Right);
    EXPECT_EQ(page.FindText("lblNumero")->text, "Nº d'ordem");
    EXPECT_TRUE(page.FindText("lblNumero")->font.bold);
    EXPECT_EQ(page.FindText("Cliente")->text, "Frigorífico Boi Bravo");
    ASSERT_NE(page.FindText("Retencao"), nullptr);
    EXPECT_EQ(page.FindText("Retencao")->text, "");
    EXPECT_TRUE(page.HasText("Produtos"));
    EXPECT_TRUE(page.HasText("Traseiro bovino"));
    EXPECT_TRUE(page.HasText("Dianteiro bovino"));
    EXPECT_EQ(page.FindText("Pagina")->text, "Folha 1");

    // Without the items pipeline the sub-report prints nothing, its title included.
    Document bare = t.Build({{"RBpp_NotaFiscal", &nota}})->Prepare();
    EXPECT_FALSE(bare.Pages[0].HasText("Produtos"));
    EXPECT_FALSE(bare.Pages[0].HasText("Traseiro bovino"));
    EXPECT_EQ(Find(bare, "Numero")->text, "4521");
}

TEST(ReportTemplateErrors, NameTheLineAndWhatIsWrong) {
    struct Case {
        std::string text;
        std::string message;
    } cases[] = {
        {"object R: TppReport\n  Titel = 'x'\nend\n", "linha 1: propriedade desconhecida Titel em TppReport"},
        {"object R: TppReport\n  object B: TppDetailBand\n    object X: TppMemo\n    end\n  end\nend\n",
         "linha 3: classe desconhecida numa banda: TppMemo"},
        {"object R: TppReport\n  object B: TppDetailBand\n  end\n", "linha 3: falta \"end\""},
        {"object R: TppReport\n  object B: TppDetailBand\n    Height = 1,5\n  end\nend\n",
         "linha 2: Height não é um número: 1,5"},
        {"object R: TppReport\n  object B: TppDetailBand\n    object F: TppDBText\n      Field = NOME\n    end\n  end\nend\n",
         "linha 3: Field deve ser PIPELINE.CAMPO: NOME"},
        {"object R: TppReport\n  Title = sem aspas\nend\n", "linha 1: Title deve ser um texto entre apóstrofos"},
        {"object R: TppReport\nend\nobject S: TppReport\nend\n", "linha 3: texto depois do fim do relatório"},
        {"object R: TppReport\n  Title 'x'\nend\n", "linha 2: esperado \"Propriedade = Valor\""},
    };
    for (const auto& c : cases) {
        try {
            ReportTemplate::Parse(c.text).Build({});
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const core::Exception& e) {
            EXPECT_EQ(e.Message(), "Modelo de relatório, " + c.message) << c.text;
        }
    }
}

}  // namespace report_template_test
