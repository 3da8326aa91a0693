#pragma once
// The lot loop shared by the CNAB 240 writers: Q_Lote reopened for the run, the run's items
// read once, and per lot its header, its part of those items lent to Q_Arquivo (moved out of
// the run's read, given back for the next lot or the check after the records), their detail
// records, its trailer; then the file trailer. The writer gives the records and the
// per-item branches; the loop keeps the counters of the lot and of the password window.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"

struct TContextoRemessa;
class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;
namespace db {
class DataSet;
class Query;
struct ResultSet;
}  // namespace db

namespace cnab240 {

// Per-lot counters the records read. A writer's record context derives from it, so that its
// field tables read them as their own members.
struct TContadoresLote {
    double Sequencia = 0;          // detail record number within the lot
    double QtdeRegistrosLote = 1;  // starts at 1 so that it counts the lot trailer too
    double SomaLote = 0;           // what the writer adds per item
};

// The data sets a writer's record context holds by reference (the run, its account, the
// current lot and item), the run's clock and the file trailer's record count.
struct TDadosRegistro : TContadoresLote {
    TDadosRegistro(db::DataSet& pagamento, db::DataSet& parametro, db::DataSet& lote, db::DataSet& item)
        : Pagamento(pagamento), Parametro(parametro), Lote(lote), Item(item) {}
    db::DataSet& Pagamento;
    db::DataSet& Parametro;
    db::DataSet& Lote;
    db::DataSet& Item;
    core::DateTime Agora{};
    double QtdeRegistros = 0;  // every record of the file, for its trailer
};

// The same by pointer, for a context the writer points at the run as it starts (Liga: the
// run's data sets, its payment date and the clock of the run).
struct TPonteirosRegistro : TContadoresLote {
    db::DataSet* Pagamento = nullptr;
    db::DataSet* Parametro = nullptr;
    db::DataSet* Lote = nullptr;
    db::DataSet* Item = nullptr;
    core::DateTime DataPagamento;
    core::DateTime Agora;
    void Liga(TContextoRemessa& run);
};

enum class TMomentoHeaderLote {
    AoAbrirLote,     // every lot of Q_Lote gets its header, with items or without
    NoPrimeiroItem,  // the header goes right before the lot's first accepted item
};

class TLotesCnab240;

// A read's column positions by name, looked up without making a string of the name.
struct TNomeColunaHash {
    using is_transparent = void;
    size_t operator()(std::string_view nome) const { return std::hash<std::string_view>{}(nome); }
};
using TColunasLidas = std::unordered_map<std::string, size_t, TNomeColunaHash, std::equal_to<>>;

// One item of the run as read for its send, its columns by name.
class TItemLido {
public:
    // `outraColuna`, when given, is set once the item is asked for a column other than the
    // lot keys (MODALIDADE_PAGAMENTO, FINALIDADE_DOC).
    TItemLido(const TColunasLidas& colunas, const std::vector<core::Variant>& valores, bool* outraColuna = nullptr)
        : colunas_(colunas), valores_(valores), outraColuna_(outraColuna) {}
    // As "COLUNA = :texto" compares: never for a null value or an empty text (a null bound).
    bool Igual(std::string_view coluna, const std::string& texto) const;
    // As "COLUNA is null".
    bool Nulo(std::string_view coluna) const;

private:
    const core::Variant& Valor(std::string_view coluna) const;
    const TColunasLidas& colunas_;
    const std::vector<core::Variant>& valores_;
    bool* outraColuna_;
};

// A lot's keys as text, read from its row once rather than for each item of the run.
struct TChaveLote {
    explicit TChaveLote(db::DataSet& lote);
    std::string Finalidade;  // FINALIDADE_DOC
    std::string Modalidade;  // MODALIDADE_PAGAMENTO
};

struct TRegistrosCnab240 {
    // Each builds one record from the writer's context as it stands.
    std::function<std::string()> HeaderArquivo;
    std::function<std::string()> HeaderLote;
    std::function<std::string()> TrailerLote;
    std::function<std::string()> TrailerArquivo;
    TMomentoHeaderLote MomentoHeaderLote = TMomentoHeaderLote::AoAbrirLote;

    // True for an item of the run that belongs to the current lot (the keys of Q_Lote's row).
    // Empty: FiltroFinalidadeModalidade.
    std::function<bool(const TItemLido& item, const TChaveLote& lote)> FiltraItens;
    // Before the lot's header: the writer resets the figures of its own it keeps per lot.
    std::function<void()> AoIniciarLote;
    // False for an item that writes nothing and counts for nothing (refused by the checks).
    // Empty: every item is accepted.
    std::function<bool()> AceitaItem;
    // Writes the records of the current item of Q_Arquivo through TLotesCnab240::Segmento
    // and adds to SomaLote what the lot trailer totals. Sequencia is already advanced.
    std::function<void(TLotesCnab240&)> EscreveItem;
};

// The items whose FINALIDADE_DOC and MODALIDADE_PAGAMENTO are the lot's.
bool FiltroFinalidadeModalidade(const TItemLido& item, const TChaveLote& lote);
// The items whose MODALIDADE_PAGAMENTO is the lot's and whose FINALIDADE_DOC is the lot's, or
// null for a lot without purpose code.
bool FiltroModalidadeFinalidade(const TItemLido& item, const TChaveLote& lote);

// The run's items grouped once by what a lot's filter can tell of them (its keys' texts, null
// or not), so that each lot asks the filter about each group rather than about each item.
class TGruposDoEnvio {
public:
    explicit TGruposDoEnvio(const db::ResultSet& run);
    // The positions of the items the filter takes, in the run's order; the filter asked about
    // every item when it reads more than the lot keys.
    std::vector<size_t> Linhas(const std::function<bool(const TItemLido&)>& doLote) const;

private:
    const db::ResultSet& run_;
    TColunasLidas colunas_;
    std::vector<std::vector<size_t>> grupos_;  // the positions of each group's items, in order
};

// One lot's items lent out of the run's read: moved out, not copied, with the counts and totals
// of the whole statement (QTD_PAGAMENTOS, VALOR_TOTAL) taken over the lot's items, as the
// lot's own statement gave them; moved back with the run's own.
class TItensDoLote {
public:
    TItensDoLote(db::ResultSet& run, std::vector<size_t> linhas) : run_(run), linhas_(std::move(linhas)) {}
    db::ResultSet Empresta();
    // False, the run's read left as it is, when `lote` is not the lot as lent.
    bool Devolve(db::ResultSet lote);

private:
    db::ResultSet& run_;
    std::vector<size_t> linhas_;
    std::vector<std::pair<size_t, core::Variant>> doEnvio_;  // the run's values the lot's replaced
};

class TLotesCnab240 {
public:
    TLotesCnab240(TContextoRemessa& run, TContadoresLote& contadores, TRegistrosCnab240 registros);
    ~TLotesCnab240();

    // Writes the file: no file header without a lot, the file trailer always. The password
    // window's counters are added to, never reset here: the writer starts them. An error
    // while writing stops the file where it is and sets ErroRemessa, so that the run is not
    // recorded as sent; false then.
    bool Escreve();

    // One detail record of the current item. Every record but the item's last advances
    // Sequencia for the next one.
    void Segmento(const std::string& linha, bool ultimo);

    TContadoresLote& Contadores() { return contadores_; }
    TContextoRemessa& Run() { return run_; }

private:
    void Controle(const std::string& linha);
    void EscreveLote();

    // The lot's items shown through Q_Arquivo, lent out of the run's read.
    void MostraItens();

    TContextoRemessa& run_;
    std::shared_ptr<db::ResultSet> lidos_;    // the run's read grupos_ was made of
    std::unique_ptr<TGruposDoEnvio> grupos_;
    TF_Enviar_Pagamento_Banco& pag_;
    TF_Enviar_Pagamento_Banco_Senha& senha_;
    TContadoresLote& contadores_;
    TRegistrosCnab240 registros_;
};

}  // namespace cnab240
