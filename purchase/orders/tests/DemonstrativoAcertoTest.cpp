// The seller's settlement statement of an order: the figures of design "A" on the printed
// document, design "B"'s groups, the seller's Funrural rate without the order window, the
// window's advance box, and the e-mail queued with its attachment in one transaction.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "framework/ORVEX.h"
#include "platform/print/Document.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "purchase/orders/DemonstrativoAcerto.h"
#include "purchase/orders/OrdemCompraDetalhe.h"
#include "purchase/orders/OrdemCompraDetalheRelAdiantamento.h"
#include "purchase/orders/tests/AmbienteOrdens.h"
#include "purchase/orders/tests/TextosDocumento.h"

namespace {

namespace fs = std::filesystem;

class Acerto : public AmbienteOrdens {
protected:
    void SetUp() override {
        AmbienteOrdens::SetUp();
        // what the statement of company 1 depends on, whatever the demo says
        Sql("UPDATE ORVEX_PEC.PARAMETROS SET IMPRIME_INSS = 1, DESCRICAO_FUNRURAL = 'Funrural', "
            "DESCRICAO_CAMPO_FUNDEPEC = 'Fundepec', DIGITA_FUNRURAL_ORDEM_COMPRA = 0, IMPR_FRETE_COMISS_DESPESA_GTA = 0 "
            "WHERE CODIGO_EMPRESA IN (1, 2)");
        Sql("UPDATE ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET PROGRAMA_BONUS = 0, UNIDADE_COMPRA = 'A' "
            "WHERE CODIGO_EMPRESA IN (1, 2)");
        pasta = fs::temp_directory_path() / ("orvex_acerto_" + std::to_string(::getpid()));
        fs::create_directories(pasta);
        anterior = fs::current_path();
        fs::current_path(pasta);
    }
    void TearDown() override {
        janela.reset();
        fs::current_path(anterior);
        fs::remove_all(pasta);
        AmbienteOrdens::TearDown();
    }
    // The statement window on the order, every lot, as the billing caller leaves it after showing.
    TF_OrdemCompraDetalheRelAdiantamento& Janela(double ordem) {
        janela.reset();
        janela.reset(ui::Create<TF_OrdemCompraDetalheRelAdiantamento>(&ModuleApplication()));
        janela->vORDEM_COMPRA = ordem;
        janela->vFILTRA_LOTE_ABATE = 0;
        janela->FormShow(janela.get());
        return *janela;
    }
    // The actions on the window as billing leaves it after showing, run as its events are.
    void Mostrada(double ordem, const std::function<void(TF_OrdemCompraDetalheRelAdiantamento&)>& acoes) {
        auto& j = Janela(ordem);
        ui::Dispatch::Run(&j, [&] { acoes(j); });
        pessoa.Verify();
    }
    ui::Owned<TF_OrdemCompraDetalheRelAdiantamento> janela;
    fs::path pasta, anterior;
};

TEST_F(Acerto, StatementAOfTheSettledOrderPrintsItsTotalsAndTheLastLinesDeductions) {
    const print::Document d = Janela(1004).DocumentoAcerto();
    EXPECT_EQ(Texto(d, "lblTitulo"), "Acerto");
    EXPECT_EQ(Texto(d, "ORDEM_COMPRA"), "1004");
    EXPECT_EQ(Texto(d, "PECUARISTA"), "João Batista Ferreira");
    EXPECT_EQ(Texto(d, "NUMERO_LOTE"), "3,4");
    // 3000 kg and 2400 kg at 300 the arroba, 510 kg at 285
    EXPECT_EQ(Textos(d, "TOTAL"), (std::vector<std::string>{"60.000,00", "48.000,00", "9.690,00"}));
    EXPECT_EQ(Texto(d, "TOTAL_GERAL"), "117.690,00");
    EXPECT_EQ(Texto(d, "QUANTIDADE_TOTAL"), "20,0");
    EXPECT_EQ(Texto(d, "VALOR_UNITARIO_MEDIO"), "298,7056");
    // the settlement's 1.5 % shared by its lots: lot 4's part prints with its last line
    EXPECT_EQ(Texto(d, "VALOR_FUNRURAL"), "865,35");
    EXPECT_EQ(Texto(d, "DESPESAS"), "150,00");
    EXPECT_EQ(Texto(d, "VALOR_ADIANTAMENTO"), "5.000,00");
    EXPECT_EQ(Texto(d, "VALOR_TOTAL_GERAL"), "111.674,65");
    EXPECT_EQ(Texto(d, "OBSERVACOES_ACERTO"), "Pagamento em conta do pecuarista");
    // without the bonus programme the total prints without its caption
    EXPECT_EQ(Texto(d, "lblVALOR_TOTAL_GERAL"), "<nenhum>");
    EXPECT_EQ(Texto(d, "BONUS_FIDELIDADE"), "<nenhum>");
}

TEST_F(Acerto, BonusesOfTheProgrammeAreTakenOnTheLineTotalLessItsFunrural) {
    Sql("UPDATE ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET PROGRAMA_BONUS = 1 WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET PARTICIPA_PROGRAMA_BONUS = 1 WHERE ID_ORDEM_COMPRA_GADO = 1004");
    Sql("INSERT INTO ORVEX_PEC.BONUS_PECUARISTA (ID_BONUS_PECUARISTA, ID_ORDEM_COMPRA_GADO, BONUS_FIDELIDADE) "
        "VALUES (2290, 1004, 1)");
    Sql("INSERT INTO ORVEX_PEC.BONUS_PECUARISTA_LOTE (ID_BONUS_PECUARISTA, ID_LOTE_ABATE, BONUS_UE, BONUS_PESO, "
        "BONUS_ACABAMENTO, BONUS_IDADE) VALUES (2290, 2231, 2, 0.5, 0.25, 0.25)");
    const print::Document d = Janela(1004).DocumentoAcerto();
    // lot 3 only: (60000 - 900) x 1 % and x 1 %; its farm is not enabled for the EU
    EXPECT_EQ(Texto(d, "BONUS_FIDELIDADE"), "591,00");
    EXPECT_EQ(Texto(d, "BONUS_QUALIDADE"), "591,00");
    EXPECT_EQ(Texto(d, "BONUS_UE"), "0,00");
    EXPECT_EQ(Texto(d, "lblVALOR_TOTAL_GERAL"), "Total Geral");
    EXPECT_EQ(Texto(d, "VALOR_TOTAL_GERAL"), "112.856,65");
}

TEST_F(Acerto, WithoutSettlementFunruralTheSellersRateIsUsedWithoutTheOrderWindow) {
    Sql("UPDATE ORVEX_PEC.ACERTO SET VALOR_FUNRURAL = 0 WHERE ID_ACERTO = 2231");
    Sql("UPDATE ORVEX_PEC.PECUARISTA SET DESTACA_FUNRURAL = 1, INCIDENCIA_FUNRURAL = 'F', ALIQUOTA_FUNRURAL = 2 "
        "WHERE ID_ENTIDADE = 2201");
    ASSERT_EQ(F_OrdemCompraDetalhe, nullptr);
    const print::Document d = Janela(1004).DocumentoAcerto();
    // 2 % of each line, summed over the order
    EXPECT_EQ(Texto(d, "VALOR_FUNRURAL"), "2.353,80");
    EXPECT_EQ(Texto(d, "VALOR_TOTAL_GERAL"), "110.186,20");
}

struct CasoAliquota {
    const char* nome;
    int imprimeInss, destaca;
    const char* incidencia;
    const char* pessoa;
    double esperada;
};

class AliquotaFunrural : public Acerto, public ::testing::WithParamInterface<CasoAliquota> {};

TEST_P(AliquotaFunrural, FollowsTheSellersSetUp) {
    const CasoAliquota& c = GetParam();
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET IMPRIME_INSS = " + std::to_string(c.imprimeInss) +
        ", FUNRURAL_PESSOA_FISICA = 1.2, FUNRURAL_PESSOA_JURIDICA = 2.05 WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE ORVEX_PEC.PECUARISTA SET DESTACA_FUNRURAL = " + std::to_string(c.destaca) + ", INCIDENCIA_FUNRURAL = " +
        (c.incidencia ? "'" + std::string(c.incidencia) + "'" : std::string("NULL")) + ", TIPO_PESSOA = '" + c.pessoa +
        "', ALIQUOTA_FUNRURAL = 0.8 WHERE ID_ENTIDADE = 2201");
    EXPECT_DOUBLE_EQ(AliquotaFunruralOrdem(1004), c.esperada);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AliquotaFunrural,
    ::testing::Values(CasoAliquota{"NaturalPersonByCompanyRate", 1, 1, "R", "F", 1.2},
                      CasoAliquota{"CompanyByCompanyRate", 1, 1, "R", "J", 2.05},
                      CasoAliquota{"NoIncidenceMeansCompanyRate", 1, 1, nullptr, "F", 1.2},
                      CasoAliquota{"OwnRate", 1, 1, "F", "F", 0.8},
                      CasoAliquota{"NotDetached", 1, 0, "F", "F", 0},
                      CasoAliquota{"FunruralNotPrinted", 0, 1, "F", "F", 0}),
    [](const ::testing::TestParamInfo<CasoAliquota>& i) { return std::string(i.param.nome); });

struct CasoMoeda {
    const char* nome;
    const char* descricao;
    const char* total;
};

class MoedaTotalGeral : public Acerto, public ::testing::WithParamInterface<CasoMoeda> {};

TEST_P(MoedaTotalGeral, FormatsTheGrandTotal) {
    Sql("UPDATE ORVEX_FIN.INDICE SET DESCRICAO = '" + std::string(GetParam().descricao) + "' WHERE CODIGO_INDICE = 1");
    EXPECT_EQ(Texto(Janela(1004).DocumentoAcerto(), "TOTAL_GERAL"), GetParam().total);
}

INSTANTIATE_TEST_SUITE_P(Casos, MoedaTotalGeral,
                         ::testing::Values(CasoMoeda{"Dolar", "DOLAR", "USD 117.690,00"},
                                           CasoMoeda{"Guarani", "GUARANI", "GS 117.690"},
                                           CasoMoeda{"Real", "Real", "117.690,00"}),
                         [](const ::testing::TestParamInfo<CasoMoeda>& i) { return std::string(i.param.nome); });

TEST_F(Acerto, TheCurrencyShowsUnlessTheCompanyIsBrazilian) {
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET CODIGO_PAIS_EMPRESA = 55");
    EXPECT_EQ(Texto(Janela(1004).DocumentoAcerto(), "DESCRICAO_MOEDA"), "<nenhum>");
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET CODIGO_PAIS_EMPRESA = 595");
    EXPECT_EQ(Texto(Janela(1004).DocumentoAcerto(), "DESCRICAO_MOEDA"), "Real");
}

TEST_F(Acerto, LotFilterWithoutLotsLeavesTheStatementEmpty) {
    auto& j = Janela(1004);
    LimpaClausulaIn(1);
    j.vFILTRA_LOTE_ABATE = 1;
    EXPECT_TRUE(Textos(j.DocumentoAcerto(), "TOTAL").empty());
    InsereClausulaIn(1, core::Variant(2231.0));
    EXPECT_EQ(Textos(j.DocumentoAcerto(), "TOTAL"), (std::vector<std::string>{"60.000,00"}));
}

TEST_F(Acerto, RenderingLinesPrintOnlyWhenAsked) {
    Sql("INSERT INTO ORVEX_PEC.TIPIFICACAO_GADO (ID_TIPIFICACAO_GADO, DESCRICAO, GRAXARIA, DESCONTO) "
        "VALUES (2290, 'Graxaria', 1, 0)");
    Sql("UPDATE ORVEX_PEC.LOTE_ABATE_PRECO SET ID_TIPIFICACAO_GADO = 2290 WHERE ID_LOTE_ABATE_PRECO = 2233");
    auto& j = Janela(1004);
    EXPECT_EQ(Textos(j.DocumentoAcerto(), "TOTAL").size(), 2u);
    j.vIMPRIME_GRAXARIA = 1;
    EXPECT_EQ(Textos(j.DocumentoAcerto(), "TOTAL").size(), 3u);
}

TEST_F(Acerto, ShowingFillsTheSettlementsAdvanceAndUncheckingClearsIt) {
    Mostrada(1004, [](TF_OrdemCompraDetalheRelAdiantamento& j) {
        EXPECT_TRUE(j.ckbInformaValorAdiantamento->Checked());
        EXPECT_EQ(j.vINFORMA_ADTO, 1);
        EXPECT_DOUBLE_EQ(j.vVALOR_ADIANTAMENTO, 5000);
        j.ckbInformaValorAdiantamento->SetChecked(false);
        EXPECT_EQ(j.vINFORMA_ADTO, 0);
        EXPECT_DOUBLE_EQ(j.edtValorAdiantamento->Value(), 0);
        EXPECT_TRUE(j.edtValorAdiantamento->ReadOnly());
        // the statement then deducts the settlements' own advances
        EXPECT_EQ(Texto(j.DocumentoAcerto(), "VALOR_ADIANTAMENTO"), "5.000,00");
        j.ckbInformaValorAdiantamento->SetChecked(true);
        EXPECT_DOUBLE_EQ(j.edtValorAdiantamento->Value(), 0);
        EXPECT_EQ(Texto(j.DocumentoAcerto(), "VALOR_ADIANTAMENTO"), "0,00");
    });
}

struct CasoLayout {
    const char* valor;
    char esperado;
};

class Layout : public ::testing::TestWithParam<CasoLayout> {};

TEST_P(Layout, OnlyAnInitialBPrintsDesignB) { EXPECT_EQ(LayoutAcerto(GetParam().valor), GetParam().esperado); }

INSTANTIATE_TEST_SUITE_P(Casos, Layout,
                         ::testing::Values(CasoLayout{"A", 'A'}, CasoLayout{"B", 'B'}, CasoLayout{"Bx", 'B'},
                                           CasoLayout{"C", 'A'}, CasoLayout{"", 'A'}));

TEST(EmailPecuarista, JoinsTheEntityEmailAndThePersonalOnesWithSemicolons) {
    EXPECT_EQ(JuntaEmails("", {"a@x.com", "b@y.com"}), "a@x.com;b@y.com");
    EXPECT_EQ(JuntaEmails("  p@z.com ", {}), "p@z.com;");
    EXPECT_EQ(JuntaEmails("p@z.com", {"a@x.com"}), "p@z.com;a@x.com");
    EXPECT_EQ(JuntaEmails("", {}), "");
}

TEST(ArredondaBanco, HalvesGoAwayFromZero) {
    EXPECT_DOUBLE_EQ(ArredondaBanco(2.675, 2), 2.68);
    EXPECT_DOUBLE_EQ(ArredondaBanco(-2.675, 2), -2.68);
    EXPECT_DOUBLE_EQ(ArredondaBanco(865.345, 2), 865.35);
    EXPECT_DOUBLE_EQ(ArredondaBanco(1.00004, 4), 1.0);
}

TEST_F(Acerto, StatementBPrintsAGroupPerSlaughterSequenceInArrobas) {
    // a second lot of order 2230 in another sequence
    Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, NUMERO_LOTE, SEQUENCIA, DATA) "
        "VALUES (2290, 2230, 8, 2, TRUNC(SYSDATE) - 10)");
    Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, QUANTIDADE, PESO, PESO_LIQUIDO, "
        "ID_CLASSIFICACAO_PESAGEM, ID_TIPIFICACAO_GADO, ID_QUALIDADE_CARCACA, TIPO_PESO, VALOR_UNITARIO, ESPECIE_PAUTA) "
        "VALUES (2290, 2290, 4, 1200, 1200, 2205, 2201, 1, 'M', 250, 2)");
    auto& j = Janela(2230);
    print::Document d = j.DocumentoAcerto();
    ASSERT_EQ(j.Parametros().layout, 'B');
    EXPECT_EQ(Textos(d, "LOTE"), (std::vector<std::string>{"7 / 1", "8 / 2"}));
    EXPECT_EQ(Textos(d, "SOMA_VALOR_TOTAL"), (std::vector<std::string>{"27.000,00", "20.000,00"}));
    EXPECT_EQ(Textos(d, "ARROBA"), (std::vector<std::string>{"100,00", "80,00"}));
    // lot 7's settlement charged 1.5 %; lot 8 has none
    EXPECT_EQ(Textos(d, "FUNRURAL"), (std::vector<std::string>{"405,00", "0,00"}));
    EXPECT_EQ(Textos(d, "VALOR_LIQUIDO"), (std::vector<std::string>{"46.595,00", "47.000,00"}));
    // over the whole statement: 2700 kg of 10 head in arrobas, and 47000 over 180 arrobas
    EXPECT_EQ(Textos(d, "TOTAL_ARROBA"), (std::vector<std::string>{"18,00", "18,00"}));
    EXPECT_EQ(Textos(d, "MEDIA_VALOR_UNITARIO"), (std::vector<std::string>{"261,1111", "261,1111"}));
    EXPECT_GE(d.PageCount(), 2);
    // the summary: the order's latest due date and the note of the statement's last lot
    Sql("INSERT INTO ORVEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA (ID_FORMA_PAGAMENTO_ORDEM_COMPRA, ID_ORDEM_COMPRA_GADO, DATA, "
        "PORCENTAGEM) VALUES (2290, 2230, TO_DATE('20/01/2027', 'DD/MM/YYYY'), 60)");
    Sql("INSERT INTO ORVEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA (ID_FORMA_PAGAMENTO_ORDEM_COMPRA, ID_ORDEM_COMPRA_GADO, DATA, "
        "PORCENTAGEM) VALUES (2291, 2230, TO_DATE('05/01/2027', 'DD/MM/YYYY'), 40)");
    Sql("UPDATE ORVEX_PEC.LOTE_ABATE SET OBSERVACOES_ACERTO = 'Segundo lote da escala' WHERE ID_LOTE_ABATE = 2290");
    d = j.DocumentoAcerto();
    EXPECT_EQ(Texto(d, "VENCIMENTO"), "20/01/2027");
    EXPECT_EQ(Texto(d, "OBSERVACAO"), "Segundo lote da escala");
    // the single receipt: one group with the bare lot numbers
    j.vIMPRIME_RECIBO_UNICO = 1;
    d = j.DocumentoAcerto();
    EXPECT_EQ(Textos(d, "LOTE"), (std::vector<std::string>{"7"}));
    EXPECT_EQ(Textos(d, "SOMA_VALOR_TOTAL"), (std::vector<std::string>{"47.000,00"}));
}

TEST_F(Acerto, StatementBsFundsComeFromTheInvoicesTheSettlementsHoldCancelledSettlementsToo) {
    // settlement 2232 of order 2230 (lot 7) at 0.2 % Fundepec and 0.5 % Fundeinfra, and a
    // cancelled settlement of the same order at the same rates
    Sql("UPDATE ORVEX_PEC.ACERTO SET ALIQUOTA_FUNDEPEC = 0.2, ALIQUOTA_FUNDEINFRA = 0.5 WHERE ID_ACERTO = 2232");
    Sql("INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, CANCELADO, ALIQUOTA_FUNDEPEC, ALIQUOTA_FUNDEINFRA) "
        "VALUES (2293, 2230, 1, 0.2, 0.5)");
    struct Nota {
        const char *nota, *acerto, *situacao, *cabecas;
    };
    // a standing invoice, a cancelled one and the cancelled settlement's
    for (const Nota& n : {Nota{"2291", "2232", "'F'", "6"}, Nota{"2292", "2232", "'C'", "100"},
                          Nota{"2293", "2293", "NULL", "4"}}) {
        const std::string nota = n.nota;
        Sql("INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, SITUACAO) VALUES (" + nota +
            ", " + nota + ", " + n.situacao + ")");
        Sql("INSERT INTO ORVEX_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA) VALUES (" +
            std::string(n.acerto) + ", " + nota + ")");
        Sql("INSERT INTO ORVEX_PEC.ITEM_ESPECIE_NOTA (ID_ITEM_ESPECIE_NOTA, SEQUENCIAL_NOTA_ENTRADA, ID_ESPECIE_GADO, "
            "QUANTIDADE, VALOR_UNIT_PAUTA_FUNDEPEC, VALOR_UNIT_PAUTA_FUNDEINFRA) VALUES (" + nota + ", " + nota +
            ", 2, " + n.cabecas + ", 2500, 1000)");
    }
    const print::Document d = Janela(2230).DocumentoAcerto();
    // 10 head of the standing invoices: 10 x 2500 x 0.2 % and 10 x 1000 x 0.5 %
    EXPECT_EQ(Texto(d, "VALOR_FUNDEPEC"), "50,00");
    EXPECT_EQ(Texto(d, "VALOR_FUNDEINFRA"), "50,00");
    // 27000 less lot 7's Funrural of 405 and both funds
    EXPECT_EQ(Texto(d, "VALOR_LIQUIDO"), "26.495,00");
}

class EmailAcerto : public Acerto {
protected:
    double Notificacoes() {
        return Valor("SELECT COUNT(*) FROM ORVEX.NOTIFICACAO WHERE TABELA = 'ORVEX_PEC.LOTE_ABATE'").AsFloat();
    }
};

TEST_F(EmailAcerto, SendQueuesOneNotificationWithTheStatementAttached) {
    pessoa.ExpectMessage("Deseja enviar o acerto para o email do Pecuarista?", ui::mrYes);
    Mostrada(1004, [](TF_OrdemCompraDetalheRelAdiantamento& j) { j.B_EnviaClick(j.B_Envia); });
    auto n = Sql("SELECT ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, "
                 "ENVIADO, CHAVE, CODIGO_EMPRESA, USUARIO_CRIACAO FROM ORVEX.NOTIFICACAO "
                 "WHERE TABELA = 'ORVEX_PEC.LOTE_ABATE'");
    ASSERT_EQ(n.rows.size(), 1u);
    const auto& r = n.rows[0];
    EXPECT_EQ(r[1].AsFloat(), 8);
    EXPECT_EQ(r[2].AsString(), "E");
    EXPECT_EQ(r[3].AsString(), "compras@serradourada.com.br");
    EXPECT_EQ(r[4].AsString(), "joao.ferreira@fazendasantaluzia.com.br;joaobatista.ferreira@gmail.com");
    EXPECT_EQ(r[5].AsString().find("<"), std::string::npos) << r[5].AsString();
    EXPECT_NE(r[6].AsString().find("João Batista Ferreira"), std::string::npos) << r[6].AsString();
    EXPECT_EQ(r[7].AsFloat(), 0);
    EXPECT_EQ(r[8].AsString(), "0");
    EXPECT_EQ(r[9].AsFloat(), 1);
    EXPECT_EQ(r[10].AsString(), "FATURISTA");
    auto a = Sql("SELECT NOME_ARQUIVO, ANEXO FROM ORVEX.NOTIFICACAO_ANEXO WHERE ID_NOTIFICACAO = " + r[0].AsString());
    ASSERT_EQ(a.rows.size(), 1u);
    EXPECT_EQ(a.rows[0][0].AsString(), "ACERTO_OC1004.PDF");
    const core::Blob pdf = a.rows[0][1].AsBlob();
    ASSERT_GT(pdf.size(), 4u);
    EXPECT_EQ(std::string(pdf.begin(), pdf.begin() + 4), "%PDF");
    // the statement's file stays in the working folder
    EXPECT_TRUE(fs::exists(pasta / "ACERTO_OC1004.PDF"));
}

TEST_F(EmailAcerto, NoAnswersNoRows) {
    pessoa.ExpectMessage("Deseja enviar o acerto para o email do Pecuarista?", ui::mrNo);
    Mostrada(1004, [](TF_OrdemCompraDetalheRelAdiantamento& j) { j.B_EnviaClick(j.B_Envia); });
    EXPECT_EQ(Notificacoes(), 0);
}

struct CasoRecusa {
    const char* nome;
    std::vector<const char*> sql;
    const char* mensagem;
};

class RecusaEmail : public EmailAcerto, public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusaEmail, ShowsWhyAndQueuesNothing) {
    for (const char* sql : GetParam().sql) Sql(sql);
    pessoa.ExpectMessage("Deseja enviar o acerto para o email do Pecuarista?", ui::mrYes);
    pessoa.ExpectMessageContaining(GetParam().mensagem);
    Mostrada(1004, [](TF_OrdemCompraDetalheRelAdiantamento& j) { j.B_EnviaClick(j.B_Envia); });
    EXPECT_EQ(Notificacoes(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaEmail,
    ::testing::Values(CasoRecusa{"NoSender", {"UPDATE ORVEX_FIS.EMPRESA SET E_MAIL_COMPRADOR = NULL"},
                                 "É necessário configurar o e-mail do Setor de Compras."},
                      // his company e-mail is no personal one
                      CasoRecusa{"NoRecipient",
                                 {"UPDATE ORVEX_VEN.ENTIDADE SET E_MAIL = NULL WHERE ID_ENTIDADE = 2201",
                                  "DELETE FROM ORVEX_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = 2201 AND TIPO_MAIL = 'PE'"},
                                 "Não existe e-mail cadastrado no cadastro do pecuarista!"}),
    [](const ::testing::TestParamInfo<CasoRecusa>& i) { return std::string(i.param.nome); });

TEST_F(EmailAcerto, TheProcessSenderWinsOverTheBuyers) {
    Sql("UPDATE ORVEX.PROCESSO_NOTIFICACAO SET REMETENTE_DEFAULT = 'acertos@serradourada.com.br' "
        "WHERE ID_PROCESSO_NOTIFICACAO = 8");
    Sql("DELETE FROM ORVEX_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = 2201");
    pessoa.ExpectMessage("Deseja enviar o acerto para o email do Pecuarista?", ui::mrYes);
    Mostrada(1004, [](TF_OrdemCompraDetalheRelAdiantamento& j) { j.B_EnviaClick(j.B_Envia); });
    EXPECT_EQ(Valor("SELECT REMETENTE || '|' || DESTINATARIO FROM ORVEX.NOTIFICACAO "
                    "WHERE TABELA = 'ORVEX_PEC.LOTE_ABATE'")
                  .AsString(),
              "acertos@serradourada.com.br|joao.ferreira@fazendasantaluzia.com.br;");
}

TEST_F(EmailAcerto, AFailedAttachmentLeavesNoNotificationBehind) {
    Dono("DROP SEQUENCE ORVEX.SQ_NOTIFICACAO_ANEXO");
    pessoa.ExpectMessage("Deseja enviar o acerto para o email do Pecuarista?", ui::mrYes);
    pessoa.ExpectMessageContaining("Erro ao gerar Notificação. Erro: ");
    Mostrada(1004, [](TF_OrdemCompraDetalheRelAdiantamento& j) { j.B_EnviaClick(j.B_Envia); });
    EXPECT_EQ(Notificacoes(), 0);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX.NOTIFICACAO_ANEXO").AsFloat(), 0);
}

TEST_F(EmailAcerto, AProcessWithoutSubjectStillQueuesAndEveryNameTagIsFilled) {
    Sql("UPDATE ORVEX.AUTO_TEXTO SET ASSUNTO = NULL, MENSAGEM = 'Prezado <NOME_PECUARISTA>, segue o acerto de "
        "<NOME_PECUARISTA>.' WHERE ID_PROCESSO_NOTIFICACAO = 8");
    pessoa.ExpectMessage("Deseja enviar o acerto para o email do Pecuarista?", ui::mrYes);
    Mostrada(1004, [](TF_OrdemCompraDetalheRelAdiantamento& j) { j.B_EnviaClick(j.B_Envia); });
    EXPECT_EQ(Valor("SELECT ASSUNTO FROM ORVEX.NOTIFICACAO WHERE TABELA = 'ORVEX_PEC.LOTE_ABATE'").AsString(),
              "Falha envio/estrutura Integração Safe Trace");
    EXPECT_EQ(Valor("SELECT MENSAGEM FROM ORVEX.NOTIFICACAO WHERE TABELA = 'ORVEX_PEC.LOTE_ABATE'").AsString(),
              "Prezado João Batista Ferreira, segue o acerto de João Batista Ferreira.");
}

TEST_F(EmailAcerto, ASecondSendQueuesASecondEmailOverTheSameStatementFile) {
    pessoa.ExpectMessage("Deseja enviar o acerto para o email do Pecuarista?", ui::mrYes);
    pessoa.ExpectMessage("Deseja enviar o acerto para o email do Pecuarista?", ui::mrYes);
    Mostrada(1004, [](TF_OrdemCompraDetalheRelAdiantamento& j) {
        j.B_EnviaClick(j.B_Envia);
        fs::resize_file("ACERTO_OC1004.PDF", 3);
        j.B_EnviaClick(j.B_Envia);
    });
    EXPECT_EQ(Notificacoes(), 2);
    EXPECT_GT(fs::file_size(pasta / "ACERTO_OC1004.PDF"), 3u);
    EXPECT_EQ(Valor("SELECT COUNT(DISTINCT ID_NOTIFICACAO) FROM ORVEX.NOTIFICACAO_ANEXO "
                    "WHERE NOME_ARQUIVO = 'ACERTO_OC1004.PDF'").AsFloat(), 2);
}

// The romaneio box of the e-mail, with the slaughter side's writer replaced: the report
// design writes one PDF of the order, the text layouts one file for each lot of the order.
struct CasoRomaneioEmail {
    const char* nome;
    bool marcado, pdf;
    std::vector<double> chave1;  // the lots under key 1 of the IN-list
    std::vector<std::string> anexos;
};

class RomaneioEmail : public EmailAcerto, public ::testing::WithParamInterface<CasoRomaneioEmail> {
protected:
    void TearDown() override {
        TF_OrdemCompraDetalheRelAdiantamento::romaneiosAcerto = anterior;
        EmailAcerto::TearDown();
    }
    decltype(TF_OrdemCompraDetalheRelAdiantamento::romaneiosAcerto) anterior =
        TF_OrdemCompraDetalheRelAdiantamento::romaneiosAcerto;
};

TEST_P(RomaneioEmail, AttachesTheReportOrTheTextFilesOfTheListedLots) {
    const CasoRomaneioEmail& c = GetParam();
    std::vector<std::string> escritos;
    TF_OrdemCompraDetalheRelAdiantamento::romaneiosAcerto = [&](double ordem, double, bool) {
        std::vector<std::string> arquivos;
        if (c.pdf) arquivos.push_back("./ROMANEIO_DE_ABATE_ACERTO_OC" + std::to_string(int(ordem)) + ".PDF");
        else
            for (int lote : {2231, 2232})
                arquivos.push_back("./ROMANEIO_DE_ABATE_ACERTO_OC" + std::to_string(int(ordem)) + "LOTE_" +
                                   std::to_string(lote) + ".txt");
        for (const std::string& a : arquivos) std::ofstream(a) << "romaneio";
        escritos.insert(escritos.end(), arquivos.begin(), arquivos.end());
        return arquivos;
    };
    LimpaClausulaIn(1);
    for (double lote : c.chave1) InsereClausulaIn(1, core::Variant(lote));
    pessoa.ExpectMessage("Deseja enviar o acerto para o email do Pecuarista?", ui::mrYes);
    Mostrada(1004, [&](TF_OrdemCompraDetalheRelAdiantamento& j) {
        j.chkRomaneioDoAbate->SetChecked(c.marcado);
        j.B_EnviaClick(j.B_Envia);
    });
    auto a = Sql("SELECT A.NOME_ARQUIVO FROM ORVEX.NOTIFICACAO_ANEXO A, ORVEX.NOTIFICACAO N "
                 "WHERE N.ID_NOTIFICACAO = A.ID_NOTIFICACAO ORDER BY A.ID_NOTIFICACAO_ANEXO");
    std::vector<std::string> anexos;
    for (const auto& r : a.rows) anexos.push_back(r[0].AsString());
    EXPECT_EQ(anexos, c.anexos);
    EXPECT_EQ(Notificacoes(), 1);
    // the romaneio files are gone once stored, the statement's stays
    for (const std::string& e : escritos) EXPECT_FALSE(fs::exists(pasta / e)) << e;
    EXPECT_TRUE(fs::exists(pasta / "ACERTO_OC1004.PDF"));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RomaneioEmail,
    ::testing::Values(
        CasoRomaneioEmail{"TheReportDesignAttachesItsPdf", true, true, {}, {"ACERTO_OC1004.PDF", "ROMANEIO_DE_ABATE_ACERTO_OC1004.PDF"}},
        CasoRomaneioEmail{"ATextLayoutAttachesTheListedLotsInOrder", true, false, {2232, 2231},
                          {"ACERTO_OC1004.PDF", "ROMANEIO_DE_ABATE_ACERTO_OC1004LOTE_2231.txt",
                           "ROMANEIO_DE_ABATE_ACERTO_OC1004LOTE_2232.txt"}},
        CasoRomaneioEmail{"ATextLayoutAttachesOnlyTheLotsOfTheList", true, false, {2232},
                          {"ACERTO_OC1004.PDF", "ROMANEIO_DE_ABATE_ACERTO_OC1004LOTE_2232.txt"}},
        CasoRomaneioEmail{"ATextLayoutWithAnEmptyListAttachesNoRomaneio", true, false, {}, {"ACERTO_OC1004.PDF"}},
        CasoRomaneioEmail{"TheBoxUncheckedSendsTheStatementAlone", false, true, {2231}, {"ACERTO_OC1004.PDF"}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Acerto, StatementAHeaderNamesTheSellerAndFarmOfTheLotsPens) {
    // the cattle penned in lot 3 came in on another seller's and farm's receiving
    Sql("UPDATE ORVEX_PEC.RECEBIMENTO_GADO SET ID_PROPRIEDADE_RURAL = 2202, ID_ENTIDADE_PROPRIETARIO = 2202 "
        "WHERE ID_RECEBIMENTO_GADO = 2231");
    const print::Document d = Janela(1004).DocumentoAcerto();
    EXPECT_EQ(Texto(d, "PECUARISTA"), Valor("SELECT NOME FROM ORVEX_VEN.ENTIDADE WHERE ID_ENTIDADE = 2202").AsString());
    EXPECT_EQ(Texto(d, "PROPRIEDADE_RURAL"),
              Valor("SELECT DESCRICAO FROM ORVEX_PEC.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = 2202").AsString());
}

TEST(NomeEstadoAcerto, NamesTheStatesByTheirCodes) {
    const std::pair<const char*, const char*> casos[] = {
        {"GO", "Goiás"}, {"MS", "Mato Grosso do Sul"}, {"SP", "São Paulo"}, {"XX", "XX"}, {"", ""}};
    for (const auto& [uf, nome] : casos) EXPECT_EQ(NomeEstado(uf), nome) << uf;
}

TEST_F(Acerto, StatementAListsTheFetusWeighingsOfItsFirstLotWithoutTheReversedOnes) {
    Sql("INSERT INTO ORVEX_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, ID_LOTE_ABATE, SEQUENCIA_ABATE) VALUES (2260, 2231, 7)");
    Sql("INSERT INTO ORVEX_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, ID_LOTE_ABATE, SEQUENCIA_ABATE) VALUES (2261, 2231, 3)");
    Sql("INSERT INTO ORVEX_PEC.PESAGEM_FETO (ID_PESAGEM_FETO, ID_REGISTRO_ABATE, PESO, TARA) VALUES (2260, 2260, 12.5, 0.5)");
    Sql("INSERT INTO ORVEX_PEC.PESAGEM_FETO (ID_PESAGEM_FETO, ID_REGISTRO_ABATE, PESO, TARA) VALUES (2261, 2261, 8, 0.25)");
    Sql("INSERT INTO ORVEX_PEC.PESAGEM_FETO (ID_PESAGEM_FETO, ID_REGISTRO_ABATE, PESO, TARA, DATA_ESTORNO) "
        "VALUES (2262, 2261, 9, 0.25, SYSDATE)");
    const print::Document d = Janela(1004).DocumentoAcerto();
    EXPECT_EQ(Texto(d, "lblPesagemFeto"), "Pesagem Feto");
    // in slaughter order, then the totals of net and gross
    EXPECT_EQ(Texto(d, "PesagemFetoSEQUENCIA0"), "3");
    EXPECT_EQ(Texto(d, "PesagemFetoPESO_BRUTO0"), "8,250");
    EXPECT_EQ(Texto(d, "PesagemFetoSEQUENCIA1"), "7");
    EXPECT_EQ(Texto(d, "PesagemFetoPESO_LIQUIDO2"), "20,500");
    EXPECT_EQ(Texto(d, "PesagemFetoPESO_BRUTO2"), "21,250");
    EXPECT_EQ(Texto(d, "PesagemFetoSEQUENCIA3"), "<nenhum>");
}

TEST_F(Acerto, StatementAListsThePayeeAccountsOrElseEveryAccountOfTheOwner) {
    Sql("UPDATE ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET CONTA_BANCARIA_FAVORECIDO = 1 WHERE CODIGO_EMPRESA = 1");
    print::Document d = Janela(1004).DocumentoAcerto();
    // no payee account on the order: the owner's two accounts under their own names
    EXPECT_EQ(Textos(d, "lblContas"), std::vector<std::string>{"Contas Bancárias:"});
    EXPECT_EQ(Texto(d, "ContasTIPO0"), "Corrente");
    EXPECT_EQ(Texto(d, "ContasTIPO1"), "Poupança");
    EXPECT_EQ(Texto(d, "ContasFAVORECIDO0"), "JOÃO BATISTA FERREIRA");
    Sql("INSERT INTO ORVEX_PEC.ACERTO_CONTA_BANCARIA (ID_ACERTO_CONTA_BANCARIA, ID_ORDEM_COMPRA_GADO, "
        "ID_CONTA_CORRENTE_ENTIDADE) VALUES (2260, 1004, 2201)");
    d = Janela(1004).DocumentoAcerto();
    EXPECT_EQ(Texto(d, "ContasCONTA0"), "56789");
    EXPECT_EQ(Texto(d, "ContasFAVORECIDO0"), "João Batista Ferreira");
    EXPECT_EQ(Texto(d, "ContasCONTA1"), "<nenhum>");
    Sql("UPDATE ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET CONTA_BANCARIA_FAVORECIDO = 0 WHERE CODIGO_EMPRESA = 1");
    EXPECT_EQ(Texto(Janela(1004).DocumentoAcerto(), "lblContas"), "<nenhum>");
}

// 50 fetus weighings and 30 payee accounts do not fit under the statement's totals: they go on
// across pages after them, each list's heading again on its continued page, every line above
// the page footer and none left out.
TEST_F(Acerto, StatementAPrintsEveryFetusWeighingAndAccountAcrossPages) {
    Sql("UPDATE ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET CONTA_BANCARIA_FAVORECIDO = 1 WHERE CODIGO_EMPRESA = 1");
    for (int i = 0; i < 50; ++i) {
        const std::string r = std::to_string(27100 + i);
        Sql("INSERT INTO ORVEX_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, ID_LOTE_ABATE, SEQUENCIA_ABATE) VALUES (" + r +
            ", 2231, " + std::to_string(i + 1) + ")");
        Sql("INSERT INTO ORVEX_PEC.PESAGEM_FETO (ID_PESAGEM_FETO, ID_REGISTRO_ABATE, PESO, TARA) VALUES (" + r + ", " +
            r + ", 10, 0.5)");
    }
    for (int i = 0; i < 30; ++i) {
        const std::string c = std::to_string(27200 + i);
        Sql("INSERT INTO ORVEX_FIN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, ID_ENTIDADE, CODIGO_BANCO, "
            "AGENCIA, CONTA, TIPO_CONTA, NOME) VALUES (" + c + ", 2201, 341, '1234', 'C" + c + "', 1, 'Favorecido " +
            std::to_string(i) + "')");
        Sql("INSERT INTO ORVEX_PEC.ACERTO_CONTA_BANCARIA (ID_ACERTO_CONTA_BANCARIA, ID_ORDEM_COMPRA_GADO, "
            "ID_CONTA_CORRENTE_ENTIDADE) VALUES (" + c + ", 1004, " + c + ")");
    }
    const print::Document d = Janela(1004).DocumentoAcerto();
    ASSERT_GE(d.PageCount(), 2);
    // the closing figures print as before, once
    EXPECT_EQ(Textos(d, "VALOR_TOTAL_GERAL"), std::vector<std::string>{"111.674,65"});
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(Textos(d, "PesagemFetoSEQUENCIA" + std::to_string(i)), std::vector<std::string>{std::to_string(i + 1)});
        EXPECT_EQ(Textos(d, "PesagemFetoPESO_BRUTO" + std::to_string(i)), std::vector<std::string>{"10,500"});
    }
    EXPECT_EQ(Textos(d, "PesagemFetoPESO_LIQUIDO50"), std::vector<std::string>{"500,000"});
    EXPECT_EQ(Textos(d, "PesagemFetoPESO_BRUTO50"), std::vector<std::string>{"525,000"});
    EXPECT_EQ(Texto(d, "PesagemFetoSEQUENCIA51"), "<nenhum>");
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(Textos(d, "ContasCONTA" + std::to_string(i)), std::vector<std::string>{"C" + std::to_string(27200 + i)});
        EXPECT_EQ(Textos(d, "ContasFAVORECIDO" + std::to_string(i)),
                  std::vector<std::string>{Valor("SELECT NOME FROM ORVEX_VEN.ENTIDADE WHERE ID_ENTIDADE = 2201").AsString()});
    }
    EXPECT_EQ(Texto(d, "ContasCONTA30"), "<nenhum>");
    // every body text above the footer's 6 mm over the 10 mm margin; each list's heading once per
    // page it prints on, the weighings before the accounts
    const double rodape = 297 - 10 - 6;
    int ultimaPaginaFeto = -1, primeiraPaginaContas = -1;
    std::vector<int> titulosFeto(d.Pages.size()), titulosContas(d.Pages.size());
    std::vector<int> linhasFeto(d.Pages.size()), linhasContas(d.Pages.size());
    for (size_t p = 0; p < d.Pages.size(); ++p)
        for (const print::Item& i : d.Pages[p].items)
            if (const auto* t = std::get_if<print::TextItem>(&i)) {
                if (t->y < rodape) {
                    EXPECT_LE(t->y + t->height, rodape + 1e-9) << t->name << " on page " << p + 1;
                }
                const int pagina = static_cast<int>(p);
                if (t->name == "lblPesagemFeto") ++titulosFeto[p];
                if (t->name == "lblContas") ++titulosContas[p];
                if (t->name.rfind("PesagemFetoSEQUENCIA", 0) == 0) ++linhasFeto[p], ultimaPaginaFeto = pagina;
                if (t->name.rfind("ContasCONTA", 0) == 0) {
                    ++linhasContas[p];
                    if (primeiraPaginaContas < 0) primeiraPaginaContas = pagina;
                }
            }
    EXPECT_LE(ultimaPaginaFeto, primeiraPaginaContas);
    for (size_t p = 0; p < d.Pages.size(); ++p) {
        EXPECT_EQ(titulosFeto[p], linhasFeto[p] > 0 ? 1 : 0) << "page " << p + 1;
        EXPECT_EQ(titulosContas[p], linhasContas[p] > 0 ? 1 : 0) << "page " << p + 1;
    }
    EXPECT_GT(std::count_if(linhasFeto.begin(), linhasFeto.end(), [](int n) { return n > 0; }), 1);
}

TEST_F(Acerto, FreightCommissionAndGuideFeesAddToTheTotalWhenTheCompanyPrintsThem) {
    Sql("INSERT INTO ORVEX_FIN.ESPECIE_COMISSAO (CODIGO_ESPECIE_COMISSAO, DESCRICAO, OPERACAO) VALUES (2260, 'Crédito', 'C')");
    Sql("INSERT INTO ORVEX_FIN.ESPECIE_COMISSAO (CODIGO_ESPECIE_COMISSAO, DESCRICAO, OPERACAO) VALUES (2261, 'Débito', 'D')");
    const char* const entradas[] = {
        // the agent's commission: 100 credited, 30 debited; one already invoiced stays out
        "2260, 10, 'CG', 2260, 2231, NULL, NULL, NULL, 100", "2261, 10, 'CG', 2261, 2231, NULL, NULL, NULL, 30",
        "2262, 10, 'CG', 2260, 2231, NULL, NULL, 1, 999",
        // freight naming the receiving, and freight naming the settlement's invoice
        "2263, 7, 'FG', 2260, NULL, 2231, '2231', NULL, 200", "2264, 7, 'FG', 2260, NULL, NULL, '9001', NULL, 50"};
    for (const char* e : entradas)
        Sql(std::string("INSERT INTO ORVEX_VEN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, ID_TIPO_ENTIDADE, TIPO, "
                        "CODIGO_ESPECIE_COMISSAO, ID_ACERTO, ID_RECEBIMENTO_GADO, DOCUMENTO, SEQUENCIAL_NOTA_SAIDA, VALOR) "
                        "VALUES (") + e + ")");
    Sql("INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA) VALUES (2260, 9001)");
    Sql("INSERT INTO ORVEX_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA, TIPO_NOTA) VALUES (2231, 2260, 'N')");
    Sql("INSERT INTO ORVEX_PEC.GTA (ID_GTA, ID_RECEBIMENTO_GADO, NUMERO_GTA, VALOR_GTA) VALUES (2260, 2231, '5501', 80)");
    EXPECT_EQ(Texto(Janela(1004).DocumentoAcerto(), "VALOR_FRETE"), "<nenhum>");  // not printed by default
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET IMPR_FRETE_COMISS_DESPESA_GTA = 1 WHERE CODIGO_EMPRESA = 1");
    const print::Document d = Janela(1004).DocumentoAcerto();
    EXPECT_EQ(Texto(d, "VALOR_COMISSAO"), "70,00");
    EXPECT_EQ(Texto(d, "VALOR_FRETE"), "250,00");
    EXPECT_EQ(Texto(d, "VALOR_GTA"), "80,00");
    EXPECT_EQ(Texto(d, "VALOR_TOTAL_GERAL"), "112.074,65");
}

// Order 1004's settlement 2231 (a natural person's) with its own invoice of 20 head, and what
// each case adds; the company charges 0.1 % Fundepec and 0.05 % Fundeinfra of the list price
// of 3200 in the farm's state.
struct CasoFundos {
    const char* nome;
    std::vector<std::string> sql;
    const char *fundepec, *fundeinfra, *totalGeral;
};

class FundosAcerto : public Acerto, public ::testing::WithParamInterface<CasoFundos> {};

TEST_P(FundosAcerto, ComeFromTheSettlementsInvoiceItems) {
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET ALIQUOTA_FUNDEPEC = 0.1, ALIQUOTA_FUNDEINFRA = 0.05 WHERE CODIGO_EMPRESA = 1");
    Sql("INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA) VALUES (2260, 9001)");
    Sql("UPDATE ORVEX_PEC.ACERTO SET SEQUENCIAL_NOTA_ENTRADA = 2260 WHERE ID_ACERTO = 2231");
    Sql("INSERT INTO ORVEX_PEC.ITEM_ESPECIE_NOTA (ID_ITEM_ESPECIE_NOTA, SEQUENCIAL_NOTA_ENTRADA, ID_ESPECIE_GADO, QUANTIDADE) "
        "VALUES (2260, 2260, 1, 20)");
    for (const std::string& sql : GetParam().sql) Sql(sql);
    const print::Document d = Janela(1004).DocumentoAcerto();
    EXPECT_EQ(Texto(d, "VALOR_FUNDEPEC"), GetParam().fundepec);
    EXPECT_EQ(Texto(d, "VALOR_FUNDEINFRA"), GetParam().fundeinfra);
    EXPECT_EQ(Texto(d, "VALOR_TOTAL_GERAL"), GetParam().totalGeral);
}

const char* const kValoresProprios =
    "UPDATE ORVEX_PEC.ITEM_ESPECIE_NOTA SET VALOR_UNIT_PAUTA_FUNDEPEC = 3000, VALOR_UNIT_PAUTA_FUNDEINFRA = 1000 "
    "WHERE ID_ITEM_ESPECIE_NOTA = 2260";
const char* const kAliquotasAcerto =
    "UPDATE ORVEX_PEC.ACERTO SET ALIQUOTA_FUNDEPEC = 0.2, ALIQUOTA_FUNDEINFRA = 0.5 WHERE ID_ACERTO = 2231";

INSTANTIATE_TEST_SUITE_P(
    Casos, FundosAcerto,
    ::testing::Values(
        // the items carry no list value of their own: 20 head at 3200 at the company's rates
        CasoFundos{"TheSpeciesListPriceAtTheCompanysRate", {}, "64,00", "32,00", "111.578,65"},
        // 20 x 3000 x 0.2 % and 20 x 1000 x 0.5 %
        CasoFundos{"TheItemsOwnValueAtTheSettlementsRate", {kValoresProprios, kAliquotasAcerto}, "120,00", "100,00",
                   "111.454,65"},
        // a settlement without rates of its own falls back on the list price and the company
        CasoFundos{"WithoutTheSettlementsRateTheListPrice", {kValoresProprios}, "64,00", "32,00", "111.578,65"},
        // a legal person's settlement of the same order adds its invoices' 10 head: 3200 x 10 x 0.1 %
        CasoFundos{"BothKindsOfPersonAddUp",
                   {"INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, CANCELADO, ACERTO_PESSOA_JURIDICA) "
                    "VALUES (2262, 1004, 0, 1)",
                    "INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA) VALUES (2262, 9002)",
                    "INSERT INTO ORVEX_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA) VALUES (2262, 2262)",
                    "INSERT INTO ORVEX_PEC.ITEM_ESPECIE_NOTA (ID_ITEM_ESPECIE_NOTA, SEQUENCIAL_NOTA_ENTRADA, "
                    "ID_ESPECIE_GADO, QUANTIDADE) VALUES (2262, 2262, 1, 10)"},
                   "96,00", "48,00", "111.530,65"},
        // a cancelled settlement's invoice counts for nothing
        CasoFundos{"ACancelledSettlementCountsNot",
                   {"UPDATE ORVEX_PEC.ITEM_ESPECIE_NOTA SET QUANTIDADE = 0 WHERE ID_ITEM_ESPECIE_NOTA = 2260",
                    "INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, CANCELADO, SEQUENCIAL_NOTA_ENTRADA) "
                    "VALUES (2262, 1004, 1, 2262)",
                    "INSERT INTO ORVEX_PEC.ITEM_ESPECIE_NOTA (ID_ITEM_ESPECIE_NOTA, SEQUENCIAL_NOTA_ENTRADA, "
                    "ID_ESPECIE_GADO, QUANTIDADE) VALUES (2262, 2262, 1, 10)"},
                   "0,00", "0,00", "111.674,65"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Acerto, StatementBSumsEachGroupByQualityAndByAge) {
    Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, NUMERO_LOTE, SEQUENCIA, DATA) "
        "VALUES (2290, 2230, 8, 2, TRUNC(SYSDATE) - 10)");
    Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, QUANTIDADE, PESO, PESO_LIQUIDO, "
        "ID_CLASSIFICACAO_PESAGEM, ID_TIPIFICACAO_GADO, ID_QUALIDADE_CARCACA, TIPO_PESO, VALOR_UNITARIO, ESPECIE_PAUTA) "
        "VALUES (2290, 2290, 4, 1200, 1200, 2205, 2201, 1, 'M', 250, 2)");
    Sql("INSERT INTO ORVEX_PEC.IDADE (ID_IDADE, CODIGO_IDADE, DESCRICAO) VALUES (2260, 'B', '24 a 36 meses')");
    Sql("INSERT INTO ORVEX_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, PESO1, PESO2) VALUES (2260, 2290, 150, 145)");
    Sql("INSERT INTO ORVEX_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, ID_LOTE_ABATE, SEQUENCIA_ABATE, ID_CARCACA_PESAGEM, ID_IDADE) "
        "VALUES (2262, 2290, 1, 2260, 2260)");
    Sql("INSERT INTO ORVEX_PEC.PESAGEM_FETO (ID_PESAGEM_FETO, ID_REGISTRO_ABATE, PESO, TARA) VALUES (2263, 2262, 10, 1.5)");
    const print::Document d = Janela(2230).DocumentoAcerto();
    // lot 8's fetus weighing under its group alone, with the totals line
    EXPECT_EQ(Textos(d, "lblPesagemFeto"), std::vector<std::string>{"Pesagem Feto"});
    EXPECT_EQ(Textos(d, "PesagemFeto0_0"), std::vector<std::string>{"1"});
    EXPECT_EQ(Textos(d, "PesagemFeto0_3"), std::vector<std::string>{"11,500"});
    EXPECT_EQ(Textos(d, "PesagemFeto1_1"), std::vector<std::string>{"10,000"});
    // the second group, lot 8: four head of 1200 kg, all of one quality
    const std::vector<std::string> qualidade = {Texto(d, "ResumoQualidade0_1"), Texto(d, "ResumoQualidade0_2"),
                                                Texto(d, "ResumoQualidade0_3"), Texto(d, "ResumoQualidade0_4"),
                                                Texto(d, "ResumoQualidade0_5")};
    EXPECT_EQ(qualidade, (std::vector<std::string>{"4,0", "100", "1.200,00", "300,00", "20,00"}));
    // one registration of 150 + 145 kg in its age band
    EXPECT_EQ(Texto(d, "ResumoIdade0_0"), "24 a 36 meses");
    EXPECT_EQ(Texto(d, "ResumoIdade0_3"), "295,00");
    EXPECT_EQ(Texto(d, "ResumoIdade0_5"), "19,67");
    // the bands follow their starting month, whatever their codes
    Sql("UPDATE ORVEX_PEC.IDADE SET MESES_INICIO = 24 WHERE ID_IDADE = 2260");
    Sql("INSERT INTO ORVEX_PEC.IDADE (ID_IDADE, CODIGO_IDADE, DESCRICAO, MESES_INICIO) VALUES (2261, 'C', '12 a 24 meses', 12)");
    Sql("INSERT INTO ORVEX_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, PESO1, PESO2) VALUES (2261, 2290, 120, 118)");
    Sql("INSERT INTO ORVEX_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, ID_LOTE_ABATE, SEQUENCIA_ABATE, ID_CARCACA_PESAGEM, ID_IDADE) "
        "VALUES (2263, 2290, 2, 2261, 2261)");
    const print::Document e = Janela(2230).DocumentoAcerto();
    EXPECT_EQ(Texto(e, "ResumoIdade0_0"), "12 a 24 meses");
    EXPECT_EQ(Texto(e, "ResumoIdade0_3"), "238,00");
    EXPECT_EQ(Texto(e, "ResumoIdade1_0"), "24 a 36 meses");
    EXPECT_EQ(Textos(d, "lblResumoIdade"), std::vector<std::string>{"Resumo por Idade do Animal"});
}

// A group with more lines than a page holds: 45 fetus weighings, 12 qualities and 12 age bands
// all print, the weighings' totals line last, each table's heading again on its continued page.
TEST_F(Acerto, StatementBPrintsEveryLineOfItsGroupsTables) {
    Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, NUMERO_LOTE, SEQUENCIA, DATA) "
        "VALUES (2790, 2230, 8, 2, TRUNC(SYSDATE) - 10)");
    for (int i = 0; i < 12; ++i) {
        const std::string n = std::to_string(2770 + i), d = (i < 9 ? "0" : "") + std::to_string(i + 1);
        Sql("INSERT INTO ORVEX_PEC.QUALIDADE_CARCACA (ID_QUALIDADE_CARCACA, DESCRICAO) VALUES (" + n + ", 'Q" + d + "')");
        Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, QUANTIDADE, PESO, PESO_LIQUIDO, "
            "ID_CLASSIFICACAO_PESAGEM, ID_TIPIFICACAO_GADO, ID_QUALIDADE_CARCACA, TIPO_PESO, VALOR_UNITARIO, ESPECIE_PAUTA) "
            "VALUES (" + n + ", 2790, 1, 300, 300, 2205, 2201, " + n + ", 'M', 250, 2)");
        Sql("INSERT INTO ORVEX_PEC.IDADE (ID_IDADE, CODIGO_IDADE, DESCRICAO, MESES_INICIO) VALUES (" + n + ", 'I" + d +
            "', 'Idade " + d + "', " + std::to_string(i) + ")");
    }
    for (int i = 0; i < 45; ++i) {
        const std::string r = std::to_string(2700 + i);
        Sql("INSERT INTO ORVEX_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, ID_LOTE_ABATE, SEQUENCIA_ABATE, ID_IDADE) VALUES (" +
            r + ", 2790, " + std::to_string(i + 1) + ", " + std::to_string(2770 + i % 12) + ")");
        Sql("INSERT INTO ORVEX_PEC.PESAGEM_FETO (ID_PESAGEM_FETO, ID_REGISTRO_ABATE, PESO, TARA) VALUES (" + r + ", " + r +
            ", 10, 1)");
    }
    const print::Document d = Janela(2230).DocumentoAcerto();
    for (int i = 0; i < 45; ++i) {
        const std::string linha = "PesagemFeto" + std::to_string(i) + "_";
        EXPECT_EQ(Textos(d, linha + "0"), std::vector<std::string>{std::to_string(i + 1)}) << i;
        EXPECT_EQ(Textos(d, linha + "3"), std::vector<std::string>{"11,000"}) << i;
    }
    EXPECT_EQ(Textos(d, "PesagemFeto45_0"), std::vector<std::string>{""});
    EXPECT_EQ(Textos(d, "PesagemFeto45_1"), std::vector<std::string>{"450,000"});
    EXPECT_EQ(Textos(d, "PesagemFeto45_3"), std::vector<std::string>{"495,000"});
    for (int i = 0; i < 12; ++i) {
        const std::string d2 = (i < 9 ? "0" : "") + std::to_string(i + 1);
        EXPECT_EQ(Texto(d, "ResumoQualidade" + std::to_string(i) + "_0"), "Q" + d2);
        EXPECT_EQ(Texto(d, "ResumoQualidade" + std::to_string(i) + "_2"), "8");  // 1 of 12 head
        EXPECT_EQ(Texto(d, "ResumoIdade" + std::to_string(i) + "_0"), "Idade " + d2);
        EXPECT_EQ(Texto(d, "ResumoIdade" + std::to_string(i) + "_1"), i < 9 ? "4,0" : "3,0");  // 45 over 12 bands
    }
    // the 46 lines of 4 mm do not fit under the group's header and region: they go on overleaf,
    // under the table's heading again, and every line stays above the page footer
    int titulos = 0;
    for (const print::Page& p : d.Pages)
        for (const print::Item& i : p.items)
            if (const auto* t = std::get_if<print::TextItem>(&i)) {
                if (t->name == "lblPesagemFeto") ++titulos;
                if (t->name.rfind("PesagemFeto", 0) == 0 || t->name.rfind("Resumo", 0) == 0) {
                    EXPECT_LE(t->y + t->height, p.height - 10 - 6 + 1e-9) << t->name;
                }
            }
    EXPECT_EQ(titulos, 2);
}

}  // namespace
