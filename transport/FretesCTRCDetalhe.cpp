#include "transport/FretesCTRCDetalhe.h"

#include <cmath>
#include <initializer_list>

#include "framework/Consultas.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"
#include "transport/CalculoFreteCTRC.h"
#include "transport/FreteCTRCNota.h"
#include "transport/FretesCTRCDetalhe.form.h"
#include "transport/ListaFretesCTRC.h"

TF_Fretes_CTRC_Detalhe* F_Fretes_CTRC_Detalhe = nullptr;

namespace fretes_detalhe {

double NumDetalhe(const db::Field& f) { return f.IsNull() ? 0.0 : f.AsFloat(); }
double NumDetalhe(const db::DataSet& d, const char* c) { return NumDetalhe(d.FieldByName(c)); }
double NumDetalhe(db::Query& q, const char* c) { return NumDetalhe(q.FieldByName(c)); }

}  // namespace fretes_detalhe

using fretes_detalhe::NumDetalhe;

const ui::HandlerTable& TF_Fretes_CTRC_Detalhe::Handlers() {
    return forms::FretesCTRCDetalheHandlers<TF_Fretes_CTRC_Detalhe>(&TF_DetailGrid2::Handlers());
}

TF_Fretes_CTRC_Detalhe::TF_Fretes_CTRC_Detalhe(ui::Component* owner, ListaFretesCTRC& lista)
    : TF_DetailGrid2(owner), lista_(lista) {
    forms::LoadFretesCTRCDetalhe(*this, &Handlers());
    LigaCampos();
    F_Fretes_CTRC_Detalhe = this;
    notas_ = ui::Create<TF_Frete_CTRC_Nota>(this, *this);
}

TF_Fretes_CTRC_Detalhe::~TF_Fretes_CTRC_Detalhe() {
    if (F_Fretes_CTRC_Detalhe == this) F_Fretes_CTRC_Detalhe = nullptr;
}

db::DataSet& TF_Fretes_CTRC_Detalhe::Frete() const { return lista_.Fretes(); }

// Every data control of the bill pages edits the list's current bill.
void TF_Fretes_CTRC_Detalhe::LigaCampos() {
    db::DataSource* fonte = &lista_.FonteFretes();
    for (ui::Component* c : OwnedComponents()) {
        if (auto* e = dynamic_cast<ui::DBEdit*>(c)) {
            if (!e->DataSource()) e->SetDataSource(fonte);
        } else if (auto* t = dynamic_cast<ui::DBText*>(c)) {
            if (!t->DataSource()) t->SetDataSource(fonte);
        } else if (auto* m = dynamic_cast<ui::DBMemo*>(c)) {
            if (!m->DataSource()) m->SetDataSource(fonte);
        } else if (auto* r = dynamic_cast<ui::DBRadioGroup*>(c)) {
            if (!r->DataSource()) r->SetDataSource(fonte);
        } else if (auto* k = dynamic_cast<ui::DBCheckBox*>(c)) {
            if (!k->DataSource()) k->SetDataSource(fonte);
        } else if (auto* l = dynamic_cast<ui::DBLookupComboBox*>(c)) {
            if (!l->DataSource()) l->SetDataSource(fonte);
        }
    }
}

void TF_Fretes_CTRC_Detalhe::Escreve(const char* coluna, const core::Variant& valor) {
    db::DataSet& d = Frete();
    if (!notas::EmEdicao(d)) d.Edit();
    d.FieldByName(coluna).SetValue(valor);
}

void TF_Fretes_CTRC_Detalhe::FocaCampo(const std::string& coluna) {
    for (ui::Component* c : OwnedComponents()) {
        auto* e = dynamic_cast<ui::DBEdit*>(c);
        ui::WinControl* campo = e && e->DataField() == coluna ? e : nullptr;
        if (!campo) {
            auto* r = dynamic_cast<ui::DBRadioGroup*>(c);
            if (r && r->DataField() == coluna) campo = r;
        }
        if (!campo) continue;
        for (ui::Control* p = campo->Parent(); p; p = p->Parent())
            if (auto* folha = dynamic_cast<ui::TabSheet*>(p)) {
                PageControl1->SetActivePage(folha);
                break;
            }
        if (campo->CanFocus()) campo->SetFocus();
        return;
    }
}

// ---- opening

void TF_Fretes_CTRC_Detalhe::ReabreNotas() {
    Q_Notas->Close();
    Q_Notas->ParamByName("ID_FRETE_CTRC").SetValue(Frete().FieldByName("ID_FRETE_CTRC").Value());
    Q_Notas->Open();
}

void TF_Fretes_CTRC_Detalhe::FormShow(ui::Component* Sender) {
    FirstTabField = edNumero;
    TF_DetailGrid2::FormShow(Sender);
    db::DataSet& d = Frete();
    const bool novo = d.State() == db::DataSetState::Insert;
    if (novo) {
        d.FieldByName("ID_FRETE_CTRC").SetAsFloat(ProximaSequencia("ORVEX_PEC.SQ_FRETE_CTRC"));
        ProximoNumero();
        d.FieldByName("SERIE").SetAsString(SerieNova());
        d.FieldByName("DATA_EMISSAO").SetValue(core::Variant(core::Clock::Today()));
        edPlaca->SetEditMask("lll 9a99");
        d.FieldByName("QUEMPAGA").SetAsFloat(0);
        d.FieldByName("TIPO_PRECO").SetAsFloat(3);
    }
    ReabreNotas();
    Q_ResponsavelSeguro->Open();
    Q_UnidadeMedida->Open();
    // Only a stored bill has the opening pass over its price code; a new bill's first price is
    // the clerk's and takes its toll.
    InicForm = !novo;
    v_old_natureza_carga = NumDetalhe(d, "ID_NATUREZA_CARGA");
    v_new_natureza_carga = v_old_natureza_carga;
    PageControl1->SetActivePage(tsCTRC);
    if (!novo) MostraExistente();
    PropriedadeRuralClick(cbRuralRemetente);
    PropriedadeRuralClick(cbRuralDestinatario);
    HabilitaBotoesVeiculo(d.FieldByName("CODIGO_VEICULO").IsNull());
    const bool liberado = NumDetalhe(d, "LIBERADO") == 1;
    for (ui::Control* c : std::initializer_list<ui::Control*>{tsCTRC, tsDadosAdicionais, gbMercadoria, B_Adiciona,
                                                             B_Altera, B_Exclui})
        c->SetEnabled(!liberado);
}

// The names beside the codes of a stored bill. A price code that left the company's table no
// longer stops the opening: the rest of it still runs.
void TF_Fretes_CTRC_Detalhe::MostraExistente() {
    db::DataSet& d = Frete();
    if (NumDetalhe(d, "ID_ENTIDADE_REMETENTE") != 0) EntidadeRemetenteExit(edRemetente);
    if (NumDetalhe(d, "ID_ENTIDADE_DESTINATARIO") != 0) EntidadeDestinatarioExit(edDestinatario);
    if (NumDetalhe(d, "ID_NATUREZA_CARGA") != 0) NaturezaCargaExit(edNaturezaCarga);
    if (NumDetalhe(d, "ID_CIDADE_PLACA") != 0) CidadeExit(edCidadePlaca);
    if (NumDetalhe(d, "ID_PRECO_FRETE") != 0) {
        try {
            PrecoFreteExit(edPrecoFrete);
        } catch (const core::Abort&) {
        }
    }
    if (NumDetalhe(d, "ID_CIDADE_COLETA") != 0) CidadeExit(edCidadeColeta);
    if (NumDetalhe(d, "ID_CIDADE_ENTREGA") != 0) CidadeExit(edCidadeEntrega);
    if (NumDetalhe(d, "PROPRIEDADE_RURAL_REMETENTE") == 1 && NumDetalhe(d, "ID_PROPRIEDADE_REMETENTE") != 0)
        PropriedadeRemetenteExit(edPropriedadeRemetente);
    if (NumDetalhe(d, "PROPRIEDADE_RURAL_DESTINATARIO") == 1 && NumDetalhe(d, "ID_PROPRIEDADE_DESTINATARIO") != 0)
        PropriedadeDestinatarioExit(edPropriedadeDestinatario);
    InicForm = false;
}

// The next number of a new bill (1 without one): the test environment numbers as the other
// environments without CT-e do, by the company's or the shared numbering; production with
// CT-e asks the server.
void TF_Fretes_CTRC_Detalhe::ProximoNumero() {
    db::Query& p = lista_.Parametros();
    const double empresa = lista_.EmpresaEscolhida();
    const bool producaoCTe = NumDetalhe(p, "UTILIZA_CTE") == 1 && NumDetalhe(p, "IDENTIFICACAO_AMBIENTE_CTE") == 1;
    core::Variant numero;
    if (producaoCTe) {
        numero = notas::Consulta("SELECT /*PRG#5129*/ ORVEX_MAT.GERAR_NUMERO_CTE(:EMPRESA) FROM DUAL",
                                 {{"EMPRESA", core::Variant(empresa)}});
    } else if (NumDetalhe(p, "CONTROLA_CTRC_EMPRESA") == 1) {
        numero = notas::Consulta(
            "SELECT /*PRG#5129*/ NVL(MAX(NUMERO_CTRC), 0) + 1 FROM ORVEX_PEC.FRETE_CTRC WHERE CODIGO_EMPRESA = :EMPRESA",
            {{"EMPRESA", core::Variant(empresa)}});
    } else {
        numero = notas::Consulta(
            "SELECT /*PRG#5129*/ NVL(MAX(F.NUMERO_CTRC), 0) + 1 FROM ORVEX_PEC.FRETE_CTRC F"
            " WHERE F.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM ORVEX_VEN.PARAMETROS"
            "                             WHERE NVL(CONTROLA_CTRC_EMPRESA, 0) = 0)");
    }
    Frete().FieldByName("NUMERO_CTRC").SetValue(numero.IsNull() ? core::Variant(1.0) : numero);
}

std::string TF_Fretes_CTRC_Detalhe::SerieNova() {
    db::Query& p = lista_.Parametros();
    if (NumDetalhe(p, "UTILIZA_CTE") == 1 && NumDetalhe(p, "IDENTIFICACAO_AMBIENTE_CTE") == 1)
        return p.FieldByName("SERIE_CTE").AsString();
    const core::Variant serie = notas::Consulta(
        "SELECT C.SERIE FROM ORVEX_VEN.PARAMETROS P, ORVEX_VEN.CATEGORIA_PEDIDO C"
        " WHERE P.CODIGO_EMPRESA = :EMPRESA AND C.SEQUENCIAL_CATEGORIA_PEDIDO = P.CATEGORIA_FRETE_SAIDA",
        {{"EMPRESA", core::Variant(lista_.EmpresaEscolhida())}});
    return serie.IsNull() ? std::string("U") : serie.AsString();
}

// ---- keys

void TF_Fretes_CTRC_Detalhe::FormKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F8 && B_InsereObservacao->Enabled()) B_InsereObservacaoClick(B_InsereObservacao);
}

void TF_Fretes_CTRC_Detalhe::ObservacaoKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3 && B_InsereObservacao->Enabled()) B_InsereObservacaoClick(B_InsereObservacao);
}

void TF_Fretes_CTRC_Detalhe::CampoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState) {
    if (Key != ui::VK_F3) return;
    const std::pair<ui::Component*, ui::SpeedButton*> pares[] = {
        {edRemetente, b_Entidade_Remetente},     {edDestinatario, b_Entidade_Destinatario},
        {edConsignatario, b_entidadeConsignatario}, {edPropriedadeRemetente, B_PropriedadeRemet},
        {edPropriedadeDestinatario, B_PropriedadeDest}, {edCidadePlaca, b_Cidade_Veiculo},
        {edCidadeColeta, b_Cidade_Coleta},       {edCidadeEntrega, b_Cidade_Entrega},
        {edNaturezaCarga, B_NaturezaCarga},      {edPrecoFrete, B_Cidade_Destino},
        {edTransportadora, b_transportadora},    {edUFPlaca, SpeedButton3},
        {edCFOP, b_buscaCFOP},                   {edMotorista, b_Motorista},
        {edViagem, SpeedButton6},                {edVeiculo, b_veiculo},
        {edSituacaoTributaria, bPesquisaSituacao}};
    for (const auto& [campo, botao] : pares)
        if (campo == Sender && botao->Enabled()) botao->Click();
}

// ---- freight value, totals and ICMS

void TF_Fretes_CTRC_Detalhe::PrecoFreteEnter(ui::Component*) {
    v_old_id_preco_frete = NumDetalhe(Frete(), "ID_PRECO_FRETE");
}

void TF_Fretes_CTRC_Detalhe::PrecoFreteExit(ui::Component*) {
    db::DataSet& d = Frete();
    struct FimInicForm {
        bool& v;
        ~FimInicForm() { v = false; }
    } fim{InicForm};
    const double codigo = NumDetalhe(d, "ID_PRECO_FRETE");
    if (codigo == 0) {
        Valor_Frete = 0;
        lbValor_Frete->SetCaption(core::text::FormatFloat("###,##0.00", 0));
        lbComplementoCidade->SetCaption("");
        return;
    }
    auto q = notas::AbreConsulta(
        "SELECT VALOR_FRETE, NVL(VALOR_PEDAGIO, 0) VALOR_PEDAGIO, COMPLEMENTO_CIDADE, TIPO_FRETE"
        "  FROM ORVEX_PEC.PRECO_FRETE WHERE ID_PRECO_FRETE = :ID AND CODIGO_EMPRESA = :EMPRESA",
        {{"ID", core::Variant(codigo)}, {"EMPRESA", core::Variant(lista_.EmpresaEscolhida())}});
    if (q->IsEmpty()) {
        ui::MessageDlg("Código preço frete inválido", ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
        if (edPrecoFrete->CanFocus()) edPrecoFrete->SetFocus();
        Escreve("ID_PRECO_FRETE", core::Variant());
        throw core::Abort();
    }
    Valor_Frete = NumDetalhe(*q, "VALOR_FRETE");
    lbComplementoCidade->SetCaption(q->FieldByName("COMPLEMENTO_CIDADE").AsString());
    lbValor_Frete->SetCaption(core::text::FormatFloat("###,##0.00", Valor_Frete));
    if (notas::EmEdicao(d)) {
        d.FieldByName("TIPO_PRECO").SetValue(q->FieldByName("TIPO_FRETE").Value());
        if (!InicForm && codigo != v_old_id_preco_frete)
            d.FieldByName("VALOR_PEDAGIO").SetAsFloat(NumDetalhe(*q, "VALOR_PEDAGIO"));
    }
    // The opening's pass shows the stored freight: only the clerk's exit goes on to the value.
    if (!InicForm && edValorSubtotal->CanFocus()) edValorSubtotal->SetFocus();
    Calcula_Total();
}

void TF_Fretes_CTRC_Detalhe::ValorFreteEnter(ui::Component*) {
    db::DataSet& d = Frete();
    const double peso = NumDetalhe(d, "PESO_FRETE");
    if (Valor_Frete > 0 && peso > 0 && notas::EmEdicao(d))
        d.FieldByName("VALOR_SUBTOTAL").SetAsFloat(frete_ctrc::ValorFretePorPeso(peso, Valor_Frete));
}

void TF_Fretes_CTRC_Detalhe::TotalExit(ui::Component*) { Calcula_Total(); }

void TF_Fretes_CTRC_Detalhe::Calcula_Total() {
    db::DataSet& d = Frete();
    if (!notas::EmEdicao(d)) return;
    const frete_ctrc::ComposicaoFrete c{NumDetalhe(d, "VALOR_SUBTOTAL"), NumDetalhe(d, "VALOR_SEC_CAT"), NumDetalhe(d, "VALOR_DESPESAS"),
                                        NumDetalhe(d, "VALOR_PEDAGIO"),  NumDetalhe(d, "VALOR_OUTROS"),  NumDetalhe(d, "VALOR_ICMS")};
    const frete_ctrc::TotaisFrete t =
        frete_ctrc::CalculaTotaisFrete(c, NumDetalhe(lista_.Parametros(), "ICMS_PAGO_TOMADOR") != 0);
    d.FieldByName("BASE_CALCULO").SetAsFloat(t.base);
    d.FieldByName("VALOR_TOTAL").SetAsFloat(t.total);
}

void TF_Fretes_CTRC_Detalhe::AliquotaExit(ui::Component*) {
    const std::optional<double> icms = frete_ctrc::IcmsDoFrete(edBaseCalculo->Text(), edAliquota->Text());
    if (icms && notas::EmEdicao(Frete())) Frete().FieldByName("VALOR_ICMS").SetAsFloat(*icms);
}

// ---- cargo nature and CFOP

void TF_Fretes_CTRC_Detalhe::NaturezaCargaExit(ui::Component*) {
    db::DataSet& d = Frete();
    if (d.FieldByName("ID_NATUREZA_CARGA").IsNull()) {
        ui::MessageDlg("A Natureza da Carga é de preenchimento Obrigatório!", ui::MsgDlgType::mtInformation, ui::mbOK,
                       &ModuleApplication());
        if (edNaturezaCarga->CanFocus()) edNaturezaCarga->SetFocus();
        throw core::Abort();
    }
    const double natureza = NumDetalhe(d, "ID_NATUREZA_CARGA");
    lbDescricaoNatureza->SetCaption(
        notas::Consulta("SELECT DESCRICAO FROM ORVEX_PEC.NATUREZA_CARGA WHERE ID_NATUREZA_CARGA = :N",
                        {{"N", core::Variant(natureza)}})
            .AsString());
    // Proposed only when the nature changed since the last proposal, not at every exit.
    if (natureza == v_new_natureza_carga) return;
    v_new_natureza_carga = natureza;
    Frete_Natureza_Operacao(static_cast<int>(NumDetalhe(d, "QUEMPAGA")), UFRemetenteMostrada(),
                            d.FieldByName("UF_DESTINATARIO").AsString());
}

std::string TF_Fretes_CTRC_Detalhe::UFRemetenteMostrada() const { return lbUFRemetente->Caption(); }

void TF_Fretes_CTRC_Detalhe::Frete_Natureza_Operacao(int QuemPaga, const std::string& UF_Remetente,
                                                     const std::string& UF_Destinatario) {
    auto recusa = [](const char* texto) {
        ui::MessageDlg(texto, ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
        throw core::Abort();
    };
    if (UF_Remetente.empty() || UF_Remetente == "-") recusa("U.F. do Remetente inexistente ou não Informado!");
    if (UF_Destinatario.empty() || UF_Destinatario == "-") recusa("U.F. do Destinatário inexistente ou não Informado!");
    if (QuemPaga < 0 || QuemPaga > 3) recusa("Tipo de Frete(Pago/A Pagar) não Informado!");
    // The route's rows of the bill's company, not of whichever company comes first.
    const core::Variant cfop = notas::Consulta(
        "SELECT /*PRG#5129*/ N.CODIGO_NATUREZA_OPERACAO FROM ORVEX_VEN.NATUREZA_OPERACAO_FRETE N"
        " WHERE N.UF_REMETENTE = :UF_REMETENTE AND N.UF_DESTINATARIO = :UF_DESTINATARIO"
        "   AND N.CODIGO_EMPRESA = :EMPRESA ORDER BY N.ID_NATUREZA_OPERACAO_FRETE",
        {{"UF_REMETENTE", core::Variant(UF_Remetente)},
         {"UF_DESTINATARIO", core::Variant(UF_Destinatario)},
         {"EMPRESA", core::Variant(lista_.EmpresaEscolhida())}});
    if (!cfop.IsNull()) Escreve("CODIGO_NATUREZA_OPERACAO", cfop);
}

// ---- vehicle

void TF_Fretes_CTRC_Detalhe::HabilitaBotoesVeiculo(bool habilita) {
    for (ui::WinControl* c : std::initializer_list<ui::WinControl*>{edMarca, edPlaca, edUFPlaca, edPlacaCarreta}) {
        c->SetEnabled(habilita);
        c->SetColor(habilita ? ui::clWindow : ui::clBtnFace);
    }
    SpeedButton3->SetEnabled(habilita);
    if (habilita) {
        edCidadePlaca->SetEnabled(true);
        edCidadePlaca->SetColor(ui::clWindow);
        b_Cidade_Veiculo->SetEnabled(true);
    }
}

void TF_Fretes_CTRC_Detalhe::VeiculoExit(ui::Component*) {
    db::DataSet& d = Frete();
    if (d.FieldByName("CODIGO_VEICULO").AsString().empty()) {
        HabilitaBotoesVeiculo(true);
        return;
    }
    const core::Variant codigo = d.FieldByName("CODIGO_VEICULO").Value();
    const core::Variant descricao = notas::Consulta(
        "SELECT /*PRG#4233*/ SUBSTR(ORVEX_FRO.DESCRICAO_EQUIPAMENTO(:CODIGO), 1, 30) FROM DUAL", {{"CODIGO", codigo}});
    if (descricao.IsNull()) {
        ui::MessageDlg("O veículo informado não existe cadastrado no módulo patrimonial!", ui::MsgDlgType::mtError,
                       ui::mbOK, &ModuleApplication());
        if (edVeiculo->CanFocus()) edVeiculo->SetFocus();
        HabilitaBotoesVeiculo(true);
        return;
    }
    Escreve("DESCRICAO_VEICULO", descricao);
    if (edCidadePlaca->CanFocus()) edCidadePlaca->SetFocus();
    auto q = notas::AbreConsulta(
        "SELECT SUBSTR(M.DESCRICAO, 1, 15) MARCA, E.NUMERO_PLACA, E.UF_PLACA, E.PLACA_CARRETA"
        "  FROM ORVEX_FRO.EQUIPAMENTO E, ORVEX_FRO.MARCA M"
        " WHERE E.CODIGO_EQUIPAMENTO = :CODIGO AND M.CODIGO_MARCA (+) = E.CODIGO_MARCA",
        {{"CODIGO", codigo}});
    if (!q->IsEmpty()) {
        Escreve("MARCA_VEICULO", q->FieldByName("MARCA").Value());
        Escreve("PLACA", q->FieldByName("NUMERO_PLACA").Value());
        Escreve("UF_PLACA_V", q->FieldByName("UF_PLACA").Value());
        Escreve("PLACA_CARRETA", q->FieldByName("PLACA_CARRETA").Value());
    }
    HabilitaBotoesVeiculo(false);
}

// ---- observation helpers

void TF_Fretes_CTRC_Detalhe::B_InsereObservacaoClick(ui::Component*) {
    if (!frete_ctrc::CabeObservacaoPadrao(DBMemo1->Text())) {
        ui::MessageDlg("Não há espaço suficiente para colar a Observação padrão!!!", ui::MsgDlgType::mtWarning,
                       ui::mbOK, &ModuleApplication());
        return;
    }
    const std::string padrao = lista_.Parametros().FieldByName("OBSERVACAO_CTRC").AsString();
    const std::string atual = Frete().FieldByName("OBSERVACAO").AsString();
    Escreve("OBSERVACAO", core::Variant(atual.empty() ? padrao : atual + "\r\n" + padrao));
}

void TF_Fretes_CTRC_Detalhe::SpeedButton2Click(ui::Component*) {
    db::DataSet& d = Frete();
    const core::Variant conservacao = notas::Consulta(
        "SELECT TRIM(T.DESCRICAO) FROM ORVEX_MAT.NOTA_SAIDA N, ORVEX_VEN.ITEM_SAIDA_PRODUTO I, ORVEX_VEN.PRODUTO P,"
        "       ORVEX_VEN.TIPO_CONSERVACAO T"
        " WHERE N.NOTA_SAIDA = :NOTA AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"
        "   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND T.ID_TIPO_CONSERVACAO = P.ID_TIPO_CONSERVACAO"
        "   AND TRIM(T.DESCRICAO) IN ('RESFRIADO', 'CONGELADO')"
        " ORDER BY 1",
        {{"NOTA", d.FieldByName("NOTA_SAIDA_TRANSPORTADA").Value()}});
    const std::string texto =
        frete_ctrc::CondicaoEspecialTransporte(conservacao.AsString(), static_cast<int>(NumDetalhe(d, "NOTA_PROPRIA")));
    const std::string atual = d.FieldByName("OBSERVACAO").AsString();
    Escreve("OBSERVACAO", core::Variant(atual.empty() ? texto : atual + "\r\n" + texto));
}

void TF_Fretes_CTRC_Detalhe::DataEmissaoExit(ui::Component*) {
    db::DataSet& d = Frete();
    if (d.FieldByName("DATA_RETORNO").IsNull() && notas::EmEdicao(d))
        d.FieldByName("DATA_RETORNO").SetValue(d.FieldByName("DATA_EMISSAO").Value());
}

// ---- transported invoices

void TF_Fretes_CTRC_Detalhe::B_AdicionaClick(ui::Component*) {
    db::DataSet& d = Frete();
    // The new invoice row refers to a stored bill: a bill in typing is saved first.
    if (notas::EmEdicao(d)) {
        Grava();
        if (!notas::EmEdicao(d)) d.Edit();
    }
    db::Query* q = Q_Notas;
    try {
        notas_->NovoRegistro(q);
    } catch (...) {
        ReabreNotas();
        throw;
    }
    ReabreNotas();
}

void TF_Fretes_CTRC_Detalhe::B_AlteraClick(ui::Component*) {
    if (Q_Notas->IsEmpty()) return;
    db::Query* q = Q_Notas;
    try {
        notas_->AlteraRegistro(q);
    } catch (...) {
        ReabreNotas();
        throw;
    }
    ReabreNotas();
}

void TF_Fretes_CTRC_Detalhe::B_ExcluiClick(ui::Component*) {
    if (Q_Notas->IsEmpty()) return;
    db::Query* q = Q_Notas;
    try {
        notas_->ExcluiRegistro(q);
    } catch (...) {
        ReabreNotas();
        throw;
    }
    ReabreNotas();
}
