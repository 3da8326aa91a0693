#include "invoices/outgoing/NotaAvulsaDetalheDocumentosReferenciados.h"

#include <string>

#include "framework/EstadoModulo.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "invoices/outgoing/NotaAvulsaDetalheDocumentosReferenciados.form.h"
#include "invoices/outgoing/NotaAvulsaReferencias.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormLoader.h"

namespace documentos_referenciados {

// The first column of the first row of sql with the one value bound as :V; Null without a row.
core::Variant Le(const std::string& sql, const core::Variant& valor) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    q.ParamByName("V").SetValue(valor);
    q.Open();
    return q.IsEmpty() ? core::Variant() : q.Fields(0).Value();
}

// A refusal of the typed key: its warning is shown after the rollback.
struct RecusaChave {
    std::string texto;
};

void Avisa(const std::string& texto) {
    ui::MessageDlg(texto, ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
}

// The entity of the invoice's client, as the entity filter takes it.
const char* const kEntidadeDaNota =
    "SELECT NVL(E.CODIGO_ENTIDADE, TO_CHAR(N.CODIGO_CLIENTE))"
    "  FROM ORVEX_MAT.NOTA_SAIDA N, ORVEX_FIN.CLIENTE C, ORVEX_VEN.ENTIDADE E"
    " WHERE N.SEQUENCIAL_NOTA_SAIDA = :V AND C.CODIGO_CLIENTE (+) = N.CODIGO_CLIENTE AND E.ID_ENTIDADE (+) = C.ID_ENTIDADE";

}  // namespace documentos_referenciados

const ui::HandlerTable& TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::Handlers() {
    return forms::NotaAvulsaDetalheDocumentosReferenciadosHandlers<TF_Nota_Avulsa_Detalhe_Documentos_Referenciados>(
        &TF_Consult_Form::Handlers());
}

TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::TF_Nota_Avulsa_Detalhe_Documentos_Referenciados(ui::Component* owner)
    : TF_Consult_Form(owner) {
    forms::LoadNotaAvulsaDetalheDocumentosReferenciados(*this, &Handlers());
    Q_Documentos->SQL().SetText(referencias_nota::kSqlDocumentos);
}

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::ExibePainelChave(bool chave) {
    pnlChave->SetVisible(chave);
    pnlChave->SetEnabled(chave);
    pnlFiltro->SetVisible(!chave);
    pnlFiltro->SetEnabled(!chave);
    cxGrid1->SetVisible(!chave);
    cxGrid1->SetEnabled(!chave);
}

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::LimpaCategoria() {
    EdtCategora->SetText("0");
    EdtCategoraExit(EdtCategora);
}

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::FormShow(ui::Component* Sender) {
    TF_Single_Form::FormShow(Sender);
    const double hoje = static_cast<double>(static_cast<int64_t>(DataServidor().Value()));
    EdtDataEmissaoInicial->SetDate(core::DateTime(hoje - 30));
    EdtDataEmissaoFinal->SetDate(core::DateTime(hoje));
    EdtEntidade->SetText(documentos_referenciados::Le(documentos_referenciados::kEntidadeDaNota, vSeqeuncialNotaSaida)
                             .AsString());
    EdtEntidadeExit(EdtEntidade);
    ExibePainelChave(false);
}

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::RBNotaEntradaClick(ui::Component* Sender) {
    ExibePainelChave(false);
    LimpaCategoria();
    blocalizaClick(Sender);
}

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::rdbTerceiroClick(ui::Component*) { ExibePainelChave(true); }

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::BCategoriaClick(ui::Component*) {
    const std::string sql =
        RBNotaEntrada->Checked()
            ? "SELECT SEQUENCIAL_CATEGORIA_ENTRADA \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_MAT.CATEGORIA_NOTA_ENTRADA"
              " ORDER BY 1"
            : "SELECT SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_VEN.CATEGORIA_PEDIDO ORDER BY 1";
    const core::Variant codigo = F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch, "");
    if (codigo.IsNull()) return;
    EdtCategora->SetText(codigo.AsString());
    EdtCategoraExit(EdtCategora);
}

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::EdtCategoraExit(ui::Component*) {
    const std::string codigo = core::text::Trim(EdtCategora->Text());
    if (codigo.empty() || codigo == "0") {
        LblCategoria->SetCaption("<Todas>");
        EdtCategora->SetText("0");
        return;
    }
    const char* sql = RBNotaEntrada->Checked()
                          ? "SELECT DESCRICAO FROM ORVEX_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :V"
                          : "SELECT DESCRICAO FROM ORVEX_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :V";
    LblCategoria->SetCaption(documentos_referenciados::Le(sql, core::Variant(codigo).AsFloat()).AsString());
}

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::BEntidadeClick(ui::Component*) {
    const core::Variant codigo = F_PesquisaGlobal5->Open(
        "SELECT E.CODIGO_ENTIDADE \"Código\", E.NOME \"Razão Social\" FROM ORVEX_VEN.ENTIDADE E"
        " WHERE EXISTS (SELECT 1 FROM ORVEX_MAT.FORNECEDOR F WHERE F.ID_ENTIDADE = E.ID_ENTIDADE)"
        "    OR EXISTS (SELECT 1 FROM ORVEX_FIN.CLIENTE C WHERE C.ID_ENTIDADE = E.ID_ENTIDADE)"
        " ORDER BY 1",
        1, 2, 3, pgWordSearch, "");
    if (codigo.IsNull()) return;
    EdtEntidade->SetText(codigo.AsString());
    EdtEntidadeExit(EdtEntidade);
}

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::EdtEntidadeExit(ui::Component*) {
    const std::string codigo = core::text::Trim(EdtEntidade->Text());
    LblEntidade->SetCaption(
        codigo.empty() ? std::string()
                       : documentos_referenciados::Le("SELECT NOME FROM ORVEX_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :V", codigo)
                             .AsString());
}

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::FiltroKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState) {
    if (Key != ui::VK_F3) return;
    ui::SpeedButton* botao = Sender == EdtCategora ? BCategoria : BEntidade;
    if (botao->Enabled() && botao->Visible()) botao->Click();
}

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::blocalizaClick(ui::Component*) {
    Q_Documentos->Close();
    Q_Documentos->ParamByName("CODIGO_ENTIDADE").SetAsFloat(core::Variant(EdtEntidade->Text()).AsFloat());
    Q_Documentos->ParamByName("CATEGORIA").SetAsFloat(core::Variant(EdtCategora->Text()).AsFloat());
    Q_Documentos->ParamByName("TIPO_DOCUMENTO").SetAsInteger(RBNotaEntrada->Checked() ? 0 : RBNotaSaida->Checked() ? 1 : 2);
    Q_Documentos->ParamByName("DATA_INICIAL").SetAsDateTime(EdtDataEmissaoInicial->Date());
    Q_Documentos->ParamByName("DATA_FINAL").SetAsDateTime(EdtDataEmissaoFinal->Date());
    Q_Documentos->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(vSeqeuncialNotaSaida);
    Q_Documentos->Open();
}

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::InsereDocumento(const core::Variant& idNotaFiscal,
                                                                       const core::Variant& chave) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "INSERT INTO ORVEX_MAT.NOTA_SAIDA_DOCUMENTOS (ID_NOTA_SAIDA_DOCUMENTOS, SEQUENCIAL_NOTA_SAIDA,"
        " ID_NOTA_FISCAL_REFERENCIADA, CHAVE_ACESSO) VALUES (ORVEX_MAT.SQ_NOTA_SAIDA_DOCUMENTO.NEXTVAL, :NOTA, :ID, :CHAVE)");
    q.ParamByName("NOTA").SetAsFloat(vSeqeuncialNotaSaida);
    q.ParamByName("ID").SetValue(idNotaFiscal);
    q.ParamByName("CHAVE").SetValue(chave);
    q.ExecSQL();
}

int TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::InsereDocumentos() {
    int inseridos = 0;
    if (Q_Documentos->Active()) {
        Q_Documentos->First();
        for (; !Q_Documentos->Eof(); Q_Documentos->Next()) {
            if (Q_Documentos->FieldByName("SELECIONAR").AsInteger() != 1) continue;
            InsereDocumento(Q_Documentos->FieldByName("ID_NOTA_FISCAL").Value(), core::Variant());
            ++inseridos;
        }
    }
    if (!rdbTerceiro->Checked()) return inseridos;
    const std::string chave = core::text::Trim(edtChaveAcesso->Text());
    if (chave.empty()) throw documentos_referenciados::RecusaChave{"Informe uma chave de acesso para Confirmar a Inserção de Documentos Referenciados"};
    // the text as typed: blanks around a key make it another key
    if (core::text::Length(edtChaveAcesso->Text()) != referencias_nota::kTamanhoChaveAcesso)
        throw documentos_referenciados::RecusaChave{"Chave de Acesso deve possuir 44 dígitos"};
    InsereDocumento(core::Variant(), core::Variant(edtChaveAcesso->Text()));
    return inseridos + 1;
}

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::bConfirmarClick(ui::Component* Sender) {
    if (rdbTerceiro->Checked()) blocalizaClick(Sender);
    db::Database& base = Q_Documentos->GetDatabase();
    if (!base.InTransaction()) base.StartTransaction();
    int inseridos = 0;
    try {
        inseridos = InsereDocumentos();
    } catch (const documentos_referenciados::RecusaChave& recusa) {
        base.Rollback();
        documentos_referenciados::Avisa(recusa.texto);
        return;
    } catch (const core::Abort&) {
        if (base.InTransaction()) base.Rollback();
        throw;
    } catch (const std::exception& e) {
        if (base.InTransaction()) base.Rollback();
        ui::MessageDlg(std::string("Problemas ao Inserir Documentos Referenciados\r") + e.what(), ui::MsgDlgType::mtError,
                       ui::mbOK, &ModuleApplication());
        return;
    }
    if (inseridos == 0) {
        documentos_referenciados::Avisa(
            "Selecione ao menos um documento para Confirmar a Inserção de Documentos Referenciados");
        base.Rollback();
        return;
    }
    base.Commit();
    Close();
}

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::bCancelarClick(ui::Component*) { Close(); }
