#include "invoices/incoming/CF_NotaEntradaDetalheItem.h"

#include "invoices/incoming/CF_NotaEntradaDetalheItem.form.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"

TCF_NotaEntradaDetalheItem::TCF_NotaEntradaDetalheItem(ui::Component* owner) : TF_DetailGrid5(owner) {
    forms::LoadCF_NotaEntradaDetalheItem(*this, nullptr);
}

void TCF_NotaEntradaDetalheItem::PesquisasTributacao(std::function<void(ui::Component*)> saidaIcms,
                                                     std::function<void(ui::Component*)> saidaPis) {
    auto saida = [this](void (TCF_NotaEntradaDetalheItem::*h)(ui::Component*)) {
        return [this, h](ui::Component* c) { (this->*h)(c); };
    };
    Pesquisas.push_back({b_situacaoIcms, E_SituacaoIcms, {"CODIGO_SITUACAO_TRIBUTARIA"},
                         "SELECT CODIGO_SITUACAO_TRIBUTARIA \"Código\", DESCRICAO \"Descrição\""
                         " FROM ORVEX_FIS.SITUACAO_TRIBUTARIA",
                         true, std::move(saidaIcms)});
    Pesquisas.push_back({b_baseCredito, E_BaseCredito, {"CODIGO_BASE_CREDITO_PISCOFINS"},
                         "SELECT CODIGO_CREDITO \"Código\", DESCRICAO \"Descrição\""
                         " FROM ORVEX_FIS.BASE_CREDITO_PIS_COFINS ORDER BY 1",
                         true, saida(&TCF_NotaEntradaDetalheItem::E_BaseCreditoExit)});
    Pesquisas.push_back({b_tipoCredito, E_TipoCredito, {"CODIGO_TIPO_CREDITO_PISCOFINS"},
                         "SELECT CODIGO_CREDITO \"Código\", DESCRICAO \"Descrição\""
                         " FROM ORVEX_FIS.TIPO_CREDITO_PIS_COFINS ORDER BY 1",
                         true, saida(&TCF_NotaEntradaDetalheItem::E_TipoCreditoExit)});
    // One situation serves both taxes.
    Pesquisas.push_back({b_situacaoPis, E_SituacaoPis, {"SITUACAO_TRIBUTARIA_PIS", "SITUACAO_TRIBUTARIA_COFINS"},
                         "SELECT CODIGO_SITUACAO_PIS_COFINS \"Código\", SUBSTR(DESCRICAO, 1, 254) \"Descrição\""
                         "  FROM ORVEX_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE OPERACAO = 'E' ORDER BY 1",
                         true, std::move(saidaPis)});
}

void TCF_NotaEntradaDetalheItem::E_BaseCreditoExit(ui::Component*) {
    db::DataSet& d = *MainTable;
    d.FieldByName("DESCRICAO_BASE_CREDITO")
        .SetValue(notas::Consulta("SELECT DESCRICAO FROM ORVEX_FIS.BASE_CREDITO_PIS_COFINS WHERE CODIGO_CREDITO = :C",
                                  {{"C", d.FieldByName("CODIGO_BASE_CREDITO_PISCOFINS").Value()}}));
}

void TCF_NotaEntradaDetalheItem::E_TipoCreditoExit(ui::Component*) {
    db::DataSet& d = *MainTable;
    if (d.FieldByName("CODIGO_TIPO_CREDITO_PISCOFINS").AsString().empty()) return;
    d.FieldByName("DESCRICAO_TIPO_CREDITO")
        .SetValue(notas::Consulta("SELECT DESCRICAO FROM ORVEX_FIS.TIPO_CREDITO_PIS_COFINS WHERE CODIGO_CREDITO = :C",
                                  {{"C", d.FieldByName("CODIGO_TIPO_CREDITO_PISCOFINS").Value()}}));
}

void TCF_NotaEntradaDetalheItem::PesquisaClick(ui::Component* Sender) {
    auto* botao = static_cast<ui::SpeedButton*>(Sender);
    if (!botao->Enabled()) return;
    db::DataSet& d = *MainTable;
    for (const PesquisaCodigo& p : Pesquisas) {
        if (p.botao != botao) continue;
        if (p.campo->CanFocus()) p.campo->SetFocus();
        const core::Variant escolha = notas::Pesquisa(this, p.sql, 1, 2, 3, p.porPalavra, Janela);
        if (escolha.IsNull()) return;
        if (d.State() != db::DataSetState::Edit && d.State() != db::DataSetState::Insert) d.Edit();
        for (const std::string& c : p.colunas) d.FieldByName(c).SetValue(escolha);
        p.saida(p.campo);
        return;
    }
}

void TCF_NotaEntradaDetalheItem::CampoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState) {
    if (Key != ui::VK_F3) return;
    for (const PesquisaCodigo& p : Pesquisas)
        if (p.campo == Sender && p.botao->Enabled()) p.botao->Click();
}
