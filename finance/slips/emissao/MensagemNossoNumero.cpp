#include "finance/slips/emissao/MensagemNossoNumero.h"

#include <memory>

#include "finance/slips/emissao/Consulta.h"
#include "finance/slips/emissao/MensagemNossoNumero.form.h"
#include "framework/Modulo.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"

const ui::HandlerTable& TF_MensagemNossoNumero::Handlers() {
    return forms::MensagemNossoNumeroHandlers<TF_MensagemNossoNumero>(&TF_Single_Form5::Handlers());
}

TF_MensagemNossoNumero::TF_MensagemNossoNumero(ui::Component* owner) : TF_Single_Form5(owner) {
    forms::LoadMensagemNossoNumero(*this, &Handlers());
}

std::string AvisoFaixa(const FaixaNossoNumero& f, bool& acabou) {
    acabou = false;
    if (f.fim.IsNull()) return "";
    const double fim = f.fim.AsFloat();
    const double proximo = f.ultimo + 1;
    const bool doBanco = f.tipoNumeracao == "B";
    std::string primeira;
    if (fim <= proximo) {
        acabou = proximo > fim;
        primeira = "A faixa de nosso-número " + (doBanco ? std::string("acabou!") : "da conta corrente " + f.nomeConta + " acabou!");
    } else if (fim <= f.ultimo + f.restaMensagem && f.flagMensagem == 1) {
        primeira = "A faixa de nosso-número atual " +
                   (doBanco ? std::string("está acabando!!") : "da conta corrente " + f.nomeConta + " está acabando!!");
    } else {
        return "";
    }
    return primeira + "\rNosso-Número: \r Atual  -> " + core::text::FloatToStr(proximo) + "\r Limite -> " +
           f.fim.AsString() + "\r\rEntre em contato com o Banco " + f.nomeBanco + ", para obter uma nova faixa.";
}

namespace {

FaixaNossoNumero LeFaixa(db::Query& q) {
    FaixaNossoNumero f;
    f.tipoNumeracao = q.FieldByName("TIPO_NUMERACAO_BOLETO").AsString();
    const core::Variant ultimo = q.FieldByName("NUMERO_BOLETO").AsVariant();
    f.ultimo = ultimo.IsNull() ? 0 : ultimo.AsFloat();
    f.nomeBanco = q.FieldByName("NOME_BANCO").AsString();
    f.nomeConta = q.FieldByName("NOME_CONTA").AsString();
    f.fim = q.FieldByName("NOSSO_NUMERO_FIM").AsVariant();
    f.flagMensagem = q.FieldByName("FLAG_MENSAGEM").AsInteger();
    const core::Variant resta = q.FieldByName("QUANTIDADE_RESTA_MSG").AsVariant();
    f.restaMensagem = resta.IsNull() ? 0 : resta.AsFloat();
    return f;
}

}  // namespace

bool AcabouFaixaNN(const core::Variant& CodigoBanco, const core::Variant& SeqContaCorrente) {
    bool acabou = false;
    try {
        auto consulta = boleto::NovaConsulta(
            "SELECT /*PRG# 4405*/ NVL(B.TIPO_NUMERACAO_BOLETO, 'B') TIPO_NUMERACAO_BOLETO,"
            " DECODE(NVL(B.TIPO_NUMERACAO_BOLETO, 'B'), 'B', NVL(B.NUMERO_BOLETO, 0), 'C', NVL(CC.NUMERO_BOLETO, 0), NULL) NUMERO_BOLETO,"
            " B.NOME NOME_BANCO, CC.NUMERO_CONTA || '-' || CC.DIGITO_CONTA || '(' || CC.NOME_CONTA || ')' NOME_CONTA,"
            " CC.NOSSO_NUMERO_INI, CC.NOSSO_NUMERO_FIM, CC.FLAG_MENSAGEM, CC.QUANTIDADE_RESTA_MSG"
            " FROM ORVEX_FIN.BANCO B, ORVEX_FIN.AGENCIA AG, ORVEX_FIN.CONTA_CORRENTE CC"
            " WHERE B.CODIGO_BANCO = AG.CODIGO_BANCO AND AG.CODIGO_BANCO = CC.CODIGO_BANCO"
            " AND AG.CODIGO_AGENCIA = CC.CODIGO_AGENCIA"
            " AND B.CODIGO_BANCO = :CODIGO_BANCO AND CC.SEQUENCIAL_CONTA_CORRENTE = :SEQ_NUMERO_CONTA");
        db::Query& q = *consulta;
        q.ParamByName("CODIGO_BANCO").SetValue(CodigoBanco);
        q.ParamByName("SEQ_NUMERO_CONTA").SetValue(SeqContaCorrente);
        q.Open();
        if (q.IsEmpty()) return false;
        const std::string aviso = AvisoFaixa(LeFaixa(q), acabou);
        if (!aviso.empty()) MostraMensagemNossoNumero(aviso, SeqContaCorrente);
    } catch (...) {
        // the warning is advisory: nothing of it stops the slip
    }
    return acabou;
}

void MostraMensagemNossoNumero(const std::string& mensagem, const core::Variant& conta) {
    auto* janela = ui::Create<TF_MensagemNossoNumero>(&ModuleApplication());
    struct Libera {
        TF_MensagemNossoNumero* j;
        ~Libera() { j->Free(); }
    } libera{janela};
    janela->lblMensagem->SetCaption(mensagem);
    janela->SeqNumeroConta = conta;
    janela->ShowModal();
}
