#include "transport/GerarFrete.h"

#include <cmath>

#include "framework/Consultas.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/StringList.h"
#include "platform/core/Text.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"
#include "transport/CalculoFreteCTRC.h"
#include "transport/Fretes_CTRC.h"
#include "transport/GerarFrete.form.h"

TF_GerarFrete* F_GerarFrete = nullptr;

namespace gerar_frete {

double NumGeracao(const core::Variant& v) { return notas::NumeroOuZero(v); }

// The entities the current database user sees (as in the bill editor), by name.
const char* const kRemetentes =
    "SELECT DISTINCT E.NOME \"Nome\", E.ID_ENTIDADE \"Entidade\", E.CPF_CNPJ \"CPF / CNPJ\""
    "  FROM ORVEX_VEN.ENTIDADE E, ORVEX_VEN.RELACIONAMENTO_ENTIDADE R"
    " WHERE R.ID_ENTIDADE = E.ID_ENTIDADE"
    "   AND R.ID_TIPO_ENTIDADE IN (SELECT I.ID_TIPO_ENTIDADE FROM ORVEX_VEN.ITEM_SETUP_ENTIDADE I,"
    "                                     ORVEX_VEN.SETUP_ENTIDADE S"
    "                               WHERE S.ID_SETUP_ENTIDADE = I.ID_SETUP_ENTIDADE AND S.USERNAME = USER)"
    " ORDER BY 1";

}  // namespace gerar_frete

using gerar_frete::NumGeracao;

const ui::HandlerTable& TF_GerarFrete::Handlers() {
    return forms::GerarFreteHandlers<TF_GerarFrete>(&TF_Single_Form::Handlers());
}

TF_GerarFrete::TF_GerarFrete(ui::Component* owner, const ContextoGeracaoFrete& contexto)
    : TF_Single_Form(owner), contexto_(contexto) {
    forms::LoadGerarFrete(*this, &Handlers());
    F_GerarFrete = this;
    abreLista = [this] {
        auto* lista = ui::Create<TF_Fretes_CTRC>(this);
        try {
            lista->ShowModal();
        } catch (...) {
            lista->Free();
            throw;
        }
        lista->Free();
    };
}

TF_GerarFrete::~TF_GerarFrete() {
    if (F_GerarFrete == this) F_GerarFrete = nullptr;
}

double TF_GerarFrete::Empresa() const { return NumGeracao(contexto_.notas->FieldByName("CODIGO_EMPRESA").Value()); }

// ---- opening

void TF_GerarFrete::FormShow(ui::Component* Sender) {
    TF_Single_Form::FormShow(Sender);
    automatico = NumGeracao(notas::Consulta("SELECT CALCULA_FRETE_AUTOMATICO FROM ORVEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E",
                                     {{"E", core::Variant(Empresa())}})) != 0;
    rgTipoFrete->SetItemIndex(0);
    if (automatico) SomaNotasAutomatico();
    else SomaNotasManual();
    gbManual->SetVisible(!automatico);
    gbAutomatico->SetVisible(automatico);
    rgQuemPaga->SetItemIndex(contexto_.frete == "E" ? 0 : 1);
    PropoeRemetente();
}

namespace gerar_frete {

// Weight and items of one invoice; a cancelled or denied invoice gives nothing.
std::pair<double, double> PesoEItensDaNota(const core::Variant& nota) {
    auto q = notas::AbreConsulta(
        "SELECT /*PRG#6631*/ SUM(I.PESO) PESO_NOTA, SUM(I.QUANTIDADE) QTDE_ITENS"
        "  FROM ORVEX_VEN.ITEM_SAIDA_PRODUTO I, ORVEX_MAT.NOTA_SAIDA N"
        " WHERE N.SEQUENCIAL_NOTA_SAIDA = :N AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"
        "   AND NVL(N.SITUACAO, ' ') NOT IN ('C', 'R')",
        {{"N", nota}});
    if (q->IsEmpty()) return {0, 0};
    return {NumGeracao(q->FieldByName("PESO_NOTA").Value()), NumGeracao(q->FieldByName("QTDE_ITENS").Value())};
}

}  // namespace gerar_frete

void TF_GerarFrete::SomaNotasManual() {
    db::Query& notas = *contexto_.notas;
    ui::BookmarkList& marcadas = contexto_.grade->SelectedRows();
    double peso = 0, itens = 0;
    const db::Bookmark volta = notas.GetBookmark();
    for (int i = 0; i < marcadas.Count(); ++i) {
        notas.GotoBookmark(marcadas.Items(i));
        const auto [p, q] = gerar_frete::PesoEItensDaNota(notas.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
        peso += p;
        itens += q;
    }
    notas.GotoBookmark(volta);
    edPesoNotas->SetValue(peso);
    edConsiderarPeso->SetValue(peso);
    edQtdeItens->SetValue(itens);
}

void TF_GerarFrete::SomaNotasAutomatico() {
    db::Query& notas = *contexto_.notas;
    ui::BookmarkList& marcadas = contexto_.grade->SelectedRows();
    LimpaClausulaIn(0);
    double itens = 0;
    const db::Bookmark volta = notas.GetBookmark();
    for (int i = 0; i < marcadas.Count(); ++i) {
        notas.GotoBookmark(marcadas.Items(i));
        itens += gerar_frete::PesoEItensDaNota(notas.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value()).second;
        InsereClausulaIn(0, notas.FieldByName("SEQUENCIAL_PEDIDO").Value());
    }
    notas.GotoBookmark(volta);
    const FretePedidos f = LeFretePedidos();
    edQtdeItens->SetValue(itens);
    edPesoNotas->SetValue(f.peso_bruto_total);
    edConsiderarPeso->SetValue(f.peso_bruto_total);
    edValorTonelada->SetValue(f.valor_frete_total);
    edTransportadora->SetText(f.quantidade_pedido > 0 ? core::text::ShortestNumber(f.sequencial_transportadora) : "");
    edTransportadoraExit(edTransportadora);
}

TF_GerarFrete::FretePedidos TF_GerarFrete::LeFretePedidos() {
    FretePedidos f;
    db::Query& q = *Q_PedidosFrete;
    q.Close();
    q.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(contexto_.sequencial_romaneio);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        if (f.quantidade_pedido == 0) f.sequencial_transportadora = NumGeracao(q.FieldByName("SEQUENCIAL_TRANSPORTADORA").Value());
        ++f.quantidade_pedido;
        f.peso_bruto_total += NumGeracao(q.FieldByName("PESO_BRUTO").Value());
        f.valor_frete_total += NumGeracao(q.FieldByName("VALOR_FRETE").Value());
    }
    return f;
}

// The company's own entity (same CNPJ) is the sender and cannot be changed.
void TF_GerarFrete::PropoeRemetente() {
    const core::Variant entidade = notas::Consulta(
        "SELECT E.ID_ENTIDADE FROM ORVEX_VEN.ENTIDADE E, ORVEX_FIS.EMPRESA EM"
        " WHERE EM.CODIGO_EMPRESA = :EMPRESA AND E.CPF_CNPJ = EM.CGC ORDER BY E.ID_ENTIDADE",
        {{"EMPRESA", core::Variant(Empresa())}});
    if (entidade.IsNull()) return;
    edRemetente->SetText(core::text::ShortestNumber(entidade.AsFloat()));
    edRemetenteExit(edRemetente);
    edRemetente->SetEnabled(false);
    b_Entidade_Remetente->SetEnabled(false);
}

// ---- keys and lookups

void TF_GerarFrete::FormKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F8 && B_InsereObservacao->Enabled()) B_InsereObservacaoClick(B_InsereObservacao);
}

void TF_GerarFrete::Memo1KeyDown(ui::Component*, ui::Word&, ui::ShiftState) {}

void TF_GerarFrete::CampoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState) {
    if (Key != ui::VK_F3) return;
    const std::pair<ui::Component*, ui::SpeedButton*> pares[] = {{edRemetente, b_Entidade_Remetente},
                                                                 {edPrecoFrete, B_Cidade_Destino},
                                                                 {edNaturezaCarga, B_NaturezaCarga},
                                                                 {edNaturezaCargaAuto, SpeedButton4},
                                                                 {edTransportadora, b_transportadora}};
    for (const auto& [campo, botao] : pares)
        if (campo == Sender && botao->Enabled()) botao->Click();
}

void TF_GerarFrete::b_Entidade_RemetenteClick(ui::Component*) {
    const core::Variant e = notas::Pesquisa(this, gerar_frete::kRemetentes, 2, true);
    if (e.IsNull()) return;
    edRemetente->SetText(e.AsString());
    edRemetenteExit(edRemetente);
}

void TF_GerarFrete::edRemetenteExit(ui::Component*) {
    const double entidade = notas::NumeroOuZero(core::Variant(edRemetente->Text()));
    if (entidade == 0) {
        lbNomeRemetente->SetCaption("");
        lbUFRemetente->SetCaption("");
        return;
    }
    auto q = notas::AbreConsulta(
        "SELECT E.NOME, (SELECT MIN(CI.UF) FROM ORVEX_FIN.CLIENTE C, ORVEX_FIN.CEP CE, ORVEX_FIN.CIDADE CI"
        "                 WHERE C.ID_ENTIDADE = E.ID_ENTIDADE AND CE.CEP = C.CEP AND CI.ID_CIDADE = CE.CODIGO_CIDADE) UF"
        "  FROM ORVEX_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = :E",
        {{"E", core::Variant(entidade)}});
    lbNomeRemetente->SetCaption(q->IsEmpty() ? std::string() : q->FieldByName("NOME").AsString());
    lbUFRemetente->SetCaption(q->IsEmpty() ? std::string() : q->FieldByName("UF").AsString());
}

void TF_GerarFrete::B_Cidade_DestinoClick(ui::Component*) {
    const core::Variant p = notas::Pesquisa(this,
                                            "SELECT ID_PRECO_FRETE \"Código\", COMPLEMENTO_CIDADE \"Descrição\","
                                            "       DECODE(TIPO_FRETE, 1, 'CARNE', 2, 'FARINHA', 3, 'SEBO') \"Tipo Frete\""
                                            "  FROM ORVEX_PEC.PRECO_FRETE WHERE CODIGO_EMPRESA = " +
                                                core::text::ShortestNumber(Empresa()) + " ORDER BY 2, 3",
                                            1, true);
    if (p.IsNull()) return;
    edPrecoFrete->SetText(p.AsString());
    edPrecoFreteExit(edPrecoFrete);
}

void TF_GerarFrete::edPrecoFreteExit(ui::Component*) {
    const double codigo = notas::NumeroOuZero(core::Variant(edPrecoFrete->Text()));
    if (codigo == 0) {
        lbDescricaoPreco->SetCaption("");
        lbTipoFrete->SetCaption("");
        edValorTonelada->SetValue(0);
        tipoPreco_ = 0;
        return;
    }
    auto q = notas::AbreConsulta(
        "SELECT COMPLEMENTO_CIDADE, TIPO_FRETE, VALOR_FRETE FROM ORVEX_PEC.PRECO_FRETE"
        " WHERE ID_PRECO_FRETE = :P AND CODIGO_EMPRESA = :E",
        {{"P", core::Variant(codigo)}, {"E", core::Variant(Empresa())}});
    if (q->IsEmpty() || q->FieldByName("COMPLEMENTO_CIDADE").AsString().empty()) {
        ui::MessageDlg("Código preço frete inválido!", ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
        if (edPrecoFrete->CanFocus()) edPrecoFrete->SetFocus();
        throw core::Abort();
    }
    tipoPreco_ = static_cast<int>(NumGeracao(q->FieldByName("TIPO_FRETE").Value()));
    lbDescricaoPreco->SetCaption(q->FieldByName("COMPLEMENTO_CIDADE").AsString());
    lbTipoFrete->SetCaption(frete_ctrc::NomeTipoFrete(tipoPreco_));
    edValorTonelada->SetValue(NumGeracao(q->FieldByName("VALOR_FRETE").Value()));
}

void TF_GerarFrete::NaturezaCargaClick(ui::Component* Sender) {
    ui::Edit* campo = Sender == SpeedButton4 ? edNaturezaCargaAuto : edNaturezaCarga;
    const core::Variant n = notas::Pesquisa(this,
                                            "SELECT ID_NATUREZA_CARGA \"Código\", DESCRICAO \"Descrição\""
                                            "  FROM ORVEX_PEC.NATUREZA_CARGA WHERE NVL(SITUACAO, 'A') <> 'I' ORDER BY 1",
                                            1, true);
    if (n.IsNull()) return;
    campo->SetText(n.AsString());
    NaturezaCargaExit(campo);
}

void TF_GerarFrete::NaturezaCargaExit(ui::Component* Sender) {
    ui::Edit* campo = Sender == edNaturezaCargaAuto ? edNaturezaCargaAuto : edNaturezaCarga;
    ui::Label* descricao = Sender == edNaturezaCargaAuto ? lbDescricaoNaturezaAuto : lbDescricaoNatureza;
    const double codigo = notas::NumeroOuZero(core::Variant(campo->Text()));
    descricao->SetCaption(
        codigo == 0 ? std::string()
                    : notas::Consulta("SELECT DESCRICAO FROM ORVEX_PEC.NATUREZA_CARGA WHERE ID_NATUREZA_CARGA = :N",
                                      {{"N", core::Variant(codigo)}})
                          .AsString());
}

void TF_GerarFrete::b_transportadoraClick(ui::Component*) {
    const core::Variant t = notas::Pesquisa(this,
                                            "SELECT RAZAO_SOCIAL \"Razão Social\", SEQUENCIAL_TRANSPORTADORA \"Código\""
                                            "  FROM ORVEX_VEN.TRANSPORTADORA WHERE ACEITA_OBS_SUBCONTRATO = 1 ORDER BY 1",
                                            2, true);
    if (t.IsNull()) return;
    edTransportadora->SetText(t.AsString());
    edTransportadoraExit(edTransportadora);
}

void TF_GerarFrete::edTransportadoraExit(ui::Component*) {
    const std::string codigo = edTransportadora->Text();
    aceitaObsSubcontrato_ = -1;
    if (codigo.empty() || codigo == "0") {
        lbNomeTransportadora->SetCaption("");
        return;
    }
    double numero = 0;
    if (!core::text::TryStrToFloat(codigo, numero)) {
        lbNomeTransportadora->SetCaption("");
        return;
    }
    auto q = notas::AbreConsulta(
        "SELECT /*PRG#6631*/ RAZAO_SOCIAL, NVL(ACEITA_OBS_SUBCONTRATO, 0) ACEITA_OBS_SUBCONTRATO"
        "  FROM ORVEX_VEN.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = :T",
        {{"T", core::Variant(numero)}});
    if (q->IsEmpty()) return;
    lbNomeTransportadora->SetCaption(q->FieldByName("RAZAO_SOCIAL").AsString());
    aceitaObsSubcontrato_ = NumGeracao(q->FieldByName("ACEITA_OBS_SUBCONTRATO").Value());
}

// ---- observations

void TF_GerarFrete::B_InsereObservacaoClick(ui::Component*) {
    const std::string padrao = notas::Consulta("SELECT OBSERVACAO_CTRC FROM ORVEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E",
                                               {{"E", core::Variant(Empresa())}})
                                   .AsString();
    if (padrao.empty()) {
        ui::MessageDlg("Observação não cadastrada", ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
        return;
    }
    Memo1->SetText(padrao);
}

void TF_GerarFrete::SpeedButton2Click(ui::Component*) {
    const std::string codigo = edTransportadora->Text();
    if (codigo.empty() || codigo == "0") {
        ui::MessageDlg("Informe a Transportadora!", ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
        if (edTransportadora->CanFocus()) edTransportadora->SetFocus();
        return;
    }
    if (aceitaObsSubcontrato_ == 0) {
        ui::MessageDlg("Observação não permitida para esta Transportadora! ", ui::MsgDlgType::mtInformation, ui::mbOK,
                       &ModuleApplication());
        if (edTransportadora->CanFocus()) edTransportadora->SetFocus();
        return;
    }
    auto v = notas::AbreConsulta(
        "SELECT MARCA_VEICULO, PLACA_VEICULO, UF_PLACA FROM ORVEX_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
        {{"R", core::Variant(contexto_.sequencial_romaneio)}});
    auto campo = [&](const char* c) { return v->IsEmpty() ? std::string() : v->FieldByName(c).AsString(); };
    Memo1->SetText(frete_ctrc::ObservacaoTransporteSubcontratado(Memo1->Text(), lbNomeTransportadora->Caption(),
                                                                 campo("MARCA_VEICULO"), campo("PLACA_VEICULO"),
                                                                 campo("UF_PLACA")));
}

// ---- generation

int TF_GerarFrete::TipoFrete() const {
    if (automatico) return rgTipoFrete->ItemIndex() + 1;
    return tipoPreco_ >= 1 && tipoPreco_ <= 3 ? tipoPreco_ : 1;
}

void TF_GerarFrete::SpeedButton1Click(ui::Component*) {
    // A carrier left empty is asked for, not sent as a failed conversion.
    double transportadora = 0;
    if (!core::text::TryStrToFloat(edTransportadora->Text(), transportadora)) {
        ui::MessageDlg("Informe a Transportadora!", ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
        if (edTransportadora->CanFocus()) edTransportadora->SetFocus();
        throw core::Abort();
    }
    db::Query& notas = *contexto_.notas;
    ui::BookmarkList& marcadas = contexto_.grade->SelectedRows();
    LimpaClausulaIn(1);
    const db::Bookmark volta = notas.GetBookmark();
    for (int i = 0; i < marcadas.Count(); ++i) {
        notas.GotoBookmark(marcadas.Items(i));
        InsereClausulaIn(1, notas.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    }
    notas.GotoBookmark(volta);
    auto numero = [](const std::string& t) {
        double v = 0;
        return core::text::TryStrToFloat(t, v) ? core::Variant(v) : core::Variant();
    };
    const std::string natureza = automatico ? edNaturezaCargaAuto->Text() : edNaturezaCarga->Text();
    notas::Executa(
        "begin orvex_pec.pkg_frete_ctrc.gerar_frete(:sequencial_romaneio, :id_entidade_remetente, :id_preco_frete,"
        " :id_natureza_carga, :quem_paga, :observacao, :sequencial_transportadora, :considerar_peso, :valor_frete,"
        " :peso_nota, :tipo_frete); commit; end;",
        {{"sequencial_romaneio", core::Variant(contexto_.sequencial_romaneio)},
         {"id_entidade_remetente", numero(edRemetente->Text())},
         {"id_preco_frete", numero(edPrecoFrete->Text())},
         {"id_natureza_carga", numero(natureza)},
         {"quem_paga", core::Variant(static_cast<double>(rgQuemPaga->ItemIndex() == 0 ? 0 : 1))},
         {"observacao", core::Variant(Memo1->Text())},
         {"sequencial_transportadora", core::Variant(transportadora)},
         {"considerar_peso", core::Variant(edConsiderarPeso->Value())},
         {"valor_frete", core::Variant(edValorTonelada->Value())},
         {"peso_nota", core::Variant(edPesoNotas->Value())},
         {"tipo_frete", core::Variant(static_cast<double>(TipoFrete()))}});
    gerado = true;
    if (abreLista) abreLista();
    Close();
}

// ---- entries of the narrow header

bool AbreGerarFrete(ui::Component* owner, const ContextoGeracaoFrete& contexto) {
    auto* janela = ui::Create<TF_GerarFrete>(owner, contexto);
    bool gerado = false;
    try {
        janela->ShowModal();
        gerado = janela->gerado;
    } catch (...) {
        janela->Free();
        throw;
    }
    janela->Free();
    return gerado;
}

void AbreFretesRomaneio(ui::Component* owner, double sequencialRomaneio) {
    auto primeiro = notas::AbreConsulta(
        "SELECT /*PRG#8372*/ F.CODIGO_EMPRESA, F.DATA_EMISSAO FROM ORVEX_PEC.FRETE_CTRC F, ORVEX_MAT.NOTA_SAIDA N"
        " WHERE N.SEQUENCIAL_NOTA_SAIDA = F.SEQUENCIAL_NOTA_SAIDA AND N.SEQUENCIAL_ROMANEIO = :R"
        " ORDER BY F.DATA_EMISSAO, F.ID_FRETE_CTRC",
        {{"R", core::Variant(sequencialRomaneio)}});
    auto* lista = ui::Create<TF_Fretes_CTRC>(owner);
    try {
        lista->editar_frete = true;
        db::Query& q = *lista->Q_Fretes;
        // The outer condition goes after the outer select, before the list's order.
        std::string sql = q.SQL().Text();
        const size_t fecha = sql.rfind(')');
        const size_t ordem = sql.rfind("ORDER BY");
        const size_t onde = ordem != std::string::npos && (fecha == std::string::npos || ordem > fecha) ? ordem : sql.size();
        sql.insert(onde, "\nWHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO \n");
        q.SetSQLText(sql);
        // set first: the state boxes' clicks below read the list again
        q.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(sequencialRomaneio);
        const core::DateTime hoje(std::floor(DataServidor().Value()));
        const core::Variant empresa = primeiro->IsEmpty() ? RetornaEmpresa() : primeiro->FieldByName("CODIGO_EMPRESA").Value();
        const core::DateTime inicio = primeiro->IsEmpty() ? hoje : primeiro->FieldByName("DATA_EMISSAO").AsDateTime();
        lista->Q_Empresa->Close();
        lista->Q_Empresa->Open();
        lista->DBLookupComboBox1->SetKeyValue(empresa);
        lista->DataInicial->SetDate(inicio);
        lista->DataFinal->SetDate(hoje);
        for (ui::CheckBox* c : {lista->cbPendentes, lista->cbImpressos, lista->cbCancelados}) c->SetChecked(true);
        q.ParamByName("Pendentes").SetAsString("P");
        q.ParamByName("Impressos").SetAsString("I");
        q.ParamByName("Cancelados").SetAsString("C");
        q.ParamByName("EMPRESA").SetValue(empresa);
        q.ParamByName("DATA_INICIAL").SetAsDateTime(inicio);
        q.ParamByName("DATA_FINAL").SetAsDateTime(hoje);
        q.Close();
        q.Open();
        lista->ShowModal();
    } catch (...) {
        lista->Free();
        throw;
    }
    lista->Free();
}
