// The NF-e TX2 documents of the demo notes, built from the demo database as the manager window
// builds them, against documents written by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "fiscal/edoc/NFeTx2.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "server/Routines.h"
#include "server/Settings.h"

namespace {

class JanelaTeste : public edoc::JanelaTX2NFe {
public:
    bool impressoraPadraoEscolhida() const override { return padrao; }
    edoc::PreferenciaImpressaoEDoc preferenciaImpressao() const override { return preferencia; }
    int codigoEmpresa() const override { return 1; }
    std::string versaoXml() const override { return versao; }
    int identificacaoAmbienteNFe() const override { return 2; }
    void log(const std::string& texto, TCorLogEDoc cor) override { linhas.emplace_back(texto, cor); }

    bool padrao = true;
    edoc::PreferenciaImpressaoEDoc preferencia;
    std::string versao = "4.00";
    std::vector<std::pair<std::string, TCorLogEDoc>> linhas;
};

std::vector<std::string> Esperado(const std::string& nome) {
    std::ifstream in(std::string(ORVEX_EDOC_TESTDATA) + "/" + nome, std::ios::binary);
    EXPECT_TRUE(in) << nome;
    std::vector<std::string> linhas;
    std::string linha;
    while (std::getline(in, linha)) linhas.push_back(linha);
    return linhas;
}

// The items have their own tests: a document here is compared without its item blocks.
std::vector<std::string> SemItens(const std::vector<std::string>& texto) {
    std::vector<std::string> r;
    bool item = false;
    for (const auto& l : texto) {
        if (l == "INCLUIRITEM") item = true;
        if (!item) r.push_back(l);
        if (l == "SALVARITEM") item = false;
    }
    return r;
}

bool Tem(const std::vector<std::string>& texto, const std::string& prefixo) {
    for (const auto& l : texto)
        if (l.rfind(prefixo, 0) == 0) return true;
    return false;
}

class NFeTx2 : public ModuloCarregadoTest {
protected:
    TNFe Gera(int id) {
        TNFe nota;
        nota.id_nota = id;
        edoc::GeradorTX2NFe gerador(janela);
        gerador.gerarTX2NFe(nota);
        return nota;
    }
    JanelaTeste janela;
};

TEST_F(NFeTx2, TheDemoNotesMatchTheirHandWrittenDocuments) {
    const TNFe n7101 = Gera(7101);
    EXPECT_EQ(SemItens(n7101.NFe), Esperado("nfe7101-layout4.tx2"));
    EXPECT_EQ(n7101.chave_acesso, "50261247231085000182550010000071011000071019");
    EXPECT_EQ(SemItens(Gera(7102).NFe), Esperado("nfe7102-layout4.tx2"));

    Sql("UPDATE ORVEX_NFE.PARAMETROS SET VERSAO_XML = '3.10' WHERE CODIGO_EMPRESA = 1");
    janela.versao = "3.10";
    EXPECT_EQ(SemItens(Gera(7101).NFe), Esperado("nfe7101-layout3.tx2"));
}

TEST_F(NFeTx2, TheStoredTextIsTheDocumentWithCrLfAfterEveryLine) {
    const TNFe nota = Gera(7103);
    std::string junto;
    for (const auto& l : nota.NFe) junto += l + "\r\n";
    EXPECT_EQ(Valor("SELECT ARQUIVO_TX2 FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7103").AsString(), junto);
    EXPECT_TRUE(janela.linhas.empty());
}

TEST_F(NFeTx2, BillingAndEmailLinesFollowWhatTheNoteHas) {
    // 7103: no instalment, the customer's e-mail and no carrier
    const TNFe n7103 = Gera(7103);
    EXPECT_FALSE(Tem(n7103.NFe, "INCLUIRCOBRANCA"));
    EXPECT_TRUE(Tem(n7103.NFe, "EmailDestinatario=notas@mercadobompreco.com.br"));
    EXPECT_FALSE(Tem(n7103.NFe, "EmailCCo="));
    EXPECT_TRUE(Tem(n7103.NFe, "Assunto=NOTA FISCAL ELETRÔNICA : 7103"));

    // instalments of no value make no invoice, so none of them is written either
    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL_DUPLICATA SET VALOR = 0 WHERE ID_NOTA_FISCAL = 7101");
    Sql("DELETE FROM ORVEX_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE IN (7111, 7114)");
    const TNFe n7101 = Gera(7101);
    EXPECT_FALSE(Tem(n7101.NFe, "INCLUIRCOBRANCA"));
    EXPECT_FALSE(Tem(n7101.NFe, "NDUP_Y08="));
    EXPECT_FALSE(Tem(n7101.NFe, "EmailDestinatario="));
    EXPECT_FALSE(Tem(n7101.NFe, "Assunto="));
    EXPECT_FALSE(Tem(n7101.NFe, "AnexaPDF="));
    EXPECT_EQ(n7101.NFe.back(), "SALVAR");
}

TEST_F(NFeTx2, TheCsrtHashIsWrittenOnlyWhenAskedAndKnown) {
    server::Settings comCsrt = host.settings;
    comCsrt.csrt[1] = "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO";
    server::RegisterRoutinesEDoc(host.server->GetCatalog(), comCsrt);

    const TNFe semPedido = Gera(7101);  // envia_hash_resp_tecnico 0
    EXPECT_FALSE(Tem(semPedido.NFe, "IDCSRT_ZD08="));
    EXPECT_FALSE(Tem(semPedido.NFe, "HASHCSRT_ZD09="));

    Sql("UPDATE ORVEX_NFE.PARAMETROS SET ENVIA_HASH_RESP_TECNICO = 1 WHERE CODIGO_EMPRESA = 1");
    const TNFe pedido = Gera(7101);
    EXPECT_TRUE(Tem(pedido.NFe, "IDCSRT_ZD08=01"));
    EXPECT_TRUE(Tem(pedido.NFe, "HASHCSRT_ZD09=aJ/XwXKpn57lEZEeXaCXbzohTKM="));

    server::RegisterRoutinesEDoc(host.server->GetCatalog(), host.settings);  // no CSRT for the company
    const TNFe semCsrt = Gera(7101);
    EXPECT_FALSE(Tem(semCsrt.NFe, "IDCSRT_ZD08="));
    EXPECT_FALSE(Tem(semCsrt.NFe, "HASHCSRT_ZD09="));
}

TEST_F(NFeTx2, ABlankKeyOrAForbiddenSeriesStopsTheNote) {
    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET CHAVE_ACESSO = NULL WHERE ID_NOTA_FISCAL = 7103");
    try {
        Gera(7103);
        ADD_FAILURE() << "a note without key was built";
    } catch (const core::Exception& e) {
        EXPECT_STREQ(e.what(), "Atenção! A Chave de acesso não foi gerada corretamente!");
    }
    Sql("UPDATE ORVEX_FIS.EMPRESA SET TIPO_PESSOA = 'F' WHERE CODIGO_EMPRESA = 1");
    try {
        Gera(7101);
        ADD_FAILURE() << "series 1 passed for a natural person";
    } catch (const core::Exception& e) {
        EXPECT_STREQ(e.what(),
                     "Atenção! Série 1 não permitida para emitente Pessoa Física. Para este tipo de emitente utilize "
                     "série entre 920 e 969");
    }
}

TEST_F(NFeTx2, ASettlementsNoteCarriesItsEarlySlaughterMapOnlyForItsOwnCattle) {
    Sql("UPDATE ORVEX_PEC.ACERTO SET NUMERO_MAPA_PRECOCE = ' 0042/2026 ' WHERE ID_ACERTO IN (2480, 2481)");
    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET TIPO_DOCUMENTO = 0, CHAVE_ACESSO = '50261247231085000182550010000024811000024813',"
        " SEQUENCIAL_NOTA_ENTRADA = 2481 WHERE ID_NOTA_FISCAL = 2481");
    // the incentive was earned by the cattle of settlement 2481's note, not by 2480's
    Sql("INSERT INTO ORVEX_PEC.ITEM_ESPECIE_NOTA (ID_ITEM_ESPECIE_NOTA, SEQUENCIAL_NOTA_ENTRADA, ID_ESPECIE_GADO, QUANTIDADE,"
        " INCENTIVO_PRECOCE) VALUES (990481, 2481, 1, 6, 150)");
    const TNFe n2480 = Gera(2480);
    EXPECT_FALSE(Tem(n2480.NFe, "XCAMPO_Z05="));
    EXPECT_EQ(janela.linhas, (std::vector<std::pair<std::string, TCorLogEDoc>>{
                                 {"Validando Categoria da Nota de Entrada", TCorLogEDoc::Preto},
                                 {"Categoria da Nota de Entrada Validada!!", TCorLogEDoc::Preto}}));
    const TNFe n2481 = Gera(2481);
    const std::vector<std::string> obs{"XCAMPO_Z05=Precoce_MS", "XTEXTO_Z06=0042/2026"};
    EXPECT_NE(std::search(n2481.NFe.begin(), n2481.NFe.end(), obs.begin(), obs.end()), n2481.NFe.end());
}

TEST_F(NFeTx2, AnIncomingCategoryWithoutAReversalMovementStopsTheNote) {
    Sql("INSERT INTO ORVEX_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATUALIZA_ESTOQUE_ENTRADA)"
        " VALUES (990001, 'Compra sem estoque', 'N')");
    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET ORIGEM = 'ES', SEQUENCIAL_CATEGORIA_ENTRADA = 990001 WHERE ID_NOTA_FISCAL = 7107");
    try {
        Gera(7107);
        ADD_FAILURE() << "the note was built";
    } catch (const core::Exception& e) {
        EXPECT_STREQ(e.what(),
                     "Atenção! Operação não permitida! É necessário parametrizar o Tipo de Movimentação de Estorno(Saída) "
                     "na Categoria da Nota!\rCategoria de Entrada: 990001-Compra sem estoque");
    }
    Sql("UPDATE ORVEX_MAT.CATEGORIA_NOTA_ENTRADA SET TIPO_MOVIMENTACAO_CANCELAMENTO = 5 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 990001");
    EXPECT_EQ(Gera(7107).NFe.back(), "SALVAR");
}

// A login that may not write: the text is built and handed back, and the failed store is told.
class NFeTx2SemEscrita : public NFeTx2 {
protected:
    void SetUp() override {
        consulta = host.Connect(server::kReadOnlyUser, 1);
        IniciaModulo();
        ModuloDBSync(consulta.get());
    }
    std::unique_ptr<db::engine::Session> consulta;
};

TEST_F(NFeTx2SemEscrita, AFailedStoreIsLoggedInRed) {
    const TNFe nota = Gera(7103);
    EXPECT_EQ(nota.NFe.back(), "SALVAR");
    ASSERT_EQ(janela.linhas.size(), 1u);
    EXPECT_EQ(janela.linhas[0].second, TCorLogEDoc::Vermelho);
    EXPECT_EQ(janela.linhas[0].first.rfind("Falha ao gravar o arquivo TX2 da NFe 7103", 0), 0u) << janela.linhas[0].first;
    EXPECT_TRUE(Valor("SELECT ARQUIVO_TX2 FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7103").IsNull());
}

TEST(NFeTx2Regras, SeriesOfANaturalPersonLieBetween920And969) {
    const struct {
        const char* serie;
        bool pessoaFisica;
        bool aceita;
    } casos[] = {{"1", false, true}, {"1", true, false},   {"919", true, false}, {"920", true, true},
                 {"969", true, true}, {"970", true, false}, {"A1", true, false}, {"", true, false}};
    for (const auto& c : casos) {
        bool aceitou = true;
        try {
            edoc::validarSeriePessoaFisica(c.serie, c.pessoaFisica);
        } catch (const core::Exception&) {
            aceitou = false;
        }
        EXPECT_EQ(aceitou, c.aceita) << c.serie << " " << c.pessoaFisica;
    }
}

TEST(NFeTx2Regras, PrinterAndEmailLines) {
    EXPECT_EQ(edoc::impressoraEDoc({}, false), "");
    EXPECT_EQ(edoc::impressoraEDoc({true, false, "Laser 2"}, false), "");
    EXPECT_EQ(edoc::impressoraEDoc({true, true, "Laser 2"}, true), "");
    EXPECT_EQ(edoc::impressoraEDoc({true, true, "Laser 2"}, false), "Laser 2");

    std::vector<std::string> so;
    edoc::escreverEmailNFe(so, {"", "cte@x.com", "12"});
    EXPECT_EQ(so, (std::vector<std::string>{"EmailDestinatario=cte@x.com", "Assunto=NOTA FISCAL ELETRÔNICA : 12",
                                            "Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica ",
                                            "AnexaPDF=1"}));
    std::vector<std::string> nfse;
    edoc::escreverEmailNFSe(nfse, {"a@x.com,b@x.com", "c@x.com", "7"});
    EXPECT_EQ(nfse, (std::vector<std::string>{"EmailDestinatario=a@x.com;b@x.com", "EmailCCo=c@x.com",
                                              "Assunto=NOTA FISCAL DE SERVICO ELETRONICA : 7",
                                              "Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica "}));
    std::vector<std::string> nada;
    edoc::escreverEmailNFe(nada, {" ", "", "7"});
    EXPECT_TRUE(nada.empty());
}

}  // namespace
