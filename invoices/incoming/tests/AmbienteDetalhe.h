#pragma once
// The incoming-invoice editor opened from the list as a clerk opens it.
#include <functional>
#include <string>

#include "invoices/incoming/NotaEntrada.h"
#include "invoices/incoming/NotaEntradaDetalhe.h"
#include "invoices/incoming/tests/AmbienteNFe.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"

using Acoes = std::function<void(TF_NotaEntradaDetalhe&)>;

class DetalheNotaEntrada : public AmbienteLista {
protected:
    // Opens the invoice of the key from the list's kind, as a double click does; the actions
    // must close the editor.
    void Abre(int chave, Acoes acoes, ui::RadioButton* TF_NotaEntrada::*tipo = &TF_NotaEntrada::RadioButton1) {
        ASSERT_TRUE(ui::Dispatch::Click(*(Lista().*tipo)));
        ASSERT_TRUE(Lista().MainTable->Locate("SEQUENCIAL_NOTA_ENTRADA", core::Variant(static_cast<int64_t>(chave))));
        bool abriu = false;
        pessoa.OnModal("TF_NotaEntradaDetalhe", [&](ui::Form& f) {
            abriu = true;
            acoes(static_cast<TF_NotaEntradaDetalhe&>(f));
        });
        ASSERT_TRUE(ui::Dispatch::DblClick(*Lista().DBGrid1));
        EXPECT_TRUE(abriu);
    }
    static db::Query& Nota(TF_NotaEntradaDetalhe& e) { return *e.MainTable; }
    // The supplier's open advance (title 4102) attached to the service invoice as a due date.
    void AdiantamentoNaNota() {
        Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 4101 WHERE SEQUENCIAL_TITULO_PAGAR = 4102");
        Sql("INSERT INTO ORVEX_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_VENCIMENTO, SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR,"
            " VALOR_PAGO) VALUES (4102, 4101, 4102, 300)");
    }
    static void Sai(TF_NotaEntradaDetalhe& e) { ASSERT_TRUE(ui::Dispatch::Click(*e.B_Sair)); }
    double Numero(const std::string& sql) {
        const core::Variant v = Valor(sql);
        return v.IsNull() ? -1 : v.AsFloat();
    }
};
