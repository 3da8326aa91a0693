#include "bankfiles/remittance/LotesCnab240.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <unordered_map>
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

namespace {

constexpr std::string_view kModalidade = "MODALIDADE_PAGAMENTO", kFinalidade = "FINALIDADE_DOC";

}  // namespace

const core::Variant& TItemLido::Valor(std::string_view coluna) const {
    if (outraColuna_ && coluna != kModalidade && coluna != kFinalidade) *outraColuna_ = true;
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

TColunasLidas ColunasDe(const db::ResultSet& run) {
    TColunasLidas colunas;
    for (size_t i = 0; i < run.columns.size(); ++i) colunas.emplace(run.columns[i].name, i);
    return colunas;
}

// What TItemLido tells of a value: null or not, and its text.
void AcrescentaChave(std::string& chave, const std::vector<core::Variant>& linha, const TColunasLidas& colunas,
                     std::string_view coluna) {
    const auto it = colunas.find(coluna);
    if (it == colunas.end()) return;
    const core::Variant& v = linha[it->second];
    if (v.IsNull()) {
        chave += '\1';
        return;
    }
    chave += '\2';
    if (v.IsString()) chave += v.StringRef();
    else chave += v.AsString();
    chave += '\0';
}

}  // namespace

TGruposDoEnvio::TGruposDoEnvio(const db::ResultSet& run) : run_(run), colunas_(ColunasDe(run)) {
    std::unordered_map<std::string, size_t> grupos;
    std::string chave;
    for (size_t i = 0; i < run.rows.size(); ++i) {
        chave.clear();
        AcrescentaChave(chave, run.rows[i], colunas_, kModalidade);
        AcrescentaChave(chave, run.rows[i], colunas_, kFinalidade);
        const auto [it, novo] = grupos.try_emplace(chave, grupos_.size());
        if (novo) grupos_.emplace_back();
        grupos_[it->second].push_back(i);
    }
}

std::vector<size_t> TGruposDoEnvio::Linhas(const std::function<bool(const TItemLido&)>& doLote) const {
    std::vector<size_t> linhas;
    bool outraColuna = false;
    for (const auto& grupo : grupos_) {
        if (!doLote(TItemLido(colunas_, run_.rows[grupo.front()], &outraColuna))) continue;
        if (outraColuna) break;
        linhas.insert(linhas.end(), grupo.begin(), grupo.end());
    }
    if (outraColuna) {
        linhas.clear();
        for (size_t i = 0; i < run_.rows.size(); ++i)
            if (doLote(TItemLido(colunas_, run_.rows[i]))) linhas.push_back(i);
    }
    std::sort(linhas.begin(), linhas.end());
    return linhas;
}

db::ResultSet TItensDoLote::Empresta() {
    db::ResultSet lote;
    lote.isQuery = true;
    lote.columns = run_.columns;
    lote.rows.reserve(linhas_.size());
    for (const size_t i : linhas_) lote.rows.push_back(std::move(run_.rows[i]));
    doEnvio_.clear();
    if (lote.rows.empty()) return lote;
    const TColunasLidas colunas = ColunasDe(run_);
    const auto qtd = colunas.find("QTD_PAGAMENTOS"), total = colunas.find("VALOR_TOTAL"), bruto = colunas.find("VALOR_BRUTO");
    const auto troca = [&](size_t coluna, const core::Variant& valor) {
        for (size_t i = 0; i < lote.rows.size(); ++i)
            doEnvio_.emplace_back(i * run_.columns.size() + coluna, std::exchange(lote.rows[i][coluna], valor));
    };
    if (qtd != colunas.end()) {
        const auto n = static_cast<int64_t>(lote.rows.size());
        const bool emDouble = lote.rows[0][qtd->second].Type() == core::VarType::Double;
        troca(qtd->second, emDouble ? core::Variant(static_cast<double>(n)) : core::Variant(n));
    }
    if (total != colunas.end() && bruto != colunas.end()) {
        std::vector<const core::Variant*> valores;
        for (const auto& linha : lote.rows) valores.push_back(&linha[bruto->second]);
        troca(total->second, Soma(valores, lote.rows[0][total->second]));
    }
    return lote;
}

bool TItensDoLote::Devolve(db::ResultSet lote) {
    const size_t largura = run_.columns.size();
    if (lote.rows.size() != linhas_.size() || lote.columns.size() != largura) return false;
    for (size_t c = 0; c < largura; ++c)
        if (lote.columns[c].name != run_.columns[c].name) return false;
    for (const auto& linha : lote.rows)
        if (linha.size() != largura) return false;
    for (auto& [onde, valor] : doEnvio_) lote.rows[onde / largura][onde % largura] = std::move(valor);
    doEnvio_.clear();
    for (size_t i = 0; i < linhas_.size(); ++i) run_.rows[linhas_[i]] = std::move(lote.rows[i]);
    return true;
}

TLotesCnab240::TLotesCnab240(TContextoRemessa& run, TContadoresLote& contadores, TRegistrosCnab240 registros)
    : run_(run), pag_(run.Pagamento), senha_(run.Senha), contadores_(contadores), registros_(std::move(registros)) {
    if (!registros_.FiltraItens) registros_.FiltraItens = FiltroFinalidadeModalidade;
}

TLotesCnab240::~TLotesCnab240() = default;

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

    MostraItens();
    auto& itens = pag_.Q_Arquivo;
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

void TLotesCnab240::MostraItens() {
    RecolheItens(run_);
    if (!run_.Itens) LeItensDoEnvio(run_);
    if (lidos_ != run_.Itens) {
        grupos_ = std::make_unique<TGruposDoEnvio>(*run_.Itens);
        lidos_ = run_.Itens;
    }
    const TChaveLote chave(pag_.Q_Lote);
    auto lote = std::make_shared<TItensDoLote>(
        *run_.Itens, grupos_->Linhas([&](const TItemLido& item) { return registros_.FiltraItens(item, chave); }));
    auto& itens = pag_.Q_Arquivo;
    db::ResultSet emprestados = lote->Empresta();
    // set before the lot is shown: a lot that could not be shown gives nothing back
    run_.DevolveLote = [&itens, lote, lidos = run_.Itens] {
        auto devolvidos = itens.TakeRead();
        return devolvidos && lote->Devolve(std::move(*devolvidos));
    };
    itens.OpenOn(std::move(emprestados));
}

}  // namespace cnab240
