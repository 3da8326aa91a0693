#include "fiscal/edoc/eDocObservacao.h"

#include "fiscal/edoc/eDocObservacao.form.h"
#include "framework/Modulo.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBControls.h"

namespace edoc_observacao {

// Rolls back what the save opened and reports the failure; the window closes anyway.
template <class Escrita>
void EmTransacao(db::Database& banco, Escrita escrita) {
    try {
        if (!banco.InTransaction()) banco.StartTransaction();
        escrita();
        banco.Commit();
    } catch (const std::exception& e) {
        if (banco.InTransaction()) banco.Rollback();
        ui::MessageDlg("Problemas ao gravar Observações!\r" + std::string(e.what()), ui::MsgDlgType::mtError, ui::mbOK,
                       &ModuleApplication());
    }
}

}  // namespace edoc_observacao

const ui::HandlerTable& TF_eDocObservacao::Handlers() {
    return forms::eDocObservacaoHandlers<TF_eDocObservacao>(nullptr);
}

TF_eDocObservacao::TF_eDocObservacao(ui::Component* owner) : TF_DetailGrid5(owner) {
    forms::LoadeDocObservacao(*this, &Handlers());
    FirstTabField = DBMemo1;
}

void TF_eDocObservacao::FormShow(ui::Component* Sender) {
    DS_Observacoes->SetDataSet(Observacoes);
    TF_DetailGrid5::FormShow(Sender);
    const bool cancelada = Notas && Notas->Active() && !Notas->IsEmpty() && Notas->FindField("SITUACAO") &&
                           Notas->FieldByName("SITUACAO").AsString() == "C";
    DBMemo1->SetReadOnly(cancelada);
    DBMemo1->SetSelStart(static_cast<int>(core::text::Length(DBMemo1->Text())));
}

void TF_eDocObservacao::B_GravaClick(ui::Component*) {
    gravaObservacoes();
    Close();
}

void TF_eDocObservacao::gravaObservacoes() {
    const std::string tipo = Observacoes ? Observacoes->FieldByName("TIPO").AsString() : "";
    if (tipo == "mdf") return gravarObservacaoMDFe();
    if (!Notas) return;
    if (tipo == "ne") gravarObservacaoEntrada(*Notas);
    else if (tipo == "ct") gravarObservacaoCTe(*Notas);
    else gravarObservacaoSaida(*Notas);
}

void TF_eDocObservacao::gravarObservacaoSaida(db::DataSet& Q_Notas) {
    gravaPorDocumento(Q_Notas, *Q_GravaSaida, "ID_NOTA_FISCAL", "NFe");
}

void TF_eDocObservacao::gravarObservacaoEntrada(db::DataSet& Q_Notas) {
    gravaPorDocumento(Q_Notas, *Q_GravaEntrada, "ID_NOTA_FISCAL", "NFe");
}

void TF_eDocObservacao::gravarObservacaoCTe(db::DataSet& Q_Notas) { gravaPorDocumento(Q_Notas, *Q_GravaCTe, "ID_CTE", "CTe"); }

void TF_eDocObservacao::gravaPorDocumento(db::DataSet& Q_Notas, db::Query& bloco, const char* chave,
                                          const char* documento) {
    if (Q_Notas.RecordCount() > 1) {
        const std::string d = documento;
        const std::string pergunta = "Atenção! Existe mais de uma " + d + " selecionada. Esta observação será aplicada em todas " +
                                     d + "´s selecionadas.\rCofirma a operação?";
        if (ModuleApplication().MessageBox(pergunta, "Atenção", ui::MB_YESNO | ui::MB_ICONWARNING | ui::MB_DEFBUTTON2) !=
            ui::mrYes)
            return;
    }
    const std::string texto = DBMemo1->Text();
    edoc_observacao::EmTransacao(bloco.GetDatabase(), [&] {
        for (Q_Notas.First(); !Q_Notas.Eof(); Q_Notas.Next()) {
            bloco.ParamByName("observacoes").SetAsString(texto);
            bloco.ParamByName(core::text::LowerCase(chave)).SetAsFloat(Q_Notas.FieldByName(chave).AsFloat());
            bloco.ExecSQL();
        }
    });
}

void TF_eDocObservacao::gravarObservacaoMDFe() {
    const std::string texto = DBMemo1->Text();
    edoc_observacao::EmTransacao(Q_GravaMDFe->GetDatabase(), [&] {
        Q_GravaMDFe->ParamByName("observacoes").SetAsString(texto);
        // The row read carries its MDF-e, else the selection it was read from does.
        db::Field* id = Observacoes->FindField("ID_MDFE");
        if (!id && Notas) id = Notas->FindField("ID_MDFE");
        if (!id) throw core::Exception("O MDF-e da observação não foi informado.");
        Q_GravaMDFe->ParamByName("id_mdfe").SetAsFloat(id->AsFloat());
        Q_GravaMDFe->ExecSQL();
    });
}
