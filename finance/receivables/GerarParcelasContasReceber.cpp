#include "finance/receivables/GerarParcelasContasReceber.h"

#include "finance/receivables/GerarParcelasContasReceber.form.h"
#include "finance/receivables/RegrasTituloReceber.h"
#include "finance/receivables/Titulo_Receber_Novo.h"
#include "finance/receivables/Titulo_Receber_Novo_Detalhe.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"

TF_GerarParcelasContasReceber* F_GerarParcelasContasReceber = nullptr;

namespace {

namespace tx = core::text;

// Every column of the source title that its instalments carry as they are.
constexpr const char* kCopiadas =
    "SEQUENCIAL_COBRANCA, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_TRANSPORTADORA, CODIGO_EMPENHO, CODIGO_CLIENTE, "
    "SEQUENCIAL_ESPECIE_TITULO, CODIGO_TIPO_BAIXA, CODIGO_REPRESENTANTE, CODIGO_EMPRESA, SEQUENCIAL_TITULO_ANTERIOR, "
    "SEQUENCIAL_BORDERO, DATA_EMISSAO, VALOR, MULTA, MORA_DIARIA, DESCONTO, DATA_DESCONTO, DATA_BAIXA, VALOR_RECEBIDO, "
    "ORIGEM, JUSTIFICATIVA, USUARIO_BAIXA, COMISSAO, TERMO_RESPONSABILIDADE, USUARIO_REABERTURA, DATA_REABERTURA, "
    "NUMERO_TITULO_BANCO, DATA_COMISSAO, ABATIMENTO, DESPESAS, NUMERO_COBRANCA, NUMERO_RECNO_DATAFLEX, "
    "CODIGO_REPRESENTANTE_BAIXA, SEQUENCIAL_AD, CODIGO_INDICE, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, "
    "BANCO_CORRESPONDENTE, OBSERVACAO, DATA_LUCRO_PERDA, CODIGO_INDICE_LUCRO_PERDA, VALOR_LUCRO_PERDA, ID_CONTRATO, "
    "ID_ESPECIE_COBRANCA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE_EMITENTE, CODIGO_OBJETO_CUSTO";

}  // namespace

const ui::HandlerTable& TF_GerarParcelasContasReceber::Handlers() {
    return forms::GerarParcelasContasReceberHandlers<TF_GerarParcelasContasReceber>(nullptr);
}

TF_GerarParcelasContasReceber::TF_GerarParcelasContasReceber(ui::Component* owner) : TF_Single_Form(owner) {
    forms::LoadGerarParcelasContasReceber(*this, &Handlers());
    if (!F_GerarParcelasContasReceber) F_GerarParcelasContasReceber = this;
}

TF_GerarParcelasContasReceber::~TF_GerarParcelasContasReceber() {
    if (F_GerarParcelasContasReceber == this) F_GerarParcelasContasReceber = nullptr;
}

void TF_GerarParcelasContasReceber::FormShow(ui::Component* Sender) {
    TF_Single_Form::FormShow(Sender);
    v_new_sequencial = 0;
    AdrockRadioGroup1Click(AdrockRadioGroup1);
}

void TF_GerarParcelasContasReceber::AdrockRadioGroup1Click(ui::Component*) {
    const bool fixo = AdrockRadioGroup1->ItemIndex() == 0;
    Label3->SetVisible(fixo);
    Edit2->SetVisible(!fixo);
}

void TF_GerarParcelasContasReceber::Edit1Exit(ui::Component*) {
    if (!tx::Trim(Edit1->Text()).empty()) return;
    ui::MessageDlg("Digite a quantidade de parcelas !", ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
    Edit1->SetFocus();
}

void TF_GerarParcelasContasReceber::B_OKClick(ui::Component*) {
    const int64_t n = tx::StrToInt(tx::Trim(Edit1->Text()));
    if (ui::MessageDlg("Confirma a criação das parcelas?", ui::MsgDlgType::mtInformation, ui::mbYes | ui::mbNo,
                       &ModuleApplication()) != ui::mrYes)
        return;
    TF_Titulo_Receber_Novo& lista = *F_Titulo_Receber_Novo;
    db::Query& titulos = *lista.Q_Titulo_Receber;
    if (titulos.State() == db::DataSetState::Edit || titulos.State() == db::DataSetState::Insert)
        F_Titulo_Receber_Novo_Detalhe->Grava();
    core::DateTime vencimento = titulos.FieldByName("DATA_VENCIMENTO_ORIGINAL").AsDateTime();
    const double origem = titulos.FieldByName("CHAVE").AsFloat();
    db::Query fonte;
    fonte.SetDatabaseName("Data_Base");
    fonte.SQL().SetText(
        "SELECT NUMERO_TITULO, CODIGO_EMPRESA, SEQUENCIAL_ESPECIE_TITULO, DATA_EMISSAO, CODIGO_CLIENTE "
        "FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :K");
    fonte.ParamByName("K").SetAsFloat(origem);
    fonte.Open();
    const receber::NumeroTitulo partes =
        receber::DivideNumeroTitulo(fonte.IsEmpty() ? "" : fonte.FieldByName("NUMERO_TITULO").AsString());
    int64_t parcela = fonte.IsEmpty() ? 1 : receber::PrimeiraParcela(partes);
    for (int64_t k = 1; k <= n; ++k, ++parcela) {
        if (AdrockRadioGroup1->ItemIndex() == 1) vencimento = vencimento + tx::StrToInt(tx::Trim(Edit2->Text()));
        v_numero_titulo = receber::NumeroParcela(partes, parcela);
        db::Query repetido;
        repetido.SetDatabaseName("Data_Base");
        repetido.SQL().SetText(
            "SELECT COUNT(*) FROM ORVEX_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = :NUMERO AND CODIGO_EMPRESA = :EMPRESA "
            "AND SEQUENCIAL_ESPECIE_TITULO = :ESPECIE AND DATA_EMISSAO = :EMISSAO AND CODIGO_CLIENTE = :CLIENTE");
        repetido.ParamByName("NUMERO").SetAsString(v_numero_titulo);
        for (const char* c : {"EMPRESA", "ESPECIE", "EMISSAO", "CLIENTE"}) repetido.ParamByName(c).SetValue(core::Variant());
        if (!fonte.IsEmpty()) {
            repetido.ParamByName("EMPRESA").SetValue(fonte.FieldByName("CODIGO_EMPRESA").Value());
            repetido.ParamByName("ESPECIE").SetValue(fonte.FieldByName("SEQUENCIAL_ESPECIE_TITULO").Value());
            repetido.ParamByName("EMISSAO").SetValue(fonte.FieldByName("DATA_EMISSAO").Value());
            repetido.ParamByName("CLIENTE").SetValue(fonte.FieldByName("CODIGO_CLIENTE").Value());
        }
        repetido.Open();
        if (repetido.Fields(0).AsInteger() > 0) {
            ui::MessageDlg("Operação não permitida! Já existe um título a receber com este mesmo número, cliente, data "
                           "emissão, espécie e empresa!",
                           ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
            return;
        }
        const double chave = ProximaSequencia("ORVEX_FIN.SQ_TITULO_RECEBER");
        InsereParcela(origem, chave, v_numero_titulo, vencimento);
        v_new_sequencial = chave;
    }
    if (n <= 0) return;
    ui::MessageDlg("Parcelas geradas com sucesso !", ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
    if (Edit1->CanFocus()) Edit1->SetFocus();
}

void TF_GerarParcelasContasReceber::InsereParcela(double Origem, double Chave, const std::string& Numero,
                                                  core::DateTime Vencimento) {
    db::Query bloco;
    bloco.SetDatabaseName("Data_Base");
    bloco.SQL().SetText(std::string("BEGIN\n"
                                    "  INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, "
                                    "DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, ") +
                        kCopiadas + ")\n  SELECT :CHAVE, :NUMERO, :VENCIMENTO, :VENCIMENTO, " + kCopiadas +
                        "\n    FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :ORIGEM;\n"
                        "  COMMIT;\nEND;");
    bloco.ParamByName("CHAVE").SetAsFloat(Chave);
    bloco.ParamByName("NUMERO").SetAsString(Numero);
    bloco.ParamByName("VENCIMENTO").SetAsDate(Vencimento.DateOf());
    bloco.ParamByName("ORIGEM").SetAsFloat(Origem);
    bloco.ExecSQL();
}
