#include "purchase/parameters/AbaFaturamento.h"

#include <cmath>
#include <string>
#include <vector>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Menus.h"
#include "purchase/parameters/GrupoIcms.h"
#include "purchase/parameters/EditorParametros.h"

namespace aba_faturamento {

using Janela_t = EditorParametros;

bool EmEdicao(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

bool Vazio(const core::Variant& v) { return v.IsNull() || v.AsString().empty(); }

// The row's field, put into edit first when it is browsing; unchanged values are not
// written, so showing a row never dirties it.
void Define(db::DataSet& d, const std::string& campo, const core::Variant& valor) {
    db::Field& f = d.FieldByName(campo);
    const core::Variant atual = f.AsVariant();
    if (atual.IsNull() && valor.IsNull()) return;
    if (!atual.IsNull() && !valor.IsNull() && atual.AsString() == valor.AsString()) return;
    if (!EmEdicao(d)) d.Edit();
    f.SetValue(valor);
}

void Aviso(const std::string& texto) { ui::MessageDlg(texto, ui::MsgDlgType::mtWarning, ui::mbOK); }
void Erro(const std::string& texto) { ui::MessageDlg(texto, ui::MsgDlgType::mtError, ui::mbOK); }
void CaixaAtencao(const std::string& texto) {
    ModuleApplication().MessageBox(texto, "Atenção", ui::MB_OK | ui::MB_ICONWARNING);
}
bool Confirma(const std::string& texto) {
    return ui::MessageDlg(texto, ui::MsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo) == ui::mrYes;
}

// Gives the focus back to the edit box and ends the operation silently.
[[noreturn]] void VoltaFoco(ui::WinControl* edit) {
    if (edit && edit->CanFocus()) edit->SetFocus();
    throw core::Abort();
}

// One row of a statement on a throw-away query over the module's alias.
struct Consulta {
    db::Query q;
    explicit Consulta(const std::string& sql) {
        q.SetDatabaseName("Data_Base");
        q.SQL().Add(sql);
    }
    Consulta& Param(const std::string& nome, const core::Variant& v) {
        q.ParamByName(nome).SetValue(v);
        return *this;
    }
    bool Abre() {
        q.Open();
        return !q.IsEmpty();
    }
    core::Variant Campo(const std::string& nome) { return q.FieldByName(nome).AsVariant(); }
};

// The database's ROUND: halves away from zero.
double ArredondaBanco(double valor, int casas) {
    const double p = std::pow(10.0, casas);
    return std::round(valor * p) / p;
}

void Cor(ui::Control* c, bool habilita) { c->SetColor(habilita ? ui::clWindow : ui::clBtnFace); }

constexpr const char* kSqlTiposImposto =
    "SELECT DESCRICAO \"Descrição\", CODIGO_TIPO_IMPOSTO \"Código\" FROM ORVEX_FIS.TIPO_IMPOSTO "
    "WHERE ENTRADA = 1 AND CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4)";
constexpr const char* kSqlIndices =
    "SELECT CODIGO_INDICE \"Código\", DESCRICAO \"Descrição\", TIPO \"Tipo\" FROM ORVEX_FIN.INDICE";
constexpr const char* kSqlCategoriasAtivas =
    "SELECT SEQUENCIAL_CATEGORIA_ENTRADA \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_MAT.CATEGORIA_NOTA_ENTRADA "
    "WHERE ATIVA = 1";
constexpr const char* kSqlNaturezas =
    "SELECT CODIGO_NATUREZA_OPERACAO \"Código\", NOME \"Descrição\" FROM ORVEX_MAT.NATUREZA_OPERACAO";
constexpr const char* kSqlEmpresasPermitidas =
    "SELECT CODIGO_EMPRESA \"Código\", RAZAO_SOCIAL \"Razão Social\" FROM ORVEX_FIS.EMPRESA E "
    "WHERE ORVEX.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1";
constexpr const char* kSqlDestinos =
    "SELECT ID_TIPIFICACAO_GADO \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_PEC.TIPIFICACAO_GADO "
    "WHERE GRAXARIA = 0 ORDER BY ID_TIPIFICACAO_GADO";
constexpr const char* kSqlQualidades =
    "SELECT ID_QUALIDADE_CARCACA \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_PEC.QUALIDADE_CARCACA "
    "ORDER BY ID_QUALIDADE_CARCACA";

// Messages of the tax-type check of one column.
struct MensagensTipoImposto {
    const char* naoCadastrado;
    const char* naoEntrada;
    const char* invalido;
};

}  // namespace

AbaFaturamento::AbaFaturamento(EditorParametros& editor) : editor_(editor) {}

AbaFaturamento::~AbaFaturamento() = default;

// ---------------------------------------------------------------- shared pieces

namespace aba_faturamento {

// The company of the parameters row as a number for a lookup's SQL text ("NULL" while the
// new row has none, which matches nothing).
std::string EmpresaSql(const db::Query& m) {
    const db::Field& f = m.FieldByName("CODIGO_EMPRESA");
    return f.IsNull() ? std::string("NULL") : std::to_string(f.AsInteger());
}

// Reopens a child query with the parameters row's company.
void ReabreFilho(db::Query& q, const db::Query& m) {
    q.Close();
    q.ParamByName("CODIGO_EMPRESA").SetValue(m.FieldByName("CODIGO_EMPRESA").AsVariant());
    q.Open();
}

// A child query opened while the new row had no company is reopened once the row is stored.
void SincronizaFilho(db::Query& q, const db::Query& m) {
    const core::Variant empresa = m.FieldByName("CODIGO_EMPRESA").AsVariant();
    if (q.Active() && q.ParamByName("CODIGO_EMPRESA").Value().AsString() == empresa.AsString()) return;
    ReabreFilho(q, m);
}

// Zeroes a number that a switched-off option no longer uses. An empty value already counts
// as 0, so it is left alone and merely showing a row does not mark it as changed.
void Zera(db::DataSet& d, const std::string& campo) {
    const db::Field& f = d.FieldByName(campo);
    if (!f.IsNull() && f.AsFloat() != 0) Define(d, campo, 0);
}

void EditaFilho(db::DataSet& q) {
    if (!EmEdicao(q)) q.Edit();
}

void HabilitaNomenclaturaPadrao(ui::DBEdit* codigo, ui::DBEdit* descricao, bool habilita) {
    for (ui::DBEdit* e : {codigo, descricao}) {
        e->SetEnabled(habilita);
        e->SetColor(habilita ? ui::clWhite : ui::clBtnFace);
    }
}

bool ValidaNaturezaOperacao(const core::Variant& codigo, const std::string& rotulo) {
    if (!Vazio(codigo) &&
        !RetornaCampo("ORVEX_MAT.NATUREZA_OPERACAO", "CODIGO_NATUREZA_OPERACAO", "CODIGO_NATUREZA_OPERACAO", "", codigo)
             .IsNull())
        return true;
    Aviso(rotulo + " Não Cadastrada! Por Favor Verifique");
    return false;
}

// The exit check of a tax-type edit box. The Fundesa's variant keeps the code on every
// failure and clears only the description.
void ChecaTipoImposto(Janela_t& J, ui::DBEdit* edit, const std::string& coluna, const std::string& descricao,
                      const MensagensTipoImposto& m, bool fundesa) {
    db::Query& row = *J.Tabela();
    const core::Variant codigo = row.FieldByName(coluna).AsVariant();
    if (Vazio(codigo)) {
        Define(row, descricao, core::Variant());
        return;
    }
    Consulta c(
        "SELECT CODIGO_TIPO_IMPOSTO, ENTRADA, DESCRICAO FROM ORVEX_FIS.TIPO_IMPOSTO "
        "WHERE CODIGO_TIPO_IMPOSTO = :CODIGO");
    c.Param("CODIGO", codigo);
    const char* falha = nullptr;
    bool limpaCodigo = false;
    if (!c.Abre()) {
        falha = m.naoCadastrado;
    } else if (c.Campo("ENTRADA").AsFloat() == 0) {
        falha = m.naoEntrada;
    } else {
        const double v = c.Campo("CODIGO_TIPO_IMPOSTO").AsFloat();
        if (v == 1 || v == 2 || v == 3 || v == 4) {
            falha = m.invalido;
            limpaCodigo = !fundesa;
        }
    }
    if (!falha) {
        Define(row, descricao, c.Campo("DESCRICAO"));
        return;
    }
    Erro(falha);
    if (limpaCodigo)
        Define(row, coluna, core::Variant());
    else
        Define(row, descricao, core::Variant());
    VoltaFoco(edit);
}

constexpr MensagensTipoImposto kFunrural{"Tipo Imposto Funrural/Descontos não cadastrado !",
                                         "Tipo Imposto Funrural/Descontos não é do tipo entrada !",
                                         "Tipo Imposto inválido !"};
constexpr MensagensTipoImposto kGilrat{"Tipo Imposto GILRAT não cadastrado !",
                                       "Tipo Imposto Gilrat não é do tipo entrada !", "Tipo Imposto inválido !"};
constexpr MensagensTipoImposto kPrevidencia{"Tipo Imposto Contribuição Previdenciária não cadastrado !",
                                            "Tipo Imposto Contribuição Previdenciária não é do tipo entrada !",
                                            "Tipo Imposto inválido !"};
constexpr MensagensTipoImposto kSenar{"Tipo Imposto SENAR não cadastrado !",
                                      "Tipo Imposto SENAR não é do tipo entrada !", "Tipo Imposto inválido !"};
constexpr MensagensTipoImposto kFundepec{"Tipo Imposto Fundepec não cadastrado!",
                                         "Tipo Imposto Fundepec não é do tipo entrada!", "Tipo Imposto inválido!"};
constexpr MensagensTipoImposto kFundeinfra{"Tipo Imposto Fundeinfra não cadastrado!",
                                           "Tipo Imposto Fundeinfra não é do tipo entrada!", "Tipo Imposto inválido!"};
constexpr MensagensTipoImposto kFundesa{"Tipo Imposto informado não cadastrado!",
                                        "Tipo Imposto informado não é do tipo entrada!", "Tipo Imposto inválido!"};

// Total of a person kind's Funrural composition. Formed in extended precision and stored
// once as a double, so 2.0 + 0.1 + 0.2 gives the same double as the typed rate 2.3.
void TotalComposicao(db::Query& row, const std::string& pessoa) {
    if (!EmEdicao(row)) return;
    auto parte = [&](const char* nome) -> long double {
        const db::Field& f = row.FieldByName("FUNRURAL_" + pessoa + "_" + nome);
        return f.IsNull() ? 0.0L : static_cast<long double>(f.AsFloat());
    };
    const long double total = parte("GILRAL") + parte("CONTRIBUICAO") + parte("SENAR");
    row.FieldByName("FUNRURAL_" + pessoa + "_TOTAL").SetAsFloat(static_cast<double>(total));
}

// Inserts a placeholder of the DANFE texts at the memo's caret.
void AdicionaVariavel(ui::DBMemo* memo) {
    if (memo->CanFocus()) memo->SetFocus();
    const core::Variant v = F_PesquisaGlobal5->Open(
        "SELECT '<aliquota_funrural>' \"Campo\", 'Percentual aliquota funrural aplicado' \"Significado\" FROM DUAL\n"
        "UNION ALL\n"
        "SELECT '<valor_funrural>' \"Campo\", 'Valor funrural calculado' \"Significado\" FROM DUAL",
        1, 2, 1, pgWordSearch, "Campo");
    if (v.IsNull()) return;
    memo->SetSelText(v.AsString());
}

}  // namespace

// ---------------------------------------------------------------- showing

void AbaFaturamento::MostraAbaFaturamento() {
    aba_faturamento::Janela_t& J = Janela();
    if (!J.Tabela()) return;
    db::Query& row = *J.Tabela();

    for (db::Query* q :
         {Q_Paramentros_Natureza_Operacao, Q_TFSA, Q_Fundesa, Q_Fundeinfra_Categoria, Q_Fundeinfra_Fornecedor})
        aba_faturamento::ReabreFilho(*q, row);
    if (db::Field* f = row.FindField("FUNDESA_DESCRICAO_INDICE_GRID"))
        cxGridFundesaDBTableView1VALOR_INDICE->SetCaption(f->AsString());
    Q_PesquisaTipo->Close();
    Q_PesquisaTipo->Open();

    PageControl3->SetActivePage(tsFunrural);
    PgCFunrural->SetActivePage(tsFunruralGeral);
    PageControl5->SetActivePage(tsFaturamentoEntrada);

    HabilitaOcorrenciaDevolucao(chkSomaDevolucaoNotaEntrada->Checked());

    lblEmpenhoFunrural->SetCaption(J.PlanoContas() == 1 ? "C. Contábil FUNRURAL" : "Empenho FUNRURAL");

    // Stored rows keep their billing settings; the taxes, funds and freight stay editable.
    const bool alteracao = J.ModoAlteracao();
    for (ui::Control* c : std::initializer_list<ui::Control*>{Panel3, tsTituloPagar, tsNaturezaOperacaoCategoria,
                                                              tsDespesasAcessorias, tsBonificacao})
        HabilitaControles(c, !alteracao);
    if (alteracao) {
        DBChk_AnimaisMortos->SetEnabled(false);
        DBChk_AnimaisMortosClick(DBChk_AnimaisMortos);
        if (row.FieldByName("INFORMAR_ANIMAIS_MORTOS").AsFloat() != 1) {
            gbAnimaisMortos->SetEnabled(true);
            DBChk_AnimaisMortos->SetEnabled(true);
        } else {
            HabilitaControles(gbAnimaisMortos, false);
        }
    } else {
        HabilitaControles(tsFunrural, true);
        // The composition's totals and its copy of the Funrural tax type are never typed in.
        for (ui::DBEdit* e : {edtFUNRURAL_PF_TOTAL, edtFUNRURAL_PJ_TOTAL, edtTipoImpostoFunruralComposicao})
            e->SetReadOnly(true);
        DBChk_AnimaisMortos->SetEnabled(true);
    }

    chkUtilizaDescontoPesoClick(chkUtilizaDescontoPeso);
    chkUtilizaValidadeOCClick(chkUtilizaValidadeOC);
    aba_faturamento::HabilitaNomenclaturaPadrao(edtCodigoItemNfeComplemento, edtDescricaoItemNfeComplemento,
                               chkNomenclaturaPadrao->Checked());

    const bool tfsa = row.FieldByName("TFSA_UTILIZA").AsFloat() != 0;
    HabilitaControles(gbTFSA, tfsa);
    aba_faturamento::Cor(DBEditOcorrencia, tfsa);
    aba_faturamento::Cor(DBEditMoeda, tfsa);

    Q_UsuarioValorAdicionalFrete->Close();
    Q_UsuarioValorAdicionalFrete->Open();
    const bool usuarios = !Q_UsuarioValorAdicionalFrete->IsEmpty();
    HabilitaUsuariosValorAdicionalFrete(usuarios);
    chkUtilizaPermissaoValorAdicionalFrete->SetChecked(usuarios);

    DBCheckBoxFundesaCalcularClick(DBCheckBoxFundesaCalcular);
}

void AbaFaturamento::PageControl3Change(ui::Component*) {
    ui::TabSheet* ativa = PageControl3->ActivePage();
    if (ativa == tsDespesasAcessorias) HabilitaDespesasAcessorias();
    if (ativa == tsFunrural) PgCFunrural->SetActivePage(tsFunruralGeral);
}

void AbaFaturamento::PgCFunruralChange(ui::Component*) {
    if (PgCFunrural->ActivePage() == tsDadosAdicionaisDanfe) PgCObsFunruralDanfe->SetActivePage(tsContribuicaoFolha);
}

// ---------------------------------------------------------------- billing header

void AbaFaturamento::b_ObjetoCustoClick(ui::Component*) {
    Janela().PesquisaCampo(DBEdit3, "OBJETO_CUSTO_FATURAMENTO",
                           "SELECT CODIGO_OBJETO_CUSTO \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_GER.OBJETO_CUSTO "
                           "WHERE ATIVO = 1",
                           1, EstiloPesquisa::InicioCodigo);
}

void AbaFaturamento::DBEdit3Exit(ui::Component*) {
    Janela().DescricaoCampo("OBJETO_CUSTO_FATURAMENTO", "ORVEX_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO",
                            "DESCRICAO_OBJETO_CUSTO");
}

void AbaFaturamento::b_GrupoIcmsClick(ui::Component*) {
    Janela().PesquisaCampo(DBEdit28, "CODIGO_GRUPO_ICMS",
                           "SELECT DESCRICAO \"Descrição\", CODIGO_GRUPO_ICMS \"Código\" FROM ORVEX_VEN.GRUPO_ICMS", 2,
                           EstiloPesquisa::Lista);
}

void AbaFaturamento::DBEdit28Exit(ui::Component*) {
    Janela().DescricaoCampo("CODIGO_GRUPO_ICMS", "ORVEX_VEN.GRUPO_ICMS", "DESCRICAO", "CODIGO_GRUPO_ICMS",
                            "DESCRICAO_GRUPO_ICMS");
}

void AbaFaturamento::b_cad_icmsClick(ui::Component*) {
    if (DBEdit28->CanFocus()) DBEdit28->SetFocus();
    ui::Owned<TF_Grupo_Icms> grupos(ui::Create<TF_Grupo_Icms>(Janela().Dono()));
    grupos->ShowModal();
}

void AbaFaturamento::b_UnidadeMedidaNotaEntradaClick(ui::Component*) {
    Janela().PesquisaCampo(
        DBEditUnidadeMedidaNotaEntrada, "UNIDADE_MEDIDA_NOTA_ENTRADA",
        "SELECT CODIGO_UNIDADE_MEDIDA \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_MAT.UNIDADE_MEDIDA "
        "WHERE VISIVEL_FATURAMENTO_ENTRADA = 1",
        1, EstiloPesquisa::Lista, false);
}

void AbaFaturamento::DBEditUnidadeMedidaNotaEntradaExit(ui::Component*) {
    if (!DBEditUnidadeMedidaNotaEntrada->Enabled()) return;
    aba_faturamento::Janela_t& J = Janela();
    J.DescricaoCampo("UNIDADE_MEDIDA_NOTA_ENTRADA", "ORVEX_MAT.UNIDADE_MEDIDA", "DESCRICAO", "CODIGO_UNIDADE_MEDIDA",
                     "DESCRICAO_UNIDADE_MEDIDA", "VISIVEL_FATURAMENTO_ENTRADA = 1");
    // Grouping items by unit value only makes sense for prices per kilogram.
    const bool kg = core::text::UpperCase(J.Tabela()->FieldByName("UNIDADE_MEDIDA_NOTA_ENTRADA").AsString()) == "KG";
    if (!kg) {
        if (aba_faturamento::EmEdicao(*J.Tabela())) aba_faturamento::Define(*J.Tabela(), "AGRUPAR_ITENS_VALOR_UNITARIO", 0);
        chkAgruparItensValorUnitario->SetEnabled(false);
    } else {
        chkAgruparItensValorUnitario->SetEnabled(true);
    }
}

void AbaFaturamento::chkUtilizaDescontoPesoClick(ui::Component*) {
    db::Query* row = Janela().Tabela();
    if (!row || !aba_faturamento::EmEdicao(*row)) return;
    const bool usa = chkUtilizaDescontoPeso->Checked();
    edtPercDescontoAcertoPreco->SetEnabled(usa);
    aba_faturamento::Cor(edtPercDescontoAcertoPreco, usa);
    if (!usa) aba_faturamento::Zera(*row, "PERC_DESCONTO_ACERTO_PRECO");
}

void AbaFaturamento::chkUtilizaValidadeOCClick(ui::Component*) {
    const bool usa = chkUtilizaValidadeOC->Checked();
    edtDiasValidadeOC->SetEnabled(usa);
    aba_faturamento::Cor(edtDiasValidadeOC, usa);
    db::Query* row = Janela().Tabela();
    if (!usa && row && aba_faturamento::EmEdicao(*row)) aba_faturamento::Zera(*row, "DIAS_VALIDADE_OC");
}

// ---------------------------------------------------------------- Funrural

void AbaFaturamento::dbtTipoImpostoFunruralExit(ui::Component*) {
    aba_faturamento::ChecaTipoImposto(Janela(), dbtTipoImpostoFunrural, "TIPO_IMPOSTO_FUNRURAL", "DESCRICAO_IMPOSTO_FUNRURAL", aba_faturamento::kFunrural,
                     false);
}

void AbaFaturamento::b_TipoFunruralClick(ui::Component*) {
    Janela().PesquisaCampo(dbtTipoImpostoFunrural, "TIPO_IMPOSTO_FUNRURAL", aba_faturamento::kSqlTiposImposto, 2, EstiloPesquisa::Lista);
}

void AbaFaturamento::DBEdit9Exit(ui::Component*) {
    Janela().DescricaoCampo("EMPENHO_FUNRURAL", "ORVEX_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO",
                            "DESCRICAO_EMPENHO_FUNRURAL");
}

void AbaFaturamento::SpeedButton8Click(ui::Component*) {
    aba_faturamento::Janela_t& J = Janela();
    std::string sql =
        "SELECT E.CODIGO_EMPENHO \"Código\", E.DESCRICAO \"Descrição\" FROM ORVEX_GER.EMPENHO E "
        "WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1";
    if (J.PlanoContas() == 1) {
        // Only leaf accounts of the company or of the companies it is a branch of.
        const std::string empresa = aba_faturamento::EmpresaSql(*J.Tabela());
        sql +=
            " AND EXISTS (SELECT 1 FROM ORVEX_FIS.CONTA_CONTABIL C WHERE C.CONTA = E.CODIGO_EMPENHO"
            " AND (C.CODIGO_EMPRESA = " +
            empresa +
            " OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ORVEX_FIS.FILIAL F"
            " WHERE F.CODIGO_EMPRESA_FILIAL = " +
            empresa +
            "))"
            " AND ORVEX_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0)";
    }
    J.PesquisaCampo(DBEdit9, "EMPENHO_FUNRURAL", sql, 1, EstiloPesquisa::InicioCodigo);
}

void AbaFaturamento::bAdicionaVariavelFolhaClick(ui::Component*) { aba_faturamento::AdicionaVariavel(mmDadosFolha); }

void AbaFaturamento::bAdicionaVariavelReceitaClick(ui::Component*) { aba_faturamento::AdicionaVariavel(mmDadosReceita); }

void AbaFaturamento::edtFUNRURAL_PF_CONTRIBUICAOExit(ui::Component*) {
    if (Janela().Tabela()) aba_faturamento::TotalComposicao(*Janela().Tabela(), "PF");
}

void AbaFaturamento::edtFUNRURAL_PJ_CONTRIBUICAOExit(ui::Component*) {
    if (Janela().Tabela()) aba_faturamento::TotalComposicao(*Janela().Tabela(), "PJ");
}

void AbaFaturamento::edtTipoImpostoPrevidenciaExit(ui::Component*) {
    aba_faturamento::ChecaTipoImposto(Janela(), edtTipoImpostoPrevidencia, "TIPO_IMPOSTO_CONTRIBUICAO_PREV",
                     "DESC_IMPOSTO_CONTRIBUICAO_PREV", aba_faturamento::kPrevidencia, false);
}

void AbaFaturamento::btnTipoImpostoPrevidenciaClick(ui::Component*) {
    Janela().PesquisaCampo(edtTipoImpostoPrevidencia, "TIPO_IMPOSTO_CONTRIBUICAO_PREV", aba_faturamento::kSqlTiposImposto, 2,
                           EstiloPesquisa::Lista);
}

void AbaFaturamento::edtTipoImpostoGilratExit(ui::Component*) {
    aba_faturamento::ChecaTipoImposto(Janela(), edtTipoImpostoGilrat, "TIPO_IMPOSTO_GILRAT", "DESC_TIPO_IMPOSTO_GILRAT", aba_faturamento::kGilrat, false);
}

void AbaFaturamento::btnTipoImpostoGilratClick(ui::Component*) {
    Janela().PesquisaCampo(edtTipoImpostoGilrat, "TIPO_IMPOSTO_GILRAT", aba_faturamento::kSqlTiposImposto, 2, EstiloPesquisa::Lista);
}

void AbaFaturamento::edtTipoImpostoSENARExit(ui::Component*) {
    aba_faturamento::ChecaTipoImposto(Janela(), edtTipoImpostoSENAR, "TIPO_IMPOSTO_SENAR", "DESC_TIPO_IMPOSTO_SENAR", aba_faturamento::kSenar, false);
}

void AbaFaturamento::btnTipoImpostoSENARClick(ui::Component*) {
    Janela().PesquisaCampo(edtTipoImpostoSENAR, "TIPO_IMPOSTO_SENAR", aba_faturamento::kSqlTiposImposto, 2, EstiloPesquisa::Lista);
}

// ---------------------------------------------------------------- Fundepec and Fundeinfra

void AbaFaturamento::chkDescontarFundepecClick(ui::Component*) {
    db::Query* row = Janela().Tabela();
    if (!chkDescontarFundepec->Checked() || !row || !aba_faturamento::EmEdicao(*row)) return;
    if (aba_faturamento::Vazio(row->FieldByName("DESCRICAO_CAMPO_FUNDEPEC").AsVariant()))
        row->FieldByName("DESCRICAO_CAMPO_FUNDEPEC").SetAsString("Desc. Fundepec");
    if (aba_faturamento::Vazio(row->FieldByName("ALIQUOTA_FUNDEPEC").AsVariant()))
        row->FieldByName("ALIQUOTA_FUNDEPEC").SetAsFloat(0.25);
}

void AbaFaturamento::edtTipoImpostoFundepecExit(ui::Component*) {
    aba_faturamento::ChecaTipoImposto(Janela(), edtTipoImpostoFundepec, "TIPO_IMPOSTO_FUNDEPEC", "DESCRICAO_IMPOSTO_FUNDEPEC", aba_faturamento::kFundepec,
                     false);
}

void AbaFaturamento::btnTipoImpostoFundepecClick(ui::Component*) {
    Janela().PesquisaCampo(edtTipoImpostoFundepec, "TIPO_IMPOSTO_FUNDEPEC", aba_faturamento::kSqlTiposImposto, 2, EstiloPesquisa::Lista);
}

void AbaFaturamento::ckbDescontarFundeinfraClick(ui::Component*) {
    if (ignoraCliqueFundeinfra_) return;
    if (chkDescontarFundepec->Checked() && ckbDescontarFundeinfra->Checked()) {
        aba_faturamento::Aviso("Atenção! Desative a geração do Fundepec para ativar o Fundeinfra.");
        ignoraCliqueFundeinfra_ = true;
        ckbDescontarFundeinfra->SetChecked(false);
        ignoraCliqueFundeinfra_ = false;
        throw core::Abort();
    }
    db::Query* row = Janela().Tabela();
    if (!ckbDescontarFundeinfra->Checked() || !row || !aba_faturamento::EmEdicao(*row)) return;
    if (aba_faturamento::Vazio(row->FieldByName("DESCRICAO_CAMPO_FUNDEINFRA").AsVariant()))
        row->FieldByName("DESCRICAO_CAMPO_FUNDEINFRA").SetAsString("Desc. Fundeinfra");
}

void AbaFaturamento::edtTipoImpostoFundeinfraExit(ui::Component*) {
    aba_faturamento::ChecaTipoImposto(Janela(), edtTipoImpostoFundeinfra, "TIPO_IMPOSTO_FUNDEINFRA", "DESCRICAO_IMPOSTO_FUNDEINFRA",
                     aba_faturamento::kFundeinfra, false);
}

void AbaFaturamento::btnTipoImpostoFundeinfraClick(ui::Component*) {
    Janela().PesquisaCampo(edtTipoImpostoFundeinfra, "TIPO_IMPOSTO_FUNDEINFRA", aba_faturamento::kSqlTiposImposto, 2,
                           EstiloPesquisa::Lista);
}

// The company's Fundeinfra exemptions: the lookup offers what the company has not exempted yet
// and the pick becomes one row of the exemption list.
void AbaFaturamento::IncluiIsencaoFundeinfra(db::Query& lista, const char* campo, const std::string& sql) {
    aba_faturamento::Janela_t& J = Janela();
    const core::Variant v = F_PesquisaGlobal5->Open(sql + aba_faturamento::EmpresaSql(*J.Tabela()) + ")", 1, 2, 1, pgWordSearch, "");
    if (v.IsNull()) return;
    J.GravaParametrosAntesFilho();
    aba_faturamento::SincronizaFilho(lista, *J.Tabela());
    lista.Insert();
    lista.FieldByName(campo).SetValue(v);
    lista.Post();
    aba_faturamento::ReabreFilho(lista, *J.Tabela());
}

void AbaFaturamento::ExcluiIsencaoFundeinfra(db::Query& lista) {
    if (lista.IsEmpty()) return;
    if (!aba_faturamento::Confirma("Deseja excluir registro?")) return;
    lista.Delete();
}

void AbaFaturamento::btnInsertCategoriaEntradaClick(ui::Component*) {
    IncluiIsencaoFundeinfra(*Q_Fundeinfra_Categoria, "CATEGORIA_ENTRADA_ISENTA",
                            "SELECT C.SEQUENCIAL_CATEGORIA_ENTRADA \"Código\", C.DESCRICAO \"Descrição\"\n"
                            "  FROM ORVEX_MAT.CATEGORIA_NOTA_ENTRADA C\n"
                            " WHERE NVL(C.ATIVA, 0) = 1 AND C.VISIBILIDADE = 'F' AND NVL(C.IMPRIME_NOTA_DEVOLUCAO, 0) = 1\n"
                            "   AND NOT EXISTS (SELECT 1 FROM ORVEX_PEC.PARAMETROS_FUNDEINFRA F"
                            " WHERE F.CATEGORIA_ENTRADA_ISENTA = C.SEQUENCIAL_CATEGORIA_ENTRADA AND F.CODIGO_EMPRESA = ");
}

void AbaFaturamento::btnDeleteCategoriaEntradaClick(ui::Component*) { ExcluiIsencaoFundeinfra(*Q_Fundeinfra_Categoria); }

void AbaFaturamento::btnInsertFornecedorClick(ui::Component*) {
    IncluiIsencaoFundeinfra(*Q_Fundeinfra_Fornecedor, "CODIGO_FORNECEDOR_ISENTO",
                            "SELECT R.CODIGO_FORNECEDOR \"Código\", R.RAZAO_SOCIAL \"Razão Social\"\n"
                            "  FROM ORVEX_MAT.FORNECEDOR R\n"
                            " WHERE R.SITUACAO = 'A'\n"
                            "   AND NOT EXISTS (SELECT 1 FROM ORVEX_PEC.PARAMETROS_FUNDEINFRA F"
                            " WHERE F.CODIGO_FORNECEDOR_ISENTO = R.CODIGO_FORNECEDOR AND F.CODIGO_EMPRESA = ");
}

void AbaFaturamento::btnDeleteFornecedorClick(ui::Component*) { ExcluiIsencaoFundeinfra(*Q_Fundeinfra_Fornecedor); }

// The two exemption lists (categories and suppliers) share their dataset events.
void AbaFaturamento::Q_Fundeinfra_AfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName("CODIGO_EMPRESA").SetValue(Janela().Tabela()->FieldByName("CODIGO_EMPRESA").AsVariant());
    DataSet.FieldByName("ID_PARAMETROS_FUNDEINFRA").SetAsFloat(ProximaSequencia("ORVEX_PEC.SQ_PARAMETROS_FUNDEINFRA"));
}

void AbaFaturamento::Q_Fundeinfra_AfterPost(db::DataSet& DataSet) {
    aba_faturamento::Janela_t::AplicaFilho(DataSet);
    Q_Fundeinfra_AfterScroll(DataSet);
}

void AbaFaturamento::Q_Fundeinfra_AfterDelete(db::DataSet& DataSet) { Q_Fundeinfra_AfterPost(DataSet); }

void AbaFaturamento::Q_Fundeinfra_AfterScroll(db::DataSet& DataSet) {
    ui::SpeedButton* exclui = &DataSet == Q_Fundeinfra_Categoria ? btnDeleteCategoriaEntrada : btnDeleteFornecedor;
    exclui->SetEnabled(DataSet.Active() && !DataSet.IsEmpty());
}

// ---------------------------------------------------------------- Fundesa

void AbaFaturamento::DBCheckBoxFundesaCalcularClick(ui::Component*) {
    const bool calcula = DBCheckBoxFundesaCalcular->Checked();
    HabilitaControles(gbFundesa, calcula);
    for (ui::DBEdit* e : {DBEditFundesaIndice, DBEditFundesaTipoImposto})
        e->SetColor(calcula ? ui::clWindow : ui::clMenu);
}

void AbaFaturamento::bFundesaIndiceClick(ui::Component*) {
    Janela().PesquisaCampo(DBEditFundesaIndice, "FUNDESA_CODIGO_INDICE", aba_faturamento::kSqlIndices, 1, EstiloPesquisa::InicioCodigo);
}

void AbaFaturamento::DBEditFundesaIndiceExit(ui::Component*) {
    db::Query& row = *Janela().Tabela();
    if (!aba_faturamento::EmEdicao(row)) row.Edit();
    const db::Field& codigo = row.FieldByName("FUNDESA_CODIGO_INDICE");
    if (aba_faturamento::Vazio(codigo.AsVariant()) || codigo.AsFloat() <= 0) return;
    aba_faturamento::Consulta c(
        "SELECT I.DESCRICAO, CASE WHEN I.CIFRA IS NOT NULL THEN 'Valor ' || I.CIFRA ELSE 'Valor Índice' END "
        "CAPTION, ORVEX_FIN.VALOR_INDICE(I.CODIGO_INDICE, TRUNC(SYSDATE)) COTACAO "
        "FROM ORVEX_FIN.INDICE I WHERE I.CODIGO_INDICE = :CODIGO_INDICE");
    c.Param("CODIGO_INDICE", codigo.AsVariant());
    if (c.Abre()) {
        const core::Variant cotacao = c.Campo("COTACAO");
        row.FieldByName("FUNDESA_DESCRICAO_INDICE").SetAsString(c.Campo("DESCRICAO").AsString() + cotacao.AsString());
        row.FieldByName("FUNDESA_DESCRICAO_INDICE_GRID").SetValue(c.Campo("CAPTION"));
        row.FieldByName("FUNDESA_COTACAO_INDICE").SetValue(cotacao);
        cxGridFundesaDBTableView1VALOR_INDICE->SetCaption(c.Campo("CAPTION").AsString());
    } else {
        row.FieldByName("FUNDESA_DESCRICAO_INDICE").Clear();
        row.FieldByName("FUNDESA_DESCRICAO_INDICE_GRID").Clear();
        cxGridFundesaDBTableView1VALOR_INDICE->SetCaption("Valor Índice");
    }
}

void AbaFaturamento::bFundesaTipoImpostoClick(ui::Component*) {
    Janela().PesquisaCampo(DBEditFundesaTipoImposto, "FUNDESA_CODIGO_TIPO_IMPOSTO", aba_faturamento::kSqlTiposImposto, 2,
                           EstiloPesquisa::Lista);
}

void AbaFaturamento::DBEditFundesaTipoImpostoExit(ui::Component*) {
    aba_faturamento::ChecaTipoImposto(Janela(), DBEditFundesaTipoImposto, "FUNDESA_CODIGO_TIPO_IMPOSTO", "FUNDESA_DESCRICAO_TP_IMPOSTO",
                     aba_faturamento::kFundesa, true);
}

void AbaFaturamento::bfundesaGrupoEspecieClick(ui::Component*) {
    aba_faturamento::Janela_t& J = Janela();
    J.GravaParametrosAntesFilho();
    if (!bfundesaGrupoEspecie->Enabled()) return;
    const std::string empresa = aba_faturamento::EmpresaSql(*J.Tabela());
    const core::Variant v = F_PesquisaGlobal5->Open(
        "SELECT G.ID_GRUPO_ESPECIE \"Código\", G.DESCRICAO \"Descrição\" FROM ORVEX_PEC.GRUPO_ESPECIE G\n"
        " WHERE NOT EXISTS (SELECT 1 FROM ORVEX_PEC.PARAMETROS_FUNDESA F WHERE F.CODIGO_EMPRESA = " +
            empresa + " AND F.ID_GRUPO_ESPECIE = G.ID_GRUPO_ESPECIE)",
        1, 1, 1, pgWordSearch, "");
    if (v.IsNull()) return;
    aba_faturamento::SincronizaFilho(*Q_Fundesa, *J.Tabela());
    Q_Fundesa->Insert();
    Q_Fundesa->FieldByName("ID_GRUPO_ESPECIE").SetValue(v);
    Q_Fundesa->FieldByName("DESCRICAO_GRUPO_ESPECIE")
        .SetValue(RetornaCampo("ORVEX_PEC.GRUPO_ESPECIE", "DESCRICAO", "ID_GRUPO_ESPECIE", "", v));
    if (cxGridFundesa->CanFocus()) cxGridFundesa->SetFocus();
}

void AbaFaturamento::SpeedButton24Click(ui::Component*) {
    Janela().GravaParametrosAntesFilho();
    if (!Q_Fundesa->IsEmpty()) aba_faturamento::EditaFilho(*Q_Fundesa);
}

void AbaFaturamento::SpeedButton25Click(ui::Component*) {
    if (!Q_Fundesa->IsEmpty()) Q_Fundesa->Delete();
}

void AbaFaturamento::Q_FundesaAfterOpen(db::DataSet& DataSet) {
    DataSet.FieldByName("VALOR_INDICE").SetDisplayFormat("##,###,##0.0000");
}

void AbaFaturamento::Q_FundesaAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName("CODIGO_EMPRESA").SetValue(Janela().Tabela()->FieldByName("CODIGO_EMPRESA").AsVariant());
    DataSet.FieldByName("ID_PARAMETROS_FUNDESA").SetAsFloat(ProximaSequencia("ORVEX_PEC.SQ_PARAMETROS_FUNDESA"));
}

void AbaFaturamento::Q_FundesaBeforePost(db::DataSet& DataSet) {
    const double cotacao = Janela().Tabela()->FieldByName("FUNDESA_COTACAO_INDICE").AsFloat();
    DataSet.FieldByName("VALOR_CABECA")
        .SetAsFloat(aba_faturamento::ArredondaBanco(DataSet.FieldByName("VALOR_INDICE").AsFloat() * cotacao, 4));
}

void AbaFaturamento::Q_FundesaAfterPost(db::DataSet& DataSet) { aba_faturamento::Janela_t::AplicaFilho(DataSet); }

void AbaFaturamento::Q_FundesaAfterDelete(db::DataSet& DataSet) { aba_faturamento::Janela_t::AplicaFilho(DataSet); }

// ---------------------------------------------------------------- TFSA

void AbaFaturamento::DBCheckBoxUtilizaTFSAClick(ui::Component*) {
    const bool usa = DBCheckBoxUtilizaTFSA->Checked();
    HabilitaControles(gbTFSA, usa);
    aba_faturamento::Cor(DBEditOcorrencia, usa);
    aba_faturamento::Cor(DBEditMoeda, usa);
}

void AbaFaturamento::SpeedButtonOcorrenciaClick(ui::Component*) {
    Janela().PesquisaCampo(DBEditOcorrencia, "TFSA_CODIGO_OCORRENCIA",
                           "SELECT CODIGO_OCORRENCIA \"Código\", DESCRICAO \"Descrição\", TIPO \"Tipo\" "
                           "FROM ORVEX_PEC.OCORRENCIA WHERE DEDUZIR_ACERTO = 1",
                           1, EstiloPesquisa::InicioCodigo);
}

void AbaFaturamento::DBEditOcorrenciaExit(ui::Component*) {
    db::Query& row = *Janela().Tabela();
    if (!aba_faturamento::EmEdicao(row)) row.Edit();
    db::Field& codigo = row.FieldByName("TFSA_CODIGO_OCORRENCIA");
    db::Field& descricao = row.FieldByName("Descrição Ocorrência");
    if (DBEditOcorrencia->Text().empty() && codigo.IsNull()) {
        descricao.Clear();
        return;
    }
    const core::Variant d = RetornaCampo("ORVEX_PEC.OCORRENCIA", "DESCRICAO", "CODIGO_OCORRENCIA", "DEDUZIR_ACERTO = 1",
                                         codigo.AsVariant());
    if (!d.IsNull()) {
        descricao.SetValue(d);
        return;
    }
    aba_faturamento::Aviso("Atenção! O tipo de ocorrência informado deve deduzir do acerto. Por favor verifique");
    codigo.Clear();
    descricao.Clear();
    aba_faturamento::VoltaFoco(DBEditOcorrencia);
}

void AbaFaturamento::SpeedButtonMoedaClick(ui::Component*) {
    Janela().PesquisaCampo(DBEditMoeda, "TFSA_CODIGO_INDICE", aba_faturamento::kSqlIndices, 1, EstiloPesquisa::InicioCodigo);
}

void AbaFaturamento::DBEditMoedaExit(ui::Component*) {
    aba_faturamento::Janela_t& J = Janela();
    if (!aba_faturamento::EmEdicao(*J.Tabela())) J.Tabela()->Edit();
    J.DescricaoCampo("TFSA_CODIGO_INDICE", "ORVEX_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE", "Descrição Índice");
}

void AbaFaturamento::b_AdicionaClick(ui::Component*) {
    if (!b_Adiciona->Enabled()) return;
    aba_faturamento::Janela_t& J = Janela();
    J.GravaParametrosAntesFilho();
    aba_faturamento::SincronizaFilho(*Q_TFSA, *J.Tabela());
    Q_TFSA->Insert();
    if (cxGridTFSA->CanFocus()) cxGridTFSA->SetFocus();
    b_Exclui->SetEnabled(true);
}

void AbaFaturamento::b_ExcluiClick(ui::Component*) {
    if (!b_Exclui->Enabled() || Q_TFSA->IsEmpty()) return;
    Q_TFSA->Delete();
}

void AbaFaturamento::cxGridTFSADBTableView1Column1PropertiesButtonClick(ui::Component*) {
    const core::Variant v = F_PesquisaGlobal5->Open(
        "SELECT ID_ESPECIE_GADO \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_PEC.ESPECIE_GADO", 1, 2, 3, pgWordSearch,
        "");
    if (v.IsNull()) return;
    aba_faturamento::EditaFilho(*Q_TFSA);
    Q_TFSA->FieldByName("ID_ESPECIE_GADO").SetValue(v);
    Q_TFSA->FieldByName("Descrição Espécie")
        .SetValue(RetornaCampo("ORVEX_PEC.ESPECIE_GADO", "DESCRICAO", "ID_ESPECIE_GADO", "", v));
}

void AbaFaturamento::Q_TFSAAfterOpen(db::DataSet& DataSet) {
    DataSet.FieldByName("ALIQUOTA").SetDisplayFormat("##,###,##0.000000");
}

void AbaFaturamento::Q_TFSAAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName("CODIGO_EMPRESA").SetValue(Janela().Tabela()->FieldByName("CODIGO_EMPRESA").AsVariant());
    DataSet.FieldByName("TIPO").SetAsString("A");
    DataSet.FieldByName("ID_PARAMETROS_TFSA").SetAsFloat(ProximaSequencia("ORVEX_PEC.SQ_PARAMETROS_TFSA"));
}

void AbaFaturamento::Q_TFSABeforePost(db::DataSet& DataSet) {
    // Each posted row is stored at once, so the stored rows are the whole grid.
    aba_faturamento::Consulta c(
        "SELECT COUNT(*) QTD FROM ORVEX_PEC.PARAMETROS_TFSA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA "
        "AND ID_ESPECIE_GADO = :ID_ESPECIE_GADO AND ID_PARAMETROS_TFSA <> :ID_PARAMETROS_TFSA");
    c.Param("CODIGO_EMPRESA", DataSet.FieldByName("CODIGO_EMPRESA").AsVariant());
    c.Param("ID_ESPECIE_GADO", DataSet.FieldByName("ID_ESPECIE_GADO").AsVariant());
    c.Param("ID_PARAMETROS_TFSA", DataSet.FieldByName("ID_PARAMETROS_TFSA").AsVariant());
    if (c.Abre() && c.Campo("QTD").AsFloat() > 0) {
        aba_faturamento::CaixaAtencao("Somente é permitido um parametro para cada Espécie de Gado!");
        throw core::Abort();
    }
}

void AbaFaturamento::Q_TFSAAfterPost(db::DataSet& DataSet) { aba_faturamento::Janela_t::AplicaFilho(DataSet); }

void AbaFaturamento::Q_TFSAAfterDelete(db::DataSet& DataSet) { aba_faturamento::Janela_t::AplicaFilho(DataSet); }

// ---------------------------------------------------------------- operation natures and categories

void AbaFaturamento::b_CategoriaPrazoClick(ui::Component*) {
    Janela().PesquisaCampo(DBEdit6, "CATEGORIA_A_PRAZO", aba_faturamento::kSqlCategoriasAtivas, 1, EstiloPesquisa::InicioCodigo);
}

void AbaFaturamento::DBEdit6Exit(ui::Component*) {
    Janela().DescricaoCampo("CATEGORIA_A_PRAZO", "ORVEX_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO",
                            "SEQUENCIAL_CATEGORIA_ENTRADA", "DESCRICAO_CATEGORIA_PRAZO", "ATIVA = 1");
}

void AbaFaturamento::b_CategoriaVistaClick(ui::Component*) {
    Janela().PesquisaCampo(DBEdit7, "CATEGORIA_A_VISTA", aba_faturamento::kSqlCategoriasAtivas, 1, EstiloPesquisa::InicioCodigo);
}

void AbaFaturamento::DBEdit7Exit(ui::Component*) {
    Janela().DescricaoCampo("CATEGORIA_A_VISTA", "ORVEX_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO",
                            "SEQUENCIAL_CATEGORIA_ENTRADA", "DESCRICAO_CATEGORIA_VISTA", "ATIVA = 1");
}

void AbaFaturamento::b_NaturezaDentroEstadoClick(ui::Component*) {
    Janela().PesquisaCampo(DBEdit4, "NATUREZA_DENTRO_ESTADO", aba_faturamento::kSqlNaturezas, 1, EstiloPesquisa::InicioCodigo);
}

void AbaFaturamento::DBEdit4Exit(ui::Component*) {
    Janela().DescricaoCampo("NATUREZA_DENTRO_ESTADO", "ORVEX_MAT.NATUREZA_OPERACAO", "NOME", "CODIGO_NATUREZA_OPERACAO",
                            "DESC_NATUREZA_DENTRO_ESTADO");
}

void AbaFaturamento::b_NaturezaForaEstadoClick(ui::Component*) {
    Janela().PesquisaCampo(DBEdit5, "NATUREZA_FORA_ESTADO", aba_faturamento::kSqlNaturezas, 1, EstiloPesquisa::InicioCodigo);
}

void AbaFaturamento::DBEdit5Exit(ui::Component*) {
    Janela().DescricaoCampo("NATUREZA_FORA_ESTADO", "ORVEX_MAT.NATUREZA_OPERACAO", "NOME", "CODIGO_NATUREZA_OPERACAO",
                            "DESC_NATUREZA_FORA_ESTADO");
}

void AbaFaturamento::b_CategoriaComplementoClick(ui::Component*) {
    Janela().PesquisaCampo(DBEdit2, "CATEGORIA_COMPLEMENTO",
                           std::string(aba_faturamento::kSqlCategoriasAtivas) + " AND NOTA_COMPLEMENTO = 1", 1,
                           EstiloPesquisa::InicioCodigo);
}

void AbaFaturamento::DBEdit2Exit(ui::Component*) {
    aba_faturamento::Janela_t& J = Janela();
    J.DescricaoCampo("CATEGORIA_COMPLEMENTO", "ORVEX_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO",
                     "SEQUENCIAL_CATEGORIA_ENTRADA", "DESCRICAO_CATEGORIA_COMPL", "NOTA_COMPLEMENTO = 1 AND ATIVA = 1");
    if (DBEdit2->Text().empty() || !J.Tabela()->FieldByName("DESCRICAO_CATEGORIA_COMPL").AsString().empty()) return;
    aba_faturamento::Aviso("Categoria informada não é uma categoria de complemento ou não esta cadastrada ou não está Ativa! ");
    aba_faturamento::Define(*J.Tabela(), "CATEGORIA_COMPLEMENTO", core::Variant());
    aba_faturamento::VoltaFoco(DBEdit2);
}

void AbaFaturamento::b_NaturezaDevDentroEstadoClick(ui::Component*) {
    Janela().PesquisaCampo(DBEdit31, "NATUREZA_DEV_DENTRO_ESTADO", aba_faturamento::kSqlNaturezas, 1, EstiloPesquisa::InicioCodigo);
}

void AbaFaturamento::DBEdit31Exit(ui::Component*) {
    Janela().DescricaoCampo("NATUREZA_DEV_DENTRO_ESTADO", "ORVEX_MAT.NATUREZA_OPERACAO", "NOME",
                            "CODIGO_NATUREZA_OPERACAO", "DESC_NAT_DEV_DENTRO_ESTADO");
}

void AbaFaturamento::b_NaturezaDevForaEstadoClick(ui::Component*) {
    Janela().PesquisaCampo(DBEdit32, "NATUREZA_DEV_FORA_ESTADO", aba_faturamento::kSqlNaturezas, 1, EstiloPesquisa::InicioCodigo);
}

void AbaFaturamento::DBEdit32Exit(ui::Component*) {
    Janela().DescricaoCampo("NATUREZA_DEV_FORA_ESTADO", "ORVEX_MAT.NATUREZA_OPERACAO", "NOME",
                            "CODIGO_NATUREZA_OPERACAO", "DESC_NAT_DEV_FORA_ESTADO");
}

void AbaFaturamento::b_CategoriaDevEntradaClick(ui::Component*) {
    Janela().PesquisaCampo(DBEdit29, "CATEGORIA_DEVOLUCAO_ENTRADA",
                           std::string(aba_faturamento::kSqlCategoriasAtivas) + " ORDER BY SEQUENCIAL_CATEGORIA_ENTRADA", 1,
                           EstiloPesquisa::InicioCodigo);
}

void AbaFaturamento::DBEdit29Exit(ui::Component*) {
    Janela().DescricaoCampo("CATEGORIA_DEVOLUCAO_ENTRADA", "ORVEX_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO",
                            "SEQUENCIAL_CATEGORIA_ENTRADA", "DESCR_CATEGORIA_DEV_ENTRADA", "ATIVA = 1");
}

void AbaFaturamento::b_CategoriaDevSaidaClick(ui::Component*) {
    Janela().PesquisaCampo(DBEdit30, "CATEGORIA_DEVOLUCAO_SAIDA",
                           "SELECT SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", DESCRICAO \"Descrição\" "
                           "FROM ORVEX_VEN.CATEGORIA_PEDIDO WHERE ATIVA = 1 ORDER BY SEQUENCIAL_CATEGORIA_PEDIDO",
                           1, EstiloPesquisa::InicioCodigo);
}

void AbaFaturamento::DBEdit30Exit(ui::Component*) {
    Janela().DescricaoCampo("CATEGORIA_DEVOLUCAO_SAIDA", "ORVEX_VEN.CATEGORIA_PEDIDO", "DESCRICAO",
                            "SEQUENCIAL_CATEGORIA_PEDIDO", "DESCR_CATEGORIA_DEV_SAIDA", "ATIVA = 1");
}

void AbaFaturamento::chkNomenclaturaPadraoClick(ui::Component*) {
    aba_faturamento::HabilitaNomenclaturaPadrao(edtCodigoItemNfeComplemento, edtDescricaoItemNfeComplemento,
                               chkNomenclaturaPadrao->Checked());
}

void AbaFaturamento::chkNomenclaturaPadraoExit(ui::Component* Sender) { chkNomenclaturaPadraoClick(Sender); }

void AbaFaturamento::Q_Paramentros_Natureza_OperacaoAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName("ID_PARAMETROS_NAT_OPERACAO")
        .SetAsFloat(ProximaSequencia("orvex_pec.sq_parametros_nat_operacao"));
    DataSet.FieldByName("CODIGO_EMPRESA").SetValue(Janela().Tabela()->FieldByName("CODIGO_EMPRESA").AsVariant());
    DataSet.FieldByName("GERA_FINANCEIRO").SetAsInteger(0);
}

void AbaFaturamento::Q_Paramentros_Natureza_OperacaoBeforePost(db::DataSet& DataSet) {
    const core::Variant categoria = DataSet.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").AsVariant();
    const core::Variant dentro = DataSet.FieldByName("NATUREZA_DENTRO_ESTADO").AsVariant();
    const core::Variant fora = DataSet.FieldByName("NATUREZA_FORA_ESTADO").AsVariant();
    if (categoria.IsNull() || dentro.IsNull() || fora.IsNull()) throw core::Abort();
    if (DataSet.State() == db::DataSetState::Insert) {
        aba_faturamento::Consulta c(
            "SELECT COUNT(*) QTD FROM ORVEX_PEC.PARAMETROS_NATUREZA_OPERACAO WHERE CODIGO_EMPRESA = "
            ":CODIGO_EMPRESA AND SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA");
        c.Param("CODIGO_EMPRESA", DataSet.FieldByName("CODIGO_EMPRESA").AsVariant());
        c.Param("SEQUENCIAL_CATEGORIA_ENTRADA", categoria);
        if (c.Abre() && c.Campo("QTD").AsFloat() > 0) {
            aba_faturamento::CaixaAtencao("Esta Categoria Entrada ja está parametrizada!");
            throw core::Abort();
        }
    }
    const db::Query& row = *Janela().Tabela();
    struct Ocupada {
        const char* coluna;
        const char* mensagem;
    };
    static const Ocupada ocupadas[] = {
        {"CATEGORIA_A_PRAZO",
         "Categoria já cadastrada Para Faturamento Entrada - A Prazo. \rNa Aba Faturamento -  Natureza da Operação / "
         "Categoria - Faturamento Entrada - Grupo Categoria - Campo A Prazo. "},
        {"CATEGORIA_A_VISTA",
         "Categoria já cadastrada Para Faturamento Entrada - A Vista. \rNa Aba Faturamento -  Natureza da Operação / "
         "Categoria - Faturamento Entrada - Grupo Categoria - A Vista. "},
        {"CATEGORIA_DEVOLUCAO_ENTRADA",
         "Categoria já cadastrada Para Devolução - NF Entrada. \rNa Aba Faturamento -  Natureza da Operação / "
         "Categoria - Devolução - Grupo Categoria - NF Entrada. "},
    };
    for (const Ocupada& o : ocupadas) {
        const db::Field& f = row.FieldByName(o.coluna);
        if (!f.IsNull() && f.AsFloat() == categoria.AsFloat()) {
            aba_faturamento::Aviso(o.mensagem);
            throw core::Abort();
        }
    }
    if (!aba_faturamento::ValidaNaturezaOperacao(dentro, "CFOP Dentro do Estado")) throw core::Abort();
    if (!aba_faturamento::ValidaNaturezaOperacao(fora, "CFOP Fora do Estado")) throw core::Abort();
}

void AbaFaturamento::Q_Paramentros_Natureza_OperacaoAfterPost(db::DataSet& DataSet) { aba_faturamento::Janela_t::AplicaFilho(DataSet); }

void AbaFaturamento::Q_Paramentros_Natureza_OperacaoAfterDelete(db::DataSet& DataSet) {
    aba_faturamento::Janela_t::AplicaFilho(DataSet);
}

void AbaFaturamento::DS_Paramentros_Natureza_OperacaoStateChange(db::DataSource&) {
    const bool linhas = Q_Paramentros_Natureza_Operacao->Active() && !Q_Paramentros_Natureza_Operacao->IsEmpty();
    SpeedButton18->SetEnabled(linhas);
    SpeedButton19->SetEnabled(linhas);
}

void AbaFaturamento::cxGrid2DBTableView1Column1PropertiesButtonClick(ui::Component*) {
    const core::Variant v = F_PesquisaGlobal5->Open(
        "SELECT SEQUENCIAL_CATEGORIA_ENTRADA \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_MAT.CATEGORIA_NOTA_ENTRADA",
        1, 1, 1, pgWordSearch, "");
    if (v.IsNull()) return;
    aba_faturamento::EditaFilho(*Q_Paramentros_Natureza_Operacao);
    Q_Paramentros_Natureza_Operacao->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetValue(v);
    DescricaoCategoria(v.AsString());
}

void AbaFaturamento::cxGrid2DBTableView1Column1PropertiesValidate(ui::Component*, core::Variant& DisplayValue,
                                                                  std::string&, bool&) {
    DescricaoCategoria(DisplayValue.IsNull() ? std::string() : DisplayValue.AsString());
}

void AbaFaturamento::DescricaoCategoria(const std::string& Valor) {
    const core::Variant d = Valor.empty() ? core::Variant()
                                          : RetornaCampo("ORVEX_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO",
                                                         "SEQUENCIAL_CATEGORIA_ENTRADA", "", core::Variant(Valor));
    aba_faturamento::EditaFilho(*Q_Paramentros_Natureza_Operacao);
    Q_Paramentros_Natureza_Operacao->FieldByName("DESCRICAO_CATEGORIA").SetAsString(d.IsNull() ? "" : d.AsString());
}

void AbaFaturamento::cxGrid2DBTableView1Column2PropertiesButtonClick(ui::Component*) {
    const core::Variant v = F_PesquisaGlobal5->Open(aba_faturamento::kSqlNaturezas, 1, 1, 1, pgWordSearch, "");
    if (v.IsNull()) return;
    aba_faturamento::EditaFilho(*Q_Paramentros_Natureza_Operacao);
    Q_Paramentros_Natureza_Operacao->FieldByName("NATUREZA_DENTRO_ESTADO").SetValue(v);
}

void AbaFaturamento::cxGrid2DBTableView1Column3PropertiesButtonClick(ui::Component*) {
    const core::Variant v = F_PesquisaGlobal5->Open(aba_faturamento::kSqlNaturezas, 1, 1, 1, pgWordSearch, "");
    if (v.IsNull()) return;
    aba_faturamento::EditaFilho(*Q_Paramentros_Natureza_Operacao);
    Q_Paramentros_Natureza_Operacao->FieldByName("NATUREZA_FORA_ESTADO").SetValue(v);
}

void AbaFaturamento::SpeedButton17Click(ui::Component*) {
    if (!SpeedButton17->Enabled()) return;
    aba_faturamento::Janela_t& J = Janela();
    J.GravaParametrosAntesFilho();
    aba_faturamento::SincronizaFilho(*Q_Paramentros_Natureza_Operacao, *J.Tabela());
    Q_Paramentros_Natureza_Operacao->Insert();
    SpeedButton19->SetEnabled(true);
}

void AbaFaturamento::SpeedButton18Click(ui::Component*) {
    if (!SpeedButton18->Enabled()) return;
    Janela().GravaParametrosAntesFilho();
    aba_faturamento::EditaFilho(*Q_Paramentros_Natureza_Operacao);
}

void AbaFaturamento::SpeedButton19Click(ui::Component*) {
    if (!SpeedButton19->Enabled() || Q_Paramentros_Natureza_Operacao->IsEmpty()) return;
    Q_Paramentros_Natureza_Operacao->Delete();
}

void AbaFaturamento::GravaNaturezaOperacao() {
    if (Q_Paramentros_Natureza_Operacao->Active() && aba_faturamento::EmEdicao(*Q_Paramentros_Natureza_Operacao))
        Q_Paramentros_Natureza_Operacao->Post();
}

void AbaFaturamento::DescartaNaturezaOperacao() {
    if (Q_Paramentros_Natureza_Operacao->Active() && aba_faturamento::EmEdicao(*Q_Paramentros_Natureza_Operacao))
        Q_Paramentros_Natureza_Operacao->Cancel();
}

// ---------------------------------------------------------------- payable titles

bool AbaFaturamento::ValidarOcorrenciaAcerto(double Codigo) {
    if (Codigo == 0) {
        aba_faturamento::CaixaAtencao("Ocorrência Acerto não informada!");
        return false;
    }
    aba_faturamento::Consulta c("SELECT TIPO FROM ORVEX_PEC.OCORRENCIA WHERE CODIGO_OCORRENCIA = :CODIGO_OCORRENCIA");
    c.Param("CODIGO_OCORRENCIA", Codigo);
    if (!c.Abre()) {
        aba_faturamento::CaixaAtencao("Ocorrência não cadastrada!");
        return false;
    }
    if (c.Campo("TIPO").AsString() != "D") {
        aba_faturamento::CaixaAtencao("Ocorrência não permitida! Informe apenas ocorrências do tipo Débito");
        return false;
    }
    return true;
}

void AbaFaturamento::HabilitaOcorrenciaDevolucao(bool Habilita) {
    for (ui::DBEdit* e : {DBEdit37, edtObsOcorrenciaDevPFisica}) {
        e->SetEnabled(Habilita);
        e->SetColor(Habilita ? ui::clWhite : ui::clBtnFace);
    }
    b_OcorrenciaAcerto->SetEnabled(Habilita);
}

void AbaFaturamento::chkSomaDevolucaoNotaEntradaClick(ui::Component*) {
    HabilitaOcorrenciaDevolucao(chkSomaDevolucaoNotaEntrada->Checked());
}

void AbaFaturamento::b_OcorrenciaAcertoClick(ui::Component*) {
    const core::Variant v = F_PesquisaGlobal5->Open(
        "SELECT CODIGO_OCORRENCIA \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_PEC.OCORRENCIA WHERE TIPO = 'D' "
        "ORDER BY CODIGO_OCORRENCIA",
        1, 2, 1, pgWordSearch, "");
    if (v.IsNull()) return;
    aba_faturamento::Define(*Janela().Tabela(), "CODIGO_OCORRENCIA_DEV_PFISICA", v);
    if (DBEdit37->CanFocus()) DBEdit37->SetFocus();
    DBEdit37Exit(DBEdit37);
}

void AbaFaturamento::DBEdit37Exit(ui::Component*) {
    aba_faturamento::Janela_t& J = Janela();
    if (!ValidarOcorrenciaAcerto(J.Tabela()->FieldByName("CODIGO_OCORRENCIA_DEV_PFISICA").AsFloat()))
        aba_faturamento::VoltaFoco(DBEdit37);
    J.DescricaoCampo("CODIGO_OCORRENCIA_DEV_PFISICA", "ORVEX_PEC.OCORRENCIA", "DESCRICAO", "CODIGO_OCORRENCIA",
                     "DESCRICAO_OCORRENCIA_ACERTO");
}

void AbaFaturamento::b_EmpresaCobrancaClick(ui::Component*) {
    Janela().PesquisaCampo(DBEdit16, "EMPRESA_COBRANCA", aba_faturamento::kSqlEmpresasPermitidas, 1, EstiloPesquisa::InicioCodigo,
                           false);
}

void AbaFaturamento::DBEdit16Exit(ui::Component*) {
    aba_faturamento::Janela_t& J = Janela();
    if (J.Tabela()->FieldByName("RAZAO_SOCIAL").IsNull()) return;
    J.DescricaoCampo("EMPRESA_COBRANCA", "ORVEX_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA",
                     "RAZAO_SOCIAL_EMPRESA_COBRANCA");
}

// ---------------------------------------------------------------- accessory expenses, dead animals, bonus

void AbaFaturamento::HabilitaDespesasAcessorias() {
    HabilitaControles(gbDespesasAcessorias,
                      chkImprimeDespesasAcessorias->Checked() && chkImprimeDespesasAcessorias->Enabled());
}

void AbaFaturamento::chkImprimeDespesasAcessoriasClick(ui::Component*) { HabilitaDespesasAcessorias(); }

void AbaFaturamento::DBChk_AnimaisMortosClick(ui::Component*) {
    const bool informa = DBChk_AnimaisMortos->Checked();
    for (ui::DBEdit* e : {DBEditDestino, DBEditQualidade, edtDestinoSequestro, edtQualidadeSequestro}) {
        e->SetEnabled(informa);
        aba_faturamento::Cor(e, informa);
    }
    for (ui::SpeedButton* b : {b_Destino, b_Qualidade, b_DestinoSequestro, b_QualidadeSequestro})
        b->SetEnabled(informa);
    db::Query* row = Janela().Tabela();
    if (informa || !row || !aba_faturamento::EmEdicao(*row)) return;
    for (const char* c :
         {"TIPIFICACAO_MORTOS", "DESCRICAO_DESTINO_MORTOS", "QUALIDADE_MORTOS", "DESCRICAO_QUALIDADE_MORTOS",
          "TIPIFICACAO_SEQUESTRO", "DESCRICAO_DESTINO_SEQUEST", "QUALIDADE_SEQUESTRO", "DESCRICAO_QUALIDADE_SEQUEST"})
        aba_faturamento::Define(*row, c, core::Variant());
}

namespace aba_faturamento {

// Dead-animal destinations: a rendering destination is no destination.
void ChecaDestino(Janela_t& J, ui::DBEdit* edit, const std::string& coluna, const std::string& descricao) {
    db::Query& row = *J.Tabela();
    if (!EmEdicao(row)) return;
    const core::Variant codigo = row.FieldByName(coluna).AsVariant();
    if (Vazio(codigo) || codigo.AsFloat() == 0) {
        Define(row, descricao, core::Variant());
        return;
    }
    const core::Variant d =
        RetornaCampo("ORVEX_PEC.TIPIFICACAO_GADO", "DESCRICAO", "ID_TIPIFICACAO_GADO", "GRAXARIA = 0", codigo);
    if (!d.IsNull()) {
        Define(row, descricao, d);
        return;
    }
    Erro("Destino não cadastrado ou configurado como \"Graxaria\"!");
    Define(row, coluna, core::Variant());
    Define(row, descricao, core::Variant());
    VoltaFoco(edit);
}

void ChecaQualidade(Janela_t& J, ui::DBEdit* edit, const std::string& coluna, const std::string& descricao) {
    db::Query& row = *J.Tabela();
    if (!EmEdicao(row)) return;
    const core::Variant codigo = row.FieldByName(coluna).AsVariant();
    if (Vazio(codigo) || codigo.AsFloat() == 0) {
        Define(row, descricao, core::Variant());
        return;
    }
    const core::Variant d =
        RetornaCampo("ORVEX_PEC.QUALIDADE_CARCACA", "DESCRICAO", "ID_QUALIDADE_CARCACA", "", codigo);
    if (!d.IsNull()) {
        Define(row, descricao, d);
        return;
    }
    Aviso("Qualidade não Cadastrada no Sistema!");
    Define(row, descricao, core::Variant());
    VoltaFoco(edit);
}

}  // namespace

void AbaFaturamento::b_DestinoClick(ui::Component*) {
    Janela().PesquisaCampo(DBEditDestino, "TIPIFICACAO_MORTOS", aba_faturamento::kSqlDestinos, 1, EstiloPesquisa::ContendoTexto);
}

void AbaFaturamento::DBEditDestinoExit(ui::Component*) {
    aba_faturamento::ChecaDestino(Janela(), DBEditDestino, "TIPIFICACAO_MORTOS", "DESCRICAO_DESTINO_MORTOS");
}

void AbaFaturamento::b_QualidadeClick(ui::Component*) {
    Janela().PesquisaCampo(DBEditQualidade, "QUALIDADE_MORTOS", aba_faturamento::kSqlQualidades, 1, EstiloPesquisa::ContendoTexto);
}

void AbaFaturamento::DBEditQualidadeExit(ui::Component*) {
    aba_faturamento::ChecaQualidade(Janela(), DBEditQualidade, "QUALIDADE_MORTOS", "DESCRICAO_QUALIDADE_MORTOS");
}

void AbaFaturamento::b_DestinoSequestroClick(ui::Component*) {
    Janela().PesquisaCampo(edtDestinoSequestro, "TIPIFICACAO_SEQUESTRO", aba_faturamento::kSqlDestinos, 1,
                           EstiloPesquisa::ContendoTexto);
}

void AbaFaturamento::edtDestinoSequestroExit(ui::Component*) {
    aba_faturamento::ChecaDestino(Janela(), edtDestinoSequestro, "TIPIFICACAO_SEQUESTRO", "DESCRICAO_DESTINO_SEQUEST");
}

void AbaFaturamento::b_QualidadeSequestroClick(ui::Component*) {
    Janela().PesquisaCampo(edtQualidadeSequestro, "QUALIDADE_SEQUESTRO", aba_faturamento::kSqlQualidades, 1,
                           EstiloPesquisa::ContendoTexto);
}

void AbaFaturamento::edtQualidadeSequestroExit(ui::Component*) {
    aba_faturamento::ChecaQualidade(Janela(), edtQualidadeSequestro, "QUALIDADE_SEQUESTRO", "DESCRICAO_QUALIDADE_SEQUEST");
}

void AbaFaturamento::chkUtilizaBonificacaoRCMClick(ui::Component*) {
    const bool usa = chkUtilizaBonificacaoRCM->Checked();
    for (ui::DBEdit* e : {edtRcmMinimo, edtRcmMaximo, edtIndiceBonificacaoMin, edtIndiceBonificacaoMax}) {
        e->SetEnabled(usa);
        aba_faturamento::Cor(e, usa);
    }
}

// ---------------------------------------------------------------- freight closing

void AbaFaturamento::HabilitaUsuariosValorAdicionalFrete(bool Habilita) {
    btnIncluiUsuarioCCE->SetEnabled(Habilita);
    btnExcluiUsuarioCCE->SetEnabled(Habilita);
    Q_UsuarioValorAdicionalFrete->Close();
    if (Habilita) Q_UsuarioValorAdicionalFrete->Open();
}

void AbaFaturamento::chkUtilizaPermissaoValorAdicionalFreteClick(ui::Component*) {
    if (chkUtilizaPermissaoValorAdicionalFrete->Checked()) {
        HabilitaUsuariosValorAdicionalFrete(true);
        return;
    }
    // Switching the permission off revokes it from every listed user, one by one: the list
    // holds every user that has it.
    db::Query& usuarios = *Q_UsuarioValorAdicionalFrete;
    if (usuarios.Active() && !usuarios.IsEmpty()) {
        std::vector<std::string> nomes;
        for (usuarios.First(); !usuarios.Eof(); usuarios.Next())
            nomes.push_back(usuarios.FieldByName("USERNAME").AsString());
        for (const std::string& nome : nomes)
            Janela().AtualizaPermissaoUsuarioValorAdicionalFrete(nome, puExcluir);
    }
    HabilitaUsuariosValorAdicionalFrete(false);
}

void AbaFaturamento::btnIncluiUsuarioCCEClick(ui::Component*) {
    const core::Variant usuario = F_PesquisaGlobal5->Open(
        "SELECT F.USERNAME \"Usuário\", E.NOME \"Nome\" FROM ORVEX_RH.V_FUNCIONARIO_ATIVO F, ORVEX_VEN.V_ENTIDADE E\n"
        " WHERE E.ID_ENTIDADE = F.ID_ENTIDADE AND F.USERNAME IS NOT NULL AND E.SITUACAO = 'A'",
        1, 2, 1, pgWordSearch, "");
    if (usuario.IsNull()) return;
    const core::Variant entidade = RetornaCampo("ORVEX_RH.V_FUNCIONARIO_ATIVO", "ID_ENTIDADE", "USERNAME", "", usuario);
    if (EntidadeAtiva(entidade.IsNull() ? 0.0 : entidade.AsFloat()) == 0) {
        aba_faturamento::Erro("Atenção! Esse Usuário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
        throw core::Abort();
    }
    Janela().AtualizaPermissaoUsuarioValorAdicionalFrete(usuario.AsString(), puIncluir);
    Q_UsuarioValorAdicionalFrete->Close();
    Q_UsuarioValorAdicionalFrete->Open();
}

void AbaFaturamento::btnExcluiUsuarioCCEClick(ui::Component*) {
    db::Query& usuarios = *Q_UsuarioValorAdicionalFrete;
    if (!usuarios.Active() || usuarios.IsEmpty()) return;
    if (!aba_faturamento::Confirma("Deseja excluir a permissão do usuário?")) return;
    Janela().AtualizaPermissaoUsuarioValorAdicionalFrete(usuarios.FieldByName("USERNAME").AsString(),
                                                                  puExcluir);
    usuarios.Close();
    usuarios.Open();
}
