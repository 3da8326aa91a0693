// Voiding CT-e numbers: the company's own carrier as the default emitter, the request the
// e-document server receives (the login cookie and the seven fields), the entry's checks in their
// order, the replies that write nothing, and a company without a carrier of its own.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "fiscal/edoc/tests/AmbienteEnvio.h"
#include "platform/ui/DBControls.h"
#include "transport/Inutilizacao_CTe.h"

namespace inutilizacao_cte_test {

using Resposta = fakes::EDocFake::RespostaInutilizacao;
using Campos = std::vector<std::pair<std::string, std::string>>;

class InutilizacaoCTe : public ServidorEDocDemo {
protected:
    struct Faixa {
        std::string serie, inicial, final, motivo;
    };

    void Abre(const std::function<void(TF_Inutilizacao_CTe&)>& acoes) {
        ui::Owned<TF_Inutilizacao_CTe> janela(ui::Create<TF_Inutilizacao_CTe>(&ModuleApplication()));
        pessoa.OnModal("TF_Inutilizacao_CTe", [&](ui::Form& f) {
            acoes(dynamic_cast<TF_Inutilizacao_CTe&>(f));
            ui::Dispatch::CloseWindow(f);
        });
        janela->ShowModal();
        pessoa.Verify();
    }
    static void Digita(TF_Inutilizacao_CTe& j, const Faixa& f) {
        ui::Dispatch::Type(*j.DBEdit1, f.serie);
        ui::Dispatch::Type(*j.DBEdit2, f.inicial);
        ui::Dispatch::Type(*j.DBEdit3, f.final);
        ui::Dispatch::Type(*j.DBEdit4, f.motivo);
    }
    static void Emitente(TF_Inutilizacao_CTe& j, double codigo) {
        ui::Dispatch::Focus(*j.edtEmitente);
        j.edtEmitente->SetValue(codigo);
        ui::Dispatch::Focus(*j.DBEdit1);
    }
    // "&Inutilizar", Yes, then the message that follows.
    void Inutiliza(TF_Inutilizacao_CTe& j, const std::string& mensagem) {
        pessoa.ExpectMessage("Deseja realmente Inutilizar essa faixa de numeração?", ui::mrYes);
        pessoa.ExpectMessage(mensagem);
        ui::Dispatch::Click(*j.B_Grava);
    }
    int Faixas() { return Valor("SELECT COUNT(*) FROM ORVEX_FIS.CTE_INUTILIZACAO").AsInteger(); }
    std::string Gravada(int inicial) {
        return Valor("SELECT SERIE || ' ' || NUMERO_INICIAL || '-' || NUMERO_FINAL || ' ' || NUMERO_PROTOCOLO || ' ' ||"
                     " NVL(TO_CHAR(CODIGO_EMPRESA), '-') || ' ' || ID_ENTIDADE_EMIT || ' ' || MOTIVO"
                     " FROM ORVEX_FIS.CTE_INUTILIZACAO WHERE NUMERO_INICIAL = " +
                     std::to_string(inicial))
            .AsString();
    }
};

TEST_F(InutilizacaoCTe, TheCompanysCarrierVoidsARangeAndItIsStoredWithItsProtocol) {
    const std::string ano = Valor("SELECT TO_CHAR(SYSDATE, 'YY') FROM DUAL").AsString();
    Abre([&](TF_Inutilizacao_CTe& j) {
        EXPECT_EQ(j.lblEmitente->Caption(), "Serra Dourada Transportes");
        EXPECT_EQ(j.Q_Inutilizacoes->RecordCount(), 1) << "the carrier's range voided earlier";
        Digita(j, {"1", "10", "12", "Numeros saltados & A=B"});
        Inutiliza(j, "Inutilizacao de numero homologado");
        EXPECT_EQ(j.Q_Inutilizacoes->RecordCount(), 2);
        EXPECT_EQ(j.Q_inutilizacaoCTe->FieldByName("NUMERO_INICIAL").AsString(), "") << "a fresh entry follows";
        EXPECT_TRUE(j.Q_inutilizacaoCTe->FieldByName("ID_ENTIDADE_EMIT").IsNull())
            << "the next voiding names its emitter again";
    });
    EXPECT_EQ(Gravada(10), "1 10-12 150260000800001 1 7800 Numeros saltados & A=B");
    EXPECT_EQ(UltimoProtocoloInutilizacaoCTe(), "150260000800001");
    const auto pedidos = servidor.InutilizacoesCTe();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].cookie, "ManagerAPIWeb=cnpj=47231085000182&grupo=SERRADOURADA&usuario=edoc.serra&senha=***;");
    const Campos esperados = {{"Ano", ano},         {"cnpj", "47231085000182"},
                              {"Serie", "1"},       {"CTIni", "10"},
                              {"CTFin", "12"},      {"Justificativa", "Numeros saltados & A=B"},
                              {"arquivo", "Ano=" + ano + "\r\ncnpj=47231085000182\r\nSerie=1\r\nCTIni=10\r\nCTFin=12\r\n"
                                          "Justificativa=Numeros saltados & A=B\r\n"}};
    EXPECT_EQ(pedidos[0].campos, esperados);
}

struct CasoEntrada {
    const char* nome;
    const char* serie;
    const char* inicial;
    const char* final;
    const char* motivo;
    double emitente;  // the code typed, 0 for the default
    const char* mensagem;
};

class RecusaInutilizacaoCTe : public InutilizacaoCTe, public ::testing::WithParamInterface<CasoEntrada> {};

TEST_P(RecusaInutilizacaoCTe, TheEntryIsRefusedBeforeAnyRequest) {
    const CasoEntrada& c = GetParam();
    Abre([&](TF_Inutilizacao_CTe& j) {
        if (c.emitente != 0) Emitente(j, c.emitente);
        Digita(j, {c.serie, c.inicial, c.final, c.motivo});
        Inutiliza(j, c.mensagem);
    });
    EXPECT_TRUE(servidor.InutilizacoesCTe().empty());
    EXPECT_EQ(Faixas(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaInutilizacaoCTe,
    ::testing::Values(
        CasoEntrada{"SemInicial", "1", "", "12", "Numeros saltados.", 0, "O Campo faixa inicial deve ser preenchido!"},
        CasoEntrada{"SemFinal", "1", "10", "", "Numeros saltados.", 0, "O Campo faixa final deve ser preenchido!"},
        CasoEntrada{"SemSerie", "", "10", "12", "Numeros saltados.", 0, "O Campo Série deve ser preenchido!"},
        // 7631 is a butcher's code, not an emitter's
        CasoEntrada{"SemEmitente", "1", "10", "12", "Numeros saltados.", 7631, "O Emitente deve ser preenchido!"},
        CasoEntrada{"FinalMenor", "1", "12", "10", "Numeros saltados.", 0,
                    "O campo faixa inicial não pode ser maior que o campo faixa final!"},
        CasoEntrada{"MotivoCom14", "1", "10", "12", "Numero saltado", 0,
                    "O Campo motivo deve ser preenchido e ter mais de 15 caracteres!"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(InutilizacaoCTe, AReasonOfFifteenCharactersAndASingleNumberAreSent) {
    Abre([&](TF_Inutilizacao_CTe& j) {
        Digita(j, {"1", "15", "15", "Numero saltado."});
        Inutiliza(j, "Inutilizacao de numero homologado");
    });
    EXPECT_EQ(Gravada(15), "1 15-15 150260000800001 1 7800 Numero saltado.");
}

struct CasoResposta {
    const char* nome;
    Resposta resposta;
    const char* mensagem;
};

class RespostaInutilizacaoCTe : public InutilizacaoCTe, public ::testing::WithParamInterface<CasoResposta> {};

// A reply the server did not homologate is shown without its first two comma-separated parts
// and nothing is written.
TEST_P(RespostaInutilizacaoCTe, ARefusedReplyWritesNothing) {
    const CasoResposta& c = GetParam();
    servidor.SetRespostaInutilizacao(c.resposta);
    Abre([&](TF_Inutilizacao_CTe& j) {
        Digita(j, {"1", "10", "12", "Numeros saltados."});
        Inutiliza(j, std::string("Problemas ao inutilizar faixa de numeração!\r") + c.mensagem);
    });
    EXPECT_EQ(servidor.InutilizacoesCTe().size(), 1u);
    EXPECT_EQ(Faixas(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RespostaInutilizacaoCTe,
    ::testing::Values(CasoResposta{"HomologadaComExcecao", Resposta::HomologadaComExcecao,
                                   "150260000800001|102|falha ao gravar o evento"},
                      CasoResposta{"RejeicaoCom102", Resposta::Rejeitada,
                                   "150260000800001|102|REJEICAO: Um numero da faixa ja foi utilizado"},
                      CasoResposta{"Excecao", Resposta::Excecao, "Serie 1 sem certificado configurado"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(InutilizacaoCTe, ACompanyWithoutParametersIsToldSoAndNothingIsSent) {
    Sql("DELETE FROM ORVEX_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1");
    Abre([&](TF_Inutilizacao_CTe& j) {
        Digita(j, {"1", "10", "12", "Numeros saltados."});
        Inutiliza(j, "Parâmetros não cadastrados para empresa 1! Por Favor verifique!");
    });
    EXPECT_TRUE(servidor.InutilizacoesCTe().empty());
    EXPECT_EQ(Faixas(), 1);
}

// Without a carrier of its own the window starts without an emitter, and the range another
// carrier voids is stored without the company.
TEST_F(InutilizacaoCTe, ACompanyWithoutACarrierStoresItsVoidingsWithoutTheCompany) {
    Sql("UPDATE ORVEX_VEN.TRANSPORTADORA SET GERAR_CONHECIMENTO_TRANSPORTE = 0 WHERE ID_ENTIDADE = 7800");
    fakes::EDocFake outro{"edoc.serra", kSenha, "18.562.390/0001-07", "SERRADOURADA"};
    outro.Start();
    Aponta(outro.Port());
    Abre([&](TF_Inutilizacao_CTe& j) {
        EXPECT_EQ(j.lblEmitente->Caption(), "");
        EXPECT_TRUE(j.Q_inutilizacaoCTe->FieldByName("ID_ENTIDADE_EMIT").IsNull());
        Emitente(j, 7801);
        EXPECT_EQ(j.lblEmitente->Caption(), "Rodoviário Campo Grande Ltda");
        Digita(j, {"2", "30", "31", "Numeros saltados."});
        Inutiliza(j, "Inutilizacao de numero homologado");
    });
    outro.Stop();
    EXPECT_EQ(Gravada(30), "2 30-31 150260000800001 - 7801 Numeros saltados.");
}

}  // namespace inutilizacao_cte_test
