#include "transport/ManifestoCargaDetalhe.h"

#include <algorithm>
#include <cmath>

#include "framework/Consultas.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"
#include "transport/FretesCTRCComum.h"
#include "transport/ListaManifestoCarga.h"
#include "transport/ManifestoCargaDetalhe.form.h"

std::vector<double> NumerosNotasManifesto(const std::string& lista) {
    std::vector<double> numeros;
    for (const std::string& parte : core::text::Split(lista, ',')) {
        const std::string t = core::text::Trim(parte);
        int64_t n = 0;
        // only whole numbers reach the statement, and only as bound values
        if (!t.empty() && core::text::TryStrToInt(t, n) && n > 0) numeros.push_back(static_cast<double>(n));
    }
    return numeros;
}

const ui::HandlerTable& TF_ManifestoCargaDetalhe::Handlers() {
    return forms::ManifestoCargaDetalheHandlers<TF_ManifestoCargaDetalhe>(&TF_DetailGrid2::Handlers());
}

TF_ManifestoCargaDetalhe::TF_ManifestoCargaDetalhe(ui::Component* owner)
    : TF_DetailGrid2(owner), lista_(dynamic_cast<ListaManifestoCarga&>(*owner)) {
    forms::LoadManifestoCargaDetalhe(*this, &Handlers());
    db::DataSource* ds = &lista_.FonteManifestos();
    for (ui::DBEdit* e : {DBEdit1, DBNumEdit2}) e->SetDataSource(ds);
    AdrockDBDateTimeEdit1->SetDataSource(ds);
    DBMemo1->SetDataSource(ds);
}

TF_ManifestoCargaDetalhe::~TF_ManifestoCargaDetalhe() = default;

void TF_ManifestoCargaDetalhe::FormShow(ui::Component* Sender) {
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    db::Query& m = lista_.Manifestos();
    if (m.State() == db::DataSetState::Insert) {
        // every company's manifests share one numbering; the first one is 1
        const double proximo = notas::NumeroOuZero(
            notas::Consulta("SELECT NVL(MAX(NUMERO_MANIFESTO), 0) + 1 FROM ORVEX_PEC.MANIFESTO_CARGA"));
        m.FieldByName("NUMERO_MANIFESTO").SetAsFloat(proximo);
    }
    if (m.FieldByName("DATA_EMISSAO").IsNull())
        m.FieldByName("DATA_EMISSAO").SetAsDateTime(core::DateTime(fretes_ctrc::SemHora(DataServidor())));
    AbreItens();
}

void TF_ManifestoCargaDetalhe::AbreItens() {
    Q_ManifestoCargaItem->Close();
    Q_ManifestoCargaItem->ParamByName("ID_MANIFESTO_CARGA")
        .SetAsFloat(fretes_ctrc::Numero(lista_.Manifestos(), "ID_MANIFESTO_CARGA"));
    Q_ManifestoCargaItem->Open();
    if (db::Field* f = Q_ManifestoCargaItem->FindField("VALOR_NOTA")) f->SetDisplayFormat(",0.00");
}

void TF_ManifestoCargaDetalhe::FormClose(ui::Component* Sender, ui::CloseAction& Action) {
    TF_DetailGrid2::FormClose(Sender, Action);
    lista_.Atualizar();
}

void TF_ManifestoCargaDetalhe::FormKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F8) {
        Key = 0;
        SpeedButton2Click(SpeedButton2);
    }
}

void TF_ManifestoCargaDetalhe::DBNumEdit2KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) SpeedButton1Click(SpeedButton1);
}

void TF_ManifestoCargaDetalhe::SpeedButton1Click(ui::Component*) {
    const core::Variant escolhido = notas::Pesquisa(
        this,
        "SELECT F.ID_FRETE_CTRC \"Chave\", F.NUMERO_CTRC \"Número\", F.DATA_EMISSAO \"Data Emissão\","
        " REM.NOME \"Remetente\", DES.NOME \"Destinatário\", F.PESO_FRETE \"Peso Frete\", F.VALOR_TOTAL \"Valor Total\","
        " DECODE(F.QUEMPAGA, 0, 'Pago', 'A Pagar') \"Situção\""
        "  FROM ORVEX_PEC.FRETE_CTRC F, ORVEX_VEN.ENTIDADE REM, ORVEX_VEN.ENTIDADE DES"
        " WHERE REM.ID_ENTIDADE (+) = F.ID_ENTIDADE_REMETENTE AND DES.ID_ENTIDADE (+) = F.ID_ENTIDADE_DESTINATARIO"
        " ORDER BY F.DATA_EMISSAO DESC, F.NUMERO_CTRC DESC",
        2, 2, 3, true, notas::JanelaPesquisa::Global2);
    if (escolhido.IsNull()) return;
    db::Query& m = lista_.Manifestos();
    if (m.State() == db::DataSetState::Browse) m.Edit();
    m.FieldByName("NUMERO_CTRC").SetValue(escolhido);
    LeNotasDoFrete();
}

void TF_ManifestoCargaDetalhe::LeNotasDoFrete() {
    db::Query& m = lista_.Manifestos();
    notas.clear();
    if (m.FieldByName("NUMERO_CTRC").IsNull()) return;
    // the bill of that number in the manifest's company
    auto q = fretes_ctrc::Consulta(
        "SELECT NOTAS_MANIFESTO, ID_FRETE_CTRC FROM ORVEX_PEC.FRETE_CTRC"
        " WHERE NUMERO_CTRC = :NUMERO_CTRC AND CODIGO_EMPRESA = :EMPRESA ORDER BY ID_FRETE_CTRC DESC");
    q->ParamByName("NUMERO_CTRC").SetAsFloat(m.FieldByName("NUMERO_CTRC").AsFloat());
    q->ParamByName("EMPRESA").SetAsFloat(lista_.EmpresaEscolhida());
    q->Open();
    if (q->IsEmpty()) return;
    notas = fretes_ctrc::Texto(*q, "NOTAS_MANIFESTO");
    if (m.State() == db::DataSetState::Browse) m.Edit();
    m.FieldByName("ID_FRETE_CTRC").SetValue(q->FieldByName("ID_FRETE_CTRC").Value());
}

void TF_ManifestoCargaDetalhe::DBNumEdit2Exit(ui::Component*) { LeNotasDoFrete(); }

void TF_ManifestoCargaDetalhe::SpeedButton2Click(ui::Component*) {
    db::Query& m = lista_.Manifestos();
    Grava();
    m.Edit();
    LeNotasDoFrete();
    const std::vector<double> numeros = NumerosNotasManifesto(notas);
    if (numeros.empty()) {
        fretes_ctrc::Informa("Nenhuma Nota Fiscal Encontrada para o Frete Informado!");
        throw core::Abort();
    }
    if (fretes_ctrc::Texto(m, "SITUACAO") == "G") {
        const core::Variant manifesto = m.FieldByName("ID_MANIFESTO_CARGA").Value();
        const core::Variant frete = m.FieldByName("ID_FRETE_CTRC").Value();
        auto nota = fretes_ctrc::Consulta(
            "SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.VALOR_TOTAL FROM ORVEX_MAT.NOTA_SAIDA NS, ORVEX_PEC.FRETE_CTRC F"
            " WHERE F.ID_FRETE_CTRC = :FRETE AND NS.NOTA_SAIDA = :NOTA AND NS.CODIGO_EMPRESA = F.CODIGO_EMPRESA"
            "   AND NOT EXISTS (SELECT 1 FROM ORVEX_PEC.ITEM_MANIFESTO_CARGA I WHERE I.ID_MANIFESTO_CARGA = :MANIFESTO"
            "                     AND I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)");
        for (double numero : numeros) {
            nota->Close();
            nota->ParamByName("FRETE").SetValue(frete);
            nota->ParamByName("NOTA").SetAsFloat(numero);
            nota->ParamByName("MANIFESTO").SetValue(manifesto);
            nota->Open();
            for (; !nota->Eof(); nota->Next())
                notas::Executa(
                    "INSERT INTO ORVEX_PEC.ITEM_MANIFESTO_CARGA (ID_ITEM_MANIFESTO_CARGA, SEQUENCIAL_NOTA_SAIDA,"
                    " VALOR_NOTA, ID_MANIFESTO_CARGA) VALUES (ORVEX_PEC.SQ_ITEM_MANIFESTO_CARGA.NEXTVAL, :NOTA, :VALOR,"
                    " :MANIFESTO)",
                    {{"NOTA", nota->FieldByName("SEQUENCIAL_NOTA_SAIDA").Value()},
                     {"VALOR", nota->FieldByName("VALOR_TOTAL").Value()},
                     {"MANIFESTO", manifesto}});
        }
    }
    AbreItens();
}

void TF_ManifestoCargaDetalhe::DBMemo1KeyPress(ui::Component*, ui::Char& Key) {
    if (Key >= U'a' && Key <= U'z') Key = Key - U'a' + U'A';
}

void TF_ManifestoCargaDetalhe::b_ExcluiClick(ui::Component*) {
    if (Q_ManifestoCargaItem->IsEmpty()) return;
    // the record deletion takes the items as its table for the time of it
    db::Query* manifesto = MainTable;
    db::Query* itens = Q_ManifestoCargaItem;
    struct Volta {
        TF_ManifestoCargaDetalhe& e;
        db::Query* q;
        ~Volta() { e.MainTable = q; }
    } volta{*this, manifesto};
    ExcluiRegistro(itens);
}
