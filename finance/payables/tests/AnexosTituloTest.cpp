// The title's attachments: modifying one from the tab or from the invoice grids, a new file's
// bytes stored with its row, and the two required fields.
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <iterator>

#include "finance/payables/ArquivoAnexo.h"
#include "finance/payables/TituloPagarAnexos.h"
#include "finance/payables/TituloPagarAnexosNota.h"
#include "platform/os/Os.h"
#include "finance/payables/tests/AmbientePagar.h"
#include "platform/ui/DBGrid.h"

namespace {

class AnexosTitulo : public AmbientePagar {
protected:
    // Each test lays out the attachments it needs.
    void SetUp() override {
        AmbientePagar::SetUp();
        Sql("DELETE FROM ORVEX_FIN.TITULO_PAGAR_ANEXOS WHERE SEQUENCIAL_TITULO_PAGAR BETWEEN 2900 AND 2999");
    }
    void NoTitulo(int chave, const std::function<void(TF_Titulo_Pagar_Detalhe&)>& olha) {
        AbreComoChamador(chave, "S");
        NoEditor([&] { ListaOculta().B_Altera->Click(); },
                 [&](TF_Titulo_Pagar_Detalhe& e) {
                     olha(e);
                     if (e.MainTable->State() != db::DataSetState::Browse) e.MainTable->Cancel();
                     ui::Dispatch::CloseWindow(e);
                 });
    }
    void Anexo(int id, int titulo, const char* arquivo, const char* descricao) {
        Sql("INSERT INTO ORVEX_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, "
            "NOME_ARQUIVO) VALUES (" + std::to_string(id) + ", " + std::to_string(titulo) + ", '" + descricao + "', '" +
            arquivo + "')");
    }
    // The attachment window, shown modally: its row's file name, then a new description saved.
    void AoModificar(std::string& visto, const char* novaDescricao) {
        pessoa.OnModal("F_Titulo_Pagar_Detalhe_Anexos", [&visto, novaDescricao](ui::Form& f) {
            auto& a = dynamic_cast<TF_Titulo_Pagar_Detalhe_Anexos&>(f);
            visto = a.MainTable->FieldByName("NOME_ARQUIVO").AsString();
            a.MainTable->FieldByName("DESCRICAO").SetAsString(novaDescricao);
            ui::Dispatch::Click(*a.B_Grava);
        });
    }
};

struct CasoDuploClique {
    const char* nome;
    int chave;
    const char* aba;
    const char* grade;
};

class DuploCliqueAnexo : public AnexosTitulo, public ::testing::WithParamInterface<CasoDuploClique> {};

TEST_P(DuploCliqueAnexo, OpensTheTitlesAttachmentForChange) {
    const CasoDuploClique& c = GetParam();
    Anexo(2991, c.chave, "boleto.pdf", "Boleto");
    std::string visto;
    NoTitulo(c.chave, [&](TF_Titulo_Pagar_Detalhe& e) {
        AoModificar(visto, "Boleto conferido");
        auto* aba = dynamic_cast<ui::TabSheet*>(e.FindComponent(c.aba));
        auto* grade = dynamic_cast<ui::DBGrid*>(e.FindComponent(c.grade));
        ASSERT_NE(aba, nullptr);
        ASSERT_NE(grade, nullptr);
        ASSERT_TRUE(e.PageControl1->SelectTab(aba));
        EXPECT_TRUE(ui::Dispatch::DblClick(*grade));
    });
    pessoa.Verify();
    EXPECT_EQ(visto, "boleto.pdf");
    EXPECT_EQ(Valor("SELECT DESCRICAO FROM ORVEX_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = 2991").AsString(),
              "Boleto conferido");
}

INSTANTIATE_TEST_SUITE_P(Casos, DuploCliqueAnexo,
                         ::testing::Values(CasoDuploClique{"InvoiceGrid", 2904, "TabSheet6", "grdNotaEntrada"},
                                           CasoDuploClique{"AdvanceCompensationGrid", 2907, "TabSheet6", "grdTipoBaixa"},
                                           CasoDuploClique{"AttachmentsGrid", 2901, "tabAnexos", "cxGridAnexos"}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(AnexosTitulo, TitleWithoutAttachmentsOpensNothingOnDoubleClick) {
    Anexo(2991, 2905, "outro.pdf", "De outro título");
    NoTitulo(2904, [&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_FALSE(e.B_ModificaAnexos->Enabled());
        // A window shown here would be a modal nobody expected.
        ui::Dispatch::DblClick(*e.grdNotaEntrada);
        e.B_ModificaAnexosClick(e.B_ModificaAnexos);
    });
}

TEST_F(AnexosTitulo, NewFileIsStoredWithItsBytesAndKeepsThemWhenOnlyTheDescriptionChanges) {
    const std::filesystem::path arquivo = std::filesystem::temp_directory_path() / "orvex_anexo_teste.txt";
    {
        std::ofstream out(arquivo, std::ios::binary);
        out << "conteudo\x01\x02 do anexo";
    }
    NoTitulo(2901, [&](TF_Titulo_Pagar_Detalhe& e) {
        pessoa.OnModal("F_Titulo_Pagar_Detalhe_Anexos", [&](ui::Form& f) {
            auto& a = dynamic_cast<TF_Titulo_Pagar_Detalhe_Anexos&>(f);
            pessoa.ExpectFileDialog(arquivo.string());
            ui::Dispatch::Click(*a.B_Anexo);
            a.MainTable->FieldByName("DESCRICAO").SetAsString("Recibo digitalizado");
            ui::Dispatch::Click(*a.B_Grava);
        });
        e.PageControl1->SelectTab(e.tabAnexos);
        EXPECT_TRUE(ui::Dispatch::Click(*e.B_AdicionaAnexos));
        EXPECT_TRUE(e.B_ModificaAnexos->Enabled());
        std::string visto;
        AoModificar(visto, "Recibo conferido");
        EXPECT_TRUE(ui::Dispatch::Click(*e.B_ModificaAnexos));
        EXPECT_EQ(visto, "orvex_anexo_teste.txt");
    });
    pessoa.Verify();
    std::filesystem::remove(arquivo);
    EXPECT_EQ(Valor("SELECT NOME_ARQUIVO || ' | ' || DESCRICAO FROM ORVEX_FIN.TITULO_PAGAR_ANEXOS "
                    "WHERE SEQUENCIAL_TITULO_PAGAR = 2901").AsString(),
              "orvex_anexo_teste.txt | Recibo conferido");
    const core::Variant bytes =
        Valor("SELECT ARQUIVO FROM ORVEX_FIN.TITULO_PAGAR_ANEXOS WHERE SEQUENCIAL_TITULO_PAGAR = 2901");
    ASSERT_FALSE(bytes.IsNull());
    const core::Blob b = bytes.AsBlob();
    EXPECT_EQ(std::string(b.begin(), b.end()), std::string("conteudo\x01\x02 do anexo"));
}

struct CasoObrigatorio {
    const char* nome;
    const char* arquivo;
    const char* descricao;
    const char* mensagem;
};

class AnexoObrigatorio : public AnexosTitulo, public ::testing::WithParamInterface<CasoObrigatorio> {};

TEST_P(AnexoObrigatorio, RefusedWithItsMessageAndNothingStored) {
    const CasoObrigatorio& c = GetParam();
    Anexo(2991, 2901, "nota.pdf", "Nota");
    NoTitulo(2901, [&](TF_Titulo_Pagar_Detalhe& e) {
        pessoa.OnModal("F_Titulo_Pagar_Detalhe_Anexos", [&](ui::Form& f) {
            auto& a = dynamic_cast<TF_Titulo_Pagar_Detalhe_Anexos&>(f);
            a.MainTable->FieldByName("NOME_ARQUIVO").SetAsString(c.arquivo);
            a.MainTable->FieldByName("DESCRICAO").SetAsString(c.descricao);
            pessoa.ExpectMessage(c.mensagem);
            ui::Dispatch::Click(*a.B_Grava);
            a.MainTable->Cancel();
            ui::Dispatch::CloseWindow(a);
        });
        ASSERT_TRUE(e.PageControl1->SelectTab(e.tabAnexos));
        EXPECT_TRUE(ui::Dispatch::Click(*e.B_ModificaAnexos));
    });
    pessoa.Verify();
    EXPECT_EQ(Valor("SELECT NOME_ARQUIVO || ' | ' || DESCRICAO FROM ORVEX_FIN.TITULO_PAGAR_ANEXOS "
                    "WHERE ID_TITULO_PAGAR_ANEXOS = 2991").AsString(),
              "nota.pdf | Nota");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AnexoObrigatorio,
    ::testing::Values(
        CasoObrigatorio{"NoFile", " ", "Nota nova",
                        "OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."},
        CasoObrigatorio{"NoDescription", "nota2.pdf", "",
                        "OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique."}),
    [](const auto& i) { return std::string(i.param.nome); });

// Stores bytes under a name, as an attachment row of a title or of an invoice.
void GuardaBytes(const std::string& tabela, const std::string& chave, int id, const std::string& bytes) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText("UPDATE " + tabela + " SET ARQUIVO = :B WHERE " + chave + " = :K");
    q.ParamByName("B").SetAsBlob(core::Blob(bytes.begin(), bytes.end()));
    q.ParamByName("K").SetValue(core::Variant(id));
    q.ExecSQL();
}

std::string Conteudo(const std::string& caminho) {
    std::ifstream in(caminho, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct CasoNome {
    const char* nome;
    const char* guardado;
    const char* escrito;
};
class NomeDoAnexo : public ::testing::TestWithParam<CasoNome> {};

TEST_P(NomeDoAnexo, StaysAPlainFileName) { EXPECT_EQ(pagar::NomeSeguroAnexo(GetParam().guardado), GetParam().escrito); }

INSTANTIATE_TEST_SUITE_P(Casos, NomeDoAnexo,
                         ::testing::Values(CasoNome{"Plain", "nota.pdf", "nota.pdf"},
                                           CasoNome{"ParentFolder", "../x", "x"},
                                           CasoNome{"DeepUnixPath", "/etc/cron.d/tarefa", "tarefa"},
                                           CasoNome{"WindowsPath", "C:\\Temp\\boleto.pdf", "boleto.pdf"},
                                           CasoNome{"DotsInside", "a..b.txt", "ab.txt"},
                                           CasoNome{"OnlyDots", "..", "anexo"},
                                           CasoNome{"Empty", "", "anexo"}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(AnexosTitulo, ClickOnTheFileNameWritesItsBytesInTheSessionFolderAndOpensThem) {
    Anexo(2991, 2901, "../fora.txt", "Nome de outra pasta");
    GuardaBytes("ORVEX_FIN.TITULO_PAGAR_ANEXOS", "ID_TITULO_PAGAR_ANEXOS", 2991, std::string("bytes\0do anexo", 14));
    os::RecordingShellSink shell;
    os::ScopedShellSink usa(shell);
    NoTitulo(2901, [&](TF_Titulo_Pagar_Detalhe& e) {
        ASSERT_TRUE(e.PageControl1->SelectTab(e.tabAnexos));
        e.ReabreAnexos();
        e.cxGridAnexos->OnCellClick(e.cxGridAnexos, e.cxGridAnexos->Columns(1));
    });
    ASSERT_EQ(shell.requests.size(), 1u);
    const std::string caminho = shell.requests[0].file;
    EXPECT_EQ(caminho, pagar::PastaAnexos() + "fora.txt");
    EXPECT_EQ(Conteudo(caminho), std::string("bytes\0do anexo", 14));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(pagar::PastaAnexos()).parent_path().parent_path() / "fora.txt"));
    std::filesystem::remove(caminho);
}

TEST_F(AnexosTitulo, InvoiceWindowListsTheInvoicesFilesAndItsTitlesAndOpensEither) {
    Sql("INSERT INTO ORVEX_MAT.NOTA_ENTRADA_ANEXOS (ID_NOTA_ENTRADA_ANEXOS, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, "
        "NOME_ARQUIVO) VALUES (2991, 2901, 'DANFE', 'danfe.pdf')");
    GuardaBytes("ORVEX_MAT.NOTA_ENTRADA_ANEXOS", "ID_NOTA_ENTRADA_ANEXOS", 2991, "danfe");
    Anexo(2992, 2904, "boleto.pdf", "Boleto");
    os::RecordingShellSink shell;
    os::ScopedShellSink usa(shell);
    std::vector<std::string> origens;
    NoTitulo(2904, [&](TF_Titulo_Pagar_Detalhe& e) {
        pessoa.OnModal("F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada", [&](ui::Form& f) {
            auto& j = dynamic_cast<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada&>(f);
            db::Query& q = *j.Q_NotaEntradaAnexos;
            for (q.First(); !q.Eof(); q.Next()) origens.push_back(q.FieldByName("ORIGEM").AsString());
            ASSERT_TRUE(q.Locate("TIPO", core::Variant("N")));
            j.cxGridAnexos->OnCellClick(j.cxGridAnexos, j.cxGridAnexos->Columns(2));
            ui::Dispatch::CloseWindow(f);
        });
        ASSERT_TRUE(e.B_AnexosNotaEntrada->Enabled());
        e.B_AnexosNotaEntradaClick(e.B_AnexosNotaEntrada);
    });
    pessoa.Verify();
    std::sort(origens.begin(), origens.end());
    EXPECT_EQ(origens, (std::vector<std::string>{"Nota Entrada", "Título - NF-2040"}));
    ASSERT_EQ(shell.requests.size(), 1u);
    EXPECT_EQ(Conteudo(shell.requests[0].file), "danfe");
    std::filesystem::remove(shell.requests[0].file);
}

TEST_F(AnexosTitulo, InvoiceWithoutAttachmentsWarnsInsteadOfAWindow) {
    NoTitulo(2904, [&](TF_Titulo_Pagar_Detalhe& e) {
        pessoa.ExpectMessage("ATENÇÃO! A Nota Fiscal selecionada não possue anexos.");
        e.B_AnexosNotaEntradaClick(e.B_AnexosNotaEntrada);
    });
    pessoa.Verify();
}

TEST_F(AnexosTitulo, ReturnModeDeleteIsAppliedAtOnce) {
    Anexo(2991, 2901, "a.pdf", "Primeiro");
    Anexo(2992, 2901, "b.pdf", "Segundo");
    NoTitulo(2901, [&](TF_Titulo_Pagar_Detalhe& e) {
        ASSERT_TRUE(e.PageControl1->SelectTab(e.tabAnexos));
        e.ReabreAnexos();
        ASSERT_TRUE(e.Q_TituloPagarAnexos->Locate("ID_TITULO_PAGAR_ANEXOS", core::Variant(2991)));
        F_Titulo_Pagar->utiliza_devolucao = 1;
        e.B_ExcluiAnexosClick(e.B_ExcluiAnexos);
        F_Titulo_Pagar->utiliza_devolucao = 0;
    });
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_PAGAR_ANEXOS WHERE SEQUENCIAL_TITULO_PAGAR = 2901").AsFloat(), 1);
}

}  // namespace
