#include "bankfiles/remittance/GeraPagamentoEletronicoItau.h"

#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "bankfiles/remittance/Layout.h"
#include "bankfiles/remittance/FontesRemessa.h"
#include "bankfiles/remittance/RegistrosCnab240.h"
#include "bankfiles/remittance/LotesCnab240.h"
#include "bankfiles/remittance/Remessa.h"
#include "bankfiles/remittance/TextoRemessa.h"
#include "framework/Funcoes.h"
#include "bankfiles/remittance/EnviarPagamentoBanco.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"

namespace itau {
namespace {

using Ctx = TContextoItau;
using Reg = layout::Registro<Ctx>;
using Fonte = std::function<std::string(Ctx&)>;
using layout::N;
using layout::NC;
using layout::X;
using layout::XC;
using namespace remessa::contexto;
constexpr remessa::TJunta<Ctx> Junta{};
namespace padrao = cnab240::padrao;
const auto kBanco = padrao::Banco<Ctx>("341");

Reg InicioSegmento(const char* segmento) { return padrao::InicioDetalhe<Ctx>(kBanco, segmento); }

// Company columns 18-102 shared by the file and lot headers: no agreement, no agency digit,
// the account's digit in column 72.
Reg Empresa() {
    return padrao::Com<Ctx>(
        padrao::Empresa<Ctx>(XC<Ctx>(33, 52)),
        {XC<Ctx>(58, 58), XC<Ctx>(71, 71),
         N<Ctx>(72, 72, [](Ctx& c) { return remessa::MaiusculasAZ(PrimeirosCaracteres(Param(c, "DIGITO_CONTA"), 1)); })});
}

const Reg& RegHeaderArquivo() {
    // columns 15-17 of the file header carry the layout version
    static const Reg r = padrao::Com<Ctx>(
        padrao::HeaderArquivo<Ctx>(kBanco),
        Junta({Empresa(),
               {XC<Ctx>(9, 14), NC<Ctx>(15, 17, "080"), XC<Ctx>(103, 132, "BANCO ITAU SA"), NC<Ctx>(158, 166, "000000000"),
                NC<Ctx>(167, 171, "00000")}}));
    return r;
}

const Reg& RegHeaderLote() {
    static const Reg r = padrao::Com<Ctx>(padrao::HeaderLote<Ctx>(kBanco, NC<Ctx>(14, 16, "040")),
                                          Junta({Empresa(), {NC<Ctx>(173, 177, "00000")}}));
    return r;
}

// Columns 21-43 of segment A: the favoured party's bank, agency and account.
std::string ContaFavorecido(Ctx& c) {
    const std::string mod = Modalidade(c);
    if (mod == "45") return Espacos(23);
    const std::string banco = Item(c, "CODIGO_BANCO_FORNECEDOR");
    std::string s = Completa_Zeros(banco, 3);
    const std::string digito = core::text::Trim(Item(c, "DIGITO_CONTA_CORRENTE"));
    int64_t codigo = 0;
    core::text::TryStrToInt(core::text::Trim(banco), codigo);
    if (codigo != 341) {
        s += Completa_Zeros(PrimeirosCaracteres(Item(c, "CODIGO_AGENCIA_FORNECEDOR"), 5), 5);
        s += " ";
        s += Completa_Zeros(PrimeirosCaracteres(Item(c, "CONTA_CORRENTE"), 12), 12);
        if (ComprimentoCaracteres(digito) < 2) {
            s += " " + Completa_Brancos(PrimeirosCaracteres(digito, 1), 1);
        } else {
            s += Completa_Brancos(core::text::Copy(digito, 1, 1), 1) + Completa_Brancos(core::text::Copy(digito, 2, 1), 1);
        }
        return s;
    }
    s += "0";
    s += Completa_Zeros(PrimeirosCaracteres(Item(c, "CODIGO_AGENCIA_FORNECEDOR"), 4), 4);
    s += " 0000000";
    if (mod == "02" || mod == "10") return s + "00000 0";
    return s + Completa_Zeros(Item(c, "CONTA_CORRENTE"), 5) + " " + Completa_Brancos(PrimeirosCaracteres(digito, 1), 1);
}

const Reg& RegSegmentoA() {
    static const Reg r = padrao::Com<Ctx>(
        padrao::SegmentoA<Ctx>(kBanco),
        {N<Ctx>(18, 20, [](Ctx& c) { return std::string(Modalidade(c) == "45" ? "009" : "000"); }),
         X<Ctx>(21, 43, ContaFavorecido), NC<Ctx>(102, 104, "009"),
         N<Ctx>(105, 119,
                [](Ctx& c) {
                    const std::string mod = Modalidade(c);
                    if (mod == "45" || mod == "47") return Completa_Zeros(Item(c, "CODIGO_ISPB"), 8) + "04" + "00000";
                    return std::string(15, '0');
                }),
         N<Ctx>(120, 134, Centavos(&Ctx::Bruto, 15)), XC<Ctx>(178, 197), NC<Ctx>(198, 203, "000000"),
         N<Ctx>(204, 217, ItemDigitos("CNPJ_FAVORECIDO", 14)), XC<Ctx>(218, 229)});
    return r;
}

// Columns 126-127 of segment B, in the tax form too.
layout::Campo<Ctx> UfFavorecido() {
    return X<Ctx>(126, 127, [](Ctx& c) { return remessa::MaiusculasAZ(Item(c, "UF_FORNECEDOR")); });
}

const Reg& RegSegmentoB() {
    static const Reg r = padrao::Com<Ctx>(
        padrao::SegmentoB<Ctx>(kBanco),
        {X<Ctx>(15, 17, [](Ctx& c) { return Modalidade(c) == "45" ? Item(c, "TIPO_CHAVE") : std::string(); }),
         UfFavorecido(),
         X<Ctx>(128, 227,
                [](Ctx& c) {
                    if (Modalidade(c) == "45") return remessa::MaiusculasAZ(Item(c, "CHAVE_PIX"));
                    return remessa::MaiusculasAZ(PrimeirosCaracteres(RemoveAcentos(Item(c, "EMAIL_FORNECEDOR")), 100));
                }),
         XC<Ctx>(228, 240)});
    return r;
}

std::string CodigoBarras(Ctx& c) {
    if (Modalidade(c) == "47") return std::string(44, '0');
    return Completa_Zeros(Item(c, "CODIGO_BANCO_FORNECEDOR"), 3) + "9" +
           Completa_Zeros(PrimeirosCaracteres(Item(c, "DIGITO_CODIGO_BARRA"), 1), 1) +
           Completa_Zeros(Item(c, "FATOR_VENCIMENTO"), 4) +
           Completa_Zeros(core::text::FormatFloat("0000000000", Valor(c.Item, "VALOR_DOCUMENTO") * 100), 10) +
           Completa_Brancos(remessa::MaiusculasAZ(RemoveAcentos(Item(c, "CAMPO_LIVRE"))), 25);
}

const Reg& RegSegmentoJ() {
    static const Reg r = padrao::SegmentoJ<Ctx>(
        kBanco, X<Ctx>(18, 61, CodigoBarras),
        {ItemData("DATA_VENCIMENTO_SEM_FORMATO"), Centavos(&Ctx::V, 15), Centavos(&Ctx::Descontos, 15),
         [](Ctx& c) { return ValorCentavos(Valor(c.Item, "VALOR_MORA") + Valor(c.Item, "MULTA"), 15); },
         DataPagamentoRun(), Centavos(&Ctx::V, 15)});
    return r;
}

std::string PartesSacador(Ctx& c) {
    if (Modalidade(c) == "47")
        return Completa_Brancos(Item(c, "PIX_QRCODE"), 77) + Completa_Brancos(Item(c, "CHAVE_PIX"), 32);
    return Pessoa(c, "TIPO_PESSOA_SACADOR") +
           Completa_Zeros(PrimeirosCaracteres(SomenteNumeros(Item(c, "CNPJ_CPF_SACADOR")), 15), 15) +
           Completa_Brancos(remessa::MaiusculasAZ(PrimeirosCaracteres(RemoveAcentos(Item(c, "RAZAO_SOCIAL_SACADOR")), 40)), 40) +
           Espacos(53);
}

const Reg& RegSegmentoJ52() {
    static const Reg r =
        padrao::Com<Ctx>(padrao::SegmentoJ52<Ctx>(kBanco), {NC<Ctx>(15, 15, "0"), X<Ctx>(132, 240, PartesSacador)});
    return r;
}

const Reg& RegSegmentoO() {
    static const Reg r = Junta(
        {InicioSegmento("O"),
         {NC<Ctx>(15, 17, "000"), X<Ctx>(18, 65, ItemPrim("LINHA_DIGITAVEL_BOLETO", 48)),
          X<Ctx>(66, 95, ItemPrim("NOME_CONTRIBUINTE", 30)), N<Ctx>(96, 103, ItemData("DATA_VENCIMENTO_SEM_FORMATO")),
          XC<Ctx>(104, 106, "REA"), N<Ctx>(107, 121, Centavos(&Ctx::V, 15)), N<Ctx>(122, 136, Centavos(&Ctx::V, 15)),
          N<Ctx>(137, 144, DataPagamentoRun()), NC<Ctx>(145, 159, std::string(15, '0')), XC<Ctx>(160, 174),
          X<Ctx>(175, 194, [](Ctx& c) { return core::text::Trim(Item(c, "SEQUENCIAL_ITEM_PAGAMENTO")); }),
          XC<Ctx>(195, 240)}});
    return r;
}

// ---- segment N: common head and tail, the middle by tax

Reg CabecaN(const char* codigo) {
    return Junta({InicioSegmento("N"), {NC<Ctx>(15, 17, "000"), NC<Ctx>(18, 19, codigo)}});
}
Reg CaudaN() {
    return {X<Ctx>(166, 195, ItemPrim("NOME_CONTRIBUINTE", 30), true),
            X<Ctx>(196, 215, [](Ctx& c) { return core::text::Trim(Item(c, "SEQUENCIAL_ITEM_PAGAMENTO")); }),
            XC<Ctx>(216, 240)};
}

const Reg& RegGps() {
    static const Reg r = Junta(
        {CabecaN("01"),
         {N<Ctx>(20, 23, ItemPrim("CODIGO_PARAMETRO_PAG_INSS", 4)), N<Ctx>(24, 29, ItemPrim("EXERCICIO", 6)),
          N<Ctx>(30, 43, ItemDigitos("ID_CONTRIBUINTE", 14)), N<Ctx>(44, 57, Centavos(&Ctx::Bruto, 14)),
          N<Ctx>(58, 71, Centavos(&Ctx::Acrescimos, 14)), NC<Ctx>(72, 85, std::string(14, '0')),
          N<Ctx>(86, 99, Centavos(&Ctx::V, 14)), N<Ctx>(100, 107, DataPagamentoRun()), XC<Ctx>(108, 165)},
         CaudaN()});
    return r;
}

// Columns 20-46 shared by DARF and DARF Simples.
Reg InicioDarf() {
    return {X<Ctx>(20, 23, ItemPrim("CODIGO_RECEITA_TRIBUTO", 4)), N<Ctx>(24, 24, ItemPrim("TIPO_CONTRIBUINTE", 1)),
            N<Ctx>(25, 38, ItemDigitos("ID_CONTRIBUINTE", 14)), N<Ctx>(39, 46, ItemPrim("EXERCICIO", 8))};
}
Reg FimDarf() {
    return {N<Ctx>(106, 119, Centavos(&Ctx::V, 14)), N<Ctx>(120, 127, ItemData("DATA_VENCIMENTO_SEM_FORMATO")),
            N<Ctx>(128, 135, DataPagamentoRun()), XC<Ctx>(136, 165)};
}

const Reg& RegDarf() {
    static const Reg r = Junta({CabecaN("02"), InicioDarf(),
                                {N<Ctx>(47, 63, ItemPrim("NUMERO_REFERENCIA_TRIBUTO", 17)),
                                 N<Ctx>(64, 77, Centavos(&Ctx::Bruto, 14)), NC<Ctx>(78, 91, std::string(14, '0')),
                                 N<Ctx>(92, 105, Centavos(&Ctx::Acrescimos, 14))},
                                FimDarf(), CaudaN()});
    return r;
}

// V as a share of the gross revenue, in hundredths of a percent; the checks refuse a
// missing revenue before anything is written.
std::string PercentualSimples(Ctx& c) {
    const double receita = Valor(c.Item, "VALOR_RECEITA_BRUTA_ACUMULADA");
    if (receita == 0) throw core::Exception("Receita bruta acumulada não informada");
    return core::text::FormatFloat("0000", std::nearbyint(c.V / receita * 10000));
}

const Reg& RegDarfSimples() {
    static const Reg r = Junta({CabecaN("03"), InicioDarf(),
                                {N<Ctx>(47, 55, ItemCentavos("VALOR_RECEITA_BRUTA_ACUMULADA", 9)),
                                 X<Ctx>(56, 59, PercentualSimples), XC<Ctx>(60, 63),
                                 N<Ctx>(64, 77, Centavos(&Ctx::Bruto, 14)), N<Ctx>(78, 91, ItemCentavos("MULTA", 14)),
                                 N<Ctx>(92, 105, ItemCentavos("VALOR_MORA", 14))},
                                FimDarf(), CaudaN()});
    return r;
}

const Reg& RegGare() {
    static const Reg r = Junta(
        {CabecaN("05"),
         {X<Ctx>(20, 23, ItemPrim("CODIGO_RECEITA_TRIBUTO", 4)), N<Ctx>(24, 24, ItemPrim("TIPO_CONTRIBUINTE", 1)),
          N<Ctx>(25, 38, ItemDigitos("ID_CONTRIBUINTE", 14)), N<Ctx>(39, 50, ItemDigitos("INSCRICAO_ESTADUAL_TRIBUTO", 12)),
          N<Ctx>(51, 63, ItemDigitos("CODIGO_DIVIDA_ATIVA", 13)), N<Ctx>(64, 69, ItemPrim("EXERCICIO", 6)),
          N<Ctx>(70, 82, ItemDigitos("NUMERO_PARCELA_NOTIFICACAO", 13)), N<Ctx>(83, 96, Centavos(&Ctx::Bruto, 14)),
          N<Ctx>(97, 110, ItemCentavos("VALOR_MORA", 14)), N<Ctx>(111, 124, ItemCentavos("MULTA", 14)),
          N<Ctx>(125, 138, Centavos(&Ctx::V, 14)), N<Ctx>(139, 146, ItemData("DATA_VENCIMENTO_SEM_FORMATO")),
          N<Ctx>(147, 154, DataPagamentoRun()), XC<Ctx>(155, 165)},
         CaudaN()});
    return r;
}

const Reg& RegIpvaDpvat() {
    static const Reg r = Junta(
        {InicioSegmento("N"),
         {NC<Ctx>(15, 17, "000"), N<Ctx>(18, 19, [](Ctx& c) { return std::string(Modalidade(c) == "25" ? "07" : "08"); }),
          XC<Ctx>(20, 23), N<Ctx>(24, 24, ItemPrim("TIPO_CONTRIBUINTE", 1)),
          N<Ctx>(25, 38, ItemDigitos("ID_CONTRIBUINTE", 14)), N<Ctx>(39, 42, ItemPrim("EXERCICIO", 4)),
          N<Ctx>(43, 51, ItemDigitos("RENAVAM", 9)), X<Ctx>(52, 53, ItemPrim("UNIDADE_FEDERATIVA", 2)),
          N<Ctx>(54, 58, ItemDigitos("CODIGO_MUNICIPIO", 5)), N<Ctx>(59, 65, ItemDigitos("PLACA", 7)),
          X<Ctx>(66, 66, ItemPrim("NUMERO_PARCELA_NOTIFICACAO", 1)), N<Ctx>(67, 80, Centavos(&Ctx::V, 14)),
          N<Ctx>(81, 94, Centavos(&Ctx::Descontos, 14)), N<Ctx>(95, 108, Centavos(&Ctx::V, 14)),
          N<Ctx>(109, 116, ItemData("DATA_VENCIMENTO_SEM_FORMATO")), N<Ctx>(117, 124, DataPagamentoRun()),
          XC<Ctx>(125, 165)},
         CaudaN()});
    return r;
}

const Reg& RegSegmentoBTributo() {
    static const Reg r = padrao::Com<Ctx>(
        padrao::SegmentoB<Ctx>(kBanco),
        {XC<Ctx>(15, 32), UfFavorecido(),
         X<Ctx>(128, 166,
                [](Ctx& c) {
                    if (Modalidade(c) != "22") return std::string();
                    return Completa_Brancos(remessa::MaiusculasAZ(PrimeirosCaracteres(RemoveAcentos(SomenteNumeros(Item(c, "FONE_FORNECEDOR"))), 11)), 11) +
                           ValorCentavos(c.Acrescimos, 14) + ValorCentavos(Valor(c.Item, "VALOR_HONORARIO"), 14);
                }),
         XC<Ctx>(167, 240)});
    return r;
}

// ---- trailers

const Reg& RegTrailerLoteTributo() {
    static const Reg r = padrao::Com<Ctx>(padrao::TrailerLote<Ctx>(kBanco),
                                          {N<Ctx>(24, 37, Centavos(&Ctx::SomaLote, 14)),
                                           N<Ctx>(38, 51,
                                                  [](Ctx& c) {
                                                      if (c.TipoLote == "N_IPVA_DPVAT") return ValorCentavos(c.SomaDescontosLote, 14);
                                                      if (c.TipoLote == "N1") return ValorCentavos(c.SomaLote, 14);
                                                      return std::string(14, '0');
                                                  }),
                                           N<Ctx>(52, 65, Centavos(&Ctx::SomaAcrescimosLote, 14)),
                                           N<Ctx>(66, 79, Centavos(&Ctx::SomaLote, 14)), XC<Ctx>(80, 230)});
    return r;
}

const Reg& RegTrailerLoteO() {
    static const Reg r = padrao::Com<Ctx>(padrao::TrailerLote<Ctx>(kBanco),
                                          {N<Ctx>(42, 56, Centavos(&Ctx::SomaLote, 15)), XC<Ctx>(57, 230)});
    return r;
}

const Reg& RegTrailerLote() {
    static const Reg r = padrao::Com<Ctx>(padrao::TrailerLote<Ctx>(kBanco), {XC<Ctx>(60, 65)});
    return r;
}

const Reg& RegTrailerArquivo() {
    static const Reg r =
        padrao::Com<Ctx>(padrao::TrailerArquivo<Ctx>(kBanco, &Ctx::QtdeRegistros), {XC<Ctx>(30, 240)});
    return r;
}

}  // namespace

TValoresItau CalculaValorPagamentoItau(db::DataSet& item, core::DateTime dataPagamento, core::DateTime hoje) {
    TValoresItau v;
    const double bruto = item.FieldByName("VALOR_BRUTO").AsFloat();
    if (item.FieldByName("TIPO").AsString() == "D") {
        const double despesas = item.FieldByName("DESPESAS").AsFloat();
        const double multa = item.FieldByName("MULTA").AsFloat();
        const double moraDiaria = item.FieldByName("MORA_DIARIA").AsFloat();
        const double valorMora = item.FieldByName("VALOR_MORA").AsFloat();
        const double abatimento = item.FieldByName("ABATIMENTO").AsFloat();
        const double desconto = item.FieldByName("DESCONTO").AsFloat();
        const double descontoDiario = item.FieldByName("DESCONTO_DIARIO").AsFloat();
        const double dataDesconto = item.FieldByName("DATA_DESCONTO1").AsFloat();
        const double vencOriginal = item.FieldByName("DATA_VENCIMENTO_ORIGINAL").AsFloat();
        const double pagamento = dataPagamento.Value();
        if (despesas != 0) v.ValorDespesas = despesas;
        if (item.FieldByName("DIAS_ATRASO").AsInteger() > 0) {
            if (v.ValorDespesas == 0) {
                v.ValorDespesas = multa;
                v.ValorMora = valorMora;
            } else if (multa > 0) {
                v.ValorMora = multa;
            } else if (moraDiaria > 0) {
                v.ValorMora = valorMora;
            }
        }
        if (abatimento > 0) v.ValorAbatimento = abatimento;
        const double valorDesconto =
            item.FieldByName("TIPO_DESCONTO").AsString() == "P" ? desconto / 100 * bruto : desconto;
        const double diario = (vencOriginal - hoje.Value()) * descontoDiario;
        if (v.ValorAbatimento == 0) {
            if (!item.FieldByName("DATA_DESCONTO1").IsNull() && dataDesconto >= pagamento) v.ValorAbatimento = valorDesconto;
            if (vencOriginal >= pagamento && descontoDiario > 0 && std::floor(hoje.Value()) < vencOriginal)
                v.ValorDesconto = diario;
        } else if (!item.FieldByName("DATA_DESCONTO1").IsNull() && dataDesconto >= pagamento && desconto > 0) {
            v.ValorDesconto = valorDesconto;
        } else if (vencOriginal >= pagamento && descontoDiario > 0) {
            v.ValorDesconto = diario;
        }
    }
    v.ValorPagamento = bruto - (v.ValorDespesas + v.ValorMora) + (v.ValorAbatimento + v.ValorDesconto);
    return v;
}

std::string HeaderArquivo(TContextoItau& c) { return layout::Preenche(RegHeaderArquivo(), c); }
std::string HeaderLote(TContextoItau& c) { return layout::Preenche(RegHeaderLote(), c); }
std::string SegmentoA(TContextoItau& c) { return layout::Preenche(RegSegmentoA(), c); }
std::string SegmentoB(TContextoItau& c) { return layout::Preenche(RegSegmentoB(), c); }
std::string SegmentoJ(TContextoItau& c) { return layout::Preenche(RegSegmentoJ(), c); }
std::string SegmentoJ52(TContextoItau& c) { return layout::Preenche(RegSegmentoJ52(), c); }
std::string SegmentoO(TContextoItau& c) { return layout::Preenche(RegSegmentoO(), c); }
std::string SegmentoBTributo(TContextoItau& c) { return layout::Preenche(RegSegmentoBTributo(), c); }

std::string SegmentoN(TContextoItau& c) {
    const std::string mod = Modalidade(c);
    if (mod == "17") return layout::Preenche(RegGps(), c);
    if (mod == "16") return layout::Preenche(RegDarf(), c);
    if (mod == "18") return layout::Preenche(RegDarfSimples(), c);
    if (mod == "22") return layout::Preenche(RegGare(), c);
    return layout::Preenche(RegIpvaDpvat(), c);
}

std::string TrailerLote(TContextoItau& c) {
    if (!c.TipoLote.empty() && c.TipoLote[0] == 'N') return layout::Preenche(RegTrailerLoteTributo(), c);
    if (c.TipoLote == "O") return layout::Preenche(RegTrailerLoteO(), c);
    return layout::Preenche(RegTrailerLote(), c);
}

std::string TrailerArquivo(TContextoItau& c) { return layout::Preenche(RegTrailerArquivo(), c); }

void ChecaItemLeiauteItau(db::DataSet& item, bool aceita, const std::string& banco) {
    const double titulo = item.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat();
    const double fornecedor = item.FieldByName("CODIGO_FORNECEDOR").AsFloat();
    const std::string mod = core::text::Trim(item.FieldByName("MODALIDADE_PAGAMENTO").AsString());
    if (mod.empty()) Grava_Log_Remessa("Modalidade/Lançamento de pagamento inválida ou não preenchida!", titulo, fornecedor);
    if (core::text::Trim(item.FieldByName("FINALIDADE_DOC").AsString()).empty())
        Grava_Log_Remessa("\"Tipo de Serviço\" inválido ou não preenchido!", titulo, fornecedor);
    if ((mod == "13" || mod == "19" || mod == "28") &&
        core::text::Trim(item.FieldByName("LINHA_DIGITAVEL_BOLETO").AsString()).empty())
        Grava_Log_Remessa("\"Pagamento\" obriga que seja informado a linha digitável do boleto!", titulo, fornecedor);
    // Without these the item would be written wrongly or not at all, and the run would only
    // fail later on its total.
    if (!mod.empty() && !aceita)
        Grava_Log_Remessa("Modalidade de pagamento " + mod + " não é aceita pelo " + banco + "!", titulo, fornecedor);
    if (mod == "18" && item.FieldByName("VALOR_RECEITA_BRUTA_ACUMULADA").AsFloat() == 0)
        Grava_Log_Remessa("DARF Simples sem receita bruta acumulada: informe-a para calcular o percentual!", titulo,
                          fornecedor);
}

std::string ChecaRegistros() {
    const std::vector<std::pair<const char*, const Reg*>> todos = {
        {"header do arquivo", &RegHeaderArquivo()}, {"header do lote", &RegHeaderLote()},
        {"segmento A", &RegSegmentoA()},            {"segmento B", &RegSegmentoB()},
        {"segmento J", &RegSegmentoJ()},            {"segmento J-52", &RegSegmentoJ52()},
        {"segmento O", &RegSegmentoO()},            {"segmento N GPS", &RegGps()},
        {"segmento N DARF", &RegDarf()},            {"segmento N DARF Simples", &RegDarfSimples()},
        {"segmento N GARE", &RegGare()},            {"segmento N IPVA/DPVAT", &RegIpvaDpvat()},
        {"segmento B de tributo", &RegSegmentoBTributo()}, {"trailer de lote de tributo", &RegTrailerLoteTributo()},
        {"trailer de lote O", &RegTrailerLoteO()},  {"trailer de lote", &RegTrailerLote()},
        {"trailer do arquivo", &RegTrailerArquivo()}};
    return layout::ChecaTodos(todos, 240);
}

}  // namespace itau

namespace {

using itau::TContextoItau;

enum class TForma { AB, ABJ, JB, O, NB, Nenhuma };

TForma FormaDaModalidade(const std::string& mod) {
    static const std::vector<std::string> ab = {"01", "02", "03", "05", "06", "07", "10", "41", "43", "60", "45"};
    static const std::vector<std::string> nb = {"16", "17", "18", "22", "25", "27"};
    for (const auto& m : ab)
        if (mod == m) return TForma::AB;
    if (mod == "47") return TForma::ABJ;
    if (mod == "30" || mod == "31") return TForma::JB;
    if (mod == "13" || mod == "19" || mod == "28") return TForma::O;
    for (const auto& m : nb)
        if (mod == m) return TForma::NB;
    return TForma::Nenhuma;
}

std::string TipoLoteTributo(const std::string& mod) {
    if (mod == "17") return "N1";
    if (mod == "16") return "N2";
    if (mod == "18") return "N3";
    if (mod == "22") return "N5";
    return "N_IPVA_DPVAT";
}

void ChecaItemItau(TContextoRemessa&, db::DataSet& item, const std::string&) {
    const bool aceita = FormaDaModalidade(item.FieldByName("MODALIDADE_PAGAMENTO").AsString()) != TForma::Nenhuma;
    itau::ChecaItemLeiauteItau(item, aceita, "Itaú");
}

class TEscritorItau {
public:
    explicit TEscritorItau(TContextoRemessa& run) : run_(run), pag_(run.Pagamento), senha_(run.Senha) {}

    void Escreve() {
        IniciaTotaisRemessa(senha_, pag_.Q_Arquivo);
        c_.Liga(run_);

        cnab240::TRegistrosCnab240 r;
        r.HeaderArquivo = [this] { return itau::HeaderArquivo(c_); };
        r.HeaderLote = [this] { return itau::HeaderLote(c_); };
        r.TrailerLote = [this] { return itau::TrailerLote(c_); };
        r.TrailerArquivo = [this] {
            c_.QtdeRegistros = senha_.QtdeRegistros;
            return itau::TrailerArquivo(c_);
        };
        r.AoIniciarLote = [this] {
            c_.SomaDescontosLote = 0;
            c_.SomaAcrescimosLote = 0;
            forma_ = FormaDaModalidade(pag_.Q_Lote.FieldByName("MODALIDADE_PAGAMENTO").AsString());
        };
        r.AceitaItem = [this] { return forma_ != TForma::Nenhuma; };  // else refused by the item checks
        r.EscreveItem = [this](cnab240::TLotesCnab240& lotes) { EscreveItem(lotes); };
        cnab240::TLotesCnab240(run_, c_, std::move(r)).Escreve();
    }

private:
    void EscreveItem(cnab240::TLotesCnab240& lotes) {
        const std::string mod = pag_.Q_Lote.FieldByName("MODALIDADE_PAGAMENTO").AsString();
        const auto v = itau::CalculaValorPagamentoItau(pag_.Q_Arquivo, run_.DataPagamento, core::Clock::Today());
        c_.Bruto = pag_.Q_Arquivo.FieldByName("VALOR_BRUTO").AsFloat();
        c_.Acrescimos = v.ValorDespesas + v.ValorMora;
        c_.Descontos = v.ValorAbatimento + v.ValorDesconto;
        c_.V = (forma_ == TForma::AB || forma_ == TForma::ABJ) ? c_.Bruto : v.ValorPagamento;
        senha_.ValorGerado += c_.Bruto;
        switch (forma_) {
            case TForma::AB:
                c_.TipoLote = "AB";
                lotes.Segmento(itau::SegmentoA(c_), false);
                lotes.Segmento(itau::SegmentoB(c_), true);
                break;
            case TForma::ABJ:
                c_.TipoLote = "J52";
                lotes.Segmento(itau::SegmentoA(c_), false);
                lotes.Segmento(itau::SegmentoB(c_), false);
                lotes.Segmento(itau::SegmentoJ(c_), false);
                lotes.Segmento(itau::SegmentoJ52(c_), true);
                break;
            case TForma::JB:
                c_.TipoLote = "J52";
                lotes.Segmento(itau::SegmentoJ(c_), false);
                lotes.Segmento(itau::SegmentoJ52(c_), false);
                lotes.Segmento(itau::SegmentoB(c_), true);
                break;
            case TForma::O:
                c_.TipoLote = "O";
                lotes.Segmento(itau::SegmentoO(c_), true);
                break;
            case TForma::NB:
                c_.TipoLote = TipoLoteTributo(mod);
                c_.SomaAcrescimosLote += c_.Acrescimos;
                if (mod == "25") c_.SomaDescontosLote += c_.Descontos;
                lotes.Segmento(itau::SegmentoN(c_), false);
                lotes.Segmento(itau::SegmentoBTributo(c_), true);
                break;
            case TForma::Nenhuma:
                break;
        }
        c_.SomaLote += c_.V;
    }

    TContextoRemessa& run_;
    TF_Enviar_Pagamento_Banco& pag_;
    TF_Enviar_Pagamento_Banco_Senha& senha_;
    TContextoItau c_;
    TForma forma_ = TForma::Nenhuma;
};

}  // namespace

void GeraPagamentoEletronicoItau(TF_Enviar_Pagamento_Banco& pagamento, TF_Enviar_Pagamento_Banco_Senha& senha) {
    TOpcoesRemessa opcoes;
    opcoes.Programa = "7990";
    opcoes.MensagemModalidade = "Modalidade de pagamento inválida ou não preenchida!";
    opcoes.SemItens = TTesteSemItens::Nenhum;
    opcoes.ChecaItem = ChecaItemItau;
    opcoes.EscreveRegistros = [](TContextoRemessa& run) { TEscritorItau(run).Escreve(); };
    ExecutaRemessa(pagamento, senha, opcoes);
}
