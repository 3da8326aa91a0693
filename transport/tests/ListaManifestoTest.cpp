// The manifest list: its manifests by state, the buttons by the manifest's state, cancel and
// release back to generated.
#include <gtest/gtest.h>

#include "framework/tests/AmbienteModulo.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dispatch.h"
#include "transport/ManifestoCarga.h"

namespace lista_manifesto_test {

class ListaManifesto : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        // company 1's manifests 5 (generated), 6 (printed) and 7 (cancelled) of bill 202
        const char* linhas[] = {"7700, 5, 'G'", "7701, 6, 'I'", "7702, 7, 'C'"};
        for (const char* l : linhas)
            Sql(std::string("INSERT INTO ORVEX_PEC.MANIFESTO_CARGA (ID_MANIFESTO_CARGA, NUMERO_MANIFESTO, SITUACAO,"
                            " ID_FRETE_CTRC, CODIGO_EMPRESA) VALUES (") + l + ", 7704, 1)");
        lista = ui::Create<TF_ManifestoCarga>(&ModuleApplication());
        lista->Show();
    }
    void TearDown() override {
        lista->Free();
        ModuloCarregadoTest::TearDown();
    }
    std::vector<int> Numeros() {
        std::vector<int> n;
        db::Query& q = *lista->Q_ManifestoCarga;
        for (q.First(); !q.Eof(); q.Next()) n.push_back(static_cast<int>(q.FieldByName("NUMERO_MANIFESTO").AsFloat()));
        return n;
    }
    void No(int numero) {
        ASSERT_TRUE(lista->Q_ManifestoCarga->Locate("NUMERO_MANIFESTO", core::Variant(int64_t{numero}))) << numero;
    }
    std::string Situacao(int id) {
        return Valor("SELECT SITUACAO FROM ORVEX_PEC.MANIFESTO_CARGA WHERE ID_MANIFESTO_CARGA = " + std::to_string(id))
            .AsString();
    }
    TF_ManifestoCarga* lista = nullptr;
};

TEST_F(ListaManifesto, PorSituacaoEBotoes) {
    EXPECT_EQ(Numeros(), (std::vector<int>{5}));
    ASSERT_TRUE(ui::Dispatch::Click(*lista->cbImpressos));
    ASSERT_TRUE(ui::Dispatch::Click(*lista->cbCancelados));
    EXPECT_EQ(Numeros(), (std::vector<int>{5, 6, 7}));
    // generated: alter, delete, print and cancel; printed or cancelled: release
    struct Caso {
        int numero;
        bool altera, imprime, libera, cancela;
    };
    for (const Caso& c : {Caso{5, true, true, false, true}, Caso{6, false, false, true, true},
                          Caso{7, false, false, true, false}}) {
        No(c.numero);
        EXPECT_EQ(lista->B_Altera->Enabled(), c.altera) << c.numero;
        EXPECT_EQ(lista->B_Exclui->Enabled(), c.altera) << c.numero;
        EXPECT_EQ(lista->B_Print->Enabled(), c.imprime) << c.numero;
        EXPECT_EQ(lista->B_Libera->Enabled(), c.libera) << c.numero;
        EXPECT_EQ(lista->B_Cancela->Enabled(), c.cancela) << c.numero;
    }
    // with no state box checked the list is empty
    for (ui::CheckBox* c : {lista->cbGeradas, lista->cbImpressos, lista->cbCancelados})
        ASSERT_TRUE(ui::Dispatch::Click(*c));
    EXPECT_TRUE(Numeros().empty());
}

TEST_F(ListaManifesto, CancelaELibera) {
    ASSERT_TRUE(ui::Dispatch::Click(*lista->cbImpressos));
    No(6);
    pessoa.ExpectMessage("Deseja Realmente Cancelar o MANIFESTO ??", ui::mrYes);
    ASSERT_TRUE(ui::Dispatch::Click(*lista->B_Cancela));
    auto rs = Sql("SELECT SITUACAO, USUARIO_CANCELAMENTO, TRUNC(DATA_CANCELAMENTO) - TRUNC(SYSDATE)"
                  "  FROM ORVEX_PEC.MANIFESTO_CARGA WHERE ID_MANIFESTO_CARGA = 7701");
    EXPECT_EQ(rs.rows[0][0].AsString(), "C");
    EXPECT_EQ(rs.rows[0][1].AsString(), "FATURISTA");
    EXPECT_EQ(rs.rows[0][2].AsFloat(), 0);

    ASSERT_TRUE(ui::Dispatch::Click(*lista->cbCancelados));
    No(6);
    pessoa.ExpectMessage("Deseja Voltar o MANIFESTO para a Situação Gerada ??", ui::mrNo);
    ASSERT_TRUE(ui::Dispatch::Click(*lista->B_Libera));
    EXPECT_EQ(Situacao(7701), "C");
    No(6);
    pessoa.ExpectMessage("Deseja Voltar o MANIFESTO para a Situação Gerada ??", ui::mrYes);
    ASSERT_TRUE(ui::Dispatch::Click(*lista->B_Libera));
    EXPECT_EQ(Situacao(7701), "G");
}

}  // namespace lista_manifesto_test
