#include "invoices/outgoing/JanelasReferencias.h"

#include "framework/EstadoModulo.h"
#include "invoices/outgoing/NotaAvulsaDetalheContainer.h"
#include "invoices/outgoing/NotaAvulsaDetalheDocumentosReferenciados.h"
#include "invoices/outgoing/NotaAvulsaReferencias.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Application.h"

void AbreDocumentosReferenciadosDaNota(double notaSaida) {
    EscopoModulo escopo;
    auto* seletor = ui::Create<TF_Nota_Avulsa_Detalhe_Documentos_Referenciados>(&ModuleApplication());
    seletor->vSeqeuncialNotaSaida = notaSaida;
    try {
        seletor->ShowModal();
    } catch (...) {
        seletor->Free();
        throw;
    }
    seletor->Free();
}

void AbreContainerDaNota(double notaSaida) {
    EscopoModulo escopo;
    db::UpdateSql upd;
    upd.InsertSQL().SetText(referencias_nota::kSqlContainerInsere);
    upd.ModifySQL().SetText(referencias_nota::kSqlContainerAltera);
    upd.DeleteSQL().SetText(referencias_nota::kSqlContainerExclui);
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SetCachedUpdates(true);
    q.SetUpdateObject(&upd);
    q.SQL().SetText(referencias_nota::kSqlContainer);
    q.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(notaSaida);
    q.Open();
    auto* editor = ui::Create<TF_Nota_Avulsa_Detalhe_Container>(&ModuleApplication());
    db::Query* tabela = &q;
    try {
        editor->AlteraRegistro(tabela);
    } catch (...) {
        editor->Free();
        throw;
    }
    editor->Free();
}
