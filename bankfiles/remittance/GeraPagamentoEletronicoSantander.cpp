#include "bankfiles/remittance/GeraPagamentoEletronicoSantander.h"

#include <cmath>
#include <vector>

#include "bankfiles/remittance/GeraPagamentoEletronicoItau.h"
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

namespace santander {
namespace {

using Ctx = TContextoSantander;
using Reg = layout::Registro<Ctx>;
using Fonte = std::function<std::string(Ctx&)>;
using layout::N;
using layout::NC;
using layout::X;
using layout::XC;
using namespace remessa::contexto;
constexpr remessa::TJunta<Ctx> Junta{};
namespace padrao = cnab240::padrao;
const auto kBanco = padrao::Banco<Ctx>("033");

Fonte ItemTrim(const char* nome) {
    return [nome](Ctx& c) { return core::text::Trim(Item(c, nome)); };
}
Fonte ParamCampo(const char* nome) {
    return [nome](Ctx& c) { return Param(c, nome); };
}
// Columns 1-17 of a detail segment.
Reg InicioSegmento(const char* segmento) {
    return Junta({padrao::InicioDetalhe<Ctx>(kBanco, segmento), {NC<Ctx>(15, 15, "0"), NC<Ctx>(16, 17, "00")}});
}

// Company columns 18-102 shared by the file and lot headers: the agreement and both digits
// are the bank's.
Reg Empresa() {
    return padrao::Com<Ctx>(
        padrao::Empresa<Ctx>(N<Ctx>(33, 52, ParamCampo("CODIGO_CONVENIO_SANTANDER"))),
        {N<Ctx>(58, 58, [](Ctx& c) { return remessa::MaiusculasAZ(PrimeirosCaracteres(Param(c, "DIGITO_AGENCIA"), 1)); }),
         N<Ctx>(71, 71, [](Ctx& c) { return remessa::MaiusculasAZ(PrimeirosCaracteres(Param(c, "DIGITO_CONTA"), 1)); }),
         XC<Ctx>(72, 72)});
}

const Reg& RegHeaderArquivo() {
    static const Reg r = padrao::Com<Ctx>(
        padrao::HeaderArquivo<Ctx>(kBanco),
        Junta({Empresa(), {XC<Ctx>(103, 132, "Banco Santander"), NC<Ctx>(164, 166, "060"), NC<Ctx>(167, 171, "00000")}}));
    return r;
}

const Reg& RegHeaderLote() {
    // the lot's own form of payment, when the modality has one, in the modality's place
    static const Reg r = padrao::Com<Ctx>(
        padrao::HeaderLote<Ctx>(kBanco, N<Ctx>(14, 16, [](Ctx& c) { return c.VersaoLeiaute; })),
        Junta({Empresa(),
               {N<Ctx>(12, 13,
                       [](Ctx& c) { return core::text::Trim(c.FormaPagamento).empty() ? Modalidade(c) : c.FormaPagamento; }),
                NC<Ctx>(173, 177, "00000")}}));
    return r;
}

const Reg& RegSegmentoA() {
    static const Reg r = padrao::Com<Ctx>(
        padrao::SegmentoA<Ctx>(kBanco),
        {N<Ctx>(18, 20, ItemTrim("CODIGO_COMPENSACAO")), N<Ctx>(21, 23, ItemTrim("CODIGO_BANCO_FORNECEDOR")),
         N<Ctx>(24, 28, ItemPrim("CODIGO_AGENCIA_FORNECEDOR", 5)), XC<Ctx>(29, 29),
         N<Ctx>(30, 41, ItemPrim("CONTA_CORRENTE", 12)), N<Ctx>(120, 134, Centavos(&Ctx::Bruto, 15)),
         N<Ctx>(135, 154, [](Ctx& c) { return Item(c, "NOSSO_NUMERO"); }), N<Ctx>(163, 177, Centavos(&Ctx::Bruto, 15)),
         X<Ctx>(178, 217, ItemPrim("OBSERVACAO_PAGFOR", 40))});
    return r;
}

const Reg& RegSegmentoB() {
    static const Reg r = padrao::Com<Ctx>(
        padrao::SegmentoB<Ctx>(kBanco),
        {X<Ctx>(126, 127, [](Ctx& c) { return remessa::MaiusculasAZ(Item(c, "UF_FORNECEDOR")); }),
         N<Ctx>(136, 150, Centavos(&Ctx::V, 15)), N<Ctx>(196, 210, ItemCentavos("MULTA", 15)),
         N<Ctx>(211, 214, [](Ctx& c) { return core::text::FormatDateTime("hhnn", c.Agora); }), XC<Ctx>(215, 225),
         NC<Ctx>(226, 229, "0183"), NC<Ctx>(230, 230, "0"), XC<Ctx>(231, 240)});
    return r;
}

// The agreement code is 13 to 20 characters long; its last nine (the company's own
// agreement number) are what fits the field.
std::string ConvenioNove(Ctx& c) {
    const std::string conv = Param(c, "CODIGO_CONVENIO_SANTANDER");
    const int n = ComprimentoCaracteres(conv);
    return n > 9 ? core::text::Copy(conv, n - 8, 9) : conv;
}

const Reg& RegSegmentoI() {
    static const Reg r = Junta(
        {InicioSegmento("I"),
         {XC<Ctx>(18, 32),
          X<Ctx>(33, 72, [](Ctx& c) { return PrimeirosCaracteres(Param(c, "RAZAO_SOCIAL_EMPRESA"), 40); }, true),
          X<Ctx>(73, 112, [](Ctx&) { return RemoveAcentos("OCT identificada"); }), N<Ctx>(113, 127, Centavos(&Ctx::V, 15)),
          N<Ctx>(128, 135, DataPagamentoRun()), X<Ctx>(136, 155, ItemPrim("SEQUENCIAL_ITEM_PAGAMENTO", 20), true),
          N<Ctx>(156, 175, ParamCampo("IDENTIFICACAO_EMPRESA")), N<Ctx>(176, 184, ConvenioNove), XC<Ctx>(185, 240)}});
    return r;
}

const Reg& RegSegmentoJ() {
    static const Reg r = padrao::Com<Ctx>(
        padrao::SegmentoJ<Ctx>(kBanco, N<Ctx>(18, 61, ItemPrim("CODIGO_BARRA_BOLETO", 44)),
                               {ItemData("DATA_VENCIMENTO_SEM_FORMATO"), Centavos(&Ctx::V, 15), layout::Const<Ctx>("0"),
                                layout::Const<Ctx>("0"), ItemData("DATA_PAGAMENTO_SEM_FORMATO"), Centavos(&Ctx::Bruto, 15)}),
        {X<Ctx>(62, 91, ItemPrim("RAZAO_SOCIAL_FAVORECIDO", 30)), N<Ctx>(168, 182, Centavos(&Ctx::V, 15)),
         N<Ctx>(203, 222, ParamCampo("IDENTIFICACAO_EMPRESA"))});
    return r;
}

const Reg& RegSegmentoJ52() {
    static const Reg r = padrao::SegmentoJ52<Ctx>(ParamCampo("CODIGO_BANCO"));
    return r;
}

const Reg& RegSegmentoO() {
    static const Reg r = padrao::Com<Ctx>(
        padrao::SegmentoO<Ctx>(kBanco, N<Ctx>(18, 61, ItemPrim("CODIGO_BARRA_BOLETO", 44)), Centavos(&Ctx::Bruto, 15)),
        {X<Ctx>(62, 91, ItemPrim("NOME_CONTRIBUINTE", 30)), N<Ctx>(100, 107, DataPagamentoRun()),
         N<Ctx>(143, 162, ParamCampo("IDENTIFICACAO_EMPRESA"))});
    return r;
}

// ---- segment N: columns 1-110 shared, 111-230 by tax, 231-240 blank

Reg ComumN() {
    return Junta({InicioSegmento("N"),
                  {X<Ctx>(18, 37, ItemPrim("SEQUENCIAL_ITEM_PAGAMENTO", 20), true),
                   N<Ctx>(38, 57, ParamCampo("IDENTIFICACAO_EMPRESA")), X<Ctx>(58, 87, ItemPrim("NOME_CONTRIBUINTE", 30)),
                   N<Ctx>(88, 95, DataPagamentoRun()), N<Ctx>(96, 110, Centavos(&Ctx::Bruto, 15))}});
}
// Columns 111-132: revenue code, contributor kind and id.
Reg Contribuinte(bool tipoSoDigitos) {
    return {X<Ctx>(111, 116, ItemPrim("CODIGO_RECEITA_TRIBUTO", 6)),
            N<Ctx>(117, 118, tipoSoDigitos ? Fonte(ItemDigitos("TIPO_CONTRIBUINTE", 2)) : Fonte(ItemPrim("TIPO_CONTRIBUINTE", 2))),
            N<Ctx>(119, 132, ItemDigitos("ID_CONTRIBUINTE", 14))};
}
Reg Fim() { return {XC<Ctx>(231, 240)}; }

const Reg& RegGps() {
    static const Reg r = Junta({ComumN(), Contribuinte(true),
                                {NC<Ctx>(133, 134, "17"), N<Ctx>(135, 140, ItemPrim("EXERCICIO", 6)),
                                 N<Ctx>(141, 155, Centavos(&Ctx::Bruto, 15)), N<Ctx>(156, 170, Centavos(&Ctx::Acrescimos, 15)),
                                 NC<Ctx>(171, 185, std::string(15, '0')), XC<Ctx>(186, 230)},
                                Fim()});
    return r;
}

const Reg& RegDarf() {
    static const Reg r = Junta({ComumN(), Contribuinte(false),
                                {NC<Ctx>(133, 134, "16"), N<Ctx>(135, 142, DataPagamentoRun()),
                                 N<Ctx>(143, 159, ItemPrim("NUMERO_REFERENCIA_TRIBUTO", 17)),
                                 N<Ctx>(160, 174, Centavos(&Ctx::Bruto, 15)), NC<Ctx>(175, 189, std::string(15, '0')),
                                 N<Ctx>(190, 204, Centavos(&Ctx::Acrescimos, 15)),
                                 N<Ctx>(205, 212, ItemData("DATA_VENCIMENTO_SEM_FORMATO")), XC<Ctx>(213, 230)},
                                Fim()});
    return r;
}

// V as a share of the gross revenue, in hundredths of a percent; the checks refuse a
// missing revenue before anything is written.
std::string PercentualSimples(Ctx& c) {
    const double receita = Valor(c.Item, "VALOR_RECEITA_BRUTA_ACUMULADA");
    if (receita == 0) throw core::Exception("Receita bruta acumulada não informada");
    return core::text::FormatFloat("0000000", std::nearbyint(c.V / receita * 10000));
}

const Reg& RegDarfSimples() {
    static const Reg r = Junta({ComumN(), Contribuinte(false),
                                {NC<Ctx>(133, 134, "18"), N<Ctx>(135, 142, DataPagamentoRun()),
                                 N<Ctx>(143, 157, ItemCentavos("VALOR_RECEITA_BRUTA_ACUMULADA", 15)),
                                 X<Ctx>(158, 164, PercentualSimples), N<Ctx>(165, 179, Centavos(&Ctx::Bruto, 15)),
                                 N<Ctx>(180, 194, ItemCentavos("MULTA", 15)), N<Ctx>(195, 209, ItemCentavos("VALOR_MORA", 15)),
                                 XC<Ctx>(210, 230)},
                                Fim()});
    return r;
}

const Reg& RegGare() {
    static const Reg r = Junta(
        {ComumN(), Contribuinte(false),
         {X<Ctx>(133, 134, [](Ctx& c) { return Modalidade(c); }), N<Ctx>(135, 142, ItemData("DATA_VENCIMENTO_SEM_FORMATO")),
          N<Ctx>(143, 154, ItemDigitos("INSCRICAO_ESTADUAL_TRIBUTO", 12)), N<Ctx>(155, 167, ItemDigitos("CODIGO_DIVIDA_ATIVA", 13)),
          N<Ctx>(168, 173, ItemPrim("EXERCICIO", 6)), N<Ctx>(174, 186, ItemDigitos("NUMERO_PARCELA_NOTIFICACAO", 13)),
          N<Ctx>(187, 201, Centavos(&Ctx::Bruto, 15)), N<Ctx>(202, 215, ItemCentavos("VALOR_MORA", 14)),
          N<Ctx>(216, 229, ItemCentavos("MULTA", 14)), XC<Ctx>(230, 230)},
         Fim()});
    return r;
}

const Reg& RegVeiculo() {
    static const Reg r = Junta(
        {ComumN(), Contribuinte(false),
         {N<Ctx>(133, 134, [](Ctx& c) { return SomenteNumeros(Modalidade(c)); }), N<Ctx>(135, 138, ItemPrim("EXERCICIO", 4)),
          N<Ctx>(139, 147, ItemDigitos("RENAVAM", 9)), X<Ctx>(148, 149, ItemPrim("UNIDADE_FEDERATIVA", 2)),
          N<Ctx>(150, 154, ItemDigitos("CODIGO_MUNICIPIO", 5)), N<Ctx>(155, 161, ItemDigitos("PLACA", 7)),
          X<Ctx>(162, 162,
                 [](Ctx& c) {
                     if (core::text::Trim(Modalidade(c)) == "25")
                         return PrimeirosCaracteres(Item(c, "NUMERO_PARCELA_NOTIFICACAO"), 1);
                     return std::string("5");
                 }),
          X<Ctx>(163, 230,
                 [](Ctx& c) {
                     const std::string renavam =
                         Completa_Zeros(PrimeirosCaracteres(SomenteNumeros(Item(c, "NOVO_RENAVAM")), 12), 12);
                     if (core::text::Trim(Modalidade(c)) == "26") return "1" + renavam;
                     return renavam;
                 })},
         Fim()});
    return r;
}

const Reg& RegTrailerLote() {
    static const Reg r = padrao::TrailerLote<Ctx>(kBanco);
    return r;
}

const Reg& RegTrailerArquivo() {
    static const Reg r =
        padrao::Com<Ctx>(padrao::TrailerArquivo<Ctx>(kBanco, &Ctx::QtdeRegistros), {XC<Ctx>(30, 240)});
    return r;
}

}  // namespace

std::string HeaderArquivo(TContextoSantander& c) { return layout::Preenche(RegHeaderArquivo(), c); }
std::string HeaderLote(TContextoSantander& c) { return layout::Preenche(RegHeaderLote(), c); }
std::string SegmentoA(TContextoSantander& c) { return layout::Preenche(RegSegmentoA(), c); }
std::string SegmentoB(TContextoSantander& c) { return layout::Preenche(RegSegmentoB(), c); }
std::string SegmentoI(TContextoSantander& c) { return layout::Preenche(RegSegmentoI(), c); }
std::string SegmentoJ(TContextoSantander& c) { return layout::Preenche(RegSegmentoJ(), c); }
std::string SegmentoJ52(TContextoSantander& c) { return layout::Preenche(RegSegmentoJ52(), c); }
std::string SegmentoO(TContextoSantander& c) { return layout::Preenche(RegSegmentoO(), c); }
std::string TrailerLote(TContextoSantander& c) { return layout::Preenche(RegTrailerLote(), c); }
std::string TrailerArquivo(TContextoSantander& c) { return layout::Preenche(RegTrailerArquivo(), c); }

std::string SegmentoN(TContextoSantander& c) {
    const std::string mod = Modalidade(c);
    if (mod == "17") return layout::Preenche(RegGps(), c);
    if (mod == "16") return layout::Preenche(RegDarf(), c);
    if (mod == "18") return layout::Preenche(RegDarfSimples(), c);
    if (mod == "22" || mod == "23" || mod == "24") return layout::Preenche(RegGare(), c);
    return layout::Preenche(RegVeiculo(), c);
}

std::string ChecaRegistros() {
    const std::vector<std::pair<const char*, const Reg*>> todos = {
        {"header do arquivo", &RegHeaderArquivo()}, {"header do lote", &RegHeaderLote()},
        {"segmento A", &RegSegmentoA()},            {"segmento B", &RegSegmentoB()},
        {"segmento I", &RegSegmentoI()},            {"segmento J", &RegSegmentoJ()},
        {"segmento J-52", &RegSegmentoJ52()},       {"segmento O", &RegSegmentoO()},
        {"segmento N GPS", &RegGps()},              {"segmento N DARF", &RegDarf()},
        {"segmento N DARF Simples", &RegDarfSimples()}, {"segmento N GARE", &RegGare()},
        {"segmento N veículos", &RegVeiculo()},     {"trailer do lote", &RegTrailerLote()},
        {"trailer do arquivo", &RegTrailerArquivo()}};
    return layout::ChecaTodos(todos, 240);
}

}  // namespace santander

namespace {

using santander::TContextoSantander;

enum class TForma { AB, I, JJ52, NB, O, Nenhuma };

struct TLoteSantander {
    TForma Forma;
    const char* Versao;
};

TLoteSantander FormaDaModalidade(const std::string& mod) {
    for (const char* m : {"01", "03", "05", "10", "20"})
        if (mod == m) return {TForma::AB, "031"};
    if (mod == "35") return {TForma::I, "030"};
    if (mod == "30" || mod == "31") return {TForma::JJ52, "030"};
    for (const char* m : {"16", "17", "18", "22", "23", "24", "25", "26", "27"})
        if (mod == m) return {TForma::NB, "010"};
    if (mod == "11") return {TForma::O, "010"};
    return {TForma::Nenhuma, ""};
}

void ChecaItemSantander(TContextoRemessa&, db::DataSet& item, const std::string&) {
    const bool aceita = FormaDaModalidade(item.FieldByName("MODALIDADE_PAGAMENTO").AsString()).Forma != TForma::Nenhuma;
    itau::ChecaItemLeiauteItau(item, aceita, "Santander");
}

class TEscritorSantander {
public:
    explicit TEscritorSantander(TContextoRemessa& run) : run_(run), pag_(run.Pagamento), senha_(run.Senha) {}

    void Escreve() {
        IniciaTotaisRemessa(senha_, pag_.Q_Arquivo);
        c_.Liga(run_);

        cnab240::TRegistrosCnab240 r;
        r.HeaderArquivo = [this] { return santander::HeaderArquivo(c_); };
        // Only a lot with an item it can write gets a header.
        r.MomentoHeaderLote = cnab240::TMomentoHeaderLote::NoPrimeiroItem;
        r.HeaderLote = [this] {
            c_.VersaoLeiaute = forma_.Versao;
            c_.FormaPagamento = forma_.Forma == TForma::I ? "35" : pag_.Q_Lote.FieldByName("MODALIDADE_PAGAMENTO").AsString();
            return santander::HeaderLote(c_);
        };
        r.TrailerLote = [this] { return santander::TrailerLote(c_); };
        r.TrailerArquivo = [this] {
            c_.QtdeRegistros = senha_.QtdeRegistros;
            return santander::TrailerArquivo(c_);
        };
        r.FiltraItens = cnab240::FiltroFinalidadeModalidade;
        r.AoIniciarLote = [this] {
            forma_ = FormaDaModalidade(pag_.Q_Lote.FieldByName("MODALIDADE_PAGAMENTO").AsString());
        };
        r.AceitaItem = [this] { return forma_.Forma != TForma::Nenhuma; };  // else refused by the item checks
        r.EscreveItem = [this](cnab240::TLotesCnab240& lotes) { EscreveItem(lotes); };
        cnab240::TLotesCnab240(run_, c_, std::move(r)).Escreve();
    }

private:
    void EscreveItem(cnab240::TLotesCnab240& lotes) {
        const auto v = itau::CalculaValorPagamentoItau(pag_.Q_Arquivo, run_.DataPagamento, core::Clock::Today());
        c_.Bruto = pag_.Q_Arquivo.FieldByName("VALOR_BRUTO").AsFloat();
        c_.Acrescimos = v.ValorDespesas + v.ValorMora;
        c_.V = v.ValorPagamento;
        senha_.ValorGerado += c_.Bruto;
        switch (forma_.Forma) {
            case TForma::AB:
                lotes.Segmento(santander::SegmentoA(c_), false);
                lotes.Segmento(santander::SegmentoB(c_), true);
                break;
            case TForma::I:
                lotes.Segmento(santander::SegmentoI(c_), true);
                break;
            case TForma::JJ52:
                lotes.Segmento(santander::SegmentoJ(c_), false);
                lotes.Segmento(santander::SegmentoJ52(c_), true);
                break;
            case TForma::NB:
                lotes.Segmento(santander::SegmentoN(c_), false);
                lotes.Segmento(santander::SegmentoB(c_), true);
                break;
            case TForma::O:
                lotes.Segmento(santander::SegmentoO(c_), true);
                break;
            case TForma::Nenhuma:
                break;
        }
        c_.SomaLote += c_.Bruto;
    }

    TContextoRemessa& run_;
    TF_Enviar_Pagamento_Banco& pag_;
    TF_Enviar_Pagamento_Banco_Senha& senha_;
    TContextoSantander c_;
    TLoteSantander forma_{TForma::Nenhuma, ""};
};

}  // namespace

void GeraPagamentoEletronicoSantander(TF_Enviar_Pagamento_Banco& pagamento, TF_Enviar_Pagamento_Banco_Senha& senha) {
    TOpcoesRemessa opcoes;
    opcoes.Programa = "7990";
    opcoes.Extensao = ".TXT";
    opcoes.MensagemGerado = " gerado!";
    opcoes.SemItens = TTesteSemItens::Nenhum;
    opcoes.ChecaItem = ChecaItemSantander;
    opcoes.EscreveRegistros = [](TContextoRemessa& run) { TEscritorSantander(run).Escreve(); };
    ExecutaRemessa(pagamento, senha, opcoes);
}
