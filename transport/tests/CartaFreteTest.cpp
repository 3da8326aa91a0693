// The freight letters of the manager's CT-e: first print logged, the reprint question with its
// draft box, the draft copies, the CIOT texts and the letters' incoming invoice.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/ORVEX.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/Document.h"
#include "platform/print/Report.h"
#include "transport/CartaFrete.h"

namespace {

const char* const kPergunta = "Carta Frete  Nº [17900] já impressa.\rDeseja reimprimir?";

class CartaFreteCTe : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        cartas.Saida = [this](print::Report& r, bool imprimir) {
            impressoes.push_back({imprimir, r.Prepare()});
        };
    }
    db::Query& Selecao(const std::vector<int>& ids) {
        LimpaClausulaIn(1);
        for (int id : ids) InsereClausulaIn(1, core::Variant(static_cast<double>(id)));
        selecao.SetDatabaseName("Data_Base");
        selecao.SQL().Clear();
        selecao.SQL().Add("SELECT C.ID_CTE, C.SITUACAO, C.FORMA_EMISSAO, C.NUMERO_DOCUMENTO FROM ORVEX_FIS.CTE C"
                          " WHERE C.ID_CTE IN (SELECT K.NUMERO FROM ORVEX.CLAUSULA_IN K WHERE K.CHAVE = 1) ORDER BY 1");
        selecao.Close();
        selecao.Open();
        return selecao;
    }
    int Emissoes() {
        return static_cast<int>(
            Valor("SELECT COUNT(*) FROM ORVEX_FIS.CTE_CARTA_FRETE_EMISSAO WHERE ID_CTE_CARTA_FRETE = 7900").AsFloat());
    }
    std::vector<std::string> Textos(size_t impressao) {
        std::vector<std::string> t;
        for (const auto& p : impressoes.at(impressao).documento.Pages)
            for (const auto& s : p.Texts()) t.push_back(s);
        return t;
    }
    bool Mostra(size_t impressao, const std::string& texto) {
        const auto t = Textos(impressao);
        return std::find(t.begin(), t.end(), texto) != t.end();
    }
    bool Contem(size_t impressao, const std::string& trecho) {
        for (const auto& s : Textos(impressao))
            if (s.find(trecho) != std::string::npos) return true;
        return false;
    }
    void PermiteReimpressao() {
        Sql("INSERT INTO ORVEX_FIS.PARAMETROS_USUARIO_2VIA (USUARIO) VALUES (USER)");
    }

    struct Impressao {
        bool impressora;
        print::Document documento;
    };
    std::vector<Impressao> impressoes;
    transporte::CartaFrete cartas;
    db::Query selecao;
    ui::testing::ScriptedInteraction pessoa;
};

TEST_F(CartaFreteCTe, FirstPrintLogsARowAndOtherUsersReprintDrafts) {
    cartas.imprimeCartaFrete(Selecao({7900}), true);
    EXPECT_EQ(Emissoes(), 1);
    ASSERT_EQ(impressoes.size(), 1u);
    EXPECT_TRUE(impressoes[0].impressora);
    EXPECT_EQ(impressoes[0].documento.Pages.size(), 1u);
    EXPECT_FALSE(Mostra(0, "Sem Valor"));
    EXPECT_EQ(Valor("SELECT USUARIO FROM ORVEX_FIS.CTE_CARTA_FRETE_EMISSAO WHERE ID_CTE_CARTA_FRETE = 7900").AsString(),
              Valor("SELECT USER FROM DUAL").AsString());

    // a clerk not allowed to reprint gets a draft, unasked and unlogged
    cartas.imprimeCartaFrete(Selecao({7900}), false);
    EXPECT_EQ(Emissoes(), 1);
    ASSERT_EQ(impressoes.size(), 2u);
    EXPECT_FALSE(impressoes[1].impressora);
    EXPECT_TRUE(Mostra(1, "Sem Valor"));
}

TEST_F(CartaFreteCTe, AllowedReprintAsksWithTheDraftBoxTicked) {
    PermiteReimpressao();
    cartas.imprimeCartaFrete(Selecao({7900}), true);
    pessoa.ExpectMessageWithCheck(kPergunta, ui::mrYes, true);
    cartas.imprimeCartaFrete(Selecao({7900}), true);
    ASSERT_EQ(pessoa.CheckBoxes().size(), 1u);
    EXPECT_EQ(pessoa.CheckBoxes()[0].caption, "Modo Rascunho.");
    EXPECT_EQ(Emissoes(), 1);
    EXPECT_TRUE(Mostra(1, "Sem Valor"));
    EXPECT_EQ(pessoa.Prompts().back().caption, "Reimpressão de Carta frete");

    // the box left unticked: a real copy, logged
    pessoa.ExpectMessageWithCheck(kPergunta, ui::mrYes, false);
    cartas.imprimeCartaFrete(Selecao({7900}), true);
    EXPECT_EQ(Emissoes(), 2);
    EXPECT_FALSE(Mostra(2, "Sem Valor"));

    // No prints nothing
    pessoa.ExpectMessageWithCheck(kPergunta, ui::mrNo, false);
    cartas.imprimeCartaFrete(Selecao({7900}), true);
    EXPECT_EQ(Emissoes(), 2);
    EXPECT_EQ(impressoes.size(), 3u);
    pessoa.Verify();
}

// The letter names the taker by its role on the CT-e, the trip's first driver and the notes
// carried (a paper note by its number, a note with a key by the key's nine digits).
TEST_F(CartaFreteCTe, TheLetterNamesTheTakerOfItsRoleTheFirstDriverAndTheNotes) {
    Sql("UPDATE ORVEX_FIS.CTE SET TOMADOR_PAPEL = 2, REMETENTE_RAZAO_SOCIAL = 'Curtume Rio Pardo Ltda',"
        " RECEBEDOR_RAZAO_SOCIAL = 'Entreposto Paulista de Carnes', RECEBEDOR_ENDERECO = 'Rua do Porto'"
        " WHERE ID_CTE = 7900");
    Sql("INSERT INTO ORVEX_FIS.CTE_MOTORISTA (ID_CTE_MOTORISTA, ID_CTE, NOME, CPF) VALUES (8051, 7900, 'Ademir Costa', '11122233344')");
    Sql("INSERT INTO ORVEX_FIS.CTE_MOTORISTA (ID_CTE_MOTORISTA, ID_CTE, NOME, CPF) VALUES (8050, 7900, 'Valdir Souza', '55566677788')");
    Sql("INSERT INTO ORVEX_FIS.CTE_DOCUMENTO (ID_CTE_DOCUMENTO, ID_CTE, MODELO_DOCUMENTO, SERIE, NUMERO) VALUES (8050, 7900, 1, '1', '3321')");
    Sql("INSERT INTO ORVEX_FIS.CTE_DOCUMENTO (ID_CTE_DOCUMENTO, ID_CTE, MODELO_DOCUMENTO, NFE_CHAVE_ACESSO)"
        " VALUES (8051, 7900, 55, '50261247231085000182550010000075011000075010')");
    cartas.imprimeCartaFrete(Selecao({7900}), true);
    EXPECT_TRUE(Mostra(0, "Entreposto Paulista de Carnes"));
    EXPECT_FALSE(Mostra(0, "Curtume Rio Pardo Ltda"));
    EXPECT_TRUE(Mostra(0, "Valdir Souza"));
    EXPECT_FALSE(Mostra(0, "Ademir Costa"));
    EXPECT_TRUE(Mostra(0, "3321,000007501"));

    // taken by the sender, the sender is named
    Sql("UPDATE ORVEX_FIS.CTE SET TOMADOR_PAPEL = 0 WHERE ID_CTE = 7900");
    cartas.imprimeCartaFrete(Selecao({7900}), false);
    EXPECT_TRUE(Mostra(1, "Curtume Rio Pardo Ltda"));
}

TEST_F(CartaFreteCTe, WarningTextsFollowTheCiotRegistration) {
    cartas.imprimeCartaFrete(Selecao({7900}), true);
    EXPECT_TRUE(Mostra(0, "CARTA FRETE"));
    EXPECT_TRUE(Contem(0, "VALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS"));
    EXPECT_TRUE(Contem(0, "NO PAGAMENTO DE ADIANTAMENTO CHECAR NOTA FISCAL,"));
    EXPECT_TRUE(Contem(0, "NÃO VALE PARA RECEBIMENTO DE FRETE"));
    EXPECT_FALSE(Contem(0, "RODOVI"));

    Sql("UPDATE ORVEX_FIS.CTE_VIAGEM_PEDIDO SET REGISTRO_CIOT = '123456789012' WHERE ID_CTE_VIAGEM_PEDIDO = 7900");
    cartas.imprimeCartaFrete(Selecao({7900}), true);
    EXPECT_TRUE(Mostra(1, "CONTRATO DE TRANSPORTES"));
    EXPECT_TRUE(Mostra(1, "RODOVIÁRIO DE BENS"));
    EXPECT_TRUE(Contem(1, "REGISTRO NO CIOT: 123456789012"));
    EXPECT_FALSE(Contem(1, "VALIDO PARA TROCA"));
}

TEST_F(CartaFreteCTe, ACarrierWithoutHeaderKeepsItOnlyWithCiot) {
    const std::string emitente = Valor("SELECT RAZAO_SOCIAL FROM ORVEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").AsString();
    cartas.imprimeCartaFrete(Selecao({7900}), true);
    EXPECT_TRUE(Mostra(0, emitente));
    EXPECT_TRUE(Mostra(0, "CNPJ:"));

    Sql("UPDATE ORVEX_VEN.PARAMETROS SET SEQUENCIAL_TRANSPORTADORA = 7901, RETIRAR_CABECALHO_CARTA_FRETE = 1"
        " WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE ORVEX_FIS.CTE SET EMITENTE_ID_ENTIDADE = 7901 WHERE ID_CTE = 7900");
    cartas.imprimeCartaFrete(Selecao({7900}), true);
    EXPECT_FALSE(Mostra(1, emitente));
    EXPECT_FALSE(Mostra(1, "CNPJ:"));
    EXPECT_FALSE(Mostra(1, "ADIANTAMENTO DE FRETE"));
    EXPECT_FALSE(Mostra(1, "CARTA FRETE"));
    EXPECT_TRUE(Contem(1, "NÃO VALE PARA RECEBIMENTO DE FRETE"));

    Sql("UPDATE ORVEX_FIS.CTE_VIAGEM_PEDIDO SET REGISTRO_CIOT = '998877' WHERE ID_CTE_VIAGEM_PEDIDO = 7900");
    cartas.imprimeCartaFrete(Selecao({7900}), true);
    EXPECT_TRUE(Mostra(2, emitente));
    EXPECT_TRUE(Mostra(2, "CNPJ:"));
    EXPECT_TRUE(Mostra(2, "ADIANTAMENTO DE FRETE"));
    EXPECT_FALSE(Mostra(2, "CONTRATO DE TRANSPORTES"));
}

TEST_F(CartaFreteCTe, BalanceIgnoresOtherDiscounts) {
    cartas.imprimeCartaFrete(Selecao({7900}), true);
    // 2800.00 - INSS 0 - SEST/SENAT 38.50 - toll 120.00 - IRRF 0 - insurance 45.00; 60.00 printed apart
    EXPECT_DOUBLE_EQ(cartas.Q_CartaFrete().FieldByName("SALDO_RECEBER").AsFloat(), 2596.50);
    EXPECT_DOUBLE_EQ(cartas.Q_CartaFrete().FieldByName("OUTROS_DESCONTOS").AsFloat(), 60.00);
}

TEST_F(CartaFreteCTe, OnlyAuthorisedOrContingencyCTePrint) {
    Sql("UPDATE ORVEX_FIS.CTE SET SITUACAO = 'D' WHERE ID_CTE = 7900");
    pessoa.ExpectMessage("O CT-e 7900 Não esta com situação Autorizada! Por favor Verifique.");
    cartas.imprimeCartaFrete(Selecao({7900}), true);
    EXPECT_TRUE(impressoes.empty());
    EXPECT_EQ(Emissoes(), 0);

    Sql("UPDATE ORVEX_FIS.CTE SET FORMA_EMISSAO = 5 WHERE ID_CTE = 7900");
    cartas.imprimeCartaFrete(Selecao({7900}), true);
    EXPECT_EQ(impressoes.size(), 1u);
    EXPECT_EQ(Emissoes(), 1);

    pessoa.ExpectMessage("Nenhum Documento Selecionado para ser Impresso!");
    EXPECT_THROW(cartas.imprimeCartaFrete(Selecao({}), true), core::Abort);
    pessoa.Verify();
}

TEST_F(CartaFreteCTe, IncomingInvoiceOnceForEachLetter) {
    auto notas = [this] {
        return static_cast<int>(
            Valor("SELECT COUNT(*) FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_CARTA_FRETE = 7900").AsFloat());
    };
    cartas.imprimeCartaFrete(Selecao({7900}), true);
    cartas.geraNotaEntradaCartaFrete();
    EXPECT_EQ(notas(), 1);
    EXPECT_EQ(Valor("SELECT NUMERO_NOTA FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_CARTA_FRETE = 7900").AsFloat(), 7900);
    // reprinted: it has its invoice already
    cartas.imprimeCartaFrete(Selecao({7900}), true);
    cartas.geraNotaEntradaCartaFrete();
    EXPECT_EQ(notas(), 1);
}

}  // namespace
