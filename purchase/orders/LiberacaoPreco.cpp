#include "purchase/orders/LiberacaoPreco.h"

#include "platform/core/Text.h"

namespace {

std::string Valor(double v) { return core::text::FormatFloat("###,###0.00", v); }

}  // namespace

ResultadoLiberacaoPreco AvaliaLiberacaoPreco(const ChavesLiberacaoPreco& c, const std::vector<LinhaPrecoLote>& linhas,
                                             const LeCotaPreco& leCota, const LePrecoLiberado& leLiberado) {
    ResultadoLiberacaoPreco r;
    r.verifica = c.utilizaLiberacaoPreco == 1 || (c.validarCotaOc == 1 && c.validarCotaMetodo == "F");
    if (!r.verifica) return r;
    if (c.formasAvista == 0 && c.formasAprazo == 0) {
        r.aviso = "É necessário cadastrar a(s) forma(s) de pagamento(s) para a Ordem de Compra!";
        return r;
    }
    // Both forms present: the order is checked as a cash one.
    const bool avista = c.formasAvista > 0;
    auto falha = [&](size_t i, std::string texto) {
        r.aviso = std::move(texto);
        r.marca = "A";
        r.linha = i;
        return r;
    };
    for (size_t i = 0; i < linhas.size(); ++i) {
        const LinhaPrecoLote& l = linhas[i];
        double precoCota = 0;
        if (c.validarCotaOc == 1) {
            const std::optional<CotaPreco> cota = leCota(l);
            if (!cota) return falha(i, "Não Existe Cota Cadastrada para esta Data!");
            precoCota = avista ? cota->avista : cota->aprazo;
            if (l.negociado > precoCota)
                return falha(i, "O Valor Negociado Ultrapassa o valor da cota " + Valor(precoCota) + " !");
        }
        const std::optional<double> liberado = leLiberado(l, avista ? "VI" : "PR");
        double precoLiberado = liberado.value_or(0);
        if (!liberado && l.ajustado > precoCota && l.ajustado > l.calculado)
            return falha(i, "É Necessário Fazer a Liberação de Preço para este Lote!");
        if (!liberado && l.ajustado > l.calculado) precoLiberado = precoCota;
        if (l.ajustado > precoLiberado && l.ajustado > l.calculado)
            return falha(i, std::string("Valor ultrapassa a Liberação de Preço! O Valor à ") +
                                (avista ? "Vista" : "Prazo") + " permitido é " + Valor(precoLiberado));
    }
    r.marca = "L";
    return r;
}
