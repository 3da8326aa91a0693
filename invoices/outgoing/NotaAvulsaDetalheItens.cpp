// The items tab of the manual outgoing invoice's editor: the item dialog, the defaults of a new
// item, the checks before an item is posted and the work after it is posted or deleted.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/Consultas.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "invoices/outgoing/NotaAvulsaDetalhe.h"
#include "invoices/outgoing/NotaAvulsaDetalheItem.h"
#include "invoices/outgoing/RegrasItemNotaAvulsa.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"

namespace nota_avulsa_itens {

using namespace notas;


bool EmEdicaoItem(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}
double Campo(const db::DataSet& d, const char* nome) {
    const db::Field* f = d.FindField(nome);
    return f ? notas::Numero(f->Value()) : 0.0;
}
bool Vazio(const db::Field& f) { return f.IsNull() || core::text::Trim(f.AsString()).empty(); }

void Foca(ui::WinControl* c) {
    if (c && c->CanFocus()) c->SetFocus();
}

[[noreturn]] void Recusa(const std::string& texto, ui::MsgDlgType tipo, ui::WinControl* campo) {
    ui::MessageDlg(texto, tipo, ui::mbOK);
    Foca(campo);
    throw core::Abort();
}

// What a check before an item is posted sees: the invoice editor, the item row and the item
// editor while it is showing (nullptr otherwise).
struct VerificacaoItem {
    TF_Nota_Avulsa_Detalhe& nota;
    db::DataSet& d;
    TF_Nota_Avulsa_Detalhe_Item* editor;
};
using Passo = void (*)(VerificacaoItem&);

void RecalculaItem(VerificacaoItem& v) {
    if (v.editor->v_lancar_item_valor_total) v.editor->Valor_Unitario();
    else v.editor->Valor_Total();
}

void IcmsDiferidoEntreZeroECem(VerificacaoItem& v) {
    const double diferido = nota_avulsa_itens::Campo(v.d, "ICMS_DIFERIDO");
    const char* texto = nullptr;
    if (diferido > 100) texto = "Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!";
    else if (diferido < 0)
        texto = "Atenção! Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!";
    if (!texto) return;
    ModuleApplication().MessageBox(texto, "Atenção", ui::MB_ICONERROR);
    throw core::Abort();
}

void SituacaoIcms(VerificacaoItem& v) {
    // The item keeps the code as a number, the table as three digits.
    const db::Field& codigo = v.d.FieldByName("CODIGO_SITUACAO_TRIBUTARIA");
    const core::Variant descricao =
        codigo.IsNull() ? core::Variant()
                        : Consulta("SELECT DESCRICAO FROM ORVEX_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :S",
                                   {{"S", core::Variant(core::text::FormatFloat("000", codigo.AsFloat()))}});
    v.d.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA").SetValue(descricao);
    if (!core::text::Trim(descricao.AsString()).empty()) return;
    TF_Nota_Avulsa_Detalhe_Item& e = *v.editor;
    if (e.tsImpostos->TabVisible())
        Recusa("Situação tributária do ICMS não informada ou inválida!", ui::MsgDlgType::mtError, e.CampoSituacaoIcms());
    if (e.tsIVA->TabVisible()) Recusa("Rubro não informado ou inválido!", ui::MsgDlgType::mtError, e.CampoRubro());
    Recusa("Situação tributária do ICMS não informada ou inválida!", ui::MsgDlgType::mtError,
           e.CampoSituacaoIcmsComplemento());
}

void SituacaoIpi(VerificacaoItem& v) {
    if (v.editor->tsIVA->TabVisible()) return;
    const core::Variant descricao =
        Consulta("SELECT DESCRICAO FROM ORVEX_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = :S",
                 {{"S", v.d.FieldByName("SITUACAO_TRIBUTARIA_IPI").Value()}});
    v.d.FieldByName("DESCRICAO_SITUACAO_IPI").SetValue(descricao);
    if (core::text::Trim(descricao.AsString()).empty())
        Recusa("Situação tributária do IPI não informada ou inválida!", ui::MsgDlgType::mtError,
               v.editor->CampoSituacaoIpi());
}

void NaturezaOperacao(VerificacaoItem& v) {
    const std::string ufNota = v.editor->UfNota();
    if (v.d.FieldByName("CODIGO_NATUREZA_OPERACAO").IsNull()) return;
    db::Query n;
    n.SetDatabaseName("Data_Base");
    n.SQL().SetText("SELECT /*PRG# 4488*/ TIPO_NATUREZA, NOME FROM ORVEX_MAT.NATUREZA_OPERACAO"
                    " WHERE CODIGO_NATUREZA_OPERACAO = :CFOP AND OPERACAO = 'S'");
    n.ParamByName("CFOP").SetValue(v.d.FieldByName("CODIGO_NATUREZA_OPERACAO").Value());
    n.Open();
    std::string recusa;
    if (n.IsEmpty()) recusa = "Natureza de Operação inexistente !";
    else recusa = nota_avulsa::RecusaNatureza(v.editor->UfEmpresaNota(), ufNota, n.FieldByName("TIPO_NATUREZA").AsString());
    if (!recusa.empty()) {
        ui::MessageDlg(recusa, ui::MsgDlgType::mtError, ui::mbOK);
        v.nota.FocaNaturezaItem();
    }
    v.d.FieldByName("DESCRICAO_NATUREZA_OPERACAO").SetValue(n.FieldByName("NOME").Value());
}

void PrecoPauta(VerificacaoItem& v) {
    if (v.d.FieldByName("CODIGO_PRODUTO").IsNull()) return;
    const core::Variant preco = Consulta(
        "SELECT MAX(I.PRECO) FROM ORVEX_VEN.ITEM_PRECO I, ORVEX_VEN.PRODUTO P"
        " WHERE I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND P.CODIGO_PRODUTO = :PRODUTO AND I.PRECO > 0"
        " AND I.CODIGO_TABELA_PRECO = (SELECT TABELA_PAUTA FROM ORVEX.CONFIG_ORVEX)",
        {{"PRODUTO", v.d.FieldByName("CODIGO_PRODUTO").Value()}});
    db::Field& pauta = v.d.FieldByName("VALOR_UNITARIO_PAUTA");
    if (preco.IsNull()) pauta.SetAsFloat(0);
    else if (notas::Numero(pauta.Value()) == 0) pauta.SetValue(preco);
}

void Patrimonio(VerificacaoItem& v) {
    TF_Nota_Avulsa_Detalhe_Item& e = *v.editor;
    if (e.v_controle_patrimonial != 1) return;
    db::DataSet& d = v.d;
    if (!d.FieldByName("CODIGO_OBJETO_CUSTO_BEM").IsNull() &&
        Consulta("SELECT 1 FROM ORVEX_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :O AND ATIVO = 1",
                 {{"O", d.FieldByName("CODIGO_OBJETO_CUSTO_BEM").Value()}})
            .IsNull())
        Recusa("Objeto de Custo não está ativo! ", ui::MsgDlgType::mtError, e.edtObjetoCusto);
    if (!d.FieldByName("ID_TIPO_BAIXA_BEM").IsNull() && e.operacao_controle_patrimonial == "T" &&
        Consulta("SELECT 1 FROM ORVEX_FIS.TIPO_BAIXA_BEM WHERE ID_TIPO_BAIXA_BEM = :T AND CLASSIFICACAO = 'T'",
                 {{"T", d.FieldByName("ID_TIPO_BAIXA_BEM").Value()}})
            .IsNull())
        Recusa("É necessário informar um Tipo de Baixa de Transferência! ", ui::MsgDlgType::mtError, e.edtTipoBaixa);
    d.FieldByName("ID_BEM").SetValue(Consulta("SELECT ID_BEM FROM ORVEX_FIS.BEM WHERE CODIGO_BEM = :C",
                                              {{"C", d.FieldByName("CODIGO_BEM").Value()}}));
}

void ProdutoServico(VerificacaoItem& v) {
    if (!v.editor->ValidaProdutoServico()) throw core::Abort();
}

void PisCofins(VerificacaoItem& v) {
    TF_Nota_Avulsa_Detalhe_Item& e = *v.editor;
    if (e.tsIVA->TabVisible()) return;
    db::DataSet& d = v.d;
    const bool normal = e.tsImpostos->TabVisible();
    const bool metodoB = e.metodo_pis_cofins == "METODO_B";
    if (Vazio(d.FieldByName("SITUACAO_TRIBUTARIA_PIS"))) {
        if (metodoB && normal) {
            e.parametros_pis_cofins_metodo_b();
            return;
        }
        Recusa("É necessário informar a situação tributária de PIS/COFINS!", ui::MsgDlgType::mtError, e.CampoSituacaoPis());
    }
    const core::Variant descricao =
        Consulta("SELECT /*PRG #1501*/ DESCRICAO FROM ORVEX_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS"
                 " WHERE CODIGO_SITUACAO_PIS_COFINS = :S AND OPERACAO = 'S'",
                 {{"S", d.FieldByName("SITUACAO_TRIBUTARIA_PIS").Value()}});
    if (descricao.IsNull()) {
        if (normal && metodoB) e.parametros_pis_cofins_metodo_b();
        Recusa("Situação Tributária do PIS/COFINS não cadastrada!", ui::MsgDlgType::mtError, e.CampoSituacaoPis());
    }
    d.FieldByName("DESCRICAO_SITUACAO_PIS").SetValue(descricao);
    if (normal) d.FieldByName("SITUACAO_TRIBUTARIA_COFINS").SetValue(d.FieldByName("SITUACAO_TRIBUTARIA_PIS").Value());
    else if (d.FieldByName("SITUACAO_TRIBUTARIA_COFINS").AsString() != d.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString())
        Recusa("Situação Tributário da COFINS deve ser igual a Situação Tributária do PIS!", ui::MsgDlgType::mtWarning,
               e.CampoSituacaoCofins());
}

void Combustivel(VerificacaoItem& v) {
    if (v.d.FieldByName("TIPO").AsString() == "P") v.nota.itemCombustivel();
}

void AlmoxarifadoDoMaterial(VerificacaoItem& v) {
    if (nota_avulsa_itens::Campo(v.d, "CODIGO_ALMOXARIFADO") == 0) return;
    if (Consulta("SELECT 1 FROM ORVEX_MAT.ESTOQUE WHERE CODIGO_ALMOXARIFADO = :A AND CODIGO_MATERIAL = :M",
                 {{"A", v.d.FieldByName("CODIGO_ALMOXARIFADO").Value()}, {"M", v.d.FieldByName("CODIGO_MATERIAL").Value()}})
            .IsNull())
        Recusa("Almoxarifado não cadastrado para este material, verifique o cadastro de Materiais na Aba Estoque.",
               ui::MsgDlgType::mtWarning, nullptr);
}

// Goods invoices only, in this order.
constexpr Passo kVerificacoesMercadoria[] = {IcmsDiferidoEntreZeroECem, SituacaoIcms, SituacaoIpi, NaturezaOperacao,
                                             PrecoPauta, Patrimonio, ProdutoServico, PisCofins, Combustivel,
                                             AlmoxarifadoDoMaterial};

// An item may not carry more assets than its quantity.
void QuantidadeDeBens(VerificacaoItem& v) {
    if (v.editor->QuantidadeBens() > nota_avulsa_itens::Campo(v.d, "QUANTIDADE"))
        Recusa("A quantidade de bens não pode ser menor que a quantidade total de itens!", ui::MsgDlgType::mtWarning,
               v.editor->DBEdit2);
}

void DifalNaoNegativo(db::DataSet& d) {
    for (const char* c : {"VALOR_ICMS_INTER_UF_REM", "VALOR_ICMS_INTER_UF_DESTINO", "VALOR_COMBATE_POBREZA"})
        if (db::Field* f = d.FindField(c); f && notas::Numero(f->Value()) < 0) f->SetAsFloat(0);
}

void OperacaoStDief(db::DataSet& d) {
    const db::Field& natureza = d.FieldByName("CODIGO_NATUREZA_OPERACAO");
    db::Field& dief = d.FieldByName("OPERACAO_ST_DIEF");
    const bool naturezaMudou = notas::Numero(natureza.Value()) != notas::Numero(natureza.OldValue());
    // Null counts as 0 on both sides.
    auto texto = [](const core::Variant& v) {
        const std::string t = core::text::Trim(v.AsString());
        return t == "0" ? std::string() : t;
    };
    const bool diefIgual = texto(dief.Value()) == texto(dief.OldValue());
    if (!naturezaMudou || !diefIgual) return;
    dief.SetValue(OperacaoSTDief("'DE'", notas::Numero(natureza.Value()), nota_avulsa_itens::Campo(d, "VALOR_ICMS_ST") + nota_avulsa_itens::Campo(d, "VALOR_ICMS_ST_RETIDO")));
}

}  // namespace nota_avulsa_itens


TF_Nota_Avulsa_Detalhe_Item& TF_Nota_Avulsa_Detalhe::EditorItem() {
    if (!F_Nota_Avulsa_Detalhe_Item) {
        F_Nota_Avulsa_Detalhe_Item = ui::Create<TF_Nota_Avulsa_Detalhe_Item>(this);
        ItemEmValorCheio = [] {
            return F_Nota_Avulsa_Detalhe_Item && F_Nota_Avulsa_Detalhe_Item->v_lancar_item_valor_total == 1 &&
                   F_Nota_Avulsa_Detalhe_Item->v_nota_complementar == 1;
        };
    }
    return *F_Nota_Avulsa_Detalhe_Item;
}

void TF_Nota_Avulsa_Detalhe::ItemClick(ui::Component* Sender) {
    if (!b_add_item->Enabled() && !b_modifica_item->Enabled() && !b_exclui_item->Enabled()) return;
    db::Query& m = Nota();
    if (nota_avulsa_itens::EmEdicaoItem(m)) {
        Grava();
        m.Edit();
    }
    TF_Nota_Avulsa_Detalhe_Item& editor = EditorItem();
    gravou = false;
    editor.valorTotalProdutosNota = nota_avulsa_itens::Campo(m, "TOTAL_PRODUTOS");
    editor.OnCommit = [this](bool excluindo) { AposGravarItem(excluindo); };
    struct Desfaz {
        TF_Nota_Avulsa_Detalhe_Item& e;
        ~Desfaz() { e.OnCommit = [](bool) {}; }
    } desfaz{editor};
    db::Query* itens = Q_Item_Servico;
    if (Sender == b_add_item) {
        if (b_add_item->Enabled()) editor.NovoRegistro(itens);
    } else if (Sender == b_exclui_item) {
        if (b_exclui_item->Enabled()) editor.ExcluiRegistro(itens);
    } else if (b_modifica_item->Enabled() && !Q_Item_Servico->IsEmpty()) {
        editor.AlteraRegistro(itens);
    }
}

void TF_Nota_Avulsa_Detalhe::Q_Item_ServicoAfterOpen(db::DataSet& DataSet) {
    for (const char* c : {"QUANTIDADE", "PESO"})
        if (db::Field* f = DataSet.FindField(c)) f->SetDisplayFormat("#,##0.0000");
    for (const char* c : {"VALOR_UNITARIO", "VALOR_TOTAL", "DESCONTO_VALOR"})
        if (db::Field* f = DataSet.FindField(c)) f->SetDisplayFormat("#,##0.00");
    const bool fechada = [&] {
        const std::string s = Nota().FieldByName("SITUACAO").AsString();
        return s == "G" || s == "I" || s == "C" || s == "R";
    }();
    AtivaDesativaTela(fechada ? 0 : 1);
    const bool semItens = DataSet.IsEmpty();
    DBEdit17->SetEnabled(!fechada && semItens);
    b_categoria->SetEnabled(!fechada && semItens);
    b_add_item->SetEnabled(!fechada);
    b_modifica_item->SetEnabled(!fechada && !semItens);
    b_exclui_item->SetEnabled(!fechada && !semItens);
}

void TF_Nota_Avulsa_Detalhe::Q_Item_ServicoAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    DataSet.FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").SetAsFloat(ProximaSequencia("ORVEX_MAT.SQ_ITEM_NOTA_SERVICO"));
    for (const char* c : {"QUANTIDADE", "VALOR_UNITARIO", "VALOR_TOTAL", "PESO", "INSS", "IRRF", "ISS", "IPI", "ICMS",
                          "REDUCAO_BASE_ICMS", "DESCONTO_PERCENTUAL", "DESCONTO_VALOR", "IPI_VALOR",
                          "DESPESAS_ACESSORIAS", "ICMS_DIFERIDO"})
        DataSet.FieldByName(c).SetAsFloat(0);
    DataSet.FieldByName("TIPO").SetAsString("P");
    DataSet.FieldByName("CONTADOR").SetAsFloat(static_cast<double>(DataSet.RecordCount()));
    DataSet.FieldByName("MODALIDADE_ICMS").SetAsFloat(3);
}

void TF_Nota_Avulsa_Detalhe::Q_Item_ServicoBeforePost(db::DataSet& DataSet) {
    using namespace nota_avulsa_itens;
    TF_Nota_Avulsa_Detalhe_Item* editor =
        F_Nota_Avulsa_Detalhe_Item && F_Nota_Avulsa_Detalhe_Item->Visible() ? F_Nota_Avulsa_Detalhe_Item : nullptr;
    VerificacaoItem v{*this, DataSet, editor};
    if (editor) {
        RecalculaItem(v);
        if (editor->nota_servico_eletronica == 1) {
            DataSet.FieldByName("TIPO").SetAsString("S");
        } else {
            for (Passo passo : kVerificacoesMercadoria) passo(v);
        }
        QuantidadeDeBens(v);
    }
    DifalNaoNegativo(DataSet);
    DataSet.FieldByName("ALIQUOTA_ICMS_NFE").SetValue(DataSet.FieldByName("ICMS").Value());
    OperacaoStDief(DataSet);
}

void TF_Nota_Avulsa_Detalhe::Q_Item_ServicoAfterPost(db::DataSet&) {
    gravou = true;
    // Written now so the tax lines see it; the editor's save then finds nothing left to apply.
    Q_Item_Servico->ApplyUpdates();
    Q_Item_Servico->CommitUpdates();
    if (PaisEmpresaNota() == "55") GerarTributacaoNota(0);
}

void TF_Nota_Avulsa_Detalhe::Q_Item_ServicoAfterCancel(db::DataSet&) { gravou = false; }

void TF_Nota_Avulsa_Detalhe::Q_Item_ServicoBeforeDelete(db::DataSet& DataSet) {
    nota_avulsa_itens::Executa("DELETE FROM ORVEX_MAT.ITEM_NOTA_EXPORTACAO WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = :ITEM",
                               {{"ITEM", DataSet.FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").Value()}});
}

void TF_Nota_Avulsa_Detalhe::Q_Item_ServicoAfterDelete(db::DataSet&) {
    Q_Item_Servico->ApplyUpdates();
    Q_Item_Servico->CommitUpdates();
    GerarTributacaoNota(0);
}

void TF_Nota_Avulsa_Detalhe::AposGravarItem(bool excluindo) {
    const core::Variant item =
        excluindo ? core::Variant() : Q_Item_Servico->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").Value();
    RateiaDesconto();
    Q_Item_Servico->Close();
    Q_Item_Servico->Open();
    // The grid stays on the item just saved.
    if (!item.IsNull()) Q_Item_Servico->Locate("SEQUENCIAL_ITEM_NOTA_SERVICO", item);
    Calcula_Valores();
    GerarTributacaoNota(1);
}

void TF_Nota_Avulsa_Detalhe::RateiaDesconto() {
    nota_avulsa_itens::Executa("BEGIN ORVEX_MAT.PKG_ITEM_NOTA_SERVICO.RATEIO_VALOR_DESCONTO(:SEQUENCIAL_NOTA); END;",
                               {{"SEQUENCIAL_NOTA", Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA").Value()}});
}

std::string TF_Nota_Avulsa_Detalhe::PaisEmpresaNota() {
    return nota_avulsa_itens::Consulta(
               "SELECT P.CODIGO_PAIS FROM ORVEX_FIS.EMPRESA E, ORVEX_FIS.PAIS P"
               " WHERE P.ID_PAIS = E.ID_PAIS AND E.CODIGO_EMPRESA = :EMPRESA",
               {{"EMPRESA", Nota().FieldByName("CODIGO_EMPRESA").Value()}})
        .AsString();
}

void TF_Nota_Avulsa_Detalhe::itemCombustivel() {
    db::DataSet& d = *Q_Item_Servico;
    if (notas::Numero(nota_avulsa_itens::Consulta(
            "SELECT CFOP_COMBUSTIVEL FROM ORVEX_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = :CFOP",
            {{"CFOP", d.FieldByName("CODIGO_NATUREZA_OPERACAO").Value()}})) != 1)
        return;
    db::Query m;
    m.SetDatabaseName("Data_Base");
    m.SQL().SetText("SELECT M.CODIGO_PRODUTO_ANP, M.DESCRICAO_PRODUTO_ANP FROM ORVEX_VEN.PRODUTO P, ORVEX_MAT.MATERIAL M"
                    " WHERE M.CODIGO_MATERIAL = P.CODIGO_MATERIAL AND P.CODIGO_PRODUTO = :PRODUTO");
    m.ParamByName("PRODUTO").SetValue(d.FieldByName("CODIGO_PRODUTO").Value());
    m.Open();
    if (m.IsEmpty() || notas::Numero(m.Fields(0).Value()) == 0) {
        ui::MessageDlg("A natureza de operação informada é de notas fiscais de combustível e o produto informado não "
                       "possui um código ANP cadastrado. Por favor verifique!",
                       ui::MsgDlgType::mtError, ui::mbOK);
        FocaNaturezaItem();
    }
    d.FieldByName("CODIGO_PRODUTO_ANP").SetValue(m.Fields(0).Value());
    d.FieldByName("DESCRICAO_PRODUTO_ANP").SetValue(m.Fields(1).Value());
    d.FieldByName("UF_CONSUMO").SetValue(Nota().FieldByName("UF").Value());
}

void TF_Nota_Avulsa_Detalhe::FocaNaturezaItem() {
    if (F_Nota_Avulsa_Detalhe_Item) {
        TF_Nota_Avulsa_Detalhe_Item& e = *F_Nota_Avulsa_Detalhe_Item;
        const bool normal = e.tsImpostos->TabVisible();
        e.PageControl1->SetActivePage(normal ? e.tsImpostos : e.TabSheetComplemento);
        nota_avulsa_itens::Foca(normal ? static_cast<ui::WinControl*>(e.DBEdit15) : static_cast<ui::WinControl*>(e.DBEdit46));
    }
    throw core::Abort();
}
