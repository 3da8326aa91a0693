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
#include "fiscal/edoc/tests/LinhasEsperadas.h"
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
    std::string rotuloAmbiente() const override { return rotulo; }
    void log(const std::string& texto, TCorLogEDoc cor) override { linhas.emplace_back(texto, cor); }

    bool padrao = true;
    edoc::PreferenciaImpressaoEDoc preferencia;
    std::string versao = "4.00";
    std::string rotulo;
    std::vector<std::pair<std::string, TCorLogEDoc>> linhas;
};

std::vector<std::string> EsperadoNota(const std::string& nome) {
    return edoc_teste::LinhasDoArquivo(std::string(ORVEX_EDOC_TESTDATA) + "/" + nome);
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

bool TemPrefixo(const std::vector<std::string>& texto, const std::string& prefixo) {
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
    EXPECT_EQ(SemItens(n7101.NFe), EsperadoNota("nfe7101-layout4.tx2"));
    EXPECT_EQ(n7101.chave_acesso, "50261247231085000182550010000071011000071019");
    EXPECT_EQ(SemItens(Gera(7102).NFe), EsperadoNota("nfe7102-layout4.tx2"));

    Sql("UPDATE ORVEX_NFE.PARAMETROS SET VERSAO_XML = '3.10' WHERE CODIGO_EMPRESA = 1");
    janela.versao = "3.10";
    EXPECT_EQ(SemItens(Gera(7101).NFe), EsperadoNota("nfe7101-layout3.tx2"));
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
    EXPECT_FALSE(TemPrefixo(n7103.NFe, "INCLUIRCOBRANCA"));
    EXPECT_TRUE(TemPrefixo(n7103.NFe, "EmailDestinatario=notas@mercadobompreco.com.br"));
    EXPECT_FALSE(TemPrefixo(n7103.NFe, "EmailCCo="));
    EXPECT_TRUE(TemPrefixo(n7103.NFe, "Assunto=NOTA FISCAL ELETRÔNICA : 7103"));

    // instalments of no value make no invoice, so none of them is written either
    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL_DUPLICATA SET VALOR = 0 WHERE ID_NOTA_FISCAL = 7101");
    Sql("DELETE FROM ORVEX_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE IN (7111, 7114)");
    const TNFe n7101 = Gera(7101);
    EXPECT_FALSE(TemPrefixo(n7101.NFe, "INCLUIRCOBRANCA"));
    EXPECT_FALSE(TemPrefixo(n7101.NFe, "NDUP_Y08="));
    EXPECT_FALSE(TemPrefixo(n7101.NFe, "EmailDestinatario="));
    EXPECT_FALSE(TemPrefixo(n7101.NFe, "Assunto="));
    EXPECT_FALSE(TemPrefixo(n7101.NFe, "AnexaPDF="));
    EXPECT_EQ(n7101.NFe.back(), "SALVAR");
}

TEST_F(NFeTx2, TheCsrtHashIsWrittenOnlyWhenAskedAndKnown) {
    server::Settings comCsrt = host.settings;
    comCsrt.csrt[1] = "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO";
    server::RegisterRoutinesEDoc(host.server->GetCatalog(), comCsrt);

    const TNFe semPedido = Gera(7101);  // envia_hash_resp_tecnico 0
    EXPECT_FALSE(TemPrefixo(semPedido.NFe, "IDCSRT_ZD08="));
    EXPECT_FALSE(TemPrefixo(semPedido.NFe, "HASHCSRT_ZD09="));

    Sql("UPDATE ORVEX_NFE.PARAMETROS SET ENVIA_HASH_RESP_TECNICO = 1 WHERE CODIGO_EMPRESA = 1");
    const TNFe pedido = Gera(7101);
    EXPECT_TRUE(TemPrefixo(pedido.NFe, "IDCSRT_ZD08=01"));
    EXPECT_TRUE(TemPrefixo(pedido.NFe, "HASHCSRT_ZD09=aJ/XwXKpn57lEZEeXaCXbzohTKM="));

    server::RegisterRoutinesEDoc(host.server->GetCatalog(), host.settings);  // no CSRT for the company
    const TNFe semCsrt = Gera(7101);
    EXPECT_FALSE(TemPrefixo(semCsrt.NFe, "IDCSRT_ZD08="));
    EXPECT_FALSE(TemPrefixo(semCsrt.NFe, "HASHCSRT_ZD09="));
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
    EXPECT_FALSE(TemPrefixo(n2480.NFe, "XCAMPO_Z05="));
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


// The referenced documents of a note: the lines from its first "Nref" group to its last.
std::vector<std::string> Referencias(const std::vector<std::string>& texto) {
    const auto ini = std::find(texto.begin(), texto.end(), "INCLUIRPARTE=Nref");
    const auto fim = std::find(texto.rbegin(), texto.rend(), "SALVARPARTE=Nref");
    if (ini == texto.end()) return {};
    return {ini, fim.base()};
}

std::vector<std::string> Nref(std::initializer_list<std::string> campos) {
    std::vector<std::string> r{"INCLUIRPARTE=Nref"};
    r.insert(r.end(), campos);
    r.push_back("SALVARPARTE=Nref");
    return r;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::string kChave7101 = "50261247231085000182550010000071011000071019";
const std::string kChave7104 = "50261247231085000182550010000071041000071045";
const std::string kChave7105 = "50261247231085000182550010000071051000071050";
const std::string kChaveA = "50261112345678000195550010000005011000005018";
const std::string kChaveB = "50261198765432000110550010000006021000006024";

// An incoming NF-e 7901 of the producer Sitio Boa Vista (incoming note 7901, number 7901 series 1)
// that completes its note 501 series "A1" (incoming note 7900, issued in November 2026, model 1A).
std::vector<std::string> Complemento(int finalidade, const std::string& chaveComplementada) {
    return {"INSERT INTO ORVEX_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, CGC, UF)"
            " VALUES (7901, 'Sitio Boa Vista', 'F', '123.456.789-01', 'MS')",
            "INSERT INTO ORVEX_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, FORMA_EMISSAO, TIPO_DOCUMENTO,"
            " MODELO, SERIE, NUMERO_DOCUMENTO, CHAVE_ACESSO, FINALIDADE_EMISSAO, SEQUENCIAL_NOTA_ENTRADA, CNPJ_CPF_DEST)"
            " VALUES (7901, 1, 'D', 1, 0, '55', '1', 7901, '50261247231085000182550010000079011000079012', " +
                std::to_string(finalidade) + ", 7901, '12345678901')",
            "INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NOTA_ENTRADA,"
            " SERIE, ID_NOTA_FISCAL, NOTA_COMPLEMENTO, SERIE_COMPLEMENTO) VALUES (7901, 1, 7901, 7901, '1', 7901, 501, 'A1')",
            "INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NOTA_ENTRADA,"
            " SERIE, DATA_EMISSAO, MODELO, CHAVE_ACESSO_NFE) VALUES (7900, 1, 7901, 501, 'A1',"
            " TO_DATE('2026-11-05', 'YYYY-MM-DD'), '1A', " +
                (chaveComplementada.empty() ? std::string("NULL") : "'" + chaveComplementada + "'") + ")"};
}

// A note 79xx that other notes reference.
std::string Referida(int id, const char* modelo, const char* situacao, const char* serie, int numero, const char* chave) {
    auto texto = [](const char* v) { return v ? "'" + std::string(v) + "'" : std::string("NULL"); };
    return "INSERT INTO ORVEX_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, MODELO, SERIE, NUMERO_DOCUMENTO,"
           " CHAVE_ACESSO) VALUES (" + std::to_string(id) + ", 1, " + texto(situacao) + ", " + texto(modelo) + ", " +
           texto(serie) + ", " + std::to_string(numero) + ", " + texto(chave) + ")";
}

std::string NotaEntrada(int id, const char* situacao, const std::string& chave, const char* idNfe = "NULL") {
    return "INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, SITUACAO, CHAVE_ACESSO_NFE,"
           " ID_NOTA_FISCAL) VALUES (" + std::to_string(id) + ", 1, " + situacao + ", '" + chave + "', " + idNfe + ")";
}

struct CasoReferencia {
    const char* nome;
    const char* versao;
    int nota;
    std::vector<std::string> dados;
    std::vector<std::string> esperado;
};

const CasoReferencia kCasosReferencia[] = {
    {"ComplementWithTheKeyOfTheCompletedNote", "4.00", 7901, Complemento(2, kChaveA), Nref({"REFNFE_BA02=" + kChaveA})},
    {"ComplementOfAPaperNote", "4.00", 7901, Complemento(2, ""),
     Nref({"CUF_BA04=50", "AAMM_BA05=2611", "CNPJ_BA06=12345678901", "MOD_BA07=01", "SERIE_BA08=0", "NNF_BA09=501"})},
    {"AdjustmentReferencesTheProducersNote", "4.00", 7901, Complemento(3, ""),
     Nref({"CUF_BA11=50", "AAMM_BA12=2611", "CPF_BA14=12345678901", "IE_BA15=ISENTO", "MOD_BA16=04", "SERIE_BA17=A1",
           "NNF_BA18=501"})},
    // layout 3 takes the key only of an authorised note
    {"Layout3ComplementOfANoteNotAuthorised", "3.10", 7901,
     Complemento(2, kChaveA) + std::vector<std::string>{Referida(7900, "55", "P", "1", 501, kChaveA.c_str()),
                                                        "UPDATE ORVEX_MAT.NOTA_ENTRADA SET ID_NOTA_FISCAL = 7900"
                                                        " WHERE SEQUENCIAL_NOTA_ENTRADA = 7900"},
     Nref({"CUF_BA04=50", "AAMM_BA05=2611", "CNPJ_BA06=12345678901", "MOD_BA07=01", "SERIE_BA08=0", "NNF_BA09=501"})},
    {"Layout3ComplementOfAKeyWithoutAnNFeHere", "3.10", 7901, Complemento(2, kChaveA),
     Nref({"CUF_BA04=50", "AAMM_BA05=2611", "CNPJ_BA06=12345678901", "MOD_BA07=01", "SERIE_BA08=0", "NNF_BA09=501"})},
    {"Layout2ComplementOfAnAuthorisedNote", "2.00", 7901,
     Complemento(2, kChaveA) + std::vector<std::string>{Referida(7900, "55", "A", "1", 501, kChaveA.c_str()),
                                                        "UPDATE ORVEX_MAT.NOTA_ENTRADA SET ID_NOTA_FISCAL = 7900"
                                                        " WHERE SEQUENCIAL_NOTA_ENTRADA = 7900"},
     Nref({"REFNFE_B13=" + kChaveA})},
    // by the order's container and by an order item; a cancelled note without authorised NF-e is left out
    {"IndirectExportNamesTheIncomingNotesOfItsGoods", "4.00", 7101,
     {NotaEntrada(7910, "NULL", kChaveA), NotaEntrada(7911, "'C'", kChaveB, "7911"), NotaEntrada(7912, "'C'", kChave7104),
      Referida(7911, "55", "A", "1", 602, kChaveB.c_str()),
      "INSERT INTO ORVEX_VEN.CONTAINER_EXPORT_INDIRETA (SEQUENCIAL_CONTAINER, SEQUENCIAL_PEDIDO, NUMERO_CONTAINER,"
      " SEQUENCIAL_NOTA_ENTRADA) VALUES (1, 7101, 'MSKU1234565', 7910)",
      "INSERT INTO ORVEX_VEN.CONTAINER_EXPORT_INDIRETA (SEQUENCIAL_CONTAINER, SEQUENCIAL_PEDIDO, NUMERO_CONTAINER,"
      " SEQUENCIAL_NOTA_ENTRADA) VALUES (2, 7101, 'MSKU7654321', 7912)",
      "INSERT INTO ORVEX_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_ENTRADA_EXPORT)"
      " VALUES (79101, 7101, 7911)"},
     Nref({"REFNFE_BA02=" + kChaveA}) + Nref({"REFNFE_BA02=" + kChaveB})},
    // the note it returns goes in the return group, ahead of the other related notes
    {"IncomingNoteNamesItsOutgoingNotesButTheOneItReturns", "4.00", 7901,
     Complemento(1, "") + std::vector<std::string>{
                              "INSERT INTO ORVEX_MAT.NOTA_ENTRADA_DOCUMENTOS (SEQUENCIAL_NOTA_ENTRADA, ID_NOTA_FISCAL)"
                              " VALUES (7901, 7104)",
                              "INSERT INTO ORVEX_MAT.NOTA_ENTRADA_DOCUMENTOS (SEQUENCIAL_NOTA_ENTRADA, ID_NOTA_FISCAL)"
                              " VALUES (7901, 7105)",
                              "INSERT INTO ORVEX_NFE.NOTA_FISCAL_DEVOLUCAO (ID_NOTA_FISCAL, ID_NOTA_FISCAL_REFERENCIA)"
                              " VALUES (7901, 7104)"},
     Nref({"REFNFE_BA02=" + kChave7104}) + Nref({"REFNFE_BA02=" + kChave7105})},
    // the demo's listed key of 7105 and the note of the export batch an order item came from
    {"OutgoingNoteNamesItsListedKeysAndExportBatches", "4.00", 7103,
     {"INSERT INTO ORVEX_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, ID_NOTA_FISCAL_LOTE_EXPORT)"
      " VALUES (79103, 7103, 7104)"},
     Nref({"REFNFE_BA02=" + kChave7104}) + Nref({"REFNFE_BA02=" + kChave7105})},
    {"FiscalCouponsBySeriesAndNumber", "4.00", 7101,
     {Referida(7920, "2D", "A", "5", 123, nullptr), Referida(7921, "2B", nullptr, nullptr, 77, nullptr),
      Referida(7922, "2D", "C", "5", 124, nullptr),
      "INSERT INTO ORVEX_NFE.NOTA_FISCAL_DEVOLUCAO (ID_NOTA_FISCAL, ID_NOTA_FISCAL_REFERENCIA) VALUES (7101, 7920)",
      "INSERT INTO ORVEX_NFE.NOTA_FISCAL_DEVOLUCAO (ID_NOTA_FISCAL, ID_NOTA_FISCAL_REFERENCIA) VALUES (7101, 7921)",
      "INSERT INTO ORVEX_NFE.NOTA_FISCAL_DEVOLUCAO (ID_NOTA_FISCAL, ID_NOTA_FISCAL_REFERENCIA) VALUES (7101, 7922)"},
     Nref({"MOD_BA21=2D", "NECF_BA22=005", "NCOO_BA23=123"}) + Nref({"MOD_BA21=2B", "NECF_BA22=000", "NCOO_BA23=77"})},
    {"Layout2HasNoFiscalCoupons", "2.00", 7101,
     {Referida(7920, "2D", "A", "5", 123, nullptr),
      "INSERT INTO ORVEX_NFE.NOTA_FISCAL_DEVOLUCAO (ID_NOTA_FISCAL, ID_NOTA_FISCAL_REFERENCIA) VALUES (7101, 7920)"},
     {}},
    {"SatCouponsAndConsumerNotesByKey", "4.00", 7101,
     {Referida(7930, "65", "A", "1", 9, kChaveB.c_str()), Referida(7931, "59", "A", "1", 10, kChaveA.c_str()),
      Referida(7932, "65", "G", "1", 11, kChave7104.c_str()),
      "INSERT INTO ORVEX_NFE.NOTA_FISCAL_DEVOLUCAO (ID_NOTA_FISCAL, ID_NOTA_FISCAL_REFERENCIA) VALUES (7101, 7930)",
      "INSERT INTO ORVEX_NFE.NOTA_FISCAL_DEVOLUCAO (ID_NOTA_FISCAL, ID_NOTA_FISCAL_REFERENCIA) VALUES (7101, 7931)",
      "INSERT INTO ORVEX_NFE.NOTA_FISCAL_DEVOLUCAO (ID_NOTA_FISCAL, ID_NOTA_FISCAL_REFERENCIA) VALUES (7101, 7932)"},
     Nref({"REFNFE_BA02=" + kChaveB}) + Nref({"REFNFE_BA02=" + kChaveA})},
    // order 7102 by a return bulletin, order 7101 by the outgoing note the return is tied to
    {"ReturnNamesTheIndirectExportNotesOfTheReturnedOrders", "4.00", 7901,
     Complemento(4, "") + std::vector<std::string>{
                              NotaEntrada(7913, "NULL", kChaveA), NotaEntrada(7914, "NULL", kChaveB),
                              "INSERT INTO ORVEX_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO,"
                              " SEQUENCIAL_NOTA_ENTRADA) VALUES (1, 7102, 7901)",
                              "INSERT INTO ORVEX_VEN.CONTAINER_EXPORT_INDIRETA (SEQUENCIAL_CONTAINER, SEQUENCIAL_PEDIDO,"
                              " SEQUENCIAL_NOTA_ENTRADA) VALUES (3, 7102, 7913)",
                              "INSERT INTO ORVEX_VEN.CONTAINER_EXPORT_INDIRETA (SEQUENCIAL_CONTAINER, SEQUENCIAL_PEDIDO,"
                              " SEQUENCIAL_NOTA_ENTRADA) VALUES (4, 7101, 7914)",
                              "INSERT INTO ORVEX_MAT.NOTA_ENTRADA_DOCUMENTOS (SEQUENCIAL_NOTA_ENTRADA, ID_NOTA_FISCAL)"
                              " VALUES (7901, 7101)"},
     Nref({"REFNFE_BA02=" + kChave7101}) + Nref({"REFNFE_BA02=" + kChaveA}) + Nref({"REFNFE_BA02=" + kChaveB})},
};

void PrintTo(const CasoReferencia& c, std::ostream* os) { *os << c.nome; }

class NFeTx2Referencias : public NFeTx2, public testing::WithParamInterface<CasoReferencia> {};

TEST_P(NFeTx2Referencias, GroupsInTheDocumentsOrder) {
    const CasoReferencia& c = GetParam();
    for (const auto& sql : c.dados) Sql(sql);
    janela.versao = c.versao;
    EXPECT_EQ(Referencias(Gera(c.nota).NFe), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, NFeTx2Referencias, testing::ValuesIn(kCasosReferencia),
                         [](const testing::TestParamInfo<CasoReferencia>& i) { return std::string(i.param.nome); });

TEST_F(NFeTx2, AnIntermediatedSaleWritesItsIntermediary) {
    const std::vector<std::string> yb{"INCLUIRPARTE=YB", "CNPJ_YB02=33444555000166", "IDCADINTTRAN_YB03=LOJA7101",
                                      "SALVARPARTE=YB"};
    // the intermediary and the seller's profile with it are the sales category's
    Sql("INSERT INTO ORVEX_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, CNPJ_INTERMEDIADOR,"
        " IDENTIFICACAO_PERFIL) VALUES (7340, 'Venda pela loja virtual', '33444555000166', 'LOJA7101')");
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET SEQUENCIAL_CATEGORIA_PEDIDO = 7340 WHERE SEQUENCIAL_NOTA_SAIDA = 7101");
    EXPECT_FALSE(TemPrefixo(Gera(7101).NFe, "INCLUIRPARTE=YB"));  // not reported as intermediated

    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET UTILIZA_INTERMEDIADOR = 1 WHERE ID_NOTA_FISCAL = 7101");
    const TNFe nota = Gera(7101);
    const auto at = std::search(nota.NFe.begin(), nota.NFe.end(), yb.begin(), yb.end());
    ASSERT_NE(at, nota.NFe.end());
    EXPECT_EQ(*(at - 1), "SALVARPARTE=YA");
}

// Codes 16 to 19 before the technical note's date: a red line, the note back in typing, no text.
TEST_F(NFeTx2, APaymentCodeNotYetValidPutsTheNoteBackToTyped) {
    Sql("UPDATE ORVEX_PDV.NOTA_TECNICA SET DATA_VIGENCIA = TO_DATE('2099-01-01', 'YYYY-MM-DD')"
        " WHERE CODIGO_EMPRESA = 1 AND NOTA = '2020.006' AND VERSAO = '1.00'");
    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'P', FORMA_PGTO_SEFAZ = '17' WHERE ID_NOTA_FISCAL = 7101");
    janela.rotulo = "Homologação";
    EXPECT_THROW(Gera(7101), core::Abort);
    EXPECT_EQ(Valor("SELECT SITUACAO FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7101").AsString(), "D");
    EXPECT_TRUE(Valor("SELECT ARQUIVO_TX2 FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7101").IsNull());
    ASSERT_FALSE(janela.linhas.empty());
    EXPECT_EQ(janela.linhas.back().first,
              "Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia "
              "01/01/2099 00:00:00 para o ambiente de Homologação.");
    EXPECT_EQ(janela.linhas.back().second, TCorLogEDoc::Vermelho);

    Sql("UPDATE ORVEX_PDV.NOTA_TECNICA SET DATA_VIGENCIA = TO_DATE('2021-04-05', 'YYYY-MM-DD')"
        " WHERE CODIGO_EMPRESA = 1 AND NOTA = '2020.006' AND VERSAO = '1.00'");
    EXPECT_EQ(Gera(7101).NFe.back(), "SALVAR");
}

TEST(NFeTx2Regras, EnvironmentLetterOfTheLabel) {
    EXPECT_EQ(edoc::letraAmbiente(""), "P");
    EXPECT_EQ(edoc::letraAmbiente("  "), "P");
    EXPECT_EQ(edoc::letraAmbiente("homologação"), "H");
    EXPECT_EQ(edoc::letraAmbiente(" Produção"), "P");
}

}  // namespace
