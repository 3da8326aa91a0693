#include "purchase/orders/FaturamentoOrdem.h"

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Component.h"
#include "platform/ui/Controls.h"
#include "purchase/orders/OrdemCompra.h"

void AbreOrdemFaturamento(double idOrdemCompra, bool comParametros) {
    db::Query ordem;
    ordem.SetDatabaseName("Data_Base");
    ordem.SQL().SetText(
        "SELECT CODIGO_EMPRESA, ID_LINHA_PRODUCAO FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = :O");
    ordem.ParamByName("O").SetAsFloat(idOrdemCompra);
    ordem.Open();
    if (ordem.IsEmpty()) throw core::Exception("Ordem de compra não encontrada!");
    const double empresa = ordem.FieldByName("CODIGO_EMPRESA").AsFloat();

    F_OrdemCompra = ui::Create<TF_OrdemCompra>(&ModuleApplication());
    struct Libera {
        ~Libera() {
            if (F_OrdemCompra) F_OrdemCompra->Free();
            F_OrdemCompra = nullptr;
        }
    } libera;
    TF_OrdemCompra& lista = *F_OrdemCompra;
    db::Query& m = *lista.MainTable;
    lista.ParametrosPadrao(empresa, ordem.FieldByName("ID_LINHA_PRODUCAO").AsFloat());
    m.ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(idOrdemCompra);
    m.ParamByName("ABATE").SetAsFloat(0);
    m.ParamByName("SITUACAO1").SetAsString("RE");
    for (const char* s : {"SITUACAO2", "SITUACAO3", "SITUACAO4", "SITUACAO5", "SITUACAO6"}) m.ParamByName(s).SetAsString("");
    if (comParametros) {
        for (db::Query* q : {lista.Q_Parametros, lista.Q_Parametro_Compra}) {
            q->Close();
            q->ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
            q->Open();
        }
        lista.Q_Empresa->Open();
        lista.Q_Empresa->Locate("CODIGO_EMPRESA", core::Variant(empresa));
    }
    m.Open();
    lista.form = "F";
    lista.B_Altera->Click();
}
