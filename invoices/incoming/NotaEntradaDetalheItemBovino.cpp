#include "invoices/incoming/NotaEntradaDetalheItemBovino.h"

#include <string>

#include "framework/PesquisaGlobal.h"
#include "invoices/incoming/CalculosNota.h"
#include "framework/Consultas.h"
#include "invoices/incoming/ItemNotaComum.h"
#include "invoices/incoming/NotaEmEdicao.h"
#include "invoices/incoming/NotaEntradaDetalheItemBovino.form.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"

TF_NotaEntradaDetalheItemEspecie* F_NotaEntradaDetalheItemEspecie = nullptr;

using notas::Consulta;
using notas::Habilita;
using notas::kBordaInativa;
using notas::Numero;

namespace {

double Campo(const db::DataSet& d, const char* nome) { return Numero(d.FieldByName(nome).Value()); }

bool EmEdicao(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

void Descreve(db::DataSet& d, const char* coluna, const std::string& sql, const core::Variant& codigo) {
    d.FieldByName(coluna).SetValue(Consulta(sql, {{"C", codigo}}));
}

using T = TF_NotaEntradaDetalheItemEspecie;

}  // namespace

const ui::HandlerTable& TF_NotaEntradaDetalheItemEspecie::Handlers() {
    return forms::NotaEntradaDetalheItemBovinoHandlers<TF_NotaEntradaDetalheItemEspecie>(&TF_DetailGrid5::Handlers());
}

TF_NotaEntradaDetalheItemEspecie::TF_NotaEntradaDetalheItemEspecie(ui::Component* owner) : TCF_NotaEntradaDetalheItem(owner) {
    forms::LoadNotaEntradaDetalheItemBovino(*this, &Handlers());
    // Every data control shows the editor's species row.
    db::DataSource* itens = &NotaEmEdicaoAberta()->FonteItensBovinos();
    notas::LigaAoItem(*this, itens);
    FirstTabField = E_Especie;
    auto saida = [this](void (T::*h)(ui::Component*)) { return [this, h](ui::Component* c) { (this->*h)(c); }; };
    Pesquisas.push_back({b_especie, E_Especie, {"ID_ESPECIE_GADO"},
                         "SELECT ID_ESPECIE_GADO \"Código\", DESCRICAO \"Espécie Gado\", SEXO \"Sexo\""
                         " FROM ORVEX_PEC.ESPECIE_GADO",
                         false, saida(&T::E_EspecieExit)});
    PesquisasTributacao(saida(&T::E_SituacaoIcmsExit), saida(&T::E_SituacaoPisExit));
}

TF_NotaEntradaDetalheItemEspecie::~TF_NotaEntradaDetalheItemEspecie() {
    if (F_NotaEntradaDetalheItemEspecie == this) F_NotaEntradaDetalheItemEspecie = nullptr;
}

void TF_NotaEntradaDetalheItemEspecie::FormShow(ui::Component* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    // An NF-e company's item already billed keeps what it sold; its taxation stays open.
    const bool travado = NotaEmEdicaoAberta()->utiliza_nfe == 1 && MainTable->State() != db::DataSetState::Insert;
    for (ui::DBEdit* e : {E_Especie, E_Quantidade, E_ValorUnitario}) {
        e->SetReadOnly(travado);
        e->SetColor(travado ? ui::clMenu : ui::clWhite);
    }
    b_especie->SetEnabled(!travado);
    PageControl1->SetActivePage(TS_Icms);
    SituacaoIpi();
}

void TF_NotaEntradaDetalheItemEspecie::SituacaoIpi() {
    db::DataSet& d = *MainTable;
    const core::Variant situacao = d.FieldByName("SITUACAO_TRIBUTARIA_IPI").Value();
    if (situacao.IsNull()) return;
    db::Query s;
    s.SetDatabaseName("Data_Base");
    s.SQL().SetText("SELECT DESCRICAO, CODIGO_TIPO_TRIBUTACAO FROM ORVEX_FIS.SITUACAO_TRIBUTARIA_IPI"
                    " WHERE CODIGO_SITUACAO_IPI = :S");
    s.ParamByName("S").SetValue(situacao);
    s.Open();
    const bool tributado = !s.IsEmpty() && Numero(s.Fields(1).Value()) == 1;
    if (!EmEdicao(d)) d.Edit();
    d.FieldByName("DESCRICAO_SITUACAO_IPI").SetValue(s.IsEmpty() ? core::Variant() : s.Fields(0).Value());
    Habilita(E_AliquotaIpi, tributado, kBordaInativa);
    if (!tributado) d.FieldByName("ALIQUOTA_IPI_NFE").SetAsFloat(0);
}

void TF_NotaEntradaDetalheItemEspecie::E_EspecieExit(ui::Component*) {
    db::DataSet& d = *MainTable;
    const core::Variant especie = d.FieldByName("ID_ESPECIE_GADO").Value();
    if (especie.IsNull()) return;
    Descreve(d, "DESCRICAO", "SELECT DESCRICAO FROM ORVEX_PEC.ESPECIE_GADO WHERE ID_ESPECIE_GADO = :C", especie);
    const core::Variant unidade =
        Consulta("SELECT CODIGO_UNIDADE_MEDIDA FROM ORVEX_PEC.ESPECIE_GADO WHERE ID_ESPECIE_GADO = :C", {{"C", especie}});
    d.FieldByName("CODIGO_UNIDADE_MEDIDA").SetValue(unidade);
    Descreve(d, "DESC_UNIDADE_MEDIDA", "SELECT DESCRICAO FROM ORVEX_MAT.UNIDADE_MEDIDA WHERE CODIGO_UNIDADE_MEDIDA = :C",
             unidade);
}

void TF_NotaEntradaDetalheItemEspecie::TotalExit(ui::Component*) {
    db::DataSet& d = *MainTable;
    if (!EmEdicao(d)) return;
    d.FieldByName("VALOR_TOTAL").SetAsFloat(Campo(d, "VALOR_UNITARIO") * Campo(d, "QUANTIDADE"));
}

void TF_NotaEntradaDetalheItemEspecie::E_SituacaoIcmsExit(ui::Component*) {
    db::DataSet& d = *MainTable;
    if (d.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").IsNull()) return;
    Descreve(d, "DESCRICAO_SITUACAO_TRIBUTARIA",
             "SELECT DESCRICAO FROM ORVEX_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = LPAD(:C, 3, '0')",
             core::Variant(d.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString()));
}

void TF_NotaEntradaDetalheItemEspecie::E_SituacaoPisExit(ui::Component*) {
    db::DataSet& d = *MainTable;
    const std::string texto = core::text::Trim(d.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString());
    if (texto.empty()) return;
    const core::Variant situacao(core::text::StrToFloat(texto));
    Descreve(d, "DESCRICAO_SITUACAO_PIS_COFINS",
             "SELECT DESCRICAO FROM ORVEX_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS"
             " WHERE CODIGO_SITUACAO_PIS_COFINS = :C AND OPERACAO = 'E'",
             situacao);
    const bool semTributo = Numero(Consulta("SELECT CODIGO_TIPO_TRIBUTACAO FROM ORVEX_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS"
                                            " WHERE CODIGO_SITUACAO_PIS_COFINS = :C",
                                            {{"C", situacao}})) == 2;
    for (ui::DBEdit* e : {E_AliquotaPis, E_AliquotaCofins, E_ValorPis, E_ValorCofins}) Habilita(e, !semTributo);
    if (!semTributo) return;
    for (const char* c : {"ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE",
                          "CRED_PRESUMIDO_PISCOFINS"})
        d.FieldByName(c).SetAsFloat(0);
}

void TF_NotaEntradaDetalheItemEspecie::E_AliquotaPisCofinsExit(ui::Component*) {
    notas::ValoresPisCofins(*MainTable, "VALOR_TOTAL");
}
