#pragma once
// What the item editor of a billed invoice reaches of the invoice detail window that opens it:
// the invoice's item query it edits a row of, and the billed-invoice list's current invoice,
// whose net weight the weighings keep. The detail window sets itself as the open one.
namespace db {
class Query;
}

class NotaFaturadaEmEdicao {
public:
    // Q_Item_Saida: the invoice's items, closed and reopened when the item editor closes.
    virtual db::Query& ItensNota() = 0;
    // The list's current invoice row (PESO_LIQUIDO, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO).
    virtual db::Query& NotaAtual() = 0;

protected:
    ~NotaFaturadaEmEdicao() = default;
};

// The open billed-invoice detail window, nullptr when there is none.
NotaFaturadaEmEdicao* NotaFaturadaEmEdicaoAberta();
void DefineNotaFaturadaEmEdicao(NotaFaturadaEmEdicao* nota);
