#include "invoices/incoming/NotaEntradaDetalheItem.h"

#include "framework/ORVEX.h"
#include "invoices/incoming/CalculosNota.h"
#include "framework/Consultas.h"
#include "invoices/incoming/ItemNotaComum.h"
#include "invoices/incoming/NotaEmEdicao.h"
#include "invoices/incoming/NotaEntradaDetalheItem.form.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"

TF_NotaEntradaDetalheItem* F_NotaEntradaDetalheItem = nullptr;

using notas::Consulta;
using notas::Habilita;
using notas::kBordaInativa;
using notas::Numero;

namespace nota_entrada_detalhe_item {

double Campo(const db::DataSet& d, const char* nome) { return Numero(d.FieldByName(nome).Value()); }

// A tax situation: its description and its taxation type (1 taxed).
struct Situacao {
    bool existe = false;
    core::Variant descricao;
    double tipo = 0;
    bool Tributada() const { return tipo == 1; }
};

Situacao LeSituacao(const std::string& sql, const core::Variant& codigo) {
    db::Query s;
    s.SetDatabaseName("Data_Base");
    s.SQL().SetText(sql);
    s.ParamByName("S").SetValue(codigo);
    s.Open();
    if (s.IsEmpty()) return {};
    return {true, s.Fields(0).Value(), Numero(s.Fields(1).Value())};
}

}  // namespace

const ui::HandlerTable& TF_NotaEntradaDetalheItem::Handlers() {
    return forms::NotaEntradaDetalheItemHandlers<TF_NotaEntradaDetalheItem>(&TF_DetailGrid5::Handlers());
}

TF_NotaEntradaDetalheItem::TF_NotaEntradaDetalheItem(ui::Component* owner) : TCF_NotaEntradaDetalheItem(owner) {
    forms::LoadNotaEntradaDetalheItem(*this, &Handlers());
    // Every data control shows the editor's item row.
    db::DataSource* itens = &NotaEmEdicaoAberta()->FonteItens();
    notas::LigaAoItem(*this, itens);
    FirstTabField = M_Produto;
    using T = TF_NotaEntradaDetalheItem;
    auto saida = [this](void (T::*h)(ui::Component*)) { return [this, h](ui::Component* c) { (this->*h)(c); }; };
    Janela = notas::JanelaPesquisa::Global2;
    Pesquisas.push_back({b_unidade, E_Unidade, {"CODIGO_UNIDADE_MEDIDA"},
                         "SELECT CODIGO_UNIDADE_MEDIDA \"Código\", DESCRICAO \"Unidade de Medida\""
                         " FROM ORVEX_MAT.UNIDADE_MEDIDA",
                         true, saida(&T::E_UnidadeExit)});
    Pesquisas.push_back({b_classificacao, E_Classificacao, {"CODIGO_CLASSIFICACAO_FISCAL"},
                         "SELECT CODIGO_CLASSIFICACAO_FISCAL \"Código\", SUBSTR(DESCRICAO, 1, 254) \"Descrição\""
                         " FROM ORVEX_FIS.CLASSIFICACAO_FISCAL",
                         true, saida(&T::E_ClassificacaoExit)});
    Pesquisas.push_back({b_situacaoIpi, E_SituacaoIpi, {"SITUACAO_TRIBUTARIA_IPI"},
                         "SELECT CODIGO_SITUACAO_IPI \"Código\", DESCRICAO \"Descrição\""
                         " FROM ORVEX_FIS.SITUACAO_TRIBUTARIA_IPI",
                         true, saida(&T::SituacaoIpiExit)});
    PesquisasTributacao(saida(&T::E_SituacaoIcmsExit), saida(&T::E_SituacaoPisExit));
}

TF_NotaEntradaDetalheItem::~TF_NotaEntradaDetalheItem() {
    if (F_NotaEntradaDetalheItem == this) F_NotaEntradaDetalheItem = nullptr;
}

void TF_NotaEntradaDetalheItem::FormShow(ui::Component* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    db::DataSet& d = *MainTable;
    if (d.State() == db::DataSetState::Insert) {
        d.FieldByName("CODIGO_BASE_CREDITO_PISCOFINS").SetAsFloat(2);
        d.FieldByName("CODIGO_TIPO_CREDITO_PISCOFINS").SetAsFloat(6);
        for (const char* c : {"SITUACAO_TRIBUTARIA_PIS", "SITUACAO_TRIBUTARIA_COFINS", "ALIQUOTA_PERCENTUAL_PIS",
                              "ALIQUOTA_PERCENTUAL_COFINS", "CRED_PRESUMIDO_PISCOFINS", "VALOR_PIS_NFE",
                              "VALOR_COFINS_NFE", "BASE_CALCULO_PIS", "BASE_CALCULO_COFINS"})
            d.FieldByName(c).SetAsFloat(0);
    }
    PageControl1->SetActivePage(TS_Icms);
}

void TF_NotaEntradaDetalheItem::E_UnidadeExit(ui::Component*) {
    db::DataSet& d = *MainTable;
    const std::string unidade = d.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString();
    if (unidade.empty()) return;
    d.FieldByName("DESCRICAO_UNIDADE_MEDIDA")
        .SetValue(Consulta("SELECT DESCRICAO FROM ORVEX_MAT.UNIDADE_MEDIDA WHERE CODIGO_UNIDADE_MEDIDA = :U",
                           {{"U", core::Variant(unidade)}}));
}

void TF_NotaEntradaDetalheItem::TotalExit(ui::Component*) {
    db::DataSet& d = *MainTable;
    if (!DadosAlterados(&d)) return;
    d.FieldByName("Valor Total")
        .SetAsFloat(notas::ValorItem(d.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString(), nota_entrada_detalhe_item::Campo(d, "QUANTIDADE"),
                                     nota_entrada_detalhe_item::Campo(d, "PESO"), nota_entrada_detalhe_item::Campo(d, "VALOR_UNITARIO")));
}

void TF_NotaEntradaDetalheItem::E_ValorUnitarioExit(ui::Component* Sender) {
    TotalExit(Sender);
    MainTable->FieldByName("BASE_CALCULO_PIS").SetValue(MainTable->FieldByName("Valor Total").Value());
}

void TF_NotaEntradaDetalheItem::E_ClassificacaoExit(ui::Component*) {
    db::DataSet& d = *MainTable;
    const core::Variant codigo = d.FieldByName("CODIGO_CLASSIFICACAO_FISCAL").Value();
    d.FieldByName("DESCRICAO_CLASSIFICACAO_FISCAL")
        .SetValue(codigo.IsNull() ? core::Variant(std::string())
                                  : Consulta("SELECT SUBSTR(DESCRICAO, 1, 254) FROM ORVEX_FIS.CLASSIFICACAO_FISCAL"
                                             " WHERE CODIGO_CLASSIFICACAO_FISCAL = :C",
                                             {{"C", codigo}}));
}

void TF_NotaEntradaDetalheItem::E_SituacaoIcmsExit(ui::Component*) {
    db::DataSet& d = *MainTable;
    const nota_entrada_detalhe_item::Situacao s = nota_entrada_detalhe_item::LeSituacao("SELECT DESCRICAO, CODIGO_TIPO_TRIBUTACAO FROM ORVEX_FIS.SITUACAO_TRIBUTARIA"
                                  " WHERE CODIGO_SITUACAO_TRIBUTARIA = LPAD(:S, 3, '0')",
                                  core::Variant(d.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString()));
    d.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA").SetValue(s.descricao);
    if (!s.existe) return;
    Habilita(E_AliquotaIcms, s.Tributada());
    if (!s.Tributada()) d.FieldByName("ALIQUOTA_ICMS").SetAsFloat(0);
}

void TF_NotaEntradaDetalheItem::SituacaoIpiExit(ui::Component*) {
    db::DataSet& d = *MainTable;
    if (d.FieldByName("SITUACAO_TRIBUTARIA_IPI").IsNull()) return;
    const nota_entrada_detalhe_item::Situacao s = nota_entrada_detalhe_item::LeSituacao("SELECT DESCRICAO, CODIGO_TIPO_TRIBUTACAO FROM ORVEX_FIS.SITUACAO_TRIBUTARIA_IPI"
                                  " WHERE CODIGO_SITUACAO_IPI = :S",
                                  d.FieldByName("SITUACAO_TRIBUTARIA_IPI").Value());
    d.FieldByName("DESCRICAO_SITUACAO_IPI").SetValue(s.descricao);
    if (!s.existe) {
        if (E_SituacaoIpi->CanFocus()) E_SituacaoIpi->SetFocus();
        notas::Recusa("Situação Tributária do IPI inválida!");
    }
    Habilita(E_AliquotaIpi, s.Tributada(), kBordaInativa);
    if (!s.Tributada()) d.FieldByName("ALIQUOTA_IPI").SetAsFloat(0);
}

void TF_NotaEntradaDetalheItem::E_AliquotaIpiExit(ui::Component*) {
    db::DataSet& d = *MainTable;
    if (!DadosAlterados(&d)) return;
    d.FieldByName("VALOR_IPI").SetAsFloat(notas::ValorImposto(nota_entrada_detalhe_item::Campo(d, "Valor Total"), nota_entrada_detalhe_item::Campo(d, "ALIQUOTA_IPI")));
}

void TF_NotaEntradaDetalheItem::E_SituacaoPisExit(ui::Component*) {
    db::DataSet& d = *MainTable;
    const std::string situacao = d.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString();
    if (situacao.empty()) return;
    const nota_entrada_detalhe_item::Situacao s = nota_entrada_detalhe_item::LeSituacao("SELECT DESCRICAO, CODIGO_TIPO_TRIBUTACAO FROM ORVEX_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS"
                                  " WHERE CODIGO_SITUACAO_PIS_COFINS = :S AND OPERACAO = 'E'",
                                  d.FieldByName("SITUACAO_TRIBUTARIA_PIS").Value());
    d.FieldByName("DESCRICAO_SITUACAO_PIS_COFINS").SetValue(s.descricao);
    // Taxation type 2 (whatever the operation): PIS and COFINS are not due.
    const bool semTributo = Numero(Consulta("SELECT CODIGO_TIPO_TRIBUTACAO FROM ORVEX_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS"
                                            " WHERE CODIGO_SITUACAO_PIS_COFINS = :S",
                                            {{"S", d.FieldByName("SITUACAO_TRIBUTARIA_PIS").Value()}})) == 2;
    for (ui::DBEdit* e : {E_AliquotaPis, E_ValorPis, E_AliquotaCofins, E_ValorCofins}) Habilita(e, !semTributo);
    if (!semTributo) return;
    for (const char* c : {"ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE"})
        d.FieldByName(c).SetAsFloat(0);
}

void TF_NotaEntradaDetalheItem::E_AliquotaPisCofinsExit(ui::Component*) {
    notas::ValoresPisCofins(*MainTable, "Valor Total");
}
