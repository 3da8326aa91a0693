#pragma once
// What the windows the manual outgoing invoice's editor opens (item, tax line, container,
// referenced documents) reach of it: the flags of the invoice's category and row, the stored
// state of the client, the products total, and the steps that recompute or save the invoice.
// They see only this, so that the editor and they need not include each other.
namespace db {
class DataSource;
class Query;
}  // namespace db

class NotaAvulsaEmEdicao {
public:
    // VALIDA_CFOP of the row, and the category flags the item rules read.
    int valida_cfop = 0;
    double NFE_transferencia_icms = 0;
    double NOTA_SERVICO_ELETRONICA = 0;
    double NFE_PRODUTOR_RURAL = 0;
    // OBRIGATORIO_TITULO_RECEBER of the category: 2 means the invoice takes no titles.
    int vObrigatorioTituloReceber = 0;
    int utiliza_nfe = 0;
    int tipo_ambiente = 0;
    // True after an item row was posted (the item editor's save).
    bool gravou = false;

    // Q_UF: uf_cliente_fornecedor, the state of the invoice as stored (not as edited).
    virtual db::Query& UFNota() = 0;
    // The invoice row being edited and its source.
    virtual db::Query& Nota() = 0;
    virtual db::DataSource& FonteNota() = 0;
    // TOTAL_PRODUTOS of the edited row.
    virtual double ValorTotalProdutos() = 0;
    virtual bool NFeTrasmitidaForaSistema() = 0;

    // The totals of the header from the items.
    virtual void Calcula_Valores() = 0;
    // The invoice's tax lines by the server; reprocessa 1 regenerates them all.
    virtual void GerarTributacaoNota(int reprocessa) = 0;
    // The invoice discounts spread over the items.
    virtual void RateiaDesconto() = 0;
    // The sum of the invoice's receivable titles.
    virtual double Total_Titulo() = 0;
    // The framework's save of the header (runs the focused edit's exit first).
    virtual void Grava() = 0;
    // DS_Tributacao: the invoice's tax lines, the tax-line editor's source.
    virtual db::DataSource& FonteTributacao() = 0;

protected:
    ~NotaAvulsaEmEdicao() = default;
};

// The open manual outgoing invoice editor, nullptr when there is none.
NotaAvulsaEmEdicao* NotaAvulsaEmEdicaoAberta();
