// The print buttons of the billed-invoice list on a romaneio of two generated invoices and a
// cancelled one: which invoices reach the NF-e writer and the print entries, the first form
// number, and what each button says when nothing is selected or no entry is configured.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/ProcedimentosImpressao.h"
#include "framework/tests/AmbienteModulo.h"
#include "invoices/outgoing/NotaAvulsa.h"
#include "invoices/outgoing/NotaFaturada.h"
#include "invoices/outgoing/NotaFaturadaBoletos.h"
#include "invoices/outgoing/NotaFaturadaDocumento.h"
#include "invoices/outgoing/NotaFaturadaImprime.h"
#include "invoices/outgoing/NotaFaturadaMensagem.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/print/Document.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"

namespace impressao_nota_faturada_test {

// What the NF-e writer was handed.
struct Geracao {
    std::vector<int> notas;
    double numeroInicial = 0;
    std::string tipo;
};

class ImpressaoNotasFaturadas : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        // Romaneio 7450 of company 1 ("OUTR"): invoices 451 and 452 generated, 453 cancelled.
        Sql("UPDATE ORVEX_FIS.EMPRESA SET RAMO_ATIVIDADE = 'OUTR' WHERE CODIGO_EMPRESA = 1");
        Sql("INSERT INTO ORVEX_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, GERA_DOC_SEM_VALIDADE_FISCAL)"
            " VALUES (7455, 'Venda', 0)");
        Sql("INSERT INTO ORVEX_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (7450, 1)");
        for (int n : {7451, 7452, 7453})
            Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, CODIGO_CLIENTE,"
                " SEQUENCIAL_ROMANEIO, SEQUENCIAL_CATEGORIA_PEDIDO, SITUACAO, DATA_EMISSAO, VALOR_TOTAL) VALUES (" +
                std::to_string(n) + ", " + std::to_string(n - 7000) + ", 1, 3301, 7450, 7455, '" +
                (n == 7453 ? "C" : "G") + "', TRUNC(SYSDATE), 100)");
        Sql("UPDATE ORVEX.CONFIG_ORVEX SET IMPRIME_NOTA_SAIDA = 'ImprimeNotaTeste', IMPRIME_DUPLICATA = 'ImprimeDuplicataTeste'");
        GeraNFeNotasFaturadas = [this](ui::Component*, const std::array<int, 200>& notas, int quantidade, double inicial,
                                       const std::string& tipo) {
            Geracao g{{notas.begin(), notas.begin() + quantidade}, inicial, tipo};
            geracoes.push_back(g);
        };
        VisualizaDocumentoNotaFaturada = [this](const print::Document& d) {
            ++documentos;
            documento = d;
        };
    }
    void TearDown() override {
        GeraNFeNotasFaturadas = nullptr;
        VisualizaDocumentoNotaFaturada = nullptr;
        for (const char* nome : {"ImprimeNotaTeste", "ImprimeDuplicataTeste"})
            ProcedimentosImpressao<ui::Form&, double>::Modulo().Remove(nome);
        if (lista) lista->Free();
        ModuloCarregadoTest::TearDown();
    }

    // The list on romaneio 7450, as the manual invoice list creates it, with the switches of
    // the case; every invoice but the cancelled one marked unless told otherwise.
    faturadas::TF_Nota_Faturada& Lista(int nfe, int ambiente, double formulario) {
        lista = ui::Create<TF_Nota_Avulsa>(&ModuleApplication());
        faturadas::TF_Nota_Faturada& l = *F_Nota_Faturada;
        l.romaneio = LeRomaneioFaturamento(7450);
        l.Ativa_Query(7450);
        l.utiliza_nfe = nfe;
        l.tipo_ambiente = ambiente;
        l.controla_formulario = formulario;
        for (int n : {7451, 7452}) Marca(l, n);
        return l;
    }
    // A button's handler as the dispatcher runs it (the list itself is never shown).
    static void Clica(faturadas::TF_Nota_Faturada& l, void (faturadas::TF_Nota_Faturada::*botao)(ui::Component*)) {
        try {
            (l.*botao)(nullptr);
        } catch (const core::Abort&) {
        }
    }
    void Marca(faturadas::TF_Nota_Faturada& l, int nota) {
        ASSERT_TRUE(l.Q_Nota_Fiscal.Locate("SEQUENCIAL_NOTA_SAIDA", core::Variant(static_cast<int64_t>(nota))));
        l.DBGrid1->SelectedRows().SetCurrentRowSelected(true);
    }
    // The invoice entry records what the window held when it was called.
    void RegistraNota() {
        RegistraProcedimentoImpressao("ImprimeNotaTeste", [this](ui::Form& janela, double) {
            auto& l = dynamic_cast<faturadas::TF_Nota_Faturada&>(janela);
            chamadas.push_back(l.clausula_in + "@" + core::text::FloatToStr(l.numero_nota_inicial));
        });
    }

    TF_Nota_Avulsa* lista = nullptr;
    std::vector<Geracao> geracoes;
    std::vector<std::string> chamadas;
    int documentos = 0;
    print::Document documento;
};

struct CasoRoteiro {
    const char* nome;
    int nfe, ambiente;
    double formulario;
    bool semValidade;              // 7452's category makes documents without fiscal validity
    bool soCancelada;              // only the cancelled invoice marked
    std::vector<int> geradas;      // handed to the NF-e writer; empty: not called
    std::vector<std::string> chamadas;  // of the invoice entry
    int documentos;
};
class RoteiroImpressaoNota : public ImpressaoNotasFaturadas, public ::testing::WithParamInterface<CasoRoteiro> {};

TEST_P(RoteiroImpressaoNota, TheSwitchesChooseWriterEntryAndPreview) {
    const CasoRoteiro& c = GetParam();
    if (c.semValidade) {
        Sql("INSERT INTO ORVEX_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, GERA_DOC_SEM_VALIDADE_FISCAL)"
            " VALUES (7456, 'Remessa', 1)");
        Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET SEQUENCIAL_CATEGORIA_PEDIDO = 7456 WHERE SEQUENCIAL_NOTA_SAIDA = 7452");
    }
    RegistraNota();
    auto& l = Lista(c.nfe, c.ambiente, c.formulario);
    if (c.soCancelada) l.DBGrid1->SelectedRows().Clear();
    Marca(l, 7453);  // cancelled: never printed
    Clica(l, &faturadas::TF_Nota_Faturada::b_imprime_notaClick);
    std::vector<int> geradas;
    for (const auto& g : geracoes) {
        geradas = g.notas;
        EXPECT_EQ(g.numeroInicial, -1);
        EXPECT_EQ(g.tipo, "F");
    }
    EXPECT_EQ(geracoes.size(), c.geradas.empty() ? 0u : 1u);
    EXPECT_EQ(geradas, c.geradas);
    EXPECT_EQ(chamadas, c.chamadas);
    EXPECT_EQ(documentos, c.documentos);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RoteiroImpressaoNota,
    ::testing::Values(
        // homologation: the writer and the entry
        CasoRoteiro{"TestEnvironment", 1, 2, 0, false, false, {7451, 7452}, {"7451,7452@0"}, 0},
        // production: the writer only
        CasoRoteiro{"Production", 1, 1, 0, false, false, {7451, 7452}, {}, 0},
        // production: an invoice without fiscal validity goes to the preview, not the writer
        CasoRoteiro{"ProductionWithoutFiscalValidity", 1, 1, 0, true, false, {7451}, {}, 1},
        CasoRoteiro{"WithoutNFe", 0, 0, 0, false, false, {}, {"7451,7452@0"}, 0},
        // only cancelled invoices: nothing for the writer, the entry still called
        CasoRoteiro{"OnlyCancelled", 1, 2, 0, false, true, {}, {"@0"}, 0},
        // a negative form control gathers the invoices and prints nothing
        CasoRoteiro{"NegativeFormControl", 1, 2, -1, false, false, {}, {}, 0}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ImpressaoNotasFaturadas, NumberedFormsStartAtTheNumberTypedOnceConfirmed) {
    Sql("DELETE FROM ORVEX_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1");
    Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (1, 120)");
    RegistraNota();
    auto& l = Lista(1, 2, 1);
    double oferecido = 0;
    pessoa.OnModal("TF_Numero_Nota", [&](ui::Form& f) {
        auto* numero = dynamic_cast<ui::CurrencyEdit*>(f.FindComponent("CurrencyEdit1"));
        oferecido = numero->Value();
        numero->SetValue(500);
        ui::Dispatch::Click(*dynamic_cast<ui::SpeedButton*>(f.FindComponent("B_OK")));
    });
    pessoa.ExpectMessage("A última Nota de Saída impressa foi a 121\rConfirma a Impressão da Nota de número: 500?",
                         ui::mrYes);
    Clica(l, &faturadas::TF_Nota_Faturada::b_imprime_notaClick);
    EXPECT_EQ(oferecido, 121);
    ASSERT_EQ(geracoes.size(), 1u);
    EXPECT_EQ(geracoes[0].numeroInicial, 500);
    EXPECT_EQ(chamadas, (std::vector<std::string>{"7451,7452@500"}));
}

TEST_F(ImpressaoNotasFaturadas, ARefusedNumberPrintsNothing) {
    RegistraNota();
    auto& l = Lista(1, 2, 1);
    pessoa.OnModal("TF_Numero_Nota", [&](ui::Form& f) {
        dynamic_cast<ui::CurrencyEdit*>(f.FindComponent("CurrencyEdit1"))->SetValue(500);
        ui::Dispatch::Click(*dynamic_cast<ui::SpeedButton*>(f.FindComponent("B_OK")));
    });
    pessoa.ExpectMessageContaining("Confirma a Impressão da Nota de número: 500?", ui::mrNo);
    Clica(l, &faturadas::TF_Nota_Faturada::b_imprime_notaClick);
    EXPECT_TRUE(geracoes.empty());
    EXPECT_TRUE(chamadas.empty());
}

TEST_F(ImpressaoNotasFaturadas, WithoutEntriesEachButtonSaysSo) {
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET IMPRIME_NOTA_SAIDA = NULL, IMPRIME_DUPLICATA = 'NaoExiste'");
    auto& l = Lista(1, 2, 0);
    pessoa.ExpectMessage("Não foi possível executar a impressão da(s) nota(s)!");
    pessoa.ExpectMessage("Não foi possível executar a impressão da(s) duplicata(s)!");
    Clica(l, &faturadas::TF_Nota_Faturada::b_imprime_notaClick);
    EXPECT_EQ(geracoes.size(), 1u);  // the NF-e file is written all the same
    Marca(l, 7451);                  // the list was read again: nothing is marked any more
    Clica(l, &faturadas::TF_Nota_Faturada::b_imprime_duplicataClick);
}

TEST_F(ImpressaoNotasFaturadas, NothingMarkedIsRefused) {
    auto& l = Lista(1, 2, 0);
    l.DBGrid1->SelectedRows().Clear();
    pessoa.ExpectMessage("ATENÇÃO: É necessário selecionar a(s) nota(s) !");
    pessoa.ExpectMessage("ATENÇÃO: É necessário selecionar a(s) duplicata(s) !");
    Clica(l, &faturadas::TF_Nota_Faturada::b_imprime_notaClick);
    Clica(l, &faturadas::TF_Nota_Faturada::b_imprime_duplicataClick);
    EXPECT_TRUE(geracoes.empty());
}

TEST_F(ImpressaoNotasFaturadas, TheDuplicataEntryGetsEveryMarkedInvoice) {
    std::vector<double> chave1;
    bool verificou = true;
    std::string clausula;
    RegistraProcedimentoImpressao("ImprimeDuplicataTeste", [&](ui::Form& janela, double) {
        auto& l = dynamic_cast<faturadas::TF_Nota_Faturada&>(janela);
        clausula = l.clausula_in;
        verificou = l.VerificouCondEspeciais;
        auto rs = Sql("SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 1 ORDER BY NUMERO");
        for (const auto& linha : rs.rows) chave1.push_back(linha[0].AsFloat());
    });
    auto& l = Lista(1, 2, 0);
    l.VerificouCondEspeciais = true;
    Clica(l, &faturadas::TF_Nota_Faturada::b_imprime_duplicataClick);
    EXPECT_EQ(clausula, "7451,7452");
    EXPECT_EQ(chave1, (std::vector<double>{7451, 7452}));
    EXPECT_FALSE(verificou);
}

TEST_F(ImpressaoNotasFaturadas, TheSlipButtonOpensTheRomaneiosSlips) {
    auto& l = Lista(1, 2, 0);
    double romaneio = 0, empresa = 0;
    pessoa.OnModal("TF_Nota_Faturada_Detalhe_Impressao", [&](ui::Form& f) {
        auto& j = dynamic_cast<faturadas::TF_Nota_Faturada_Detalhe_Impressao&>(f);
        romaneio = j.Q_Nota->ParamByName("romaneio").AsFloat();
        empresa = j.Empresa;
        f.Close();
    });
    Clica(l, &faturadas::TF_Nota_Faturada::b_imprime_boletoClick);
    EXPECT_EQ(romaneio, 7450);
    EXPECT_EQ(empresa, 1);
}

TEST_F(ImpressaoNotasFaturadas, MoreThanTwoHundredInvoicesAreRefused) {
    // 199 more generated invoices: 201 with 7451 and 7452 (keys clear of the demo's invoices)
    for (int n = 97460; n < 97659; ++n)
        Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, CODIGO_CLIENTE,"
            " SEQUENCIAL_ROMANEIO, SEQUENCIAL_CATEGORIA_PEDIDO, SITUACAO, DATA_EMISSAO) VALUES (" +
            std::to_string(n) + ", " + std::to_string(n) + ", 1, 3301, 7450, 7455, 'G', TRUNC(SYSDATE))");
    auto& l = Lista(1, 2, 0);
    for (l.Q_Nota_Fiscal.First(); !l.Q_Nota_Fiscal.Eof(); l.Q_Nota_Fiscal.Next())
        if (l.Q_Nota_Fiscal.FieldByName("SITUACAO").AsString() == "G") l.DBGrid1->SelectedRows().SetCurrentRowSelected(true);
    ASSERT_EQ(l.DBGrid1->SelectedRows().Count(), 201);
    pessoa.ExpectMessage("ATENÇÃO: Selecione no máximo 200 notas!");
    Clica(l, &faturadas::TF_Nota_Faturada::b_imprime_notaClick);
    EXPECT_TRUE(geracoes.empty());
}

TEST_F(ImpressaoNotasFaturadas, TheDeliveryOrderListsTheRomaneiosInvoicesInEmissionOrPrinted) {
    Sql("INSERT INTO ORVEX_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, QUANTIDADE_CAIXA)"
        " VALUES (7455, '7455', 'LONA PRETA', 1)");
    for (int n : {7451, 7453})
        Sql("INSERT INTO ORVEX_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
            " SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO, CODIGO_UNIDADE_MEDIDA) VALUES (" +
            std::to_string(n) + ", " + std::to_string(n) + ", 7455, 12, 30, 7, 'UN')");
    auto& l = Lista(1, 2, 0);
    Clica(l, &faturadas::TF_Nota_Faturada::b_ordem_entregaClick);
    auto rs = Sql("SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 0 ORDER BY NUMERO");
    std::vector<double> chave0;
    for (const auto& linha : rs.rows) chave0.push_back(linha[0].AsFloat());
    EXPECT_EQ(chave0, (std::vector<double>{7451, 7452}));  // the cancelled one is no delivery
    ASSERT_EQ(documento.PageCount(), 1);
    const print::Page& p = documento.Pages[0];
    EXPECT_TRUE(p.HasText("Ordem de Entrega"));
    EXPECT_TRUE(p.HasText("LONA PRETA"));
    EXPECT_TRUE(p.HasText("451"));
    EXPECT_FALSE(p.HasText("453"));
    EXPECT_TRUE(p.HasText("Responsável pela Entrega"));
}

TEST_F(ImpressaoNotasFaturadas, ARomaneioWithoutDeliveriesSaysSo) {
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET SITUACAO = 'C' WHERE SEQUENCIAL_ROMANEIO = 7450");
    auto& l = Lista(1, 2, 0);
    pessoa.ExpectMessage("Não há ordens de entrega a serem impressas !");
    Clica(l, &faturadas::TF_Nota_Faturada::b_ordem_entregaClick);
    EXPECT_EQ(documentos, 0);
}

// A plant's order whose titles do not sum to its active invoices.
struct CasoConferencia {
    const char* nome;
    int travado;                // TRAVAR_FAT_VALOR_DIVERGENTE
    double titulos;             // the order's titles
    bool mesmoPedido;           // 7452 belongs to the same order as 7451
    const char* botao;          // pressed in the message window; nullptr: it must not show
    std::string segundaLinha;
    bool imprime;
};
class ConferenciaValorPedido : public ImpressaoNotasFaturadas, public ::testing::WithParamInterface<CasoConferencia> {};

TEST_P(ConferenciaValorPedido, APlantsOrderIsCheckedAgainstItsTitles) {
    const CasoConferencia& c = GetParam();
    Sql("UPDATE ORVEX_FIS.EMPRESA SET RAMO_ATIVIDADE = 'FRIG' WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET TRAVAR_FAT_VALOR_DIVERGENTE = " + std::to_string(c.travado) +
        " WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO = 7451 WHERE SEQUENCIAL_NOTA_SAIDA = 7451");
    Sql(std::string("UPDATE ORVEX_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO = ") + (c.mesmoPedido ? "7451" : "7452") +
        " WHERE SEQUENCIAL_NOTA_SAIDA = 7452");
    Sql("INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, CODIGO_CLIENTE,"
        " SEQUENCIAL_PEDIDO, VALOR) VALUES (7451, '451-1', 1, 3301, 7451, " + core::text::FloatToStr(c.titulos) + ")");
    Sql("INSERT INTO ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA,"
        " SEQUENCIAL_PEDIDO) VALUES (7451, 7451, 7451)");
    RegistraNota();
    auto& l = Lista(0, 0, 0);
    l.Q_Parametros->Close();
    l.Q_Parametros->ParamByName("codigo_empresa").SetAsFloat(1);
    l.Q_Parametros->Open();
    int mostrado = 0;
    if (c.botao)
        pessoa.OnModal("TF_Faturamento_Mensagem", [&](ui::Form& f) {
            auto& m = dynamic_cast<TF_Faturamento_Mensagem&>(f);
            ++mostrado;
            EXPECT_EQ(m.Label1->Caption(), "O Valor do Pedido 7451 (R$ 100,00) não confere ");
            EXPECT_EQ(m.Label2->Caption(), c.segundaLinha);
            EXPECT_EQ(m.BitBtn3->Visible(), c.travado == 0);
            ui::Dispatch::Click(*dynamic_cast<ui::BitBtn*>(f.FindComponent(c.botao)));
        });
    Clica(l, &faturadas::TF_Nota_Faturada::b_imprime_notaClick);
    EXPECT_EQ(mostrado, c.botao ? 1 : 0);
    EXPECT_EQ(chamadas.size(), c.imprime ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ConferenciaValorPedido,
    ::testing::Values(
        CasoConferencia{"Continued", 0, 90, false, "BitBtn3", "com o valor do Título (R$ 90,00)! Deseja continuar?", true},
        CasoConferencia{"Declined", 0, 90, false, "BitBtn2", "com o valor do Título (R$ 90,00)! Deseja continuar?", false},
        CasoConferencia{"Locked", 1, 90, false, "BitBtn2", "com o valor do Título (R$ 90,00)!", false},
        // both invoices of the order are compared with its titles, not the first one alone
        CasoConferencia{"TwoInvoicesOfTheOrder", 0, 200, true, nullptr, "", true}),
    [](const auto& i) { return std::string(i.param.nome); });

}  // namespace impressao_nota_faturada_test
