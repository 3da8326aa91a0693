#include "bankfiles/remittance/GeraPagamentoEletronicoCitiBank.h"

#include "bankfiles/remittance/Remessa.h"
#include "bankfiles/remittance/TextoRemessa.h"
#include "framework/Funcoes.h"
#include "bankfiles/remittance/EnviarPagamentoBanco.h"
#include "platform/db/DataSet.h"

namespace citibank {
namespace {

using R = TRegistro;
using layout::NC;
using layout::XC;
using remessa::Texto;
using remessa::TextoAparado;

layout::Campo<R> N(int i, int f, std::function<std::string(R&)> fonte) { return layout::N<R>(i, f, std::move(fonte)); }
layout::Campo<R> X(int i, int f, std::function<std::string(R&)> fonte, bool u = false) {
    return layout::X<R>(i, f, std::move(fonte), u);
}

bool ContaCitibank(R& r) { return Texto(r.Item, "CODIGO_BANCO_FORNECEDOR") == "745"; }

}  // namespace

const layout::Registro<TRegistro>& RegistroPAY() {
    static const layout::Registro<R> registro = {
        XC<R>(1, 3, "PAY"),
        XC<R>(4, 6, "076"),
        N(7, 16, [](R& r) { return PrimeirosCaracteres(Texto(r.Parametro, "NUMERO_CONTA"), 10); }),
        N(17, 22, [](R& r) { return FormataDataRemessa(r.Pagamento.FieldByName("DATA_PAGAMENTO").AsDateTime(), "YYMMDD"); }),
        N(23, 25, [](R& r) { return PrimeirosCaracteres(Texto(r.Item, "CODIGO_COMPENSACAO"), 3); }),
        N(26, 40, [](R& r) { return TextoAparado(r.Item, "SEQUENCIAL_ITEM_PAGAMENTO"); }),
        N(41, 48, [](R& r) { return std::to_string(static_cast<long long>(r.NumeroRegistro)); }),
        N(49, 62, [](R& r) { return PrimeirosCaracteres(SomenteNumeros(Texto(r.Item, "CNPJ_FAVORECIDO")), 14); }),
        XC<R>(63, 65, "BRL"),
        XC<R>(66, 75),
        N(76, 90, [](R& r) { return ValorCentavos(r.Valores.ValorPagamento, 15); }),
        NC<R>(91, 96, "000000"),
        XC<R>(97, 156),
        NC<R>(157, 162, "000000"),
        N(163, 164, [](R& r) { return TextoAparado(r.Item, "TIPO_DOCUMENTO"); }),
        XC<R>(165, 166, "01"),
        X(167, 246, [](R& r) { return PrimeirosCaracteres(Texto(r.Item, "RAZAO_SOCIAL_FAVORECIDO"), 80); }, true),
        X(247, 276, [](R& r) { return PrimeirosCaracteres(Texto(r.Item, "ENDERECO_FORNECEDOR"), 30); }, true),
        X(277, 291, [](R& r) { return PrimeirosCaracteres(Texto(r.Item, "CIDADE_FORNECEDOR"), 15); }, true),
        X(292, 293, [](R& r) { return PrimeirosCaracteres(Texto(r.Item, "UF_FORNECEDOR"), 2); }, true),
        N(294, 301, [](R& r) { return PrimeirosCaracteres(FormataCep(Texto(r.Item, "CEP_FORNECEDOR")), 8); }),
        NC<R>(302, 312, "0"),
        N(313, 315, [](R& r) {
            return ContaCitibank(r) ? "000" : Completa_Zeros(PrimeirosCaracteres(Texto(r.Item, "CODIGO_BANCO_FORNECEDOR"), 3), 3);
        }),
        N(316, 319, [](R& r) {
            return ContaCitibank(r) ? "0000" : PrimeirosCaracteres(Texto(r.Item, "CODIGO_AGENCIA_FORNECEDOR"), 4);
        }),
        XC<R>(320, 323),
        N(324, 338, [](R& r) {
            return ContaCitibank(r) ? std::string("0") : PrimeirosCaracteres(Texto(r.Item, "CONTA_CORRENTE"), 15);
        }),
        XC<R>(339, 339),
        XC<R>(340, 341, "01"),
        XC<R>(342, 388),
        NC<R>(389, 433, "0"),
        N(434, 443, [](R& r) {
            return ContaCitibank(r) ? PrimeirosCaracteres(Texto(r.Item, "CONTA_CORRENTE"), 10) : std::string("0");
        }),
        N(444, 445, [](R& r) { return std::string(ContaCitibank(r) ? "01" : "00"); }),
        N(446, 448, [](R& r) { return PrimeirosCaracteres(Texto(r.Item, "CODIGO_FILIAL"), 3); }),
        N(449, 498, [](R& r) { return PrimeirosCaracteres(Texto(r.Item, "LINHA_DIGITAVEL_BOLETO"), 50); }),
        XC<R>(499, 600),
    };
    return registro;
}

const layout::Registro<TRegistro>& RegistroTRL() {
    static const layout::Registro<R> registro = {
        XC<R>(1, 3, "TRL"),
        N(4, 18, [](R& r) { return PrimeirosCaracteres(Texto(r.Item, "QTD_PAGAMENTOS"), 15); }),
        N(19, 33, [](R& r) { return ValorCentavos(r.ValorGerado, 15); }),
        NC<R>(34, 48, "0"),
        N(49, 63, [](R& r) { return PrimeirosCaracteres(Texto(r.Item, "QTD_PAGAMENTOS"), 15); }),
        XC<R>(64, 100),
    };
    return registro;
}

std::string ChecaItem(db::DataSet& item) {
    if (Texto(item, "MODALIDADE_PAGAMENTO") == "073" && Texto(item, "CODIGO_FILIAL").empty())
        return "Na Modalidade (Cheque Administrativo) deve ser informado a \"Filial de Destino\"!";
    return {};
}

}  // namespace citibank

void GeraPagamentoEletronicoCitiBank(TF_Enviar_Pagamento_Banco& pagamento, TF_Enviar_Pagamento_Banco_Senha& senha) {
    TOpcoesRemessa opcoes;
    opcoes.Programa = "7977";
    opcoes.SemItens = TTesteSemItens::AntesDoArquivo;
    opcoes.ChecaItem = [](TContextoRemessa&, db::DataSet& item, const std::string&) {
        const std::string mensagem = citibank::ChecaItem(item);
        if (!mensagem.empty())
            Grava_Log_Remessa(mensagem, remessa::Numero(item, "SEQUENCIAL_TITULO_PAGAR"),
                              remessa::Numero(item, "CODIGO_FORNECEDOR"));
    };
    opcoes.EscreveRegistros = [](TContextoRemessa& ctx) {
        auto& senha = ctx.Senha;
        db::DataSet& item = ctx.Pagamento.Q_Arquivo;
        senha.ValorGerado = 0;
        senha.QtdeRegistros = 0;
        senha.QtdeRegistrosControle = 0;
        QtdeDetalhes = 0;
        senha.ValorTotalRemessa = remessa::Numero(item, "VALOR_TOTAL");
        ErroRemessa = 0;
        TValoresPagamento valores;
        citibank::TRegistro registro{ctx.Pagamento.Q_Pagamento, ctx.Pagamento.Q_Parametro, item, valores, 1, 0};
        while (!item.Eof()) {
            registro.NumeroRegistro += 1;
            senha.QtdeRegistros += 1;
            valores = CalculaValorPagamento(item, ctx.DataPagamento);
            senha.ValorGerado += remessa::Numero(item, "VALOR_BRUTO");
            ctx.Escreve(layout::Preenche(citibank::RegistroPAY(), registro));
            QtdeDetalhes += 1;
            item.Next();
        }
        QtdeDetalhes += 1;
        senha.QtdeRegistrosControle += 1;
        registro.ValorGerado = senha.ValorGerado;
        ctx.Escreve(layout::Preenche(citibank::RegistroTRL(), registro));
    };
    ExecutaRemessa(pagamento, senha, opcoes);
}
