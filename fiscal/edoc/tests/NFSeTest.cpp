// The clerk sends, resolves and e-mails company 1's service invoice 31 (note 7205) from the NFS-e
// tab against an e-document server of the test's own, types the key a municipality did not send
// back, and reads what the note and the server's RPS table keep.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "fakes/TempDir.h"
#include "fiscal/edoc/ClienteManager.h"
#include "fiscal/edoc/DadosCancelamento.h"
#include "fiscal/edoc/TX2.h"
#include "fiscal/edoc/eDocSetaChaveNFSe.h"
#include "fiscal/edoc/tests/AmbienteEnvio.h"
#include "platform/db/Connection.h"
#include "platform/ui/testing/ScriptedInteraction.h"
#include "server/Database.h"

namespace nfse_test {

std::string Arquivo(const std::string& nome) {
    std::ifstream in(std::string(ORVEX_EDOC_TESTDATA) + "/" + nome, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class NFSe : public ServidorEDocDemo {
protected:
    void SetUp() override {
        ServidorEDocDemo::SetUp();
        configuracao = host.settings;
        auto dono = host.server->OpenSession();
        server::CreateEdocNFSeLogin(*dono, configuracao);
        db::RegisterDriver([this](const core::StringList& p) -> std::unique_ptr<db::Connection> {
            const std::string fonte = p.Values("ODBC DSN");
            if (fonte.empty()) return host.server->Connect(p.Values("USER NAME"), p.Values("PASSWORD"));
            return server::ConnectDataSource(*host.server, configuracao, fonte);
        });
        Sql("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (10, 7205)");
        // dates of their own, so that the texts stay the same whatever the day
        Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET DATA_EMISSAO = TO_DATE('20/12/2026', 'dd/mm/yyyy') WHERE ID_NOTA_FISCAL = 7205");
        Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET DATA_VENCIMENTO = TO_DATE('19/01/2027', 'dd/mm/yyyy')"
            " WHERE SEQUENCIAL_TITULO_RECEBER = 7300");
    }
    void TearDown() override {
        delete janela;
        janela = nullptr;
        db::RegisterDriver(nullptr);
        ServidorEDocDemo::TearDown();
    }

    // The manual list's entry on IN-list key 10, the actions run while the tab shows; the
    // prompts they meet are queued by esperado.
    void Abre(const std::function<void(TF_eDoc&)>& acoes, const std::function<void()>& esperado = {}) {
        janela = ui::Create<TF_eDoc>(&ModuleApplication());
        pessoa.OnModal("TF_eDoc", [&](ui::Form& f) {
            acoes(dynamic_cast<TF_eDoc&>(f));
            ui::Dispatch::CloseWindow(f);
        });
        if (esperado) esperado();
        janela->gerenciarNFSe(10);
    }
    // The key dialog answered with the key; the RPS it showed is kept.
    void DigitaChave(const std::string& chave) {
        pessoa.OnModal("TF_eDocSetaChaveNFSe", [this, chave](ui::Form& f) {
            auto& d = dynamic_cast<TF_eDocSetaChaveNFSe&>(f);
            rpsMostrados.push_back(d.edNFSe->Text());
            d.edChave->SetText(chave);
            ui::Dispatch::Click(*d.B_OK);
        });
        pessoa.ExpectMessage("Ok, chave aplicada!");
    }
    std::string Situacao() {
        return Valor("SELECT SITUACAO FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7205").AsString();
    }
    std::vector<fakes::RecordedRequest> Pedidos(const std::string& acao) const {
        std::vector<fakes::RecordedRequest> r;
        for (const auto& p : servidor.Requests())
            if (p.path == "/ManagerAPIWeb/nfse/" + acao) r.push_back(p);
        return r;
    }
    static std::string Log(TF_eDoc& j) { return j.RichProgresso->Text(); }
    // RPS 31 as the server took it from an earlier batch.
    void RpsNoServidor(const std::string& situacao, const std::string& idIntegracao = "7205") {
        fakes::EDocFake::RpsNFSe r;
        r.idIntegracao = idIntegracao;
        r.numero = "31";
        r.serie = "S1";
        r.situacao = situacao;
        r.motivo = situacao == "AUTORIZADA" ? "RPS convertido em NFS-e" : "Aguardando a prefeitura";
        r.protocolo = situacao == "AUTORIZADA" ? "NFSE777" : "";
        r.dataAutorizacao = situacao == "AUTORIZADA" ? "21/12/2026 09:30:00" : "";
        servidor.AdicionaRpsNFSe(r);
    }

    server::Settings configuracao;
    TF_eDoc* janela = nullptr;
    std::vector<std::string> rpsMostrados;
};

// ---- the RPS text

struct CasoRps {
    const char* nome;
    const char* cidade;
    bool tresTitulos;
    bool impressora;
    const char* golden;
};

class TextoRps : public NFSe, public ::testing::WithParamInterface<CasoRps> {};

// The general layout for Campo Grande with its one title; the municipal layout for a company in
// VORANDEL with three titles (three instalment groups) and the user's manager printer.
TEST_P(TextoRps, TheNoteIsWrittenInItsCitysLayoutAndStoredOnTheNote) {
    const CasoRps& caso = GetParam();
    Sql(std::string("UPDATE ORVEX_FIS.EMPRESA SET CIDADE = '") + caso.cidade +
        "', INSCRICAO_MUNICIPAL = '4471203', EMAIL_FINANCEIRO = 'financeiro@serradourada.com.br' WHERE CODIGO_EMPRESA = 1");
    if (caso.tresTitulos)
        for (int t : {7301, 7302}) {
            const std::string n = std::to_string(t);
            Sql("INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, SEQUENCIAL_NOTA_SAIDA,"
                " CODIGO_EMPRESA, CODIGO_CLIENTE, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, VALOR_RECEBIDO, ORIGEM) VALUES (" +
                n + ", '31/" + std::to_string(t - 7299) + "', 7205, 1, 7202, TO_DATE('20/12/2026', 'dd/mm/yyyy'), TO_DATE('" +
                (t == 7301 ? "18/02/2027" : "20/03/2027") + "', 'dd/mm/yyyy'), 500, 0, 'F')");
            Sql("INSERT INTO ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB,"
                " SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) VALUES (" + n + ", " + n + ", 7205)");
        }
    if (caso.tresTitulos) Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET VALOR = 500 WHERE SEQUENCIAL_TITULO_RECEBER = 7300");
    janela = ui::Create<TF_eDoc>(&ModuleApplication());
    if (caso.impressora) {
        Sql("DELETE FROM ORVEX.USUARIO_PREFERENCIAS WHERE ID_ENTIDADE = 7101");
        Sql("INSERT INTO ORVEX.USUARIO_PREFERENCIAS (ID_USUARIO_PREFERENCIAS, UTILIZA_IMPRESSAO_EDOC, IMPRESSORA, ID_ENTIDADE)"
            " VALUES (1, 1, 'LASER-FATURAMENTO', 7101)");
        janela->carregarImpressorasEdoc("Impressora Padrão eDoc;LASER-FATURAMENTO", "LASER-FATURAMENTO");
    }
    TNFe r;
    r.id_nota = 7205;
    janela->gerarNFSe(r);
    const std::string texto = edoc::juntarTX2(r.NFe);
    EXPECT_EQ(texto, Arquivo(caso.golden));
    EXPECT_EQ(Valor("SELECT ARQUIVO_TX2 FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7205").AsString(), texto);
}

INSTANTIATE_TEST_SUITE_P(NFSe, TextoRps,
                         ::testing::Values(CasoRps{"Geral", "Campo Grande", false, false, "nfse7205-geral.tx2"},
                                           CasoRps{"Municipal", "VORANDEL", true, true, "nfse7205-vorandel.tx2"}),
                         [](const auto& info) { return std::string(info.param.nome); });

// A city other than VORANDEL sends the general pattern; a municipal company, its own header.
TEST_F(NFSe, TheBatchHeadNamesThePatternAndTheCity) {
    for (const char* cidade : {"Campo Grande", "VORANDEL"}) {
        Sql(std::string("UPDATE ORVEX_FIS.EMPRESA SET CIDADE = '") + cidade + "' WHERE CODIGO_EMPRESA = 1");
        Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL = 7205");
        servidor.SetRespostaLoteNFSe(std::string("OK"));
        Abre([&](TF_eDoc& j) { ui::Dispatch::Click(*j.btnEnvia); });
        delete janela;
        janela = nullptr;
    }
    pessoa.Verify();
    const auto lotes = servidor.LotesNFSe();
    ASSERT_EQ(lotes.size(), 2u);
    EXPECT_EQ(lotes[0].rfind("formato=tx2\r\npadrao=TecnoNFSe\r\nnomecidade=Campo Grande\r\nINCLUIRRPS\r\n", 0), 0u);
    EXPECT_EQ(lotes[1].rfind("formato=tx2\r\nnomecidade=VORANDEL\r\nINCLUIRRPS\r\nNUMERORT=31\r\n", 0), 0u);
}

// ---- the batch reply

struct CasoResposta {
    const char* nome;
    // the body the batch gets ("" for one "handle|..." line per RPS); RPS 31 held before as that
    const char* resposta;
    const char* rpsAnterior;
    int dialogos;
    const char* situacao;
};

class RespostaLote : public NFSe, public ::testing::WithParamInterface<CasoResposta> {};

TEST_P(RespostaLote, EachHandleIsKeyedAndResolvedAndAnEmptyHandleEndsTheReply) {
    const CasoResposta& caso = GetParam();
    if (*caso.rpsAnterior) RpsNoServidor(caso.rpsAnterior);
    if (*caso.resposta) servidor.SetRespostaLoteNFSe(std::string(caso.resposta));
    std::string log;
    Abre(
        [&](TF_eDoc& j) {
            ui::Dispatch::Click(*j.btnEnvia);
            log = Log(j);
        },
        [&] {
            for (int i = 0; i < caso.dialogos; ++i) DigitaChave("KQ7M-2XRT");
        });
    pessoa.Verify();
    EXPECT_EQ(Situacao(), caso.situacao) << log;
    EXPECT_EQ(static_cast<int>(rpsMostrados.size()), caso.dialogos);
    for (const auto& rps : rpsMostrados) EXPECT_EQ(rps, "31");
    const auto resolve = Pedidos("resolve");
    ASSERT_EQ(static_cast<int>(resolve.size()), caso.dialogos);
    for (const auto& p : resolve) {
        // the company's own city, not another municipality's
        const auto campos = fakes::FormFields(p.body);
        EXPECT_EQ(campos.at("NomeCidade"), "Campo Grande");
        EXPECT_FALSE(campos.at("Handle").empty());
    }
    if (caso.dialogos > 0) {
        EXPECT_EQ(Valor("SELECT SITUACAO || ' ' || SUBSTR(NPROTOCOLO, 1, 10) FROM ORVEX_NFE.\"TspdNFSe\" WHERE NRPS = 31")
                      .AsString(),
                  "ENVIADA KQ7M-2XRT_");
        EXPECT_NE(log.find("NFS-e: 31 : RPS convertido em NFS-e"), std::string::npos) << log;
        EXPECT_EQ(Valor("SELECT NUMERO_PROTOCOLO FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7205").AsString(),
                  "NFSE240001");
    }
}

INSTANTIATE_TEST_SUITE_P(
    NFSe, RespostaLote,
    ::testing::Values(CasoResposta{"UmHandle", "", "", 1, "A"},
                      CasoResposta{"NadaAntesDoDelimitador", "|RPS 31 recebido\r\n8001|RPS 31 recebido\r\n", "", 0, "P"},
                      CasoResposta{"SemDelimitador", "Lote recebido\r\n", "", 0, "P"},
                      // the reply quotes RPS 31 series S1: that RPS of the company is consulted instead
                      CasoResposta{"RpsJaExiste", "", "AUTORIZADA", 0, "A"}),
    [](const auto& info) { return std::string(info.param.nome); });

// ---- resolve

struct CasoResolve {
    const char* nome;
    bool noServidor;
    const char* idNoServidor;  // the integration id the server keeps for RPS 31
    const char* situacaoServidor;
    const char* situacao;
    const char* linha;
};

class ResolveNFSe : public NFSe, public ::testing::WithParamInterface<CasoResolve> {};

// Found by its integration id at the first try, by its RPS at the second, or not at all.
TEST_P(ResolveNFSe, TheNoteIsLookedUpByIdThenByRps) {
    const CasoResolve& caso = GetParam();
    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = 7205");
    if (caso.noServidor) RpsNoServidor(caso.situacaoServidor, caso.idNoServidor);
    std::string log;
    Abre([&](TF_eDoc& j) {
        ui::Dispatch::Click(*j.btnResolve);
        log = Log(j);
    });
    pessoa.Verify();
    EXPECT_EQ(Situacao(), caso.situacao) << log;
    EXPECT_NE(log.find(caso.linha), std::string::npos) << log;
    const bool segunda = log.find("Consultando segunda tentativa......") != std::string::npos;
    EXPECT_EQ(segunda, !caso.noServidor || std::string(caso.idNoServidor) != "7205") << log;
}

INSTANTIATE_TEST_SUITE_P(
    NFSe, ResolveNFSe,
    ::testing::Values(
        CasoResolve{"PrimeiraTentativa", true, "7205", "AUTORIZADA", "A", "NFS-e: 31 : RPS convertido em NFS-e"},
        // the server lost the integration id: the RPS of the company is found and the note is its own
        CasoResolve{"SegundaTentativa", true, "", "AUTORIZADA", "A", "NFS-e: 31 : RPS convertido em NFS-e"},
        CasoResolve{"NaoLocalizada", false, "", "", "D", "  NFSe não localizada, envie-a novamente..."}),
    [](const auto& info) { return std::string(info.param.nome); });

// A rejected RPS is discarded at the server, for the company's own city, and typed again.
TEST_F(NFSe, ARejectedRpsIsDiscardedAndTheNoteGoesBackToTyping) {
    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = 7205");
    RpsNoServidor("REJEITADA");
    std::string log;
    Abre([&](TF_eDoc& j) {
        ui::Dispatch::Click(*j.btnResolve);
        log = Log(j);
    });
    pessoa.Verify();
    EXPECT_EQ(Situacao(), "D") << log;
    const auto descarta = Pedidos("descarta");
    ASSERT_EQ(descarta.size(), 1u);
    const auto campos = fakes::FormFields(descarta[0].body);
    EXPECT_EQ(campos.at("NomeCidade"), "Campo Grande");
    EXPECT_EQ(campos.at("handle"), servidor.RpsNFSeRegistrados().at(0).handle);
    EXPECT_TRUE(servidor.RpsNFSeRegistrados().at(0).descartado);
    // the handle's lookup carries the company's CNPJ and the id, encoded, and no password
    for (const auto& p : servidor.Requests()) {
        EXPECT_EQ(p.query.find(kSenha), std::string::npos);
        EXPECT_EQ(p.body.find(kSenha), std::string::npos);
    }
}

// ---- the service state

class AmbienteNFSe : public NFSe, public ::testing::WithParamInterface<std::pair<int, const char*>> {};

// "Atualiza" on the NFS-e tab asks the server nothing: the panel shows the company's environment
// (the test one was shown as production), the Normal mode alone and no SEFAZ state.
TEST_P(AmbienteNFSe, TheRefreshShowsTheCompanysEnvironmentWithoutAskingTheServer) {
    Sql("UPDATE ORVEX_NFE.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = " + std::to_string(GetParam().first) +
        " WHERE CODIGO_EMPRESA = 1");
    std::string ambiente, sefaz, modo;
    bool atualiza = true, motivo = true;
    size_t antes = 0, depois = 0;
    Abre([&](TF_eDoc& j) {
        antes = servidor.RequestCount();
        ui::Dispatch::Click(*j.btnAtualizaStatus);
        depois = servidor.RequestCount();
        ambiente = j.lblAmbiente->Caption();
        sefaz = j.lblSefaz->Caption();
        modo = j.comboModo->Text();
        atualiza = j.btnAtualizaStatus->Enabled();
        motivo = j.GroupBoxMotivoContingencia->Visible();
    });
    pessoa.Verify();
    EXPECT_EQ(ambiente, GetParam().second);
    EXPECT_EQ(sefaz, "-");
    EXPECT_EQ(modo, "Normal");
    EXPECT_FALSE(atualiza) << "enabled again by the end of the next run";
    EXPECT_FALSE(motivo);
    EXPECT_EQ(depois, antes);
}

INSTANTIATE_TEST_SUITE_P(NFSe, AmbienteNFSe,
                         ::testing::Values(std::make_pair(2, "Homologação"), std::make_pair(1, "Produção")));

// ---- e-mail

TEST_F(NFSe, ReSendingTheEmailOfATypedNoteIsRefusedBeforeAnyRequest) {
    Abre(
        [&](TF_eDoc& j) {
            Sql("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 7203)");
            Sql("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 7205)");
            j.Q_NFeSelecionada->Close();
            j.Q_NFeSelecionada->Open();
            EXPECT_THROW(j.gerenciaReenvioemailsNFSe(j.Q_NFeSelecionada), core::Abort);
        },
        [&] {
            pessoa.ExpectMessage(
                "Para a(s) NFSe(s) 31 selecionada(s) não é permitido envio de email! Somente é permitido enviar "
                "e-mail de NFSes Autorizadas ou Canceladas! ");
        });
    pessoa.Verify();
    EXPECT_TRUE(Pedidos("email").empty());
}

struct CasoEmail {
    const char* nome;
    const char* falha;
    size_t pedidos;
    const char* linha;
};

class EmailNFSe : public NFSe, public ::testing::WithParamInterface<CasoEmail> {};

// One request per billing address of the taker; a failed one ends that note's e-mails in red.
TEST_P(EmailNFSe, AnAuthorisedNoteIsMailedToEachBillingAddress) {
    const CasoEmail& caso = GetParam();
    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = 7205");
    RpsNoServidor("AUTORIZADA");
    servidor.SetFalhaEmailNFSe(caso.falha);
    std::string log;
    Abre(
        [&](TF_eDoc& j) {
            j.gerenciaReenvioemailsNFSe(j.selecionarNFe());
            log = Log(j);
        },
        [&] { pessoa.ExpectMessage("Deseja reenviar o email da NFS-e?", ui::mrYes); });
    pessoa.Verify();
    const auto email = Pedidos("email");
    ASSERT_EQ(email.size(), caso.pedidos) << log;
    const char* enderecos[] = {"contas@bompreco.com.br", "fiscal@bompreco.com.br"};
    for (size_t i = 0; i < email.size(); ++i) {
        const auto campos = fakes::FormFields(email[i].body);
        EXPECT_EQ(campos.at("EmailTomador"), enderecos[i]);
        EXPECT_EQ(campos.at("NomeCidade"), "Campo Grande");
        EXPECT_EQ(campos.at("Assunto"), "Envio de Nota de Serviço Eletronica - 31");
    }
    EXPECT_NE(log.find(caso.linha), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(
    NFSe, EmailNFSe,
    ::testing::Values(CasoEmail{"DoisEnderecos", "", 2,
                                "Email enviado para fiscal@bompreco.com.br! Nota: 31 ! Destinatário :Supermercado Bom Preço Ltda"},
                      CasoEmail{"FalhaNoPrimeiro", "Servidor de e-mail indisponível", 1,
                                "EspdManNFSeException Servidor de e-mail indisponível"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(NFSe, ATakerWithoutBillingAddressIsLoggedInRed) {
    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = 7205");
    Sql("DELETE FROM ORVEX_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = 7202");
    std::string log;
    Abre([&](TF_eDoc& j) {
        j.enviarEmailNFSe("", 7205, 7202, "31", "Supermercado Bom Preço Ltda");
        log = Log(j);
    });
    pessoa.Verify();
    EXPECT_NE(log.find("Não existe email cadastrado para destinatário: Supermercado Bom Preço Ltda, nota :31"),
              std::string::npos)
        << log;
    EXPECT_TRUE(Pedidos("email").empty());
}

// ---- the key setter

class ChaveNFSe : public NFSe {
protected:
    void SetUp() override {
        NFSe::SetUp();
        Sql("INSERT INTO ORVEX_NFE.\"TspdNFSe\" (HANDLE, NRPS, SERIE, SITUACAO) VALUES (7310, 1234, 'S1', 'REJEITADA')");
        Sql("INSERT INTO ORVEX_NFE.\"TspdNFSe\" (HANDLE, NRPS, SERIE, SITUACAO) VALUES (7311, 1235, 'S1', 'ENVIADA')");
    }
    // The dialog for the RPS with the key typed and OK clicked; closed afterwards if it stayed.
    void Aplica(const std::string& rps, const std::string& chave, const std::string& mensagem) {
        auto* dialogo = ui::Create<TF_eDocSetaChaveNFSe>(&ModuleApplication());
        ui::Owned<TF_eDocSetaChaveNFSe> libera(dialogo);
        dialogo->edNFSe->SetText(rps);
        pessoa.OnModal("TF_eDocSetaChaveNFSe", [&](ui::Form& f) {
            dialogo->edChave->SetText(chave);
            ui::Dispatch::Click(*dialogo->B_OK);
            ficouAberto = f.GetModalResult() == ui::mrNone;
            if (ficouAberto) ui::Dispatch::CloseWindow(f);
        });
        pessoa.ExpectMessage(mensagem);
        dialogo->ShowModal();
    }
    std::string Linha(int rps) {
        return Valor("SELECT SITUACAO || '|' || NPROTOCOLO || '|' || NNOTA || '|' || TO_CHAR(DTAUTORIZACAO, 'dd/mm/yyyy')"
                     " FROM ORVEX_NFE.\"TspdNFSe\" WHERE NRPS = " + std::to_string(rps))
            .AsString();
    }
    bool ficouAberto = false;
};

struct CasoChave {
    const char* nome;
    const char* rps;
    const char* chave;
    const char* mensagem;
    const char* protocolo;  // the key part of RPS 1234's protocol after OK, "" when untouched
};

class ChaveDigitada : public ChaveNFSe, public ::testing::WithParamInterface<CasoChave> {};

TEST_P(ChaveDigitada, TheKeyIsWrittenOnlyOnTheRejectedRpsOfThatNumber) {
    const CasoChave& caso = GetParam();
    const std::string antes1235 = Linha(1235), antes31 = Linha(31), antes30 = Linha(30);
    Aplica(caso.rps, caso.chave, caso.mensagem);
    pessoa.Verify();
    const std::string hoje = Valor("SELECT TO_CHAR(SYSDATE, 'dd/mm/yyyy') FROM DUAL").AsString();
    if (*caso.protocolo)
        EXPECT_EQ(Linha(1234), std::string("ENVIADA|") + caso.protocolo + "_" + hoje + " 00:00:00_1_2705101|1234|" + hoje);
    else
        EXPECT_EQ(Linha(1234), "REJEITADA|||");
    EXPECT_EQ(ficouAberto, std::string(caso.mensagem) != "Ok, chave aplicada!");
    EXPECT_EQ(Linha(1235), antes1235);
    EXPECT_EQ(Linha(31), antes31);
    EXPECT_EQ(Linha(30), antes30);
}

INSTANTIATE_TEST_SUITE_P(
    NFSe, ChaveDigitada,
    ::testing::Values(CasoChave{"ZerosALeft", "001234", "KQ7M-2XRT", "Ok, chave aplicada!", "KQ7M-2XRT"},
                      CasoChave{"Minusculas", "1234", "abcd-xyzw", "Ok, chave aplicada!", "ABCD-XYZW"},
                      CasoChave{"OitoSemHifen", "1234", "ABCDEFGH", "Ok, chave aplicada!", "ABCDEFGH"},
                      CasoChave{"Curta", "1234", "ABC-XYZ", "Informe a chave!", ""},
                      CasoChave{"SemNumero", "", "ABCD-XYZW", "Informe a chave!", ""},
                      CasoChave{"NaoRejeitada", "1235", "ABCD-XYZW", "Nenhum RPS rejeitado encontrado para esta NFSe!", ""}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ChaveNFSe, CancelClosesWithoutTouchingTheTable) {
    auto* dialogo = ui::Create<TF_eDocSetaChaveNFSe>(&ModuleApplication());
    ui::Owned<TF_eDocSetaChaveNFSe> libera(dialogo);
    dialogo->edNFSe->SetText("1234");
    pessoa.OnModal("TF_eDocSetaChaveNFSe", [&](ui::Form&) {
        dialogo->edChave->SetText("KQ7M-2XRT");
        ui::Dispatch::Click(*dialogo->B_Cancela);
    });
    dialogo->ShowModal();
    pessoa.Verify();
    EXPECT_EQ(Linha(1234), "REJEITADA|||");
}

// ---- XML export and cancellation of a service invoice

// The server gives the XML's address; the file is fetched from its own host and saved under the
// note's number, with the note's number and the company's town in the request.
TEST_F(NFSe, TheXmlIsFetchedFromTheServersAddressAndSavedUnderTheNumber) {
    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = 7205");
    fakes::TempDir pasta{"orvex-nfse-xml"};
    Abre([&](TF_eDoc& j) { j.gerenciaExportacao(j.selecionarNFe(), pasta.Path()); });
    pessoa.Verify();
    const auto pedidos = servidor.ExportacoesNFSe();
    ASSERT_EQ(pedidos.size(), 1u);
    const std::map<std::string, std::string> esperado = {
        {"DtInicial", "20/12/2026"}, {"DtFinal", "20/12/2026"}, {"NInicial", "31"},           {"NFinal", "31"},
        {"Tipo", "EMISSAO"},         {"NomeCidade", "Campo Grande"}, {"URL", "1"}, {"CNPJ", "47231085000182"}};
    EXPECT_EQ(pedidos[0], esperado);
    std::ifstream arquivo(pasta.File("31.xml"), std::ios::binary);
    std::ostringstream xml;
    xml << arquivo.rdbuf();
    EXPECT_NE(xml.str().find("<Numero>31</Numero><Discriminacao>Serviço de desossa</Discriminacao>"), std::string::npos)
        << xml.str();
}

TEST_F(NFSe, ACancelledServiceInvoiceIsAskedByItsRpsAndClosedHere) {
    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = 7205");
    std::string log;
    Abre([&](TF_eDoc& j) {
        edoc::dadosCancelamento("Servico nao prestado", "D", true, 0, 0, 0);
        j.cancelarNFe(Valor("SELECT CHAVE_ACESSO FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7205").AsString(), 7205);
        log = Log(j);
    });
    edoc::dadosCancelamentoRegistrados() = edoc::DadosCancelamento{};
    pessoa.Verify();
    EXPECT_EQ(Situacao(), "C");
    const auto cancelamentos = servidor.Cancelamentos();
    ASSERT_EQ(cancelamentos.size(), 1u);
    EXPECT_EQ(cancelamentos[0].tipo, "nfse");
    EXPECT_EQ(cancelamentos[0].numeroRps, "31");
    EXPECT_EQ(cancelamentos[0].serieRps,
              Valor("SELECT SERIE FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7205").AsString());
    EXPECT_EQ(cancelamentos[0].idIntegracao, "7205");
    EXPECT_EQ(cancelamentos[0].cidade, "Campo Grande");
    EXPECT_NE(log.find("Cancelamento de NFSe feito com sucesso!"), std::string::npos) << log;
}

}  // namespace nfse_test
