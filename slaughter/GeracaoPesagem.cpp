#include "slaughter/GeracaoPesagem.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/ORVEX.h"
#include "platform/core/Random.h"
#include "purchase/billing/BancoAcerto.h"

namespace abate {

using faturamento::Binds;
using faturamento::Executa;
using faturamento::Le;
using faturamento::Numero;

const char* const kFaltamParametros = "É necessário informar os parâmetros!";
const char* const kUltrapassaLote = "Valor ultrapassa a Quantidade de Cabeças existente no Lote!";
const char* const kPerguntaGerar = "Deseja Gerar Pesagens para o Lote selecionado?";
const char* const kPerguntaSubstituir = "Já existem Pesagens para o Lote selecionado, deseja substituí-las?";
const char* const kConcluido = "Processamento Concluído com Sucesso! ";
const char* const kPerguntaDesfazer = "Deseja Desfazer o Processo? ";

namespace {

constexpr double kQualidadePadrao = 24;
constexpr double kTipificacao = 54;

core::Variant V(double d) { return core::Variant(d); }

uint32_t Sorteio(double faixa) {
    const double n = std::trunc(faixa);
    return n >= 1 ? core::Random(static_cast<uint32_t>(n)) : 0;
}

struct Carcaca {
    double numero1 = 0;
    double numero2 = 0;
    PesosCarcaca pesos;
    double classe = 0;
};

// Numbers and weights of the next head; one head alone takes the average on both sides.
Carcaca ProximaCarcaca(double& numero, const ParametrosPesagem& p, bool unica) {
    Carcaca c;
    c.numero1 = ++numero;
    c.numero2 = ++numero;
    c.pesos = unica ? PesosCarcaca{p.media, p.media} : SorteiaLados(p.media);
    c.classe = ClassePesagem(c.pesos.peso1 + c.pesos.peso2, p.especie);
    return c;
}

// What a generated row holds of its head, for an insert and an overwrite alike.
Binds ValoresCarcaca(const ParametrosPesagem& p, const Carcaca& c) {
    return {{"CLASSE", V(c.classe)},       {"C1", V(c.numero1)},
            {"C2", V(c.numero2)},          {"P1", V(c.pesos.peso1)},
            {"P2", V(c.pesos.peso2)},      {"QUALIDADE", V(kQualidadePadrao)},
            {"TIPIFICACAO", V(kTipificacao)}, {"ESPECIE", V(p.especie)}};
}

void Insere(double idLote, const ParametrosPesagem& p, const Carcaca& c) {
    Binds b = ValoresCarcaca(p, c);
    b.emplace_back("ID", V(ProximaSequencia("ORVEX_PEC.SQ_CARCACA_PESAGEM")));
    b.emplace_back("LOTE", V(idLote));
    Executa("INSERT INTO ORVEX_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_CLASSIFICACAO_PESAGEM, CARCACA1, CARCACA2, "
            "PESO1, PESO2, ID_QUALIDADE_CARCACA, ID_TIPIFICACAO_GADO, ID_LOTE_ABATE, ID_ESPECIE_GADO, ORIGEM, MODIFICADO) "
            "VALUES (:ID, :CLASSE, :C1, :C2, :P1, :P2, :QUALIDADE, :TIPIFICACAO, :LOTE, :ESPECIE, 'M', 0)",
            b);
}

void Reescreve(double idPesagem, const ParametrosPesagem& p, const Carcaca& c) {
    Binds b = ValoresCarcaca(p, c);
    b.emplace_back("ID", V(idPesagem));
    Executa("UPDATE ORVEX_PEC.CARCACA_PESAGEM SET ID_CLASSIFICACAO_PESAGEM = :CLASSE, CARCACA1 = :C1, CARCACA2 = :C2, "
            "PESO1 = :P1, PESO2 = :P2, ID_QUALIDADE_CARCACA = :QUALIDADE, ID_TIPIFICACAO_GADO = :TIPIFICACAO, "
            "ID_ESPECIE_GADO = :ESPECIE, MODIFICADO = 0 WHERE ID_CARCACA_PESAGEM = :ID",
            b);
}

// The side number the next head continues from.
double UltimoNumero(double idLote) {
    return Numero("SELECT GREATEST(NVL(MAX(CARCACA1), 0), NVL(MAX(CARCACA2), 0)) FROM ORVEX_PEC.CARCACA_PESAGEM "
                  "WHERE ID_LOTE_ABATE = :LOTE",
                  {{"LOTE", V(idLote)}});
}

// Inserts the heads as new rows, numbered after numero_carcaca; a run of one head alone
// (unica) takes the average on both sides.
void GeraPesagens(double idLote, const ParametrosPesagem& p, int cabecas, double& numero_carcaca, bool unica) {
    for (int i = 0; i < cabecas; ++i) Insere(idLote, p, ProximaCarcaca(numero_carcaca, p, unica));
}

// Rewrites the rows given, oldest first, one head each up to the head count; returns how
// many it rewrote.
int SobrepoeCarcacas(const std::vector<faturamento::Linha>& antigas, const ParametrosPesagem& p,
                     double& numero_carcaca) {
    const int quantas = std::min(p.cabecas, static_cast<int>(antigas.size()));
    for (int i = 0; i < quantas; ++i)
        Reescreve(antigas[static_cast<size_t>(i)][0].AsFloat(), p, ProximaCarcaca(numero_carcaca, p, false));
    return quantas;
}

// The lightest 30 % of the heads take the qualities other than the default, one each in
// turn; the last quality goes on once they run out.
void UpdateCarcacas(double idLote, int cabecas) {
    const int quantos = cabecas * 30 / 100;
    if (quantos <= 0) return;
    const auto pesagens = Le("SELECT ID_CARCACA_PESAGEM FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = :LOTE "
                             "ORDER BY PESO2, ID_CARCACA_PESAGEM",
                             {{"LOTE", V(idLote)}});
    const auto qualidades = Le("SELECT ID_QUALIDADE_CARCACA FROM ORVEX_PEC.QUALIDADE_CARCACA "
                               "WHERE ID_QUALIDADE_CARCACA <> 24 ORDER BY ID_QUALIDADE_CARCACA");
    if (pesagens.empty() || qualidades.empty()) return;
    for (int i = 0; i < quantos && static_cast<size_t>(i) < pesagens.size(); ++i) {
        const size_t q = std::min(static_cast<size_t>(i), qualidades.size() - 1);
        Executa("UPDATE ORVEX_PEC.CARCACA_PESAGEM SET ID_QUALIDADE_CARCACA = :QUALIDADE, ID_TIPIFICACAO_GADO = :TIPIFICACAO "
                "WHERE ID_CARCACA_PESAGEM = :ID",
                {{"QUALIDADE", qualidades[q][0]},
                 {"TIPIFICACAO", V(kTipificacao)},
                 {"ID", pesagens[static_cast<size_t>(i)][0]}});
    }
}

}  // namespace

double MeioQuilo(double v) {
    const double inteiro = std::trunc(v);
    const double fracao = v - inteiro;
    if (fracao == 0) return v;
    if (fracao > 0.5) return std::round(v);
    return inteiro + 0.5;
}

PesosCarcaca SorteiaLados(double media) {
    const double variacao = media * 20 / 100;
    const double minimo = media - variacao;
    const double maximo = media + variacao;
    const double primeiro = Sorteio(maximo * 3) / 10.0 + minimo;
    const double segundo = Sorteio(primeiro) / 100.0 + primeiro;
    return {MeioQuilo(primeiro), MeioQuilo(segundo)};
}

SituacaoLote LeSituacaoLote(double idLote) {
    SituacaoLote s;
    const auto lote = Le("SELECT NVL(QUANTIDADE_PREVISTA, 0), DATA_INICIO FROM ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = :LOTE",
                         {{"LOTE", V(idLote)}});
    if (!lote.empty()) {
        s.prevista = static_cast<int>(lote[0][0].AsInteger());
        s.semInicio = lote[0][1].IsNull();
    }
    s.existentes = static_cast<int>(
        Numero("SELECT COUNT(*) FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = :LOTE", {{"LOTE", V(idLote)}}));
    return s;
}

bool CabeNoLote(ModoPesagem modo, int cabecas, const SituacaoLote& lote) {
    const int depois = modo == ModoPesagem::Sobrepoe ? std::max(cabecas, lote.existentes) : cabecas + lote.existentes;
    return depois <= lote.prevista;
}

double ClassePesagem(double pesoTotal, double especie) {
    const auto classes = Le("SELECT ID_CLASSIFICACAO_PESAGEM FROM ORVEX_PEC.CLASSIFICACAO_PESAGEM "
                            "WHERE :PESO_TOTAL BETWEEN PESO_INICIAL AND PESO_FINAL AND ID_ESPECIE_GADO = :ID_ESPECIE_GADO "
                            "AND ATIVO = 1 ORDER BY PESO_INICIAL, ID_CLASSIFICACAO_PESAGEM",
                            {{"PESO_TOTAL", V(pesoTotal)}, {"ID_ESPECIE_GADO", V(especie)}});
    return classes.empty() ? 0 : classes[0][0].AsFloat();
}

void GravaInicioAbate(double idLote, double dataHora) {
    Executa("UPDATE ORVEX_PEC.LOTE_ABATE SET DATA_INICIO = :DATA_INICIO WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE "
            "AND DATA_INICIO IS NULL",
            {{"DATA_INICIO", core::Variant(core::DateTime(dataHora))}, {"ID_LOTE_ABATE", V(idLote)}});
}

void GeraPesagensLote(double idLote, const ParametrosPesagem& p, ModoPesagem modo) {
    faturamento::EmTransacao([&] {
        double numero_carcaca = 0;
        int reescritas = 0;
        if (modo == ModoPesagem::Sobrepoe) {
            // an overwrite starts again at the oldest row's own numbers; heads beyond the rows are added
            const auto antigas = Le("SELECT ID_CARCACA_PESAGEM, CARCACA1, CARCACA2 FROM ORVEX_PEC.CARCACA_PESAGEM "
                                    "WHERE ID_LOTE_ABATE = :LOTE ORDER BY ID_CARCACA_PESAGEM",
                                    {{"LOTE", V(idLote)}});
            if (!antigas.empty()) numero_carcaca = std::max(antigas[0][1].AsFloat(), antigas[0][2].AsFloat()) - 2;
            reescritas = SobrepoeCarcacas(antigas, p, numero_carcaca);
        } else {
            numero_carcaca = UltimoNumero(idLote);
        }
        GeraPesagens(idLote, p, p.cabecas - reescritas, numero_carcaca,
                     modo == ModoPesagem::Acrescenta && p.cabecas == 1);
        UpdateCarcacas(idLote, p.cabecas);
    });
}

int DesfazPesagens(double idLote, double especie, int cabecas) {
    int apagadas = 0;
    faturamento::EmTransacao([&] {
        const auto linhas = Le("SELECT ID_CARCACA_PESAGEM FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = :LOTE "
                               "AND ID_ESPECIE_GADO = :ESPECIE AND ORIGEM = 'M' AND NVL(MODIFICADO, 0) = 0 "
                               "ORDER BY ID_CARCACA_PESAGEM DESC",
                               {{"LOTE", V(idLote)}, {"ESPECIE", V(especie)}});
        for (const auto& l : linhas) {
            if (apagadas >= cabecas) break;
            Executa("DELETE FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_CARCACA_PESAGEM = :ID", {{"ID", l[0]}});
            ++apagadas;
        }
    });
    return apagadas;
}

}  // namespace abate
