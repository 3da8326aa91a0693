#include "finance/slips/emissao/Titulo_Receber_Novo_Detalhe_Boleto.h"

#include <vector>

#include "finance/slips/emissao/Consulta.h"
#include "finance/slips/emissao/NotificacaoBoleto.h"
#include "finance/slips/emissao/PlugBoleto.h"
#include "finance/slips/emissao/ImpressaoBoleto.h"
#include "finance/slips/emissao/Titulo_Receber_Novo_Detalhe_Boleto.form.h"
#include "finance/slips/emissao/eDocImpressaoBoleto.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormLoader.h"


namespace {

void Aviso(const std::string& texto, ui::MsgDlgType tipo) { ui::MessageDlg(texto, tipo, ui::mbOK, &ModuleApplication()); }

[[noreturn]] void AvisoEAborta(const std::string& texto, ui::MsgDlgType tipo) {
    Aviso(texto, tipo);
    throw core::Abort();
}

}  // namespace

const ui::HandlerTable& TF_Titulo_Receber_Novo_Detalhe_Boleto::Handlers() {
    return forms::Titulo_Receber_Novo_Detalhe_BoletoHandlers<TF_Titulo_Receber_Novo_Detalhe_Boleto>(&TF_Print_FormBase::Handlers());
}

TF_Titulo_Receber_Novo_Detalhe_Boleto::TF_Titulo_Receber_Novo_Detalhe_Boleto(ui::Component* owner)
    : TF_Print_Form5(owner) {
    forms::LoadTitulo_Receber_Novo_Detalhe_Boleto(*this, &Handlers());
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::FormCreate(ui::Component* Sender) {
    TF_Print_FormBase::FormCreate(Sender);
    NovoBoletoGerado = false;
    F_eDocImpressaoBoleto = ui::Create<TF_eDocImpressaoBoleto>(this);
    Q_ParametrosPlugBoleto->SQL().SetText(boleto::SqlParametrosPlugBoleto("TR.SEQUENCIAL_TITULO_RECEBER = :TITULO_RECEBER"));
    FSQLPlugBoleto = Q_ParametrosPlugBoleto->SQL().Text();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::setSequencialTitulo(double vSequencialTitulo) {
    SequencialTitulo = vSequencialTitulo;
    LimpaClausulaIn(10);
    InsereClausulaIn(10, core::Variant(vSequencialTitulo));
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::habilitaOpcaoValorDocumento(bool habilitar) {
    if (habilitar) edtDataBase->SetText("");
    else edtDataBase->SetDate(DataServidor().DateOf());
    edtDataBase->SetReadOnly(habilitar);
    edtDataBase->SetColor(habilitar ? ui::clBtnFace : ui::clWindow);
    edtDataBase->SetTabStop(!habilitar);
    rdgValorDocumento->SetItemIndex(0);
    rdgValorDocumento->SetEnabled(!habilitar);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::FormShow(ui::Component*) {
    edtDataBase->SetDate(DataServidor().DateOf());
    mmJustificativa->Lines().Clear();
    rdgValorDocumento->SetItemIndex(0);
    qryParametrosFinanceiro->Close();
    qryParametrosFinanceiro->ParamByName("sequencial_titulo_receber").SetAsFloat(SequencialTitulo);
    qryParametrosFinanceiro->Open();
    const bool envia = !qryParametrosFinanceiro->IsEmpty() &&
                       qryParametrosFinanceiro->FieldByName("ENVIAR_EMAIL_BOLETO").AsInteger() == 1;
    B_Envia->SetVisible(envia);
    B_Envia->SetEnabled(envia);
    // Visualiza, Imprime, Envia when shown, then Sair: the bar lays its buttons out in order
    B_Sair->SetParent(nullptr);
    B_Sair->SetParent(ToolBar1);
}

// The title's own original due date, which the Data Base checks and the preset follow.
core::DateTime TF_Titulo_Receber_Novo_Detalhe_Boleto::VencimentoOriginal() const {
    return RetornaCampo("ORVEX_FIN.TITULO_RECEBER", "DATA_VENCIMENTO_ORIGINAL", "SEQUENCIAL_TITULO_RECEBER", "",
                        core::Variant(SequencialTitulo))
        .AsDateTime();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::rdgValorDocumentoClick(ui::Component*) {
    if (rdgValorDocumento->ItemIndex() != 2) return;
    const core::DateTime vencimento = VencimentoOriginal();
    const core::DateTime agora = DataServidor();
    edtDataBase->SetDate(vencimento.Value() >= agora.DateOf().Value() ? vencimento : agora);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::VerificaDataBase() {
    if (edtDataBase->Date().Value() <= 0)
        AvisoEAborta("ATENÇÃO: É necessário informar a Data Base. Por favor verifique.", ui::MsgDlgType::mtWarning);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::VerificaJustificativa(const char* mensagem) {
    if (core::text::Length(mmJustificativa->Text()) < 10) AvisoEAborta(mensagem, ui::MsgDlgType::mtWarning);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::ValidaDataBase() {
    const double hoje = DataServidor().DateOf().Value();
    const double vencimento = VencimentoOriginal().DateOf().Value();
    const double base = edtDataBase->Date().DateOf().Value();
    if (vencimento >= hoje && base < vencimento)
        AvisoEAborta("A Data Base não pode ser menor que a data de vencimento!", ui::MsgDlgType::mtInformation);
    if (vencimento < hoje && base < hoje)
        AvisoEAborta("A Data Base não pode ser menor que a data corrente!", ui::MsgDlgType::mtInformation);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_VisualizaClick(ui::Component*) { MostraBoleto(true); }

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_ImprimeClick(ui::Component*) { MostraBoleto(false); }

void TF_Titulo_Receber_Novo_Detalhe_Boleto::MostraBoleto(bool visualiza) {
    F_eDocImpressaoBoleto->Imprimir = visualiza ? 0 : 1;
    VerificaDataBase();
    VerificaJustificativa("ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique.");
    if (rdgValorDocumento->ItemIndex() == 2) ValidaDataBase();
    auto q = boleto::NovaConsulta(
        "SELECT CC.TIPO_REMESSA FROM ORVEX_FIN.CONTA_CORRENTE CC, ORVEX_FIN.TITULO_RECEBER T"
        " WHERE CC.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE AND T.SEQUENCIAL_TITULO_RECEBER = :TITULO");
    q->ParamByName("TITULO").SetAsFloat(SequencialTitulo);
    q->Open();
    const std::string remessa = q->IsEmpty() ? std::string() : q->Fields(0).AsString();
    if (remessa == "PM" || remessa == "PA") {
        RegistraPeloServico(visualiza);
    } else if (NovoBoletoGerado) {
        boleto::ImprimeBoletoGerado(SequencialTitulo, visualiza);
    } else {
        NovoBoletoGerado = F_eDocImpressaoBoleto->GerarBoleto("M", visualiza ? "V" : "I", rdgValorDocumento->ItemIndex(),
                                                               edtDataBase->Date(), mmJustificativa->Text(), true, true,
                                                               false);
    }
    rdgValorDocumento->SetEnabled(false);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_EnviaClick(ui::Component*) {
    if (!B_Envia->Enabled()) return;
    const char* sucesso = "Notificação de Envio de E-mail gerado com sucesso!";
    if (NovoBoletoGerado) {
        if (boleto::GerarNotificacaoEnvioBoleto(SequencialTitulo, true)) Aviso(sucesso, ui::MsgDlgType::mtInformation);
        else
            Aviso("Não foi possível gerar a notificação. Verifique se o email do destinatário para o tipo Financeiro está "
                  "preenchido!",
                  ui::MsgDlgType::mtError);
        return;
    }
    VerificaDataBase();
    VerificaJustificativa("ATENÇÃO: Ajustificativa deverá conter ao menos dez (10) caracteres. Por favor verifique.");
    // the run makes the slip without e-mailing it: the notification below is the one e-mail
    NovoBoletoGerado = F_eDocImpressaoBoleto->GerarBoleto("M", "N", rdgValorDocumento->ItemIndex(), edtDataBase->Date(),
                                                           mmJustificativa->Text(), true, false, false);
    if (!NovoBoletoGerado) return;
    if (boleto::GerarNotificacaoEnvioBoleto(SequencialTitulo, true)) Aviso(sucesso, ui::MsgDlgType::mtInformation);
    else Aviso("Falha ao gerar Notificação de Envio de E-mail.", ui::MsgDlgType::mtError);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::Q_ParametrosPlugBoletoBeforeOpen(db::DataSet&) {
    Q_ParametrosPlugBoleto->ParamByName("TITULO_RECEBER").SetAsFloat(SequencialTitulo);
    Q_ParametrosPlugBoleto->ParamByName("OPCAO_VALOR").SetAsInteger(rdgValorDocumento->ItemIndex());
    Q_ParametrosPlugBoleto->ParamByName("DATA_BASE").SetAsDateTime(edtDataBase->Date());
    Q_ParametrosPlugBoleto->ParamByName("SOMENTE_COBRANCA").SetAsInteger(SomenteCobranca ? 1 : 0);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::Q_Obs_BancoBeforeOpen(db::DataSet&) {
    const bool linha = Q_ParametrosPlugBoleto->Active() && !Q_ParametrosPlugBoleto->IsEmpty();
    auto valor = [&](const char* coluna) {
        return linha ? Q_ParametrosPlugBoleto->FieldByName(coluna).AsVariant() : core::Variant();
    };
    Q_Obs_Banco->ParamByName("BANCO").SetValue(valor("CODIGO_BANCO"));
    Q_Obs_Banco->ParamByName("SEQUENCIAL_CONTA_CORRENTE").SetValue(valor("SEQ_CONTA_CORRENTE_DEFAULT"));
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::Q_SolicitaPlugBoletoBeforeOpen(db::DataSet&) {
    Q_SolicitaPlugBoleto->ParamByName("TITULO_RECEBER").SetAsFloat(SequencialTitulo);
}

// An own number that cannot be drawn stops the registration: the service would refuse the
// slip, or register one without the bank's number.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::GeraNossoNumeroTitulo(double titulo) {
    db::Query bloco;
    bloco.SetDatabaseName(Q_ParametrosPlugBoleto->DatabaseName());
    bloco.SQL().SetText("begin orvex_fin.pkg_titulo_receber.geranossonumero(:p_sequencial_titulo_receber); end;");
    bloco.ParamByName("p_sequencial_titulo_receber").SetAsFloat(titulo);
    try {
        boleto::ExecutaComCommit(bloco);
    } catch (const core::Exception& e) {
        AvisoEAborta("Não foi possível gerar o nosso número do título " + core::text::FloatToStr(titulo) +
                         ". O boleto não foi registrado.\r\n" + e.what(),
                     ui::MsgDlgType::mtError);
    }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::RegistraPeloServico(bool visualiza) {
    for (db::Query* q : {Q_ParametrosPlugBoleto, Q_Obs_Banco, Q_SolicitaPlugBoleto}) {
        q->Close();
        q->Open();
    }
    auto reabreDados = [this] {
        Q_ParametrosPlugBoleto->Close();
        Q_ParametrosPlugBoleto->SQL().SetText(FSQLPlugBoleto);
        Q_ParametrosPlugBoleto->Open();
    };
    auto semNumero = [this] {
        const db::Field& nn = Q_ParametrosPlugBoleto->FieldByName("NUMERO_TITULO_BANCO");
        return nn.IsNull() || nn.AsString() == ".";
    };
    reabreDados();
    if (!Q_ParametrosPlugBoleto->IsEmpty() && semNumero()) {
        std::vector<double> titulos;
        for (Q_ParametrosPlugBoleto->First(); !Q_ParametrosPlugBoleto->Eof(); Q_ParametrosPlugBoleto->Next())
            titulos.push_back(Q_ParametrosPlugBoleto->FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat());
        for (double titulo : titulos) GeraNossoNumeroTitulo(titulo);
        reabreDados();
        if (!Q_ParametrosPlugBoleto->IsEmpty() && semNumero())
            AvisoEAborta("O título " + core::text::FloatToStr(SequencialTitulo) +
                             " ficou sem nosso número. O boleto não foi registrado.",
                         ui::MsgDlgType::mtError);
    }
    IncluiBoletoPlugBoleto(*Q_ParametrosPlugBoleto, *Q_Obs_Banco, nullptr);
    // the identifier the inclusion just wrote is read again, for Imprime too
    Q_SolicitaPlugBoleto->Close();
    Q_SolicitaPlugBoleto->Open();
    BaixaPDFBoletoPlugBoleto(*Q_SolicitaPlugBoleto, "FINANCEIRO", "TITULOS_RECEBER", mmJustificativa->Text());
    ImprimeLotePlugBoleto(*Q_SolicitaPlugBoleto, visualiza ? "Open" : "Print", nullptr, "");
    HistoricoAlterado = true;
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::RegistraTituloGerado(double titulo) {
    SequencialTitulo = titulo;
    SomenteCobranca = true;
    rdgValorDocumento->SetItemIndex(0);
    edtDataBase->SetDate(core::Clock::Today());
    for (db::Query* q : {Q_ParametrosPlugBoleto, Q_Obs_Banco}) {
        q->Close();
        q->Open();
    }
    IncluiBoletoPlugBoleto(*Q_ParametrosPlugBoleto, *Q_Obs_Banco, nullptr);
    Q_SolicitaPlugBoleto->Close();
    Q_SolicitaPlugBoleto->Open();
    ImprimeLotePlugBoleto(*Q_SolicitaPlugBoleto, "Print", nullptr, "");
}
