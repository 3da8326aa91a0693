// The picker of the documents an invoice refers to and the container editor, opened as the
// invoice's tabs open them, and the statements behind the documents and coupons on both engines.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/EstadoModulo.h"
#include "invoices/outgoing/NotaAvulsaDetalheContainer.h"
#include "invoices/outgoing/NotaAvulsaDetalheDocumentosReferenciados.h"
#include "invoices/outgoing/NotaAvulsaReferencias.h"
#include "invoices/outgoing/tests/AmbienteReferencias.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutLint.h"

namespace referencias_nota_saida_test {

using Seletor = TF_Nota_Avulsa_Detalhe_Documentos_Referenciados;

const char* const kChave44 = "50261203123456000199550010000045211000045210";

class DocumentosReferenciados : public AmbienteReferencias {
protected:
    // Shows the picker for invoice 97001 expecting the warning aviso on it; the actions must
    // leave it closed.
    void Abre(const std::function<void(Seletor&)>& acoes, const char* aviso = nullptr) {
        auto* j = ui::Create<Seletor>(&ModuleApplication());
        j->vSeqeuncialNotaSaida = 97001;
        bool abriu = false;
        pessoa.OnModal("F_Nota_Avulsa_Detalhe_Documentos_Referenciados", [&](ui::Form& f) {
            abriu = true;
            acoes(static_cast<Seletor&>(f));
        });
        if (aviso) pessoa.ExpectMessage(aviso);
        j->ShowModal();
        j->Free();
        EXPECT_TRUE(abriu);
        pessoa.Verify();
    }
    // The document numbers the list offers, in its order.
    static std::string Oferecidos(Seletor& j) {
        std::string r;
        if (!j.Q_Documentos->Active()) return "(closed)";
        for (j.Q_Documentos->First(); !j.Q_Documentos->Eof(); j.Q_Documentos->Next())
            r += (r.empty() ? "" : " ") + j.Q_Documentos->FieldByName("NUMERO_DOCUMENTO").AsString();
        return r;
    }
    static bool Fechando(Seletor& j) { return j.GetModalResult() != ui::mrNone; }
    static void Cancela(Seletor& j) { ASSERT_TRUE(ui::Dispatch::Click(*j.bCancelar)); }
};

TEST_F(DocumentosReferenciados, OffersTheClientsDocumentsButTheInvoicesOwnAndThoseAlreadyReferenced) {
    Abre([&](Seletor& j) {
        EXPECT_EQ(j.EdtEntidade->Text(), "97010");
        EXPECT_EQ(j.LblEntidade->Caption(), "Mercado Central Ltda");
        EXPECT_EQ(j.EdtDataEmissaoInicial->Date().Value(), core::DateTime::FromDate(2026, 11, 17).Value());
        EXPECT_EQ(Oferecidos(j), "(closed)") << "no search before Localizar";
        EXPECT_FALSE(j.pnlChave->Visible());
        ASSERT_TRUE(ui::Dispatch::Click(*j.blocaliza));
        EXPECT_EQ(Oferecidos(j), "8950");
        ui::LayOut(j);
        EXPECT_EQ(ui::LintLayout(j), std::vector<std::string>{});
        ASSERT_TRUE(ui::Dispatch::Click(*j.RBNotaEntrada));
        EXPECT_EQ(Oferecidos(j), "412");
        EXPECT_EQ(j.EdtCategora->Text(), "0");
        EXPECT_EQ(j.LblCategoria->Caption(), "<Todas>");
        Cancela(j);
    });
}

TEST_F(DocumentosReferenciados, ConfirmingWritesTheTickedDocumentsAtOnceAndCloses) {
    Abre([&](Seletor& j) {
        ASSERT_TRUE(ui::Dispatch::Click(*j.RBNotaEntrada));
        ASSERT_TRUE(j.cxGrid1DBTableView1->ToggleCheck(1, *j.cxGrid1DBTableView1SELECIONAR));
        ASSERT_TRUE(ui::Dispatch::Click(*j.bConfirmar));
        EXPECT_TRUE(Fechando(j));
    });
    EXPECT_EQ(Contagem("ID_NOTA_FISCAL_REFERENCIADA = 97104 AND CHAVE_ACESSO IS NULL"), 1);
    EXPECT_EQ(Contagem("1 = 1"), 2);
}

TEST_F(DocumentosReferenciados, ConfirmingWithNothingTickedWarnsAndKeepsThePickerOpen) {
    Abre(
        [&](Seletor& j) {
            ASSERT_TRUE(ui::Dispatch::Click(*j.blocaliza));
            ASSERT_TRUE(ui::Dispatch::Click(*j.bConfirmar));
            EXPECT_FALSE(Fechando(j));
            Cancela(j);
        },
        "Selecione ao menos um documento para Confirmar a Inserção de Documentos Referenciados");
    EXPECT_EQ(Contagem("1 = 1"), 1);
}

struct CasoChave {
    const char* nome;
    std::string chave;
    const char* aviso;  // null: the key is stored
};

class ChaveDeTerceiro : public DocumentosReferenciados, public ::testing::WithParamInterface<CasoChave> {};

TEST_P(ChaveDeTerceiro, OnlyAKeyOfFortyFourCharactersIsStoredWithoutAReferencedId) {
    const CasoChave& c = GetParam();
    Abre(
        [&](Seletor& j) {
        ASSERT_TRUE(ui::Dispatch::Click(*j.rdbTerceiro));
        EXPECT_TRUE(j.pnlChave->Visible());
        EXPECT_FALSE(j.cxGrid1->Visible());
        ui::LayOut(j);
        EXPECT_EQ(ui::LintLayout(j), std::vector<std::string>{});
        if (!c.chave.empty()) {
            ASSERT_TRUE(ui::Dispatch::Type(*j.edtChaveAcesso, c.chave));
        }
        ASSERT_TRUE(ui::Dispatch::Click(*j.bConfirmar));
        EXPECT_EQ(Fechando(j), c.aviso == nullptr);
        if (!Fechando(j)) Cancela(j);
        },
        c.aviso);
    EXPECT_EQ(Contagem("ID_NOTA_FISCAL_REFERENCIADA IS NULL"), c.aviso ? 0 : 1);
    if (!c.aviso) {
        EXPECT_EQ(Contagem("CHAVE_ACESSO = '" + c.chave + "'"), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ChaveDeTerceiro,
    ::testing::Values(CasoChave{"FortyFour", kChave44, nullptr},
                      CasoChave{"FortyThree", std::string(kChave44).substr(0, 43), "Chave de Acesso deve possuir 44 dígitos"},
                      CasoChave{"FortyFive", std::string(kChave44) + "7", "Chave de Acesso deve possuir 44 dígitos"},
                      CasoChave{"Blanks", "   ",
                                "Informe uma chave de acesso para Confirmar a Inserção de Documentos Referenciados"},
                      CasoChave{"NothingTyped", "",
                                "Informe uma chave de acesso para Confirmar a Inserção de Documentos Referenciados"}),
    [](const auto& i) { return std::string(i.param.nome); });

// The container editor on a container query as the invoice's tab keeps it.
class ContainerNota : public AmbienteReferencias {
protected:
    void SetUp() override {
        AmbienteReferencias::SetUp();
        upd.InsertSQL().SetText(referencias_nota::kSqlContainerInsere);
        upd.ModifySQL().SetText(referencias_nota::kSqlContainerAltera);
        upd.DeleteSQL().SetText(referencias_nota::kSqlContainerExclui);
        q.SetDatabaseName("Data_Base");
        q.SetCachedUpdates(true);
        q.SetUpdateObject(&upd);
        q.SQL().SetText(referencias_nota::kSqlContainer);
        q.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsInteger(97001);
        q.OnNewRecord = [this](db::DataSet& d) { referencias_nota::NovoContainer(d, core::Variant(int64_t{97001})); };
        q.Open();
    }
    // A new row in the editor, expecting the message mensagem on it.
    void Novo(const std::function<void(TF_Nota_Avulsa_Detalhe_Container&)>& acoes, const char* mensagem) {
        auto* e = ui::Create<TF_Nota_Avulsa_Detalhe_Container>(&ModuleApplication());
        pessoa.OnModal("F_Nota_Avulsa_Detalhe_Container",
                       [&](ui::Form& f) { acoes(static_cast<TF_Nota_Avulsa_Detalhe_Container&>(f)); });
        if (mensagem) pessoa.ExpectMessage(mensagem);
        db::Query* tabela = &q;
        e->NovoRegistro(tabela);
        e->Free();
        pessoa.Verify();
    }
    db::UpdateSql upd;
    db::Query q;
};

struct CasoContainer {
    const char* nome;
    const char* os;
    const char* container;
    const char* tipo;
    const char* mensagem;  // null: the row is saved
};

class ChecagemContainer : public ContainerNota, public ::testing::WithParamInterface<CasoContainer> {};

TEST_P(ChecagemContainer, EmptyFieldsAreRefusedInOrderAndTheEditorStaysOpen) {
    const CasoContainer& c = GetParam();
    Novo(
        [&](TF_Nota_Avulsa_Detalhe_Container& e) {
        ui::LayOut(e);
        EXPECT_EQ(ui::LintLayout(e), std::vector<std::string>{});
        if (*c.os) {
            ASSERT_TRUE(ui::Dispatch::Type(*e.DBEdit1, c.os));
        }
        if (*c.container) {
            ASSERT_TRUE(ui::Dispatch::Type(*e.DBEdit2, c.container));
        }
        if (*c.tipo) {
            ASSERT_TRUE(ui::Dispatch::Act(*e.DBLookupComboBox1, [&] { e.DBLookupComboBox1->SelectKey(core::Variant(c.tipo)); }));
        }
        // a refused row ends the save with the silent abort
        EXPECT_EQ(ui::Dispatch::Click(*e.B_Grava), c.mensagem == nullptr);
        EXPECT_EQ(e.GetModalResult() == ui::mrNone, c.mensagem != nullptr);
        if (e.GetModalResult() == ui::mrNone) {
            EXPECT_EQ(q.State(), db::DataSetState::Insert);
            q.Cancel();
            ASSERT_TRUE(ui::Dispatch::Click(*e.B_Sair));
        }
        },
        c.mensagem);
    const double gravados =
        Valor("SELECT COUNT(*) FROM ORVEX_MAT.NOTA_SAIDA_ORDEM_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 97001").AsFloat();
    EXPECT_EQ(gravados, c.mensagem ? 0 : 1);
    if (!c.mensagem) {
        EXPECT_EQ(Valor("SELECT NUMERO_OS || '/' || NUMERO_CONTAINER || '/' || TIPO_CONTAINER FROM ORVEX_MAT.NOTA_SAIDA_ORDEM_SERVICO"
                        " WHERE SEQUENCIAL_NOTA_SAIDA = 97001")
                      .AsString(),
                  std::string(c.os) + "/" + c.container + "/" + c.tipo);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ChecagemContainer,
    ::testing::Values(CasoContainer{"Complete", "OS-2026/0501", "TGHU4471230", "40HC", nullptr},
                      CasoContainer{"NothingTyped", "", "", "", "O Número OS deve ser informado!"},
                      CasoContainer{"BlankOrder", "  ", "TGHU4471230", "40HC", "O Número OS deve ser informado!"},
                      CasoContainer{"NoContainer", "OS-2026/0501", "", "", "O Número Container deve ser informado!"},
                      CasoContainer{"NoType", "OS-2026/0501", "TGHU4471230", "", "O Tipo Container deve ser informado!"}),
    [](const auto& i) { return std::string(i.param.nome); });

// The statements the tabs and the coupon search run, on both engines.
class NotaSaidaServidorReferencias : public AmbienteReferencias {
protected:
    // Each row of sql as "a|b|c", its parameters bound from the list.
    std::vector<std::string> Linhas(const std::string& sql, const std::vector<std::pair<std::string, core::Variant>>& params) {
        db::Query q;
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText(sql);
        for (const auto& [nome, valor] : params) q.ParamByName(nome).SetValue(valor);
        q.Open();
        std::vector<std::string> r;
        for (; !q.Eof(); q.Next()) {
            std::string linha;
            for (int i = 0; i < q.FieldCount(); ++i) linha += (i ? "|" : "") + q.Fields(i).AsString();
            r.push_back(linha);
        }
        return r;
    }
};

TEST_F(NotaSaidaServidorReferencias, TypedKeysAreListedAsThirdPartyDocumentsWithModelSeriesAndNumberFromAFullKey) {
    Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA_DOCUMENTOS (ID_NOTA_SAIDA_DOCUMENTOS, SEQUENCIAL_NOTA_SAIDA, CHAVE_ACESSO)"
        " VALUES (97902, 97001, '" + std::string(kChave44) + "')");
    Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA_DOCUMENTOS (ID_NOTA_SAIDA_DOCUMENTOS, SEQUENCIAL_NOTA_SAIDA, CHAVE_ACESSO)"
        " VALUES (97903, 97001, '" + std::string(kChave44).substr(0, 43) + "')");
    const std::vector<std::string> esperado = {
        "55|Saída|NFE|1|8960||05/12/2026|1500||97901",
        "55|Terceiro|NFe|001|4521||||" + std::string(kChave44) + "|97902",
        "|Terceiro|NFe||||||" + std::string(kChave44).substr(0, 43) + "|97903",
    };
    EXPECT_EQ(Linhas(referencias_nota::kSqlNotaSaidaDocumentos, {{"SEQUENCIAL_NOTA_SAIDA", core::Variant(int64_t{97001})}}),
              esperado);
}

TEST_F(NotaSaidaServidorReferencias, CouponsOfThePointOfSaleFromTheDayOnByTheirNumber) {
    struct Caso {
        const char* nome;
        int dia;
        int numero;
        std::vector<std::string> cupons;  // "Num. Cupom|Id Nota"
    };
    const Caso casos[] = {
        {"the number on two days", 15, 1501, {"1501|7291", "1501|7292"}},
        {"the number after its first day", 16, 1501, {"1501|7292"}},
        {"the number a coupon had before its document was numbered", 15, 1401, {}},
        {"any number", 17, 0, {"1501|7292", "1502|7293"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<std::string> achados =
            Linhas("SELECT \"Num. Cupom\", \"Id Nota\" FROM (" + std::string(referencias_nota::kSqlCupons) + ")",
                   {{"PDV", core::Variant(int64_t{7291})},
                    {"DATA", core::Variant(core::DateTime::FromDate(2026, 12, c.dia))},
                    {"NUMERO", core::Variant(int64_t{c.numero})},
                    {"ID_NOTA", core::Variant(int64_t{0})}});
        std::sort(achados.begin(), achados.end());
        EXPECT_EQ(achados, c.cupons);
    }
}

}  // namespace referencias_nota_saida_test
