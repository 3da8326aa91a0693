// The point-of-sale coupons against company 1's e-document server stand-in: the coupon's TX2
// text as NFC-e and NF-e, and the send, re-send, resolve, consult and cancel operations walked
// through scripted replies of the server.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "fakes/EDocFake.h"
#include "fiscal/edoc/ClienteManager.h"
#include "fiscal/edoc/NFCeTx2.h"
#include "fiscal/edoc/eDoc.h"
#include "integrations/tests/AmbienteIntegracao.h"
#include "platform/core/Errors.h"
#include "platform/db/Database.h"
#include "platform/os/Os.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/testing/ScriptedInteraction.h"

namespace cupom_nfce_test {

const char* const kChave1 = "50261247231085000182650010000083011000083015";
const char* const kChave2 = "50261247231085000182650010000083021000083020";

class CupomNFCe : public AmbienteIntegracao {
public:
    using ModuloCarregadoTest::Sql;

protected:
    void SetUp() override {
        AmbienteIntegracao::SetUp();
        manager = ui::Create<TF_eDoc>(&ModuleApplication());
        manager->ConexaoPDV();
        servidor.Start();
        Sql("UPDATE ORVEX_PDV.PARAMETROS SET EDOC_PORTA = '" + std::to_string(servidor.Port()) + "' WHERE CODIGO_EMPRESA = 1");
        manager->setarParametrosEDocNFCe(1, tcDBE, oePDV, 8300);
        manager->lblAmbiente->SetCaption("Homologação");
    }
    void TearDown() override {
        servidor.Stop();
        delete manager;
        manager = nullptr;
        AmbienteIntegracao::TearDown();
    }
    std::string Cupom(const char* coluna, int id) {
        const auto rs =
            Outra(std::string("SELECT ") + coluna + " FROM ORVEX_PDV.CUPOM WHERE ID_CUPOM = " + std::to_string(id));
        return rs.rows.empty() || rs.rows[0][0].IsNull() ? "<null>" : rs.rows[0][0].AsString();
    }
    std::string Texto(int id, TTipoEnvioNFCe tipo) {
        TNFCe c;
        c.id_NFCe = id;
        c.TipoEnvio = tipo;
        manager->gerarTX2NFCe(c, manager->RichProgresso);
        std::string r;
        for (const auto& l : c.NFCe) r += l + "\n";
        return r;
    }
    static std::string Golden(const std::string& nome) {
        std::ifstream in(std::string(ORVEX_EDOC_TESTDATA) + "/" + nome, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string Log() { return log.Text(); }
    static TFormaEmissao Normal() {
        TFormaEmissao f;
        f.codigo = 1;
        f.descricao = "Normal";
        return f;
    }
    // A consult reply of the server for the key, field by field as the coupon paths ask them.
    static std::string Consulta(const std::string& situacao, const std::string& cstat, const std::string& motivo,
                                const std::string& chave = kChave1) {
        return "135260000830101|" + chave + "|" + cstat + "|" + motivo + "|" + situacao + "|0||||8301|1||";
    }

public:
    TF_eDoc* manager = nullptr;
    ui::RichEdit log{nullptr};
    fakes::EDocFake servidor{"edoc.serra", "Edoc-Demo-1", "47.231.085/0001-82", "SERRADOURADA"};
    os::RecordingShellSink shell;
    os::ScopedShellSink comShell{shell};
};

// ---- the manager account

TEST_F(CupomNFCe, TheTerminalsAccountSetsAddressAndCookie) {
    EXPECT_EQ(manager->Manager().ServerURL, "http://127.0.0.1:" + std::to_string(servidor.Port()));
    EXPECT_EQ(manager->Manager().cookie(),
              "ManagerAPIWeb=cnpj=47231085000182&grupo=SERRADOURADA&usuario=edoc.serra&senha=Edoc-Demo-1;");
    EXPECT_EQ(manager->Manager().delimitador, "|");
    EXPECT_EQ(manager->fOrigemEnvioNota, oePDV);
    EXPECT_EQ(manager->FtipoConexao, tcDBE);
}

TEST_F(CupomNFCe, MissingManagerSettingsAreRefusedInOrder) {
    const std::pair<const char*, const char*> casos[] = {
        {"EDOC_DELIMITADOR", "Atenção! Delimitador não configurado!"}, {"EDOC_SENHA", "Atenção! Senha não configurada!"},
        {"EDOC_USUARIO", "Atenção! Usuario não configurado!"},         {"EDOC_GRUPO", "Atenção! Grupo não configurado!"},
        {"EDOC_PORTA", "Atenção! Porta não configurada!"},             {"EDOC_HOST", "Atenção! Host não configurado!"},
    };
    // each case blanks one more setting, so the earlier check in the order must win
    for (const auto& [coluna, mensagem] : casos) {
        Sql(std::string("UPDATE ORVEX_PDV.PARAMETROS SET ") + coluna + " = ' ' WHERE CODIGO_EMPRESA = 1");
        try {
            manager->setarParametrosEDocNFCe(1, tcDBE, oeThreadEnvio, 8300);
            ADD_FAILURE() << coluna << ": nothing raised";
        } catch (const core::Exception& e) {
            EXPECT_STREQ(e.what(), mensagem) << coluna;
        }
    }
    EXPECT_EQ(manager->fOrigemEnvioNota, oePDV) << "a refused account leaves the origin";
}

// ---- the text

TEST_F(CupomNFCe, TheCouponsTextMatchesItsGoldenByKindAndVersion) {
    struct Caso {
        TTipoEnvioNFCe tipo;
        const char* versao;
        const char* golden;
    };
    const Caso casos[] = {
        {teNFCE, "4.00", "cupom-1-nfce-400.tx2"},
        {TeNFE, "4.00", "cupom-1-nfe-400.tx2"},
        {teNFCE, "3.10", "cupom-1-nfce-310.tx2"},
        {TeNFE, "3.10", "cupom-1-nfe-310.tx2"},
    };
    // the number and series the coupon takes as an NF-e
    Sql("UPDATE ORVEX_PDV.CUPOM SET SERIE_NFE = '2', NUMERO_DOCUMENTO = 8351 WHERE ID_CUPOM = 1");
    for (const Caso& c : casos) {
        Sql(std::string("UPDATE ORVEX_PDV.PARAMETROS SET VERSAO_XML = '") + c.versao + "', VERSAO_XML_NFCE = '" + c.versao +
            "' WHERE CODIGO_EMPRESA = 1");
        EXPECT_EQ(Texto(1, c.tipo), Golden(c.golden)) << c.golden;
    }
}

TEST_F(CupomNFCe, InHomologationOnlyTheFirstItemCarriesTheHomologationText) {
    const std::string t = Texto(1, teNFCE);
    EXPECT_NE(t.find("NITEM_H02=1\nCEAN_I03=7891234500011\nCPROD_I02=7531\n"
                     "XPROD_I04=NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL\n"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("NITEM_H02=2\nCEAN_I03=\nCPROD_I02=7532\nXPROD_I04=Linguiça toscana nº 1\n"), std::string::npos) << t;
    EXPECT_NE(t.find("XNOME_E04=NFC-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL\n"), std::string::npos) << t;
    Sql("UPDATE ORVEX_PDV.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFCE = 1 WHERE CODIGO_EMPRESA = 1");
    const std::string producao = Texto(1, teNFCE);
    EXPECT_NE(producao.find("XPROD_I04=Picanha bovina resfriada\n"), std::string::npos) << producao;
    EXPECT_NE(producao.find("XNOME_E04=José Antônio da Conceição\n"), std::string::npos) << producao;
}

TEST_F(CupomNFCe, AnUnidentifiedConsumerHasAnEmptyDocumentAndNoAddress) {
    const std::string t = Texto(2, teNFCE);
    EXPECT_NE(t.find("\nCNPJ_E02=\n"), std::string::npos) << t;
    for (const char* ausente : {"CPF_E03", "XNOME_E04", "XLGR_E06", "NRO_E07", "XBAIRRO_E09", "CMUN_E10", "XMUN_E11",
                                "UF_E12", "CEP_E13", "CPAIS_E14", "XPAIS_E15"})
        EXPECT_EQ(t.find(std::string("\n") + ausente + "="), std::string::npos) << ausente << "\n" << t;
}

TEST_F(CupomNFCe, CardBrandsTakeTheLongerPatternFirst) {
    const std::pair<const char*, const char*> casos[] = {
        {"ALELO REFEICAO", "10"}, {"Elo Débito", "06"},      {"AMERICAN EXPRESS", "03"}, {"Diners International Club", "05"},
        {"HIPERCARD", "07"},      {"HIPER", "17"},           {"Banco Inter", "99"},
    };
    for (const auto& [operadora, codigo] : casos) EXPECT_EQ(edoc::bandeiraCartao(operadora, ""), codigo) << operadora;
    EXPECT_EQ(edoc::bandeiraCartao("", "MASTERCARD"), "02");
    const std::string t = Texto(1, teNFCE);
    EXPECT_NE(t.find("INCLUIRPARTE=YA\nTPAG_YA02=03\nVPAG_YA03=64.75\nTPINTEGRA_YA04A=1\nCNPJ_YA05=05577343000137\n"
                     "TBAND_YA06=02\nCAUT_YA07=830101\nSALVARPARTE=YA\n"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("TPAG_YA02=10\nVPAG_YA03=50.00\nTPINTEGRA_YA04A=1\nCNPJ_YA05=04740876000125\nTBAND_YA06=10\n"),
              std::string::npos)
        << t;
}

TEST_F(CupomNFCe, PaymentCodes16To19AreRefusedBeforeTheirDate) {
    Sql("UPDATE ORVEX_PDV.FORMA_PAGAMENTO SET CODIGO_FORMA_PGTO_SEFAZ = '17' WHERE ID_FORMA_PAGAMENTO = 7531");
    Sql("UPDATE ORVEX_PDV.NOTA_TECNICA SET DATA_VIGENCIA = TO_DATE('2099-03-01', 'YYYY-MM-DD')"
        " WHERE CODIGO_EMPRESA = 1 AND MODELO = '65' AND VERSAO = '1'");
    EXPECT_THROW(Texto(1, teNFCE), core::Abort);
    EXPECT_NE(manager->RichProgresso->Text().find(
                  "Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia 01/03/2099 "
                  "para o ambiente de Homologação."),
              std::string::npos)
        << manager->RichProgresso->Text();
}

TEST_F(CupomNFCe, WithoutTheIntermediaryNoteNoIndicatorLineIsWritten) {
    Sql("UPDATE ORVEX_PDV.CATEGORIA_PEDIDO SET UTILIZA_INTERMEDIADOR = 1");
    Sql("INSERT INTO ORVEX_PDV.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, IDENTIFICACAO_PERFIL,"
        " UTILIZA_INTERMEDIADOR, CNPJ_INTERMEDIADOR) VALUES (8300, 'Aplicativo', 'loja-app', 1, '22333444000155')");
    Sql("UPDATE ORVEX_PDV.CUPOM SET SEQUENCIAL_CATEGORIA_PEDIDO = 8300 WHERE ID_CUPOM = 1");
    const std::string vigente = Texto(1, teNFCE);
    EXPECT_NE(vigente.find("\nINDINTERMED_B25C=1\n"), std::string::npos) << vigente;
    EXPECT_NE(vigente.find("INCLUIRPARTE=YB\nCNPJ_YB02=22333444000155\nIDCADINTTRAN_YB03=loja-app\nSALVARPARTE=YB\n"),
              std::string::npos)
        << vigente;
    Sql("DELETE FROM ORVEX_PDV.NOTA_TECNICA WHERE CODIGO_EMPRESA = 1 AND MODELO = '65'");
    const std::string t = Texto(1, teNFCE);
    EXPECT_EQ(t.find("INDINTERMED"), std::string::npos) << t;
    EXPECT_EQ(t.find("PARTE=YB"), std::string::npos) << t;
}

TEST_F(CupomNFCe, Version310EndsWithTheChangeAfterSalvar) {
    Sql("UPDATE ORVEX_PDV.PARAMETROS SET VERSAO_XML = '3.10', VERSAO_XML_NFCE = '3.10' WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE ORVEX_PDV.CUPOM SET VALOR_TROCO = 5.3 WHERE ID_CUPOM = 1");
    const std::string t = Texto(1, teNFCE);
    const std::string fim = "SALVAR\nValorTroco=5.30\n";
    ASSERT_GE(t.size(), fim.size());
    EXPECT_EQ(t.substr(t.size() - fim.size()), fim) << t;
}

TEST_F(CupomNFCe, AFailedStoreOfTheTextIsLoggedInRedWithoutFailing) {
    host.server->OpenSession("SYS", 0)->Execute("ALTER TABLE ORVEX_PDV.CUPOM DROP COLUMN TXT2");
    TNFCe c;
    c.id_NFCe = 1;
    c.NFCe = {"INCLUIR", "SALVAR"};
    EXPECT_NO_THROW(manager->gravarTX2Cupom(c));
    const std::string progresso = manager->RichProgresso->Text();
    ASSERT_NE(progresso.find("Não foi possível gravar o TXT2 do cupom"), std::string::npos) << progresso;
    const size_t linha = manager->RichProgresso->Lines().Count() - 1;
    EXPECT_EQ(manager->RichProgresso->LineAttributes(linha).color, ui::clRed);
}

// ---- send, re-send, resolve

TEST_F(CupomNFCe, ACouponSentIsAuthorisedWithItsProtocolTextAndLog) {
    EXPECT_TRUE(manager->EnviarNFCe(&log, Normal(), teNFCE, 1));
    EXPECT_EQ(Cupom("SITUACAO", 1), "A");
    EXPECT_NE(Cupom("NUMERO_PROTOCOLO", 1), "<null>");
    EXPECT_NE(Cupom("TXT2", 1).find("Formato=tx2\r\nNumLote="), std::string::npos);
    EXPECT_NE(Cupom("XML_SEFAZ", 1).find("<nfeProc"), std::string::npos);
    EXPECT_NE(Log().find("   Autorizado o uso da NFCe"), std::string::npos) << Log();
    EXPECT_NE(Cupom("LOG_OPERACAO_VENDA", 1).find("Início do Envio da NFCe a SEFAZ"), std::string::npos);
    EXPECT_EQ(Cupom("LOG_OPERACAO_VENDA", 1).find("Edoc-Demo-1"), std::string::npos);
    for (const auto& r : servidor.Requests()) EXPECT_EQ(r.query.find(' '), std::string::npos) << r.query;
}

TEST_F(CupomNFCe, ScriptedRepliesGiveTheSituationResultAndLog) {
    struct Caso {
        const char* nome;
        std::function<void(CupomNFCe&)> prepara;
        std::function<bool(CupomNFCe&)> opera;
        bool resultado;
        const char* situacao;
        const char* linha;
        const char* aviso = nullptr;
    };
    const Caso casos[] = {
        {"a coupon in P sent again is refused",
         [](CupomNFCe& t) { t.Sql("UPDATE ORVEX_PDV.CUPOM SET SITUACAO = 'P' WHERE ID_CUPOM = 1"); },
         [](CupomNFCe& t) { return t.manager->EnviarNFCe(&t.log, Normal(), teNFCE, 1); }, false, "P", "",
         "Atenção! Somente é permitido enviar NFCe em Digitação!"},
        {"authorised in the server only",
         [](CupomNFCe& t) {
             t.Sql("UPDATE ORVEX_PDV.CUPOM SET SITUACAO = 'P' WHERE ID_CUPOM = 1");
             t.servidor.AdicionaRespostaNFCe("consulta", Consulta("AUTORIZADA", "100", "Autorizado o uso da NFC-e"));
         },
         [](CupomNFCe& t) { return t.manager->ReenviarNFCe(&t.log, Normal(), 0, teNFCE, "CAIXA1", 1); }, true, "A",
         "O Cupom está AUTORIZADO na SEFAZ e no sistema não."},
        {"existe nfe ja autorizado in any case stays in processing",
         [](CupomNFCe& t) {
             t.servidor.AdicionaRespostaNFCe("consulta", Consulta("REJEITADA", "539", "Rejeicao: existe nfe ja autorizado"));
         },
         [](CupomNFCe& t) { return t.manager->EnviarNFCe(&t.log, Normal(), teNFCE, 1); }, false, "P",
         "Rejeicao: existe nfe ja autorizado"},
        {"authorised out of time (150)",
         [](CupomNFCe& t) {
             t.Sql("UPDATE ORVEX_PDV.CUPOM SET SITUACAO = 'P' WHERE ID_CUPOM = 1");
             t.servidor.AdicionaRespostaNFCe("consulta", Consulta("AUTORIZADA", "150", "Autorizado fora de prazo"));
         },
         [](CupomNFCe& t) { return t.manager->ReenviarNFCe(&t.log, Normal(), 0, teNFCE, "CAIXA1", 1); }, true, "A",
         "Autorizado o uso da NFCe, Autorização Fora Do Prazo"},
        {"cancelled in the server only",
         [](CupomNFCe& t) {
             t.Sql("UPDATE ORVEX_PDV.CUPOM SET SITUACAO = 'A' WHERE ID_CUPOM = 1");
             t.servidor.AdicionaRespostaNFCe("consulta", Consulta("CANCELADA", "135", "Evento registrado"));
         },
         [](CupomNFCe& t) { return t.manager->ReenviarNFCe(&t.log, Normal(), 0, teNFCE, "CAIXA1", 1); }, false, "C",
         "O Cupom está CANCELADO na SEFAZ e no sistema não."},
        {"an exception of the send in contingency is no issue, whatever its case",
         [](CupomNFCe& t) { t.servidor.AdicionaRespostaNFCe("envia", "EXCEPTION|ESPDMANNFCEEXCEPTION|FALHA NO SERVIDOR"); },
         [](CupomNFCe& t) {
             TFormaEmissao f = Normal();
             f.codigo = 5;
             f.descricao = "FSDA";
             f.MotivoContingencia = "Sem internet";
             return t.manager->EnviarNFCe(&t.log, f, teNFCE, 1);
         },
         false, "P", "FALHA NO SERVIDOR"},
    };
    for (const Caso& c : casos) {
        Sql("UPDATE ORVEX_PDV.CUPOM SET SITUACAO = 'D', NUMERO_PROTOCOLO = NULL WHERE ID_CUPOM = 1");
        log.SetText("");
        c.prepara(*this);
        ui::testing::ScriptedInteraction respostas;
        if (c.aviso) respostas.ExpectMessageContaining(c.aviso);
        EXPECT_EQ(c.opera(*this), c.resultado) << c.nome << "\n" << Log();
        EXPECT_EQ(Cupom("SITUACAO", 1), c.situacao) << c.nome << "\n" << Log();
        EXPECT_NE(Log().find(c.linha), std::string::npos) << c.nome << "\n" << Log();
    }
}

TEST_F(CupomNFCe, AnOfflineKeySentInModeNormalIgnoresTheMode) {
    Sql("UPDATE ORVEX_PDV.CUPOM SET CHAVE_ACESSO = '50261247231085000182650010000083019000083015' WHERE ID_CUPOM = 1");
    manager->EnviarNFCe(&log, Normal(), teNFCE, 1);
    EXPECT_NE(Cupom("TXT2", 1).find("\r\nSALVAR\r\nignorarmodo=true\r\n"), std::string::npos) << Cupom("TXT2", 1);
}

TEST_F(CupomNFCe, AnFsdaAnswerRegisteredWith999IsReportedAsContingency) {
    servidor.AdicionaRespostaNFCe("consulta", Consulta("REGISTRADA", "999", "Documento registrado"));
    TRetornoManager r;
    TFormaEmissao f = Normal();
    f.codigo = 5;
    f.descricao = "FS-DA";
    f.MotivoContingencia = "Sefaz fora do ar";
    manager->enviarNFCeManager(&log, f, r, teNFCE, 1);
    EXPECT_EQ(r.codigoRetorno, "999");
    EXPECT_EQ(r.descricaoRetorno, "NFCe emitida em Contingência FS-DA");
}

TEST_F(CupomNFCe, TheManagersOriginStoresTheLogOnlyOnGravar) {
    manager->fOrigemEnvioNota = oeGerenciadoreDOC;
    manager->ConsultarNFCe(kChave2, &log, teNFCE, 2);
    EXPECT_EQ(Cupom("LOG_OPERACAO_VENDA", 2), "<null>");
    manager->RegistrarLogNFCe("Gravar", &log, 2);
    EXPECT_NE(Cupom("LOG_OPERACAO_VENDA", 2).find("Consultando NFCe..."), std::string::npos);
}

// ---- cancel and void

TEST_F(CupomNFCe, ACancellationTheServerDoesNotConfirmLeavesTheCouponAuthorised) {
    servidor.AdicionaAutorizada(kChave2, "8302", "1");
    servidor.SetCancelamentoIgnorado(kChave2);
    manager->CancelarNFCe(kChave2, "Venda desfeita", teNFCE, "CAIXA1", &log, 2);
    EXPECT_EQ(Cupom("SITUACAO", 2), "A") << Log();
    EXPECT_EQ(Cupom("CANCELAMENTO_MOTIVO", 2), "<null>");
    EXPECT_EQ(servidor.Cancelamentos().size(), 1u);
    EXPECT_FALSE(manager->ConexaoPDV().InTransaction());
}

TEST_F(CupomNFCe, CancellationAfterTheCashClosingFailsAndBeforeItCancels) {
    servidor.AdicionaAutorizada(kChave2, "8302", "1");
    Sql("INSERT INTO ORVEX_PDV.FECHAMENTO (ID_FECHAMENTO, SEQUENCIAL_PDV, DATA_FECHAMENTO)"
        " VALUES (8301, 8300, TO_DATE('2026-12-28 20:00:00', 'YYYY-MM-DD HH24:MI:SS'))");
    {
        ui::testing::ScriptedInteraction respostas;
        respostas.ExpectMessage("Ocorreu um erro durante o cancelamento do Cupom! Fechamento de caixa já realizado.");
        EXPECT_THROW(manager->CancelarNFCe(kChave2, "Venda desfeita", teNFCE, "CAIXA1", &log, 2), core::Abort);
    }
    EXPECT_EQ(Cupom("SITUACAO", 2), "A");
    EXPECT_TRUE(servidor.Cancelamentos().empty());
    Sql("DELETE FROM ORVEX_PDV.FECHAMENTO WHERE ID_FECHAMENTO = 8301");
    log.SetText("");
    manager->CancelarNFCe(kChave2, "Venda desfeita", teNFCE, "CAIXA1", &log, 2);
    EXPECT_EQ(Cupom("SITUACAO", 2), "C") << Log();
    EXPECT_EQ(Cupom("CANCELAMENTO_MOTIVO", 2), "Venda desfeita");
    EXPECT_EQ(Cupom("CANCELAMENTO_USER", 2), "CAIXA1");
    EXPECT_NE(Cupom("CANCELAMENTO_PROTOCOLO", 2), "<null>");
    EXPECT_NE(Log().find("   Evento Registrado e Vinculado a NFCe!"), std::string::npos) << Log();
    EXPECT_FALSE(manager->ConexaoPDV().InTransaction());
}

TEST_F(CupomNFCe, AVoidingReplyWith102IsAFailureWithTheFlag) {
    servidor.AdicionaRespostaNFCe("inutiliza", "150260000700001|102|Inutilizacao de numero homologado");
    EXPECT_THROW(manager->InutilizarNFCe("1", "8310", teNFCE, true, "Numeracao pulada", "8311"), core::Exception);
    servidor.AdicionaRespostaNFCe("inutiliza", "150260000700001|102|Inutilizacao de numero homologado");
    const TRetornoManager r = manager->InutilizarNFCe("1", "8310", teNFCE, false, "Numeracao pulada", "8311");
    EXPECT_EQ(r.codigoRetorno, "102");
    EXPECT_EQ(r.protocolo, "150260000700001");
}

// ---- prints, e-mail and XML

TEST_F(CupomNFCe, AReprintGoesTheWayTheTerminalPrints) {
    servidor.AdicionaAutorizada(kChave2, "8302", "1");
    auto forma = [&](const char* f, const char* impressora) {
        Sql(std::string("UPDATE ORVEX_PDV.PDV SET FORMA_IMPRESSAO = '") + f + "', NFCE_IMPRESSORA = " + impressora +
            " WHERE SEQUENCIAL_PDV = 8300");
    };
    auto ultimaConsulta = [&] { return servidor.Requests().back().query; };
    forma("E", "NULL");
    manager->ImprimirNFCe(kChave2, &log);
    EXPECT_EQ(ultimaConsulta().find("Impressora="), std::string::npos) << ultimaConsulta();
    EXPECT_NE(ultimaConsulta().find("ModoImpressao=impressora"), std::string::npos) << ultimaConsulta();
    EXPECT_NE(ultimaConsulta().find("TextoLivre=SEGUNDA+VIA"), std::string::npos) << ultimaConsulta();
    forma("E", "'Elgin i9'");
    manager->ImprimirNFCe(kChave2, &log);
    EXPECT_NE(ultimaConsulta().find("Impressora=Elgin+i9"), std::string::npos) << ultimaConsulta();
    forma("P", "NULL");
    manager->ImprimirNFCe(kChave2, &log);
    ASSERT_EQ(servidor.ImpressoesGerenciador().size(), 1u);
    EXPECT_EQ(servidor.ImpressoesGerenciador()[0].at("chave"), kChave2);
    EXPECT_EQ(servidor.ImpressoesGerenciador()[0].at("Visao"), "TspdNFCe");
    // a first print with form P is the print manager's own
    EXPECT_EQ(manager->ImprimirNFe_NFCeManagerEdoc(kChave2, "I", teNFCE), "");
    EXPECT_EQ(servidor.ImpressoesGerenciador().size(), 1u);
    forma("L", "NULL");
    manager->ImprimirNFCe(kChave2, &log);
    ASSERT_EQ(shell.requests.size(), 1u);
    EXPECT_EQ(shell.requests[0].kind, os::ShellRequest::Kind::Print);
    EXPECT_NE(shell.requests[0].file.find(std::string(kChave2) + ".pdf"), std::string::npos);
    std::remove(shell.requests[0].file.c_str());
}

TEST_F(CupomNFCe, TheEmailAndTheAuthorisedXmlOfACoupon) {
    servidor.AdicionaAutorizada(kChave2, "8302", "1");
    manager->EnviarEmailNFCe("jose@example.com.br", kChave2, teNFCE, &log, 2);
    ASSERT_EQ(servidor.Emails().size(), 1u);
    EXPECT_EQ(servidor.Emails()[0].destinatario, "jose@example.com.br");
    EXPECT_EQ(servidor.Emails()[0].chave, kChave2);
    EXPECT_NE(Log().find("   E-mail enviado para: jose@example.com.br"), std::string::npos) << Log();
    ui::testing::ScriptedInteraction respostas;
    respostas.ExpectMessage("Deseja visualizar o arquivo XML referente ao cupom nº 2?", ui::mrNo);
    manager->RecuperarXMLNFCe(kChave2, &log, teNFCE, 2);
    const std::string arquivo = manager->GetNomeDiretorioTemp() + kChave2 + ".xml";
    EXPECT_NE(Log().find("   Arquivo xml gerado em: " + arquivo), std::string::npos) << Log();
    std::ifstream in(arquivo, std::ios::binary);
    std::stringstream xml;
    xml << in.rdbuf();
    EXPECT_EQ(xml.str().rfind("<nfeProc", 0), 0u) << xml.str();
    std::remove(arquivo.c_str());
    EXPECT_TRUE(shell.requests.empty());
}

}  // namespace cupom_nfce_test
