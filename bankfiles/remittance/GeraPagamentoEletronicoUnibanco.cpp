#include "bankfiles/remittance/GeraPagamentoEletronicoUnibanco.h"

#include <cmath>
#include <map>

#include "bankfiles/remittance/Remessa.h"
#include "bankfiles/remittance/FontesRemessa.h"
#include "bankfiles/remittance/TextoRemessa.h"
#include "framework/Funcoes.h"
#include "bankfiles/remittance/EnviarPagamentoBanco.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

namespace unibanco {
namespace {

using R = TRegistro;
using Campos = layout::Registro<R>;
using namespace remessa::campos;
constexpr remessa::TCampoN<R> N{};
constexpr remessa::TCampoX<R> X{};

std::string Z(std::string_view texto, int n) { return Completa_Zeros(texto, n); }
std::string Centavos(double v) { return ValorCentavos(v, 13); }
std::string DDMMYY(core::DateTime d) { return Completa_Zeros(FormataDataRemessa(d, "DDMMYY"), 6); }
std::string DataItem(R& r, const char* coluna) { return DDMMYY(r.Item.FieldByName(coluna).AsDateTime()); }
std::string DataPagamento(R& r) { return DDMMYY(r.Pagamento.FieldByName("DATA_PAGAMENTO").AsDateTime()); }
std::string Seq(R& r) { return std::to_string(r.Linha); }
std::string ItemTexto(R& r) { return Texto(r.Item, "SEQUENCIAL_ITEM_PAGAMENTO"); }

std::string ContaEmpresa(R& r) {
    return Z(PrimeirosCaracteres(Texto(r.Parametro, "CODIGO_AGENCIA"), 4), 4) +
           Z(PrimeirosCaracteres(Texto(r.Parametro, "NUMERO_CONTA"), 6), 6) +
           Z(PrimeirosCaracteres(Texto(r.Parametro, "DIGITO_CONTA"), 1), 1);
}
std::string Cep(R& r) { return FormataCep(Texto(r.Item, "CEP_FORNECEDOR")); }
std::string Banco4(R& r) { return Z(P(r, "CODIGO_BANCO_FORNECEDOR", 4), 4); }
std::string Agencia4(R& r) { return Z(P(r, "CODIGO_AGENCIA_FORNECEDOR", 4), 4); }
// Positions 41-50 of a "01" record: a two-character digit takes the last account position.
std::string Conta01(R& r) {
    if (ComprimentoCaracteres(TextoAparado(r.Item, "DIGITO_CONTA_CORRENTE")) < 2)
        return Z(P(r, "CONTA_CORRENTE", 10), 10);
    return Z(P(r, "CONTA_CORRENTE", 9), 9) + Z(P(r, "DIGITO_CONTA_CORRENTE", 1), 1);
}
std::string Conta10(R& r) { return Z(P(r, "CONTA_CORRENTE", 10), 10); }
std::string Comp(R& r) { return P(r, "CODIGO_COMPENSACAO", 1); }
std::string Fin(R& r) { return P(r, "FINALIDADE_DOC", 1); }
std::string Deducoes(R& r) { return Centavos(r.Valores.ValorAbatimento + r.Valores.ValorDesconto); }
std::string Adicoes(R& r) { return Centavos(r.Valores.ValorDespesas + r.Valores.ValorMora); }
std::string TipoFavorecido(R& r) { return Texto(r.Item, "TIPO_PESSOA_FAVORECIDO") == "F" ? "01" : "02"; }
std::string CnpjFavorecido(R& r) { return PrimeirosCaracteres(SomenteNumeros(Texto(r.Item, "CNPJ_FAVORECIDO")), 14); }

std::string Percentual(R& r) {
    const double receita = Numero(r.Item, "VALOR_RECEITA_BRUTA_ACUMULADA");
    return core::text::FormatFloat("00000", std::nearbyint(r.Valores.ValorPagamento / receita * 10000));
}

// Fields shared by several layouts.

Campos Inicio() {
    return {XC<R>(1, 1, "2"), X(2, 12, ContaEmpresa)};
}
Campos ValorItemDatasFavorecido() {  // 55-124
    return {
        N(55, 67, [](R& r) { return Centavos(r.Valores.ValorPagamento); }),
        N(68, 82, [](R& r) { return TextoAparado(r.Item, "SEQUENCIAL_ITEM_PAGAMENTO"); }),
        N(83, 88, [](R& r) { return DDMMYY(r.Hoje); }),
        N(89, 94, DataPagamento),
        X(95, 124, [](R& r) { return P(r, "RAZAO_SOCIAL_FAVORECIDO", 30); }, true),
    };
}
Campos Endereco01() {  // 125-176
    return {
        X(125, 154, [](R& r) { return P(r, "ENDERECO_FORNECEDOR", 30); }, true),
        X(155, 169, [](R& r) { return P(r, "CIDADE_FORNECEDOR", 15); }, true),
        X(170, 171, [](R& r) { return P(r, "UF_FORNECEDOR", 2); }, true),
        N(172, 176, [](R& r) { return PrimeirosCaracteres(Cep(r), 5); }),
    };
}
Campos Tributo05() {  // 69-136 less the value: tax id, dates, taxpayer, revenue code
    return {
        N(69, 82, [](R& r) { return PrimeirosCaracteres(SomenteNumeros(Texto(r.Item, "ID_CONTRIBUINTE")), 14); }),
        N(83, 88, [](R& r) { return DDMMYY(r.Hoje); }),
        N(89, 94, DataPagamento),
        X(95, 124, [](R& r) { return P(r, "NOME_CONTRIBUINTE", 30); }, true),
        X(125, 128, [](R& r) { return P(r, "CODIGO_RECEITA_TRIBUTO", 4); }),
    };
}
Campos Tributo05Valores() {  // 129-175
    return {
        N(129, 136, [](R& r) { return P(r, "EXERCICIO", 8); }),
        N(137, 149, [](R& r) { return Centavos(r.Valores.ValorPagamento); }),
        N(150, 162, [](R& r) { return Centavos(Numero(r.Item, "MULTA")); }),
        N(163, 175, [](R& r) { return Centavos(Numero(r.Item, "VALOR_MORA")); }),
    };
}
layout::Campo<R> NumeroTitulo() {
    return X(220, 234, [](R& r) { return P(r, "NUMERO_TITULO", 15); }, true);
}
layout::Campo<R> Controle() {
    return N(263, 280, [](R& r) { return r.Controle; });
}
layout::Campo<R> Sequencia() { return N(315, 320, Seq); }

Campos Monta01() {
    Campos c = Inicio();
    Junta(c, {
                 XC<R>(13, 29),
                 X(30, 32, [](R& r) { return Cep(r).substr(5, 3); }),
                 N(33, 36, Banco4),
                 N(37, 40, Agencia4),
                 N(41, 50, Conta01),
                 XC<R>(51, 52, "40"),
                 N(53, 53, Comp),
                 N(54, 54, Fin),
             });
    Junta(c, ValorItemDatasFavorecido());
    Junta(c, Endereco01());
    Junta(c, {
                 XC<R>(177, 196),
                 X(197, 216, [](R& r) {
                     return PrimeirosCaracteres("AGENCIA " + Texto(r.Item, "NOME_BANCO_FORNECEDOR"), 20);
                 }, true),
                 XC<R>(217, 219, "000"),
                 NumeroTitulo(),
                 XC<R>(235, 236, "14"),
                 XC<R>(237, 247),
                 NC<R>(248, 258, "0"),
                 XC<R>(259, 260, "01"),
                 XC<R>(261, 261, "0"),
                 XC<R>(262, 262),
                 Controle(),
                 X(281, 282, TipoFavorecido),
                 N(283, 296, CnpjFavorecido),
                 XC<R>(297, 306),
                 N(307, 311, [](R& r) { return PrimeirosCaracteres(Cep(r), 5); }),
                 XC<R>(312, 312),
                 X(313, 313, [](R& r) { return P(r, "DIGITO_AGENCIA_FORNECEDOR", 1); }, true),
                 X(314, 314, [](R& r) {
                     const std::string digito = MaiusculasSemAcento(Texto(r.Item, "DIGITO_CONTA_CORRENTE"));
                     const bool curto = ComprimentoCaracteres(TextoAparado(r.Item, "DIGITO_CONTA_CORRENTE")) < 2;
                     return core::text::Copy(digito, curto ? 1 : 2, 1);
                 }),
                 Sequencia(),
             });
    return c;
}

Campos Cabeca02() {  // 1-50 of "02" and "03"
    Campos c = Inicio();
    Junta(c, {XC<R>(13, 32), N(33, 36, Banco4), N(37, 40, Agencia4), N(41, 50, Conta10)});
    return c;
}

Campos Monta02() {
    Campos c = Cabeca02();
    Junta(c, {XC<R>(51, 52, "40"), N(53, 53, Comp), N(54, 54, Fin)});
    Junta(c, ValorItemDatasFavorecido());
    Junta(c, {
                 XC<R>(125, 219),
                 NumeroTitulo(),
                 XC<R>(235, 236, "14"),
                 XC<R>(237, 247),
                 NC<R>(248, 258, "0"),
                 XC<R>(259, 260, "01"),
                 XC<R>(261, 261, "0"),
                 XC<R>(262, 262),
                 Controle(),
                 X(281, 282, TipoFavorecido),
                 N(283, 296, CnpjFavorecido),
                 XC<R>(297, 306),
                 X(307, 311, [](R& r) -> std::string {
                     static const std::map<std::string, std::string> codigos = {
                         {"1", "00610"}, {"2", "00636"}, {"3", "00617"}, {"4", "00606"}};
                     auto it = codigos.find(Texto(r.Item, "FINALIDADE_DOC"));
                     return it == codigos.end() ? std::string() : it->second;
                 }),
                 XC<R>(312, 313),
                 X(314, 314, [](R& r) { return P(r, "DIGITO_CONTA_CORRENTE", 1); }, true),
                 Sequencia(),
             });
    return c;
}

Campos Monta03() {
    Campos c = Cabeca02();
    Junta(c, {XC<R>(51, 52, "40"), N(53, 53, Comp), XC<R>(54, 54, "0")});
    Junta(c, ValorItemDatasFavorecido());
    Junta(c, {
                 XC<R>(125, 219),
                 N(220, 234, [](R& r) {
                     return PrimeirosCaracteres(SomenteNumeros(RemoveAcentos(Texto(r.Item, "NUMERO_TITULO_BANCO"))), 15);
                 }),
                 XC<R>(235, 236, "14"),
                 X(237, 241, [](R& r) {
                     return std::string(Numero(r.Item, "CODIGO_BANCO_FORNECEDOR") == 409 ? "77445" : "77500");
                 }),
                 N(242, 247, [](R& r) { return DataItem(r, "DATA_VENCIMENTO_ORIGINAL"); }),
                 NC<R>(248, 258, "0"),
                 XC<R>(259, 260, "01"),
                 XC<R>(261, 262),
                 Controle(),
                 N(281, 300, [](R& r) { return PrimeirosCaracteres(ItemTexto(r), 20); }),
                 XC<R>(301, 313),
                 X(314, 314, [](R& r) { return P(r, "DIGITO_CONTA_CORRENTE", 1); }, true),
                 Sequencia(),
             });
    return c;
}

Campos Monta04() {
    Campos c = Inicio();
    Junta(c, {
                 XC<R>(13, 29),
                 X(30, 32, [](R& r) { return Cep(r).substr(5, 3); }),
                 N(33, 36, Banco4),
                 N(37, 40, Agencia4),
                 NC<R>(41, 50, "0"),
                 XC<R>(51, 52, "40"),
                 N(53, 53, Comp),
                 N(54, 54, Fin),
             });
    Junta(c, ValorItemDatasFavorecido());
    Junta(c, Endereco01());
    Junta(c, {
                 XC<R>(177, 219),
                 NumeroTitulo(),
                 XC<R>(235, 236, "14"),
                 XC<R>(237, 247),
                 NC<R>(248, 258, "0"),
                 XC<R>(259, 260, "01"),
                 XC<R>(261, 262),
                 Controle(),
                 X(281, 282, TipoFavorecido),
                 N(283, 296, CnpjFavorecido),
                 XC<R>(297, 314),
                 Sequencia(),
             });
    return c;
}

Campos FimTributo(const char* tipo) {  // 235-314 of "05"
    return {
        XC<R>(235, 236, "14"),
        XC<R>(237, 237, tipo),
        XC<R>(238, 247),
        N(248, 258, [](R& r) { return PrimeirosCaracteres(ItemTexto(r), 11); }),
        XC<R>(259, 260, "01"),
        XC<R>(261, 262),
        Controle(),
        XC<R>(281, 314),
        Sequencia(),
    };
}

Campos Monta05() {
    Campos c = Inicio();
    Junta(c, {
                 XC<R>(13, 32),
                 N(33, 45, [](R& r) { return Centavos(Numero(r.Item, "VALOR_RECEITA_BRUTA_ACUMULADA")); }),
                 N(46, 50, Percentual),
                 XC<R>(51, 52, "40"),
                 N(53, 53, Comp),
                 N(54, 54, Fin),
                 N(55, 67, [](R& r) { return Centavos(r.Valores.ValorPagamento); }),
                 XC<R>(68, 68, "2"),
             });
    Junta(c, Tributo05());
    Junta(c, Tributo05Valores());
    c.push_back(XC<R>(176, 234));
    Junta(c, FimTributo("1"));
    return c;
}

Campos Monta06() {
    Campos c = Inicio();
    Junta(c, {
                 XC<R>(13, 32),
                 N(33, 49, [](R& r) { return P(r, "NUMERO_REFERENCIA_TRIBUTO", 17); }),
                 XC<R>(50, 50),
                 XC<R>(51, 52, "40"),
                 N(53, 53, Comp),
                 N(54, 54, Fin),
                 N(55, 67, [](R& r) { return Centavos(r.Valores.ValorPagamento); }),
                 X(68, 68, [](R& r) {
                     const std::string tipo = Texto(r.Item, "TIPO_CONTRIBUINTE");
                     return std::string(tipo == "1" ? "2" : tipo == "2" ? "1" : "0");
                 }),
             });
    Junta(c, Tributo05());
    Junta(c, Tributo05Valores());
    Junta(c, {
                 XC<R>(176, 234),
                 XC<R>(235, 236, "14"),
                 XC<R>(237, 237, "1"),
                 XC<R>(238, 239),
                 N(240, 247, [](R& r) {
                     return FormataDataRemessa(r.Item.FieldByName("DATA_VENCIMENTO_SEM_FORMATO").AsDateTime(), "YYYYMMDD");
                 }),
                 N(248, 258, [](R& r) { return PrimeirosCaracteres(ItemTexto(r), 11); }),
                 XC<R>(259, 260, "01"),
                 XC<R>(261, 262),
                 Controle(),
                 XC<R>(281, 314),
                 Sequencia(),
             });
    return c;
}

Campos Monta07() {
    Campos c = Inicio();
    Junta(c, {
                 XC<R>(13, 50),
                 XC<R>(51, 52, "40"),
                 N(53, 53, Comp),
                 N(54, 54, Fin),
                 N(55, 67, [](R& r) { return Centavos(r.Valores.ValorPagamento); }),
                 N(68, 68, [](R& r) { return P(r, "TIPO_DOCUMENTO", 1); }),
             });
    Junta(c, Tributo05());
    Junta(c, {
                 N(129, 134, [](R& r) { return P(r, "EXERCICIO", 6); }),
                 N(135, 147, [](R& r) { return Centavos(Numero(r.Item, "VALOR_BRUTO")); }),
                 N(148, 160, Deducoes),
                 N(161, 173, Adicoes),
                 XC<R>(174, 234),
             });
    Junta(c, FimTributo("2"));
    return c;
}

Campos Monta30() {
    return {
        XC<R>(1, 1, "1"),
        X(2, 12, ContaEmpresa),
        X(13, 23, ContaEmpresa),
        X(24, 34, ContaEmpresa),
        XC<R>(35, 36, "01"),
        XC<R>(37, 43),
        N(44, 68, [](R& r) { return TextoAparado(r.Item, "SEQUENCIAL_ITEM_PAGAMENTO"); }),
        XC<R>(69, 70, "14"),
        XC<R>(71, 72, "01"),
        N(73, 83, [](R& r) { return P(r, "NOSSO_NUMERO", 11); }),
        N(84, 89, DataPagamento),
        N(90, 102, [](R& r) { return PrimeirosCaracteres(Centavos(Numero(r.Item, "VALOR_DOCUMENTO")), 13); }),
        N(103, 115, [](R& r) { return Centavos(Numero(r.Item, "VALOR_MORA")); }),
        NC<R>(116, 128, "0"),
        N(129, 141, Deducoes),
        N(142, 154, [](R& r) { return Centavos(r.Valores.ValorPagamento); }),
        N(155, 167, Adicoes),
        XC<R>(168, 314),
        Sequencia(),
    };
}

Campos Monta31() {
    Campos c = Inicio();
    Junta(c, {
                 XC<R>(13, 32),
                 N(33, 36, [](R& r) { return Texto(r.Item, "CODIGO_BANCO_FORNECEDOR"); }),
                 XC<R>(37, 50),
                 XC<R>(51, 52, "40"),
                 N(53, 53, Comp),
                 N(54, 54, Fin),
             });
    Junta(c, ValorItemDatasFavorecido());
    Junta(c, {
                 N(125, 127, [](R& r) { return Texto(r.Item, "CODIGO_BANCO_FORNECEDOR"); }),
                 XC<R>(128, 128, "9"),
                 N(129, 129, [](R& r) { return P(r, "DIGITO_CODIGO_BARRA", 1); }),
                 N(130, 133, [](R& r) { return Texto(r.Item, "FATOR_VENCIMENTO"); }),
                 N(134, 143, [](R& r) { return ValorCentavos(Numero(r.Item, "VALOR_DOCUMENTO"), 10); }),
                 X(144, 168, [](R& r) { return Texto(r.Item, "CAMPO_LIVRE"); }, true),
                 XC<R>(169, 196),
                 X(197, 216, [](R& r) { return P(r, "NOSSO_NUMERO", 20); }),
                 XC<R>(217, 219),
                 NumeroTitulo(),
                 XC<R>(235, 236, "14"),
                 XC<R>(237, 241),
                 N(242, 247, [](R& r) { return DataItem(r, "DATA_VENCIMENTO_SEM_FORMATO"); }),
                 NC<R>(248, 258, "0"),
                 XC<R>(259, 260, "01"),
                 XC<R>(261, 262),
                 Controle(),
                 N(281, 285, [](R& r) { return P(r, "CODIGO_AGENCIA_FORNECEDOR", 5); }),
                 N(286, 300, [](R& r) { return P(r, "CONTA_CORRENTE", 15); }),
                 XC<R>(301, 314),
                 Sequencia(),
             });
    return c;
}

const std::map<std::string, Campos>& Detalhes() {
    static const std::map<std::string, Campos> detalhes = {
        {"01", Monta01()}, {"02", Monta02()}, {"03", Monta03()}, {"04", Monta04()}, {"05", Monta05()},
        {"06", Monta06()}, {"07", Monta07()}, {"30", Monta30()}, {"31", Monta31()},
    };
    return detalhes;
}

// Decimal texts of any length.
std::string Soma(const std::string& a, const std::string& b) {
    std::string r;
    int vai = 0;
    for (size_t i = 0; i < std::max(a.size(), b.size()) || vai; ++i) {
        int d = vai;
        if (i < a.size()) d += a[a.size() - 1 - i] - '0';
        if (i < b.size()) d += b[b.size() - 1 - i] - '0';
        r.insert(r.begin(), static_cast<char>('0' + d % 10));
        vai = d / 10;
    }
    return r;
}
std::string Multiplica(const std::string& a, const std::string& b) {
    std::vector<int> r(a.size() + b.size(), 0);
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j) r[i + j + 1] += (a[i] - '0') * (b[j] - '0');
    for (size_t k = r.size() - 1; k > 0; --k) {
        r[k - 1] += r[k] / 10;
        r[k] %= 10;
    }
    std::string s;
    for (int d : r) s += static_cast<char>('0' + d);
    return s;
}
std::string SemZerosAEsquerda(std::string s) {
    size_t i = 0;
    while (i + 1 < s.size() && s[i] == '0') ++i;
    return s.substr(i);
}
// The text as the database reads a number: blanks around are allowed, nothing else.
std::string Inteiro(const std::string& texto) {
    const std::string t = core::text::Trim(texto);
    for (char c : t)
        if (c < '0' || c > '9') throw core::DatabaseError(1722, "ORA-01722: invalid number");
    return t;
}

}  // namespace

std::string NumeroControle(const std::string& dadosFavorecido, const std::string& valor,
                           const std::string& tipoOperacao) {
    const std::string a = Inteiro(dadosFavorecido), b = Inteiro(valor), c = Inteiro(tipoOperacao);
    if (a.empty() || b.empty() || c.empty()) return std::string(18, '0');
    std::string r = SemZerosAEsquerda(Multiplica(Soma(a, b), c));
    if (r.size() < 18) r.insert(0, 18 - r.size(), '0');
    if (r.size() > 18) r = r.substr(r.size() - 19, 18);
    return r;
}

std::string DadosFavorecido(TRegistro& r) {
    const std::string modalidade = Texto(r.Item, "MODALIDADE_PAGAMENTO");
    if (modalidade == "01" || modalidade == "05") return Banco4(r) + Agencia4(r) + Conta01(r);
    if (modalidade == "02" || modalidade == "03") return Banco4(r) + Agencia4(r) + Conta10(r);
    if (modalidade == "04") return Banco4(r) + Agencia4(r) + std::string(10, '0');
    if (modalidade == "06") return Z(P(r, "NUMERO_REFERENCIA_TRIBUTO", 17), 17) + "0";
    if (modalidade == "07") return std::string(18, '0');
    if (modalidade == "31") return Z(Texto(r.Item, "CODIGO_BANCO_FORNECEDOR"), 4) + std::string(14, '0');
    return {};
}

bool ModalidadeConhecida(const std::string& modalidade) { return Detalhes().count(modalidade) > 0; }

const layout::Registro<TRegistro>& Detalhe(const std::string& modalidade) { return Detalhes().at(modalidade); }

const layout::Registro<TRegistro>& Header() {
    static const Campos registro = {
        XC<R>(1, 1, "0"),
        XC<R>(2, 2, "1"),
        XC<R>(3, 9, "REMESSA"),
        XC<R>(10, 11, "08"),
        XC<R>(12, 25, "CONTAS A PAGAR"),
        X(26, 36, ContaEmpresa),
        X(37, 66, [](R& r) { return PrimeirosCaracteres(Texto(r.Parametro, "RAZAO_SOCIAL_EMPRESA"), 30); }, true),
        XC<R>(67, 84, "409UNIBANCO"),
        N(85, 90, [](R& r) { return DDMMYY(r.Hoje); }),
        XC<R>(91, 314),
        XC<R>(315, 320, "000001"),
    };
    return registro;
}

const layout::Registro<TRegistro>& Trailer() {
    static const Campos registro = {
        XC<R>(1, 1, "9"),
        N(2, 7, [](R& r) { return P(r, "QTD_PAGAMENTOS", 6); }),
        N(8, 20, [](R& r) { return Centavos(r.ValorGerado); }),
        N(21, 26, Seq),
        XC<R>(27, 314),
        Sequencia(),
    };
    return registro;
}

std::vector<std::string> ChecaItem(db::DataSet& item) {
    std::vector<std::string> m;
    const std::string modalidade = Texto(item, "MODALIDADE_PAGAMENTO");
    const bool banco409 = Numero(item, "CODIGO_BANCO_FORNECEDOR") == 409;
    const std::string bancoErrado =
        "Para esta modalidade " + Texto(item, "DESCRICAO_MODALIDADE") + " o banco do favorecido deve ser 409-Unibanco!";
    auto vazioOuPonto = [&](const char* coluna) {
        const std::string t = TextoAparado(item, coluna);
        return t.empty() || t == ".";
    };
    if (modalidade == "02") {
        if (!banco409) m.push_back(bancoErrado);
        const double comp = Numero(item, "CODIGO_COMPENSACAO");
        if (comp != 5 && comp != 7)
            m.push_back("Para esta modalidade " + Texto(item, "DESCRICAO_MODALIDADE") +
                        " deve ser informado no campo \"Câmaras de Compensação\" a opção DOC ou TED!");
    } else if (modalidade == "03") {
        if (!banco409) m.push_back(bancoErrado);
        if (vazioOuPonto("NUMERO_TITULO_BANCO"))
            m.push_back("É necessário informar o N° da OC no campo \"N° titulo banco\" no cadastro de titulos à pagar!");
    } else if (modalidade == "04") {
        if (!banco409) m.push_back(bancoErrado);
    } else if (modalidade == "05") {
        // The percentage of the record divides by the gross revenue.
        if (Numero(item, "VALOR_RECEITA_BRUTA_ACUMULADA") == 0)
            m.push_back("É necessário informar a \"Receita Bruta Acumulada\" (diferente de zero) na modalidade de pagamento!");
    }
    if (modalidade == "30" || modalidade == "31") {
        if (vazioOuPonto("NOSSO_NUMERO"))
            m.push_back("É necessário informar o \"Nosso Número\" na modalidade de pagamento!");
    }
    if (modalidade == "30") {
        const std::string livre = Texto(item, "CAMPO_LIVRE");
        if (livre.empty())
            m.push_back("É necessário informar o \"Campo Livre\"(25 posições) na modalidade de pagamento!");
        else if (livre[0] == '5')
            m.push_back("Este boleto deve ser pago com a modalidade \"OCT / Cobrança Especial\" pois é uma cobrança sem registro!");
    }
    if (modalidade == "31") {
        static const std::pair<const char*, const char*> obrigatorios[] = {
            {"CODIGO_BANCO_FORNECEDOR", "Código Banco Favorecido"},
            {"DIGITO_CODIGO_BARRA", "Dígito do Código de Barra"},
            {"FATOR_VENCIMENTO", "Fator de Vencimento"},
            {"CAMPO_LIVRE", "Campo Livre"},
            {"VALOR_DOCUMENTO", "Valor Documento"},
        };
        for (const auto& [coluna, rotulo] : obrigatorios)
            if (remessa::Vazio(item, coluna))
                m.push_back(std::string("É necessário informar o \"") + rotulo + "\" na modalidade de pagamento!");
    }
    return m;
}

}  // namespace unibanco

void GeraPagamentoEletronicoUnibanco(TF_Enviar_Pagamento_Banco& pagamento, TF_Enviar_Pagamento_Banco_Senha& senha) {
    TOpcoesRemessa opcoes;
    opcoes.Programa = "7968";
    opcoes.SemItens = TTesteSemItens::AntesDoArquivo;
    opcoes.ChecaItem = [](TContextoRemessa&, db::DataSet& item, const std::string&) {
        Grava_Log_Item(unibanco::ChecaItem(item), item);
    };
    opcoes.EscreveRegistros = [](TContextoRemessa& ctx) {
        auto& senha = ctx.Senha;
        db::DataSet& item = ctx.Pagamento.Q_Arquivo;
        TValoresPagamento valores;
        unibanco::TRegistro r{ctx.Pagamento.Q_Pagamento, ctx.Pagamento.Q_Parametro, item, valores,
                              core::Clock::Today(), 1, {}, 0};
        ctx.Escreve(layout::Preenche(unibanco::Header(), r));
        senha.QtdeRegistrosControle = 1;
        ErroRemessa = 0;
        senha.ValorGerado = 0;
        QtdeDetalhes = 1;
        senha.QtdeRegistros = 0;
        senha.ValorTotalRemessa = 0;
        item.First();
        while (!item.Eof()) {
            r.Linha += 1;
            senha.QtdeRegistros += 1;
            valores = CalculaValorPagamento(item, ctx.DataPagamento);
            senha.ValorTotalRemessa += valores.ValorPagamento;
            const std::string modalidade = remessa::Texto(item, "MODALIDADE_PAGAMENTO");
            if (unibanco::ModalidadeConhecida(modalidade)) {
                r.Controle = modalidade == "30"
                                 ? std::string()
                                 : unibanco::NumeroControle(
                                       unibanco::DadosFavorecido(r), ValorCentavos(valores.ValorPagamento, 13),
                                       Completa_Zeros(PrimeirosCaracteres(remessa::Texto(item, "CODIGO_COMPENSACAO"), 1), 1));
                ctx.Escreve(layout::Preenche(unibanco::Detalhe(modalidade), r));
                senha.ValorGerado += valores.ValorPagamento;
            }
            item.Next();
            QtdeDetalhes += 1;
        }
        r.Linha += 1;
        QtdeDetalhes += 1;
        senha.QtdeRegistrosControle += 1;
        r.ValorGerado = senha.ValorGerado;
        ctx.Escreve(layout::Preenche(unibanco::Trailer(), r));
    };
    ExecutaRemessa(pagamento, senha, opcoes);
}
