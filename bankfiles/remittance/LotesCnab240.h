#pragma once
// The lot loop shared by the CNAB 240 writers: Q_Lote reopened for the run, and per lot its
// header, its items reloaded through Q_Arquivo, their detail records, its trailer; then the
// file trailer. The writer gives the records and the per-item branches; the loop keeps the
// counters of the lot and of the password window.
#include <functional>
#include <string>

struct TContextoRemessa;
class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;
namespace db {
class DataSet;
class Query;
}  // namespace db

namespace cnab240 {

// Per-lot counters the records read. A writer's record context derives from it, so that its
// field tables read them as their own members.
struct TContadoresLote {
    double Sequencia = 0;          // detail record number within the lot
    double QtdeRegistrosLote = 1;  // starts at 1 so that it counts the lot trailer too
    double SomaLote = 0;           // what the writer adds per item
};

enum class TMomentoHeaderLote {
    AoAbrirLote,     // every lot of Q_Lote gets its header, with items or without
    NoPrimeiroItem,  // the header goes right before the lot's first accepted item
};

class TLotesCnab240;

struct TRegistrosCnab240 {
    // Each builds one record from the writer's context as it stands.
    std::function<std::string()> HeaderArquivo;
    std::function<std::string()> HeaderLote;
    std::function<std::string()> TrailerLote;
    std::function<std::string()> TrailerArquivo;
    TMomentoHeaderLote MomentoHeaderLote = TMomentoHeaderLote::AoAbrirLote;

    // Appends the WHERE lines of the current lot (row of `lote`) to Q_Arquivo, already reset to
    // its base statement, and sets the parameters those lines add. The loop sets
    // SEQUENCIAL_PAGAMENTO and DATA_PAGAMENTO itself. Empty: FiltroFinalidadeModalidade.
    std::function<void(db::Query& itens, db::DataSet& lote)> FiltraItens;
    // Before the lot's header: the writer resets the figures of its own it keeps per lot.
    std::function<void()> AoIniciarLote;
    // False for an item that writes nothing and counts for nothing (refused by the checks).
    // Empty: every item is accepted.
    std::function<bool()> AceitaItem;
    // Writes the records of the current item of Q_Arquivo through TLotesCnab240::Segmento
    // and adds to SomaLote what the lot trailer totals. Sequencia is already advanced.
    std::function<void(TLotesCnab240&)> EscreveItem;
};

// Lines "WHERE V.FINALIDADE_DOC = :FINALIDADE_DOC" and "  AND V.MODALIDADE_PAGAMENTO =
// :MODALIDADE_PAGAMENTO " with both taken from the lot.
void FiltroFinalidadeModalidade(db::Query& itens, db::DataSet& lote);
// Lines "WHERE V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO " and then
// "  AND V.FINALIDADE_DOC = :FINALIDADE_DOC ", or "  AND V.FINALIDADE_DOC is null " for a lot
// without purpose code.
void FiltroModalidadeFinalidade(db::Query& itens, db::DataSet& lote);

class TLotesCnab240 {
public:
    TLotesCnab240(TContextoRemessa& run, TContadoresLote& contadores, TRegistrosCnab240 registros);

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

    TContextoRemessa& run_;
    TF_Enviar_Pagamento_Banco& pag_;
    TF_Enviar_Pagamento_Banco_Senha& senha_;
    TContadoresLote& contadores_;
    TRegistrosCnab240 registros_;
};

}  // namespace cnab240
