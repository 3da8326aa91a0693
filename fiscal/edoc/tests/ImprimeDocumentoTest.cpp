// Document models merged into word-processor documents through the print window: the calls Word
// and OpenOffice receive, the placeholders' values, the parameter panel and its lookups.
#include <gtest/gtest.h>

#include <algorithm>

#include "fakes/AutomacaoFake.h"
#include "fiscal/edoc/DocumentoModelo.h"
#include "fiscal/edoc/ImprimeDocumento.h"
#include "fiscal/edoc/MesclaModelo.h"
#include "framework/PesquisaGlobal.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/core/DateTime.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"
#include "platform/os/Os.h"
#include "platform/print/tests/TestFiles.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutLint.h"

namespace imprime_documento_test {

const char* const kConcluido = "Processo Concluído!";

class ImprimeDocumento : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        Sql("UPDATE ORVEX_VEN.ROMANEIO SET DATA_SAIDA = TO_DATE('2026-12-21', 'YYYY-MM-DD') WHERE SEQUENCIAL_ROMANEIO = 7001");
        janela = ui::Create<TF_ImprimeDocumento>(nullptr);
    }
    void TearDown() override {
        if (janela) janela->Free();
        ModuloCarregadoTest::TearDown();
    }
    // The calls that name one method, in order.
    static std::vector<std::string> Chamadas(const fakes::AutomacaoGravada& app, const std::string& metodo) {
        std::vector<std::string> r;
        for (const auto& l : app.Registro())
            if (l.find("." + metodo + "(") != std::string::npos || l.find("." + metodo + " =") != std::string::npos)
                r.push_back(l);
        return r;
    }
    std::string Modelo(const std::string& nome) { return os::TempFolder() + nome; }
    // A model of the test: a text parameter with a lookup, a date, a list with a lookup and one
    // of a type the panel does not know, under the folder the clerk may use.
    void ModeloDeParametros(int id, const std::string& tipoTexto = "Caracter") {
        const std::string m = std::to_string(id);
        Sql("INSERT INTO ORVEX.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO, NOME_ARQUIVO, TIPO, ID_GRUPO_DOCUMENTO_PASTA, MODELO)"
            " VALUES (" + m + ", 'Modelo " + m + "', 'm" + m + ".fodt', 'W', 8000, '<x>&lt;&lt;NOME&gt;&gt;</x>')");
        Sql("INSERT INTO ORVEX.MODELO_DOCUMENTO_QUERY (ID_MODELO_DOCUMENTO_QUERY, ID_MODELO_DOCUMENTO, NOME, COMANDO_SQL, PESQUISA)"
            " VALUES (" + m + "1, " + m + ", 'PRINCIPAL', 'SELECT NOME FROM ORVEX_VEN.ENTIDADE WHERE NOME = :CLIENTE', 0)");
        Sql("INSERT INTO ORVEX.MODELO_DOCUMENTO_QUERY (ID_MODELO_DOCUMENTO_QUERY, ID_MODELO_DOCUMENTO, NOME, COMANDO_SQL, PESQUISA)"
            " VALUES (" + m + "2, " + m + ", 'PESQUISA_CLIENTE', 'SELECT NOME \"Cliente\", CPF_CNPJ \"CNPJ\" FROM ORVEX_VEN.ENTIDADE', 1)");
        auto parametro = [&](const std::string& nome, const std::string& tipo, int tamanho, int ordem, int pesquisa,
                             int interno) {
            Sql("INSERT INTO ORVEX.MODELO_DOCUMENTO_PARAMETRO (ID_MODELO_DOCUMENTO, NOME, LABEL, TIPO, TAMANHO, ORDEM,"
                " VALOR_DEFAULT, PESQUISA_DESCRICAO, PARAMETRO_INTERNO, ID_MODELO_DOCUMENTO_QUERY) VALUES (" + m + ", '" +
                nome + "', '" + nome + "', '" + tipo + "', " + std::to_string(tamanho) + ", " + std::to_string(ordem) +
                ", NULL, " + std::to_string(pesquisa) + ", " + std::to_string(interno) + ", " + m + "2)");
        };
        parametro("CLIENTE", tipoTexto, 150, 1, 1, 0);
        parametro("EMISSAO", "Data", 90, 2, 0, 0);
        parametro("ROMANEIOS", "Lista de Valores", 120, 3, 1, 0);
        parametro("OBS", "Booleano", 60, 4, 0, 0);
        parametro("INTERNO", "Numérico", 60, 5, 0, 1);
    }
    void Escolhe(const std::string& id) {
        janela->edtDocumento->SetText(id);
        janela->edtDocumentoExit(janela->edtDocumento);
    }
    ui::Control* Controle(const std::string& nome) { return janela->gbParametros->Find<ui::Control>(nome); }
    TF_ImprimeDocumento* janela = nullptr;
};

TEST_F(ImprimeDocumento, AWordRunOpensTheTemplateAndReplacesEachPlaceholderOnceAnOccurrence) {
    fakes::AutomacaoGravada word("Word.Application", "Word");
    word.Responde("Word.Documents[1].Open[1].Content.Find.Execute", true);
    pessoa.ExpectMessage(kConcluido);
    janela->VisualizaDocumentoSemTela(1, {{"SEQUENCIAL_ROMANEIO", "7001"}}, janela->B_Visualiza);
    const std::string modelo = Modelo("TermoCompromisso.fodt");
    const std::vector<std::string> inicio(word.Registro().begin(), word.Registro().begin() + 7);
    EXPECT_EQ(inicio, (std::vector<std::string>{"CreateOleObject", "Word.Quit()", "CreateOleObject", "Word.Visible = false",
                                                 "Word.Documents()", "Word.Documents[1].Open(\"" + modelo + "\")",
                                                 "Word.Documents[1].Open[1].Content.Find.Execute(FindText:=\"<<SEQUENCIAL_ROMANEIO>>\", "
                                                 "ReplaceWith:=\"7001\")"}));
    // the date twice (two occurrences), the carrier split over two runs of its paragraph once
    const auto execute = Chamadas(word, "Execute");
    EXPECT_EQ(std::count(execute.begin(), execute.end(),
                         "Word.Documents[1].Open[1].Content.Find.Execute(FindText:=\"<<DATA_SAIDA>>\", ReplaceWith:=\"21/12/2026\")"),
              2);
    EXPECT_EQ(std::count(execute.begin(), execute.end(),
                         "Word.Documents[1].Open[1].Content.Find.Execute(FindText:=\"<<TRANSPORTADORA>>\", "
                         "ReplaceWith:=\"Transportes Rota do Boi Ltda\")"),
              1);
    EXPECT_EQ(word.Registro().back(), "Word.Visible = true");
}

TEST_F(ImprimeDocumento, AValueHoldingItsOwnPlaceholderEndsAfterTheTemplatesOccurrences) {
    Sql("UPDATE ORVEX_VEN.TRANSPORTADORA SET RAZAO_SOCIAL = 'Rota <<TRANSPORTADORA>>' WHERE SEQUENCIAL_TRANSPORTADORA = 7101");
    Sql("UPDATE ORVEX_VEN.ROMANEIO SET UF_PLACA = NULL WHERE SEQUENCIAL_ROMANEIO = 7001");
    fakes::AutomacaoGravada word("Word.Application", "Word");
    // a Word that always finds the placeholder again
    word.Responde("Word.Documents[1].Open[1].Content.Find.Execute", true);
    pessoa.ExpectMessage(kConcluido);
    janela->VisualizaDocumentoSemTela(1, {{"SEQUENCIAL_ROMANEIO", "7001"}}, janela->B_Visualiza);
    const auto execute = Chamadas(word, "Execute");
    EXPECT_EQ(std::count_if(execute.begin(), execute.end(),
                            [](const std::string& l) { return l.find("<<TRANSPORTADORA>>\", ReplaceWith") != std::string::npos; }),
              1);
    // a null column empties its placeholder
    EXPECT_NE(std::find(execute.begin(), execute.end(),
                        "Word.Documents[1].Open[1].Content.Find.Execute(FindText:=\"<<UF_PLACA>>\", ReplaceWith:=\"\")"),
              execute.end());
}

TEST_F(ImprimeDocumento, AnOpenOfficeRunReplacesAllOfEachPlaceholderIgnoringCase) {
    fakes::AutomacaoGravada office("com.sun.star.ServiceManager", "Ole");
    pessoa.ExpectMessage(kConcluido);
    janela->VisualizaDocumentoSemTela(1, {{"SEQUENCIAL_ROMANEIO", "7001"}}, janela->B_Visualiza);
    const std::string url = "file://" + Modelo("TermoCompromisso.fodt");
    const std::vector<std::string> esperado{
        "CreateOleObject",
        "CreateOleObject",
        "Ole.createInstance(\"com.sun.star.frame.Desktop\")",
        "Ole.createInstance[1].LoadComponentFromURL(\"" + url + "\", \"_blank\", 0, [])",
        "Ole.createInstance[1].LoadComponentFromURL[1].createReplaceDescriptor()",
        "Ole.createInstance[1].LoadComponentFromURL[1].createReplaceDescriptor[1].SearchWords = false",
        "Ole.createInstance[1].LoadComponentFromURL[1].createReplaceDescriptor[1].SearchCaseSensitive = false",
        "Ole.createInstance[1].LoadComponentFromURL[1].createReplaceDescriptor[1].SearchRegularExpression = false",
        "Ole.createInstance[1].LoadComponentFromURL[1].createReplaceDescriptor[1].SearchString = \"<<SEQUENCIAL_ROMANEIO>>\"",
        "Ole.createInstance[1].LoadComponentFromURL[1].createReplaceDescriptor[1].ReplaceString = \"7001\"",
        "Ole.createInstance[1].LoadComponentFromURL[1].replaceAll([Ole.createInstance[1].LoadComponentFromURL[1]."
        "createReplaceDescriptor[1]])"};
    ASSERT_GE(office.Registro().size(), esperado.size());
    EXPECT_EQ(std::vector<std::string>(office.Registro().begin(), office.Registro().begin() + 11), esperado);
    EXPECT_EQ(Chamadas(office, "replaceAll").size(), 6u);
}

TEST_F(ImprimeDocumento, WordIsPreferredAndWithoutEitherTheMessageShows) {
    {
        fakes::AutomacaoGravada word("Word.Application", "Word");
        fakes::AutomacaoGravada office("com.sun.star.ServiceManager", "Ole");
        EXPECT_EQ(edoc::MesclaModelo::VerificaSoftware(), "WORD");
        EXPECT_TRUE(office.Registro().empty());
    }
    {
        fakes::AutomacaoGravada office("com.sun.star.ServiceManager", "Ole");
        EXPECT_EQ(edoc::MesclaModelo::VerificaSoftware(), "OPENOFFICE");
    }
    pessoa.ExpectMessage(
        "Não existe nenhum Software necessário para visualizar o documento!\rVerifique a instalação do Microsoft Office ou "
        "OpenOffice");
    janela->VisualizaDocumentoSemTela(1, {{"SEQUENCIAL_ROMANEIO", "7001"}}, janela->B_Visualiza);
    EXPECT_FALSE(pessoa.Pending());
}

TEST_F(ImprimeDocumento, AThreeLineListGivesThreeTextRowsUnderItsOrderAndTheSecondDocumentSavesTheFirst) {
    Sql("INSERT INTO ORVEX_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, PLACA_VEICULO) VALUES (8010, 1, 'QAZ1A23')");
    fakes::AutomacaoGravada word("Word.Application", "Word");
    pessoa.ExpectPrintDialog(true, 2);
    pessoa.ExpectMessage(kConcluido);
    janela->ImprimeDocumentoSemTela(1, {{"SEQUENCIAL_ROMANEIO", "7001\r\n8010\r\n8011"}}, janela->B_Visualiza);
    auto linhas = Sql("SELECT CARACTER FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 31 ORDER BY CARACTER").rows;
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[0][0].AsString(), "7001");
    EXPECT_EQ(linhas[2][0].AsString(), "8011");
    const std::string modelo = Modelo("TermoCompromisso.fodt");
    EXPECT_EQ(Chamadas(word, "SaveAs"), std::vector<std::string>{"Word.Documents[1].Open[1].SaveAs(\"" + modelo + "0.doc\")"});
    EXPECT_EQ(Chamadas(word, "PrintOut"), (std::vector<std::string>{"Word.Documents[1].Open[1].PrintOut(true, Copies:=2)",
                                                                      "Word.Documents[1].Open[2].PrintOut(true, Copies:=2)"}));
    EXPECT_EQ(Chamadas(word, "Close").size(), 2u);
    EXPECT_EQ(word.Registro().back(), "Word.Quit(false)");
}

TEST_F(ImprimeDocumento, ThePanelPlacesEachKindOfParameterOnItsRow) {
    ModeloDeParametros(8040);
    Escolhe("8040");
    EXPECT_EQ(janela->lblDocumento->Caption(), "Modelo 8040");
    struct Caso {
        const char* nome;
        int left, top, width, height;
    };
    // text 150 wide with its lookup; the date; the list, 50 high, its button a row lower; the
    // unknown type, a caption alone
    const Caso casos[] = {
        {"lblCLIENTE", 2, 28, 100, -1}, {"CLIENTE", 104, 25, 150, -1},   {"psqCLIENTE", 256, 25, -1, -1},
        {"lblPsqCLIENTE", 281, 28, -1, -1}, {"lblEMISSAO", 2, 53, 100, -1}, {"EMISSAO", 104, 50, 90, -1},
        {"ROMANEIOS", 104, 75, 120, 50}, {"psqROMANEIOS", 226, 100, -1, -1}, {"lblOBS", 2, 128, 100, -1},
    };
    for (const Caso& c : casos) {
        ui::Control* controle = Controle(c.nome);
        ASSERT_NE(controle, nullptr) << c.nome;
        EXPECT_EQ(controle->Left(), c.left) << c.nome;
        EXPECT_EQ(controle->Top(), c.top) << c.nome;
        if (c.width >= 0) {
            EXPECT_EQ(controle->Width(), c.width) << c.nome;
        }
        if (c.height >= 0) {
            EXPECT_EQ(controle->Height(), c.height) << c.nome;
        }
    }
    EXPECT_EQ(Controle("OBS"), nullptr);
    EXPECT_EQ(Controle("lblPsqROMANEIOS"), nullptr);
    EXPECT_EQ(Controle("INTERNO"), nullptr);
    EXPECT_EQ(Controle("lblINTERNO"), nullptr);
    EXPECT_EQ(Controle("CLIENTE")->Tag(), 1);
    EXPECT_EQ(Controle("ROMANEIOS")->Tag(), 3);
    // four rows and the list's extra 28
    EXPECT_EQ(janela->gbParametros->Height(), 25 + 4 * 25 + 28);
    EXPECT_EQ(janela->Height(), 145 + 4 * 25 + 28);
    ui::LayOut(*janela);
    EXPECT_EQ(ui::LintLayout(*janela), std::vector<std::string>{});
}

TEST_F(ImprimeDocumento, TheWindowStopsGrowingSeventyPixelsShortOfTheScreen) {
    ModeloDeParametros(8041);
    janela->AlturaTela = 145 + 70 + 60;
    Escolhe("8041");
    // the text and the date rows fit; the list's row would come within 70 pixels, and so would
    // every row after it
    EXPECT_EQ(janela->Height(), 145 + 25 + 25);
    EXPECT_EQ(janela->gbParametros->Height(), 25 + 4 * 25 + 28);
}

TEST_F(ImprimeDocumento, ChangingTheModelRebuildsThePanelAndKeepingItKeepsTheValues) {
    ModeloDeParametros(8042);
    Sql("INSERT INTO ORVEX.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO, NOME_ARQUIVO, TIPO, ID_GRUPO_DOCUMENTO_PASTA)"
        " VALUES (8043, 'Sem parâmetros', 'vazio.fodt', 'W', 8000)");
    Escolhe("8042");
    Controle("CLIENTE")->SetText("digitado");
    Escolhe("8042");
    EXPECT_EQ(Controle("CLIENTE")->Text(), "digitado");
    Escolhe("8043");
    EXPECT_EQ(Controle("CLIENTE"), nullptr);
    EXPECT_EQ(janela->gbParametros->Height(), 25);
    EXPECT_EQ(janela->Height(), 145);
    Escolhe("8042");
    ASSERT_NE(Controle("CLIENTE"), nullptr);
    EXPECT_EQ(Controle("CLIENTE")->Text(), "");
}

TEST_F(ImprimeDocumento, AModelTheUserMayNotUseIsNotFound) {
    Sql("INSERT INTO ORVEX.GRUPO_DOCUMENTO_PASTA (ID_GRUPO_DOCUMENTO_PASTA, ID_GRUPO_DOCUMENTO) VALUES (8001, 8001)");
    Sql("INSERT INTO ORVEX.GRUPO_DOCUMENTO_USUARIO (ID_GRUPO_DOCUMENTO, USUARIO) VALUES (8001, 'FATURISTA2')");
    Sql("INSERT INTO ORVEX.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO, TIPO, ID_GRUPO_DOCUMENTO_PASTA)"
        " VALUES (8044, 'De outro grupo', 'W', 8001)");
    pessoa.ExpectMessage("Atenção! Documento não localizado. Por favor verifique.");
    EXPECT_THROW(Escolhe("8044"), core::Abort);
    EXPECT_EQ(janela->gbParametros->ComponentCount(), 0);
}

TEST_F(ImprimeDocumento, TheBindingComparesTheTypeExactly) {
    fakes::AutomacaoGravada word("Word.Application", "Word");
    struct Caso {
        const char* tipo;
        db::FieldType esperado;
    };
    for (const Caso& c : {Caso{"Caracter", db::FieldType::String}, Caso{"CARACTER", db::FieldType::Unknown}}) {
        Sql("DELETE FROM ORVEX.MODELO_DOCUMENTO_PARAMETRO WHERE ID_MODELO_DOCUMENTO = 8045");
        Sql("DELETE FROM ORVEX.MODELO_DOCUMENTO_QUERY WHERE ID_MODELO_DOCUMENTO = 8045");
        Sql("DELETE FROM ORVEX.MODELO_DOCUMENTO WHERE ID_MODELO_DOCUMENTO = 8045");
        ModeloDeParametros(8045, c.tipo);
        janela->Mescla().RemoveConsultasModelo(8045);
        janela->Mescla().CriaConsultasModelo("D", 8045);
        db::Query* q = janela->Mescla().Consulta("PRINCIPAL");
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->Name(), "RBqry_PRINCIPAL");
        EXPECT_EQ(q->ParamByName("CLIENTE").DataType(), c.esperado) << c.tipo;
    }
}

TEST_F(ImprimeDocumento, ALookupDescriptionTakesAQuoteAsAValue) {
    Sql("INSERT INTO ORVEX_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ) VALUES (8040, 8040, 'Casa D''Ávila', '11.222.333/0001-44')");
    ModeloDeParametros(8046);
    Escolhe("8046");
    Controle("CLIENTE")->SetText("Casa D'Ávila");
    janela->ExibeDescricaoParametro(Controle("CLIENTE"));
    EXPECT_EQ(Controle("lblPsqCLIENTE")->Caption(), "11.222.333/0001-44");
}

TEST_F(ImprimeDocumento, AListLookupBindsThePanelsValuesByNameAndAppendsTheChoice) {
    Sql("INSERT INTO ORVEX_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ) VALUES (8041, 8041, 'Casa D''Ávila', '11.222.333/0001-44')");
    ModeloDeParametros(8049);
    // the list's lookup reads the text parameter typed before it
    Sql("UPDATE ORVEX.MODELO_DOCUMENTO_QUERY SET COMANDO_SQL = 'SELECT CPF_CNPJ \"CNPJ\", NOME \"Cliente\""
        " FROM ORVEX_VEN.ENTIDADE WHERE NOME = :CLIENTE' WHERE ID_MODELO_DOCUMENTO_QUERY = 80492");
    Escolhe("8049");
    Controle("CLIENTE")->SetText("Casa D'Ávila");
    Controle("ROMANEIOS")->SetText("7001");
    pessoa.OnModal("TF_PesquisaGlobal5", [&](ui::Form& f) {
        auto& p = static_cast<TF_PesquisaGlobal5&>(f);
        ASSERT_EQ(p.Query->RecordCount(), 1);
        EXPECT_EQ(p.Query->FieldByName("Cliente").AsString(), "Casa D'Ávila");
        ASSERT_TRUE(ui::Dispatch::Click(*p.B_OK));
    });
    janela->PesquisaListaValores(Controle("psqROMANEIOS"));
    EXPECT_EQ(Controle("ROMANEIOS")->Text(), "7001\r\n11.222.333/0001-44");
    // the list's lines as they were, under its order, for the lookup's statement
    EXPECT_EQ(Valor("SELECT CARACTER FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 3").AsString(), "7001");
}

TEST_F(ImprimeDocumento, ANumericParameterThatIsNoNumberStopsTheListLookup) {
    ModeloDeParametros(8047, "Numérico");
    Escolhe("8047");
    Controle("CLIENTE")->SetText("doze");
    pessoa.ExpectMessage("Atenção! O parâmetro CLIENTE deve ser numérico. Por favor verifique.");
    EXPECT_THROW(janela->PesquisaListaValores(Controle("psqROMANEIOS")), core::Abort);
}

TEST_F(ImprimeDocumento, ADateWithALookupHasItsOwnHandlersAndATextWithoutOneIgnoresF3) {
    ModeloDeParametros(8048);
    Sql("UPDATE ORVEX.MODELO_DOCUMENTO_PARAMETRO SET PESQUISA_DESCRICAO = 1 WHERE ID_MODELO_DOCUMENTO = 8048 AND NOME = 'EMISSAO'");
    Sql("UPDATE ORVEX.MODELO_DOCUMENTO_PARAMETRO SET PESQUISA_DESCRICAO = 0 WHERE ID_MODELO_DOCUMENTO = 8048 AND NOME = 'CLIENTE'");
    Escolhe("8048");
    auto* data = dynamic_cast<ui::DateEdit*>(Controle("EMISSAO"));
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->OnExit && data->OnKeyDown) << "the date box's exit and F3 are its own";
    ASSERT_NE(Controle("psqEMISSAO"), nullptr);
    auto* texto = dynamic_cast<ui::Edit*>(Controle("CLIENTE"));
    ASSERT_NE(texto, nullptr);
    EXPECT_FALSE(texto->OnExit) << "the text box before it keeps no lookup's handlers";
    ui::Word f3 = ui::VK_F3;
    janela->TeclaPesquisa(texto, f3, 0);
    EXPECT_FALSE(pessoa.Pending());
}

TEST_F(ImprimeDocumento, TheManagersCommitmentTermPrintsUnseenWithWordLeftVisible) {
    fakes::AutomacaoGravada word("Word.Application", "Word");
    pessoa.ExpectPrintDialog(true, 1);
    pessoa.ExpectMessage(kConcluido);
    ImpressaoDocumentoModeloDoModulo().VisualizarDocumento(nullptr, 1, {{"SEQUENCIAL_ROMANEIO", "7001"}});
    EXPECT_EQ(Chamadas(word, "PrintOut"), std::vector<std::string>{"Word.Documents[1].Open[1].PrintOut(true, Copies:=1)"});
    EXPECT_EQ(Chamadas(word, "Visible"), (std::vector<std::string>{"Word.Visible = false", "Word.Visible = true"}));
}

TEST_F(ImprimeDocumento, AReportTypeModelPrintsItsTemplateOverItsQueryWithTheTypedParameter) {
    Sql("INSERT INTO ORVEX_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (8012, 1)");
    Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NUMERO_NOTA, VALOR_TOTAL, SEQUENCIAL_ROMANEIO)"
        " VALUES (8012, 1, 4471, 1850.5, 8012)");
    os::RecordingShellSink shell;
    os::ScopedShellSink comShell(shell);
    Escolhe("8001");
    Controle("SEQUENCIAL_ROMANEIO")->SetText("8012");
    janela->B_VisualizaClick(janela->B_Imprime);
    ASSERT_EQ(shell.requests.size(), 1u);
    EXPECT_EQ(shell.requests[0].kind, os::ShellRequest::Kind::Print);
    const std::string texto = testfiles::PdfText(shell.requests[0].file);
    EXPECT_NE(texto.find("Notas fiscais do romaneio"), std::string::npos) << texto;
    EXPECT_NE(texto.find("4471"), std::string::npos) << texto;
    EXPECT_NE(texto.find("1850,5"), std::string::npos) << texto;
}

}  // namespace imprime_documento_test

namespace imprime_documento_test {

// The print's wait on the queue counts the module's own jobs and ends at the installation's limit.
TEST(EsperaFilaImpressao, EndsWhenTheJobsLeaveOrAtTheLimit) {
    core::ScopedClock relogio(core::DateTime(46000.5));
    edoc::MesclaModelo mescla(edoc::MesclaModelo::Lado::Modelo);
    EXPECT_EQ(mescla.EsperaMaximaSegundos, 60);
    struct Caso {
        int trabalhosAteSair;  // answers of 1 before the queue empties; -1: never
        double segundos;
    };
    for (const Caso& c : {Caso{0, 0.5}, Caso{2, 1.5}, Caso{-1, 60.0}}) {
        int perguntas = 0;
        mescla.ContaTrabalhos = [&] { return c.trabalhosAteSair < 0 || perguntas++ < c.trabalhosAteSair ? 1 : 0; };
        const double inicio = core::Clock::Now().Value();
        mescla.EsperaFila();
        EXPECT_NEAR((core::Clock::Now().Value() - inicio) * 86400.0, c.segundos, 0.01) << c.trabalhosAteSair;
    }
}

}  // namespace imprime_documento_test

namespace imprime_documento_test {

// A template's file name keeps only its last component, so it lands in the temporary folder.
TEST(ArquivoModelo, OnlyTheLastComponentOfTheNameIsKeptInTheTemporaryFolder) {
    TempProprio temp;
    edoc::MesclaModelo mescla(edoc::MesclaModelo::Lado::Documentos);
    const struct {
        const char* nome;
        const char* arquivo;
    } casos[] = {{"Termo.fodt", "Termo.fodt"},
                 {"../../etc/Termo.fodt", "Termo.fodt"},
                 {"C:\\Modelos\\Contrato.fodt-7801", "Contrato.fodt-7801"},
                 {"/tmp/outra/Declaracao.fodt", "Declaracao.fodt"}};
    for (const auto& c : casos) {
        const std::string caminho = mescla.EscreveModelo(c.nome, "<x/>");
        EXPECT_EQ(caminho, mescla.DiretorioTemp + c.arquivo) << c.nome;
        EXPECT_EQ(testfiles::ReadFile(caminho), "<x/>");
    }
    EXPECT_THROW(mescla.EscreveModelo("pasta/..", "<x/>"), core::Exception);
}

}  // namespace imprime_documento_test
