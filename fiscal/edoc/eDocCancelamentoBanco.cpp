// The ERP side of an accepted cancellation: the data the cancellation window recorded goes to
// the server packages of NF-e and CT-e, which hold the transaction with their callers.
#include <string>

#include "fiscal/edoc/DadosCancelamento.h"
#include "fiscal/edoc/eDoc.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/core/Variant.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace edoc {

DadosCancelamento& dadosCancelamentoRegistrados() {
    static DadosCancelamento dados;
    return dados;
}

void dadosCancelamento(const std::string& Justificativa, const std::string& Motivo, bool CancelamentoNota,
                       int SequencialPedidoDestino, int IdRecepcaoProduto, int Reimprime) {
    DadosCancelamento& d = dadosCancelamentoRegistrados();
    d.justificativa = Justificativa;
    d.motivo = Motivo;
    d.cancelamentoNota = CancelamentoNota;
    d.sequencialPedidoDestino = SequencialPedidoDestino;
    d.idRecepcaoProduto = IdRecepcaoProduto;
    d.reimprime = Reimprime;
}

void limparDadosCancelamento() {
    const bool varios = dadosCancelamentoRegistrados().vVariosDocumentosComLeitor;
    dadosCancelamentoRegistrados() = DadosCancelamento{};
    dadosCancelamentoRegistrados().vVariosDocumentosComLeitor = varios;
}

}  // namespace edoc

namespace edoc_cancelamento_banco {

constexpr const char* kJustificativaPadrao = "Erro na Digitação da Nota Fiscal";

// A blank recorded justification takes the stored one, else the standard text.
void CompletaJustificativa(db::Query& consulta, const char* parametro, int id) {
    edoc::DadosCancelamento& d = edoc::dadosCancelamentoRegistrados();
    if (!core::text::Trim(d.justificativa).empty()) return;
    consulta.Close();
    consulta.ParamByName(parametro).SetAsInteger(id);
    consulta.Open();
    db::Field* guardada = consulta.IsEmpty() ? nullptr : consulta.FindField("JUSTIFICATIVA_CANCELAMENTO");
    d.justificativa = guardada && !guardada->IsNull() ? guardada->AsString() : kJustificativaPadrao;
}

// The reception or destination order of the note: none when neither the window nor the
// selected note has one; the selected note's own when several reader-controlled documents are
// cancelled together.
void ValorLeitor(db::Query& bloco, const char* parametro, int registrado, db::DataSet& selecionada, const char* coluna) {
    db::Field* f = selecionada.Active() && !selecionada.IsEmpty() ? selecionada.FindField(coluna) : nullptr;
    const double daNota = f && !f->IsNull() ? f->AsFloat() : 0;
    db::Param& p = bloco.ParamByName(parametro);
    if (registrado < 1 && daNota < 1) {
        p.SetDataType(db::FieldType::String);
        p.Clear();
        return;
    }
    p.SetAsFloat(edoc::dadosCancelamentoRegistrados().vVariosDocumentosComLeitor ? daNota : registrado);
}

}  // namespace edoc_cancelamento_banco

void TF_eDoc::cancelarNFeBanco(int IdNotaFiscal, double DataCancelamento) {
    using namespace edoc_cancelamento_banco;
    try {
        CompletaJustificativa(*Q_cancelamento, "ID_NOTA_FISCAL", IdNotaFiscal);
        const edoc::DadosCancelamento& d = edoc::dadosCancelamentoRegistrados();
        db::Query bloco;
        bloco.SetDatabaseName("Data_Base");
        bloco.SQL().SetText(
            "BEGIN\n"
            "  ORVEX.PKG_ORVEX.SET_USUARIO(USER);\n"
            "  ORVEX_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE(ID_NOTA_FISCAL => :ID_NOTA_FISCAL, REIMPRIME_NOTA => :REIMPRIME_NOTA,\n"
            "    JUSTIFICATIVA => :JUSTIFICATIVA, DATA_CANCELAMENTO => :DATA_CANCELAMENTO,\n"
            "    MOTIVO_CANCELAMENTO => :MOTIVO_CANCELAMENTO, ID_RECEPCAO_FISICA => :ID_RECEPCAO_FISICA,\n"
            "    SEQUENCIA_PEDIDO_DESTINO => :SEQUENCIA_PEDIDO_DESTINO);\n"
            "END;");
        bloco.ParamByName("ID_NOTA_FISCAL").SetAsInteger(IdNotaFiscal);
        bloco.ParamByName("REIMPRIME_NOTA").SetAsInteger(d.reimprime);
        bloco.ParamByName("JUSTIFICATIVA").SetAsString(d.justificativa);
        bloco.ParamByName("DATA_CANCELAMENTO").SetValue(core::Variant(core::DateTime(DataCancelamento)));
        bloco.ParamByName("MOTIVO_CANCELAMENTO").SetAsString(d.motivo);
        ValorLeitor(bloco, "ID_RECEPCAO_FISICA", d.idRecepcaoProduto, *Q_NFeSelecionada, "ID_RECEPCAO_PRODUTO");
        ValorLeitor(bloco, "SEQUENCIA_PEDIDO_DESTINO", d.sequencialPedidoDestino, *Q_NFeSelecionada,
                    "SEQUENCIAL_PEDIDO_DESTINO");
        bloco.ExecSQL();
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        throw core::Exception(MensagemPacote(e.what()));
    }
}

void TF_eDoc::cancelarCTeBanco(int IdCTe, const std::string& DataCancelamento) {
    edoc_cancelamento_banco::CompletaJustificativa(*Q_CancelamentoCTe, "ID_CTE", IdCTe);
    db::Query bloco;
    bloco.SetDatabaseName("Data_Base");
    bloco.SQL().SetText(
        "BEGIN\n"
        "  ORVEX.PKG_ORVEX.SET_USUARIO(USER);\n"
        "  ORVEX_FIS.PKG_CTE.CANCELAR_CTE(:ID_CTE, :DATA_CANCELAMENTO, 'C');\n"
        "END;");
    bloco.ParamByName("ID_CTE").SetAsInteger(IdCTe);
    bloco.ParamByName("DATA_CANCELAMENTO").SetAsString(DataCancelamento);
    bloco.ExecSQL();
}
