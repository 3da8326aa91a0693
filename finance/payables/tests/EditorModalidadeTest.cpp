// The payment-modality window as the title editor's buttons open it: the bank's tab, the bank
// entry, what the show clears and locks, the slip-field grid and the Banrisul PIX checks.
#include "finance/payables/TituloPagarModalidade.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <set>

#include "finance/payables/tests/AmbientePagar.h"
#include "finance/receivables/ConfiguraPorta.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Text.h"
#include "framework/PesquisaGlobal.h"
#include "platform/db/DataSource.h"
#include "platform/os/SerialPort.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"

namespace {

using Janela = TF_Titulo_Pagar_Detalhe_Modalidade;

class EditorModalidade : public AmbientePagar {
protected:
    void Modalidade(int id, int titulo, const std::string& extra = "") {
        Sql("INSERT INTO ORVEX_FIN.TITULO_PAGAR_MODALIDADE (SEQUENCIAL_MODALIDADE, ID_TITULO_PAGAR_MODALIDADE, "
            "SEQUENCIAL_TITULO_PAGAR, MODALIDADE_PAGAMENTO, VALOR) VALUES (" + std::to_string(id) + ", " +
            std::to_string(id) + ", " + std::to_string(titulo) + ", '01', 10)");
        if (!extra.empty())
            Sql("UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET " + extra + " WHERE ID_TITULO_PAGAR_MODALIDADE = " +
                std::to_string(id));
    }
    // Opens the window on the title's modality row id (0: a new row) as the editor's buttons
    // do, runs acao on it shown and closes both windows.
    void NaJanela(int titulo, int id, const std::function<void(Janela&, db::Query&)>& acao) {
        AbreComoChamador(titulo, "S");
        NoEditor([&] { ListaOculta().B_Altera->Click(); },
                 [&](TF_Titulo_Pagar_Detalhe& e) {
                     pessoa.OnModal("F_Titulo_Pagar_Detalhe_Modalidade", [&](ui::Form& f) {
                         auto& j = dynamic_cast<Janela&>(f);
                         acao(j, *j.MainTable);
                         if (j.MainTable->State() != db::DataSetState::Browse) j.MainTable->Cancel();
                         if (f.Visible()) ui::Dispatch::CloseWindow(f);
                     });
                     e.ReabreModalidades();
                     ASSERT_NE(F_Titulo_Pagar_Detalhe_Modalidade, nullptr);
                     if (id == 0) {
                         F_Titulo_Pagar_Detalhe_Modalidade->NovoRegistro(e.Q_Titulo_Modalidade);
                     } else {
                         ASSERT_TRUE(e.Q_Titulo_Modalidade->Locate("ID_TITULO_PAGAR_MODALIDADE", core::Variant(id)));
                         F_Titulo_Pagar_Detalhe_Modalidade->AlteraRegistro(e.Q_Titulo_Modalidade);
                     }
                     if (e.Q_Titulo_Modalidade->State() != db::DataSetState::Browse) e.Q_Titulo_Modalidade->Cancel();
                     if (e.MainTable->State() != db::DataSetState::Browse) e.MainTable->Cancel();
                     ui::Dispatch::CloseWindow(e);
                 });
    }
    static std::vector<std::string> AbasVisiveis(Janela& j) {
        std::vector<std::string> out;
        for (const Janela::AbaBanco& a : Janela::AbasBanco())
            if (j.Aba(a)->TabVisible()) out.push_back(a.aba);
        return out;
    }
};

struct CasoAba {
    const char* nome;
    const char* banco;  // CODIGO_BANCO_MODALIDADE as stored
    const char* leiauteBradesco;
    std::vector<std::string> abas;
};
class AbaDoBanco : public EditorModalidade, public ::testing::WithParamInterface<CasoAba> {};

TEST_P(AbaDoBanco, ShowsOnlyTheTabOfTheRowsBank) {
    Sql(std::string("UPDATE ORVEX_FIN.BANCO SET LEIAUTE_PAGFOR = '") + GetParam().leiauteBradesco +
        "' WHERE CODIGO_BANCO = 237");
    Modalidade(2981, 2901, std::string("CODIGO_BANCO_MODALIDADE = ") + GetParam().banco);
    NaJanela(2901, 2981, [&](Janela& j, db::Query&) { EXPECT_EQ(AbasVisiveis(j), GetParam().abas); });
    pessoa.Verify();
}
INSTANTIATE_TEST_SUITE_P(
    Bancos, AbaDoBanco,
    ::testing::Values(CasoAba{"SemBanco", "NULL", "CNAB 240", {}},
                      CasoAba{"Brasil", "1", "CNAB 240", {"TabBrasil"}},
                      CasoAba{"BradescoPagfor", "237", "CNAB 500", {"TabBradesco"}},
                      CasoAba{"BradescoCnab240", "237", "CNAB 240", {"TabBradescoCNAB240"}},
                      CasoAba{"BradescoQuase240", "237", "CNAB 2400", {"TabBradesco"}},
                      CasoAba{"Sicoob", "756", "CNAB 240", {"TbSSicoob"}},
                      CasoAba{"Desconhecido", "998", "CNAB 240", {}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(EditorModalidade, BankWithoutRemittanceIsRefusedAndHidesEveryTab) {
    Sql("UPDATE ORVEX_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 240' WHERE CODIGO_BANCO = 237");
    Sql("UPDATE ORVEX_FIN.BANCO SET REMESSA_PAGAMENTO_ELETRONICO = NULL WHERE CODIGO_BANCO = 356");
    NaJanela(2901, 0, [&](Janela& j, db::Query& m) {
        m.FieldByName("CODIGO_BANCO_MODALIDADE").SetAsFloat(237);
        j.DBEdit2Exit(j.DBEdit2);
        EXPECT_EQ(AbasVisiveis(j), std::vector<std::string>{"TabBradescoCNAB240"});
        EXPECT_EQ(m.FieldByName("BANCO_MODALIDADE").AsString(), "BANCO BRADESCO S.A.");
        m.FieldByName("CODIGO_BANCO_MODALIDADE").SetAsFloat(356);
        pessoa.ExpectMessage("Banco não Localizado! Por favor, verifique!");
        EXPECT_THROW(j.DBEdit2Exit(j.DBEdit2), core::Abort);
        EXPECT_TRUE(AbasVisiveis(j).empty());
        EXPECT_EQ(m.FieldByName("CODIGO_BANCO_MODALIDADE").AsFloat(), 356);  // the typed value stays
    });
    pessoa.Verify();
}

struct CasoLimpeza {
    const char* nome;
    const char* modalidade;
    bool contaLimpa, chaveLimpa, qrCodeLimpo;
    const char* banco = "341";
    const char* tipoChave = "04";
};
class LimpezaAoMostrar : public EditorModalidade, public ::testing::WithParamInterface<CasoLimpeza> {};

TEST_P(LimpezaAoMostrar, ClearsWhatThePixMethodDoesNotUse) {
    const CasoLimpeza& c = GetParam();
    Modalidade(2982, 2901, std::string("MODALIDADE_PAGAMENTO = '") + c.modalidade + "', CODIGO_BANCO_MODALIDADE = " +
                               c.banco + ", CODIGO_BANCO_FORNECEDOR = 341, CONTA_CORRENTE_FORNECEDOR = '778899', "
                               "TIPO_CHAVE = '" + c.tipoChave + "', CHAVE_PIX = 'ab12-cd34', PIX_QRCODE = '000201QR'");
    NaJanela(2901, 2982, [&](Janela&, db::Query& m) {
        EXPECT_EQ(m.FieldByName("CONTA_CORRENTE_FORNECEDOR").IsNull(), c.contaLimpa);
        EXPECT_EQ(m.FieldByName("CODIGO_BANCO_FORNECEDOR").IsNull(), c.contaLimpa);
        EXPECT_EQ(m.FieldByName("CHAVE_PIX").IsNull(), c.chaveLimpa);
        EXPECT_EQ(m.FieldByName("TIPO_CHAVE").IsNull(), c.chaveLimpa);
        EXPECT_EQ(m.FieldByName("PIX_QRCODE").IsNull(), c.qrCodeLimpo);
    });
    pessoa.Verify();
}
INSTANTIATE_TEST_SUITE_P(Metodos, LimpezaAoMostrar,
                         ::testing::Values(CasoLimpeza{"Credito", "01", false, false, false},
                                           CasoLimpeza{"PixTransferencia", "45", true, false, true},
                                           CasoLimpeza{"PixQrCode", "47", true, true, false},
                                           CasoLimpeza{"BanrisulPixChaveAleatoria", "45", true, false, true, "41", "04"},
                                           CasoLimpeza{"BanrisulPixDadosBancarios", "45", false, false, true, "41", "05"}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(EditorModalidade, TitleWithAPayeeLocksThePayeeAndTheSupplierUpdate) {
    // A payee's locks are gone again for the next title without one.
    for (int favorecido : {7, 0}) {
        Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET CODIGO_FAVORECIDO = " + std::to_string(favorecido) +
            " WHERE SEQUENCIAL_TITULO_PAGAR = 2901");
        NaJanela(2901, 0, [&](Janela& j, db::Query&) {
            auto* favorecido_ = j.Find<ui::DBEdit>("edtFavorecidoBB");
            auto* valor = j.Find<ui::DBEdit>("edtValorBB");
            ASSERT_NE(favorecido_, nullptr);
            EXPECT_EQ(favorecido_->ReadOnly(), favorecido > 0);
            EXPECT_FALSE(valor->ReadOnly());
            EXPECT_EQ(j.B_AtualizaCadForn->Enabled(), favorecido == 0);
        });
    }
    pessoa.Verify();
}

TEST_F(EditorModalidade, ClosedInvoiceLeavesNothingToChange) {
    NaJanela(2901, 0, [&](Janela& j, db::Query&) {
        Editor().v_nota_entrada_fechado = true;
        j.FormShow(&j);
        EXPECT_FALSE(j.B_Grava->Enabled());
        Editor().v_nota_entrada_fechado = false;
    });
    // Closing gives the next show the save button back.
    NaJanela(2901, 0, [&](Janela& j, db::Query&) {
        EXPECT_TRUE(j.DBEdit2->Enabled());
        EXPECT_TRUE(j.B_Grava->Enabled());
        Editor().v_nota_entrada_fechado = true;
        j.FormShow(&j);
        EXPECT_FALSE(j.DBEdit2->Enabled());
        EXPECT_FALSE(j.B_Grava->Enabled());
        EXPECT_FALSE(j.B_Leitor->Enabled());
        EXPECT_TRUE(j.Find<ui::DBEdit>("edtValorItau")->ReadOnly());
        Editor().v_nota_entrada_fechado = false;
        j.FormShow(&j);
        EXPECT_TRUE(j.DBEdit2->Enabled());
        EXPECT_FALSE(j.Find<ui::DBEdit>("edtValorItau")->ReadOnly());
        EXPECT_TRUE(j.Find<ui::DBEdit>("edtModalidadeItau")->ReadOnly());
    });
    pessoa.Verify();
}

TEST_F(EditorModalidade, SlipFieldGridShowsTheRowsPiecesAsBoundValuesAndTakesNoNewRows) {
    Modalidade(2983, 2901, "CODIGO_BANCO_MODALIDADE = 1, ID_TIPO_CODBAR = 2901, CODIGO_BANCO = '001', "
                           "VALOR_DOCUMENTO = 1500.5, CAMPO_LIVRE = 'AB''C'' OR 1=1 --'");
    NaJanela(2901, 2983, [&](Janela& j, db::Query& m) {
        j.MostraCamposBoleto();
        db::Query& g = *j.Q_Grid;
        ASSERT_TRUE(g.Active());
        std::map<std::string, std::string> valores;
        for (g.First(); !g.Eof(); g.Next())
            valores[g.FieldByName("NOME_CAMPO").AsString()] = g.FieldByName("VALOR_CAMPO").AsString();
        EXPECT_EQ(g.RecordCount(), 6);
        EXPECT_EQ(valores["CAMPO_LIVRE"], "AB'C' OR 1=1 --");
        EXPECT_EQ(valores["VALOR_DOCUMENTO"], "1500,5");
        EXPECT_EQ(valores["MOEDA"], " ");
        EXPECT_THROW(g.Append(), core::Abort);
        // The line layout has its own rows; the free field comes in three.
        auto* grupo = j.Find<ui::RadioGroup>("rgTipoLayoutBB");
        grupo->SetItemIndex(1);
        j.LayoutBoletoClick(grupo);
        EXPECT_EQ(j.Find<ui::Label>("lblCodBarBB")->Caption(), "Linha Digitável");
        EXPECT_EQ(j.Q_Grid->RecordCount(), 8);
        // A value typed in the grid reaches the row when the grid moves on, and all of them before a post.
        ASSERT_TRUE(j.Q_Grid->Locate("NOME_CAMPO", core::Variant("MOEDA")));
        j.Q_Grid->Edit();
        j.Q_Grid->FieldByName("VALOR_CAMPO").SetAsString("9");
        j.Q_Grid->Post();
        j.Q_Grid->First();
        EXPECT_EQ(m.FieldByName("MOEDA").AsString(), "9");
        m.FieldByName("MOEDA").Clear();
        j.SetaValorCampoBoleto(true);
        EXPECT_EQ(m.FieldByName("MOEDA").AsString(), "9");
        EXPECT_EQ(m.FieldByName("CAMPO_LIVRE").AsString(), "AB'C' OR 1=1 --");
    });
    pessoa.Verify();
}

TEST_F(EditorModalidade, GridValueEditorPutsItsFieldIntoTheRowAsItIsLeft) {
    Modalidade(2983, 2901, "CODIGO_BANCO_MODALIDADE = 1, MODALIDADE_PAGAMENTO = '31', ID_TIPO_CODBAR = 2901, "
                           "CODIGO_BANCO = '001'");
    NaJanela(2901, 2983, [&](Janela& j, db::Query& m) {
        auto* editor = j.Find<ui::DBEdit>("dbeCampoBoletoBB");
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(ui::Dispatch::Focus(*editor));
        j.MostraCamposBoleto();
        ASSERT_TRUE(j.Q_Grid->Locate("NOME_CAMPO", core::Variant("MOEDA")));
        j.Q_Grid->Edit();
        j.Q_Grid->FieldByName("VALOR_CAMPO").SetAsString("7");
        EXPECT_NE(m.FieldByName("MOEDA").AsString(), "7") << "nothing reaches the row before the editor is left";
        ASSERT_TRUE(ui::Dispatch::Focus(*j.Find<ui::WinControl>("edtCodBarBB")));
        EXPECT_EQ(m.FieldByName("MOEDA").AsString(), "7");
    });
    pessoa.Verify();
}

TEST_F(EditorModalidade, ClerkTypesAWholeFreeFieldIntoTheValueEditorOfARowWithoutPieces) {
    Modalidade(2985, 2901, "CODIGO_BANCO_MODALIDADE = 1, MODALIDADE_PAGAMENTO = '31', ID_TIPO_CODBAR = 2901");
    NaJanela(2901, 2985, [&](Janela& j, db::Query& m) {
        auto* editor = j.Find<ui::DBEdit>("dbeCampoBoletoBB");
        ASSERT_TRUE(ui::Dispatch::Focus(*editor));
        j.MostraCamposBoleto();
        ASSERT_TRUE(j.Q_Grid->Locate("NOME_CAMPO", core::Variant("CAMPO_LIVRE")));
        EXPECT_EQ(editor->Text(), " ");
        editor->SelectAll();
        ASSERT_TRUE(ui::Dispatch::Type(*editor, "1234567890123456789012345"));
        EXPECT_EQ(editor->Text(), "1234567890123456789012345");
        ASSERT_TRUE(ui::Dispatch::Focus(*j.Find<ui::WinControl>("edtCodBarBB")));
        EXPECT_EQ(m.FieldByName("CAMPO_LIVRE").AsString(), "1234567890123456789012345");
    });
    pessoa.Verify();
}

TEST_F(EditorModalidade, RowWithoutBarcodeTypeShowsNoSlipFields) {
    Modalidade(2984, 2901, "CODIGO_BANCO_MODALIDADE = 1");
    NaJanela(2901, 2984, [&](Janela& j, db::Query&) {
        j.MostraCamposBoleto();
        EXPECT_FALSE(j.Q_Grid->Active());
    });
    pessoa.Verify();
}

TEST_F(EditorModalidade, SupplierUpdateTakesTheAccountOnScreenBeforeTheRowIsSaved) {
    NaJanela(2901, 0, [&](Janela& j, db::Query& m) {
        m.FieldByName("CODIGO_BANCO_MODALIDADE").SetAsFloat(1);
        m.FieldByName("CODIGO_BANCO_FORNECEDOR").SetAsFloat(756);
        m.FieldByName("CODIGO_AGENCIA_FORNECEDOR").SetAsString("4321");
        m.FieldByName("DIGITO_AGENCIA_FORNECEDOR").SetAsString("x");
        m.FieldByName("CONTA_CORRENTE_FORNECEDOR").SetAsString("998877");
        m.FieldByName("DIGITO_CONTA_FORNECEDOR").SetAsString("K");
        pessoa.ExpectMessageContaining("no cadastro do fornecedor?", ui::mrYes);
        pessoa.ExpectMessage("Dados atualizados!");
        ASSERT_TRUE(ui::Dispatch::Click(*j.B_AtualizaCadForn));
        EXPECT_EQ(m.State(), db::DataSetState::Insert);
    });
    pessoa.Verify();
    const auto r = Sql("SELECT F.CODIGO_BANCO, F.CODIGO_AGENCIA, F.DIGITO_AGENCIA, F.CONTA_CORRENTE, "
                       "F.DIGITO_CONTA FROM ORVEX_MAT.FORNECEDOR F JOIN ORVEX_FIN.TITULO_PAGAR T "
                       "ON T.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR WHERE T.SEQUENCIAL_TITULO_PAGAR = 2901");
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.rows[0][0].AsFloat(), 756);
    EXPECT_EQ(r.rows[0][1].AsFloat(), 4321);
    EXPECT_EQ(r.rows[0][2].AsString(), "x");
    EXPECT_EQ(r.rows[0][3].AsFloat(), 998877);
    EXPECT_EQ(r.rows[0][4].AsString(), "K");
}

TEST_F(EditorModalidade, NewRowTakesTheEmptyAccountColumnsFromTheSupplierRegister) {
    Sql("UPDATE ORVEX_MAT.FORNECEDOR SET CODIGO_BANCO = 237, CODIGO_AGENCIA = '0555', DIGITO_AGENCIA = '7', "
        "CONTA_CORRENTE = '123456', DIGITO_CONTA = 'P' WHERE CODIGO_FORNECEDOR = "
        "(SELECT CODIGO_FORNECEDOR FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2901)");
    NaJanela(2901, 0, [&](Janela&, db::Query& m) {
        EXPECT_EQ(m.FieldByName("CODIGO_BANCO_FORNECEDOR").AsFloat(), 237);
        EXPECT_EQ(m.FieldByName("CODIGO_AGENCIA_FORNECEDOR").AsString(), "0555");
        EXPECT_EQ(m.FieldByName("DIGITO_AGENCIA_FORNECEDOR").AsString(), "7");
        EXPECT_EQ(m.FieldByName("CONTA_CORRENTE_FORNECEDOR").AsString(), "123456");
        EXPECT_EQ(m.FieldByName("DIGITO_CONTA_FORNECEDOR").AsString(), "P");
    });
    pessoa.Verify();
}

struct CasoLeitor {
    const char* nome;
    const char* banco;
    const char* leiauteBradesco;
    const char* entrada;  // empty: no bank to take it
};
class LeitorNaJanela : public EditorModalidade, public ::testing::WithParamInterface<CasoLeitor> {};

TEST_P(LeitorNaJanela, ScannedLineGoesTrimmedIntoTheBanksEntry) {
    const CasoLeitor& c = GetParam();
    Sql(std::string("UPDATE ORVEX_FIN.BANCO SET LEIAUTE_PAGFOR = '") + c.leiauteBradesco + "' WHERE CODIGO_BANCO = 237");
    Modalidade(2985, 2901, std::string("CODIGO_BANCO_MODALIDADE = ") + c.banco);
    NaJanela(2901, 2985, [&](Janela& j, db::Query&) {
        if (!*c.entrada) pessoa.ExpectMessage("Atenção!\rInforme o Banco da Modalidade para Ler o Codbar!");
        j.ComDataPacketLeitor.Feed("  3419179001010435100");
        j.ComDataPacketLeitor.Feed("4791020150008291070026000 \r\n");
        for (const Janela::AbaBanco& a : Janela::AbasBanco()) {
            const std::string esperado = a.entrada == std::string(c.entrada)
                                             ? "34191790010104351004791020150008291070026000"
                                             : "";
            EXPECT_EQ(j.Find<ui::Edit>(a.entrada)->Text(), esperado) << a.entrada;
        }
    });
    pessoa.Verify();
}
INSTANTIATE_TEST_SUITE_P(Bancos, LeitorNaJanela,
                         ::testing::Values(CasoLeitor{"Brasil", "1", "CNAB 240", "edtCodBarBB"},
                                           CasoLeitor{"BradescoPagfor", "237", "CNAB 500", "ed_Codigo_Barra"},
                                           CasoLeitor{"Bradesco240", "237", "CNAB 240", "edtCodBarBradesco"},
                                           CasoLeitor{"Sicoob", "756", "CNAB 240", "EdtCodBarraSicoob"},
                                           CasoLeitor{"SemBanco", "NULL", "CNAB 240", ""}),
                         [](const auto& i) { return std::string(i.param.nome); });

// A valid slip barcode, its typeable line, and the line with its general digit changed.
constexpr const char* kBarra = "34196790600001000002220000005566385101214000";
constexpr const char* kLinha = "34192220090000556638551012140003679060000100000";
constexpr const char* kLinhaDigitoGeral = "34192220090000556638551012140003179060000100000";

struct CasoEntrada {
    const char* nome;
    const char* linha;     // the stored row's bank, method and barcode type
    int leiaute;           // 0 barcode, 1 typeable line
    std::string entrada;
    bool semBanco;         // the supplier bank emptied first
    const char* mensagem;  // empty: the exit goes through
    const char* campoLivre;  // CAMPO_LIVRE after the exit; empty: untouched
};
class EntradaDoBoleto : public EditorModalidade, public ::testing::WithParamInterface<CasoEntrada> {};

TEST_P(EntradaDoBoleto, ExitChecksAndDistributes) {
    const CasoEntrada& c = GetParam();
    Modalidade(2986, 2901, c.linha);
    NaJanela(2901, 2986, [&](Janela& j, db::Query& m) {
        const double banco = m.FieldByName("CODIGO_BANCO_MODALIDADE").AsFloat();
        const auto aba = std::find_if(Janela::AbasBanco().begin(), Janela::AbasBanco().end(),
                                      [&](const Janela::AbaBanco& a) { return a.banco == banco; });
        ASSERT_NE(aba, Janela::AbasBanco().end());
        if (c.semBanco) m.FieldByName("CODIGO_BANCO_FORNECEDOR").Clear();
        j.Find<ui::RadioGroup>(aba->grupoLeiaute)->SetItemIndex(c.leiaute);
        auto* entrada = j.Find<ui::Edit>(aba->entrada);
        entrada->SetText(c.entrada);
        if (*c.mensagem) {
            pessoa.ExpectMessage(c.mensagem);
            EXPECT_THROW(j.EntradaBoletoExit(entrada), core::Abort);
        } else {
            j.EntradaBoletoExit(entrada);
        }
        EXPECT_EQ(m.FieldByName("CAMPO_LIVRE").AsString(), c.campoLivre);
        if (*c.campoLivre) {
            EXPECT_DOUBLE_EQ(m.FieldByName("VALOR_DOCUMENTO").AsFloat(), 1000);
        }
    });
    pessoa.Verify();
}
INSTANTIATE_TEST_SUITE_P(
    Casos, EntradaDoBoleto,
    ::testing::Values(
        CasoEntrada{"SlipBarcodeTooLong", "CODIGO_BANCO_MODALIDADE = 1, MODALIDADE_PAGAMENTO = '30', ID_TIPO_CODBAR = 2901",
                    0, std::string(kBarra) + "1", false, "Atenção! Quantidade de dígitos do Código de Barra Incorreta!", ""},
        CasoEntrada{"CreditIsNotChecked", "CODIGO_BANCO_MODALIDADE = 1, MODALIDADE_PAGAMENTO = '01', ID_TIPO_CODBAR = 2901",
                    0, std::string(kBarra) + "1", false, "", ""},
        CasoEntrada{"LineDistributesOnExit",
                    "CODIGO_BANCO_MODALIDADE = 1, MODALIDADE_PAGAMENTO = '30', ID_TIPO_CODBAR = 2901", 1, kLinha, false, "",
                    "2220000005566385101214000"},
        CasoEntrada{"LineWithWrongGeneralDigit",
                    "CODIGO_BANCO_MODALIDADE = 1, MODALIDADE_PAGAMENTO = '30', ID_TIPO_CODBAR = 2901", 1,
                    kLinhaDigitoGeral, false, "Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!",
                    ""},
        CasoEntrada{"BarcodeWaitsForEnter",
                    "CODIGO_BANCO_MODALIDADE = 1, MODALIDADE_PAGAMENTO = '30', ID_TIPO_CODBAR = 2901", 0, kBarra, false, "",
                    ""},
        CasoEntrada{"SicoobNeedsTheSupplierBankFirst", "CODIGO_BANCO_MODALIDADE = 756, MODALIDADE_PAGAMENTO = '01'", 0,
                    kBarra, true, "Informe o banco do fornecedor/pagamento para continuar!", ""},
        CasoEntrada{"BarcodeShorterThanTheLinesFields",
                    "CODIGO_BANCO_MODALIDADE = 1, MODALIDADE_PAGAMENTO = '01', ID_TIPO_CODBAR = 2901", 1, kBarra, false,
                    "Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!\r"
                    "Existem campos parametrizados que vão até a posição 47 e o código de barras informado possui apenas "
                    "44 posições.",
                    ""}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(EditorModalidade, SlipWithoutTheSupplierBankSendsTheFocusToTheSlipPagesBankField) {
    Modalidade(2986, 2901, "CODIGO_BANCO_MODALIDADE = 756, MODALIDADE_PAGAMENTO = '31'");
    NaJanela(2901, 2986, [&](Janela& j, db::Query& m) {
        auto* entrada = j.Find<ui::Edit>("EdtCodBarraSicoob");
        ASSERT_TRUE(ui::Dispatch::Focus(*entrada));
        m.FieldByName("CODIGO_BANCO_FORNECEDOR").Clear();
        entrada->SetText(kBarra);
        pessoa.ExpectMessage("Informe o banco do fornecedor/pagamento para continuar!");
        ui::Dispatch::Focus(*j.Find<ui::WinControl>("RdGTipoLayoutSicoob"));
        ASSERT_NE(j.ActiveControl(), nullptr);
        EXPECT_EQ(j.ActiveControl()->Name(), "DBEdtCodBancoFornSicoob");
    });
    pessoa.Verify();
}

TEST_F(EditorModalidade, EnterDistributesTheBarcodeAndSantanderKeepsItFromTheLine) {
    Modalidade(2986, 2901, "CODIGO_BANCO_MODALIDADE = 1, MODALIDADE_PAGAMENTO = '30', ID_TIPO_CODBAR = 2901");
    Modalidade(2987, 2901, "CODIGO_BANCO_MODALIDADE = 33, MODALIDADE_PAGAMENTO = '11', ID_TIPO_CODBAR = 2902");
    NaJanela(2901, 2986, [&](Janela& j, db::Query& m) {
        auto* entrada = j.Find<ui::Edit>("edtCodBarBB");
        ui::Word enter = 13;
        entrada->SetText("!");
        j.EntradaBoletoKeyDown(entrada, enter, {});
        EXPECT_TRUE(m.FieldByName("CAMPO_LIVRE").IsNull());
        entrada->SetText(kBarra);
        j.EntradaBoletoKeyDown(entrada, enter, {});
        EXPECT_EQ(m.FieldByName("CAMPO_LIVRE").AsString(), "2220000005566385101214000");
        EXPECT_EQ(m.FieldByName("FATOR_VENCIMENTO").AsString(), "7906");
        EXPECT_DOUBLE_EQ(m.FieldByName("VALOR_DOCUMENTO").AsFloat(), 1000);
        j.LimpaEntradaBoletoClick(j.Find<ui::Control>("btnApagaCodBarBB"));
        EXPECT_EQ(entrada->Text(), "");
        EXPECT_EQ(m.FieldByName("CAMPO_LIVRE").AsString(), "2220000005566385101214000");
    });
    NaJanela(2901, 2987, [&](Janela& j, db::Query& m) {
        j.Find<ui::RadioGroup>("rgTipoLayoutSantander")->SetItemIndex(1);
        auto* entrada = j.Find<ui::Edit>("edtCodBarSantander");
        entrada->SetText(kLinha);
        j.EntradaBoletoExit(entrada);
        EXPECT_EQ(m.FieldByName("CODIGO_BARRA_BOLETO").AsString(), kBarra);
    });
    pessoa.Verify();
}

struct CasoPixBanrisul {
    const char* nome;
    const char* compensacao;
    const char* modalidade;
    const char* tipoChave;
    const char* chave;
    const char* mensagem;  // empty: the window lets the row through
};
class PixBanrisul : public EditorModalidade, public ::testing::WithParamInterface<CasoPixBanrisul> {};

TEST_P(PixBanrisul, SaveChecksClearingHouseKeyTypeAndKey) {
    const CasoPixBanrisul& c = GetParam();
    NaJanela(2901, 0, [&](Janela& j, db::Query& m) {
        m.FieldByName("CODIGO_BANCO_MODALIDADE").SetAsFloat(41);
        // The person leaves the bank entry for the tab, then fills it in.
        j.DBEdit2Exit(j.DBEdit2);
        j.Find<ui::DBEdit>("edtValorBanrisul")->SetFocus();
        m.FieldByName("VALOR").SetAsFloat(1);
        m.FieldByName("CODIGO_COMPENSACAO").SetAsString(c.compensacao);
        m.FieldByName("MODALIDADE_PAGAMENTO").SetAsString(c.modalidade);
        m.FieldByName("FINALIDADE_DOC").SetAsString("20");
        if (*c.tipoChave) m.FieldByName("TIPO_CHAVE").SetAsString(c.tipoChave);
        if (*c.chave) m.FieldByName("CHAVE_PIX").SetAsString(c.chave);
        if (*c.mensagem) {
            pessoa.ExpectMessage(c.mensagem);
            EXPECT_THROW(j.Grava(), core::Abort);
            EXPECT_EQ(m.State(), db::DataSetState::Insert);
        } else {
            j.Grava();
            EXPECT_EQ(m.State(), db::DataSetState::Browse);
        }
    });
    pessoa.Verify();
    const auto r = Sql("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_PAGAR_MODALIDADE WHERE SEQUENCIAL_TITULO_PAGAR = 2901 "
                       "AND CODIGO_BANCO_MODALIDADE = 41");
    EXPECT_EQ(r.rows[0][0].AsFloat(), *GetParam().mensagem ? 0 : 1);
}
INSTANTIATE_TEST_SUITE_P(
    Casos, PixBanrisul,
    ::testing::Values(
        CasoPixBanrisul{"PixSoComTransferenciaPix", "009", "01", "", "",
                        "Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""},
        CasoPixBanrisul{"SemTipo", "009", "45", "", "",
                        "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"Tipo "
                        "PIX\" prenchido! Por favor verifique"},
        CasoPixBanrisul{"AleatoriaSemChave", "009", "45", "04", "",
                        "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"CHAVE "
                        "PIX\" prenchido! Por favor verifique"},
        CasoPixBanrisul{"AleatoriaComChave", "009", "45", "04", "123e4567-e89b-12d3-a456-426614174000", ""},
        CasoPixBanrisul{"TedSemPix", "018", "01", "", "", ""}),
    [](const auto& i) { return std::string(i.param.nome); });

}  // namespace

namespace {

std::vector<std::string> PaginasVisiveis(Janela& j, const std::string& controle) {
    std::vector<std::string> out;
    auto* p = j.Find<ui::PageControl>(controle);
    for (int i = 0; p && i < p->PageCount(); ++i)
        if (p->Pages(i)->TabVisible()) out.push_back(p->Pages(i)->Name());
    return out;
}

bool Visivel(Janela& j, const char* nome) { return j.Find<ui::Control>(nome)->Visible(); }

struct CasoPaginaBanco {
    const char* nome;
    const char* linha;  // the stored row's bank, method and FGTS
    const char* controle;
    std::vector<std::string> paginas;
    const char* ativa;
};
class PaginaDoBanco : public EditorModalidade, public ::testing::WithParamInterface<CasoPaginaBanco> {};

TEST_P(PaginaDoBanco, ShowOpensTheMethodsPage) {
    const CasoPaginaBanco& c = GetParam();
    Sql("UPDATE ORVEX_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 500' WHERE CODIGO_BANCO = 237");
    Modalidade(2981, 2901, c.linha);
    NaJanela(2901, 2981, [&](Janela& j, db::Query&) {
        EXPECT_EQ(PaginasVisiveis(j, c.controle), c.paginas);
        EXPECT_EQ(j.Find<ui::PageControl>(c.controle)->ActivePage()->Name(), c.ativa);
    });
    pessoa.Verify();
}

INSTANTIATE_TEST_SUITE_P(
    Bancos, PaginaDoBanco,
    ::testing::Values(
        CasoPaginaBanco{"SantanderTax24", "CODIGO_BANCO_MODALIDADE = 33, MODALIDADE_PAGAMENTO = '24'", "pgcBoletoSantander",
                        {"tsTributoSantander"}, "tsTributoSantander"},
        CasoPaginaBanco{"SantanderVehicle25", "CODIGO_BANCO_MODALIDADE = 33, MODALIDADE_PAGAMENTO = '25'",
                        "pgcBoletoSantander", {"tsIpvaSantander"}, "tsIpvaSantander"},
        CasoPaginaBanco{"RealBillsWithFgtsShowsTaxPageToo",
                        "CODIGO_BANCO_MODALIDADE = 356, MODALIDADE_PAGAMENTO = '11', PAGAMENTO_FGTS = '1'",
                        "pgcBoletoReal", {"tsBoletoReal", "tsTributoReal"}, "tsBoletoReal"},
        CasoPaginaBanco{"ItauPixKey", "CODIGO_BANCO_MODALIDADE = 341, MODALIDADE_PAGAMENTO = '45'", "pgcBoletoItau",
                        {"tbPIX"}, "tbPIX"},
        CasoPaginaBanco{"CitibankCheque", "CODIGO_BANCO_MODALIDADE = 745, MODALIDADE_PAGAMENTO = '073'", "pgcBoletoCtb",
                        {"tsCreditoCtb"}, "tsCreditoCtb"},
        CasoPaginaBanco{"PagforTedCip", "CODIGO_BANCO_MODALIDADE = 237, MODALIDADE_PAGAMENTO = '07'", "PageControl2",
                        {"TabSheet_doc"}, "TabSheet_doc"},
        CasoPaginaBanco{"HsbcOtherBanksSlip", "CODIGO_BANCO_MODALIDADE = 399, MODALIDADE_PAGAMENTO = '31'",
                        "PageControl3", {"TabSheet2"}, "TabSheet2"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(EditorModalidade, ItauPixPageShowsTheAccountType) {
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 341, MODALIDADE_PAGAMENTO = '45', TIPO_CONTA = '02'");
    NaJanela(2901, 2981, [&](Janela& j, db::Query& m) {
        auto* tipo = j.Find<ui::DBRadioGroup>("rgTipoConta");
        ASSERT_NE(tipo, nullptr);
        EXPECT_EQ(tipo->Parent(), j.FindComponent("tbPIX"));
        EXPECT_EQ(tipo->ItemIndex(), 1) << "Conta Pagamento";
        m.Edit();
        m.FieldByName("TIPO_CONTA").SetAsString("03");
        EXPECT_EQ(tipo->ItemIndex(), 2) << "Conta Poupança";
        m.FieldByName("TIPO_CONTA").SetAsString("01");
        EXPECT_EQ(tipo->ItemIndex(), 0) << "Conta Corrente";
    });
    pessoa.Verify();
}

TEST_F(EditorModalidade, RealFgtsBillShowsOnlyTheFgtsTaxPanel) {
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 356, MODALIDADE_PAGAMENTO = '11', PAGAMENTO_FGTS = '1'");
    Modalidade(2982, 2901, "CODIGO_BANCO_MODALIDADE = 356, MODALIDADE_PAGAMENTO = '11', PAGAMENTO_FGTS = '0'");
    NaJanela(2901, 2981, [&](Janela& j, db::Query& m) {
        EXPECT_TRUE(Visivel(j, "pnlTribFgtsReal"));
        EXPECT_FALSE(Visivel(j, "pnlTribDataReal"));
        EXPECT_TRUE(Visivel(j, "ckPagFGTSReal"));
        EXPECT_NE(m.FieldByName("FINALIDADE_DOC").AsString(), "98");
    });
    NaJanela(2901, 2982, [&](Janela& j, db::Query& m) {
        EXPECT_EQ(PaginasVisiveis(j, "pgcBoletoReal"), std::vector<std::string>{"tsBoletoReal"});
        EXPECT_EQ(m.FieldByName("FINALIDADE_DOC").AsString(), "98");
    });
    pessoa.Verify();
}

TEST_F(EditorModalidade, ServiceTypeItemsFollowTheMethod) {
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 341, MODALIDADE_PAGAMENTO = '16'");
    Modalidade(2982, 2901, "CODIGO_BANCO_MODALIDADE = 1, MODALIDADE_PAGAMENTO = '04'");
    Modalidade(2983, 2901, "CODIGO_BANCO_MODALIDADE = 1, MODALIDADE_PAGAMENTO = '30'");
    NaJanela(2901, 2981, [&](Janela& j, db::Query& m) {
        auto* servico = j.Find<ui::DBRadioGroup>("rgTipoServicoItau");
        EXPECT_TRUE(servico->ItemEnabled(3));
        EXPECT_FALSE(servico->ItemEnabled(0));
        j.Find<ui::DBComboBox>("dbFormaLancamentoItau")->SelectItem(0);
        ASSERT_EQ(m.FieldByName("MODALIDADE_PAGAMENTO").AsString(), "01");
        EXPECT_TRUE(servico->ItemEnabled(0));
        EXPECT_FALSE(servico->ItemEnabled(3));
        // What the credit does not allow cannot be picked.
        ui::Dispatch::Act(*servico, [&] { servico->SelectItem(3); });
        EXPECT_NE(servico->ItemIndex(), 3);
        ui::Dispatch::Act(*servico, [&] { servico->SelectItem(2); });
        EXPECT_EQ(servico->Value(), "20");
    });
    NaJanela(2901, 2982, [&](Janela& j, db::Query&) {
        EXPECT_FALSE(Visivel(j, "pnlTipoServicoBB"));
        EXPECT_FALSE(j.Find<ui::Control>("rgTipoServicoBoletoBB")->Enabled());
    });
    NaJanela(2901, 2983, [&](Janela& j, db::Query&) {
        EXPECT_TRUE(Visivel(j, "pnlTipoServicoBB"));
        EXPECT_TRUE(j.Find<ui::Control>("rgTipoServicoBoletoBB")->Enabled());
    });
    pessoa.Verify();
}

TEST_F(EditorModalidade, CitibankBranchPanelOnlyForTheCheque) {
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 745, MODALIDADE_PAGAMENTO = '073', CODIGO_FILIAL = '016'");
    NaJanela(2901, 2981, [&](Janela& j, db::Query& m) {
        EXPECT_TRUE(Visivel(j, "pnlFilialCtb"));
        j.Find<ui::DBComboBox>("dbFormaLancamentoCtb")->SelectItem(4);
        EXPECT_EQ(m.FieldByName("MODALIDADE_PAGAMENTO").AsString(), "083");
        EXPECT_TRUE(m.FieldByName("CODIGO_FILIAL").IsNull());
        EXPECT_FALSE(Visivel(j, "pnlFilialCtb"));
    });
    pessoa.Verify();
}

TEST_F(EditorModalidade, RealDpvatFromTheListEmptiesThePayeeAndHidesTheInstalment) {
    Modalidade(2981, 2901,
               "CODIGO_BANCO_MODALIDADE = 356, MODALIDADE_PAGAMENTO = '01', RAZAO_SOCIAL_FAVORECIDO = 'Fulano', "
               "FINALIDADE_DOC = 20");
    NaJanela(2901, 2981, [&](Janela& j, db::Query& m) {
        j.Find<ui::DBComboBox>("dbFormaLancamentoReal")->SelectItem(14);
        EXPECT_EQ(m.FieldByName("MODALIDADE_PAGAMENTO").AsString(), "27");
        EXPECT_EQ(m.FieldByName("DESCRICAO_MODALIDADE").AsString(), "Tributo - DPVAT SP");
        EXPECT_EQ(m.FieldByName("FINALIDADE_DOC").AsString(), "22");
        EXPECT_EQ(m.FieldByName("NUMERO_PARCELA_NOTIFICACAO").AsString(), "5");
        EXPECT_EQ(m.FieldByName("RAZAO_SOCIAL_FAVORECIDO").AsString(), "");
        EXPECT_EQ(PaginasVisiveis(j, "pgcBoletoReal"), std::vector<std::string>{"tsIpvaReal"});
        EXPECT_FALSE(Visivel(j, "pnlIpvaParcelaReal"));
    });
    pessoa.Verify();
}

TEST_F(EditorModalidade, BrasilDarfSimplesRevenueOnlyOnANewRowAndTheTaxLabel) {
    Sql("UPDATE ORVEX_FIN.BANCO SET REMESSA_PAGAMENTO_ELETRONICO = 1, LEIAUTE_PAGFOR = 'CNAB 240' "
        "WHERE CODIGO_BANCO = 1");
    Modalidade(2981, 2901,
               "CODIGO_BANCO_MODALIDADE = 1, MODALIDADE_PAGAMENTO = '16', CODIGO_RECEITA_TRIBUTO = '0220', "
               "ID_PARAMETRO_PAGAMENTO_INSS = 7");
    NaJanela(2901, 2981, [&](Janela& j, db::Query& m) {
        EXPECT_TRUE(m.FieldByName("ID_PARAMETRO_PAGAMENTO_INSS").IsNull()) << "every show clears it";
        j.Find<ui::DBComboBox>("dbFormaLancamento")->SelectItem(11);
        EXPECT_EQ(m.FieldByName("MODALIDADE_PAGAMENTO").AsString(), "18");
        EXPECT_EQ(m.FieldByName("CODIGO_RECEITA_TRIBUTO").AsString(), "0220");
        EXPECT_EQ(j.Find<ui::Label>("lblExercicioBB")->Caption(), "Exercício (MMAAAA)");
        EXPECT_TRUE(Visivel(j, "pnlTribReceitaBB"));
        EXPECT_FALSE(Visivel(j, "pnlTribDividaBB"));
    });
    NaJanela(2901, 0, [&](Janela& j, db::Query& m) {
        m.FieldByName("CODIGO_BANCO_MODALIDADE").SetAsFloat(1);
        j.DBEdit2Exit(j.DBEdit2);
        j.Find<ui::DBComboBox>("dbFormaLancamento")->SelectItem(11);
        EXPECT_EQ(m.FieldByName("CODIGO_RECEITA_TRIBUTO").AsString(), "6106");
        EXPECT_EQ(m.FieldByName("FINALIDADE_DOC").AsString(), "98");
        // A tax has no payee on Banco do Brasil's tab: the supplier's id is not sent.
        EXPECT_TRUE(m.FieldByName("CNPJ_CPF_FAVORECIDO").IsNull());
    });
    pessoa.Verify();
}

TEST_F(EditorModalidade, SantanderCreditWarnsOnceAndPaysASantanderAccount) {
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 33, MODALIDADE_PAGAMENTO = '03', CODIGO_BANCO_FORNECEDOR = 1");
    NaJanela(2901, 2981, [&](Janela& j, db::Query& m) {
        pessoa.ExpectMessageContaining("possua uma conta no Banco Santander");
        j.Find<ui::DBComboBox>("dbFormaLancamentoSantander")->SelectItem(0);
        EXPECT_EQ(m.FieldByName("CODIGO_BANCO_FORNECEDOR").AsFloat(), 33);
        EXPECT_EQ(m.FieldByName("CODIGO_COMPENSACAO").AsString(), "000");
        EXPECT_EQ(j.Find<ui::TabSheet>("tsCreditoSantander")->Caption(), "Crédito em Conta Corrente");
        EXPECT_TRUE(Visivel(j, "pnlObservacaoSantander"));
        j.Find<ui::DBComboBox>("dbFormaLancamentoSantander")->SelectItem(0);  // already Santander: no message
        EXPECT_EQ(j.Find<ui::TabSheet>("tsTributoSantander")->Caption().rfind("Tributos e Impostos SEM", 0), 0u);
    });
    pessoa.Verify();
}

TEST_F(EditorModalidade, HsbcOtherBanksSlipDropsAnHsbcSupplierBank) {
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 399, MODALIDADE_PAGAMENTO = '01', CODIGO_BANCO_FORNECEDOR = 399");
    Modalidade(2982, 2901, "CODIGO_BANCO_MODALIDADE = 399, MODALIDADE_PAGAMENTO = '01', CODIGO_BANCO_FORNECEDOR = 237");
    for (const auto& [id, restante] : {std::pair{2981, false}, std::pair{2982, true}})
        NaJanela(2901, id, [&](Janela& j, db::Query& m) {
            j.Find<ui::DBComboBox>("DBComboBox2")->SelectItem(7);
            EXPECT_EQ(m.FieldByName("MODALIDADE_PAGAMENTO").AsString(), "31");
            EXPECT_EQ(!m.FieldByName("CODIGO_BANCO_FORNECEDOR").IsNull(), restante) << id;
            EXPECT_EQ(PaginasVisiveis(j, "PageControl3"), std::vector<std::string>{"TabSheet2"});
        });
    pessoa.Verify();
}

TEST_F(EditorModalidade, HsbcFederalTaxesShowTheInssCodeAndLockTheAccount) {
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 399, MODALIDADE_PAGAMENTO = '01'");
    NaJanela(2901, 2981, [&](Janela& j, db::Query& m) {
        EXPECT_FALSE(Visivel(j, "DBEdit11"));
        EXPECT_FALSE(j.Find<ui::DBEdit>("edtContaHSBC")->ReadOnly());
        j.Find<ui::DBComboBox>("DBComboBox2")->SelectItem(5);
        EXPECT_EQ(m.FieldByName("FINALIDADE_DOC").AsString(), "95");
        EXPECT_TRUE(Visivel(j, "DBEdit11"));
        EXPECT_TRUE(j.Find<ui::DBEdit>("edtContaHSBC")->ReadOnly());
        // The supplier's own bank is kept; the default is for an empty one.
        EXPECT_EQ(m.FieldByName("CODIGO_BANCO_FORNECEDOR").AsFloat(), 1);
        EXPECT_FALSE(m.FieldByName("BANCO_CREDITO").AsString().empty());
    });
    pessoa.Verify();
}

TEST_F(EditorModalidade, PagforAndHsbcListsSwallowKeys) {
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 399, MODALIDADE_PAGAMENTO = '01'");
    NaJanela(2901, 2981, [&](Janela& j, db::Query&) {
        for (const char* nome : {"DBComboBox1", "DBComboBox2"}) {
            auto* lista = j.Find<ui::DBComboBox>(nome);
            ui::Word tecla = 'A';
            ui::Char caractere = U'A';
            ASSERT_TRUE(lista->OnKeyDown && lista->OnKeyPress) << nome;
            lista->OnKeyDown(lista, tecla, {});
            lista->OnKeyPress(lista, caractere);
            EXPECT_EQ(tecla, 0) << nome;
            EXPECT_EQ(caractere, U'\0') << nome;
        }
    });
    pessoa.Verify();
}

}  // namespace

namespace {

// A bank of the database lists: the row's code as the list would set it, then the set-up.
void EscolheNaLista(Janela& j, db::Query& m, const std::string& codigo) {
    m.FieldByName("MODALIDADE_PAGAMENTO").SetAsString(codigo);
    j.ModalidadeListaChange(nullptr);
}

TEST_F(EditorModalidade, DatabaseListsOfTheRowsBank) {
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 41, MODALIDADE_PAGAMENTO = '01'");
    NaJanela(2901, 2981, [&](Janela& j, db::Query&) {
        EXPECT_TRUE(j.Q_ModalidadePagFor->Locate("MODALIDADE_PAGAMENTO", core::Variant("45")));
        EXPECT_FALSE(j.Q_ModalidadePagFor->Locate("MODALIDADE_PAGAMENTO", core::Variant("CHQ")));
        auto* lista = j.Find<ui::DBLookupComboBox>("cmbBanrisulModalidade");
        EXPECT_TRUE(lista->SelectKey(core::Variant("43")));
        EXPECT_EQ(j.MainTable->FieldByName("DESCRICAO_MODALIDADE").AsString(), "TED - Mesma Titularidade");
        EXPECT_EQ(j.MainTable->FieldByName("CODIGO_COMPENSACAO").AsString(), "018");
    });
    pessoa.Verify();
}

TEST_F(EditorModalidade, BanrisulNewRowKeepsTheBarcodeTypeOnlyAfterACreditCode) {
    for (const auto& [antes, mantem] : {std::pair{"31", false}, std::pair{"03", true}})
        NaJanela(2901, 0, [&](Janela& j, db::Query& m) {
            m.FieldByName("CODIGO_BANCO_MODALIDADE").SetAsFloat(41);
            j.DBEdit2Exit(j.DBEdit2);
            EscolheNaLista(j, m, antes);
            m.FieldByName("ID_TIPO_CODBAR").SetAsFloat(2901);
            EscolheNaLista(j, m, "01");
            EXPECT_EQ(!m.FieldByName("ID_TIPO_CODBAR").IsNull(), mantem) << antes;
        });
    pessoa.Verify();
}

TEST_F(EditorModalidade, BanrisulClearingHouseByStateAndCode) {
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 41, MODALIDADE_PAGAMENTO = '05'");
    NaJanela(2901, 2981, [&](Janela& j, db::Query& m) {
        EXPECT_EQ(m.FieldByName("CODIGO_COMPENSACAO").AsString(), "700");
        EXPECT_FALSE(j.rgpBanrisulCamaraCompensacao->Enabled());
        EXPECT_EQ(PaginasVisiveis(j, "pgcBoletoBanrisul"), std::vector<std::string>{"tsCreditoBanrisul"});
    });
    NaJanela(2901, 0, [&](Janela& j, db::Query& m) {
        m.FieldByName("CODIGO_BANCO_MODALIDADE").SetAsFloat(41);
        j.DBEdit2Exit(j.DBEdit2);
        EscolheNaLista(j, m, "10");
        EXPECT_EQ(m.FieldByName("CODIGO_COMPENSACAO").AsString(), "018");
        EXPECT_EQ(m.FieldByName("FINALIDADE_TED").AsString(), "5");
        EXPECT_EQ(m.FieldByName("TIPO_PESSOA_FAVORECIDO").AsString(), "F");
    });
    pessoa.Verify();
}

TEST_F(EditorModalidade, BanrisulNewPixRowTakesTheSuppliersKey) {
    Sql("UPDATE ORVEX_MAT.FORNECEDOR SET TIPO_CHAVE = '02', CHAVE_PIX = 'pagar@fornecedor.com.br' WHERE "
        "CODIGO_FORNECEDOR = (SELECT CODIGO_FORNECEDOR FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2901)");
    NaJanela(2901, 0, [&](Janela& j, db::Query& m) {
        m.FieldByName("CODIGO_BANCO_MODALIDADE").SetAsFloat(41);
        j.DBEdit2Exit(j.DBEdit2);
        m.FieldByName("CHAVE_PIX").SetAsString("outra@chave.com");
        EscolheNaLista(j, m, "45");
        EXPECT_EQ(m.FieldByName("CHAVE_PIX").AsString(), "pagar@fornecedor.com.br");
        EXPECT_EQ(m.FieldByName("TIPO_CHAVE").AsString(), "02");
        EXPECT_EQ(m.FieldByName("CODIGO_COMPENSACAO").AsString(), "009");
        EXPECT_TRUE(j.ckb_Banrisul_tipo_chave_pix->Enabled());
    });
    pessoa.Verify();
}

// The service or payment type of the PIX pages edits the row's FINALIDADE_DOC.
struct CasoGrupoPix {
    const char* nome;
    int banco;
    const char* combo;    // the bank's fixed method list, or none for a database list
    const char* metodo;   // the caption of "45" in that list
    const char* grupo;
    std::vector<std::string> itens, valores;
    const char* finalidade;  // what choosing "45" leaves in FINALIDADE_DOC
};
class GrupoPix : public EditorModalidade, public ::testing::WithParamInterface<CasoGrupoPix> {};

TEST_P(GrupoPix, IsBoundToThePurposeAndTakesItsDefaultWithTheTransfer) {
    const CasoGrupoPix& c = GetParam();
    Sql("UPDATE ORVEX_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 240' WHERE CODIGO_BANCO = 237");
    NaJanela(2901, 0, [&](Janela& j, db::Query& m) {
        m.FieldByName("CODIGO_BANCO_MODALIDADE").SetAsFloat(c.banco);
        j.DBEdit2Exit(j.DBEdit2);
        auto* grupo = j.Find<ui::DBRadioGroup>(c.grupo);
        ASSERT_NE(grupo, nullptr) << "a data-aware group";
        EXPECT_EQ(grupo->DataField(), "FINALIDADE_DOC");
        EXPECT_EQ(grupo->GetField(), &m.FieldByName("FINALIDADE_DOC"));
        EXPECT_EQ(grupo->Items().Lines(), c.itens);
        EXPECT_EQ(grupo->Values().Lines(), c.valores);
        if (*c.combo) {
            auto* lista = j.Find<ui::DBComboBox>(c.combo);
            int item = -1;
            for (int i = 0; i < lista->Items().Count(); ++i)
                if (lista->Items()[i].rfind(c.metodo, 0) == 0) item = i;
            ASSERT_GE(item, 0) << c.metodo;
            lista->SelectItem(item);
        } else {
            EscolheNaLista(j, m, "45");
        }
        ASSERT_EQ(m.FieldByName("MODALIDADE_PAGAMENTO").AsString(), "45");
        m.UpdateRecord();
        EXPECT_EQ(m.FieldByName("FINALIDADE_DOC").AsFloat(), std::stod(c.finalidade));
        // A stored purpose shows as its item.
        m.FieldByName("FINALIDADE_DOC").SetAsString("98");
        EXPECT_EQ(grupo->Value(), c.itens.size() > 1 ? "98" : "");
    });
    pessoa.Verify();
}
INSTANTIATE_TEST_SUITE_P(
    Abas, GrupoPix,
    ::testing::Values(
        CasoGrupoPix{"ItauServiceType", 341, "dbFormaLancamentoItau", "PIX TRANSFERÊNCIA", "cxDBRG_itau_pix",
                     {"Dividendos", "Debêntures", "Fornecedores", "Tributos", "Salários", "Fundos De Investimentos",
                      "Sinistros De Seguros", "Despesas Viajante Em Trânsito", "Diversos"},
                     {"10", "15", "20", "22", "30", "40", "50", "60", "98"}, "20"},
        CasoGrupoPix{"Bradesco240PaymentType", 237, "DBCBFormaLancamentoBradesco", "Pix Transferência",
                     "cxDBRG_tipo_do_pagamento", {" Crédito em Conta"}, {"01"}, "01"},
        CasoGrupoPix{"SofisaPaymentType", 637, "", "", "ckb_sofisa_tipo_do_pagamento", {" Crédito em Conta"}, {"01"},
                     "01"}),
    [](const auto& i) { return std::string(i.param.nome); });

// A reopened row shows the payment type it was stored with: the code is kept as typed ("01").
TEST_P(GrupoPix, AStoredTypeShowsAgainWhenTheRowIsReopened) {
    const CasoGrupoPix& c = GetParam();
    Sql("UPDATE ORVEX_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 240' WHERE CODIGO_BANCO = 237");
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = " + std::to_string(c.banco) + ", MODALIDADE_PAGAMENTO = '45'");
    Sql(std::string("UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET FINALIDADE_DOC = '") + c.finalidade +
        "' WHERE ID_TITULO_PAGAR_MODALIDADE = 2981");
    EXPECT_EQ(Valor("SELECT FINALIDADE_DOC FROM ORVEX_FIN.TITULO_PAGAR_MODALIDADE WHERE ID_TITULO_PAGAR_MODALIDADE = 2981")
                  .AsString(),
              c.finalidade);
    NaJanela(2901, 2981, [&](Janela& j, db::Query& m) {
        EXPECT_EQ(m.FieldByName("FINALIDADE_DOC").AsString(), c.finalidade);
        EXPECT_EQ(j.Find<ui::DBRadioGroup>(c.grupo)->Value(), c.finalidade);
    });
    pessoa.Verify();
}

struct CasoLista {
    const char* nome;
    const char* linha;
    const char* controle;
    std::vector<std::string> paginas;
};
class PaginaDaLista : public EditorModalidade, public ::testing::WithParamInterface<CasoLista> {};

TEST_P(PaginaDaLista, SetUpShowsTheFamilysPage) {
    Modalidade(2981, 2901, GetParam().linha);
    NaJanela(2901, 2981, [&](Janela& j, db::Query&) { EXPECT_EQ(PaginasVisiveis(j, GetParam().controle), GetParam().paginas); });
    pessoa.Verify();
}

INSTANTIATE_TEST_SUITE_P(
    Bancos, PaginaDaLista,
    ::testing::Values(
        CasoLista{"SofisaQrCode", "CODIGO_BANCO_MODALIDADE = 637, MODALIDADE_PAGAMENTO = '47'", "pgcBoletoSofisa",
                  {"tabSofisaPIX"}},
        CasoLista{"SicoobBills", "CODIGO_BANCO_MODALIDADE = 756, MODALIDADE_PAGAMENTO = '11'", "pgcBoletoSicoob",
                  {"tsContasSicoob"}},
        CasoLista{"SafraSlip", "CODIGO_BANCO_MODALIDADE = 422, MODALIDADE_PAGAMENTO = 'COB'", "pgcBoletoSafra",
                  {"tsBoletoSafra"}},
        CasoLista{"UnknownCodeHidesEveryPage", "CODIGO_BANCO_MODALIDADE = 756, MODALIDADE_PAGAMENTO = '99'",
                  "pgcBoletoSicoob", {}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(EditorModalidade, SofisaAndSicoobStoredTedTakes018) {
    for (const char* banco : {"637", "756"}) {
        Sql("DELETE FROM ORVEX_FIN.TITULO_PAGAR_MODALIDADE WHERE ID_TITULO_PAGAR_MODALIDADE = 2981");
        Modalidade(2981, 2901, std::string("CODIGO_BANCO_MODALIDADE = ") + banco + ", MODALIDADE_PAGAMENTO = '41'");
        NaJanela(2901, 2981, [&](Janela& j, db::Query& m) {
            EXPECT_EQ(m.FieldByName("CODIGO_COMPENSACAO").AsString(), "018") << banco;
            EXPECT_FALSE(j.Find<ui::Control>(std::string("rgCompensacao") + (banco == std::string("637") ? "Sofisa" : "Sicoob"))
                             ->Enabled());
        });
    }
    pessoa.Verify();
}

TEST_F(EditorModalidade, SafraChequeAndDoc) {
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 422, MODALIDADE_PAGAMENTO = 'CHQ'");
    NaJanela(2901, 2981, [&](Janela& j, db::Query& m) {
        EXPECT_FALSE(Visivel(j, "pnlCompensacaoSafra"));
        EXPECT_EQ(j.Find<ui::TabSheet>("tsCreditoSafra")->Caption(), "Cheque Administrativo");
        EscolheNaLista(j, m, "DOC");
        EXPECT_TRUE(Visivel(j, "pnlCompensacaoSafra"));
        EXPECT_EQ(m.FieldByName("CODIGO_COMPENSACAO").AsString(), "01");
        EXPECT_FALSE(j.Find<ui::Control>("rgCompensacaoSafra")->Enabled());
        EXPECT_EQ(m.FieldByName("TIPO_DOCUMENTO").AsString(), "OUT");
    });
    pessoa.Verify();
}

TEST_F(EditorModalidade, SofisaTaxDateByCode) {
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 637, MODALIDADE_PAGAMENTO = '22'");
    NaJanela(2901, 2981, [&](Janela& j, db::Query& m) {
        EXPECT_EQ(j.Find<ui::Label>("lblExercicioSofisa")->Caption(), "Exercício (MMAAAA)");
        EXPECT_EQ(j.Find<ui::DBEdit>("edtTribDataSofisa")->MaxLength(), 6);
        EXPECT_FALSE(Visivel(j, "pnlTribReferenciaSofisa"));
        EscolheNaLista(j, m, "16");
        EXPECT_EQ(j.Find<ui::Label>("lblExercicioSofisa")->Caption(), "Exercício (DDMMAAAA)");
        EXPECT_EQ(j.Find<ui::DBEdit>("edtTribDataSofisa")->MaxLength(), 8);
        EXPECT_TRUE(Visivel(j, "pnlTribReferenciaSofisa"));
        EXPECT_FALSE(Visivel(j, "pnlFavorecidoSofisa"));
    });
    pessoa.Verify();
}

}  // namespace

namespace {

// ---- tax pages: the INSS payment parameter and the Unibanco GPS lists

struct CasoInss {
    const char* nome;
    int banco;
    const char* modalidade;
    const char* entrada;
    double codigo;
    double idDepois;           // -1: null
    const char* descricao;     // DESCRICAO_PARAMETRO_PAG_INSS afterwards, "" for null
    const char* mensagem;      // "" for none
};
class InssDoTributo : public EditorModalidade, public ::testing::WithParamInterface<CasoInss> {};

TEST_P(InssDoTributo, ExitFillsOrClearsTheParameter) {
    const CasoInss& c = GetParam();
    Sql("UPDATE ORVEX_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 240' WHERE CODIGO_BANCO = 237");
    Sql("INSERT INTO ORVEX_RH.PARAMETRO_PAGAMENTO_INSS (ID_PARAMETRO_PAGAMENTO_INSS, CODIGO, DESCRICAO) "
        "VALUES (2987, 4321, 'Recolhimento de teste')");
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = " + std::to_string(c.banco) + ", MODALIDADE_PAGAMENTO = '" +
                               c.modalidade + "'");
    NaJanela(2901, 2981, [&](Janela& j, db::Query& m) {
        // A parameter the row held before the new code was typed.
        m.FieldByName("ID_PARAMETRO_PAGAMENTO_INSS").SetAsFloat(77);
        m.FieldByName("DESCRICAO_PARAMETRO_PAG_INSS").SetAsString("anterior");
        m.FieldByName("CODIGO_PARAMETRO_PAG_INSS").SetAsFloat(c.codigo);
        if (*c.mensagem) pessoa.ExpectMessage(c.mensagem);
        j.InssExit(j.FindComponent(c.entrada));
        if (c.idDepois < 0) EXPECT_TRUE(m.FieldByName("ID_PARAMETRO_PAGAMENTO_INSS").IsNull());
        else EXPECT_EQ(m.FieldByName("ID_PARAMETRO_PAGAMENTO_INSS").AsFloat(), c.idDepois);
        EXPECT_EQ(m.FieldByName("DESCRICAO_PARAMETRO_PAG_INSS").AsString(), c.descricao);
        EXPECT_EQ(m.FieldByName("CODIGO_PARAMETRO_PAG_INSS").AsFloat(), c.codigo) << "the typed code stays";
    });
    pessoa.Verify();
}
INSTANTIATE_TEST_SUITE_P(
    Abas, InssDoTributo,
    ::testing::Values(
        CasoInss{"ItauConhecido", 341, "16", "dbtCodigoPagamentoItau", 4321, 2987, "Recolhimento de teste", ""},
        CasoInss{"ItauDesconhecido", 341, "16", "dbtCodigoPagamentoItau", 9876, -1, "",
                 "Atenção! \rCódigo de Pagamento não localizado!"},
        CasoInss{"ItauZeroNadaFaz", 341, "16", "dbtCodigoPagamentoItau", 0, 77, "anterior", ""},
        CasoInss{"Bradesco240Desconhecido", 237, "16", "dbtCodigoPagamentoBradesco", 9876, -1, "",
                 "Atenção! \rCódigo de Pagamento não localizado!"},
        CasoInss{"HsbcConhecido", 399, "34", "DBEdit11", 4321, 2987, "Recolhimento de teste", ""},
        // The id goes with the description, silently.
        CasoInss{"HsbcDesconhecidoLimpaId", 399, "34", "DBEdit11", 9876, -1, "", ""}),
    [](const auto& i) { return std::string(i.param.nome); });

// Picks the row of the lookup whose column coluna holds valor, as the person would.
void EscolheNaPesquisa(ui::Form& f, const std::string& coluna, const std::string& valor, std::string* sql = nullptr) {
    auto& d = dynamic_cast<TF_PesquisaGlobal&>(f);
    if (sql) *sql = d.Query->SQL().Text();
    for (d.Query->First(); !d.Query->Eof(); d.Query->Next())
        if (d.Query->FieldByName(coluna).AsString() == valor) break;
    ASSERT_FALSE(d.Query->Eof()) << valor << " not offered";
    ui::Dispatch::Click(*d.B_OK);
}

TEST_F(EditorModalidade, InssLookupTakesTheChosenCodeAndItsParameter) {
    Sql("INSERT INTO ORVEX_RH.PARAMETRO_PAGAMENTO_INSS (ID_PARAMETRO_PAGAMENTO_INSS, CODIGO, DESCRICAO) "
        "VALUES (2988, 5432, 'Outro recolhimento de teste')");
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 341, MODALIDADE_PAGAMENTO = '16'");
    NaJanela(2901, 2981, [&](Janela& j, db::Query& m) {
        pessoa.OnModal("F_PesquisaGlobal", [&](ui::Form& f) { EscolheNaPesquisa(f, "Código", "5432"); });
        j.PesquisaInssClick(j.FindComponent("psqCodigoPagamentoItau"));
        EXPECT_EQ(m.FieldByName("CODIGO_PARAMETRO_PAG_INSS").AsFloat(), 5432);
        EXPECT_EQ(m.FieldByName("ID_PARAMETRO_PAGAMENTO_INSS").AsFloat(), 2988);
        EXPECT_EQ(m.FieldByName("DESCRICAO_PARAMETRO_PAG_INSS").AsString(), "Outro recolhimento de teste");
    });
    pessoa.Verify();
}

TEST_F(EditorModalidade, UnibancoGpsLookupsFillTheirOwnColumnOnly) {
    Sql("UPDATE ORVEX_FIN.BANCO SET REMESSA_PAGAMENTO_ELETRONICO = 1, LEIAUTE_PAGFOR = 'CNAB 240' "
        "WHERE CODIGO_BANCO = 409");
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 409, MODALIDADE_PAGAMENTO = '07'");
    NaJanela(2901, 2981, [&](Janela& j, db::Query& m) {
        m.FieldByName("TIPO_DOCUMENTO").Clear();
        pessoa.OnModal("F_PesquisaGlobal", [&](ui::Form& f) { EscolheNaPesquisa(f, "Código", "2658"); });
        j.PesquisaGpsUnbClick(j.FindComponent("psqCodPagGPSUnb"));
        EXPECT_EQ(m.FieldByName("CODIGO_RECEITA_TRIBUTO").AsString(), "2658");
        EXPECT_TRUE(m.FieldByName("TIPO_DOCUMENTO").IsNull());
        pessoa.OnModal("F_PesquisaGlobal", [&](ui::Form& f) { EscolheNaPesquisa(f, "Código", "2100"); });
        j.PesquisaTipoDocUnbClick(j.FindComponent("psqTipoDocUnb"));
        EXPECT_EQ(m.FieldByName("TIPO_DOCUMENTO").AsString(), "3");
        EXPECT_EQ(m.FieldByName("CODIGO_RECEITA_TRIBUTO").AsString(), "2658");
    });
    pessoa.Verify();
}

TEST_F(EditorModalidade, FgtsBoxOnANewBrasilBillSetsTheTaxpayerTypeAndShowsTheFgtsPanel) {
    Sql("UPDATE ORVEX_FIN.BANCO SET REMESSA_PAGAMENTO_ELETRONICO = 1, LEIAUTE_PAGFOR = 'CNAB 240' "
        "WHERE CODIGO_BANCO = 1");
    NaJanela(2901, 0, [&](Janela& j, db::Query& m) {
        m.FieldByName("CODIGO_BANCO_MODALIDADE").SetAsFloat(1);
        j.DBEdit2Exit(j.DBEdit2);
        m.FieldByName("MODALIDADE_PAGAMENTO").SetAsString("11");
        j.ConfiguraModalidadeBanco();
        auto* caixa = j.Find<ui::DBCheckBox>("ckPagFGTSBB");
        ASSERT_TRUE(caixa->Visible());
        ASSERT_TRUE(ui::Dispatch::Click(*caixa));
        EXPECT_EQ(m.FieldByName("PAGAMENTO_FGTS").AsString(), "1");
        EXPECT_EQ(m.FieldByName("TIPO_CONTRIBUINTE").AsString(), "2");
        EXPECT_TRUE(Visivel(j, "pnlTribFgtsBB"));
        ASSERT_TRUE(ui::Dispatch::Click(*caixa));
        EXPECT_EQ(m.FieldByName("PAGAMENTO_FGTS").AsString(), "0");
        EXPECT_EQ(m.FieldByName("FINALIDADE_DOC").AsString(), "98");
    });
    pessoa.Verify();
}

TEST_F(EditorModalidade, FgtsBoxOnAStoredRowKeepsTheTaxpayerType) {
    Sql("UPDATE ORVEX_FIN.BANCO SET REMESSA_PAGAMENTO_ELETRONICO = 1, LEIAUTE_PAGFOR = 'CNAB 240' "
        "WHERE CODIGO_BANCO = 1");
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 1, MODALIDADE_PAGAMENTO = '11', TIPO_CONTRIBUINTE = '1', "
                           "PAGAMENTO_FGTS = '0'");
    NaJanela(2901, 2981, [&](Janela& j, db::Query& m) {
        ASSERT_TRUE(ui::Dispatch::Click(*j.Find<ui::DBCheckBox>("ckPagFGTSBB")));
        EXPECT_EQ(m.FieldByName("PAGAMENTO_FGTS").AsString(), "1");
        EXPECT_EQ(m.FieldByName("TIPO_CONTRIBUINTE").AsString(), "1");
        EXPECT_TRUE(Visivel(j, "pnlTribFgtsBB"));
    });
    pessoa.Verify();
}

// ---- PIX keys

struct CasoDigitacao {
    const char* nome;
    int banco;
    const char* memo;
    const char* grupo;
    int tipo;
    const char* digitado;
    const char* texto;
};
class DigitacaoChave : public EditorModalidade, public ::testing::WithParamInterface<CasoDigitacao> {};

TEST_P(DigitacaoChave, KeyTakesWhatItsTypeAllows) {
    const CasoDigitacao& c = GetParam();
    Sql("UPDATE ORVEX_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 240' WHERE CODIGO_BANCO = 237");
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = " + std::to_string(c.banco) +
                               ", MODALIDADE_PAGAMENTO = '45', CHAVE_PIX = NULL, TIPO_CHAVE = NULL");
    NaJanela(2901, 2981, [&](Janela& j, db::Query& m) {
        m.FieldByName("CHAVE_PIX").SetAsString("");
        j.Find<ui::CustomRadioGroup>(c.grupo)->SetItemIndex(c.tipo);
        auto* memo = j.Find<ui::CustomMemo>(c.memo);
        ASSERT_TRUE(ui::Dispatch::Type(*memo, c.digitado));
        EXPECT_EQ(memo->Text(), c.texto);
    });
}
INSTANTIATE_TEST_SUITE_P(
    Tipos, DigitacaoChave,
    ::testing::Values(
        CasoDigitacao{"TelefoneGanhaDdi", 341, "memoChave", "cxTipoChave", 0, "119", "+55119"},
        CasoDigitacao{"TelefoneLargaLetra", 341, "memoChave", "cxTipoChave", 0, "1a19", "+55119"},
        CasoDigitacao{"CpfSoDigitos", 237, "DBM_chave_pix", "cxDBRG_tipo_chave_pix", 2, "123.45",
                      "12345"},
        CasoDigitacao{"EmailLivre", 237, "DBM_chave_pix", "cxDBRG_tipo_chave_pix", 1, "a1@b",
                      "a1@b"}),
    [](const auto& i) { return std::string(i.param.nome); });

struct CasoSaidaChave {
    const char* nome;
    const char* tipo;
    const char* chave;
    const char* mensagem;  // "" when the key passes
    const char* gravada;
};
class SaidaChave : public EditorModalidade, public ::testing::WithParamInterface<CasoSaidaChave> {};

TEST_P(SaidaChave, ChecksTheKeyAndStoresItInUpperCase) {
    const CasoSaidaChave& c = GetParam();
    Modalidade(2981, 2901, std::string("CODIGO_BANCO_MODALIDADE = 341, MODALIDADE_PAGAMENTO = '45', TIPO_CHAVE = '") +
                               c.tipo + "'");
    NaJanela(2901, 2981, [&](Janela& j, db::Query& m) {
        m.FieldByName("CHAVE_PIX").SetAsString(c.chave);
        auto* memo = j.FindComponent("memoChave");
        if (*c.mensagem) {
            pessoa.ExpectMessage(c.mensagem);
            EXPECT_THROW(j.ChavePixExit(memo), core::Abort);
        } else {
            j.ChavePixExit(memo);
        }
        EXPECT_EQ(m.FieldByName("CHAVE_PIX").AsString(), c.gravada);
    });
    pessoa.Verify();
}
INSTANTIATE_TEST_SUITE_P(
    Tipos, SaidaChave,
    ::testing::Values(
        CasoSaidaChave{"Cpf12Recusado", "03", "123456789012",
                       "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.", "123456789012"},
        CasoSaidaChave{"Cpf11Passa", "03", "12345678901", "", "12345678901"},
        CasoSaidaChave{"Cnpj14Passa", "03", "12345678000190", "", "12345678000190"},
        CasoSaidaChave{"VaziaPassa", "03", "", "", ""},
        CasoSaidaChave{"EmailSemArroba", "02", "fulano.mail.com",
                       "O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.", "fulano.mail.com"},
        CasoSaidaChave{"EmailMaiusculo", "02", "fulano@mail.com", "", "FULANO@MAIL.COM"},
        CasoSaidaChave{"AleatoriaMaiuscula", "04", "1f0c2d3e-aaaa-bbbb-cccc-1234567890ab", "",
                       "1F0C2D3E-AAAA-BBBB-CCCC-1234567890AB"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(EditorModalidade, NewKeyTypeEmptiesOnlyTheItauKeyAndSetsTheLimit) {
    Sql("UPDATE ORVEX_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 240' WHERE CODIGO_BANCO = 237");
    for (int banco : {341, 237}) {
        const bool itau = banco == 341;
        Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = " + std::to_string(banco) +
                                   ", MODALIDADE_PAGAMENTO = '45', TIPO_CHAVE = '04', CHAVE_PIX = 'ABC'");
        NaJanela(2901, 2981, [&](Janela& j, db::Query&) {
            auto* memo = j.Find<ui::CustomMemo>(itau ? "memoChave" : "DBM_chave_pix");
            j.Find<ui::CustomRadioGroup>(itau ? "cxTipoChave" : "cxDBRG_tipo_chave_pix")->SetItemIndex(1);
            EXPECT_EQ(memo->MaxLength(), 77);
            EXPECT_EQ(memo->Text(), itau ? "" : "ABC") << banco;
            j.Find<ui::CustomRadioGroup>(itau ? "cxTipoChave" : "cxDBRG_tipo_chave_pix")->SetItemIndex(0);
            EXPECT_EQ(memo->MaxLength(), 14);
        });
        Sql("DELETE FROM ORVEX_FIN.TITULO_PAGAR_MODALIDADE WHERE ID_TITULO_PAGAR_MODALIDADE = 2981");
    }
    pessoa.Verify();
}

TEST_F(EditorModalidade, BanrisulKeyTypeLocksTheAccountButBankData) {
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 41, MODALIDADE_PAGAMENTO = '45', CODIGO_COMPENSACAO = '009'");
    NaJanela(2901, 2981, [&](Janela& j, db::Query&) {
        auto* grupo = j.ckb_Banrisul_tipo_chave_pix;
        grupo->SetEnabled(true);
        grupo->SetItemIndex(4);
        EXPECT_FALSE(j.Find<ui::DBEdit>("edtContaBanrisul")->ReadOnly());
        EXPECT_TRUE(j.Find<ui::Control>("btnBanrisulBancoFornecedor")->Enabled());
        grupo->SetItemIndex(2);
        EXPECT_TRUE(j.Find<ui::DBEdit>("edtContaBanrisul")->ReadOnly());
        EXPECT_TRUE(j.Find<ui::DBEdit>("edtAgenciaBanrisul")->ReadOnly());
        EXPECT_FALSE(j.Find<ui::Control>("btnBanrisulBancoFornecedor")->Enabled());
        EXPECT_EQ(j.edt_Banrisul_chave_pix->MaxLength(), 14);
    });
    pessoa.Verify();
}

TEST_F(EditorModalidade, BanrisulPixClearingHouseForAnotherMethodClearsTheKeyAndIsRefused) {
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 41, MODALIDADE_PAGAMENTO = '01', CODIGO_COMPENSACAO = '018', "
                           "TIPO_CHAVE = '04', CHAVE_PIX = 'XYZ'");
    NaJanela(2901, 2981, [&](Janela& j, db::Query& m) {
        j.rgpBanrisulCamaraCompensacao->SetEnabled(true);
        pessoa.ExpectMessage("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"");
        EXPECT_THROW(j.rgpBanrisulCamaraCompensacao->SetItemIndex(2), core::Abort);
        EXPECT_TRUE(m.FieldByName("CHAVE_PIX").IsNull());
        EXPECT_TRUE(m.FieldByName("TIPO_CHAVE").IsNull());
        EXPECT_TRUE(j.ckb_Banrisul_tipo_chave_pix->Enabled());
        j.rgpBanrisulCamaraCompensacao->SetItemIndex(1);
        EXPECT_FALSE(j.ckb_Banrisul_tipo_chave_pix->Enabled());
        EXPECT_TRUE(j.edt_Banrisul_chave_pix->ReadOnly());
    });
    pessoa.Verify();
}

// ---- DOC and TED of the Bradesco PAGFOR tab, account-type defaults, the Citibank branch

TEST_F(EditorModalidade, SameHolderDocShowsTheTitlesPurposeAndTheGroupsFillTheirDefaults) {
    Sql("UPDATE ORVEX_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 500' WHERE CODIGO_BANCO = 237");
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 237, MODALIDADE_PAGAMENTO = '03', FINALIDADE_DOC = NULL, "
                           "TIPO_CONTA = '2', CAMPO_LIVRE = NULL");
    NaJanela(2901, 2981, [&](Janela& j, db::Query& m) {
        auto* docTed = j.Find<ui::DBRadioGroup>("AdrockRadioGroup2");
        docTed->SetItemIndex(1);
        EXPECT_FALSE(Visivel(j, "AdrockRadioGroup3"));
        EXPECT_TRUE(Visivel(j, "AdrockRadioGroup4"));
        docTed->SetItemIndex(0);
        EXPECT_TRUE(Visivel(j, "AdrockRadioGroup3"));
        EXPECT_FALSE(Visivel(j, "AdrockRadioGroup4"));
        EXPECT_EQ(j.Find<ui::DBRadioGroup>("AdrockRadioGroup3")->Items().Count(), 15);
        m.FieldByName("FINALIDADE_DOC").Clear();
        j.PadraoSaidaExit(docTed);
        EXPECT_EQ(m.FieldByName("FINALIDADE_DOC").AsString(), "1");
        j.PadraoSaidaExit(j.FindComponent("AdrockRadioGroup3"));
        EXPECT_EQ(m.FieldByName("TIPO_CONTA").AsString(), "01");
        m.FieldByName("CAMPO_LIVRE").SetAsString("D");
        j.PadraoSaidaExit(j.FindComponent("AdrockDBDateTimeEdit4"));
        EXPECT_EQ(m.FieldByName("CAMPO_LIVRE").AsString(), "D");
        m.FieldByName("CAMPO_LIVRE").Clear();
        j.PadraoSaidaExit(j.FindComponent("AdrockDBDateTimeEdit4"));
        EXPECT_EQ(m.FieldByName("CAMPO_LIVRE").AsString(), "C");
    });
    pessoa.Verify();
}

TEST_F(EditorModalidade, SameHolderPurposeIsWrittenIntoTheTitle) {
    Sql("UPDATE ORVEX_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 500' WHERE CODIGO_BANCO = 237");
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 237, MODALIDADE_PAGAMENTO = '03', FINALIDADE_DOC = '7'");
    NaJanela(2901, 2981, [&](Janela& j, db::Query& m) {
        auto* titulo = j.Find<ui::DBRadioGroup>("AdrockRadioGroup4");
        ASSERT_NE(titulo->DataSource(), nullptr);
        db::DataSet* t = titulo->DataSource()->GetDataSet();
        ASSERT_NE(t, nullptr);
        ASSERT_NE(t, &m);
        if (t->State() == db::DataSetState::Browse) t->Edit();
        titulo->SetItemIndex(1);
        t->UpdateRecord();
        EXPECT_EQ(t->FieldByName("FINALIDADE_DOC").AsString(), "12");
        EXPECT_EQ(m.FieldByName("FINALIDADE_DOC").AsString(), "7") << "the row's purpose stays";
    });
    pessoa.Verify();
}

TEST_F(EditorModalidade, HsbcAndTrackingAccountTypesFillTheirDefaults) {
    Sql("UPDATE ORVEX_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 500' WHERE CODIGO_BANCO = 237");
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 399, MODALIDADE_PAGAMENTO = '01', FINALIDADE_DOC = NULL");
    NaJanela(2901, 2981, [&](Janela& j, db::Query& m) {
        m.FieldByName("FINALIDADE_DOC").Clear();
        j.PadraoSaidaExit(j.FindComponent("AdrockDBRadioGroup6"));
        EXPECT_EQ(m.FieldByName("FINALIDADE_DOC").AsString(), "20");
        m.FieldByName("TIPO_DOCUMENTO").Clear();
        j.Find<ui::Control>("cxDBRadioGroup18")->SetVisible(false);
        j.PadraoSaidaExit(j.FindComponent("cxDBRadioGroup10"));
        EXPECT_TRUE(m.FieldByName("TIPO_DOCUMENTO").IsNull()) << "only while its document type shows";
        j.Find<ui::Control>("cxDBRadioGroup18")->SetVisible(true);
        j.PadraoSaidaExit(j.FindComponent("cxDBRadioGroup10"));
        EXPECT_EQ(m.FieldByName("TIPO_DOCUMENTO").AsString(), "01");
    });
    pessoa.Verify();
}

struct CasoFilial {
    const char* nome;
    const char* digitado;
    const char* filial;
};
class FilialCitibank : public EditorModalidade, public ::testing::WithParamInterface<CasoFilial> {};

TEST_P(FilialCitibank, BranchLabelShowsTheCodesBranchAndTheCodeStaysAsTyped) {
    const CasoFilial& c = GetParam();
    Sql("UPDATE ORVEX_FIN.BANCO SET REMESSA_PAGAMENTO_ELETRONICO = 1, LEIAUTE_PAGFOR = 'CNAB 240' "
        "WHERE CODIGO_BANCO = 745");
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 745, MODALIDADE_PAGAMENTO = '073'");
    NaJanela(2901, 2981, [&](Janela& j, db::Query& m) {
        m.FieldByName("CODIGO_FILIAL").SetAsString(c.digitado);
        j.FilialCitiBankExit(j.FindComponent("dbeFilialCitiBank"));
        EXPECT_EQ(j.Find<ui::Label>("lblFilialCitiBank")->Caption(), c.filial);
        EXPECT_EQ(m.FieldByName("CODIGO_FILIAL").AsString(), c.digitado);
    });
    pessoa.Verify();
}
INSTANTIATE_TEST_SUITE_P(Codigos, FilialCitibank,
                         ::testing::Values(CasoFilial{"TresDigitos", "016", "RIBEIRÃO PRETO"},
                                           CasoFilial{"SemZeros", "16", ""}, CasoFilial{"Vazio", "", ""},
                                           CasoFilial{"Aspas", "0' OR '1'='1", ""}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(EditorModalidade, CitibankBranchLookupFillsTheCodeAndTheLabel) {
    Sql("UPDATE ORVEX_FIN.BANCO SET REMESSA_PAGAMENTO_ELETRONICO = 1, LEIAUTE_PAGFOR = 'CNAB 240' "
        "WHERE CODIGO_BANCO = 745");
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 745, MODALIDADE_PAGAMENTO = '073'");
    NaJanela(2901, 2981, [&](Janela& j, db::Query& m) {
        pessoa.OnModal("F_PesquisaGlobal", [&](ui::Form& f) { EscolheNaPesquisa(f, "Código", "009"); });
        j.FilialCitiBankClick(j.FindComponent("psqFilialCitiBank"));
        EXPECT_EQ(m.FieldByName("CODIGO_FILIAL").AsString(), "009");
        EXPECT_EQ(j.Find<ui::Label>("lblFilialCitiBank")->Caption(), "BELO HORIZONTE");
    });
    pessoa.Verify();
}

}  // namespace

namespace {

// ---- the payee's bank on the account pages and the payee's person type

TEST_F(EditorModalidade, SicoobUnknownBankIsReportedAndKeepsTheFocus) {
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 756, MODALIDADE_PAGAMENTO = '01'");
    NaJanela(2901, 2981, [&](Janela& j, db::Query& m) {
        j.Find<ui::DBEdit>("DBEdit156")->SetFocus();
        m.FieldByName("BANCO_CREDITO").SetAsString("ANTES");
        m.FieldByName("CODIGO_BANCO_FORNECEDOR").SetAsFloat(998);
        pessoa.ExpectMessage("Banco do Fornecedor não Localizado! Por favor, verifique!");
        EXPECT_THROW(j.BancoFornecedorExit(j.FindComponent("DBEdit156")), core::Abort);
        EXPECT_TRUE(m.FieldByName("BANCO_CREDITO").IsNull());
        EXPECT_EQ(m.FieldByName("CODIGO_BANCO_FORNECEDOR").AsFloat(), 998) << "the typed code stays";
        m.FieldByName("CODIGO_BANCO_FORNECEDOR").SetAsFloat(237);
        j.BancoFornecedorExit(j.FindComponent("DBEdit156"));
        EXPECT_EQ(m.FieldByName("BANCO_CREDITO").AsString(), Valor("SELECT NOME FROM ORVEX_FIN.BANCO WHERE CODIGO_BANCO = 237").AsString());
    });
    pessoa.Verify();
}

TEST_F(EditorModalidade, BrasilAccountBankOneEmptiesTheClearingHouse) {
    Sql("UPDATE ORVEX_FIN.BANCO SET REMESSA_PAGAMENTO_ELETRONICO = 1, LEIAUTE_PAGFOR = 'CNAB 240' "
        "WHERE CODIGO_BANCO = 1");
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 1, MODALIDADE_PAGAMENTO = '03'");
    NaJanela(2901, 2981, [&](Janela& j, db::Query& m) {
        m.FieldByName("CODIGO_COMPENSACAO").SetAsString("700");
        m.FieldByName("CODIGO_BANCO_FORNECEDOR").SetAsFloat(237);
        j.BancoFornecedorExit(j.FindComponent("dbeCodBancoForn"));
        EXPECT_EQ(m.FieldByName("CODIGO_COMPENSACAO").AsString(), "700");
        m.FieldByName("CODIGO_BANCO_FORNECEDOR").SetAsFloat(1);
        j.BancoFornecedorExit(j.FindComponent("dbeCodBancoForn"));
        EXPECT_TRUE(m.FieldByName("CODIGO_COMPENSACAO").IsNull());
    });
    pessoa.Verify();
}

TEST_F(EditorModalidade, TrackedSlipPanelOnlyForAnotherBanksSlip) {
    Sql("UPDATE ORVEX_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 500' WHERE CODIGO_BANCO = 237");
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 237, MODALIDADE_PAGAMENTO = '30'");
    NaJanela(2901, 2981, [&](Janela& j, db::Query& m) {
        for (auto [banco, painel] : {std::pair{237.0, false}, std::pair{341.0, true}}) {
            m.FieldByName("CODIGO_BANCO_FORNECEDOR").SetAsFloat(banco);
            j.BancoFornecedorExit(j.FindComponent("DBEdit115"));
            EXPECT_EQ(Visivel(j, "pnlDDABradesco"), painel) << banco;
        }
    });
    pessoa.Verify();
}

TEST_F(EditorModalidade, BankLookupOfAnAccountPageFillsTheBankAndItsName) {
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 341, MODALIDADE_PAGAMENTO = '01'");
    const std::string nome = Valor("SELECT NOME FROM ORVEX_FIN.BANCO WHERE CODIGO_BANCO = 1").AsString();
    NaJanela(2901, 2981, [&](Janela& j, db::Query& m) {
        pessoa.OnModal("F_PesquisaGlobal", [&](ui::Form& f) { EscolheNaPesquisa(f, "Código", "1"); });
        j.PesquisaBancoFornecedorClick(j.FindComponent("psqBancoItau1"));
        EXPECT_EQ(m.FieldByName("CODIGO_BANCO_FORNECEDOR").AsFloat(), 1);
        EXPECT_EQ(m.FieldByName("BANCO_CREDITO").AsString(), nome);
    });
    pessoa.Verify();
}

TEST_F(EditorModalidade, BradescoDocBankLookupRunsTheCreditPagesExit) {
    Sql("UPDATE ORVEX_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 500' WHERE CODIGO_BANCO = 237");
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 237, MODALIDADE_PAGAMENTO = '03'");
    const std::string nome = Valor("SELECT NOME FROM ORVEX_FIN.BANCO WHERE CODIGO_BANCO = 1").AsString();
    NaJanela(2901, 2981, [&](Janela& j, db::Query& m) {
        ASSERT_NE(j.FindComponent("DBEdit26"), nullptr);
        pessoa.OnModal("F_PesquisaGlobal", [&](ui::Form& f) { EscolheNaPesquisa(f, "Código", "1"); });
        j.PesquisaBancoFornecedorClick(j.FindComponent("SpeedButton3"));
        EXPECT_EQ(m.FieldByName("CODIGO_BANCO_FORNECEDOR").AsFloat(), 1);
        EXPECT_EQ(m.FieldByName("BANCO_CREDITO").AsString(), nome);
    });
    pessoa.Verify();
}

TEST_F(EditorModalidade, PayeeNameMakesAPersonOnlyOnItsTabs) {
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 422, MODALIDADE_PAGAMENTO = '01'");
    NaJanela(2901, 2981, [&](Janela& j, db::Query& m) {
        m.FieldByName("RAZAO_SOCIAL_FAVORECIDO").SetAsString("FULANO");
        m.FieldByName("TIPO_PESSOA_FAVORECIDO").SetAsString("J");
        j.FavorecidoExit(j.FindComponent("edtFavorecidoBB"));
        EXPECT_EQ(m.FieldByName("TIPO_PESSOA_FAVORECIDO").AsString(), "J");
        j.FavorecidoExit(j.FindComponent("edtFavorecidoSafra"));
        EXPECT_EQ(m.FieldByName("TIPO_PESSOA_FAVORECIDO").AsString(), "F");
    });
    pessoa.Verify();
}

}  // namespace

namespace {

TEST_F(EditorModalidade, RegisterBanksOpensTheBankRegisterModally) {
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 341, MODALIDADE_PAGAMENTO = '01'");
    std::vector<bool> aberturas;
    // The register belongs to the slips' area; the module's window table is what reaches it.
    RegistraJanela("TF_Banco", [&](bool modal) { aberturas.push_back(modal); });
    NaJanela(2901, 2981, [&](Janela& j, db::Query&) {
        ASSERT_TRUE(ui::Dispatch::Click(*j.B_CadastraBanco));
        ASSERT_TRUE(ui::Dispatch::Click(*j.Find<ui::SpeedButton>("B_CadastraBancoTabItau"))) << "the tab's own button";
    });
    EXPECT_EQ(aberturas, (std::vector<bool>{true, true}));
    pessoa.Verify();
}

// The taxpayer type is chosen by name; CNPJ and CPF swap their codes between the banks.
struct CasoContribuinte {
    const char* grupo;
    const char* codigo;
    const char* item;
};
class TipoContribuinte : public EditorModalidade, public ::testing::WithParamInterface<CasoContribuinte> {};

TEST_P(TipoContribuinte, TheTaxPagesGroupShowsTheCodeByName) {
    Modalidade(2981, 2901, std::string("CODIGO_BANCO_MODALIDADE = 341, TIPO_CONTRIBUINTE = '") + GetParam().codigo + "'");
    NaJanela(2901, 2981, [&](Janela& j, db::Query&) {
        auto* g = j.Find<ui::DBRadioGroup>(GetParam().grupo);
        ASSERT_NE(g, nullptr);
        ASSERT_GE(g->ItemIndex(), 0);
        EXPECT_EQ(g->Items()[g->ItemIndex()], GetParam().item);
    });
    pessoa.Verify();
}
INSTANTIATE_TEST_SUITE_P(
    Paginas, TipoContribuinte,
    ::testing::Values(CasoContribuinte{"rgTipoContribuinteBB", "1", "CNPJ"},
                      CasoContribuinte{"rgTipoContribuinteReal", "2", "CPF"},
                      CasoContribuinte{"rgTipoContribuinteItau", "1", "CPF"},
                      CasoContribuinte{"rgTipoContribuinteSicoob", "2", "CNPJ"},
                      CasoContribuinte{"rgTipoContribuinteUnb", "9", "REFERÊNCIA"},
                      // the vehicle-tax pages have groups of their own, CNPJ first at every bank
                      CasoContribuinte{"rgTipoContribuinteIpvaItau", "1", "CNPJ"},
                      CasoContribuinte{"rgTipoContribuinteIpvaSantander", "1", "CNPJ"},
                      CasoContribuinte{"rgTipoContribuinteIpvaReal", "2", "CPF"},
                      CasoContribuinte{"rgTipoContribuinteIpvaBradesco240", "2", "CPF"}),
    [](const auto& i) { return std::string(i.param.grupo) + "_" + i.param.codigo; });

TEST_F(EditorModalidade, SantandersVehicleTaxPageStoresCnpjAsOneAndItsTaxPageAsTwo) {
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 33, MODALIDADE_PAGAMENTO = '25', TIPO_CONTRIBUINTE = NULL");
    NaJanela(2901, 2981, [&](Janela& j, db::Query& m) {
        EXPECT_EQ(j.Find<ui::PageControl>("pgcBoletoSantander")->ActivePage()->Name(), "tsIpvaSantander");
        if (m.State() == db::DataSetState::Browse) m.Edit();
        // a group writes its choice as focus leaves it
        const auto escolheCnpj = [&](const char* nome) {
            auto* g = j.Find<ui::DBRadioGroup>(nome);
            g->SetItemIndex(0);
            g->DoExit();
            return m.FieldByName("TIPO_CONTRIBUINTE").AsString();
        };
        EXPECT_EQ(escolheCnpj("rgTipoContribuinteIpvaSantander"), "1");
        EXPECT_EQ(escolheCnpj("rgTipoContribuinteSantander"), "2");
    });
    pessoa.Verify();
}

TEST_F(EditorModalidade, BillsPagesFgtsBoxesPostTheFlagAtOnce) {
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 637, PAGAMENTO_FGTS = '0'");
    NaJanela(2901, 2981, [&](Janela& j, db::Query& m) {
        for (const char* nome : {"cxDBCheckBox1", "cxDBCheckBox2", "CkBPgtoFGTSSicoob"}) {
            auto* caixa = j.Find<ui::DBCheckBox>(nome);
            ASSERT_NE(caixa, nullptr) << nome;
            EXPECT_EQ(caixa->Caption(), "Pagamento de FGTS");
            caixa->SetChecked(!caixa->Checked());
            j.ckbFgtsClick(caixa);
            EXPECT_EQ(m.FieldByName("PAGAMENTO_FGTS").AsString(), caixa->Checked() ? "1" : "0") << nome;
        }
    });
    pessoa.Verify();
}

TEST_F(EditorModalidade, BanrisulPixTakesTheAccountTypeOfItsKey) {
    NaJanela(2901, 0, [&](Janela& j, db::Query& m) {
        m.FieldByName("CODIGO_BANCO_MODALIDADE").SetAsFloat(41);
        auto* conta = j.Find<ui::DBRadioGroup>("ckb_Banrisul_tipo_conta_pix");
        ASSERT_NE(conta, nullptr);
        conta->SetItemIndex(2);
        m.UpdateRecord();
        EXPECT_EQ(m.FieldByName("TIPO_CONTA").AsString(), "03");
    });
    pessoa.Verify();
}

}  // namespace

namespace {

// ---- the members every slip page repeats, by the names each tab gives them

struct MembrosBoleto {
    const char* aba;
    const char* banco;
    const char* rotuloBanco;
    const char* tipo;
    const char* rotuloTipo;
    const char* pesquisaTipo;
    const char* pesquisaBanco;
    const char* editorGrade;
};
const MembrosBoleto kMembrosBoleto[] = {
    {"BB", "dbtCodBancoFornBB", "lblBancoForn", "dbtTipoCodBarBB", "lblTipoCodBarBB", "psqTipoCodBarBB", "psqBancoBB",
     "dbeCampoBoletoBB"},
    {"Santander", "dbtCodBancoFornSantander", "lblBancoFornSantander", "dbtTipoCodBarSantander",
     "lblTipoCodBarSantander", "psqTipoCodBarSantander", "psqBancoSantander", "dbeCampoBoletoSantander"},
    {"Banrisul", "edtBanrisulBancoFornecedorTT", "LblBancoFornBanrisul", "edtBanrisulTipoCodBarraTT",
     "LblTipoCodigoBarraBanrisul", "btnBanrisulTipoCodigoBarra", "btnBanrisulBancoTT", "edtBanrisulCampoCodBarraTT"},
    {"Bradesco", "edBanco", "lbbanco", "dbtTipoCodBar", "lblTipoCodBar", "psqTipoCodBar", "B_Banco_Pagfor",
     "dbeCampoBoletoBrd"},
    {"Bradesco240", "dbtCodBancoFornBradesco", "lblBancoFornBradesco", "dbtTipoCodBarBradesco",
     "lblTipoCodBarBradesco", "psqTipoCodBarbradesco", "psqBancoBradesco1", "DBEdit157"},
    {"Itau", "dbtCodBancoFornItau", "lblBancoFornItau", "dbtTipoCodBarItau", "lblTipoCodBarItau", "psqTipoCodBarItau",
     "psqBancoItau", "dbeCampoBoletoItau"},
    {"Real", "dbtCodBancoFornReal", "lblBancoFornReal", "dbtTipoCodBarReal", "lblTipoCodBarReal", "psqTipoCodBarReal",
     "psqBancoReal", "dbeCampoBoletoReal"},
    {"HSBC", "DBEdit13", "Label21", "dbtTipoCodBarHSBC", "lblTipoCodBarHSBC", "psqTipoCodBarHSBC", "SpeedButton10",
     "dbeCampoBoletoHSBC"},
    {"Unb", "dbtCodBancoFornUnb", "lblBancoFornUnb", "dbtTipoCodBarUnb", "lblTipoCodBarUnb", "psqTipoCodBarUnb",
     "psqBancoUnb", "dbeCampoBoletoUnb"},
    {"Safra", "edtSafraBancoFornecedorTT", "LblBancoFornSafra", "edtSafraTipoCodBarraTT", "LblTipoCodigoBarraSafra",
     "btnSafraTipoCodigoBarra", "btnSafraBancoTT", "edtSafraCampoCodBarraTT"},
    {"Sofisa", "edtSofisaBancoFornecedorTT", "LblBancoFornSofisa", "edtSofisaTipoCodBarraTT",
     "LblTipoCodigoBarraSofisa", "btnSofisaTipoCodigoBarra", "btnSofisaBancoTT", "edtSofisaCampoCodBarraTT"},
    {"Ctb", "dbtCodBancoFornCtb", "lblBancoFornCtb", "dbtTipoCodBarCtb", "lblTipoCodBarCtb", "psqTipoCodBarCtb",
     "psqBancoCtb", "dbeCampoBoletouCtb"},
    {"Sicoob", "DBEdtCodBancoFornSicoob", "LblBancoFornSicoob", "DBEdTipoCodBarSicoob", "LblTipoCodigoBarraSicoob",
     "SpBTipoCodigoBarraSicoob", "SpBBancoFornSicoob", "DBEdit184"},
};

TEST_F(EditorModalidade, EverySlipPageFillsItsOwnBankAndTypeLabels) {
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 341, MODALIDADE_PAGAMENTO = '31', ID_TIPO_CODBAR = 2904");
    const std::string nome = Valor("SELECT NOME FROM ORVEX_FIN.BANCO WHERE CODIGO_BANCO = 341").AsString();
    NaJanela(2901, 2981, [&](Janela& j, db::Query& m) {
        for (const MembrosBoleto& p : kMembrosBoleto) {
            for (const char* n :
                 {p.banco, p.rotuloBanco, p.tipo, p.rotuloTipo, p.pesquisaTipo, p.pesquisaBanco, p.editorGrade})
                EXPECT_NE(j.FindComponent(n), nullptr) << p.aba << ": " << n;
            auto* rotuloBanco = j.Find<ui::Label>(p.rotuloBanco);
            auto* rotuloTipo = j.Find<ui::Label>(p.rotuloTipo);
            if (!rotuloBanco || !rotuloTipo) continue;
            rotuloBanco->SetCaption("");
            rotuloTipo->SetCaption("");
            m.FieldByName("CODIGO_BANCO_FORNECEDOR").SetAsFloat(341);
            j.BancoBoletoExit(j.FindComponent(p.banco));
            EXPECT_EQ(rotuloBanco->Caption(), nome) << p.aba;
            EXPECT_EQ(rotuloTipo->Caption(), "Boleto padrão Itaú") << p.aba;
        }
    });
    pessoa.Verify();
}

// ---- the slip's bank and its barcode type (the demo types: 2903 Bradesco's default, 2904
// Itaú's default, 2905 another Itaú type)

TEST_F(EditorModalidade, NewSlipBankBringsItsDefaultTypeAndAnUnchangedBankKeepsTheChosenOne) {
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 341, MODALIDADE_PAGAMENTO = '31', CODIGO_BANCO_FORNECEDOR = 237, "
                           "ID_TIPO_CODBAR = 2903");
    NaJanela(2901, 2981, [&](Janela& j, db::Query& m) {
        auto* banco = j.FindComponent("dbtCodBancoFornItau");
        m.FieldByName("CODIGO_BANCO_FORNECEDOR").SetAsFloat(341);
        j.BancoBoletoExit(banco);
        EXPECT_EQ(m.FieldByName("ID_TIPO_CODBAR").AsFloat(), 2904);
        EXPECT_EQ(j.Find<ui::Label>("lblTipoCodBarItau")->Caption(), "Boleto padrão Itaú");
        EXPECT_EQ(j.Find<ui::Label>("lblBancoFornItau")->Caption(),
                  Valor("SELECT NOME FROM ORVEX_FIN.BANCO WHERE CODIGO_BANCO = 341").AsString());
        m.FieldByName("ID_TIPO_CODBAR").SetAsFloat(2905);
        j.BancoBoletoExit(banco);
        EXPECT_EQ(m.FieldByName("ID_TIPO_CODBAR").AsFloat(), 2905) << "the bank did not change";
        EXPECT_EQ(j.Find<ui::Label>("lblTipoCodBarItau")->Caption(), "Itaú sem campos");
        // A bank without a default keeps the type, which is no type of that bank.
        m.FieldByName("CODIGO_BANCO_FORNECEDOR").SetAsFloat(756);
        j.BancoBoletoExit(banco);
        EXPECT_EQ(m.FieldByName("ID_TIPO_CODBAR").AsFloat(), 2905);
        EXPECT_EQ(j.Find<ui::Label>("lblTipoCodBarItau")->Caption(), "");
    });
    pessoa.Verify();
}

TEST_F(EditorModalidade, TypeWithoutSlipBankIsRefused) {
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 341, MODALIDADE_PAGAMENTO = '31'");
    NaJanela(2901, 2981, [&](Janela& j, db::Query& m) {
        m.FieldByName("CODIGO_BANCO_FORNECEDOR").Clear();
        m.FieldByName("ID_TIPO_CODBAR").SetAsFloat(2904);
        j.Find<ui::Label>("lblTipoCodBarItau")->SetCaption("anterior");
        pessoa.ExpectMessage("Informe o banco do fornecedor/pagamento para continuar!");
        EXPECT_THROW(j.TipoCodBarExit(j.FindComponent("dbtTipoCodBarItau")), core::Abort);
        EXPECT_EQ(j.Find<ui::Label>("lblTipoCodBarItau")->Caption(), "anterior") << "nothing changes";
        EXPECT_EQ(m.FieldByName("ID_TIPO_CODBAR").AsFloat(), 2904);
    });
    pessoa.Verify();
}

TEST_F(EditorModalidade, TypeLookupOffersOnlyTheSlipBanksTypes) {
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 341, MODALIDADE_PAGAMENTO = '31', CODIGO_BANCO_FORNECEDOR = 341");
    std::set<std::string> ofertados;
    std::string sql;
    NaJanela(2901, 2981, [&](Janela& j, db::Query& m) {
        pessoa.OnModal("F_PesquisaGlobal", [&](ui::Form& f) {
            auto& d = dynamic_cast<TF_PesquisaGlobal&>(f);
            for (d.Query->First(); !d.Query->Eof(); d.Query->Next()) ofertados.insert(d.Query->Fields(1).AsString());
            EscolheNaPesquisa(f, "Código", "2905", &sql);
        });
        j.PesquisaTipoCodBarClick(j.FindComponent("psqTipoCodBarItau"));
        EXPECT_EQ(m.FieldByName("ID_TIPO_CODBAR").AsFloat(), 2905);
        EXPECT_EQ(j.Find<ui::Label>("lblTipoCodBarItau")->Caption(), "Itaú sem campos");
    });
    EXPECT_TRUE(ofertados.count("2904"));
    EXPECT_TRUE(ofertados.count("2905"));
    EXPECT_FALSE(ofertados.count("2903"));
    EXPECT_EQ(sql.find("341"), std::string::npos) << "the bank is a bound parameter: " << sql;
    pessoa.Verify();
}

}  // namespace

namespace {

// ---- the barcode reader's port

class LeitorDaJanela : public EditorModalidade {
protected:
    void Parametro(const std::string& porta, const std::string& extra = "") {
        Sql("INSERT INTO ORVEX_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, PORTA_LEITOR) VALUES (" +
            RetornaEmpresa().AsString() + ", '" + core::text::UpperCase(NomeEstacao()) + "', '" + porta + "')");
        if (!extra.empty()) Sql("UPDATE ORVEX_PCP.PARAMETRO_BALANCA SET " + extra);
    }
};

TEST_F(LeitorDaJanela, WorkstationWithoutARowHasNoReaderAndNoMessage) {
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 341");
    NaJanela(2901, 2981, [&](Janela& j, db::Query&) {
        EXPECT_FALSE(j.ComPortLeitor.Connected());
        EXPECT_EQ(j.lblLeitorCodBar->Caption(), "Leitor CodBar desativado");
    });
    pessoa.Verify();
}

TEST_F(LeitorDaJanela, PortThatCannotBeOpenedIsReportedAndTheWindowGoesOn) {
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 341");
    NaJanela(2901, 2981, [&](Janela& j, db::Query&) {
        Parametro("/sem/ttyLeitor");
        pessoa.ExpectMessage("Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no "
                             "cadastro de parâmetros ou no botão \"Leitor\" desta Tela!");
        EXPECT_NO_THROW(j.ConfiguraLeitor());
        EXPECT_FALSE(j.ComPortLeitor.Connected());
        EXPECT_EQ(j.lblLeitorCodBar->Caption(), "Leitor CodBar desativado");
    });
    pessoa.Verify();
}

TEST_F(LeitorDaJanela, RowSettingsOpenThePortAndTheLabelSaysSo) {
    // A pseudo-terminal stands for the reader's serial line.
    const int mestre = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(mestre, 0);
    ASSERT_EQ(::grantpt(mestre), 0);
    ASSERT_EQ(::unlockpt(mestre), 0);
    Parametro(::ptsname(mestre), "BITS_SEGUNDOS_LEITOR = 115200, BITS_DADOS_LEITOR = 7, BITS_PARADA_LEITOR = 0, "
                                 "PARIDADE_LEITOR = 'par', CONTROLE_FLUXO_LEITOR = 'Nenhum'");
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 341");
    NaJanela(2901, 2981, [&](Janela& j, db::Query&) {
        EXPECT_TRUE(j.ComPortLeitor.Connected());
        EXPECT_EQ(j.lblLeitorCodBar->Caption(), "Leitor CodBar ativado");
        EXPECT_EQ(j.ComPortLeitor.BaudRate(), 9600) << "an unknown rate keeps the one set";
        EXPECT_EQ(j.ComPortLeitor.DataBits(), 7);
        EXPECT_EQ(j.ComPortLeitor.StopBits(), os::StopBits::Two) << "0 is two stop bits";
        EXPECT_EQ(j.ComPortLeitor.Parity(), os::Parity::Space) << "only \"Par\" is even parity";
        EXPECT_EQ(j.ComPortLeitor.FlowControl(), os::FlowControl::None);
        EXPECT_EQ(j.ComDataPacketLeitor.StopString(), "\r\n");
        j.ComPortLeitor.Close();
    });
    ::close(mestre);
    pessoa.Verify();
}

// A line in memory stands for the reader: what it sends reaches the window as a person scans.
class LeitorEmMemoria : public LeitorDaJanela {
protected:
    void TearDown() override {
        os::MemorySerialSource::UnplugAll();
        LeitorDaJanela::TearDown();
    }
};

struct CasoLeitura {
    const char* nome;
    const char* linha;
    const char* entrada;
};
class LeituraPorBanco : public LeitorEmMemoria, public ::testing::WithParamInterface<CasoLeitura> {};

TEST_P(LeituraPorBanco, AScannedLineLandsTrimmedInTheBanksEntryForTheMethod) {
    auto leitor = os::MemorySerialSource::Plug("LEITOR_MEMORIA");
    Parametro("LEITOR_MEMORIA", "BITS_SEGUNDOS_LEITOR = 14400, BITS_PARADA_LEITOR = 1.5");
    Modalidade(2981, 2901, GetParam().linha);
    NaJanela(2901, 2981, [&](Janela& j, db::Query&) {
        ASSERT_TRUE(j.ComPortLeitor.Connected());
        EXPECT_EQ(leitor->BaudRate, 14400);
        EXPECT_EQ(leitor->StopBits, os::StopBits::OneAndHalf);
        leitor->Feed("  8262000000123450001202506");
        leitor->Feed("3012345678901234567 \r\n");
        EXPECT_EQ(j.Find<ui::CustomEdit>(GetParam().entrada)->Text(), "82620000001234500012025063012345678901234567");
    });
    pessoa.Verify();
}
INSTANTIATE_TEST_SUITE_P(
    Bancos, LeituraPorBanco,
    ::testing::Values(CasoLeitura{"ItauBoleto", "CODIGO_BANCO_MODALIDADE = 341, MODALIDADE_PAGAMENTO = '31'", "edtCodBarItau"},
                      CasoLeitura{"SantanderContas", "CODIGO_BANCO_MODALIDADE = 33, MODALIDADE_PAGAMENTO = '11'",
                                  "edtCodBarraSantanderCtaTriComCodigoBarra"},
                      CasoLeitura{"SantanderBoleto", "CODIGO_BANCO_MODALIDADE = 33, MODALIDADE_PAGAMENTO = '31'",
                                  "edtCodBarSantander"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(LeitorEmMemoria, ALineWithoutTheRowsBankIsRefused) {
    auto leitor = os::MemorySerialSource::Plug("LEITOR_MEMORIA");
    Parametro("LEITOR_MEMORIA");
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = NULL");
    NaJanela(2901, 2981, [&](Janela&, db::Query&) {
        pessoa.ExpectMessage("Atenção!\rInforme o Banco da Modalidade para Ler o Codbar!");
        leitor->Feed("34196790600001000002220000005566385101214000\r\n");
    });
    pessoa.Verify();
}

TEST_F(LeitorEmMemoria, TheLightsFollowThePortAndTheReaderButtonSetsItUpUntilTheNextShow) {
    auto leitor = os::MemorySerialSource::Plug("LEITOR_MEMORIA");
    Parametro("LEITOR_MEMORIA");
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 341");
    auto luzes = [](Janela& j, ui::Color cor, const char* texto) {
        for (int i = 1; i <= 16; ++i) {
            EXPECT_EQ(j.Find<ui::Panel>("ComLedLeitor" + std::to_string(i))->GetColor(), cor) << i;
            EXPECT_EQ(j.Find<ui::Label>("lblLeitorCodBar" + std::to_string(i))->Caption(), texto) << i;
        }
        EXPECT_EQ(j.lblLeitorCodBar->Caption(), texto);
    };
    NaJanela(2901, 2981, [&](Janela& j, db::Query&) {
        luzes(j, ui::clLime, "Leitor CodBar ativado");
        pessoa.OnModal("F_ConfiguraPorta", [&](ui::Form& f) {
            auto& d = dynamic_cast<TF_ConfiguraPorta&>(f);
            EXPECT_EQ(d.Edit_Porta->Text(), "LEITOR_MEMORIA");
            luzes(j, ui::clGray, "Leitor CodBar desativado");
            d.ComboBox_Velocidade->SetItemIndex(d.ComboBox_Velocidade->Items().IndexOf("14400"));
            d.ComboBox_BitsParada->SetItemIndex(d.ComboBox_BitsParada->Items().IndexOf("1,5"));
            ui::Dispatch::Click(*d.B_OK);
        });
        ASSERT_TRUE(ui::Dispatch::Click(*j.B_Leitor));
        EXPECT_TRUE(j.ComPortLeitor.Connected());
        EXPECT_EQ(leitor->BaudRate, 14400);
        EXPECT_EQ(leitor->StopBits, os::StopBits::OneAndHalf);
        luzes(j, ui::clLime, "Leitor CodBar ativado");
        leitor->OpenError = "porta ocupada";
        j.ComPortLeitor.Close();
        luzes(j, ui::clGray, "Leitor CodBar desativado");
        pessoa.OnModal("F_ConfiguraPorta", [&](ui::Form& f) { ui::Dispatch::Click(*dynamic_cast<TF_ConfiguraPorta&>(f).B_OK); });
        EXPECT_TRUE(ui::Dispatch::Click(*j.B_Leitor)) << "a port that will not open is no error here";
        EXPECT_FALSE(j.ComPortLeitor.Connected());
    });
    pessoa.Verify();
}

}  // namespace
