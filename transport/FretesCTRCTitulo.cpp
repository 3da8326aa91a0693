#include "transport/FretesCTRCTitulo.h"

#include <cmath>

#include "framework/Consultas.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"
#include "transport/EditorFreteCTRC.h"
#include "transport/FretesCTRCTitulo.form.h"
#include "transport/ListaFretesCTRC.h"

TF_Fretes_CTRC_Titulo* F_Fretes_CTRC_Titulo = nullptr;

namespace fretes_titulo {

std::string TextoTitulo(const core::Variant& v) { return v.IsNull() ? std::string() : v.AsString(); }
std::string Numero(double v) { return core::text::ShortestNumber(v); }

void Avisa(const std::string& texto) {
    ui::MessageDlg(texto, ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
}

}  // namespace fretes_titulo

using fretes_titulo::TextoTitulo;

const ui::HandlerTable& TF_Fretes_CTRC_Titulo::Handlers() {
    return forms::FretesCTRCTituloHandlers<TF_Fretes_CTRC_Titulo>(&TFilter::Handlers());
}

TF_Fretes_CTRC_Titulo::TF_Fretes_CTRC_Titulo(ui::Component* owner, ListaFretesCTRC& lista, bool coligada,
                                             bool terceiros)
    : TFilter(owner), lista_(lista), coligada_(coligada), terceiros_(terceiros) {
    forms::LoadFretesCTRCTitulo(*this, &Handlers());
    F_Fretes_CTRC_Titulo = this;
}

TF_Fretes_CTRC_Titulo::~TF_Fretes_CTRC_Titulo() {
    if (F_Fretes_CTRC_Titulo == this) F_Fretes_CTRC_Titulo = nullptr;
}

bool TF_Fretes_CTRC_Titulo::IncluiTituloPagar() const {
    return Q_NaturezaCarga->Active() && !Q_NaturezaCarga->IsEmpty() &&
           notas::NumeroOuZero(Q_NaturezaCarga->FieldByName("INCLUI_TITULO_PAGAR").Value()) == 1;
}

// ---- opening

void TF_Fretes_CTRC_Titulo::FormShow(ui::Component*) {
    plano_contas_unificado = static_cast<int>(notas::NumeroOuZero(RetornaConfig("PLANO_CONTAS_UNIFICADO")));
    lbEmpenhoReceber->SetCaption(plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");
    PropoeParametros();
    FixaPelaNatureza();
    SaiObjetoCusto(edObjetoCusto, lbDescObjetoCusto);
    SaiObjetoCusto(edObjetoCustoReceber, lbDescObjetoCustoReceber);
    SaiEspecie();
    SaiEmpenho(true);
    SaiEmpenho(false);
    MostraGrupos();
}

void TF_Fretes_CTRC_Titulo::PropoeParametros() {
    const core::Variant empresa(lista_.EmpresaEscolhida());
    auto p = notas::AbreConsulta(
        "SELECT /*PRG#6758*/ OBJETO_CUSTO_RECEBER_FRETE, ESPECIE_COBRANCA_FRETE, EMPENHO_RECEBER_DE_FRETE,"
        "       EMPENHO_RECEBER_FE_FRETE, EMPENHO_FRETE FROM ORVEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA",
        {{"EMPRESA", empresa}});
    if (p->IsEmpty()) return;
    edObjetoCustoReceber->SetText(TextoTitulo(p->FieldByName("OBJETO_CUSTO_RECEBER_FRETE").Value()));
    edEspecie->SetText(TextoTitulo(p->FieldByName("ESPECIE_COBRANCA_FRETE").Value()));
    deVencimentoReceber->SetDate(lista_.DadosTitulo().vencimento_receber);
    edEmpenhoPagar->SetText(TextoTitulo(p->FieldByName("EMPENHO_FRETE").Value()));
    db::Query& frete = lista_.Fretes();
    auto r = notas::AbreConsulta(
        "SELECT /*PRG#6758*/ ER.CODIGO_REGIAO_UF FROM ORVEX_VEN.ENTIDADE R, ORVEX_VEN.ENTIDADE D,"
        "       ORVEX_MAT.ESTADO ER, ORVEX_MAT.ESTADO ED"
        " WHERE R.ID_ENTIDADE = :REMETENTE AND D.ID_ENTIDADE = :DESTINATARIO AND ER.UF = R.UF AND ED.UF = D.UF",
        {{"REMETENTE", frete.FieldByName("ID_ENTIDADE_REMETENTE").Value()},
         {"DESTINATARIO", frete.FieldByName("ID_ENTIDADE_DESTINATARIO").Value()}});
    if (r->IsEmpty()) return;
    const bool dentro = r->FieldByName("CODIGO_REGIAO_UF").AsString() == "DE";
    edEmpenhoReceber->SetText(
        TextoTitulo(p->FieldByName(dentro ? "EMPENHO_RECEBER_DE_FRETE" : "EMPENHO_RECEBER_FE_FRETE").Value()));
}

void TF_Fretes_CTRC_Titulo::Trava(ui::Edit* campo, ui::Control* botao, bool travado) {
    campo->SetEnabled(!travado);
    campo->SetColor(travado ? ui::clMenu : ui::clWindow);
    botao->SetEnabled(!travado);
}

// A code the bill's cargo nature fixes is written and locked.
void TF_Fretes_CTRC_Titulo::FixaPelaNatureza() {
    Q_NaturezaCarga->Close();
    Q_NaturezaCarga->ParamByName("ID_NATUREZA_CARGA").SetValue(lista_.Fretes().FieldByName("ID_NATUREZA_CARGA").Value());
    Q_NaturezaCarga->Open();
    struct Fixo {
        const char* coluna;
        ui::Edit* campo;
        ui::Control* botao;
        bool* marca;
    };
    const Fixo fixos[] = {{"CODIGO_EMPENHO_PAGAR", edEmpenhoPagar, bEmpenhoPagar, nullptr},
                          {"OBJETO_CUSTO_PAGAR", edObjetoCusto, bObjetoCusto, &fixoObjetoPagar_},
                          {"CODIGO_EMPENHO_RECEBER", edEmpenhoReceber, bEmpenhoReceber, nullptr},
                          {"OBJETO_CUSTO_RECEBER", edObjetoCustoReceber, bObjetoCustoReceber, &fixoObjetoReceber_}};
    for (const Fixo& f : fixos) {
        const core::Variant v = Q_NaturezaCarga->IsEmpty() ? core::Variant() : Q_NaturezaCarga->FieldByName(f.coluna).Value();
        if (!v.IsNull()) f.campo->SetText(v.AsString());
        Trava(f.campo, f.botao, !v.IsNull());
        if (f.marca) *f.marca = !v.IsNull();
    }
}

void TF_Fretes_CTRC_Titulo::MostraGrupos() {
    const bool G = notas::NumeroOuZero(RetornaConfig("GERAR_TITULO_FRETE_CTRC")) == 1;
    if (G || coligada_) {
        const bool inclui = IncluiTituloPagar();
        gbPagar->SetVisible(inclui);
        SetHeight(inclui ? 399 : 242);
        if (G) {
            gbReceber->SetVisible(true);
            deVencimentoPagar->SetVisible(true);
            lbdeVencimentoPagar->SetVisible(true);
            deVencimentoPagar->SetDate(lista_.DadosTitulo().vencimento_pagar);
            gbPagar->SetCaption("Título a Pagar");
        } else {
            gbReceber->SetVisible(false);
            deVencimentoPagar->SetVisible(false);
            lbdeVencimentoPagar->SetVisible(false);
            gbPagar->SetCaption("Nota de Entrada");
            SetHeight(242);
        }
    }
    if (terceiros_) {
        gbPagar->SetVisible(false);
        gbReceber->SetVisible(true);
        SetHeight(239);
    }
}

// ---- code fields

void TF_Fretes_CTRC_Titulo::SaiObjetoCusto(ui::Edit* campo, ui::Label* descricao) {
    if (campo->Text().empty()) return;
    const core::Variant d = notas::Consulta(
        "SELECT DESCRICAO FROM ORVEX_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :C",
        {{"C", core::Variant(notas::NumeroOuZero(core::Variant(campo->Text())))}});
    if (d.IsNull()) campo->SetText("");
    descricao->SetCaption(TextoTitulo(d));
}

void TF_Fretes_CTRC_Titulo::SaiEspecie() {
    if (edEspecie->Text().empty()) return;
    const core::Variant d = notas::Consulta(
        "SELECT DESCRICAO FROM ORVEX_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :C",
        {{"C", core::Variant(notas::NumeroOuZero(core::Variant(edEspecie->Text())))}});
    if (d.IsNull()) edEspecie->SetText("");
    lbDescEspecie->SetCaption(TextoTitulo(d));
}

// A known budget code shows its account's state; an unknown one is emptied and, empty, no
// longer runs the account checks.
void TF_Fretes_CTRC_Titulo::SaiEmpenho(bool pagar) {
    ui::Edit* campo = pagar ? edEmpenhoPagar : edEmpenhoReceber;
    ui::Label* descricao = pagar ? lbDescEmpenhoPagar : lbDescEmpenhoReceber;
    if (campo->Text().empty()) return;
    const double codigo = notas::NumeroOuZero(core::Variant(campo->Text()));
    const core::Variant d = notas::Consulta("SELECT DESCRICAO FROM ORVEX_GER.EMPENHO WHERE CODIGO_EMPENHO = :C",
                                            {{"C", core::Variant(codigo)}});
    descricao->SetCaption(TextoTitulo(d));
    if (d.IsNull()) {
        campo->SetText("");
        return;
    }
    if (plano_contas_unificado == 1) verifica_conta_contabil(pagar ? "P" : "R", codigo);
    const core::Variant empresa(lista_.EmpresaEscolhida());
    std::unique_ptr<db::Query> estado;
    if (plano_contas_unificado != 0) {
        estado = notas::AbreConsulta(
            "SELECT /*PRG#6758*/ E.ATIVO, E.TIPO_EMPENHO_FINANCEIRO FROM ORVEX_GER.EMPENHO E, ORVEX_FIS.CONTA_CONTABIL CC"
            " WHERE E.CODIGO_EMPENHO = :C AND CC.CONTA = TO_CHAR(E.CODIGO_EMPENHO)"
            "   AND (CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN"
            "        (SELECT F.CODIGO_EMPRESA FROM ORVEX_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))"
            "   AND ORVEX_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0",
            {{"C", core::Variant(codigo)}, {"EMPRESA", empresa}});
    } else {
        estado = notas::AbreConsulta(
            "SELECT /*PRG#6758*/ ATIVO, TIPO_EMPENHO_FINANCEIRO FROM ORVEX_GER.EMPENHO WHERE CODIGO_EMPENHO = :C",
            {{"C", core::Variant(codigo)}});
    }
    const bool vazio = estado->IsEmpty();
    const double ativo = vazio ? 0 : notas::NumeroOuZero(estado->FieldByName("ATIVO").Value());
    const double financeiro = vazio ? 0 : notas::NumeroOuZero(estado->FieldByName("TIPO_EMPENHO_FINANCEIRO").Value());
    const bool conta = plano_contas_unificado != 0;
    bool avisou = false;
    if (ativo == 0) {
        fretes_titulo::Avisa(conta ? "Conta Contábil Desativada!!" : "Empenho Desativado!!");
        avisou = true;
    }
    if (financeiro == 0) {
        fretes_titulo::Avisa(conta ? "Conta Contábil não ativada para Financeiro!!" : "Empenho não ativado para Financeiro!!");
        avisou = true;
    }
    if (avisou && campo->CanFocus()) campo->SetFocus();
}

void TF_Fretes_CTRC_Titulo::verifica_conta_contabil(const std::string& tipo, double codigo_empenho) {
    const bool pagar = tipo == "P";
    if (pagar ? fixoObjetoPagar_ : fixoObjetoReceber_) return;
    ui::Edit* campo = pagar ? edObjetoCusto : edObjetoCustoReceber;
    ui::Label* descricao = pagar ? lbDescObjetoCusto : lbDescObjetoCustoReceber;
    ui::Control* botao = pagar ? static_cast<ui::Control*>(bObjetoCusto) : bObjetoCustoReceber;
    db::Query& c = *Q_ContaContabil;
    c.Close();
    c.ParamByName("CODIGO_EMPENHO").SetAsFloat(codigo_empenho);
    c.ParamByName("CODIGO_EMPRESA").SetAsFloat(lista_.EmpresaEscolhida());
    c.Open();
    const double centro = c.IsEmpty() ? 0 : notas::NumeroOuZero(c.FieldByName("POSSUI_CENTRO_CUSTO").Value());
    const double objetos = c.IsEmpty() ? 0 : notas::NumeroOuZero(c.FieldByName("POSSUI_OBJETO_CUSTO").Value());
    if (centro == 1 && objetos == 1) {
        campo->SetText(TextoTitulo(c.FieldByName("CODIGO_OBJETO_CUSTO").Value()));
        descricao->SetCaption(TextoTitulo(c.FieldByName("DESCRICAO").Value()));
        campo->SetReadOnly(true);
        botao->SetEnabled(false);
    } else if (centro != 0) {
        campo->SetReadOnly(false);
        botao->SetEnabled(true);
    } else {
        campo->SetText("");
        descricao->SetCaption("");
        campo->SetReadOnly(true);
        botao->SetEnabled(false);
    }
}

void TF_Fretes_CTRC_Titulo::CodigoExit(ui::Component* Sender) {
    if (Sender == edObjetoCusto) SaiObjetoCusto(edObjetoCusto, lbDescObjetoCusto);
    else if (Sender == edObjetoCustoReceber) SaiObjetoCusto(edObjetoCustoReceber, lbDescObjetoCustoReceber);
    else if (Sender == edEspecie) SaiEspecie();
    else if (Sender == edEmpenhoPagar) SaiEmpenho(true);
    else if (Sender == edEmpenhoReceber) SaiEmpenho(false);
}

void TF_Fretes_CTRC_Titulo::CodigoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState) {
    if (Key != ui::VK_F3) return;
    const std::pair<ui::Component*, ui::SpeedButton*> pares[] = {{edObjetoCusto, bObjetoCusto},
                                                                 {edObjetoCustoReceber, bObjetoCustoReceber},
                                                                 {edEspecie, bEspecie},
                                                                 {edEmpenhoPagar, bEmpenhoPagar},
                                                                 {edEmpenhoReceber, bEmpenhoReceber}};
    for (const auto& [campo, botao] : pares)
        if (campo == Sender && botao->Enabled()) botao->Click();
}

// The lookups' statements carry only numbers the program holds (company, account).
void TF_Fretes_CTRC_Titulo::PesquisaClick(ui::Component* Sender) {
    const std::string empresa = fretes_titulo::Numero(lista_.EmpresaEscolhida());
    ui::Edit* campo = nullptr;
    core::Variant escolha;
    if (Sender == bObjetoCusto || Sender == bObjetoCustoReceber) {
        const bool pagar = Sender == bObjetoCusto;
        campo = pagar ? edObjetoCusto : edObjetoCustoReceber;
        std::string filtro;
        if (plano_contas_unificado == 1) {
            ui::Edit* empenho = pagar ? edEmpenhoPagar : edEmpenhoReceber;
            verifica_conta_contabil(pagar ? "P" : "R", notas::NumeroOuZero(core::Variant(empenho->Text())));
            db::Query& c = *Q_ContaContabil;
            if (!c.IsEmpty() && notas::NumeroOuZero(c.FieldByName("POSSUI_OBJETO_CUSTO").Value()) > 1)
                filtro = " AND CODIGO_OBJETO_CUSTO IN (SELECT X.CODIGO_OBJETO_CUSTO FROM ORVEX_FIS.CONTA_CONTABIL_OBJETO_CUSTO X"
                         " WHERE X.CODIGO_CONTA_CONTABIL = " +
                         fretes_titulo::Numero(notas::NumeroOuZero(c.FieldByName("CODIGO_CONTA_CONTABIL").Value())) + ")";
        }
        escolha = notas::Pesquisa(this,
                                  "SELECT CODIGO_OBJETO_CUSTO \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_GER.OBJETO_CUSTO"
                                  " WHERE ATIVO = 1" + filtro,
                                  1, true);
    } else if (Sender == bEspecie) {
        campo = edEspecie;
        escolha = notas::Pesquisa(
            this, "SELECT ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_FIN.ESPECIE_COBRANCA", 1, true);
    } else {
        campo = Sender == bEmpenhoPagar ? edEmpenhoPagar : edEmpenhoReceber;
        std::string filtro;
        if (plano_contas_unificado == 1)
            filtro = " AND EXISTS (SELECT 1 FROM ORVEX_FIS.CONTA_CONTABIL CC WHERE CC.CONTA = TO_CHAR(E.CODIGO_EMPENHO)"
                     "   AND (CC.CODIGO_EMPRESA = " + empresa +
                     " OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ORVEX_FIS.FILIAL F"
                     " WHERE F.CODIGO_EMPRESA_FILIAL = " + empresa +
                     ")) AND ORVEX_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0)";
        escolha = notas::Pesquisa(this,
                                  "SELECT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\""
                                  "  FROM ORVEX_GER.EMPENHO E, ORVEX_GER.GRUPO_EMPENHO G"
                                  " WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('R', 'I')"
                                  "   AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1" + filtro + " ORDER BY 2",
                                  2, true);
    }
    if (escolha.IsNull()) return;
    campo->SetText(escolha.AsString());
    CodigoExit(campo);
}

// A due date before the server's day is flagged; today is a valid due date at any hour.
void TF_Fretes_CTRC_Titulo::VencimentoExit(ui::Component* Sender) {
    auto* data = dynamic_cast<ui::DateEdit*>(Sender);
    if (!data || data->IsEmpty()) return;
    if (data->Date().Value() < std::floor(DataServidor().Value())) {
        ui::MessageDlg("Data Inválida para o Vencimento", ui::MsgDlgType::mtInformation, ui::mbOK, &ModuleApplication());
        if (data->CanFocus()) data->SetFocus();
    }
}

// ---- OK and cancel

void TF_Fretes_CTRC_Titulo::B_OKClick(ui::Component* Sender) {
    DadosTituloFrete& t = lista_.DadosTitulo();
    t.objeto_custo = edObjetoCusto->Text();
    t.observacao = mObservacao->Text();
    t.observacao_receber = mObservacaoReceber->Text();
    t.vencimento_pagar = deVencimentoPagar->Date();
    t.objeto_custo_receber = edObjetoCustoReceber->Text();
    t.especie_cobranca_receber = edEspecie->Text();
    t.vencimento_receber = deVencimentoReceber->Date();
    t.empenho_receber = edEmpenhoReceber->Text();
    t.empenho_pagar = edEmpenhoPagar->Text();
    confirmado = true;
    TFilter::B_OKClick(Sender);
    SetModalResult(ui::mrOk);
}

void TF_Fretes_CTRC_Titulo::B_CancelaClick(ui::Component* Sender) {
    confirmado = false;
    TFilter::B_CancelaClick(Sender);
    SetModalResult(ui::mrCancel);
}

bool AbreTituloFreteCTRC(ListaFretesCTRC& lista, ui::Component* owner, bool coligada, bool terceiros,
                         bool& incluiTituloPagar) {
    auto* dialogo = ui::Create<TF_Fretes_CTRC_Titulo>(owner, lista, coligada, terceiros);
    bool ok = false;
    try {
        dialogo->ShowModal();
        ok = dialogo->confirmado;
        incluiTituloPagar = dialogo->IncluiTituloPagar();
    } catch (...) {
        dialogo->Free();
        throw;
    }
    dialogo->Free();
    return ok;
}
