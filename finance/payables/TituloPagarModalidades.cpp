// The title's payment modality rows and cost lines, which the modality and cost windows edit:
// a new modality row's values and the checks before one is stored.
#include <algorithm>
#include <cmath>

#include "finance/payables/RegrasModalidade.h"
#include "finance/payables/ListaTitulosPagar.h"
#include "finance/payables/TituloPagarDetalhe.h"
#include "finance/payables/TituloPagarModalidade.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"

namespace titulo_pagar_modalidades {

double Numero(const core::Variant& v) { return v.IsNull() ? 0.0 : v.AsFloat(); }

core::Variant Valor(const char* sql, const core::Variant& chave) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    q.ParamByName("K").SetValue(chave);
    q.Open();
    return q.IsEmpty() ? core::Variant() : q.Fields(0).Value();
}

void Reabre(db::Query& q, const char* parametro, const core::Variant& valor) {
    q.Close();
    q.ParamByName(parametro).SetValue(valor);
    q.Open();
}

}  // namespace

void TF_Titulo_Pagar_Detalhe::ReabreModalidades() {
    titulo_pagar_modalidades::Reabre(*Q_Titulo_Modalidade, "SEQUENCIAL_TITULO_PAGAR", Linha().FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
}

void TF_Titulo_Pagar_Detalhe::ReabreTotalModalidade() {
    titulo_pagar_modalidades::Reabre(*Q_Total_Modalidade, "SEQUENCIAL_TITULO_PAGAR", Linha().FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
}

void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterOpen(db::DataSet& d) {
    for (const char* c : {"VALOR", "VALOR_DOCUMENTO", "VALOR_RECEITA_BRUTA_ACUMULADA", "VALOR_HONORARIO",
                          "VALOR_OUTRAS_ENTIDADES"})
        if (db::Field* f = d.FindField(c)) f->SetDisplayFormat("##,###,##0.00");
    if (!MainTable || !MainTable->Active()) return;
    db::Query& t = Linha();
    // What bank payments outside the rows and compensations already settled is not due here.
    const double devido = CalculaValorDevidoHoje() - ValorBrutoBaixado();
    // A row the bank rejected no longer pays anything.
    const double lancado = d.IsEmpty() ? 0.0
                                       : titulo_pagar_modalidades::Numero(d.FieldByName("VALOR_TOTAL_LANCADO").Value()) -
                                             titulo_pagar_modalidades::Numero(d.FieldByName("VALOR_TOTAL_REJEITADO").Value());
    const double livre = devido - lancado;
    SpeedButton1->SetEnabled(livre > 0 && !v_nota_entrada_fechado);
    const bool editando = t.State() == db::DataSetState::Edit || t.State() == db::DataSetState::Insert;
    if (!editando || !t.FieldByName("DATA_BAIXA").IsNull() || (!d.IsEmpty() && devido <= 0)) return;
    // A login without update rights only looks: the title is shown as it is stored.
    if (NO_Update) return;
    const double carteira = std::max(d.IsEmpty() ? devido : livre, 0.0);
    const db::Field& atual = t.FieldByName("VALOR_CARTEIRA");
    if (!atual.IsNull() && std::abs(atual.AsFloat() - carteira) < 0.005) return;
    t.FieldByName("VALOR_CARTEIRA").SetAsFloat(carteira);
    Calcula_Valor_Liquido();
    // A stored title keeps its wallet value from the opening on; a new one is stored by its save.
    // Not the clerk's change: the list writes no audit text for it.
    if (t.State() != db::DataSetState::Edit) return;
    const bool gravouAntes = gravou;
    if (ListaTitulosPagarAberta() && ListaTitulosPagarAberta()->UtilizaDevolucao() == 1) {
        Gravar(t);
    } else {
        TF_DetailGrid2::Grava();
        if (t.State() == db::DataSetState::Browse) t.Edit();
    }
    gravou = gravouAntes;
}

void TF_Titulo_Pagar_Detalhe::SalvaAntesDaModalidade(bool soInserido) {
    db::Query& t = Linha();
    const bool devolucao = ListaTitulosPagarAberta() && ListaTitulosPagarAberta()->UtilizaDevolucao() == 1;
    if (t.State() == db::DataSetState::Insert || (!soInserido && t.State() == db::DataSetState::Edit)) {
        if (devolucao)
            Gravar(t);
        else
            Grava();
    }
    if (t.State() == db::DataSetState::Browse && !v_nota_entrada_fechado) t.Edit();
}

void TF_Titulo_Pagar_Detalhe::DepoisDaModalidade() {
    if (!v_nota_entrada_fechado && Linha().State() == db::DataSetState::Browse) Linha().Edit();
    ReabreModalidades();
    ReabreTotalModalidade();
}

void TF_Titulo_Pagar_Detalhe::AbreModalidade(bool nova) {
    SalvaAntesDaModalidade(!nova);
    if (ListaTitulosPagarAberta() && ListaTitulosPagarAberta()->UtilizaDevolucao() == 1) {
        if (nova)
            Q_Titulo_Modalidade->Insert();
        else
            Q_Titulo_Modalidade->Edit();
        F_Titulo_Pagar_Detalhe_Modalidade->ShowModal();
    } else if (nova) {
        F_Titulo_Pagar_Detalhe_Modalidade->NovoRegistro(Q_Titulo_Modalidade);
    } else {
        F_Titulo_Pagar_Detalhe_Modalidade->AlteraRegistro(Q_Titulo_Modalidade);
    }
    DepoisDaModalidade();
}

void TF_Titulo_Pagar_Detalhe::SpeedButton1Click(ui::Component*) {
    if (SpeedButton1->Enabled() && F_Titulo_Pagar_Detalhe_Modalidade) AbreModalidade(true);
}

void TF_Titulo_Pagar_Detalhe::SpeedButton2Click(ui::Component*) {
    if (SpeedButton2->Enabled() && F_Titulo_Pagar_Detalhe_Modalidade && !Q_Titulo_Modalidade->IsEmpty())
        AbreModalidade(false);
}

void TF_Titulo_Pagar_Detalhe::SpeedButton3Click(ui::Component*) {
    if (!SpeedButton3->Enabled() || !F_Titulo_Pagar_Detalhe_Modalidade || Q_Titulo_Modalidade->IsEmpty()) return;
    if (ListaTitulosPagarAberta() && ListaTitulosPagarAberta()->UtilizaDevolucao() == 1) {
        // Applied at once: a delete left pending would be lost with the row set.
        Q_Titulo_Modalidade->Delete();
        Q_Titulo_Modalidade->ApplyUpdates();
        Q_Titulo_Modalidade->CommitUpdates();
    } else {
        F_Titulo_Pagar_Detalhe_Modalidade->ExcluiRegistro(Q_Titulo_Modalidade);
    }
    DepoisDaModalidade();
}

void TF_Titulo_Pagar_Detalhe::DBGrid3DblClick(ui::Component* Sender) {
    if (SpeedButton2->Enabled()) SpeedButton2Click(Sender);
}

void TF_Titulo_Pagar_Detalhe::ReabreCustos() {
    const core::Variant chave = Linha().FieldByName("SEQUENCIAL_TITULO_PAGAR").Value();
    titulo_pagar_modalidades::Reabre(*Q_Custo_Titulo_Pagar, "SEQUENCIAL_TITULO_PAGAR", chave);
    titulo_pagar_modalidades::Reabre(*Q_Total_Custo, "Sequencial_Titulo_Pagar", chave);
}

void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterInsert(db::DataSet& d) {
    const db::Query& t = Linha();
    const core::Variant chave = t.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value();
    d.FieldByName("ID_TITULO_PAGAR_MODALIDADE").SetAsFloat(ProximaSequencia("ORVEX_FIN.SQ_TITULO_PAGAR_MODALIDADE"));
    d.FieldByName("SEQUENCIAL_TITULO_PAGAR").SetValue(chave);
    d.FieldByName("MODALIDADE_PAGAMENTO").SetAsString("01");
    d.FieldByName("DESCRICAO_MODALIDADE").SetAsString("Crédito Conta Corrente");
    for (const char* c : {"VALOR_RECEITA_BRUTA_ACUMULADA", "PAGAMENTO_FGTS", "VALOR_OUTRAS_ENTIDADES"})
        d.FieldByName(c).SetAsFloat(0);
    d.FieldByName("CODIGO_INDICE").SetAsFloat(1);
    // A title not saved yet has no updated value: its value is what is due.
    const core::Variant atualizado = t.FieldByName("VALOR_ATUALIZADO").Value();
    const double devido = atualizado.IsNull() ? titulo_pagar_modalidades::Numero(t.FieldByName("VALOR").Value()) : atualizado.AsFloat();
    ReabreTotalModalidade();
    const double coberto = Q_Total_Modalidade->IsEmpty()
                               ? 0.0
                               : titulo_pagar_modalidades::Numero(Q_Total_Modalidade->FieldByName("VALOR_TOTAL").Value()) -
                                     titulo_pagar_modalidades::Numero(Q_Total_Modalidade->FieldByName("VALOR_MODALIDADE_BAIXADA").Value());
    d.FieldByName("VALOR").SetAsFloat(devido - coberto);
    const core::Variant tipoConta = titulo_pagar_modalidades::Valor("SELECT TIPO_CONTA FROM ORVEX_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :K",
                                          t.FieldByName("CODIGO_FORNECEDOR").Value());
    d.FieldByName("TIPO_CONTA").SetAsString(!tipoConta.IsNull() && tipoConta.AsString() == "2" ? "2" : "1");
}

namespace titulo_pagar_modalidades {

// The rows' columns the checks read, and those they fill in.
constexpr std::pair<std::string pagar::LinhaModalidade::*, const char*> kTextos[] = {
    {&pagar::LinhaModalidade::modalidade, "MODALIDADE_PAGAMENTO"},
    {&pagar::LinhaModalidade::leiautePagfor, "LEIAUTE_PAGFOR"},
    {&pagar::LinhaModalidade::tipoChave, "TIPO_CHAVE"},
    {&pagar::LinhaModalidade::chavePix, "CHAVE_PIX"},
    {&pagar::LinhaModalidade::pixQrCode, "PIX_QRCODE"},
    {&pagar::LinhaModalidade::finalidadeDoc, "FINALIDADE_DOC"},
    {&pagar::LinhaModalidade::tipoConta, "TIPO_CONTA"},
    {&pagar::LinhaModalidade::codigoBarra, "CODIGO_BARRA_BOLETO"},
    {&pagar::LinhaModalidade::codigoBanco, "CODIGO_BANCO"},
    {&pagar::LinhaModalidade::agencia, "CODIGO_AGENCIA_FORNECEDOR"},
    {&pagar::LinhaModalidade::digitoAgencia, "DIGITO_AGENCIA_FORNECEDOR"},
    {&pagar::LinhaModalidade::conta, "CONTA_CORRENTE_FORNECEDOR"},
    {&pagar::LinhaModalidade::digitoConta, "DIGITO_CONTA_FORNECEDOR"},
    {&pagar::LinhaModalidade::razaoFavorecido, "RAZAO_SOCIAL_FAVORECIDO"},
    {&pagar::LinhaModalidade::tipoPessoaFavorecido, "TIPO_PESSOA_FAVORECIDO"},
    {&pagar::LinhaModalidade::cnpjFavorecido, "CNPJ_CPF_FAVORECIDO"}};

bool DataPreenchida(const db::Field& f) { return !f.IsNull() && f.AsFloat() != 0; }

// What the checks changed goes back into the row; an emptied column is cleared.
void DevolveColunas(const pagar::LinhaModalidade& antes, const pagar::LinhaModalidade& depois, db::DataSet& d) {
    for (const auto& [membro, coluna] : kTextos) {
        if (antes.*membro == depois.*membro) continue;
        if ((depois.*membro).empty())
            d.FieldByName(coluna).Clear();
        else
            d.FieldByName(coluna).SetAsString(depois.*membro);
    }
    if (depois.limpaInss)
        for (const char* c : {"NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS", "DESCRICAO_PARAMETRO_PAG_INSS",
                              "ID_PARAMETRO_PAGAMENTO_INSS"})
            if (db::Field* f = d.FindField(c)) f->Clear();
}

}  // namespace

void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeBeforePost(db::DataSet& d) {
    const db::Query& t = Linha();
    pagar::LinhaModalidade m;
    for (const auto& [membro, coluna] : titulo_pagar_modalidades::kTextos) m.*membro = d.FieldByName(coluna).AsString();
    m.bancoModalidade = titulo_pagar_modalidades::Numero(d.FieldByName("CODIGO_BANCO_MODALIDADE").Value());
    m.bancoFornecedor = titulo_pagar_modalidades::Numero(d.FieldByName("CODIGO_BANCO_FORNECEDOR").Value());
    m.temVencimento = titulo_pagar_modalidades::DataPreenchida(d.FieldByName("DATA_VENCIMENTO_BOLETO"));
    m.temPagamento = titulo_pagar_modalidades::DataPreenchida(d.FieldByName("DATA_PAGAMENTO_BOLETO"));
    m.valorDocumento = titulo_pagar_modalidades::Numero(d.FieldByName("VALOR_DOCUMENTO").Value());
    m.validaDocumento = titulo_pagar_modalidades::Numero(RetornaConfig("VALIDAR_CNPJ_CPF")) == 1;
    if (F_Titulo_Pagar_Detalhe_Modalidade) F_Titulo_Pagar_Detalhe_Modalidade->SetaValorCampoBoleto(true);
    // The other rows as they stand, less what is settled, and this one as it is about to be.
    ReabreTotalModalidade();
    const double lancado = Q_Total_Modalidade->IsEmpty()
                               ? 0.0
                               : titulo_pagar_modalidades::Numero(Q_Total_Modalidade->FieldByName("VALOR_TOTAL").Value()) -
                                     titulo_pagar_modalidades::Numero(Q_Total_Modalidade->FieldByName("VALOR_MODALIDADE_BAIXADA").Value());
    const double gravado = d.State() == db::DataSetState::Edit ? titulo_pagar_modalidades::Numero(d.FieldByName("VALOR").OldValue()) : 0.0;
    m.totalModalidades = lancado - gravado + titulo_pagar_modalidades::Numero(d.FieldByName("VALOR").Value());
    m.valorLiquido = titulo_pagar_modalidades::Numero(t.FieldByName("VALOR_LIQUIDO").Value());
    auto valorDoTitulo = [&t](const char* c) {
        const db::Field* f = t.FindField(c);
        return f ? titulo_pagar_modalidades::Numero(f->Value()) : 0.0;
    };
    m.valoresTitulo = {valorDoTitulo("VALOR"), valorDoTitulo("VALOR_ABERTO"), valorDoTitulo("VALOR_ATUALIZADO")};
    const pagar::LinhaModalidade lida = m;
    const auto recusa = pagar::ConfereModalidade(m);
    titulo_pagar_modalidades::DevolveColunas(lida, m, d);
    if (!recusa) return;
    ui::MessageDlg(recusa->mensagem, recusa->aviso ? ui::MsgDlgType::mtWarning : ui::MsgDlgType::mtError, ui::mbOK);
    if (F_Titulo_Pagar_Detalhe_Modalidade && recusa->foco != pagar::Recusa::Foco::Nenhum)
        F_Titulo_Pagar_Detalhe_Modalidade->FocaRecusa(recusa->foco == pagar::Recusa::Foco::Valor);
    throw core::Abort();
}
