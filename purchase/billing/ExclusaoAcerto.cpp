#include "purchase/billing/ExclusaoAcerto.h"

#include <functional>
#include <vector>

#include "platform/core/Text.h"
#include "platform/core/Errors.h"
#include "purchase/billing/BancoAcerto.h"

namespace faturamento {

namespace exclusao_acerto {

core::Variant V(double d) { return core::Variant(d); }

// Every row the settlement owns, its invoice and complement invoice; the order's advance
// titles stay, unlinked from the invoice.
void ApagaLinhas(double idAcerto) {
    auto a = Le("SELECT ID_ORDEM_COMPRA_GADO, SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_NOTA_COMPLEMENTO "
                "FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = :A",
                {{"A", V(idAcerto)}});
    const Binds acerto{{"A", V(idAcerto)}};
    // a new settlement holds the producer invoices it picked before it was ever stored
    Executa("UPDATE ORVEX_PEC.NOTA_FISCAL_PRODUTOR SET ID_ACERTO = NULL WHERE ID_ACERTO = :A", acerto);
    if (a.empty()) return;
    const core::Variant ordem = a[0][0];
    for (const char* tabela : {"ACERTO_FORMA_PAGAMENTO", "ACERTO_LOTE", "OCORRENCIA_ACERTO", "ACERTO_DEVOLUCAO",
                               "ACERTO_NOTA_FISCAL"})
        Executa(std::string("DELETE FROM ORVEX_PEC.") + tabela + " WHERE ID_ACERTO = :A", acerto);
    for (size_t i = 1; i <= 2; ++i) {
        const core::Variant nota = a[0][i];
        if (nota.IsNull()) continue;
        const Binds n{{"N", nota}};
        Executa("UPDATE ORVEX_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL WHERE SEQUENCIAL_NOTA_ENTRADA = :N "
                "AND SEQUENCIAL_TITULO_PAGAR IN (SELECT SEQUENCIAL_TITULO_PAGAR FROM ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO "
                "WHERE ID_ORDEM_COMPRA_GADO = :O)",
                {{"N", nota}, {"O", ordem}});
        Executa("DELETE FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = :N", n);
        Executa("DELETE FROM ORVEX_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :N", n);
        Executa("DELETE FROM ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N", n);
        Executa("DELETE FROM ORVEX_PEC.ITEM_ESPECIE_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :N", n);
        Executa("BEGIN ORVEX_MAT.PKG_TRIBUTACAO_ENTRADA.DESFAZ_CALCULO_IRRF_CSLL(:N); END;", n);
        Executa("DELETE FROM ORVEX_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N", n);
        // the electronic record the save gave the invoice, while it is still being typed
        Executa("DELETE FROM ORVEX_NFE.NOTA_FISCAL WHERE SITUACAO = 'D' AND ID_NOTA_FISCAL = "
                "(SELECT ID_NOTA_FISCAL FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N)",
                n);
        Executa("DELETE FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N", n);
    }
    Executa("DELETE FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = :A", acerto);
}

}  // namespace

void ExcluiEmTransacao(const std::function<void()>& passo) {
    try {
        EmTransacao(passo);
    } catch (const std::exception& e) {
        throw core::Exception(std::string("Erro ao excluir o acerto \r") + e.what());
    }
}

bool TituloBaixadoAcerto(double idAcerto, std::string* texto, double notaEntrada) {
    auto titulos = Le("SELECT T.SEQUENCIAL_TITULO_PAGAR, T.DATA_BAIXA FROM ORVEX_PEC.ACERTO_FORMA_PAGAMENTO F, "
                      "ORVEX_FIN.TITULO_PAGAR T WHERE F.ID_ACERTO = :A AND F.ID_HISTORICO_OCORRENCIA_DEV IS NULL "
                      "AND T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR AND T.DATA_BAIXA IS NOT NULL "
                      "AND (:N = 0 OR F.SEQUENCIAL_NOTA_ENTRADA = :N) ORDER BY T.SEQUENCIAL_TITULO_PAGAR",
                      {{"A", exclusao_acerto::V(idAcerto)}, {"N", exclusao_acerto::V(notaEntrada)}});
    if (titulos.empty()) return false;
    if (texto) {
        *texto = "Atenção!\r\rO Acerto não pode ser modificado. Existem títulos a pagar baixados.\rChave     Data Baixa\r";
        for (const auto& t : titulos)
            *texto += t[0].AsString() + "    " + core::text::DateToStr(t[1].AsDateTime()) + "\r";
    }
    return true;
}

void ExcluiAcertoUnico(double idAcerto) {
    std::string aviso;
    if (TituloBaixadoAcerto(idAcerto, &aviso)) throw core::Exception(aviso);
    ExcluiEmTransacao([&] { exclusao_acerto::ApagaLinhas(idAcerto); });
}

void ExcluiAcertosOrdem(double idOrdem) {
    std::vector<double> abertos;
    for (const auto& l : Le("SELECT ID_ACERTO FROM ORVEX_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = :O "
                            "AND NVL(ENCERRADO, 0) = 0 ORDER BY ID_ACERTO",
                            {{"O", exclusao_acerto::V(idOrdem)}}))
        if (!TituloBaixadoAcerto(l[0].AsFloat(), nullptr)) abertos.push_back(l[0].AsFloat());
    ExcluiEmTransacao([&] {
        for (double a : abertos) exclusao_acerto::ApagaLinhas(a);
    });
}

void LimpaAdiantamentosTemporarios(double idOrdem) {
    Executa("DELETE FROM ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA WHERE ID_ORDEM_COMPRA_GADO = :O", {{"O", exclusao_acerto::V(idOrdem)}});
}

}  // namespace faturamento
