// Bradesco's 500-position payment return: a confirmation of scheduling or of payment.
#include "bankfiles/returns/leitura/Leitura.h"

namespace retorno::leitura {

void LeBradesco(TLeitura& l) {
    using namespace leiaute::bradesco;
    l.NumeroLinha = 1;
    const std::string_view cabecalho = l.Arquivo.empty() ? std::string_view() : l.Arquivo[0];
    l.PoeTipoConfirmacao(static_cast<int>(l.Numero(cabecalho, Confirmacao)));
    l.PoeLegenda(l.TipoConfirmacao == 1 ? "Confirmação de Agendamento" : "Confirmação de Pagamentos");
    bool rejeicao = false;

    const long long limite = static_cast<long long>(l.Arquivo.size()) - 2;
    long long tomadas = 0;
    l.Parada = 1;
    for (size_t i = 1; i < l.Arquivo.size() && tomadas < limite; ++i, ++tomadas) {
        l.NumeroLinha = i + 1;
        l.Parada = i + 1;
        const std::string_view linha = l.Arquivo[i];
        if (l.Curta(linha, kComprimento)) continue;
        const std::string letra(TLeitura::Bruto(linha, Letra));
        const bool comLetra = letra == "D" || letra == "T";
        const std::string forma = TLeitura::Texto(linha, Forma);
        const std::string numero = TLeitura::Texto(linha, letra == "D" ? NumeroSemLetra : Numero);
        core::Variant modalidade;
        if (letra == "T") {
            auto chave = TLeitura::ChaveTexto(TLeitura::Texto(linha, NumeroSemLetra));
            if (!chave || !l.Consulta(SqlTransferencia(), "sequencial", core::Variant(*chave))) continue;
            modalidade = core::Variant(0.0);
        } else if (forma != "30") {
            auto chave = TLeitura::ChaveTexto(numero);
            if (!chave) continue;
            auto achado = l.Consulta(SqlItemModalidade(), "sequencial", core::Variant(*chave));
            if (!achado || achado->size() < 2) continue;
            modalidade = (*achado)[1];
        } else {
            auto achado = l.Consulta({"Select /*PRG# 7327*/ rownum, id_titulo_pagar_modalidade from orvex_fin.titulo_pagar_modalidade ",
                                      " where codigo_rastreamento = :codigo_rastreamento "},
                                     "codigo_rastreamento", core::Variant(numero));
            if (!achado || achado->size() < 2) continue;
            modalidade = (*achado)[1];
        }

        TLinhaGrade g;
        g[ID] = core::Variant(static_cast<double>(tomadas + 1));
        TLeitura::PoeTexto(g, CGC, TLeitura::Texto(linha, Cgc));
        TLeitura::PoeTexto(g, FORNECEDOR, TLeitura::Texto(linha, Fornecedor));
        g[BANCO] = l.NumeroColuna(linha, BancoFavorecido);
        TLeitura::PoeTexto(g, AGENCIA, TLeitura::Texto(linha, Agencia));
        TLeitura::PoeTexto(g, DIGITO_AGENCIA, TLeitura::Texto(linha, DigitoAgencia));
        g[CONTA_CORRENTE] = l.NumeroColuna(linha, Conta);
        TLeitura::PoeTexto(g, DIGITO_CONTA_CORRENTE, TLeitura::Texto(linha, DigitoConta));
        TLeitura::CampoTotalConta(g);
        g[VALOR_DOCUMENTO] = core::Variant(l.InteiroCentavos(linha, DocumentoInteiro, DocumentoCentavos));
        g[VALOR_PAGAMENTO] = core::Variant(l.InteiroCentavos(linha, PagamentoInteiro, PagamentoCentavos));
        g[TIPO_DOCUMENTO] = l.NumeroColuna(linha, TipoDocumento);
        g[FORMA_PAGAMENTO] = l.NumeroColuna(linha, Forma);
        g[DATA_VENCIMENTO] = TLeitura::DataOpcional(linha, Vencimento, TOrdemData::YYYYMMDD);
        const TColuna codigos[] = {IR1, IR2, IR3, IR4, IR5};
        bool bd = false, bw = false, ha = false, hf = false;
        for (size_t k = 0; k < 5; ++k) {
            const std::string c = TLeitura::Texto(linha, Ocorrencias[k]);
            TLeitura::PoeTexto(g, codigos[k], c);
            bd = bd || c == "BD", bw = bw || c == "BW", ha = ha || c == "HA", hf = hf || c == "HF";
        }
        TLeitura::PoeTexto(g, NUMERO_TITULO, TLeitura::Texto(linha, Titulo));
        std::string numeroPagamento = TLeitura::Texto(linha, comLetra ? NumeroSemLetra : Numero);
        if (forma == "30") {
            auto item = l.Consultas.LocalizaPagamento ? l.Consultas.LocalizaPagamento(modalidade.AsFloat())
                                                      : std::optional<core::Variant>();
            numeroPagamento = item && !item->IsNull() ? item->AsString() : "0";
        }
        TLeitura::PoeTexto(g, NUMERO_PAGAMENTO, numeroPagamento);
        TLeitura::PoeTexto(g, TIPO, comLetra ? letra : "X");
        g[ID_TITULO_PAGAR_MODALIDADE] = modalidade;
        if (TLeitura::Texto(linha, DataPagamento) != "00000000") {
            bool ok;
            if (l.TipoConfirmacao != 1 || hf) {
                ok = bw || hf;
            } else {
                ok = bd || ha;
                rejeicao = rejeicao || !ok;
            }
            if (ok) {
                g[SITUACAO] = core::Variant("OK");
                g[DATA_PAGAMENTO] = core::Variant(l.DataObrigatoria(linha, DataPagamento, TOrdemData::YYYYMMDD));
            } else {
                g[SITUACAO] = core::Variant("REJEITADO");
            }
        }
        g[CODIGO_BANCO] = core::Variant(l.Numero(linha, Banco));
        l.Resultado.Linhas.push_back(std::move(g));
    }
    l.Resultado.Processa = l.TipoConfirmacao != 1 || rejeicao;
}

}  // namespace retorno::leitura
