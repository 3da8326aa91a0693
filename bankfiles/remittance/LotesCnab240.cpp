#include "bankfiles/remittance/LotesCnab240.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <utility>

#include "bankfiles/remittance/Remessa.h"
#include "bankfiles/remittance/EnviarPagamentoBanco.h"
#include "platform/db/Query.h"

namespace cnab240 {

void TPonteirosRegistro::Liga(TContextoRemessa& run) {
    Pagamento = &run.Pagamento.Q_Pagamento;
    Parametro = &run.Pagamento.Q_Parametro;
    Lote = &run.Pagamento.Q_Lote;
    Item = &run.Pagamento.Q_Arquivo;
    DataPagamento = run.DataPagamento;
    Agora = core::Clock::Now();
}

const core::Variant& TItemLido::Valor(std::string_view coluna) const {
    const auto it = colunas_.find(coluna);
    if (it == colunas_.end()) throw std::runtime_error("Field '" + std::string(coluna) + "' not found");
    return valores_[it->second];
}

bool TItemLido::Igual(std::string_view coluna, const std::string& texto) const {
    const core::Variant& v = Valor(coluna);
    if (texto.empty() || v.IsNull()) return false;
    return v.IsString() ? v.StringRef() == texto : v.AsString() == texto;
}

bool TItemLido::Nulo(std::string_view coluna) const { return Valor(coluna).IsNull(); }

TChaveLote::TChaveLote(db::DataSet& lote)
    : Finalidade(lote.FieldByName("FINALIDADE_DOC").AsString()), Modalidade(lote.FieldByName("MODALIDADE_PAGAMENTO").AsString()) {}

bool FiltroFinalidadeModalidade(const TItemLido& item, const TChaveLote& lote) {
    return item.Igual("FINALIDADE_DOC", lote.Finalidade) && item.Igual("MODALIDADE_PAGAMENTO", lote.Modalidade);
}

bool FiltroModalidadeFinalidade(const TItemLido& item, const TChaveLote& lote) {
    if (!item.Igual("MODALIDADE_PAGAMENTO", lote.Modalidade)) return false;
    return lote.Finalidade.empty() ? item.Nulo("FINALIDADE_DOC") : item.Igual("FINALIDADE_DOC", lote.Finalidade);
}

namespace {

// A sum as the server's SUM gives it: whole while every value is whole, else the values
// added as doubles in their order; null without a value.
core::Variant Soma(const std::vector<const core::Variant*>& valores, const core::Variant& doTodo) {
    bool algum = false, inteiros = true;
    int64_t inteira = 0;
    double soma = 0;
    for (const core::Variant* v : valores) {
        if (v->IsNull()) continue;
        algum = true;
        soma += v->AsFloat();
        if (inteiros && (v->Type() != core::VarType::Int64 || __builtin_add_overflow(inteira, v->AsInteger(), &inteira)))
            inteiros = false;
    }
    if (!algum) return core::Variant();
    if (inteiros) return doTodo.Type() == core::VarType::Double ? core::Variant(static_cast<double>(inteira)) : core::Variant(inteira);
    if (doTodo.Type() == core::VarType::Int64 && soma == std::floor(soma) && std::fabs(soma) < 9.0e15)
        return core::Variant(static_cast<int64_t>(soma));
    return core::Variant(soma);
}

}  // namespace

db::ResultSet ItensDoLote(const db::ResultSet& run, const std::function<bool(const TItemLido&)>& doLote) {
    TColunasLidas colunas;
    for (size_t i = 0; i < run.columns.size(); ++i) colunas.emplace(run.columns[i].name, i);
    db::ResultSet lote;
    lote.isQuery = true;
    lote.columns = run.columns;
    for (const auto& linha : run.rows)
        if (doLote(TItemLido(colunas, linha))) lote.rows.push_back(linha);
    const auto qtd = colunas.find("QTD_PAGAMENTOS"), total = colunas.find("VALOR_TOTAL"), bruto = colunas.find("VALOR_BRUTO");
    if (lote.rows.empty()) return lote;
    if (qtd != colunas.end()) {
        const auto n = static_cast<int64_t>(lote.rows.size());
        const bool emDouble = lote.rows[0][qtd->second].Type() == core::VarType::Double;
        for (auto& linha : lote.rows) linha[qtd->second] = emDouble ? core::Variant(static_cast<double>(n)) : core::Variant(n);
    }
    if (total != colunas.end() && bruto != colunas.end()) {
        std::vector<const core::Variant*> valores;
        for (const auto& linha : lote.rows) valores.push_back(&linha[bruto->second]);
        const core::Variant soma = Soma(valores, lote.rows[0][total->second]);
        for (auto& linha : lote.rows) linha[total->second] = soma;
    }
    return lote;
}

TLotesCnab240::TLotesCnab240(TContextoRemessa& run, TContadoresLote& contadores, TRegistrosCnab240 registros)
    : run_(run), pag_(run.Pagamento), senha_(run.Senha), contadores_(contadores), registros_(std::move(registros)) {
    if (!registros_.FiltraItens) registros_.FiltraItens = FiltroFinalidadeModalidade;
}

bool TLotesCnab240::Escreve() {
    try {
        LeItensDoEnvio(run_);
        auto& lote = pag_.Q_Lote;
        lote.Close();
        lote.ParamByName("SEQUENCIAL_PAGAMENTO").SetAsFloat(pag_.Q_Pagamento.FieldByName("SEQUENCIAL_PAGAMENTO").AsFloat());
        lote.Open();
        bool headerArquivo = false;
        for (lote.First(); !lote.Eof(); lote.Next()) {
            if (!headerArquivo) {
                Controle(registros_.HeaderArquivo());
                headerArquivo = true;
            }
            EscreveLote();
        }
        senha_.QtdeRegistrosArquivo += 1;
        senha_.QtdeRegistrosEsperados += 1;
        run_.Escreve(registros_.TrailerArquivo());
        return true;
    } catch (const std::exception&) {
        // The file stays as far as it was written; a file not written to the end is never
        // recorded as sent, whatever its validation finds.
        ErroRemessa = 1;
        return false;
    }
}

void TLotesCnab240::Controle(const std::string& linha) {
    run_.Escreve(linha);
    senha_.QtdeRegistrosArquivo += 1;
    senha_.QtdeRegistrosEsperados += 1;
}

void TLotesCnab240::Segmento(const std::string& linha, bool ultimo) {
    run_.Escreve(linha);
    QtdeDetalhesRemessa += 1;
    contadores_.QtdeRegistrosLote += 1;
    senha_.QtdeRegistrosArquivo += 1;
    if (!ultimo) contadores_.Sequencia += 1;
}

void TLotesCnab240::EscreveLote() {
    auto& lote = pag_.Q_Lote;
    contadores_.Sequencia = 0;
    contadores_.SomaLote = 0;
    contadores_.QtdeRegistrosLote = 1;
    if (registros_.AoIniciarLote) registros_.AoIniciarLote();

    bool headerLote = false;
    auto escreveHeaderLote = [&] {
        Controle(registros_.HeaderLote());
        contadores_.QtdeRegistrosLote += 1;
        headerLote = true;
    };
    if (registros_.MomentoHeaderLote == TMomentoHeaderLote::AoAbrirLote) escreveHeaderLote();

    auto& itens = pag_.Q_Arquivo;
    const TChaveLote chave(lote);
    itens.OpenOn(ItensDoLote(*run_.Itens, [&](const TItemLido& item) { return registros_.FiltraItens(item, chave); }));
    for (itens.First(); !itens.Eof(); itens.Next()) {
        if (registros_.AceitaItem && !registros_.AceitaItem()) continue;
        if (!headerLote) escreveHeaderLote();
        contadores_.Sequencia += 1;
        registros_.EscreveItem(*this);
    }

    senha_.QtdeRegistrosArquivo += 1;
    senha_.QtdeRegistrosEsperados += 1;
    run_.Escreve(registros_.TrailerLote());
    contadores_.QtdeRegistrosLote = 1;
    contadores_.SomaLote = 0;
}

}  // namespace cnab240
