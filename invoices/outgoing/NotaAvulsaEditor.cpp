// The list's editor: the invoice detail window, as the list drives it. The controls of the
// tabs other work adds (items, titles, taxes, references) are looked up by name, so the list
// asks nothing of a tab that is not there.
#include "framework/ORVEX.h"
#include "invoices/outgoing/NotaAvulsa.h"
#include "invoices/outgoing/NotaAvulsaDetalhe.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Menus.h"

namespace nota_avulsa_editor {

// The editor's menu items the list switches with the kind of invoice.
const char* const kItensMenu[] = {"Novo1",     "Grava1",     "Adiciona1",  "Adiciona2", "Adiciona3",
                                  "Adiciona4", "Exclui1",    "Exclui2",    "Exclui3",   "Exclui4",
                                  "Modifica1", "Modifica2",  "Modifica3",  "Reprocessar1"};

class EditorDetalhe : public EditorNotaAvulsa {
public:
    explicit EditorDetalhe(TF_Nota_Avulsa& lista) : d_(*ui::Create<TF_Nota_Avulsa_Detalhe>(&lista)) {}
    ~EditorDetalhe() override { d_.Free(); }

    void NovoRegistro(db::Query*& q) override { d_.NovoRegistro(q); }
    void AlteraRegistro(db::Query*& q) override { d_.AlteraRegistro(q); }
    void ConsultaRegistro(db::Query*& q) override { d_.ConsultaRegistro(q); }
    void ExcluiRegistro(db::Query*& q) override { d_.ExcluiRegistro(q); }
    void MostraSemEditar(db::Query*& q) override { d_.ConsultaRegistro(q); }

    void HabilitaTudo() override {
        HabilitaControles(&d_, true);
        Menus(true);
    }
    void HabilitaTransferencia() override {
        HabilitaControles(&d_, false);
        for (ui::WinControl* c : std::initializer_list<ui::WinControl*>{d_.DBMemo1, d_.DBMemo2, d_.DBEdit2}) {
            c->SetEnabled(true);
            HabilitaEdicaoControle(c, true);
        }
        db::Query& nota = d_.Nota();
        for (const char* campo : {"NOTA_SAIDA", "OBSERVACOES_CORPO", "OBSERVACOES_ADICIONAIS"})
            if (db::Field* f = nota.FindField(campo)) f->SetReadOnly(false);
        d_.B_Sair->SetEnabled(true);
        d_.B_Grava->SetEnabled(true);
        Menus(false);
        if (auto* grava = Achado<ui::MenuItem>("Grava1")) grava->SetEnabled(true);
        d_.habilita_campos_transportadora();
    }
    void DesabilitaTudo() override {
        HabilitaControles(&d_, false);
        d_.B_Sair->SetEnabled(true);
        Menus(false);
    }

    int NotaServicoEletronica() const override { return static_cast<int>(d_.NOTA_SERVICO_ELETRONICA); }
    int NfeProdutorRural() const override { return d_.vCategoria; }
    int TransferenciaIcms() const override { return static_cast<int>(d_.NFE_transferencia_icms); }
    bool PainelReferenciaVisivel() const override { return Visivel("GroupBox2"); }
    bool GrupoReferenciaVisivel() const override { return Visivel("GroupBox2"); }
    bool PainelCupomVisivel() const override { return PaiVisivel("DBEdit26"); }
    bool PainelEmbarqueVisivel() const override { return d_.pnlEmbarque->Visible(); }
    std::string CodigoPdv() const override { return TextoDe("DBEdit26"); }
    std::string NumeroCupom() const override { return TextoDe("DBEdit25"); }
    std::string DataCupom() const override { return TextoDe("cxDBDateEdit1"); }
    std::string PropriedadeRural() const override { return d_.DBEdit13->Text(); }
    db::Query* Titulos() override { return Achado<db::Query>("Q_Titulo_Receber"); }
    bool NFeTrasmitidaForaSistema() override { return d_.NFeTrasmitidaForaSistema(); }

    void Foca(Foco foco) override {
        const char* nome = foco == Foco::Serie              ? "DBEdit5"
                           : foco == Foco::Categoria        ? "DBEdit17"
                           : foco == Foco::NotaReferenciada ? "DBEdtNotaRef"
                           : foco == Foco::Pdv              ? "DBEdit26"
                           : foco == Foco::Cupom            ? "DBEdit25"
                                                            : "cxDBDateEdit1";
        if (foco != Foco::Serie && foco != Foco::Categoria) d_.PageControl1->SetActivePageIndex(0);
        auto* c = Achado<ui::WinControl>(nome);
        if (c && c->CanFocus()) c->SetFocus();
    }

    void ReabreTributacao(double notaSaida) override {
        auto* tributacao = Achado<db::Query>("Q_Tributacao");
        if (tributacao) {
            tributacao->Close();
            if (db::Param* p = tributacao->GetParams().FindParam("SEQUENCIAL_NOTA_SAIDA"))
                p->SetValue(core::Variant(notaSaida));
            tributacao->Open();
        }
        db::Query pais;
        pais.SetDatabaseName("Data_Base");
        pais.SQL().SetText(
            "SELECT P.CODIGO_PAIS FROM ORVEX_MAT.NOTA_SAIDA NS, ORVEX_FIS.EMPRESA E, ORVEX_FIS.PAIS P"
            " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :NOTA AND E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA AND P.ID_PAIS = E.ID_PAIS");
        pais.ParamByName("NOTA").SetAsFloat(notaSaida);
        pais.Open();
        if (pais.IsEmpty() || pais.Fields(0).AsString() != "55") return;
        db::Query linhas;
        linhas.SetDatabaseName("Data_Base");
        linhas.SQL().SetText("SELECT COUNT(*) FROM ORVEX_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA");
        linhas.ParamByName("NOTA").SetAsFloat(notaSaida);
        linhas.Open();
        if (linhas.Fields(0).AsFloat() == 0) d_.GerarTributacaoNota(0);
    }

private:
    template <class T>
    T* Achado(const char* nome) const {
        return dynamic_cast<T*>(d_.FindComponent(nome));
    }
    bool Visivel(const char* nome) const {
        auto* c = Achado<ui::Control>(nome);
        return c && c->Visible();
    }
    bool PaiVisivel(const char* nome) const {
        auto* c = Achado<ui::Control>(nome);
        return c && c->Parent() && c->Parent()->Visible();
    }
    std::string TextoDe(const char* nome) const {
        auto* c = Achado<ui::Control>(nome);
        return c ? c->Text() : std::string();
    }
    void Menus(bool habilita) {
        for (const char* nome : kItensMenu)
            if (auto* item = Achado<ui::MenuItem>(nome)) item->SetEnabled(habilita);
    }

    TF_Nota_Avulsa_Detalhe& d_;
};

}  // namespace nota_avulsa_editor

std::unique_ptr<EditorNotaAvulsa> CriaEditorNotaAvulsa(TF_Nota_Avulsa& lista) {
    return std::make_unique<nota_avulsa_editor::EditorDetalhe>(lista);
}
