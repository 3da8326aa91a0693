#include "bankfiles/remittance/GeraPagamentoEletronicoHSBC.h"

#include <exception>

#include "bankfiles/remittance/FontesRemessa.h"
#include "bankfiles/remittance/RegistrosCnab240.h"
#include "bankfiles/remittance/TextoRemessa.h"
#include "framework/Funcoes.h"
#include "bankfiles/remittance/EnviarPagamentoBanco.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace hsbc {
namespace {

using R = TRegistro;
using Campos = layout::Registro<R>;
using namespace remessa::campos;
constexpr remessa::TCampoN<R> N{};
constexpr remessa::TCampoX<R> X{};
namespace padrao = cnab240::padrao;
const auto kBanco = padrao::Banco<R>("399");

std::string ModalidadeItem(R& r) { return Texto(r.Item, "MODALIDADE_PAGAMENTO"); }
bool LoteDeBoletos(R& r) { return ModalidadeLote(r) == "30" || ModalidadeLote(r) == "31"; }
bool Uma(const std::string& m, std::initializer_list<const char*> lista) {
    for (const char* x : lista)
        if (m == x) return true;
    return false;
}

Campos Inicio(const char* segmento) { return padrao::InicioDetalhe<R>(kBanco, segmento); }

// Columns 18-102 of the file and lot headers.
Campos Empresa(bool soPrimeiroDigito) {
    return {
        XC<R>(18, 18, "2"),
        N(19, 32, [](R& r) { return Documento14(Texto(r.Parametro, "CNPJ_EMPRESA")); }),
        N(33, 38, [](R& r) { return Texto(r.Parametro, "IDENTIFICACAO_EMPRESA"); }),
        XC<R>(39, 52),
        N(53, 57, [](R& r) { return Texto(r.Parametro, "CODIGO_AGENCIA"); }),
        XC<R>(58, 58),
        N(59, 70, [](R& r) { return Texto(r.Parametro, "NUMERO_CONTA_HSBC"); }),
        X(71, 71,
          soPrimeiroDigito ? std::function<std::string(R&)>([](R& r) { return remessa::MaiusculasAZ(Param(r, "DIGITO_CONTA_HSBC", 1)); })
                           : std::function<std::string(R&)>([](R& r) { return remessa::MaiusculasAZ(Texto(r.Parametro, "DIGITO_CONTA_HSBC")); })),
        XC<R>(72, 72),
        padrao::RazaoSocial<R>(),
    };
}

}  // namespace

std::string Centavos(double valor) {
    std::string texto = core::text::FormatFloat("0.00", valor);
    std::string r;
    for (char c : texto)
        if (c != ',' && c != '.') r += c;
    return r;
}

std::string Documento14(const std::string& documento) { return core::text::Copy(DocumentoQuinzeDigitos(documento), 2, 14); }

const layout::Registro<TRegistro>& HeaderArquivo() {
    static const Campos registro = [] {
        Campos proprios = Empresa(false);
        Junta(proprios, {XC<R>(164, 166, "020"), XC<R>(167, 171, "01600"), XC<R>(172, 174, "CPG"), XC<R>(175, 177, "Y2K"),
                         XC<R>(178, 240)});
        return padrao::Com<R>(padrao::HeaderArquivo<R>(kBanco), std::move(proprios));
    }();
    return registro;
}

const layout::Registro<TRegistro>& HeaderLote() {
    static const Campos registro = [] {
        Campos proprios = Empresa(true);
        Junta(proprios, {N(10, 11, [](R& r) { return LoteDeBoletos(r) ? std::string("01") : Texto(r.Lote, "FINALIDADE_DOC"); }),
                         XC<R>(223, 223, "N"), XC<R>(224, 240)});
        return padrao::Com<R>(padrao::HeaderLote<R>(kBanco, XC<R>(14, 16, "020")), std::move(proprios));
    }();
    return registro;
}

const layout::Registro<TRegistro>& SegmentoA() {
    static const Campos registro = padrao::Com<R>(
        padrao::SegmentoA<R>(kBanco),
        {
            X(18, 20, [](R& r) { return P(r, "CODIGO_COMPENSACAO", 3); }, true),
            N(24, 28, [](R& r) {
                return Uma(ModalidadeItem(r), {"05", "07", "34"}) ? std::string("00000")
                                                                   : Texto(r.Item, "CODIGO_AGENCIA_FORNECEDOR");
            }),
            XC<R>(29, 29),
            N(30, 41, [](R& r) {
                const std::string m = ModalidadeItem(r);
                if (Uma(m, {"02", "34"})) return std::string(12, '0');
                if (m == "07") return std::string(12, '1');
                return Texto(r.Item, "CONTA_CORRENTE_HSBC");
            }),
            X(42, 42, [](R& r) {
                const std::string m = ModalidadeItem(r);
                if (Uma(m, {"02", "34"})) return std::string("0");
                if (m == "07") return std::string("1");
                return core::text::Copy(TextoAparado(r.Item, "DIGITO_CONTA_CORRENTE_HSBC"), 1, 1);
            }),
            XC<R>(43, 43),
            X(74, 89, [](R& r) { return TextoAparado(r.Item, "SEQUENCIAL_ITEM_PAGAMENTO"); }),
            XC<R>(90, 93),
            N(94, 101, padrao::ItemData<R>("DATA_VENCIMENTO_SEM_FORMATO")),
            XC<R>(102, 104, "R$"),
            XC<R>(105, 121),
            N(122, 134, [](R& r) { return Centavos(r.ValorItem); }),
            XC<R>(135, 135, "N"),
            XC<R>(136, 229),
        });
    return registro;
}

const layout::Registro<TRegistro>& SegmentoB() {
    static const Campos registro = padrao::Com<R>(
        padrao::SegmentoB<R>(kBanco),
        {
            N(19, 32, [](R& r) { return Documento14(Texto(r.Item, "CNPJ_FAVORECIDO")); }),
            X(33, 62, [](R& r) { return P(r, "ENDERECO_FORNECEDOR", 30); }, true),
            X(83, 97, [](R& r) { return P(r, "BAIRRO_FORNECEDOR", 15); }, true),
            X(98, 117, [](R& r) { return P(r, "CIDADE_FORNECEDOR", 20); }, true),
            X(118, 122, [](R& r) { return remessa::MaiusculasAZ(core::text::Copy(Texto(r.Item, "CEP_FORNECEDOR"), 1, 5)); }),
            X(123, 125, [](R& r) { return remessa::MaiusculasAZ(core::text::Copy(Texto(r.Item, "CEP_FORNECEDOR"), 7, 3)); }),
            X(126, 127, [](R& r) { return remessa::MaiusculasAZ(Texto(r.Item, "UF_FORNECEDOR")); }),
            XC<R>(128, 240),
        });
    return registro;
}

const layout::Registro<TRegistro>& SegmentoD() {
    static const Campos registro = [] {
        Campos c = Inicio("D");
        Junta(c, {
                     XC<R>(15, 39),
                     N(40, 53, [](R& r) { return Documento14(Texto(r.Item, "CNPJ_FAVORECIDO")); }),
                     N(54, 57, [](R& r) { return Texto(r.Item, "CODIGO_PARAMETRO_PAG_INSS"); }),
                     N(58, 63, [](R& r) { return core::text::Copy(Texto(r.Item, "DATA_VENCIMENTO"), 3, 6); }),
                     N(64, 78, [](R& r) { return Centavos(r.ValorItem); }),
                     XC<R>(79, 93, std::string(15, '0')),
                     N(94, 108, [](R& r) { return Centavos(Adicoes(r)); }),
                     XC<R>(109, 240),
                 });
        return c;
    }();
    return registro;
}

const layout::Registro<TRegistro>& SegmentoJ() {
    static const Campos registro = [] {
        Campos c = Inicio("J");
        Junta(c, {
                     XC<R>(15, 15, "0"),
                     XC<R>(16, 17, "00"),
                     N(18, 20, [](R& r) { return Texto(r.Item, "CODIGO_BANCO_FORNECEDOR"); }),
                     XC<R>(21, 21, "9"),
                     // no digit stored: the record comes out one character short
                     layout::Livre<R>(22, 22, [](R& r) { return P(r, "DIGITO_CODIGO_BARRA", 1); }),
                     N(23, 26, [](R& r) { return Texto(r.Item, "FATOR_VENCIMENTO"); }),
                     N(27, 36, [](R& r) { return Centavos(Numero(r.Item, "VALOR_DOCUMENTO")); }),
                     X(37, 61, [](R& r) { return Texto(r.Item, "CAMPO_LIVRE"); }, true),
                     X(62, 91, [](R& r) { return P(r, "RAZAO_SOCIAL_FAVORECIDO", 30); }, true),
                     N(92, 99, [](R& r) { return Texto(r.Item, "DATA_VENCIMENTO"); }),
                     XC<R>(100, 101),
                     N(102, 114, [](R& r) { return Centavos(r.Valores.ValorPagamento); }),
                     XC<R>(115, 116),
                     N(117, 129, [](R& r) { return Deducoes(r) > 0 ? ValorCentavos(Deducoes(r), 13) : std::string(); }),
                     XC<R>(130, 131),
                     N(132, 144, [](R& r) {
                         return Deducoes(r) <= 0 && Adicoes(r) > 0 ? ValorCentavos(Adicoes(r), 13) : std::string();
                     }),
                     N(145, 152, [](R& r) { return DDMMYYYY(r.Pagamento.FieldByName("DATA_PAGAMENTO").AsDateTime()); }),
                     XC<R>(153, 154),
                     N(155, 167, [](R& r) { return Centavos(Numero(r.Item, "VALOR_DOCUMENTO")); }),
                     XC<R>(168, 169),
                     XC<R>(170, 182, std::string(13, '0')),
                     X(183, 202, [](R& r) { return P(r, "SEQUENCIAL_ITEM_PAGAMENTO", 20); }, true),
                     XC<R>(203, 224),
                     XC<R>(225, 225, "N"),
                     XC<R>(226, 240),
                 });
        return c;
    }();
    return registro;
}

const layout::Registro<TRegistro>& TrailerLote() {
    static const Campos registro = padrao::Com<R>(
        padrao::TrailerLote<R>(kBanco),
        {
            XC<R>(24, 26),
            N(27, 41, [](R& r) { return Centavos(r.SomaLote); }),
            XC<R>(42, 42),
            X(43, 57, [](R& r) { return LoteDeBoletos(r) ? std::string(15, '0') : std::string(); }),
            XC<R>(58, 240),
        });
    return registro;
}

const layout::Registro<TRegistro>& TrailerArquivo() {
    static const Campos registro = padrao::Com<R>(padrao::TrailerArquivo<R>(kBanco, &R::QtdeRegistros), {XC<R>(30, 240)});
    return registro;
}

void ChecaItem(db::DataSet& item) {
    const std::string m = Texto(item, "MODALIDADE_PAGAMENTO");
    const bool banco399 = Numero(item, "CODIGO_BANCO_FORNECEDOR") == 399;
    auto vazio = [&](const char* coluna) { return Texto(item, coluna).empty(); };
    auto branco = [&](const char* coluna) { return remessa::Vazio(item, coluna); };
    auto loga = [&](const std::string& mensagem) {
        Grava_Log_Remessa(mensagem, Numero(item, "SEQUENCIAL_TITULO_PAGAR"), Numero(item, "CODIGO_FORNECEDOR"));
    };
    const std::string conta = "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!";
    if (Uma(m, {"01", "02", "03", "05", "07", "30", "31", "34"}) && branco("CODIGO_BANCO_FORNECEDOR"))
        loga("Código banco fornecedor incorreto!");
    if (Uma(m, {"01", "30", "31"}) && banco399 &&
        (vazio("CODIGO_AGENCIA_FORNECEDOR") || branco("CONTA_CORRENTE") || vazio("DIGITO_CONTA_CORRENTE")))
        loga(conta);
    if (m == "02" && branco("CODIGO_AGENCIA_FORNECEDOR")) loga("Verifique a Agencia e dígito da Agência!");
    if (m == "03" && (branco("CODIGO_AGENCIA_FORNECEDOR") || branco("CONTA_CORRENTE") || vazio("DIGITO_CONTA_CORRENTE")))
        loga(conta);
    if (Uma(m, {"30", "31"}) && banco399 && branco("CARTEIRA"))
        loga("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 30 ou 31!");
    if (m == "03" && banco399 && Texto(item, "FINALIDADE_DOC") != "50" && branco("NOSSO_NUMERO"))
        loga("O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!");
}

}  // namespace hsbc

namespace {

void EscreveRegistrosHSBC(TContextoRemessa& ctx) {
    auto& pag = ctx.Pagamento;
    auto& senha = ctx.Senha;
    senha.ValorTotalRemessa = remessa::Numero(pag.Q_Arquivo, "VALOR_TOTAL");
    senha.ValorGerado = 0;
    QtdeDetalhes = 0;

    hsbc::TRegistro r(pag.Q_Pagamento, pag.Q_Parametro, pag.Q_Lote, pag.Q_Arquivo);
    r.Agora = core::Clock::Now();
    // The lot loop stops at an error and keeps it to itself; this writer lets it reach the
    // host, and the file is neither validated nor recorded.
    std::exception_ptr erro;
    auto linha = [&](const layout::Registro<hsbc::TRegistro>& registro) {
        try {
            return layout::Preenche(registro, r);
        } catch (...) {
            erro = std::current_exception();
            throw;
        }
    };
    auto controle = [&](const layout::Registro<hsbc::TRegistro>& registro) {
        senha.QtdeRegistros += 1;
        senha.QtdeRegistrosControle += 1;
        ctx.Escreve(linha(registro));
    };

    // The file header goes first even for a run without lots, where the loop would not
    // write it.
    auto& lote = pag.Q_Lote;
    lote.Close();
    lote.ParamByName("SEQUENCIAL_PAGAMENTO").SetAsFloat(remessa::Numero(pag.Q_Pagamento, "SEQUENCIAL_PAGAMENTO"));
    lote.Open();
    const bool semLotes = lote.IsEmpty();
    if (semLotes) controle(hsbc::HeaderArquivo());

    cnab240::TRegistrosCnab240 registros;
    registros.HeaderArquivo = [&] { return linha(hsbc::HeaderArquivo()); };
    registros.HeaderLote = [&] { return linha(hsbc::HeaderLote()); };
    registros.TrailerLote = [&] { return linha(hsbc::TrailerLote()); };
    registros.TrailerArquivo = [&] {
        r.QtdeRegistros = senha.QtdeRegistros;
        return linha(hsbc::TrailerArquivo());
    };
    registros.EscreveItem = [&](cnab240::TLotesCnab240& lotes) {
        auto& item = pag.Q_Arquivo;
        try {
            r.Valores = CalculaValorPagamento(item, ctx.DataPagamento);
        } catch (...) {
            erro = std::current_exception();
            throw;
        }
        const double bruto = remessa::Numero(item, "VALOR_BRUTO");
        const std::string forma = remessa::Texto(pag.Q_Lote, "MODALIDADE_PAGAMENTO");
        // Every segment of an item carries the item's number, and each counts as a record of
        // the lot and of the file, D included, so that the trailers count the lines written.
        if (forma == "30" || forma == "31") {
            r.ValorItem = r.Valores.ValorPagamento;
            lotes.Segmento(linha(hsbc::SegmentoJ()), true);
        } else {
            r.ValorItem = bruto - (r.Valores.ValorDespesas + r.Valores.ValorMora);
            lotes.Segmento(linha(hsbc::SegmentoA()), true);
            lotes.Segmento(linha(hsbc::SegmentoB()), true);
            if (remessa::Texto(item, "MODALIDADE_PAGAMENTO") == "34") lotes.Segmento(linha(hsbc::SegmentoD()), true);
        }
        senha.ValorGerado += bruto;
        r.SomaLote += r.ValorItem;
    };
    if (!cnab240::TLotesCnab240(ctx, r, std::move(registros)).Escreve()) {
        if (erro) std::rethrow_exception(erro);
        throw core::Exception("Erro ao gravar o arquivo de remessa " + ctx.Caminho);
    }
}

}  // namespace

void GeraPagamentoEletronicoHSBC(TF_Enviar_Pagamento_Banco& pagamento, TF_Enviar_Pagamento_Banco_Senha& senha) {
    senha.QtdeRegistrosControle = 0;
    senha.QtdeRegistros = 0;
    TOpcoesRemessa opcoes;
    opcoes.Programa = "7325";
    opcoes.SemItens = TTesteSemItens::Nenhum;
    opcoes.ConfiguracaoVaziaNaoValidaCnpjCpf = true;
    opcoes.ChecaItemAposModalidade = [](TContextoRemessa&, db::DataSet& item) { hsbc::ChecaItem(item); };
    opcoes.EscreveRegistros = EscreveRegistrosHSBC;
    ExecutaRemessa(pagamento, senha, opcoes);
}
