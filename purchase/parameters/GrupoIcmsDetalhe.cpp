#include "purchase/parameters/GrupoIcmsDetalhe.h"

#include <string>
#include <vector>

#include "framework/Form.h"
#include "framework/ORVEX.h"
#include "framework/Preview.h"
#include "platform/db/UpdateSql.h"
#include "platform/db/Query.h"
#include "platform/db/DataSource.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/print/Picture.h"
#include "platform/print/Report.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Menus.h"
#include "purchase/parameters/GrupoIcms.h"
#include "platform/ui/FormLoader.h"
#include "purchase/parameters/GrupoIcmsDetalhe.form.h"
#include "purchase/parameters/GrupoIcmsDetalheCopiar.h"
#include "purchase/parameters/GrupoIcmsItem.h"
#include "purchase/parameters/Montagem.h"

TF_Grupo_Icms_Detalhe* F_Grupo_Icms_Detalhe = nullptr;

namespace grupo_icms_detalhe {

using montagem::EmEdicao;

bool Vazio(const db::Field& f) { return f.IsNull() || core::text::Trim(f.AsString()).empty(); }

void Foca(ui::WinControl* c) {
    if (c && c->CanFocus()) c->SetFocus();
}

// A refusal of the validation: the message, the focus where it helps, and the silent abort.
[[noreturn]] void Recusa(const std::string& texto, ui::WinControl* foco,
                         ui::MsgDlgType tipo = ui::MsgDlgType::mtError) {
    Foca(foco);
    ui::MessageDlg(texto, tipo, ui::mbOK);
    core::SysAbort();
}

int ConfigInteira(const std::string& coluna) {
    // An empty configuration, or a switch never set, counts as off.
    const core::Variant v = RetornaConfig(coluna);
    return v.IsNull() ? 0 : static_cast<int>(v.AsInteger());
}

constexpr double kPolegada = 25.4;

}  // namespace

const ui::HandlerTable& TF_Grupo_Icms_Detalhe::Handlers() {
    return forms::GrupoIcmsDetalheHandlers<TF_Grupo_Icms_Detalhe>(&TF_DetailGrid2::Handlers());
}

TF_Grupo_Icms_Detalhe::TF_Grupo_Icms_Detalhe(ui::Component* owner) : TF_DetailGrid2(owner) {
    forms::LoadGrupoIcmsDetalhe(*this, &Handlers());
    auto* lista = dynamic_cast<TF_Grupo_Icms*>(owner);
    if (!lista) lista = F_Grupo_Icms;
    db::DataSource* grupo = lista ? lista->DS_Grupo_Icms : nullptr;
    DBEdit1->SetDataSource(grupo);
    DBEdit2->SetDataSource(grupo);
    MontaRelatorio();
}

void TF_Grupo_Icms_Detalhe::Q_RelatorioAfterOpen(db::DataSet& DataSet) {
    DataSet.FieldByName("ALIQUOTA").SetDisplayFormat("0.00 %");
    DataSet.FieldByName("REDUCAO").SetDisplayFormat("0.00 %");
}

void TF_Grupo_Icms_Detalhe::Q_R_ImpostosAgregadosAfterOpen(db::DataSet& DataSet) {
    DataSet.FieldByName("ALIQUOTA").SetDisplayFormat("0.00 %");
}

TF_Grupo_Icms_Detalhe::~TF_Grupo_Icms_Detalhe() {
    if (F_Grupo_Icms_Detalhe == this) F_Grupo_Icms_Detalhe = nullptr;
}

void TF_Grupo_Icms_Detalhe::FormShow(ui::Component* Sender) {
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    ReabreRegras();
    plano_contas_unificado = grupo_icms_detalhe::ConfigInteira("plano_contas_unificado");
    utiliza_credito_presumido = grupo_icms_detalhe::ConfigInteira("utiliza_credito_presumido");
    utiliza_ICMS_ST_antecipado = grupo_icms_detalhe::ConfigInteira("UTILIZA_ICMS_ST_ANTECIPADO");
}

void TF_Grupo_Icms_Detalhe::ReabreRegras() {
    Q_Item_Grupo_Icms->Close();
    Q_Item_Grupo_Icms->Open();
}

void TF_Grupo_Icms_Detalhe::Q_Item_Grupo_IcmsBeforeOpen(db::DataSet&) {
    double grupo = 0;
    if (F_Grupo_Icms && F_Grupo_Icms->Q_Grupo_Icms->Active())
        grupo = F_Grupo_Icms->Q_Grupo_Icms->FieldByName("SEQUENCIAL_GRUPO_ICMS").AsFloat();
    Q_Item_Grupo_Icms->ParamByName("sequencial_grupo_icms").SetAsFloat(grupo);
}

void TF_Grupo_Icms_Detalhe::Q_Item_Grupo_IcmsAfterOpen(db::DataSet& d) {
    auto formato = [&d](std::initializer_list<const char*> campos, const char* mascara) {
        for (const char* c : campos)
            if (db::Field* f = d.FindField(c)) f->SetDisplayFormat(mascara);
    };
    formato({"ALIQUOTA"}, ",0.00########");
    formato({"REDUCAO", "REDUCAO_SUBSTITUICAO", "REDUCAO_ST_ANTECIPADO", "ICMS_DIFERIDO",
             "ICMS_DIFERIDO_SIMPLES_NACIONAL", "ICMS_DIFERIDO_CONSUMIDOR_FINAL", "ALIQUOTA_FUNDEINFRA"},
            ",0.0000");
    formato({"ANULACAO_PROPORCIONAL"}, ",0.000");
    formato({"MARGEM_LUCRO", "ICMS_INTERNO", "DESCONTO_SUFRAMA", "IVA", "ICMS_INTERNO_DESTINO", "ICMS_OPERACAO",
             "ALIQUOTA_DESCONTO_ICMS_ISENTO", "ALIQUOTA_CREDITO_PRESUMIDO_MT", "ALIQUOTA_INTERNA_DEST_DIFAL",
             "ALIQ_INT_REDUCAO_DEST_DIFAL", "ALIQUOTA_FUNDO_POBREZA_DIFAL", "ALIQUOTA_CONSUMIDOR_FINAL",
             "REDUCAO_CONSUMIDOR_FINAL", "ALIQUOTA_DESONERACAO_BENEFICIO", "ALIQUOTA_SIMPLES_NACIONAL",
             "REDUCAO_SIMPLES_NACIONAL", "RETENCAO_SIMPLES_NACIONAL", "PRESUMIDO_SIMPLES_NACIONAL",
             "MARGEM_LUCRO_SSN", "REDUCAO_SUBSTITUICAO_SSN", "ANULACAO_PROPORCIONAL_SSN", "ICMS_INTERNO_SSN",
             "MARGEM_LUCRO_SSC", "REDUCAO_SUBSTITUICAO_SSC", "ANULACAO_PROPORCIONAL_SSC", "ICMS_INTERNO_SSC"},
            ",0.00");
}

void TF_Grupo_Icms_Detalhe::Q_Item_Grupo_IcmsAfterInsert(db::DataSet& d) {
    d.FieldByName("SEQUENCIAL_ITEM_GRUPO_ICMS").SetAsFloat(ProximaSequencia("ORVEX_VEN.SQ_ITEM_GRUPO_ICMS"));
    double grupo = 0;
    if (F_Grupo_Icms) grupo = F_Grupo_Icms->Q_Grupo_Icms->FieldByName("SEQUENCIAL_GRUPO_ICMS").AsFloat();
    d.FieldByName("SEQUENCIAL_GRUPO_ICMS").SetAsInteger(static_cast<int64_t>(grupo));
    for (const char* c :
         {"REDUCAO", "REDUCAO_ST_ANTECIPADO", "GERA_COMISSAO", "GERA_CONTAS_RECEBER", "GERA_SAIDA_ESTOQUE",
          "REGIME_RICMS_DECRETO_49113", "DESCONTO_SUFRAMA", "ALIQUOTA_RETENCAO", "GERAR_TITULO_PAGAR_RETENCAO", "IVA",
          "ICMS_INTERNO_DESTINO", "ICMS_OPERACAO", "GERAR_TITULO_PAGAR_ICMSST_ANT", "DESCONTA_ICMS_ISENTO",
          "ALIQUOTA_DESCONTO_ICMS_ISENTO", "AGREGAR_IPI_ICMS", "ALIQUOTA_CREDITO_PRESUMIDO_MT",
          "ALIQUOTA_INTERNA_DEST_DIFAL", "ALIQ_INT_REDUCAO_DEST_DIFAL", "ALIQUOTA_FUNDO_POBREZA_DIFAL",
          "ALIQUOTA_DESONERACAO_BENEFICIO", "ALIQUOTA_FUNDERSUL", "GERAR_TITULO_PAGAR_FUNDERSUL",
          "CALCULA_ICMSST_RETIDO_ANT", "POSSUI_EXCEC_SIMPLES_NACIONAL", "RETENCAO_SIMPLES_NACIONAL",
          "PRESUMIDO_SIMPLES_NACIONAL", "MARGEM_LUCRO_SSN", "REDUCAO_SUBSTITUICAO_SSN", "ANULACAO_PROPORCIONAL_SSN",
          "ICMS_INTERNO_SSN", "CALCULA_ICMSST_RETIDO_SSN", "MARGEM_LUCRO_SSC", "REDUCAO_SUBSTITUICAO_SSC",
          "ANULACAO_PROPORCIONAL_SSC", "ICMS_INTERNO_SSC", "CALCULA_ICMSST_RETIDO_SSC", "ICMS_DIFERIDO",
          "ICMS_DIFERIDO_SIMPLES_NACIONAL", "ICMS_DIFERIDO_CONSUMIDOR_FINAL", "POSSUI_EXCECAO_BASE_PIS_COFINS",
          "DEDUZ_ICMS_BASE_PIS", "DEDUZ_ICMS_BASE_COFINS", "DEDUZ_FECP_BASE_PIS", "DEDUZ_FECP_BASE_COFINS",
          "ALIQUOTA_FUNDEINFRA"})
        d.FieldByName(c).SetAsInteger(0);
    d.FieldByName("TIPO_FUNDO_POBREZA_DIFAL").SetAsString("G");
    d.FieldByName("TIPO_DOCUMENTO_ICMSST_ANTEC").SetAsString("G");
    d.FieldByName("FORMA_DIFAL_NAO_CONTRIBUINTE").SetAsString("U");
    d.FieldByName("FORMA_DIFAL_CONSUMIDOR_FINAL").SetAsString("N");
}

void TF_Grupo_Icms_Detalhe::Q_Item_Grupo_IcmsBeforePost(db::DataSet& d) {
    TF_Grupo_Icms_Item* item = F_Grupo_Icms_Item;
    auto campo = [&d](const char* nome) -> db::Field& { return d.FieldByName(nome); };
    auto valor = [&d](const char* nome) { return d.FieldByName(nome).AsFloat(); };

    // 1. Order category.
    db::Field& categoria = campo("SEQUENCIAL_CATEGORIA_PEDIDO");
    if (d.State() == db::DataSetState::Insert || categoria.Value() != categoria.OldValue()) {
        if (!CategoriaPedidoAtiva(categoria.AsFloat())) {
            grupo_icms_detalhe::Foca(item ? item->DBEdit1 : nullptr);
            core::SysAbort();
        }
    }
    // 2. The CST must be known.
    if (item) {
        item->verificarRed();
    } else if (grupo_icms_detalhe::Vazio(campo("DESCRICAO_SITUACAO_TRIBUTARIA"))) {
        grupo_icms_detalhe::Recusa("É necessário informar a Situação Tributária do ICMS", nullptr);
    }
    // 3. Species of the retention title, by its code.
    if (!grupo_icms_detalhe::Vazio(campo("CODIGO_ESPECIE")))
        campo("ESPECIE_RETENCAO")
            .SetValue(RetornaCampo("ORVEX_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE", "",
                                   campo("CODIGO_ESPECIE").Value()));
    // 4. Exempt-ICMS discount.
    const bool descontaAtivo = item ? item->dbcheckDescontaIcmsIsento->Enabled() &&
                                          item->dbcheckDescontaIcmsIsento->Checked()
                                    : campo("DESCONTA_ICMS_ISENTO").AsFloat() == 1;
    if (descontaAtivo && valor("ALIQUOTA_DESCONTO_ICMS_ISENTO") == 0)
        grupo_icms_detalhe::Recusa("É necessário informar a Aliquota de Desconto do Icms Isento na Aba Geral! ", nullptr);
    if (!descontaAtivo && valor("ALIQUOTA_DESCONTO_ICMS_ISENTO") > 0) {
        campo("ALIQUOTA_DESCONTO_ICMS_ISENTO").SetAsInteger(0);
        campo("DESCONTA_ICMS_ISENTO").SetAsInteger(0);
    }
    // 5. Presumed-credit retention account.
    if (plano_contas_unificado == 1 && utiliza_credito_presumido == 1 && item) {
        item->verifica_conta_contabil(campo("CONTA").AsFloat());
        db::Query& conta = *item->Q_ContaContabil;
        const double centroCusto = conta.IsEmpty() ? 0 : conta.FieldByName("POSSUI_CENTRO_CUSTO").AsFloat();
        const double objetos = conta.IsEmpty() ? 0 : conta.FieldByName("POSSUI_OBJETO_CUSTO").AsFloat();
        if (centroCusto == 1 && grupo_icms_detalhe::Vazio(campo("OBJETO_CUSTO_RETENCAO")))
            grupo_icms_detalhe::Recusa("É necessário informar o Objeto de Custo na Aba Crédito Presumido! ", nullptr);
        if (objetos >= 1) {
            db::Query q;
            q.SetDatabaseName("Data_Base");
            q.SQL().Add("SELECT O.CODIGO_OBJETO_CUSTO /*PRG# 4049*/ FROM ORVEX_GER.OBJETO_CUSTO O");
            q.SQL().Add(" WHERE O.ATIVO = 1 AND O.CODIGO_OBJETO_CUSTO = :OBJETO");
            q.SQL().Add("   AND EXISTS (SELECT 1 FROM ORVEX_FIS.CONTA_CONTABIL_OBJETO_CUSTO C");
            q.SQL().Add("                WHERE C.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO");
            q.SQL().Add("                  AND C.CODIGO_CONTA_CONTABIL = :CONTA)");
            q.ParamByName("OBJETO").SetValue(campo("OBJETO_CUSTO_RETENCAO").Value());
            q.ParamByName("CONTA").SetValue(conta.FieldByName("CODIGO_CONTA_CONTABIL").Value());
            q.Open();
            if (q.IsEmpty())
                grupo_icms_detalhe::Recusa("Objeto de Custo Crédito Presumido não permitido para esta Conta Contábil! Verificar Tabela "
                       "de Rateio! ",
                       nullptr);
        }
        if (!grupo_icms_detalhe::Vazio(campo("CONTA"))) {
            db::Query q;
            q.SetDatabaseName("Data_Base");
            q.SQL().Add("SELECT C.CODIGO_CONTA_CONTABIL FROM ORVEX_FIS.CONTA_CONTABIL C");
            q.SQL().Add(" WHERE C.ATIVA = 1 AND C.VISIVEL_FINANCEIRO = 1 AND C.CONTA = :CONTA");
            q.SQL().Add("   AND ORVEX_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0");
            q.SQL().Add("   AND (C.CODIGO_EMPRESA = :EMPRESA OR C.CODIGO_EMPRESA IN");
            q.SQL().Add("        (SELECT F.CODIGO_EMPRESA FROM ORVEX_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))");
            q.ParamByName("CONTA").SetValue(campo("CONTA").Value());
            q.ParamByName("EMPRESA").SetAsFloat(RetornaEmpresa().AsFloat());
            q.Open();
            if (q.IsEmpty())
                grupo_icms_detalhe::Recusa("Conta Contábil Crédito Presumido inválida, não pertencente á empresa ou não visível no Módulo "
                       "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ",
                       nullptr);
        }
    }
    // 6. Anticipated substitution.
    if (utiliza_ICMS_ST_antecipado == 1) {
        const double interno = valor("ICMS_INTERNO_DESTINO"), operacao = valor("ICMS_OPERACAO"), iva = valor("IVA");
        if (interno > 0 && operacao == 0)
            grupo_icms_detalhe::Recusa("Na aba Substituição Tributária Antecipada, se o campo \"ICMS Interno do Destino\" estiver "
                   "preenchido, o campo \"ICMS Sobre Operação\" também deverá conter valor ! ",
                   nullptr);
        if (iva < 0 || iva > 100 || interno < 0 || interno > 100 || operacao < 0 || operacao > 100)
            grupo_icms_detalhe::Recusa("Os Campos ICMS Interno do Destino e ICMS Sobre Operação da aba Substituição Tributária "
                   "Antecipada , devem ser preenchidos com valor entre 1 e 100 e o campo IVA entre 0 e 100! ",
                   nullptr);
        if (valor("GERAR_TITULO_PAGAR_ICMSST_ANT") == 1 && (interno == 0 || operacao == 0))
            grupo_icms_detalhe::Recusa("Quando marcar o campo \"Gerar Título a Pagar\" na aba Substituição Tributária Antecipada, é "
                   "necessário informar os campos: ICMS Interno do Destino e ICMS Sobre Operação! ",
                   nullptr);
    }
    // 7. Presumed-credit payable title.
    if (utiliza_credito_presumido == 1 && valor("GERAR_TITULO_PAGAR_RETENCAO") == 1) {
        if (grupo_icms_detalhe::Vazio(campo("EMPRESA_LOCAL_RETENCAO")) || grupo_icms_detalhe::Vazio(campo("CODIGO_ESPECIE")) ||
            grupo_icms_detalhe::Vazio(campo("FORNECEDOR_RETENCAO")) || grupo_icms_detalhe::Vazio(campo("CONTA")) || grupo_icms_detalhe::Vazio(campo("ALIQUOTA_RETENCAO")) ||
            valor("ALIQUOTA_RETENCAO") == 0)
            grupo_icms_detalhe::Recusa("Quando marcar o campo \"Gerar Título a Pagar\" na aba Crédito Presumido, é necessário informar "
                   "os campos: Alíquota Retenção, Empresa Local, Espécie, Fornecedor e Conta Contábil! ",
                   nullptr);
    }
    // 8. DIFAL.
    if (valor("ALIQUOTA_INTERNA_DEST_DIFAL") > 0) {
        const auto info = ui::MsgDlgType::mtInformation;
        const double destino = valor("ALIQUOTA_INTERNA_DEST_DIFAL");
        const double reducaoDestino = valor("ALIQ_INT_REDUCAO_DEST_DIFAL");
        const double fundo = valor("ALIQUOTA_FUNDO_POBREZA_DIFAL");
        if (destino > 100)
            grupo_icms_detalhe::Recusa("O valor do campo alíquota interna destino deve ser entre 0 e 100!",
                   item ? item->edtAliquotaInternaDestino : nullptr, info);
        if (reducaoDestino < 0 || reducaoDestino > 100)
            grupo_icms_detalhe::Recusa("O valor do campo alíquota interna redução destino deve ser entre 0 e 100!",
                   item ? item->edtAliquotaInternaReducaoDestino : nullptr, info);
        if (fundo < 0 || fundo > 100)
            grupo_icms_detalhe::Recusa("O valor do campo alíquota fundo pobreza deve ser entre 0 e 100!",
                   item ? item->edtAliquotaFundoPobreza : nullptr, info);
        const long double aliquota = valor("ALIQUOTA"), reducao = valor("REDUCAO");
        const double efetivaOperacao = static_cast<double>(aliquota - reducao / 100.0L * aliquota);
        const double efetivaDestino =
            static_cast<double>(static_cast<long double>(destino) - reducaoDestino / 100.0L * destino);
        if (efetivaOperacao > efetivaDestino)
            grupo_icms_detalhe::Recusa("O valor da Alíquota Interna Destino deve ser maior que o valor da Alíquota!",
                   item ? item->edtAliquotaInternaDestino : nullptr, info);
    }
    // 9. Simples Nacional exception.
    if (valor("POSSUI_EXCEC_SIMPLES_NACIONAL") == 1) {
        struct Exigido {
            const char* coluna;
            const char* mensagem;
            ui::WinControl* foco;
        };
        const Exigido exigidos[] = {
            {"ALIQUOTA_SIMPLES_NACIONAL", "Informar o Alíquota referente a Aba Simples Nacional ! ",
             item ? item->edtAliquotaSimplesNacional : nullptr},
            {"REDUCAO_SIMPLES_NACIONAL", "Informar o Redução referente a Aba Simples Nacional ! ",
             item ? item->edtReducaoSimplesNacional : nullptr},
            {"OBSERVACAO_SIMPLES_NACIONAL", "Informar o Observação referente a Aba Simples Nacional ! ",
             item ? item->memObsSimplesNacional : nullptr},
            {"RETENCAO_SIMPLES_NACIONAL",
             "Informar a Retenção de Crédito Presumido referente a Aba Simples Nacional ! ",
             item ? item->edtRetencaoSimplesNacional : nullptr},
            {"PRESUMIDO_SIMPLES_NACIONAL", "Informar o Crédito Presumido referente a Aba Simples Nacional ! ",
             item ? item->edtPresumidoSimplesNacional : nullptr},
        };
        for (const auto& e : exigidos)
            if (grupo_icms_detalhe::Vazio(campo(e.coluna))) grupo_icms_detalhe::Recusa(e.mensagem, e.foco);
    }
    // 10. DAE code.
    if (campo("TIPO_DOCUMENTO_ICMSST_ANTEC").AsString() != "D") {
        if (!grupo_icms_detalhe::Vazio(campo("CODIGO_DAE"))) campo("CODIGO_DAE").Clear();
    } else if (grupo_icms_detalhe::Vazio(campo("CODIGO_DAE"))) {
        if (item) item->PageControl1->SetActivePage(item->TabSheet2);
        grupo_icms_detalhe::Recusa("Para o Tipo Documento DAE o Código do DAE deve ser Informado! ",
               item ? item->DBEdit_CODIGO_DAE : nullptr);
    }
    // 11. The update object upper-cases it.
    if (!campo("DESTINO").IsNull()) campo("DESTINO").SetAsString(core::text::Trim(campo("DESTINO").AsString()));
}

void TF_Grupo_Icms_Detalhe::GravaGrupoNovo() {
    db::Query& grupos = *MainTable;
    if (grupos.FieldByName("SEQUENCIAL_GRUPO_ICMS").AsFloat() != 0) return;
    const core::Variant codigo = grupos.FieldByName("CODIGO_GRUPO_ICMS").Value();
    Grava();
    grupos.Close();
    grupos.Open();
    grupos.Locate("CODIGO_GRUPO_ICMS", codigo);
    grupos.Edit();
}

namespace grupo_icms_detalhe {

// The rule editor lives only while one of its steps runs.
struct LiberaEditorRegra {
    ~LiberaEditorRegra() {
        TF_Grupo_Icms_Item* f = F_Grupo_Icms_Item;
        F_Grupo_Icms_Item = nullptr;
        if (f) f->Free();
    }
};

}  // namespace

void TF_Grupo_Icms_Detalhe::b_adicionaClick(ui::Component*) {
    GravaGrupoNovo();
    F_Grupo_Icms_Item = ui::Create<TF_Grupo_Icms_Item>(this);
    grupo_icms_detalhe::LiberaEditorRegra libera;
    db::Query* regras = Q_Item_Grupo_Icms;
    if (grupo_icms_detalhe::EmEdicao(*Q_Item_Grupo_Icms))
        F_Grupo_Icms_Item->AlteraRegistro(regras);
    else
        F_Grupo_Icms_Item->NovoRegistro(regras);
}

void TF_Grupo_Icms_Detalhe::b_modificaClick(ui::Component*) {
    GravaGrupoNovo();
    Q_Item_Grupo_Icms->ParamByName("sequencial_grupo_icms")
        .SetAsFloat(MainTable->FieldByName("SEQUENCIAL_GRUPO_ICMS").AsFloat());
    F_Grupo_Icms_Item = ui::Create<TF_Grupo_Icms_Item>(this);
    grupo_icms_detalhe::LiberaEditorRegra libera;
    db::Query* regras = Q_Item_Grupo_Icms;
    F_Grupo_Icms_Item->AlteraRegistro(regras);
}

void TF_Grupo_Icms_Detalhe::b_excluiClick(ui::Component*) {
    if (ui::MessageDlg("Deseja excluir registro?", ui::MsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo,
                       GetApplication()) != ui::mrYes)
        return;
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("DELETE FROM ORVEX_VEN.ITEM_GRUPO_ICMS WHERE SEQUENCIAL_ITEM_GRUPO_ICMS = :SEQUENCIAL_ITEM_GRUPO_ICMS");
    q.ParamByName("SEQUENCIAL_ITEM_GRUPO_ICMS")
        .SetAsInteger(Q_Item_Grupo_Icms->FieldByName("SEQUENCIAL_ITEM_GRUPO_ICMS").AsInteger());
    q.ExecSQL();
    ReabreRegras();
}

void TF_Grupo_Icms_Detalhe::SpeedButton2Click(ui::Component*) {
    if (DBGrid1->SelectedRows().Count() != 1) {
        ui::MessageDlg("Selecione um registro!!!", ui::MsgDlgType::mtInformation, ui::mbOK, GetApplication());
        return;
    }
    F_Grupo_Icms_Detalhe_Copiar = ui::Create<TF_Grupo_Icms_Detalhe_Copiar>(this);
    struct Libera {
        ~Libera() {
            TF_Grupo_Icms_Detalhe_Copiar* f = F_Grupo_Icms_Detalhe_Copiar;
            F_Grupo_Icms_Detalhe_Copiar = nullptr;
            if (f) f->Free();
        }
    } libera;
    F_Grupo_Icms_Detalhe_Copiar->ShowModal();
}

void TF_Grupo_Icms_Detalhe::DBGrid1DblClick(ui::Component*) { b_modifica->Click(); }

void TF_Grupo_Icms_Detalhe::DBGrid1TitleClick(ui::Component*, ui::Column* Column) {
    OrdenaGridPorColuna(DBGrid1, Column);
}

// ---- listing

void TF_Grupo_Icms_Detalhe::MontaRelatorio() {
    ppReport1 = std::make_unique<print::Report>("ppReport1");
    print::Report& r = *ppReport1;
    r.SetReportTitle("Grupo ICMS");
    r.Page().paperSize = print::PaperSize::A4;
    r.Page().leftMargin = r.Page().topMargin = r.Page().rightMargin = r.Page().bottomMargin = 6.35;
    r.SetDataSet(Q_Relatorio);
    r.BeforePrint = [this](print::Report&, bool&) { ppReport1BeforePrint(); };

    print::ReportBand& cabecalho = r.Band(print::BandType::PageHeader);
    cabecalho.SetName("ppHeaderBand1");
    cabecalho.SetHeight(20);
    auto& logo = cabecalho.Add<print::ReportImage>("ppImage1");
    logo.SetBounds(0, 0, 40, 18);
    logo.SetProportional(true);
    auto& titulo = cabecalho.Add<print::ReportLabel>("ppLabel1");
    titulo.SetBounds(60, 5, 80, 8);
    titulo.SetCaption("Grupo ICMS");
    titulo.Font().bold = true;
    cabecalho.BeforePrint = [this](print::ReportBand&, bool&) { ppHeaderBand1BeforePrint(); };

    auto texto = [](print::ReportBand& banda, const std::string& nome, const std::string& caption, double x,
                    double largura) -> print::ReportLabel& {
        auto& l = banda.Add<print::ReportLabel>(nome);
        l.SetBounds(x, 0, largura, 5);
        l.SetCaption(caption);
        return l;
    };
    auto campo = [](print::ReportBand& banda, const std::string& nome, db::DataSet* ds, const std::string& field,
                    double x, double largura) -> print::ReportDBText& {
        auto& t = banda.Add<print::ReportDBText>(nome);
        t.SetBounds(x, 0, largura, 5);
        t.SetDataSet(ds);
        t.SetDataField(field);
        return t;
    };

    print::ReportGroup& porGrupo = r.AddGroup("ppGroup1");
    porGrupo.SetExpressionField("CODIGO_GRUPO_ICMS");
    print::ReportBand& g1 = porGrupo.Header();
    g1.SetHeight(14);
    texto(g1, "ppLabel2", "Grupo ICMS:", 0, 25);
    campo(g1, "ppDBText1", Q_Relatorio, "CODIGO_GRUPO_ICMS", 26, 15);
    campo(g1, "ppDBText2", Q_Relatorio, "DESC_GRUPO_ICMS", 42, 120);
    double x = 0;
    const std::pair<const char*, double> colunas[] = {{"Categoria", 50}, {"CFOP", 15},     {"S.Tribut.", 40},
                                                      {"Alíquota", 18},  {"Redução", 18}, {"Comissão", 15},
                                                      {"A Receber", 15}, {"Estoque", 15}, {"Observação", 45}};
    int n = 3;
    for (const auto& [caption, largura] : colunas) {
        texto(g1, "ppLabel" + std::to_string(n++), caption, x, largura).SetTop(8);
        x += largura;
    }

    print::ReportGroup& porDestino = r.AddGroup("ppGroup2");
    porDestino.SetExpressionField("DESTINO");
    print::ReportBand& g2 = porDestino.Header();
    g2.SetHeight(6);
    texto(g2, "ppLabel20", "Destino:", 0, 20);
    campo(g2, "ppDBText3", Q_Relatorio, "DESTINO", 21, 20);

    print::ReportBand& detalhe = r.Band(print::BandType::Detail);
    detalhe.SetName("ppDetailBand1");
    detalhe.SetHeight(0.3333 * grupo_icms_detalhe::kPolegada);
    campo(detalhe, "ppDBText4", Q_Relatorio, "DESC_CATEGORIA", 0, 50);
    campo(detalhe, "ppDBText5", Q_Relatorio, "CODIGO_NATUREZA_OPERACAO", 50, 15);
    campo(detalhe, "ppDBText6", Q_Relatorio, "CODIGO_SITUACAO_TRIBUTARIA", 65, 40);
    campo(detalhe, "ppDBText7", Q_Relatorio, "ALIQUOTA", 105, 18);
    campo(detalhe, "ppDBText8", Q_Relatorio, "REDUCAO", 123, 18);
    texto(detalhe, "ppCheckComissao", "", 141, 15);
    texto(detalhe, "ppCheckReceber", "", 156, 15);
    texto(detalhe, "ppCheckEstoque", "", 171, 15);
    campo(detalhe, "ppDBMemo1", Q_Relatorio, "OBSERVACAO", 186, 45).SetWordWrap(true);
    detalhe.BeforePrint = [this](print::ReportBand&, bool&) { ppDetailBand1BeforePrint(); };

    print::SubReport& sub = r.AddSubReport("ppSubReport1");
    ppSubReport1 = &sub;
    sub.SetDataSet(Q_R_ImpostosAgregados);
    sub.Header().SetEnabled(true);
    sub.Header().SetHeight(10);
    texto(sub.Header(), "ppLabel30", "Impostos Agregados", 10, 60).Font().bold = true;
    texto(sub.Header(), "ppLabel31", "Ordem", 10, 15).SetTop(5);
    texto(sub.Header(), "ppLabel32", "Tipo Imposto", 25, 25).SetTop(5);
    texto(sub.Header(), "ppLabel33", "Nome", 50, 60).SetTop(5);
    texto(sub.Header(), "ppLabel34", "Aliquota", 110, 20).SetTop(5);
    campo(sub.Detail(), "ppDBText10", Q_R_ImpostosAgregados, "ORDEM", 10, 15);
    campo(sub.Detail(), "ppDBText11", Q_R_ImpostosAgregados, "CODIGO_TIPO_IMPOSTO", 25, 25);
    campo(sub.Detail(), "ppDBText12", Q_R_ImpostosAgregados, "DESCRICAO_TIPO_IMPOSTO", 50, 60);
    campo(sub.Detail(), "ppDBText13", Q_R_ImpostosAgregados, "ALIQUOTA", 110, 20);

    print::ReportBand& rodape = r.Band(print::BandType::PageFooter);
    rodape.SetName("ppFooterBand1");
    rodape.SetHeight(8);
    texto(rodape, "ppLabelSistema", "Orvex - Gestão de Frigoríficos", 0, 60);
    texto(rodape, "ppLabelUsuario", "", 62, 50);
    auto& data = rodape.Add<print::ReportSysData>("ppSystemVariable1");
    data.SetBounds(115, 0, 40, 5);
    data.SetData(print::SysDataKind::DateTime);
    auto& pagina = rodape.Add<print::ReportSysData>("ppSystemVariable2");
    pagina.SetBounds(160, 0, 20, 5);
    pagina.SetData(print::SysDataKind::PageNumber);
    pagina.SetText("Página ");
    auto& paginas = rodape.Add<print::ReportSysData>("ppSystemVariable3");
    paginas.SetBounds(180, 0, 17, 5);
    paginas.SetData(print::SysDataKind::PageCount);
    paginas.SetText("de ");
}

void TF_Grupo_Icms_Detalhe::ppReport1BeforePrint() {
    if (auto* usuario = dynamic_cast<print::ReportLabel*>(ppReport1->FindElement("ppLabelUsuario")))
        usuario->SetCaption("Usuário: " + RetornaUsuario());
}

void TF_Grupo_Icms_Detalhe::ppHeaderBand1BeforePrint() {
    auto* logo = dynamic_cast<print::ReportImage*>(ppReport1->FindElement("ppImage1"));
    // The element's tag: fetched once per run.
    if (!logo || !logo->Enabled() || logoCarregado_) return;
    logoCarregado_ = true;
    try {
        if (auto figura = LogotipoEmpresa()) logo->SetPicture(figura->Data());
    } catch (...) {
        // A logo that cannot be read leaves the header without it.
    }
}

void TF_Grupo_Icms_Detalhe::ppDetailBand1BeforePrint() {
    Q_R_ImpostosAgregados->Close();
    Q_R_ImpostosAgregados->ParamByName("SEQUENCIAL_ITEM_GRUPO_ICMS")
        .SetValue(Q_Relatorio->FieldByName("SEQUENCIAL_ITEM_GRUPO_ICMS").Value());
    Q_R_ImpostosAgregados->Open();
    print::ReportBand& detalhe = ppReport1->Band(print::BandType::Detail);
    detalhe.SetHeight((Q_R_ImpostosAgregados->IsEmpty() ? 0.3333 : 0.4375) * grupo_icms_detalhe::kPolegada);
    auto marca = [this](const char* elemento, const char* coluna) {
        if (auto* l = dynamic_cast<print::ReportLabel*>(ppReport1->FindElement(elemento)))
            l->SetCaption(Q_Relatorio->FieldByName(coluna).AsFloat() == 1 ? "[X]" : "[ ]");
    };
    marca("ppCheckComissao", "GERA_COMISSAO");
    marca("ppCheckReceber", "GERA_CONTAS_RECEBER");
    marca("ppCheckEstoque", "GERA_SAIDA_ESTOQUE");
}

void TF_Grupo_Icms_Detalhe::SpeedButton1Click(ui::Component*) {
    Q_Relatorio->Close();
    Q_Relatorio->ParamByName("SEQUENCIAL_GRUPO_ICMS")
        .SetValue(Q_Item_Grupo_Icms->Active() && !Q_Item_Grupo_Icms->IsEmpty()
                      ? Q_Item_Grupo_Icms->FieldByName("SEQUENCIAL_GRUPO_ICMS").Value()
                      : core::Variant());
    Q_Relatorio->Open();
    Q_R_ImpostosAgregados->Close();
    Q_R_ImpostosAgregados->ParamByName("SEQUENCIAL_ITEM_GRUPO_ICMS")
        .SetValue(Q_Relatorio->IsEmpty() ? core::Variant()
                                        : Q_Relatorio->FieldByName("SEQUENCIAL_ITEM_GRUPO_ICMS").Value());
    Q_R_ImpostosAgregados->Open();
    logoCarregado_ = false;
    auto* preview = ui::Create<TF_Preview>(this);
    struct Libera {
        TF_Preview* p;
        ~Libera() { p->Free(); }
    } libera{preview};
    preview->Execute(*ppReport1);
}
