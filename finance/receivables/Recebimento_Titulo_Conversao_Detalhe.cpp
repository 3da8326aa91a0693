#include "finance/receivables/Recebimento_Titulo_Conversao_Detalhe.h"

#include <fmt/format.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "finance/receivables/ApoioLiquidacao.h"
#include "finance/receivables/Recebimento_Titulo_Conversao.h"
#include "finance/receivables/Recebimento_Titulo_Conversao_Detalhe.form.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/FormLoader.h"

TF_Recebimento_Titulo_Conversao_Detalhe* F_Recebimento_Titulo_Conversao_Detalhe = nullptr;

using Detalhe = TF_Recebimento_Titulo_Conversao_Detalhe;

// A lookup: its button, its edit, the field it fills, its statement (none: the commitments'),
// the result column, whether it searches by word, and the edit's exit.
struct TF_Recebimento_Titulo_Conversao_Detalhe::Pesquisa {
    const char *botao, *edit, *campo, *sql;
    int coluna;
    bool palavra;
    void (Detalhe::*saida)(ui::Component*);
};

namespace recebimento_titulo_conversao_detalhe {

constexpr const char* kEmpresas =
    "SELECT razao_social \"Empresa\", codigo_empresa \"Código\" FROM ORVEX_FIS.Empresa WHERE razao_social LIKE :WORDSEARCH "
    "AND ORVEX.PERMISSAO_EMPRESA(Empresa.Codigo_Empresa) = 1";

constexpr Detalhe::Pesquisa kPesquisas[] = {
    {"b_Local", "DBEdit11", "CODIGO_EMPRESA_LOCAL", kEmpresas, 2, true, &Detalhe::DBEdit11Exit},
    {"b_empresa", "DBEdit30", "CODIGO_EMPRESA", kEmpresas, 2, true, &Detalhe::DBEdit30Exit},
    {"B_Especie", "DBEdit12", "CODIGO_ESPECIE",
     "SELECT descricao \"Descrição\", Codigo_especie \"Código\" FROM ORVEX_FIN.ESPECIE_TITULO ORDER BY descricao", 2, false,
     &Detalhe::DBEdit12Exit},
    {"b_representante", "DBEdit16", "CODIGO_REPRESENTANTE",
     "SELECT razao_social \"Razão Social\", codigo_representante \"Código\" FROM ORVEX_FIN.Representante "
     "WHERE razao_social LIKE :WORDSEARCH",
     2, true, &Detalhe::DBEdit16Exit},
    {"b_empenho", "DBEdit3", "CODIGO_EMPENHO", nullptr, 2, true, &Detalhe::DBEdit3Exit},
    {"b_Especie_Cobranca", "DBEdit8", "ID_ESPECIE_COBRANCA",
     "SELECT ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_FIN.ESPECIE_COBRANCA "
     "WHERE DESCRICAO LIKE :WORDSEARCH",
     1, true, &Detalhe::DBEdit8Exit},
    {"b_banco", "DBEdit27", "CODIGO_BANCO",
     "SELECT Nome \"Nome\", codigo_banco \"Código\" FROM ORVEX_FIN.Banco WHERE nome LIKE :WORDSEARCH", 2, true,
     &Detalhe::DBEdit27Exit},
    {"b_indice", "DBEdit13", "CODIGO_INDICE", "SELECT descricao \"Descricao\", codigo_indice \"Código\" FROM ORVEX_FIN.Indice",
     2, false, &Detalhe::DBEdit13Exit},
};

db::Query& Titulo() { return *F_Recebimento_Titulo_Conversao->Q_Titulo_Destino; }
db::Field& Campo(const char* nome) { return Titulo().FieldByName(nome); }
bool EmEdicao() {
    const db::DataSetState s = Titulo().State();
    return s == db::DataSetState::Edit || s == db::DataSetState::Insert;
}

}  // namespace

const ui::HandlerTable& TF_Recebimento_Titulo_Conversao_Detalhe::Handlers() {
    return forms::Recebimento_Titulo_Conversao_DetalheHandlers<TF_Recebimento_Titulo_Conversao_Detalhe>(&TF_DetailGrid2::Handlers());
}

TF_Recebimento_Titulo_Conversao_Detalhe::TF_Recebimento_Titulo_Conversao_Detalhe(ui::Component* owner)
    : TF_DetailGrid2(owner) {
    forms::LoadRecebimento_Titulo_Conversao_Detalhe(*this, &Handlers());
    db::DataSource* titulo = F_Recebimento_Titulo_Conversao ? F_Recebimento_Titulo_Conversao->DS_Titulo_Destino : nullptr;
    for (int i = 0; i < ComponentCount(); ++i) {
        ui::Component* c = Components(i);
        if (auto* e = dynamic_cast<ui::DBEdit*>(c)) e->SetDataSource(titulo);
        else if (auto* t = dynamic_cast<ui::DBText*>(c)) t->SetDataSource(titulo);
        else if (auto* m = dynamic_cast<ui::DBMemo*>(c)) m->SetDataSource(titulo);
    }
    F_Recebimento_Titulo_Conversao_Detalhe = this;
}

TF_Recebimento_Titulo_Conversao_Detalhe::~TF_Recebimento_Titulo_Conversao_Detalhe() {
    if (F_Recebimento_Titulo_Conversao_Detalhe == this) F_Recebimento_Titulo_Conversao_Detalhe = nullptr;
}

void TF_Recebimento_Titulo_Conversao_Detalhe::FormShow(ui::Component* Sender) {
    FirstTabField = DBEdit11;
    TF_DetailGrid2::FormShow(Sender);
    Label30->SetCaption(
        RetornaCampo("ORVEX_FIN.CLIENTE", "razao_social", "codigo_cliente", "", recebimento_titulo_conversao_detalhe::Campo("CODIGO_CLIENTE").Value()).AsString());
    plano_contas_unificado = static_cast<int>(RetornaConfig("PLANO_CONTAS_UNIFICADO").AsInteger());
    Label4->SetCaption(plano_contas_unificado != 0 ? "Conta Contábil" : "Empenho");
}

void TF_Recebimento_Titulo_Conversao_Detalhe::PesquisaClick(ui::Component* Sender) {
    for (const Pesquisa& p : recebimento_titulo_conversao_detalhe::kPesquisas) {
        if (Sender->Name() != p.botao) continue;
        auto* campo = Find<ui::DBEdit>(p.edit);
        std::string sql = p.sql ? p.sql : "";
        if (!p.sql) {
            sql = "SELECT e.descricao \"Descrição\", e.codigo_empenho \"Código\" FROM ORVEX_GER.Empenho e, "
                  "ORVEX_GER.grupo_empenho g WHERE g.codigo_grupo_empenho = e.codigo_grupo_empenho "
                  "AND g.tipo IN ('R', 'I') AND e.descricao LIKE :WORDSEARCH";
            // Only the title's company's leaf accounts under the unified chart; the company goes
            // in as a number the program formats.
            if (plano_contas_unificado == 1)
                sql += fmt::format(
                    " AND EXISTS (SELECT 1 FROM orvex_fis.conta_contabil cc WHERE cc.conta = e.codigo_empenho AND "
                    "(cc.codigo_empresa = {0:.0f} OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM orvex_fis.filial f "
                    "WHERE f.codigo_empresa_filial = {0:.0f})) AND "
                    "orvex_fis.pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0)",
                    recebimento_titulo_conversao_detalhe::Campo("CODIGO_EMPRESA").AsFloat());
            sql += " ORDER BY 2";
        }
        const core::Variant v = receber::Pesquisa(campo, sql, p.coluna, p.palavra);
        if (v.IsNull()) return;
        if (!recebimento_titulo_conversao_detalhe::EmEdicao()) recebimento_titulo_conversao_detalhe::Titulo().Edit();
        recebimento_titulo_conversao_detalhe::Campo(p.campo).SetValue(v);
        (this->*p.saida)(campo);
        return;
    }
}

void TF_Recebimento_Titulo_Conversao_Detalhe::PesquisaKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState) {
    if (Key != 114) return;
    for (const Pesquisa& p : recebimento_titulo_conversao_detalhe::kPesquisas) {
        if (Sender->Name() != p.edit) continue;
        auto* botao = Find<ui::SpeedButton>(p.botao);
        if (botao->Enabled()) ui::Dispatch::Click(*botao);
    }
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit11Exit(ui::Component*) {
    if (!recebimento_titulo_conversao_detalhe::EmEdicao()) return;
    recebimento_titulo_conversao_detalhe::Campo("RAZAO_SOCIAL_EMPRESA_ORIGEM")
        .SetValue(RetornaCampo("ORVEX_FIS.Empresa", "Razao_Social", "Codigo_Empresa", "", recebimento_titulo_conversao_detalhe::Campo("CODIGO_EMPRESA_LOCAL").Value()));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit30Exit(ui::Component*) {
    Label42->SetCaption(
        RetornaCampo("ORVEX_FIS.Empresa", "Razao_Social", "Codigo_Empresa", "", recebimento_titulo_conversao_detalhe::Campo("CODIGO_EMPRESA").Value()).AsString());
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit12Exit(ui::Component*) {
    if (!recebimento_titulo_conversao_detalhe::EmEdicao()) return;
    recebimento_titulo_conversao_detalhe::Campo("DESCRICAO_ESPECIE_TITULO")
        .SetValue(RetornaCampo("ORVEX_FIN.ESPECIE_TITULO", "Descricao", "Codigo_Especie", "", recebimento_titulo_conversao_detalhe::Campo("CODIGO_ESPECIE").Value()));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit16Exit(ui::Component*) {
    if (!recebimento_titulo_conversao_detalhe::EmEdicao()) return;
    recebimento_titulo_conversao_detalhe::Campo("RAZAO_SOCIAL_REPRESENTANTE")
        .SetValue(RetornaCampo("ORVEX_FIN.REPRESENTANTE", "razao_social", "codigo_representante", "",
                               recebimento_titulo_conversao_detalhe::Campo("CODIGO_REPRESENTANTE").Value()));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit3Exit(ui::Component*) {
    if (!recebimento_titulo_conversao_detalhe::EmEdicao() || core::text::Trim(DBEdit3->Text()).empty()) return;
    recebimento_titulo_conversao_detalhe::Campo("DESCRICAO_EMPENHO")
        .SetValue(RetornaCampo("ORVEX_GER.EMPENHO", "descricao", "codigo_empenho", "", recebimento_titulo_conversao_detalhe::Campo("CODIGO_EMPENHO").Value()));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit8Exit(ui::Component*) {
    if (recebimento_titulo_conversao_detalhe::Campo("ID_ESPECIE_COBRANCA").IsNull()) return;
    recebimento_titulo_conversao_detalhe::Campo("DESCRICAO_ESPECIE_COBRANCA")
        .SetValue(RetornaCampo("ORVEX_FIN.Especie_Cobranca", "Descricao", "ID_ESPECIE_COBRANCA", "",
                               recebimento_titulo_conversao_detalhe::Campo("ID_ESPECIE_COBRANCA").Value()));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit27Exit(ui::Component*) {
    Label36->SetCaption(core::text::Trim(DBEdit27->Text()).empty()
                            ? std::string()
                            : RetornaCampo("ORVEX_FIN.Banco", "Nome", "codigo_banco", "", recebimento_titulo_conversao_detalhe::Campo("CODIGO_BANCO").Value())
                                  .AsString());
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit13Exit(ui::Component*) {
    const core::Variant indice = recebimento_titulo_conversao_detalhe::Campo("CODIGO_INDICE").Value();
    if (recebimento_titulo_conversao_detalhe::EmEdicao())
        recebimento_titulo_conversao_detalhe::Campo("DESCRICAO_INDICE").SetValue(RetornaCampo("ORVEX_FIN.indice", "Descricao", "codigo_indice", "", indice));
    recebimento_titulo_conversao_detalhe::Campo("VALOR").SetDisplayFormat(RetornaCampo("ORVEX_FIN.indice", "mascara", "codigo_indice", "", indice).AsString());
    for (const char* c : {"MULTA", "DESPESAS"}) recebimento_titulo_conversao_detalhe::Campo(c).SetDisplayFormat(recebimento_titulo_conversao_detalhe::Campo("VALOR").DisplayFormat());
}

void TF_Recebimento_Titulo_Conversao_Detalhe::AdrockDBDateTimeEdit2Exit(ui::Component*) {
    if (recebimento_titulo_conversao_detalhe::Titulo().State() != db::DataSetState::Insert) return;
    recebimento_titulo_conversao_detalhe::Campo("DATA_VENCIMENTO").SetValue(recebimento_titulo_conversao_detalhe::Campo("DATA_VENCIMENTO_ORIGINAL").Value());
    AdrockDBDateTimeEdit3->SetEnabled(false);
    if (DBEdit13->CanFocus()) DBEdit13->SetFocus();
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit7Enter(ui::Component*) { DBDateEdit4->SetEnabled(true); }

// Without a discount there is no discount date.
void TF_Recebimento_Titulo_Conversao_Detalhe::DBDateEdit4Enter(ui::Component*) {
    if (recebimento_titulo_conversao_detalhe::Campo("DESCONTO").AsFloat() != 0) return;
    if (recebimento_titulo_conversao_detalhe::EmEdicao()) recebimento_titulo_conversao_detalhe::Campo("DATA_DESCONTO").Clear();
    if (DBEdit9->CanFocus()) DBEdit9->SetFocus();
    DBDateEdit4->SetEnabled(false);
}
