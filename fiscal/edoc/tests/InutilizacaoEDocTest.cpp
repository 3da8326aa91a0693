// Voiding a range of numbers: the entry's checks in their order, the request the e-document
// server receives, what its replies leave written, the service-invoice series and path, and a
// range the authority voided whose write failed.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fiscal/edoc/Inutilizacao_eDoc.h"
#include "fiscal/edoc/tests/AmbienteEnvio.h"
#include "platform/ui/DBControls.h"

namespace inutilizacao_edoc_test {

using Resposta = fakes::EDocFake::RespostaInutilizacao;

class InutilizacaoEDoc : public ServidorEDocDemo {
protected:
    struct Faixa {
        std::string serie, inicial, final, motivo;
    };

    // The window for NF-e (or NFS-e), the actions run while it shows.
    void Abre(const std::function<void(TF_Inutilizacao_eDoc&)>& acoes, double notaServico = 0) {
        ui::Owned<TF_Inutilizacao_eDoc> janela(ui::Create<TF_Inutilizacao_eDoc>(&ModuleApplication()));
        janela->setarTipoInutilizacao(notaServico);
        pessoa.OnModal("TF_Inutilizacao_eDoc", [&](ui::Form& f) {
            acoes(dynamic_cast<TF_Inutilizacao_eDoc&>(f));
            ui::Dispatch::CloseWindow(f);
        });
        janela->ShowModal();
        pessoa.Verify();
    }
    static void Digita(TF_Inutilizacao_eDoc& j, const Faixa& f) {
        ui::Dispatch::Type(*j.DBEdit1, f.serie);
        ui::Dispatch::Type(*j.DBEdit2, f.inicial);
        ui::Dispatch::Type(*j.DBEdit3, f.final);
        ui::Dispatch::Type(*j.DBEdit4, f.motivo);
    }
    // "&Inutilizar", Yes, then the message that follows (containing: a part of it).
    void Inutiliza(TF_Inutilizacao_eDoc& j, const std::string& mensagem, bool contendo = false) {
        pessoa.ExpectMessage("Deseja realmente Inutilizar essa faixa de numeração?", ui::mrYes);
        if (contendo) pessoa.ExpectMessageContaining(mensagem);
        else pessoa.ExpectMessage(mensagem);
        ui::Dispatch::Click(*j.B_Grava);
    }
    int Faixas() { return Valor("SELECT COUNT(*) FROM ORVEX_MAT.INUTILIZACAO_NFE").AsInteger(); }
};

TEST_F(InutilizacaoEDoc, ARangeOfOneNumberIsVoidedAndRecordedWithItsProtocol) {
    Abre([&](TF_Inutilizacao_eDoc& j) {
        EXPECT_EQ(j.Q_Inutilizacoes->RecordCount(), 2) << "the demo's two voided ranges";
        Digita(j, {"1", "7520", "7520", "Numero saltado."});
        Inutiliza(j, "102 Inutilizacao de numero homologado");
        EXPECT_EQ(j.Q_Inutilizacoes->RecordCount(), 3);
        EXPECT_EQ(j.Q_inutilizacaoEdoc->FieldByName("NUMERO_INICIAL").AsString(), "") << "a fresh entry follows";
    });
    EXPECT_EQ(Valor("SELECT SERIE || ' ' || NUMERO_INICIAL || '-' || NUMERO_FINAL || ' ' || NUMERO_PROTOCOLO || ' ' ||"
                    " INDICADOR_OPERACAO || ' ' || CODIGO_EMPRESA || ' ' || MOTIVO FROM ORVEX_MAT.INUTILIZACAO_NFE"
                    " WHERE NUMERO_INICIAL = 7520")
                  .AsString(),
              "1 7520-7520 150260000700001 1 1 Numero saltado.");
    EXPECT_EQ(UltimoProtocoloInutilizacao(), "150260000700001");
    const auto pedidos = servidor.Inutilizacoes();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].tipo, "nfe");
    EXPECT_EQ(pedidos[0].grupo, "SERRADOURADA");
    EXPECT_EQ(pedidos[0].cnpj, "47231085000182");
    EXPECT_EQ(pedidos[0].ano, Valor("SELECT TO_CHAR(SYSDATE, 'YY') FROM DUAL").AsString());
    EXPECT_EQ(pedidos[0].serie + " " + pedidos[0].inicial + " " + pedidos[0].final, "1 7520 7520");
    EXPECT_EQ(pedidos[0].justificativa, "Numero saltado.");
    EXPECT_EQ(pedidos[0].cookie.find(kSenha), std::string::npos) << "the password is never recorded";
}

struct CasoEntrada {
    const char* nome;
    const char* serie;
    const char* inicial;
    const char* final;
    const char* motivo;
    const char* mensagem;
};

class RecusaInutilizacaoEDoc : public InutilizacaoEDoc, public ::testing::WithParamInterface<CasoEntrada> {};

TEST_P(RecusaInutilizacaoEDoc, TheEntryIsRefusedBeforeAnyRequest) {
    const CasoEntrada& c = GetParam();
    Abre([&](TF_Inutilizacao_eDoc& j) {
        Digita(j, {c.serie, c.inicial, c.final, c.motivo});
        Inutiliza(j, c.mensagem);
    });
    EXPECT_TRUE(servidor.Inutilizacoes().empty());
    EXPECT_EQ(Faixas(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaInutilizacaoEDoc,
    ::testing::Values(
        CasoEntrada{"SemInicial", "1", "", "7521", "Numero saltado.", "O Campo faixa inicial deve ser preenchido!"},
        CasoEntrada{"SemFinal", "1", "7520", "", "Numero saltado.", "O Campo faixa final deve ser preenchido!"},
        CasoEntrada{"SemSerie", "", "7520", "7521", "Numero saltado.", "O Campo Série deve ser preenchido!"},
        CasoEntrada{"FinalMenor", "1", "7521", "7520", "Numero saltado.",
                    "O campo faixa inicial não pode ser maior que o campo faixa final!"},
        CasoEntrada{"MotivoCom14", "1", "7520", "7521", "Numero saltado",
                    "O Campo motivo deve ser preenchido e ter mais de 15 caracteres!"}),
    [](const auto& info) { return std::string(info.param.nome); });

struct CasoResposta {
    const char* nome;
    Resposta resposta;
    const char* mensagem;
};

class RespostaInutilizacaoEDoc : public InutilizacaoEDoc, public ::testing::WithParamInterface<CasoResposta> {};

// A reply the server did not homologate is shown without its first two comma-separated parts
// and nothing is written.
TEST_P(RespostaInutilizacaoEDoc, ARefusedReplyWritesNothing) {
    const CasoResposta& c = GetParam();
    servidor.SetRespostaInutilizacao(c.resposta);
    Abre([&](TF_Inutilizacao_eDoc& j) {
        Digita(j, {"1", "7520", "7521", "Numero saltado."});
        Inutiliza(j, std::string("Problemas ao inutilizar faixa de numeração!\r") + c.mensagem);
    });
    EXPECT_EQ(servidor.Inutilizacoes().size(), 1u);
    EXPECT_EQ(Faixas(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RespostaInutilizacaoEDoc,
    ::testing::Values(CasoResposta{"HomologadaComExcecao", Resposta::HomologadaComExcecao,
                                   "150260000700001|102|falha ao gravar o evento"},
                      CasoResposta{"Rejeitada", Resposta::Rejeitada,
                                   "150260000700001|241|Rejeicao: Um numero da faixa ja foi utilizado"},
                      CasoResposta{"Excecao", Resposta::Excecao, "Serie 1 sem certificado configurado"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(InutilizacaoEDoc, ServiceInvoicesListTheirSeriesAloneAndGoToTheirPath) {
    Sql("INSERT INTO ORVEX_MAT.INUTILIZACAO_NFE (ID_INUTILIZACAO_NFE, SERIE, NUMERO_INICIAL, NUMERO_FINAL, MOTIVO,"
        " DATA_CRIACAO, CODIGO_EMPRESA, NUMERO_PROTOCOLO, INDICADOR_OPERACAO)"
        " VALUES (7502, 'S1', 40, 41, 'RPS perdidos na migracao', SYSDATE, 1, '3550308000041', 1)");
    Abre(
        [&](TF_Inutilizacao_eDoc& j) {
            ASSERT_EQ(j.Q_Inutilizacoes->RecordCount(), 1);
            EXPECT_EQ(j.Q_Inutilizacoes->FieldByName("SERIE").AsString(), "S1");
            Digita(j, {"S1", "42", "42", "RPS saltado no envio"});
            Inutiliza(j, "102 Inutilizacao de numero homologado");
            EXPECT_EQ(j.Q_Inutilizacoes->RecordCount(), 2);
        },
        1);
    ASSERT_EQ(servidor.Inutilizacoes().size(), 1u);
    EXPECT_EQ(servidor.Inutilizacoes()[0].tipo, "nfse");
}

// The authority voided the range but the row could not be written: the message names range and
// protocol, and the next "&Inutilizar" writes the entry without asking the server again.
TEST_F(InutilizacaoEDoc, ARangeVoidedButNotWrittenIsWrittenAgainWithoutASecondRequest) {
    Abre([&](TF_Inutilizacao_eDoc& j) {
        Digita(j, {"1", "7520", "7522", "Numero saltado."});
        const std::string id = j.Q_inutilizacaoEdoc->FieldByName("ID_INUTILIZACAO_NFE").AsString();
        Sql("INSERT INTO ORVEX_MAT.INUTILIZACAO_NFE (ID_INUTILIZACAO_NFE, CODIGO_EMPRESA) VALUES (" + id + ", 2)");
        Inutiliza(j,
            "A faixa 7520 a 7522 da série 1 foi inutilizada com o protocolo 150260000700001 e não foi gravada", true);
        EXPECT_EQ(j.Q_inutilizacaoEdoc->FieldByName("NUMERO_PROTOCOLO").AsString(), "150260000700001");
        Sql("DELETE FROM ORVEX_MAT.INUTILIZACAO_NFE WHERE ID_INUTILIZACAO_NFE = " + id);
        Inutiliza(j, "102 Inutilizacao de numero homologado");
    });
    EXPECT_EQ(servidor.Inutilizacoes().size(), 1u);
    EXPECT_EQ(Valor("SELECT NUMERO_PROTOCOLO FROM ORVEX_MAT.INUTILIZACAO_NFE WHERE NUMERO_INICIAL = 7520").AsString(),
              "150260000700001");
}

}  // namespace inutilizacao_edoc_test
