#include "purchase/billing/EncerramentoAcerto.h"

#include <vector>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Component.h"
#include "purchase/orders/LoginOrdemCompra.h"
#include "purchase/billing/WebhookAcerto.h"
#include "purchase/billing/BancoAcerto.h"
#include "purchase/billing/CalculoAcerto.h"

namespace faturamento {

namespace encerramento_acerto {

core::Variant V(double d) { return core::Variant(d); }

std::string Chave(double idAcerto) { return core::text::FormatFloat("0", idAcerto); }

}  // namespace

bool ApuracaoSigsifFechada(double idAcerto) {
    return Numero("SELECT COUNT(*) FROM ORVEX_PEC.ACERTO_LOTE AL, ORVEX_PEC.LOTE_ABATE L, "
                  "ORVEX_PCP.SIGSIF_APURACAO_ABATE S, ORVEX_PCP.SIGSIF_APURACAO_ABATE_LOTE SL "
                  "WHERE AL.ID_ACERTO = :A AND L.ID_LOTE_ABATE = AL.ID_LOTE_ABATE "
                  "AND SL.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND S.ID_SIGSIF_APURACAO_ABATE = SL.ID_SIGSIF_APURACAO_ABATE "
                  "AND S.DATA_ABATE = L.DATA AND S.FECHAMENTO_DATA IS NOT NULL AND NVL(S.SITUACAO, ' ') <> 'A'",
                  {{"A", encerramento_acerto::V(idAcerto)}}) > 0;
}

void NotificaWebhookAcerto(const std::string& chave, const std::string& operacao) {
    if (!RecursoIntegracaoHabilitado("TervaliaWebhooks", "AcertoPecuarista")) return;
    try {
        auto* modulo = ui::Create<TAcertoPecuarista>(nullptr);
        std::string resposta;
        try {
            resposta = modulo->Post_AcertoPecuarista(chave, operacao, "N");
        } catch (...) {
            modulo->Free();
            throw;
        }
        modulo->Free();
        if (resposta != "OK") throw core::Exception(resposta);
    } catch (const std::exception& e) {
        throw core::Exception(std::string("Erro ao comunicar com o WebHooks \r") + e.what());
    }
}

void CalculaTFSA(double notaEntrada, double empresa) {
    if (Numero("SELECT NVL(TFSA_UTILIZA, 0) FROM ORVEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :E",
               {{"E", encerramento_acerto::V(empresa)}}) != 1)
        return;
    if (Numero("SELECT NVL(DESCONTO_TFSA, 0) FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
               {{"N", encerramento_acerto::V(notaEntrada)}}) != 0)
        return;
    EmTransacao([&] {
        Executa("BEGIN ORVEX_PEC.PKG_ACERTO.CALCULAR_TFSA(:N, :E); END;", {{"N", encerramento_acerto::V(notaEntrada)}, {"E", encerramento_acerto::V(empresa)}});
    });
}

void EncerraAcerto(double idAcerto) {
    EmTransacao([&] {
        Executa("UPDATE ORVEX_PEC.ACERTO SET ENCERRADO = 1 WHERE ID_ACERTO = :A AND NVL(ENCERRADO, 0) = 0",
                {{"A", encerramento_acerto::V(idAcerto)}});
        NotificaWebhookAcerto(encerramento_acerto::Chave(idAcerto), "I");
    });
}

void LiberaAcerto(double idAcerto) {
    EmTransacao([&] {
        Executa("BEGIN UPDATE ORVEX_PEC.ACERTO SET ENCERRADO = 0 WHERE ID_ACERTO = :A; "
                "UPDATE ORVEX_MAT.NOTA_ENTRADA SET USO_INTERNO = NULL WHERE SEQUENCIAL_NOTA_ENTRADA = "
                "(SELECT SEQUENCIAL_NOTA_ENTRADA FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = :A); END;",
                {{"A", encerramento_acerto::V(idAcerto)}});
        NotificaWebhookAcerto(encerramento_acerto::Chave(idAcerto), "D");
    });
}

bool VerificarNotasAutorizadas(double idAcerto, bool mensagem, std::string* aviso) {
    const auto docs =
        Le("SELECT NF.NUMERO_DOCUMENTO, NF.ESPECIE, NF.SERIE, NF.SITUACAO, 1 ORDEM, X.SEQUENCIAL_NOTA_ENTRADA SEQ "
           "FROM ORVEX_PEC.ACERTO A, ORVEX_PEC.ACERTO_NOTA_FISCAL X, ORVEX_MAT.NOTA_ENTRADA N, ORVEX_NFE.NOTA_FISCAL NF "
           "WHERE A.ID_ACERTO = :A AND X.ID_ACERTO = A.ID_ACERTO AND N.SEQUENCIAL_NOTA_ENTRADA = X.SEQUENCIAL_NOTA_ENTRADA "
           "AND NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL "
           "UNION ALL "
           "SELECT NF.NUMERO_DOCUMENTO, NF.ESPECIE, NF.SERIE, NF.SITUACAO, 2, N.SEQUENCIAL_NOTA_ENTRADA "
           "FROM ORVEX_PEC.ACERTO A, ORVEX_MAT.NOTA_ENTRADA N, ORVEX_NFE.NOTA_FISCAL NF "
           "WHERE A.ID_ACERTO = :A AND N.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA "
           "AND NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL "
           "AND NOT EXISTS (SELECT 1 FROM ORVEX_PEC.ACERTO_NOTA_FISCAL X WHERE X.ID_ACERTO = A.ID_ACERTO) "
           "UNION ALL "
           "SELECT NF.NUMERO_DOCUMENTO, NF.ESPECIE, NF.SERIE, NF.SITUACAO, 3, S.SEQUENCIAL_NOTA_SAIDA "
           "FROM ORVEX_PEC.ACERTO A, ORVEX_MAT.NOTA_SAIDA S, ORVEX_NFE.NOTA_FISCAL NF "
           "WHERE A.ID_ACERTO = :A AND NVL(A.ACERTO_PESSOA_JURIDICA, 0) = 1 "
           "AND S.SEQUENCIAL_NOTA_SAIDA = A.SEQ_NOTA_SAIDA_DEVOLUCAO AND NF.ID_NOTA_FISCAL = S.ID_NOTA_FISCAL "
           "ORDER BY 5, 6",
           {{"A", encerramento_acerto::V(idAcerto)}});
    std::string texto;
    bool bloqueia = false, outra = false;
    for (const auto& d : docs) {
        const std::string s = d[3].IsNull() ? "" : d[3].AsString();
        if (s == "D") continue;  // a document still in typing does not hold the settlement
        bloqueia = true;
        if (s == "A")
            texto = "Atenção! Operação não permitida. Para Liberar o Acerto, cancele as Notas Fiscais, pois as mesmas "
                    "estão Autorizadas!\r\r";
        else if (s == "G")
            texto = "Atenção! Operação não permitida. Existem notas denegadas!\r\r";
        else if (s == "C")
            texto = "Atenção! Operação não permitida. Existem notas canceladas!\r\r";
        else
            outra = true;
    }
    if (bloqueia && mensagem && !outra)
        for (const auto& d : docs)
            texto += "Numero Documento: " + d[0].AsString() + " Espécie: " + d[1].AsString() +
                     " Série: " + d[2].AsString() + "\r";
    if (aviso) *aviso = bloqueia ? texto : "";
    return bloqueia;
}

bool PodeLiberarAcerto(const std::string& usuarioSessao, const std::string& usuarioLogin) {
    auto temDireito = [](const std::string& usuario) {
        return Numero("SELECT NVL(MAX(LIBERAR_ACERTO), 0) FROM ORVEX_RH.FUNCIONARIO "
                      "WHERE UPPER(TRIM(USERNAME)) = UPPER(TRIM(:U))",
                      {{"U", core::Variant(usuario)}}) == 1;
    };
    return temDireito(usuarioSessao) && temDireito(usuarioLogin);
}

bool LiberaComLogin(const std::function<void()>& libera) {
    ui::Owned<TF_LoginOrdemCompra> login(ui::Create<TF_LoginOrdemCompra>(&ModuleApplication()));
    login->ShowModal();
    if (!login->conectou) return false;
    if (!PodeLiberarAcerto(RetornaUsuario(), login->current_user)) {
        ui::MessageDlg("Usuário sem permissão para esta operação!", ui::MsgDlgType::mtWarning, ui::mbOK,
                       &ModuleApplication());
        return false;
    }
    if (ui::MessageDlg("Deseja liberar o Acerto selecionado? ", ui::MsgDlgType::mtConfirmation, ui::mbYesNo,
                       &ModuleApplication()) != ui::mrYes)
        return false;
    libera();
    ui::MessageDlg("Acerto Liberado! ", ui::MsgDlgType::mtInformation, ui::mbOK, &ModuleApplication());
    return true;
}

std::string ValidaAdiantamentosDocumentos(double ordem, double empresa, double valorLiquido) {
    if (Numero("SELECT NVL(OBRIGATORIO_DESC_ADIANTAMENTO, 0) FROM ORVEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :E",
               {{"E", encerramento_acerto::V(empresa)}}) != 1)
        return "";
    const auto r = Le(
        "SELECT NVL(SUM(VALOR), 0), NVL(SUM(VALOR_UTILIZADO), 0) FROM ("
        " SELECT NVL(AD.VALOR, 0)"
        "   - NVL((SELECT SUM(T.VALOR) FROM ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA T"
        "           WHERE T.CODIGO_EMPENHO = AD.CODIGO_EMPENHO AND T.ID_ORDEM_COMPRA_GADO = AD.ID_ORDEM_COMPRA_GADO"
        "             AND T.ID_ADIANTAMENTO_COMPRA_GADO = NVL(AD.SEQUENCIAL_TITULO_PAGAR, AD.ID_ADIANTAMENTO_COMPRA_GADO)), 0)"
        "   - NVL((SELECT SUM(AN.VALOR) FROM ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA AN, ORVEX_PEC.ACERTO_NOTA_FISCAL X"
        "           WHERE AN.CODIGO_EMPENHO = AD.CODIGO_EMPENHO AND X.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA"
        "             AND (AN.ID_ADIANTAMENTO_COMPRA_GADO = AD.ID_ADIANTAMENTO_COMPRA_GADO"
        "                  OR AN.ID_ADIANTAMENTO_COMPRA_GADO = AD.SEQUENCIAL_TITULO_PAGAR)), 0) VALOR,"
        "        0 VALOR_UTILIZADO"
        "   FROM ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO AD WHERE AD.ID_ORDEM_COMPRA_GADO = :O"
        " UNION ALL"
        " SELECT 0, NVL(AN.VALOR, 0) FROM ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA AN, ORVEX_PEC.ACERTO_NOTA_FISCAL X,"
        "        ORVEX_PEC.ACERTO A"
        "  WHERE A.ID_ORDEM_COMPRA_GADO = :O AND X.ID_ACERTO = A.ID_ACERTO"
        "    AND AN.SEQUENCIAL_NOTA_ENTRADA = X.SEQUENCIAL_NOTA_ENTRADA"
        "    AND AN.CODIGO_EMPENHO <> NVL((SELECT TO_CHAR(P.EMPENHO_FUNRURAL) FROM ORVEX_PEC.PARAMETROS P"
        "                                   WHERE P.CODIGO_EMPRESA = :E), ' '))",
        {{"O", encerramento_acerto::V(ordem)}, {"E", encerramento_acerto::V(empresa)}});
    const double v = Redonda(r[0][0].AsFloat()), u = Redonda(r[0][1].AsFloat());
    if (u >= v && v <= 0) return "";
    if (Redonda(valorLiquido) > 0)
        return "ATENÇÃO: Não é possível imprimir os documentos porque não foi descontado o valor total dos "
               "Adiantamentos no(s) acerto(s) desta Ordem de Compra!";
    return "";
}

}  // namespace faturamento
