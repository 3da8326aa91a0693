// The editor's lookup buttons: what each offers, what a choice fills, what stays out of the SQL.
#include "finance/payables/tests/AmbientePagar.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/ui/Types.h"

#include <set>

namespace {

struct CasoPesquisa {
    const char* nome;
    int chave;                     // the title opened for change
    const char* botao;             // lookup button
    const char* janela;            // the dialog it opens
    int colunaResultado;           // 1-based column the dialog answers with
    const char* escolhido;         // what the person picks, as text of that column
    std::set<std::string> ofertados;  // rows that must be offered
    std::set<std::string> fora;       // rows that must not be offered
    const char* coluna;            // the row's column the choice goes into
    const char* descricao;         // the descriptive column the field's exit fills
    const char* sqlDescricao;      // how the test reads the expected description
    const char* foraDoTexto;       // a value bound, never written into the SQL text
};

class PesquisasTitulo : public AmbientePagar {
protected:
    void SetUp() override {
        AmbientePagar::SetUp();
        // A species nobody was granted and a contract of another supplier.
        Sql("INSERT INTO ORVEX_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO, CONTABILIZAR) "
            "VALUES (2990, 'XNG', 'Sem permissão', 1)");
        Sql("INSERT INTO ORVEX_FIN.CONTRATO (ID_CONTRATO, CODIGO_EMPRESA, ID_TIPO_CONTRATO, CODIGO_FORNECEDOR, DATA, "
            "DATA_VENCIMENTO, VALOR) VALUES (2997, 1, 2901, 2902, SYSDATE, SYSDATE + 30, 100)");
    }
};

class PesquisasEditor : public PesquisasTitulo, public ::testing::WithParamInterface<CasoPesquisa> {};

TEST_P(PesquisasEditor, OffersFillsAndBinds) {
    const CasoPesquisa& c = GetParam();
    std::set<std::string> vistos;
    std::string texto;
    AbreComoChamador(c.chave, "S");
    NoEditor([&] { ListaOculta().B_Altera->Click(); },
             [&](TF_Titulo_Pagar_Detalhe& e) {
                 pessoa.OnModal(c.janela, [&](ui::Form& f) {
                     db::Query* q = nullptr;
                     ui::Control* ok = nullptr;
                     if (auto* d5 = dynamic_cast<TF_PesquisaGlobal5*>(&f)) {
                         q = d5->Query;
                         ok = d5->B_OK;
                     } else {
                         auto& d = dynamic_cast<TF_PesquisaGlobal&>(f);
                         q = d.Query;
                         ok = d.B_OK;
                     }
                     texto = q->SQL().Text();
                     const std::string campo = q->Fields(c.colunaResultado - 1).FieldName();
                     for (q->First(); !q->Eof(); q->Next()) vistos.insert(q->Fields(c.colunaResultado - 1).AsString());
                     q->First();
                     while (!q->Eof() && q->FieldByName(campo).AsString() != c.escolhido) q->Next();
                     ASSERT_FALSE(q->Eof()) << c.escolhido << " not offered";
                     ui::Dispatch::Click(*ok);
                 });
                 auto* b = dynamic_cast<ui::Control*>(e.FindComponent(c.botao));
                 ASSERT_NE(b, nullptr);
                 b->Click();
                 EXPECT_EQ(e.MainTable->FieldByName(c.coluna).AsString(), c.escolhido);
                 if (c.descricao) {
                     EXPECT_EQ(e.MainTable->FieldByName(c.descricao).AsString(), Valor(c.sqlDescricao).AsString());
                 }
                 e.MainTable->Cancel();
                 ui::Dispatch::CloseWindow(e);
             });
    for (const std::string& s : c.ofertados) EXPECT_TRUE(vistos.count(s)) << s << " missing";
    for (const std::string& s : c.fora) EXPECT_FALSE(vistos.count(s)) << s << " offered";
    if (c.foraDoTexto) {
        EXPECT_EQ(texto.find(c.foraDoTexto), std::string::npos) << texto;
    }
    EXPECT_NE(texto.find("/*PRG #4044*/"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PesquisasEditor,
    ::testing::Values(
        CasoPesquisa{"CompanyAmongThePermittedOnes", 2901, "b_Empresa", "F_PesquisaGlobal5", 1, "2", {"1", "2"}, {},
                     "CODIGO_EMPRESA", "RAZAO_SOCIAL_EMPRESA",
                     "SELECT RAZAO_SOCIAL FROM ORVEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2", nullptr},
        CasoPesquisa{"CollectionPlaceAmongThePermittedCompanies", 2901, "B_Local", "F_PesquisaGlobal5", 1, "2",
                     {"1", "2"}, {}, "CODIGO_EMPRESA_LOCAL", "RAZAO_SOCIAL_LOCAL",
                     "SELECT RAZAO_SOCIAL FROM ORVEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2", nullptr},
        CasoPesquisa{"SpeciesGrantedToTheUserOnly", 2901, "B_Especie", "F_PesquisaGlobal", 2, "TIT",
                     {"DUP", "TIT", "FOL"}, {"XNG"}, "CODIGO_ESPECIE", "DESCRICAO_ESPECIE_TITULO",
                     "SELECT DESCRICAO FROM ORVEX_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = 'TIT'", "FATURISTA"},
        CasoPesquisa{"ActiveSuppliersOnly", 2901, "b_Fornecedor", "F_PesquisaGlobal5", 2, "2902", {"2901", "2903"},
                     {"2904", "2905"}, "CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR",
                     "SELECT RAZAO_SOCIAL FROM ORVEX_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 2902", nullptr},
        CasoPesquisa{"ContractsOfTheSupplierOrOfNoSupplier", 2906, "B_Contrato", "F_PesquisaGlobal5", 2, "2902",
                     {"2901", "2902"}, {"2903", "2997"}, "ID_CONTRATO", nullptr, nullptr, "2901"},
        CasoPesquisa{"BearerBankBySearchWord", 2901, "b_Banco", "F_PesquisaGlobal", 2, "33", {"1", "33", "237"}, {},
                     "CODIGO_BANCO", "NOME_BANCO", "SELECT NOME FROM ORVEX_FIN.BANCO WHERE CODIGO_BANCO = 33", nullptr},
        CasoPesquisa{"CurrencyIndex", 2901, "b_indice", "F_PesquisaGlobal", 2, "2", {"1", "2"}, {}, "CODIGO_INDICE",
                     "DESCRICAO_INDICE", "SELECT DESCRICAO FROM ORVEX_FIN.INDICE WHERE CODIGO_INDICE = 2", nullptr},
        CasoPesquisa{"PayeeOfTheSuppliersAccounts", 2901, "btnFavorecido", "F_PesquisaGlobal5", 1, "2903", {"2903"},
                     {"2901", "2902"}, "CODIGO_FAVORECIDO", "RAZAO_FAVORECIDO",
                     "SELECT RAZAO_SOCIAL FROM ORVEX_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 2903", "2901"}),
    [](const auto& i) { return std::string(i.param.nome); });


TEST_F(PesquisasTitulo, CancelledLookupChangesNothing) {
    AbreComoChamador(2901, "S");
    NoEditor([&] { ListaOculta().B_Altera->Click(); },
             [&](TF_Titulo_Pagar_Detalhe& e) {
                 pessoa.OnModal("F_PesquisaGlobal5", [](ui::Form& f) {
                     ui::Dispatch::Click(*dynamic_cast<TF_PesquisaGlobal5&>(f).B_Cancela);
                 });
                 e.b_Fornecedor->Click();
                 EXPECT_EQ(e.MainTable->FieldByName("CODIGO_FORNECEDOR").AsString(), "2901");
                 // Closing asks nothing: the row was not touched.
                 ui::Dispatch::CloseWindow(e);
             });
}

TEST_F(PesquisasTitulo, PayeeLookupWantsASupplierFirst) {
    AbreComoChamador(2901, "S");
    NoEditor([&] { ListaOculta().B_Altera->Click(); },
             [&](TF_Titulo_Pagar_Detalhe& e) {
                 e.MainTable->FieldByName("CODIGO_FORNECEDOR").Clear();
                 pessoa.ExpectMessage("Informe o Fornecedor!");
                 EXPECT_THROW(e.btnFavorecidoClick(e.btnFavorecido), core::Abort);
                 e.MainTable->Cancel();
                 ui::Dispatch::CloseWindow(e);
             });
}

TEST_F(PesquisasTitulo, F3RunsTheFieldsLookupButTheDocumentOnlyWhileItsButtonIsEnabled) {
    int abertas = 0;
    AbreComoChamador(2901, "S");
    NoEditor([&] { ListaOculta().B_Altera->Click(); },
             [&](TF_Titulo_Pagar_Detalhe& e) {
                 pessoa.OnModal("F_PesquisaGlobal5", [&](ui::Form& f) {
                     ++abertas;
                     ui::Dispatch::Click(*dynamic_cast<TF_PesquisaGlobal5&>(f).B_Cancela);
                 });
                 ui::Word f3 = ui::VK_F3;
                 e.CampoKeyDown(e.DBEdit2, f3, 0);
                 EXPECT_EQ(abertas, 1);
                 e.b_Matricula->SetEnabled(false);
                 e.CampoKeyDown(e.dbdtDocumento, f3, 0);
                 EXPECT_EQ(abertas, 1);
                 ui::Word outra = ui::VK_F3 + 1;
                 e.CampoKeyDown(e.DBEdit2, outra, 0);
                 EXPECT_EQ(abertas, 1);
                 ui::Dispatch::CloseWindow(e);
             });
}

struct CasoMascara {
    const char* nome;
    const char* tipoConta;  // the account's payee person type
    bool pelaAba;           // applied by opening the tab instead of leaving the payee field
    const char* rotulo;
    const char* mascara;
};

class MascaraFavorecido : public PesquisasTitulo, public ::testing::WithParamInterface<CasoMascara> {};

TEST_P(MascaraFavorecido, DocumentLabelAndMaskFollowThePayeesPersonType) {
    const CasoMascara& c = GetParam();
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET MASCARA_CNPJ = '00.000.000/0000-00;1;_', MASCARA_CPF = '000.000.000-00;1;_'");
    Sql(std::string("UPDATE ORVEX_FIN.CONTA_CORRENTE_ENTIDADE SET TIPO_PESSOA_FAVORECIDO = '") + c.tipoConta +
        "' WHERE ID_CONTA_CORRENTE_ENTIDADE = 2901");
    AbreComoChamador(2901, "S");
    NoEditor([&] { ListaOculta().B_Altera->Click(); },
             [&](TF_Titulo_Pagar_Detalhe& e) {
                 db::Query& t = *e.MainTable;
                 if (c.pelaAba) {
                     t.FieldByName("TIPO_PESSOA_FAVORECIDO_CCE").SetAsString(c.tipoConta);
                     ASSERT_TRUE(e.PageControl1->SelectTab(e.tbFavorecido));
                 } else {
                     t.FieldByName("CODIGO_FAVORECIDO").SetAsFloat(2903);
                     e.edtFavorecidoExit(e.edtFavorecido);
                 }
                 EXPECT_EQ(e.lblCNPJ->Caption(), c.rotulo);
                 EXPECT_EQ(t.FieldByName("CGC_FAVORECIDO").EditMask(), c.mascara);
                 t.Cancel();
                 ui::Dispatch::CloseWindow(e);
             });
}

INSTANTIATE_TEST_SUITE_P(
    Casos, MascaraFavorecido,
    ::testing::Values(CasoMascara{"CompanyPayeeOnExit", "J", false, "CNPJ", "00.000.000/0000-00;1;_"},
                      CasoMascara{"PersonPayeeOnExit", "F", false, "CPF", "000.000.000-00;1;_"},
                      CasoMascara{"CompanyPayeeOnTheTab", "J", true, "CNPJ", "00.000.000/0000-00;1;_"},
                      CasoMascara{"PersonPayeeOnTheTab", "F", true, "CPF", "000.000.000-00;1;_"},
                      CasoMascara{"UnknownTypeHasNoMask", "X", true, "CPF", ""}),
    [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
