// The receivable titles tab of the manual outgoing invoice's editor: the invoice's titles, their
// generation from its payment condition, add and modify through the receivable title windows,
// delete, and the check of their sum against the invoice's total.
#include <functional>
#include <string>

#include "finance/receivables/NotasSaidaAbertas.h"
#include "finance/receivables/Titulo_Receber_Novo.h"
#include "framework/Consultas.h"
#include "framework/Modulo.h"
#include "invoices/outgoing/ListaNotaAvulsa.h"
#include "invoices/outgoing/NotaAvulsaDetalhe.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Menus.h"

namespace nota_avulsa_titulos {

using namespace notas;

bool NotaFechada(const db::DataSet& nota) {
    const std::string s = nota.FieldByName("SITUACAO").AsString();
    return s == "G" || s == "I" || s == "C" || s == "R";
}

core::Variant Consulta(const std::string& sql, double nota) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    q.ParamByName("NOTA").SetAsFloat(nota);
    q.Open();
    return q.IsEmpty() ? core::Variant() : q.Fields(0).Value();
}

// The company chosen in the list, else the invoice's own.
double EmpresaDaLista(TF_Nota_Avulsa_Detalhe& nota) {
    const double escolhida = nota.Lista().EmpresaEscolhida();
    return escolhida != 0 ? escolhida : Numero(nota.Nota().FieldByName("CODIGO_EMPRESA").Value());
}

// While the receivable title windows run for this invoice they link what they post to it.
class NotaAbertaParaTitulos {
public:
    explicit NotaAbertaParaTitulos(double nota) : anterior_(receber::JanelasNotaSaida().avulsa) {
        receber::JanelasNotaSaida().avulsa = receber::JanelaNotaSaida{true, nota, 0};
    }
    ~NotaAbertaParaTitulos() { receber::JanelasNotaSaida().avulsa = anterior_; }
    NotaAbertaParaTitulos(const NotaAbertaParaTitulos&) = delete;
    NotaAbertaParaTitulos& operator=(const NotaAbertaParaTitulos&) = delete;

private:
    receber::JanelaNotaSaida anterior_;
};

}  // namespace nota_avulsa_titulos

void TF_Nota_Avulsa_Detalhe::GeraTitulos() {
    Q_Gera_Titulo->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(Chave());
    Q_Gera_Titulo->ExecSQL();
}

void TF_Nota_Avulsa_Detalhe::AbreTitulos() {
    ReabreDaNota("Q_Titulo_Receber");
    if (vObrigatorioTituloReceber == 2 || !Q_Titulo_Receber->IsEmpty()) return;
    GeraTitulos();
    ReabreDaNota("Q_Titulo_Receber");
}

void TF_Nota_Avulsa_Detalhe::Q_Titulo_ReceberAfterOpen(db::DataSet& DataSet) {
    for (const char* campo : {"VALOR", "VALOR_RECEBIDO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA", "MORA_DIARIA"})
        DataSet.FieldByName(campo).SetDisplayFormat("##,###,##0.00");
    const bool semTitulos = DataSet.IsEmpty();
    // A closed invoice keeps its titles and client as they are, whatever the list shows.
    const bool aberta = !nota_avulsa_titulos::NotaFechada(Nota());
    if (semTitulos) {
        const bool cliente = aberta && Nota().FieldByName("SITUACAO").AsString() != "I";
        DBEdit1->SetEnabled(cliente);
        b_cliente->SetEnabled(cliente);
    } else if (b_cliente->Enabled()) {
        DBEdit1->SetEnabled(false);
        b_cliente->SetEnabled(false);
    }
    const bool altera = !semTitulos && aberta;
    for (ui::Control* c : std::initializer_list<ui::Control*>{b_modifica_titulo, b_exclui_titulo}) c->SetEnabled(altera);
    Modifica2->SetEnabled(altera);
    Exclui2->SetEnabled(altera);
}

double TF_Nota_Avulsa_Detalhe::Total_Titulo() {
    if (vObrigatorioTituloReceber == 2) return 0;
    ReabreDaNota("Q_Titulo_Receber");
    const double soma = nota_avulsa_titulos::Numero(nota_avulsa_titulos::Consulta(
        "SELECT /*PRG# 4488*/ SUM(T.VALOR) FROM ORVEX_FIN.TITULO_RECEBER T, ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER R"
        " WHERE R.SEQUENCIAL_NOTA_SAIDA = :NOTA AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER",
        Chave()));
    const core::FormatSettings& fs = ModuleApplication().GetFormatSettings();
    const std::string titulos = core::text::FormatFloat("##,###,###,##0.00", soma, fs);
    const std::string total =
        core::text::FormatFloat("##,###,###,##0.00", nota_avulsa_titulos::Numero(Nota().FieldByName("VALOR_TOTAL").Value()), fs);
    // Texts compared, so that a difference below a cent is none.
    if (titulos != total)
        ui::MessageDlg("AVISO: O valor total das duplicatas ( " + titulos + " ) não confere com o total da nota ( " + total +
                           " ) !",
                       ui::MsgDlgType::mtInformation, ui::mbOK);
    return soma;
}

void TF_Nota_Avulsa_Detalhe::InicializaTituloReceber(db::DataSet& DataSet) {
    if (F_Titulo_Receber_Novo) F_Titulo_Receber_Novo->Q_Titulo_ReceberAfterInsert(DataSet);
    db::Query& m = Nota();
    DataSet.FieldByName("CODIGO_EMPRESA").SetAsFloat(nota_avulsa_titulos::EmpresaDaLista(*this));
    DataSet.FieldByName("CODIGO_CLIENTE").SetValue(m.FieldByName("CODIGO_CLIENTE").Value());
    DataSet.FieldByName("ORIGEM").SetAsString("F");
    DataSet.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(Chave());
    DataSet.FieldByName("CODIGO_ESPECIE").SetAsString("DUP");
    DataSet.FieldByName("CODIGO_INDICE").SetValue(m.FieldByName("CODIGO_INDICE").Value());
}

namespace nota_avulsa_titulos {

// The receivable title list, owned by the invoice's editor, on one title (or none), with the
// editor's defaults for a new title; the action runs its editor, the list is released after.
void NaJanelaDeTitulos(TF_Nota_Avulsa_Detalhe& nota, const core::Variant& chave, const char* filtro,
                       const std::function<void(TF_Titulo_Receber_Novo&)>& acao) {
    NotaAbertaParaTitulos ligacao(nota.Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat());
    auto* janela = ui::Create<TF_Titulo_Receber_Novo>(&nota);
    F_Titulo_Receber_Novo = janela;
    try {
        janela->avulsa = true;
        db::Query& q = *janela->Q_Titulo_Receber;
        q.Close();
        q.ParamByName("EMPRESA").SetAsFloat(EmpresaDaLista(nota));
        q.ParamByName("CHAVE").SetValue(chave);
        for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q.ParamByName(p).SetAsString(filtro);
        q.Open();
        q.AfterInsert = [&nota](db::DataSet& d) { nota.InicializaTituloReceber(d); };
        acao(*janela);
    } catch (...) {
        janela->Release();
        throw;
    }
    janela->Release();
}

}  // namespace nota_avulsa_titulos

void TF_Nota_Avulsa_Detalhe::b_add_tituloClick(ui::Component*) {
    if (!b_add_titulo->Enabled()) return;
    db::Query& m = Nota();
    if (nota_avulsa_titulos::EmEdicao(m)) Grava();
    m.Edit();
    if (vObrigatorioTituloReceber == 2) {
        ui::MessageDlg(
            "Atenção! Para esta Categoria de Saída está configurado que não é permitido lançamento de Título a Receber! "
            "Verifique!",
            ui::MsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    nota_avulsa_titulos::NaJanelaDeTitulos(*this, core::Variant(-1.0), "N",
                                           [](TF_Titulo_Receber_Novo& j) { j.B_Novo->Click(); });
    Total_Titulo();
}

void TF_Nota_Avulsa_Detalhe::b_modifica_tituloClick(ui::Component*) {
    if (!b_modifica_titulo->Enabled()) return;
    if (!Q_Titulo_Receber->IsEmpty())
        nota_avulsa_titulos::NaJanelaDeTitulos(*this, Q_Titulo_Receber->FieldByName("SEQUENCIAL_TITULO_RECEBER").Value(), "S",
                                               [](TF_Titulo_Receber_Novo& j) { j.B_Altera->Click(); });
    Total_Titulo();
}

// A title already received is the receivables' history: deleting it would lose the receipt.
void TF_Nota_Avulsa_Detalhe::b_exclui_tituloClick(ui::Component*) {
    if (!b_exclui_titulo->Enabled() || Q_Titulo_Receber->IsEmpty()) return;
    if (ui::MessageDlg("Deseja excluir registro?", ui::MsgDlgType::mtConfirmation, ui::mbYesNo) != ui::mrYes) return;
    db::DataSet& t = *Q_Titulo_Receber;
    if (!t.FieldByName("DATA_BAIXA").IsNull() || nota_avulsa_titulos::Numero(t.FieldByName("VALOR_RECEBIDO").Value()) != 0) {
        ui::MessageDlg("Atenção! Título baixado não pode ser excluído!", ui::MsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    db::Query bloco;
    bloco.SetDatabaseName("Data_Base");
    bloco.SQL().SetText(
        "BEGIN\n"
        "  DELETE /*PRG# 4488*/ FROM ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO;\n"
        "  DELETE /*PRG# 4488*/ FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO;\n"
        "  COMMIT;\n"
        "END;");
    bloco.ParamByName("TITULO").SetValue(t.FieldByName("SEQUENCIAL_TITULO_RECEBER").Value());
    bloco.ExecSQL();
    Total_Titulo();
}

void TF_Nota_Avulsa_Detalhe::Adiciona2Click(ui::Component*) {
    if (b_add_titulo->Enabled()) b_add_titulo->Click();
}
void TF_Nota_Avulsa_Detalhe::Modifica2Click(ui::Component*) {
    if (b_modifica_titulo->Enabled()) b_modifica_titulo->Click();
}
void TF_Nota_Avulsa_Detalhe::Exclui2Click(ui::Component*) {
    if (b_exclui_titulo->Enabled()) b_exclui_titulo->Click();
}

void TF_Nota_Avulsa_Detalhe::PopupTitulosPopup(ui::Component*) {
    Adiciona2->SetEnabled(b_add_titulo->Enabled());
    Modifica2->SetEnabled(b_modifica_titulo->Enabled());
    Exclui2->SetEnabled(b_exclui_titulo->Enabled());
}

void TF_Nota_Avulsa_Detalhe::DBGrid2DblClick(ui::Component*) {
    if (b_modifica_titulo->Enabled()) b_modifica_titulo->Click();
}
