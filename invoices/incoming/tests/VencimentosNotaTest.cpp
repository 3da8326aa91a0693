// Due-date rows inserted, changed and stored through the editor's own due-date query, and the
// change action that goes through the payable-title windows.
#include <string>

#include "finance/payables/TituloPagarDetalhe.h"
#include "invoices/incoming/NotaEntradaDetalhe.h"
#include "invoices/incoming/tests/AmbienteDetalhe.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Menus.h"

namespace {

class VencimentosNota : public DetalheNotaEntrada {
protected:
    // The service invoice without any due date.
    void SemVencimentos() {
        Sql("DELETE FROM ORVEX_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_VENCIMENTO = 4101");
        Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL WHERE SEQUENCIAL_TITULO_PAGAR = 4101");
    }
    // A new row of the due-date query with a due date at 15:30 and the amount, not yet posted.
    static db::Query& NovaLinha(TF_NotaEntradaDetalhe& e, double valor) {
        db::Query& t = *e.Q_Titulo_Pagar;
        t.Insert();
        const core::DateTime vencimento = core::DateTime::FromDateTime(2027, 2, 10, 15, 30, 0);
        t.FieldByName("DATA_VENCIMENTO").SetAsDateTime(vencimento);
        t.FieldByName("DATA_VENCIMENTO_ORIGINAL").SetAsDateTime(vencimento);
        t.FieldByName("VALOR").SetAsFloat(valor);
        return t;
    }
    static void Grava(db::Query& t) {
        t.Post();
        t.ApplyUpdates();
        t.CommitUpdates();
    }
    std::string Texto(const std::string& sql) {
        const core::Variant v = Valor(sql);
        return v.IsNull() ? "<null>" : v.AsString();
    }
};

TEST_F(VencimentosNota, ANewRowTakesTheInvoicesDataAndIsStoredWithZerosForItsEmptyCharges) {
    SemVencimentos();
    Sql("UPDATE ORVEX_MAT.FORNECEDOR SET CODIGO_EMPENHO = 4150 WHERE CODIGO_FORNECEDOR = 4101");
    double chave = 0;
    Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
        ASSERT_TRUE(e.E_DataEntrada->Enabled());
        db::Query& t = NovaLinha(e, 1000);
        chave = t.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat();
        EXPECT_GT(chave, 0);
        EXPECT_EQ(t.FieldByName("RAZAO_SOCIAL_FORNECEDOR").AsString(), "Oficina Mecânica Pantanal Ltda");
        EXPECT_EQ(t.FieldByName("CODIGO_ESPECIE").AsString(), "DP") << "no title species is the invoice's NF";
        Grava(t);
        // The entry date freezes as soon as the invoice has a due date.
        EXPECT_FALSE(e.E_DataEntrada->Enabled());
        Sai(e);
    });
    const std::string onde = " FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = " + core::text::FloatToStr(chave);
    EXPECT_EQ(Numero("SELECT SEQUENCIAL_NOTA_ENTRADA" + onde), 4101);
    EXPECT_EQ(Numero("SELECT CODIGO_EMPRESA" + onde), 1);
    EXPECT_EQ(Numero("SELECT CODIGO_EMPRESA_LOCAL" + onde), 1);
    EXPECT_EQ(Numero("SELECT CODIGO_FORNECEDOR" + onde), 4101);
    EXPECT_EQ(Numero("SELECT CODIGO_EMPENHO" + onde), 4150);
    EXPECT_EQ(Numero("SELECT SEQUENCIAL_ESPECIE_TITULO" + onde), 1);
    EXPECT_EQ(Numero("SELECT VALOR" + onde), 1000);
    EXPECT_EQ(Numero("SELECT MULTA + MORA_DIARIA + ABATIMENTO + DESPESAS + JUROS_MULTA + JUROS_MORA + VALOR_JUROS" + onde), 0);
    EXPECT_EQ(Texto("SELECT ORIGEM" + onde), "D");
    EXPECT_EQ(Texto("SELECT NUMERO_TITULO" + onde), "88123");
    EXPECT_EQ(Texto("SELECT NUMERO_TITULO_BANCO" + onde), "88123");
    EXPECT_EQ(Texto("SELECT MODALIDADE_PAGAMENTO" + onde), "00");
    EXPECT_EQ(Texto("SELECT USUARIO_CRIACAO" + onde), "FATURISTA");
    EXPECT_EQ(Texto("SELECT TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY HH24:MI')" + onde), "10/02/2027 00:00");
    EXPECT_EQ(Texto("SELECT TO_CHAR(DATA_EMISSAO, 'DD/MM/YYYY')" + onde), "09/12/2026") << "the invoice's entry date";
}

struct CasoNumeroTitulo {
    const char* nome;
    const char* ajuste;  // of invoice 4101
    const char* numero;
    double especie;
};

class NumeroTituloNota : public VencimentosNota, public ::testing::WithParamInterface<CasoNumeroTitulo> {};

TEST_P(NumeroTituloNota, TheNewRowIsNumberedAndOfTheSpeciesOfTheInvoice) {
    const CasoNumeroTitulo& c = GetParam();
    Sql(std::string("UPDATE ORVEX_MAT.NOTA_ENTRADA SET ") + c.ajuste + " WHERE SEQUENCIAL_NOTA_ENTRADA = 4101");
    Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
        db::Query& t = NovaLinha(e, 250);
        EXPECT_EQ(t.FieldByName("NUMERO_TITULO").AsString(), c.numero);
        EXPECT_EQ(t.FieldByName("NUMERO_TITULO_BANCO").AsString(), "88123");
        Grava(t);
        EXPECT_EQ(t.FieldByName("SEQUENCIAL_ESPECIE_TITULO").AsFloat(), c.especie);
        Sai(e);
    });
}

INSTANTIATE_TEST_SUITE_P(Casos, NumeroTituloNota,
                         ::testing::Values(CasoNumeroTitulo{"PlainNumber", "NUMERO_COMPLEMENTO = NULL", "88123", 1},
                                           CasoNumeroTitulo{"ComplementaryNumber", "NUMERO_COMPLEMENTO = 88125",
                                                            "88123 a 88125", 1},
                                           CasoNumeroTitulo{"SpeciesOfTheInvoice", "ESPECIE = 'TIT'", "88123", 2902}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(VencimentosNota, ARowOfACompanyTheUserMayNoLongerUseIsRefusedAndNotStored) {
    const double antes = Numero("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_PAGAR");
    Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
        Sql("DELETE FROM ORVEX.USUARIO_EMPRESA WHERE USERNAME = 'FATURISTA' AND CODIGO_EMPRESA = 1");
        db::Query& t = NovaLinha(e, 300);
        pessoa.ExpectMessage("Empresa não permitida para este usuário! ");
        EXPECT_THROW(t.Post(), core::Abort);
        EXPECT_EQ(t.State(), db::DataSetState::Insert);
        t.Cancel();
        Sai(e);
    });
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_PAGAR"), antes);
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_PAGAR WHERE CODIGO_EMPRESA IS NULL"), 0);
}

// Bradesco's payments of modality 31 carry check digits of its own rule, whatever was typed.
struct CasoDigitos {
    const char* nome;
    double banco;
    const char* modalidade;
    const char* agencia;  // digit stored
    const char* conta;
};

class DigitosBradesco : public VencimentosNota, public ::testing::WithParamInterface<CasoDigitos> {};

TEST_P(DigitosBradesco, AreRecomputedOnlyForBradescosModality31) {
    const CasoDigitos& c = GetParam();
    Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
        db::Query& t = *e.Q_Titulo_Pagar;
        ASSERT_TRUE(t.Locate("SEQUENCIAL_TITULO_PAGAR", core::Variant(static_cast<int64_t>(4101))));
        t.Edit();
        t.FieldByName("CODIGO_BANCO_FORNECEDOR").SetAsFloat(c.banco);
        t.FieldByName("MODALIDADE_PAGAMENTO").SetAsString(c.modalidade);
        t.FieldByName("CODIGO_AGENCIA_FORNECEDOR").SetAsString("1234");
        t.FieldByName("DIGITO_AGENCIA_FORNECEDOR").SetAsString("9");
        t.FieldByName("CONTA_CORRENTE_FORNECEDOR").SetAsString("56789");
        t.FieldByName("DIGITO_CONTA_FORNECEDOR").SetAsString("9");
        Grava(t);
        Sai(e);
    });
    const std::string onde = " FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 4101";
    EXPECT_EQ(Texto("SELECT DIGITO_AGENCIA_FORNECEDOR" + onde), c.agencia);
    EXPECT_EQ(Texto("SELECT DIGITO_CONTA_FORNECEDOR" + onde), c.conta);
    EXPECT_EQ(Numero("SELECT CODIGO_BANCO_FORNECEDOR" + onde), c.banco);
}

INSTANTIATE_TEST_SUITE_P(Casos, DigitosBradesco,
                         ::testing::Values(CasoDigitos{"BradescoModality31", 237, "31", "3", "2"},
                                           CasoDigitos{"BradescoOtherModality", 237, "01", "9", "9"},
                                           CasoDigitos{"OtherBankModality31", 341, "31", "9", "9"}),
                         [](const auto& i) { return std::string(i.param.nome); });

// The supplier's register takes the bank account of a stored title; what the title leaves
// empty stays as registered.
TEST_F(VencimentosNota, TheSupplierTakesTheBankDataOfTheStoredTitle) {
    Sql("UPDATE ORVEX_MAT.FORNECEDOR SET CODIGO_BANCO = 1, CODIGO_AGENCIA = '0001', DIGITO_AGENCIA = '9',"
        " CONTA_CORRENTE_FORNECEDOR = '111', DIGITO_CONTA_CORRENTE = '1' WHERE CODIGO_FORNECEDOR = 4101");
    Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
        db::Query& t = NovaLinha(e, 120);
        t.FieldByName("CODIGO_BANCO_FORNECEDOR").SetAsFloat(341);
        t.FieldByName("CODIGO_AGENCIA_FORNECEDOR").SetAsString("4321");
        t.FieldByName("DIGITO_AGENCIA_FORNECEDOR").SetAsString("5");
        Grava(t);
        Sai(e);
    });
    const std::string onde = " FROM ORVEX_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 4101";
    EXPECT_EQ(Numero("SELECT CODIGO_BANCO" + onde), 341);
    EXPECT_EQ(Texto("SELECT CODIGO_AGENCIA || '-' || DIGITO_AGENCIA" + onde), "4321-5");
    EXPECT_EQ(Texto("SELECT CONTA_CORRENTE_FORNECEDOR || '-' || DIGITO_CONTA_CORRENTE" + onde), "111-1");
}

// Changing a due date goes through the payable-title windows, which the user's rights decide.
TEST_F(VencimentosNota, ChangingADueDateOpensTheTitleWindowWithoutNewRecordsOrOriginChoice) {
    struct {
        const char* especie;  // of title 4101; the clerk may use species 2901 only
        bool abre;
    } const casos[] = {{"NULL", false}, {"2901", true}};
    for (const auto& c : casos) {
        Sql(std::string("UPDATE ORVEX_FIN.TITULO_PAGAR SET SEQUENCIAL_ESPECIE_TITULO = ") + c.especie +
            " WHERE SEQUENCIAL_TITULO_PAGAR = 4101");
        bool abriu = false;
        Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
            if (c.abre) {
                pessoa.OnModal("TF_Titulo_Pagar_Detalhe", [&](ui::Form& f) {
                    auto& d = static_cast<TF_Titulo_Pagar_Detalhe&>(f);
                    abriu = true;
                    EXPECT_EQ(d.MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat(), 4101);
                    EXPECT_FALSE(d.B_Novo->Enabled());
                    EXPECT_FALSE(d.Novo1->Enabled());
                    EXPECT_FALSE(d.RG_Origem->Enabled());
                    EXPECT_TRUE(d.v_nota_entrada_fechado) << "the invoice is closed (F)";
                    d.MainTable->Cancel();
                    ui::Dispatch::CloseWindow(f);
                });
            } else {
                pessoa.ExpectMessage("Usuário não possui direitos para alterar este vencimento !");
            }
            ASSERT_TRUE(e.Q_Titulo_Pagar->Locate("SEQUENCIAL_TITULO_PAGAR", core::Variant(static_cast<int64_t>(4101))));
            ASSERT_TRUE(ui::Dispatch::Click(*e.B_ModificaVencimento));
            EXPECT_FALSE(e.Q_Titulo_Pagar->IsEmpty());
            Sai(e);
        });
        EXPECT_EQ(abriu, c.abre) << c.especie;
    }
}

// A tax title paying part of the invoice does not cover its total: the open amount still gets
// a due date.
TEST_F(VencimentosNota, TaxTitlesDoNotCoverTheInvoice) {
    Sql("UPDATE ORVEX_MAT.VENCIMENTOS_NOTA SET VALOR_PAGO = 1000 WHERE SEQUENCIAL_VENCIMENTO = 4101");
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET SEQUENCIAL_TRIBUTACAO_ENTRADA = 4101 WHERE SEQUENCIAL_TITULO_PAGAR = 4101");
    bool ofereceu = false;
    Abre(4101, [&](TF_NotaEntradaDetalhe& e) {
        pessoa.OnModal("TF_Titulo_Pagar_Detalhe", [&](ui::Form& f) {
            ofereceu = true;
            db::DataSet& t = *static_cast<TF_Titulo_Pagar_Detalhe&>(f).MainTable;
            EXPECT_EQ(t.FieldByName("VALOR").AsFloat(), 1000);
            t.Cancel();
            ui::Dispatch::CloseWindow(f);
        });
        ASSERT_TRUE(ui::Dispatch::Click(*e.B_IncluiVencimento));
        Sai(e);
    });
    EXPECT_TRUE(ofereceu);
}

}  // namespace
