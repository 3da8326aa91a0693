// The seven CNAB 240 readers: one run over the batches and detail segments, the bank's
// positions, keys and confirmation rules given as data and hooks.
#include <fmt/format.h>

#include "bankfiles/returns/leitura/Leitura.h"
#include "platform/core/Text.h"

namespace retorno::leitura {
namespace {

using namespace leiaute::cnab240;
using leiaute::TCampo;
using leiaute::TDestino;

enum class TJ52 { Generico, QualquerJ, Nenhum };
enum class TChave { Digitos, NumeroDosDigitos, Texto };

struct TLote {
    std::string Forma;
    std::string Servico;  // HSBC
    std::string Letra;    // HSBC: "T" transfers, "D" titles and documents
};

struct TRegras {
    const TSegmento* A = nullptr;
    const TSegmento* J = nullptr;
    const TSegmento* O = nullptr;
    const TSegmento* N = nullptr;
    const TSegmento& (*NDoTributo)(std::string_view) = nullptr;  // N by its tax kind
    const TSegmento* I = nullptr;
    TJ52 J52 = TJ52::Generico;
    TChave Chave = TChave::Digitos;
    std::vector<std::string> Sql;
    bool Hsbc = false;
    // A PIX payment (lot form 45 or 47) is answered in segments A and J: the row is A's.
    bool PixSoSegmentoA = false;
};

bool AlgumCodigo(const TLinhaGrade& l, const char* codigo) {
    for (TColuna c : {IR1, IR2, IR3, IR4, IR5})
        if (!l[c].IsNull() && l[c].AsString() == codigo) return true;
    return false;
}

bool AlgumCodigoNaLinha(std::string_view linha, const char* codigo) {
    for (const auto& c : Ocorrencias)
        if (TLeitura::Texto(linha, c) == codigo) return true;
    return false;
}

const TSegmento* SegmentoLido(const TRegras& r, std::string_view linha) {
    const std::string_view seg = TLeitura::Bruto(linha, Segmento);
    if (seg == "A") return r.A;
    if (seg == "O") return r.O;
    if (seg == "N") return r.NDoTributo ? &r.NDoTributo(TLeitura::Bruto(linha, ItauTributo)) : r.N;
    if (seg == "I") return r.I;
    if (seg != "J") return nullptr;
    const bool codigo52 = TLeitura::Bruto(linha, CodigoJ52) == "52";
    if (r.J52 == TJ52::QualquerJ && codigo52) return nullptr;
    if (r.J52 == TJ52::Generico && codigo52 && TLeitura::Bruto(linha, MarcaJ52) == " ") return nullptr;
    return r.J;
}

// The run of the family, with the bank's hooks: before the match of a detail, and the
// situation of a matched row.
template <class Antes, class Situacao>
void Percorre(TLeitura& l, const TRegras& r, size_t primeira, Antes antes, Situacao situacao) {
    const long long limite = static_cast<long long>(l.Arquivo.size()) - 2;
    long long tomadas = 0;
    TLote lote;
    l.Parada = primeira;
    for (size_t i = primeira; i < l.Arquivo.size() && tomadas < limite; ++i) {
        l.NumeroLinha = i + 1;
        l.Parada = i + 1;
        const std::string_view linha = l.Arquivo[i];
        const std::string_view tipo = TLeitura::Bruto(linha, TipoRegistro);
        if (tipo == "1") {
            lote = {};
            if (l.Curta(linha, kComprimento)) continue;
            lote.Forma = TLeitura::Texto(linha, FormaLote);
            lote.Servico = TLeitura::Texto(linha, ServicoLote);
            lote.Letra = TLeitura::Bruto(linha, ServicoLote) == "50" ? "T" : "D";
            continue;
        }
        if (tipo != "3") continue;
        const TSegmento* s = SegmentoLido(r, linha);
        if (!s) continue;
        if (r.PixSoSegmentoA && s == r.J && (lote.Forma == "45" || lote.Forma == "47")) continue;
        if (l.Curta(linha, kComprimento)) {
            ++tomadas;
            continue;
        }
        antes(linha);

        const bool transferencia = r.Hsbc && lote.Letra == "T";
        const std::string textoChave = TLeitura::Texto(linha, transferencia ? HsbcChaveTransferencia : s->Chave);
        std::optional<double> chave;
        switch (r.Chave) {
            case TChave::Digitos: {
                std::string d = TLeitura::SomenteNumeros(textoChave);
                if (!d.empty()) chave = TLeitura::Digitos(d);
                break;
            }
            case TChave::NumeroDosDigitos: {
                std::string d = TLeitura::SomenteNumeros(textoChave);
                chave = d.empty() ? 0.0 : TLeitura::Digitos(d);
                break;
            }
            case TChave::Texto: chave = TLeitura::ChaveTexto(textoChave); break;
        }
        std::optional<std::vector<core::Variant>> achado;
        if (chave) {
            if (transferencia)
                achado = l.Consulta({"Select /*PRG# 7328*/ rownum, id_item_pagamento_transf  from orvex_fin.item_pagamento_transferencia ",
                                     " where id_item_pagamento_transf = :sequencial ",
                                     "   and (retorno <> 'O' or retorno is null) "},
                                    "sequencial", core::Variant(*chave));
            else
                achado = l.Consulta(r.Sql, "sequencial", core::Variant(*chave));
        }
        if (!achado || achado->size() < 2) {
            ++tomadas;
            continue;
        }

        TLinhaGrade g;
        g[ID] = core::Variant(static_cast<double>(tomadas + 1));
        const std::string textoNumero = TLeitura::Texto(linha, s->NumeroPagamento);
        switch (r.Chave) {
            case TChave::Digitos: TLeitura::PoeTexto(g, NUMERO_PAGAMENTO, TLeitura::SomenteNumeros(textoNumero)); break;
            case TChave::NumeroDosDigitos:
                TLeitura::PoeTexto(g, NUMERO_PAGAMENTO, core::text::FloatToStr(*chave));
                break;
            case TChave::Texto: TLeitura::PoeTexto(g, NUMERO_PAGAMENTO, textoNumero); break;
        }
        TLeitura::PoeTexto(g, FORNECEDOR, TLeitura::Texto(linha, s->Fornecedor));
        g[BANCO] = l.NumeroColuna(linha, s->Banco);
        if (s->Destino == TDestino::ContaSeBancoProprio) {
            if (!g[BANCO].IsNull() && g[BANCO].AsFloat() == s->BancoProprio) {
                TLeitura::PoeTexto(g, AGENCIA, TLeitura::Texto(linha, s->AgenciaBancoProprio));
                g[CONTA_CORRENTE] = l.NumeroColuna(linha, s->ContaBancoProprio);
            }
        } else {
            TLeitura::PoeTexto(g, AGENCIA, TLeitura::Texto(linha, s->Agencia));
            g[CONTA_CORRENTE] = l.NumeroColuna(linha, s->Conta);
        }
        TLeitura::PoeTexto(g, DIGITO_AGENCIA, TLeitura::Texto(linha, s->DigitoAgencia));
        TLeitura::PoeTexto(g, DIGITO_CONTA_CORRENTE, TLeitura::Texto(linha, s->DigitoConta));
        const bool conta = s->Destino == TDestino::Conta ||
                           (s->Destino == TDestino::ContaSeBancoProprio && !g[BANCO].IsNull() &&
                            g[BANCO].AsFloat() == s->BancoProprio);
        if (conta)
            TLeitura::CampoTotalConta(g);
        else
            TLeitura::CampoTotalNome(g);
        if (s->CentavosDocumento.Existe()) {
            const double v = l.InteiroCentavos(linha, s->ValorDocumento, s->CentavosDocumento);
            g[VALOR_DOCUMENTO] = core::Variant(v);
            g[VALOR_PAGAMENTO] = core::Variant(v);
        } else {
            g[VALOR_DOCUMENTO] = core::Variant(l.Centavos(linha, s->ValorDocumento));
            g[VALOR_PAGAMENTO] = core::Variant(l.Centavos(linha, s->ValorPagamento));
        }
        if (r.Hsbc) {
            TLeitura::PoeTexto(g, TIPO, lote.Letra);
            if (!lote.Servico.empty()) {
                if (lote.Servico.find_first_not_of("0123456789") != std::string::npos) l.ErroNumero(ServicoLote, lote.Servico);
                g[TIPO_DOCUMENTO] = core::Variant(TLeitura::Digitos(lote.Servico));
            }
        } else {
            TLeitura::PoeTexto(g, TIPO, "D");
            g[TIPO_DOCUMENTO] = core::Variant(0.0);
        }
        if (!lote.Forma.empty()) {
            if (lote.Forma.find_first_not_of("0123456789") != std::string::npos) l.ErroNumero(FormaLote, lote.Forma);
            g[FORMA_PAGAMENTO] = core::Variant(TLeitura::Digitos(lote.Forma));
        }
        g[DATA_VENCIMENTO] = TLeitura::DataOpcional(linha, s->Vencimento, TOrdemData::DDMMYYYY);
        const TColuna codigos[] = {IR1, IR2, IR3, IR4, IR5};
        for (size_t k = 0; k < 5; ++k)
            if (!r.Hsbc || k == 0) TLeitura::PoeTexto(g, codigos[k], TLeitura::Texto(linha, Ocorrencias[k]));
        if (transferencia) {
            TLeitura::PoeTexto(g, NUMERO_TITULO, (*achado)[1].AsString());
            g[ID_TITULO_PAGAR_MODALIDADE] = core::Variant(0.0);
        } else if (achado->size() >= 3) {
            TLeitura::PoeTexto(g, NUMERO_TITULO, (*achado)[1].AsString());
            g[ID_TITULO_PAGAR_MODALIDADE] = (*achado)[2];
        }
        situacao(g, linha, *s);
        g[CODIGO_BANCO] = core::Variant(l.Numero(linha, Banco));
        l.Resultado.Linhas.push_back(std::move(g));
        ++tomadas;
    }
}

void Ok(TLeitura& l, TLinhaGrade& g, std::string_view linha, TCampo data) {
    g[SITUACAO] = core::Variant("OK");
    g[DATA_PAGAMENTO] = core::Variant(l.DataObrigatoria(linha, data, TOrdemData::DDMMYYYY));
}
void Rejeitado(TLinhaGrade& g) {
    g[SITUACAO] = core::Variant("REJEITADO");
    g[DATA_PAGAMENTO] = core::Variant();
}

std::string Ir1(const TLinhaGrade& g) { return g[IR1].IsNull() ? std::string() : g[IR1].AsString(); }

void Generico(TLeitura& l, const TRegras& r, bool real) {
    l.PoeTipoConfirmacao(0);
    l.PoeLegenda("Confirmação de Pagamentos");
    Percorre(
        l, r, 0, [](std::string_view) {},
        [&](TLinhaGrade& g, std::string_view linha, const TSegmento& s) {
            const std::string data = TLeitura::Texto(linha, s.DataPagamento);
            if (data == "00000000" || (!real && data.empty())) return;
            const std::string ir1 = Ir1(g);
            if (ir1 == "00" || ir1 == "BD") {
                Ok(l, g, linha, s.DataPagamento);
                if (!real) g[AGENDAMENTO] = core::Variant(ir1 == "BD" ? 1.0 : 0.0);
            } else {
                Rejeitado(g);
                if (!real) g[AGENDAMENTO] = core::Variant(0.0);
            }
        });
    l.Resultado.Processa = true;
}

void Itau(TLeitura& l, const TRegras& r) {
    l.PoeTipoConfirmacao(1);
    bool pago = false;
    int rejeitados = 0;
    Percorre(
        l, r, 1,
        [&](std::string_view linha) {
            if (AlgumCodigoNaLinha(linha, "00")) {
                l.PoeTipoConfirmacao(0);
                l.PoeLegenda("Confirmação de Pagamentos");
                pago = true;
            } else {
                l.PoeTipoConfirmacao(1);
                l.PoeLegenda("Confirmação de Agendamento");
            }
        },
        [&](TLinhaGrade& g, std::string_view linha, const TSegmento& s) {
            if (TLeitura::Texto(linha, s.DataPagamento) == "00000000") return;
            if (l.TipoConfirmacao != 1 || AlgumCodigo(g, "BD")) {
                Ok(l, g, linha, s.DataPagamento);
            } else {
                Rejeitado(g);
                ++rejeitados;
            }
        });
    l.PoeTipoConfirmacao(pago ? 0 : 1);
    l.Resultado.Processa = pago || rejeitados > 0;
}

void Santander(TLeitura& l, const TRegras& r) {
    l.PoeTipoConfirmacao(1);
    bool pago = false;
    Percorre(
        l, r, 1,
        [&](std::string_view linha) {
            if (AlgumCodigoNaLinha(linha, "00")) {
                l.PoeTipoConfirmacao(0);
                l.PoeLegenda("Confirmação de Pagamentos");
                pago = true;
            }
        },
        [&](TLinhaGrade& g, std::string_view linha, const TSegmento& s) {
            if (TLeitura::Texto(linha, s.DataPagamento) == "00000000") return;
            if (AlgumCodigo(g, "00"))
                Ok(l, g, linha, s.DataPagamento);
            else
                Rejeitado(g);
        });
    l.PoeTipoConfirmacao(pago ? 0 : 1);
    l.Resultado.Processa = pago;
}

void Hsbc(TLeitura& l, const TRegras& r) {
    l.NumeroLinha = 1;
    const std::string_view cabecalho = l.Arquivo.empty() ? std::string_view() : l.Arquivo[0];
    l.PoeTipoConfirmacao(static_cast<int>(l.Numero(cabecalho, ConfirmacaoHSBC)));
    l.PoeLegenda(l.TipoConfirmacao == 1 ? "Consistência de Arquivo" : "Confirmação de Pagamentos");
    bool rejeicao = false;
    Percorre(
        l, r, 1, [](std::string_view) {},
        [&](TLinhaGrade& g, std::string_view linha, const TSegmento& s) {
            if (TLeitura::Texto(linha, s.DataPagamento) == "00000000") return;
            const std::string ir1 = Ir1(g);
            if (l.TipoConfirmacao == 1) {
                if (ir1 == "BD") {
                    Ok(l, g, linha, s.DataPagamento);
                } else {
                    Rejeitado(g);
                    rejeicao = true;
                }
            } else if (ir1 == "00") {
                Ok(l, g, linha, s.DataPagamento);
            } else {
                Rejeitado(g);
            }
        });
    l.Resultado.Processa = l.TipoConfirmacao != 1 || rejeicao;
}

}  // namespace

void LeCnab240(TLeitura& l, TLeitor leitor) {
    TRegras r;
    switch (leitor) {
        case TLeitor::CNAB240:
        case TLeitor::Brasil:
        case TLeitor::BradescoCNAB240:
            r.A = &GenericoA, r.J = &GenericoJ, r.O = &GenericoO, r.N = &GenericoN;
            r.Sql = SqlItem("8027");
            if (leitor == TLeitor::BradescoCNAB240) {
                r.J52 = TJ52::QualquerJ;
                r.Chave = TChave::NumeroDosDigitos;
                r.PixSoSegmentoA = true;
            }
            return Generico(l, r, false);
        case TLeitor::Real:
            r.A = &RealA, r.J = &GenericoJ, r.O = &GenericoO, r.N = &GenericoN;
            r.J52 = TJ52::Nenhum;
            r.Chave = TChave::Texto;
            r.Sql = SqlItem("7967");
            return Generico(l, r, true);
        case TLeitor::Itau:
            r.A = &ItauA, r.J = &ItauJ, r.O = &ItauO, r.N = &ItauN, r.NDoTributo = ItauNDoTributo;
            r.J52 = TJ52::Nenhum;
            r.Chave = TChave::Texto;
            r.Sql = SqlItem("7327");
            return Itau(l, r);
        case TLeitor::Santander:
            r.A = &SantanderA, r.I = &SantanderI, r.J = &SantanderJ, r.O = &SantanderO, r.N = &SantanderN;
            r.Sql = {"select rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade ",
                     " from orvex_fin.item_pagamento_eletronico                          ",
                     "where sequencial_item_pagamento = :sequencial                      ",
                     "   and (retorno <> 'O' or retorno is null)                       "};
            return Santander(l, r);
        case TLeitor::HSBC:
            r.A = &HsbcA, r.J = &HsbcJ;
            r.J52 = TJ52::Nenhum;
            r.Chave = TChave::Texto;
            r.Hsbc = true;
            r.Sql = SqlItem("7328");
            return Hsbc(l, r);
        default: return;
    }
}

}  // namespace retorno::leitura
