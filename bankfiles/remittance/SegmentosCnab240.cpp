#include "bankfiles/remittance/SegmentosCnab240.h"

#include <cmath>
#include <utility>

#include "bankfiles/remittance/FontesRemessa.h"
#include "bankfiles/remittance/Layout.h"
#include "bankfiles/remittance/RegistrosCnab240.h"
#include "bankfiles/remittance/Remessa.h"
#include "bankfiles/remittance/TextoRemessa.h"
#include "framework/Funcoes.h"
#include "bankfiles/remittance/EnviarPagamentoBanco.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"

namespace cnab240 {
namespace {

using Ctx = TContextoCnab240;
using Reg = layout::Registro<Ctx>;
using Fonte = std::function<std::string(Ctx&)>;
using layout::N;
using layout::NC;
using layout::X;
using layout::XC;
namespace text = core::text;
using namespace remessa::contexto;
using remessa::Em;
constexpr remessa::TJunta<Ctx> Junta{};
namespace padrao = cnab240::padrao;

std::string Texto(db::DataSet* ds, const char* nome) { return remessa::Texto(*ds, nome); }
double Numero(db::DataSet* ds, const char* nome) { return remessa::Numero(*ds, nome); }
bool Bradesco(Ctx& c) { return c.Perfil == TPerfil::Bradesco; }
bool Pix(Ctx& c) {
    const std::string m = Modalidade(c);
    return m == "45" || m == "47";
}
int64_t Inteiro(const std::string& texto) {
    int64_t v = 0;
    return text::TryStrToInt(text::Trim(texto), v) ? v : -1;
}
// Upper case without accents; the length is kept.
std::string Plano(const std::string& s) { return MaiusculasSemAcento(s); }
std::string Data(core::DateTime d) { return FormataDataRemessa(d, "DDMMYYYY"); }
std::string ItemData(Ctx& c, const char* nome) { return Data(c.Item->FieldByName(nome).AsDateTime()); }

// ---- sources

// Accents removed, first n, upper case; the fields declared upper case instead upper-case
// first (a-z only) and then remove the accents, as the layout's texts were written.
Fonte ItemPlano(const char* nome, int n) {
    return [nome, n](Ctx& c) { return Plano(PrimeirosCaracteres(RemoveAcentos(Item(c, nome)), n)); };
}
Fonte ItemCentavos(const char* nome, int n) {
    return [nome, n](Ctx& c) { return ValorCentavos(Numero(c.Item, nome), n); };
}
Fonte ItemDataF(const char* nome) {
    return [nome](Ctx& c) { return ItemData(c, nome); };
}
Fonte Centavos(double TValoresCnab240::*membro, int n) {
    return [membro, n](Ctx& c) { return ValorCentavos(c.Valores.*membro, n); };
}

// The item reference the bank returns: kind and key.
std::string Referencia(Ctx& c) {
    return Completa_Brancos(text::Trim(Item(c, "TIPO") + Item(c, "SEQUENCIAL_ITEM_PAGAMENTO")), 20);
}

std::string Banco(Ctx& c) { return Bradesco(c) ? std::string("237") : Param(c, "CODIGO_BANCO"); }


const Reg& RegHeaderArquivo() {
    static const Reg r = padrao::Com<Ctx>(
        padrao::HeaderArquivo<Ctx>(Banco),
        {X<Ctx>(103, 132,
                [](Ctx& c) { return Bradesco(c) ? std::string("BANCO BRADESCO") : PrimeirosCaracteres(Param(c, "BANCO"), 30); },
                true),
         N<Ctx>(164, 166, [](Ctx& c) { return Bradesco(c) ? std::string("089") : Param(c, "VERSAO_LEIAUTE_ARQUIVO_PAGFOR"); }),
         N<Ctx>(167, 171, [](Ctx& c) { return Bradesco(c) ? std::string("01600") : Param(c, "DENSIDADE_GRAVACAO_PAGFOR"); }),
         X<Ctx>(172, 191, [](Ctx& c) { return std::string(Numero(c.Pagamento, "REMESSA_PIX") == 1 ? "PIX" : ""); })});
    return r;
}

// Layout version of a lot by its modality.
std::string VersaoLote(Ctx& c) {
    const std::string m = Modalidade(c);
    if (Bradesco(c)) {
        if (Em(m, {"01", "02", "03", "41", "43", "44", "45", "47"})) return "045";
    } else if (Em(m, {"01", "02", "03", "05", "41", "43", "44", "45", "47"})) {
        if (Inteiro(Param(c, "CODIGO_BANCO")) == 41) return Completa_Zeros(Param(c, "VERSAO_LEIAUTE_ARQUIVO_PAGFOR"), 3);
        return "045";
    }
    if (m == "30" || m == "31") return "040";
    if (Em(m, {"11", "16", "17", "18", "21", "22", "23", "24"})) return "012";
    return {};  // the item checks refuse the lots of any other modality
}

const Reg& RegHeaderLote() {
    static const Reg r = padrao::Com<Ctx>(
        padrao::HeaderLote<Ctx>(Banco, N<Ctx>(14, 16, VersaoLote)),
        {X<Ctx>(33, 52,
                [](Ctx& c) {
                    const std::string convenio = PrimeirosCaracteres(Param(c, "CODIGO_CONVENIO_PAGAMENTO"), 9);
                    return Bradesco(c) ? convenio : Completa_Zeros(convenio, 9);
                }),
         X<Ctx>(223, 224, [](Ctx& c) {
             const bool credito = Em(Modalidade(c), {"01", "02", "03", "05", "41", "43", "44", "45", "47"});
             return std::string(Bradesco(c) || credito ? "01" : "");
         })});
    return r;
}

// ---- segment A

std::string CompensacaoBradesco(Ctx& c) {
    const std::string m = Modalidade(c);
    if (m == "45" || m == "47") return "009";
    if (Inteiro(Item(c, "CODIGO_BANCO_FORNECEDOR")) == 237) return "000";
    if (m == "03") return "700";
    if (Em(m, {"41", "43", "44"})) return "018";
    return "000";
}

// Blank for a PIX lot, which names no account.
Fonte SemPix(Fonte fonte) {
    return [f = std::move(fonte)](Ctx& c) { return Pix(c) ? std::string() : f(c); };
}

const Reg& RegSegmentoA() {
    static const Reg r = padrao::Com<Ctx>(
        padrao::SegmentoA<Ctx>(Banco),
        {N<Ctx>(18, 20, [](Ctx& c) { return Bradesco(c) ? CompensacaoBradesco(c) : Item(c, "CODIGO_COMPENSACAO"); }),
         X<Ctx>(21, 23, SemPix([](Ctx& c) { return Completa_Zeros(Item(c, "CODIGO_BANCO_FORNECEDOR"), 3); })),
         X<Ctx>(24, 28, SemPix([](Ctx& c) { return Completa_Zeros(Item(c, "CODIGO_AGENCIA_FORNECEDOR"), 5); })),
         X<Ctx>(29, 29, SemPix([](Ctx& c) { return PrimeirosCaracteres(Item(c, "DIGITO_AGENCIA_FORNECEDOR"), 1); })),
         X<Ctx>(30, 41, SemPix([](Ctx& c) { return Completa_Zeros(Item(c, "CONTA_CORRENTE"), 12); })),
         X<Ctx>(42, 42, SemPix([](Ctx& c) { return padrao::DigitoConta(c, 1); })),
         X<Ctx>(43, 43, SemPix([](Ctx& c) { return padrao::DigitoConta(c, 2); })),
         X<Ctx>(74, 93, Referencia), N<Ctx>(94, 101, DataPagamentoRun()),
         X<Ctx>(178, 217, [](Ctx& c) { return Bradesco(c) && Pix(c) ? Item(c, "INFORMACAO_PIX") : std::string(); }),
         X<Ctx>(218, 219,
                [](Ctx& c) {
                    if (!Bradesco(c)) return Completa_Zeros(Item(c, "COMP_TIPO_SERVICO"), 2);
                    return Modalidade(c) == "03" ? Completa_Zeros(Item(c, "FINALIDADE_DOC"), 2) : std::string();
                }),
         X<Ctx>(220, 224,
                [](Ctx& c) {
                    if (Bradesco(c) && !Em(Modalidade(c), {"41", "43", "44"})) return std::string();
                    return Completa_Zeros(Item(c, "FINALIDADE_DOC"), 5);
                }),
         X<Ctx>(225, 226, [](Ctx& c) {
             const bool comTipo =
                 Bradesco(c) ? Em(Modalidade(c), {"03", "41", "43", "44"}) : Em(Modalidade(c), {"41", "43"});
             if (!comTipo) return std::string();
             const std::string tipo = Item(c, "TIPO_CONTA_TITULO_PAGAR");
             return std::string(tipo == "02" || tipo == "12" ? "PP" : "CC");
         })});
    return r;
}

// ---- segment B: columns 63-127 and 128-226 are the address and the amounts, which the
// Bradesco PIX records replace as a whole.

const Reg& RegEnderecoB() {
    static const Reg r = padrao::Faixa(padrao::SegmentoB<Ctx>(Banco), 63, 127);
    return r;
}

const Reg& RegValoresB() {
    static const Reg r = padrao::Faixa(
        padrao::Com<Ctx>(padrao::SegmentoB<Ctx>(Banco), {N<Ctx>(166, 180, Centavos(&TValoresCnab240::Deducao, 15))}), 128,
        226);
    return r;
}

const Reg& RegSegmentoB() {
    static const Reg r = padrao::Com<Ctx>(
        padrao::SegmentoB<Ctx>(Banco),
        {X<Ctx>(15, 17, [](Ctx& c) { return Bradesco(c) && Pix(c) ? Item(c, "TIPO_CHAVE") : std::string(); }),
         X<Ctx>(33, 62,
                [](Ctx& c) {
                    if (Bradesco(c) && Modalidade(c) == "47") return Item(c, "PIX_QRCODE");
                    return Plano(PrimeirosCaracteres(RemoveAcentos(Item(c, "ENDERECO_FORNECEDOR")), 30));
                }),
         X<Ctx>(63, 127,
                [](Ctx& c) {
                    return Bradesco(c) && Pix(c) ? Item(c, "INFORMACAO_PIX") : layout::Preenche(RegEnderecoB(), c);
                }),
         X<Ctx>(128, 226,
                [](Ctx& c) {
                    return Bradesco(c) && Pix(c) ? Item(c, "CHAVE_PIX") : layout::Preenche(RegValoresB(), c);
                }),
         X<Ctx>(227, 240, [](Ctx& c) { return Bradesco(c) ? std::string() : std::string("000000"); })});
    return r;
}

// ---- segments J and J-52

const Reg& RegSegmentoJ() {
    static const Reg r = padrao::Com<Ctx>(
        padrao::SegmentoJ<Ctx>(Banco, X<Ctx>(18, 61, CodigoBarras),
                               {ItemDataF("DATA_VENCIMENTO_ORIGINAL"), Centavos(&TValoresCnab240::Nominal, 15),
                                Centavos(&TValoresCnab240::Deducao, 15), Centavos(&TValoresCnab240::Acrescimo, 15),
                                DataPagamentoRun(), ItemCentavos("VALOR_BRUTO", 15)}),
        {X<Ctx>(183, 202, Referencia), N<Ctx>(223, 224, [](Ctx& c) { return Item(c, "CODIGO_INDICE"); })});
    return r;
}

const Reg& RegSacadorJ52() {
    static const Reg r = padrao::Faixa(padrao::SegmentoJ52<Ctx>(Banco), 132, 240);
    return r;
}

const Reg& RegSegmentoJ52() {
    static const Reg r = padrao::Com<Ctx>(
        padrao::SegmentoJ52<Ctx>(Banco),
        {N<Ctx>(16, 17, [](Ctx& c) { return std::string(Pix(c) ? "01" : "00"); }),
         X<Ctx>(132, 240, [](Ctx& c) {
             if (!Pix(c)) return layout::Preenche(RegSacadorJ52(), c);
             if (Modalidade(c) == "45") return std::string();
             return Completa_Brancos(Item(c, "PIX_QRCODE"), 79) + Completa_Brancos(Item(c, "CHAVE_PIX"), 30);
         })});
    return r;
}

// ---- segments O and W

const Reg& RegSegmentoO() {
    static const Reg r = padrao::Com<Ctx>(
        padrao::SegmentoO<Ctx>(Banco, X<Ctx>(18, 61, ItemPlano("CODIGO_BARRA_BOLETO", 44)), ItemCentavos("VALOR_BRUTO", 15)),
        {N<Ctx>(92, 99, ItemDataF("DATA_VENCIMENTO_BOLETO")), N<Ctx>(100, 107, ItemDataF("DATA_PAGAMENTO_BOLETO")),
         X<Ctx>(123, 142, Referencia)});
    return r;
}

const Reg& RegSegmentoW() {
    static const Reg r = padrao::Com<Ctx>(
        padrao::SegmentoW<Ctx>([](Ctx& c) { return PrimeirosCaracteres(Texto(c.Pagamento, "CODIGO_BANCO"), 3); }),
        {N<Ctx>(179, 187, ItemPrim("NUMERO_LACRE_CONECT_SOCIAL", 9)), N<Ctx>(188, 189, ItemPrim("DIGITO_LACRE_CONECT_SOCIAL", 2)),
         XC<Ctx>(190, 228)});
    return r;
}

const Reg& RegSegmentoWBradesco() {
    static const Reg r = padrao::SegmentoW<Ctx>(Banco);
    return r;
}

// ---- segment N: frame 1-110 and 231-240, the tax block by modality

// The tax block of columns 111-230 in its segment N.
Reg SegmentoNCom(Reg tributo) {
    return padrao::SegmentoN<Ctx>(Banco, X<Ctx>(18, 37, Referencia), DataPagamentoRun(), ItemCentavos("VALOR_BRUTO", 15),
                                  Junta({padrao::Contribuinte<Ctx>(layout::Picture::X), std::move(tributo)}));
}

const Reg& RegDarf() {
    static const Reg r = SegmentoNCom(padrao::TributoDarf<Ctx>(layout::Picture::X));
    return r;
}

const Reg& RegGps() {
    static const Reg r = SegmentoNCom(padrao::TributoGps<Ctx>());
    return r;
}

// VALOR_BRUTO as a share of the gross revenue, in hundredths of a percent; the item checks
// refuse a missing revenue before anything is written.
std::string PercentualSimples(Ctx& c) {
    const double receita = Numero(c.Item, "VALOR_RECEITA_BRUTA_ACUMULADA");
    if (receita == 0) throw core::Exception("Receita bruta acumulada não informada");
    return text::FormatFloat("0000000", std::nearbyint(Numero(c.Item, "VALOR_BRUTO") / receita * 10000));
}

const Reg& RegDarfSimples() {
    static const Reg r = SegmentoNCom(padrao::TributoDarfSimples<Ctx>(N<Ctx>(158, 164, PercentualSimples)));
    return r;
}

const Reg& RegDarj() {
    static const Reg r = SegmentoNCom(padrao::TributoDarj<Ctx>());
    return r;
}

const Reg& RegGare() {
    static const Reg r = SegmentoNCom(padrao::TributoGare<Ctx>());
    return r;
}

// ---- trailers

const Reg& RegTrailerLote() {
    static const Reg r = padrao::TrailerLote<Ctx>(Banco);
    return r;
}

const Reg& RegTrailerArquivo() {
    static const Reg r = padrao::TrailerArquivo<Ctx>(Banco, &Ctx::QtdeRegistrosArquivo);
    return r;
}

bool TemDiaAte(db::DataSet& item, const char* coluna, double limite) {
    auto& f = item.FieldByName(coluna);
    return !f.IsNull() && std::floor(f.AsFloat()) >= limite;
}

}  // namespace

TValoresCnab240 CalculaValoresCnab240(db::DataSet& item, core::DateTime dataPagamento, core::DateTime hoje) {
    TValoresCnab240 v;
    auto num = [&](const char* nome) { return remessa::Numero(item, nome); };
    const double bruto = num("VALOR_BRUTO");
    if (item.FieldByName("TIPO").AsString() == "D") {
        const double pagamento = std::floor(dataPagamento.Value());
        const double dia = std::floor(hoje.Value());
        v.Acrescimo = num("DESPESAS") + num("TAXA_BOLETO") + num("VALOR_MORA") + num("MULTA");
        v.Deducao = num("ABATIMENTO");
        if (TemDiaAte(item, "DATA_DESCONTO1", pagamento))
            v.Deducao += item.FieldByName("TIPO_DESCONTO").AsString() == "P" ? bruto * num("DESCONTO") / 100 : num("DESCONTO");
        const double vencimento = std::floor(num("DATA_VENCIMENTO_ORIGINAL"));
        if (TemDiaAte(item, "DATA_VENCIMENTO_ORIGINAL", pagamento) && vencimento > dia)
            v.Deducao += num("DESCONTO_DIARIO") * (vencimento - dia);
    }
    v.Nominal = bruto - v.Acrescimo + v.Deducao;
    return v;
}

std::string CodigoBarras(TContextoCnab240& c) {
    if (Bradesco(c) && Pix(c)) return std::string(44, '0');
    const double valorDocumento = Numero(c.Item, "VALOR_DOCUMENTO");
    const std::string campoLivre = Completa_Brancos(Plano(RemoveAcentos(Item(c, "CAMPO_LIVRE"))), 25);
    std::string codigo = Completa_Zeros(Item(c, "CODIGO_BANCO_FORNECEDOR"), 3) + "9";
    if (valorDocumento != 0) {
        codigo += Completa_Zeros(PrimeirosCaracteres(Item(c, "DIGITO_CODIGO_BARRA"), 1), 1) +
                  Completa_Zeros(Item(c, "FATOR_VENCIMENTO"), 4) + text::FormatFloat("0000000000", valorDocumento * 100) +
                  campoLivre;
    } else {
        // Without the slip's face value the due-date factor and the check digit are worked
        // out here: days since 07/10/1997, and the modulo-11 digit of the whole code.
        const auto fator = static_cast<int64_t>(std::floor(Numero(c.Item, "DATA_VENCIMENTO_ORIGINAL"))) - 35710;
        codigo += "0" + Completa_Zeros(text::IntToStr(fator), 4) +
                  text::FormatFloat("0000000000", Numero(c.Item, "VALOR_BRUTO") * 100) + campoLivre;
        codigo[4] = static_cast<char>('0' + Digito_Codigo_Barras(codigo));
    }
    return Completa_Zeros(Plano(RemoveAcentos(codigo)), 44);
}

std::string HeaderArquivo(TContextoCnab240& c) { return layout::Preenche(RegHeaderArquivo(), c); }
std::string HeaderLote(TContextoCnab240& c) { return layout::Preenche(RegHeaderLote(), c); }
std::string SegmentoA(TContextoCnab240& c) { return layout::Preenche(RegSegmentoA(), c); }
std::string SegmentoB(TContextoCnab240& c) { return layout::Preenche(RegSegmentoB(), c); }
std::string SegmentoJ(TContextoCnab240& c) { return layout::Preenche(RegSegmentoJ(), c); }
std::string SegmentoJ52(TContextoCnab240& c) { return layout::Preenche(RegSegmentoJ52(), c); }
std::string SegmentoO(TContextoCnab240& c) { return layout::Preenche(RegSegmentoO(), c); }
std::string SegmentoW(TContextoCnab240& c) {
    return layout::Preenche(Bradesco(c) ? RegSegmentoWBradesco() : RegSegmentoW(), c);
}
std::string SegmentoN(TContextoCnab240& c) {
    const std::string m = Modalidade(c);
    if (m == "16") return layout::Preenche(RegDarf(), c);
    if (m == "17") return layout::Preenche(RegGps(), c);
    if (m == "18") return layout::Preenche(RegDarfSimples(), c);
    if (m == "21") return layout::Preenche(RegDarj(), c);
    return layout::Preenche(RegGare(), c);
}
std::string TrailerLote(TContextoCnab240& c) { return layout::Preenche(RegTrailerLote(), c); }
std::string TrailerArquivo(TContextoCnab240& c) { return layout::Preenche(RegTrailerArquivo(), c); }

std::vector<TSegmento> SegmentosDoItem(TPerfil perfil, const std::string& m, bool pagamentoFgts) {
    const bool bradesco = perfil == TPerfil::Bradesco;
    if (bradesco ? Em(m, {"01", "02", "03", "41", "43", "44"}) : Em(m, {"01", "03", "05", "41", "43"}))
        return {SegmentoA, SegmentoB};
    if (bradesco && (m == "45" || m == "47")) return {SegmentoA, SegmentoB, SegmentoJ, SegmentoJ52};
    if (m == "30" || m == "31") return {SegmentoJ, SegmentoJ52};
    if (m == "11") {
        if (pagamentoFgts) return {SegmentoO, SegmentoW};
        return {SegmentoO};
    }
    if (bradesco ? Em(m, {"16", "17", "18", "21", "22", "23", "24"}) : Em(m, {"16", "17", "18"})) return {SegmentoN};
    return {};
}

bool AceitaModalidade(TPerfil perfil, const std::string& modalidade) {
    return !SegmentosDoItem(perfil, modalidade, false).empty();
}

void EscreveArquivo(TContextoRemessa& run, TPerfil perfil) {
    auto& pag = run.Pagamento;
    auto& senha = run.Senha;
    senha.ValorTotalPagar = 0;
    senha.ValorTotalTitulos = 0;
    senha.QtdeRegistrosArquivo = 0;
    QtdeDetalhesRemessa = 0;

    TContextoCnab240 c;
    c.Perfil = perfil;
    c.Liga(run);
    const core::DateTime hoje = core::Clock::Today();

    TRegistrosCnab240 r;
    r.HeaderArquivo = [&c] { return HeaderArquivo(c); };
    r.HeaderLote = [&c] { return HeaderLote(c); };
    r.TrailerLote = [&c] { return TrailerLote(c); };
    r.TrailerArquivo = [&c, &senha] {
        c.QtdeRegistrosArquivo = senha.QtdeRegistrosArquivo;
        return TrailerArquivo(c);
    };
    r.FiltraItens = FiltroModalidadeFinalidade;
    // Lots of other modalities are refused by the item checks before the file is named.
    r.AceitaItem = [&c, perfil] { return AceitaModalidade(perfil, Modalidade(c)); };
    r.EscreveItem = [&c, &pag, perfil, hoje](TLotesCnab240& lotes) {
        c.Valores = CalculaValoresCnab240(pag.Q_Arquivo, c.DataPagamento, hoje);
        const auto segmentos = SegmentosDoItem(perfil, Modalidade(c), text::Trim(Item(c, "PAGAMENTO_FGTS")) == "1");
        for (size_t i = 0; i < segmentos.size(); ++i) lotes.Segmento(segmentos[i](c), i + 1 == segmentos.size());
        c.SomaLote += Numero(c.Item, "VALOR_BRUTO");
    };
    TLotesCnab240(run, c, std::move(r)).Escreve();
}

std::string ChecaRegistros() {
    const std::vector<std::pair<const char*, const Reg*>> todos = {
        {"header do arquivo", &RegHeaderArquivo()},
        {"header do lote", &RegHeaderLote()},
        {"segmento A", &RegSegmentoA()},
        {"segmento B", &RegSegmentoB()},
        {"segmento J", &RegSegmentoJ()},
        {"segmento J-52", &RegSegmentoJ52()},
        {"segmento O", &RegSegmentoO()},
        {"segmento W", &RegSegmentoW()},
        {"segmento W Bradesco", &RegSegmentoWBradesco()},
        {"segmento N DARF", &RegDarf()},
        {"segmento N GPS", &RegGps()},
        {"segmento N DARF Simples", &RegDarfSimples()},
        {"segmento N DARJ", &RegDarj()},
        {"segmento N GARE", &RegGare()},
        {"trailer do lote", &RegTrailerLote()},
        {"trailer do arquivo", &RegTrailerArquivo()}};
    if (std::string erro = layout::ChecaTodos(todos, 240); !erro.empty()) return erro;
    // The parts the Bradesco PIX records replace as a whole.
    const std::vector<std::pair<const char*, std::pair<const Reg*, std::pair<int, int>>>> partes = {
        {"endereço do segmento B", {&RegEnderecoB(), {63, 127}}},
        {"valores do segmento B", {&RegValoresB(), {128, 226}}},
        {"sacador do segmento J-52", {&RegSacadorJ52(), {132, 240}}}};
    for (const auto& [nome, parte] : partes) {
        int esperado = parte.second.first;
        for (const auto& campo : *parte.first) {
            if (campo.Inicio != esperado || !campo.Fonte) return std::string(nome) + ": coluna " + std::to_string(esperado);
            esperado = campo.Fim + 1;
        }
        if (esperado != parte.second.second + 1) return std::string(nome) + ": termina antes da coluna " +
                                                          std::to_string(parte.second.second);
    }
    return {};
}

void ChecaModalidadeAceita(db::DataSet& item, const std::string& mod, TPerfil perfil, const std::string& onde,
                           std::vector<std::string>& m) {
    if (!mod.empty() && !AceitaModalidade(perfil, mod))
        m.push_back("Modalidade de pagamento " + mod + " não é aceita " + onde + "!");
    if (mod == "18" && remessa::Numero(item, "VALOR_RECEITA_BRUTA_ACUMULADA") == 0)
        m.push_back("DARF Simples sem receita bruta acumulada: informe-a para calcular o percentual!");
}

void ExecutaRemessaCnab240(TF_Enviar_Pagamento_Banco& pagamento, TF_Enviar_Pagamento_Banco_Senha& senha,
                           TPerfil perfil,
                           std::function<std::vector<std::string>(TContextoRemessa&, db::DataSet&)> checaItem) {
    TOpcoesRemessa opcoes;
    opcoes.Programa = "7863";
    opcoes.SemItens = TTesteSemItens::Nenhum;
    opcoes.ValidaCnpjCpfPelaConfiguracao = false;
    opcoes.ChecaItemAposModalidade = [checa = std::move(checaItem)](TContextoRemessa& run, db::DataSet& item) {
        Grava_Log_Item(checa(run, item), item);
    };
    opcoes.EscreveRegistros = [perfil](TContextoRemessa& run) { EscreveArquivo(run, perfil); };
    ExecutaRemessa(pagamento, senha, opcoes);
}

}  // namespace cnab240
