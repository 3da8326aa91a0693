// "Desfazer Faturamento" of the romaneio tab: the ticked notes' billing is undone one note per
// transaction, so a failure keeps the notes undone before it; the reclassification webhook is
// told only once the database side has done its share, and its failure rolls that note back.
#include <memory>
#include <string>

#include "fiscal/edoc/eDoc.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/core/Variant.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace edoc_desfaz {

// The tab-dependent texts of the selection check: MDF-e, CT-e, else notes.
struct TextosAba {
    const char* semSelecao;
    const char* foraDigitacao;
};

constexpr TextosAba kMDFe{"Selecione um MDFe para processeguir!",
                          "Somente é permitido Desfazer o faturamento de MDFe´s em digitaçao!"};
constexpr TextosAba kCTe{"Selecione um CTe para prosseguir!",
                         "Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!"};
constexpr TextosAba kNotas{"Selecione uma nota para prosseguir!",
                           "Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!"};

[[noreturn]] void Recusa(const char* texto) {
    ui::MessageDlg(texto, ui::MsgDlgType::mtWarning, ui::mbOK);
    throw core::Abort();
}

// A value that is missing, or cannot be read, counts as not given.
double Numero(const core::Variant& v) {
    if (v.IsNull()) return 0;
    try {
        return v.AsFloat();
    } catch (const core::Exception&) {
        return 0;
    }
}

std::string Texto(db::DataSet& d, const char* campo) {
    db::Field* f = d.FindField(campo);
    return f ? core::text::Trim(f->AsString()) : std::string();
}

double PedidoFaturado(db::DataSet& nota) {
    try {
        return Numero(RetornaCampo("ORVEX_MAT.NOTA_SAIDA", "SEQUENCIAL_PEDIDO_FATURADO", "ID_NOTA_FISCAL", "",
                                   nota.FieldByName("ID_NOTA_FISCAL").AsVariant()));
    } catch (const core::Exception&) {
        return 0;
    }
}

bool PodeDesfazer(db::DataSet& nota) {
    if (Texto(nota, "SITUACAO") == "D") return true;
    if (PedidoFaturado(nota) > 0) return true;
    db::Field* terceiro = nota.FindField("CTE_IMPORTADO_TERCEIRO");
    if (terceiro && Numero(terceiro->AsVariant()) == 1) return true;
    return Texto(nota, "REENTREGA") == "Sim";
}

bool PossuiControleIcmsST(double sequencial_nota_saida) {
    db::Query Q_VerificaControle;
    Q_VerificaControle.SetDatabaseName("Data_Base");
    Q_VerificaControle.SQL().SetText(
        "SELECT COUNT(*) FROM ORVEX_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA");
    Q_VerificaControle.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(sequencial_nota_saida);
    Q_VerificaControle.Open();
    return Q_VerificaControle.Fields(0).AsInteger() > 0;
}

}  // namespace edoc_desfaz

void TF_eDoc::verificaSelecaoFaturamento(db::DataSet* notas) {
    using namespace edoc_desfaz;
    const TextosAba& textos = emModoMDFe() ? kMDFe : (emModoCTe() ? kCTe : kNotas);
    if (!notas || !notas->Active() || notas->IsEmpty()) Recusa(textos.semSelecao);
    bool recusada = false;
    for (notas->First(); !notas->Eof(); notas->Next())
        if (!PodeDesfazer(*notas)) recusada = true;
    if (recusada) Recusa(textos.foraDigitacao);
}

// One ticked row of the romaneio tab, inside its own transaction.
void TF_eDoc::desfazerFaturamentoLinha(db::Query& romaneio) {
    db::Query pacote;
    pacote.SetDatabaseName("Data_Base");
    pacote.SQL().SetText(
        "BEGIN ORVEX_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(seq_romaneio => :SEQ_ROMANEIO,"
        " sequencial_pedido => :SEQUENCIAL_PEDIDO); END;");
    db::Database& base = pacote.GetDatabase();
    if (!base.InTransaction()) base.StartTransaction();
    pacote.ParamByName("SEQ_ROMANEIO").SetValue(romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsVariant());
    pacote.ParamByName("SEQUENCIAL_PEDIDO").SetValue(romaneio.FieldByName("SEQUENCIAL_PEDIDO").AsVariant());
    const double notaSaida = romaneio.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat();
    const bool reentrega = edoc_desfaz::Texto(romaneio, "REENTREGA") != "Não";
    pacote.ExecSQL();
    if (!reentrega && edoc_desfaz::PossuiControleIcmsST(notaSaida)) {
        atualizarControleICMSSTRetido(notaSaida);
        excluirControleICMSSTRetido(notaSaida);
    }
    enviarReclassificacaoWebhook(romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsFloat(), "D");
    base.Commit();
}

void TF_eDoc::btnDesfazerClick(ui::Component*) {
    db::Query* notas = selecionarNFe();
    verificaSelecaoFaturamento(notas);
    if (ui::MessageDlg("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?", ui::MsgDlgType::mtConfirmation,
                       ui::mbYes | ui::mbNo) != ui::mrYes)
        throw core::Abort();
    db::Query* romaneio = queryAtiva();
    const int reentregas =
        romaneio->Active() && !romaneio->IsEmpty() ? romaneio->FieldByName("QTDE_REENTREGA").AsInteger() : 0;
    if (reentregas > 0 && reentregas != V_QtdeReentradaSelecionado &&
        ui::MessageDlg("Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. Deseja continuar?",
                       ui::MsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo) != ui::mrYes)
        throw core::Abort();
    habilitaBotoes(false, false);
    try {
        for (romaneio->First(); !romaneio->Eof(); romaneio->Next())
            if (romaneio->FieldByName("SEL").AsInteger() == 1) desfazerFaturamentoLinha(*romaneio);
    } catch (...) {
        db::Database& base = romaneio->GetDatabase();
        if (base.InTransaction()) base.Rollback();
        habilitaBotoes(true, true);
        reselecionarNFe(notas);
        throw;
    }
    ui::MessageDlg("Processamento Concluído!", ui::MsgDlgType::mtInformation, ui::mbOK);
    reselecionarNFe(notas);
    habilitaBotoes(true, false);
}
