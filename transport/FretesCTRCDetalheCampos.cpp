// The bill editor's lookups and the exits of its party, city, carrier, driver and tax fields.
#include <string>

#include "framework/Consultas.h"
#include "framework/Modulo.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "transport/FretesCTRCDetalhe.h"
#include "transport/ListaFretesCTRC.h"

namespace fretes_detalhe_campos {

double NumCampos(const db::Field& f) { return f.IsNull() ? 0.0 : f.AsFloat(); }

// A code spliced into a lookup's statement is a number the program holds, never typed text.
std::string NumeroCampos(double v) { return core::text::ShortestNumber(v); }

// The entities the current database user's entity set-up lets them see.
const char* const kEntidades =
    "SELECT DISTINCT E.ID_ENTIDADE \"Entidade\", E.NOME \"Razão Social\", E.NOME \"Fantasia\", E.CPF_CNPJ \"CPF / CNPJ\""
    "  FROM ORVEX_VEN.ENTIDADE E, ORVEX_VEN.RELACIONAMENTO_ENTIDADE R"
    " WHERE R.ID_ENTIDADE = E.ID_ENTIDADE"
    "   AND R.ID_TIPO_ENTIDADE IN (SELECT I.ID_TIPO_ENTIDADE FROM ORVEX_VEN.ITEM_SETUP_ENTIDADE I,"
    "                                     ORVEX_VEN.SETUP_ENTIDADE S"
    "                               WHERE S.ID_SETUP_ENTIDADE = I.ID_SETUP_ENTIDADE AND S.USERNAME = USER)"
    " ORDER BY 2";

}  // namespace fretes_detalhe_campos

using fretes_detalhe_campos::NumCampos;
using fretes_detalhe_campos::NumeroCampos;

// A chosen value goes into the field and the field's exit runs at once.
void TF_Fretes_CTRC_Detalhe::Pesquisa(ui::WinControl* campo, const char* coluna, const core::Variant& valor) {
    if (valor.IsNull()) return;
    Escreve(coluna, valor);
    if (campo->OnExit) campo->OnExit(campo);
}

// ---- parties

void TF_Fretes_CTRC_Detalhe::EntidadeClick(ui::Component* Sender) {
    const core::Variant e = notas::Pesquisa(this, fretes_detalhe_campos::kEntidades, 1, true);
    if (Sender == b_Entidade_Remetente) Pesquisa(edRemetente, "ID_ENTIDADE_REMETENTE", e);
    else if (Sender == b_Entidade_Destinatario) Pesquisa(edDestinatario, "ID_ENTIDADE_DESTINATARIO", e);
    else Pesquisa(edConsignatario, "ID_ENTIDADE_CONSIGNATARIO", e);
}

namespace fretes_detalhe_campos {

struct EntidadeLida {
    bool existe = false;
    std::string nome, endereco, cidade, uf, cnpj, inscricao, tipo;
};

EntidadeLida LeEntidade(const core::Variant& id) {
    EntidadeLida e;
    if (id.IsNull()) return e;
    auto q = notas::AbreConsulta(
        "SELECT NOME, DECODE(ENDERECO, NULL, NULL, ENDERECO || ' ' || NUMERO) ENDERECO, CIDADE, UF, CPF_CNPJ,"
        "       RG_INSCRICAO, TIPO_ENTIDADE FROM ORVEX_VEN.ENTIDADE WHERE ID_ENTIDADE = :ID",
        {{"ID", id}});
    if (q->IsEmpty()) return e;
    e.existe = true;
    e.nome = q->FieldByName("NOME").AsString();
    e.endereco = q->FieldByName("ENDERECO").AsString();
    e.cidade = q->FieldByName("CIDADE").AsString();
    e.uf = q->FieldByName("UF").AsString();
    e.cnpj = q->FieldByName("CPF_CNPJ").AsString();
    e.inscricao = q->FieldByName("RG_INSCRICAO").AsString();
    e.tipo = q->FieldByName("TIPO_ENTIDADE").AsString();
    return e;
}

// The party's stored value, to tell a re-chosen party from another one.
bool Mudou(const db::Field& f) {
    const core::Variant antigo = f.OldValue();
    return antigo.IsNull() || f.IsNull() || antigo.AsString() != f.AsString();
}

}  // namespace fretes_detalhe_campos

void TF_Fretes_CTRC_Detalhe::EntidadeRemetenteExit(ui::Component*) {
    const auto e = fretes_detalhe_campos::LeEntidade(Frete().FieldByName("ID_ENTIDADE_REMETENTE").Value());
    lbNomeRemetente->SetCaption(e.nome);
    lbEnderecoRemetente->SetCaption(e.endereco);
    lbCidadeRemetente->SetCaption(e.cidade);
    lbUFRemetente->SetCaption(e.uf);
    lbCnpjRemetente->SetCaption(e.cnpj);
    lbInscricaoRemetente->SetCaption(e.inscricao);
}

void TF_Fretes_CTRC_Detalhe::EntidadeDestinatarioExit(ui::Component*) {
    db::DataSet& d = Frete();
    const db::Field& campo = d.FieldByName("ID_ENTIDADE_DESTINATARIO");
    const auto e = fretes_detalhe_campos::LeEntidade(campo.Value());
    lbNomeDestinatario->SetCaption(e.nome);
    if (e.existe && notas::EmEdicao(d) &&
        (d.State() == db::DataSetState::Insert || fretes_detalhe_campos::Mudou(campo))) {
        d.FieldByName("ENDERECO_DESTINATARIO").SetAsString(e.endereco);
        d.FieldByName("CIDADE_DESTINATARIO").SetAsString(e.cidade);
        d.FieldByName("UF_DESTINATARIO").SetAsString(e.uf);
    }
    lbCnpjDestinatario->SetCaption(e.cnpj);
    lbInscricaoDestinatario->SetCaption(e.inscricao);
    const bool editavel = e.tipo == "E";
    for (ui::DBEdit* c : {edEnderecoDestinatario, edCidadeDestinatario, edUFDestinatario}) c->SetReadOnly(!editavel);
}

void TF_Fretes_CTRC_Detalhe::EntidadeConsignatarioExit(ui::Component*) {
    db::DataSet& d = Frete();
    const db::Field& campo = d.FieldByName("ID_ENTIDADE_CONSIGNATARIO");
    const auto e = fretes_detalhe_campos::LeEntidade(campo.Value());
    if (!e.existe || !notas::EmEdicao(d)) return;
    d.FieldByName("NOME_CONSIGNATARIO").SetAsString(e.nome);
    if (d.State() == db::DataSetState::Insert || fretes_detalhe_campos::Mudou(campo)) {
        d.FieldByName("ENDERECO_CONSIGNATARIO").SetAsString(e.endereco);
        d.FieldByName("CIDADE_CONSIGNATARIO").SetAsString(e.cidade);
        d.FieldByName("UF_CONSIGNATARIO").SetAsString(e.uf);
    }
    d.FieldByName("CPF_CNPJ_CONSIGNATARIO").SetAsString(e.cnpj);
    d.FieldByName("RG_INSC_CONSIGNATARIO").SetAsString(e.inscricao);
}

// ---- rural properties

void TF_Fretes_CTRC_Detalhe::PropriedadeRuralClick(ui::Component* Sender) {
    const bool remetente = Sender == cbRuralRemetente;
    const char* coluna = remetente ? "PROPRIEDADE_RURAL_REMETENTE" : "PROPRIEDADE_RURAL_DESTINATARIO";
    const bool marcado = NumCampos(Frete().FieldByName(coluna)) == 1;
    ui::DBEdit* campo = remetente ? edPropriedadeRemetente : edPropriedadeDestinatario;
    ui::SpeedButton* botao = remetente ? B_PropriedadeRemet : B_PropriedadeDest;
    campo->SetVisible(marcado);
    botao->SetVisible(marcado);
    (remetente ? lbPropriedadeRemetente : lbPropriedadeDestinatario)->SetVisible(marcado);
    if (!marcado && notas::EmEdicao(Frete()))
        Frete().FieldByName(remetente ? "ID_PROPRIEDADE_REMETENTE" : "ID_PROPRIEDADE_DESTINATARIO").Clear();
}

void TF_Fretes_CTRC_Detalhe::EscolhePropriedadeClick(ui::Component* Sender) { EscolhePropriedade(Sender); }

void TF_Fretes_CTRC_Detalhe::EscolhePropriedade(ui::Component* Sender) {
    const bool remetente = Sender == B_PropriedadeRemet;
    const double entidade =
        NumCampos(Frete().FieldByName(remetente ? "ID_ENTIDADE_REMETENTE" : "ID_ENTIDADE_DESTINATARIO"));
    const core::Variant id = notas::Pesquisa(
        this,
        "SELECT P.DESCRICAO \"Propriedade\", C.DESCRICAO \"Cidade\", C.UF \"UF\", P.ID_PROPRIEDADE_RURAL"
        "  FROM ORVEX_PEC.PROPRIEDADE_RURAL P, ORVEX_FIN.CEP CE, ORVEX_FIN.CIDADE C"
        " WHERE P.ID_ENTIDADE = " + NumeroCampos(entidade) +
            " AND CE.CEP (+) = P.CEP AND C.ID_CIDADE (+) = CE.CODIGO_CIDADE ORDER BY 1, 2",
        4, true);
    if (remetente) Pesquisa(edPropriedadeRemetente, "ID_PROPRIEDADE_REMETENTE", id);
    else Pesquisa(edPropriedadeDestinatario, "ID_PROPRIEDADE_DESTINATARIO", id);
}

namespace fretes_detalhe_campos {

struct PropriedadeLida {
    bool existe = false;
    std::string nome, cidade, uf, inscricao, cnpj;
};

PropriedadeLida LePropriedade(const core::Variant& id) {
    PropriedadeLida p;
    if (id.IsNull()) return p;
    auto q = notas::AbreConsulta(
        "SELECT P.DESCRICAO NOME, C.DESCRICAO CIDADE, C.UF, P.INSCRICAO_PRODUTOR, P.CNPJ_PROPRIEDADE CPF_CNPJ"
        "  FROM ORVEX_PEC.PROPRIEDADE_RURAL P, ORVEX_FIN.CEP CE, ORVEX_FIN.CIDADE C"
        " WHERE P.ID_PROPRIEDADE_RURAL = :ID AND CE.CEP (+) = P.CEP AND C.ID_CIDADE (+) = CE.CODIGO_CIDADE",
        {{"ID", id}});
    if (q->IsEmpty()) return p;
    p.existe = true;
    p.nome = q->FieldByName("NOME").AsString();
    p.cidade = q->FieldByName("CIDADE").AsString();
    p.uf = q->FieldByName("UF").AsString();
    p.inscricao = q->FieldByName("INSCRICAO_PRODUTOR").AsString();
    p.cnpj = q->FieldByName("CPF_CNPJ").AsString();
    return p;
}

}  // namespace fretes_detalhe_campos

void TF_Fretes_CTRC_Detalhe::PropriedadeRemetenteExit(ui::Component*) {
    const auto p = fretes_detalhe_campos::LePropriedade(Frete().FieldByName("ID_PROPRIEDADE_REMETENTE").Value());
    if (!p.existe) return;
    lbEnderecoRemetente->SetCaption(p.nome);
    lbCidadeRemetente->SetCaption(p.cidade);
    lbUFRemetente->SetCaption(p.uf);
    lbCnpjRemetente->SetCaption(p.cnpj);
    lbInscricaoRemetente->SetCaption(p.inscricao);
}

void TF_Fretes_CTRC_Detalhe::PropriedadeDestinatarioExit(ui::Component*) {
    db::DataSet& d = Frete();
    const db::Field& campo = d.FieldByName("ID_PROPRIEDADE_DESTINATARIO");
    const auto p = fretes_detalhe_campos::LePropriedade(campo.Value());
    if (!p.existe) return;
    if (notas::EmEdicao(d) && (d.State() == db::DataSetState::Insert || fretes_detalhe_campos::Mudou(campo))) {
        d.FieldByName("ENDERECO_DESTINATARIO").SetAsString(p.nome);
        d.FieldByName("CIDADE_DESTINATARIO").SetAsString(p.cidade);
        d.FieldByName("UF_DESTINATARIO").SetAsString(p.uf);
    }
    lbCnpjDestinatario->SetCaption(p.cnpj);
    lbInscricaoDestinatario->SetCaption(p.inscricao);
}

// ---- cities, cargo nature, price, carrier, state, CFOP, driver, trip, vehicle, tax situation

void TF_Fretes_CTRC_Detalhe::CidadeClick(ui::Component* Sender) {
    const core::Variant c = notas::Pesquisa(
        this, "SELECT ID_CIDADE \"Código\", DESCRICAO \"Cidade\", UF \"UF\" FROM ORVEX_FIN.CIDADE ORDER BY 2", 1, true);
    if (Sender == b_Cidade_Veiculo) Pesquisa(edCidadePlaca, "ID_CIDADE_PLACA", c);
    else if (Sender == b_Cidade_Coleta) Pesquisa(edCidadeColeta, "ID_CIDADE_COLETA", c);
    else Pesquisa(edCidadeEntrega, "ID_CIDADE_ENTREGA", c);
}

void TF_Fretes_CTRC_Detalhe::CidadeExit(ui::Component* Sender) {
    ui::Label* nome = lbNomeCidadeEntrega;
    ui::Label* uf = lbUFCidadeEntrega;
    const char* coluna = "ID_CIDADE_ENTREGA";
    if (Sender == edCidadePlaca) nome = lbNomeCidadePlaca, uf = lbUFCidadePlaca, coluna = "ID_CIDADE_PLACA";
    else if (Sender == edCidadeColeta) nome = lbNomeCidadeColeta, uf = lbUFCidadeColeta, coluna = "ID_CIDADE_COLETA";
    const core::Variant id = Frete().FieldByName(coluna).Value();
    if (id.IsNull() && Sender == edCidadePlaca) return;
    auto q = notas::AbreConsulta("SELECT DESCRICAO, UF FROM ORVEX_FIN.CIDADE WHERE ID_CIDADE = :ID", {{"ID", id}});
    nome->SetCaption(q->IsEmpty() ? std::string() : q->FieldByName("DESCRICAO").AsString());
    uf->SetCaption(q->IsEmpty() ? std::string() : q->FieldByName("UF").AsString());
}

void TF_Fretes_CTRC_Detalhe::NaturezaCargaClick(ui::Component*) {
    Pesquisa(edNaturezaCarga, "ID_NATUREZA_CARGA",
             notas::Pesquisa(this,
                             "SELECT ID_NATUREZA_CARGA \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_PEC.NATUREZA_CARGA"
                             " WHERE NVL(SITUACAO, 'A') <> 'I' ORDER BY 1",
                             1, true));
}

void TF_Fretes_CTRC_Detalhe::PrecoFreteClick(ui::Component*) {
    PrecoFreteEnter(edPrecoFrete);
    Pesquisa(edPrecoFrete, "ID_PRECO_FRETE",
             notas::Pesquisa(this,
                             "SELECT ID_PRECO_FRETE \"Código\", COMPLEMENTO_CIDADE \"Descrição\","
                             "       DECODE(TIPO_FRETE, 1, 'CARNE', 2, 'FARINHA', 3, 'SEBO') \"Tipo Frete\""
                             "  FROM ORVEX_PEC.PRECO_FRETE WHERE CODIGO_EMPRESA = " +
                                 NumeroCampos(lista_.EmpresaEscolhida()) + " ORDER BY 2, 3",
                             1, true));
}

void TF_Fretes_CTRC_Detalhe::TransportadoraClick(ui::Component*) {
    Pesquisa(edTransportadora, "TRANSPORTADORA",
             notas::Pesquisa(this,
                             "SELECT RAZAO_SOCIAL \"Razão Social\", SEQUENCIAL_TRANSPORTADORA \"Código\""
                             "  FROM ORVEX_VEN.TRANSPORTADORA ORDER BY 1",
                             2, true));
}

void TF_Fretes_CTRC_Detalhe::TransportadoraExit(ui::Component*) {
    db::DataSet& d = Frete();
    if (!notas::EmEdicao(d)) return;
    d.FieldByName("RAZAO_SOCIAL_TRANSPORTADORA")
        .SetValue(notas::Consulta("SELECT RAZAO_SOCIAL FROM ORVEX_VEN.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = :T",
                                  {{"T", d.FieldByName("TRANSPORTADORA").Value()}}));
}

void TF_Fretes_CTRC_Detalhe::UFPlacaClick(ui::Component*) {
    Pesquisa(edUFPlaca, "UF_PLACA_V",
             notas::Pesquisa(this, "SELECT UF \"UF\", NOME \"Estado\" FROM ORVEX_MAT.ESTADO ORDER BY 2", 1, true));
}

void TF_Fretes_CTRC_Detalhe::UFPlacaExit(ui::Component*) {
    const core::Variant uf = Frete().FieldByName("UF_PLACA_V").Value();
    if (uf.IsNull()) return;
    if (notas::Consulta("SELECT 1 FROM ORVEX_MAT.ESTADO WHERE UF = :UF", {{"UF", uf}}).IsNull()) {
        ui::MessageDlg("Unidade de Federação não localizada! Verifique se foi informada corretamente.",
                       ui::MsgDlgType::mtInformation, ui::mbOK, &ModuleApplication());
        if (edUFPlaca->CanFocus()) edUFPlaca->SetFocus();
        throw core::Abort();
    }
}

void TF_Fretes_CTRC_Detalhe::CFOPClick(ui::Component*) {
    Pesquisa(edCFOP, "CODIGO_NATUREZA_OPERACAO",
             notas::Pesquisa(this,
                             "SELECT NOME \"Nome\", CODIGO_NATUREZA_OPERACAO \"Código\" FROM ORVEX_MAT.NATUREZA_OPERACAO"
                             " WHERE OPERACAO = 'S' ORDER BY 1",
                             2, true));
}

void TF_Fretes_CTRC_Detalhe::MotoristaClick(ui::Component*) {
    Pesquisa(edMotorista, "CODIGO_MOTORISTA",
             notas::Pesquisa(this,
                             "SELECT CODIGO_FUNCIONARIO \"Código\", NOME \"Motorista\" FROM ORVEX_RH.FUNCIONARIO ORDER BY 2",
                             1, true));
}

void TF_Fretes_CTRC_Detalhe::MotoristaExit(ui::Component*) {
    db::DataSet& d = Frete();
    if (!notas::EmEdicao(d)) return;
    d.FieldByName("NOME_MOTORISTA")
        .SetValue(notas::Consulta("SELECT NOME FROM ORVEX_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = :C",
                                  {{"C", d.FieldByName("CODIGO_MOTORISTA").Value()}}));
}

void TF_Fretes_CTRC_Detalhe::ViagemClick(ui::Component*) {
    Pesquisa(edViagem, "ID_VIAGEM_TRANSPORTADORA",
             notas::Pesquisa(this,
                             "SELECT ID_VIAGEM_TRANSPORTADORA \"Código\", CODIGO_EMPRESA \"Empresa\", DATA \"Data\","
                             "       PLACA_VEICULO \"Placa Veículo\", CODIGO_MOTORISTA \"Motorista\""
                             "  FROM ORVEX_VEN.VIAGEM_TRANSPORTADORA",
                             1, false));
}

void TF_Fretes_CTRC_Detalhe::VeiculoClick(ui::Component*) {
    Pesquisa(edVeiculo, "CODIGO_VEICULO",
             notas::Pesquisa(this,
                             "SELECT DISTINCT SUBSTR(DESCRICAO, 1, 30) \"Descrição\", CODIGO_EQUIPAMENTO \"Código\","
                             "       NUMERO_PLACA \"Placa\" FROM ORVEX_FRO.EQUIPAMENTO ORDER BY 2",
                             2, true));
}

void TF_Fretes_CTRC_Detalhe::SituacaoTributariaClick(ui::Component*) {
    const core::Variant s = notas::Pesquisa(this,
                                            "SELECT DESCRICAO \"descrição\", CODIGO_SITUACAO_TRIBUTARIA \"Código\""
                                            "  FROM ORVEX_FIS.SITUACAO_TRIBUTARIA ORDER BY 1",
                                            2, true);
    if (!s.IsNull()) Escreve("SITUACAO_TRIBUTACAO_ICMS", s);
    SituacaoTributariaExit(edSituacaoTributaria);
}

void TF_Fretes_CTRC_Detalhe::SituacaoTributariaExit(ui::Component*) {
    const double reducao = notas::NumeroOuZero(notas::Consulta(
        "SELECT CODIGO_TIPO_REDUCAO FROM ORVEX_FIS.SITUACAO_TRIBUTARIA WHERE NVL(LTRIM(CODIGO_SITUACAO_TRIBUTARIA, '0'), '0') = NVL(LTRIM(TO_CHAR(:S), '0'), '0')",
        {{"S", Frete().FieldByName("SITUACAO_TRIBUTACAO_ICMS").Value()}}));
    edAliquotaReducao->SetEnabled(reducao != 0);
    edAliquotaReducao->SetColor(reducao != 0 ? ui::clWindow : ui::clBtnFace);
}
