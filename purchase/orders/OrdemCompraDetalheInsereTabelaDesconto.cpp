#include "purchase/orders/OrdemCompraDetalheInsereTabelaDesconto.h"

#include <string>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"
#include "purchase/orders/ConsultaOrdem.h"
#include "purchase/orders/DetalheOrdem.h"
#include "purchase/orders/ListaOrdens.h"
#include "purchase/orders/OrdemCompraDetalheInsereTabelaDesconto.form.h"

TF_OrdemCompraDetalheInsereTabelaDesconto* F_OrdemCompraDetalheInsereTabelaDesconto = nullptr;

namespace ordem_compra_detalhe_insere_tabela_desconto {

constexpr const char* kTodas = "< Todas > ";

// The company's master rows the order lacks; a filter of 0 takes any value.
constexpr const char* kConsulta =
    "SELECT T.* FROM ORVEX_PEC.TABELA_DESCONTO T, ORVEX_PEC.CLASSIFICACAO_PESAGEM C"
    " WHERE C.ID_CLASSIFICACAO_PESAGEM = T.ID_CLASSIFICACAO_PESAGEM AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA"
    "   AND (:ESPECIE = 0 OR C.ID_ESPECIE_GADO = :ESPECIE)"
    "   AND (:CLASSIFICACAO = 0 OR T.ID_CLASSIFICACAO_PESAGEM = :CLASSIFICACAO)"
    "   AND (:TIPIFICACAO = 0 OR T.ID_TIPIFICACAO_GADO = :TIPIFICACAO)"
    "   AND (:QUALIDADE = 0 OR T.ID_QUALIDADE_CARCACA = :QUALIDADE)"
    "   AND NOT EXISTS (SELECT 1 FROM ORVEX_PEC.ORDEM_COMPRA_TABELA_DESCONTO O"
    "                    WHERE O.ID_TABELA_DESCONTO = T.ID_TABELA_DESCONTO AND O.ID_ORDEM_COMPRA_GADO = :ORDEM)"
    " ORDER BY T.CODIGO_EMPRESA, C.ID_ESPECIE_GADO, T.ID_CLASSIFICACAO_PESAGEM, T.ID_TIPIFICACAO_GADO,"
    "          T.ID_QUALIDADE_CARCACA";

void Aviso(const std::string& texto) {
    ui::MessageDlg(texto, ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
}

long long Id(const ui::CurrencyEdit& e) {
    return core::text::Trim(e.Text()).empty() ? 0 : static_cast<long long>(e.Value());
}

}  // namespace

std::string SqlPesquisaDesconto(const std::string& tabela, const std::string& chave, const std::string& tag,
                                double empresa, long long especie, bool especieExata) {
    if (chave == "ID_CLASSIFICACAO_PESAGEM")
        return "SELECT " + tag + " ID_CLASSIFICACAO_PESAGEM \"Código\", DESCRICAO \"Descrição\", PESO_INICIAL \"Peso "
               "Inicial\", PESO_FINAL \"Peso Final\" FROM ORVEX_PEC.CLASSIFICACAO_PESAGEM WHERE CODIGO_EMPRESA = " +
               std::to_string(static_cast<long long>(empresa)) +
               (especieExata || especie != 0 ? " AND ID_ESPECIE_GADO = " + std::to_string(especie) : "") +
               " ORDER BY DESCRICAO";
    return "SELECT " + tag + " " + chave + " \"Código\", DESCRICAO \"Descrição\" FROM " + tabela + " ORDER BY DESCRICAO";
}

const ui::HandlerTable& TF_OrdemCompraDetalheInsereTabelaDesconto::Handlers() {
    return forms::OrdemCompraDetalheInsereTabelaDescontoHandlers<TF_OrdemCompraDetalheInsereTabelaDesconto>(&TF_Single_Form5::Handlers());
}

TF_OrdemCompraDetalheInsereTabelaDesconto::TF_OrdemCompraDetalheInsereTabelaDesconto(ui::Component* owner)
    : TF_Single_Form5(owner) {
    forms::LoadOrdemCompraDetalheInsereTabelaDesconto(*this, &Handlers());
    filtros_ = {Filtro{nedtEspecie, btnEspecie, lblEspecie, "ORVEX_PEC.ESPECIE_GADO", "ID_ESPECIE_GADO"},
                Filtro{nedtClassificacao, btnClassificacao, lblClassificacao, "ORVEX_PEC.CLASSIFICACAO_PESAGEM",
                       "ID_CLASSIFICACAO_PESAGEM"},
                Filtro{nedtTipificacao, btnTipificacao, lblTipificacao, "ORVEX_PEC.TIPIFICACAO_GADO",
                       "ID_TIPIFICACAO_GADO"},
                Filtro{nedtQualidade, btnQualidade, lblQualidade, "ORVEX_PEC.QUALIDADE_CARCACA",
                       "ID_QUALIDADE_CARCACA"}};
}

TF_OrdemCompraDetalheInsereTabelaDesconto::~TF_OrdemCompraDetalheInsereTabelaDesconto() {
    if (F_OrdemCompraDetalheInsereTabelaDesconto == this) F_OrdemCompraDetalheInsereTabelaDesconto = nullptr;
}

const TF_OrdemCompraDetalheInsereTabelaDesconto::Filtro* TF_OrdemCompraDetalheInsereTabelaDesconto::FiltroDe(
    ui::Component* c) const {
    for (const Filtro& f : filtros_)
        if (c == f.edit || c == f.botao) return &f;
    return nullptr;
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::FormShow(ui::Component* Sender) {
    TF_Single_Form5::FormShow(Sender);
    if (nedtEspecie->CanFocus()) nedtEspecie->SetFocus();
    const core::Variant empresa = ListaOrdensAberta()->Ordens().FieldByName("Empresa").Value();
    vCodigoEmpresa = empresa.AsFloat();
    txtEmpresa->SetCaption(PrimeiroValor("SELECT TO_CHAR(CODIGO_EMPRESA, '09') || ' - ' || RAZAO_SOCIAL "
                                         "FROM ORVEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
                                         {{"CODIGO_EMPRESA", empresa}})
                               .AsString());
    barraDeProgresso->SetPosition(0);
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::FiltroExit(ui::Component* Sender) {
    const Filtro* f = FiltroDe(Sender);
    if (!f) return;
    const long long id = ordem_compra_detalhe_insere_tabela_desconto::Id(*f->edit);
    if (id <= 0) {
        f->descricao->SetCaption(ordem_compra_detalhe_insere_tabela_desconto::kTodas);
        return;
    }
    const std::string descricao =
        RetornaCampo(f->tabela, "DESCRICAO", f->chave, "", core::Variant(static_cast<double>(id))).AsString();
    f->descricao->SetCaption(descricao);
    if (descricao.empty() && f->edit->CanFocus()) f->edit->SetFocus();
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::FiltroKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState) {
    const Filtro* f = FiltroDe(Sender);
    if (f && Key == 114 && f->botao->Enabled()) f->botao->Click();
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::Pesquisa(const Filtro& f) {
    if (!f.botao->Enabled()) return;
    if (f.edit->CanFocus()) f.edit->SetFocus();
    if (f.edit == nedtClassificacao && core::text::Trim(nedtEspecie->Text()).empty()) {
        ordem_compra_detalhe_insere_tabela_desconto::Aviso("É necessário informar a Espécie Gado!");
        if (nedtEspecie->CanFocus()) nedtEspecie->SetFocus();
        return;
    }
    const core::Variant v = F_PesquisaGlobal5->Open(
        SqlPesquisaDesconto(f.tabela, f.chave, "/*PRG# 8968*/", vCodigoEmpresa, ordem_compra_detalhe_insere_tabela_desconto::Id(*nedtEspecie), false), 1, 2, 3,
        pgWordSearch, "");
    if (v.IsNull()) return;
    f.edit->SetValue(v.AsFloat());
    FiltroExit(f.edit);
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::btnEspecieClick(ui::Component* s) { Pesquisa(*FiltroDe(s)); }
void TF_OrdemCompraDetalheInsereTabelaDesconto::btnClassificacaoClick(ui::Component* s) { Pesquisa(*FiltroDe(s)); }
void TF_OrdemCompraDetalheInsereTabelaDesconto::btnTipificacaoClick(ui::Component* s) { Pesquisa(*FiltroDe(s)); }
void TF_OrdemCompraDetalheInsereTabelaDesconto::btnQualidadeClick(ui::Component* s) { Pesquisa(*FiltroDe(s)); }

void TF_OrdemCompraDetalheInsereTabelaDesconto::btnConfirmaClick(ui::Component*) {
    const core::Variant ordem = ListaOrdensAberta()->Ordens().FieldByName("Número Ordem Compra").Value();
    const auto linhas =
        AbreConsulta(ordem_compra_detalhe_insere_tabela_desconto::kConsulta, {{"CODIGO_EMPRESA", core::Variant(vCodigoEmpresa)},
                                 {"ESPECIE", core::Variant(static_cast<double>(ordem_compra_detalhe_insere_tabela_desconto::Id(*nedtEspecie)))},
                                 {"CLASSIFICACAO", core::Variant(static_cast<double>(ordem_compra_detalhe_insere_tabela_desconto::Id(*nedtClassificacao)))},
                                 {"TIPIFICACAO", core::Variant(static_cast<double>(ordem_compra_detalhe_insere_tabela_desconto::Id(*nedtTipificacao)))},
                                 {"QUALIDADE", core::Variant(static_cast<double>(ordem_compra_detalhe_insere_tabela_desconto::Id(*nedtQualidade)))},
                                 {"ORDEM", ordem}});
    if (linhas->IsEmpty()) {
        ordem_compra_detalhe_insere_tabela_desconto::Aviso("Não existem registros a serem gerado(s).");
        return;
    }
    const int total = linhas->RecordCount();
    if (ui::MessageDlg("Existem " + std::to_string(total) + " registro(s) a ser(em) gerados. Deseja continuar?",
                       ui::MsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo, &ModuleApplication()) != ui::mrYes)
        return;
    barraDeProgresso->SetMin(0);
    barraDeProgresso->SetMax(total);
    barraDeProgresso->SetPosition(0);
    db::Database& base = DetalheOrdemAberto()->TabelasDesconto().GetDatabase();
    for (linhas->First(); !linhas->Eof(); linhas->Next()) {
        InsereLinhaTabelaDesconto(base, linhas->FieldByName("ID_TABELA_DESCONTO").Value(), ordem.AsFloat(),
                                  linhas->FieldByName("PERCENTUAL_DESCONTO").Value());
        barraDeProgresso->StepBy(1);
    }
    Close();
}
