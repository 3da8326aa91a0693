#include "invoices/outgoing/NotaAvulsaCancela.h"

#include "framework/ORVEX.h"
#include "invoices/outgoing/ListaNotaAvulsa.h"
#include "invoices/outgoing/NotaAvulsaCancela.form.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"

TF_Nota_Avulsa_Cancela* F_Nota_Avulsa_Cancela = nullptr;

namespace {

const char* const kCancelaConfirma = "Confirma o cancelamento da Nota de Saida!";
const char* const kCancelaEntradaLigada =
    "Não é possível cancelar a Nota de Saída porque já existe uma Nota de Entrada de mesmo número ligada à ela! ";

bool CancelaCaracterIdentificador(char c, bool primeiro) {
    const bool letra = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (primeiro) return letra;
    return letra || (c >= '0' && c <= '9') || c == '_' || c == '$' || c == '#';
}

ListaNotaAvulsa& CancelaLista() {
    ListaNotaAvulsa* lista = ListaNotaAvulsaAberta();
    if (!lista) throw core::Exception("Nenhuma nota de saída selecionada.");
    return *lista;
}

}  // namespace

std::string LinkBancoSeguro(const std::string& dblink) {
    const std::string nome = core::text::Trim(dblink);
    bool valido = !nome.empty() && nome.size() <= 128;
    bool inicio = true;
    for (char c : nome) {
        if (!valido) break;
        if (c == '.') {
            valido = !inicio;
            inicio = true;
            continue;
        }
        valido = CancelaCaracterIdentificador(c, inicio);
        inicio = false;
    }
    if (!valido || inicio)
        throw core::DatabaseError(2019, "ORA-02019: connection description for remote database not found");
    return nome;
}

void AbreCancelamentoNotaAvulsa(ui::Component* lista) {
    auto* dialogo = ui::Create<TF_Nota_Avulsa_Cancela>(lista);
    ui::Owned<TF_Nota_Avulsa_Cancela> libera(dialogo);
    dialogo->ShowModal();
}

const ui::HandlerTable& TF_Nota_Avulsa_Cancela::Handlers() {
    return forms::NotaAvulsaCancelaHandlers<TF_Nota_Avulsa_Cancela>(&TFilter::Handlers());
}

TF_Nota_Avulsa_Cancela::TF_Nota_Avulsa_Cancela(ui::Component* owner) : TFilter(owner) {
    forms::LoadNotaAvulsaCancela(*this, &Handlers());
    F_Nota_Avulsa_Cancela = this;
}

TF_Nota_Avulsa_Cancela::~TF_Nota_Avulsa_Cancela() {
    if (F_Nota_Avulsa_Cancela == this) F_Nota_Avulsa_Cancela = nullptr;
}

void TF_Nota_Avulsa_Cancela::FormShow(ui::Component*) { sql_Destino = Q_Destino->SQL().Text(); }

void TF_Nota_Avulsa_Cancela::B_OKClick(ui::Component* Sender) {
    TFilter::B_OKClick(Sender);
    if (ui::MessageDlg(kCancelaConfirma, ui::MsgDlgType::mtInformation, ui::mbYes | ui::mbNo, GetApplication()) !=
        ui::mrYes)
        return;
    Cancela();
}

// Every step writes inside one transaction and none commits on its own: a failure leaves the
// invoice, its assets and its titles as they were.
void TF_Nota_Avulsa_Cancela::Cancela() {
    ListaNotaAvulsa& lista = CancelaLista();
    db::Query& notas = lista.NotasSaida();
    const double nota = notas.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat();
    const double empresa = lista.EmpresaEscolhida();
    db::Database& banco = notas.GetDatabase();
    if (!banco.InTransaction()) banco.StartTransaction();
    try {
        VerificaTransferencia(nota);
        CancelaNoServidor(nota);
        MarcaCancelada(nota);
        DevolveBens(nota);
        CancelaTitulos(nota, empresa);
        if (banco.InTransaction()) banco.Commit();
    } catch (...) {
        if (banco.InTransaction()) banco.Rollback();
        throw;
    }
}

// Only the first transfer row counts; a destination without a link shares this database and
// needs no check.
void TF_Nota_Avulsa_Cancela::VerificaTransferencia(double nota) {
    Q_Transferencia->Close();
    Q_Transferencia->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(nota);
    Q_Transferencia->Open();
    if (Q_Transferencia->IsEmpty() || Q_Transferencia->FieldByName("DBLINK").IsNull()) {
        Q_Transferencia->Close();
        return;
    }
    const std::string link = LinkBancoSeguro(Q_Transferencia->FieldByName("DBLINK").AsString());
    Q_Destino->Close();
    Q_Destino->SetSQLText(sql_Destino);
    SubstituiNoSQL(*Q_Destino, "@MASTER", "@" + link);
    Q_Destino->ParamByName("NOTA_ENTRADA").SetValue(Q_Transferencia->FieldByName("NOTA_SAIDA").Value());
    Q_Destino->ParamByName("CODIGO_FORNECEDOR").SetValue(Q_Transferencia->FieldByName("CODIGO_FORNECEDOR").Value());
    Q_Destino->ParamByName("DATA_EMISSAO").SetValue(Q_Transferencia->FieldByName("DATA_EMISSAO").Value());
    Q_Transferencia->Close();
    Q_Destino->Open();
    const bool existe = !Q_Destino->IsEmpty();
    Q_Destino->Close();
    if (existe) {
        ui::MessageDlg(kCancelaEntradaLigada, ui::MsgDlgType::mtError, ui::mbOK, GetApplication());
        throw core::Abort();
    }
}

void TF_Nota_Avulsa_Cancela::CancelaNoServidor(double nota) {
    Q_Executa->Close();
    Q_Executa->SetSQLText(
        "BEGIN\n"
        "  ORVEX_MAT.PKG_NOTA_SAIDA.CANCELA_NOTA_SAIDA_AVULSA(:SEQUENCIAL_NOTA_SAIDA);\n"
        "END;");
    Q_Executa->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(nota);
    Q_Executa->ExecSQL();
}

void TF_Nota_Avulsa_Cancela::MarcaCancelada(double nota) {
    Q_Executa->Close();
    Q_Executa->SetSQLText(
        "UPDATE ORVEX_MAT.NOTA_SAIDA SET OBSERVACOES_LIVROS_FISCAIS = :MOTIVO, SITUACAO = 'C'\n"
        " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA");
    Q_Executa->ParamByName("MOTIVO").SetAsString(Edit1->Text());
    Q_Executa->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(nota);
    Q_Executa->ExecSQL();
}

// Assets of a patrimony-control category get back what they had before the invoice.
void TF_Nota_Avulsa_Cancela::DevolveBens(double nota) {
    const double categoria = CancelaLista().NotasSaida().FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").AsFloat();
    const core::Variant controle = RetornaCampo("ORVEX_VEN.CATEGORIA_PEDIDO", "CONTROLE_PATRIMONIAL",
                                                "SEQUENCIAL_CATEGORIA_PEDIDO", "", core::Variant(categoria));
    if (controle.AsString() != "1") return;
    Q_Executa->Close();
    Q_Executa->SetSQLText(
        "BEGIN\n"
        "  FOR R IN (SELECT SEQUENCIAL_NOTA_SAIDA, ID_BEM, OBJETO_CUSTO_BEM_ANTERIOR, ID_LOCAL_BEM_ANTERIOR,\n"
        "                   RESPONSAVEL_BEM_ANTERIOR, SITUACAO_ANTERIOR, OBSERVACAO_LOCAL_BEM_ANTERIOR\n"
        "              FROM ORVEX_MAT.ITEM_NOTA_SERVICO\n"
        "             WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND ID_BEM IS NOT NULL) LOOP\n"
        "    ORVEX_MAT.PKG_ITEM_NOTA_SERVICO.ATUALIZA_BEM(R.SEQUENCIAL_NOTA_SAIDA, R.ID_BEM, NULL, '',\n"
        "      R.OBJETO_CUSTO_BEM_ANTERIOR, R.ID_LOCAL_BEM_ANTERIOR, R.RESPONSAVEL_BEM_ANTERIOR, NULL, '',\n"
        "      R.SITUACAO_ANTERIOR, R.OBSERVACAO_LOCAL_BEM_ANTERIOR);\n"
        "  END LOOP;\n"
        "END;");
    Q_Executa->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(nota);
    Q_Executa->ExecSQL();
}

// Only titles with collection instructions are cancelled, each once, for what is open of it.
void TF_Nota_Avulsa_Cancela::CancelaTitulos(double nota, double empresa) {
    Q_Titulos->Close();
    Q_Titulos->ParamByName("EMPRESA").SetAsFloat(empresa);
    Q_Titulos->ParamByName("NOTA").SetAsFloat(nota);
    Q_Titulos->Open();
    Q_Executa->Close();
    Q_Executa->SetSQLText(
        "BEGIN\n"
        "  ORVEX_NFE.PKG_NOTA_FISCAL.GERA_CANCELAMENTO_TITULO(:SEQUENCIAL_TITULO_RECEBER, :CODIGO_EMPRESA,\n"
        "    :VALOR_ATUALIZADO, :VALOR_BAIXA);\n"
        "END;");
    for (Q_Titulos->First(); !Q_Titulos->Eof(); Q_Titulos->Next()) {
        const core::Variant valor = Q_Titulos->FieldByName("VALOR").Value();
        Q_Executa->ParamByName("SEQUENCIAL_TITULO_RECEBER")
            .SetValue(Q_Titulos->FieldByName("SEQUENCIAL_TITULO_RECEBER").Value());
        Q_Executa->ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
        Q_Executa->ParamByName("VALOR_ATUALIZADO").SetValue(valor);
        Q_Executa->ParamByName("VALOR_BAIXA").SetValue(valor);
        Q_Executa->ExecSQL();
    }
    Q_Titulos->Close();
}
