#include "purchase/orders/CF_OrdemCompra.h"

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Planner.h"
#include "purchase/orders/CF_OrdemCompra.form.h"

TCF_OrdemCompra::TCF_OrdemCompra(ui::Component* owner) : TF_EntryGrid5(owner) {
    ui::LoadForm(*this, forms::CF_OrdemCompra, nullptr);
    const std::pair<ui::SpeedButton**, const char*> botoes[] = {
        {&SpeedButton1, "SpeedButton1"}, {&SpeedButton2, "SpeedButton2"},     {&SpeedButton3, "SpeedButton3"},
        {&SpeedButton4, "SpeedButton4"}, {&b_enviar, "b_enviar"},             {&btnReprogramar, "btnReprogramar"},
        {&btnFecharPrevisao, "btnFecharPrevisao"}};
    for (const auto& [m, n] : botoes) ui::Member(*this, *m, n);
    const std::pair<ui::Image**, const char*> imagens[] = {{&ImageRetorna, "ImageRetorna"},
                                                           {&ImageFechar, "ImageFechar"},
                                                           {&ImageCancelar, "ImageCancelar"},
                                                           {&ImageCalcular, "ImageCalcular"},
                                                           {&ImageAprovar, "ImageAprovar"}};
    for (const auto& [m, n] : imagens) ui::Member(*this, *m, n);
    const std::pair<db::Query**, const char*> consultas[] = {
        {&Q_Empresa, "Q_Empresa"},         {&Q_Parametro_Compra, "Q_Parametro_Compra"},
        {&Q_Parametros, "Q_Parametros"},   {&Q_Permissao, "Q_Permissao"},
        {&Q_TotalOrdemCompra, "Q_TotalOrdemCompra"}, {&QPrecoOriginacao, "QPrecoOriginacao"},
        {&Q_VerificaSituacao, "Q_VerificaSituacao"}};
    for (const auto& [m, n] : consultas) ui::Member(*this, *m, n);
    ui::Member(*this, DS_Linha, "DS_Linha");
    ui::Member(*this, DSTotalOrdemCompra, "DSTotalOrdemCompra");
    ui::Member(*this, Panel1, "Panel1");
    ui::Member(*this, DBLookupComboBox1, "DBLookupComboBox1");
    ui::Member(*this, cxDatePeriodo, "cxDatePeriodo");
    ui::Member(*this, DBPlanner2, "DBPlanner2");
    ui::Member(*this, ToolBar2, "ToolBar2");
    ui::Member(*this, Panel5, "Panel5");
}
