#include "finance/slips/emissao/Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"

#include <vector>

#include "finance/slips/emissao/BancoConfigBoleto.h"
#include "finance/slips/emissao/Consulta.h"
#include "finance/slips/emissao/ImpressaoBoleto.h"
#include "finance/slips/emissao/Titulo_Receber_Novo_Detalhe_Boleto.form.h"
#include "finance/slips/emissao/Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/slips/emissao/Titulo_Receber_Novo_Detalhe_Boleto_Complementar.form.h"
#include "finance/slips/emissao/Titulo_Receber_Novo_Detalhe_Boleto_Visualiza.h"
#include "finance/slips/emissao/eDocImpressaoBoleto.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "framework/PesquisaParametros.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormLoader.h"

namespace titulo_receber_novo_detalhe_boleto_complementar {

ui::ModalResult Mensagem(const std::string& texto, ui::MsgDlgType tipo, ui::MsgDlgButtons botoes = ui::mbOK) {
    return ui::MessageDlg(texto, tipo, botoes, &ModuleApplication());
}

// The lookup dialog over sql (values as bound parameters); the chosen row's column resultado,
// Null when cancelled.
core::Variant Pesquisa(const std::string& sql, std::vector<std::pair<std::string, core::Variant>> params, int resultado) {
    return PesquisaComParametros(sql, params, resultado);
}

// An accounting account C of the company :EMPRESA, or of the company it is a branch of, with no
// account below it.
constexpr const char* kContaDaEmpresa =
    "(C.CODIGO_EMPRESA = :EMPRESA OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ORVEX_FIS.FILIAL F"
    " WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA)) AND ORVEX_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0";

[[noreturn]] void Recusa(const std::string& texto, ui::WinControl* campo) {
    Mensagem(texto, ui::MsgDlgType::mtWarning);
    if (campo && campo->CanFocus()) campo->SetFocus();
    throw core::Abort();
}

double Numero(const ui::Edit& campo) {
    double v = 0;
    return core::text::TryStrToFloat(core::text::Trim(campo.Text()), v) ? v : 0;
}

// Adds one to a run of digits.
std::string MaisUm(std::string digitos) {
    size_t i = digitos.size();
    while (i > 0 && digitos[i - 1] == '9') digitos[--i] = '0';
    if (i == 0) return "1" + digitos;
    ++digitos[i - 1];
    return digitos;
}

}  // namespace

namespace boleto {

std::string ProximoNumeroTitulo(const std::string& numero) {
    const size_t primeiro = numero.find_first_of("-/");
    std::string prefixo, parcela = numero, sufixo;
    if (primeiro != std::string::npos) {
        prefixo = numero.substr(0, primeiro);
        const size_t segundo = numero.find_first_of("-/", primeiro + 1);
        parcela = numero.substr(primeiro + 1, segundo == std::string::npos ? std::string::npos : segundo - primeiro - 1);
        if (segundo != std::string::npos) sufixo = core::text::Copy(numero.substr(segundo + 1), 1, 100);
    }
    std::string digitos;
    for (char c : parcela)
        if (c >= '0' && c <= '9') digitos += c;
    if (parcela.empty()) digitos = "1";
    const size_t zeros = digitos.find_first_not_of('0');
    digitos = zeros == std::string::npos ? "0" : digitos.substr(zeros);
    std::string proposta = core::text::Trim(prefixo).empty() ? titulo_receber_novo_detalhe_boleto_complementar::MaisUm(digitos) : prefixo + "-" + titulo_receber_novo_detalhe_boleto_complementar::MaisUm(digitos);
    if (!sufixo.empty()) proposta += "/" + sufixo;
    return proposta;
}

}  // namespace boleto

const ui::HandlerTable& TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::Handlers() {
    return forms::Titulo_Receber_Novo_Detalhe_Boleto_ComplementarHandlers<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(&TF_Consult_Form5::Handlers());
}

TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(ui::Component* owner)
    : TF_Consult_Form5(owner) {
    forms::LoadTitulo_Receber_Novo_Detalhe_Boleto_Complementar(*this, &Handlers());
}

std::string TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TipoParametrizacao(double ATituloReceber) {
    auto q = boleto::NovaConsulta(
        "SELECT CC.TIPO_REMESSA FROM ORVEX_FIN.CONTA_CORRENTE CC, ORVEX_FIN.TITULO_RECEBER T"
        " WHERE CC.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE AND T.SEQUENCIAL_TITULO_RECEBER = :TITULO");
    q->ParamByName("TITULO").SetAsFloat(ATituloReceber);
    q->Open();
    return q->IsEmpty() ? std::string() : q->Fields(0).AsString();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::FormShow(ui::Component*) {
    // Gravar first, then what the bar had
    std::vector<ui::Control*> outros;
    for (ui::Control* c : ToolBar1->ChildControls())
        if (c != B_Gravar) outros.push_back(c);
    for (ui::Control* c : outros) c->SetParent(nullptr);
    for (ui::Control* c : outros) c->SetParent(ToolBar1);
    Q_TituloOrigem->Close();
    Q_TituloOrigem->ParamByName("TITULO").SetAsFloat(TituloOrigem);
    Q_TituloOrigem->Open();
    const db::DataSet& o = *Q_TituloOrigem;
    auto campo = [&o](const char* nome) { return o.FieldByName(nome).AsString(); };
    txtCliente->SetCaption(campo("CODIGO_CLIENTE") + " - " + campo("RAZAO_SOCIAL_CLIENTE"));
    edtContaContabil->SetText(campo("CODIGO_EMPENHO"));
    edtEspecieCobranca->SetText(campo("ID_ESPECIE_COBRANCA"));
    const bool correspondente = !o.FieldByName("BANCO_CORRESPONDENTE").IsNull();
    edtBanco->SetText(campo(correspondente ? "BANCO_CORRESPONDENTE" : "CODIGO_BANCO"));
    edtContaCorrente->SetText(campo(correspondente ? "NUMERO_CONTA_CORRES" : "NUMERO_CONTA"));
    v_sequencial_conta_corrente = o.FieldByName(correspondente ? "SEQ_CONTA_CORRESPONDENTE" : "SEQUENCIAL_CONTA_CORRENTE").AsFloat();
    txtDescricaoContaContabil->SetCaption(campo("DESCRICAO_EMPENHO"));
    txtDescricaoEspecieCobranca->SetCaption(campo("DESCRICAO_ESPECIE_COBRANCA"));
    txtDescricaoBanco->SetCaption(campo("NOME_BANCO"));
    txtDescricaoContaCorrente->SetCaption(campo("NOME_CONTA_CORRENTE"));
    MostraValor();
    const core::DateTime hoje = DataServidor().DateOf();
    const core::DateTime vencimento = o.FieldByName("DATA_VENCIMENTO").AsDateTime();
    edtDataVencimento->SetDate(vencimento < hoje ? hoje : vencimento);
    v_numero_titulo = PropostaNumero(TituloOrigem);
    edtTitulo->SetText(v_numero_titulo);
    b_detalhe->SetEnabled(false);
    b_imprime->SetEnabled(false);
    B_Gravar->SetEnabled(true);
    B_Gravar->SetCaption("&Gravar");
}

std::string TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::PropostaNumero(double titulo) {
    const std::string numero =
        RetornaCampo("ORVEX_FIN.TITULO_RECEBER", "NUMERO_TITULO", "SEQUENCIAL_TITULO_RECEBER", "", core::Variant(titulo)).AsString();
    std::string proposta = boleto::ProximoNumeroTitulo(numero);
    const db::DataSet& o = *Q_TituloOrigem;
    for (;;) {
        Q_LocalizaTitulo->Close();
        Q_LocalizaTitulo->ParamByName("NUMERO_TITULO").SetAsString(proposta);
        for (const char* p : {"CODIGO_EMPRESA", "CODIGO_CLIENTE", "SEQUENCIAL_ESPECIE_TITULO"})
            Q_LocalizaTitulo->ParamByName(p).SetValue(o.FieldByName(p).Value());
        Q_LocalizaTitulo->Open();
        if (Q_LocalizaTitulo->IsEmpty()) return proposta;
        proposta = boleto::ProximoNumeroTitulo(proposta);
    }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::MostraValor() {
    const char* coluna = cxRadioGroupValor->ItemIndex() == 1 ? "VALOR_ATUALIZADO" : "VALOR_ABERTO";
    txtValor->SetCaption(core::text::FormatFloat("###,###,##0.00", Q_TituloOrigem->FieldByName(coluna).AsFloat()));
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::cxRadioGroupValorClick(ui::Component*) {
    if (Q_TituloOrigem->Active()) MostraValor();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaContabilExit(ui::Component*) {
    if (core::text::Trim(edtContaContabil->Text()).empty()) return;
    const double codigo = titulo_receber_novo_detalhe_boleto_complementar::Numero(*edtContaContabil);
    auto q = boleto::NovaConsulta("SELECT DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO FROM ORVEX_GER.EMPENHO WHERE CODIGO_EMPENHO = :C");
    q->ParamByName("C").SetAsFloat(codigo);
    q->Open();
    txtDescricaoContaContabil->SetCaption(q->IsEmpty() ? std::string() : q->Fields(0).AsString());
    if (plano_contas_unificado == 1 && verifica_conta_contabil) verifica_conta_contabil(codigo);
    if (plano_contas_unificado != 0) {
        // Only a last-level account of the title's company, or of the company it is a branch of.
        q = boleto::NovaConsulta(std::string("SELECT E.ATIVO, E.TIPO_EMPENHO_FINANCEIRO FROM ORVEX_GER.EMPENHO E, ORVEX_FIS.CONTA_CONTABIL C"
                                             " WHERE E.CODIGO_EMPENHO = :C AND C.CONTA = E.CODIGO_EMPENHO AND ") +
                                 titulo_receber_novo_detalhe_boleto_complementar::kContaDaEmpresa);
        q->ParamByName("C").SetAsFloat(codigo);
        q->ParamByName("EMPRESA").SetValue(Q_TituloOrigem->FieldByName("CODIGO_EMPRESA").Value());
        q->Open();
        if (q->IsEmpty() || q->Fields(0).AsInteger() == 0) titulo_receber_novo_detalhe_boleto_complementar::Recusa("Conta Contábil Desativada!!", edtContaContabil);
        if (q->Fields(1).AsInteger() == 0) titulo_receber_novo_detalhe_boleto_complementar::Recusa("Conta Contábil não ativada para Financeiro!!", edtContaContabil);
        return;
    }
    if (q->IsEmpty() || q->Fields(1).AsInteger() == 0) titulo_receber_novo_detalhe_boleto_complementar::Recusa("Empenho Desativado!!", edtContaContabil);
    if (q->Fields(2).AsInteger() == 0) titulo_receber_novo_detalhe_boleto_complementar::Recusa("Empenho não ativado para Financeiro!!", edtContaContabil);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtEspecieCobrancaExit(ui::Component*) {
    if (core::text::Trim(edtEspecieCobranca->Text()).empty()) {
        txtDescricaoEspecieCobranca->SetCaption("< Todos >");
        return;
    }
    auto q = boleto::NovaConsulta("SELECT DESCRICAO, TIPO, CODIGO_BANCO FROM ORVEX_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :E");
    q->ParamByName("E").SetAsFloat(titulo_receber_novo_detalhe_boleto_complementar::Numero(*edtEspecieCobranca));
    q->Open();
    txtDescricaoEspecieCobranca->SetCaption(q->IsEmpty() ? std::string() : q->Fields(0).AsString());
    edtContaCorrente->SetText("");
    txtDescricaoContaCorrente->SetCaption("");
    v_sequencial_conta_corrente = 0;
    const bool fixa = !q->IsEmpty() && q->Fields(1).AsString() == "CO" && Q_TituloOrigem->FieldByName("BANCO_CORRESPONDENTE").IsNull();
    if (fixa) {
        edtBanco->SetText(q->Fields(2).AsString());
        edtBancoExit(edtBanco);
        edtBancoEnter(edtBanco);
    }
    edtBanco->SetEnabled(!fixa);
    btnBanco->SetEnabled(!fixa);
    edtBanco->SetColor(fixa ? ui::clBtnFace : ui::clWindow);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtBancoEnter(ui::Component*) { OldCodBanco = titulo_receber_novo_detalhe_boleto_complementar::Numero(*edtBanco); }

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtBancoExit(ui::Component*) {
    const double banco = titulo_receber_novo_detalhe_boleto_complementar::Numero(*edtBanco);
    if (banco == 0) {
        NewCodBanco = 0;
        txtDescricaoBanco->SetCaption("");
        throw core::Abort();
    }
    auto q = boleto::NovaConsulta(
        "SELECT B.NOME, CC.SEQUENCIAL_CONTA_CORRENTE, CC.NUMERO_CONTA FROM ORVEX_FIN.BANCO B"
        "  LEFT JOIN ORVEX_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE"
        "   AND CC.CODIGO_BANCO = B.CODIGO_BANCO"
        " WHERE B.CODIGO_BANCO = :B");
    q->ParamByName("B").SetAsFloat(banco);
    q->Open();
    if (q->IsEmpty()) titulo_receber_novo_detalhe_boleto_complementar::Recusa("Banco inválido! Verifique!", nullptr);
    txtDescricaoBanco->SetCaption(q->Fields(0).AsString());
    NewCodBanco = banco;
    // the bank's default account only when it is one of that bank's own accounts
    if (RetornaConfig("conta_corrente_titulo_receber").AsString() == "1" && banco != OldCodBanco && !q->Fields(2).IsNull()) {
        v_sequencial_conta_corrente = q->Fields(1).AsFloat();
        edtContaCorrente->SetText(q->Fields(2).AsString());
    }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaCorrenteExit(ui::Component*) {
    const std::string numero = core::text::Trim(edtContaCorrente->Text());
    auto limpa = [this] {
        edtContaCorrente->SetText("");
        txtDescricaoContaCorrente->SetCaption("");
        v_sequencial_conta_corrente = 0;
    };
    if (numero.empty() || titulo_receber_novo_detalhe_boleto_complementar::Numero(*edtContaCorrente) == 0) {
        v_sequencial_conta_corrente = 0;
        txtDescricaoContaCorrente->SetCaption("");
        return;
    }
    const auto contas = banco::ContasDoBanco(titulo_receber_novo_detalhe_boleto_complementar::Numero(*edtBanco), numero);
    if (contas.empty()) return limpa();
    if (contas.size() >= 2) {
        titulo_receber_novo_detalhe_boleto_complementar::Mensagem("Existem várias contas correntes com o número informado..\r Informe a conta corrente desejada na pesquisa a "
                 "seguir!",
                 ui::MsgDlgType::mtWarning);
        const core::Variant chave = pesquisaContaCorrente(5);
        if (chave.IsNull()) return limpa();
        v_sequencial_conta_corrente = chave.AsFloat();
        return;
    }
    v_sequencial_conta_corrente = contas.front().chave;
    txtDescricaoContaCorrente->SetCaption(contas.front().nome);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::AbreGerado() {
    Q_TituloReceberGerado->Close();
    Q_TituloReceberGerado->ParamByName("sequencial_titulo_receber").SetAsFloat(TituloOrigem);
    Q_TituloReceberGerado->Open();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::B_GravarClick(ui::Component*) {
    if (B_Gravar->Caption() == "&Gravar") Grava();
    else if (B_Gravar->Caption() == "&Desfazer") Desfaz();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::Grava() {
    const double banco = titulo_receber_novo_detalhe_boleto_complementar::Numero(*edtBanco);
    if (RetornaCampo("ORVEX_FIN.BANCO", "CODIGO_BANCO", "CODIGO_BANCO", "", core::Variant(banco)).IsNull())
        titulo_receber_novo_detalhe_boleto_complementar::Recusa("Banco inválido! Verifique!", edtBanco);
    const auto contas = banco::ContasDoBanco(banco, core::text::Trim(edtContaCorrente->Text()));
    if (contas.empty()) titulo_receber_novo_detalhe_boleto_complementar::Recusa("Número da conta inválido ou não pertence ao Banco! Verifique!", edtContaCorrente);
    if (v_sequencial_conta_corrente == 0) v_sequencial_conta_corrente = contas.front().chave;
    db::Query bloco;
    bloco.SetDatabaseName("Data_Base");
    bloco.SQL().SetText(
        "begin orvex_fin.pkg_titulo_receber.gera_titulo_complementar(p_sequencial_titulo_receber => :p_sequencial_titulo_receber,"
        " p_numero_titulo => :p_numero_titulo, p_conta_contabil => :p_conta_contabil, p_especie_cobranca => :p_especie_cobranca,"
        " p_banco => :p_banco, p_conta_corrente => :p_conta_corrente, p_data_vencimento => :p_data_vencimento,"
        " p_origem_processo => :p_origem_processo, p_tipo_valor => :p_tipo_valor); end;");
    bloco.ParamByName("p_sequencial_titulo_receber").SetAsFloat(TituloOrigem);
    bloco.ParamByName("p_numero_titulo").SetAsString(edtTitulo->Text());
    bloco.ParamByName("p_conta_contabil").SetAsFloat(titulo_receber_novo_detalhe_boleto_complementar::Numero(*edtContaContabil));
    bloco.ParamByName("p_especie_cobranca").SetAsFloat(titulo_receber_novo_detalhe_boleto_complementar::Numero(*edtEspecieCobranca));
    bloco.ParamByName("p_banco").SetAsFloat(banco);
    bloco.ParamByName("p_conta_corrente").SetAsFloat(v_sequencial_conta_corrente);
    bloco.ParamByName("p_data_vencimento").SetAsDateTime(edtDataVencimento->Date());
    bloco.ParamByName("p_origem_processo").SetAsString(v_origem_processo);
    bloco.ParamByName("p_tipo_valor").SetAsString(cxRadioGroupValor->ItemIndex() == 1 ? "VT" : "VA");
    boleto::ExecutaComCommit(bloco);
    AbreGerado();
    if (Q_TituloReceberGerado->IsEmpty()) return;
    titulo_receber_novo_detalhe_boleto_complementar::Mensagem("Conversão realizada com sucesso! Gerado a Chave " +
                 Q_TituloReceberGerado->FieldByName("SEQUENCIAL_TITULO_RECEBER").AsString(),
             ui::MsgDlgType::mtInformation);
    B_Gravar->SetCaption("&Desfazer");
    b_detalhe->SetEnabled(true);
    b_imprime->SetEnabled(true);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::Desfaz() {
    if (titulo_receber_novo_detalhe_boleto_complementar::Mensagem("Deseja realmente desfazer a Conversão do Título?", ui::MsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo) !=
        ui::mrYes)
        return;
    AbreGerado();
    Q_VerificaBoleto->Close();
    Q_VerificaBoleto->ParamByName("sequencial_titulo_receber")
        .SetValue(Q_TituloReceberGerado->IsEmpty() ? core::Variant()
                                                   : Q_TituloReceberGerado->FieldByName("SEQUENCIAL_TITULO_RECEBER").Value());
    Q_VerificaBoleto->Open();
    if (!Q_VerificaBoleto->IsEmpty()) {
        titulo_receber_novo_detalhe_boleto_complementar::Mensagem("Operação não permitida o boleto já foi impresso!", ui::MsgDlgType::mtError);
        return;
    }
    db::Query bloco;
    bloco.SetDatabaseName("Data_Base");
    bloco.SQL().SetText(
        "begin orvex_fin.pkg_titulo_receber.exclui_titulo_complementar(p_sequencial_titulo_receber => :p_sequencial_titulo_receber); end;");
    bloco.ParamByName("p_sequencial_titulo_receber").SetAsFloat(TituloOrigem);
    boleto::ExecutaComCommit(bloco);
    AbreGerado();
    if (!Q_TituloReceberGerado->IsEmpty()) return;
    titulo_receber_novo_detalhe_boleto_complementar::Mensagem("Conversão desfeita com sucesso!", ui::MsgDlgType::mtInformation);
    B_Gravar->SetCaption("&Gravar");
    b_detalhe->SetEnabled(false);
    b_imprime->SetEnabled(false);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_imprimeClick(ui::Component*) {
    if (!b_imprime->Enabled()) return;
    AbreGerado();
    if (Q_TituloReceberGerado->IsEmpty()) return;
    const db::DataSet& g = *Q_TituloReceberGerado;
    const double gerado = g.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat();
    Q_VerificaBoleto->Close();
    Q_VerificaBoleto->ParamByName("sequencial_titulo_receber").SetAsFloat(gerado);
    Q_VerificaBoleto->Open();
    ui::Owned<TF_Titulo_Receber_Novo_Detalhe_Boleto> dialogo(ui::Create<TF_Titulo_Receber_Novo_Detalhe_Boleto>(this));
    if (Q_VerificaBoleto->IsEmpty()) {
        const core::Variant correspondente = g.FieldByName("SEQ_CONTA_CORRESPONDENTE").Value();
        const double conta = (correspondente.IsNull() ? g.FieldByName("SEQUENCIAL_CONTA_CORRENTE").Value() : correspondente).AsFloat();
        if (!BoletoHomologado(g.FieldByName("NUMERO_CONTA").AsString(), conta, g.FieldByName("ID_ESPECIE_COBRANCA").AsFloat()))
            return;
        dialogo->setSequencialTitulo(gerado);
        dialogo->habilitaOpcaoValorDocumento(
            RetornaCampo("ORVEX_VEN.PARAMETROS", "DESCONTO_ABATIMENTO_BOLETO", "CODIGO_EMPRESA", "", g.FieldByName("CODIGO_EMPRESA").Value())
                .AsString() == "1");
        dialogo->ShowModal();
        return;
    }
    const std::string tipo = TipoParametrizacao(gerado);
    if (tipo == "PM" || tipo == "PA") {
        dialogo->RegistraTituloGerado(gerado);
        return;
    }
    ui::Owned<TF_eDocImpressaoBoleto> impressao(ui::Create<TF_eDocImpressaoBoleto>(this));
    impressao->Empresa = g.FieldByName("CODIGO_EMPRESA").AsFloat();
    boleto::ImprimeBoletoGerado(gerado, true);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_detalheClick(ui::Component*) {
    if (!b_detalhe->Enabled()) return;
    AbreGerado();
    ui::Owned<TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza> janela(
        ui::Create<TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza>(this, DS_TituloReceberGerado));
    janela->ShowModal();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::Q_TituloReceberGeradoAfterOpen(db::DataSet& DataSet) {
    for (const char* campo : {"VALOR", "ABATIMENTO", "DESCONTO", "MULTA", "VALOR_ATUALIZADO"})
        DataSet.FieldByName(campo).SetDisplayFormat(",0.00");
    DataSet.FieldByName("MORA_DIARIA").SetDisplayFormat(",0.0000");
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::CampoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState) {
    if (Key != 114) return;
    const std::pair<ui::Component*, ui::SpeedButton*> pares[] = {{edtContaContabil, btnContaContabil},
                                                                  {edtEspecieCobranca, btnEspecieCobranca},
                                                                  {edtBanco, btnBanco},
                                                                  {edtContaCorrente, btnContaCorrente}};
    for (const auto& [campo, botao] : pares)
        if (campo == Sender && botao->Enabled()) botao->Click();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnContaContabilClick(ui::Component*) {
    const core::Variant codigo = titulo_receber_novo_detalhe_boleto_complementar::Pesquisa(
        "SELECT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\" FROM ORVEX_GER.EMPENHO E, ORVEX_GER.GRUPO_EMPENHO G"
        " WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('R', 'I') AND E.ATIVO = 1"
        " AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND UPPER(E.DESCRICAO) LIKE :WordSearch" +
            std::string(plano_contas_unificado == 1
                            ? " AND EXISTS (SELECT 1 FROM ORVEX_FIS.CONTA_CONTABIL C WHERE C.CONTA = E.CODIGO_EMPENHO AND " +
                                  std::string(titulo_receber_novo_detalhe_boleto_complementar::kContaDaEmpresa) + ")"
                            : "") +
            " ORDER BY 2",
        plano_contas_unificado == 1 ? ParametrosPesquisa{{"EMPRESA", Q_TituloOrigem->FieldByName("CODIGO_EMPRESA").Value()}}
                                    : ParametrosPesquisa{},
        2);
    if (codigo.IsNull()) return;
    edtContaContabil->SetText(codigo.AsString());
    edtContaContabilExit(edtContaContabil);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnEspecieCobrancaClick(ui::Component*) {
    const core::Variant especie = titulo_receber_novo_detalhe_boleto_complementar::Pesquisa(
        "SELECT ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_FIN.ESPECIE_COBRANCA"
        " WHERE UPPER(DESCRICAO) LIKE :WordSearch ORDER BY 2",
        {}, 1);
    if (especie.IsNull()) return;
    edtEspecieCobranca->SetText(especie.AsString());
    edtEspecieCobrancaExit(edtEspecieCobranca);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnBancoClick(ui::Component*) {
    const core::Variant banco =
        titulo_receber_novo_detalhe_boleto_complementar::Pesquisa("SELECT NOME \"Nome\", CODIGO_BANCO \"Código\" FROM ORVEX_FIN.BANCO WHERE UPPER(NOME) LIKE :WordSearch"
                 " ORDER BY 1",
                 {}, 2);
    if (banco.IsNull()) return;
    edtBancoEnter(edtBanco);
    edtBanco->SetText(banco.AsString());
    edtBancoExit(edtBanco);
}

core::Variant TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::pesquisaContaCorrente(int colunaRetorno) {
    return titulo_receber_novo_detalhe_boleto_complementar::Pesquisa(
        "SELECT CC.NUMERO_CONTA \"Conta\", CC.NOME_CONTA \"Nome\", B.NOME \"Banco\", A.NOME \"Agência\","
        " CC.SEQUENCIAL_CONTA_CORRENTE \"ID\" FROM ORVEX_FIN.CONTA_CORRENTE CC"
        " JOIN ORVEX_FIN.BANCO B ON B.CODIGO_BANCO = CC.CODIGO_BANCO"
        " LEFT JOIN ORVEX_FIN.AGENCIA A ON A.CODIGO_BANCO = CC.CODIGO_BANCO AND A.CODIGO_AGENCIA = CC.CODIGO_AGENCIA"
        " WHERE CC.CODIGO_BANCO = :BANCO AND UPPER(CC.NOME_CONTA) LIKE :WordSearch ORDER BY 2",
        {{"BANCO", core::Variant(titulo_receber_novo_detalhe_boleto_complementar::Numero(*edtBanco))}}, colunaRetorno);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnContaCorrenteClick(ui::Component*) {
    const core::Variant chave = pesquisaContaCorrente(5);
    if (chave.IsNull()) return;
    v_sequencial_conta_corrente = chave.AsFloat();
    auto q = boleto::NovaConsulta("SELECT NUMERO_CONTA, NOME_CONTA FROM ORVEX_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = :C");
    q->ParamByName("C").SetValue(chave);
    q->Open();
    edtContaCorrente->SetText(q->Fields(0).AsString());
    txtDescricaoContaCorrente->SetCaption(q->Fields(1).AsString());
}
