#include "bankfiles/remittance/GeraPagamentoEletronicoBradesco.h"

#include <set>

#include "bankfiles/remittance/Remessa.h"
#include "bankfiles/remittance/TextoRemessa.h"
#include "framework/Funcoes.h"
#include "bankfiles/remittance/EnviarPagamentoBanco.h"
#include "platform/core/Text.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

namespace bradesco500 {
namespace {

using R = TRegistro;
using layout::NC;
using layout::XC;
using remessa::Numero;
using remessa::Texto;
using remessa::TextoAparado;
using remessa::Vazio;

layout::Campo<R> N(int i, int f, std::function<std::string(R&)> fonte) { return layout::N<R>(i, f, std::move(fonte)); }
layout::Campo<R> X(int i, int f, std::function<std::string(R&)> fonte, bool u = false) {
    return layout::X<R>(i, f, std::move(fonte), u);
}

std::string Modalidade(R& r) { return Texto(r.Item, "MODALIDADE_PAGAMENTO"); }
bool EhUma(const std::string& m, std::initializer_list<const char*> lista) {
    for (const char* x : lista)
        if (m == x) return true;
    return false;
}
bool Banco237(db::DataSet& item) { return Numero(item, "CODIGO_BANCO_FORNECEDOR") == 237; }
bool TituloDoBanco(R& r) { return Modalidade(r) == "31" && Banco237(r.Item); }
bool Titulo(R& r) { return Texto(r.Item, "TIPO") == "D"; }
bool Favorecido(R& r) { return !Texto(r.Item, "RAZAO_SOCIAL_FAVORECIDO").empty(); }
// A slip of modality 31 without a document value is paid at its gross value.
bool SemAjustes(R& r) { return Titulo(r) && Modalidade(r) == "31" && Numero(r.Item, "VALOR_DOCUMENTO") == 0; }
double Acrescimos(R& r) { return SemAjustes(r) ? 0 : r.Valores.ValorDespesas + r.Valores.ValorMora; }
double Descontos(R& r) { return SemAjustes(r) ? 0 : r.Valores.ValorAbatimento + r.Valores.ValorDesconto; }
double V(R& r) { return Numero(r.Item, "VALOR_BRUTO") - Acrescimos(r) + Descontos(r); }
std::string P(R& r, const char* coluna, int n) { return PrimeirosCaracteres(Texto(r.Item, coluna), n); }
bool ModalidadeComConta(const std::string& m) { return EhUma(m, {"01", "03", "05", "07", "08"}); }
bool ModalidadeConhecida(const std::string& m) { return EhUma(m, {"01", "02", "03", "05", "07", "08", "30", "31"}); }

std::string Complemento(R& r) {
    const std::string m = Modalidade(r);
    if (m == "01" || m == "05") return Espacos(40);
    if (m == "02") return Completa_Brancos(MaiusculasSemAcento(P(r, "INSTRUCAO", 40)), 40);
    if (EhUma(m, {"03", "07", "08"}))
        return Completa_Brancos(MaiusculasSemAcento(P(r, "CAMPO_LIVRE", 1)), 1) + "000000" +
               Completa_Zeros(Texto(r.Item, "FINALIDADE_DOC"), 2) +
               Completa_Zeros(Texto(r.Item, "TIPO_CONTA_TITULO_PAGAR"), 2) + Espacos(29);
    if (m == "31")
        return Completa_Brancos(MaiusculasSemAcento(P(r, "CAMPO_LIVRE", 25)), 25) + P(r, "DIGITO_CODIGO_BARRA", 1) +
               P(r, "CODIGO_INDICE", 1) + Espacos(13);
    if (m == "30") {
        if (Banco237(r.Item)) return Espacos(40);
        return Completa_Brancos(MaiusculasSemAcento(P(r, "CAMPO_LIVRE", 25)), 25) +
               Completa_Brancos(P(r, "DIGITO_CODIGO_BARRA", 1), 1) + Completa_Brancos(P(r, "MOEDA", 1), 1) +
               Completa_Brancos(Texto(r.Item, "RECONHECIMENTO_DIVIDA"), 2) +
               Completa_Brancos(Texto(r.Item, "CODIGO_MOTIVO_ALEGACAO"), 4) + Espacos(7);
    }
    return {};
}

}  // namespace

std::string NumeroDocumento(const std::string& numeroTitulo) {
    std::string n = PrimeirosCaracteres(numeroTitulo, 10);
    if (auto p = n.find('-'); p != std::string::npos) n.erase(p, 1);
    if (auto p = n.find('/'); p != std::string::npos) n.erase(p, 1);
    return n;
}

const layout::Registro<TRegistro>& Header() {
    static const layout::Registro<R> registro = {
        XC<R>(1, 1, "0"),
        N(2, 9, [](R& r) { return Texto(r.Parametro, "IDENTIFICACAO_EMPRESA"); }),
        XC<R>(10, 10, "2"),
        N(11, 25, [](R& r) { return DocumentoQuinzeDigitos(Texto(r.Parametro, "CNPJ_EMPRESA")); }),
        X(26, 65, [](R& r) { return PrimeirosCaracteres(Texto(r.Parametro, "RAZAO_SOCIAL_EMPRESA"), 40); }, true),
        XC<R>(66, 67, "20"),
        XC<R>(68, 68, "1"),
        N(69, 73, [](R& r) { return Texto(r.Pagamento, "NUMERO_PAGAMENTO"); }),
        XC<R>(74, 78, "00000"),
        X(79, 86, [](R& r) { return FormataDataRemessa(r.Agora.DateOf(), "YYYYMMDD"); }),
        X(87, 92, [](R& r) { return core::text::FormatDateTime("hhnnss", r.Agora); }),
        XC<R>(93, 105),
        XC<R>(106, 106, "0"),
        XC<R>(107, 494),
        XC<R>(495, 500, "000001"),
    };
    return registro;
}

const layout::Registro<TRegistro>& RegistroTransacao() {
    static const layout::Registro<R> registro = {
        XC<R>(1, 1, "1"),
        // the paid party: the favoured party when the item names one, else the supplier
        X(2, 2, [](R& r) {
            return std::string(Texto(r.Item, Favorecido(r) ? "TIPO_PESSOA_FAVORECIDO" : "TIPO_PESSOA") == "F" ? "1" : "2");
        }),
        N(3, 17, [](R& r) {
            const bool fav = Favorecido(r);
            if (Texto(r.Item, fav ? "TIPO_PESSOA_FAVORECIDO" : "TIPO_PESSOA") == "F")
                return Texto(r.Item, fav ? "CPF_FAVORECIDO" : "CPF_FORNECEDOR");
            return DocumentoQuinzeDigitos(Texto(r.Item, fav ? "CNPJ_FAVORECIDO" : "CGC_FORNECEDOR"));
        }),
        X(18, 47, [](R& r) { return P(r, Favorecido(r) ? "RAZAO_SOCIAL_FAVORECIDO" : "RAZAO_SOCIAL_FORNECEDOR", 30); }, true),
        X(48, 87, [](R& r) { return Favorecido(r) ? std::string() : P(r, "ENDERECO_FORNECEDOR", 40); }, true),
        N(88, 95, [](R& r) {
            return Favorecido(r) ? std::string("0") : PrimeirosCaracteres(FormataCep(Texto(r.Item, "CEP_FORNECEDOR")), 8);
        }),
        N(96, 98, [](R& r) { return EhUma(Modalidade(r), {"01", "02", "05"}) ? "237" : Texto(r.Item, "CODIGO_BANCO_FORNECEDOR"); }),
        // the paid account
        N(99, 103, [](R& r) {
            const std::string m = Modalidade(r);
            return TituloDoBanco(r) || ModalidadeComConta(m) || m == "02" ? Texto(r.Item, "CODIGO_AGENCIA_FORNECEDOR")
                                                                           : std::string("0");
        }),
        X(104, 104, [](R& r) {
            const std::string m = Modalidade(r);
            if (TituloDoBanco(r) || ModalidadeComConta(m)) return Texto(r.Item, "DIGITO_AGENCIA_FORNECEDOR");
            if (m == "02") return Completa_Zeros(Texto(r.Item, "DIGITO_AGENCIA_FORNECEDOR"), 1);
            return std::string();
        }),
        N(105, 117, [](R& r) {
            return TituloDoBanco(r) || ModalidadeComConta(Modalidade(r)) ? Texto(r.Item, "CONTA_CORRENTE") : std::string("0");
        }),
        X(118, 119, [](R& r) {
            if (!(TituloDoBanco(r) || ModalidadeComConta(Modalidade(r)))) return std::string();
            return PrimeirosCaracteres(TextoAparado(r.Item, "DIGITO_CONTA_CORRENTE") + "  ", 2);
        }),
        X(120, 135, [](R& r) {
            if (Modalidade(r) == "30") return TextoAparado(r.Item, "CODIGO_RASTREAMENTO");
            return core::text::Trim(Texto(r.Item, "TIPO") + Texto(r.Item, "SEQUENCIAL_ITEM_PAGAMENTO"));
        }),
        N(136, 138, [](R& r) { return TituloDoBanco(r) ? Texto(r.Item, "CARTEIRA") : std::string("0"); }),
        N(139, 150, [](R& r) { return TituloDoBanco(r) ? Texto(r.Item, "NOSSO_NUMERO") : std::string("0"); }),
        XC<R>(151, 165),
        N(166, 173, [](R& r) { return Texto(r.Item, "DATA_VENCIMENTO"); }),
        N(174, 181, [](R& r) { return Texto(r.Item, "DATA_EMISSAO"); }),
        N(182, 189, [](R& r) {
            if (r.Item.FieldByName("DATA_DESCONTO").IsNull() && Descontos(r) > 0) return Texto(r.Item, "DATA_VENCIMENTO");
            return Texto(r.Item, "DATA_DESCONTO");
        }),
        XC<R>(190, 190, "0"),
        N(191, 194, [](R& r) { return Modalidade(r) == "31" ? Texto(r.Item, "FATOR_VENCIMENTO") : std::string("0"); }),
        N(195, 204, [](R& r) {
            if (!Titulo(r)) return std::string("0");
            if (Modalidade(r) == "31") return ValorCentavos(Numero(r.Item, "VALOR_DOCUMENTO"), 10);
            return ValorCentavos(V(r), 10);
        }),
        N(205, 219, [](R& r) { return ValorCentavos(Numero(r.Item, "VALOR_BRUTO"), 15); }),
        N(220, 234, [](R& r) { return ValorCentavos(Descontos(r) > 0 ? Descontos(r) : 0.0, 15); }),
        N(235, 249, [](R& r) {
            return ValorCentavos(Descontos(r) > 0 ? 0.0 : (Acrescimos(r) > 0 ? Acrescimos(r) : 0.0), 15);
        }),
        // document type and number
        N(250, 251, [](R& r) {
            if (!Titulo(r)) return std::string("01");
            if (Modalidade(r) != "01") return std::string("04");
            return Texto(r.Item, "TIPO_DOCUMENTO");
        }),
        N(252, 261, [](R& r) {
            const std::string tipo = Texto(r.Item, "TIPO_DOCUMENTO");
            if (Titulo(r) && Modalidade(r) == "01" && (tipo == "01" || tipo == "03"))
                return RemoveAcentos(NumeroDocumento(Texto(r.Item, "NUMERO_TITULO")));
            return std::string("0");
        }),
        XC<R>(262, 263),
        N(264, 265, Modalidade),
        N(266, 273, [](R& r) { return Texto(r.Pagamento, "DATA_PAGAMENTO_ARQUIVO"); }),
        XC<R>(274, 276),
        XC<R>(277, 278, "01"),
        XC<R>(279, 288),
        X(289, 289, [](R& r) { return std::string(Modalidade(r) == "30" ? "5" : "0"); }),
        XC<R>(290, 291, "00"),
        X(292, 295, [](R& r) { return Texto(r.Item, "HORA_CONSULTA_SALDO"); }),
        XC<R>(296, 373),
        X(374, 413, Complemento),
        XC<R>(414, 415, "00"),
        X(416, 450, [](R& r) { return core::text::Trim(RemoveAcentos(Texto(r.Item, "NUMERO_TITULO"))); }),
        XC<R>(451, 472),
        X(473, 477, [](R& r) { return std::string(Texto(r.Item, "ORIGEM") == "L" ? "00298" : "00000"); }),
        XC<R>(478, 478),
        N(479, 479, [](R& r) {
            return EhUma(Modalidade(r), {"01", "05"}) ? Texto(r.Item, "TIPO_CONTA") : std::string("0");
        }),
        N(480, 486, [](R& r) { return Texto(r.Parametro, "CONTA_COMPLEMENTAR"); }),
        XC<R>(487, 494),
        N(495, 500, [](R& r) { return std::to_string(static_cast<long long>(r.Sequencia)); }),
    };
    return registro;
}

std::string Transacao(TRegistro& r) {
    std::string linha = layout::Preenche(RegistroTransacao(), r);
    if (!ModalidadeConhecida(Modalidade(r))) {
        // no branch gives these fields: they are left out, not filled
        const std::string antes = core::text::Copy(linha, 1, 95);
        const std::string meio = core::text::Copy(linha, 99, 373 - 98);
        const std::string depois = core::text::Copy(linha, 414, 1 << 20);
        linha = antes + meio + depois;
    }
    return linha;
}

const layout::Registro<TRegistro>& Trailer() {
    static const layout::Registro<R> registro = {
        XC<R>(1, 1, "9"),
        N(2, 7, [](R& r) { return std::to_string(static_cast<long long>(r.Sequencia)); }),
        N(8, 24, [](R& r) { return ValorCentavos(r.ValorGerado, 17); }),
        XC<R>(25, 494),
        N(495, 500, [](R& r) { return std::to_string(static_cast<long long>(r.QtdeDetalhes + 2)); }),
    };
    return registro;
}

std::vector<std::string> ChecaItem(db::DataSet& item) {
    std::vector<std::string> m;
    const std::string mod = Texto(item, "MODALIDADE_PAGAMENTO");
    const bool b237 = Banco237(item);
    const bool contaIncompleta = Vazio(item, "CODIGO_AGENCIA_FORNECEDOR") || Vazio(item, "DIGITO_AGENCIA_FORNECEDOR") ||
                                 Vazio(item, "CONTA_CORRENTE") || Vazio(item, "DIGITO_CONTA_CORRENTE");
    const char* verifiqueConta = "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!";
    if (EhUma(mod, {"03", "07", "08", "31"}) && Vazio(item, "CODIGO_BANCO_FORNECEDOR"))
        m.push_back("Código banco fornecedor incorreto!");
    if (mod == "31" && b237 && contaIncompleta) m.push_back(verifiqueConta);
    if (mod == "02" && (Vazio(item, "CODIGO_AGENCIA_FORNECEDOR") || Vazio(item, "DIGITO_AGENCIA_FORNECEDOR")))
        m.push_back("Verifique a Agencia e dígito da Agência!");
    if ((mod == "01" || mod == "05") && contaIncompleta) m.push_back(verifiqueConta);
    if (EhUma(mod, {"03", "07", "08"}) &&
        (Vazio(item, "CODIGO_AGENCIA_FORNECEDOR") || Vazio(item, "CONTA_CORRENTE") || Vazio(item, "DIGITO_CONTA_CORRENTE")))
        m.push_back("Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!");
    if (mod == "31" && b237 && Vazio(item, "CARTEIRA"))
        m.push_back("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!");
    if (mod == "31" && b237 && Vazio(item, "NOSSO_NUMERO"))
        m.push_back("O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!");
    ChecaNumeroTitulo(item, mod, m);
    ChecaBoleto31(item, mod, m);
    return m;
}

void ChecaNumeroTitulo(db::DataSet& item, const std::string& mod, std::vector<std::string>& m) {
    const std::string tipoDoc = Texto(item, "TIPO_DOCUMENTO");
    if (Texto(item, "TIPO") == "D" && mod == "01" && (tipoDoc == "01" || tipoDoc == "03")) {
        double numero = 0;
        if (!core::text::TryStrToFloat(NumeroDocumento(Texto(item, "NUMERO_TITULO")), numero))
            m.push_back("Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!");
    }
}

void ChecaBoleto31(db::DataSet& item, const std::string& mod, std::vector<std::string>& m) {
    if (mod != "31") return;
    const std::string s = Texto(item, "CODIGO_BANCO_FORNECEDOR") == "237" ? TextoAparado(item, "NOSSO_NUMERO")
                                                                          : TextoAparado(item, "CAMPO_LIVRE");
    if (ComprimentoCaracteres(s) < 5 || Vazio(item, "DIGITO_CODIGO_BARRA") || Vazio(item, "CODIGO_INDICE"))
        m.push_back("A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!");
    if (Vazio(item, "FATOR_VENCIMENTO"))
        m.push_back("O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!");
}

}  // namespace bradesco500

void GeraPagamentoEletronicoBradesco(TF_Enviar_Pagamento_Banco& pagamento, TF_Enviar_Pagamento_Banco_Senha& senha) {
    TOpcoesRemessa opcoes;
    opcoes.Programa = "7326";
    opcoes.SemItens = TTesteSemItens::AntesDoNumero;
    opcoes.ChecaItemAposModalidade = [](TContextoRemessa&, db::DataSet& item) {
        Grava_Log_Item(bradesco500::ChecaItem(item), item);
    };
    opcoes.EscreveRegistros = [](TContextoRemessa& ctx) {
        auto& senha = ctx.Senha;
        db::DataSet& item = ctx.Pagamento.Q_Arquivo;
        TValoresPagamento valores;
        bradesco500::TRegistro r{ctx.Pagamento.Q_Pagamento, ctx.Pagamento.Q_Parametro, item, valores, core::Clock::Now()};
        ctx.Escreve(layout::Preenche(bradesco500::Header(), r));
        r.Sequencia = 1;
        senha.ValorTotalRemessa = remessa::Numero(item, "VALOR_TOTAL");
        senha.ValorGerado = 0;
        QtdeDetalhes = 0;
        while (!item.Eof()) {
            r.Sequencia += 1;
            valores = CalculaValorPagamento(item, ctx.DataPagamento);
            ctx.Escreve(bradesco500::Transacao(r));
            senha.ValorGerado += remessa::Numero(item, "VALOR_BRUTO");
            QtdeDetalhes += 1;
            item.Next();
        }
        r.Sequencia += 1;
        r.ValorGerado = senha.ValorGerado;
        r.QtdeDetalhes = QtdeDetalhes;
        ctx.Escreve(layout::Preenche(bradesco500::Trailer(), r));
    };
    ExecutaRemessa(pagamento, senha, opcoes);
}
