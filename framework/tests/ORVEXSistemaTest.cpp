#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "framework/DataModuleLibrary.h"
#include "framework/Instalacao.h"
#include "framework/ORVEX.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/core/Errors.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/db/MemTable.h"
#include "platform/db/engine/Catalog.h"
#include "platform/os/Os.h"
#include "platform/print/Document.h"
#include "platform/print/PdfTools.h"
#include "platform/print/Render.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/GridView.h"

namespace fs = std::filesystem;

namespace {

// A folder of its own under the temporary folder, removed afterwards.
struct PastaTemporaria {
    fs::path caminho;
    PastaTemporaria() {
        caminho = fs::path(os::TempFolder()) / ("orvex_fw_" + std::to_string(::getpid()) + "_" +
                                                std::to_string(reinterpret_cast<uintptr_t>(this)));
        fs::create_directories(caminho);
    }
    ~PastaTemporaria() {
        std::error_code ec;
        fs::remove_all(caminho, ec);
    }
    std::string operator/(const std::string& nome) const { return (caminho / nome).string(); }
};

// Sets an environment variable for a scope.
struct Ambiente {
    std::string nome, antes;
    Ambiente(std::string n, const std::string& valor) : nome(std::move(n)), antes(os::GetEnv(nome)) {
        os::SetEnv(nome, valor);
    }
    ~Ambiente() { os::SetEnv(nome, antes); }
};

// ---- controls

class ControlesTest : public ::testing::Test {
protected:
    ui::Owned<ui::Form> janela{ui::Create<ui::Form>(nullptr)};
    template <class T>
    T* Novo(ui::WinControl* pai) {
        auto* c = new T(janela.get());
        c->SetParent(pai);
        return c;
    }
};

TEST_F(ControlesTest, PanelWithOneEditIsSkippedByTheEditingLockButNotByTheEnablingOne) {
    auto* sozinho = Novo<ui::Panel>(janela.get());
    auto* editSozinho = Novo<ui::Edit>(sozinho);
    auto* grupo = Novo<ui::Panel>(janela.get());
    auto* edit = Novo<ui::Edit>(grupo);
    auto* memo = Novo<ui::Memo>(grupo);
    auto* botao = Novo<ui::Button>(grupo);

    HabilitaEdicaoControles(janela.get(), false);
    EXPECT_FALSE(editSozinho->ReadOnly()) << "a container with one child is not entered";
    EXPECT_TRUE(edit->ReadOnly());
    EXPECT_FALSE(edit->TabStop());
    EXPECT_EQ(edit->GetColor(), ui::clMenu);
    EXPECT_TRUE(edit->Enabled()) << "locking leaves Enabled alone";
    EXPECT_TRUE(memo->ReadOnly());
    EXPECT_TRUE(memo->TabStop()) << "memos stay in the tab order";
    EXPECT_EQ(memo->GetColor(), ui::clMenu);
    EXPECT_FALSE(botao->Enabled());

    HabilitaControles(janela.get(), false);
    EXPECT_TRUE(editSozinho->ReadOnly()) << "the enabling routine enters every container";
    HabilitaControles(janela.get(), true);
    EXPECT_FALSE(editSozinho->ReadOnly());
    EXPECT_TRUE(botao->Enabled());

    HabilitaEdicaoControles(janela.get(), true);
    EXPECT_FALSE(edit->ReadOnly());
    EXPECT_TRUE(edit->TabStop());
    EXPECT_EQ(edit->GetColor(), ui::clWhite);
}

TEST_F(ControlesTest, SingleControlLockActsOnExactClassesOnly) {
    auto* dbedit = Novo<ui::DBEdit>(janela.get());
    auto* mascara = Novo<ui::MaskEdit>(janela.get());
    auto* lookup = Novo<ui::DBLookupComboBox>(janela.get());
    for (ui::Control* c : std::vector<ui::Control*>{dbedit, mascara, lookup}) HabilitaEdicaoControle(c, false);
    EXPECT_TRUE(dbedit->ReadOnly());
    EXPECT_TRUE(lookup->ReadOnly());
    EXPECT_EQ(lookup->GetColor(), ui::clMenu);
    EXPECT_FALSE(mascara->ReadOnly()) << "TMaskEdit is not one of the classes";
    LiberaEdicaoControle(dbedit, true);
    EXPECT_FALSE(dbedit->ReadOnly());
}

TEST_F(ControlesTest, ToolBarButtonsOrderedByTag) {
    auto* barra = Novo<ui::ToolBar>(janela.get());
    struct Botao {
        int tag, largura;
        bool visivel;
        int esquerda;  // expected
    };
    // Tags 0..3 take their turn; a hidden one and a tag out of range stay where they were.
    const Botao botoes[] = {{2, 30, true, 40}, {0, 25, true, 0}, {1, 15, true, 25}, {3, 50, false, 999},
                            {9, 10, true, 999}, {2, 20, true, 999}};
    std::vector<ui::SpeedButton*> criados;
    for (const Botao& b : botoes) {
        auto* sb = Novo<ui::SpeedButton>(barra);
        sb->SetTag(b.tag);
        sb->SetWidth(b.largura);
        sb->SetVisible(b.visivel);
        sb->SetLeft(999);
        criados.push_back(sb);
    }
    OrdenaBotoesToolBar(*barra);
    for (size_t i = 0; i < criados.size(); ++i) EXPECT_EQ(criados[i]->Left(), botoes[i].esquerda) << i;
}

TEST(DadosAlterados, ByStateAndValues) {
    db::MemTable t;
    t.GetFieldDefs().Add("CODIGO", db::FieldType::Integer);
    t.GetFieldDefs().Add("NOME", db::FieldType::String, 20);
    EXPECT_FALSE(DadosAlterados(nullptr));
    EXPECT_FALSE(DadosAlterados(&t)) << "closed";
    t.CreateDataSet();
    EXPECT_FALSE(DadosAlterados(&t)) << "empty";
    t.AppendRecord({1, "Boi"});
    EXPECT_FALSE(DadosAlterados(&t));
    t.Edit();
    t.FieldByName("NOME").SetAsString("Boi");
    EXPECT_FALSE(DadosAlterados(&t)) << "same text";
    t.FieldByName("NOME").SetAsString("Vaca");
    EXPECT_TRUE(DadosAlterados(&t));
    t.Post();
    EXPECT_FALSE(DadosAlterados(&t)) << "browse state after the post";
    t.Insert();
    EXPECT_FALSE(DadosAlterados(&t));
    t.FieldByName("CODIGO").SetAsInteger(2);
    EXPECT_TRUE(DadosAlterados(&t));
}

// ---- workstation

TEST(NomeEstacao, ClientNameOrComputerName) {
    const std::string computador = core::text::UpperCase(core::text::Copy(os::ComputerName(), 1, 15));
    struct Caso {
        const char* cliente;
        std::string esperado;
    };
    for (const Caso& c : {Caso{"MS Sans Serif", computador}, Caso{"Console", computador}, Caso{"AB", computador},
                          Caso{"", computador}, Caso{"   ", computador}, Caso{"EST?01", computador},
                          Caso{"est\xC3\xBF" "01", computador}, Caso{"balanca02  ", "BALANCA02  "},
                          Caso{"Caixa", "CAIXA"}}) {
        Ambiente cliente("ClientName", c.cliente);
        EXPECT_EQ(NomeEstacao(), c.esperado) << "'" << c.cliente << "'";
    }
}

// ---- files and programs

class ArquivosTest : public ModuloCarregadoTest {
protected:
    os::RecordingShellSink sink;
    os::ScopedShellSink sinkAtivo{sink};
    PastaTemporaria pasta;
};

TEST_F(ArquivosTest, GridExportWritesTheChosenSpreadsheet) {
    db::MemTable t;
    t.GetFieldDefs().Add("CODIGO", db::FieldType::Integer);
    t.GetFieldDefs().Add("NOME", db::FieldType::String, 20);
    t.CreateDataSet();
    t.AppendRecord({1, "Boi gordo"});
    t.AppendRecord({2, "Novilha"});
    db::DataSource ds;
    ds.SetDataSet(&t);
    ui::Owned<ui::Form> janela{ui::Create<ui::Form>(&ModuleApplication())};
    auto* grid = new ui::cxGrid(janela.get());
    auto* visao = new ui::cxGridDBTableView(janela.get());
    grid->SetActiveView(visao);
    visao->SetDataSource(&ds);
    visao->CreateColumn("colCodigo", "CODIGO", "Código");
    visao->CreateColumn("colNome", "NOME", "Nome");

    // Typed without an extension: the offered format's extension, not ".Null".
    pessoa.ExpectFileDialog(pasta / "gado");
    pessoa.ExpectMessage("Exportação do grid concluída.");
    ExportaGrid(*grid);
    ASSERT_TRUE(fs::exists(pasta / "gado.xlsx"));
    const auto& dialogo = pessoa.Prompts().front();
    EXPECT_EQ(dialogo.kind, ui::testing::Prompt::Kind::FileDialog);

    // ".XLS": the same workbook under the name asked for.
    pessoa.ExpectFileDialog(pasta / "gado.XLS");
    pessoa.ExpectMessage("Exportação do grid concluída.");
    ExportaGrid(*grid);
    EXPECT_GT(fs::file_size(pasta / "gado.XLS"), 0u);

    // An existing file is kept when the person says no.
    pessoa.ExpectFileDialog(pasta / "gado.xlsx");
    pessoa.ExpectMessage("Arquivo já existe. Deseja substituí-lo?", ui::mrNo);
    ExportaGrid(*grid);

    pessoa.ExpectFileDialog(pasta / "gado.csv");
    try {
        ExportaGrid(*grid);
        ADD_FAILURE() << "a .csv was accepted";
    } catch (const core::Exception& e) {
        EXPECT_EQ(e.Message(), "Extensão de arquivo não suportada!");
    }
    pessoa.ExpectFileDialog(std::nullopt);
    ExportaGrid(*grid);  // cancelled: nothing more
}

TEST_F(ArquivosTest, OpenPrintAndRunGoThroughTheShell) {
    const std::string arquivo = pasta / "romaneio.txt";
    EXPECT_FALSE(AbreArquivo(arquivo));
    EXPECT_FALSE(ImprimeArquivo(arquivo));
    EXPECT_TRUE(sink.requests.empty());
    std::ofstream(arquivo) << "x";
    EXPECT_TRUE(AbreArquivo(arquivo));
    EXPECT_TRUE(ImprimeArquivo(arquivo));
    ASSERT_EQ(sink.requests.size(), 2u);
    EXPECT_EQ(sink.requests[0].kind, os::ShellRequest::Kind::Open);
    EXPECT_EQ(sink.requests[1].kind, os::ShellRequest::Kind::Print);
    EXPECT_EQ(sink.requests[1].file, arquivo);

    EXPECT_TRUE(ExecutaElevado("regsvr32", "/s x.dll"));
    EXPECT_TRUE(sink.requests.back().wait);
    sink.result = -1;
    EXPECT_FALSE(ExecutaElevado("naoexiste", ""));
}

TEST_F(ArquivosTest, RegistersOnlyALibraryThatExists) {
    RegistraDLL("", pasta / "nada.dll", true, true);
    EXPECT_TRUE(sink.requests.empty()) << "a library that cannot be loaded is skipped silently";

    const std::string dll = pasta / "PDFSplitMerge.DLL";
    std::ofstream(dll) << "MZ";
    pessoa.ExpectMessage("DLL " + dll + " registrada com sucesso!");
    RegistraDLL("", dll, true, true);
    RegistraDLL("", dll, false, false);
    ASSERT_EQ(sink.requests.size(), 2u);
    EXPECT_EQ(sink.requests[0].command, "regsvr32");
    EXPECT_EQ(sink.requests[0].parameters, "/s " + dll);
    EXPECT_EQ(sink.requests[1].parameters, "/u " + dll);
}

TEST_F(ArquivosTest, PdfSplitMergeInstallsIntoTheCommonDataFolder) {
    Ambiente comum("ProgramData", pasta.caminho.string());
    EXPECT_EQ(PastaDadosComuns(), pasta.caminho.string());
    InstalaPDFSplitMerge(false);
    EXPECT_TRUE(fs::is_directory(pasta / "Tervalia"));
}

TEST_F(ArquivosTest, MergesPdfsIntoTheTemporaryFolder) {
    std::vector<std::string> entradas;
    for (int paginas : {1, 2}) {
        print::Document doc;
        for (int i = 0; i < paginas; ++i) doc.AddPage();
        entradas.push_back(pasta / ("parte" + std::to_string(paginas) + ".pdf"));
        print::RenderPdf(doc, entradas.back());
    }
    const std::string nome = "unido_" + std::to_string(::getpid()) + ".pdf";
    std::string caminho;
    UnePDFs(entradas, nome, caminho);
    EXPECT_EQ(caminho, os::TempFolder() + nome);
    EXPECT_EQ(print::PdfPageCount(caminho), 3);
    fs::remove(caminho);
}

// ---- slips

class BoletoTest : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        Sql("INSERT INTO ORVEX_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, NUMERO_CONTA, DIGITO_CONTA) "
            "VALUES (10, 341, '12345', '6')");
        Sql("INSERT INTO ORVEX_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, NUMERO_CONTA, DIGITO_CONTA) "
            "VALUES (20, 1, '998877', 'X')");
        // the demo data may hold bank 341 already
        Sql("INSERT INTO ORVEX_FIN.BANCO (CODIGO_BANCO, NOME) SELECT 341, 'ITAU' FROM DUAL "
            "WHERE NOT EXISTS (SELECT 1 FROM ORVEX_FIN.BANCO WHERE CODIGO_BANCO = 341)");
        Sql("UPDATE ORVEX_FIN.BANCO SET SEQUENCIAL_CONTA_CORRENTE = 10 WHERE CODIGO_BANCO = 341");
        Sql("INSERT INTO ORVEX_FIN.HOMOLOGACAO_BOLETO (SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA, HOMOLOGADO) "
            "VALUES (10, 1, 1)");
        Sql("INSERT INTO ORVEX_FIN.HOMOLOGACAO_BOLETO (SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA, HOMOLOGADO) "
            "VALUES (20, 1, 0)");
    }
    static std::string Aviso(const std::string& conta, const std::string& especie) {
        return "ATENÇÃO: Não está homologada a impressão de boleto para a conta " + conta + ", espécie de cobrança " +
               especie + "  e não será possível a emissão do boleto, por favor, contacte o administrador do sistema!";
    }
    void Titulo(int seq, const char* banco, const char* conta, const char* correspondente, int nota) {
        Sql(std::string("INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, ID_ESPECIE_COBRANCA, "
                        "CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, SEQ_CONTA_CORRESPONDENTE) VALUES (") +
            std::to_string(seq) + ", 1, " + banco + ", " + conta + ", " + correspondente + ")");
        Sql("INSERT INTO ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) "
            "VALUES (" + std::to_string(seq) + ", " + std::to_string(nota) + ")");
    }
};

TEST_F(BoletoTest, ApprovedAccountOnly) {
    EXPECT_TRUE(BoletoHomologado("12345-6", 10, 1));
    // Decided mend: the row must also carry the approval flag.
    pessoa.ExpectMessage(Aviso("998877-X", "00001"));
    EXPECT_FALSE(BoletoHomologado("998877-X", 20, 1));
    EXPECT_EQ(pessoa.Prompts().back().caption, ".:: Advertência ::.");
    EXPECT_EQ(pessoa.Prompts().back().icon, ui::MessageIcon::Warning);
    pessoa.ExpectMessage(Aviso("12345-6", "00042"));
    EXPECT_FALSE(BoletoHomologado("12345-6", 10, 42));
}

TEST_F(BoletoTest, TitleWaitsForItsInvoiceTransmission) {
    Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NUMERO_NOTA) VALUES (500, 1500)");
    Titulo(1, "341", "NULL", "NULL", 500);  // the bank's account, approved
    EXPECT_TRUE(BoletoTituloLiberado("V", 1)) << "no NF-e yet";
    EXPECT_FALSE(BoletoTituloLiberado("V", 999)) << "no title, no message";
    struct Caso {
        const char* situacao;
        int forma;
        bool libera;
    };
    for (const Caso& c : {Caso{"A", 1, true}, Caso{"P", 2, true}, Caso{"P", 1, false}}) {
        Sql("DELETE FROM ORVEX_NFE.NOTA_FISCAL");
        Sql(std::string("INSERT INTO ORVEX_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SEQUENCIAL_NOTA_SAIDA, SITUACAO, "
                        "FORMA_EMISSAO) VALUES (1, 500, '") + c.situacao + "', " + std::to_string(c.forma) + ")");
        if (!c.libera) pessoa.ExpectMessage("ATENÇÃO: o boleto só poderá ser impresso após a transmissão da nota !");
        EXPECT_EQ(BoletoTituloLiberado("V", 1), c.libera) << c.situacao << c.forma;
    }
}

TEST_F(BoletoTest, InvoiceChecksEveryAccountGroupOnce) {
    Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NUMERO_NOTA) VALUES (600, 1600)");
    Titulo(11, "341", "NULL", "NULL", 600);  // bank account 10
    Titulo(12, "341", "10", "NULL", 600);    // same group
    Titulo(13, "341", "10", "20", 600);      // correspondent account 20, not approved
    Titulo(14, "1", "20", "NULL", 600);      // account 20 as well: same group as 13
    pessoa.ExpectMessage(Aviso("998877-X", "00001"));
    EXPECT_FALSE(BoletoHomologadoNotaSaida(600));
    EXPECT_EQ(pessoa.Messages().size(), 1u) << "one message per failing group";
    EXPECT_TRUE(BoletoHomologadoNotaSaida(601)) << "an invoice without titles";
}

// ---- Protheus integration

class ProtheusTest : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        db::engine::Routine r;
        r.name = "ORVEX_MAT.PRC_PROTHEUS_RECURSO";
        r.isFunction = false;
        for (const char* p : {"P_CHAVE", "P_OPERACAO", "P_EXTRA"}) {
            db::engine::RoutineParam param;
            param.name = p;
            param.hasDefault = true;
            r.params.push_back(param);
        }
        r.body = [this](db::engine::CallContext& ctx) {
            if (ctx.args[0].AsString() == "falha") throw core::DatabaseError(20001, "ORA-20001: Protheus fora do ar");
            chamadas.push_back({ctx.args[0].AsString(), ctx.args[1].AsString(), ctx.args[2].AsString()});
            return core::Variant();
        };
        host.server->GetCatalog().Register(r);
    }
    std::vector<std::vector<std::string>> chamadas;
};

TEST_F(ProtheusTest, SwitchesAndCalls) {
    EXPECT_FALSE(IntegracaoProtheusAtiva());
    Sql("INSERT INTO ORVEX_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL) VALUES (1, 'Api Protheus', NULL)");
    EXPECT_FALSE(IntegracaoProtheusAtiva()) << "no URL";
    Sql("UPDATE ORVEX_MAT.INTEGRACAO_API SET URL = 'https://protheus.local' WHERE ID_INTEGRACAO_API = 1");
    EXPECT_TRUE(IntegracaoProtheusAtiva());
    Sql("INSERT INTO ORVEX_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE) "
        "VALUES (1, 'AcertoPecuarista', 'ORVEX_MAT.PRC_PROTHEUS_RECURSO')");
    Sql("INSERT INTO ORVEX_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE) "
        "VALUES (1, 'RECLASSIFICACAO', 'ORVEX_MAT.PRC_PROTHEUS_RECURSO')");
    EXPECT_TRUE(RecursoIntegracaoHabilitado("protheus", "acertopecuarista"));
    EXPECT_FALSE(RecursoIntegracaoHabilitado("protheus", "ABATE"));
    EXPECT_FALSE(RecursoIntegracaoHabilitado("outra", "ACERTOPECUARISTA"));

    EXPECT_TRUE(ExecutaRecursoProtheus(TRecursoIntegracaoProtheus::riACERTOPECUARISTA, "O'Brien", 1, "ignorado"));
    EXPECT_TRUE(ExecutaRecursoProtheus(TRecursoIntegracaoProtheus::riRECLASSIFICACAO, "77", 2, "lote 3"));
    ASSERT_EQ(chamadas.size(), 2u);
    EXPECT_EQ(chamadas[0], (std::vector<std::string>{"O'Brien", "U", ""}));
    EXPECT_EQ(chamadas[1], (std::vector<std::string>{"77", "D", "lote 3"}));

    pessoa.ExpectMessage("Recurso (ABATE) não lozalizado no Console de Integração. Por favor verifique.");
    EXPECT_FALSE(ExecutaRecursoProtheus(TRecursoIntegracaoProtheus::riABATE, "1", 0, ""));
    pessoa.ExpectMessageContaining("Protheus fora do ar");
    EXPECT_FALSE(ExecutaRecursoProtheus(TRecursoIntegracaoProtheus::riACERTOPECUARISTA, "falha", 0, ""));
    EXPECT_EQ(pessoa.Prompts().back().icon, ui::MessageIcon::Information);
}

// ---- scrambling and rounding

// The installation's key as the host hands it over, restored afterwards.
class Criptografia : public ::testing::Test {
protected:
    void SetUp() override {
        original_ = Instalacao();
        DefineInstalacao({"", "k3Y-de#teste!com/quarenta+e*sete@caracteres_ok!"});
    }
    void TearDown() override { DefineInstalacao(original_); }
    ConfiguracaoInstalacao original_;
};

TEST_F(Criptografia, RandomPrefixAndRoundTrip) {
    const std::string texto = "341|12345-6|00001|Ação";
    std::set<std::string> resultados;
    for (int i = 0; i < 8; ++i) {
        std::string codificado = CriptografaTexto("E", texto, "CHAVE");
        EXPECT_EQ(codificado.size(), 2 + 2 * texto.size());
        EXPECT_EQ(codificado.find_first_not_of("0123456789ABCDEF"), std::string::npos) << codificado;
        EXPECT_EQ(CriptografaTexto("D", codificado, "CHAVE"), texto);
        EXPECT_NE(CriptografaTexto("D", codificado, "OUTRA"), texto);
        resultados.insert(codificado);
    }
    EXPECT_GT(resultados.size(), 1u) << "the first byte is drawn at random";
    EXPECT_EQ(CriptografaTexto("e", texto, "CHAVE"), "");
    EXPECT_EQ(CriptografaTexto("X", texto, "CHAVE"), "");
}

TEST_F(Criptografia, FirstByteComesFromTheRandomSource) {
    core::ScriptedRandom roteiro({0x41, 0x41, 0x07});
    core::ScopedRandom escopo(roteiro);
    const std::string a = CriptografaTexto("E", "abc", "CHAVE");
    EXPECT_EQ(a.substr(0, 2), "41");
    EXPECT_EQ(CriptografaTexto("E", "abc", "CHAVE"), a);
    const std::string b = CriptografaTexto("E", "abc", "CHAVE");
    EXPECT_EQ(b.substr(0, 2), "07");
    EXPECT_EQ(CriptografaTexto("D", b, "CHAVE"), "abc");
}

TEST_F(Criptografia, FixedKeyIsAnInstallationSetting) {
    const ConfiguracaoInstalacao entregue = Instalacao();
    EXPECT_EQ(entregue.chaveCriptografia.size(), 47u);
    const std::string codificado = CriptografaTexto("E", "conta 10", "K");
    DefineInstalacao({entregue.senhaPapel, std::string(47, 'z')});
    EXPECT_NE(CriptografaTexto("D", codificado, "K"), "conta 10");
    DefineInstalacao(entregue);
    EXPECT_EQ(CriptografaTexto("D", codificado, "K"), "conta 10");
}

// No key is built in: without the installation's one nothing is scrambled or read back.
TEST_F(Criptografia, WithoutTheInstallationsKeyNothingIsScrambled) {
    const std::string codificado = CriptografaTexto("E", "conta 10", "K");
    DefineInstalacao({"", ""});
    for (const char* modo : {"E", "D"}) {
        SCOPED_TRACE(modo);
        try {
            CriptografaTexto(modo, modo == std::string("E") ? "conta 10" : codificado, "K");
            FAIL() << "scrambled with no installation key";
        } catch (const core::Exception& e) {
            EXPECT_EQ(std::string(e.what()), "A chave de criptografia desta instalação não foi informada.");
        }
    }
    EXPECT_EQ(CriptografaTexto("e", "conta 10", "K"), "") << "an unknown mode still gives nothing";
}

TEST(ArredondaValor, EveryNumberOfPlaces) {
    struct Caso {
        int casas;
        double valor, esperado;
    };
    // Halves that are exact in binary go to the even neighbour.
    for (const Caso& c : {Caso{2, 10.125, 10.12}, Caso{2, 10.375, 10.38}, Caso{0, 2.5, 2}, Caso{0, -1.5, -2},
                          Caso{1, 0.25, 0.2}, Caso{3, 0.0625, 0.062}, Caso{4, 0.03125, 0.0312},
                          Caso{4, 123.456789, 123.4568}, Caso{3, 7.77777, 7.778}})
        EXPECT_DOUBLE_EQ(ArredondaValor(c.casas, c.valor), c.esperado) << c.casas << " " << c.valor;
}

}  // namespace

