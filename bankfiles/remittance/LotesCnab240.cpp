#include "bankfiles/remittance/LotesCnab240.h"

#include <exception>
#include <utility>

#include "bankfiles/remittance/Remessa.h"
#include "bankfiles/remittance/EnviarPagamentoBanco.h"

namespace cnab240 {

void FiltroFinalidadeModalidade(db::Query& itens, db::DataSet& lote) {
    itens.SQL().Add("WHERE V.FINALIDADE_DOC = :FINALIDADE_DOC");
    itens.SQL().Add("  AND V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO ");
    itens.ParamByName("FINALIDADE_DOC").SetAsString(lote.FieldByName("FINALIDADE_DOC").AsString());
    itens.ParamByName("MODALIDADE_PAGAMENTO").SetAsString(lote.FieldByName("MODALIDADE_PAGAMENTO").AsString());
}

void FiltroModalidadeFinalidade(db::Query& itens, db::DataSet& lote) {
    itens.SQL().Add("WHERE V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO ");
    const std::string finalidade = lote.FieldByName("FINALIDADE_DOC").AsString();
    if (!finalidade.empty()) {
        itens.SQL().Add("  AND V.FINALIDADE_DOC = :FINALIDADE_DOC ");
        itens.ParamByName("FINALIDADE_DOC").SetAsString(finalidade);
    } else {
        itens.SQL().Add("  AND V.FINALIDADE_DOC is null ");
    }
    itens.ParamByName("MODALIDADE_PAGAMENTO").SetAsString(lote.FieldByName("MODALIDADE_PAGAMENTO").AsString());
}

TLotesCnab240::TLotesCnab240(TContextoRemessa& run, TContadoresLote& contadores, TRegistrosCnab240 registros)
    : run_(run), pag_(run.Pagamento), senha_(run.Senha), contadores_(contadores), registros_(std::move(registros)) {
    if (!registros_.FiltraItens) registros_.FiltraItens = FiltroFinalidadeModalidade;
}

bool TLotesCnab240::Escreve() {
    try {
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
    itens.Close();
    itens.SQL().Clear();
    itens.SetSQLText(pag_.SQLBaseArquivo);
    registros_.FiltraItens(itens, lote);
    itens.ParamByName("SEQUENCIAL_PAGAMENTO").SetAsFloat(pag_.Q_Pagamento.FieldByName("SEQUENCIAL_PAGAMENTO").AsFloat());
    itens.ParamByName("DATA_PAGAMENTO").SetAsDateTime(run_.DataPagamento);
    itens.Open();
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
