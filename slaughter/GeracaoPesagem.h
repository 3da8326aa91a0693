#pragma once
// Carcass weighings of a slaughter lot made without a scale: one row per head with both sides
// drawn around an average, classed by the carcass total, the lightest given other qualities.
#include <string>

namespace abate {

// What the clerk typed: head count, species and the average weight of one carcass side.
struct ParametrosPesagem {
    int cabecas = 0;
    double especie = 0;
    double media = 0;
};

// Whole or half kilogram, never below v.
double MeioQuilo(double v);

struct PesosCarcaca {
    double peso1 = 0;
    double peso2 = 0;
};

// The sides of one head, drawn from the process's random source: the first within 20 % of
// the average, the second up to about 1 % above it.
PesosCarcaca SorteiaLados(double media);

// The lot's state before a run.
struct SituacaoLote {
    int prevista = 0;   // QUANTIDADE_PREVISTA
    int existentes = 0;  // weighings of every species
    bool semInicio = false;
};
SituacaoLote LeSituacaoLote(double idLote);

enum class ModoPesagem { Acrescenta, Sobrepoe };

// Whether the lot can take the run: an append adds its heads to the rows there, an overwrite
// rewrites the rows from the oldest and inserts what is left over.
bool CabeNoLote(ModoPesagem modo, int cabecas, const SituacaoLote& lote);

// The class of a carcass total for a species; 0 without an active one.
double ClassePesagem(double pesoTotal, double especie);

// One run in one transaction: the rows written, the lightest carcasses given other qualities.
// The caller checked CabeNoLote.
void GeraPesagensLote(double idLote, const ParametrosPesagem& p, ModoPesagem modo);

// Stores the lot's start of slaughter when it has none (step before any question).
void GravaInicioAbate(double idLote, double dataHora);

// Deletes up to `cabecas` generated rows of the lot and species left as generated, newest
// first, in one transaction; returns how many went.
int DesfazPesagens(double idLote, double especie, int cabecas);

// Texts of the window and its questions.
extern const char* const kFaltamParametros;
extern const char* const kUltrapassaLote;
extern const char* const kPerguntaGerar;
extern const char* const kPerguntaSubstituir;
extern const char* const kConcluido;
extern const char* const kPerguntaDesfazer;

}  // namespace abate
