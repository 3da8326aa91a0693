#include "bankfiles/remittance/GeraPagamentoEletronicoSafra.h"

#include "bankfiles/remittance/GeraPagamentoEletronicoBradesco.h"
#include "bankfiles/remittance/Remessa.h"
#include "bankfiles/remittance/FontesRemessa.h"
#include "bankfiles/remittance/TextoRemessa.h"
#include "framework/Funcoes.h"
#include "bankfiles/remittance/EnviarPagamentoBanco.h"
#include "platform/core/Text.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

namespace safra {
namespace {

using R = TRegistro;
using Campos = layout::Registro<R>;
using namespace remessa::campos;
constexpr remessa::TCampoN<R> N{};
constexpr remessa::TCampoX<R> X{};

bool Ocorre(const std::string& forma, std::string_view texto) {
    return !forma.empty() && texto.find(forma) != std::string_view::npos;
}
std::string Centavos(double v) {
    return PrimeirosCaracteres(core::text::FormatFloat("0000000000000", v * 100), 13);
}
bool Favorecido(R& r) { return !Texto(r.Item, "RAZAO_SOCIAL_FAVORECIDO").empty(); }
double Valor(R& r) { return Numero(r.Item, "VALOR_BRUTO"); }
double Nominal(R& r) { return Valor(r) - r.Acrescimos + r.Deducoes; }
std::string DataPagamento(R& r) {
    return FormataDataRemessa(r.Item.FieldByName("DATA_PAGAMENTO_SEM_FORMATO").AsDateTime(), "DDMMYY");
}
std::string Favorecido30(R& r) {
    return P(r, Favorecido(r) ? "RAZAO_SOCIAL_FAVORECIDO" : "RAZAO_SOCIAL_FORNECEDOR", 30);
}
// The trailer's total: "0.00" without its decimal comma.
std::string TotalSemVirgula(double v) {
    std::string t = core::text::FormatFloat("0.00", v);
    if (auto p = t.find(','); p != std::string::npos) t.erase(p, 1);
    return t;
}

Campos Comum() {  // 1-142
    return {
        XC<R>(1, 1, "1"),
        N(2, 3, [](R& r) { return Texto(r.Parametro, "TIPO_INSCRICAO_EMPRESA"); }),
        N(4, 17, [](R& r) { return PrimeirosCaracteres(Texto(r.Parametro, "CNPJ_EMPRESA"), 14); }),
        N(18, 25, [](R& r) { return PrimeirosCaracteres(Texto(r.Parametro, "IDENTIFICACAO_EMPRESA"), 8); }),
        XC<R>(26, 28),
        N(29, 35, [](R& r) { return PrimeirosCaracteres(Texto(r.Parametro, "CODIGO_AGENCIA"), 7); }),
        XC<R>(36, 37),
        X(38, 62, [](R& r) {
            return Texto(r.Item, "TIPO") + Completa_Zeros(TextoAparado(r.Item, "SEQUENCIAL_ITEM_PAGAMENTO"), 24);
        }),
        // the whole tax id of the payee, digits only
        N(63, 76, [](R& r) { return SomenteNumeros(Texto(r.Item, Favorecido(r) ? "CNPJ_FAVORECIDO" : "CGC_FORNECEDOR")); }),
        X(77, 79, [](R& r) { return Texto(r.Item, "TIPO_DOCUMENTO"); }, true),
        X(80, 89, [](R& r) { return bradesco500::NumeroDocumento(Texto(r.Item, "NUMERO_TITULO")); }),
        XC<R>(90, 90, "1"),
        XC<R>(91, 106),
        X(107, 107, [](R& r) {
            if (GrupoDaForma(Texto(r.Item, "MODALIDADE_PAGAMENTO")) != TGrupo::Conta) return std::string();
            return std::string(Texto(r.Item, Favorecido(r) ? "TIPO_PESSOA_FAVORECIDO" : "TIPO_PESSOA") == "F" ? "1" : "2");
        }),
        XC<R>(108, 108, "C"),
        N(109, 110, [](R& r) { return Texto(r.Item, "INDICATIVO_FORMA_PAGAMENTO"); }),
        N(111, 120, [](R& r) { return Texto(r.Item, "SEQUENCIAL_TITULO_PAGAR"); }),
        N(121, 126, [](R& r) {
            return FormataDataRemessa(r.Item.FieldByName("DATA_VENCIMENTO_SEM_FORMATO").AsDateTime(), "DDMMYY");
        }),
        N(127, 139, [](R& r) {
            return Centavos(Ocorre(Texto(r.Item, "MODALIDADE_PAGAMENTO"), "CC, DOC, TED, CHQ") ? Valor(r) : Nominal(r));
        }),
        X(140, 142, [](R& r) { return P(r, "MODALIDADE_PAGAMENTO", 3); }),
    };
}

Campos Fim(Campos c, Campos grupo) {
    c.insert(c.end(), grupo.begin(), grupo.end());
    c.push_back(N(395, 400, [](R& r) { return std::to_string(static_cast<long long>(r.NumeroRegistro)); }));
    return c;
}

Campos Conta() {
    return Fim(Comum(), {
        N(143, 145, [](R& r) { return Texto(r.Item, "CODIGO_BANCO_FORNECEDOR"); }),
        N(146, 152, [](R& r) { return P(r, "CODIGO_AGENCIA_FORNECEDOR", 7); }),
        XC<R>(153, 155, "000"),
        N(156, 165, [](R& r) { return P(r, "CONTA_CORRENTE", 10); }),
        XC<R>(166, 185),
        N(186, 192, [](R& r) { return PrimeirosCaracteres(Texto(r.Parametro, "CODIGO_AGENCIA"), 7); }),
        XC<R>(193, 208),
        N(209, 216, [](R& r) { return P(r, "CODIGO_ISPB", 8); }),
        XC<R>(217, 247),
        NC<R>(248, 263, "0"),
        X(264, 293, Favorecido30, true),
        XC<R>(294, 347),
        NC<R>(348, 360, "0"),
        X(361, 366, DataPagamento),
        N(367, 379, [](R& r) { return Centavos(Valor(r)); }),
        XC<R>(380, 383, "R$"),
        XC<R>(384, 391),
        X(392, 392, [](R& r) { return P(r, "DIGITO_AGENCIA_FORNECEDOR", 1); }),
        XC<R>(393, 394),
    });
}

Campos Cheque() {
    return Fim(Comum(), {
        NC<R>(143, 165, "0"),
        XC<R>(166, 185),
        NC<R>(186, 192, "0"),
        XC<R>(193, 247),
        NC<R>(248, 263, "0"),
        X(264, 293, Favorecido30, true),
        XC<R>(294, 347),
        NC<R>(348, 360, "0"),
        X(361, 366, DataPagamento),
        N(367, 379, [](R& r) { return Centavos(Valor(r)); }),
        XC<R>(380, 383, "R$"),
        XC<R>(384, 394),
    });
}

Campos Cobranca() {
    return Fim(Comum(), {
        N(143, 145, [](R& r) { return P(r, "CODIGO_BANCO_FORNECEDOR", 3); }),
        NC<R>(146, 165, "0"),
        XC<R>(166, 185),
        N(186, 192, [](R& r) { return PrimeirosCaracteres(Texto(r.Parametro, "CODIGO_AGENCIA"), 7); }),
        N(193, 208, [](R& r) { return core::text::Copy(Texto(r.Item, "NOSSO_NUMERO"), 16, 1 << 20); }),
        XC<R>(209, 247),
        N(248, 250, [](R& r) { return Texto(r.Item, "CODIGO_BANCO_FORNECEDOR"); }),
        N(251, 263, [](R& r) { return Centavos(r.Deducoes); }),
        X(264, 293, Favorecido30, true),
        XC<R>(294, 303),
        N(304, 347, [](R& r) { return P(r, "CODIGO_BARRA_BOLETO", 44); }),
        N(348, 360, [](R& r) { return Centavos(r.Acrescimos); }),
        X(361, 366, DataPagamento),
        N(367, 379, [](R& r) { return Centavos(Valor(r)); }),
        XC<R>(380, 383, "R$"),
        XC<R>(384, 394),
    });
}

}  // namespace

TGrupo GrupoDaForma(const std::string& forma) {
    if (Ocorre(forma, "CC, DOC, TED")) return TGrupo::Conta;
    if (Ocorre(forma, "CHQ")) return TGrupo::Cheque;
    return TGrupo::Cobranca;
}

const layout::Registro<TRegistro>& Header() {
    static const Campos registro = {
        XC<R>(1, 1, "0"),
        XC<R>(2, 2, "1"),
        XC<R>(3, 9, "REMESSA"),
        XC<R>(10, 11, "11"),
        XC<R>(12, 26, "PAGTOS FORNECED"),
        N(27, 34, [](R& r) { return PrimeirosCaracteres(Texto(r.Parametro, "IDENTIFICACAO_EMPRESA"), 8); }),
        XC<R>(35, 35, "S"),
        XC<R>(36, 37),
        N(38, 44, [](R& r) { return PrimeirosCaracteres(Texto(r.Parametro, "CODIGO_AGENCIA"), 7); }),
        XC<R>(45, 46),
        X(47, 76, [](R& r) { return PrimeirosCaracteres(Texto(r.Parametro, "RAZAO_SOCIAL_EMPRESA"), 30); }, true),
        N(77, 79, [](R& r) { return PrimeirosCaracteres(Texto(r.Parametro, "CODIGO_BANCO"), 3); }),
        X(80, 94, [](R& r) { return PrimeirosCaracteres(Texto(r.Parametro, "BANCO"), 15); }, true),
        X(95, 100, [](R& r) { return FormataDataRemessa(r.Hoje, "DDMMYY"); }),
        XC<R>(101, 387),
        XC<R>(388, 388, "S"),
        N(389, 394, [](R& r) { return PrimeirosCaracteres(Texto(r.Pagamento, "NUMERO_PAGAMENTO"), 6); }),
        XC<R>(395, 400, "000001"),
    };
    return registro;
}

const layout::Registro<TRegistro>& Detalhe(TGrupo grupo) {
    static const Campos conta = Conta(), cheque = Cheque(), cobranca = Cobranca();
    switch (grupo) {
        case TGrupo::Conta: return conta;
        case TGrupo::Cheque: return cheque;
        default: return cobranca;
    }
}

const layout::Registro<TRegistro>& Trailer() {
    static const Campos registro = {
        XC<R>(1, 1, "9"),
        XC<R>(2, 124),
        N(125, 139, [](R& r) { return TotalSemVirgula(r.ValorGerado); }),
        XC<R>(140, 248),
        N(249, 263, [](R& r) { return core::text::FormatFloat("000000000000000", r.TotalAcrescimos * 100); }),
        XC<R>(264, 345),
        N(346, 360, [](R& r) { return core::text::FormatFloat("000000000000000", r.TotalDeducoes * 100); }),
        XC<R>(361, 364),
        N(365, 379, [](R& r) { return TotalSemVirgula(r.ValorGerado); }),
        XC<R>(380, 394),
        N(395, 400, [](R& r) { return std::to_string(static_cast<long long>(r.NumeroRegistro)); }),
    };
    return registro;
}

}  // namespace safra

void GeraPagamentoEletronicoSafra(TF_Enviar_Pagamento_Banco& pagamento, TF_Enviar_Pagamento_Banco_Senha& senha) {
    TOpcoesRemessa opcoes;
    opcoes.Programa = "7326";
    opcoes.SemItens = TTesteSemItens::AntesDoNumero;
    opcoes.ModalidadeSoTitulos = true;
    opcoes.EscreveRegistros = [](TContextoRemessa& ctx) {
        auto& senha = ctx.Senha;
        db::DataSet& item = ctx.Pagamento.Q_Arquivo;
        safra::TRegistro r{ctx.Pagamento.Q_Pagamento, ctx.Pagamento.Q_Parametro, item, core::Clock::Today()};
        ctx.Escreve(layout::Preenche(safra::Header(), r));
        r.NumeroRegistro = 1;
        senha.ValorGerado = 0;
        QtdeDetalhes = 0;
        senha.ValorTotalRemessa = remessa::Numero(item, "VALOR_TOTAL");
        while (!item.Eof()) {
            r.NumeroRegistro += 1;
            const TValoresPagamento v = CalculaValorPagamento(item, ctx.DataPagamento);
            r.Acrescimos = v.ValorDespesas + v.ValorMora;
            r.Deducoes = v.ValorAbatimento + v.ValorDesconto;
            const std::string forma = remessa::Texto(item, "MODALIDADE_PAGAMENTO");
            if (remessa::Texto(item, "TIPO") == "D" && (forma == "COB" || forma == "CAB") &&
                remessa::Numero(item, "VALOR_DOCUMENTO") == 0) {
                r.Acrescimos = 0;
                r.Deducoes = 0;
            }
            senha.ValorGerado += remessa::Numero(item, "VALOR_BRUTO");
            const safra::TGrupo grupo = safra::GrupoDaForma(forma);
            ctx.Escreve(layout::Preenche(safra::Detalhe(grupo), r));
            if (grupo == safra::TGrupo::Cobranca) {
                r.TotalAcrescimos += r.Acrescimos;
                r.TotalDeducoes += r.Deducoes;
            }
            item.Next();
            QtdeDetalhes += 1;
        }
        r.NumeroRegistro += 1;
        r.ValorGerado = senha.ValorGerado;
        ctx.Escreve(layout::Preenche(safra::Trailer(), r));
    };
    ExecutaRemessa(pagamento, senha, opcoes);
}
