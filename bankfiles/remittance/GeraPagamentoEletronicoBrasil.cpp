#include "bankfiles/remittance/GeraPagamentoEletronicoBrasil.h"

#include <cmath>
#include <map>

#include "bankfiles/remittance/Remessa.h"
#include "bankfiles/remittance/FontesRemessa.h"
#include "bankfiles/remittance/RegistrosCnab240.h"
#include "bankfiles/remittance/TextoRemessa.h"
#include "framework/Funcoes.h"
#include "bankfiles/remittance/EnviarPagamentoBanco.h"
#include "platform/core/Text.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace brasil {
namespace {

using R = TRegistro;
using Campos = layout::Registro<R>;
using namespace remessa::campos;
constexpr remessa::TCampoN<R> N{};
constexpr remessa::TCampoX<R> X{};
namespace padrao = cnab240::padrao;
const auto kBanco = padrao::Banco<R>("001");

// Accents removed first, so that an accented letter ends upper-cased too.
std::string SemAcento(R& r, const char* coluna, int n) {
    return MaiusculasSemAcento(PrimeirosCaracteres(RemoveAcentos(Texto(r.Item, coluna)), n));
}
double Valor(R& r) { return Numero(r.Item, "VALOR_BRUTO"); }
std::string ValorItem(R& r) { return Cents(Valor(r), 15); }
std::string Forma(R& r) { return Texto(r.Lote, "MODALIDADE_PAGAMENTO"); }
// A source that is blank for the payment form "10" (and for the other forms given).
template <class F>
std::function<std::string(R&)> SalvoForma(int largura, F fonte, std::initializer_list<const char*> formas = {"10"}) {
    std::vector<std::string> lista(formas.begin(), formas.end());
    return [=](R& r) {
        const std::string forma = Forma(r);
        for (const auto& f : lista)
            if (f == forma) return Espacos(largura);
        return fonte(r);
    };
}


// Columns 33-52 of the file and lot headers: the company's agreement.
layout::Campo<R> Convenio() {
    return X(33, 52, [](R& r) { return Completa_Zeros(Param(r, "CODIGO_CONVENIO_PAGAMENTO", 9), 9) + "0126"; });
}

Campos Complemento(const std::string& forma) {
    Campos c = padrao::Contribuinte<R>(layout::Picture::N);
    if (forma == "16") {  // DARF
        Junta(c, padrao::TributoDarf<R>(layout::Picture::N));
    } else if (forma == "17") {
        Junta(c, padrao::TributoGps<R>());
    } else if (forma == "18") {  // DARF Simples
        Junta(c, padrao::TributoDarfSimples<R>(X(158, 164, PercentualReceitaBruta)));
    } else if (forma == "21") {
        Junta(c, padrao::TributoDarj<R>());
    } else {  // GARE-SP: "22", "23", "24"
        Junta(c, padrao::TributoGare<R>());
    }
    return c;
}

Campos MontaN(const std::string& forma) {
    return padrao::SegmentoN<R>(kBanco, X(18, 37, [](R& r) { return P(r, "SEQUENCIAL_ITEM_PAGAMENTO", 20); }, true),
                                DataPagamento, ValorItem, Complemento(forma));
}

const char* const kFormasN[] = {"16", "17", "18", "21", "22", "23", "24"};

}  // namespace

void CalculaAdicoesDeducoes(TRegistro& r, core::DateTime dataPagamento, core::DateTime hoje) {
    r.Adicoes = 0;
    r.Deducoes = 0;
    if (Texto(r.Item, "TIPO") != "D") return;
    auto num = [&](const char* c) { return Numero(r.Item, c); };
    r.Adicoes = num("DESPESAS") + num("TAXA_BOLETO") + num("VALOR_MORA") + num("MULTA");
    r.Deducoes = num("ABATIMENTO");
    const double pagamento = std::floor(dataPagamento.Value());
    auto& dataDesconto = r.Item.FieldByName("DATA_DESCONTO1");
    if (!dataDesconto.IsNull() && std::floor(dataDesconto.AsDateTime().Value()) >= pagamento)
        r.Deducoes += Texto(r.Item, "TIPO_DESCONTO") == "P" ? num("VALOR_BRUTO") * num("DESCONTO") / 100 : num("DESCONTO");
    auto& vencimento = r.Item.FieldByName("DATA_VENCIMENTO_ORIGINAL");
    if (!vencimento.IsNull()) {
        const double venc = std::floor(vencimento.AsDateTime().Value());
        const double dia = std::floor(hoje.Value());
        if (venc >= pagamento && dia < venc) r.Deducoes += num("DESCONTO_DIARIO") * (venc - dia);
    }
}

TSegmentos SegmentosDaForma(const std::string& forma) {
    static const std::map<std::string, TSegmentos> formas = {
        {"01", TSegmentos::AB}, {"02", TSegmentos::AB}, {"03", TSegmentos::AB}, {"04", TSegmentos::AB},
        {"05", TSegmentos::AB}, {"10", TSegmentos::AB}, {"30", TSegmentos::J},  {"31", TSegmentos::J},
        {"11", TSegmentos::OW}, {"16", TSegmentos::N},  {"17", TSegmentos::N},  {"18", TSegmentos::N},
        {"21", TSegmentos::N},  {"22", TSegmentos::N},  {"23", TSegmentos::N},  {"24", TSegmentos::N},
    };
    auto it = formas.find(forma);
    return it == formas.end() ? TSegmentos::Nenhum : it->second;
}

std::string CodigoCompensacao(TRegistro& r) {
    const std::string modalidade = Texto(r.Item, "MODALIDADE_PAGAMENTO");
    if (Numero(r.Item, "CODIGO_BANCO_FORNECEDOR") == 1 || modalidade == "02" || modalidade == "04" || modalidade == "05")
        return "000";
    const std::string compensacao = Texto(r.Item, "CODIGO_COMPENSACAO");
    if (compensacao != "018") return MaiusculasSemAcento(Completa_Zeros(PrimeirosCaracteres(compensacao, 3), 3));
    // below 5000 the transfer goes as a DOC
    return Numero(r.Item, "VALOR_DOCUMENTO") < 5000 && Numero(r.Item, "VALOR_BRUTO") < 5000 ? "700" : "018";
}

std::string CodigoBarras(TRegistro& r) {
    const std::string banco = Completa_Zeros(Texto(r.Item, "CODIGO_BANCO_FORNECEDOR"), 3);
    const std::string livre = Completa_Brancos(MaiusculasSemAcento(RemoveAcentos(Texto(r.Item, "CAMPO_LIVRE"))), 25);
    std::string codigo;
    if (Numero(r.Item, "VALOR_DOCUMENTO") != 0) {
        codigo = banco + "9" + Completa_Zeros(P(r, "DIGITO_CODIGO_BARRA", 1), 1) +
                 Completa_Zeros(Texto(r.Item, "FATOR_VENCIMENTO"), 4) +
                 ValorCentavos(Numero(r.Item, "VALOR_DOCUMENTO"), 10) + livre;
    } else {
        // due-date factor: days since 07/10/1997
        const double fator = std::floor(r.Item.FieldByName("DATA_VENCIMENTO_SEM_FORMATO").AsDateTime().Value()) - 35710;
        codigo = banco + "9" + "0" + Completa_Zeros(Contador(fator), 4) + ValorCentavos(Valor(r), 10) + livre;
        codigo = core::text::Copy(codigo, 1, 4) + std::to_string(Digito_Codigo_Barras(codigo)) +
                 core::text::Copy(codigo, 6, ComprimentoCaracteres(codigo));
    }
    return MaiusculasSemAcento(codigo);
}

std::string PercentualReceitaBruta(TRegistro& r) {
    // the item checks refuse a zero revenue before any file is written
    const double receita = Numero(r.Item, "VALOR_RECEITA_BRUTA_ACUMULADA");
    return core::text::FormatFloat("0000000", std::nearbyint(Valor(r) / receita * 10000));
}

const layout::Registro<TRegistro>& HeaderArquivo() {
    static const Campos registro = padrao::Com<R>(padrao::HeaderArquivo<R>(kBanco),
                                                  {Convenio(), XC<R>(103, 132, "BANCO DO BRASIL"), XC<R>(164, 166, "030"),
                                                   XC<R>(167, 171, "00000"), XC<R>(172, 225), XC<R>(226, 228, "000"),
                                                   XC<R>(229, 240)});
    return registro;
}

const layout::Registro<TRegistro>& HeaderLote() {
    static const Campos registro = padrao::Com<R>(padrao::HeaderLote<R>(kBanco, XC<R>(14, 16, "020")), {Convenio()});
    return registro;
}

const layout::Registro<TRegistro>& SegmentoA() {
    static const Campos registro = padrao::Com<R>(
        padrao::SegmentoA<R>(kBanco),
        {
            X(18, 20, CodigoCompensacao),
            N(21, 23, SalvoForma(3, [](R& r) { return Texto(r.Item, "CODIGO_BANCO_FORNECEDOR"); })),
            N(24, 28, SalvoForma(5, [](R& r) { return Texto(r.Item, "CODIGO_AGENCIA_FORNECEDOR"); })),
            X(29, 29, SalvoForma(1, [](R& r) { return P(r, "DIGITO_AGENCIA_FORNECEDOR", 1); }, {"03", "10"})),
            N(30, 41, SalvoForma(12, [](R& r) { return Texto(r.Item, "CONTA_CORRENTE"); })),
            X(42, 42, SalvoForma(1, [](R& r) { return padrao::DigitoConta(r, 1); })),
            X(43, 43, SalvoForma(1, [](R& r) { return padrao::DigitoConta(r, 2); })),
            N(94, 101, DataPagamento),
        });
    return registro;
}

const layout::Registro<TRegistro>& SegmentoB() {
    static const Campos registro = padrao::Com<R>(padrao::SegmentoB<R>(kBanco),
                                                  {N(166, 180, [](R& r) { return Cents(r.Deducoes, 15); }), XC<R>(211, 240)});
    return registro;
}

const layout::Registro<TRegistro>& SegmentoJ() {
    static const Campos registro = padrao::Com<R>(
        padrao::SegmentoJ<R>(kBanco, N(18, 61, CodigoBarras),
                             {padrao::ItemData<R>("DATA_VENCIMENTO_SEM_FORMATO"),
                              [](R& r) { return Cents(Valor(r) - r.Adicoes + r.Deducoes, 15); },
                              [](R& r) { return Cents(r.Deducoes, 15); }, [](R& r) { return Cents(r.Adicoes, 15); },
                              DataPagamento, ValorItem}),
        {
            X(203, 222, [](R& r) { return P(r, "NOSSO_NUMERO", 20); }),
            N(223, 224, [](R& r) { return Texto(r.Item, "CODIGO_INDICE"); }),
        });
    return registro;
}

const layout::Registro<TRegistro>& SegmentoJ52() {
    static const Campos registro = padrao::SegmentoJ52<R>([](R& r) { return Texto(r.Parametro, "CODIGO_BANCO"); });
    return registro;
}

const layout::Registro<TRegistro>& SegmentoO() {
    static const Campos registro = padrao::SegmentoO<R>(
        kBanco, X(18, 61, [](R& r) { return SemAcento(r, "CODIGO_BARRA_BOLETO", 44); }), ValorItem);
    return registro;
}

const layout::Registro<TRegistro>& SegmentoW() {
    static const Campos registro = padrao::SegmentoW<R>(kBanco);
    return registro;
}

const layout::Registro<TRegistro>& SegmentoN(const std::string& forma) {
    static const std::map<std::string, Campos> registros = [] {
        std::map<std::string, Campos> m;
        for (const char* f : kFormasN) m.emplace(f, MontaN(f));
        return m;
    }();
    return registros.at(forma);
}

const layout::Registro<TRegistro>& TrailerLote() {
    static const Campos registro = padrao::Com<R>(
        padrao::TrailerLote<R>(kBanco),
        {X(60, 65, [](R& r) { return Forma(r) == "30" || Forma(r) == "31" ? std::string("000000") : std::string(); })});
    return registro;
}

const layout::Registro<TRegistro>& TrailerArquivo() {
    static const Campos registro = padrao::TrailerArquivo<R>(kBanco, &R::QtdeRegistros);
    return registro;
}

}  // namespace brasil

namespace {

void ChecaItemBrasil(TContextoRemessa&, db::DataSet& item, const std::string&) {
    const std::string modalidade = remessa::Texto(item, "MODALIDADE_PAGAMENTO");
    const std::string finalidade = remessa::Texto(item, "FINALIDADE_DOC");
    auto loga = [&](const std::string& mensagem) {
        Grava_Log_Remessa(mensagem, remessa::Numero(item, "SEQUENCIAL_TITULO_PAGAR"), remessa::Numero(item, "CODIGO_FORNECEDOR"));
    };
    if (modalidade == "04" && finalidade != "30")
        loga("Modalidade (cartão salário) deve ser utilizada apenas com o seviço (pagamento de salários)!");
    if (modalidade == "05" && finalidade == "20")
        loga("Modalidade (credito em conta poupança) não deve ser utilizada com o seviço (pagamento de fornecedor)!");
    if (modalidade == "30" || modalidade == "31") {
        if (finalidade != "98")
            loga("Modalidade (pagamento título BB/Outros) deve ser utilizada com o seviço (pagamento diversos)!");
        else if (remessa::Texto(item, "CAMPO_LIVRE").empty())
            loga("Na Modalidade (pagamento título BB/Outros) deve ser informado os dados do Boleto (Campo Livre)!");
    }
}

// The DARF Simples share divides by the gross revenue: without one the item cannot be written.
void ChecaReceitaBruta(TContextoRemessa&, db::DataSet& item) {
    if (remessa::Texto(item, "MODALIDADE_PAGAMENTO") == "18" && remessa::Numero(item, "VALOR_RECEITA_BRUTA_ACUMULADA") == 0)
        Grava_Log_Remessa("É necessário informar a \"Receita Bruta Acumulada\" (diferente de zero) na modalidade de pagamento!",
                          remessa::Numero(item, "SEQUENCIAL_TITULO_PAGAR"), remessa::Numero(item, "CODIGO_FORNECEDOR"));
}

// The lot's items: by payment form, then by service type (none when the form is empty).
bool FiltraLoteBrasil(const cnab240::TItemLido& item, const cnab240::TChaveLote& lote) {
    if (!item.Igual("MODALIDADE_PAGAMENTO", lote.Modalidade)) return false;
    return lote.Modalidade.empty() ? item.Nulo("FINALIDADE_DOC") : item.Igual("FINALIDADE_DOC", lote.Finalidade);
}

void EscreveRegistrosBrasil(TContextoRemessa& ctx) {
    auto& pag = ctx.Pagamento;
    auto& senha = ctx.Senha;
    // Q_Arquivo still holds the whole run: what the file must total.
    senha.ValorTotalRemessa = remessa::Numero(pag.Q_Arquivo, "VALOR_TOTAL");
    senha.ValorGerado = 0;
    senha.QtdeRegistros = 0;
    senha.QtdeRegistrosControle = 0;
    QtdeDetalhes = 0;

    brasil::TRegistro r(pag.Q_Pagamento, pag.Q_Parametro, pag.Q_Lote, pag.Q_Arquivo);
    r.Agora = core::Clock::Now();
    auto linha = [&r](const layout::Registro<brasil::TRegistro>& registro) { return layout::Preenche(registro, r); };
    cnab240::TRegistrosCnab240 registros;
    registros.HeaderArquivo = [&] { return linha(brasil::HeaderArquivo()); };
    registros.HeaderLote = [&] { return linha(brasil::HeaderLote()); };
    registros.TrailerLote = [&] { return linha(brasil::TrailerLote()); };
    registros.TrailerArquivo = [&] {
        r.QtdeRegistros = senha.QtdeRegistros;
        return linha(brasil::TrailerArquivo());
    };
    registros.FiltraItens = FiltraLoteBrasil;
    registros.AceitaItem = [&] {
        return brasil::SegmentosDaForma(remessa::Texto(pag.Q_Lote, "MODALIDADE_PAGAMENTO")) != brasil::TSegmentos::Nenhum;
    };
    registros.EscreveItem = [&](cnab240::TLotesCnab240& lotes) {
        const std::string forma = remessa::Texto(pag.Q_Lote, "MODALIDADE_PAGAMENTO");
        brasil::CalculaAdicoesDeducoes(r, ctx.DataPagamento, core::Clock::Today());
        switch (brasil::SegmentosDaForma(forma)) {
            case brasil::TSegmentos::AB:
                lotes.Segmento(linha(brasil::SegmentoA()), false);
                lotes.Segmento(linha(brasil::SegmentoB()), true);
                break;
            case brasil::TSegmentos::J:
                lotes.Segmento(linha(brasil::SegmentoJ()), false);
                lotes.Segmento(linha(brasil::SegmentoJ52()), true);
                break;
            case brasil::TSegmentos::OW: {
                const bool fgts = remessa::Numero(pag.Q_Arquivo, "PAGAMENTO_FGTS") == 1;
                lotes.Segmento(linha(brasil::SegmentoO()), !fgts);
                if (fgts) lotes.Segmento(linha(brasil::SegmentoW()), true);
                break;
            }
            case brasil::TSegmentos::N:
                lotes.Segmento(linha(brasil::SegmentoN(forma)), true);
                break;
            case brasil::TSegmentos::Nenhum:
                return;
        }
        const double valor = remessa::Numero(pag.Q_Arquivo, "VALOR_BRUTO");
        r.SomaLote += valor;
        senha.ValorGerado += valor;
    };
    cnab240::TLotesCnab240(ctx, r, std::move(registros)).Escreve();
}

}  // namespace

void GeraPagamentoEletronicoBrasil(TF_Enviar_Pagamento_Banco& pagamento, TF_Enviar_Pagamento_Banco_Senha& senha) {
    TOpcoesRemessa opcoes;
    opcoes.Programa = "7863";
    opcoes.SemItens = TTesteSemItens::Nenhum;
    // no CPF/CNPJ check, whatever the configuration says
    opcoes.ValidaCnpjCpfPelaConfiguracao = false;
    opcoes.ChecaItem = ChecaItemBrasil;
    opcoes.ChecaItemAposModalidade = ChecaReceitaBruta;
    opcoes.EscreveRegistros = EscreveRegistrosBrasil;
    ExecutaRemessa(pagamento, senha, opcoes);
}
