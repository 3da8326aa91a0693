// Unibanco's payment return: records of type 1 and of type 2 with sub-types, each kind with
// its own positions; read to the end of the file.
#include "bankfiles/returns/leitura/Leitura.h"

namespace retorno::leitura {

void LeUnibanco(TLeitura& l) {
    using namespace leiaute::unibanco;
    long long contadas = 0;
    l.Parada = l.Arquivo.size();
    for (size_t i = 1; i < l.Arquivo.size(); ++i) {
        l.NumeroLinha = i + 1;
        const std::string_view linha = l.Arquivo[i];
        const std::string_view tipo = TLeitura::Bruto(linha, Tipo);
        if (tipo != "1" && tipo != "2") continue;
        const TRegistro* r = nullptr;
        if (tipo == "1") {
            r = &Tipo1;
        } else {
            const std::string_view sub = TLeitura::Bruto(linha, Subtipo);
            if (sub.size() == 1 && std::string_view("0123478").find(sub[0]) != std::string_view::npos)
                r = &Tipo2Conta;
            else if (sub == "9")
                r = &Tipo2SemConta;
            else if (sub == "6")
                r = &Tipo2Tributo;
        }
        if (!r || l.Curta(linha, r->Comprimento)) {
            ++contadas;
            continue;
        }
        const std::string textoChave = TLeitura::Texto(linha, r->Chave);
        auto chave = TLeitura::ChaveTexto(textoChave);
        std::optional<std::vector<core::Variant>> achado;
        if (chave) achado = l.Consulta(SqlItem("7973"), "sequencial", core::Variant(*chave));
        if (!achado || achado->size() < 3) {
            ++contadas;
            continue;
        }

        TLinhaGrade g;
        g[ID] = core::Variant(static_cast<double>(contadas + 1));
        TLeitura::PoeTexto(g, NUMERO_PAGAMENTO, textoChave);
        TLeitura::PoeTexto(g, FORNECEDOR, TLeitura::Texto(linha, r->Fornecedor));
        g[BANCO] = r->Destino == TDestinoUnibanco::Tributo ? core::Variant(static_cast<double>(kBanco))
                                                             : l.NumeroColuna(linha, r->Banco);
        TLeitura::PoeTexto(g, AGENCIA, TLeitura::Texto(linha, r->Agencia));
        TLeitura::PoeTexto(g, DIGITO_AGENCIA, TLeitura::Texto(linha, r->DigitoAgencia));
        g[CONTA_CORRENTE] = l.NumeroColuna(linha, r->Conta);
        TLeitura::PoeTexto(g, DIGITO_CONTA_CORRENTE, TLeitura::Texto(linha, r->DigitoConta));
        switch (r->Destino) {
            case TDestinoUnibanco::Tipo1:
                TLeitura::PoeTexto(g, CAMPO_TOTAL,
                                   TLeitura::Mostra(g, BANCO) + "/" + TLeitura::Mostra(g, AGENCIA) + "/" +
                                       TLeitura::Mostra(g, CONTA_CORRENTE) + "-" + TLeitura::Mostra(g, DIGITO_CONTA_CORRENTE) +
                                       "/" + TLeitura::Mostra(g, FORNECEDOR));
                break;
            case TDestinoUnibanco::Conta: TLeitura::CampoTotalConta(g); break;
            case TDestinoUnibanco::Nome: TLeitura::CampoTotalNome(g); break;
            case TDestinoUnibanco::Tributo: {
                const std::string_view tributo = TLeitura::Bruto(linha, TipoTributo);
                if (tributo == "1" || tributo == "2")
                    TLeitura::PoeTexto(g, CAMPO_TOTAL,
                                       TLeitura::Mostra(g, BANCO) + (tributo == "1" ? "/DARF/" : "/GPS/") +
                                           TLeitura::Mostra(g, FORNECEDOR));
                break;
            }
        }
        g[VALOR_DOCUMENTO] = core::Variant(l.Centavos(linha, r->ValorDocumento));
        g[VALOR_PAGAMENTO] = core::Variant(l.Centavos(linha, r->ValorPagamento));
        const std::string processar = TLeitura::Texto(linha, r->Processar);
        const bool processa = processar == r->ProcessarSe1 || (r->ProcessarSe2 && processar == r->ProcessarSe2);
        g[PROCESSAR] = core::Variant(processa ? 1.0 : 0.0);
        const TColuna codigos[] = {IR1, IR2, IR3, IR4, IR5};
        for (size_t k = 0; k < 5; ++k) TLeitura::PoeTexto(g, codigos[k], TLeitura::Texto(linha, r->Ocorrencias[k]));
        const TOrdemData ordem = r->AnoPrimeiro ? TOrdemData::YYMMDD : TOrdemData::DDMMYY;
        g[DATA_VENCIMENTO] = TLeitura::DataOpcional(linha, r->Vencimento, ordem);
        if (TLeitura::Texto(linha, r->DataPagamento) != "000000") {
            if (!g[IR1].IsNull()) {
                g[SITUACAO] = core::Variant("REJEITADO");
            } else if (processa) {
                g[SITUACAO] = core::Variant("OK");
                g[DATA_PAGAMENTO] = core::Variant(l.DataObrigatoria(linha, r->DataPagamento, ordem));
            }
        }
        TLeitura::PoeTexto(g, TIPO, "D");
        g[TIPO_DOCUMENTO] = core::Variant(0.0);
        TLeitura::PoeTexto(g, NUMERO_TITULO, (*achado)[1].AsString());
        g[ID_TITULO_PAGAR_MODALIDADE] = (*achado)[2];
        g[CODIGO_BANCO] = core::Variant(static_cast<double>(kBanco));
        l.Resultado.Linhas.push_back(std::move(g));
        ++contadas;
    }
    l.Resultado.Processa = true;
}

}  // namespace retorno::leitura
