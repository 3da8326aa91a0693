// The clerk sends, resolves and refuses NF-e notes of loading list 7001 against an e-document
// server of the test's own, and reads back what each note keeps of its answer.
#include <algorithm>
#include <string>
#include <vector>

#include "fiscal/edoc/tests/AmbienteEnvio.h"
#include "framework/ORVEX.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/testing/ScriptedInteraction.h"

namespace envio_nfe_test {

class EnvioNFe : public AmbienteEnvio {
protected:
    // Marks every note of the list and clicks "Envia".
    void EnviaTudo(TF_eDoc& j) {
        ui::Dispatch::Click(*j.b_SelecionarTodos);
        ui::Dispatch::Click(*j.btnEnvia);
    }
    // Authorised 7101's Itaú slip account is not approved for slips: the slips after the send
    // stop at the warning.
    void EsperaBoletoNaoHomologado() { pessoa.ExpectMessageContaining("Não está homologada a impressão de boleto"); }
    std::string Protocolo(int nota) {
        return Valor("SELECT NUMERO_PROTOCOLO || '/' || TO_CHAR(DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS') FROM"
                     " ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = " + std::to_string(nota))
            .AsString();
    }
    std::string Xml(int nota) {
        return Valor("SELECT ARQUIVO_NFE FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = " + std::to_string(nota))
            .AsString();
    }
    // A document of another installation posted under the batch number the window takes next,
    // so that the batch's reply carries a line whose key no selected note has.
    void LoteComDocumentoAlheio(const std::string& chaveAlheia) {
        const std::string proximo = Valor("SELECT ORVEX_NFE.SQ_NUMERO_LOTE.NEXTVAL + 1 FROM DUAL").AsString();
        net::HttpClient http;
        http.SetHeader("Cookie", "ManagerAPIWeb=cnpj=47231085000182&grupo=SERRADOURADA&usuario=edoc.serra&senha=" +
                                     std::string(kSenha) + ";");
        const std::string lote = "NumLote=" + proximo + "\r\nFormato=tx2\r\nINCLUIR\r\nID_A03=NFe" + chaveAlheia +
                                 "\r\nSALVAR\r\n";
        auto r = http.PostForm(servidor.BaseUrl() + "/ManagerAPIWeb/nfe/envia", {{"arquivo", lote}});
        ASSERT_TRUE(r.Ok()) << r.Body;
    }
};

// 7101 authorised, 7102 denied, 7103 held for the EPEC event and sent again alone; the reply
// line of a document no note of the list has is left alone.
TEST_F(EnvioNFe, TheDemoListIsSentInOneBatchAndEachNoteTakesItsAnswer) {
    servidor.SetDesfecho(Chave(7102), fakes::DesfechoEDoc::Denegar);
    servidor.SetDesfecho(Chave(7103), fakes::DesfechoEDoc::Epec);
    const std::string alheia = "35261299888777000166550010000999991000999997";
    servidor.SetDesfecho(alheia, fakes::DesfechoEDoc::Denegar);
    LoteComDocumentoAlheio(alheia);
    std::string log;
    std::vector<std::pair<std::string, ui::Color>> linhas;
    AbreRomaneio([&](TF_eDoc& j) {
        EsperaBoletoNaoHomologado();
        EnviaTudo(j);
        log = Log(j);
        const core::StringList l = j.RichProgresso->Lines();
        for (int i = 0; i < l.Count(); ++i)
            linhas.emplace_back(l[i], j.RichProgresso->LineAttributes(static_cast<size_t>(i)).color);
    });
    const auto cor = [&](const std::string& inicio) {
        for (const auto& [texto, c] : linhas)
            if (texto.rfind(inicio, 0) == 0) return c;
        ADD_FAILURE() << "no line " << inicio << " in " << log;
        return ui::Color{};
    };
    EXPECT_EQ(cor("NFe: 7101 : Autorizado o uso da NF-e"), ui::clGreen);
    EXPECT_EQ(cor("NFe: 7102 : Código 302  Uso Denegado"), ui::clRed);
    EXPECT_EQ(Situacao(7101), "A") << log;
    EXPECT_EQ(Situacao(7102), "G") << log;
    EXPECT_EQ(Situacao(7103), "A") << log;
    EXPECT_EQ(Protocolo(7101).substr(Protocolo(7101).find('/')), "/20/12/2026 10:15:00");
    EXPECT_EQ(Xml(7101).rfind("<nfeProc", 0), 0u) << Xml(7101);
    EXPECT_NE(Xml(7101).find(Chave(7101)), std::string::npos);

    const auto lotes = servidor.Lotes();
    ASSERT_EQ(lotes.size(), 3u) << "the other installation's, the list's and the EPEC note's again";
    for (int nota : {7101, 7102, 7103}) EXPECT_NE(lotes[1].find("NFe" + Chave(nota)), std::string::npos);
    EXPECT_EQ(lotes[1].find("ignorarmodo"), std::string::npos);
    EXPECT_NE(lotes[2].find("NFe" + Chave(7103)), std::string::npos);
    EXPECT_EQ(lotes[2].find("NFe" + Chave(7101)), std::string::npos);
    EXPECT_NE(lotes[2].find("\r\nignorarmodo=true\r\n"), std::string::npos) << lotes[2];
    const auto descartes = Pedidos("descarta");
    ASSERT_EQ(descartes.size(), 1u);
    EXPECT_NE(descartes[0].body.find(Chave(7103)), std::string::npos);
    EXPECT_NE(log.find("NFe 7103"), std::string::npos) << log;
    EXPECT_EQ(log.find(kSenha), std::string::npos);
    for (const auto& m : pessoa.Messages()) EXPECT_EQ(m.find(kSenha), std::string::npos) << m;
}

// Another company delimiter: the keys of the batch's reply are read by it.
TEST_F(EnvioNFe, TheBatchReplyIsReadByTheCompanysDelimiter) {
    fakes::EDocFake outro{"edoc.serra", kSenha, "47.231.085/0001-82", "SERRADOURADA", ";"};
    outro.Start();
    Aponta(outro.Port(), ";");
    AbreRomaneio([&](TF_eDoc& j) {
        EsperaBoletoNaoHomologado();
        EnviaTudo(j);
    });
    for (int nota : {7101, 7102, 7103}) EXPECT_EQ(Situacao(nota), "A") << nota;
}

// The note's own entry sends the note it shows.
TEST_F(EnvioNFe, TheNoteEntrySendsItsNote) {
    janela = ui::Create<TF_eDoc>(&ModuleApplication());
    pessoa.OnModal("TF_eDoc", [&](ui::Form& f) {
        ui::Dispatch::Click(*dynamic_cast<TF_eDoc&>(f).btnEnvia);
        ui::Dispatch::CloseWindow(f);
    });
    const TNFe nfe = janela->gerenciarNFe(7103);
    pessoa.Verify();
    EXPECT_EQ(nfe.situacao, "A");
    EXPECT_EQ(Situacao(7103), "A");
    EXPECT_EQ(Situacao(7101), "D");
}

// A company whose settings are incomplete gets the box, and nothing goes to the server the
// window had before.
TEST_F(EnvioNFe, AFailedConfigurationLeavesNoServerToSendTo) {
    AbreRomaneio([&](TF_eDoc& j) {
        Sql("UPDATE ORVEX_NFE.PARAMETROS SET EDOC_DELIMITADOR = NULL WHERE CODIGO_EMPRESA = 1");
        pessoa.ExpectMessage(
            "Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\r"
            "Atenção! Delimitador não configurado!");
        j.setarParametrosEDoc(core::Variant());
        EXPECT_EQ(pessoa.Prompts().back().caption, "Gerenciador e-Doc");
        servidor.ClearRequests();
        EnviaTudo(j);
        EXPECT_NE(Log(j).find("não configurado"), std::string::npos) << Log(j);
    });
    EXPECT_TRUE(servidor.Requests().empty());
    EXPECT_EQ(Situacao(7101), "D");
}

// A re-sent note still in EPEC is not discarded and sent once more.
TEST_F(EnvioNFe, AReSentNoteStillInEpecIsNotSentAgain) {
    AbreRomaneio([&](TF_eDoc& j) {
        TRetornoManager r;
        r.id_documento = 7103;
        r.chaveAcesso = Chave(7103);
        r.situacao = "P";
        r.EPEC = true;
        j.aplicarRetornoManager(r, false);
    });
    EXPECT_TRUE(Pedidos("envia").empty());
    EXPECT_TRUE(Pedidos("descarta").empty());
    EXPECT_EQ(Situacao(7103), "P");
}

struct Recusa {
    const char* nome;
    const char* sql;        // puts the list (or the window) in the refused state
    const char* mensagem;   // the warning
};

class RecusaEnvio : public EnvioNFe, public ::testing::WithParamInterface<Recusa> {};

// Each refusal warns and leaves every note of the list as it was, nothing sent.
TEST_P(RecusaEnvio, NothingIsSentAndTheNotesStayTyped) {
    const auto& c = GetParam();
    if (*c.sql) Sql(c.sql);
    AbreRomaneio([&](TF_eDoc& j) {
        pessoa.ExpectMessageContaining(c.mensagem);
        if (std::string(c.nome) == "ContingenciaSemMotivo") {
            j.comboModo->SetItemIndex(3);  // EPEC
            j.ComboBoxMotivoContingencia->SetText(" ");
        }
        EnviaTudo(j);
    });
    EXPECT_TRUE(Pedidos("envia").empty());
    EXPECT_EQ(Situacao(7101), "D");
    EXPECT_EQ(Situacao(7103), "D");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaEnvio,
    ::testing::Values(
        Recusa{"UmaEmProcessamento", "UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = 7102",
               "Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão resolver caso tenha NFe em "
               "Processamento."},
        Recusa{"ContingenciaSemMotivo", "", "Atenção! Informe o motivo da Contingência para prosseguir! "}),
    [](const auto& info) { return std::string(info.param.nome); });

// Fifty notes may go in one batch, not fifty-one; a resolve has no limit.
TEST_F(EnvioNFe, MoreThanFiftyNotesAreNotSentButMayBeResolved) {
    for (int i = 0; i < 51; ++i)
        Sql("INSERT INTO ORVEX_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, FORMA_EMISSAO, TIPO_DOCUMENTO)"
            " VALUES (" + std::to_string(79000 + i) + ", 1, 'P', 1, 1)");
    AbreRomaneio([&](TF_eDoc& j) {
        LimpaClausulaIn(1);
        for (int i = 0; i < 51; ++i) InsereClausulaIn(1, core::Variant(79000.0 + i));
        j.Q_NFeSelecionada->Close();
        j.Q_NFeSelecionada->Open();
        ASSERT_EQ(j.Q_NFeSelecionada->RecordCount(), 51);
        pessoa.ExpectMessage("Atenção! Envio não permitido, selecione no máximo 50 NFe´s");
        EXPECT_FALSE(j.verificaSelecaoEnvio("E"));
        EXPECT_TRUE(j.verificaSelecaoEnvio("R"));
    });
}

// The server numbers the notes itself: the batch is refused in red before any note is touched.
TEST_F(EnvioNFe, AutomaticNumberingAtTheServerRefusesTheBatch) {
    servidor.SetNumeroAutomatico("1");
    std::string log;
    AbreRomaneio([&](TF_eDoc& j) {
        EnviaTudo(j);
        log = Log(j);
    });
    EXPECT_NE(log.find("Atenção! Operação não permitida!"), std::string::npos) << log;
    EXPECT_NE(log.find("automática ativa no ManagerEdoc."), std::string::npos) << log;
    EXPECT_TRUE(Pedidos("envia").empty());
    EXPECT_EQ(Situacao(7101), "D");
}

// The order tab sends the incoming note before its return note, never both in one batch.
TEST_F(EnvioNFe, AnIncomingNoteAndAReturnNoteAreNotSentTogetherFromTheOrderTab) {
    AbreRomaneio([&](TF_eDoc& j) {
        j.TabSheetRomaneio->SetTabVisible(false);
        j.TabSheetOrdemCompra->SetTabVisible(true);
        j.PageControl1->SetActivePage(j.TabSheetOrdemCompra);
        LimpaClausulaIn(1);
        InsereClausulaIn(1, core::Variant(7107.0));  // incoming import note
        InsereClausulaIn(1, core::Variant(7101.0));  // outgoing
        j.Q_NFeSelecionada->Close();
        j.Q_NFeSelecionada->Open();
        pessoa.ExpectMessage("Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!");
        TRetornoManager r;
        j.enviarLoteNFe(j.Q_NFeSelecionada, r);
    });
    EXPECT_TRUE(Pedidos("envia").empty());
    EXPECT_EQ(Situacao(7107), "D");
    EXPECT_EQ(Situacao(7101), "D");
}

// A note left in processing at the server is authorised by a resolve.
TEST_F(EnvioNFe, ANoteLeftInProcessingIsAuthorisedByAResolve) {
    servidor.SetDesfechoPadrao(fakes::DesfechoEDoc::Processando);
    AbreRomaneio([&](TF_eDoc& j) {
        EnviaTudo(j);
        ASSERT_EQ(Situacao(7101), "P") << Log(j);
        ui::Dispatch::Click(*j.btnResolve);
    });
    for (int nota : {7101, 7102, 7103}) EXPECT_EQ(Situacao(nota), "A") << nota;
    EXPECT_EQ(Pedidos("resolve").size(), 3u);
    EXPECT_NE(Xml(7102).find("<nfeProc"), std::string::npos) << "fetched by key when the consultation has none";
}

// The server knows nothing of a note in EPEC: back to typing, its emission form kept.
TEST_F(EnvioNFe, AResolveTheServerCannotFindPutsTheNoteBackToTypingKeepingItsForm) {
    AbreRomaneio([&](TF_eDoc& j) {
        LimpaClausulaIn(1);
        InsereClausulaIn(1, core::Variant(7106.0));
        j.Q_NFeSelecionada->Close();
        j.Q_NFeSelecionada->Open();
        j.resolverNFeFacade(j.Q_NFeSelecionada);
    });
    EXPECT_EQ(Situacao(7106), "D");
    EXPECT_EQ(Valor("SELECT FORMA_EMISSAO FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7106").AsInteger(), 4);
    EXPECT_EQ(Pedidos("resolve").size(), 1u);
    EXPECT_TRUE(Pedidos("descarta").empty());
}

// No server answers: the note stays in processing, the failure in red, no password shown.
TEST_F(EnvioNFe, AResolveWithoutAnAnswerLeavesTheNoteInProcessing) {
    std::string log;
    AbreRomaneio([&](TF_eDoc& j) {
        servidor.Stop();
        LimpaClausulaIn(1);
        InsereClausulaIn(1, core::Variant(7104.0));
        j.Q_NFeSelecionada->Close();
        j.Q_NFeSelecionada->Open();
        j.resolverNFeFacade(j.Q_NFeSelecionada);
        log = Log(j);
        ASSERT_FALSE(j.RichProgresso->Lines().Count() == 0);
        EXPECT_EQ(j.RichProgresso->LineAttributes(j.RichProgresso->Lines().Count() - 1).color, ui::clRed) << log;
    });
    EXPECT_EQ(Situacao(7104), "P");
    EXPECT_EQ(log.find(kSenha), std::string::npos) << log;
}

// An authorised note whose XML the server cannot give keeps the one it had.
TEST_F(EnvioNFe, AFailedXmlFetchKeepsTheStoredXml) {
    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET ARQUIVO_NFE = '<nfeProc>anterior</nfeProc>' WHERE ID_NOTA_FISCAL = 7105");
    std::string log;
    AbreRomaneio([&](TF_eDoc& j) {
        TRetornoManager r;
        r.id_documento = 7105;
        r.chaveAcesso = Chave(7105);
        r.situacao = "A";
        j.gravarXmlNFe(r);
        log = Log(j);
    });
    EXPECT_EQ(Xml(7105), "<nfeProc>anterior</nfeProc>");
    EXPECT_NE(log.find(Chave(7105)), std::string::npos) << log;
}

}  // namespace envio_nfe_test
