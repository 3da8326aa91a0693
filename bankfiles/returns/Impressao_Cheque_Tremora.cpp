#include "bankfiles/returns/Impressao_Cheque_Tremora.h"

#include "bankfiles/returns/ImpressaoCheque.h"
#include "bankfiles/returns/Impressao_Cheque_Tremora.form.h"
#include "bankfiles/returns/Impressao_Cheque_Adiciona_Tremora.h"
#include "bankfiles/returns/Impressao_Cheque_Modifica_Tremora.h"
#include "bankfiles/returns/Impressao_Cheque_Tremora_Numero.h"
#include "framework/Modulo.h"
#include "framework/PesquisaGlobal.h"
#include "framework/Preview.h"
#include "bankfiles/returns/ReciboCheque.h"
#include "bankfiles/returns/Relatorio_Recibo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"

TF_Impressao_Cheque_Tremora* F_Impressao_Cheque_Tremora = nullptr;

namespace {

namespace text = core::text;

// A number box's value; what is not a whole number counts as 0.
int64_t Numero(const ui::Edit* e) {
    int64_t n = 0;
    return text::TryStrToInt(text::Trim(e->Text()), n) ? n : 0;
}

void Erro(const std::string& texto) { ui::MessageDlg(texto, ui::MsgDlgType::mtError, ui::mbOK); }

// A code that matches nothing is shown, emptied and focused again: an empty box leaves its
// exit step at once, so the person is not held in it when moving on or closing the window.
void Recusa(ui::Edit* caixa, const std::string& texto) {
    Erro(texto);
    caixa->SetText("");
    caixa->SetFocus();
}

// The first row of a statement, or nothing.
std::unique_ptr<db::Query> Linha(const std::string& sql, const std::vector<std::pair<const char*, core::Variant>>& params) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    q->SetSQLText(sql);
    for (const auto& [nome, valor] : params) q->ParamByName(nome).SetValue(valor);
    q->Open();
    if (q->IsEmpty()) return nullptr;
    return q;
}

// The current company's city, where the cheques are dated.
std::string CidadeDaEmpresa() {
    auto q = Linha("select cidade from ORVEX_FIS.Empresa where codigo_empresa = :empresa",
                   {{"empresa", RetornaEmpresa()}});
    return q ? q->FieldByName("cidade").AsString() : std::string();
}

}  // namespace

const ui::HandlerTable& TF_Impressao_Cheque_Tremora::Handlers() {
    return forms::Impressao_Cheque_TremoraHandlers<TF_Impressao_Cheque_Tremora>(nullptr);
}

TF_Impressao_Cheque_Tremora::TF_Impressao_Cheque_Tremora(ui::Component* owner) : TF_Single_Form(owner) {
    forms::LoadImpressao_Cheque_Tremora(*this, &Handlers());
    DBGrid1->SetOptions(DBGrid1->Options() | ui::dgMultiSelect | ui::dgRowSelect);
    RDprint1.SetTitulo("Cheques");
    // the add dialog finds the account through the module's variable
    F_Impressao_Cheque_Tremora = this;
}

void TF_Impressao_Cheque_Tremora::FormCreate(ui::Component* Sender) {
    TF_Single_Form::FormCreate(Sender);
    AdrockSpinEdit3->SetText("0");
    AdrockSpinEdit4->SetText("999999");
    MontaListaCheques();
    AbreLista();
    modifica_ = new TF_Impressao_Cheque_Modifica_Tremora(this, DS_Work_Cheque);
}

void TF_Impressao_Cheque_Tremora::FormDestroy(ui::Component* Sender) {
    TF_Single_Form::FormDestroy(Sender);
    if (modifica_) {
        modifica_->Free();
        modifica_ = nullptr;
    }
    if (F_Impressao_Cheque_Tremora == this) F_Impressao_Cheque_Tremora = nullptr;
}

// A refusal moves the focus back while the box's own exit step still runs; the exit steps
// that move brings are not run again inside it.
void TF_Impressao_Cheque_Tremora::Sai(void (TF_Impressao_Cheque_Tremora::*passo)()) {
    if (saindo_) return;
    saindo_ = true;
    try {
        (this->*passo)();
    } catch (...) {
        saindo_ = false;
        throw;
    }
    saindo_ = false;
}

void TF_Impressao_Cheque_Tremora::AdrockSpinEdit1Exit(ui::Component*) { Sai(&TF_Impressao_Cheque_Tremora::SaidaBanco); }
void TF_Impressao_Cheque_Tremora::Edit1Exit(ui::Component*) { Sai(&TF_Impressao_Cheque_Tremora::SaidaAgencia); }
void TF_Impressao_Cheque_Tremora::AdrockSpinEdit2Exit(ui::Component*) { Sai(&TF_Impressao_Cheque_Tremora::SaidaConta); }

double TF_Impressao_Cheque_Tremora::Banco() const { return static_cast<double>(Numero(AdrockSpinEdit1)); }

void TF_Impressao_Cheque_Tremora::SaidaBanco() {
    AdrockSpinEdit3->SetText("0");
    AdrockSpinEdit4->SetText("999999");
    if (Banco() == 0) return;
    auto banco = Linha("select nome, codigo_banco, sequencial_conta_corrente from ORVEX_FIN.Banco where codigo_banco = :banco",
                       {{"banco", Banco()}});
    if (!banco) {
        Recusa(AdrockSpinEdit1, "Banco Inexistente !");
        return;
    }
    Edit2->SetText(banco->FieldByName("nome").AsString());
    Edit1->SetText("");
    AdrockSpinEdit2->SetText("");
    auto propria = Linha("select codigo_agencia, numero_conta from ORVEX_FIN.Conta_Corrente where sequencial_conta_corrente = :conta",
                         {{"conta", banco->FieldByName("sequencial_conta_corrente").Value()}});
    if (!propria) return;
    Edit1->SetText(propria->FieldByName("codigo_agencia").AsString());
    SaidaAgencia();
    AdrockSpinEdit2->SetText(text::Trim(propria->FieldByName("numero_conta").AsString()));
    SaidaConta();
}

void TF_Impressao_Cheque_Tremora::SaidaAgencia() {
    SequencialAgencia.clear();
    const std::string agencia = text::Trim(Edit1->Text());
    if (agencia.empty()) return;
    auto q = Linha("select Nome from ORVEX_FIN.Agencia where Codigo_Banco = :banco and Codigo_Agencia = :agencia",
                   {{"banco", Banco()}, {"agencia", core::Variant(agencia)}});
    if (!q) {
        Recusa(Edit1, "Agência Inexistente !");
        return;
    }
    SequencialAgencia = agencia;
    Edit3->SetText(q->FieldByName("Nome").AsString());
}

void TF_Impressao_Cheque_Tremora::SaidaConta() {
    seq_conta = 0;
    const int64_t numero = Numero(AdrockSpinEdit2);
    if (numero == 0) return;
    // Only the current company's accounts, as the account lookup offers them.
    auto q = Linha("select nome_conta, sequencial_conta_corrente from ORVEX_FIN.Conta_Corrente"
                   " where codigo_banco = :banco and codigo_agencia = :agencia"
                   "   and to_number(numero_conta) = :numero and codigo_empresa = :empresa",
                   {{"banco", Banco()},
                    {"agencia", core::Variant(SequencialAgencia)},
                    {"numero", core::Variant(static_cast<double>(numero))},
                    {"empresa", RetornaEmpresa()}});
    if (!q) {
        Recusa(AdrockSpinEdit2, "Conta Inexistente !");
        return;
    }
    Edit4->SetText(q->FieldByName("nome_conta").AsString());
    seq_conta = static_cast<int>(q->FieldByName("sequencial_conta_corrente").AsFloat());
    if (Numero(AdrockSpinEdit3) == 0) AdrockSpinEdit3->SetText(text::FormatFloat("0", ProximoCheque(seq_conta)));
}

void TF_Impressao_Cheque_Tremora::AbreLista() {
    Q_Work_Cheque->Close();
    Q_Work_Cheque->ParamByName("conta").SetAsInteger(seq_conta);
    Q_Work_Cheque->Open();
    Q_Total->Close();
    Q_Total->ParamByName("conta").SetAsInteger(seq_conta);
    Q_Total->Open();
    HabilitaBotoes();
}

void TF_Impressao_Cheque_Tremora::HabilitaBotoes() {
    const bool linhas = Q_Work_Cheque->Active() && !Q_Work_Cheque->IsEmpty();
    for (ui::SpeedButton* b : {B_Print, SpeedButton1, b_modifica, b_exclui, SpeedButton2, b_verso, b_relacao, B_selecionar})
        b->SetEnabled(linhas);
}

void TF_Impressao_Cheque_Tremora::b_executaClick(ui::Component*) {
    SaidaConta();
    AbreLista();
}

void TF_Impressao_Cheque_Tremora::b_excluiClick(ui::Component*) {
    DBGrid1->SetFocus();
    if (ui::MessageDlg("Deseja excluir o registro ?", ui::MsgDlgType::mtConfirmation, ui::mbYesNo) != ui::mrYes) return;
    if (!Q_Work_Cheque->IsEmpty()) {
        // Out of the list: the movement keeps waiting for a later order.
        auto q = std::make_unique<db::Query>();
        q->SetDatabaseName("Data_Base");
        q->SetSQLText("update ORVEX_FIN.WORK_CHEQUE set IMPRIME = 0 where sequencial_movimento_bancario = :movimento");
        q->ParamByName("movimento").SetValue(Q_Work_Cheque->FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").Value());
        q->ExecSQL();
    }
    AbreLista();
}

void TF_Impressao_Cheque_Tremora::b_adicionaClick(ui::Component*) {
    DBGrid1->SetFocus();
    F_Impressao_Cheque_Adiciona_Tremora = ui::Create<TF_Impressao_Cheque_Adiciona_Tremora>(GetApplication());
    struct Libera {
        ~Libera() {
            F_Impressao_Cheque_Adiciona_Tremora->Free();
            F_Impressao_Cheque_Adiciona_Tremora = nullptr;
        }
    } libera;
    F_Impressao_Cheque_Adiciona_Tremora->ShowModal();
    AbreLista();
}

void TF_Impressao_Cheque_Tremora::b_modificaClick(ui::Component*) {
    DBGrid1->SetFocus();
    if (!Q_Work_Cheque->IsEmpty()) modifica_->AlteraRegistro(Q_Work_Cheque);
    AbreLista();
}

void TF_Impressao_Cheque_Tremora::DBGrid1DblClick(ui::Component* Sender) {
    if (b_modifica->Enabled()) b_modificaClick(Sender);
}

// A lookup of the shared dialog: the code picked goes into the box, whose exit step then runs.
void TF_Impressao_Cheque_Tremora::Pesquisa(ui::Edit* caixa, const std::string& sql,
                                          const std::vector<std::pair<const char*, core::Variant>>& params,
                                          void (TF_Impressao_Cheque_Tremora::*saida)()) {
    caixa->SetFocus();
    db::Query& pesquisa = *F_PesquisaGlobal->Query;
    pesquisa.Close();
    pesquisa.SQL().SetText(sql);
    for (const auto& [nome, valor] : params) pesquisa.ParamByName(nome).SetValue(valor);
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const core::Variant escolha = F_PesquisaGlobal->Open();
    if (escolha.IsNull()) return;
    caixa->SetText(text::Trim(escolha.AsString()));
    Sai(saida);
}

void TF_Impressao_Cheque_Tremora::b_contaClick(ui::Component*) {
    Pesquisa(AdrockSpinEdit1,
             "select CODIGO_BANCO \"Código\", NOME \"Nome do Banco\" from ORVEX_FIN.BANCO where NOME like :wordsearch",
             {}, &TF_Impressao_Cheque_Tremora::SaidaBanco);
}

void TF_Impressao_Cheque_Tremora::SpeedButton3Click(ui::Component*) {
    Pesquisa(Edit1,
             "select Codigo_Agencia \"Código\", Nome \"Nome\" from ORVEX_FIN.Agencia"
             " where Codigo_Banco = :banco and Nome like :WordSearch order by Codigo_Agencia",
             {{"banco", Banco()}}, &TF_Impressao_Cheque_Tremora::SaidaAgencia);
}

void TF_Impressao_Cheque_Tremora::SpeedButton4Click(ui::Component*) {
    Pesquisa(AdrockSpinEdit2,
             "select Numero_Conta \"Nro. da Conta\", Nome_Conta \"Nome\" from ORVEX_FIN.Conta_Corrente"
             " where Codigo_Banco = :banco and Codigo_Agencia = :agencia and Codigo_Empresa = :empresa"
             " and Nome_Conta like :WordSearch order by Numero_Conta",
             {{"banco", Banco()}, {"agencia", core::Variant(SequencialAgencia)}, {"empresa", RetornaEmpresa()}},
             &TF_Impressao_Cheque_Tremora::SaidaConta);
}

void TF_Impressao_Cheque_Tremora::SpeedButton2Click(ui::Component*) {
    if (DBGrid1->SelectedRows().Count() == 0) {
        ui::MessageDlg("ATENÇÃO: É necessário selecionar os cheques pra emitir o recibo !", ui::MsgDlgType::mtInformation,
                       ui::mbOK);
        throw core::Abort();
    }
    ui::Owned<TF_Relatorio_Recibo> recibos(ui::Create<TF_Relatorio_Recibo>(GetApplication(), *this));
    recibos->ShowModal();
}

void TF_Impressao_Cheque_Tremora::b_relacaoClick(ui::Component*) {
    const int64_t quantidade = Numero(AdrockSpinEdit4) - Numero(AdrockSpinEdit3) + 1;
    clausula_in_movimento.clear();
    for (const auto& c : ChequesDaLista(seq_conta, static_cast<int>(std::max<int64_t>(0, quantidade))))
        clausula_in_movimento += (clausula_in_movimento.empty() ? "" : ",") + text::FormatFloat("0", c.Movimento);
    // an empty range lists nothing rather than failing on an empty key list
    if (clausula_in_movimento.empty()) return;
    TF_Rel_Cheque_Emitido relacao;
    relacao.nome_banco = Edit2->Text();
    relacao.Q_Relatorio.SetSQLText(SqlRelacaoCheques(clausula_in_movimento));
    relacao.Q_Relatorio.Open();
    const print::Document paginas = relacao.Prepare();
    if (VisualizaRelatorioCheque) {
        VisualizaRelatorioCheque(paginas);
        return;
    }
    ui::Owned<TF_Preview> viewer(ui::Create<TF_Preview>(GetApplication()));
    viewer->Execute(paginas);
}

void TF_Impressao_Cheque_Tremora::B_selecionarClick(ui::Component*) {
    for (Q_Work_Cheque->First(); !Q_Work_Cheque->Eof(); Q_Work_Cheque->Next())
        DBGrid1->SelectedRows().SetCurrentRowSelected(true);
}

void TF_Impressao_Cheque_Tremora::B_PrintClick(ui::Component*) {
    const int64_t inicial = Numero(AdrockSpinEdit3);
    const int64_t final_ = Numero(AdrockSpinEdit4);
    inicial_cheque = static_cast<double>(inicial);
    contador = static_cast<int>(final_ - inicial + 1);
    if (inicial == 0 || final_ == 0) {
        Erro("Número inicial e/ou final não pode ser ZERO !");
        AdrockSpinEdit3->SetFocus();
        return;
    }
    if (final_ < inicial) {
        Erro("Número inicial não pode ser maior que o final !");
        AdrockSpinEdit3->SetFocus();
        return;
    }
    const auto cheques = ChequesDaLista(seq_conta, contador);
    if (ui::MessageDlg("Deseja imprimir o(s) cheque(s) ?", ui::MsgDlgType::mtConfirmation, ui::mbYesNo) == ui::mrYes)
        Imprime_Cheque(RDprint1, LeiauteCheque(Banco()), cheques, inicial_cheque, CidadeDaEmpresa());
    // The list's rows are numbered and leave the list whatever was printed.
    clausula_in_movimento = NumeraLista(cheques, inicial_cheque);
    if (ui::MessageDlg("Deseja imprimir o(s) verso(s) do(s) cheque(s) ?", ui::MsgDlgType::mtConfirmation,
                       ui::mbYesNo) == ui::mrYes)
        ImprimeVersos();
    if (ui::MessageDlg("Deseja imprimir a(s) cópia(s) de cheque(s) ?", ui::MsgDlgType::mtConfirmation,
                       ui::mbYesNo) == ui::mrYes)
        ImprimeCopiasDaLista();
    TiraDaLista(clausula_in_movimento);
    AbreLista();
}

// The backs of every cheque still in the account's list.
void TF_Impressao_Cheque_Tremora::ImprimeVersos() {
    const auto cheques = ChequesDaLista(seq_conta, 999999);
    if (cheques.empty()) return;
    Impressao_Verso(RDprint1, LeiauteCheque(Banco()), cheques);
}

void TF_Impressao_Cheque_Tremora::b_versoClick(ui::Component*) { ImprimeVersos(); }

// The text copies of every cheque still in the account's list, from the number the person types.
void TF_Impressao_Cheque_Tremora::ImprimeCopiasDaLista() {
    auto numero = std::make_unique<TF_Impressao_Cheque_Tremora_Numero>(this);
    if (numero->ShowModal() != ui::mrOk) return;
    inicial_copia = numero->Numero();
    ImprimeCopias(ChequesDaLista(seq_conta, 999999), Banco(), Edit1->Text(), inicial_copia);
}

void TF_Impressao_Cheque_Tremora::SpeedButton1Click(ui::Component*) { ImprimeCopiasDaLista(); }
