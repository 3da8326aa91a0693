// What the manager's document queries list of the demo notes: the romaneio tab's charge,
// representative and re-delivery columns, the reader-shipped items of the selection and the
// notes whose header is hidden.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "fiscal/edoc/eDoc.h"
#include "fiscal/edoc/tests/AmbienteEnvio.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace edoc_consultas_test {

struct LinhaRomaneio {
    std::string especie_cobranca, banco, duplicata, reentrega, pedido;
    int marchant = -1, qtde_reentrega = -1;
};

class ConsultasEDoc : public ServidorEDocDemo {
protected:
    void TearDown() override {
        if (janela) janela->Free();
        ServidorEDocDemo::TearDown();
    }
    TF_eDoc& Janela() {
        if (!janela) janela = ui::Create<TF_eDoc>(&ModuleApplication());
        return *janela;
    }
    // List 7001's rows keyed by note id, as the romaneio tab's query reads them.
    std::map<int, LinhaRomaneio> Romaneio7001() {
        Sql("DELETE FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 14");
        Sql("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, 7001)");
        db::Query& q = *Janela().Q_Romaneio;
        q.Close();
        q.Open();
        std::map<int, LinhaRomaneio> linhas;
        for (q.First(); !q.Eof(); q.Next()) {
            LinhaRomaneio l;
            l.especie_cobranca = q.FieldByName("ESPECIE_COBRANCA").AsString();
            l.banco = q.FieldByName("BANCO").AsString();
            l.duplicata = q.FieldByName("DUPLICATA").AsString();
            l.reentrega = q.FieldByName("REENTREGA").AsString();
            l.pedido = q.FieldByName("SEQUENCIAL_PEDIDO").AsString();
            l.marchant = q.FieldByName("MARCHANT").AsInteger();
            l.qtde_reentrega = q.FieldByName("QTDE_REENTREGA").AsInteger();
            linhas[q.FieldByName("ID_NOTA_FISCAL").AsInteger()] = l;
        }
        q.Close();
        return linhas;
    }
    TF_eDoc* janela = nullptr;
};

struct CasoReentrega {
    const char* nome;
    const char* controle;  // statement on 7103's delivery-control row
    bool listada;
};

TEST_F(ConsultasEDoc, RedeliveryNoteListedOnlyWithItsFinishedControlRowOnThisList) {
    const CasoReentrega casos[] = {
        {"finished on 7001", "UPDATE ORVEX_VEN.CONTROLE_PEDIDO_ENTREGAS SET SITUACAO = 'F'", true},
        {"still open", "UPDATE ORVEX_VEN.CONTROLE_PEDIDO_ENTREGAS SET SITUACAO = 'A'", false},
        {"finished on another list", "UPDATE ORVEX_VEN.CONTROLE_PEDIDO_ENTREGAS SET SITUACAO = 'F', SEQUENCIAL_ROMANEIO_REENTREGA = 7002",
         false},
        {"no control row", "DELETE FROM ORVEX_VEN.CONTROLE_PEDIDO_ENTREGAS", false},
    };
    for (const CasoReentrega& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql("DELETE FROM ORVEX_VEN.CONTROLE_PEDIDO_ENTREGAS WHERE SEQUENCIAL_PEDIDO = 7103");
        Sql("INSERT INTO ORVEX_VEN.CONTROLE_PEDIDO_ENTREGAS (ID_CONTROLE_PEDIDO_ENTREGA, SEQUENCIAL_PEDIDO,"
            " SEQUENCIAL_ROMANEIO_REENTREGA, SITUACAO) VALUES (9103, 7103, 7001, 'X')");
        Sql(std::string(c.controle) + " WHERE SEQUENCIAL_PEDIDO = 7103");
        const auto linhas = Romaneio7001();
        EXPECT_EQ(linhas.count(7103), c.listada ? 1u : 0u);
        EXPECT_EQ(linhas.count(7101), 1u) << "a plain order needs no control row";
        EXPECT_EQ(linhas.count(7102), 1u);
        if (c.listada) {
            EXPECT_EQ(linhas.at(7103).reentrega, "Sim");
        }
        EXPECT_EQ(linhas.at(7101).reentrega, "Não");
        EXPECT_EQ(linhas.at(7101).qtde_reentrega, 1) << "the list holds one re-delivery order, listed or not";
    }
}

TEST_F(ConsultasEDoc, ChargeSpeciesAndBankComeFromTheNotesTitlesElseTheOrdersTitlesWithoutNote) {
    auto linhas = Romaneio7001();
    ASSERT_EQ(linhas.size(), 3u);
    // 7101: its two titles, charge kinds 7101 (bank 341) and 7102 (bank 1): the highest of each.
    EXPECT_EQ(linhas[7101].especie_cobranca, "Carteira Sicredi");
    EXPECT_EQ(linhas[7101].banco, "341");
    EXPECT_EQ(linhas[7101].duplicata, "N") << "its order is charged by slip";
    // 7103: no title of its own; its order's title without a note.
    EXPECT_EQ(linhas[7103].especie_cobranca, "Carteira Sicredi");
    EXPECT_EQ(linhas[7103].banco, "748");
    EXPECT_EQ(linhas[7103].duplicata, "S") << "its order is charged in wallet";
    EXPECT_EQ(linhas[7102].especie_cobranca, "");
    EXPECT_EQ(linhas[7102].banco, "");
    for (const auto& [nota, l] : linhas) EXPECT_EQ(l.marchant, 1) << nota << ": 7102's buyer represents itself on receipt";

    // Once the order's title belongs to a note it is no longer the order's fallback.
    Sql("INSERT INTO ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) VALUES (7103, 7102)");
    linhas = Romaneio7001();
    EXPECT_EQ(linhas[7103].especie_cobranca, "");
    EXPECT_EQ(linhas[7103].banco, "");
    EXPECT_EQ(linhas[7102].especie_cobranca, "Carteira Sicredi");
    EXPECT_EQ(linhas[7102].banco, "748");

    // A representative paid on billing is no merchant.
    Sql("UPDATE ORVEX_FIN.TIPO_COMISSAO SET COMPOSICAO = 'F' WHERE CODIGO_TIPO_COMISSAO = 71");
    EXPECT_EQ(Romaneio7001()[7101].marchant, 0);
}

TEST_F(ConsultasEDoc, RemittanceOnBehalfOrderStandsForTheNotesOwn) {
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO_CONTA_ORDEM = 7103 WHERE SEQUENCIAL_NOTA_SAIDA = 7102");
    const auto linhas = Romaneio7001();
    ASSERT_EQ(linhas.count(7102), 1u);
    EXPECT_EQ(linhas.at(7102).pedido, "7103");
    EXPECT_EQ(linhas.at(7102).reentrega, "Sim");
    EXPECT_EQ(linhas.at(7102).duplicata, "S");
    EXPECT_EQ(linhas.at(7102).qtde_reentrega, 1) << "orders are counted once";
    EXPECT_EQ(linhas.at(7102).marchant, 0) << "7102's own order, the merchant's, is no longer on the list";
}

TEST_F(ConsultasEDoc, SelectedNoteFlagsItsOrdersReaderShippedItems) {
    Sql("INSERT INTO ORVEX_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, MODO_EMBARQUE) VALUES (71011, 7101, 'L')");
    Sql("INSERT INTO ORVEX_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, MODO_EMBARQUE) VALUES (71021, 7102, 'M')");
    Sql("DELETE FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 1");
    for (const char* id : {"7101", "7102", "7103"}) Sql(std::string("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, ") + id + ")");
    db::Query& q = *Janela().Q_NFeSelecionada;
    q.Open();
    std::map<int, std::pair<int, std::string>> linhas;
    for (q.First(); !q.Eof(); q.Next())
        linhas[q.FieldByName("ID_NOTA_FISCAL").AsInteger()] = {q.FieldByName("QTD_ITENS_LEITOR").AsInteger(),
                                                               q.FieldByName("REENTREGA").AsString()};
    q.Close();
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[7101], std::make_pair(1, std::string("Não")));
    EXPECT_EQ(linhas[7102], std::make_pair(0, std::string("Não")));
    EXPECT_EQ(linhas[7103], std::make_pair(0, std::string("Sim")));
}

struct CasoVisualizar {
    const char* nome;
    int visualizar;
    const char* pais;  // the company's country code, null for none
    bool gerenciada;
};

TEST_F(ConsultasEDoc, NoteWithHiddenHeaderIsNotManagedOutsideCountry5860) {
    Sql("INSERT INTO ORVEX_FIS.PAIS (ID_PAIS, CODIGO_PAIS, NOME) VALUES (9101, '5860', 'PARAGUAI')");
    Sql("INSERT INTO ORVEX_FIS.PAIS (ID_PAIS, CODIGO_PAIS, NOME) VALUES (9102, '1058', 'BRASIL')");
    const CasoVisualizar casos[] = {
        {"shown", 1, nullptr, true},
        {"hidden", 0, nullptr, false},
        {"hidden in Brazil", 0, "9102", false},
        {"hidden, company in 5860", 0, "9101", true},
    };
    for (const CasoVisualizar& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET VISUALIZAR = " + std::to_string(c.visualizar) + " WHERE ID_NOTA_FISCAL = 7103");
        Sql(std::string("UPDATE ORVEX_FIS.EMPRESA SET ID_PAIS = ") + (c.pais ? c.pais : "NULL") + " WHERE CODIGO_EMPRESA = 1");
        bool mostrada = false;
        if (c.gerenciada)
            pessoa.OnModal("F_eDoc", [&](ui::Form& f) {
                mostrada = true;
                f.Close();
            });
        else
            pessoa.ExpectMessage("Nenhum documento eletrônico (Próprio) a ser gerenciado");
        const TNFe nfe = Janela().gerenciarNFe(7103);
        pessoa.Verify();
        EXPECT_EQ(mostrada, c.gerenciada);
        EXPECT_EQ(nfe.id_nota, c.gerenciada ? 7103 : 0);
        janela->Free();
        janela = nullptr;
    }
}

}  // namespace edoc_consultas_test
