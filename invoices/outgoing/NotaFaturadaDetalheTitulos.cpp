// The receivable titles a person adds or changes by hand from the billed invoice's detail:
// the receivable title windows run on the invoice, which the titles they post are linked to.
#include <string>

#include "finance/receivables/NotasSaidaAbertas.h"
#include "finance/receivables/Titulo_Receber_Novo.h"
#include "framework/ORVEX.h"
#include "invoices/outgoing/ListaNotaFaturada.h"
#include "invoices/outgoing/NotaFaturadaDetalhe.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"

namespace nota_faturada_titulos {

// While the title windows run from here, billing is open for them (origin "F" allowed).
class FaturamentoAbertoParaTitulos {
public:
    FaturamentoAbertoParaTitulos() : anterior_(receber::JanelasNotaSaida().faturamentoAberto) {
        receber::JanelasNotaSaida().faturamentoAberto = true;
    }
    ~FaturamentoAbertoParaTitulos() { receber::JanelasNotaSaida().faturamentoAberto = anterior_; }
    FaturamentoAbertoParaTitulos(const FaturamentoAbertoParaTitulos&) = delete;
    FaturamentoAbertoParaTitulos& operator=(const FaturamentoAbertoParaTitulos&) = delete;

private:
    bool anterior_;
};

}  // namespace nota_faturada_titulos

void TF_Faturamento_Nota_Saida::InicializaTitulo(db::DataSet& t) {
    if (F_Titulo_Receber_Novo) F_Titulo_Receber_Novo->Q_Titulo_ReceberAfterInsert(t);
    db::Query& nota = NotaAtual();
    const core::Variant especie(Edit1->Text());
    t.FieldByName("CODIGO_CLIENTE").SetValue(nota.FieldByName("CODIGO_CLIENTE").Value());
    t.FieldByName("CODIGO_EMPRESA").SetValue(nota.FieldByName("CODIGO_EMPRESA").Value());
    t.FieldByName("ORIGEM").SetAsString("F");
    const core::Variant especieTitulo =
        RetornaCampo("ORVEX_FIN.ESPECIE_COBRANCA", "SEQUENCIAL_ESPECIE_TITULO", "ID_ESPECIE_COBRANCA", "", especie);
    t.FieldByName("SEQUENCIAL_ESPECIE_TITULO").SetValue(especieTitulo);
    t.FieldByName("CODIGO_ESPECIE")
        .SetValue(RetornaCampo("ORVEX_FIN.ESPECIE_TITULO", "CODIGO_ESPECIE", "SEQUENCIAL_ESPECIE_TITULO", "", especieTitulo));
    t.FieldByName("CODIGO_REPRESENTANTE").SetValue(core::Variant(Edit2->Text()));
    t.FieldByName("CODIGO_EMPENHO")
        .SetValue(RetornaCampo("ORVEX_FIN.ESPECIE_COBRANCA", "CODIGO_EMPENHO", "ID_ESPECIE_COBRANCA", "", especie));
    t.FieldByName("ID_ESPECIE_COBRANCA").SetValue(especie);
    t.FieldByName("DATA_EMISSAO").SetValue(nota.FieldByName("DATA_EMISSAO").Value());
    if (Frigorifico()) {
        t.FieldByName("VALOR").SetValue(nota.FieldByName("VALOR_TOTAL").Value());
        const std::string contador =
            Q_Titulos->IsEmpty() ? "" : Q_Titulos->FieldByName("CONTADOR").AsString();
        t.FieldByName("NUMERO_TITULO").SetAsString(nota.FieldByName("NOTA_SAIDA").AsString() + "-" + contador);
    }
}

void TF_Faturamento_Nota_Saida::NaJanelaDeTitulos(const core::Variant& chave, const char* filtro, bool novo) {
    nota_faturada_titulos::FaturamentoAbertoParaTitulos aberto;
    auto* janela = ui::Create<TF_Titulo_Receber_Novo>(this);
    F_Titulo_Receber_Novo = janela;
    auto depois = [this, janela] {
        janela->Release();
        MainTable = &NotaAtual();
        Reabre(*Q_Titulos);
    };
    try {
        janela->avulsa = false;
        db::Query& q = *janela->Q_Titulo_Receber;
        q.Close();
        const core::Variant empresa =
            novo ? NotaAtual().FieldByName("CODIGO_EMPRESA").Value() : Q_Titulos->FieldByName("CODIGO_EMPRESA").Value();
        q.ParamByName("EMPRESA").SetValue(empresa);
        q.ParamByName("CHAVE").SetValue(chave);
        for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q.ParamByName(p).SetAsString(filtro);
        q.Open();
        if (novo) {
            q.AfterInsert = [this](db::DataSet& d) { InicializaTitulo(d); };
            janela->B_Novo->Click();
        } else {
            janela->B_Altera->Click();
        }
    } catch (...) {
        depois();
        throw;
    }
    depois();
}

// The title needs its agent and charge species, as the generated ones do.
void TF_Faturamento_Nota_Saida::b_adicionartituloClick(ui::Component*) {
    if (!b_adicionartitulo->Enabled()) return;
    db::Query& nota = NotaAtual();
    if (nota.State() == db::DataSetState::Insert) {
        Grava();
        nota.Edit();
    }
    VerificaAgenteEEspecie();
    NaJanelaDeTitulos(core::Variant(-1.0), "N", true);
}

void TF_Faturamento_Nota_Saida::b_modificartituloClick(ui::Component*) {
    if (!b_modificartitulo->Enabled() || Q_Titulos->IsEmpty()) return;
    NaJanelaDeTitulos(Q_Titulos->FieldByName("SEQUENCIAL_TITULO_RECEBER").Value(), "S", false);
}
