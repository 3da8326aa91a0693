// Safra's 400-position payment return: detail records of kinds C, L and K, an occurrence
// code and, for some occurrences, up to four further codes.
#include "bankfiles/returns/leitura/Leitura.h"
#include "platform/core/Text.h"

namespace retorno::leitura {

namespace {
double ValorSafra(std::string_view linha, leiaute::TCampo c) {
    const std::string t = TLeitura::Texto(linha, c);
    auto v = TLeitura::ChaveTexto(t);
    return v ? *v / 100.0 : 0.0;
}

bool OcorrenciaComCodigos(std::string_view ocorrencia) {
    if (ocorrencia.size() != 2) return false;
    const std::string_view lista = leiaute::safra::kOcorrenciasComCodigos;
    for (size_t i = 0; i + 2 <= lista.size(); i += 3)
        if (lista.substr(i, 2) == ocorrencia) return true;
    return false;
}
}  // namespace

void LeSafra(TLeitura& l) {
    using namespace leiaute::safra;
    l.NumeroLinha = 1;
    const long long limite = static_cast<long long>(l.Arquivo.size()) - 2;
    long long tomadas = 0;
    l.Parada = 1;
    for (size_t i = 1; i < l.Arquivo.size() && tomadas < limite; ++i, ++tomadas) {
        l.NumeroLinha = i + 1;
        l.Parada = i + 1;
        const std::string_view linha = l.Arquivo[i];
        if (l.Curta(linha, kComprimento)) continue;
        const std::string letra(TLeitura::Bruto(linha, Letra));
        const std::string_view registro = TLeitura::Bruto(linha, TipoRegistro);
        const std::string_view ocorrencia = TLeitura::Bruto(linha, Ocorrencia);
        const double chave = TLeitura::ChaveTexto(TLeitura::Texto(linha, Chave)).value_or(0.0);
        double modalidade = 0;
        bool achou = false;
        if (letra == "T") {
            auto transferencia = TLeitura::ChaveTexto(TLeitura::Texto(linha, Transferencia));
            achou = transferencia && l.Consulta(SqlTransferencia(), "sequencial", core::Variant(*transferencia));
        } else if (chave > 0 && registro != "A" && !(registro == "K" && ocorrencia == "11")) {
            auto achado = l.Consulta(SqlItemModalidade(), "sequencial", core::Variant(chave));
            if (achado && achado->size() >= 2) {
                achou = true;
                modalidade = (*achado)[1].IsNull() ? 0.0 : (*achado)[1].AsFloat();
            }
        }
        if (!achou) continue;

        const TRegistro* r = registro == "C" ? &C : registro == "L" ? &L : registro == "K" ? &K : nullptr;
        TLinhaGrade g;
        g[ID] = core::Variant(static_cast<double>(tomadas + 1));
        TLeitura::PoeTexto(g, CGC, TLeitura::Texto(linha, Cgc));
        TLeitura::PoeTexto(g, FORNECEDOR, TLeitura::Texto(linha, Fornecedor));
        if (r) {
            g[BANCO] = l.NumeroColuna(linha, r->Banco);
            TLeitura::PoeTexto(g, AGENCIA, TLeitura::Texto(linha, r->Agencia));
            g[CONTA_CORRENTE] = l.NumeroColuna(linha, r->Conta);
            if (r->DestinoNome)
                TLeitura::CampoTotalNome(g);
            else
                TLeitura::PoeTexto(g, CAMPO_TOTAL,
                                   TLeitura::Mostra(g, BANCO) + "/" + TLeitura::Mostra(g, AGENCIA) + "/" +
                                       TLeitura::Mostra(g, CONTA_CORRENTE));
        }
        g[VALOR_DOCUMENTO] = core::Variant(r ? ValorSafra(linha, r->ValorDocumento) : 0.0);
        g[VALOR_PAGAMENTO] = core::Variant(r ? ValorSafra(linha, r->ValorPagamento) : 0.0);
        std::array<std::string, 5> codigos{"00", "00", "00", "00", "00"};
        if (OcorrenciaComCodigos(ocorrencia)) {
            codigos[0] = std::string(ocorrencia);
            codigos[1] = TLeitura::Texto(linha, SegundoCodigo);
            const std::string outros = TLeitura::Texto(linha, OutrosCodigos);
            const size_t n = core::text::Length(outros);
            if (n > 0) codigos[2] = core::text::Copy(outros, 1, 3);
            if (n > 5) codigos[3] = core::text::Copy(outros, 4, 3);
            if (n > 8) codigos[4] = core::text::Copy(outros, 7, 3);
        }
        const TColuna colunas[] = {IR1, IR2, IR3, IR4, IR5};
        bool zeros = false;
        for (size_t k = 0; k < 5; ++k) {
            TLeitura::PoeTexto(g, colunas[k], codigos[k]);
            zeros = zeros || codigos[k] == "00";
        }
        TLeitura::PoeTexto(g, NUMERO_TITULO, TLeitura::Texto(linha, Titulo));
        g[ID_TITULO_PAGAR_MODALIDADE] = core::Variant(modalidade);
        g[DATA_VENCIMENTO] = TLeitura::DataOpcional(linha, Vencimento, TOrdemData::DDMM20YY);
        TLeitura::PoeTexto(g, NUMERO_PAGAMENTO, core::text::FloatToStr(chave));
        TLeitura::PoeTexto(g, TIPO, modalidade <= 0 ? std::string("X") : letra);
        g[TIPO_DOCUMENTO] = core::Variant(0.0);
        g[FORMA_PAGAMENTO] = core::Variant(0.0);
        if (r && r->DataPagamento.Existe() && TLeitura::Texto(linha, r->DataPagamento) != "000000") {
            if (zeros) {
                g[SITUACAO] = core::Variant("OK");
                g[DATA_PAGAMENTO] = core::Variant(l.DataObrigatoria(linha, r->DataPagamento, TOrdemData::DDMM20YY));
            } else {
                g[SITUACAO] = core::Variant("REJEITADO");
            }
        }
        l.Resultado.Linhas.push_back(std::move(g));
    }
    l.Resultado.Processa = l.TipoConfirmacao != 1;
}

}  // namespace retorno::leitura
