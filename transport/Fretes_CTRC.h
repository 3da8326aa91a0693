#pragma once
// The road freight bills of one company and period, by state: new, alter and delete through the
// bill editor, print (the server makes each bill's note and titles first) or preview, cancel,
// back to pending, release for CT-e emission and back, and the bill's cargo manifest.
#include <functional>
#include <string>
#include <vector>

#include "framework/EntryGrid2.h"
#include "platform/core/Variant.h"
#include "platform/print/TextPrinter.h"
#include "platform/ui/DBGrid.h"
#include "transport/Fretes_CTRC.members.h"
#include "transport/ListaFretesCTRC.h"

namespace db {
class DataSet;
}  // namespace db
namespace ui {
class Column;
class HandlerTable;
struct Rect;
}  // namespace ui

class TF_Fretes_CTRC : public TF_EntryGrid2, public ListaFretesCTRC, public forms::Fretes_CTRCMembers {
public:
    explicit TF_Fretes_CTRC(ui::Component* owner);
    ~TF_Fretes_CTRC() override;
    ORVEX_CLASS("TF_Fretes_CTRC", TF_EntryGrid2)
    static const ui::HandlerTable& Handlers();

    bool editar_frete = false;
    bool Imprimir = false;
    DadosTituloFrete titulo;
    // The bill job (48 x 100) and the manifest job (51 x 170).
    print::TextPrinter RDprint;
    print::TextPrinter RDprintManifesto;

    // The bill editor and the title dialog live in another window; tests put stand-ins here.
    // The editor's operations: 0 new, 1 alter (the delete runs here).
    std::function<void(TF_Fretes_CTRC&, int operacao)> abreEditor;
    // The title dialog for the bill under the cursor, given A and T: true on OK; fills `titulo`
    // and tells whether the bill's cargo nature includes the payable (INCLUI_TITULO_PAGAR 1).
    std::function<bool(TF_Fretes_CTRC&, bool coligada, bool terceiros, bool& incluiTituloPagar)> dialogoTitulo;

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void FormDestroy(ui::Component* Sender);
    void B_NovoClick(ui::Component* Sender);
    void B_AlteraClick(ui::Component* Sender);
    void B_ExcluiClick(ui::Component* Sender);
    void B_PrintClick(ui::Component* Sender);
    void B_CancelaClick(ui::Component* Sender);
    void B_LiberaClick(ui::Component* Sender);
    void b_liberar_emissaoClick(ui::Component* Sender);
    void SpeedButton1Click(ui::Component* Sender);
    void SpeedButton2Click(ui::Component* Sender);
    void DBLookupComboBox1CloseUp(ui::Component* Sender);
    void DBLookupComboBox1Exit(ui::Component* Sender);
    void DataFinalExit(ui::Component* Sender);
    void cbSituacaoClick(ui::Component* Sender);
    void DBGrid1DblClick(ui::Component* Sender);
    void DBGrid1DrawColumnCell(ui::Component* Sender, const ui::Rect& Rect, int DataCol, ui::Column* Column,
                               ui::GridDrawState State);
    void Q_FretesAfterInsert(db::DataSet& DataSet);
    void Q_FretesBeforePost(db::DataSet& DataSet);
    void Q_FretesAfterScroll(db::DataSet& DataSet);

    // What the editor, the title dialog and the generation read of the list.
    db::Query& Fretes() override { return *Q_Fretes; }
    db::DataSource& FonteFretes() override { return *DS_Fretes; }
    double EmpresaEscolhida() const override;
    db::Query& Parametros() override;
    void FiltrarTipo() override;
    bool Imprimindo() const override { return Imprimir; }
    DadosTituloFrete& DadosTitulo() override { return titulo; }
    void SetEditarFrete(bool valor) override { editar_frete = valor; }

    void ExcluirFretes();
    // Each selected bill's note or titles on the server; the state "I" unless releasing.
    void GerarNotaFretes(bool liberacao);
    void GerarNotaFretes(bool liberacao, const std::vector<double>& ids);
    // The title data emptied for a new print or release (the payable budget account stays).
    void ZeraDadosTitulo();

    // The three title conditions of the bill under the cursor.
    struct CondicoesTitulo {
        bool A = false;  // affiliated payer
        bool T = false;  // payer outside the group, receivable for third parties on
        bool G = false;  // payable title switch
    };
    CondicoesTitulo CalculaCondicoes();
    // The parameters GERA_NOTA gets for one bill under those conditions.
    struct ParametrosGeraNota {
        core::Variant objeto_custo_pagar, observacao, vencimento_pagar, objeto_custo_receber,
            especie_cobranca_receber, vencimento_receber, observacao_receber, empenho_receber, empenho_pagar;
    };
    ParametrosGeraNota MontaParametrosGeraNota(const CondicoesTitulo& c, core::DateTime hoje) const;

    // The ids of the selected bills in list order.
    std::vector<double> Selecionados();

private:
    void HabilitaBotoes();
    void LiberaEmissao();
    void LiberaAlteracao();
    void AbreEditor(int operacao);
    bool PedeDadosTitulo(const CondicoesTitulo& c);
    void ImprimeFretes();
    void ImprimeFretesTexto(const std::vector<double>& ids);
    void DesfazNotas(const std::vector<double>& ids);
    void RecusaSituacao(const std::vector<double>& ids, const std::string& coluna, const std::string& permitidas);

    // worked out when a print or release starts, for the bill under the cursor
    CondicoesTitulo condicoes_;
};

extern TF_Fretes_CTRC* F_Fretes_CTRC;
