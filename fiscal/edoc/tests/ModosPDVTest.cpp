// The public mode operations of the manager: the status readers, the mode changes by code and
// by name against the test's e-document server, the MDF-e mode, and the terminals' emission
// type and mode log over the main and the point-of-sale connection.
#include <string>
#include <vector>

#include "fiscal/edoc/ModoEmissao.h"
#include "fiscal/edoc/tests/AmbienteEnvio.h"
#include "framework/Instalacao.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "server/Database.h"
#include "platform/ui/testing/ScriptedInteraction.h"

namespace modos_pdv_test {

// A status reply as the NF-e server writes it: a label after each service marker.
std::string RespostaNFe(const std::string& modo) {
    return "[Status]\r\nAMBIENTE=Homologação|\r\nMODOATUAL=" + modo +
           "|\r\nSCAN=Situacao: 107 - Serviço SVC em Operação|\r\nNORMAL=Status: 107 - Serviço em Operação|"
           "\r\n[Estatística]\r\nDocumentos=3\r\n";
}

TEST(StatusPDV, TheNFeReaderReadsEveryModeWordAndTheServicesAfterTheirLabels) {
    struct Caso {
        const char* palavra;
        int nfe;
    } casos[] = {{"Normal", 0}, {"FSDA", 1}, {"FS", 1},    {"DPEC", 2}, {"SCAN", 3},
                 {"SVCAN", 4},  {"EPEC", 4}, {"SVCRS", 5}, {"Outro", 0}};
    for (const Caso& c : casos) {
        const TStatusNFCe nfe = edoc::lerStatusNFCe(RespostaNFe(c.palavra), false);
        EXPECT_EQ(nfe.Modo, c.nfe) << c.palavra;
        EXPECT_EQ(nfe.Ambiente, "Homologação");
        EXPECT_EQ(nfe.SitScan, "107 - Serviço SVC em Operação");
        EXPECT_EQ(nfe.SitSefaz, "107 - Serviço em Operação");
        // the NFC-e reader looks for the mode up to "NORMAL=", past the SCAN section
        EXPECT_EQ(edoc::lerStatusNFCe(RespostaNFe(c.palavra), true).Modo, 0) << c.palavra;
    }
}

// The NFC-e reply names the modes it knows; SVC and EPEC are not among them.
TEST(StatusPDV, TheNFCeReaderKnowsFourModes) {
    struct Caso {
        const char* palavra;
        int modo;
    } casos[] = {{"Normal", 0}, {"FSDA", 1}, {"FS", 1}, {"DPEC", 2}, {"SCAN", 3}, {"SVCAN", 0}, {"EPEC", 0}};
    for (const Caso& c : casos) {
        const std::string resposta = std::string("AMBIENTE=Produção;MODOATUAL=") + c.palavra +
                                     ";NORMAL=100 - em operação;SCAN=sem SCAN;NORMAL=107 - Serviço em Operação"
                                     "[Estatística]x";
        const TStatusNFCe s = edoc::lerStatusNFCe(resposta, true);
        EXPECT_EQ(s.Modo, c.modo) << c.palavra;
        EXPECT_EQ(s.Ambiente, "Produção");
        EXPECT_EQ(s.SitScan, "sem SCAN");
        EXPECT_EQ(s.SitSefaz, "107 - Serviço em Operação");
    }
}

TEST(StatusPDV, ModeCodesOfTheNFCeServer) {
    struct Caso {
        const char* codigo;
        const char* valor;
    } casos[] = {{"1", "1"}, {"5", "FSDA"}, {"9", "10"}, {"3", ""}, {"", ""}};
    for (const Caso& c : casos) EXPECT_EQ(edoc::modoManagerNFCe(c.codigo), c.valor) << c.codigo;
}

class ModosPDV : public AmbienteEnvio {
protected:
    void SetUp() override {
        AmbienteEnvio::SetUp();
        // the point-of-sale connection is a second session of the clerk on the test's server,
        // its role enabled with the installation's password
        original_ = Instalacao();
        DefineInstalacao({host.settings.rolePassword, original_.chaveCriptografia});
        db::RegisterDriver([this](const core::StringList&) -> std::unique_ptr<db::Connection> {
            return host.Connect(server::kClerkUser);
        });
    }
    void TearDown() override {
        db::RegisterDriver(nullptr);
        AmbienteEnvio::TearDown();
        DefineInstalacao(original_);
    }
    ConfiguracaoInstalacao original_;
    std::vector<std::string> Consultas(const std::string& caminho) const {
        std::vector<std::string> r;
        for (const auto& p : servidor.Requests())
            if (p.path == caminho) r.push_back(p.query);
        return r;
    }
    // Company 2's terminals: 3 and 7 online, 5 inactive, 9 offline.
    void Terminais() {
        for (const char* valores : {"3, 2, 1, 'ONLINE'", "7, 2, 1, 'ONLINE'", "5, 2, 0, 'ONLINE'", "9, 2, 1, 'OFFLINE'"})
            Sql(std::string("INSERT INTO ORVEX_PDV.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA, ATIVO, MODO_INTEGRACAO) VALUES (") +
                valores + ")");
    }
};

// Code 9 reaches the NFC-e server as "10"; code 3 sends an empty mode, which the server refuses:
// the refusal shows in the error box rather than passing for a change.
TEST_F(ModosPDV, TheNFCeModeByCodeSendsItsValueAndReportsARefusal) {
    AbreRomaneio([&](TF_eDoc& j) {
        j.SetarModoManagerNFCe("9");
        EXPECT_EQ(servidor.ModoNFCe(), "10");
        pessoa.ExpectMessage("Problemas ao alterar Modo!\rEspdManNFeException Modo inválido: ");
        j.SetarModoManagerNFCe("3");
    });
    EXPECT_EQ(Consultas("/ManagerAPIWeb/nfce/modo"), (std::vector<std::string>{"modo=10", "modo="}));
    EXPECT_EQ(servidor.ModoNFCe(), "10");
}

// FS-DA is sent as FSDA and reported with its own spelling; a mode the server refuses is a
// failure in the error box, never the success box.
TEST_F(ModosPDV, TheNFeModeByNameReportsOnlyWhatTheServerTook) {
    AbreRomaneio([&](TF_eDoc& j) {
        pessoa.ExpectMessage("Modo de Emissão alterado com sucesso para Contingência FS-DA\r");
        j.AlterarModoNFeParametros("FS-DA");
        EXPECT_EQ(servidor.Modo(), "FSDA");
        pessoa.ExpectMessage("Problemas ao alterar Modo!\rEspdManNFeException Modo inválido: DPEC");
        j.AlterarModoNFeParametros("DPEC");
        j.AlterarModoNFeParametros("");
    });
    std::vector<std::string> modos;
    for (const std::string& q : Consultas("/ManagerAPIWeb/nfe/modo"))
        if (q.rfind("Modo=", 0) == 0) modos.push_back(q);
    EXPECT_EQ(modos, (std::vector<std::string>{"Modo=FSDA", "Modo=DPEC"}));
}

TEST_F(ModosPDV, TheMDFeModeAsksForTheReasonAndARefusalRereadsTheStatus) {
    AbreRomaneio([&](TF_eDoc& j) {
        pessoa.ExpectMessage("Modo de Emissão alterado com sucesso para Contingência \rInforme o Motivo da Contingência.");
        j.alterarModoEmissaoMDFe("CONTINGENCIA");
        EXPECT_TRUE(j.GroupBoxMotivoContingencia->Visible());
        EXPECT_EQ(servidor.ModoMDFe(), "Contingencia");
        pessoa.ExpectMessage("Modo de Emissão alterado com sucesso para Normal");
        j.alterarModoEmissaoMDFe("NORMAL");
        EXPECT_FALSE(j.GroupBoxMotivoContingencia->Visible());
        pessoa.ExpectMessage(
            "Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r"
            "EspdManNFeException Modo inválido: SVC");
        j.btnAtualizaStatus->SetEnabled(true);
        j.alterarModoEmissaoMDFe("SVC");
    });
    EXPECT_EQ(Consultas("/ManagerAPIWeb/mdfe/status").size(), 1u);
}

TEST_F(ModosPDV, StatusQueriesOfBothKindsReadTheServersReply) {
    servidor.SetModoNFCe("FSDA");
    servidor.SetModo("EPEC");
    AbreRomaneio([&](TF_eDoc& j) {
        EXPECT_TRUE(j.verificarManagerAtivoNFCe());
        const TStatusNFCe nfe = j.ConsultarStatusNFe(j.RichProgresso);
        EXPECT_EQ(nfe.Modo, 4);
        EXPECT_EQ(nfe.Ambiente, "Homologação");
        EXPECT_NE(j.RichProgresso->Text().find("   [Status]"), std::string::npos);
        EXPECT_EQ(j.ConsultaFormaEmissaoNFCE(), "Modo=FSDA\r\n");
        servidor.SetCertificadoVencido("15/12/2026");
        EXPECT_EQ(j.ConsultarStatusNFeParametros(), "CERTIFICADO VENCIDO EM 15/12/2026");
        servidor.Stop();
        EXPECT_FALSE(j.verificarManagerAtivoNFCe());
    });
}

// Terminal 3 goes into contingency: every active terminal of the company takes the type, and
// each online one logs it, terminal 7 with the text naming terminal 3.
TEST_F(ModosPDV, TheModeLogOfTerminal3ReachesEveryOnlineTerminal) {
    Terminais();
    for (TTipoConexao conexao : {tcBDE, tcDBE}) {
        Sql("DELETE FROM ORVEX_PDV.PDV_LOG_TIPO_EMISSAO");
        AbreRomaneio([&](TF_eDoc& j) {
            j.AtualizarTipoEmissaoPDVs("9", conexao, 46384.5, "Sem internet", 2);
            j.InserirLogTipoEmissao("Sem internet", "caixa3", conexao, "OFFLINE", 2, 31, "9", 3);
        });
        delete janela;
        janela = nullptr;
        auto pdvs = Sql("SELECT SEQUENCIAL_PDV, TIPO_EMISSAO, TO_CHAR(CONTINGENCIA_DATA, 'DD/MM/YYYY HH24:MI'),"
                        " CONTINGENCIA_MOTIVO FROM ORVEX_PDV.PDV WHERE CODIGO_EMPRESA = 2 ORDER BY 1");
        ASSERT_EQ(pdvs.rows.size(), 4u);
        for (const auto& r : pdvs.rows) {
            const bool ativo = r[0].AsInteger() != 5;
            EXPECT_EQ(r[1].AsString(), ativo ? "9" : "") << r[0].AsString();
            EXPECT_EQ(r[2].AsString(), ativo ? "28/12/2026 12:00" : "") << r[0].AsString();
        }
        auto log = Sql("SELECT SEQUENCIAL_PDV, MOTIVO, TIPO_EMISSAO, USUARIO, ID_USUARIO, CONTINGENCIA_FORMA,"
                       " TO_CHAR(DATA, 'DD/MM/YYYY HH24:MI') FROM ORVEX_PDV.PDV_LOG_TIPO_EMISSAO ORDER BY 1");
        ASSERT_EQ(log.rows.size(), 2u);
        EXPECT_EQ(log.rows[0][0].AsInteger(), 3);
        EXPECT_EQ(log.rows[0][1].AsString(), "Sem internet");
        EXPECT_EQ(log.rows[1][0].AsInteger(), 7);
        EXPECT_EQ(log.rows[1][1].AsString(), "Tipo Emissão Alterado pelo PDV:  3 Motivo: Sem internet");
        for (const auto& r : log.rows) {
            EXPECT_EQ(r[2].AsString(), "9");
            EXPECT_EQ(r[3].AsString(), "caixa3");
            EXPECT_EQ(r[4].AsInteger(), 31);
            EXPECT_EQ(r[5].AsString(), "OFFLINE");
            EXPECT_EQ(r[6].AsString(), "28/12/2026 12:00");
        }
    }
}

// The reason of another terminal is cut to the column's 256 characters; the own terminal's is not
// cut by the log's text.
TEST_F(ModosPDV, AnotherTerminalsReasonIsCutTo256Characters) {
    Terminais();
    const std::string motivo(240, 'x');
    AbreRomaneio([&](TF_eDoc& j) { j.InserirLogTipoEmissao(motivo, "caixa3", tcBDE, "", 2, 31, "9", 3); });
    auto log = Sql("SELECT MOTIVO FROM ORVEX_PDV.PDV_LOG_TIPO_EMISSAO WHERE SEQUENCIAL_PDV = 7");
    ASSERT_EQ(log.rows.size(), 1u);
    // 43 characters of text and 213 of the reason ("ã" takes two bytes)
    EXPECT_EQ(log.rows[0][0].AsString(), "Tipo Emissão Alterado pelo PDV:  3 Motivo: " + std::string(213, 'x'));
}

TEST_F(ModosPDV, TheReasonsOfThePointOfSaleSkipBlankPieces) {
    Sql("UPDATE ORVEX_PDV.PARAMETRO_EMPRESA SET EDOC_MOTIVOS_CONTINGENCIA = 'Sem rede; ;Sefaz parada;' WHERE CODIGO_EMPRESA = 1");
    AbreRomaneio([&](TF_eDoc& j) {
        j.CarregarMotivosContingenciaNFCe(j.ComboBoxMotivoContingencia);
        ASSERT_EQ(j.ComboBoxMotivoContingencia->Items().Count(), 2);
        EXPECT_EQ(j.ComboBoxMotivoContingencia->Items()[0], "Sem rede");
        EXPECT_EQ(j.ComboBoxMotivoContingencia->Items()[1], "Sefaz parada");
        EXPECT_EQ(j.ComboBoxMotivoContingencia->ItemIndex(), -1);
    });
}

// The connection of the point of sale is a session of its own: what it has not committed the
// main session does not see.
TEST_F(ModosPDV, ThePointOfSaleConnectionIsASecondSession) {
    AbreRomaneio([&](TF_eDoc& j) {
        db::Database& pdv = j.ConexaoPDV();
        EXPECT_EQ(&pdv, &j.ConexaoPDV());
        pdv.StartTransaction();
        pdv.GetConnection().Execute("UPDATE ORVEX_PDV.PDV SET TIPO_EMISSAO = '5' WHERE SEQUENCIAL_PDV = 7340");
        db::Query q;
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText("SELECT TIPO_EMISSAO FROM ORVEX_PDV.PDV WHERE SEQUENCIAL_PDV = 7340");
        q.Open();
        EXPECT_EQ(q.Fields(0).AsString(), "1");
        q.Close();
        pdv.Rollback();
    });
}

// The coupons' technical-note date comes over the point-of-sale session, the same as the main one's.
TEST_F(ModosPDV, TheTechnicalNoteDateOverEitherConnection) {
    AbreRomaneio([&](TF_eDoc& j) {
        EXPECT_EQ(j.buscarDataVigenciaNotaTecnica("2020.006", "55", "Homologação", "1.10", 1), "05/04/2021 00:00:00");
        EXPECT_EQ(j.buscarDataVigenciaNotaTecnicaPDV("2020.006", "55", "H", "1.10", 1), "05/04/2021 00:00:00");
        EXPECT_EQ(j.buscarDataVigenciaNotaTecnicaPDV("2020.006", "59", "H", "1.10", 1), "");
    });
}

}  // namespace modos_pdv_test
