// The payment-modality window as the title editor's buttons open it: the bank's tab, the bank
// entry, what the show clears and locks, the slip-field grid and the Banrisul PIX checks.
#include "finance/payables/TituloPagarModalidade.h"

#include <algorithm>

#include "finance/payables/tests/AmbientePagar.h"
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
                        {"tsPixItau"}, "tsPixItau"},
        CasoPaginaBanco{"CitibankCheque", "CODIGO_BANCO_MODALIDADE = 745, MODALIDADE_PAGAMENTO = '073'", "pgcBoletoCtb",
                        {"tsCreditoCtb"}, "tsCreditoCtb"},
        CasoPaginaBanco{"PagforTedCip", "CODIGO_BANCO_MODALIDADE = 237, MODALIDADE_PAGAMENTO = '07'", "PageControl2",
                        {"TabSheet_doc"}, "TabSheet_doc"},
        CasoPaginaBanco{"HsbcOtherBanksSlip", "CODIGO_BANCO_MODALIDADE = 399, MODALIDADE_PAGAMENTO = '31'",
                        "PageControl3", {"TabSheet2"}, "TabSheet2"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(EditorModalidade, RealFgtsBillShowsOnlyTheFgtsTaxPanel) {
    Modalidade(2981, 2901, "CODIGO_BANCO_MODALIDADE = 356, MODALIDADE_PAGAMENTO = '11', PAGAMENTO_FGTS = '1'");
    Modalidade(2982, 2901, "CODIGO_BANCO_MODALIDADE = 356, MODALIDADE_PAGAMENTO = '11', PAGAMENTO_FGTS = '0'");
    NaJanela(2901, 2981, [&](Janela& j, db::Query& m) {
        EXPECT_TRUE(Visivel(j, "pnlTribFgtsReal"));
        EXPECT_FALSE(Visivel(j, "pnlTribDataReal"));
        EXPECT_TRUE(Visivel(j, "ckbFgtsReal"));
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
        EXPECT_FALSE(Visivel(j, "edtInssHSBC"));
        EXPECT_FALSE(j.Find<ui::DBEdit>("edtContaHSBC")->ReadOnly());
        j.Find<ui::DBComboBox>("DBComboBox2")->SelectItem(5);
        EXPECT_EQ(m.FieldByName("FINALIDADE_DOC").AsString(), "95");
        EXPECT_TRUE(Visivel(j, "edtInssHSBC"));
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
                  {"tsPixSofisa"}},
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
